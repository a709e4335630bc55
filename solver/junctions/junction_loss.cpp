#include "solver/junctions/junction_loss.h"

#include <cmath>
#include <exception>

#include "model/junctions/boundary/jct_flow_known.h"
#include "model/junctions/components/jct_spray.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/restrictions/jct_orifice.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "model/junctions/valves/jct_relief_valve.h"
#include "model/junctions/valves/jct_three_way_valve.h"
#include "model/junctions/valves/jct_valve.h"
#include "model/pipes/pipe.h"
#include "solver/junctions/compressor_model.h"
#include "solver/junctions/heat_exchanger_model.h"
#include "solver/junctions/jct_internal.h"
#include "solver/junctions/junction_fluid_state.h"
#include "solver/junctions/loss_models.h"
#include "solver/junctions/pipe_end_states.h"
#include "solver/junctions/tee_wye_loss.h"
#include "solver/junctions/valve_models.h"
#include "solver/network/jct_roles.h"
#include "solver/network/leg_object.h"
#include "solver/solver_context.h"

namespace korvi {

using namespace jctmodels;
using namespace JctTypes;

void GetAdjacentPipeAtJunction(JunctionSolverEnv& env, int16_t pipe, int16_t jct, int16_t& adjacentPipe,
                               int16_t& adjacentEnd) {
  adjacentPipe = pipe;
  adjacentEnd = 2;
  const CJctCommon* j = env.Jct(jct);
  const CPipe* p = env.Pipe(pipe);
  if (j == nullptr) return;
  const int16_t t = j->JctType;
  if (t == ThreeWayValve || t == Branch || t == Tank || t == TeeWye || t == AssignedFlow || t == AssignedPressure ||
      t == Spray || j->NumLegsAtJct() == 1 || j->NumberOfPipes() < 2) {
    adjacentEnd = p != nullptr && p->JctIndexAtPipeEnd(1) == jct ? 1 : 2;
    return;
  }
  const int16_t conn = j->PipeIndex(1) == pipe ? 2 : 1;
  adjacentPipe = j->PipeIndex(conn);
  adjacentEnd = j->PipeIndexSigned(conn) > 0 ? 2 : 1;
}

void SetupBoundaryPipeEndK(JunctionSolverEnv& env, int16_t jct) {
  const CJctCommon* j = env.Jct(jct);
  if (j == nullptr) return;
  const int16_t t = j->JctType;
  if (t != Branch && t != AssignedPressure && t != Tank && t != Spray) return;
  const CJctType* type = j->SpecificJunctionType();
  if (type == nullptr) return;
  SolverContext& c = env.Ctx;
  const auto np = static_cast<std::size_t>(env.PipeCount());
  for (auto* a : {&c.PipeInletJctKIn, &c.PipeInletJctKOut, &c.PipeOutletJctKIn, &c.PipeOutletJctKOut}) {
    if (a->Count() < np) a->Resize(np);
  }
  for (int16_t i = 1; i <= j->NumberOfPipes(); ++i) {
    const int16_t p = j->PipeIndex(i);
    if (!c.PipeInletJctKIn.Valid(p)) continue;
    const auto k = static_cast<std::size_t>(p);
    if (j->PipeIndexSigned(i) > 0) {
      c.PipeOutletJctKOut[k] = type->K_Out(i);
      c.PipeOutletJctKIn[k] = type->K_In(i);
    } else {
      c.PipeInletJctKIn[k] = type->K_In(i);
      c.PipeInletJctKOut[k] = type->K_Out(i);
    }
  }
}

namespace {

float ArrayAt(const OneBased<float>& a, int16_t pipe) {
  return a.Valid(pipe) ? a[static_cast<std::size_t>(pipe)] : 0.0f;
}

double ModelLoss(JunctionSolverEnv& env, int16_t jct, const CJctCommon& j, double m, int16_t adj) {
  const LossModelData d = LossModelOf(j);
  return CalcJunctionLossFromModel(env, jct, d.LossType, d.FlowType, m, adj, j.PipeAreaForLossSqFt);
}

double SprayDischargeTerm(JunctionSolverEnv& env, int16_t jct, const CJctCommon& j, double m, int16_t adj) {
  if (!IsJunctionOpen(env.Ctx, jct) || j.NumOpenLegsAtJct() != 1) return 0.0;
  const auto* s = j.JSpray();
  if (s == nullptr) return 0.0;
  if (s->LossType() != 0) {
    const CPipe* p = env.Pipe(adj);
    const double a = p != nullptr ? p->Area(3) : 0.0;
    const double rho = CalcJunctionDensity(env, jct);
    return 2.0 * kGc * s->RSpray * rho * a * a / (kFtPerInch * kFtPerInch);
  }
  return CalcRestrictionAreaK(env, jct, m, adj);
}

double BranchSpecialUpstream(JunctionSolverEnv& env, int16_t pipe) {
  const CPipe* p = env.Pipe(pipe);
  if (!env.Options.StaticPressureBoundaryOption || p == nullptr || !(p->StaticBoundaryAngle > 0.0f)) return 0.0;
  return p->MomentumMixingLossUpstream != 0 ? CalcMomentumMixingK(env, pipe) : CalcUpstreamStaticBoundaryK(env, pipe);
}

double BranchSpecialDownstream(JunctionSolverEnv& env, int16_t pipe) {
  const CPipe* p = env.Pipe(pipe);
  if (!env.Options.StaticPressureBoundaryOption || p == nullptr || !(p->StaticBoundaryAngleDownstream > 0.0f)) {
    return 0.0;
  }
  return CalcDownstreamStaticBoundaryK(env, pipe);
}

//! K before the final rules; \p kase 'A', 'B', 'C' or 'D'.
double LossByCase(JunctionSolverEnv& env, int16_t jct, const CJctCommon& j, int16_t pipe, double m, int32_t legSel,
                  char kase, int16_t adj) {
  const SolverContext& c = env.Ctx;
  const bool leaving = kase == 'A' || kase == 'D';
  switch (j.JctType) {
    case AssignedPressure:
      switch (kase) {
        case 'A': return ArrayAt(c.PipeInletJctKIn, pipe);
        case 'D': return ArrayAt(c.PipeOutletJctKIn, pipe);
        case 'B': return ArrayAt(c.PipeOutletJctKOut, pipe);
        default: return ArrayAt(c.PipeInletJctKOut, pipe);
      }
    case Branch:
    case Tank:
      switch (kase) {
        case 'A': return ArrayAt(c.PipeInletJctKIn, pipe) + BranchSpecialUpstream(env, pipe);
        case 'D': return ArrayAt(c.PipeOutletJctKIn, pipe) + BranchSpecialUpstream(env, pipe);
        case 'B': return ArrayAt(c.PipeOutletJctKOut, pipe) - BranchSpecialDownstream(env, pipe);
        default: return ArrayAt(c.PipeInletJctKOut, pipe) - BranchSpecialDownstream(env, pipe);
      }
    case Spray: {
      double k = 0.0;
      switch (kase) {
        case 'A': k = ArrayAt(c.PipeInletJctKIn, pipe); break;
        case 'D': k = ArrayAt(c.PipeOutletJctKIn, pipe); break;
        case 'B': k = ArrayAt(c.PipeOutletJctKOut, pipe); break;
        default: k = ArrayAt(c.PipeInletJctKOut, pipe); break;
      }
      return k + SprayDischargeTerm(env, jct, j, m, adj);
    }
    case AssignedFlow: {
      if (leaving) return env.JctCoef(jct, 0);
      const CJctType* t = j.SpecificJunctionType();
      return t != nullptr && t->Position() == 1 ? env.JctCoef(jct, 0) : 0.0;
    }
    case TeeWye:
      return CalcTeeWyeLossFactor(env, jct, pipe, legSel);
    case Valve: {
      const auto* v = j.JValve();
      if (v == nullptr) return 0.0;
      if (leaving) {
        if (v->LossType() == 0 && v->SpecialLossType != 0) return CalcRestrictionAreaK(env, jct, m, adj);
        if (v->LossType() != 0 && v->LossType() != 6) return ModelLoss(env, jct, j, m, adj);
        return ValveLossFactors(env, jct, m);
      }
      if (kase == 'B' && v->ExitType()) {
        if (v->LossType() != 0 && v->LossType() != 6) return ModelLoss(env, jct, j, m, adj);
        return ValveLossFactors(env, jct, m);
      }
      return 0.0;
    }
    case ControlValve: {
      const auto* cv = j.JControlValve();
      if (cv == nullptr || !leaving) return 0.0;
      if (cv->ValveType == 3) {
        if (kase == 'D' || j.SpecialConditionSolver == 2) return 0.0;
        return CalcJunctionLossFromModel(env, jct, 3, 0, m, adj, -1.0f);
      }
      if (j.GetJctState() != 2) return 0.0;
      const int16_t lt = cv->LossType();
      if (lt == 1 || lt == -1) return env.JctCoef(jct, 0);
      if (lt == 0 || lt == -2) return ValveLossFactors(env, jct, m);
      return 0.0;
    }
    case CheckValve: {
      if (kase == 'D') return env.JctCoef(jct, 0);
      if (kase != 'A') return 0.0;
      const CJctType* t = j.SpecificJunctionType();
      if (t != nullptr && t->LossType() != 0) return ModelLoss(env, jct, j, m, adj);
      return ValveLossFactors(env, jct, m);
    }
    case Orifice:
    case Venturi: {
      if (kase == 'C') return 0.0;
      if (kase == 'B') {
        const auto* o = j.JOrifice();
        if (j.JctType != Orifice || o == nullptr || !o->ExitType()) return 0.0;
      }
      const CJctType* t = j.SpecificJunctionType();
      if (t != nullptr && t->LossType() != 0) return ModelLoss(env, jct, j, m, adj);
      return CalcRestrictionAreaK(env, jct, m, adj);
    }
    case Screen:
    case HeatExchanger:
    case GeneralComponent:
      return leaving ? ModelLoss(env, jct, j, m, adj) : 0.0;
    case Compressor:
      return 0.0;
    case ReliefValve: {
      const auto* r = j.JReliefValve();
      if (r == nullptr) return 0.0;
      const int16_t lt = r->LossType();
      auto byLossType = [&]() -> double {
        if (lt == 0) return ValveLossFactors(env, jct, m);
        if (lt >= 1 && lt <= 3) return ModelLoss(env, jct, j, m, adj);
        return 0.0;
      };
      if (leaving) return r->ValveType == 1 || r->ValveType == 2 ? byLossType() : 0.0;
      if (r->ValveType == 2) return byLossType();
      if (r->ValveType == 3 && j.JctEqnNumber == 0 && j.GetJctState() == 0 && lt <= 3) {
        return ModelLoss(env, jct, j, m, adj);
      }
      return 0.0;
    }
    case ThreeWayValve: {
      if (kase == 'B') return 0.0;
      const auto* w = j.JThreeWayValve();
      if (w == nullptr) return 0.0;
      if (j.PipeIndex(2) == pipe) return w->K1Solver;
      if (j.PipeIndex(3) == pipe) return w->K2Solver;
      return 0.0;
    }
    default:
      return leaving ? env.JctCoef(jct, 0) : 0.0;
  }
}

}  // namespace

double JunctionLossByType(JunctionSolverEnv& env, int16_t jct, int16_t pipe, double massFlow, double /*reserved*/,
                          int32_t legSelector, float& rawK) {
  const CJctCommon* j = env.Jct(jct);
  const CPipe* p = env.Pipe(pipe);
  if (j == nullptr || p == nullptr) return 0.0;
  int16_t adj = 0, adjEnd = 0;
  GetAdjacentPipeAtJunction(env, pipe, jct, adj, adjEnd);
  double k = 0.0;
  if (massFlow != 0.0) {
    const bool atInlet = p->JctIndexAtPipeEnd(1) == jct;
    const char kase = massFlow > 0.0 ? (atInlet ? 'A' : 'B') : (atInlet ? 'C' : 'D');
    // A failure inside a loss model (a division by zero, a table look-up
    // without a position) gives a tiny loss rather than a broken march.
    try {
      k = LossByCase(env, jct, *j, pipe, massFlow, legSelector, kase, adj);
    } catch (const std::exception&) {
      if (!env.Ctx.RunErrorTrapping) throw;
      return 1e-10;
    }
    if (!std::isfinite(k)) return 1e-10;
  }
  if (!(k >= 0.0) && j->JctType != Branch && j->JctType != TeeWye) k = 0.0;
  rawK = static_cast<float>(k);
  return static_cast<double>(j->DesignFactor) * k;
}

float CalcControlValveLossFactor(JunctionSolverEnv& env, int16_t jct) {
  const CJctCommon* j = env.Jct(jct);
  if (j == nullptr || j->JctType != ControlValve) return 0.0f;
  int16_t u = 0, d = 0;
  for (int16_t i = 1; i <= 2 && i <= j->NumberOfPipes(); ++i) {
    if (j->PipeIndexSigned(i) > 0) u = j->PipeIndex(i);
    else d = j->PipeIndex(i);
  }
  const CPipe* up = env.Pipe(u);
  const CPipe* dn = env.Pipe(d);
  if (up == nullptr) return 0.0f;
  double k = 0.0;
  const double m = up->OutputFlowPipe;
  if (m != 0.0 && dn != nullptr &&
      (IsControllingPressureReducingValve(env.Ctx, jct) || IsControllingPressureSustainingValve(env.Ctx, jct) ||
       IsControllingFlowControlValve(env.Ctx, jct))) {
    const double dp = up->OutputPressureStag(2) - dn->OutputPressureStag(1);
    const double rho = JctGetPipeDensity(env, u, 2, -1e20);
    const double a = up->Area(1);
    k = 2.0 * dp * rho * a * a / (kDynamicPressureFactor * m * m);
  } else if (dn != nullptr) {
    float raw = 0.0f;
    k = JunctionLossByType(env, jct, d, dn->OutputFlowPipe, 0.0, -1, raw);
  }
  const double a1 = up->Area(1), a3 = up->Area(3);
  if (a3 <= 0.0) return 0.0f;
  return static_cast<float>(Finite(k * (a1 / a3) * (a1 / a3)));
}

// ------------------------------------------------------------------ the leg march's view

LegJunctionLosses::LegJunctionLosses(JunctionSolverEnv& env, const CLegObject& leg, double legFlow)
    : env_(env), leg_(&leg), legFlow_(legFlow) {}

int16_t LegJunctionLosses::JunctionAt(int16_t position) const {
  if (leg_ == nullptr) return 0;
  const int16_t n = leg_->NumPipes();
  const bool reverse = legFlow_ < 0.0;
  if (position <= 0) return reverse ? leg_->LastJctIndex() : leg_->FirstJctIndex();
  if (position > n) return reverse ? leg_->FirstJctIndex() : leg_->LastJctIndex();
  // The junction after a march position in the march direction.
  return leg_->JctIndex(reverse ? static_cast<int16_t>(position - 1) : position);
}

double LegJunctionLosses::PipeFlow(int16_t pipe, double massFlow) const {
  const int16_t dir = leg_ != nullptr ? leg_->GetPipeDirectionSign(pipe) : int16_t{1};
  const double m = std::fabs(massFlow);
  return (legFlow_ < 0.0 ? -1.0 : 1.0) * (dir < 0 ? -m : m);
}

float LegJunctionLosses::JunctionLoss(int16_t position, const SolverPipe& pipe, double massFlow,
                                      const PipeEndState& state) {
  const int16_t jct = JunctionAt(position);
  if (jct == 0 || massFlow == 0.0) return 0.0f;
  const double m = PipeFlow(pipe.Index, massFlow);
  float rawK = 0.0f;
  const double k = korvi::JunctionLossByType(env_, jct, pipe.Index, m, 0.0, -1, rawK);
  if (k == 0.0) return 0.0f;
  int16_t adj = 0, adjEnd = 0;
  GetAdjacentPipeAtJunction(env_, pipe.Index, jct, adj, adjEnd);
  double area = pipe.Area, r = pipe.Rg;
  if (adj != pipe.Index) {
    if (const CPipe* a = env_.Pipe(adj)) {
      if (a->Area(3) > 0.0f) area = a->Area(3);
      if (a->OutputRg(adjEnd) > 0.0) r = a->OutputRg(adjEnd);
    }
  }
  const double q =
      DynamicPressureFromStagnation(env_, state.P0, state.T0, state.Z, state.Gamma, r, static_cast<float>(area), m);
  return static_cast<float>(Finite(k * q));
}

bool LegJunctionLosses::IsJunctionFlowChoked(int16_t position, const SolverPipe& pipe, double massFlow,
                                             const PipeEndState& state) {
  const int16_t jct = JunctionAt(position);
  const CJctCommon* j = env_.Jct(jct);
  if (j == nullptr || massFlow == 0.0) return false;
  const int16_t t = j->JctType;
  if (t != Valve && t != ControlValve && t != CheckValve && t != ReliefValve && t != Orifice && t != Venturi) {
    return false;
  }
  return korvi::IsJunctionFlowChoked(env_, jct, pipe.Index, massFlow, state.T0, state.P0,
                                     static_cast<float>(j->CdASolver(false)), state.Gamma, state.Z, pipe.Rg,
                                     state.Mach);
}

namespace {

JctOutletState ToOutlet(const PipeEndState& s) {
  JctOutletState o;
  o.P0 = s.P0, o.T0 = s.T0, o.H0 = s.H0, o.Ps = s.Ps, o.Ts = s.Ts, o.Mach = s.Mach, o.Z = s.Z, o.Gamma = s.Gamma;
  return o;
}

void FromOutlet(const JctOutletState& o, PipeEndState& s) {
  s.P0 = o.P0, s.T0 = o.T0, s.H0 = o.H0, s.Ps = o.Ps, s.Ts = o.Ts, s.Mach = o.Mach, s.Z = o.Z, s.Gamma = o.Gamma;
}

}  // namespace

void LegJunctionLosses::GetJunctionLossReferencePipe(int16_t pipe, int16_t jct, int16_t& refPipe, int16_t& refEnd) {
  GetAdjacentPipeAtJunction(env_, pipe, jct, refPipe, refEnd);
}

double LegJunctionLosses::CalcPipeEndDynamicPressure(int16_t jct, int16_t pipe, double massFlow) {
  return korvi::CalcPipeEndDynamicPressure(env_, jct, pipe, massFlow, false, true);
}

double LegJunctionLosses::JunctionLossByType(int16_t jct, int16_t pipe, double signedFlow) {
  float rawK = 0.0f;
  return korvi::JunctionLossByType(env_, jct, pipe, signedFlow, 0.0, -1, rawK);
}

void LegJunctionLosses::CalcCompressorOutletStateAtInletPressure(int16_t jct, int16_t pipe, double massFlow,
                                                                 PipeEndState& state) {
  JctOutletState s = ToOutlet(state);
  double ideal = 0.0;
  korvi::CalcCompressorOutletStateAtPressure(env_, jct, pipe, massFlow, state.P0, s, true, ideal);
  if (s.T0 > 0.0 && std::isfinite(s.T0)) FromOutlet(s, state);
}

void LegJunctionLosses::CalcCompressorOutletState(int16_t jct, int16_t pipe, double massFlow, PipeEndState& state) {
  JctOutletState s = ToOutlet(state);
  double ideal = 0.0;
  korvi::CalcCompressorOutletState(env_, jct, pipe, massFlow, s, true, ideal);
  if (s.T0 > 0.0 && std::isfinite(s.T0)) FromOutlet(s, state);
}

void LegJunctionLosses::CalcHeatExchangerOutletState(int16_t jct, int16_t pipe, double massFlow,
                                                     PipeEndState& state) {
  JctOutletState s = ToOutlet(state);
  korvi::CalcHeatExchangerOutletState(env_, jct, pipe, massFlow, s);
  if (s.T0 > 0.0 && std::isfinite(s.T0)) FromOutlet(s, state);
}

bool LegJunctionLosses::IsJunctionFlowChokedAt(int16_t jct, int16_t pipe, double massFlow,
                                               const PipeEndState& state) {
  const CJctCommon* j = env_.Jct(jct);
  const CPipe* p = env_.Pipe(pipe);
  if (j == nullptr || massFlow == 0.0) return false;
  double r = 0.0;
  if (p != nullptr) r = p->OutputRg(2) > 0.0 ? p->OutputRg(2) : p->OutputRg(1);
  return korvi::IsJunctionFlowChoked(env_, jct, pipe, massFlow, state.T0, state.P0,
                                     static_cast<float>(j->CdASolver(false)), state.Gamma, state.Z, r, state.Mach);
}

double LegJunctionLosses::CompressorPressureRise(int16_t jct, double massFlow) {
  return korvi::CompressorPressureRise(env_, jct, massFlow, false, -1.0f, false, false, -1.0f);
}

}  // namespace korvi
