#pragma once
//! \brief The main window of the program: a QMainWindow carrying the
//! command bars (menus and toolbars from the command registry), an MDI
//! area for the primary windows and the status bar.  Commands reach
//! `onCommand`; the window keeps no model logic of its own.

#include <QMainWindow>
#include <QMdiArea>

#include <functional>
#include <memory>
#include <string>

#include "platform/command_bar.h"
#include "platform/status_bar.h"

namespace korvi::qt {
class QtCommandBarView;
}

namespace korvi::shell {

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  //! Status panels: 1 is the general text, 9 the scenario panel.
  static constexpr int ScenarioPanel = 9;

  explicit MainWindow(std::string applicationTitle = "Korvi");
  ~MainWindow() override;

  CommandBar& Commands() { return commands_; }
  StatusBar& Status() { return status_; }
  QMdiArea* Mdi() const { return mdi_; }
  qt::QtCommandBarView* CommandView() const { return view_; }

  //! Saves and restores the command bar layout (band visibility, docking
  //! and the toolbar positions); false with \p error on failure.
  bool SaveLayout(const std::string& file, std::string& error) const;
  bool LoadLayout(const std::string& file, std::string& error);

  //! Shows the model file name in the caption ("<title> - <file>").
  void SetModelTitle(const std::string& fileTitle);

  //! Runs for every clicked tool id.
  std::function<void(int32_t id)> onCommand;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  std::string title_;
  CommandBar commands_;
  StatusBar status_{"SBR_StatusBar"};
  qt::QtCommandBarView* view_ = nullptr;
  QMdiArea* mdi_ = nullptr;
};

}  // namespace korvi::shell
