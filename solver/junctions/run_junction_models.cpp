#include "solver/junctions/run_junction_models.h"

#include "solver/pipeflow/pipe_flow_run.h"
#include "solver/solver_context.h"

namespace korvi {

void RunJunctionModels::AttachPipeFlow(PipeFlowRun& run) {
  Env.Fluid = &run.Fluid();
  Env.Flow = &run.Flow();
  Env.Failures = &run.Flow().Failures();
}

void RunJunctionModels::Install() { Env.Ctx.Steady.JunctionModels = &Steady; }

}  // namespace korvi
