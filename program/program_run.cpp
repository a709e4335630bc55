#include "program/program_run.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "common/support/app_context.h"
#include "common/text/not_specified.h"
#include "files/open_commands.h"
#include "fluids/fluid.h"
#include "fluids/chempak/chempak_engine.h"
#include "fluids/steam/steam_engine.h"
#include "files/paths/path_objects.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "platform/message_service.h"
#include "platform/system_services.h"
#include "platform/progress.h"
#include "platform/run_progress.h"
#include "output/driver/output_driver.h"
#include "output/services/scenario_results_files.h"
#include "program/output_assembly.h"
#include "program/program_model.h"
#include "program/results_file_model.h"
#include "program/run_outputs.h"
#include "scenarios/scenario.h"
#include "scenarios/scenario_manager.h"
#include "scenarios/store/records.h"
#include "scenarios/store/scenario_program.h"
#include "solver/junctions/run_junction_models.h"
#include "solver/network/model_initialization.h"
#include "solver/network/reference_pressure.h"
#include "solver/network/setup_model.h"
#include "solver/pipeflow/chempak_link.h"
#include "solver/pipeflow/pipe_flow_run.h"
#include "solver/pipeflow/steam_property_source.h"
#include "solver/network/solution_control_setup.h"
#include "solver/run/clear_results.h"
#include "solver/run/run_driver.h"
#include "solver/run/solver_services_binding.h"
#include "solver/run/transient_output.h"
#include "solver/run/windows/iterate_form.h"
#include "solver/steady/result_transfer.h"
#include "units/unit_converter.h"

namespace korvi {

// ================================================================== records

SolutionControlSettings SolutionControlFromRecord(const SolutionControlRecord& r) {
  SolutionControlSettings s;
  s.MatrixMethod = r.MatrixMethod;
  s.GSRelax = r.GSRelax;
  s.AutoDetect = r.AutoDetect;
  s.Method = r.Method;
  s.MachSize = r.MachSize;
  s.Segments = r.Segments;
  s.SegmentUnits = r.SegmentUnits;
  s.IsothermalTemp = r.IsothermalTemp;
  s.IsothermalTempUnits = r.IsothermalTempUnits;
  s.IsothermalTempDegR = r.IsothermalTempDegR;
  s.UsePipeIsothermal = r.UsePipeIsothermal;
  s.UseLumpedMethodToInitialize = r.UseLumpedMethodToInitialize;
  s.PresTolType = r.PresTolType;
  s.PresAbsTolType = r.PresAbsTolType;
  s.PresAbsTol = r.PresAbsTol;
  s.PresAbsTolUnits = r.PresAbsTolUnits;
  s.PresRelTol = r.PresRelTol;
  s.Exhaustive = r.Exhaustive;
  s.FlowTolType = r.FlowTolType;
  s.FlowAbsTolType = r.FlowAbsTolType;
  s.FlowAbsTol = r.FlowAbsTol;
  s.FlowAbsTolUnits = r.FlowAbsTolUnits;
  s.FlowRelTol = r.FlowRelTol;
  s.EnthTolType = r.EnthTolType;
  s.EnthAbsTol = r.EnthAbsTol;
  s.EnthAbsTolUnits = r.EnthAbsTolUnits;
  s.EnthRelTol = r.EnthRelTol;
  s.ConsTolType = r.ConsTolType;
  s.ConsAbsTol = r.ConsAbsTol;
  s.ConsAbsTolUnits = r.ConsAbsTolUnits;
  s.ConsRelTol = r.ConsRelTol;
  s.RelaxationType = r.RelaxationType;
  s.FlowRelaxation = r.FlowRelaxation;
  s.PresRelaxation = r.PresRelaxation;
  s.ResistRelaxation = r.ResistRelaxation;
  s.AutoRelax = r.AutoRelax != 0;
  s.MaximumIterations = r.MaximumIterations;
  s.MaximumLocalIterations = r.MaximumLocalIterations;
  s.SolverNonProgress = r.SolverNonProgress;
  s.MaxLocalIterationRetries = r.MaxLocalIterationRetries;
  s.NumInternalSectionsSimplied = r.NumInternalSectionsSimplied;
  s.LocalIterationTolerance = r.LocalIterationTolerance;
  s.TempLimitUpper = r.TempLimitUpper;
  s.TempLimitLower = r.TempLimitLower;
  s.TempLimitUnits = r.TempLimitUnits;
  s.PresLimitUpper = r.PresLimitUpper;
  s.PresLimitLower = r.PresLimitLower;
  s.PresLimitUnits = r.PresLimitUnits;
  s.EnergyBalance = r.EnergyBalance;
  s.FlowBalance = r.FlowBalance;
  s.ConcentrationBalance = r.ConcentrationBalance;
  s.KeepIterationHistory = r.KeepIterationHistory;
  return s;
}

void SolutionControlToRecord(const SolutionControlSettings& s, SolutionControlRecord& r) {
  r.MatrixMethod = s.MatrixMethod;
  r.GSRelax = s.GSRelax;
  r.AutoDetect = s.AutoDetect;
  r.Method = s.Method;
  r.MachSize = s.MachSize;
  r.Segments = s.Segments;
  r.SegmentUnits = s.SegmentUnits;
  r.IsothermalTemp = s.IsothermalTemp;
  r.IsothermalTempUnits = s.IsothermalTempUnits;
  r.IsothermalTempDegR = s.IsothermalTempDegR;
  r.UsePipeIsothermal = s.UsePipeIsothermal;
  r.UseLumpedMethodToInitialize = s.UseLumpedMethodToInitialize;
  r.PresTolType = s.PresTolType;
  r.PresAbsTolType = s.PresAbsTolType;
  r.PresAbsTol = s.PresAbsTol;
  r.PresAbsTolUnits = s.PresAbsTolUnits;
  r.PresRelTol = s.PresRelTol;
  r.Exhaustive = s.Exhaustive;
  r.FlowTolType = s.FlowTolType;
  r.FlowAbsTolType = s.FlowAbsTolType;
  r.FlowAbsTol = s.FlowAbsTol;
  r.FlowAbsTolUnits = s.FlowAbsTolUnits;
  r.FlowRelTol = s.FlowRelTol;
  r.EnthTolType = s.EnthTolType;
  r.EnthAbsTol = s.EnthAbsTol;
  r.EnthAbsTolUnits = s.EnthAbsTolUnits;
  r.EnthRelTol = s.EnthRelTol;
  r.ConsTolType = s.ConsTolType;
  r.ConsAbsTol = s.ConsAbsTol;
  r.ConsAbsTolUnits = s.ConsAbsTolUnits;
  r.ConsRelTol = s.ConsRelTol;
  r.RelaxationType = s.RelaxationType;
  r.FlowRelaxation = s.FlowRelaxation;
  r.PresRelaxation = s.PresRelaxation;
  r.ResistRelaxation = s.ResistRelaxation;
  r.AutoRelax = s.AutoRelax ? int16_t{-1} : int16_t{0};
  r.MaximumIterations = s.MaximumIterations;
  r.MaximumLocalIterations = s.MaximumLocalIterations;
  r.SolverNonProgress = s.SolverNonProgress;
  r.MaxLocalIterationRetries = s.MaxLocalIterationRetries;
  r.NumInternalSectionsSimplied = s.NumInternalSectionsSimplied;
  r.LocalIterationTolerance = s.LocalIterationTolerance;
  r.TempLimitUpper = s.TempLimitUpper;
  r.TempLimitLower = s.TempLimitLower;
  r.TempLimitUnits = s.TempLimitUnits;
  r.PresLimitUpper = s.PresLimitUpper;
  r.PresLimitLower = s.PresLimitLower;
  r.PresLimitUnits = s.PresLimitUnits;
  r.EnergyBalance = s.EnergyBalance;
  r.FlowBalance = s.FlowBalance;
  r.ConcentrationBalance = s.ConcentrationBalance;
  r.KeepIterationHistory = s.KeepIterationHistory;
}

SolverSystemData SolverSystemDataFromRecord(const SystemPropertiesRecord& r) {
  SolverSystemData d;
  d.Gravity = r.Gravity;
  d.AccelerationSource = r.AccelerationSource;
  d.ReTransLam = r.ReTransLam;
  d.ReTransTurb = r.ReTransTurb;
  d.SpecificHeatRatioAccuracy = r.GammaAccuracy;
  d.StandardPressure = r.StdPressure;
  d.StandardPressureUnits = r.StdPressureUnits;
  d.StandardTemperature = r.StdTemperature;
  d.StandardTemperatureUnits = r.StdTemperatureUnits;
  d.FractionUnitsType = r.FractionUnitsType;
  d.StateModel = r.StateModel;
  d.ZUser = r.ZUser;
  d.GammaSource = r.GammaSource;
  d.GammaUser = r.GammaUser;
  d.SonicAccuracy = r.SonicAccuracy;
  d.EnthalpyModel = r.EnthalpyModel;
  return d;
}

std::string MissingFluidMessage(const SystemPropertiesRecord& record) {
  const bool named = !record.Fluids.empty() && IsSpecified(record.Fluids.front().Fluidname) &&
                     !TrimSpaces(record.Fluids.front().Fluidname).empty();
  if (named && record.FluidCount > 0) return {};
  return "The model has no fluid. Choose the fluid in the System Properties window before running the model.";
}

std::string UndefinedObjectsMessage(ProgramModel& model) {
  if (model.Junctions().RecheckAllObjectsDefined()) return {};
  std::string names;
  int listed = 0, more = 0;
  auto add = [&](const std::string& name) {
    if (listed < 20) {
      names += (names.empty() ? "" : ", ") + name;
      ++listed;
    } else {
      ++more;
    }
  };
  for (int16_t i = 1; i <= model.Pipes().PipeCount(); ++i) {
    const CPipe* p = model.Pipes().Pipe(i);
    if (p != nullptr && !p->Defined) add("P" + std::to_string(p->Number()));
  }
  for (int16_t i = 1; i <= model.Junctions().JunctionCount(); ++i) {
    const CJctCommon* j = model.Junctions().Junction(i);
    if (j != nullptr && !j->Defined) add("J" + std::to_string(j->Number()));
  }
  if (more > 0) names += " and " + std::to_string(more) + " more";
  return "The model cannot be run: these pipes and junctions are not completely defined: " + names +
         ". Complete their data before running the model.";
}

// ================================================================== fluids

ProgramFluidSource::ProgramFluidSource() = default;

ProgramFluidSource::ProgramFluidSource(const SystemPropertiesRecord& record, std::string chempakFolder,
                                       const AppContext* app)
    : chempakFolder_(std::move(chempakFolder)), app_(app), interpolationType_(record.InterpolationType) {
  propertyMethod = record.FluidPropertyMethod;
  const std::size_t count =
      std::min(record.Fluids.size(), static_cast<std::size_t>(std::max<int16_t>(record.FluidCount, 0)));
  for (std::size_t i = 0; i < count; ++i) {
    const ScenarioFluid& sf = record.Fluids[i];
    if (!IsSpecified(sf.Fluidname) || TrimSpaces(sf.Fluidname).empty()) continue;
    auto f = std::make_unique<CFluid>();
    if (!sf.Record.empty()) f->ParseData(sf.Record);
    // The record's values win over what the line gave.
    f->Fluidname = sf.Fluidname;
    if (IsSpecified(sf.FluidNameAlias)) f->FluidNameAlias = sf.FluidNameAlias;
    f->FluidType = sf.FluidType;
    fluids.push_back(f.get());
    owned_.push_back(std::move(f));
  }
}

ProgramFluidSource::~ProgramFluidSource() = default;

float ProgramFluidSource::ChempakSpeciesConstant(int16_t code, int16_t species) const {
  return chempak_ ? static_cast<float>(chempak_->GetChempakComponentValue(code, species)) : 0.0f;
}

bool ProgramFluidSource::ChempakDataPresent() const {
  std::error_code ec;
  return !chempakFolder_.empty() && std::filesystem::exists(std::filesystem::path(chempakFolder_) / "CP0.DTR", ec);
}

void ProgramFluidSource::InitializeChempakSpecies(const OneBased<int16_t>& ids, int16_t count) {
  chempak_.reset();
  // Without its data the run's check names the folder once.
  if (!ChempakDataPresent()) return;
  chempak_ = std::make_unique<chempak::ChempakEngine>(app_);
  // A failed set-up has said why (naming the component); its requests then
  // fail and the run ends with the property error.
  chempak_->SetupChempak(chempakFolder_, ids, count, interpolationType_);
}

double ProgramFluidSource::ClampTemperatureToFluidRange(const SolverContext& ctx, double degR) const {
  const CFluid* f = Fluid(1);
  if (f == nullptr || ctx.Units == nullptr || !IsSpecified(f->TemperatureUnits) || !(f->MaxTemp > f->MinTemp))
    return degR;
  const double lo = ctx.Units->ConvertTemperature(f->MinTemp, f->TemperatureUnits, "deg. R");
  const double hi = ctx.Units->ConvertTemperature(f->MaxTemp, f->TemperatureUnits, "deg. R");
  return std::clamp(degR, lo, hi);
}

// ================================================================== junction answers

double ProgramJctQueries::CompressorPressureRiseAtZeroFlow(const CJctCommon& jct) const {
  if (Models == nullptr || Context == nullptr || Context->Junctions == nullptr) return 0.0;
  const int16_t index = Context->Junctions->GetJctIndexFromNumber(jct.Number());
  if (index < 1) return 0.0;
  return Models->Steady.CompressorPressureRise(const_cast<SolverContext&>(*Context), index, 0.0);
}

// ================================================================== the run

namespace {

//! The run window's cancel as the steady solution asks for it: each check
//! yields to the window (which waits there while the run is paused).
class SinkRunControl final : public Progress {
 public:
  explicit SinkRunControl(RunProgressSink*& sink) : sink_(sink) {}
  void Yield() override {
    if (sink_ != nullptr) sink_->Yield();
  }
  bool Cancelled() const override { return sink_ != nullptr && sink_->Cancelled(); }
  bool Paused() const override { return false; }

 private:
  RunProgressSink*& sink_;
};

//! The iteration figures in the run window's boxes.
class WindowIterationDisplay final : public IterationDisplay {
 public:
  explicit WindowIterationDisplay(AnalysisRunEnv& env) : env_(env) {}
  void ShowIterationFigures(const IterationFigures& f) override {
    IterateForm* w = env_.Window;
    if (w == nullptr) return;
    w->TXT_Pressure_Iter.SetText(std::to_string(f.PressureIter));
    w->TXT_Pressure_Out_Abs.SetText(Number(f.PressureAbs));
    w->TXT_Pressure_Out_Rel.SetText(Number(f.PressureRel));
    w->TXT_Flow_Iter.SetText(std::to_string(f.FlowIter));
    w->TXT_Flow_Out_Abs.SetText(Number(f.FlowAbs));
    w->TXT_Flow_Out_Rel.SetText(Number(f.FlowRel));
    w->TXT_Temperature_Iter.SetText(std::to_string(f.EnthalpyIter));
    w->TXT_Temperature_Out_Abs.SetText(Number(f.EnthalpyAbs));
    w->TXT_Temperature_Out_Rel.SetText(Number(f.EnthalpyRel));
    if (env_.SolutionControl != nullptr && env_.SolutionControl->ConcentrationBalance) {
      w->TXT_Concentration_Iter.SetText(std::to_string(f.ConcIter));
      w->TXT_Concentration_Out_Abs.SetText(Number(f.ConcAbs));
      w->TXT_Concentration_Out_Rel.SetText(Number(f.ConcRel));
    }
    ShowElapsedTime(f.ElapsedSeconds);
  }
  void ShowRelaxationCaption(const std::string& caption) override {
    if (env_.Window != nullptr) env_.Window->LBL_Relaxation.SetCaption(caption);
  }
  void ShowElapsedTime(double seconds) override {
    if (env_.Window == nullptr) return;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds);
    env_.Window->TXT_Time.SetText(text);
  }

 private:
  static std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4G", static_cast<double>(v));
    return text;
  }
  AnalysisRunEnv& env_;
};

}  // namespace

struct ProgramRun::SteamParts {
  explicit SteamParts(AppContext* app) : engine(app), source(engine) {}
  steam::SteamEngine engine;
  SteamEngineSource source;
};

ProgramRun::ProgramRun(ProgramModel& model, ProgramRunOptions options)
    : model_(model), options_(std::move(options)) {
  BuildContext();
  BindServices();
}

ProgramRun::~ProgramRun() {
  // The output getters let go of the results file before it goes.
  outputs_.reset();
  // The steady solution must not keep pointers into objects that go now.
  ctx_.Steady.March = nullptr;
  ctx_.Steady.RunControl = nullptr;
  ctx_.Steady.Display = nullptr;
}

void ProgramRun::BuildContext() {
  ScenarioLiveRecords& rec = model_.Records();
  ctx_.Pipes = &model_.Pipes();
  ctx_.Junctions = &model_.Junctions();
  ctx_.Units = &model_.Converter();
  ctx_.UnitPrefs = &model_.Units();
  ctx_.App = &model_.App();
  ctx_.Progress = options_.Progress;
  ctx_.Workspace = options_.Workspace;
  ctx_.ReferenceWindow = options_.ReferenceWindow;
  std::string chempakFolder = options_.ChempakFolder;
  if (chempakFolder.empty() && model_.App().PathObjects != nullptr)
    chempakFolder = model_.App().PathObjects->CurrentPath(PathSlot::ChempakData);
  fluids_ = std::make_unique<ProgramFluidSource>(rec.SystemData, chempakFolder, &model_.App());
  ctx_.Fluids = fluids_.get();
  queries_.Context = &ctx_;
  ctx_.JctQueries = &queries_;
  runControl_ = std::make_unique<SinkRunControl>(ctx_.Progress);
  ctx_.Steady.RunControl = runControl_.get();
  ctx_.Steady.Display = options_.Display;

  ctx_.AnalysisType = rec.AnalysisType == 0 ? int16_t{0} : int16_t{1};
  ctx_.GscAccess = rec.GscAccess == 1 ? int16_t{1} : int16_t{0};
  ctx_.SolutionControl = SolutionControlFromRecord(rec.SolutionControl);
  ctx_.SystemData = SolverSystemDataFromRecord(rec.SystemData);
  ctx_.LocalIterationMonitorOn = rec.LocalIterationMonitorOn ? int16_t{1} : int16_t{0};
  ctx_.RunErrorTrapping = model_.App().ErrorTrappingOn;

  SolverRunState& run = ctx_.Run;
  run.TransientControl = rec.TransientControl;
  // An extended-time run whose settings give times but no step count steps
  // from the start to the stop time.
  TransientControlRecord& tc = run.TransientControl;
  if (ctx_.AnalysisType == 0 && tc.TotalSteps < 1 && tc.TimeStepInternal > 0.0f &&
      tc.StopTimeInternal > tc.StartTimeInternal) {
    tc.TotalSteps = static_cast<int32_t>(
        std::floor((static_cast<double>(tc.StopTimeInternal) - tc.StartTimeInternal) / tc.TimeStepInternal + 0.5));
  }
  run.OptimizationLevel = rec.OptimizationControl.OptimizationLevel;
  run.KeepIterationHistory = rec.SolutionControl.KeepIterationHistory == 1;
  run.AutoTransferResults = rec.OutputPrefs.AutoTransferResults == 1;
  run.AutoOutput = rec.OutputPrefs.OutputToPrinter == 1 || rec.OutputPrefs.OutputToFile == 1;
  run.BatchMode = options_.BatchMode;

  // The results file lives beside the model file: a model never saved has
  // no place for it.
  // The file's model is the run's output getters, built with the run's
  // pipe flow in the set-up.
  if (options_.WriteResultsFile && !model_.App().ModelFilePath.empty()) {
    fileScenarios_ = std::make_unique<ScenarioResultsFiles>(model_.Scenarios());
    file_ = std::make_unique<CTransientOutput>(nullptr, fileScenarios_.get(), &model_.Converter(), &model_.Units());
    run.ResultsFile = file_.get();
  }
}

void ProgramRun::BindServices() {
  RunServices& s = ctx_.Run.Services;
  s.SetupModel = [this](SolverContext& ctx) { SetupNetwork(ctx); };
  s.InitializeModel = [this](SolverContext& ctx, bool messages) { InitializeNetwork(ctx, messages); };
  s.CheckReferencePressure = [this](SolverContext& ctx) { return CheckReferencePressure(ctx); };
  s.CheckChempakDataAndWarn = [this](SolverContext&) {
    if (fluids_->ChempakDataPresent()) return true;
    Message("Cannot find the Chempak data files. Please check the path listed for 'ChempakDataPath' in the "
            "'control.qeb' file and restart " + model_.App().ApplicationTitle + ".",
            msg::Exclamation);
    return false;
  };
  s.AddBatchStatusLine = options_.AddBatchStatusLine;
  // The current scenario's archived results and results file.
  s.ClearCurrentArchive = [this](bool all) { model_.Scenarios().ClearCurrentArchive(false, all); };
  // The output's own values at the pipe ends before results are stored.
  s.CalcUpstreamJunctionEnthalpyChanges = [this](SolverContext&) {
    if (outputs_) outputs_->Refresh();
  };
  if (options_.BuildOutput) s.BuildOutput = options_.BuildOutput;
  BindSolverServices(s);
}

void ProgramRun::Message(const std::string& text, int style) {
  AppContext& app = model_.App();
  MessageTarget target;
  target.service = app.Messages;
  target.batchRunning = options_.BatchMode || app.BatchRunning;
  target.modelFilePath = app.ModelFilePath;
  target.title = app.ApplicationTitle;
  if (app.System != nullptr) target.batchFolder = app.System->WorkingFolder();
  ShowOrLog(target, text, style);
  if (target.batchRunning && options_.AddBatchStatusLine) {
    // One status line: the message's lines joined.
    std::string line = "  - ";
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\r') continue;
      line += text[i] == '\n' ? ' ' : text[i];
    }
    options_.AddBatchStatusLine(line);
  }
}

void ProgramRun::SetupNetwork(SolverContext& ctx) {
  // The previous attempt's pipe flow reads arrays the set-up rebuilds.
  queries_.Models = nullptr;
  ctx.Steady.March = nullptr;
  if (file_) file_->SetModel(nullptr);
  ctx.Run.Services.ResultValues = nullptr;
  outputs_.reset();
  pipeFlow_.reset();
  chempakLink_.reset();
  junctionModels_.reset();
  SetupModel(ctx, false, ctx.Progress != nullptr, true);
  if (ctx.SolverErrorCode != 0) return;
  junctionModels_ = std::make_unique<RunJunctionModels>(ctx);
  pipeFlow_ = std::make_unique<PipeFlowRun>(ctx, &junctionModels_->March);
  const int16_t method = fluids_->FluidPropertyMethod();
  if (method == 4) {
    if (!steam_) steam_ = std::make_unique<SteamParts>(ctx.App);
    pipeFlow_->Fluid().SetSteamSource(&steam_->source);
  } else if ((method == 2 || method == 3) && fluids_->Chempak() != nullptr) {
    // Each pipe and junction evaluates the mixture of its own concentrations.
    chempakLink_ = std::make_unique<SolverChempakLink>(method, ctx.SpeciesCount, ctx.Pipes, ctx.Junctions,
                                                       ctx.LastSpeciesConc);
    pipeFlow_->Fluid().SetChempak(fluids_->Chempak(), chempakLink_.get(), ctx.SpeciesCount,
                                  ctx.SolutionControl.ConcentrationBalance);
  }
  junctionModels_->AttachPipeFlow(*pipeFlow_);
  junctionModels_->Install();
  ctx.Steady.March = pipeFlow_.get();
  queries_.Models = junctionModels_.get();
  const ScenarioLiveRecords& rec = model_.Records();
  ResultsFileSettings settings;
  settings.AtmosphericPressure = rec.SystemData.AtmPressurePsia;
  settings.OptimizationLevel = rec.OptimizationControl.OptimizationLevel;
  outputs_ = std::make_unique<RunOutputs>(ctx, *pipeFlow_, *junctionModels_, &model_.Densities(), settings, file_.get());
  // The run's closing line counts doubtful results by the Warnings list's rules.
  BindDoubtfulResultCounts(ctx.Run.Services);
}

void ProgramRun::InitializeNetwork(SolverContext& ctx, bool messages) {
  if (!pipeFlow_) {
    ctx.SolverErrorCode = SolverError::General;
    return;
  }
  InitializeModel(pipeFlow_->Legs(), NetworkSolutionSteps(), messages);
}

bool ProgramRun::CheckReferencePressure(SolverContext& ctx) {
  // With a window the list is shown there; a headless or batch run names
  // the junctions in a message (or the batch log) and never waits.
  const bool batch = options_.BatchMode || model_.App().BatchRunning;
  if (ctx.ReferenceWindow != nullptr && !batch) {
    bool shown = false;
    return ::korvi::CheckReferencePressure(ctx, true, shown, false, false);
  }
  bool anyOpen = false;
  for (int16_t i = 1; i <= ctx.LegCount() && !anyOpen; ++i) {
    const int32_t type = ctx.Legs[static_cast<std::size_t>(i)].LegType;
    anyOpen = type >= 0 && type <= 5;
  }
  if (!anyOpen) return true;
  const std::vector<ReferenceListEntry> list = FindUnreferencedJunctions(ctx);
  if (list.empty()) return true;
  std::string text = "Reference Pressure Needed: no known pressure reaches part of the model. Junctions that need a "
                     "reference pressure:";
  for (const ReferenceListEntry& e : list) {
    const int16_t index = ctx.Junctions->GetJctIndexFromNumber(e.Number);
    const CJctCommon* j = index > 0 ? ctx.Junctions->Junction(index) : nullptr;
    text += "\r\nJ" + std::to_string(e.Number);
    if (j != nullptr && !j->Name().empty()) text += " (" + j->Name() + ")";
    text += ": " + ReferenceSideText(e.Side);
  }
  if (ctx.Progress != nullptr) ctx.Progress->Unload();
  Message(text, msg::Exclamation);
  return false;
}

int16_t ProgramRun::Run(int16_t mode) {
  ctx_.Progress = options_.Progress;
  if (mode == RunMode::Start) {
    const std::string missing = MissingFluidMessage(model_.Records().SystemData);
    if (!missing.empty() || fluids_->FluidCount() < 1) {
      ctx_.SolverErrorCode = SolverError::General;
      ctx_.Run.OutputAvailable = false;
      if (ctx_.Progress != nullptr) ctx_.Progress->Unload();
      Message(missing.empty() ? std::string("The fluid of the model could not be read from its system properties.")
                              : missing,
              msg::Exclamation);
      return ctx_.SolverErrorCode;
    }
    const std::string undefined = UndefinedObjectsMessage(model_);
    if (!undefined.empty()) {
      ctx_.SolverErrorCode = SolverError::General;
      ctx_.Run.OutputAvailable = false;
      if (ctx_.Progress != nullptr) ctx_.Progress->Unload();
      Message(undefined, msg::Exclamation);
      return ctx_.SolverErrorCode;
    }
  }
  int16_t flag = 0;
  std::string text;
  RunSolver(ctx_, mode, flag, text);
  if (Converged() && ctx_.Steady.March != nullptr) {
    // Every pipe takes its leg's flow and its own solved end states.
    ctx_.Run.Services.TransferLegResultsToPipes(ctx_);
    if (outputs_) outputs_->Refresh();
  }
  ctx_.ResultsAvailable = Converged();
  return ctx_.SolverErrorCode;
}

void ProgramRun::BuildOutputWindow(OutputForm& form, OutputDriverState& state) {
  if (!outputs_) return;
  outputs_->BuildOutputWindow(form, state, model_.Scenarios(), &model_.Records().OutputPrefs, file_.get());
}

bool ProgramRun::Converged() const { return ctx_.SolverErrorCode == 0 && ctx_.Run.OutputAvailable; }

void ProgramRun::StoreSolutionControl() {
  SolutionControlRecord& r = model_.Records().SolutionControl;
  const float degR = r.IsothermalTempDegR;
  SolutionControlToRecord(ctx_.SolutionControl, r);
  r.IsothermalTempDegR = degR;
}

// ================================================================== the Analysis Run command

ModelAnalysisRun::ModelAnalysisRun(ProgramModel& model, ModelAnalysisRunSetup setup)
    : model_(model), setup_(std::move(setup)) {
  ProgramRunOptions options;
  options.ReferenceWindow = setup_.ReferenceWindow;
  options.Workspace = setup_.Workspace;
  options.BatchMode = setup_.BatchMode;
  options.AddBatchStatusLine = setup_.AddBatchStatusLine;
  options.BuildOutput = setup_.BuildOutput;
  display_ = std::make_unique<WindowIterationDisplay>(env_);
  options.Display = display_.get();
  run_ = std::make_unique<ProgramRun>(model_, options);
  SolverContext& ctx = run_->Context();

  const ScenarioLiveRecords& rec = model_.Records();
  prefs_.OutputToPrinter = rec.OutputPrefs.OutputToPrinter;
  prefs_.OutputToFile = rec.OutputPrefs.OutputToFile;

  solutionWindow_.App = &model_.App();
  solutionWindow_.Ui = setup_.Ui;
  solutionWindow_.SolutionControl = &ctx.SolutionControl;

  AppContext& app = model_.App();
  env_.App = &app;
  env_.Ui = setup_.Ui;
  env_.SolutionControl = &ctx.SolutionControl;
  env_.Run = &ctx.Run;
  env_.SolverErrorCode = &ctx.SolverErrorCode;
  env_.OutputPrefs = &prefs_;
  env_.SolutionWindow = &solutionWindow_;
  env_.ModelFileName = app.ModelFileTitle.empty() ? std::string("Untitled") : app.ModelFileTitle;
  env_.CurrentFolder = setup_.CurrentFolder;
  env_.BatchTextExport = setup_.BatchTextExport;
  env_.OptimizationLevel = rec.OptimizationControl.OptimizationLevel;
  env_.GoalSeekOn = rec.GscAccess == 1;
  ctx.Run.BatchMode = setup_.BatchMode;

  AnalysisRunHooks& h = env_.Hooks;
  h.RunSolver = [this](RunProgressSink& window, int16_t mode) {
    run_->Options().Progress = &window;
    run_->Run(mode);
  };
  h.HasChempakFluids = [this] {
    const int16_t method = model_.Records().SystemData.FluidPropertyMethod;
    return method == 2 || method == 3;
  };
  h.SaveModelFileAs = setup_.SaveModelFileAs;
  h.ClearResults = [this](bool first, bool second) {
    // The clear after a run that ends without results comes once the run
    // has marked its output unavailable: it is forced, so that a cancelled
    // run leaves neither results nor a results file behind.
    (void)first;
    ClearResultsOptions o;
    o.Force = true;
    o.ClearArchives = second;
    ClearResults(run_->Context(), o);
  };
  h.BuildOutput = setup_.BuildOutput;
  if (!h.BuildOutput && setup_.OutputWindow != nullptr && setup_.OutputState != nullptr) {
    h.BuildOutput = [this] { run_->BuildOutputWindow(*setup_.OutputWindow, *setup_.OutputState); };
  }
  h.ShowResultsWindow = setup_.ShowResultsWindow;
  h.ShowHistory = setup_.ShowHistory;
  h.ProcessEvents = setup_.ProcessEvents;
  h.WaitForEvents = setup_.WaitForEvents;
  h.Now = setup_.Now;
  h.SetupSolutionControl = [this] {
    SolverContext& c = run_->Context();
    SetupSolutionControl(c);
    SolutionSummaryInputs in;
    in.MaximumIterations = c.SolutionControl.MaximumIterations;
    in.LengthStepFeet = IsSpecified(c.SolutionControl.SegmentUnits) ? c.Tol.SectionLengthFt : 0.0f;
    in.SolverFlowRelaxation = c.Tol.FlowRelaxationSolver;
    in.SolverPresRelaxation = c.Tol.PresRelaxationSolver;
    in.GoalSeekOn = c.GscAccess == 1;
    in.OptimizationLevel = c.Run.OptimizationLevel;
    return in;
  };
}

ModelAnalysisRun::~ModelAnalysisRun() = default;

AnalysisRunOutcome ModelAnalysisRun::Start() {
  const AnalysisRunOutcome outcome = StartAnalysisRun(env_);
  // The run window is gone: the run reports to nothing any more.
  run_->Options().Progress = nullptr;
  run_->Context().Progress = nullptr;
  run_->StoreSolutionControl();
  return outcome;
}

// ================================================================== batch runs

std::vector<std::string> RunModelBatch(ProgramModelHost& host, const BatchRunOptions& options,
                                       ModelBatchSetup setup) {
  AppContext& app = host.Model().App();
  SolverRunState batchRun;
  int16_t code = 0;
  RunOutputPreferences prefs;
  Services scratchUi;
  AnalysisRunEnv env;
  env.App = &app;
  env.Ui = setup.Ui != nullptr ? setup.Ui : &scratchUi;
  env.Run = &batchRun;
  env.SolverErrorCode = &code;
  env.OutputPrefs = &prefs;
  env.CurrentFolder = options.LogFolder.string();
  env.Hooks.ExportOutputText = setup.ExportOutputText;

  BatchHooks hooks;
  BatchRun* current = nullptr;
  hooks.OpenModel = [&](const std::string& path) {
    if (!OpenModelFile(app, host, path)) return false;
    const ScenarioLiveRecords& rec = host.Model().Records();
    prefs.OutputToPrinter = rec.OutputPrefs.OutputToPrinter;
    prefs.OutputToFile = rec.OutputPrefs.OutputToFile;
    return true;
  };
  hooks.ModelReady = [&] {
    ProgramModel& m = host.Model();
    return m.Pipes().PipeCount() > 0 && MissingFluidMessage(m.Records().SystemData).empty() &&
           UndefinedObjectsMessage(m).empty();
  };
  hooks.SwitchOffModelOutput = [&] {
    host.Model().Records().OutputPrefs.OutputToPrinter = 0;
    host.Model().Records().OutputPrefs.OutputToFile = 0;
  };
  hooks.RunModel = [&]() {
    ModelAnalysisRunSetup s;
    s.Ui = env.Ui;
    s.BatchMode = true;
    s.ProcessEvents = setup.ProcessEvents;
    s.WaitForEvents = setup.WaitForEvents;
    s.CurrentFolder = env.CurrentFolder;
    s.BatchTextExport = env.BatchTextExport;
    s.AddBatchStatusLine = [&current](const std::string& line) {
      if (current != nullptr) current->AddBatchStatusLine(line);
    };
    ModelAnalysisRun command(host.Model(), s);
    AnalysisRunEnv& e = command.Env();
    e.ModelFileName = env.ModelFileName;
    e.OutputPrefs = &prefs;
    e.Hooks.ExportOutputText = env.Hooks.ExportOutputText;
    e.Hooks.SendBatchOutputAfterRun = env.Hooks.SendBatchOutputAfterRun;
    const AnalysisRunOutcome outcome = command.Start();
    code = command.Run().Context().SolverErrorCode;
    if (outcome != AnalysisRunOutcome::Results && code == 0) code = SolverError::General;
    batchRun.CancelledAtRunStart = command.Run().Context().Run.CancelledAtRunStart;
    batchRun.OutputAvailable = outcome == AnalysisRunOutcome::Results;
    return outcome;
  };
  BatchRun batch(env, hooks, setup.Output);
  current = &batch;
  return batch.Run(options);
}

}  // namespace korvi
