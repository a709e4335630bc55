#include "solver/steady/no_flow_legs.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "model/junctions/valves/jct_control_valve.h"
#include "model/junctions/valves/jct_relief_valve.h"
#include "solver/network/jct_roles.h"
#include "solver/steady/leg_physics.h"
#include "solver/steady/steady_access.h"

namespace korvi {

using namespace steady;
namespace T = JctTypeNum;

namespace {

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

bool CanStartWalk(SolverContext& ctx, int16_t l, int16_t e, const std::vector<int16_t>& walk) {
  const CLegObject& leg = Leg(ctx, l);
  const int16_t jct = leg.JctIndexAtEndPoint(e);
  const CJctCommon* j = Jct(ctx, jct);
  if (j == nullptr) return false;
  bool can = IsLegEndPressureFixed(ctx, l, jct) || j->SolutionStatus == 0 ||
             (j->JctType == T::Spray && j->SpecialConditionSolver == 0);
  for (int16_t k = 1; !can && k <= j->NumLegsAtJct(); ++k) {
    const int16_t o = j->LegsAtJct(k);
    can = o != l && ValidLeg(ctx, o) && walk[static_cast<std::size_t>(o)] == -1;
  }
  if (j->SpecialConditionSolver == 1) return can && j->JctType == T::Spray && j->NumberOfPipes() > 1;
  if (j->JctType == T::ControlValve && !IsPressureDropControlValve(ctx, jct)) {
    if (j->ModelStatus == 6 || j->ModelStatus == 2) return can;
    if (j->ModelStatus == 3 || j->ModelStatus == 4) {
      const auto* v = dynamic_cast<const CJctControlValve*>(j->SpecificJunctionType());
      if (Upper(j->JctClosedBy).find("J" + std::to_string(j->Number())) != std::string::npos) return false;
      if (v != nullptr && v->FailureActionInletSolver != 0 && !v->AlwaysControl) return false;
      return can;
    }
    return false;
  }
  if (j->JctType == T::Compressor) return can && j->SpecialConditionSolver == 2;
  if (j->JctType == T::ThreeWayValve) {
    const int16_t p = e == 1 ? leg.PipeIndex(1) : leg.LastPipeIndex(false);
    const int16_t sc = j->SpecialCondition();
    if (j->PipeIndex(2) == p && (sc == 3 || sc == 1)) return false;
    if (j->PipeIndex(3) == p && (sc == 4 || sc == 1)) return false;
  }
  return can;
}

}  // namespace

void FillNoFlowLegStates(SolverContext& ctx) {
  const int16_t n = ctx.LegCount();
  std::vector<int16_t> walk(static_cast<std::size_t>(n) + 1, -1);
  for (int16_t l = 1; l <= n; ++l) {
    const CLegObject& leg = Leg(ctx, l);
    if (leg.LegType == 6 || leg.LegType == 7 || (leg.LegType == 3 && leg.FlowLeg == 0.0))
      walk[static_cast<std::size_t>(l)] = 0;
  }
  // Every sweep that starts a walk finishes a leg or moves it to its second
  // end, so 2 n + 1 sweeps settle every leg that can be settled.
  bool changed = true;
  for (int32_t sweep = 0, limit = 2 * n + 1; sweep < limit && changed; ++sweep) {
    changed = false;
    for (int16_t l = 1; l <= n; ++l) {
      for (int16_t e = 1; e <= 2 && walk[static_cast<std::size_t>(l)] != -1; ++e) {
        if (walk[static_cast<std::size_t>(l)] == e || !CanStartWalk(ctx, l, e, walk)) continue;
        const int16_t jct = Leg(ctx, l).JctIndexAtEndPoint(e);
        Jct(ctx, jct)->SolutionStatus = 0;
        bool done = false;
        PropagateNoFlowLegFromEnd(ctx, l, jct, e, done);
        if (walk[static_cast<std::size_t>(l)] == 1 || walk[static_cast<std::size_t>(l)] == 2)
          done = true;
        else
          walk[static_cast<std::size_t>(l)] = e;
        changed = true;
        if (done) {
          walk[static_cast<std::size_t>(l)] = -1;
          break;
        }
      }
    }
  }
  if (changed) ctx.Steady.LocalFailures.Report(0, "No-Flow Leg State", 214, 1.0, 0.0, false);
}

bool IsNoFlowPassThroughJunction(const SolverContext& ctx, int16_t jct) {
  const CJctCommon* j = Jct(ctx, jct);
  if (j == nullptr) return false;
  switch (j->JctType) {
    case T::HeatExch: return true;
    case T::ReliefValve: {
      const auto* r = dynamic_cast<const CJctReliefValve*>(j->SpecificJunctionType());
      if (r != nullptr && (r->ValveType == 1 || r->ValveType == 2)) {
        if (j->SpecialConditionSolver == 2) return true;
        return j->GetJctState() != 1;
      }
      return true;
    }
    case T::Spray: return j->NumberOfPipes() == 1 ? j->SpecialCondition() != 1 : true;
    default: return !(j->SpecialCondition() == 1 || j->ModelStatus == 5 || j->GetJctState() == 1);
  }
}

void PropagateNoFlowLegFromEnd(SolverContext& ctx, int16_t legIndex, int16_t startJct, int16_t endPoint,
                               bool& done) {
  done = false;
  const CLegObject& leg = Leg(ctx, legIndex);
  int16_t c = startJct;
  int16_t p = endPoint == 1 ? leg.PipeIndex(1) : leg.LastPipeIndex(false);
  const int16_t e = endPoint == 1 ? leg.LastJctIndex() : leg.FirstJctIndex();
  int16_t nj = 0;
  JunctionFlowModels& models = JunctionModelsOf(ctx);
  for (int32_t guard = 0; guard <= leg.NumPipes() + 1; ++guard) {
    CPipe* pp = PipeAt(ctx, p);
    if (pp == nullptr) break;
    nj = pp->GetOtherJctIndex(c);
    const CJctCommon* cj = Jct(ctx, c);
    if (cj == nullptr) break;
    if (((cj->JctType == T::ControlValve || cj->JctType == T::CheckValve || cj->JctType == T::ReliefValve) &&
         cj->GetJctState() == 1) ||
        (cj->JctType == T::Compressor && cj->SpecialConditionSolver == 1))
      break;
    double dPadd = 0.0;
    if (cj->JctType == T::Compressor) {
      if (GetCompressorControlStatus(ctx, c) > 3) {
        dPadd = -models.CompressorStagnationPressureDrop(ctx, c);
      } else {
        const double flow = pp->OutputFlowPipe;
        dPadd = std::max(0.0, models.CompressorPressureRise(ctx, c, std::abs(flow))) * (flow >= 0.0 ? 1.0 : -1.0);
        if (pp->DownstreamJctIndex == c) dPadd = -dPadd;
      }
    }
    const int16_t eN = PipeEndAtJct(ctx, p, nj);
    CJctCommon* nJ = Jct(ctx, nj);
    if (pp->ModelStatus == 1) {
      if (pp->SolutionStatus == 8) {
        pp->SolutionStatus = eN == 2 ? 9 : 10;
      } else if ((pp->SolutionStatus == 10 && endPoint == 1) || (pp->SolutionStatus == 9 && endPoint == 2)) {
        pp->SolutionStatus = 0;
        done = true;
      }
      SetNoFlowPipeState(ctx, c, p, dPadd, false, true);
      break;
    }
    pp->SolutionStatus = 0;
    if (nJ == nullptr) break;
    if (IsNoFlowPassThroughJunction(ctx, nj)) {
      if (IsJunctionPressureKnown(ctx, nj)) {
        SetNoFlowPipeState(ctx, c, p, dPadd, false, true);
      } else {
        SetNoFlowPipeState(ctx, c, p, dPadd, true, false);
        if (!(nJ->JctType == T::ThreeWayValve && leg.LegType == 6)) {
          if (endPoint == 2 && nj == e) {
            if (nJ->SolutionStatus == 9)
              nJ->SolutionStatus = 0, done = true;
            else if (nJ->SolutionStatus == 8 && nJ->NumberOfPipes() == 2)
              nJ->SolutionStatus = 10;
            else
              nJ->SolutionStatus = 0;
          } else {
            nJ->SolutionStatus = 0;
          }
        }
      }
    } else {
      if (nJ->NumLegsAtJct() == 1) {
        nJ->SolutionStatus = 0;
        SetNoFlowPipeState(ctx, c, p, dPadd, true, false);
      } else if (endPoint == 1) {
        SetNoFlowPipeState(ctx, c, p, dPadd, true, false);
        if (nJ->SolutionStatus == 8 && nJ->NumberOfPipes() == 2)
          nJ->SolutionStatus = nJ->PipeIndexSigned(2) < 1 ? 10 : 9;
        else if (nJ->SolutionStatus == 10)
          nJ->SolutionStatus = 0, done = true;
      } else {
        SetNoFlowPipeState(ctx, c, p, dPadd, false, false);
        const double pc = JctPressure(ctx, c), pn = nJ->OutputPressureStag;
        const double h = MarchOf(ctx).PipeHydrostaticChange(ctx, p);
        if (ctx.Steady.PipeOutletJunctionDP.Count() < static_cast<std::size_t>(PipeCount(ctx)))
          ctx.Steady.PipeOutletJunctionDP.Resize(static_cast<std::size_t>(PipeCount(ctx)));
        float& dp = ctx.Steady.PipeOutletJunctionDP[static_cast<std::size_t>(p)];
        if (nJ->SolutionStatus == 9) {
          dp = static_cast<float>(eN == 1 ? pn - (pc + h) : pn - (pc - h));
          nJ->SolutionStatus = 0;
          done = true;
        } else if (nJ->SolutionStatus == 8 && nJ->NumberOfPipes() == 2) {
          dp = static_cast<float>(eN == 1 ? pc + h : pc - h);
          nJ->SolutionStatus = eN == 1 ? 10 : 9;
        }
      }
      if (nJ->GetJctState() == 1 || nJ->SpecialConditionSolver == 1 || nJ->ModelStatus == 5) break;
    }
    c = nj;
    if (nj == e) break;
    const int16_t prev = p;
    p = 0;
    if (nJ->NumberOfPipes() == 2) {
      p = nJ->PipeIndex(1) == prev ? nJ->PipeIndex(2) : nJ->PipeIndex(1);
    } else {
      for (int16_t k = 1; k <= nJ->NumberOfPipes(); ++k) {
        const int16_t q = nJ->PipeIndex(k);
        const CPipe* qp = PipeAt(ctx, q);
        if (q != prev && qp != nullptr && qp->PipeInWhichLeg == legIndex) {
          p = q;
          break;
        }
      }
    }
    if (p == 0) break;
  }
  const CPipe* last = PipeAt(ctx, p);
  if (p == 0 || (nj == e && last != nullptr && last->SolutionStatus == 0)) done = true;
}

void SetNoFlowPipeState(SolverContext& ctx, int16_t jct, int16_t pipe, double dPAdd, bool setFarJunction,
                        bool nearEndOnly) {
  CPipe* p = PipeAt(ctx, pipe);
  CJctCommon* j = Jct(ctx, jct);
  if (p == nullptr || j == nullptr) return;
  LegMarchService& march = MarchOf(ctx);
  const int16_t eJ = PipeEndAtJct(ctx, pipe, jct);
  const int16_t eF = eJ == 1 ? 2 : 1;
  double p0 = j->OutputPressureStag, t0 = j->OutputTemperatureStag, h0 = j->OutputEnthalpyStag;
  if (j->JctType == T::Spray && j->NumOpenLegsAtJct() == 1) {
    int16_t src = 0;
    for (int16_t k = 1; k <= j->NumberOfPipes(); ++k) {
      const int16_t q = j->PipeIndex(k);
      const CPipe* qp = PipeAt(ctx, q);
      if (q > 0 && qp != nullptr) {
        src = q;
        if (qp->PipeClosedBy.empty()) break;
      }
    }
    if (const CPipe* sp = PipeAt(ctx, src)) {
      const int16_t se = PipeEndAtJct(ctx, src, jct);
      p0 = sp->OutputPressureStag(se), t0 = sp->OutputTemperatureStag(se), h0 = sp->OutputEnthalpyStag(se);
    }
  }
  if (!march.SetPipeEndAtRest(ctx, pipe, eJ == 0 ? 1 : eJ, p0 + dPAdd, t0, h0)) return;
  if (nearEndOnly) return;
  const double hydro = march.PipeHydrostaticChange(ctx, pipe);
  const double pf = eJ == 1 ? p0 + hydro + dPAdd : p0 - hydro + dPAdd;
  if (!march.SetPipeEndAtRest(ctx, pipe, eF, pf, t0, h0)) return;
  if (setFarJunction) {
    if (CJctCommon* f = Jct(ctx, p->GetOtherJctIndex(jct))) {
      f->OutputPressureStag = pf;
      f->OutputTemperatureStag = t0;
      f->OutputEnthalpyStag = h0;
    }
  }
}

}  // namespace korvi
