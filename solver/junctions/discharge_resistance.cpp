#include "solver/junctions/discharge_resistance.h"

#include <cmath>
#include <exception>

#include "common/rawdata/raw_data_set.h"
#include "model/junctions/components/jct_spray.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/valves/jct_relief_valve.h"
#include "model/pipes/pipe.h"
#include "solver/junctions/jct_internal.h"
#include "solver/junctions/junction_fluid_state.h"
#include "solver/junctions/pipe_end_states.h"
#include "solver/junctions/valve_models.h"
#include "solver/network/jct_roles.h"
#include "solver/network/leg_object.h"
#include "solver/solver_context.h"

namespace korvi {

using namespace jctmodels;

namespace {

//! The quadratic resistance (psi per (lbm/s)^2) of a restriction of area
//! \p cdA at density \p rho.
double AreaResistance(double cdA, double rho) {
  return kFtPerInch * kFtPerInch / (2.0 * cdA * cdA * rho * kGc);
}

struct Choke {
  bool Choked = false;
  double R = 0.0, Flow = 0.0;
};

//! The choking test of a discharge with critical flows \p mcForward (at P0)
//! and \p mcReverse (at the exit pressure) for the flow \p md the legs bring.
Choke ChokeTest(double p0, double pb, double md, double mcForward, double mcReverse) {
  Choke c;
  if (static_cast<float>(p0) >= static_cast<float>(pb)) {
    if (mcForward > 0.0 && static_cast<float>(0.995 * mcForward) < static_cast<float>(md)) {
      c.Choked = true;
      c.R = p0 / mcForward;
      c.Flow = mcForward;
    }
  } else if (mcReverse > 0.0 && static_cast<float>(0.995 * mcReverse) < static_cast<float>(std::fabs(md))) {
    c.Choked = true;
    c.R = pb / mcReverse;
    c.Flow = -mcReverse;
  }
  return c;
}

double DemandOf(JunctionSolverEnv& env, const CJctCommon& j) {
  double md = 0.0;
  for (int16_t k = 1; k <= j.NumLegsAtJct(); ++k) {
    const int16_t s = j.LegsAtJctSigned(k);
    const int16_t leg = static_cast<int16_t>(std::abs(s));
    if (!env.Ctx.Legs.Valid(leg)) continue;
    md += (s > 0 ? 1.0 : -1.0) * env.Ctx.Legs[static_cast<std::size_t>(leg)].FlowLeg;
  }
  return static_cast<float>(md);
}

//! The resistance of a resistance curve at the discharged flow; -1 markers
//! as stored.
double CurveResistance(JunctionSolverEnv& env, int16_t jct, const CJctCommon& j, int16_t flowType,
                       int16_t curveFitType, double previous) {
  double m = 0.0;
  for (int16_t k = 1; k <= j.NumLegsAtJct(); ++k) {
    const int16_t s = j.LegsAtJctSigned(k);
    const int16_t leg = static_cast<int16_t>(std::abs(s));
    if (!env.Ctx.Legs.Valid(leg)) continue;
    const double f = env.Ctx.Legs[static_cast<std::size_t>(leg)].FlowLeg;
    m += Sgn(f) == (s > 0 ? 1.0 : -1.0) ? std::fabs(f) : -std::fabs(f);
  }
  m = std::fabs(m);
  const double df = j.NumberOfPipes() > 1 ? j.DesignFactor : 1.0;
  if (curveFitType == 1) {
    const double rho = flowType != 0 ? 1.0 : CalcJunctionDensity(env, jct);
    if (m == 0.0) return -1.0 * df;
    double sum = 0.0;
    for (int16_t i = 0; i <= 4; ++i) sum += env.JctCoef(jct, i) / std::pow(rho, i) * std::pow(m, i - 2);
    return (sum <= 0.0 ? 1.0 : sum) * df;
  }
  if (curveFitType == 2) {
    const CRawDataSet* set = RawDataSetNamed(env, j.RawDataFileName);
    if (set == nullptr || m == 0.0) return -1.0;
    return set->GetInterpolatedValueSolverUnits(static_cast<float>(m), 1, true) / (m * m) * df;
  }
  return previous;
}

struct Upstream {
  double P0 = 0.0, T0 = 0.0, Gamma = 1.4, Z = 1.0, Rg = 0.0;
};

Upstream UpstreamOf(JunctionSolverEnv& env, int16_t jct, const CJctCommon& j) {
  Upstream u;
  if (j.NumberOfPipes() <= 1) {
    if (const CPipe* p = env.Pipe(j.PipeIndex(1))) {
      const int16_t e = JctPipeEndAtJunction(env, j.PipeIndex(1), jct);
      u.P0 = p->OutputPressureStag(e == 0 ? 2 : e);
      u.T0 = p->OutputTemperatureStag(e == 0 ? 2 : e);
    }
  } else {
    u.P0 = j.OutputPressureStag;
    u.T0 = j.OutputTemperatureStag;
  }
  u.Gamma = GetJunctionGamma(env, jct);
  u.Z = GetJunctionZ(env, jct);
  u.Rg = j.OutputRg;
  if (u.Rg <= 0.0) {
    if (const CPipe* p = env.Pipe(j.PipeIndex(1))) u.Rg = p->OutputRg(2) > 0.0 ? p->OutputRg(2) : p->OutputRg(1);
  }
  return u;
}

double FlowThrough(double dp, double r) {
  return dp != 0.0 ? Sgn(dp) * std::sqrt(std::fabs(dp / r)) : 0.0;
}

void SprayJunction(JunctionSolverEnv& env, int16_t jct, CJctCommon& j, CJctSpray& s) {
  s.IsChoked = false;
  if (!IsJunctionOpen(env.Ctx, jct)) return;
  const Upstream u = UpstreamOf(env, jct, j);
  const double pb = env.Ctx.JctExitPressure.Valid(jct) ? env.Ctx.JctExitPressure[static_cast<std::size_t>(jct)] : 0.0;
  const double cdA = j.CdASolver(false);
  if (cdA > 0.0) {
    const double f = JctFlowParameterFromMach(1.0, u.Gamma, u.Z, u.Rg);
    const double mcF = u.P0 * cdA * f / std::sqrt(std::fabs(u.T0));
    const double tj = std::fabs(j.OutputTemperatureStag);
    const double mcR = tj > 0.0 ? pb * cdA * f / std::sqrt(tj) : 0.0;
    const Choke c = ChokeTest(u.P0, pb, DemandOf(env, j), Finite(mcF), Finite(mcR));
    if (c.Choked) {
      s.IsChoked = true;
      s.RSpray = static_cast<float>(c.R);
      s.FlowOut = c.Flow;
      return;
    }
  }
  if (s.LossType() == 0) {
    const double rho = CalcJunctionDensity(env, jct);
    const double cdA0 = env.JctCoef(jct, 0);
    if (cdA0 > 0.0 && rho > 0.0) s.RSpray = static_cast<float>(AreaResistance(cdA0, rho));
  } else if (s.LossType() == 3) {
    s.RSpray = static_cast<float>(CurveResistance(env, jct, j, s.FlowType, s.CurveFitType, s.RSpray));
  }
  double p = j.OutputPressureStag;
  if (j.NumberOfPipes() == 1) {
    if (const CPipe* p1 = env.Pipe(j.PipeIndex(1))) {
      const int16_t e = JctPipeEndAtJunction(env, j.PipeIndex(1), jct);
      p = p1->OutputPressureStag(e == 0 ? 2 : e);
    }
  }
  const auto dp = static_cast<float>(p - pb);
  s.FlowOut = s.RSpray != 0.0f ? Finite(FlowThrough(dp, s.RSpray)) : 0.0;
}

void ReliefJunction(JunctionSolverEnv& env, int16_t jct, CJctCommon& j, CJctReliefValve& v) {
  v.IsChoked = false;
  if (GetJunctionReliefValveType(env.Ctx, jct) != 3 || j.GetJctState() != 0) return;
  const Upstream u = UpstreamOf(env, jct, j);
  const double pb = env.Ctx.JctExitPressure.Valid(jct) ? env.Ctx.JctExitPressure[static_cast<std::size_t>(jct)] : 0.0;
  const double cdA = j.CdASolver(false);
  const int16_t lt = v.LossType();
  if (!(cdA <= 0.0 && lt != 0)) {
    double mcF = 0.0, mcR = 0.0;
    if (lt != 0) {
      const double f = JctFlowParameterFromMach(1.0, u.Gamma, u.Z, u.Rg);
      mcF = u.P0 * cdA * f / std::sqrt(std::fabs(u.T0));
      const double tj = std::fabs(j.OutputTemperatureStag);
      mcR = tj > 0.0 ? pb * cdA * f / std::sqrt(tj) : 0.0;
    } else if (const CPipe* p1 = env.Pipe(j.PipeIndex(1))) {
      const int16_t e0 = JctPipeEndAtJunction(env, j.PipeIndex(1), jct);
      const StoredEnd e = ReadEnd(*p1, e0 == 0 ? 2 : e0);
      mcF = CalcValveCriticalFlow(env, jct, j.PipeIndex(1), u.T0, u.P0, e.Gamma, e.Z, e.Rg, e.Mach);
      mcR = CalcValveCriticalFlow(env, jct, j.PipeIndex(1), u.T0, pb, e.Gamma, e.Z, e.Rg, e.Mach);
    }
    const Choke c = ChokeTest(u.P0, pb, DemandOf(env, j), Finite(mcF), Finite(mcR));
    if (c.Choked) {
      v.IsChoked = true;
      v.RSpray = static_cast<float>(c.R);
      v.MDotSpray = static_cast<float>(c.Flow);
      return;
    }
  }
  const CPipe* p1 = env.Pipe(j.PipeIndex(1));
  const double m1 = p1 != nullptr ? p1->OutputFlowPipe : 0.0;
  auto kResistance = [&](double k) {
    const int16_t e0 = JctPipeEndAtJunction(env, j.PipeIndex(1), jct);
    const StoredEnd e = ReadEnd(*p1, e0 == 0 ? 2 : e0);
    const double rho = GasDensity(env, e.Ps, e.Ts, e.Rg, e.Z);
    const double a = p1->Area(1);
    return k / (a * a * 2.0 * rho) * kDynamicPressureFactor;
  };
  switch (lt) {
    case 1:
      v.RSpray = m1 != 0.0 && p1 != nullptr ? static_cast<float>(Finite(kResistance(env.JctCoef(jct, 0)), 1.0)) : 1.0f;
      break;
    case 3:
      v.RSpray = static_cast<float>(CurveResistance(env, jct, j, v.FlowType, v.CurveFitType, v.RSpray));
      break;
    case 0: {
      const double k = ValveLossFactors(env, jct, m1);
      v.RSpray = k > 0.0 && p1 != nullptr ? static_cast<float>(Finite(kResistance(k), 1.0)) : 1.0f;
      break;
    }
    default:
      break;
  }
  double p = j.OutputPressureStag;
  if (j.NumberOfPipes() == 1 && p1 != nullptr) {
    const int16_t e = JctPipeEndAtJunction(env, j.PipeIndex(1), jct);
    p = p1->OutputPressureStag(e == 0 ? 2 : e);
  }
  const auto dp = static_cast<float>(p - pb);
  if (dp == 0.0f || !(v.RSpray > 0.0f)) {
    v.MDotSpray = 0.0f;
    v.RSpray = 0.1f;
  } else {
    v.MDotSpray = static_cast<float>(FlowThrough(dp, v.RSpray));
  }
}

}  // namespace

DischargeResistance SprayDischargeResistance(double cdA, double p0, double t0, double rho, double pBack, double gamma,
                                             double z, double r, double demand) {
  DischargeResistance d;
  if (cdA <= 0.0) return d;
  const double f = JctFlowParameterFromMach(1.0, gamma, z, r);
  const double mcF = t0 != 0.0 ? p0 * cdA * f / std::sqrt(std::fabs(t0)) : 0.0;
  const double mcR = t0 != 0.0 ? pBack * cdA * f / std::sqrt(std::fabs(t0)) : 0.0;
  const Choke c = ChokeTest(p0, pBack, demand, mcF, mcR);
  if (c.Choked) {
    d.Choked = true;
    d.R = c.R;
    d.Flow = c.Flow;
    return d;
  }
  if (rho > 0.0) d.R = AreaResistance(cdA, rho);
  d.Flow = d.R > 0.0 ? FlowThrough(static_cast<float>(p0 - pBack), d.R) : 0.0;
  return d;
}

void UpdateDischargeJunctionResistances(JunctionSolverEnv& env) {
  for (int16_t k = 1; k <= env.JunctionCount(); ++k) {
    CJctCommon* j = env.Jct(k);
    if (j == nullptr) continue;
    try {
      if (j->JctType == JctTypes::Spray && j->JSpray() != nullptr) SprayJunction(env, k, *j, *j->JSpray());
      else if (j->JctType == JctTypes::ReliefValve && j->JReliefValve() != nullptr) {
        ReliefJunction(env, k, *j, *j->JReliefValve());
      }
    } catch (const std::exception&) {
      // A failing junction keeps its previous resistance.
    }
  }
}

}  // namespace korvi
