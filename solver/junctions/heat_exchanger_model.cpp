#include "solver/junctions/heat_exchanger_model.h"

#include <algorithm>
#include <cmath>

#include "common/rawdata/raw_data_set.h"
#include "model/junctions/components/jct_heat_exch.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "solver/junctions/jct_internal.h"
#include "solver/junctions/pipe_end_states.h"
#include "solver/junctions/step_gas.h"
#include "solver/solver_context.h"

namespace korvi {

using namespace jctmodels;

float CalcHeatExchangerEffectiveness(int16_t hexType, float ntu, float c, float cSecond, float& cMax, float& cMin) {
  if (c < cSecond) {
    cMin = c;
    cMax = cSecond;
  } else if (c > cSecond) {
    cMin = cSecond;
    cMax = c;
  } else {
    cMin = cMax = cSecond;
  }
  const double n = ntu;
  const double cr = cMax > 0.0f ? static_cast<double>(static_cast<float>(cMin / cMax)) : 0.0;
  if (n <= 0.0) return 0.0f;
  const bool knownType = (hexType >= 1 && hexType <= 6) || hexType == 9;
  if (!knownType) return 0.0f;
  // A stream of unlimited capacity (Cr = 0): every arrangement gives 1 - e^-N.
  if (cr <= 0.0) return static_cast<float>(1.0 - std::exp(-n));
  auto oneShell = [cr](double nn) {
    const double root = std::sqrt(1.0 + cr * cr);
    const double e = std::exp(-nn * root);
    return 2.0 / (1.0 + cr + root * (1.0 + e) / (1.0 - e));
  };
  double eps = 0.0;
  switch (hexType) {
    case 1:
      eps = (1.0 - std::exp(-n * (1.0 + cr))) / (1.0 + cr);
      break;
    case 2:
      // Balanced counter-flow takes the limit N / (1 + N).
      eps = std::fabs(1.0 - cr) < 1e-9 ? n / (1.0 + n)
                                        : (1.0 - std::exp(-n * (1.0 - cr))) / (1.0 - cr * std::exp(-n * (1.0 - cr)));
      break;
    case 3:
      eps = 1.0 - std::exp((1.0 / cr) * std::pow(n, 0.22) * (std::exp(-cr * std::pow(n, 0.78)) - 1.0));
      break;
    case 4:
    case 5: {
      const bool mixedIsCmax = hexType == 4 ? c == cMax : cSecond == cMax;
      eps = mixedIsCmax ? (1.0 / cr) * (1.0 - std::exp(-cr * (1.0 - std::exp(-n))))
                        : 1.0 - std::exp(-(1.0 / cr) * (1.0 - std::exp(-cr * n)));
      break;
    }
    case 6:
      eps = oneShell(n);
      break;
    case 9: {
      // Two shell passes: each shell pass takes half the NTU.
      const double e1 = oneShell(n / 2.0);
      if (std::fabs(1.0 - cr) < 1e-9) {
        eps = 2.0 * e1 / (1.0 + e1);
      } else {
        const double r = (1.0 - e1 * cr) / (1.0 - e1);
        eps = (r * r - 1.0) / (r * r - cr);
      }
      break;
    }
    default:
      break;
  }
  return static_cast<float>(Finite(eps));
}

namespace {

void OneExchanger(JunctionSolverEnv& env, int16_t jct, int16_t pipeArg, double flowArg, JctOutletState& state,
                  bool allCall) {
  CJctCommon* j = env.Jct(jct);
  if (j == nullptr || j->JHeatExch() == nullptr) return;
  CJctHeatExch& h = *j->JHeatExch();
  int16_t up = j->PipeIndex(1), down = j->PipeIndex(2);
  const CPipe* p1 = env.Pipe(up);
  if (p1 != nullptr && p1->OutputFlowPipe < 0.0) std::swap(up, down);
  const int16_t pipe = pipeArg == 0 ? down : pipeArg;
  double flow = flowArg;
  JctOutletState s = state;
  if (allCall) {
    const CPipe* u = env.Pipe(up);
    if (u == nullptr) return;
    const int16_t e = JctPipeEndAtJunction(env, up, jct);
    const StoredEnd st = ReadEnd(*u, e == 0 ? 2 : e);
    flow = u->OutputFlowPipe;
    s.H0 = st.H0, s.P0 = st.P0, s.Ps = st.Ps, s.T0 = st.T0, s.Ts = st.Ts, s.Mach = st.Mach, s.Z = st.Z;
    s.Gamma = st.Gamma;
  }
  if (j->SpecialConditionSolver == 2 || flow == 0.0) return;
  const double m = std::fabs(flow);
  const CPipe* dp = env.Pipe(pipe);
  if (dp == nullptr) return;
  double r = 0.0;
  for (int16_t e = 1; e <= 2 && r <= 0.0; ++e) r = dp->OutputRg(e);
  if (r <= 0.0) r = j->OutputRg;
  if (r <= 0.0 && env.Fluid != nullptr) r = env.Fluid->Settings().GasConstant;
  if (r <= 0.0) return;
  if (s.Z <= 0.0) s.Z = 1.0;
  if (s.Gamma <= 1.0) s.Gamma = 1.4;
  const StepGas gas(env, r, s.Gamma);
  if (s.H0 == 0.0 && s.T0 > 0.0) s.H0 = gas.H(s.T0, s.P0);
  const double area = dp->Area(3);
  const double df = h.DesignFactorHeatTransfer;
  double q = 0.0;
  auto fromEnthalpy = [&](double h0) {
    s.H0 = h0;
    gas.FromStagnationAndH0(m, area, s);
  };
  auto fromStagnationT = [&](double t0) {
    s.T0 = gas.Clamp(t0);
    double mach = 0.0;
    pipeflow::SolveMachFromFlowParameter(JctCalcFlowParameter(s.P0, s.T0, m, static_cast<float>(area)), s.Z, s.Gamma,
                                         r, mach);
    s.Mach = mach;
    StaticState(s.P0, s.T0, mach, s.Gamma, s.Ps, s.Ts);
    s.H0 = gas.H(s.T0, s.P0);
  };
  switch (h.HexType) {
    case 0:
      q = df * h.HexHeatRate;
      fromEnthalpy(s.H0 + q / m);
      break;
    case 12: {
      double x = m;
      if (h.HeatRateFlowType == 0) {
        const CPipe* u = env.Pipe(up);
        double rho = 0.0;
        if (u != nullptr) {
          const int16_t e = JctPipeEndAtJunction(env, up, jct);
          const StoredEnd st = ReadEnd(*u, e == 0 ? 2 : e);
          rho = GasDensity(env, st.Ps, st.Ts, st.Rg > 0.0 ? st.Rg : r, st.Z);
        }
        x = rho > 0.0 ? m / rho : 0.0;
      }
      double curve = 0.0;
      if (h.HeatRateCurveFitType == 2) {
        if (const CRawDataSet* set = RawDataSetNamed(env, h.HeatRateRawDataFileName)) {
          curve = set->GetInterpolatedValueSolverUnits(static_cast<float>(x), 1, true);
        }
      } else {
        double xp = 1.0;
        for (int16_t i = 0; i < h.NumHeatRateCurveFitConsts && i < 5; ++i) {
          curve += h.HeatRateCurveFitConstantSolver(i) * xp;
          xp *= x;
        }
      }
      q = df * curve;
      fromEnthalpy(s.H0 + q / m);
      break;
    }
    case 11:
      fromEnthalpy(s.H0 + df * h.EnthalpyRise);
      q = h.EnthalpyRise * m * df;
      break;
    case 7: {
      const double ts = gas.Clamp(h.DischargeTemperatureR);
      fromStagnationT(ts * (1.0 + 0.5 * (s.Gamma - 1.0) * s.Mach * s.Mach));
      break;
    }
    case 8:
      fromStagnationT(h.DischargeTemperatureR);
      break;
    case 10:
      fromStagnationT(s.T0 + df * h.TemperatureRiseR);
      break;
    case 1: case 2: case 3: case 4: case 5: case 6: case 9: {
      const int16_t e = JctPipeEndAtJunction(env, pipe, jct);
      double p0Out = dp->OutputPressureStag(e == 0 ? 1 : e);
      if (p0Out <= 0.0) p0Out = s.P0;
      const double tsIn = s.Ts > 0.0 ? s.Ts : s.T0, psIn = s.Ps > 0.0 ? s.Ps : s.P0;
      const double t0In = s.T0, h0In = s.H0;
      JctOutletState out = s;
      out.P0 = p0Out;
      double tsOut = tsIn, psOut = psIn, change = 1e10;
      for (int pass = 1; pass <= 500 && change >= 0.0001; ++pass) {
        double cp = 0.0;
        if (env.Fluid != nullptr) {
          cp = env.Fluid->CalcSpecificHeat(0.5 * (tsIn + tsOut), 0.5 * (psIn + psOut));
          if (env.Ctx.SolverErrorCode == pipeflow::PipeFlowError::Steam) return;
        }
        if (!(cp > 0.0)) cp = s.Gamma / (s.Gamma - 1.0) * r;
        const auto cRate = static_cast<float>(cp * m);
        float cMax = 0.0f, cMin = std::min(cRate, h.HexCSecond);
        const float ntu = cMin > 0.0f ? static_cast<float>((h.HexU / 3600.0) * h.HexArea / cMin) : 0.0f;
        const float eps = CalcHeatExchangerEffectiveness(h.HexType, ntu, cRate, h.HexCSecond, cMax, cMin);
        q = eps * cMin * (h.HexInletTemp - t0In) * df;
        const double tsPrev = tsOut;
        out.H0 = q / m + h0In;
        gas.FromStagnationAndH0(m, area, out);
        out.Ts = gas.Clamp(out.Ts);
        tsOut = out.Ts;
        psOut = out.Ps;
        change = env.Ctx.SolutionControl.EnthTolType == 1 && tsOut != 0.0 ? std::fabs((tsOut - tsPrev) / tsOut)
                                                                          : std::fabs(tsOut - tsPrev);
      }
      s = out;
      break;
    }
    default:
      return;
  }
  h.HeatRateSolver = static_cast<float>(Finite(q));
  if (!allCall) state = s;
}

}  // namespace

void CalcHeatExchangerOutletState(JunctionSolverEnv& env, int16_t jct, int16_t pipe, double massFlow,
                                  JctOutletState& state) {
  if (jct != 0) {
    OneExchanger(env, jct, pipe, massFlow, state, false);
    return;
  }
  for (int16_t k = 1; k <= env.JunctionCount(); ++k) {
    const CJctCommon* j = env.Jct(k);
    if (j == nullptr || j->JctType != JctTypes::HeatExchanger) continue;
    JctOutletState local;
    OneExchanger(env, k, 0, 0.0, local, true);
  }
}

}  // namespace korvi
