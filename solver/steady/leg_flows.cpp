#include "solver/steady/leg_flows.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "model/junctions/components/jct_spray.h"
#include "model/junctions/valves/jct_relief_valve.h"
#include "model/junctions/valves/jct_valve.h"
#include "solver/network/jct_roles.h"
#include "solver/network/solver_services.h"
#include "solver/steady/leg_physics.h"
#include "solver/steady/pressure_equations.h"
#include "solver/steady/pressure_update.h"
#include "solver/steady/steady_access.h"

namespace korvi {

using namespace steady;
namespace T = JctTypeNum;

double ChokedFlowTolerance(const SolverContext& ctx) {
  // A tenth of the run's relative flow tolerance, so that a choked leg's
  // flow does not hold the network back; never looser than 1e-6 nor below
  // what double precision can resolve.
  constexpr double kDefault = 1e-6, kFloor = 1e-13;
  const double rel = static_cast<double>(ctx.Tol.FlowRelTolSolver);
  if (!(rel > 0.0) || !(rel / 10.0 < kDefault)) return kDefault;
  return std::max(rel / 10.0, kFloor);
}

double IterateLegFlowForEndPressures(SolverContext& ctx, int16_t legIndex) {
  CLegObject& leg = Leg(ctx, legIndex);
  LegMarchService& march = MarchOf(ctx);
  const double pFirst = JctPressure(ctx, leg.FirstJctIndex()), pLast = JctPressure(ctx, leg.LastJctIndex());
  const bool forward = pFirst + leg.dPAddLeg() >= pLast || (leg.LegType >= 1 && leg.FlowLeg > 0.0) ||
                       !leg.BackFlowAllowedInLeg;
  const int16_t up = forward ? leg.FirstJctIndex() : leg.LastJctIndex();
  const int16_t down = forward ? leg.LastJctIndex() : leg.FirstJctIndex();
  const double dir = forward ? 1.0 : -1.0;
  const double dP0 = JctPressure(ctx, up) - JctPressure(ctx, down);
  if (dP0 + leg.dPAddLeg() == 0.0) return 0.0;

  // Lumped methods solve a one-pipe leg directly.
  const int16_t method = ctx.SolutionControl.Method;
  if ((method == 6 || method == 7) && leg.NumPipes() == 1 && !JunctionModelsOf(ctx).HasSolverCdA(ctx, down)) {
    bool choked = false;
    const double flow = march.CalcLumpedLegFlow(ctx, legIndex, up, down, choked);
    if (ctx.SolverErrorCode != 0) return 0.0;
    leg.ChokeStatus = choked ? 2 : 0;
    march.ResetLegChokeStatus(ctx, legIndex, choked ? leg.PipeIndex(1) : 0, 0);
    return flow;
  }

  // A leg without flow starts from the flow at Mach 0.1: a trial flow of 0
  // would give no change to measure.
  double f = std::abs(leg.FlowLeg);
  if (!(f > 0.0)) f = march.StartingFlow(ctx, legIndex, up);
  double fPrev = 0.0, c = 0.0, fLo = 0.0, dLo = 0.0, fHi = 0.0, dHi = 0.0, e = 1.0;
  const double tol = ChokedFlowTolerance(ctx);
  int16_t monitorCount = -1;
  double best = 0.0;
  int32_t pass = 0;
  bool converged = false, lastChoked = false;
  int16_t lastChokedPipe = 0;
  const int32_t limit = ctx.SolutionControl.MaximumLocalIterations;
  while (!converged && pass <= limit) {
    ++pass;
    const LegMarchOutcome out = march.MarchLeg(ctx, legIndex, dir * std::abs(f), 0.99f, true);
    double target = dP0 + leg.LegDP_Hydro + leg.AddedTYPressureInLeg;
    if (leg.IsAPumpInLeg) target += JunctionModelsOf(ctx).LegCompressorPressureRise(ctx, legIndex, f);
    if (ctx.SolverErrorCode != 0) return 0.0;
    if (out.ChokedPipe != 0) lastChokedPipe = out.ChokedPipe;
    lastChoked = out.Choked;
    bool stop = false;
    auto monitor = [&]() {
      if (100.0 * tol > e && ctx.Steady.MonitorLocalIterations) {
        ctx.Steady.LocalFailures.Monitor(up, "Flow Rate", 308, e, tol, monitorCount, best);
        if (monitorCount == -2) stop = true;
      }
    };
    if (out.Choked) {
      if (c == 0.0 || f < c) c = f;
      f = (f + fPrev) / 2.0;
      e = f > 0.0 ? std::abs((fPrev - f) / f) : 1.0;
      monitor();
      if (stop) break;
      converged = e < tol;
    } else {
      const double d = JctPressure(ctx, up) - out.PressureOut + leg.dPAddLeg();
      e = f > 0.0 ? std::abs((fPrev - f) / f) : 1.0;
      monitor();
      if (stop) break;
      if (e < tol) {
        converged = true;
      } else {
        fPrev = f;
        if (d >= target)
          fHi = f, dHi = d;
        else
          fLo = f, dLo = d;
        if (fLo > 0.0 && fHi > 0.0 && dHi != dLo) {
          f = fLo + (target - dLo) * (fHi - fLo) / (dHi - dLo);
        } else if (target == 0.0) {
          f = d >= 0.0 ? f / 2.0 : f * 1.3;
        } else {
          // With no drop at all the flow grows; the quadratic estimate
          // otherwise (no division by a zero drop).
          const double ratio = d / target;
          const double g = ratio > 0.0 ? f / std::sqrt(ratio) : (ratio < 0.0 ? -f / std::sqrt(-ratio) : 1.3 * f);
          if (c > 0.0 && g > c)
            f = (c + f) / 2.0;
          else if (d >= target)
            f = f / 2.0;
          else if (1.3 * f < c)
            f = 1.3 * f;
          else
            f = g;
        }
      }
    }
    if (f < 0.0 && !leg.BackFlowAllowedInLeg) f = leg.SmallFlow;
    if (CheckForCancelOrPause(ctx)) return 0.0;
  }
  if (pass > limit) ctx.Steady.LocalFailures.Report(up, "Flow Rate", 208, e, tol);
  const double result =
      (JctPressure(ctx, leg.FirstJctIndex()) + leg.dPAddLeg() >= JctPressure(ctx, leg.LastJctIndex()) ||
       !leg.BackFlowAllowedInLeg)
          ? f
          : -f;
  int32_t status = 0;
  if (c != 0.0) status = (lastChoked || fHi <= 0.0) ? 2 : 0;
  if (status == 2 && lastChokedPipe != 0) {
    leg.ChokeStatus = 2;
    march.ResetLegChokeStatus(ctx, legIndex, lastChokedPipe, 0);
  } else {
    march.ResetLegChokeStatus(ctx, legIndex, 0, 0);
    leg.ChokeStatus = status == 2 ? 2 : 0;
  }
  return result;
}

int16_t FindFirstChokedPipeInLeg(const SolverContext& ctx, int16_t legIndex) {
  const CLegObject& leg = Leg(ctx, legIndex);
  for (int16_t k = 1; k <= leg.NumPipes(); ++k) {
    const CPipe* p = PipeAt(ctx, leg.PipeIndex(k));
    if (p != nullptr && p->ChokeStatus == 2) return leg.PipeIndex(k);
  }
  return 0;
}

bool IsLegEndPointPressureFixed(const SolverContext& ctx, int16_t legIndex, int16_t endPoint) {
  return IsLegEndPressureFixed(ctx, legIndex, Leg(ctx, legIndex).JctIndexAtEndPoint(endPoint));
}

namespace {

void UniqueChokeTest(SolverContext& ctx, CLegObject& leg, int16_t up) {
  const CJctCommon* u = Jct(ctx, up);
  if (u == nullptr) return;
  if (u->JctType == T::Tank || u->JctType == T::PressureKnown ||
      (leg.LegType < 6 && u->NumOpenLegsAtJct() == 1 && (IsExitJunction(ctx, up) || u->JctType == T::Spray)))
    leg.ChokeStatus = 3;
}

}  // namespace

void UpdateLegChokeState(SolverContext& ctx, int16_t legIndex, double& flow, bool& changed, float machLimit) {
  CLegObject& leg = Leg(ctx, legIndex);
  if (leg.LegType > 0) return;
  LegMarchService& march = MarchOf(ctx);
  const int16_t up = flow >= 0.0 ? leg.FirstJctIndex() : leg.LastJctIndex();
  const int16_t down = flow >= 0.0 ? leg.LastJctIndex() : leg.FirstJctIndex();
  const int16_t lastPipe = flow >= 0.0 ? leg.LastPipeIndex(false) : leg.PipeIndex(1);
  switch (leg.ChokeStatus) {
    case 0:
    case 1: {
      const LegMarchOutcome out = march.MarchLeg(ctx, legIndex, flow, machLimit, true);
      march.ResetLegChokeStatus(ctx, legIndex, 0, 0);
      if (ctx.SolverErrorCode != 0 || !out.Choked) return;
      flow = IterateLegFlowForEndPressures(ctx, legIndex);
      changed = true;
      if (ctx.SolverErrorCode != 0) return;
      if (leg.ChokeStatus == 2 && FindFirstChokedPipeInLeg(ctx, legIndex) == lastPipe) UniqueChokeTest(ctx, leg, up);
      return;
    }
    case 2: {
      march.ResetLegChokeStatus(ctx, legIndex, 0, 0);
      flow = IterateLegFlowForEndPressures(ctx, legIndex);
      if (ctx.SolverErrorCode != 0) return;
      if (leg.ChokeStatus != 2) {
        leg.ChokeStatus = 0;
        changed = true;
        return;
      }
      int16_t choked = FindFirstChokedPipeInLeg(ctx, legIndex);
      if (choked == lastPipe) {
        UniqueChokeTest(ctx, leg, up);
        return;
      }
      // The choke sits inside the leg: settle the pressures behind each
      // choked pipe in turn (a leg has no more choked pipes than pipes).
      for (int16_t guard = 0; choked != 0 && guard <= leg.NumPipes(); ++guard) {
        ShowElapsedTime(ctx);
        choked = march.ResolveInternalLegChoke(ctx, flow, legIndex, choked);
        if (ctx.SolverErrorCode != 0) return;
      }
      return;
    }
    case 3: {
      flow = leg.FlowLeg;
      const CJctCommon* d = Jct(ctx, down);
      bool stays = false;
      if (d != nullptr && d->JctType == T::Spray && d->NumOpenLegsAtJct() == 1 &&
          JunctionModelsOf(ctx).HasSolverCdA(ctx, down)) {
        double r = 0.0;
        bool isChoked = false;
        JunctionModelsOf(ctx).DischargeResistance(ctx, down, r, isChoked);
        stays = isChoked;
      } else if (d != nullptr && IsExitJunction(ctx, down) && d->NumOpenLegsAtJct() == 1) {
        const int16_t pi = d->PipeIndex(1);
        const CPipe* p = PipeAt(ctx, pi);
        const int16_t end = PipeEndAtJct(ctx, pi, down);
        if (p != nullptr && static_cast<float>(p->OutputMachNumber(end)) > machLimit)
          stays = true;
        else
          stays = JunctionModelsOf(ctx).IsJunctionFlowChoked(ctx, down, pi, flow);
      } else if (d != nullptr) {
        const CPipe* p = PipeAt(ctx, lastPipe);
        stays = p != nullptr && p->OutputPressureStag(PipeEndAtJct(ctx, lastPipe, down)) > d->OutputPressureStag;
      }
      if (!stays) {
        leg.ChokeStatus = 0;
        changed = true;
      }
      return;
    }
    default: return;
  }
}

void SetChokeDependentLegFlows(SolverContext& ctx) {
  const int16_t n = ctx.LegCount();
  std::vector<double> fInit(static_cast<std::size_t>(n) + 1), upper(fInit.size(), 1e30), lower(fInit.size(), -1e30);
  for (int16_t l = 1; l <= n; ++l) {
    CLegObject& leg = Leg(ctx, l);
    fInit[static_cast<std::size_t>(l)] = leg.FlowLeg;
    if (leg.ChokeStatus == 1) leg.ChokeStatus = 0;
  }
  JunctionFlowModels& models = JunctionModelsOf(ctx);
  LegMarchService& march = MarchOf(ctx);
  // Each pass settles legs from the balances of the last; a bound on the
  // passes ends a cycle that never settles (reported as a local iteration).
  const int32_t maxPasses = 4 * static_cast<int32_t>(n) + 10;
  bool changed = true;
  int32_t passes = 0;
  while (changed && passes < maxPasses) {
    changed = false;
    ++passes;
    for (int16_t l = 1; l <= n; ++l) {
      CLegObject& leg = Leg(ctx, l);
      if (leg.LegType != 0) continue;
      const double s = Sign(leg.FlowLeg);
      bool set1 = false, set2 = false;
      float flow1 = 0.0f;
      double q = 0.0;
      for (int16_t e = 1; e <= 2; ++e) {
        if (IsLegEndPointPressureFixed(ctx, l, e)) continue;
        const int16_t jct = leg.JctIndexAtEndPoint(e);
        const CJctCommon* j = Jct(ctx, jct);
        if (j == nullptr) continue;
        q = 0.0;
        if ((j->JctType == T::Branch || j->JctType == T::Separator) && j->FlowJct != 0.0f)
          q = j->FlowJct;
        else if (IsJunctionOpen(ctx, jct) && (j->JctType == T::Spray || GetJunctionReliefValveType(ctx, jct) == 3))
          q = -models.DischargeFlow(ctx, jct);
        int32_t count = 0;
        const bool controlling = IsControllingPressureReducingValve(ctx, jct) ||
                                 IsControllingPressureSustainingValve(ctx, jct) ||
                                 GetCompressorControlStatus(ctx, jct) > 4;
        for (int16_t k = 1; k <= j->NumLegsAtJct(); ++k) {
          const int16_t other = j->LegsAtJct(k);
          if (other == l) continue;
          const CLegObject& ol = Leg(ctx, other);
          if (controlling || ol.LegType < 1) {
            if (!(ol.LegType == 0 && ol.ChokeStatus >= 1)) {
              count = 0;
              break;
            }
            ++count;
          }
          q += Sign(j->LegsAtJctSigned(k)) * ol.FlowLeg;
        }
        if (leg.ChokeStatus < 2 && count > 0) {
          if (leg.ChokeStatus == 0) {
            leg.ChokeStatus = 1;
            changed = true;
          }
          double flow = e == 1 ? s * q : -s * q;
          if (e == 2 && set1) flow = (static_cast<double>(flow1) + flow) / 2.0;
          flow = std::min(std::max(flow, lower[static_cast<std::size_t>(l)]), upper[static_cast<std::size_t>(l)]);
          leg.FlowLeg = flow;
          if (e == 1) {
            set1 = true;
            flow1 = static_cast<float>(flow);
            q = flow1;
          } else {
            set2 = true;
          }
        }
      }
      if (set1 || set2) {
        const double fi = fInit[static_cast<std::size_t>(l)];
        const double lo = lower[static_cast<std::size_t>(l)], hi = upper[static_cast<std::size_t>(l)];
        if (((leg.FlowLeg > 0.0 && leg.FlowLeg > fi && leg.ChokeStatus == 1) || (leg.FlowLeg < 0.0 && leg.FlowLeg < fi)) &&
            leg.FlowLeg > lo && leg.FlowLeg < hi) {
          const LegMarchOutcome out = march.MarchLeg(ctx, l, leg.FlowLeg, 0.99f, true);
          if (out.Choked) {
            const int32_t oldStatus = leg.ChokeStatus;
            const double fc = IterateLegFlowForEndPressures(ctx, l);
            if (leg.ChokeStatus >= 2) leg.FlowLeg = 0.99 * fc;
            if (fc > 0.0)
              upper[static_cast<std::size_t>(l)] = 0.99 * fc;
            else
              lower[static_cast<std::size_t>(l)] = 0.99 * fc;
            if (oldStatus >= leg.ChokeStatus) leg.ChokeStatus = oldStatus;
          }
        }
        float ratio = leg.FlowLeg != 0.0 ? static_cast<float>(std::abs(q / leg.FlowLeg)) : 0.0f;
        if (ratio < 1.0f && ratio != 0.0f) ratio = 1.0f / ratio;
        if (ratio > 1.00001f) changed = true;
        SetPipeFlowsFromLegs(ctx, l);
      } else if (leg.ChokeStatus == 1) {
        leg.ChokeStatus = 0;
        changed = true;
      }
    }
  }
  if (changed) ctx.Steady.LocalFailures.Report(0, "Choke Dependent Flow", 210, 1.0, 1e-5, false);
}

void UpdateSpecialValveCdA(SolverContext& ctx) {
  if (!ctx.Steady.SpecialValveCurveEnabled) return;
  for (int16_t jct = 1; jct <= JctCount(ctx); ++jct) {
    CJctCommon& j = *Jct(ctx, jct);
    if (j.JctType != T::Valve) continue;
    const auto* v = dynamic_cast<const CJctValve*>(j.SpecificJunctionType());
    if (v == nullptr || v->LossType() != 0 || v->SpecialLossType == 0) continue;
    const CPipe* p1 = PipeAt(ctx, j.PipeIndex(1));
    const CPipe* p2 = PipeAt(ctx, j.PipeIndex(2));
    if (p1 == nullptr) continue;
    const double pDown = IsExitJunction(ctx, jct) ? j.OutputPressureStag
                                                   : (p2 != nullptr ? p2->OutputPressureStag(1) : j.OutputPressureStag);
    const double pUp = p1->OutputPressureStag(2);
    const double r = pDown != 0.0 ? pUp / pDown : 0.0;
    if (r > 1.0) {
      // The curve c0 + c1 x + ... + c4 x^4 = r solved for x by Newton steps
      // from x = 1.
      double x = 1.0;
      for (int it = 0; it < 100; ++it) {
        double fx = -r, dfx = 0.0, pw = 1.0;
        for (int i = 0; i <= 4; ++i) {
          fx += v->CurveFitConstant(static_cast<int16_t>(i)) * pw;
          if (i < 4) dfx += (i + 1) * v->CurveFitConstant(static_cast<int16_t>(i + 1)) * pw;
          pw *= x;
        }
        if (dfx == 0.0) break;
        const double step = fx / dfx;
        x -= step;
        if (std::abs(step) < 1e-10 * (1.0 + std::abs(x))) break;
      }
      const double fp = FlowParameterFromMach(1.0, p1->OutputGamma(2), p1->OutputZ(2), p1->OutputRg(2));
      j.CdASolverSet(fp != 0.0 ? std::abs(x / r / fp) : 0.0);
    } else {
      j.CdASolverSet(0.0);
    }
    const int16_t legIdx = IsExitJunction(ctx, jct) ? j.LegsAtJct(1) : j.JctInWhichLeg;
    if (legIdx > 0 && ValidLeg(ctx, legIdx) && Leg(ctx, legIdx).ChokeStatus >= 3) Leg(ctx, legIdx).ChokeStatus = 2;
  }
}

void CopyLegData(SolverContext& ctx, int16_t sourceLeg, int16_t destinationLeg) {
  const CLegObject& s = ctx.Legs.Valid(sourceLeg) || sourceLeg == 0 ? ctx.Legs[static_cast<std::size_t>(sourceLeg)]
                                                                     : ctx.Legs.Scratch();
  CLegObject& d = ctx.Legs[static_cast<std::size_t>(destinationLeg)];
  d.LegType = s.LegType;
  d.RLeg = s.RLeg;
  d.RLegChoke = s.RLegChoke;
  d.FlowLeg = s.FlowLeg;
  d.FlowLegUserUnits = s.FlowLegUserUnits;
  d.CompressorDPArray = s.CompressorDPArray;
  d.JetPumpDPArray = s.JetPumpDPArray;
  d.LegDP_Hydro = s.LegDP_Hydro;
  d.AddedTYPressureInLeg = s.AddedTYPressureInLeg;
  d.FlowGroup = s.FlowGroup;
  d.IsAPumpInLeg = s.IsAPumpInLeg;
  d.ChokeStatus = s.ChokeStatus;
}

void RefreshElapsedTimeDisplay(SolverContext& ctx) {
  SteadySolverData& s = ctx.Steady;
  const double t = ElapsedSolverSeconds(ctx);
  if (static_cast<float>(t - 5.0) > s.LastElapsedTimeRefresh || s.LastElapsedTimeRefresh == 0.0) {
    s.LastElapsedTimeRefresh = t;
    if (s.Display != nullptr) s.Display->ShowElapsedTime(t);
    CheckForCancelOrPause(ctx);
  }
}

void ShowElapsedTime(SolverContext& ctx) {
  if (ctx.Steady.Display != nullptr) ctx.Steady.Display->ShowElapsedTime(ElapsedSolverSeconds(ctx));
}

}  // namespace korvi
