#include "ui/shell/app_services.h"

namespace korvi::shell {

AppServices::AppServices(MainWindow& window, const std::string& helpFolder)
    : help_(helpFolder),
      messages_(&window, [this](int topic) { help_.ShowTopic(topic); }),
      dialogs_(&window),
      runner_(&window, &help_) {
  runner_.SetMdiArea(window.Mdi());
  runner_.SetCommandBarView(window.CommandView());
  services_.messages = &messages_;
  services_.progress = &progress_;
  services_.clipboard = &clipboard_;
  services_.textMeasure = &measure_;
  services_.screen = &screen_;
  services_.dialogs = &dialogs_;
  services_.help = &help_;
  services_.system = &system_;
  services_.runner = &runner_;
  services_.clock = &clock_;
}

}  // namespace korvi::shell
