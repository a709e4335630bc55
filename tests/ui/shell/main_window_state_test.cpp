// Menu and toolbar state per primary window, the checklist and the
// model-ready indicator, the status panels and the combo tools.

#include <gtest/gtest.h>

#include "ui/shell/command_layout.h"
#include "ui/shell/main_window_state.h"

namespace korvi::shell {
namespace {

struct StateFixture : ::testing::Test {
  CommandBar bar;
  StatusBar status{"SBR_StatusBar"};
  std::unique_ptr<MainWindowState> state;
  void SetUp() override {
    LoadBuiltInLayout(bar);
    state = std::make_unique<MainWindowState>(bar, status);
    state->SetupAllToolbarCombos();
  }
  void Menus(int16_t w) {
    state->SetPrimaryWindow(w);
    state->ChangeMenus(w);
  }
};

TEST_F(StateFixture, ToolsShownPerPrimaryWindow) {
  // tool id -> shown in windows 1..5
  const std::pair<int32_t, std::array<bool, 5>> table[] = {
      {412, {true, false, false, false, false}},  {413, {false, false, false, false, true}},
      {416, {false, true, false, false, false}},  {417, {false, false, true, false, false}},
      {1103, {true, true, true, true, false}},    {1105, {true, false, false, false, true}},
      {1208, {false, true, true, false, false}},  {1226, {true, true, true, true, true}},
      {1705, {false, false, false, true, false}}, {1006, {false, false, true, false, false}},
      {1028, {false, true, false, false, false}}, {1910, {false, false, false, false, false}},
      {1228, {false, false, false, false, false}}, {1953, {false, false, false, false, false}},
      {1513, {false, false, false, false, false}},
  };
  for (int16_t w = 1; w <= 5; ++w) {
    Menus(w);
    for (const auto& [id, shown] : table)
      EXPECT_EQ(bar.ToolVisible(id), shown[static_cast<size_t>(w - 1)]) << "tool " << id << " window " << w;
    for (int32_t id = 1801; id <= 1805; ++id) EXPECT_EQ(bar.ToolCheck(id), id - 1800 == w) << id;
    EXPECT_EQ(state->MenuIndex(), w);
  }
}

TEST_F(StateFixture, EnabledRulesFollowSelectionZoomAndResults) {
  Menus(1);
  for (int32_t id : {200, 1109, 1130, 1640, 1660, 1613, 301, 1250}) EXPECT_FALSE(bar.ToolEnabled(id)) << id;
  // One annotation alone is no selection here.
  state->Facts.SelectedAnnotationCount = 1;
  state->ChangeMenus(1);
  EXPECT_FALSE(bar.ToolEnabled(1640));
  state->Facts.PipeCount = 2;
  state->Facts.JunctionCount = 2;
  state->Facts.SelectedPipeCount = 1;
  state->Facts.SelectedJunctionCount = 1;
  state->ChangeMenus(1);
  EXPECT_TRUE(bar.ToolEnabled(1640));
  EXPECT_FALSE(bar.ToolEnabled(301));
  EXPECT_FALSE(bar.ToolEnabled(1250));
  EXPECT_FALSE(bar.ToolEnabled(1603));
  state->Facts.SelectedPipeCount = 0;
  state->ChangeMenus(1);
  EXPECT_TRUE(bar.ToolEnabled(301));
  EXPECT_TRUE(bar.ToolEnabled(1603));
  EXPECT_TRUE(bar.ToolEnabled(1501));
  // Zoom limits: strictly inside (0.02, 2.0); 100 % disables Zoom 100.
  const std::tuple<float, bool, bool, bool> zooms[] = {
      {2.0f, false, true, true}, {0.02f, true, false, true}, {1.0f, true, true, false}, {0.5f, true, true, true}};
  for (const auto& [zoom, in, out, hundred] : zooms) {
    state->Facts.WorkspaceZoom = zoom;
    state->ChangeMenus(1);
    EXPECT_EQ(bar.ToolEnabled(1219), in) << zoom;
    EXPECT_EQ(bar.ToolEnabled(1220), out) << zoom;
    EXPECT_EQ(bar.ToolEnabled(700), hundred) << zoom;
  }
  // Visual Report without content: print, copy, delete and zoom tools off.
  Menus(5);
  for (int32_t id : {1012, 1013, 1027, 1017, 1103, 1117, 1105, 1207, 1230, 1219, 1220}) EXPECT_FALSE(bar.ToolEnabled(id)) << id;
  EXPECT_EQ(bar.ToolCaption(1105, "MenuEdit"), "&Delete Annotation");
  // Output results.
  Menus(3);
  EXPECT_FALSE(bar.ToolEnabled(1006));
  state->Facts.ResultsAvailable = true;
  state->ChangeMenus(3);
  EXPECT_TRUE(bar.ToolEnabled(1006));
  EXPECT_TRUE(bar.ToolEnabled(1103));
}

TEST_F(StateFixture, JunctionEditItemsOnlyForOfferedTypesPresent) {
  state->Facts.JunctionCount = 3;
  state->Facts.JunctionTypeCounts[2] = 1;   // tank
  state->Facts.JunctionTypeCounts[18] = 1;  // not offered
  state->Facts.JunctionTypeCounts[27] = 1;  // not offered
  Menus(2);
  EXPECT_TRUE(bar.ToolVisible(1152));
  EXPECT_TRUE(bar.ToolEnabled(1152));
  EXPECT_FALSE(bar.HasTool(1168));  // type 18 has no item at all
  EXPECT_FALSE(bar.ToolVisible(1177));
  EXPECT_FALSE(bar.ToolVisible(1153));
  Menus(3);
  EXPECT_FALSE(bar.ToolVisible(1152));
}

TEST_F(StateFixture, ShowDataCheckAndSeparatorsFollowTheWindow) {
  state->SetToolComboIndex(416, 2);
  Menus(3);
  Menus(2);
  EXPECT_TRUE(bar.ToolCheck(1242));
  EXPECT_TRUE(bar.BandToolSeparator("MenuView", 1208));
  EXPECT_FALSE(bar.BandToolSeparator("MenuView", 1212));
  Menus(3);
  EXPECT_TRUE(bar.BandToolSeparator("MenuView", 1212));
}

TEST_F(StateFixture, RunSuspendsMenusAndWizardLeavesItsTools) {
  Menus(1);
  state->SuspendMenuUpdates = true;
  state->ChangeMenus(3);
  EXPECT_EQ(state->MenuIndex(), 1);
  state->SuspendMenuUpdates = false;
  state->SetToolsEnabledForWizard(false);
  EXPECT_FALSE(bar.ToolEnabled(1234));
  EXPECT_TRUE(bar.ToolEnabled(1233));
  EXPECT_TRUE(bar.ToolEnabled(1025));
  EXPECT_FALSE(bar.ToolEnabled(1101));
  EXPECT_TRUE(bar.ToolEnabled(1907));  // the Help menu is left alone
}

TEST_F(StateFixture, AnalysisTypeSwitchIsReachableForANewModel) {
  Menus(1);
  for (int32_t id : {1307, 1340, 1341, 1308}) {
    EXPECT_TRUE(bar.ToolVisible(id)) << id;
    EXPECT_TRUE(bar.ToolEnabled(id)) << id;
  }
  for (int32_t id : {1309, 1310, 1350, 1351}) EXPECT_FALSE(bar.ToolVisible(id)) << id;
  EXPECT_FALSE(bar.ToolEnabled(1908));
}

TEST_F(StateFixture, ModelReadyAndOnlyObjectsIncompleteAgree) {
  EXPECT_FALSE(state->ModelReady());
  EXPECT_EQ(status.PanelPicture(1), StatusPictureBase + 15);
  for (int i = 0; i < 7; ++i) state->SetCheckListStatus(i, true);
  EXPECT_TRUE(state->ModelReady());
  EXPECT_EQ(status.PanelPicture(1), StatusPictureBase + 16);
  EXPECT_EQ(status.PanelPicture(3), StatusPictureBase + 2);
  EXPECT_EQ(status.PanelPicture(2), StatusPictureBase + 10);
  EXPECT_FALSE(state->OnlyObjectsIncomplete());

  // Steady state: the transient item is not needed.
  state->SetAnalysisType(1);
  state->SetCheckListStatus(checklist::TransientControl, false);
  EXPECT_TRUE(state->ModelReady());
  state->SetAnalysisType(0);  // invalid transient settings: item 5 open
  EXPECT_FALSE(state->ModelReady());

  // Only the objects are missing: every other item the ready rule needs is done.
  state->SetAnalysisType(1);
  state->SetCheckListStatus(checklist::DefinePipesJcts, false);
  EXPECT_TRUE(state->OnlyObjectsIncomplete());
  // An open optimization item also keeps the model from running, so the
  // objects are not the only thing missing.
  state->SetCheckListStatus(checklist::OptimizationControl, false);
  EXPECT_FALSE(state->ModelReady());
  EXPECT_FALSE(state->OnlyObjectsIncomplete());
}

TEST_F(StateFixture, StatusPanelsCountModelOrSelection) {
  state->Facts.PipeCount = 7;
  state->Facts.JunctionCount = 8;
  state->Facts.SelectedPipeCount = 1;
  state->SetPrimaryWindow(1);
  state->UpdateStatusBarObjectInfo();
  EXPECT_EQ(status.PanelText(10), "1  ");
  EXPECT_EQ(status.PanelText(11), "0  ");
  EXPECT_EQ(state->PanelToolTip(10), "Selected Pipes on Workspace = 1");
  EXPECT_EQ(status.PanelPicture(10), StatusPictureBase + 18);
  state->SetPrimaryWindow(3);
  state->UpdateStatusBarObjectInfo();
  EXPECT_EQ(status.PanelText(10), "7  ");
  EXPECT_EQ(state->PanelToolTip(11), "Junctions in Model = 8");
  state->ShowStatusBarObjectInfo = false;
  state->UpdateStatusBarObjectInfo();
  EXPECT_FALSE(status.PanelVisible(10));
  EXPECT_EQ(status.PanelText(10), "7  ");
  state->ShowStatusBar = false;
  state->UpdateStatusBarObjectInfo();
  EXPECT_FALSE(state->StatusBarShown());
}

TEST_F(StateFixture, WindowSwitchKeepsShowDataToolState) {
  Menus(1);
  bar.SetToolEnabled(1208, false);
  state->WindowPrimary(2);
  EXPECT_FALSE(bar.ToolEnabled(1208));
  bar.SetToolEnabled(1208, true);
  state->WindowPrimary(3);
  EXPECT_TRUE(bar.ToolEnabled(1208));
  EXPECT_EQ(state->PrimaryWindowActive(), 3);
  EXPECT_TRUE(bar.BandVisible("Output"));
  EXPECT_FALSE(bar.BandVisible("Workspace"));
  EXPECT_TRUE(bar.BandVisible("Common"));
}

TEST_F(StateFixture, ZoomComboShowsCustomZoom) {
  state->SetToolbarText(1, 100);
  EXPECT_EQ(bar.ComboListIndex(412), 0);
  EXPECT_EQ(bar.ComboItems(412).back(), "Custom...");
  state->SetToolbarText(1, 80);
  EXPECT_EQ(bar.ComboItems(412).back(), "(80%) Custom...");
  EXPECT_EQ(bar.ComboListIndex(412), 5);
  state->SetToolbarText(1, 100);
  EXPECT_EQ(bar.ComboItems(412).back(), "Custom...");
  // Setting up again keeps the selection.
  state->SetToolComboIndex(416, 3);
  state->SetupWindowCombos(2);
  EXPECT_EQ(bar.ComboListIndex(416), 3);
  EXPECT_FALSE(state->SettingToolCombo());
}

TEST_F(StateFixture, LockToolFollowsTheSelection) {
  bar.SetToolCheck(1608, true);
  state->UpdateLockToolState(1);  // nothing selected: cleared
  EXPECT_FALSE(bar.ToolCheck(1608));
  EXPECT_EQ(state->GetSelectionLockState(), 0);
  state->Facts.SelectedJunctionCount = 1;
  state->UpdateLockToolState(1);
  EXPECT_TRUE(bar.ToolCheck(1608));
  state->UpdateLockToolState(2);
  EXPECT_TRUE(bar.ToolCheck(1608));
  EXPECT_EQ(state->GetSelectionLockState(), 2);
}

TEST(BandNames, IdsNamesAndMenus) {
  EXPECT_EQ(GetBandName(982), "PopupBand");
  EXPECT_EQ(GetBandName(981), "");
  EXPECT_EQ(GetBandName(7), "");
  EXPECT_TRUE(IsMenuBandName("MenuHelp"));
  EXPECT_TRUE(IsMenuBandName("MainMenu"));
  EXPECT_FALSE(IsMenuBandName("Workspace"));
  EXPECT_EQ(GetPrimaryWindowName(4), "Graph Results");
  EXPECT_EQ(GetPrimaryWindowName(0), "");
}

}  // namespace
}  // namespace korvi::shell
