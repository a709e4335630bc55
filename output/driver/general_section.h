#pragma once
//! \file
//! The General section and the Warnings list of the Output window: what the
//! builder reads, the header and run statistics, the multi-scenario report,
//! the cautions of its own, and the order in which it calls the information
//! blocks and the result checks.
//!
//! Each block and check runs on its own: one that fails leaves an ERROR line
//! naming it (level 4) and every later one still runs.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "output/driver/output_checks.h"
#include "output/rows/row_maps.h"
#include "output/window/property_lines.h"
#include "output/window/solution_lines.h"

namespace korvi {

class GeneralPage;
class OutputScenarioList;
struct OutputScenarioSet;
struct BalanceInputs;
struct SettingsBlockInputs;
struct SpecialModelInputs;
struct ClampedStateInputs;
class GoalSeekView;

//! The General Section Options of the output preferences.
struct GeneralSectionOptions {
  bool TitleAndFileName = true;
  bool IterationsAndTolerances = true;
  bool ModelFluidData = true;
  bool OverallPressuresTemperaturesFlows = true;
  bool DetailedCompressorFan = true;
  DetailedValveFlags DetailedValves;
  bool DetailedHeatExchanger = false;
  bool DetailedTank = false;
  bool ShowSolutionBalanceSummary = false;
  bool ShowDetailedOptimizerControls = false;
};

//! What the header and the run statistics show.
struct GeneralHeaderData {
  std::string Title;
  std::string RunDateText;
  std::string VersionText;
  std::string ModelFileName;
  //! Scenarios of the model; the "Scenario" line only above 1.
  int16_t ScenarioCount = 1;
  std::string ScenarioFullPath;
  std::string OutputFileFullPath;
  //! 0 success, -3 cancelled, -105 / -205 no feasible design, else failed.
  int16_t SolverErrorCode = 0;
  bool OptimizationStoppedByUser = false;
  int16_t NusseltCorrelation = 0;
  bool UseFilmReynolds = false;
  bool UseAlternateSmoothFriction = false;
  float ExecutionTime = 0.0f;  //!< s
  int16_t KeepIterationHistory = 0;
  bool ConcentrationBalance = false;
  int32_t PressureIterationCount = 0;
  int32_t FlowIterationCount = 0;
  int32_t EnthalpyIterationCount = 0;
  int32_t ConcentrationIterationCount = 0;
  int32_t OptimizationCallCount = 0;
  int16_t PipeCount = 0;
  int16_t JunctionCount = 0;
  int16_t OptimizationLevel = 0;
  int16_t MatrixMethod = 0;
};

//! Everything the General section builder reads besides the check context.
struct GeneralSectionInputs {
  GeneralSectionOptions Options;
  GeneralHeaderData Header;
  SolutionControlLinesData SolutionControl;
  float LoweredFlowRelaxation = -1.0f;
  float LoweredFlowTolerance = -1.0f;
  PropertyLinesData Fluid;
  //! Legs of the last run (the overall delta pressure line needs exactly 1).
  int32_t LegCount = 0;
  //! Junctions of each type number (index: type; missing types count 0).
  std::function<int32_t(int16_t jctType)> JunctionTypeCount;
  //! Goal seek and control in use (1).
  int32_t GscAccess = 0;
  int16_t OptimizationLevel = 0;
  int16_t CostLevel = 0;
  //! 0 current scenario only, 1 selected scenarios.
  int16_t OutputScenarioMode = 0;
  OutputScenarioList* ScenarioMgr = nullptr;
  const OutputScenarioSet* Scenarios = nullptr;
  //! Full path name of a scenario by number (empty function: none).
  std::function<std::string(int16_t scenario)> ScenarioFullPath;

  // ---- blocks of this folder, each optional (null: nothing)
  BalanceInputs* Balance = nullptr;
  SettingsBlockInputs* Settings = nullptr;
  SpecialModelInputs* Special = nullptr;
  //! Pipe ends held on a property limit and forced steam states, listed
  //! when Checks.AddClampedStateWarnings is empty.
  const ClampedStateInputs* Clamped = nullptr;

  // ---- blocks of other parts (empty: skipped)
  //! The Junction Deltas table.
  std::function<void()> BuildJunctionDeltaTable;
  //! Fills GRD_CostReport with the pipes and junctions in number order.
  std::function<void()> WriteCostReport;
  //! The goals of goal seek and control (null: none).
  const GoalSeekView* Goals = nullptr;
  //! Set by the goal result warnings when a goal was not met (the Output
  //! window's F2 key adjusts the parameters while it is set).
  bool GSCWarning = false;

  //! The result checks of other files.
  OutputChecks Checks;
};

//! Empties the General page and fills it: header, settings, fluid, totals,
//! blocks and every check in their fixed order.
void BuildGeneralAndWarnings(OutputCheckContext& ctx, GeneralSectionInputs& in);

//! The title and file lines, the solver banners and the run statistics.
void BuildGeneralHeader(GeneralPage& page, const GeneralSectionInputs& in);

//! "Overall Delta Pressure" of a single-leg model; nothing without a supply
//! and a discharge boundary.  \p inputs gives the compressor terms.
void AddOverallDeltaPressureLine(OutputCheckContext& ctx, const GeneralSectionInputs& in);

//! The status text of a multi-scenario list entry that could not be shown.
std::string ScenarioStatusText(int32_t status);

}  // namespace korvi
