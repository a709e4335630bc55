#pragma once
//! \brief The desktop services of the running program, built once at
//! start-up around the main window and handed to every form as a Services
//! bundle: Qt message boxes, clipboard, text measuring, screen, dialogs,
//! help, system folders, the form runner (modal dialogs, MDI children,
//! popup menus) and the timer clock.

#include <memory>
#include <string>

#include "platform/progress.h"
#include "platform/qt/form_host.h"
#include "platform/qt/qt_message_service.h"
#include "platform/qt/qt_services.h"
#include "platform/services.h"
#include "platform/system_services.h"
#include "ui/shell/main_window.h"

namespace korvi::shell {

class AppServices {
 public:
  //! \p helpFolder holds the help topics "<id>.html".
  AppServices(MainWindow& window, const std::string& helpFolder);
  Services& bundle() { return services_; }
  qt::QtFormRunner& runner() { return runner_; }

 private:
  qt::QtHelp help_;
  qt::QtMessageService messages_;
  NullProgress progress_;
  qt::QtClipboard clipboard_;
  qt::QtTextMeasure measure_;
  qt::QtScreen screen_;
  qt::QtFileDialogs dialogs_;
  XdgSystemServices system_;
  qt::QtFormRunner runner_;
  qt::QtClock clock_;
  Services services_;
};

}  // namespace korvi::shell
