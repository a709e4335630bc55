#pragma once
//! \file
//! The output driver: the one entry into the output step.  BuildOutput
//! decides which scenarios the Output window shows and opens a results
//! reader for each, prepares the values and row maps the tables need, has
//! the General section and its warnings built, calls every table builder in
//! a fixed order, archives fresh results in the scenario store and presents
//! the warning state.
//!
//! Every step runs on its own: a step that fails gets an ERROR line naming
//! it in the Warnings list (level 4) and the build goes on; results and the
//! results file stay as they are.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/containers/one_based.h"
#include "output/driver/general_section.h"
#include "output/driver/output_checks.h"
#include "output/rows/ms_output.h"
#include "output/rows/results_reader.h"
#include "output/rows/row_maps.h"

namespace korvi {

class OutputForm;
class CLanguage;
class JunctionCollection;
class PipeCollection;
struct JunctionOutputContext;
struct PipeTableInputs;

//! A results file reader the driver opens and closes.
class OutputResultsFile : public ResultsFileReader {
 public:
  //! Opens the results file of \p scenario (the current one below 1)
  //! unless already open; a missing file leaves it closed.
  virtual void OpenFile(bool steadyRun, int16_t scenario, bool clearAndRereadFileInfo) = 0;
  //! 0 when the file's steps, save interval, start time and step length
  //! equal the four values; else 2, 3, 4 or 5 for the first that differs.
  virtual int32_t CheckMultiScenFile(int32_t steps, int32_t saveInterval, float startTime, float timeStep) const = 0;
  virtual void CloseFile(bool clearFileInfo) = 0;
};

//! The scenario tree as the driver reads it: the current scenario, the
//! multi-scenario output list with its colours and statuses, where the
//! current scenario stands in it, and archiving.
class OutputScenarioList {
 public:
  virtual ~OutputScenarioList() = default;
  virtual int16_t CurrentNumber() const = 0;
  virtual int16_t NumScenarios() const = 0;
  //! 0 first in the list, 1 in the order listed, 2 both.
  virtual int32_t MSOutputDispCurrent() const = 0;
  virtual int16_t NumMSOutputScenarios() const = 0;
  virtual int16_t MSOutputScenarioIndex(int16_t position) const = 0;
  virtual int32_t MSOutputScenarioColor(int16_t position) const = 0;
  virtual int32_t MSOutputScenarioError(int16_t position) const = 0;
  virtual void SetMSOutputScenarioError(int16_t position, int32_t status) = 0;
  //! List position of a scenario, 0 when it is not listed.
  virtual int16_t GetMSOutputScenarioOrderNumber(int16_t scenario) const = 0;
  //! Full path name of a scenario.
  virtual std::string FullPath(int16_t scenario) const = 0;
  //! Archives the current results in the scenario store.
  virtual void ArchiveOutput() = 0;
};

//! OutputScenarioList over the scenario manager (or any class with its
//! members).
template <class Manager>
class ScenarioListOver final : public OutputScenarioList {
 public:
  explicit ScenarioListOver(Manager& m) : m_(&m) {}
  int16_t CurrentNumber() const override { return m_->CurrentNumber(); }
  int16_t NumScenarios() const override { return m_->NumScenarios(); }
  int32_t MSOutputDispCurrent() const override { return m_->MSOutputDispCurrent; }
  int16_t NumMSOutputScenarios() const override { return m_->NumMSOutputScenarios(); }
  int16_t MSOutputScenarioIndex(int16_t p) const override { return m_->MSOutputScenarioIndex(p); }
  int32_t MSOutputScenarioColor(int16_t p) const override { return m_->MSOutputScenarioColor(p); }
  int32_t MSOutputScenarioError(int16_t p) const override { return m_->MSOutputScenarioError(p); }
  void SetMSOutputScenarioError(int16_t p, int32_t status) override { m_->SetMSOutputScenarioError(p, status); }
  int16_t GetMSOutputScenarioOrderNumber(int16_t s) const override { return m_->GetMSOutputScenarioOrderNumber(s); }
  std::string FullPath(int16_t s) const override {
    const auto* sc = m_->Scenario(s);
    return sc != nullptr ? sc->FullPath : std::string();
  }
  void ArchiveOutput() override { m_->ArchiveOutput(false); }

 private:
  Manager* m_;
};

//! What the driver keeps from one full build to the next: the shown
//! scenarios with their readers and the seven row maps.
struct OutputDriverState {
  OutputScenarioSet Scenarios;
  OneBased<int32_t> OutputScenarioColors;
  //! The readers by slot (Scenarios.OutputResultReaders points into them);
  //! two slots may hold one reader.
  OneBased<std::shared_ptr<OutputResultsFile>> Readers;
  OutputRowMaps Maps;
  OneBased<int16_t> PipeIndexByNumber;
  OneBased<int16_t> JunctionIndexByNumber;
  //! Set when the Output window has been filled.
  bool OutputAvailable = false;
};

//! Closes every shown scenario's reader, empties their slots, sets the
//! count to 0 and empties the row maps.
void CloseOutputReaders(OutputDriverState& state);

//! The steps of other parts that a build calls, each with (FullBuild,
//! TimeStep) where it takes them.  Empty steps are skipped.
struct OutputDriverSteps {
  // ---- values the tables need (before the row maps)
  std::function<void()> CalcPipeEndJunctionLosses;
  std::function<void()> CalcPipeEndTemperatureChanges;
  std::function<void()> CalcUpstreamJunctionEnthalpyChanges;
  std::function<void()> ClearVisualReport;
  std::function<void()> RemoveInvalidJctDeltas;
  //! Rebuilds the number-ordered index lists; empty: from the collections.
  std::function<void(OneBased<int16_t>& pipes, OneBased<int16_t>& junctions)> BuildNumberSortedIndexLists;
  //! Fills one row map; empty: BuildOutputRowMap over the live model.
  std::function<void(CMSOutput& map)> BuildOutputRowMap;

  // ---- summaries
  std::function<void(bool fullBuild, int32_t timeStep)> BuildCompressorSummary;
  std::function<void(bool fullBuild, int32_t timeStep)> BuildValveSummary;
  std::function<void(bool fullBuild, int32_t timeStep)> BuildHeatExchangerSummary;
  std::function<void(bool fullBuild, int32_t timeStep)> BuildTankSummary;
  //! Empty: the Solution Balance Summary of this folder (when its inputs exist).
  std::function<void(bool fullBuild, int32_t timeStep)> BuildSolutionBalanceSummary;

  //! Archives the current results in the scenario store; empty: the scenario
  //! list's ArchiveOutput when there is one.
  std::function<void()> ArchiveOutput;

  // ---- tables
  //! The Pipe Output Table and the pipe tables after it.  Empty: the pipe
  //! tables' builder over OutputDriverInputs::PipeTables, when given.
  std::function<void(bool fullBuild, int32_t timeStep)> BuildPipeOutputTable;
  //! Hook of the junction tables (the all-junction table, one table per
  //! junction type and the junction side tables), built by their own
  //! builders; empty: none.
  std::function<void(bool fullBuild, int32_t timeStep)> BuildJunctionOutputTable;
  //! Empty: the GSC tables of this folder over General.Goals.
  std::function<void(bool fullBuild, int32_t timeStep)> BuildGSCVariablesTable;
  std::function<void(bool fullBuild, int32_t timeStep)> BuildGSCGoalsTable;

  // ---- main window and Visual Report
  //! Switches the main window's menus to those of primary window \p window.
  std::function<void(int16_t window)> ChangeMenus;
  std::function<void(int32_t toolId, bool enabled)> SetToolEnabled;
  std::function<bool()> OutputWindowMinimized;
  std::function<void()> RestoreOutputWindow;
  std::function<void()> RefreshOutputWindow;
  //! The Output band's section chooser (tool 417): read and set.
  std::function<int()> SectionChooserIndex;
  std::function<void(int index)> SetSectionChooserIndex;
  //! Closes the active scenario's results file (not clearing its information).
  std::function<void()> CloseActiveResultsFile;
  //! The Visual Report after a build: any output parameter chosen for pipes
  //! or junctions, its window minimized, its auto-refresh.
  std::function<bool()> VisualReportShowsResults;
  std::function<void(int16_t dataSet)> SetVisualReportDataSet;
  std::function<bool()> VisualReportMinimized;
  std::function<bool()> VisualReportAutoRefresh;
  std::function<void()> EnsureVisualReportContent;
};

//! Everything one build reads.
struct OutputDriverInputs {
  OutputForm* Form = nullptr;
  const CLanguage* Language = nullptr;
  //! The scenario tree (current number, multi-scenario list with colours
  //! and statuses, display of the current scenario, archiving).
  OutputScenarioList* ScenarioMgr = nullptr;
  //! Creates a results reader (closed).
  std::function<std::shared_ptr<OutputResultsFile>()> NewResultsFile;
  //! The active scenario's results file; may be null.
  const ResultsFileReader* ActiveResultsFile = nullptr;

  //! Off (development): a failing step's exception surfaces after its
  //! ERROR line.
  bool ErrorTrappingOn = true;
  //! 0 extended time, 1 steady state.
  int16_t AnalysisType = 1;
  //! 0 current scenario only, 1 selected scenarios.
  int16_t OutputScenarioMode = 0;
  TransientRunSettings Transient;

  //! The live model, for the index lists and row maps.
  PipeCollection* Pipes = nullptr;
  JunctionCollection* Junctions = nullptr;
  //! The getters' context; its row frame is pointed at the driver's state.
  JunctionOutputContext* OutputValues = nullptr;
  const UnitConverter* Units = nullptr;
  PreferredOutputUnits Preferred;
  OutputPrefsRecord NumberFormat;

  //! A goal seek and control variable's or goal's stored value at a saved
  //! step, in the given units (the GSC tables of an extended-time run).
  std::function<float(int32_t kind, int16_t position, int32_t step, const std::string& units)> GscStoredValue;
  //! What the pipe tables read (null: the Steps entry or nothing).
  PipeTableInputs* PipeTables = nullptr;

  GeneralSectionInputs General;
  OutputDriverSteps Steps;
};

//! Fills the Output window.  \p timeStep -1: the step the window shows in
//! an extended-time analysis, none in a steady-state one; the step used is
//! written back.  \p restoring: archived results are being shown again
//! (nothing is archived, the menus stay).
void BuildOutput(OutputDriverState& state, OutputDriverInputs& in, bool restoring, bool archiveResults,
                 bool fullBuild, int32_t& timeStep);

//! Step names of a build, in their order (the ERROR lines name them).
namespace outputstep {
inline constexpr const char* Scenarios = "shown scenarios";
inline constexpr const char* TableValues = "table values";
inline constexpr const char* RowMaps = "row maps";
inline constexpr const char* General = "General section";
inline constexpr const char* Summaries = "summaries";
inline constexpr const char* Archive = "archiving of results";
inline constexpr const char* PipeTables = "pipe tables";
inline constexpr const char* DesignAlerts = "pipe design alerts";
inline constexpr const char* JunctionTables = "junction tables";
inline constexpr const char* GscTables = "goal seek and control tables";
inline constexpr const char* Window = "Output window";
}  // namespace outputstep

}  // namespace korvi
