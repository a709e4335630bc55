#include "solver/network/solver_reset.h"

#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe_collection.h"
#include "solver/network/connectivity.h"
#include "solver/solver_context.h"

namespace korvi {

namespace T = JctTypeNum;

void ClearSolverArrays(SolverContext& ctx) {
  ctx.JctCurveConstsSolver.Clear();
  ctx.PressureEquationJunctions.Clear();
  ctx.PressureEquationCount = 0;
  for (auto* a : {&ctx.PipeLossK, &ctx.PipeInletJctKIn, &ctx.PipeInletJctKOut, &ctx.PipeOutletJctKOut,
                  &ctx.PipeOutletJctKIn, &ctx.JctExitPressure, &ctx.PipeInletJctDT, &ctx.PipeOutletJctDT})
    a->Clear();
  ctx.SolverWarningLines.clear();
  ctx.SolverErrorDetail.clear();
  ctx.BoundaryJctFlag.Clear();
  ctx.LastSpeciesConc.Clear();
  ctx.Steady.IterationHistory.Clear();
  ctx.Steady.IterationHistoryIndex = 0;
  ctx.ClampedPipeEnds.clear();
  ClearLegs(ctx);
  const int16_t nj = ctx.Junctions != nullptr ? ctx.Junctions->JunctionCount() : 0;
  for (int16_t j = 1; j <= nj; ++j) {
    CJctCommon& jc = *ctx.Junctions->Junction(j);
    jc.ClearTransientMessages();
    jc.ClearOutput();
    jc.SpecialConditionSolver = jc.SpecialCondition();
  }
  const int16_t np = ctx.Pipes != nullptr ? ctx.Pipes->PipeCount() : 0;
  for (int16_t i = 1; i <= np; ++i) {
    CPipe& p = *ctx.Pipes->Pipe(i);
    p.ClearOutput();
    p.SpecialConditionSolver = p.SpecialCondition();
  }
  ctx.LastElapsedTimeRefresh = 0.0f;
}

void ResetJunctionAndPipeStatus(SolverContext& ctx, bool clearClosedBy) {
  const int16_t nj = ctx.Junctions != nullptr ? ctx.Junctions->JunctionCount() : 0;
  for (int16_t j = 1; j <= nj; ++j) {
    CJctCommon& jc = *ctx.Junctions->Junction(j);
    jc.ModelStatus = 0;
    if (jc.JctType == T::ControlValve || jc.JctType == T::CheckValve) jc.PutJctState(0);
    if (jc.JctType == T::ReliefValve) jc.PutJctState(1);
    if (clearClosedBy && jc.JctType != T::DeadEnd) jc.JctClosedBy.clear();
  }
  const int16_t np = ctx.Pipes != nullptr ? ctx.Pipes->PipeCount() : 0;
  for (int16_t i = 1; i <= np; ++i) {
    CPipe& p = *ctx.Pipes->Pipe(i);
    p.ModelStatus = 0;
    if (clearClosedBy) p.PipeClosedBy.clear();
  }
}

int16_t GetNumberOfLegs(const SolverContext& ctx) { return ctx.LegCount(); }

}  // namespace korvi
