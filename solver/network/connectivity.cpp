#include "solver/network/connectivity.h"

#include <vector>

#include "common/text/not_specified.h"
#include "model/junctions/fittings/jct_branch.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "model/junctions/valves/jct_relief_valve.h"
#include "model/pipes/pipe_collection.h"
#include "platform/run_progress.h"
#include "solver/network/jct_roles.h"
#include "solver/network/network_jct_queries.h"
#include "solver/solver_context.h"

namespace korvi {

namespace T = JctTypeNum;

namespace {

int16_t PipeCount(const SolverContext& ctx) { return ctx.Pipes != nullptr ? ctx.Pipes->PipeCount() : 0; }
int16_t JctCount(const SolverContext& ctx) { return ctx.Junctions != nullptr ? ctx.Junctions->JunctionCount() : 0; }
CPipe* PipeAt(const SolverContext& ctx, int16_t i) {
  return ctx.Pipes != nullptr && i >= 1 && i <= ctx.Pipes->PipeCount() ? ctx.Pipes->Pipe(i) : nullptr;
}
bool PipeOpen(const CPipe& p) { return p.PipeClosedBy.empty(); }
bool JctOpen(const CJctCommon& j) { return j.JctClosedBy.empty(); }

bool Has3Slots(int16_t type) { return type == T::TeeWye || type == T::ThreeWayValve; }

int16_t ReliefKind(const CJctCommon& j) { return j.JReliefValve() != nullptr ? j.JReliefValve()->ValveType : 0; }

//! A junction kind that orients a leg: control valve, compressor, internal
//! relief valve, single-pipe inflow.
bool OrientingJct(const CJctCommon* j) {
  if (j == nullptr) return false;
  switch (j->JctType) {
    case T::ControlValve:
    case T::Compressor: return true;
    case T::ReliefValve: return ReliefKind(*j) == 1;
    case T::FlowKnown: return j->SpecificJunctionType()->Position() == 0 && j->NumberOfPipes() == 1;
    default: return false;
  }
}

struct BuildState {
  SolverContext& ctx;
  bool includeClosed;
  std::vector<char> pipeMark, jctMark;  // index 0 unused
};

//! A pending set of legs to start at junction N: the pipes leaving N in its
//! stored order, from position k on.
struct Frame {
  int16_t jct = 0;
  int16_t fromPipe = 0;
  int16_t k = 1;
};

void NotePump(BuildState& st, CLegObject& leg, int16_t jctIndex) {
  if (GetCompressorControlStatus(st.ctx, jctIndex) >= 1 && GetCompressorControlStatus(st.ctx, jctIndex) <= 3)
    leg.IsAPumpInLeg = true;
}

void AddPipeToLeg(BuildState& st, CLegObject& leg, int16_t pipeIndex, int16_t fromJct, bool& reversedSeen) {
  CPipe& p = *PipeAt(st.ctx, pipeIndex);
  if (fromJct == 0 || p.UpstreamJctIndex == fromJct) {
    leg.AddPipe(p.Number(), pipeIndex);
  } else {
    leg.AddPipe(p.Number(), static_cast<int16_t>(-pipeIndex));
    reversedSeen = true;
  }
  st.pipeMark[pipeIndex] = 1;
  if (!PipeOpen(p)) leg.LegType = LegTypeNum::Closed;
}

bool UsablePipe(const BuildState& st, int16_t pipeIndex) {
  const CPipe* p = PipeAt(st.ctx, pipeIndex);
  return p != nullptr && !st.pipeMark[pipeIndex] && (st.includeClosed || PipeOpen(*p));
}

//! Builds one leg from \p s along \p p; returns the frame of legs to start at
//! its end junction (jct 0 when none).
Frame BuildOneLeg(BuildState& st, int16_t s, int16_t p) {
  SolverContext& ctx = st.ctx;
  ctx.Legs.Add(CLegObject{});
  const auto legNumber = ctx.Legs.Count();
  CLegObject& leg = ctx.Legs[legNumber];
  bool reversedSeen = false;
  Frame next;
  if (s > 0) {
    leg.AddJct(ctx.Junctions->Junction(s)->Number(), s, 0);
    st.jctMark[s] = 1;
    NotePump(st, leg, s);
  }
  if (p > 0) AddPipeToLeg(st, leg, p, s, reversedSeen);
  int16_t prev = s, current = p;
  for (;;) {
    const CPipe* cp = PipeAt(ctx, current);
    const int16_t n = cp == nullptr ? 0 : (prev == 0 ? cp->DownstreamJctIndex : cp->GetOtherJctIndex(prev));
    if (n <= 0) break;
    const CJctCommon& nj = *ctx.Junctions->Junction(n);
    leg.AddJct(nj.Number(), n, current);
    st.jctMark[n] = 1;
    NotePump(st, leg, n);
    if (IsLegEndJunction(ctx, n, st.includeClosed) || nj.NumberOfPipes() == 1) {
      next = Frame{n, current, 1};
      break;
    }
    int16_t nextPipe = 0;
    for (int16_t k = 1; k <= nj.NumberOfPipes(); ++k) {
      const int16_t q = nj.GetConnectedPipeIndex(k, false);
      if (q != current && UsablePipe(st, q)) {
        nextPipe = q;
        break;
      }
    }
    if (nextPipe == 0) break;
    AddPipeToLeg(st, leg, nextPipe, n, reversedSeen);
    prev = n;
    current = nextPipe;
  }
  // Orientation: legs pass control valves, compressors, internal relief
  // valves and inflows in the drawn direction of the adjacent pipe.
  if (leg.NumPipes() > 0) {
    const bool firstNeg = leg.PipeIndexSigned(1) < 0;
    const bool lastNeg = leg.LastPipeIndex(true) < 0;
    bool reverse = firstNeg && lastNeg;
    if (!reverse && firstNeg) reverse = OrientingJct(SolverJct(ctx, leg.FirstJctIndex()));
    if (!reverse && lastNeg) reverse = OrientingJct(SolverJct(ctx, leg.LastJctIndex()));
    if (!reverse && reversedSeen) {
      for (int16_t k = 1; k <= leg.NumPipes() && !reverse; ++k) {
        const CJctCommon* j = SolverJct(ctx, leg.JctIndex(k));
        reverse = leg.PipeIndexSigned(k) < 0 && j != nullptr && j->JctType == T::Compressor;
      }
    }
    if (reverse) leg.ReverseLeg();
  }
  return next;
}

//! BuildLeg with its legs that start at end junctions, depth first, on an
//! explicit stack.
void BuildLeg(BuildState& st, int16_t s, int16_t p) {
  std::vector<Frame> stack;
  Frame f = BuildOneLeg(st, s, p);
  if (f.jct > 0) stack.push_back(f);
  while (!stack.empty()) {
    Frame& top = stack.back();
    const CJctCommon& nj = *st.ctx.Junctions->Junction(top.jct);
    int16_t found = 0;
    while (top.k <= nj.NumberOfPipes() && found == 0) {
      const int16_t q = nj.GetConnectedPipeIndex(top.k, true);
      ++top.k;
      if (q < 0 && -q != top.fromPipe && UsablePipe(st, static_cast<int16_t>(-q))) found = static_cast<int16_t>(-q);
    }
    if (found == 0) {
      stack.pop_back();
      continue;
    }
    const int16_t at = top.jct;
    Frame child = BuildOneLeg(st, at, found);
    if (child.jct > 0) stack.push_back(child);
  }
}

bool AllMarked(const BuildState& st) {
  for (std::size_t i = 1; i < st.pipeMark.size(); ++i)
    if (!st.pipeMark[i]) return false;
  for (std::size_t i = 1; i < st.jctMark.size(); ++i)
    if (!st.jctMark[i]) return false;
  return true;
}

void PassRest(BuildState& st, bool skipClosed) {
  SolverContext& ctx = st.ctx;
  for (int16_t i = 1; i <= PipeCount(ctx); ++i) {
    if (st.pipeMark[i]) continue;
    const CPipe& p = *PipeAt(ctx, i);
    if (skipClosed && !PipeOpen(p)) continue;
    BuildLeg(st, p.UpstreamJctIndex, i);
  }
  for (int16_t j = 1; j <= JctCount(ctx); ++j) {
    if (st.jctMark[j]) continue;
    const CJctCommon& jc = *ctx.Junctions->Junction(j);
    if (skipClosed && !JctOpen(jc)) continue;
    if (jc.NumberOfPipes() == 0) {
      BuildLeg(st, j, 0);
      continue;
    }
    for (int16_t k = 1; k <= jc.NumberOfPipes(); ++k) {
      const int16_t q = jc.GetConnectedPipeIndex(k, false);
      if (q > 0 && q <= PipeCount(ctx) && !st.pipeMark[q]) BuildLeg(st, j, q);
    }
  }
}

void RegisterLegs(SolverContext& ctx) {
  for (int16_t j = 1; j <= JctCount(ctx); ++j) ctx.Junctions->Junction(j)->AddLegToJct(0, true);
  for (int16_t i = 1; i <= ctx.LegCount(); ++i) {
    const CLegObject& leg = ctx.Legs[static_cast<std::size_t>(i)];
    const bool closed = leg.LegType == LegTypeNum::Closed;
    const int16_t first = leg.FirstJctIndex();
    if (CJctCommon* f = SolverJct(ctx, first)) {
      const bool hadLeg = f->JctInWhichLeg >= 1;
      f->AddLegToJct(static_cast<int16_t>(-i), false);
      if (!(closed && hadLeg)) {
        if (f->NumLegsAtJct() == 1) {
          f->JctInWhichLeg = i;
          f->LegPositionIndex = 0;
        } else {
          f->JctInWhichLeg = 0;
          f->LegPositionIndex = -1;
        }
      }
      if (closed) ++f->NumClosedLegsAtJct;
    }
    const int16_t last = leg.LastJctIndex();
    if (CJctCommon* l = SolverJct(ctx, last); l != nullptr && leg.NumJcts() > 1) {
      const bool hadLeg = l->JctInWhichLeg >= 1;
      l->AddLegToJct(i, false);
      if (!(closed && hadLeg)) {
        if (l->NumLegsAtJct() == 1) {
          l->JctInWhichLeg = i;
          l->LegPositionIndex = leg.StartingJctMissing ? leg.NumJcts() : static_cast<int16_t>(leg.NumJcts() - 1);
        } else if (last != first) {
          l->JctInWhichLeg = 0;
          l->LegPositionIndex = -1;
        }
      }
      if (closed) ++l->NumClosedLegsAtJct;
    }
    for (int16_t k = 1; k <= leg.NumPipes(); ++k) {
      if (CPipe* p = PipeAt(ctx, leg.PipeIndex(k))) {
        p->PipeInWhichLeg = i;
        p->LegPositionIndex = k;
      }
    }
    const int16_t lastPos = leg.StartingJctMissing ? leg.NumJcts() : static_cast<int16_t>(leg.NumJcts() - 1);
    for (int16_t k = 1; k <= lastPos; ++k) {
      const int16_t jx = leg.JctIndex(k);
      if (jx == 0 || jx == last) continue;
      if (CJctCommon* j = SolverJct(ctx, jx)) {
        j->JctInWhichLeg = i;
        j->LegPositionIndex = k;
      }
    }
  }
}

}  // namespace

void SetConnectionIndices(SolverContext& ctx, int32_t mode, int16_t index) {
  if (ctx.Pipes == nullptr || ctx.Junctions == nullptr) return;
  if (mode == 0 || mode == 2) {
    for (int16_t i = index == 0 ? 1 : index; i <= (index == 0 ? PipeCount(ctx) : index); ++i) {
      CPipe* p = PipeAt(ctx, i);
      if (p == nullptr) continue;
      p->UpstreamJctIndex = ctx.Junctions->GetJctIndexFromNumber(p->UpstreamJctLabel);
      p->DownstreamJctIndex = ctx.Junctions->GetJctIndexFromNumber(p->DownstreamJctLabel);
    }
  }
  if (mode == 0 || mode == 1) {
    for (int16_t j = index == 0 ? 1 : index; j <= (index == 0 ? JctCount(ctx) : index); ++j) {
      CJctCommon* jc = SolverJct(ctx, j);
      if (jc == nullptr) continue;
      jc->SetPipeIndex(0, 0);
      if (Has3Slots(jc->JctType)) {
        // The slots keep their places; an empty slot reads 0.
        for (int16_t k = 1; k <= 3; ++k) {
          const int16_t tag = jc->PipeNumber(k);
          jc->SetPipeIndex(k, tag == 0 ? 0 : ctx.Pipes->GetPipeIndexFromNumber(tag < 0 ? -tag : tag));
        }
      } else {
        for (int16_t k = 1; k <= jc->NumberOfPipes(); ++k) jc->SetPipeIndex(k, jc->GetConnectedPipeIndex(k, false));
      }
    }
  }
}

void SetInitialValveStates(SolverContext& ctx) {
  for (int16_t j = 1; j <= JctCount(ctx); ++j) {
    CJctCommon& jc = *ctx.Junctions->Junction(j);
    const int16_t sc = jc.SpecialConditionSolver;
    switch (jc.JctType) {
      case T::ControlValve:
        if (jc.GetJctState() != 2) jc.PutJctState(0);
        if (sc == 1) {
          if (jc.ModelStatus != 5) jc.ModelStatus = 1;
          jc.PutJctState(1);
        } else if (jc.ModelStatus == 5) {
          jc.PutJctState(1);
        } else if (sc == 2) {
          jc.PutJctState(2);
        }
        break;
      case T::ReliefValve:
        jc.PutJctState(sc == 2 || jc.ModelStatus == 6 || jc.ModelStatus == 7 ? 0 : 1);
        break;
      case T::CheckValve:
        if (sc == 1) {
          if (jc.ModelStatus != 5) jc.ModelStatus = 1;
          jc.PutJctState(1);
        } else {
          jc.PutJctState(jc.ModelStatus == 5 ? 1 : 0);
        }
        break;
      case T::Valve:
        if (sc == 1) {
          jc.ModelStatus = 1;
          jc.PutJctState(1);
        } else {
          jc.PutJctState(0);
        }
        break;
      default: break;
    }
  }
}

void ClearLegs(SolverContext& ctx) { ctx.Legs.Clear(); }

bool IsLegEndJunction(const SolverContext& ctx, int16_t jctIndex, bool includeClosed) {
  const CJctCommon* j = SolverJct(ctx, jctIndex);
  if (j == nullptr) return false;
  const auto pipesCounted = [&](bool all) {
    int16_t n = 0;
    for (int16_t k = 1; k <= j->NumberOfPipes(); ++k) {
      const CPipe* p = PipeAt(ctx, j->GetConnectedPipeIndex(k, false));
      if (all || (p != nullptr && PipeOpen(*p))) ++n;
    }
    return n;
  };
  switch (j->JctType) {
    case T::Branch:
      if (j->JBranch() != nullptr && j->JBranch()->IsThereBoundaryFlow()) return true;
      return pipesCounted(includeClosed) > 2;
    case T::Tank:
    case T::FlowKnown:
    case T::PressureKnown:
    case T::DeadEnd:
    case T::Separator: return true;
    case T::TeeWye:
    case T::ThreeWayValve: return includeClosed || pipesCounted(false) > 2;
    case T::Valve:
    case T::Orifice: return IsExitJunction(ctx, jctIndex);
    case T::Spray: return j->NumberOfPipes() > 2 || j->SpecialConditionSolver == 0;
    case T::Compressor:
      return IsControllingDischargePressureCompressor(ctx, jctIndex) ||
             IsControllingSuctionPressureCompressor(ctx, jctIndex) || IsFlowControlledCompressor(ctx, jctIndex);
    case T::ReliefValve: {
      const int16_t kind = ReliefKind(*j);
      return (kind == 1 && j->GetJctState() == 1) || kind == 2 || (kind == 3 && j->GetJctState() == 0);
    }
    default:
      return IsControllingPressureReducingValve(ctx, jctIndex) ||
             IsControllingPressureSustainingValve(ctx, jctIndex) || IsControllingFlowControlValve(ctx, jctIndex);
  }
}

void DetermineConnectivity(SolverContext& ctx, bool includeClosed) {
  SetInitialValveStates(ctx);
  ClearLegs(ctx);
  const int16_t np = PipeCount(ctx), nj = JctCount(ctx);
  if (np == 0 && nj == 0) return;
  BuildState st{ctx, includeClosed, std::vector<char>(static_cast<std::size_t>(np) + 1, 0),
                std::vector<char>(static_cast<std::size_t>(nj) + 1, 0)};
  // Pass 1: single-pipe inflows.
  for (int16_t j = 1; j <= nj; ++j) {
    const CJctCommon& jc = *ctx.Junctions->Junction(j);
    if (jc.JctType != T::FlowKnown || jc.SpecificJunctionType()->Position() != 0 || jc.NumberOfPipes() != 1) continue;
    if (!includeClosed && !JctOpen(jc)) continue;
    const int16_t p = jc.PipeIndex(1);
    if (p >= 1 && p <= np && !st.pipeMark[p]) BuildLeg(st, j, p);
  }
  // Pass 2: pressure boundaries, along the pipes that leave them.
  for (int16_t j = 1; j <= nj; ++j) {
    const CJctCommon& jc = *ctx.Junctions->Junction(j);
    bool boundary = jc.JctType == T::Tank || jc.JctType == T::PressureKnown;
    if (jc.JctType == T::Valve || jc.JctType == T::Orifice) boundary = IsExitJunction(ctx, j);
    if (!boundary) continue;
    for (int16_t k = 1; k <= jc.NumberOfPipes(); ++k) {
      const int16_t q = jc.PipeIndexSigned(k);
      if (q < 0 && UsablePipe(st, static_cast<int16_t>(-q))) BuildLeg(st, j, static_cast<int16_t>(-q));
    }
  }
  if (!AllMarked(st)) {
    // Pass 3: leg-end junctions.
    for (int16_t j = 1; j <= nj; ++j) {
      if (!IsLegEndJunction(ctx, j, includeClosed)) continue;
      const CJctCommon& jc = *ctx.Junctions->Junction(j);
      for (int16_t k = 1; k <= jc.NumberOfPipes(); ++k) {
        const int16_t q = jc.GetConnectedPipeIndex(k, false);
        if (UsablePipe(st, q)) BuildLeg(st, j, q);
      }
    }
  }
  if (!AllMarked(st)) PassRest(st, !includeClosed);  // pass 4
  if (!AllMarked(st) && !includeClosed) {
    // Pass 5: the closed remainder.
    BuildState closedSt{ctx, true, std::move(st.pipeMark), std::move(st.jctMark)};
    for (int16_t j = 1; j <= nj; ++j) {
      if (!IsLegEndJunction(ctx, j, true)) continue;
      const CJctCommon& jc = *ctx.Junctions->Junction(j);
      for (int16_t k = 1; k <= jc.NumberOfPipes(); ++k) {
        const int16_t q = jc.GetConnectedPipeIndex(k, false);
        if (q >= 1 && q <= np && !closedSt.pipeMark[q]) BuildLeg(closedSt, j, q);
      }
    }
    if (!AllMarked(closedSt)) {
      BuildState rest{ctx, false, std::move(closedSt.pipeMark), std::move(closedSt.jctMark)};
      PassRest(rest, false);
    }
  }
  RegisterLegs(ctx);
  CheckBackFlowAllowedInLegs(ctx);
}

void DetermineConnectivityWithMessage(SolverContext& ctx, bool includeClosed, bool showProgress) {
  if (showProgress && ctx.Progress != nullptr) ctx.Progress->AddLine("Determining connectivity...");
  DetermineConnectivity(ctx, includeClosed);
}

void CheckBackFlowAllowedInLegs(SolverContext& ctx) {
  for (int16_t i = 1; i <= ctx.LegCount(); ++i) ctx.Legs[static_cast<std::size_t>(i)].CheckBackFlowAllowed(ctx);
}

bool IsBoundaryConditionJunction(const SolverContext& ctx, int16_t jctIndex) {
  const CJctCommon* j = SolverJct(ctx, jctIndex);
  if (j == nullptr || j->SpecialConditionSolver == 1) return false;
  if (IsOpenBoundaryJunction(ctx, jctIndex) || j->JctType == T::FlowKnown) return true;
  if (j->JctType == T::Branch && j->JBranch() != nullptr)
    return j->JBranch()->BoundaryFlow() != 0.0f && IsSpecified(j->JBranch()->BoundaryFlowUnits);
  return false;
}

}  // namespace korvi
