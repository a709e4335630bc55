// Loads every window of the catalogue offscreen: each control must have a
// widget, and a picture of each window is saved (to $KORVI_SHOTS_DIR when
// set, else to a temporary folder that is removed again).

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>

#include "platform/headless/headless_services.h"
#include "platform/headless/scripted_runner.h"
#include "platform/qt/form_host.h"
#include "platform/timer.h"
#include "ui/form_catalogue.h"
#include "support/temp_folder.h"

namespace korvi::ui {
namespace {

TEST(FormsOffscreen, EveryFormBindsAllControlsAndRenders) {
  if (AllForms().empty()) GTEST_SKIP() << "no windows in the catalogue yet";
  if (!QCoreApplication::instance()) {
    static int argc = 1;
    static char name[] = "korvi_forms";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
  }
  const korvi::testing::ShotFolder shots;
  const std::filesystem::path& dir = shots.Path();

  MemoryClipboard clipboard;
  FixedMetrics metrics;
  HeadlessScreen screen;
  ScriptedDialogs dialogs;
  RecordingHelp help;
  ScriptedRunner runner;
  FakeClock clock;
  Services services;
  services.clipboard = &clipboard;
  services.textMeasure = &metrics;
  services.screen = &screen;
  services.dialogs = &dialogs;
  services.help = &help;
  services.runner = &runner;
  services.clock = &clock;

  for (const FormEntry& entry : AllForms()) {
    SCOPED_TRACE(entry.name);
    std::unique_ptr<Form> form = entry.make(services);
    ASSERT_TRUE(form);
    qt::QtFormHost host(*form);
    EXPECT_TRUE(host.UnboundControls().empty());
    form->Load();
    const auto file = dir / (entry.name + ".png");
    EXPECT_TRUE(host.dialog()->grab().save(QString::fromStdString(file.string()), "PNG"));
    form->Unload();
  }
}

}  // namespace
}  // namespace korvi::ui
