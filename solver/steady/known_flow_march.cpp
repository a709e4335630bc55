#include "solver/steady/known_flow_march.h"

#include <cmath>
#include <vector>

#include "model/junctions/valves/jct_relief_valve.h"
#include "solver/network/jct_roles.h"
#include "solver/steady/enthalpy_mixing.h"
#include "solver/steady/leg_flows.h"
#include "solver/steady/leg_physics.h"
#include "solver/steady/steady_access.h"

namespace korvi {

using namespace steady;
namespace T = JctTypeNum;

int16_t OtherLegEnd(int16_t end) { return end == 1 ? 2 : (end == 2 ? 1 : 0); }

bool IsLegClosedByJunction(const SolverContext& ctx, int16_t legIndex) {
  const CLegObject& leg = Leg(ctx, legIndex);
  if (leg.LegType != 6) return false;
  for (int16_t k = 0; k <= leg.NumJcts(); ++k) {
    const CJctCommon* j = Jct(ctx, leg.JctIndex(k));
    if (j == nullptr) continue;
    if (j->SpecialCondition() == 1) return true;
    if (j->JctType == T::ReliefValve && j->SpecialCondition() == 0) {
      const auto* r = dynamic_cast<const CJctReliefValve*>(j->SpecificJunctionType());
      if (r != nullptr && r->ValveType == 1) return true;
    }
  }
  return false;
}

namespace {

enum Status : int16_t { kSettled = -1, kToMarch = 0, kExcluded = 1 };

//! Marches leg \p l toward the junction at \p targetEnd; true when the far
//! end's state matched the one before the march (and the leg may settle).
bool MarchToward(SolverContext& ctx, int16_t l, int16_t targetEnd, bool& error) {
  const CLegObject& leg = Leg(ctx, l);
  const int16_t target = leg.JctIndexAtEndPoint(targetEnd);
  const int16_t pipe = targetEnd == 1 ? leg.PipeIndex(1) : leg.LastPipeIndex(false);
  const int16_t end = PipeEndAtJct(ctx, pipe, target);
  const CPipe* p = PipeAt(ctx, pipe);
  const float pOld = p != nullptr ? static_cast<float>(p->OutputPressureStag(end)) : 0.0f;
  const float hOld = p != nullptr ? static_cast<float>(p->OutputEnthalpyStag(end)) : 0.0f;
  MarchOf(ctx).CalcLegEndPressures(ctx, l, 0, target);
  if (ctx.SolverErrorCode != 0) {
    error = true;
    return false;
  }
  const CJctCommon* tj = Jct(ctx, target);
  if (tj != nullptr && tj->NumOpenLegsAtJct() == 1) return true;
  const double pNew = p != nullptr ? p->OutputPressureStag(end) : 0.0;
  const double hNew = p != nullptr ? p->OutputEnthalpyStag(end) : 0.0;
  const double dP = pNew != 0.0 ? (pNew - pOld) / pNew : 0.0;
  double dH = hNew != 0.0 ? (hNew - hOld) / hNew : (hOld == 0.0f ? 0.0 : 1.0);
  if (ctx.Steady.DisableEnthalpyMatchLogic != 0) dH = 0.0;
  return std::abs(static_cast<float>(dP)) < 1e-4f && std::abs(static_cast<float>(dH)) < 1e-4f;
}

}  // namespace

void MarchAllLegs(SolverContext& ctx, int32_t lowGroup, int32_t highGroup, bool& marched) {
  marched = false;
  const int16_t n = ctx.LegCount();
  std::vector<int16_t> status(static_cast<std::size_t>(n) + 1, kExcluded);
  for (int16_t l = 1; l <= n; ++l) {
    const CLegObject& leg = Leg(ctx, l);
    auto& st = status[static_cast<std::size_t>(l)];
    if ((leg.LegType >= 1 && leg.LegType <= 5 && leg.FlowGroup >= lowGroup && leg.FlowGroup <= highGroup) ||
        leg.ChokeStatus == 1) {
      st = kToMarch;
      marched = true;
    } else if (leg.FlowGroup <= highGroup && leg.LegType != 6) {
      st = kSettled;
    }
  }
  if (marched) {
    // Passes end when a pass marches nothing, or settles nothing new and
    // changes nothing (a leg that can never settle would keep them going).
    int32_t quietPasses = 0;
    const int32_t maxPasses = 4 * static_cast<int32_t>(n) + 20;
    bool bounded = true;
    for (int32_t pass = 0; pass < maxPasses; ++pass) {
      bool marchedThisPass = false, settledThisPass = false;
      for (int16_t l = 1; l <= n; ++l) {
        if (status[static_cast<std::size_t>(l)] != kToMarch) continue;
        CLegObject& leg = Leg(ctx, l);
        if (!(leg.LegType >= 1 || leg.ChokeStatus == 1)) continue;
        for (int16_t e = 1; e <= 2; ++e) {
          const int16_t j = leg.JctIndexAtEndPoint(e);
          bool maySettle = true;
          bool error = false;
          if (IsLegEndPointPressureFixed(ctx, l, e) && !IsLegClosedByJunction(ctx, l)) {
            // Final march from the fixed end.
            const bool match = MarchToward(ctx, l, e == 1 ? 2 : 1, error);
            if (error) return;
            marchedThisPass = true;
            if (match) status[static_cast<std::size_t>(l)] = kSettled, settledThisPass = true;
            break;
          }
          const CJctCommon* jc = Jct(ctx, j);
          bool neighbour = false;
          for (int16_t k = 1; jc != nullptr && k <= jc->NumLegsAtJct() && !neighbour; ++k) {
            const int16_t kl = jc->LegsAtJct(k);
            neighbour = kl != l && ValidLeg(ctx, kl) && status[static_cast<std::size_t>(kl)] == kSettled;
          }
          if (!neighbour) continue;
          int16_t target = 0;
          const bool isLast = j == leg.LastJctIndex(), isFirst = j == leg.FirstJctIndex();
          if (leg.FlowLeg >= 0.0) {
            if (IsLegEndPointPressureFixed(ctx, l, 2) && e == 1) {
              target = 1;
            } else if (IsLegEndPointPressureFixed(ctx, l, 1) && e == 2) {
              target = 2;
            } else if (IsControllingFlowControlValve(ctx, j) || IsFlowControlledCompressor(ctx, j) ||
                       GetCompressorControlStatus(ctx, j) == 4) {
              target = e, maySettle = false;
            } else if (IsControllingPressureReducingValve(ctx, j) && isLast) {
              target = 2, maySettle = false;
            } else if (IsControllingPressureSustainingValve(ctx, j) && isFirst) {
              target = 1, maySettle = false;
            } else if (IsControllingDischargePressureCompressor(ctx, j) && isLast) {
              target = 2, maySettle = false;
            } else if (IsControllingSuctionPressureCompressor(ctx, j) && isFirst) {
              target = 1, maySettle = false;
            } else if (IsLegClosedByJunction(ctx, l)) {
              target = isFirst ? 1 : 2, maySettle = false;
            } else {
              target = OtherLegEnd(e);
            }
          } else {
            if (IsLegEndPointPressureFixed(ctx, l, 1) && e == 1)
              target = 2;
            else if (IsLegEndPointPressureFixed(ctx, l, 2) && e == 2)
              target = 1;
            else if (IsControllingPressureReducingValve(ctx, j) && isLast)
              target = 2, maySettle = false;
            else if (IsControllingPressureSustainingValve(ctx, j) && isFirst)
              target = 1, maySettle = false;
            else
              target = isFirst ? 2 : 1;
          }
          const bool match = MarchToward(ctx, l, target, error);
          if (error) return;
          marchedThisPass = true;
          if (match && maySettle) {
            status[static_cast<std::size_t>(l)] = kSettled;
            settledThisPass = true;
            break;
          }
        }
      }
      ShowElapsedTime(ctx);
      if (!marchedThisPass) {
        bounded = false;
        break;
      }
      quietPasses = settledThisPass ? 0 : quietPasses + 1;
      if (quietPasses >= 5) break;
    }
    if (bounded) {
      // Legs still to be marched when the passes stopped settling anything.
      for (int16_t l = 1; l <= n; ++l) {
        if (status[static_cast<std::size_t>(l)] != kToMarch) continue;
        ctx.Steady.LocalFailures.Report(Leg(ctx, l).FirstJctIndex(), "Known Flow Leg", 212, 1.0, 1e-4, false);
        break;
      }
    }
  }
  if (ctx.LegCount() == 1) marched = false;
  if (ctx.SolutionControl.ConcentrationBalance) MarkJunctionConcentrationMixing(ctx);
}

}  // namespace korvi
