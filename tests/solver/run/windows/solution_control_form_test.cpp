// The Solution Control window driven through its controls: refused and
// clamped entries, method 1 shown as 6, Same As Parent, Cancel, the menu's
// question through clearing results, and the progress-window variant.

#include <gtest/gtest.h>

#include "platform/headless/headless_services.h"
#include "platform/headless/scripted_messages.h"
#include "platform/headless/scripted_runner.h"
#include "common/support/app_context.h"
#include "solver/run/windows/solution_control_form.h"

namespace korvi {
namespace {

struct Rig {
  ScriptedMessages messages;
  ScriptedRunner runner;
  HeadlessScreen screen;
  RecordingHelp help;
  Services ui;
  AppContext app;
  SolutionControlSettings settings;
  SolutionControlSettings parent;
  SolutionControlWindowEnv env;
  Rig() {
    ui.messages = &messages;
    ui.runner = &runner;
    ui.screen = &screen;
    ui.help = &help;
    app.Messages = &messages;
    LoadSolutionControlDefaults(settings);
    LoadSolutionControlDefaults(parent);
    env.App = &app;
    env.Ui = &ui;
    env.SolutionControl = &settings;
  }
};

TEST(SolutionControlForm, EntryChecksRefuseAndClamp) {
  {
    Rig rig;
    SolutionControlForm f(rig.env);
    f.SetRunner(&rig.runner);
    f.Load();
    f.TXT_AutoDetect.SetText("10");
    rig.messages.Expect("Iteration AutoDetect less than or equal to");
    EXPECT_FALSE(f.OkClick());
    EXPECT_TRUE(f.Loaded());
    EXPECT_TRUE(rig.messages.AllShown());
  }
  {
    Rig rig;
    SolutionControlForm f(rig.env);
    f.Load();
    f.TXT_MaxIterations.SetText("99999999999");
    f.TXT_AutoDetect.SetText("");
    EXPECT_TRUE(f.OkClick());
    EXPECT_EQ(rig.settings.MaximumIterations, 2147483647);
    EXPECT_EQ(rig.settings.AutoDetect, 0);
  }
  {
    Rig rig;
    SolutionControlForm f(rig.env);
    f.Load();
    f.TXT_TemperatureMax.SetText("100");
    f.TXT_TemperatureMin.SetText("100");
    rig.messages.Expect("Minimum temperature limit cannot be greater than the maximum limit.");
    EXPECT_FALSE(f.OkClick());
  }
}

TEST(SolutionControlForm, MethodOneIsShownAsLumpedAdiabatic) {
  Rig rig;
  rig.settings.Method = 1;
  SolutionControlForm f(rig.env);
  f.Load();
  EXPECT_EQ(f.OPT_SolutionMethod.Selected(), 6);
  EXPECT_EQ(rig.settings.Method, 6);
  EXPECT_FALSE(f.FRM_Control.Enabled());
}

TEST(SolutionControlForm, CriterionAndRelaxationRules) {
  Rig rig;
  SolutionControlForm f(rig.env);
  f.Load();
  f.TXT_Pressure_Tolerance1.SetText("0.001");
  f.OPT_PressureToleranceType.UserClick(0);
  EXPECT_EQ(f.TXT_Pressure_Tolerance1.Text(), "");
  EXPECT_FALSE(f.TXT_Pressure_Tolerance1.Enabled());
  f.TXT_Pressure_Tolerance0.SetText("0.1");
  f.OPT_PressureToleranceType.UserClick(1);
  EXPECT_EQ(f.TXT_Pressure_Tolerance0.Text(), "");
  f.OPT_Relax.UserClick(1);
  EXPECT_EQ(f.TXT_FlowRelaxation.Text(), "0.1");
  EXPECT_EQ(f.TXT_PressureRelaxation.Text(), "0.5");
  EXPECT_EQ(f.TXT_ResistanceRelaxation.Text(), "1");
  EXPECT_EQ(f.CHK_UseAutoRelax.Value(), 1);
}

TEST(SolutionControlForm, SameAsParentRefillsTheWindowButStoresNothing) {
  Rig rig;
  rig.parent.MaximumIterations = 777;
  rig.settings.MaximumIterations = 5000;
  rig.env.ParentSettings = &rig.parent;
  SolutionControlForm f(rig.env);
  f.Load();
  EXPECT_TRUE(f.BTN_SameAsParent.Enabled());
  f.TXT_LocalIterations.SetText("42");  // an unsaved edit of another group
  f.SameAsParentChoice(same_as_parent_menu::MaximumIteration);
  EXPECT_EQ(f.TXT_MaxIterations.Text(), "777");
  EXPECT_EQ(f.TXT_LocalIterations.Text(), "500");
  EXPECT_EQ(rig.settings.MaximumIterations, 5000);
}

TEST(SolutionControlForm, BaseScenarioHasNoSameAsParent) {
  Rig rig;
  SolutionControlForm f(rig.env);
  f.Load();
  EXPECT_FALSE(f.BTN_SameAsParent.Enabled());
  EXPECT_FALSE(f.PIC_ButtonImage.Visible());
}

TEST(SolutionControlForm, CancelLeavesTheSettingsUnchanged) {
  Rig rig;
  const SolutionControlSettings before = rig.settings;
  rig.runner.SetScript("SolutionControlForm", [](Form& form) {
    auto& f = dynamic_cast<SolutionControlForm&>(form);
    f.TXT_MaxIterations.SetText("12");
    f.OPT_SolutionMethod.UserClick(2);
    f.BTN_Cancel.Click();
  });
  EXPECT_FALSE(SolutionControlForm::ShowFromMenu(rig.env));
  EXPECT_EQ(rig.settings, before);
}

TEST(SolutionControlForm, MenuOkAsksThroughClearResults) {
  for (const bool declined : {true, false}) {
    Rig rig;
    std::vector<bool> asks;
    rig.env.ClearResults = [&](bool, bool, bool askFirst, bool, bool& cancelled) {
      asks.push_back(askFirst);
      cancelled = askFirst && declined;
    };
    SolutionControlForm f(rig.env);
    f.Load();
    f.TXT_MaxIterations.SetText("300");
    EXPECT_EQ(f.OkClick(), !declined);
    EXPECT_EQ(rig.settings.MaximumIterations, declined ? 1000000 : 300);
    EXPECT_EQ(asks, (declined ? std::vector<bool>{true} : std::vector<bool>{true, false}));
  }
}

TEST(SolutionControlForm, FromAPausedRunTheMethodStaysInItsFamily) {
  Rig rig;
  rig.settings.Method = 3;
  int clears = 0;
  rig.env.ClearResults = [&](bool, bool, bool, bool, bool&) { ++clears; };
  rig.runner.SetScript("SolutionControlForm", [](Form& form) {
    auto& f = dynamic_cast<SolutionControlForm&>(form);
    EXPECT_TRUE(f.OPT_SolutionMethod.ButtonEnabled(2));
    EXPECT_TRUE(f.OPT_SolutionMethod.ButtonEnabled(5));
    EXPECT_FALSE(f.OPT_SolutionMethod.ButtonEnabled(6));
    EXPECT_FALSE(f.OPT_SolutionMethod.ButtonEnabled(7));
    EXPECT_FALSE(f.CHK_UseLumpedMethodFirst.Enabled());
    f.OPT_SolutionMethod.UserClick(2);
    EXPECT_FALSE(f.CHK_UseLumpedMethodFirst.Enabled());
    f.OkClick();
  });
  SolutionControlForm f(rig.env);
  f.SetRunner(&rig.runner);
  f.Load();
  f.ShowFromSolutionProgress(nullptr);
  EXPECT_FALSE(f.Cancelled());
  EXPECT_EQ(clears, 0);
  EXPECT_EQ(rig.settings.Method, 2);
}

TEST(SolutionControlForm, AppDefaultsRefillWithoutStoring) {
  Rig rig;
  rig.settings.MaximumIterations = 99;
  SolutionControlForm f(rig.env);
  f.Load();
  f.AppDefaultsClick();
  EXPECT_EQ(f.TXT_MaxIterations.Text(), "1000000");
  EXPECT_EQ(rig.settings.MaximumIterations, 99);
  EXPECT_EQ(f.BTN_AppDefaults.Caption(), "Korvi &Default");
}

}  // namespace
}  // namespace korvi

namespace korvi {
namespace {

TEST(SolutionControlFormDefaults, SetAsDefaultStoresTheEntriesUncheckedAndRaisesTheFactor) {
  Rig rig;
  std::vector<SolutionControlSettings> written;
  rig.env.WriteUserDefaults = [&](const SolutionControlSettings& s) { written.push_back(s); };
  SolutionControlForm f(rig.env);
  f.Load();
  f.TXT_LocalIterationTolerance.SetText("0.5");
  rig.messages.Expect("Allowable Tolerance Violation");
  EXPECT_FALSE(f.OkClick());
  rig.messages.Expect("Are you sure you want to change the user defaults?", msg::ResultYes);
  f.SetAsDefaultClick();
  ASSERT_EQ(written.size(), 1u);
  EXPECT_FLOAT_EQ(written[0].LocalIterationTolerance, 1.0f);
  EXPECT_FLOAT_EQ(rig.settings.LocalIterationTolerance, 50.0f);
  EXPECT_TRUE(rig.messages.AllShown());
}

TEST(SolutionControlFormDefaults, UserDefaultDoesNothingWithoutASettingsFile) {
  Rig rig;
  rig.env.ReadUserDefaults = [](SolutionControlSettings&) { return false; };
  SolutionControlForm f(rig.env);
  f.Load();
  f.TXT_MaxIterations.SetText("55");
  f.UserDefaultClick();
  EXPECT_EQ(f.TXT_MaxIterations.Text(), "55");
  rig.env.ReadUserDefaults = [](SolutionControlSettings& s) {
    s.MaximumIterations = 808;
    return true;
  };
  f.UserDefaultClick();
  EXPECT_EQ(f.TXT_MaxIterations.Text(), "808");
  EXPECT_EQ(rig.settings.MaximumIterations, 1000000);
}

}  // namespace
}  // namespace korvi
