#pragma once
// The running program without a desktop: the main window offscreen with
// scripted messages, dialogs, help and form runner, and a scratch folder
// for the settings and layout files.

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/headless/fixed_system_services.h"
#include "platform/headless/headless_services.h"
#include "platform/headless/scripted_messages.h"
#include "platform/headless/scripted_progress.h"
#include "platform/headless/scripted_runner.h"
#include "platform/timer.h"
#include "support/temp_folder.h"
#include "ui/shell/shell_app.h"

namespace korvi::shell::testing {

inline QApplication& QtApp() {
  if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) return *existing;
  static int argc = 1;
  static char name[] = "korvi_ui_tests";
  static char* argv[] = {name, nullptr};
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

struct ScriptedShell {
  korvi::testing::TempFolder folder{"shell"};
  ScriptedMessages messages;
  ScriptedDialogs dialogs;
  RecordingHelp help;
  ScriptedRunner runner;
  MemoryClipboard clipboard;
  HeadlessScreen screen;
  FixedMetrics metrics;
  FakeClock clock;
  FixedSystemServices system;
  Services services;
  std::unique_ptr<ShellApp> shell;

  explicit ScriptedShell(const CommandLine& cl = {}) {
    QtApp();
    system.working = folder.Path();
    system.user = folder.Path();
    system.local = folder.Path();
    system.common = folder.Path();
    messages.SetDefaultAnswer(msg::ResultOk);
    services.messages = &messages;
    services.dialogs = &dialogs;
    services.help = &help;
    services.runner = &runner;
    services.clipboard = &clipboard;
    services.screen = &screen;
    services.textMeasure = &metrics;
    services.clock = &clock;
    services.system = &system;
    shell = std::make_unique<ShellApp>(cl, &services);
    // The program's own files (databases, documents) live in the scratch
    // folder, the shipped internal database among them.
    shell->App().ProgramFolder = folder.Path().string();
    std::filesystem::copy_file(std::filesystem::path(KORVI_SOURCE_DIR) / "data" / "databases" / "Korvi4.dat",
                               folder.Path() / "Korvi4.dat");
  }
};

}  // namespace korvi::shell::testing
