#include "solver/junctions/pipe_end_states.h"

#include <cmath>

#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "solver/junctions/jct_internal.h"
#include "solver/pipeflow/gas_dynamics.h"
#include "solver/pipeflow/pipe_flow_constants.h"
#include "solver/solver_context.h"

namespace korvi {

using namespace jctmodels;

float JctCalcFlowParameter(double p0, double t0, double massFlow, float area) {
  if (area == 0.0f || p0 == 0.0) return 0.0f;
  return static_cast<float>(std::fabs(massFlow) * std::sqrt(std::fabs(t0)) / (area * p0));
}

double JctFlowParameterFromMach(double mach, double gamma, double z, double r) {
  if (mach == 0.0 || z <= 0.0 || r <= 0.0 || gamma <= 1.0) return 0.0;
  if (mach > 1.0) mach = 1.0;
  return mach * std::sqrt(gamma / (z * r)) * std::sqrt(0.0413458118607384) / (kFtPerInch * kFtPerInch) *
         std::pow(1.0 + (gamma - 1.0) / 2.0 * mach * mach, -(gamma + 1.0) / (2.0 * (gamma - 1.0)));
}

int16_t JctPipeEndAtJunction(JunctionSolverEnv& env, int16_t pipe, int16_t jct) {
  const CPipe* p = env.Pipe(pipe);
  if (p == nullptr || jct == 0) return 0;
  if (p->JctIndexAtPipeEnd(1) == jct) return 1;
  if (p->JctIndexAtPipeEnd(2) == jct) return 2;
  return 0;
}

double JctGetPipeVelocity(JunctionSolverEnv& env, int16_t pipe, int16_t end) {
  const CPipe* p = env.Pipe(pipe);
  if (p == nullptr || p->OutputFlowPipe == 0.0) return 0.0;
  const StoredEnd s = ReadEnd(*p, end);
  const double a = s.Sonic > 0.0 ? s.Sonic : SonicVelocity(env, s.Ts, s.Ps, s.Z, s.Gamma, s.Rg);
  return Finite(Sgn(p->OutputFlowPipe) * s.Mach * a);
}

double JctGetPipeDensity(JunctionSolverEnv& env, int16_t pipe, int16_t location, double massFlow) {
  const CPipe* p = env.Pipe(pipe);
  if (p == nullptr) return 0.0;
  if (location != 1 && location != 2) {
    return 0.5 * (JctGetPipeDensity(env, pipe, 1, massFlow) + JctGetPipeDensity(env, pipe, 2, massFlow));
  }
  const double m = massFlow <= -1e20 ? p->OutputFlowPipe : massFlow;
  const double area = p->Area(3);
  const double v = std::fabs(JctGetPipeVelocity(env, pipe, location));
  if (std::fabs(m) > 0.0 && v >= 1e-4 && area > 0.0) return std::fabs(m) / (area * v);
  const StoredEnd s = ReadEnd(*p, location);
  if (s.RhoStatic > 0.0) return s.RhoStatic;
  return GasDensity(env, s.Ps, s.Ts, s.Rg, s.Z);
}

double DynamicPressureFromStagnation(JunctionSolverEnv& env, double p0, double t0, double z, double gamma, double r,
                                     float area, double massFlow) {
  if (massFlow == 0.0 || area <= 0.0f || p0 <= 0.0 || t0 <= 0.0 || r <= 0.0) return 0.0;
  if (gamma <= 1.0) gamma = 1.4;
  if (z <= 0.0) z = 1.0;
  const double f = JctCalcFlowParameter(p0, t0, massFlow, area);
  double mach = 0.0;
  pipeflow::SolveMachFromFlowParameter(f, z, gamma, r, mach);
  double ps = 0.0, ts = 0.0;
  StaticState(p0, t0, mach, gamma, ps, ts);
  const double a = SonicVelocity(env, ts, ps, z, gamma, r);
  if (env.Ctx.SolverErrorCode == pipeflow::PipeFlowError::Steam) return 0.0;
  const double v = a * mach;
  return Finite(0.5 * kDynamicPressureFactor * std::fabs(v * massFlow / area));
}

double CalcPipeEndDynamicPressure(JunctionSolverEnv& env, int16_t jct, int16_t pipe, double massFlow,
                                  bool useStoredState, bool useJunctionState) {
  const CPipe* p = env.Pipe(pipe);
  if (p == nullptr) return 0.0;
  const int16_t e = JctPipeEndAtJunction(env, pipe, jct);
  const float area = p->Area(3);
  if (useStoredState) {
    const double v = JctGetPipeVelocity(env, pipe, e == 0 ? 2 : e);
    return area > 0.0f ? Finite(0.5 * kDynamicPressureFactor * std::fabs(v * p->OutputFlowPipe / area)) : 0.0;
  }
  if (massFlow == 0.0) return 0.0;
  const StoredEnd s = ReadEnd(*p, e == 0 ? 2 : e);
  double p0 = s.P0, t0 = s.T0;
  const bool arriving = (massFlow > 0.0 && e == 2) || (massFlow < 0.0 && e == 1);
  const CJctCommon* j = env.Jct(jct);
  if (!arriving && useJunctionState && j != nullptr && j->OutputPressureStag > 0.0) {
    p0 = j->OutputPressureStag;
    t0 = j->OutputTemperatureStag > 0.0 ? j->OutputTemperatureStag : s.T0;
  }
  return DynamicPressureFromStagnation(env, p0, t0, s.Z, s.Gamma, s.Rg, area, massFlow);
}

void FindInflowPipeAtJunction(JunctionSolverEnv& env, int16_t mode, int16_t excludePipe, int16_t jct, int16_t& found,
                              int16_t& second) {
  second = 0;
  const CJctCommon* j = env.Jct(jct);
  if (j == nullptr) return;
  if (mode != 0 && mode != 1 && mode != 2) return;
  auto flowsIn = [&](int16_t pipe) {
    const CPipe* p = env.Pipe(pipe);
    return p != nullptr && p->JctIndexAtPipeEnd(2) == jct && p->OutputFlowPipe > 0.0;
  };
  found = 0;
  float best = 0.0f;
  for (int16_t i = 1; i <= j->NumberOfPipes(); ++i) {
    const int16_t k = j->PipeIndex(i);
    if (k == excludePipe || k == 0) continue;
    if (mode != 2) {
      if (flowsIn(k)) {
        found = k;
        return;
      }
      continue;
    }
    const float a = env.Pipe(k) != nullptr ? env.Pipe(k)->Area(3) : 0.0f;
    if (flowsIn(k) && a > best) {
      if (second == 0 && found != 0) second = found;
      found = k;
      best = a;
    } else {
      second = k;
    }
  }
  if (mode == 2 && j->NumberOfPipes() > 3) second = -1;
}

double CalcRestrictionAreaK(JunctionSolverEnv& env, int16_t jct, double massFlow, int16_t adjacentPipe) {
  const double a = env.JctCoef(jct, 0);
  if (a == 0.0 || massFlow == 0.0) return 0.0;
  const CJctCommon* j = env.Jct(jct);
  const CPipe* adj = env.Pipe(adjacentPipe);
  if (j == nullptr || adj == nullptr) return 0.0;
  const CPipe* up = env.Pipe(j->PipeIndex(1));
  if (up == nullptr) up = adj;
  const double r = adj->OutputRg(1) > 0.0 ? adj->OutputRg(1) : adj->OutputRg(2);
  const StoredEnd s = ReadEnd(*up, 2);
  const double f = JctCalcFlowParameter(s.P0, s.T0, massFlow, static_cast<float>(a));
  double mach = 0.0;
  pipeflow::SolveMachFromFlowParameter(f, s.Z, s.Gamma, r, mach);
  double ps = 0.0, ts = 0.0;
  StaticState(s.P0, s.T0, mach, s.Gamma, ps, ts);
  const double rho = JctGetPipeDensity(env, adjacentPipe, 2, massFlow);
  const double area = adj->Area(1);
  return Finite(area * area * 2.0 * (s.P0 - ps) / kDynamicPressureFactor * rho / (massFlow * massFlow));
}

namespace {

int16_t UpstreamJct(const CPipe& p) { return p.OutputFlowPipe >= 0.0 ? p.JctIndexAtPipeEnd(1) : p.JctIndexAtPipeEnd(2); }
int16_t DownstreamJct(const CPipe& p) {
  return p.OutputFlowPipe >= 0.0 ? p.JctIndexAtPipeEnd(2) : p.JctIndexAtPipeEnd(1);
}

//! P0 - Ps of pipe \p s at its end at \p jct.
double InflowDynamicHead(JunctionSolverEnv& env, int16_t s, int16_t jct) {
  const CPipe* p = env.Pipe(s);
  if (p == nullptr) return 0.0;
  const int16_t e = JctPipeEndAtJunction(env, s, jct);
  const StoredEnd st = ReadEnd(*p, e == 0 ? 2 : e);
  double ps = 0.0, ts = 0.0;
  StaticState(st.P0, st.T0, st.Mach, st.Gamma, ps, ts);
  return st.P0 - ps;
}

float BoundaryK(JunctionSolverEnv& env, int16_t pipe, bool upstream) {
  const CPipe* p = env.Pipe(pipe);
  if (p == nullptr) return 0.0f;
  const double theta = upstream ? p->StaticBoundaryAngle : p->StaticBoundaryAngleDownstream;
  const int16_t j = upstream ? UpstreamJct(*p) : DownstreamJct(*p);
  int16_t s = 0, second = 0;
  FindInflowPipeAtJunction(env, upstream ? 0 : 1, pipe, j, s, second);
  if (s == 0) return 0.0f;
  double a = InflowDynamicHead(env, s, j);
  if (upstream || theta <= 90.0) {
    const double sn = std::sin(theta * kPiModels / 180.0);
    a *= sn * sn;
  }
  if (p->OutputFlowPipe <= 0.0) return 0.0f;
  const double q = CalcPipeEndDynamicPressure(env, j, pipe, p->OutputFlowPipe, false, true);
  return q > 0.0 ? static_cast<float>(Finite(a / q)) : 0.0f;
}

}  // namespace

float CalcUpstreamStaticBoundaryK(JunctionSolverEnv& env, int16_t pipe) { return BoundaryK(env, pipe, true); }
float CalcDownstreamStaticBoundaryK(JunctionSolverEnv& env, int16_t pipe) { return BoundaryK(env, pipe, false); }

float CalcMomentumMixingK(JunctionSolverEnv& env, int16_t pipe) {
  const CPipe* p = env.Pipe(pipe);
  if (p == nullptr) return 0.0f;
  const double theta = p->StaticBoundaryAngle;
  const int16_t j = UpstreamJct(*p);
  int16_t mainPipe = 0, second = 0;
  FindInflowPipeAtJunction(env, 2, pipe, j, mainPipe, second);
  if (mainPipe == 0) return 0.0f;
  const CPipe* mp = env.Pipe(mainPipe);
  const int16_t me = JctPipeEndAtJunction(env, mainPipe, j);
  const StoredEnd ms = ReadEnd(*mp, me == 0 ? 2 : me);
  const double mm = std::fabs(mp->OutputFlowPipe);
  const double vm = JctGetPipeVelocity(env, mainPipe, me == 0 ? 2 : me);
  double sideM = 0.0, t0s = 0.0, vs = 0.0;
  auto addSide = [&](int16_t k) {
    const CPipe* sp = env.Pipe(k);
    if (sp == nullptr) return;
    const int16_t e = JctPipeEndAtJunction(env, k, j);
    const double mk = std::fabs(sp->OutputFlowPipe);
    sideM += mk;
    t0s += mk * sp->OutputTemperatureStag(e == 0 ? 2 : e);
    vs += mk * JctGetPipeVelocity(env, k, e == 0 ? 2 : e);
  };
  if (second > 0) {
    const CPipe* sp = env.Pipe(second);
    if (sp != nullptr) {
      const int16_t e = JctPipeEndAtJunction(env, second, j);
      sideM = std::fabs(sp->OutputFlowPipe);
      t0s = sp->OutputTemperatureStag(e == 0 ? 2 : e);
      vs = JctGetPipeVelocity(env, second, e == 0 ? 2 : e);
    }
  } else if (const CJctCommon* jc = env.Jct(j)) {
    for (int16_t i = 1; i <= jc->NumberOfPipes(); ++i) {
      const int16_t k = jc->PipeIndex(i);
      if (k != pipe && k != mainPipe) addSide(k);
    }
    if (sideM > 0.0) {
      t0s /= sideM;
      vs /= sideM;
    }
  }
  if (sideM <= 0.0 || mm <= 0.0 || vm <= 0.0 || ms.T0 <= 0.0) return 0.0f;
  const double bracket = t0s / ms.T0 + 1.0 - 2.0 * (vs / vm) * std::cos(theta * kPiModels / 180.0);
  double dp = 0.0;
  if (env.Options.AlternateMomentumMixingOption) {
    dp = ms.Mach * ms.Mach * ((ms.Gamma - 1.0) / ms.Gamma * ms.P0 * (sideM / mm)) * bracket;
  } else {
    dp = ms.Mach * ms.Mach * ms.Gamma / 2.0 * (sideM / mm) * bracket * ms.P0;
  }
  const double q = CalcPipeEndDynamicPressure(env, j, pipe, p->OutputFlowPipe, false, true);
  return q > 0.0 ? static_cast<float>(Finite(dp / q)) : 0.0f;
}

}  // namespace korvi
