#include "solver/steady/dependent_flows.h"

#include <cstdlib>

#include "model/junctions/boundary/jct_flow_known.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/valves/jct_check_valve.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "model/junctions/valves/jct_relief_valve.h"
#include "solver/network/jct_roles.h"
#include "solver/network/solver_services.h"
#include "solver/steady/leg_physics.h"
#include "solver/steady/steady_access.h"

namespace korvi {

using namespace steady;
namespace T = JctTypeNum;

namespace {

template <typename Type>
Type* TypeOf(const SolverContext& ctx, int16_t j) {
  const CJctCommon* jc = Jct(ctx, j);
  return jc != nullptr ? dynamic_cast<Type*>(jc->SpecificJunctionType()) : nullptr;
}

bool IsClosedEndJunction(const SolverContext& ctx, int16_t j) {
  const CJctCommon* jc = Jct(ctx, j);
  return jc != nullptr && (jc->SpecialConditionSolver == 1 || !jc->JctClosedBy.empty());
}

}  // namespace

float GetDependentLegFlow(SolverContext& ctx, int16_t legIndex) {
  CLegObject& leg = Leg(ctx, legIndex);
  double flow = 0.0;
  bool found = false;
  for (int16_t e = 1; e <= 2; ++e) {
    const int16_t j = leg.JctIndexAtEndPoint(e);
    const CJctCommon* jc = Jct(ctx, j);
    if (jc == nullptr) continue;
    const bool firstPipeIsJctPipe1 = jc->PipeIndex(1) == leg.PipeIndex(1);
    const bool lastPipeIsJctPipe1 = jc->PipeIndex(1) == leg.LastPipeIndex(false);
    switch (jc->JctType) {
      case T::CheckValve:
        if (jc->GetJctState() == 1) found = true, flow = 0.0;
        break;
      case T::FlowKnown:
        found = true;
        flow = e == 1 ? jc->FlowJct : -jc->FlowJct;
        break;
      case T::DeadEnd:
        found = true;
        flow = 0.0;
        break;
      case T::Compressor: {
        const auto* c = TypeOf<CJctCompressor>(ctx, j);
        if (c == nullptr) break;
        const int16_t status = GetCompressorControlStatus(ctx, j);
        if (c->CompressorType() == 2 || (status == 4 && c->ControlType() == 2)) {
          found = true;
          if (e == 1)
            flow = firstPipeIsJctPipe1 ? -jc->FlowJct : jc->FlowJct;
          else
            flow = lastPipeIsJctPipe1 ? jc->FlowJct : -jc->FlowJct;
        } else if (c->CompressorType() == 1 || (status == 4 && c->ControlType() == 1)) {
          found = true;
          double m = JunctionModelsOf(ctx).IterateVolumetricCompressorLegFlow(ctx, j);
          if (m == 0.0)
            m = 0.07 * (c->CompressorType() == 1 ? c->CompressorDesignFlowVol(1) : c->CompressorControlFlowVol());
          const bool negative = e == 1 ? firstPipeIsJctPipe1 : !lastPipeIsJctPipe1;
          flow = negative ? -m : m;
        }
        break;
      }
      case T::ControlValve:
        if (IsControllingFlowControlValve(ctx, j)) {
          found = true;
          if (e == 1)
            flow = firstPipeIsJctPipe1 ? -jc->FlowJct : jc->FlowJct;
          else
            flow = lastPipeIsJctPipe1 ? jc->FlowJct : -jc->FlowJct;
        } else if (IsClosedEndJunction(ctx, j)) {
          found = true, flow = 0.0;
        }
        break;
      case T::Spray:
        if (!IsJunctionOpen(ctx, j) && jc->JctEqnNumber == 0) found = true, flow = 0.0;
        break;
      case T::ReliefValve: {
        const auto* r = TypeOf<CJctReliefValve>(ctx, j);
        if (r != nullptr && (r->ValveType == 1 || r->ValveType == 2) && jc->GetJctState() == 1)
          found = true, flow = 0.0;
        else if (IsClosedEndJunction(ctx, j))
          found = true, flow = 0.0;
        break;
      }
      default:
        if (IsClosedEndJunction(ctx, j)) found = true, flow = 0.0;
        break;
    }
  }
  if (!found) leg.LegType = 0;
  return static_cast<float>(flow);
}

float GetControlledLegFlowUserUnits(SolverContext& ctx, int16_t legIndex) {
  const CLegObject& leg = Leg(ctx, legIndex);
  const int16_t j1 = leg.JctIndexAtEndPoint(1), j2 = leg.JctIndexAtEndPoint(2);
  for (int16_t j : {j1, j2})
    if (const auto* f = TypeOf<CJctFlowKnown>(ctx, j); f != nullptr && JctTypeOf(ctx, j) == T::FlowKnown)
      return f->Flow();
  if (JctTypeOf(ctx, j1) == T::DeadEnd || JctTypeOf(ctx, j2) == T::DeadEnd) return 0.0f;
  for (int16_t j : {j1, j2})
    if (IsControllingFlowControlValve(ctx, j))
      if (const auto* v = TypeOf<CJctControlValve>(ctx, j)) return v->ControlValue;
  for (int16_t j : {j1, j2}) {
    if (JctTypeOf(ctx, j) != T::Compressor) continue;
    const auto* c = TypeOf<CJctCompressor>(ctx, j);
    if (c == nullptr) return 0.0f;
    if (c->CompressorType() == 2) return c->DesignFlowHead();
    if (GetCompressorControlStatus(ctx, j) == 4 && c->ControlType() == 2) return c->ControlValue;
    return 0.0f;
  }
  return 0.0f;
}

void ApplyControlSetPressures(SolverContext& ctx) {
  for (int16_t j = 1; j <= JctCount(ctx); ++j) {
    CJctCommon& jc = *Jct(ctx, j);
    if (IsControllingPressureReducingValve(ctx, j)) {
      if (const auto* v = TypeOf<CJctControlValve>(ctx, j)) jc.OutputPressureStag = v->PrSet;
    } else if (IsControllingDischargePressureCompressor(ctx, j)) {
      jc.OutputPressureStag = JunctionModelsOf(ctx).CompressorControlPressure(ctx, j, 0.0);
    }
  }
}

void InitializeRelaxation(SolverContext& ctx, bool showAutomatic) {
  SteadySolverData& s = ctx.Steady;
  const SolutionControlSettings& sc = ctx.SolutionControl;
  s.BestFlowAbsError = s.BestFlowRelError = 1e30f;
  if (sc.RelaxationType != 0) {
    s.FixedRelaxation = true;
    ctx.Tol.FlowRelaxationSolver = sc.FlowRelaxation;
    ctx.Tol.PresRelaxationSolver = sc.PresRelaxation;
  } else {
    s.FixedRelaxation = false;
    ctx.Tol.FlowRelaxationSolver = 0.5f;
    ctx.Tol.PresRelaxationSolver = 0.5f;
    for (int16_t j = 1; j <= JctCount(ctx); ++j) {
      if (JctTypeOf(ctx, j) != T::Compressor) continue;
      if (GetCompressorControlStatus(ctx, j) <= 3 && !IsFlowControlledCompressor(ctx, j) &&
          Jct(ctx, j)->SpecialConditionSolver == 0) {
        ctx.Tol.FlowRelaxationSolver = 0.1f;
        break;
      }
    }
    if (showAutomatic && s.Display != nullptr) s.Display->ShowRelaxationCaption("Automatic");
  }
  if (sc.FlowTolType != 0) ctx.Tol.FlowRelTolSolver = sc.FlowRelTol;
  s.IterationsWithoutProgress = 0;
}

}  // namespace korvi
