#include "program/run_outputs.h"

#include <string>

#include "model/junctions/jct_collection.h"
#include "output/catalogue/output_catalogue.h"
#include "output/driver/output_driver.h"
#include "output/rows/transient_output_reader.h"
#include "output/services/scenario_results_files.h"
#include "output/services/solver_output_contexts.h"
#include "program/output_assembly.h"
#include "program/results_file_model.h"
#include "solver/run/transient_output.h"
#include "solver/solver_context.h"

namespace korvi {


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
                                   const OutputSettingsRecord* settings, CTransientOutput* file) {
  d_->contexts.Refresh();
  OutputDriverInputs in;
  FillOutputDriverInputs(in, d_->ctx, d_->contexts, form, state, &scenarios, settings, file);
  int32_t step = -1;
  BuildOutput(state, in, false, true, true, step);
}

}  // namespace korvi
