#pragma once
//! \brief The state of the main window that the whole program asks about,
//! without its toolkit: the active primary window, the per-window menu and
//! toolbar rules, the checklist and the model-ready indicator, the analysis
//! type, the status bar panels and the combo tools of the command bar.
//! The main window (Qt) mirrors the command bar and the status bar; tests
//! drive this class alone.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/command_bar.h"
#include "platform/status_bar.h"

namespace korvi::shell {

//! Primary windows.
namespace primary {
inline constexpr int16_t Workspace = 1;
inline constexpr int16_t ModelData = 2;
inline constexpr int16_t Output = 3;
inline constexpr int16_t GraphResults = 4;
inline constexpr int16_t VisualReport = 5;
}  // namespace primary

//! Checklist items.
namespace checklist {
inline constexpr int SolutionControl = 0;
inline constexpr int OutputControl = 1;
inline constexpr int SystemProperties = 2;
inline constexpr int DefinePipesJcts = 3;
inline constexpr int OptimizationControl = 4;
inline constexpr int TransientControl = 5;
inline constexpr int CostSettings = 6;
}  // namespace checklist

//! Status bar pictures: StatusPictureBase + the picture number 1 to 20
//! (odd: checklist item open, even: complete; 15/16 model not ready/ready;
//! 17/18 pipes in model/selected; 19/20 junctions in model/selected).
inline constexpr PictureId StatusPictureBase = 3000;

//! What the menu rules read of the model, the selection and the other
//! primary windows.
struct ShellModelFacts {
  int PipeCount = 0;
  int JunctionCount = 0;
  int SelectedPipeCount = 0;
  int SelectedJunctionCount = 0;
  int SelectedAnnotationCount = 0;
  bool AnySelectedLocked = false;
  bool ResultsAvailable = false;
  bool GraphDrawn = false;
  bool VisualReportContent = false;
  float WorkspaceZoom = 1.0f;
  float VisualReportZoom = 1.0f;
  bool LastScenarioExists = false;
  int NumAnnotations = 0;
  int NumGroups = 0;
  int NumBookmarks = 0;
  //! Junctions of each type (index = type number 0 to 27).
  std::array<int, 28> JunctionTypeCounts{};
};

//! Names of the primary windows ("Workspace", ...); empty for others.
std::string GetPrimaryWindowName(int16_t index);
//! Band names by band id ("Common" for 0, "MenuFile" for 1000, ...);
//! empty for others.
std::string GetBandName(int16_t bandId);
//! True for the menu bar and the drop-down menu bands.
bool IsMenuBandName(const std::string& name);

class MainWindowState {
 public:
  MainWindowState(CommandBar& bar, StatusBar& status);

  CommandBar& Bar() { return bar_; }
  StatusBar& Status() { return status_; }

  //! The facts the rules read; refreshed through onGatherFacts before each
  //! ChangeMenus and status update when set.
  ShellModelFacts Facts;
  std::function<void(ShellModelFacts&)> onGatherFacts;
  //! Started with two or more command-line arguments.
  bool VozirMode = false;
  //! True while a run is under way: ChangeMenus and ChangeVisibleToolbars
  //! do nothing.
  bool SuspendMenuUpdates = false;

  // ---- primary windows and menus
  int16_t PrimaryWindowActive() const { return primaryActive_; }
  int16_t MenuIndex() const { return menuIndex_; }
  //! Makes a primary window the active one for menus and toolbars.
  void SetPrimaryWindow(int16_t index);
  //! Window > <primary window>: switches, keeps tool 1208's enabled state,
  //! refreshes the status bar.  \p activate gives the window the focus.
  void WindowPrimary(int16_t index);
  std::function<void(int16_t index)> activateWindow;
  //! -1 show/enable, 0 hide/disable, 1 leave unchanged.
  int16_t GetToolVisibleRule(int16_t window, int32_t id) const;
  int16_t GetToolEnabledRule(int16_t window, int32_t id) const;
  void ChangeMenus(int16_t window);
  void ChangeVisibleToolbars();
  int16_t HideActiveWindowBand();
  void ShowWindowBand(int16_t index);
  void SetToolsEnabledForWizard(bool flag);
  //! The Lock tool follows \p state (0 clear, 1 set; nothing selected gives 0).
  void UpdateLockToolState(int16_t state);
  int16_t GetSelectionLockState() const { return selectionLockState_; }
  //! A menu is opening: refreshes the menus when they were set for another
  //! window.
  void MenuOpenRefresh();
  //! Runs after ChangeMenus (undo captions, clipboard tools of the windows).
  std::function<void(int16_t window)> onWindowSteps;

  // ---- checklist and analysis state
  bool CheckListStatus(int item) const;
  void SetCheckListStatus(int item, bool done);
  bool ModelReady() const { return modelReady_; }
  //! True when the model is not ready while every item it needs, other than
  //! "define all pipes and junctions", is done: the same items the ready
  //! rule requires.
  bool OnlyObjectsIncomplete() const;
  //! 0 steady and extended time, 1 steady only.
  int32_t AnalysisType() const { return analysisType_; }
  void SetAnalysisType(int32_t value);
  //! Valid transient control (stop after start, positive step); set by the
  //! program from its transient settings.
  std::function<bool()> isTransientControlValid;
  int32_t GscAccess() const { return gscAccess_; }
  void SetGscAccess(int32_t v) { gscAccess_ = v; }

  // ---- status bar (panels 1 to 11)
  bool ShowStatusBar = true;
  bool ShowStatusBarObjectInfo = true;
  bool ShowStatusBarChecklistInfo = true;
  bool StatusBarShown() const { return statusShown_; }
  void UpdateStatusBarObjectInfo();
  const std::string& PanelToolTip(int panel) const { return panelTips_.at(static_cast<size_t>(panel)); }
  //! Panel 9: "Scenario: " and the path.
  void SetScenarioText(const std::string& path);

  // ---- combo tools
  //! Refills the combo of a primary window (1 412, 5 413, 2 416, 3 417),
  //! keeping its selection.
  void SetupWindowCombos(int16_t window);
  void SetupAllToolbarCombos();
  //! Selects an entry without running the combo's command.
  void SetToolComboIndex(int32_t id, int index);
  bool SettingToolCombo() const { return settingToolCombo_; }
  //! Shows a zoom percentage in the zoom combo of window 1 or 5.
  void SetToolbarText(int16_t window, int zoomPercent);

 private:
  void Gather() {
    if (onGatherFacts) onGatherFacts(Facts);
  }
  void RecomputeModelReady();
  void SetModelReady(bool ready);

  CommandBar& bar_;
  StatusBar& status_;
  int16_t primaryActive_ = 0;
  int16_t menuIndex_ = 0;
  int16_t selectionLockState_ = 0;
  std::array<bool, 7> checklist_{};
  bool modelReady_ = false;
  int32_t analysisType_ = 0;
  int32_t gscAccess_ = 0;
  bool statusShown_ = true;
  bool settingToolCombo_ = false;
  std::array<std::string, 12> panelTips_{};
};

}  // namespace korvi::shell
