#include "solver/network/archived_results_setup.h"

#include <exception>

#include "solver/network/connectivity.h"
#include "solver/network/flow_paths.h"
#include "solver/network/model_initialization.h"
#include "solver/network/model_status.h"
#include "solver/network/setup_model.h"
#include "solver/network/solver_services.h"
#include "solver/network/sum_legs.h"
#include "solver/pipeflow/pipe_flow_run.h"
#include "solver/solver_context.h"

namespace korvi {

void ArchivedResultsServices::InitializeModel(SolverContext& ctx) {
  PipeFlowRun run(ctx);
  ::korvi::InitializeModel(run.Legs(), InitializationSteps{}, false);
}

std::string PrepareScenarioResultsSetup(SolverContext& ctx, ArchivedResultsServices& services) {
  ctx.SolverErrorCode = 0;
  if (!services.CurrentScenarioHasData()) return {};
  std::string step;
  try {
    step = "Setting connection data";
    services.UpdateAllConnections();
    step = "Setting up arrays and status";
    UpdateGravityConstant(ctx);
    SetupAllInitialSolverData(ctx, services.MainWindowAnalysisType() == 1 ? -1 : 0, true);
    step = "Setting up model to run";
    SetupModel(ctx, true, false, true);
    if (ctx.SolverErrorCode != 0) return step;
    step = "Checking configuration";
    CheckFlowPathsAndSetTopLegs(ctx);
    if (services.OptimizationType() > 1) {
      step = "Setting the pipe costs";
      services.SetPipeCosts();
      step = "Setting the junction costs";
      services.SetJunctionCosts();
    }
    step = "Setting the equations";
    NumberPressureEquations(ctx);
    if (ctx.GscAccess == 1) services.SetupGoalSeek(step);
  } catch (const std::exception&) {
    return step;
  }
  return {};
}

namespace {
// Runs one printing step; a failure is skipped while the run's error
// trapping is on and passes to the caller otherwise.
template <typename Step>
void TrappedStep(SolverContext& ctx, Step&& step) {
  if (!ctx.RunErrorTrapping) {
    step();
    return;
  }
  try {
    step();
  } catch (const std::exception&) {
  }
}
}  // namespace

void PrepareModelForPrinting(SolverContext& ctx, ArchivedResultsServices& services) {
  if (services.ModelReady()) {
    TrappedStep(ctx, [&] { SetupAllInitialSolverData(ctx, 1, true); });
    TrappedStep(ctx, [&] { SetupModel(ctx, true, false, true); });
    TrappedStep(ctx, [&] { CheckFlowPathsAndSetTopLegs(ctx); });
    TrappedStep(ctx, [&] { services.InitializeModel(ctx); });
    TrappedStep(ctx, [&] { AssignLegFlowGroups(ctx); });
    TrappedStep(ctx, [&] { MarkFlowSetGroups(ctx); });
  } else {
    TrappedStep(ctx, [&] { SetConnectionIndices(ctx, 0, 0); });
    TrappedStep(ctx, [&] { SetModelStatus(ctx, false, false, true); });
  }
}

}  // namespace korvi
