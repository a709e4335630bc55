// The start-up window, the Developer menu of development mode and Customize
// Toolbars, driven through the running program with scripted services.

#include <gtest/gtest.h>

#include <fstream>

#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "ui/shell/customize_toolbars_form.h"
#include "ui/shell/developer_menu.h"
#include "ui/shell/shell_test_env.h"
#include "ui/shell/splash_form.h"

namespace korvi::shell {
namespace {

using testing::ScriptedShell;

bool Traced(const StartupSequence& s, const std::string& line) {
  return std::find(s.Trace().begin(), s.Trace().end(), line) != s.Trace().end();
}

TEST(StartWindow, LogoMovesFromTheProductImageToItsPlace) {
  StartForm f;
  f.SetUp("QEB Korvi");
  EXPECT_FALSE(f.LBL_CST.Visible());
  EXPECT_FALSE(f.LBL_XTS.Visible());
  EXPECT_EQ(f.lblVersion.Top(), 1500 - 180);
  EXPECT_EQ(f.lblVersion.Caption(), "Version 4.0");
  EXPECT_NE(f.lblAdditionalInfo.Caption().find("About QEB Korvi"), std::string::npos);
  EXPECT_EQ(f.imgLogo.Picture(), 112);
  struct Case {
    int16_t percent;
    Twips left, top, size;
  } cases[] = {{0, 600, 600, 480}, {100, 405, 465, 960}, {50, 502, 532, 720}, {-5, 600, 600, 480}, {120, 405, 465, 960}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percent);
    f.AnimateSplashLogo(c.percent);
    EXPECT_EQ(f.imgLogo.Left(), c.left);
    EXPECT_EQ(f.imgLogo.Top(), c.top);
    EXPECT_EQ(f.imgLogo.Width(), c.size);
    EXPECT_EQ(f.imgLogo.Height(), c.size);
  }
}

TEST(StartWindow, ShownDuringStartUpAndGoneAtItsEnd) {
  ScriptedShell env;
  ASSERT_TRUE(env.shell->Start());
  const StartupSequence& s = *env.shell->Startup();
  EXPECT_TRUE(Traced(s, "Starting to show splash and moving icon"));
  EXPECT_EQ(s.Trace()[s.Trace().size() - 2], "Unloading Start Form");
  // The tip of the day (on by default) hides it first.
  const auto hide = std::find(s.Trace().begin(), s.Trace().end(), "Hiding splash screen");
  ASSERT_NE(hide, s.Trace().end());
  EXPECT_EQ(*(hide + 1), "TipForm.ShowFromStartup");
  EXPECT_NE(std::find(env.runner.shown.begin(), env.runner.shown.end(), "StartForm"), env.runner.shown.end());
  EXPECT_EQ(env.shell->Splash(), nullptr);
}

TEST(StartWindow, HiddenBeforeAModelFileIsRead) {
  CommandLine cl;
  cl.modelPath = "/no/such/model.krv";
  ScriptedShell env(cl);
  env.messages.SetDefaultAnswer(msg::ResultOk);
  ASSERT_TRUE(env.shell->Start());
  const auto& t = env.shell->Startup()->Trace();
  const auto hide = std::find(t.begin(), t.end(), "Hiding splash screen");
  ASSERT_NE(hide, t.end());
  EXPECT_LT(hide, std::find(t.begin(), t.end(), "Reading project file: /no/such/model.krv"));
}

class DeveloperMenu : public ::testing::Test {
 protected:
  void Start(bool trapping, bool markerFile) {
    if (markerFile) std::ofstream(env.folder.Path() / DeveloperLayoutFile) << "\r\n";
    env.shell->App().ErrorTrappingOn = trapping;
    ASSERT_TRUE(env.shell->Start());
  }
  CommandBar& Bar() { return env.shell->Window().Commands(); }
  ScriptedShell env;
};

TEST_F(DeveloperMenu, OnlyInDevelopmentModeWithTheMarkerFile) {
  Start(true, true);
  EXPECT_FALSE(Bar().HasTool(devtool::Menu));
  EXPECT_EQ(Bar().GetBandIndex("MenuDeveloper"), -1);
}

TEST_F(DeveloperMenu, AbsentWithoutTheMarkerFile) {
  Start(false, false);
  EXPECT_FALSE(Bar().HasTool(devtool::Menu));
}

TEST_F(DeveloperMenu, SwitchesTrappingHidingAndEnableAll) {
  Start(false, true);
  CommandBar& bar = Bar();
  ASSERT_TRUE(bar.HasTool(devtool::Menu));
  EXPECT_TRUE(bar.ToolVisible(devtool::Menu));
  EXPECT_GE(bar.GetBandIndex("MenuDeveloper"), 0);
  CommandDispatcher& d = env.shell->Dispatcher();
  // Every tool of the menu runs its command or says it is not available.
  for (const ToolCopy& c : bar.BandAt(bar.GetBandIndex("MenuDeveloper")).tools)
    EXPECT_NE(d.RouteOf(c.id), CommandDispatcher::Route::NoAction) << c.id;
  // A switch toggles its own check mark.
  d.Dispatch(devtool::Legs);
  EXPECT_TRUE(bar.ToolCheck(devtool::Legs));
  d.Dispatch(devtool::Legs);
  EXPECT_FALSE(bar.ToolCheck(devtool::Legs));
  // Error trapping pressed twice comes back with its check mark.
  EXPECT_FALSE(bar.ToolCheck(devtool::ProgramErrorTrapping));
  d.Dispatch(devtool::ProgramErrorTrapping);
  EXPECT_TRUE(env.shell->App().ErrorTrappingOn);
  EXPECT_TRUE(bar.ToolCheck(devtool::ProgramErrorTrapping));
  // Enable-all does nothing while error trapping is on.
  const int32_t someTool = bar.BandAt(0).tools.front().id;
  bar.SetToolEnabled(someTool, false);
  d.Dispatch(devtool::EnableAllTools);
  EXPECT_FALSE(bar.ToolEnabled(someTool));
  d.Dispatch(devtool::ProgramErrorTrapping);
  EXPECT_FALSE(env.shell->App().ErrorTrappingOn);
  EXPECT_FALSE(bar.ToolCheck(devtool::ProgramErrorTrapping));
  d.Dispatch(devtool::EnableAllTools);
  EXPECT_TRUE(bar.ToolEnabled(someTool));
  // Hiding the menu hides its title.
  d.Dispatch(devtool::HideMenu);
  EXPECT_FALSE(bar.ToolVisible(devtool::Menu));
}

TEST_F(DeveloperMenu, AllTeesBecomeBranchesAndOtherJunctionsStay) {
  Start(false, true);
  JunctionCollection& jcts = env.shell->Host().Model().Junctions();
  ASSERT_NE(jcts.AddNewJunction(7), nullptr);
  ASSERT_NE(jcts.AddNewJunction(4), nullptr);
  ASSERT_NE(jcts.AddNewJunction(7), nullptr);
  env.shell->Dispatcher().Dispatch(devtool::TeeBranchAll);
  ASSERT_EQ(jcts.JunctionCount(), 3);
  EXPECT_EQ(jcts.Junction(1)->JctType, 1);
  EXPECT_EQ(jcts.Junction(2)->JctType, 4);
  EXPECT_EQ(jcts.Junction(3)->JctType, 1);
  EXPECT_EQ(jcts.JunctionTypeCount(7), 0);
  EXPECT_EQ(jcts.JunctionTypeCount(1), 2);
}

TEST(CustomizeToolbars, OkShowsAndHidesCancelKeeps) {
  ScriptedShell env;
  ASSERT_TRUE(env.shell->Start());
  CommandBar& bar = env.shell->Window().Commands();
  std::string first;
  env.runner.QueueScript("CustomizeToolbarsForm", [&](Form& form) {
    auto& f = static_cast<CustomizeToolbarsForm&>(form);
    ASSERT_FALSE(f.Toolbars().empty());
    first = f.Toolbars().front();
    f.LST_Toolbars.SetSelected(0, !f.LST_Toolbars.Selected(0));
    f.BTN_Cancel.UserClick();
  });
  env.shell->Dispatcher().Dispatch(1709);
  ASSERT_FALSE(first.empty());
  const bool kept = bar.BandVisible(first);
  EXPECT_FALSE(env.shell->ToolbarLayoutChanged);
  env.runner.QueueScript("CustomizeToolbarsForm", [&](Form& form) {
    auto& f = static_cast<CustomizeToolbarsForm&>(form);
    f.LST_Toolbars.SetSelected(0, !kept);
    f.BTN_OK.UserClick();
  });
  env.shell->Dispatcher().Dispatch(1709);
  EXPECT_EQ(bar.BandVisible(first), !kept);
  EXPECT_TRUE(env.shell->ToolbarLayoutChanged);
}

}  // namespace
}  // namespace korvi::shell
