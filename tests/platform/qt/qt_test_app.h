#pragma once
// One QApplication for the Qt tests of this executable (offscreen).

#include <QApplication>

#include <cstdlib>

namespace korvi::testing {

inline QApplication& QtApp() {
  static int argc = 1;
  static char name[] = "korvi_tests";
  static char* argv[] = {name, nullptr};
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

}  // namespace korvi::testing
