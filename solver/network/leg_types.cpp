#include "solver/network/leg_types.h"

#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe_collection.h"
#include "platform/run_progress.h"
#include "solver/network/jct_roles.h"
#include "solver/solver_context.h"

namespace korvi {

namespace T = JctTypeNum;
namespace L = LegTypeNum;

namespace {
CPipe* PipeAt(const SolverContext& ctx, int16_t i) {
  return ctx.Pipes != nullptr && i >= 1 && i <= ctx.Pipes->PipeCount() ? ctx.Pipes->Pipe(i) : nullptr;
}
}  // namespace

void DetermineLegTypes(SolverContext& ctx, bool showProgress) {
  if (showProgress && ctx.Progress != nullptr && ctx.Progress->Visible())
    ctx.Progress->AddLine("Determining status...");
  for (int16_t i = 1; i <= ctx.LegCount(); ++i) {
    CLegObject& leg = ctx.Legs[static_cast<std::size_t>(i)];
    leg.LegType = L::Var;
    const int16_t first = leg.FirstJctIndex(), last = leg.LastJctIndex();
    const CJctCommon* fj = SolverJct(ctx, first);
    const CJctCommon* lj = SolverJct(ctx, last);
    if (fj != nullptr && fj->JctType == T::ControlValve) {
      if (IsControllingPressureSustainingValve(ctx, first)) leg.LegType = L::DepDir;
      else if (IsControllingFlowControlValve(ctx, first)) leg.LegType = L::SetInt;
    }
    if (lj != nullptr && lj->JctType == T::ControlValve) {
      if (IsControllingPressureReducingValve(ctx, last)) leg.LegType = L::DepDir;
      else if (IsControllingFlowControlValve(ctx, last)) leg.LegType = L::SetInt;
    }
    if (fj != nullptr && fj->JctType == T::Compressor && IsControllingSuctionPressureCompressor(ctx, first))
      leg.LegType = L::DepDir;
    if (lj != nullptr && lj->JctType == T::Compressor && IsControllingDischargePressureCompressor(ctx, last))
      leg.LegType = L::DepDir;

    int16_t j = first;
    int16_t current = 0;
    {
      const CPipe* p1 = PipeAt(ctx, leg.PipeIndex(1));
      current = p1 != nullptr && (p1->UpstreamJctIndex == j || p1->DownstreamJctIndex == j) ? leg.PipeIndex(1)
                                                                                          : leg.LastPipeIndex(false);
    }
    int16_t legStatus = 0;
    if (const CPipe* cp = PipeAt(ctx, current); cp != nullptr && !cp->PipeClosedBy.empty()) {
      leg.LegType = L::Closed;
      legStatus = 8;
    }
    // Guards the walk against a registration that loops.
    for (int32_t guard = 0; guard <= 2 * leg.NumPipes() + 2; ++guard) {
      CJctCommon* jc = SolverJct(ctx, j);
      if (jc != nullptr) {
        const int16_t rk = GetJunctionReliefValveType(ctx, j);
        if ((rk == 1 || rk == 2) && jc->GetJctState() == 1 && leg.LegType != L::Closed) {
          if (rk == 1 && jc->ModelStatus == 0 && jc->SpecialConditionSolver == 0) leg.LegType = L::Closed;
          if (rk == 2 && jc->ModelStatus == 0) leg.LegType = L::Closed;
        } else if (leg.LegType != L::Closed) {
          if (IsNoFlowJunction(ctx, j)) leg.LegType = L::Closed;
          else if (jc->JctType == T::FlowKnown) leg.LegType = L::SetExt;
          else if (IsFlowControlledCompressor(ctx, j)) leg.LegType = L::SetInt;
        }
        if (jc->NumLegsAtJct() >= jc->NumberOfPipes()) {
          if (jc->NumLegsAtJct() <= 1) {
            jc->SolutionStatus = IsJunctionPressureKnown(ctx, j) ? 0 : legStatus;
          } else {
            bool othersClosed = true;
            for (int16_t k = 1; k <= jc->NumLegsAtJct(); ++k) {
              const int16_t other = jc->LegsAtJct(k);
              if (other == i || !ctx.Legs.Valid(other)) continue;
              if (ctx.Legs[static_cast<std::size_t>(other)].LegType != L::Closed) othersClosed = false;
            }
            jc->SolutionStatus = othersClosed ? legStatus : 0;
          }
        }
      }
      if (j == last || current <= 0) break;
      CPipe* cp = PipeAt(ctx, current);
      if (cp == nullptr) break;
      cp->SolutionStatus = legStatus;
      j = cp->GetOtherJctIndex(j);
      jc = SolverJct(ctx, j);
      if (jc == nullptr) break;
      if (jc->NumLegsAtJct() == 0) {
        jc->SolutionStatus = legStatus;
        current = jc->PipeIndex(1) == current ? jc->PipeIndex(2) : jc->PipeIndex(1);
      } else if (leg.LegType >= L::Closed || jc->NumOpenLegsAtJct() != 0) {
        if (jc->NumLegsAtJct() == jc->NumberOfPipes()) jc->SolutionStatus = legStatus;
        current = 0;
      } else {
        jc->SolutionStatus = legStatus;
        int16_t next = 0;
        for (int16_t k = 1; k <= jc->NumberOfPipes(); ++k) {
          const int16_t q = jc->GetConnectedPipeIndex(k, false);
          const CPipe* qp = PipeAt(ctx, q);
          if (q != current && qp != nullptr && qp->PipeInWhichLeg == i) {
            next = q;
            break;
          }
        }
        current = next;
      }
    }
  }
}

}  // namespace korvi
