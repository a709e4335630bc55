#include "solver/pipeflow/leg_pressures.h"

#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "solver/solver_context.h"

namespace korvi {

void BuildSolverPipes(const SolverContext& ctx, OneBased<SolverPipe>& pipes) {
  const int16_t n = ctx.Pipes != nullptr ? ctx.Pipes->PipeCount() : 0;
  pipes.Resize(static_cast<std::size_t>(n));
  for (int16_t i = 1; i <= n; ++i) {
    const CPipe* p = ctx.Pipes->Pipe(i);
    if (p == nullptr) continue;
    pipes[i] = SolverPipeFromModel(*p, i);
    if (static_cast<std::size_t>(i) <= ctx.PipeLossK.Count()) pipes[i].LossK = ctx.PipeLossK[i];
  }
}

void LegPressureSolver::MarchLeg(int16_t, double, double& pressureOut, bool& choked, int16_t&, float) {
  pressureOut = -1.0;
  choked = false;
}

void LegPressureSolver::CalcLegEndPressures(int16_t, int16_t, int16_t) {}

void LegPressureSolver::IterateLegInletPressure(double, int16_t, int16_t& restartPipe) { restartPipe = 0; }

void LegPressureSolver::ResetLegChokeStatus(int16_t, int16_t, int16_t) {}

void LegPressureSolver::SetControlledInletStagnationPressure(int16_t, int16_t, int16_t) {}

void LegPressureSolver::CalcLegFlowFromPressures(int16_t legIndex, double& newFlow) {
  newFlow = ctx_.Legs[legIndex].FlowLeg;
}

double LegPressureSolver::SumLegCompressorPressureRise(int16_t, double) { return 0.0; }

}  // namespace korvi
