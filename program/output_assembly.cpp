#include "program/output_assembly.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "model/junctions/jct_collection.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "output/catalogue/output_selection.h"
#include "output/catalogue/selection_utilities.h"
#include "output/driver/balance.h"
#include "output/driver/checks/bind_checks.h"
#include "output/driver/checks/local_iteration_checks.h"
#include "output/driver/checks/model_check_services.h"
#include "output/driver/output_driver.h"
#include "output/junctions/junction_deltas_table.h"
#include "output/junctions/junction_summary_tables.h"
#include "output/junctions/junction_tables_a.h"
#include "output/junctions/junction_transient_table.h"
#include "output/pipes/pipe_tables.h"
#include "output/rows/transient_output_reader.h"
#include "output/services/solver_output_contexts.h"
#include "program/output_assembly_parts.h"
#include "solver/run/run_services.h"
#include "solver/run/transient_output.h"
#include "solver/solver_context.h"

namespace korvi {

namespace {

//! The working objects the steps read; owned by the steps themselves.
struct AssemblyParts {
  std::unique_ptr<OutputScenarioList> scenarioList;
  std::unique_ptr<TransientOutputReader> activeReader;
  PipeTableInputs pipes;
  JunctionTableInputs junctions;
  JunctionSummaryInputs summaries;
  JctDeltaList deltas;
  BalanceInputs balance;
  std::unique_ptr<ModelCheckJunctions> checkJunctions;
};

//! Throws the failures a table builder reported, so that the driver gives
//! each step's failure its ERROR line after the builder has done the rest.
void RaiseFailures(const TableBuildReport& report) {
  if (report.Failures.empty()) return;
  std::string text;
  for (const std::string& f : report.Failures) {
    if (!text.empty()) text += "; ";
    text += f;
  }
  throw std::runtime_error(text);
}

using outputassembly::Settings;

//! Positions of the General section flags in the settings.
enum GeneralFlag : std::size_t {
  kTitle = 0, kIterations, kFluidData, kOverall, kCompressor, kValve, kHeatExchanger, kBalance, kControlValve,
  kReliefValve, kCheckValve, kPlainValve, kOptimizer, kTank, kThreeWayValve
};

//! The lists of the settings, in their order.
enum SettingsList : std::size_t {
  kPipeList = 0, kJunctionList, kCompressorList, kValveList, kHexList, kTankList, kOptPipeList, kCostList, kPipeHtList
};

GeneralSectionOptions OptionsOf(const Settings& s) {
  const auto& f = s.GeneralFlags;
  GeneralSectionOptions o;
  o.TitleAndFileName = f[kTitle];
  o.IterationsAndTolerances = f[kIterations];
  o.ModelFluidData = f[kFluidData];
  o.OverallPressuresTemperaturesFlows = f[kOverall];
  o.DetailedCompressorFan = f[kCompressor];
  o.DetailedHeatExchanger = f[kHeatExchanger];
  o.ShowSolutionBalanceSummary = f[kBalance];
  o.DetailedValves.ControlValve = f[kControlValve];
  o.DetailedValves.ReliefValve = f[kReliefValve];
  o.DetailedValves.CheckValve = f[kCheckValve];
  o.DetailedValves.Valve = f[kPlainValve];
  o.ShowDetailedOptimizerControls = f[kOptimizer];
  o.DetailedTank = f[kTank];
  o.DetailedValves.ThreeWayValve = f[kThreeWayValve];
  return o;
}

OutputPrefsRecord NumberFormatOf(const Settings& s) {
  OutputPrefsRecord f;
  f.Digits = s.Digits;
  f.UseExponential = s.UseExponential;
  f.ColumnAlignment = s.ColumnAlignment;
  f.MagnitudeLimit = s.MagnitudeLimit;
  return f;
}

//! The solution control block of the General section from the run's settings.
SolutionControlLinesData SolutionControlLinesOf(const SolutionControlSettings& sc) {
  SolutionControlLinesData c;
  c.Method = sc.Method;
  c.MachSize = sc.MachSize;
  c.Segments = sc.Segments;
  c.SegmentUnits = sc.SegmentUnits;
  c.IsothermalTemp = sc.IsothermalTemp;
  c.IsothermalTempUnits = sc.IsothermalTempUnits;
  c.Pressure = {sc.PresTolType, sc.PresAbsTol, sc.PresAbsTolUnits, sc.PresRelTol};
  c.Flow = {sc.FlowTolType, sc.FlowAbsTol, sc.FlowAbsTolUnits, sc.FlowRelTol};
  c.Enthalpy = {sc.EnthTolType, sc.EnthAbsTol, sc.EnthAbsTolUnits, sc.EnthRelTol};
  c.Concentration = {sc.ConsTolType, sc.ConsAbsTol, sc.ConsAbsTolUnits, sc.ConsRelTol};
  c.RelaxationType = sc.RelaxationType;
  c.FlowRelaxation = sc.FlowRelaxation;
  c.PresRelaxation = sc.PresRelaxation;
  c.ResistRelaxation = sc.ResistRelaxation;
  c.FlowBalance = sc.FlowBalance;
  c.EnergyBalance = sc.EnergyBalance;
  c.ConcentrationBalance = sc.ConcentrationBalance;
  c.TempLimitUpper = sc.TempLimitUpper;
  c.TempLimitLower = sc.TempLimitLower;
  c.TempLimitUnits = sc.TempLimitUnits;
  c.PresLimitUpper = sc.PresLimitUpper;
  c.PresLimitLower = sc.PresLimitLower;
  c.PresLimitUnits = sc.PresLimitUnits;
  return c;
}

//! An extended-time column list: \p over's when given, else \p steady.
std::vector<int16_t> TransientOrder(const OutputSelectionLists* lists, OutputParamList OutputSelectionLists::*over,
                                    const std::vector<int16_t>& steady) {
  if (lists == nullptr) return steady;
  const OutputParamList& l = lists->*over;
  std::vector<int16_t> ids;
  for (int i = 1; i <= l.Count; ++i) ids.push_back(l.Id(i));
  return ids;
}

//! The shown scenarios' colours as the tables take them.
OneBased<Color> ColorsOf(const OutputDriverState* state) {
  OneBased<Color> colors;
  if (state == nullptr) return colors;
  for (std::size_t i = 1; i <= state->OutputScenarioColors.Count(); ++i)
    colors.Add(static_cast<Color>(state->OutputScenarioColors[i]));
  return colors;
}

//! Live pipe numbers and indexes in ascending number.
std::vector<std::pair<int32_t, int32_t>> PipeNumbersOf(const OutputDriverState* state, const PipeCollection* pipes) {
  std::vector<std::pair<int32_t, int32_t>> list;
  if (state == nullptr || pipes == nullptr) return list;
  for (std::size_t i = 1; i <= state->PipeIndexByNumber.Count(); ++i) {
    const int16_t index = state->PipeIndexByNumber[i];
    const CPipe* p = pipes->Pipe(index);
    if (p != nullptr) list.emplace_back(p->Number(), index);
  }
  return list;
}

}  // namespace

void FillOutputDriverInputs(OutputDriverInputs& in, const OutputAssembly& a) {
  const Settings s = outputassembly::ReadSettings(a.Settings);
  SolverContext* ctx = a.Solver;
  SolverOutputContexts* out = a.Contexts;
  OutputDriverState* state = a.State;
  auto parts = std::make_shared<AssemblyParts>();
  if (out != nullptr) parts->checkJunctions = std::make_unique<ModelCheckJunctions>(out->Junction);

  // ---- what the driver reads itself
  in.Form = a.Form;
  in.ErrorTrappingOn = a.ErrorTrappingOn;
  in.OutputScenarioMode = s.MultiScenarioOutput ? 1 : 0;
  in.NumberFormat = NumberFormatOf(s);
  if (a.Scenarios != nullptr) {
    parts->scenarioList = outputassembly::ScenarioList(*a.Scenarios);
    in.ScenarioMgr = parts->scenarioList.get();
  }
  if (a.ActiveResultsFile != nullptr) {
    parts->activeReader = std::make_unique<TransientOutputReader>(*a.ActiveResultsFile);
    in.ActiveResultsFile = parts->activeReader.get();
  }
  if (ctx != nullptr) {
    in.AnalysisType = ctx->AnalysisType;
    in.Pipes = ctx->Pipes;
    in.Junctions = ctx->Junctions;
    in.Units = ctx->Units;
    const TransientControlRecord& tc = ctx->Run.TransientControl;
    in.Transient.StepCount = tc.TotalSteps;
    in.Transient.SaveInterval = tc.Frequency;
    in.Transient.StartTime = tc.StartTimeInternal;
    in.Transient.TimeStep = tc.TimeStepInternal;
    if (a.Scenarios != nullptr) {
      CScenarioManager* tree = a.Scenarios;
      const UnitConverter* units = ctx->Units;
      const UnitState* unitState = ctx->UnitPrefs;
      in.NewResultsFile = [tree, tc, units, unitState]() -> std::shared_ptr<OutputResultsFile> {
        return outputassembly::NewScenarioResultsFile(*tree, tc, units, unitState);
      };
    }
  }
  if (out != nullptr) in.OutputValues = &out->Junction;

  // ---- the General section and its header
  GeneralSectionInputs& g = in.General;
  g.Options = OptionsOf(s);
  g.Header.Title = s.Title;
  g.Header.ModelFileName = a.ModelFileName;
  if (a.Fluid != nullptr) g.Fluid = *a.Fluid;
  g.Fluid.OutputPrefs = in.NumberFormat;
  if (a.Scenarios != nullptr) {
    g.Header.ScenarioCount = outputassembly::ScenarioCount(*a.Scenarios);
    g.Header.ScenarioFullPath = outputassembly::ScenarioFullPath(*a.Scenarios, 0);
    const CScenarioManager* tree = a.Scenarios;
    g.ScenarioFullPath = [tree](int16_t scenario) -> std::string {
      return scenario < 1 ? std::string() : outputassembly::ScenarioFullPath(*tree, scenario);
    };
  }
  if (ctx != nullptr) {
    g.Header.SolverErrorCode = ctx->SolverErrorCode;
    g.Header.PipeCount = ctx->Pipes != nullptr ? ctx->Pipes->PipeCount() : 0;
    g.Header.JunctionCount = ctx->Junctions != nullptr ? ctx->Junctions->JunctionCount() : 0;
    g.Header.OptimizationLevel = ctx->Run.OptimizationLevel;
    g.Header.KeepIterationHistory = ctx->Run.KeepIterationHistory ? 1 : 0;
    g.LegCount = ctx->LegCount();
    g.GscAccess = ctx->GscAccess;
    g.OptimizationLevel = ctx->Run.OptimizationLevel;
    JunctionCollection* jcts = ctx->Junctions;
    g.JunctionTypeCount = [jcts](int16_t type) -> int32_t {
      return jcts != nullptr ? jcts->JunctionTypeCount(type) : 0;
    };
    const SolutionControlSettings& sc = ctx->SolutionControl;
    const SteadySolverData& st = ctx->Steady;
    g.Header.ExecutionTime = ctx->Run.RunElapsedSeconds;
    g.Header.PressureIterationCount = st.PressureIterationTotal;
    g.Header.FlowIterationCount = st.FlowIterationTotal;
    g.Header.EnthalpyIterationCount = st.EnergyIterationTotal;
    g.Header.ConcentrationIterationCount = st.ConcentrationIterationTotal;
    g.Header.OptimizationCallCount = ctx->Run.SolverCallCount;
    g.Header.MatrixMethod = sc.MatrixMethod;
    g.Header.ConcentrationBalance = sc.ConcentrationBalance;
    g.SolutionControl = SolutionControlLinesOf(sc);
    g.LoweredFlowRelaxation = ctx->Run.FinalFlowRelaxation;
    g.LoweredFlowTolerance = ctx->Run.FinalFlowRelTol;

    // The balance is judged by the tolerances the run used.
    BalanceInputs& b = parts->balance;
    b.FlowTolType = sc.FlowTolType;
    b.FlowAbsToleranceInUse = ctx->Tol.FlowAbsTolSolver;
    b.FlowRelToleranceInUse = ctx->Tol.FlowRelTolSolver;
    b.EnthTolType = sc.EnthTolType;
    b.EnthalpyAbsToleranceInUse = ctx->Tol.EnthAbsTolSolver;
    b.EnthalpyRelToleranceInUse = ctx->Tol.EnthRelTolSolver;
    g.Balance = &b;
  }

  // ---- the result checks
  {
    CheckBinding binding;
    binding.Solver = ctx;
    binding.Junctions = parts->checkJunctions.get();
    binding.StepFailures = a.StepFailures;
    binding.ForcedSteamStates = a.ForcedSteamStates;
    BindOutputChecks(g.Checks, binding);
  }

  // ---- the pipe tables
  PipeTableInputs& p = parts->pipes;
  p.Form = a.Form;
  p.Context = out != nullptr ? &out->Pipe : nullptr;
  p.PipeDataOrder = s.Order[kPipeList];
  p.TransientDataOrder =
      TransientOrder(a.TransientLists, &OutputSelectionLists::PipeTransientOrder, s.Order[kPipeList]);
  p.HeatTransferDataOrder = s.Order[kPipeHtList];
  p.OptimizedDataOrder = s.Order[kOptPipeList];
  p.WrapHeaders = s.WrapHeaders;
  p.NumberFormat = in.NumberFormat;
  in.PipeTables = &p;
  const PipeCollection* pipes = ctx != nullptr ? ctx->Pipes : nullptr;
  in.Steps.BuildPipeOutputTable = [parts, state, pipes](bool fullBuild, int32_t timeStep) {
    PipeTableInputs& pi = parts->pipes;
    if (pi.Form == nullptr || pi.Context == nullptr) return;
    pi.ScenarioColors = ColorsOf(state);
    pi.PipeNumbers = PipeNumbersOf(state, pipes);
    RaiseFailures(BuildPipeOutputTable(pi, fullBuild, timeStep));
  };

  // ---- the junction tables
  JunctionTableInputs& j = parts->junctions;
  j.Form = a.Form;
  j.Context = out != nullptr ? &out->Junction : nullptr;
  j.JctDataOrder = s.Order[kJunctionList];
  j.JctTransientDataOrder =
      TransientOrder(a.TransientLists, &OutputSelectionLists::JctTransientOrder, s.Order[kJunctionList]);
  j.WrapHeaders = s.WrapHeaders;
  j.NumberFormat = in.NumberFormat;
  j.Steps.BuildTransientData = [](JunctionTableInputs& ji) { BuildJunctionTransientDataTable(ji); };
  in.Steps.BuildJunctionOutputTable = [parts, state](bool, int32_t timeStep) {
    JunctionTableInputs& ji = parts->junctions;
    if (ji.Form == nullptr || ji.Context == nullptr) return;
    ji.ScenarioColors = ColorsOf(state);
    if (state != nullptr) ji.JctIndexByNumber = state->JunctionIndexByNumber;
    RaiseFailures(BuildJunctionOutputTable(ji, timeStep));
  };

  // ---- the junction summaries and the Junction Deltas table
  JunctionSummaryInputs& u = parts->summaries;
  u.Form = a.Form;
  u.Context = out != nullptr ? &out->Junction : nullptr;
  u.WrapHeaders = s.WrapHeaders;
  u.NumberFormat = in.NumberFormat;
  u.Of(JunctionSummaryKind::Compressor).Show = g.Options.DetailedCompressorFan;
  u.Of(JunctionSummaryKind::Compressor).SummaryOrder = s.Order[kCompressorList];
  u.Of(JunctionSummaryKind::Valve).SummaryOrder = s.Order[kValveList];
  u.Of(JunctionSummaryKind::HeatExchanger).Show = g.Options.DetailedHeatExchanger;
  u.Of(JunctionSummaryKind::HeatExchanger).SummaryOrder = s.Order[kHexList];
  u.Of(JunctionSummaryKind::Tank).Show = g.Options.DetailedTank;
  u.Of(JunctionSummaryKind::Tank).SummaryOrder = s.Order[kTankList];
  const OutputSelectionLists* tl = a.TransientLists;
  u.Of(JunctionSummaryKind::Compressor).TransientOrder =
      TransientOrder(tl, &OutputSelectionLists::CompressorTransientOrder, s.Order[kCompressorList]);
  u.Of(JunctionSummaryKind::Valve).TransientOrder =
      TransientOrder(tl, &OutputSelectionLists::ValveTransientOrder, s.Order[kValveList]);
  u.Of(JunctionSummaryKind::HeatExchanger).TransientOrder =
      TransientOrder(tl, &OutputSelectionLists::HexTransientOrder, s.Order[kHexList]);
  u.Of(JunctionSummaryKind::Tank).TransientOrder =
      TransientOrder(tl, &OutputSelectionLists::TankTransientOrder, s.Order[kTankList]);
  for (const Settings::Delta& item : s.Deltas) {
    JctDeltaItem entry;
    entry.Parameter = item.Parameter;
    entry.Units = item.Units;
    entry.FirstJct = item.Upstream;
    entry.SecondJct = item.Downstream;
    parts->deltas.Add(entry);
  }
  auto summary = [parts, state](JunctionSummaryKind kind) {
    return [parts, state, kind](bool, int32_t timeStep) {
      JunctionSummaryInputs& ui = parts->summaries;
      if (ui.Form == nullptr || ui.Context == nullptr) return;
      ui.ScenarioColors = ColorsOf(state);
      if (state != nullptr) ui.JctIndexByNumber = state->JunctionIndexByNumber;
      RaiseFailures(BuildJunctionSummaryTable(ui, kind, timeStep));
    };
  };
  in.Steps.BuildCompressorSummary = summary(JunctionSummaryKind::Compressor);
  in.Steps.BuildValveSummary = summary(JunctionSummaryKind::Valve);
  in.Steps.BuildHeatExchangerSummary = summary(JunctionSummaryKind::HeatExchanger);
  in.Steps.BuildTankSummary = summary(JunctionSummaryKind::Tank);
  g.BuildJunctionDeltaTable = [parts, state] {
    JunctionSummaryInputs& ui = parts->summaries;
    if (ui.Form == nullptr || ui.Context == nullptr) return;
    ui.ScenarioColors = ColorsOf(state);
    if (state != nullptr) ui.JctIndexByNumber = state->JunctionIndexByNumber;
    RaiseFailures(BuildJunctionDeltasTable(ui, parts->deltas));
  };

  // ---- values the tables need: the output's own junction changes at the
  // pipe ends, refreshed before the build
  if (out != nullptr) in.Steps.CalcPipeEndJunctionLosses = [out] { out->Refresh(); };

  // The row maps, the number-ordered index lists and the Solution Balance
  // Summary are the driver's own builders over the inputs above (their
  // steps stay empty so the driver runs them); goal seek, optimization,
  // cost, the Visual Report and the main window's hooks have no part yet.
}

void FillOutputDriverInputs(OutputDriverInputs& in, SolverContext& solver, SolverOutputContexts& contexts,
                            OutputForm& form, OutputDriverState& state, CScenarioManager* scenarios,
                            const OutputSettingsRecord* settings, CTransientOutput* activeResultsFile) {
  OutputAssembly a;
  a.Solver = &solver;
  a.Contexts = &contexts;
  a.Form = &form;
  a.State = &state;
  a.Scenarios = scenarios;
  a.Settings = settings;
  a.ActiveResultsFile = activeResultsFile;
  FillOutputDriverInputs(in, a);
}

void BindDoubtfulResultCounts(RunServices& services, const std::vector<TimedLocalIterationFailure>* stepFailures,
                              const std::vector<ClampedPipeEnd>* forcedSteam) {
  services.CountDoubtfulResults = [stepFailures, forcedSteam](SolverContext& ctx, int32_t& localFailures,
                                                              int32_t& chokedLegs, int32_t& forcedSteamStates) {
    const DoubtfulResultCounts counts = CountDoubtfulResults(ctx, stepFailures, forcedSteam);
    localFailures = counts.LocalIterationFailures;
    chokedLegs = counts.ChokedLegs;
    forcedSteamStates = counts.ForcedSteamStates;
  };
}

}  // namespace korvi
