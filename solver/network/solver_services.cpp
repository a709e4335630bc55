#include "solver/network/solver_services.h"

#include <cmath>

#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe_collection.h"
#include "solver/network/jct_roles.h"
#include "solver/network/flow_paths.h"
#include "solver/solver_context.h"

namespace korvi {

void SetPipeFlowsFromLegs(SolverContext& ctx, int16_t legIndex) {
  if (ctx.Pipes == nullptr) return;
  for (int16_t i = legIndex == 0 ? 1 : legIndex; i <= (legIndex == 0 ? ctx.LegCount() : legIndex); ++i) {
    if (!ctx.Legs.Valid(i)) continue;
    const CLegObject& leg = ctx.Legs[static_cast<std::size_t>(i)];
    for (int16_t k = 1; k <= leg.NumPipes(); ++k) {
      CPipe* p = ctx.Pipes->Pipe(leg.PipeIndex(k));
      if (p != nullptr) p->OutputFlowPipe = leg.PipeIndexSigned(k) < 0 ? -leg.FlowLeg : leg.FlowLeg;
    }
  }
}

void NumberPressureEquations(SolverContext& ctx) {
  ctx.PressureEquationCount = 0;
  ctx.PressureEquationJunctions.Clear();
  if (ctx.Junctions == nullptr) return;
  for (int16_t j = 1; j <= ctx.Junctions->JunctionCount(); ++j) {
    CJctCommon& jc = *ctx.Junctions->Junction(j);
    jc.JctEqnNumber = 0;
    if (jc.NumOpenLegsAtJct() == 0 || IsJunctionPressureKnown(ctx, j) || IsTopLegEndJunction(ctx, j)) continue;
    jc.JctEqnNumber = static_cast<int16_t>(++ctx.PressureEquationCount);
    ctx.PressureEquationJunctions.Add(j);
  }
}

void InitializeRelaxation(SolverContext& ctx, bool showAutomatic) {
  (void)showAutomatic;
  const SolutionControlSettings& sc = ctx.SolutionControl;
  if (sc.RelaxationType != 0) {
    ctx.Tol.FlowRelaxationSolver = sc.FlowRelaxation;
    ctx.Tol.PresRelaxationSolver = sc.PresRelaxation;
  } else {
    ctx.Tol.FlowRelaxationSolver = 0.5f;
    ctx.Tol.PresRelaxationSolver = 0.5f;
    // A working compressor that does not fix its flow makes the flows swing
    // with its curve: the automatic flow relaxation is then 0.1.
    const int16_t n = ctx.Junctions != nullptr ? ctx.Junctions->JunctionCount() : 0;
    for (int16_t j = 1; j <= n; ++j) {
      const CJctCommon* jc = ctx.Junctions->Junction(j);
      if (jc == nullptr || jc->JctType != JctTypeNum::Compressor) continue;
      if (!IsJunctionOpen(ctx, j) || IsFlowControlledCompressor(ctx, j)) continue;
      ctx.Tol.FlowRelaxationSolver = 0.1f;
      break;
    }
  }
  if (sc.FlowTolType != 0) ctx.Tol.FlowRelTolSolver = sc.FlowRelTol;
}

double FlowParameterFromMach(double mach, double gamma, double z, double r) {
  if (mach == 0.0 || gamma <= 1.0 || z * r <= 0.0) return 0.0;
  const double m = mach > 1.0 ? 1.0 : mach;
  const double expo = -(gamma + 1.0) / (2.0 * (gamma - 1.0));
  return m * std::sqrt(gamma / (z * r)) * std::sqrt(0.0413458118607384) *
         std::pow(1.0 + (gamma - 1.0) / 2.0 * m * m, expo) / (0.08333333 * 0.08333333);
}

}  // namespace korvi
