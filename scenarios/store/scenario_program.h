#pragma once
//! \file scenario_program.h
//! \brief What the scenario store needs of the program around it: the
//! program-wide settings records that a scenario loads and captures, the
//! main window's check list and analysis state, the workspace view, the
//! user's preferences of the settings file, the goal seek and control
//! manager's Apply flags, the connected databases, the load checks and the
//! live results that the output archive stores and restores.
//!
//! The program implements ScenarioProgram over its windows, managers and
//! solver; tests use small fakes.  Every default does nothing, so a program
//! that lacks a subsystem yet still loads and captures the rest.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "scenarios/store/output_settings.h"
#include "scenarios/store/records.h"

namespace korvi {

//! The workspace view a scenario keeps.
struct WorkspaceView {
  float HPages = 1.0f;
  float VPages = 1.0f;
  float HScroll = 0.0f;
  float VScroll = 0.0f;
  float Zoom = 1.0f;
  std::string BackgroundPicture;  //!< "" none

  bool operator==(const WorkspaceView&) const = default;
};

//! The program-wide records and window states of the current scenario.
struct ScenarioLiveRecords {
  SolutionControlRecord SolutionControl;
  TransientControlRecord TransientControl;
  SystemPropertiesRecord SystemData;
  //! The output settings (OutputPrefs with the junction-pair items) and
  //! the output parameter catalogues.
  OutputSettingsRecord OutputPrefs;
  OutputCatalogueRecord Catalogues;
  VisualReportRecord VisualReportPrefs;
  CostSettingsRecord CostSettings;
  OptimizationControlRecord OptimizationControl;
  OptimizationControlRecord GSCControl;
  //! The current scenario's output file name.
  std::string OutputFileTitle;
  //! Main window check list items 0 to 6 (true: done).
  std::array<bool, 7> CheckListStatus{true, true, false, false, true, false, true};
  int16_t AnalysisType = 1;  //!< 0 extended time, 1 steady state
  int16_t GscAccess = 2;     //!< 1 goal seek and control in use, 2 available
  WorkspaceView Workspace;
  //! The solver's local iterations watch for steps that no longer improve.
  bool LocalIterationMonitorOn = false;
  //! The next clearing of results also clears the current archive.
  bool ClearArchiveOnNextReset = false;
  //! The database info strings of the connections after the default
  //! databases, in table order.
  std::vector<std::string> DatabaseConnections;

  bool operator==(const ScenarioLiveRecords&) const = default;
};

//! One solver leg's archived values.
struct LegResult {
  double FlowLeg = 0.0;
  double RLeg = 0.0;
  int16_t ChokeStatus = 0;
  double RLegChoke = 0.0;
};

//! The run-wide values of the general run data text.
struct RunDataValues {
  std::string RunDateText;
  float RunExecutionTime = 0.0f;
  int16_t WarningLevel = 0;
  int32_t PressureIterationCount = 0;
  int32_t EnthalpyIterationCount = 0;
  int32_t FlowIterationCount = 0;
  int32_t ConcentrationIterationCount = 0;
  int32_t OptimizationCallCount = 0;
  float LoweredFlowRelaxation = -1.0f;
  float RaisedRelativeFlowTolerance = -1.0f;
};

//! The values of the general optimization text.
struct OptimizationSummary {
  int32_t NumDesignVariables = 0;
  int32_t NumConstraints = 0;
  double Objective = 0.0;
  float ObjectiveScaleFactor = 0.0f;
  bool InitialDesignFeasible = false;
  double InitialDesignCost = 0.0;
};

//! One entry of a live pipe's fittings list.
struct PipeLossEntry {
  int32_t LossID = 0;
  int16_t Category = 0;  //!< 0 area change ... 7 flange
  int16_t Quantity = 0;
  int32_t LossIndex = 0;  //!< position in the fittings library; 0 none
};

//! A live pipe's fittings as the load check sees them.
struct PipeFittingsView {
  int16_t PipeIndex = 0;
  std::string NumberAndName;  //!< "P12 (Main)"
  std::vector<PipeLossEntry> Entries;
};

//! A live valve junction with handbook data.
struct HandbookValveView {
  int16_t JctIndex = 0;
  std::string NumberAndName;  //!< "J4 (Inlet Valve)"
  int16_t ValveSource = 0;    //!< 0 handbook data, 1 user specified
  int32_t AddLossID = 0;
  bool InLibrary = false;     //!< the fittings library holds AddLossID
};

//! The live results that the output archive stores and restores.  Object
//! lines are built and applied by the objects themselves; the archive
//! matches them by the number in their first field.
class ScenarioResults {
 public:
  virtual ~ScenarioResults() = default;
  virtual int16_t JunctionCount() const = 0;
  virtual int16_t JunctionNumber(int16_t index) const = 0;
  virtual std::string JunctionArchiveLine(int16_t index) const = 0;
  virtual void UnarchiveJunction(int16_t index, const std::string& line) = 0;
  virtual int16_t PipeCount() const = 0;
  virtual int16_t PipeNumber(int16_t index) const = 0;
  virtual std::string PipeArchiveLine(int16_t index) const = 0;
  virtual void UnarchivePipe(int16_t index, const std::string& line) = 0;
  virtual std::string PipeOptimizationArchiveLine(int16_t index) const { return std::to_string(PipeNumber(index)); }
  virtual void UnarchivePipeOptimization(int16_t index, const std::string& line) { (void)index, (void)line; }
  virtual int16_t NumberOfLegs() const { return 0; }
  virtual LegResult Leg(int16_t index) const { (void)index; return {}; }
  virtual void SetLeg(int16_t index, const LegResult& leg) { (void)index, (void)leg; }
  virtual RunDataValues RunData() const { return {}; }
  //! The warning level is cleared and then raised to the value given.
  virtual void SetRunData(const RunDataValues& values) { (void)values; }
  virtual std::vector<std::string> SpecialValveMessages() const { return {}; }
  virtual void SetSpecialValveMessages(const std::vector<std::string>& messages) { (void)messages; }
  virtual OptimizationSummary GeneralOptimizationData() const { return {}; }
  virtual void RestoreGeneralOptimizationData(const OptimizationSummary& values) { (void)values; }
  //! Goal seek and control lines: id first.
  virtual std::string GSCVariableArchiveLine(int16_t index) const { (void)index; return {}; }
  virtual void UnarchiveGSCVariable(int16_t index, const std::string& line) { (void)index, (void)line; }
  virtual std::string GSCGoalArchiveLine(int16_t index) const { (void)index; return {}; }
  virtual void UnarchiveGSCGoal(int16_t index, const std::string& line) { (void)index, (void)line; }
  //! The restore failed: SolverErrorCode -34, "Error unarchiving data.".
  virtual void SetUnarchiveFailed() {}
};

class ScenarioProgram {
 public:
  virtual ~ScenarioProgram() = default;
  virtual ScenarioLiveRecords& Live() = 0;

  // ---- defaults and the settings file's preferences
  virtual int16_t PressureKindCode() const { return 0; }
  virtual int16_t FlowKindCode() const { return 0; }
  virtual std::string DefaultTimeUnit() const { return "seconds"; }
  virtual void ReadSolutionPreferences(SolutionControlRecord& record) { (void)record; }
  virtual void ReadTransientPreferences(TransientControlRecord& record) { (void)record; }
  virtual void ReadGSCPreferences(OptimizationControlRecord& record) { (void)record; }
  //! The program's output preferences (defaults with the settings file's
  //! section over them); the default takes the catalogues' application
  //! defaults.
  virtual void ReadOutputPreferences(OutputSettingsRecord& record);
  //! The application's Visual Report preferences.
  virtual void ReadVRPreferences(VisualReportRecord& record) { record = VisualReportRecord{}; }
  //! Factor of a time unit to seconds; unknown units give 1 after a warning.
  virtual float TimeToSecondsFactor(const std::string& unitName);
  //! A pressure converted between units (gauge units with the system's
  //! atmospheric pressure).
  virtual float ConvertPressure(float value, const std::string& fromUnits, const std::string& toUnits);
  //! The system properties are complete enough to run (check list item 2).
  virtual bool AreSystemPropertiesDefined(const SystemPropertiesRecord& data) const {
    return !data.Fluids.empty() && data.Fluids.front().Fluidname != "None" && !data.Fluids.front().Fluidname.empty();
  }
  //! After the data version check: Chempak can be used.
  virtual bool ChempakUsable() { return true; }
  //! The installed Chempak data version ("0" when its files are missing).
  virtual std::string InstalledChempakVersion() const { return "0"; }
  //! Fills the fluid's values from its record line (CFluid::ParseData).
  virtual void ParseFluid(ScenarioFluid& fluid) { (void)fluid; }
  //! The output file name belongs to another model file.
  virtual bool IsOutputFileOfOtherModel(const std::string& name) const { (void)name; return false; }

  // ---- goal seek and control manager (1-based)
  virtual int16_t NumGSCVariables() const { return 0; }
  virtual int32_t GSCVariableID(int16_t index) const { (void)index; return 0; }
  virtual bool GSCVariableApply(int16_t index) const { (void)index; return false; }
  virtual void SetGSCVariableApply(int16_t index, bool apply) { (void)index, (void)apply; }
  virtual int16_t NumGSCGoals() const { return 0; }
  virtual int32_t GSCGoalID(int16_t index) const { (void)index; return 0; }
  virtual bool GSCGoalApply(int16_t index) const { (void)index; return false; }
  virtual void SetGSCGoalApply(int16_t index, bool apply) { (void)index, (void)apply; }

  // ---- databases: rebuilds the connections after the default databases
  //! from a connection table ("Number of Databases", "Database1", ...);
  //! empty text or the reader's error.
  virtual std::string ReconnectDatabases(const std::vector<std::pair<std::string, std::string>>& table) {
    (void)table;
    return {};
  }

  // ---- the steps of a load that reach outside the records
  //! Shows the workspace view; \p viewChanged when the scroll position, zoom
  //! or page counts change (otherwise only the picture and pages are set).
  virtual void ApplyWorkspaceView(const WorkspaceView& view, bool viewChanged) { (void)view, (void)viewChanged; }
  virtual void StatusText(const std::string& text) { (void)text; }
  //! The load checks; each returns true when the user cancelled the load.
  virtual void CheckPipeMaterials() {}
  //! The junctions against the database components they name
  //! (VerifyCustomJctData of custom_jct_check.h does the work).
  virtual bool VerifyCustomJctData() { return false; }
  //! The live pipes' fittings and valve junctions for the fittings check.
  virtual std::vector<PipeFittingsView> PipeFittings() { return {}; }
  //! Removes entries (1-based, ascending) of a pipe's fittings list and
  //! rebuilds its loss string.
  virtual void RemovePipeLosses(int16_t pipeIndex, const std::vector<int16_t>& entries) { (void)pipeIndex, (void)entries; }
  virtual std::vector<HandbookValveView> HandbookValves() { return {}; }
  //! The valve takes user-specified data with the constant K factor model.
  virtual void MakeValveUserSpecified(int16_t jctIndex) { (void)jctIndex; }
  //! The information window in its Yes/No/Cancel mode: 6 Yes, 7 No, 0
  //! Cancel (also when closed otherwise).
  virtual int16_t ShowYesNoCancelList(const std::string& caption, const std::string& header,
                                      const std::string& question, const std::vector<std::string>& lines) {
    (void)caption, (void)header, (void)question, (void)lines;
    return 7;
  }
  //! The fluid of the connected databases' library with that name (letter
  //! case ignored), its data set up; null when the library has none.
  virtual const ScenarioFluid* FindLibraryFluid(const std::string& name) { (void)name; return nullptr; }
  //! Makes a live fluid a copy of a library fluid (its alias kept by the
  //! caller).
  virtual void CopyFluidFromLibrary(ScenarioFluid& fluid, const ScenarioFluid& library) { fluid = library; }
  //! The general options dialog: a caption, a message and option captions;
  //! the 0-based option chosen, or -1 when the dialog was cancelled.
  virtual int ChooseGeneralOption(const std::string& caption, const std::string& message,
                                  const std::vector<std::string>& options) {
    (void)caption, (void)message, (void)options;
    return 1;
  }
  //! Refreshes the indices that the goal seek and group managers keep.
  virtual void SetObjectIndices() {}

  // ---- results
  virtual ScenarioResults* Results() { return nullptr; }
  //! The optimization level of the live optimization control.
  int16_t OptimizationLevel() { return Live().OptimizationControl.OptimizationLevel; }
};

}  // namespace korvi
