// The korvi executable.
//   korvi [options] [model-file]      (korvi --help lists the options)
// The command line is read before anything needs a display: --help,
// --version and --dump-commands print and exit without one, an unknown
// option prints the usage and exits with 2, and without a display the
// program says so and exits with 1.  --screenshot=FILE starts the window,
// waits until the event loop is idle, saves a picture of the main window
// and exits.

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "platform/qt/convert.h"
#include "ui/shell/command_layout.h"
#include "ui/shell/command_line.h"
#include "ui/shell/shell_app.h"
#include "ui/shell/version_info.h"

int main(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  const korvi::shell::CommandLine cl = korvi::shell::ParseCommandLine(args);
  const std::string program = "korvi";
  if (!cl.error.empty()) {
    std::cerr << program << ": " << cl.error << "\n\n" << korvi::shell::UsageText(program);
    return 2;
  }
  if (cl.showHelp) {
    std::cout << korvi::shell::UsageText(program);
    return 0;
  }
  if (cl.showVersion) {
    std::cout << korvi::shell::GetVersionText(0) << "\n";
    return 0;
  }
  if (cl.dumpCommands) {
    korvi::CommandBar bar;
    korvi::shell::LoadBuiltInLayout(bar);
    std::cout << korvi::shell::DumpCommandLayout(bar);
    return 0;
  }
  const bool display = korvi::shell::DisplayAvailable([](const char* name) {
    const char* v = std::getenv(name);
    return std::string(v ? v : "");
  });
  if (!display) {
    std::cerr << program
              << ": no display is available. Start it from a desktop session, or set DISPLAY "
                 "(or QT_QPA_PLATFORM=offscreen for a run without a screen).\n";
    return 1;
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Korvi"));
  korvi::qt::InstallFontSubstitutions();
  QApplication::setFont(korvi::qt::ToQFont(korvi::FontSpec{"Arial", 8}));

  korvi::shell::ShellApp shell(cl);
  if (!shell.Start()) return 1;

  if (!cl.screenshot.empty()) {
    const QString out = QString::fromStdString(cl.screenshot);
    QTimer::singleShot(500, &shell.Window(), [&shell, out] {
      QApplication::processEvents();
      // The window renders itself, so the picture holds exactly the main
      // window whatever else is on the screen.
      const QPixmap shot = shell.Window().grab();
      const bool ok = !shot.isNull() && shot.save(out, "PNG");
      if (!ok) std::cerr << "korvi: could not write the screenshot " << out.toStdString() << "\n";
      QApplication::exit(ok ? 0 : 1);
    });
  }
  return QApplication::exec();
}
