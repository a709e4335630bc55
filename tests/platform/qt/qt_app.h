#pragma once
// One QApplication for the Qt tests of this executable, made on first use
// (whichever test file needs it first).
#include <QApplication>

namespace korvi::testing {

inline QApplication& EnsureQtApp() {
  if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) return *existing;
  static int argc = 1;
  static char name[] = "korvi-tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

}  // namespace korvi::testing
