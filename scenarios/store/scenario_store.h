#pragma once
//! \file scenario_store.h
//! \brief The data store of one scenario: its record copies of the
//! program-wide settings (the parent chain's and its own), the workspace and
//! main-window fields, the applied goal seek and control lists, its database
//! connections and its output archive; the capture of the live settings
//! into its sections, the applying of its ancestors' and its own sections,
//! the loading of its settings into the live program with the load checks,
//! and the same-as-parent copies.
//!
//! The sections themselves are the scenario's general data (one key list
//! per section, CScenario::General); every section follows one rule:
//! - capture: the base scenario, a forced build and a disconnected scenario
//!   store every key; any other scenario only the keys whose values differ
//!   from the parent chain's;
//! - apply: a key the section lacks keeps the parent chain's value (or the
//!   default); a value that cannot be read stops that section's applier,
//!   and the message reaches the user once the records are built.
//!
//! The extended-time control settings are a section like the others and
//! travel in the model file ("[TRANSIENT CONTROL]"), so that every
//! scenario's extended-time settings survive a save and reopen.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "scenarios/store/output_archive.h"
#include "scenarios/store/records.h"
#include "scenarios/store/scenario_program.h"
#include "scenarios/store/section_table.h"

namespace korvi {

class CScenario;
class CScenarioManager;

//! Data type codes of the sections.
namespace SectionDataType {
inline constexpr int16_t Settings = 0;
inline constexpr int16_t Output = 1;
inline constexpr int16_t Fluid = 2;
inline constexpr int16_t OptControl = 4;
inline constexpr int16_t Transient = 5;
inline constexpr int16_t DBConnect = -1;
inline constexpr int16_t VR = -2;
inline constexpr int16_t GSC = -3;
inline constexpr int16_t Cost = -4;
}  // namespace SectionDataType

//! The text a cancelled load check ends a load with.
inline constexpr const char* kUserCanceledLoading = "User canceled scenario loading.";

class ScenarioStore {
 public:
  explicit ScenarioStore(CScenario& owner);
  ScenarioStore(const ScenarioStore&) = delete;
  ScenarioStore& operator=(const ScenarioStore&) = delete;

  // ------------------------------------------------------------ record copies
  SolutionControlRecord ParentSolutionControl, ScenarioSolutionControl;
  SystemPropertiesRecord ParentSysProps, ScenarioSysProps;
  OutputSettingsRecord ParentOutputPrefs, ScenarioOutputPrefs;
  VisualReportRecord ParentVRPrefs, ScenarioVRPrefs;
  TransientControlRecord ParentTransientControl, ScenarioTransientControl;
  CostSettingsRecord ParentCostSettings, ScenarioCostSettings;
  OptimizationControlRecord ParentOptControl, ScenarioOptControl;
  OptimizationControlRecord ParentGSCControl, ScenarioGSCControl;
  std::vector<int32_t> ParentGSCVariablesApplied, ParentGSCGoalsApplied;
  std::vector<int32_t> GSCVaraiblesApplied, GSCGoalsApplied;
  //! Database info strings of the connections after the default databases.
  std::vector<std::string> ParentDBConnects, ScenarioDBConnects;

  // ------------------------------------------------------------ own fields
  std::array<bool, 7> ScenarioCheckListStatus{true, true, false, false, true, false, true};
  int16_t ScenarioAnalysisType = 0;
  int16_t ScenarioGscAccess = 2;
  WorkspaceView ScenarioWorkspace;
  std::string ScenarioOutputFileName;

  ScenarioArchive Archive;

  //! The section of a data type code (SectionDataType); null for codes
  //! without a section.
  ScenarioSection* Section(int16_t dataType);
  const ScenarioSection* Section(int16_t dataType) const;

  // ------------------------------------------------------------ capture
  //! Captures the live settings into the sections (the settings part of
  //! storing the live model into the scenario).
  void CaptureSettings();
  void UpdateCurrentScenarioSettings(bool ForceFullBuild);
  void UpdateCurrentScenarioSysProps(bool ForceFullBuild);
  void UpdateCurrentScenarioOutputData(bool ForceFullBuild);
  void UpdateCurrentScenarioVRControl(bool ForceFullBuild);
  void UpdateCurrentScenarioTransientControl(bool ForceFullBuild);
  void UpdateCurrentScenarioOptCtrl(bool ForceFullBuild);
  void UpdateCurrentScenarioCostSettings(bool ForceFullBuild);
  void UpdateCurrentScenarioGSCCtrl(bool ForceFullBuild);
  void UpdateCurrentScenarioDBConnections(bool ForceFullBuild);

  //! Every section captured with a full build (a disconnected copy, a
  //! scenario saved as the base scenario of a model file of its own).
  void CaptureSettingsFull();
  //! The side effects of becoming disconnected: steady state, goal seek
  //! and control not in use, optimization at most a cost report.
  void OnDisconnected();
  //! Makes this scenario hold the effective settings of \p other, stored
  //! against this scenario's own parent chain.  The output file name stays.
  void CopySettingsFrom(ScenarioStore& other);
  //! Around a change of parent: PrepareRebase takes the effective settings
  //! under the old parent, FinishRebase stores them against the new one,
  //! so that the scenario's settings do not change.
  void PrepareRebase();
  void FinishRebase();

  //! Converts the sections just read from an older file: version 3.0 of
  //! this program keeps the cost keys in the optimization section; versions
  //! 2.0 and 3.0 name output units and summary parameters differently;
  //! version 2.0 keeps its fluids in older line forms.
  void ConvertReadSections(int32_t OrigFileAppNum, float OrigFileVer);
  //! The fluid data section of a version 2.0 file in today's form: the
  //! database source 0 becomes 2, "FRACTION UNITS" is renamed, every fluid
  //! line is rebuilt (own-library lines from the connected library or from
  //! the old line, Chempak lines from tab to comma separation), and the
  //! equation of state and enthalpy model become keys of their own.
  void ConvertFluidSectionFromVersion2();
  //! The text shown with the output ("[Reference]" of the model file).
  void ResetOutputReference(const std::string& NewReference) { ScenarioOutputPrefs.AnalysisReference = NewReference; }
  //! The base scenario of a new project inherits the connections the
  //! settings file lists (the live connections after the defaults).
  void InitializeParentDBConnects();

  // ------------------------------------------------------------ apply
  //! Rebuilds the parent copies from the defaults, the preferences and the
  //! ancestors' sections and, with \p IncludeCurrentScenario, the
  //! scenario's own copies.  Applier messages are kept (ApplyMessages) and
  //! shown to the user by the load.
  void BuildScenarioUDTs(bool IncludeCurrentScenario);
  bool ApplySettingsSection(int16_t scenarioIndex, SolutionControlRecord& record, std::string& message);
  bool ApplyFluidSection(int16_t scenarioIndex, SystemPropertiesRecord& record, std::string& message);
  bool ApplyOutputSection(int16_t scenarioIndex, OutputSettingsRecord& record, std::string& message);
  bool ApplyVRSection(int16_t scenarioIndex, VisualReportRecord& record, std::string& message);
  //! "0,0,0,0" and the ten show flags.
  static std::string BuildVRShowOptionsText(const VisualReportRecord& record);
  bool ApplyTransientSection(int16_t scenarioIndex, TransientControlRecord& record, std::string& message);
  bool ApplyOptControlSection(int16_t scenarioIndex, OptimizationControlRecord& record, std::string& message);
  bool ApplyCostSettingsSection(int16_t scenarioIndex, CostSettingsRecord& record, std::string& message);
  bool ApplyGSCSection(int16_t scenarioIndex, OptimizationControlRecord& record, std::vector<int32_t>& variables,
                       std::vector<int32_t>& goals, std::string& message);
  bool ApplyDBConnectSection(int16_t scenarioIndex, std::vector<std::string>& list, std::string& message);
  //! "<scenario path> -- <section>: <message>" of every applier that
  //! stopped during the last BuildScenarioUDTs.
  const std::vector<std::string>& ApplyMessages() const { return applyMessages_; }

  // ------------------------------------------------------------ load
  //! Puts the scenario copies into the live program (the settings part of a
  //! load); "" or the name of the failing step.
  std::string LoadSettings();
  //! The load checks after the objects exist; "" or kUserCanceledLoading.
  std::string RunLoadChecks();
  //! Compares the model's own-library fluids with the library's: -1 the
  //! user cancelled the load, 0 nothing to do or kept, 1 updated.
  int16_t CheckDatabaseFluidsOnLoad();
  //! Lists the pipe fittings and handbook valves whose library item is
  //! missing and removes, keeps or cancels as the user answers; true when
  //! the user cancelled the load.
  bool CheckCustomFittingsOnLoad();
  //! Remembers the live settings before a load, so that a failed load can
  //! be rolled back; RollBack puts them back.
  void BeginLoad();
  void RollBack();
  //! The Chempak warning of a load whose fluids use Chempak and whose
  //! installed data cannot serve them; empty when there is nothing to say.
  static std::string ChempakWarning(const std::string& applicationTitle, const std::string& installed,
                                    const std::string& required = "1.2");
  //! Reconnects the databases when the scenario's list differs from the
  //! connected ones (or when forced).
  void SetupScenarioDBConnections(bool force);

  // ------------------------------------------------------------ same as parent
  void SetSettingsSameAsParent(int16_t CopyLevel);
  void SetSysPropsSameAsParent(int16_t CopyLevel);
  void SetOutputDataSameAsParent(int16_t CopyLevel);
  //! The Visual Report's same-as-parent copy for display mode \p InOutFlag:
  //! 1 pipe and 2 junction parameter lists, 3 texts, fonts and flags, 4 the
  //! live pipes' and 5 junctions' show flags, 6 the colour map, 7 the live
  //! objects' label positions; 0 all of them.
  void SetVRDataSameAsParent(int16_t CopyLevel, int16_t InOutFlag);
  //! Renumbers a junction in the scenario's junction-pair items.
  void ChangeJctDeltaTags(int16_t OldTagValue, int16_t NewTagValue);
  void SetOptControlSameAsParent(int16_t CopyLevel);
  void SetCostSettingsSameAsParent(int16_t CopyLevel);
  void SetGSCSameAsParent(int16_t CopyLevel);
  void SetDBConnectsSameAsParent(int16_t CopyLevel);

  // ------------------------------------------------------------ fluid texts
  std::string ScenarioFluidName() const;
  std::string ScenarioFluidTempAndUnits() const;
  std::string ScenarioFluidDensityAndUnits() const;
  std::string ScenarioFluidViscAndUnits() const;
  std::string ScenarioFluidChempakPhase() const;
  std::string ScenarioEqnOfState() const;
  std::string ScenarioEnthalpyModel() const;
  std::string ScenarioPropVariation() const;

  // ------------------------------------------------------------ archive
  //! Stores the live results (a completed run's output).
  void ArchiveData(bool CreateNewSet);
  //! Restores a set into the live model; false when the archive was dropped.
  bool UnarchiveData(int16_t SetNumber, bool UnarchiveLegsOnly);
  void UnarchiveGSCVariableData(int16_t SetNumber);
  void UnarchiveGSCGoalData(int16_t SetNumber);

  //! The transient section's header of scenario 1 in the model file.
  static constexpr const char* kTransientHeader = "[TRANSIENT CONTROL]";

 private:
  friend class CScenario;
  //! Visual Report show flags and label positions of the live objects from
  //! the parent chain's lines (same-as-parent levels 4, 5 and 7).
  void CopyParentPipeVRFields(bool showFlag, bool labels);
  void CopyParentJctVRFields(bool showFlag, bool labels);
  CScenarioManager& Tree() const;
  ScenarioProgram* Program() const;
  //! The capture is full: base scenario, forced, or (unless
  //! \p ignoreDisconnected) disconnected.
  bool FullCapture(bool force, bool ignoreDisconnected = false) const;
  //! The section of the scenario at \p scenarioIndex (0: this one).
  const ScenarioSection* SectionOf(int16_t scenarioIndex, int16_t dataType) const;
  void Note(const std::string& section, const std::string& message);
  void ShowApplyMessages();
  float SecondsFactor(const std::string& unit);

  CScenario* owner_;
  std::vector<std::string> applyMessages_;
  bool loadSaved_ = false;
  ScenarioLiveRecords savedLive_;
  std::vector<bool> savedVariableApply_, savedGoalApply_;
};

}  // namespace korvi
