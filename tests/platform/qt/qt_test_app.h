#pragma once
// One QApplication for the Qt tests of this executable (offscreen), shared
// with the other Qt test files: whichever needs it first makes it.

#include <QApplication>

#include <cstdlib>

namespace korvi::testing {

inline QApplication& QtApp() {
  if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) return *existing;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "korvi_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

}  // namespace korvi::testing
