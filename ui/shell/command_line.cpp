#include "ui/shell/command_line.h"

#include "ui/shell/version_info.h"

namespace korvi::shell {

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  std::vector<std::string> positional;
  bool optionsEnded = false;
  for (const std::string& a : args) {
    if (!optionsEnded && a == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && (a == "--help" || a == "-h")) {
      cl.showHelp = true;
    } else if (!optionsEnded && a == "--version") {
      cl.showVersion = true;
    } else if (!optionsEnded && a == "--dump-commands") {
      cl.dumpCommands = true;
    } else if (!optionsEnded && a.rfind("--screenshot=", 0) == 0) {
      cl.screenshot = a.substr(13);
      if (cl.screenshot.empty() && cl.error.empty()) cl.error = "--screenshot needs a file name (--screenshot=FILE)";
    } else if (!optionsEnded && a.size() > 1 && a[0] == '-') {
      if (cl.error.empty()) cl.error = "unknown option " + a;
    } else if (a.empty()) {
      if (cl.error.empty()) cl.error = "an empty model file name was given";
    } else {
      positional.push_back(a);
    }
  }
  if (positional.size() == 1) {
    cl.modelPath = positional.front();
  } else if (positional.size() >= 2) {
    cl.vozirMode = true;
  }
  return cl;
}

std::string UsageText(const std::string& program) {
  return "Usage: " + program + " [options] [model-file]\n"
         "Starts " + std::string(ApplicationTitle) + " with a new model, or opens the model file given.\n"
         "\n"
         "Options:\n"
         "  -h, --help           show this text and exit\n"
         "      --version        show the program version and exit\n"
         "      --dump-commands  print the built-in menus and toolbars and exit\n"
         "      --screenshot=FILE  start, save a picture of the main window to FILE and exit\n"
         "  --                   end of options (a model file name may then start with '-')\n";
}

bool DisplayAvailable(const std::function<std::string(const char*)>& env) {
  return !env("QT_QPA_PLATFORM").empty() || !env("DISPLAY").empty() || !env("WAYLAND_DISPLAY").empty();
}

}  // namespace korvi::shell
