#pragma once
//! \file
//! \brief The Solution Control window: the solution method, the four
//! tolerances, the iteration limits, relaxation, limits and balances, and
//! the optimization non-progress limit, filled from and stored into the
//! settings record.  Opened from the Analysis menu (every setting may
//! change; OK clears results after asking) or from a paused run (the method
//! may change only within its family; OK clears nothing).  The window can
//! also refill itself from the parent scenario's settings group by group,
//! from the user defaults or the application defaults, and store its
//! entries as the user defaults.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/command_bar.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "solver/run/solution_control_settings.h"

namespace korvi {

struct AppContext;
struct Services;

//! What the window needs from the program.
struct SolutionControlWindowEnv {
  AppContext* App = nullptr;
  Services* Ui = nullptr;
  //! The record the window edits (the current scenario's settings).
  SolutionControlSettings* SolutionControl = nullptr;
  //! The current scenario's copy of its parent's settings; null in the base
  //! scenario (Same As Parent is then disabled).
  const SolutionControlSettings* ParentSettings = nullptr;
  //! Unit lists of the combos.
  std::vector<std::string> AbsPressureUnits{"psia", "kPa (a)", "bar (a)", "MPa (a)", "atm"};
  std::vector<std::string> MassFlowUnits{"lbm/sec", "lbm/min", "lbm/hr", "kg/sec", "kg/min", "kg/hr"};
  std::vector<std::string> EnthalpyUnits{"Btu/lbm", "kJ/kg", "J/kg"};
  std::vector<std::string> TemperatureUnits{"deg. F", "deg. C", "deg. R", "deg. K"};
  std::vector<std::string> PressureUnits{"psia", "psig", "kPa (a)", "kPa (g)", "bar (a)", "bar (g)"};
  std::vector<std::string> LengthUnits{"feet", "inches", "meters", "cm", "mm", "miles", "km"};
  //! Temperature in \p unit to degrees Rankine (default: the four scales).
  std::function<float(float value, const std::string& unit)> ToRankine;
  //! Clears results; \p cancelled comes back true when the user declined.
  std::function<void(bool force, bool clearArchives, bool askFirst, bool redraw, bool& cancelled)> ClearResults;
  //! Reads "[Solution Preferences]" into the record; false when the settings
  //! file cannot be opened.
  std::function<bool(SolutionControlSettings&)> ReadUserDefaults;
  //! Rewrites "[Solution Preferences]" from the record.
  std::function<void(const SolutionControlSettings&)> WriteUserDefaults;
  //! The main window's checklist item "&Specify Solution Control".
  std::function<void(bool complete)> SetChecklistItem;
  //! Refills (or marks for refill) the Model Data window's general list.
  std::function<void()> RefreshModelDataGeneralList;
  std::function<void()> MarkModelChanged;
  //! Clears the workspace's undo and redo after the menu opening.
  std::function<void()> ClearWorkspaceUndo;
  std::string ProductName = "Korvi";
};

//! Tool ids of the Same As Parent menu.
namespace same_as_parent_menu {
inline constexpr const char* Band = "SameAsParent";
inline constexpr int32_t Tolerance = 1;
inline constexpr int32_t Relaxation = 2;
inline constexpr int32_t MaximumIteration = 3;
inline constexpr int32_t Limits = 4;
inline constexpr int32_t SolutionMethod = 5;
inline constexpr int32_t Other = 6;
inline constexpr int32_t All = 7;
//! The group level of a tool id (-1 for an unknown id).
int16_t LevelOf(int32_t toolId);
}  // namespace same_as_parent_menu

class SolutionControlForm : public Form {
 public:
  explicit SolutionControlForm(SolutionControlWindowEnv& env);

  bool Cancelled() const { return cancelled_; }
  void SetCancelled(bool v) { cancelled_ = v; }
  bool CalledFromMenu() const { return calledFromMenu_; }
  void SetCalledFromMenu(bool v) { calledFromMenu_ = v; }
  std::optional<bool> CancelledFlag() const override { return cancelled_; }

  //! The progress-window variant, shown modally over \p owner.
  void ShowFromSolutionProgress(Form* owner);
  //! The menu opening: load, show modally, unload; clears the workspace's
  //! undo when asked.  Returns whether OK stored the settings.
  static bool ShowFromMenu(SolutionControlWindowEnv& env);

  void FillSolutionControlWindow();
  //! Copies the window into the record; returns the completeness flag.
  bool ReadSolutionControlWindow();
  //! OK: checks, clears results (menu), stores, unloads.  False when the
  //! window stays open.
  bool OkClick();
  void CancelClick();
  void SetAsDefaultClick();
  void UserDefaultClick();
  void AppDefaultsClick();
  //! The Same As Parent menu: shows it and acts on the choice.
  void SameAsParentClick();
  //! One group of the parent's settings into the window.
  void SameAsParentChoice(int32_t toolId);

  // ---- controls
  TabControl SSTab{"SSTab"};
  Frame FRM_TabFolder0{"FRM_TabFolder", 0}, FRM_TabFolder1{"FRM_TabFolder", 1}, FRM_TabFolder2{"FRM_TabFolder", 2},
      FRM_TabFolder3{"FRM_TabFolder", 3};
  // tab 0
  OptionGroup OPT_SolutionMethod{"OPT_SolutionMethod"};
  Frame FRM_Control{"FRM_Control"};
  OptionGroup OPT_IncrementType{"OPT_IncrementType"};
  ComboBox CMB_LengthUnits{"CMB_LengthUnits"};
  TextBox TXT_LengthSegments{"TXT_LengthSegments"};
  Label LBL_LengthSegments{"LBL_LengthSegments"};
  TextBox TXT_MachIncrement{"TXT_MachIncrement"};
  Label LBL_MachIncrement{"LBL_MachIncrement"};
  TextBox TXT_IsothermalTemperature{"TXT_IsothermalTemperature"};
  Label LBL_IsothermalTemperature{"LBL_IsothermalTemperature"};
  ComboBox CMB_IsothermalTemperatureUnits{"CMB_IsothermalTemperatureUnits"};
  CheckBox CHK_AllowIsothermalPipeOverride{"CHK_AllowIsothermalPipeOverride"};
  CheckBox CHK_UseLumpedMethodFirst{"CHK_UseLumpedMethodFirst"};
  Label LBL_SolutionExplanation{"LBL_SolutionExplanation"};
  // tab 1: one frame per quantity (0 pressure, 1 flow, 2 enthalpy, 3 concentration)
  Frame FRM_PressureTolerance{"FRM_PressureTolerance"}, FRM_FlowTolerance{"FRM_FlowTolerance"},
      FRM_EnthalpyTolerance{"FRM_EnthalpyTolerance"}, FRM_ConcentrationTolerance{"FRM_ConcentrationTolerance"};
  OptionGroup OPT_PressureToleranceType{"OPT_PressureToleranceType"}, OPT_FlowToleranceType{"OPT_FlowToleranceType"},
      OPT_EnthalpyToleranceType{"OPT_EnthalpyToleranceType"},
      OPT_ConcentrationToleranceType{"OPT_ConcentrationToleranceType"};
  TextBox TXT_Pressure_Tolerance0{"TXT_Pressure_Tolerance", 0}, TXT_Pressure_Tolerance1{"TXT_Pressure_Tolerance", 1};
  TextBox TXT_Flowrate_Tolerance0{"TXT_Flowrate_Tolerance", 0}, TXT_Flowrate_Tolerance1{"TXT_Flowrate_Tolerance", 1};
  TextBox TXT_Enthalpy_Tolerance0{"TXT_Enthalpy_Tolerance", 0}, TXT_Enthalpy_Tolerance1{"TXT_Enthalpy_Tolerance", 1};
  TextBox TXT_Concentration_Tolerance0{"TXT_Concentration_Tolerance", 0},
      TXT_Concentration_Tolerance1{"TXT_Concentration_Tolerance", 1};
  Label LBL_Pressure_Tolerance0{"LBL_Pressure_Tolerance", 0}, LBL_Pressure_Tolerance1{"LBL_Pressure_Tolerance", 1};
  Label LBL_Flowrate_Tolerance0{"LBL_Flowrate_Tolerance", 0}, LBL_Flowrate_Tolerance1{"LBL_Flowrate_Tolerance", 1};
  Label LBL_Enthalpy_Tolerance0{"LBL_Enthalpy_Tolerance", 0}, LBL_Enthalpy_Tolerance1{"LBL_Enthalpy_Tolerance", 1};
  Label LBL_Concentration_Tolerance0{"LBL_Concentration_Tolerance", 0},
      LBL_Concentration_Tolerance1{"LBL_Concentration_Tolerance", 1};
  ComboBox CMB_Pressure_AbsToleranceUnits{"CMB_Pressure_AbsToleranceUnits"},
      CMB_Flowrate_AbsToleranceUnits{"CMB_Flowrate_AbsToleranceUnits"},
      CMB_Enthalpy_AbsToleranceUnits{"CMB_Enthalpy_AbsToleranceUnits"};
  Label LBL_ConcentrationPercent{"LBL_ConcentrationPercent"};
  CheckBox CHK_UseExhaustivePressureTolerance{"CHK_UseExhaustivePressureTolerance"};
  // tab 2
  Frame FRM_IterationLimit{"FRM_IterationLimit"};
  TextBox TXT_MaxIterations{"TXT_MaxIterations"}, TXT_LocalIterations{"TXT_LocalIterations"},
      TXT_AutoDetect{"TXT_AutoDetect"};
  Label LBL_MaxIterations{"LBL_MaxIterations"}, LBL_LocalIterations{"LBL_LocalIterations"},
      LBL_AutoDetect{"LBL_AutoDetect"};
  Frame FRM_Relaxation{"FRM_Relaxation"};
  OptionGroup OPT_Relax{"OPT_Relax"};
  TextBox TXT_FlowRelaxation{"TXT_FlowRelaxation"}, TXT_PressureRelaxation{"TXT_PressureRelaxation"},
      TXT_ResistanceRelaxation{"TXT_ResistanceRelaxation"};
  Label LBL_FlowRelaxation{"LBL_FlowRelaxation"}, LBL_PressureRelaxation{"LBL_PressureRelaxation"},
      LBL_ResistanceRelaxation{"LBL_ResistanceRelaxation"};
  CheckBox CHK_UseAutoRelax{"CHK_UseAutoRelax"};
  Frame FRM_LocalIteration{"FRM_LocalIteration"};
  ComboBox CMB_LocalIteration{"CMB_LocalIteration"};
  Label LBL_LocalIteration{"LBL_LocalIteration"};
  TextBox TXT_LocalIterationTolerance{"TXT_LocalIterationTolerance"};
  Label LBL_LocalIterationTolerance{"LBL_LocalIterationTolerance"};
  Frame FRM_MatrixMethod{"FRM_MatrixMethod"};
  ComboBox CMB_MatrixMethod{"CMB_MatrixMethod"};
  Frame FRM_PressureLimits{"FRM_PressureLimits"}, FRM_TemperatureLimits{"FRM_TemperatureLimits"};
  TextBox TXT_PressureMax{"TXT_PressureMax"}, TXT_PressureMin{"TXT_PressureMin"};
  TextBox TXT_TemperatureMax{"TXT_TemperatureMax"}, TXT_TemperatureMin{"TXT_TemperatureMin"};
  Label LBL_PressureMax{"LBL_PressureMax"}, LBL_PressureMin{"LBL_PressureMin"};
  Label LBL_TemperatureMax{"LBL_TemperatureMax"}, LBL_TemperatureMin{"LBL_TemperatureMin"};
  ComboBox CMB_PressureLimitUnits{"CMB_PressureLimitUnits"}, CMB_TemperatureLimitUnits{"CMB_TemperatureLimitUnits"};
  Frame FRM_GlobalBalance{"FRM_GlobalBalance"};
  CheckBox CHK_NoEnergyBalance{"CHK_NoEnergyBalance"}, CHK_NoFlowBalance{"CHK_NoFlowBalance"};
  CheckBox CHK_KeepHistory{"CHK_KeepHistory"};
  // tab 3
  Frame FRM_NonProgress{"FRM_NonProgress"};
  TextBox TXT_SolverNonprogress{"TXT_SolverNonprogress"};
  Label LBL_SolverNonprogress{"LBL_SolverNonprogress"};
  // outside the tabs
  Button BTN_OK{"BTN_OK"}, BTN_Cancel{"BTN_Cancel"}, BTN_Help{"BTN_Help"}, BTN_SetAsDefault{"BTN_SetAsDefault"},
      BTN_UserDefault{"BTN_UserDefault", 0}, BTN_AppDefaults{"BTN_AppDefaults"}, BTN_SameAsParent{"BTN_SameAsParent"};
  Image PIC_ButtonImage{"PIC_ButtonImage"};
  CommandBar ABR_Local;

  //! The four tolerance frames, pressure, enthalpy, flow, concentration.
  struct ToleranceSet {
    OptionGroup* criterion;
    TextBox* abs;
    TextBox* rel;
    Label* absLabel;
    Label* relLabel;
    ComboBox* units;  //!< null for concentration
    const char* label;
  };
  ToleranceSet Tolerance(int which);

 protected:
  void OnLoad() override;
  void OnKeyDown(int& key, int shift) override;
  void OnQueryUnload(bool& cancel, int mode) override;

 private:
  void CriterionClick(int which, int criterion);
  void RelaxClick(int index);
  void MethodClick(int method);
  void IncrementTypeClick(int index);
  void TabClick(int previous);
  void FillUnits(ComboBox& combo, const std::vector<std::string>& units);
  void SelectOption(OptionGroup& group, int index);
  void Message(const std::string& text, int style);
  //! Runs \p step on a copy of the record and puts the record back.
  void WithScratchSettings(const std::function<void()>& step);

  SolutionControlWindowEnv& env_;
  bool cancelled_ = false;
  bool calledFromMenu_ = true;
  bool loading_ = false;
  bool entriesValid_ = true;
};

}  // namespace korvi
