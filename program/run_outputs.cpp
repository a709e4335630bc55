#include "program/run_outputs.h"

#include <string>

#include "model/junctions/jct_collection.h"
#include "output/catalogue/output_catalogue.h"
#include "output/driver/output_driver.h"
#include "output/rows/transient_output_reader.h"
#include "output/services/scenario_results_files.h"
#include "output/services/solver_output_contexts.h"
#include "program/results_file_model.h"
#include "solver/run/transient_output.h"
#include "solver/solver_context.h"

namespace korvi {

namespace {

//! A scenario's results file as the output driver opens and reads it.
class ScenarioOutputFile final : public OutputResultsFile {
 public:
  ScenarioOutputFile(CScenarioManager& tree, const TransientControlRecord& tc, const UnitConverter* units,
                     const UnitState* unitState)
      : scenarios_(tree), model_(tc), file_(&model_, &scenarios_, units, unitState), reader_(file_) {}
  bool FileIsOpen() const override { return reader_.FileIsOpen(); }
  int16_t ScenarioIndexForFile() const override { return reader_.ScenarioIndexForFile(); }
  int32_t GetObjIndexFromTag(int32_t objectType, int16_t number) const override {
    return reader_.GetObjIndexFromTag(objectType, number);
  }
  float GetSingleValue(int32_t objectType, int32_t objectIndex, int16_t paramNumber, int32_t timeStep,
                       int16_t species) const override {
    return reader_.GetSingleValue(objectType, objectIndex, paramNumber, timeStep, species);
  }
  void OpenFile(bool steadyRun, int16_t scenario, bool clearAndRereadFileInfo) override {
    file_.OpenFile(steadyRun, scenario, clearAndRereadFileInfo);
  }
  int32_t CheckMultiScenFile(int32_t steps, int32_t saveInterval, float startTime, float timeStep) const override {
    return file_.CheckMultiScenFile(steps, saveInterval, startTime, timeStep);
  }
  void CloseFile(bool clearFileInfo) override { file_.CloseFile(clearFileInfo); }

 private:
  //! What reading needs of the run settings: the extended-time control.
  class ReadModel final : public TransientOutputModel {
   public:
    explicit ReadModel(const TransientControlRecord& tc) : tc_(tc) {}
    const TransientControlRecord& TransientControl() const override { return tc_; }

   private:
    TransientControlRecord tc_;
  };
  ScenarioResultsFiles scenarios_;
  ReadModel model_;
  mutable CTransientOutput file_;
  TransientOutputReader reader_;
};

}  // namespace

struct RunOutputs::Impl {
  Impl(SolverContext& ctx, PipeFlowRun& flow, RunJunctionModels& junctions, ReferenceDensities* densities,
       const ResultsFileSettings& settings)
      : ctx(ctx), contexts(ctx, flow, junctions, catalogues, densities), file(ctx, contexts.Junction, settings) {}
  SolverContext& ctx;
  OutputCatalogues catalogues;
  SolverOutputContexts contexts;
  RunResultsFileModel file;
};

RunOutputs::RunOutputs(SolverContext& ctx, PipeFlowRun& flow, RunJunctionModels& junctions,
                       ReferenceDensities* densities, const ResultsFileSettings& settings, CTransientOutput* file)
    : d_(std::make_unique<Impl>(ctx, flow, junctions, densities, settings)), file_(file) {
  d_->file.BindTotals(ctx.Run.Services);
  if (file_ != nullptr) file_->SetModel(&d_->file);
}

RunOutputs::~RunOutputs() {
  if (file_ != nullptr) file_->SetModel(nullptr);
  d_->ctx.Run.Services.ResultValues = nullptr;
}

SolverOutputContexts& RunOutputs::Contexts() { return d_->contexts; }

void RunOutputs::Refresh() { d_->contexts.Refresh(); }

void RunOutputs::BuildOutputWindow(OutputForm& form, OutputDriverState& state, CScenarioManager& scenarios,
                                   OutputScenarioList& list, CTransientOutput* file, const UnitConverter* units,
                                   const UnitState* unitState) {
  SolverContext& ctx = d_->ctx;
  d_->contexts.Refresh();
  OutputDriverInputs in;
  in.Form = &form;
  in.ScenarioMgr = &list;
  CScenarioManager* tree = &scenarios;
  const TransientControlRecord tc = ctx.Run.TransientControl;
  in.NewResultsFile = [tree, tc, units, unitState]() -> std::shared_ptr<OutputResultsFile> {
    return std::make_shared<ScenarioOutputFile>(*tree, tc, units, unitState);
  };
  std::unique_ptr<TransientOutputReader> active;
  if (file != nullptr) {
    active = std::make_unique<TransientOutputReader>(*file);
    in.ActiveResultsFile = active.get();
  }
  in.AnalysisType = ctx.AnalysisType;
  in.Pipes = ctx.Pipes;
  in.Junctions = ctx.Junctions;
  in.OutputValues = &d_->contexts.Junction;
  in.Units = ctx.Units;
  in.General.LegCount = ctx.LegCount();
  in.General.GscAccess = ctx.GscAccess;
  in.General.OptimizationLevel = ctx.Run.OptimizationLevel;
  in.General.ScenarioMgr = &list;
  JunctionCollection* jcts = ctx.Junctions;
  in.General.JunctionTypeCount = [jcts](int16_t type) -> int32_t {
    return jcts != nullptr ? jcts->JunctionTypeCount(type) : 0;
  };
  int32_t step = -1;
  BuildOutput(state, in, false, true, true, step);
}

}  // namespace korvi
