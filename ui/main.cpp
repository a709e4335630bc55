// The korvi executable: a Qt application with the main window.
//   korvi [model-file] [--screenshot=out.png] [--dump-commands]
// --screenshot starts the window, waits until the event loop is idle, saves
// a picture of the main window and exits; --dump-commands prints the command
// layout.

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <iostream>
#include <string>

#include "platform/qt/convert.h"
#include "platform/qt/text.h"
#include "common/support/app_context.h"
#include "ui/shell/app_services.h"
#include "ui/shell/command_layout.h"
#include "ui/shell/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Korvi"));
  korvi::qt::InstallFontSubstitutions();
  QApplication::setFont(korvi::qt::ToQFont(korvi::FontSpec{"Arial", 8}));

  QString screenshot;
  QString modelPath;
  bool dump = false;
  const QStringList args = QApplication::arguments();
  for (int i = 1; i < args.size(); ++i) {
    const QString& a = args[i];
    if (a.startsWith(QStringLiteral("--screenshot="))) {
      screenshot = a.mid(static_cast<int>(QStringLiteral("--screenshot=").size()));
    } else if (a == QStringLiteral("--dump-commands")) {
      dump = true;
    } else if (a.startsWith(QStringLiteral("--"))) {
      std::cerr << "korvi: unknown option " << a.toStdString() << "\n";
      return 2;
    } else {
      modelPath = a;
    }
  }

  korvi::shell::MainWindow window("Korvi");
  if (dump) {
    std::cout << korvi::shell::DumpCommandLayout(window.Commands());
    return 0;
  }
  korvi::shell::AppServices services(
      window, (QCoreApplication::applicationDirPath() + QStringLiteral("/../share/korvi/help")).toStdString());
  korvi::AppContext ctx;
  ctx.Messages = services.bundle().messages;
  if (!modelPath.isEmpty()) {
    ctx.ModelFilePath = korvi::qt::PathFromQString(modelPath);
    window.SetModelTitle(korvi::qt::FromQString(QFileInfo(modelPath).fileName()));
  } else {
    window.SetModelTitle("Untitled");
  }
  window.resize(1200, 800);
  window.show();

  if (!screenshot.isEmpty()) {
    QTimer::singleShot(500, &window, [&window, screenshot] {
      QApplication::processEvents();
      // The window renders itself, so the picture holds exactly the main
      // window whatever else is on the screen.
      const QPixmap shot = window.grab();
      const bool ok = !shot.isNull() && shot.save(screenshot, "PNG");
      if (!ok) std::cerr << "korvi: could not write the screenshot " << screenshot.toStdString() << "\n";
      QApplication::exit(ok ? 0 : 1);
    });
  }
  return QApplication::exec();
}
