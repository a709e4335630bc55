#include "solver/network/select_connected.h"

#include <vector>

#include "common/text/not_specified.h"
#include "model/junctions/fittings/jct_branch.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe_collection.h"
#include "solver/network/connectivity.h"
#include "solver/network/jct_roles.h"
#include "solver/network/selection_workspace.h"
#include "solver/solver_context.h"

namespace korvi {

namespace T = JctTypeNum;

namespace {

CPipe* PipeAt(const SolverContext& ctx, int16_t i) {
  return ctx.Pipes != nullptr && i >= 1 && i <= ctx.Pipes->PipeCount() ? ctx.Pipes->Pipe(i) : nullptr;
}

//! A tank, an assigned pressure or a branch with a boundary flow.
bool StopsSpread(const CJctCommon& j) {
  if (j.JctType == T::Tank || j.JctType == T::PressureKnown) return true;
  return j.JctType == T::Branch && j.JBranch() != nullptr && j.JBranch()->BoundaryFlow() != 0.0f &&
         IsSpecified(j.JBranch()->BoundaryFlowUnits);
}

}  // namespace

void SelectLegObjects(SolverContext& ctx, int16_t legIndex, int16_t mode) {
  if (!ctx.Legs.Valid(legIndex)) return;
  const CLegObject& leg = ctx.Legs[static_cast<std::size_t>(legIndex)];
  const auto selectJct = [&](int16_t jx) {
    CJctCommon* j = SolverJct(ctx, jx);
    if (mode == SelectMode::Pipes || j == nullptr) return;
    if (mode == SelectMode::ObjectEnds || (j->NumLegsAtJct() <= 2 && !StopsSpread(*j))) j->Selected = -1;
  };
  int16_t reached = leg.FirstJctIndex();
  selectJct(reached);
  for (int16_t k = 1; k <= leg.NumPipes(); ++k) {
    CPipe* p = PipeAt(ctx, leg.PipeIndex(k));
    if (p == nullptr) break;
    if (mode != SelectMode::Junctions) p->Selected = true;
    reached = (reached == 0 || p->UpstreamJctIndex == reached) ? p->DownstreamJctIndex : p->UpstreamJctIndex;
    if (reached == 0) break;
    selectJct(reached);
  }
}

void SelectThroughTwoLegJunctions(SolverContext& ctx, int16_t legIndex, int16_t jctIndex, int16_t mode) {
  std::vector<char> visited(static_cast<std::size_t>(ctx.LegCount()) + 1, 0);
  int16_t previous = legIndex, current = jctIndex;
  for (;;) {
    const CJctCommon* j = SolverJct(ctx, current);
    if (j == nullptr || j->NumLegsAtJct() != 2) return;
    const int16_t next = j->LegsAtJct(1) == previous ? j->LegsAtJct(2) : j->LegsAtJct(1);
    if (!ctx.Legs.Valid(next) || visited[static_cast<std::size_t>(next)]) return;
    if (StopsSpread(*j)) return;
    SelectLegObjects(ctx, next, mode);
    visited[static_cast<std::size_t>(next)] = 1;
    previous = next;
    const int16_t other = ctx.Legs[static_cast<std::size_t>(next)].GetOtherJctIndex(current);
    if (other == current) return;
    current = other;
  }
}

void SelectConnectedObjects(SolverContext& ctx, int16_t mode) {
  if (ctx.Workspace == nullptr) return;
  const std::vector<int16_t> pipes = ctx.Workspace->SelectedPipeList();
  const std::vector<int16_t> jcts = ctx.Workspace->SelectedJunctionList();
  if (pipes.empty() && jcts.empty()) return;
  const int16_t nj = ctx.Junctions != nullptr ? ctx.Junctions->JunctionCount() : 0;
  std::vector<int16_t> saved(static_cast<std::size_t>(nj) + 1, 0);
  if (ctx.ResultsAvailable)
    for (int16_t j = 1; j <= nj; ++j) saved[static_cast<std::size_t>(j)] = ctx.Junctions->Junction(j)->GetJctState();
  SetConnectionIndices(ctx, 0, 0);
  DetermineConnectivityWithMessage(ctx, true, false);
  if (ctx.LegCount() == 0) return;
  if (ctx.ResultsAvailable)
    for (int16_t j = 1; j <= nj; ++j) ctx.Junctions->Junction(j)->PutJctState(saved[static_cast<std::size_t>(j)]);
  for (int16_t i : pipes)
    if (CPipe* p = PipeAt(ctx, i)) p->Selected = false;
  for (int16_t i : jcts)
    if (CJctCommon* j = SolverJct(ctx, i)) j->Selected = 0;
  const auto throughLeg = [&](int16_t leg) {
    SelectLegObjects(ctx, leg, mode);
    const CLegObject& l = ctx.Legs[static_cast<std::size_t>(leg)];
    SelectThroughTwoLegJunctions(ctx, leg, l.FirstJctIndex(), mode);
    SelectThroughTwoLegJunctions(ctx, leg, l.LastJctIndex(), mode);
  };
  for (int16_t i : pipes) {
    const CPipe* p = PipeAt(ctx, i);
    if (p != nullptr && ctx.Legs.Valid(p->PipeInWhichLeg)) throughLeg(p->PipeInWhichLeg);
  }
  for (int16_t i : jcts) {
    CJctCommon* j = SolverJct(ctx, i);
    if (j == nullptr) continue;
    if (mode != SelectMode::Pipes) j->Selected = -1;
    if (j->NumLegsAtJct() == 0) {
      if (ctx.Legs.Valid(j->JctInWhichLeg)) throughLeg(j->JctInWhichLeg);
      continue;
    }
    for (int16_t k = 1; k <= j->NumLegsAtJct(); ++k) {
      const int16_t leg = j->LegsAtJct(k);
      if (!ctx.Legs.Valid(leg)) continue;
      SelectLegObjects(ctx, leg, mode);
      const CLegObject& l = ctx.Legs[static_cast<std::size_t>(leg)];
      const int16_t far = l.FirstJctIndex() == i ? l.LastJctIndex() : l.FirstJctIndex();
      SelectThroughTwoLegJunctions(ctx, leg, far, mode);
    }
  }
  ctx.Workspace->RebuildSelectionLists();
  ctx.Workspace->UpdateWorkspaceGraphics();
}

}  // namespace korvi
