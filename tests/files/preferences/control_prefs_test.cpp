// The run control preference sections of the settings file: the goal seek
// and control table written and read back, a value that is no number, and
// the reading rules every run control section shares.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/files/keyed_reader.h"
#include "common/support/app_context.h"
#include "files/preferences/control_prefs.h"
#include "files/settings/settings_file.h"
#include "platform/headless/fixed_system_services.h"
#include "platform/headless/scripted_messages.h"
#include "support/temp_folder.h"

namespace korvi::testing {
namespace {

struct Env {
  TempFolder dir;
  ScriptedMessages messages;
  FixedSystemServices system;
  AppContext app;
  std::filesystem::path path = dir.Path() / "Korvi4.ini";
  SettingsFile settings{app, path.string()};
  Env() {
    system.working = dir.Path();
    app.Messages = &messages;
    app.System = &system;
  }
  void Write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
};

TEST(ControlPreferences, GoalSeekTableWrittenAndReadBack) {
  Env env;
  OptimizationControlRecord r;
  SetDefaultGSCControl(r);
  ASSERT_GE(r.NumGradientInfo, 2);
  r.GradientInfo[1].ParamValue = 100.0;
  r.GradientInfo[2].ParamValue = 0.125;
  const auto lines = WriteGSCPreferences(r);
  ASSERT_EQ(lines.size(), static_cast<size_t>(r.NumGradientInfo));
  EXPECT_EQ(lines[0], "GSC Data1=100");
  EXPECT_EQ(lines[1], "GSC Data2=0.125");
  ASSERT_TRUE(Write_INI_GSCPreferences(env.settings, r));

  OptimizationControlRecord back;
  SetDefaultGSCControl(back);
  Read_INI_GSCPreferences(env.settings, back);
  EXPECT_EQ(back, r);

  // A value that is no number ends the reading; later entries keep theirs.
  env.Write("[GSC Preferences]\r\nGSC Data1=7\r\nGSC Data2=x\r\nGSC Data3=9\r\n");
  OptimizationControlRecord partial;
  SetDefaultGSCControl(partial);
  const double third = partial.GradientInfo[3].ParamValue;
  Read_INI_GSCPreferences(env.settings, partial);
  EXPECT_EQ(partial.GradientInfo[1].ParamValue, 7.0);
  EXPECT_EQ(partial.GradientInfo[3].ParamValue, third);
}

TEST(ControlPreferences, SharedReadingRules) {
  Env env;
  int parsed = 0, defaults = 0;
  auto parse = [&](const KeyedTextReader&) { ++parsed; };
  auto load = [&] { ++defaults; };
  Read_INI_SolutionPreferences(env.settings, parse, load);  // no file: nothing
  env.Write("[Other]\r\nx=1\r\n[Solution Preferences]\r\n");
  Read_INI_SolutionPreferences(env.settings, parse, load);  // heading ends the file: nothing
  EXPECT_EQ(parsed + defaults, 0);
  env.Write("[Solution Preferences]\r\n[Other]\r\nx=1\r\n");
  env.messages.Expect("custom solution control preferences. Korvi default solution control preferences were used."
                      "\r\nCan't find heading [Solution Preferences]");
  Read_INI_SolutionPreferences(env.settings, parse, load);
  EXPECT_EQ(defaults, 1);
  env.Write("[TRANSIENT CONTROL]\r\nStart Time= 0\r\n");
  Read_INI_TransientControl(env.settings, parse, load);
  EXPECT_EQ(parsed, 1);
  EXPECT_TRUE(env.messages.Pending().empty());
}

}  // namespace
}  // namespace korvi::testing
