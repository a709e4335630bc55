#include "ui/shell/main_window_state.h"

#include <cctype>
#include <initializer_list>

#include "ui/shell/version_info.h"

namespace korvi::shell {

namespace {

constexpr int16_t kShow = -1;
constexpr int16_t kHide = 0;
constexpr int16_t kLeave = 1;

bool In(int32_t id, int32_t first, int32_t last) { return id >= first && id <= last; }
bool OneOf(int32_t id, std::initializer_list<int32_t> ids) {
  for (int32_t i : ids)
    if (i == id) return true;
  return false;
}
bool WindowIn(int16_t w, std::initializer_list<int16_t> ws) {
  for (int16_t x : ws)
    if (x == w) return true;
  return false;
}
int16_t Flag(bool b) { return b ? kShow : kHide; }
int16_t ShownIn(int16_t w, std::initializer_list<int16_t> ws) { return Flag(WindowIn(w, ws)); }

// The toolbar-only tools that ChangeMenus walks after 1000 to 2000.
constexpr int32_t kToolbarIds[] = {200, 301, 400, 410, 411, 412, 413, 414, 415, 416, 417, 471, 472, 473, 474, 600, 700};

// Status panels of the checklist items and their first picture.
struct ItemPanel {
  int panel;
  int picture;
};
constexpr ItemPanel kItemPanels[7] = {{3, 1}, {4, 3}, {5, 5}, {7, 7}, {2, 9}, {8, 11}, {6, 13}};

bool IsGroupA(int32_t id) {  // shown in the Workspace, enabled with a selection there
  return OneOf(id, {200, 600}) || In(id, 1130, 1133) || id == 1605 || In(id, 1612, 1614) || In(id, 1640, 1645) ||
         In(id, 1650, 1652) || In(id, 1660, 1663);
}
bool IsWorkspaceOnlyUnchanged(int32_t id) {
  return OneOf(id, {410, 412, 1011, 1018, 1101, 1102, 1104, 1106, 1110, 1118, 1142, 1205, 1218, 1702, 1703, 1706}) ||
         In(id, 1608, 1610) || In(id, 1670, 1673);
}
bool IsObjectsOnlyWorkspace(int32_t id) {
  return OneOf(id, {1107, 1108, 1141, 1206, 1214, 1215, 1217, 1606, 1607, 1611});
}
// The analysis type switch and the transient control window: a new model
// starts in extended-time mode, so the user must be able to leave it.
bool IsAnalysisTypeTool(int32_t id) { return OneOf(id, {1307, 1308, 1340, 1341}); }
bool IsNeverTool(int32_t id) { return OneOf(id, {1228, 1309, 1310, 1350, 1351, 1953}); }

}  // namespace

std::string GetPrimaryWindowName(int16_t index) {
  switch (index) {
    case 1: return "Workspace";
    case 2: return "Model Data";
    case 3: return "Output";
    case 4: return "Graph Results";
    case 5: return "Visual Report";
    default: return {};
  }
}

std::string GetBandName(int16_t bandId) {
  switch (bandId) {
    case 0: return "Common";
    case 1: return "Workspace";
    case 2: return "ModelData";
    case 3: return "Output";
    case 4: return "GraphResults";
    case 5: return "VisualReport";
    case 6: return "Optimization";
    case 980: return "MainMenu";
    case 982: return "PopupBand";
    case 983: return "Primary";
    case 984: return "Align";
    case 985: return "Nudge";
    case 1000: return "MenuFile";
    case 1100: return "MenuEdit";
    case 1200: return "MenuView";
    case 1300: return "MenuAnalysis";
    case 1400: return "MenuOptimization";
    case 1500: return "MenuDatabase";
    case 1600: return "MenuArrange";
    case 1700: return "MenuOptions";
    case 1800: return "MenuWindow";
    case 1900: return "MenuHelp";
    case 2000: return "MenuDeveloper";
    default: return {};
  }
}

bool IsMenuBandName(const std::string& name) {
  if (name == GetBandName(980)) return true;
  for (int16_t id = 1000; id <= 2000; id = static_cast<int16_t>(id + 100))
    if (name == GetBandName(id)) return true;
  return false;
}

MainWindowState::MainWindowState(CommandBar& bar, StatusBar& status) : bar_(bar), status_(status) {
  status_.ClearPanels();
  // 1 model ready, 2-8 checklist items, 9 scenario, 10 pipes, 11 junctions.
  status_.AddPanel("", 360);
  for (int i = 2; i <= 8; ++i) status_.AddPanel("", 360);
  status_.AddPanel("Scenario: Base Scenario", 3000);
  status_.SetPanelAutoSize(9, sbr::AutoSizeSpring);
  status_.AddPanel("0  ", 900);
  status_.AddPanel("0  ", 900);
  for (int item = 0; item < 7; ++item)
    status_.SetPanelPicture(kItemPanels[item].panel, StatusPictureBase + kItemPanels[item].picture);
  status_.SetPanelPicture(1, StatusPictureBase + 15);
  status_.SetPanelPicture(10, StatusPictureBase + 17);
  status_.SetPanelPicture(11, StatusPictureBase + 19);
  panelTips_[1] = "Model is not ready to run";
  panelTips_[2] = "Optimization Control";
  panelTips_[3] = "Solution Control";
  panelTips_[4] = "Output Control";
  panelTips_[5] = "System Properties";
  panelTips_[6] = "Cost Settings";
  panelTips_[7] = "Pipes and Junctions Defined";
  panelTips_[8] = "Transient Control";
  panelTips_[9] = "Current Scenario";
}

// ---------------------------------------------------------------- windows

void MainWindowState::SetPrimaryWindow(int16_t index) {
  if (primaryActive_ == index) return;
  primaryActive_ = index;
  ChangeMenus(index);
  ChangeVisibleToolbars();
}

void MainWindowState::WindowPrimary(int16_t index) {
  primaryActive_ = index;
  bool disabled1208 = false;
  bool was1208 = false;
  if ((index == primary::Output || index == primary::ModelData) && bar_.HasTool(1208)) {
    was1208 = bar_.ToolEnabled(1208);
    bar_.SetToolEnabled(1208, false);
    disabled1208 = true;
  }
  for (int32_t id = 1801; id <= 1805; ++id)
    if (bar_.HasTool(id)) bar_.SetToolCheck(id, false);
  ChangeMenus(primaryActive_);
  ChangeVisibleToolbars();
  if (activateWindow) activateWindow(index);
  if (disabled1208) bar_.SetToolEnabled(1208, was1208);
  UpdateStatusBarObjectInfo();
}

void MainWindowState::MenuOpenRefresh() {
  if (primaryActive_ != menuIndex_) ChangeMenus(primaryActive_);
}

int16_t MainWindowState::GetToolVisibleRule(int16_t w, int32_t id) const {
  const ShellModelFacts& f = Facts;
  if (IsGroupA(id) || OneOf(id, {301, 1250}) || IsWorkspaceOnlyUnchanged(id) || IsObjectsOnlyWorkspace(id) ||
      OneOf(id, {1109, 1111, 1112, 1190, 1191, 1192, 1120, 1140, 1501, 1603, 1604}) || In(id, 1251, 1254))
    return ShownIn(w, {1});
  if (OneOf(id, {400, 1026, 1211, 1711, 1113, 1114, 1150, 1225})) return ShownIn(w, {1, 2});
  if (OneOf(id, {411, 413, 471, 472, 473, 474, 1202, 1119})) return ShownIn(w, {5});
  if (OneOf(id, {414, 416, 1028, 1029, 1203, 1209})) return ShownIn(w, {2});
  if (OneOf(id, {415, 417, 1006, 1007, 1010, 1602, 1115, 1210, 1222, 1512})) return ShownIn(w, {3});
  if (OneOf(id, {700, 1017, 1207, 1105, 1117, 1219, 1220, 1224}) || In(id, 1230, 1235)) return ShownIn(w, {1, 5});
  if (OneOf(id, {1003, 1008, 1009, 1122, 1705, 1715, 1204, 1714})) return ShownIn(w, {4});
  if (id == 1103) return ShownIn(w, {1, 2, 3, 4});
  if (id == 1208 || In(id, 1240, 1244)) return ShownIn(w, {2, 3});
  if (In(id, 1151, 1177)) {
    const auto k = static_cast<int16_t>(id - 1150);
    const bool present = IsJctTypeAvailable(k) && f.JunctionTypeCounts[static_cast<size_t>(k)] > 0;
    return present ? ShownIn(w, {1, 2}) : kHide;
  }
  if (OneOf(id, {1226, 1509, 1950, 1951, 1952})) return kShow;
  if (IsAnalysisTypeTool(id)) return kShow;
  if (IsNeverTool(id) || id == 1910) return kHide;
  if (id == 1513 || In(id, 1550, 1554)) return Flag(VozirMode);
  return kLeave;
}

int16_t MainWindowState::GetToolEnabledRule(int16_t w, int32_t id) const {
  const ShellModelFacts& f = Facts;
  const bool objects = f.PipeCount + f.JunctionCount > 0;
  const bool selection = f.SelectedPipeCount + f.SelectedJunctionCount > 0;
  const bool oneSelected = f.SelectedPipeCount + f.SelectedJunctionCount == 1;
  const bool vr = f.VisualReportContent;
  if (IsGroupA(id)) return Flag(w == 1 && selection);
  if (OneOf(id, {301, 1250})) return Flag(oneSelected);
  if (id == 400) return Flag(WindowIn(w, {1, 2}) && objects);
  if (id == 700) {
    if (w == 1) return Flag(f.WorkspaceZoom != 1.0f);
    if (w == 5) return Flag(f.VisualReportZoom != 1.0f);
    return kHide;
  }
  if (OneOf(id, {1003, 1008, 1009, 1122, 1705, 1715})) return Flag(w == 4 && f.GraphDrawn);
  if (OneOf(id, {1006, 1007, 1010, 1602})) return Flag(w == 3 && f.ResultsAvailable);
  if (OneOf(id, {1012, 1013, 1027})) {
    if (w == 1 || w == 2) return kShow;
    if (w == 3 || w == 4) return Flag(f.ResultsAvailable);
    if (w == 5) return Flag(vr);
    return kHide;
  }
  if (id == 1016) return Flag(modelReady_);
  if (OneOf(id, {1017, 1207}) || In(id, 1230, 1235)) {
    if (w == 1) return kShow;
    if (w == 5) return Flag(vr);
    return kHide;
  }
  if (id == 1103) {
    if (w == 1 || w == 2) return kLeave;
    if (w == 3) return Flag(f.ResultsAvailable);
    if (w == 4) return Flag(f.GraphDrawn);
    if (w == 5) return Flag(vr);
    return kHide;
  }
  if (id == 1105) {
    if (w == 1) return kLeave;
    if (w == 5) return Flag(vr);
    return kHide;
  }
  if (IsObjectsOnlyWorkspace(id)) return Flag(objects);
  if (id == 1109) return Flag(selection);
  if (OneOf(id, {1111, 1112, 1190, 1191, 1192})) return Flag(w == 1 && objects);
  if (id == 1113) return Flag(WindowIn(w, {1, 2}) && f.PipeCount > 0);
  if (OneOf(id, {1114, 1150})) return Flag(WindowIn(w, {1, 2}) && f.JunctionCount > 0);
  if (OneOf(id, {1115, 1210, 1222})) return Flag(f.ResultsAvailable);
  if (OneOf(id, {1116, 1212, 1227})) return Flag(objects);
  if (id == 1117) {
    if (w == 1) return Flag(f.PipeCount + f.JunctionCount + f.NumAnnotations > 0);
    if (w == 5) return Flag(vr);
    return kHide;
  }
  if (id == 1119) {
    if (w == 1) return kShow;
    if (w == 5) return Flag(vr);
    return kHide;
  }
  if (id == 1120) return Flag(w == 1 && f.SelectedPipeCount > 0);
  if (id == 1140) return Flag(f.NumGroups > 0);
  if (In(id, 1151, 1177)) {
    const auto k = static_cast<int16_t>(id - 1150);
    const bool type = IsJctTypeAvailable(k) && f.JunctionTypeCounts[static_cast<size_t>(k)] > 0;
    return Flag(WindowIn(w, {1, 2}) && f.JunctionCount > 0 && type);
  }
  if (id == 1204) return Flag(f.ResultsAvailable);
  if (id == 1208) {
    if (w == 2) return kShow;
    if (w == 3) return Flag(f.ResultsAvailable);
    return kHide;
  }
  if (id == 1209) return kShow;
  if (id == 1219 || id == 1220) {
    const float zoom = w == 5 ? f.VisualReportZoom : f.WorkspaceZoom;
    const bool inRange = id == 1219 ? zoom < 2.0f : zoom > 0.02f;
    if (w == 1) return Flag(inRange);
    if (w == 5) return Flag(vr && inRange);
    return kHide;
  }
  if (id == 1221) return Flag(f.LastScenarioExists);
  if (id == 1224) return Flag(f.NumAnnotations > 0);
  if (id == 1225) return Flag(objects);
  if (id == 1226) return kShow;
  if (IsAnalysisTypeTool(id)) return kShow;
  if (IsNeverTool(id) || id == 1908) return kHide;
  if (In(id, 1240, 1244)) return Flag(WindowIn(w, {2, 3}));
  if (In(id, 1251, 1254)) return Flag(f.NumBookmarks > 0);
  if (id == 1406) return Flag(f.SelectedPipeCount >= 2);
  if (id == 1501) return Flag(f.SelectedJunctionCount == 1 && f.SelectedPipeCount == 0);
  if (id == 1512) return Flag(f.JunctionTypeCounts[17] > 0 && f.ResultsAvailable);
  if (id == 1603 || id == 1604) return Flag(w == 1 && f.SelectedJunctionCount >= 1 && f.SelectedPipeCount == 0);
  return kLeave;
}

void MainWindowState::ChangeMenus(int16_t window) {
  if (SuspendMenuUpdates) return;
  Gather();
  for (int32_t id = 1801; id <= 1805; ++id)
    if (bar_.HasTool(id)) bar_.SetToolCheck(id, false);
  for (int32_t id = 1230; id <= 1235; ++id)
    if (bar_.HasTool(id)) bar_.SetToolCheck(id, false);
  auto walk = [&](auto&& apply) {
    for (int32_t id = 1000; id <= 2000; ++id)
      if (bar_.HasTool(id)) apply(id);
    for (int32_t id : kToolbarIds)
      if (bar_.HasTool(id)) apply(id);
  };
  walk([&](int32_t id) {
    const int16_t r = GetToolVisibleRule(window, id);
    if (r < 1) bar_.SetToolVisible(id, r != 0);
  });
  walk([&](int32_t id) {
    const int16_t r = GetToolEnabledRule(window, id);
    if (r < 1) bar_.SetToolEnabled(id, r != 0);
  });
  auto sep = [&](int16_t bandId, int32_t id, bool on) {
    const std::string band = GetBandName(bandId);
    if (bar_.GetBandIndex(band) >= 0 && bar_.HasTool(id)) {
      try {
        bar_.SetBandToolSeparator(band, id, on);
      } catch (const std::exception&) {
        // A band without that tool: skipped.
      }
    }
  };
  auto check = [&](int32_t id) {
    if (bar_.HasTool(id)) bar_.SetToolCheck(id, true);
  };
  switch (window) {
    case 1:
      check(1801);
      sep(1000, 1026, true);
      sep(1200, 1216, false);
      sep(1200, 1212, false);
      sep(1100, 1116, true);
      sep(1100, 1113, true);
      sep(1200, 1207, true);
      if (bar_.HasTool(1105)) bar_.SetToolCaption(1105, "&Delete");
      break;
    case 2: {
      check(1802);
      const int i = bar_.HasTool(416) ? bar_.ComboListIndex(416) : -1;
      if (i >= 0) check(1240 + i);
      sep(1000, 1026, true);
      sep(1200, 1208, true);
      sep(1200, 1216, true);
      sep(1200, 1212, false);
      sep(1100, 1116, true);
      sep(1100, 1113, true);
      break;
    }
    case 3: {
      check(1803);
      const int i = bar_.HasTool(417) ? bar_.ComboListIndex(417) : -1;
      if (i >= 0) check(1240 + i);
      sep(1200, 1208, true);
      sep(1200, 1210, true);
      sep(1200, 1216, true);
      sep(1200, 1212, true);
      sep(1100, 1116, true);
      break;
    }
    case 4:
      check(1804);
      sep(1200, 1216, true);
      sep(1200, 1212, true);
      sep(1100, 1116, true);
      sep(1200, 1204, true);
      sep(1700, 1705, true);
      break;
    case 5:
      check(1805);
      sep(1200, 1216, true);
      sep(1200, 1212, true);
      sep(1100, 1116, true);
      if (bar_.HasTool(1105)) bar_.SetToolCaption(1105, "&Delete Annotation");
      break;
    default: break;
  }
  // The analysis type items carry the type in force.
  if (bar_.HasTool(1340)) bar_.SetToolCheck(1340, analysisType_ == 0);
  if (bar_.HasTool(1341)) bar_.SetToolCheck(1341, analysisType_ != 0);
  if (onWindowSteps) onWindowSteps(window);
  menuIndex_ = window;
}

void MainWindowState::ChangeVisibleToolbars() {
  if (SuspendMenuUpdates) return;
  const int16_t a = primaryActive_;
  for (int16_t i = 1; i <= 5; ++i) {
    if (i == a) continue;
    const std::string name = GetBandName(i);
    if (bar_.GetBandIndex(name) < 0) continue;
    bar_.SetBandVisible(name, false);
  }
  for (int16_t id : {a, int16_t{0}, int16_t{6}}) {
    const std::string name = GetBandName(id);
    if (name.empty() || bar_.GetBandIndex(name) < 0) continue;
    bar_.SetBandVisible(name, true);
    bar_.SetBandDock(name, cbr::DockTop);
  }
}

int16_t MainWindowState::HideActiveWindowBand() {
  const std::string name = GetBandName(primaryActive_);
  if (name.empty() || primaryActive_ < 1 || primaryActive_ > 5) return 0;
  if (bar_.BandVisible(name)) {
    bar_.SetBandVisible(name, false);
    return primaryActive_;
  }
  return 0;
}

void MainWindowState::ShowWindowBand(int16_t index) {
  if (index <= 0) return;
  const std::string name = GetBandName(index);
  if (primaryActive_ == index && !name.empty()) bar_.SetBandVisible(name, true);
}

void MainWindowState::SetToolsEnabledForWizard(bool flag) {
  for (int b = 0; b < bar_.BandCount(); ++b) {
    const Band& band = bar_.BandAt(b);
    if (band.name == "MenuHelp" || band.name == "MainMenu" || band.name == "MenuDeveloper") continue;
    for (const ToolCopy& c : band.tools) bar_.SetToolEnabled(c.id, flag);
  }
  if (!flag) {
    for (int32_t id : {1000, 1004, 1005, 1025, 1207, 1233, 1232, 1231, 1235, 1219, 1220, 1230, 1215, 1218, 1217, 1251,
                       1252, 1253, 1254, 1250})
      if (bar_.HasTool(id)) bar_.SetToolEnabled(id, true);
  }
}

void MainWindowState::UpdateLockToolState(int16_t state) {
  Gather();
  if (Facts.SelectedPipeCount + Facts.SelectedJunctionCount + Facts.SelectedAnnotationCount == 0) state = 0;
  if (bar_.HasTool(1608)) {
    if (state == 0) bar_.SetToolCheck(1608, false);
    if (state == 1) bar_.SetToolCheck(1608, true);
  }
  selectionLockState_ = state;
}

// -------------------------------------------------------------- checklist

bool MainWindowState::CheckListStatus(int item) const { return checklist_.at(static_cast<size_t>(item)); }

void MainWindowState::SetCheckListStatus(int item, bool done) {
  checklist_.at(static_cast<size_t>(item)) = done;
  const ItemPanel& p = kItemPanels[item];
  status_.SetPanelPicture(p.panel, StatusPictureBase + p.picture + (done ? 1 : 0));
  RecomputeModelReady();
}

void MainWindowState::RecomputeModelReady() {
  bool ready = true;
  for (int i = 0; i < 7; ++i) {
    if (i == checklist::TransientControl && analysisType_ != 0) continue;
    if (!checklist_[static_cast<size_t>(i)]) {
      ready = false;
      break;
    }
  }
  SetModelReady(ready);
}

void MainWindowState::SetModelReady(bool ready) {
  modelReady_ = ready;
  status_.SetPanelPicture(1, StatusPictureBase + (ready ? 16 : 15));
  panelTips_[1] = ready ? "Model is ready to run" : "Model is not ready to run";
}

bool MainWindowState::OnlyObjectsIncomplete() const {
  if (modelReady_) return false;
  for (int i = 0; i < 7; ++i) {
    if (i == checklist::DefinePipesJcts) continue;
    if (i == checklist::TransientControl && analysisType_ != 0) continue;
    if (!checklist_[static_cast<size_t>(i)]) return false;
  }
  return true;
}

void MainWindowState::SetAnalysisType(int32_t value) {
  analysisType_ = value;
  if (value == 0) {
    if (bar_.HasTool(1308)) bar_.SetToolEnabled(1308, true);
    if (bar_.HasTool(1340)) bar_.SetToolCheck(1340, true);
    if (bar_.HasTool(1341)) bar_.SetToolCheck(1341, false);
    status_.SetPanelVisible(8, true);
    const bool valid = isTransientControlValid ? isTransientControlValid() : false;
    checklist_[checklist::TransientControl] = valid;
    status_.SetPanelPicture(8, StatusPictureBase + 11 + (valid ? 1 : 0));
  } else if (value == 1) {
    status_.SetPanelVisible(8, false);
    if (bar_.HasTool(1340)) bar_.SetToolCheck(1340, false);
    if (bar_.HasTool(1341)) bar_.SetToolCheck(1341, true);
  }
  RecomputeModelReady();
}

// ------------------------------------------------------------- status bar

void MainWindowState::UpdateStatusBarObjectInfo() {
  if (!ShowStatusBar) {
    statusShown_ = false;
    status_.SetVisible(false);
    return;
  }
  statusShown_ = true;
  status_.SetVisible(true);
  status_.SetPanelVisible(2, ShowStatusBarChecklistInfo);
  if (status_.PanelVisible(3) != ShowStatusBarChecklistInfo) {
    for (int p : {3, 4, 5, 7}) status_.SetPanelVisible(p, ShowStatusBarChecklistInfo);
  }
  // The extended-time and cost panels are not shown in the status bar.
  if (status_.PanelVisible(8)) status_.SetPanelVisible(8, false);
  if (status_.PanelVisible(6)) status_.SetPanelVisible(6, false);
  if (status_.PanelVisible(10) != ShowStatusBarObjectInfo) {
    status_.SetPanelVisible(10, ShowStatusBarObjectInfo);
    status_.SetPanelVisible(11, ShowStatusBarObjectInfo);
  }
  if (!ShowStatusBarObjectInfo) return;
  Gather();
  const ShellModelFacts& f = Facts;
  const bool selected = primaryActive_ == primary::Workspace && f.SelectedPipeCount + f.SelectedJunctionCount > 0;
  const int pipes = selected ? f.SelectedPipeCount : f.PipeCount;
  const int jcts = selected ? f.SelectedJunctionCount : f.JunctionCount;
  status_.SetPanelPicture(10, StatusPictureBase + (selected ? 18 : 17));
  status_.SetPanelPicture(11, StatusPictureBase + (selected ? 20 : 19));
  panelTips_[10] = (selected ? "Selected Pipes on Workspace = " : "Pipes in Model = ") + std::to_string(pipes);
  panelTips_[11] = (selected ? "Selected Junctions on Workspace = " : "Junctions in Model = ") + std::to_string(jcts);
  status_.SetPanelText(10, std::to_string(pipes) + "  ");
  status_.SetPanelText(11, std::to_string(jcts) + "  ");
}

void MainWindowState::SetScenarioText(const std::string& path) { status_.SetPanelText(9, "Scenario: " + path); }

// ------------------------------------------------------------------ combos

void MainWindowState::SetupWindowCombos(int16_t window) {
  int32_t tool = 0;
  std::initializer_list<const char*> zoom = {"100%", "75%", "50%", "25%", "Fit", "Custom..."};
  std::initializer_list<const char*> show = {"General, Pipes and Junctions", "Pipes and Junctions Only", "Pipes Only",
                                             "Junctions Only", "General Only"};
  switch (window) {
    case 1: tool = 412; break;
    case 5: tool = 413; break;
    case 2: tool = 416; break;
    case 3: tool = 417; break;
    default: return;
  }
  if (!bar_.HasTool(tool)) return;
  const int keep = bar_.ComboItems(tool).empty() ? 0 : bar_.ComboListIndex(tool);
  bar_.ClearComboItems(tool);
  for (const char* item : (tool == 412 || tool == 413) ? zoom : show) bar_.AddComboItem(tool, item);
  SetToolComboIndex(tool, keep < 0 ? 0 : keep);
}

void MainWindowState::SetupAllToolbarCombos() {
  for (int16_t w : {int16_t{1}, int16_t{2}, int16_t{3}, int16_t{5}}) SetupWindowCombos(w);
}

void MainWindowState::SetToolComboIndex(int32_t id, int index) {
  settingToolCombo_ = true;
  try {
    bar_.SelectComboEntry(id, index);
  } catch (...) {
    settingToolCombo_ = false;
    throw;
  }
  settingToolCombo_ = false;
}

void MainWindowState::SetToolbarText(int16_t window, int zoomPercent) {
  const int32_t tool = window == 1 ? 412 : window == 5 ? 413 : 0;
  if (tool == 0 || !bar_.HasTool(tool)) return;
  const std::string text = std::to_string(zoomPercent) + "%";
  auto same = [](const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
        return false;
    return true;
  };
  const auto& items = bar_.ComboItems(tool);
  for (size_t i = 0; i < items.size(); ++i) {
    if (same(items[i], text)) {
      SetToolComboIndex(tool, static_cast<int>(i));
      bar_.ReplaceLastComboEntry(tool, "Custom...");
      return;
    }
  }
  bar_.ReplaceLastComboEntry(tool, "(" + text + ") Custom...");
  SetToolComboIndex(tool, static_cast<int>(bar_.ComboItems(tool).size()) - 1);
}

}  // namespace korvi::shell
