#include "solver/junctions/valve_models.h"

#include <algorithm>
#include <cmath>

#include "common/rawdata/raw_data_set.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/valves/check_relief_base.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "model/junctions/valves/jct_valve.h"
#include "model/pipes/pipe.h"
#include "solver/junctions/jct_internal.h"
#include "solver/junctions/junction_loss.h"
#include "solver/junctions/pipe_end_states.h"
#include "solver/network/jct_roles.h"
#include "solver/pipeflow/gas_dynamics.h"
#include "solver/pipeflow/pipe_flow_constants.h"
#include "solver/solver_context.h"

namespace korvi {

using namespace jctmodels;
using namespace JctTypes;

// ------------------------------------------------------------------ the sizing equations

double IsaCriticalXt(double gamma) {
  if (!(gamma > 1.0)) gamma = 1.4;
  const double ratio = std::pow(2.0 / (gamma + 1.0), gamma / (gamma - 1.0));
  return (1.0 - ratio) / IsaSpecificHeatFactor(gamma);
}

namespace {

double XtOf(const IsaValve& v, const IsaInlet& in) { return v.Xt > 0.0 ? v.Xt : IsaCriticalXt(in.Gamma); }

//! (63.3 FP Cv)^2 rho1 Y^2 x P1: the square of the turbulent flow (lbm/h)
//! at outlet pressure \p p2, with x limited to the choked ratio.
double TurbulentFlowSquared(const IsaValve& v, const IsaInlet& in, double p2) {
  const double fkxt = IsaSpecificHeatFactor(in.Gamma) * XtOf(v, in);
  double x = (in.P1 - p2) / in.P1;
  if (x < 0.0) x = 0.0;
  double y = 0.0;
  if (x > fkxt) {
    x = fkxt;
    y = 0.667;
  } else {
    y = 1.0 - x / (3.0 * fkxt);
  }
  const double c = 63.3 * v.Fp * v.Cv;
  return c * c * in.Rho1 * y * y * x * in.P1;
}

double NonTurbulentN(const IsaValve& v) {
  const double d = v.D / kFtPerInch;
  const double r = v.Cv / (d * d);
  return r <= 10.32 ? 1.0 + 1.7 * std::pow(r, 2.0 / 3.0) : 890.0 / (r * r);
}

}  // namespace

double IsaReynoldsFactor(double reV, const IsaValve& v) {
  if (reV > 10000.0) return 1.0;
  if (!(reV > 0.0) || v.D <= 0.0 || v.Cv <= 0.0) return 0.0;
  const double fl = v.Fl > 0.0 ? v.Fl : 1.0;
  const double n = NonTurbulentN(v);
  const double frLam = std::min(1.0, 0.026 / fl * std::sqrt(n * reV));
  if (reV <= 10.0) return frLam;
  const auto frTrans =
      static_cast<double>(1.0f + static_cast<float>(0.33 * std::sqrt(fl) / std::pow(n, 0.25)) *
                                     std::log10(static_cast<float>(reV / 10000.0)));
  return std::min(frTrans, frLam);
}

double IsaValveMassFlow(const IsaValve& v, const IsaInlet& in, double p2, double fr) {
  if (in.P1 <= 0.0 || v.Cv <= 0.0) return 0.0;
  if (fr > 0.0) {
    const double s = in.P1 * in.P1 - p2 * p2;
    if (s <= 0.0 || in.T1 <= 0.0 || in.MolWeight <= 0.0) return 0.0;
    return 13.7 * v.Cv * fr * std::sqrt(s * in.MolWeight / in.T1) / 3600.0;
  }
  return std::sqrt(TurbulentFlowSquared(v, in, p2)) / 3600.0;
}

double IsaValveOutletPressure(const IsaValve& v, const IsaInlet& in, double massFlow, double fr, bool& choked) {
  choked = false;
  const double p1 = in.P1;
  if (p1 <= 0.0) return 0.0;
  const double w = 3600.0 * std::fabs(massFlow);
  if (fr > 0.0) {
    const double s = p1 * p1 - std::pow(w / (13.7 * v.Cv * fr), 2.0) * in.T1 / in.MolWeight;
    return s > 0.0 ? std::sqrt(s) : 0.0;
  }
  const double fkxt = IsaSpecificHeatFactor(in.Gamma) * XtOf(v, in);
  const double pChoke = (1.0 - fkxt) * p1;
  const double target = w * w;
  // The flow rises monotonically as P2 falls from P1 to the choked pressure;
  // beyond the choked flow the outlet pressure is the choked one.
  if (target >= TurbulentFlowSquared(v, in, pChoke)) {
    choked = true;
    return pChoke;
  }
  const double c = 63.3 * v.Fp * v.Cv;
  const double k = c * c * in.Rho1;
  const double a = 1.0 / (3.0 * fkxt);
  const double c0 = (1.0 - a) * (1.0 - a), c1 = 4.0 * a - 1.0 - 3.0 * a * a;
  const double c2 = (3.0 * a * a - 2.0 * a) / p1, c3 = -a * a / (p1 * p1);
  auto f = [&](double u) { return (c3 * u * u * u + c2 * u * u + c1 * u + c0 * p1) * k - target; };
  auto df = [&](double u) { return (3.0 * c3 * u * u + 2.0 * c2 * u + c1) * k; };
  double lo = pChoke, hi = p1;  // f(lo) > 0 >= f(hi)
  double u = 0.5 * (lo + hi);
  for (int i = 0; i < 200; ++i) {
    const double fu = f(u);
    if (fu > 0.0) lo = u;
    else hi = u;
    const double d = df(u);
    double next = d != 0.0 ? u - fu / d : 0.5 * (lo + hi);
    if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
    const double change = std::fabs((next - u) / u);
    u = next;
    if (change < 1e-10 || hi - lo < 1e-12 * p1) break;
  }
  return u;
}

double IsaValveRequiredCv(const IsaValve& v, const IsaInlet& in, double massFlow, double p2, double fr) {
  IsaValve unit = v;
  unit.Cv = 1.0;
  const double perCv = IsaValveMassFlow(unit, in, p2, fr);
  return perCv > 0.0 ? massFlow / perCv : 0.0;
}

// ------------------------------------------------------------------ valve data of the model

namespace {

//! The Cv, xT, FP, FL and diameter (ft) of a valve-type junction; \p userCv
//! takes the Cv as entered.
IsaValve SizingOf(JunctionSolverEnv& env, const CJctCommon& j, bool userCv) {
  IsaValve v;
  const CJctType* t = j.SpecificJunctionType();
  if (t == nullptr) return v;
  double idSolver = 0.0, idMult = 1.0, fl = 0.0, flMult = 1.0, fd = 0.0, xtp = 0.0;
  if (const auto* cv = dynamic_cast<const CJctControlValve*>(t)) {
    v.Cv = cv->FullOpenLoss;
    v.Xt = cv->FullOpenXt;
    v.Fp = cv->FP;
    xtp = cv->XtpSolver;
    idSolver = cv->IDSolver;
    fl = 1.0;
    fd = 1.0;
  } else if (const auto* va = dynamic_cast<const CJctValve*>(t)) {
    v.Cv = static_cast<double>(va->LossMultiplierValue()) * va->LossValue(userCv ? 0 : 1);
    v.Xt = va->XT(1);
    v.Fp = va->FP;
    xtp = va->XtpSolver;
    idSolver = va->IDSolver;
    idMult = va->IDMultiplier();
    fl = va->FL;
    flMult = va->FLMultiplier();
    fd = va->FD;
  } else if (const auto* cr = dynamic_cast<const CJctCheckReliefBase*>(t)) {
    v.Cv = static_cast<double>(cr->LossMultiplierValue()) * cr->LossValue(userCv ? 0 : 1);
    v.Xt = cr->XtSolver();
    v.Fp = cr->FP;
    xtp = cr->XtpSolver;
    idSolver = cr->IDSolver;
    idMult = cr->IDMultiplier();
    fl = cr->FL;
    flMult = cr->FLMultiplier();
    fd = cr->FD;
  }
  if (v.Fp <= 0.0) v.Fp = 1.0;
  if (v.Fp != 1.0 && xtp > 0.0) v.Xtp = xtp;
  v.Fl = fl > 0.0 ? flMult * fl : 1.0;
  v.Fd = fd > 0.0 ? fd : 1.0;
  if (idSolver > 0.0) {
    v.D = idMult * idSolver;
  } else {
    const CPipe* p = env.Pipe(j.PipeIndex(1));
    if (p == nullptr) p = env.Pipe(j.PipeIndex(2));
    v.D = p != nullptr ? p->IDFeet(3) : 0.0;
  }
  return v;
}

//! The xT in use by the flow equations (xTP where the piping geometry
//! factor applies).
IsaValve InUse(IsaValve v) {
  if (v.Xtp > 0.0) v.Xt = v.Xtp;
  return v;
}

double ExitPressureOf(JunctionSolverEnv& env, int16_t jct) {
  return env.Ctx.JctExitPressure.Valid(jct) ? env.Ctx.JctExitPressure[static_cast<std::size_t>(jct)] : 0.0;
}

//! Upstream and downstream states of a valve for a flow direction.
struct ValveEnds {
  double P10 = 0.0, P1 = 0.0, T1 = 0.0, Rho1 = 0.0, Gamma = 1.4;
  double P20 = 0.0, P2 = 0.0;
  int16_t Up = 0, Down = 0;
  double R = 0.0;  //!< gas constant of the downstream pipe, else the upstream one
};

bool ValveStates(JunctionSolverEnv& env, int16_t jct, const CJctCommon& j, bool positive, ValveEnds& s) {
  auto readUp = [&](int16_t pipe) {
    const CPipe* p = env.Pipe(pipe);
    if (p == nullptr) return false;
    const int16_t e = JctPipeEndAtJunction(env, pipe, jct);
    const StoredEnd st = ReadEnd(*p, e == 0 ? 2 : e);
    s.P10 = st.P0;
    StaticState(st.P0, st.T0, st.Mach, st.Gamma, s.P1, s.T1);
    s.Rho1 = GasDensity(env, s.P1, s.T1, st.Rg, st.Z);
    s.Gamma = st.Gamma;
    s.Up = pipe;
    if (s.R <= 0.0) s.R = st.Rg;
    return true;
  };
  auto readDown = [&](int16_t pipe) {
    const CPipe* p = env.Pipe(pipe);
    if (p == nullptr) return false;
    const int16_t e = JctPipeEndAtJunction(env, pipe, jct);
    const StoredEnd st = ReadEnd(*p, e == 0 ? 2 : e);
    s.P20 = st.P0;
    double t = 0.0;
    StaticState(st.P0, st.T0, st.Mach, st.Gamma, s.P2, t);
    s.Down = pipe;
    s.R = st.Rg;
    return true;
  };
  const bool twoPipes = j.NumberOfPipes() >= 2 && env.Pipe(j.PipeIndex(2)) != nullptr;
  if (positive) {
    if (GetJunctionReliefValveType(env.Ctx, jct) == 3) {
      s.P20 = s.P2 = ExitPressureOf(env, jct);
    } else if (twoPipes) {
      readDown(j.PipeIndex(2));
    } else {
      s.P20 = s.P2 = j.OutputPressureStag;
    }
    if (s.P20 == 0.0) return false;
    if (!readUp(j.PipeIndex(1))) return false;
    return s.P10 != 0.0;
  }
  if (!readDown(j.PipeIndex(1))) return false;
  if (twoPipes) {
    if (!readUp(j.PipeIndex(2))) return false;
  } else {
    s.P10 = s.P1 = j.OutputPressureStag;
    s.T1 = j.OutputTemperatureStag;
    const CPipe* d = env.Pipe(j.PipeIndex(1));
    const int16_t e = JctPipeEndAtJunction(env, j.PipeIndex(1), jct);
    const StoredEnd st = ReadEnd(*d, e == 0 ? 2 : e);
    s.Rho1 = GasDensity(env, s.P1, s.T1, st.Rg, -1.0);
    if (env.Ctx.SolverErrorCode == pipeflow::PipeFlowError::Steam) return false;
    s.Gamma = st.Gamma;
  }
  if (s.P10 == 0.0) return false;
  return s.P20 != 0.0;
}

//! The stagnation pressure of a pipe end carrying \p massFlow at static
//! pressure \p ps and stagnation temperature \p t0.
double StagnationFromStatic(JunctionSolverEnv& env, double ps, double t0, double massFlow, double area, double z,
                            double gamma, double r) {
  if (area <= 0.0 || r <= 0.0 || t0 <= 0.0 || ps <= 0.0) return ps;
  const double d = 0.5 * (gamma - 1.0);
  const double target = std::fabs(massFlow) / area;
  auto flux = [&](double mach) {
    const double ts = t0 / (1.0 + d * mach * mach);
    const double rho = ps / (pipeflow::kDensityFactor * z * r * ts);
    return rho * mach * SonicVelocity(env, ts, ps, z, gamma, r);
  };
  double lo = 0.0, hi = 0.999;
  if (flux(hi) <= target) {
    lo = hi;
  } else {
    for (int i = 0; i < 80 && hi - lo > 1e-12; ++i) {
      const double mid = 0.5 * (lo + hi);
      (flux(mid) < target ? lo : hi) = mid;
    }
  }
  const double mach = 0.5 * (lo + hi);
  return ps * std::pow(1.0 + d * mach * mach, gamma / (gamma - 1.0));
}

bool IsCvSized(const CJctCommon& j) {
  const CJctType* t = j.SpecificJunctionType();
  if (t == nullptr) return false;
  switch (j.JctType) {
    case Valve: return t->LossType() == 0 || t->LossType() == 6;
    case CheckValve:
    case ReliefValve: return t->LossType() == 0;
    case ControlValve:
      return (t->LossType() == 0 || t->LossType() == -2) && (j.ModelStatus == 2 || j.ModelStatus == 6);
    default: return false;
  }
}

void StoreReynolds(CJctCommon& j, float fr, float reV) {
  CJctType* t = j.SpecificJunctionType();
  if (auto* v = dynamic_cast<CJctValve*>(t)) {
    v->FR = fr;
    v->ReV = reV;
  } else if (auto* c = dynamic_cast<CJctCheckReliefBase*>(t)) {
    c->FR = fr;
    c->ReV = reV;
  }
}

}  // namespace

float CalcValveReynoldsNumber(JunctionSolverEnv& env, int16_t jct, double massFlow) {
  const CJctCommon* j = env.Jct(jct);
  if (j == nullptr) return 0.0f;
  int16_t pipe = j->PipeIndex(1), end = 2;
  if (j->NumberOfPipes() == 2 && massFlow < 0.0) pipe = j->PipeIndex(2), end = 1;
  const CPipe* p = env.Pipe(pipe);
  if (p == nullptr) return 0.0f;
  const IsaValve v = SizingOf(env, *j, true);
  const StoredEnd s = ReadEnd(*p, end);
  double mu = 0.0;
  if (!Viscosity(env, s.Ts, s.Ps, mu)) return 0.0f;
  // Q / nu with Q and nu at one density (it cancels): Q in m3/h and nu in
  // m2/s of the mass flow and the dynamic viscosity.
  const double qOverNu = std::fabs(massFlow) * 3600.0 * 0.06242796548856326 * 3.28084 * 3.28084 /
                         (2.2046226218487757 * mu);
  const double flCv = v.Fl * v.Cv;
  if (flCv <= 0.0 || p->IDFeet(3) <= 0.0) return 0.0f;
  const double d = p->IDFeet(3) / kFtPerInch;
  const double rev = v.Fd * 0.076f * qOverNu / std::sqrt(flCv) * std::pow(flCv * flCv / (890.0 * std::pow(d, 4)) + 1.0, 0.25);
  return static_cast<float>(Finite(rev));
}

float ValveLossFactors(JunctionSolverEnv& env, int16_t jct, double massFlow) {
  CJctCommon* j = env.Jct(jct);
  if (j == nullptr || massFlow == 0.0) return 0.0f;
  ValveEnds s;
  if (!ValveStates(env, jct, *j, massFlow > 0.0, s)) return 0.0f;
  const IsaValve v = InUse(SizingOf(env, *j, false));
  if (v.Cv <= 0.0 || v.D <= 0.0) return 0.0f;
  IsaInlet in;
  in.P1 = s.P1;
  in.T1 = s.T1;
  in.Rho1 = s.Rho1;
  in.Gamma = s.Gamma;
  in.MolWeight = s.R > 0.0 ? 1.9858532979618 / s.R : 0.0;
  const float reV = CalcValveReynoldsNumber(env, jct, massFlow);
  // Without a viscosity (no property evaluator) the flow counts as turbulent;
  // a viscosity failure of the property method gives no loss.
  if (reV <= 0.0f && env.Ctx.SolverErrorCode == pipeflow::PipeFlowError::Steam) return 0.0f;
  const bool turbulent = reV > 10000.0f || (reV <= 0.0f && env.Fluid == nullptr);
  double fr = 0.0;
  if (!turbulent) {
    fr = IsaReynoldsFactor(reV, v);
    if (!(fr > 0.0)) return 0.0f;
  }
  bool choked = false;
  double p2 = IsaValveOutletPressure(v, in, massFlow, fr, choked);
  double p20 = 0.0;
  const int16_t pipe7 = s.Down != 0 ? s.Down : s.Up;
  if (p2 > 0.0) {
    if (const CPipe* p = env.Pipe(pipe7)) {
      const int16_t e = JctPipeEndAtJunction(env, pipe7, jct);
      const StoredEnd st = ReadEnd(*p, e == 0 ? 2 : e);
      p20 = StagnationFromStatic(env, p2, st.T0 > 0.0 ? st.T0 : s.T1, massFlow, p->Area(3), st.Z, st.Gamma,
                                 st.Rg > 0.0 ? st.Rg : s.R);
    }
  }
  if (j->JctType != ControlValve) StoreReynolds(*j, static_cast<float>(turbulent ? 0.0 : fr), reV);
  int16_t adj = 0, adjEnd = 0;
  GetAdjacentPipeAtJunction(env, pipe7, jct, adj, adjEnd);
  const CPipe* ap = env.Pipe(adj);
  const double a = ap != nullptr ? ap->Area(3) : 0.0;
  double k = 0.0;
  if (p20 > 0.0) {
    k = p20 > s.P10 ? 0.0 : 2.0 * s.Rho1 * a * a * (s.P10 - p20) / (massFlow * massFlow * kDynamicPressureFactor);
  } else {
    k = 2.0 * s.Rho1 * a * a * s.P10 / (massFlow * massFlow * kDynamicPressureFactor);
  }
  return static_cast<float>(Finite(k));
}

double CalcValveCriticalFlow(JunctionSolverEnv& env, int16_t jct, int16_t /*pipe*/, double t0, double p0,
                             double gamma, double z, double r, double mach) {
  const CJctCommon* j = env.Jct(jct);
  if (j == nullptr || !IsCvSized(*j)) return -1.0;
  const IsaValve v = InUse(SizingOf(env, *j, false));
  double p1 = 0.0, t1 = 0.0;
  StaticState(p0, t0, mach, gamma, p1, t1);
  const double rho1 = GasDensity(env, p1, t1, r, z);
  if (env.Ctx.SolverErrorCode == pipeflow::PipeFlowError::Steam) return -1.0;
  IsaInlet in;
  in.Gamma = gamma;
  const double xt = XtOf(v, in);
  return Finite(std::sqrt(std::max(0.0, IsaSpecificHeatFactor(gamma) * xt * p1 * rho1)) * v.Cv * 0.667 * 63.3 *
                v.Fp / 3600.0);
}

bool IsJunctionFlowChoked(JunctionSolverEnv& env, int16_t jct, int16_t /*pipe*/, double massFlow, double t0,
                          double p0, float cdA, double gamma, double z, double r, double mach) {
  const CJctCommon* j = env.Jct(jct);
  if (j == nullptr) return false;
  const bool sized = IsCvSized(*j);
  double cv = 0.0, xt = 0.0, fp = 1.0;
  if (sized) {
    IsaValve v = SizingOf(env, *j, false);
    if (j->JctType == Valve || j->JctType == ControlValve) v = InUse(v);
    if (j->JctType == ControlValve && j->JControlValve() != nullptr) v.Cv = j->JControlValve()->FullyOpenCV;
    cv = v.Cv, xt = v.Xt, fp = v.Fp;
  }
  if (xt <= 0.0) {
    // No xT: the critical pressure ratio of the pipe next to the junction.
    const CPipe* p1 = env.Pipe(j->PipeIndex(1));
    const CPipe* p2 = env.Pipe(j->PipeIndex(2));
    double p = 0.0, pStar = 0.0, g = 1.4;
    if (p1 != nullptr) {
      const StoredEnd s = ReadEnd(*p1, 2);
      double t = 0.0;
      StaticState(s.P0, s.T0, s.Mach, s.Gamma, p, t);
      StaticState(s.P0, s.T0, 1.0, s.Gamma, pStar, t);
      g = s.Gamma;
    } else if (p2 != nullptr) {
      const StoredEnd s = ReadEnd(*p2, 1);
      double t = 0.0;
      p = j->OutputPressureStag;
      StaticState(p, s.T0, 1.0, s.Gamma, pStar, t);
      g = s.Gamma;
    }
    xt = p > 0.0 ? (p - pStar) / p / IsaSpecificHeatFactor(g) : 0.0;
  }
  if (!(cdA > 1e-8f) && !sized) return false;
  double wc = 0.0;
  if (sized) {
    double p1 = 0.0, t1 = 0.0;
    StaticState(p0, t0, mach, gamma, p1, t1);
    const double rho1 = GasDensity(env, p1, t1, r, z);
    if (env.Ctx.SolverErrorCode == pipeflow::PipeFlowError::Steam) return false;
    wc = std::sqrt(std::max(0.0, IsaSpecificHeatFactor(gamma) * xt * p1 * rho1)) * cv * 0.667 * 63.3 * fp / 3600.0;
  } else {
    wc = cdA * p0 / std::sqrt(std::fabs(t0)) * JctFlowParameterFromMach(1.0, gamma, z, r);
  }
  return std::isfinite(wc) && 0.999 * wc < std::fabs(massFlow);
}

float CalcValveRequiredCv(JunctionSolverEnv& env, int16_t jct, float xtArg, int16_t& computed) {
  computed = -1;
  const CJctCommon* j = env.Jct(jct);
  if (j == nullptr) return 0.0f;
  if (IsCvSized(*j)) {
    computed = 0;
    return static_cast<float>(SizingOf(env, *j, false).Cv);
  }
  const CPipe* first = env.Pipe(j->PipeIndex(1));
  if (first == nullptr || first->OutputFlowPipe == 0.0) return 0.0f;
  const bool two = j->NumberOfPipes() >= 2 && env.Pipe(j->PipeIndex(2)) != nullptr;
  int16_t up = 0, upEnd = 0, down = 0, downEnd = 0;
  if (two) {
    if (first->OutputFlowPipe > 0.0) up = j->PipeIndex(1), upEnd = 2, down = j->PipeIndex(2), downEnd = 1;
    else up = j->PipeIndex(2), upEnd = 1, down = j->PipeIndex(1), downEnd = 2;
  } else if (first->OutputFlowPipe > 0.0) {
    up = j->PipeIndex(1), upEnd = 2;
  } else {
    down = j->PipeIndex(1), downEnd = 2;
  }
  double w = 0.0, p1 = 0.0, pStar = 0.0, fk = 1.0, rho1 = 0.0;
  if (up != 0) {
    const CPipe* u = env.Pipe(up);
    const StoredEnd s = ReadEnd(*u, upEnd);
    if (IsJunctionFlowChoked(env, jct, up, u->OutputFlowPipe, s.T0, s.P0, u->Area(3), s.Gamma, s.Z, s.Rg, s.Mach)) {
      return 0.0f;
    }
    w = 3600.0 * u->OutputFlowPipe;
    double t = 0.0, tStar = 0.0;
    StaticState(s.P0, s.T0, s.Mach, s.Gamma, p1, t);
    // The inlet density is at the inlet's static temperature, not at the
    // sonic state's.
    StaticState(s.P0, s.T0, 1.0, s.Gamma, pStar, tStar);
    fk = IsaSpecificHeatFactor(s.Gamma);
    rho1 = GasDensity(env, p1, t, s.Rg, s.Z);
  } else {
    const CPipe* d = env.Pipe(down);
    const StoredEnd s = ReadEnd(*d, downEnd);
    w = 3600.0 * d->OutputFlowPipe;
    p1 = j->OutputPressureStag;
    double t = 0.0;
    StaticState(p1, s.T0, 1.0, s.Gamma, pStar, t);
    fk = IsaSpecificHeatFactor(s.Gamma);
    rho1 = GasDensity(env, p1, j->OutputTemperatureStag, j->OutputRg, s.Z);
    if (env.Ctx.SolverErrorCode == pipeflow::PipeFlowError::Steam) return 0.0f;
  }
  double p2 = j->OutputPressureStag;
  if (down != 0) {
    const StoredEnd s = ReadEnd(*env.Pipe(down), downEnd);
    double t = 0.0;
    StaticState(s.P0, s.T0, s.Mach, s.Gamma, p2, t);
  }
  if (p1 <= 0.0) return 0.0f;
  const double x = std::fabs((p1 - p2) / p1);
  const double xt = xtArg > 0.0f ? xtArg : (p1 - pStar) / p1 / fk;
  const double y = 1.0 - x / (3.0 * fk * xt);
  double cv = 0.0;
  if (fk * xt >= x) cv = w / (y * 63.3 * std::sqrt(x * p1 * rho1));
  else cv = w / (42.2211 * std::sqrt(fk * xt * p1 * rho1));
  return static_cast<float>(Finite(cv));
}

double CalcValveFlowForCv(JunctionSolverEnv& env, int16_t jct, float cv, float xtArg) {
  const CJctCommon* j = env.Jct(jct);
  if (j == nullptr) return 0.0;
  const CPipe* first = env.Pipe(j->PipeIndex(1));
  const bool positive = first != nullptr && first->OutputFlowPipe > 0.0;
  ValveEnds s;
  if (!ValveStates(env, jct, *j, positive, s)) return 0.0;
  IsaValve v = InUse(SizingOf(env, *j, false));
  v.Cv = cv;
  if (xtArg > 0.0f) v.Xt = xtArg;
  IsaInlet in;
  in.P1 = s.P1;
  in.T1 = s.T1;
  in.Rho1 = s.Rho1;
  in.Gamma = s.Gamma;
  in.MolWeight = s.R > 0.0 ? 1.9858532979618 / s.R : 0.0;
  double w = IsaValveMassFlow(v, in, s.P2, 0.0);
  const float reV = CalcValveReynoldsNumber(env, jct, positive ? w : -w);
  if (reV > 0.0f && reV < 10000.0f) {
    const double fr = IsaReynoldsFactor(reV, v);
    if (fr > 0.0) w = IsaValveMassFlow(v, in, s.P2, fr);
  }
  return Finite(w);
}

float CalcValveTableCvForFlow(JunctionSolverEnv& env, int16_t jct) {
  const CJctCommon* j = env.Jct(jct);
  if (j == nullptr) return 0.0f;
  const CRawDataSet* table = nullptr;
  float xtSolver = 0.0f, xtpSolver = 0.0f;
  if (j->JctType == ControlValve && j->JControlValve() != nullptr) {
    table = j->JControlValve()->OpenPctInfo();
    xtSolver = j->JControlValve()->XtSolver();
    xtpSolver = j->JControlValve()->XtpSolver;
  } else if (j->JctType == Valve && j->JValve() != nullptr) {
    table = j->JValve()->OpenPctInfo();
    xtSolver = j->JValve()->XtSolver();
    xtpSolver = j->JValve()->XtpSolver;
  }
  if (table == nullptr || table->NumValidYDataPoints(1) < 2) return 0.0f;
  const CPipe* first = env.Pipe(j->PipeIndex(1));
  const double m = first != nullptr ? std::fabs(first->OutputFlowPipe) : 0.0;
  const int16_t n = table->NumDataPoints();
  double wPrev = 0.0, cvPrev = 0.0, w = 0.0, cv = 0.0;
  for (int16_t i = 1; i <= n; ++i) {
    wPrev = w, cvPrev = cv;
    cv = table->YValue(i, 1);
    w = 0.0;
    if (cv != 0.0) {
      float xt = xtSolver > 0.0f ? xtpSolver * table->YValue(i, 3) / xtSolver : -1.0f;
      if (!(xt > 0.0f)) xt = -1.0f;
      w = CalcValveFlowForCv(env, jct, static_cast<float>(cv), xt);
    }
    if (i >= 2 && static_cast<float>(w) > static_cast<float>(m)) break;
  }
  if (w == wPrev) return static_cast<float>(cvPrev);
  return static_cast<float>(Finite(cvPrev + (m - wPrev) * (cv - cvPrev) / (w - wPrev)));
}

std::vector<std::string> CheckValveSizingData(JunctionSolverEnv& env) {
  std::vector<std::string> lines;
  for (int16_t k = 1; k <= env.JunctionCount(); ++k) {
    const CJctCommon* j = env.Jct(k);
    if (j == nullptr || j->SpecificJunctionType() == nullptr) continue;
    const int16_t t = j->JctType;
    if (t != Valve && t != CheckValve && t != ReliefValve && t != ControlValve) continue;
    const int16_t lt = j->SpecificJunctionType()->LossType();
    const bool usesCv = t == ControlValve ? (lt == 0 || lt == -2) : (lt == 0 || (t == Valve && lt == 6));
    if (!usesCv) continue;
    const IsaValve v = SizingOf(env, *j, false);
    const std::string name = "Junction " + std::to_string(j->Number()) + " (" + j->Name() + ")";
    if (v.D <= 0.0) lines.push_back(name + ": the valve has no inner diameter and no connected pipe diameter.");
    if (v.Fl < 0.0) lines.push_back(name + ": the liquid pressure recovery factor FL is negative.");
  }
  return lines;
}

}  // namespace korvi
