#include "solver/junctions/compressor_model.h"

#include <algorithm>
#include <cmath>

#include "common/rawdata/raw_data_set.h"
#include "common/text/not_specified.h"
#include "common/text/polynomials.h"
#include "model/junctions/boundary/jct_flow_known.h"
#include "model/junctions/compressor/compressor_configuration.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/fittings/jct_branch.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "model/pipes/pipe.h"
#include "solver/junctions/jct_internal.h"
#include "solver/junctions/loss_models.h"
#include "solver/junctions/pipe_end_states.h"
#include "solver/junctions/step_gas.h"
#include "solver/network/leg_object.h"
#include "solver/network/solver_fluids.h"
#include "solver/pipeflow/fluid_properties.h"
#include "solver/pipeflow/gas_dynamics.h"
#include "solver/pipeflow/local_iterations.h"
#include "solver/pipeflow/pipe_flow.h"
#include "solver/pipeflow/pipe_flow_constants.h"
#include "solver/solver_context.h"
#include "units/unit_converter.h"

namespace korvi {

using namespace jctmodels;

double IsentropicOutletTemperature(double t01, double pr, double gamma) {
  if (!(gamma > 1.0) || pr <= 0.0) return t01;
  return t01 * std::pow(pr, (gamma - 1.0) / gamma);
}

double CompressorOutletTemperature(int16_t thermalType, double t01, double pr, double gamma, double n,
                                   double efficiency) {
  const double ideal = IsentropicOutletTemperature(t01, pr, gamma);
  switch (thermalType) {
    case 1:
      return n > 0.0 && pr > 0.0 ? t01 * std::pow(pr, (n - 1.0) / n) : ideal;
    case 2: {
      const double eta = efficiency > 0.0 ? efficiency : 1.0;
      return t01 + (ideal - t01) / eta;
    }
    default:
      return ideal;
  }
}

namespace {

CJctCompressor* CompressorOf(JunctionSolverEnv& env, int16_t jct) {
  CJctCommon* j = env.Jct(jct);
  return j != nullptr && j->JctType == JctTypes::Compressor ? j->JCompressor() : nullptr;
}

//! The suction state at the outlet end of pipe 1, or the junction's
//! stagnation state when that end has none yet.
StoredEnd SuctionEnd(JunctionSolverEnv& env, const CJctCommon& j) {
  StoredEnd s;
  if (const CPipe* p = env.Pipe(j.PipeIndex(1))) s = ReadEnd(*p, 2);
  if (s.P0 <= 0.0 || s.T0 <= 0.0) {
    s.P0 = j.OutputPressureStag;
    s.T0 = j.OutputTemperatureStag;
    s.Mach = 0.0;
    s.Ps = s.P0;
    s.Ts = s.T0;
  }
  if (s.Rg <= 0.0) s.Rg = j.OutputRg;
  if (s.Rg <= 0.0 && env.Fluid != nullptr) s.Rg = env.Fluid->Settings().GasConstant;
  return s;
}

}  // namespace

float GetCompressorSuctionPressure(JunctionSolverEnv& env, int16_t jct, bool staticPressure) {
  CJctCommon* j = env.Jct(jct);
  const CPipe* p = j != nullptr ? env.Pipe(j->PipeIndex(1)) : nullptr;
  if (p == nullptr) return 0.0f;
  const StoredEnd s = ReadEnd(*p, 2);
  j->OutputPressureStag = s.P0;
  return static_cast<float>(staticPressure ? s.Ps : s.P0);
}

float GetCompressorDischargePressure(JunctionSolverEnv& env, int16_t jct, bool staticPressure) {
  const CJctCommon* j = env.Jct(jct);
  const CPipe* p = j != nullptr ? env.Pipe(j->PipeIndex(2)) : nullptr;
  if (p == nullptr) return 0.0f;
  const StoredEnd s = ReadEnd(*p, 1);
  return static_cast<float>(staticPressure ? s.Ps : s.P0);
}

double CalcCompressorPressureRiseFromHead(JunctionSolverEnv& env, int16_t jct, double head) {
  const CJctCommon* j = env.Jct(jct);
  const CJctCompressor* c = CompressorOf(env, jct);
  if (j == nullptr || c == nullptr) return 0.0;
  const StoredEnd s = SuctionEnd(env, *j);
  double ps = 0.0, ts = 0.0;
  StaticState(s.P0, s.T0, s.Mach, s.Gamma, ps, ts);
  if (ps <= 0.0 || ts <= 0.0 || s.Rg <= 0.0) return 0.0;
  const double eta = c->EfficiencyDecimal > 0.0f ? c->EfficiencyDecimal : 1.0;
  const double k = s.Gamma * eta / (s.Gamma - 1.0);
  const double g = env.Ctx.GravityFtPerSec2 > 0.0f ? env.Ctx.GravityFtPerSec2 : kGc;
  const double base = 1.0 + head / (k * s.Z * s.Rg * ts * pipeflow::kSonicFactor / g);
  if (base <= 0.0) return -ps;
  return Finite(ps * (std::pow(base, k) - 1.0));
}

double CompressorPressureRise(JunctionSolverEnv& env, int16_t jct, double massFlow, bool ignoreControl, float speed,
                              bool staticRise, bool allowNegative, float density) {
  CJctCommon* j = env.Jct(jct);
  CJctCompressor* c = CompressorOf(env, jct);
  if (j == nullptr || c == nullptr) return 0.0;
  const double m = massFlow > 0.0 ? massFlow : 0.0;
  const double m1 = m / c->NumberParallelPumps();
  if (j->SpecialConditionSolver >= 1) return 0.0;
  const int16_t p1 = j->PipeIndex(1);
  const int16_t p2 = j->NumberOfPipes() >= 2 ? j->PipeIndex(2) : p1;
  if (!ignoreControl && c->IsCompressorControlling()) {
    if (c->IsControlDischargePressureCompressor()) {
      const double ps = GetCompressorSuctionPressure(env, jct, staticRise);
      const double q = CalcPipeEndDynamicPressure(env, jct, p2, m1, false, false);
      const double target = c->CompressorControlPressure(static_cast<float>(q)) - (staticRise ? q : 0.0);
      return Finite(target - ps);
    }
    if (c->IsControlSuctionPressureCompressor()) {
      const double pd = GetCompressorDischargePressure(env, jct, staticRise);
      const double q = CalcPipeEndDynamicPressure(env, jct, p1, m1, false, false);
      const double target = c->CompressorControlPressure(static_cast<float>(q)) - (staticRise ? q : 0.0);
      return Finite(pd - target);
    }
    return 0.0;
  }
  if (c->IsFixedFlowCompressor()) return 0.0;
  const float x = CalcLossCurveVariable(env, jct, p1, c->FlowType, m1, 0.0f, density);
  double f = 1.0;
  if (c->CompressorBaseDensity > 0.0f) {
    const double rho = density > 0.0f ? density : JctGetPipeDensity(env, p1, 2, m1);
    f = std::max(0.0, rho / c->CompressorBaseDensity);
  }
  const double nSeries = c->NumberSeriesPumps();
  double r = 0.0;
  switch (c->CompressorType()) {
    case 4:
      r = f * j->DesignFactor * c->PressureRiseSolver / nSeries;
      break;
    case 3:
      r = j->DesignFactor * CalcCompressorPressureRiseFromHead(env, jct, c->HeadRiseSolver / nSeries);
      break;
    default: {
      double s = speed > 0.0f ? speed : c->SpeedSolver;
      if (!(s > 0.0)) s = c->Speed > 0.0f ? c->Speed : 1.0;
      const CCompressorConfiguration* cfg = c->CompConfig(c->CurrentConfig);
      const double xs = x / s;
      if (cfg != nullptr && cfg->CurveFitType == 2) {
        const CRawDataSet* set = RawDataSetNamed(env, cfg->RawDataFileName);
        r = set != nullptr ? f * j->DesignFactor * s * s * set->GetInterpolatedValueSolverUnits(
                                                                static_cast<float>(xs), 1, true)
                           : 0.0;
      } else {
        double sum = 0.0, xp = 1.0;
        for (int16_t i = 0; i <= 4; ++i) {
          sum += env.JctCoef(jct, i) * xp;
          xp *= xs;
        }
        r = f * j->DesignFactor * s * s * sum;
      }
      if (c->PressureType == 0) r = CalcCompressorPressureRiseFromHead(env, jct, r);
      break;
    }
  }
  if (!allowNegative && r < 0.0) r = 0.0;
  if ((c->Stagnation == 1 && staticRise) || (c->Stagnation == 0 && !staticRise)) {
    const double q1 = CalcPipeEndDynamicPressure(env, jct, p1, std::fabs(m1), false, false);
    const double q2 = CalcPipeEndDynamicPressure(env, jct, p2, std::fabs(m1), false, false);
    r = c->Stagnation == 1 ? r + q1 - q2 : r - q1 + q2;
  }
  return Finite(r * nSeries);
}

// ------------------------------------------------------------------ outlet states

namespace {

struct Suction {
  double P0 = 0.0, T0 = 0.0, Ps = 0.0, Ts = 0.0, Mach = 0.0, Z = 1.0, Gamma = 1.4, R = 0.0, H0 = 0.0;
};

Suction SuctionState(JunctionSolverEnv& env, const CJctCommon& j, int16_t suctionPipe, const JctOutletState& in) {
  Suction s;
  StoredEnd e;
  if (const CPipe* p = env.Pipe(suctionPipe)) {
    const int16_t end = JctPipeEndAtJunction(env, suctionPipe, j.JctIndex());
    e = ReadEnd(*p, end == 0 ? 2 : end);
  }
  s.R = e.Rg > 0.0 ? e.Rg : (j.OutputRg > 0.0 ? j.OutputRg : (env.Fluid ? env.Fluid->Settings().GasConstant : 0.0));
  if (in.P0 > 0.0 && in.T0 > 0.0) {
    // The march's stagnation state at the junction moves at the suction
    // end's Mach number: its static pressure is below the stagnation one by
    // that end's dynamic pressure, which the curve's rise adds back.
    s.P0 = in.P0, s.T0 = in.T0, s.Mach = e.P0 > 0.0 ? e.Mach : in.Mach, s.Z = in.Z > 0.0 ? in.Z : 1.0;
    s.Gamma = in.Gamma > 1.0 ? in.Gamma : e.Gamma;
  } else if (e.P0 > 0.0 && e.T0 > 0.0) {
    s.P0 = e.P0, s.T0 = e.T0, s.Mach = e.Mach, s.Z = e.Z, s.Gamma = e.Gamma;
  } else {
    // A suction end without a state yet: the junction's stagnation state.
    s.P0 = j.OutputPressureStag, s.T0 = j.OutputTemperatureStag, s.Mach = 0.0, s.Z = e.Z, s.Gamma = e.Gamma;
  }
  StaticState(s.P0, s.T0, s.Mach, s.Gamma, s.Ps, s.Ts);
  return s;
}

//! Outlet state for a known discharge stagnation pressure (\p knownStatic
//! false) or static pressure (true) with the polytropic exponent \p n (not
//! above 0: the isentropic exponent of the mean gamma).
void IterateOutlet(JunctionSolverEnv& env, const StepGas& gas, const Suction& in, int16_t dischargePipe,
                   double massFlow, bool knownStatic, double n, JctOutletState& s) {
  const double m = std::fabs(massFlow);
  const CPipe* d = env.Pipe(dischargePipe);
  const double area = d != nullptr ? d->Area(3) : 0.0;
  s.Z = in.Z;
  s.Gamma = in.Gamma;
  if (!(s.Mach >= 0.0 && s.Mach < 1.0)) s.Mach = 0.0;
  if (!knownStatic) {
    double t = 0.0;
    StaticState(s.P0, in.T0, s.Mach, s.Gamma, s.Ps, t);
  }
  const int32_t maxPasses = env.Fluid != nullptr ? std::max<int32_t>(env.Fluid->MaxLocalIterations(), 50) : 200;
  double tPrev = -1.0, change = 1.0;
  int32_t pass = 0;
  while (true) {
    ++pass;
    const double gAvg = 0.5 * (s.Gamma + in.Gamma);
    const double e = n > 0.0 ? (n - 1.0) / n : (gAvg - 1.0) / gAvg;
    double ts = std::pow(s.Ps / in.Ps, e) * in.Ts * in.Z / s.Z;
    const double zr = std::fabs(in.Z / s.Z);
    if (tPrev > 0.0 && (zr < 0.99 || zr > 1.01)) ts = tPrev + (ts - tPrev) * 0.5;
    ts = gas.Clamp(ts);
    tPrev = ts;
    s.Ts = ts;
    const double machPrev = s.Mach;
    if (knownStatic) {
      gas.FromStaticAndTs(m, area, s);
      if (s.Mach == 0.0) break;
    } else {
      gas.FromStagnationAndTs(m, area, s);
    }
    gas.Update(s.Ts, s.Ps, s.Z, s.Gamma);
    change = s.Mach != 0.0 ? std::fabs((s.Mach - machPrev) / s.Mach) : std::fabs(s.Mach - machPrev);
    if (!(change >= 1e-6) || pass > maxPasses) break;
  }
  if (pass > maxPasses && env.Failures != nullptr) {
    env.Failures->Report(static_cast<int16_t>(-dischargePipe), "Compressor Mach Number", 209, change, 1e-6);
  }
}

//! The thermal model after the ideal outlet state \p s; returns the ideal
//! power (Btu/s).
double ThermalModel(JunctionSolverEnv& env, CJctCompressor& c, const StepGas& gas, const Suction& in,
                    int16_t dischargePipe, double massFlow, bool knownStatic, JctOutletState& s, bool store) {
  const double h0in = gas.H(in.T0, in.P0);
  const double dhs = s.H0 - h0in;
  const double m = std::fabs(massFlow);
  const double idealPower = dhs * m;
  double efficiency = 1.0;
  const CPipe* d = env.Pipe(dischargePipe);
  const double area = d != nullptr ? d->Area(3) : 0.0;
  switch (c.ThermalEffType) {
    case 1: {
      IterateOutlet(env, gas, in, dischargePipe, massFlow, knownStatic, c.PolytropicConstant(), s);
      const double dh = s.H0 - h0in;
      efficiency = dh != 0.0 ? dhs / dh : 1.0;
      break;
    }
    case 2: {
      efficiency = c.EfficiencyDecimal > 0.0f ? c.EfficiencyDecimal : 1.0;
      s.H0 = dhs / efficiency + h0in;
      if (knownStatic) gas.FromStaticAndH0(m, area, s);
      else gas.FromStagnationAndH0(m, area, s);
      break;
    }
    default:
      break;
  }
  if (store) {
    c.IdealStagEnthalpyRise = dhs;
    c.IdealPower = idealPower;
    c.EfficiencyDecimal = static_cast<float>(efficiency);
  }
  return Finite(idealPower);
}

}  // namespace

void CalcCompressorOutletState(JunctionSolverEnv& env, int16_t jct, int16_t dischargePipe, double massFlow,
                               JctOutletState& state, bool store, double& idealPower) {
  idealPower = 0.0;
  CJctCommon* j = env.Jct(jct);
  CJctCompressor* c = CompressorOf(env, jct);
  if (j == nullptr || c == nullptr) return;
  const int16_t suction = massFlow >= 0.0 ? j->PipeIndex(1) : j->PipeIndex(2);
  const Suction in = SuctionState(env, *j, suction, state);
  if (in.P0 <= 0.0 || in.T0 <= 0.0 || in.R <= 0.0) return;
  const StepGas gas(env, in.R, in.Gamma);
  JctOutletState s = state;
  bool knownStatic = false;
  if (c->IsControlDischargePressureCompressor() && c->IsCompressorControlling()) {
    const double pc = gas.ClampP(c->CompressorControlPressure(0.0f));
    if (c->ControlPressureStagnation != 0) {
      s.Ps = pc;
      knownStatic = true;
    } else {
      s.P0 = pc;
    }
  } else if (c->IsControlSuctionPressureCompressor() && c->IsCompressorControlling()) {
    knownStatic = true;
  } else if (c->Stagnation == 0) {
    s.P0 = gas.ClampP(CompressorPressureRise(env, jct, massFlow, true, -1.0f, false, false, -1.0f) + in.P0);
  } else {
    s.Ps = gas.ClampP(CompressorPressureRise(env, jct, massFlow, false, -1.0f, true, false, -1.0f) + in.Ps);
    knownStatic = true;
  }
  if (knownStatic && massFlow == 0.0) {
    s.P0 = s.Ps;
    s.Mach = 0.0;
    IterateOutlet(env, gas, in, dischargePipe, massFlow, false, c->PolytropicConstant(), s);
    knownStatic = false;
  } else {
    IterateOutlet(env, gas, in, dischargePipe, massFlow, knownStatic, 0.0, s);
  }
  idealPower = ThermalModel(env, *c, gas, in, dischargePipe, massFlow, knownStatic, s, store);
  state = s;
}

void CalcCompressorOutletStateAtPressure(JunctionSolverEnv& env, int16_t jct, int16_t dischargePipe,
                                         double massFlow, double p0Out, JctOutletState& state, bool store,
                                         double& idealPower) {
  idealPower = 0.0;
  CJctCommon* j = env.Jct(jct);
  CJctCompressor* c = CompressorOf(env, jct);
  if (j == nullptr || c == nullptr) return;
  const Suction in = SuctionState(env, *j, j->PipeIndex(1), state);
  if (in.P0 <= 0.0 || in.T0 <= 0.0 || in.R <= 0.0) return;
  const StepGas gas(env, in.R, in.Gamma);
  JctOutletState s = state;
  s.P0 = p0Out;
  const double m = std::fabs(massFlow);
  IterateOutlet(env, gas, in, dischargePipe, m, false, 0.0, s);
  idealPower = ThermalModel(env, *c, gas, in, dischargePipe, m, false, s, store);
  state = s;
}

double IterateVolumetricCompressorLegFlow(JunctionSolverEnv& env, int16_t jct) {
  CJctCommon* j = env.Jct(jct);
  CJctCompressor* c = CompressorOf(env, jct);
  if (j == nullptr || c == nullptr || j->NumLegsAtJct() < 1) return 0.0;
  const int16_t legIdx = j->LegsAtJct(1);
  if (!env.Ctx.Legs.Valid(legIdx)) return 0.0;
  CLegObject& leg = env.Ctx.Legs[static_cast<std::size_t>(legIdx)];
  const bool volumetric = c->CompressorType() == 1 || (c->ControlType() == 1 && c->IsControlFlowCompressor());
  if (leg.FlowLeg == 0.0 || leg.LegType == 6 || !volumetric) return leg.FlowLeg;
  // The suction density at the stored state of pipe 1's outlet end; the leg
  // end states are renewed by the caller's leg march between calls.
  const double before = leg.FlowLeg;
  double change = 1.0;
  int count = 0;
  while (change >= 0.0001 && count <= 1000) {
    ++count;
    const double mold = leg.FlowLeg;
    double rho = 0.0;
    if (const CPipe* p = env.Pipe(j->PipeIndex(1))) {
      const StoredEnd s = ReadEnd(*p, 2);
      rho = GasDensity(env, s.Ps, s.Ts, s.Rg, s.Z);
    }
    const double q = c->CompressorType() == 1 ? c->CompressorDesignFlowVol(1) : c->CompressorControlFlowVol();
    leg.FlowLeg = mold + (q * rho - mold) * 0.5;
    change = rho > 0.0 && mold / rho != 0.0 ? std::fabs((leg.FlowLeg - mold) / mold) : std::fabs(leg.FlowLeg - mold);
  }
  if (count > 1000) {
    env.Ctx.SolverErrorCode = -18;
    leg.FlowLeg = before;
  }
  return leg.FlowLeg;
}

// ------------------------------------------------------------------ speed, power and efficiency

double GetCompressorStagnationPressureDrop(JunctionSolverEnv& env, int16_t jct) {
  const CJctCommon* j = env.Jct(jct);
  const CPipe* p2 = j != nullptr ? env.Pipe(j->PipeIndex(2)) : nullptr;
  if (p2 == nullptr) return 0.0;
  return j->OutputPressureStag - p2->OutputPressureStag(1);
}

float CalcControllingCompressorSpeed(JunctionSolverEnv& env, int16_t jct) {
  const CJctCommon* j = env.Jct(jct);
  CJctCompressor* c = CompressorOf(env, jct);
  if (j == nullptr || c == nullptr) return 1.0f;
  const CPipe* p1 = env.Pipe(j->PipeIndex(1));
  const double flow = p1 != nullptr ? p1->OutputFlowPipe : 0.0;
  double req = 0.0;
  const bool pressureControl = (c->IsControlDischargePressureCompressor() || c->IsControlSuctionPressureCompressor()) &&
                               c->IsCompressorControlling();
  if (pressureControl || !c->IsControlFlowCompressor()) {
    req = CompressorPressureRise(env, jct, flow, false, -1.0f, false, false, -1.0f);
  } else {
    req = -GetCompressorStagnationPressureDrop(env, jct);
  }
  const double curve = CompressorPressureRise(env, jct, flow, true, -1.0f, false, false, -1.0f);
  double s = 0.0;
  if (curve == 0.0) s = 10.0;
  else if (req < 0.0) s = 1e-5;
  else s = c->Speed * std::sqrt(std::fabs(req / curve));
  constexpr double kUnset = -1.1e20, kBound = -1e20;
  double sU = 0.0, rU = kUnset, sL = 0.0, rL = kUnset;
  double change = 1.0;
  int pass = 0;
  while (pass < 10000 && change >= 1e-5) {
    ++pass;
    const double r = CompressorPressureRise(env, jct, flow, true, static_cast<float>(s), false, true, -1.0f);
    const double sPrev = s;
    if (rU > kBound && rL > kBound) {
      s = InterpolateQuadratic(req, rL, r, rU, sL, sPrev, sU);
      if (req < r && r < rU) {
        sU = sPrev, rU = r;
      } else if (r < req && r > rL) {
        sL = sPrev, rL = r;
      } else {
        s = 0.5 * (sU + sL);
      }
    } else {
      s = r > 0.0 ? sPrev / 2.0 * (std::sqrt(std::fabs(req / r)) + 1.0) : 1.05 * sPrev;
      if ((r > req && !(rU > kBound)) || (req < r && r < rU)) {
        sU = sPrev, rU = r;
      } else if (r < req && r > rL) {
        sL = sPrev, rL = r;
      }
    }
    if (!std::isfinite(s)) s = sPrev;
    change = s != 0.0 ? std::fabs((s - sPrev) / s) : std::fabs(s - sPrev);
  }
  if (change >= 1e-5 && env.Failures != nullptr) {
    // The speed search did not settle: the last estimate is kept and the run
    // warns about it.
    env.Failures->Report(jct, "Compressor Speed", 210, change, 1e-5);
  }
  return static_cast<float>(s);
}

float GetCompressorSpeedRatio(JunctionSolverEnv& env, int16_t jct) {
  const CJctCommon* j = env.Jct(jct);
  CJctCompressor* c = CompressorOf(env, jct);
  if (j == nullptr || c == nullptr) return 1.0f;
  float s = 1.0f;
  try {
    if (j->SpecialConditionSolver >= 1) {
      s = 0.0f;
    } else if (c->CurrentConfig == 0) {
      s = 1.0f;
    } else if (c->IsFixedFlowCompressor() && (c->CompConfig(c->CurrentConfig) == nullptr ||
                                              !IsSpecified(c->CompConfig(c->CurrentConfig)->RunoutFlowUnits))) {
      s = 1.0f;
    } else if (c->IsCompressorControlling()) {
      s = CalcControllingCompressorSpeed(env, jct);
    } else {
      s = c->SpeedSolver;
    }
  } catch (const std::exception&) {
    s = 1.0f;
  }
  return s < 0.0f || !std::isfinite(s) ? 1.0f : s;
}

double CalcCompressorIdealPower(JunctionSolverEnv& env, int16_t jct, bool readFlow, double& massFlow) {
  const CJctCommon* j = env.Jct(jct);
  CJctCompressor* c = CompressorOf(env, jct);
  if (j == nullptr || c == nullptr || j->SpecialConditionSolver != 0) return 0.0;
  const CPipe* p1 = env.Pipe(j->PipeIndex(1));
  const CPipe* p2 = env.Pipe(j->PipeIndex(2));
  if (p1 == nullptr || p2 == nullptr) return 0.0;
  if (readFlow) {
    if (env.Ctx.Legs.Valid(p1->PipeInWhichLeg)) {
      massFlow = env.Ctx.Legs[static_cast<std::size_t>(p1->PipeInWhichLeg)].FlowLeg;
    } else {
      massFlow = p1->OutputFlowPipe;
      if (massFlow == 0.0) return 0.0;
    }
  }
  JctOutletState s;
  const StoredEnd out = ReadEnd(*p2, 1);
  s.Mach = out.Mach;
  s.Z = out.Z;
  s.Gamma = out.Gamma;
  double power = 0.0;
  const bool atPressure = c->CompressorType() == 1 || c->CompressorType() == 2 || c->IsControlFlowCompressor() ||
                          c->IsControlSuctionPressureCompressor();
  if (atPressure) {
    if (out.P0 > 0.0) {
      CalcCompressorOutletStateAtPressure(env, jct, j->PipeIndex(2), massFlow, out.P0, s, false, power);
    }
  } else if (p1->OutputPressureStag(2) > 0.0) {
    s.Ps = out.Ps;
    CalcCompressorOutletState(env, jct, j->PipeIndex(2), massFlow, s, false, power);
  }
  return power;
}

void UpdateCompressorPowerAndEfficiency(JunctionSolverEnv& env, int16_t jct) {
  const CJctCommon* j = env.Jct(jct);
  CJctCompressor* c = CompressorOf(env, jct);
  if (j == nullptr || c == nullptr) return;
  double flow = 0.0;
  c->IdealPower = CalcCompressorIdealPower(env, jct, true, flow);
  const float s = GetCompressorSpeedRatio(env, jct);
  const bool curveMachine = c->CompressorType() == 0;
  if (c->ThermalEffType == 2) {
    if (!curveMachine) {
      c->EfficiencyDecimal = c->NominalEfficiencyDecimal();
    } else {
      const CPipe* p1 = env.Pipe(j->PipeIndex(1));
      double rho = 0.0;
      if (p1 != nullptr) {
        rho = p1->OutputRhoStatic(2);
        if (rho <= 0.0) {
          const StoredEnd e = ReadEnd(*p1, 2);
          rho = GasDensity(env, e.Ps, e.Ts, e.Rg, e.Z);
        }
      }
      const double m = p1 != nullptr && env.Ctx.Legs.Valid(p1->PipeInWhichLeg)
                           ? env.Ctx.Legs[static_cast<std::size_t>(p1->PipeInWhichLeg)].FlowLeg
                           : flow;
      const UnitConverter* u = env.Ctx.Units;
      double x = 0.0;
      if (c->FlowType == 1) x = m * (u != nullptr ? u->LbmPerSecToMassFlowFactor(c->FlowUnits) : 1.0f);
      else x = rho > 0.0 ? m / rho * (u != nullptr ? u->CuFtPerSecToVolumeFlowFactor(c->FlowUnits) : 1.0f) : 0.0;
      if (s > 0.0f) x /= s;
      x /= c->NumberParallelPumps();
      if (c->PowerType != 0) {
        const double p = c->CalcPower(c->CurrentConfig, x, static_cast<float>(rho));
        c->PowerBtups = static_cast<float>(p * (u != nullptr ? u->PowerToBtuPerSecFactor(c->PowerUnits) : 1.0f) *
                                           s * s * s);
        c->EfficiencyDecimal = c->PowerBtups > 0.0f ? static_cast<float>(c->IdealPower / c->PowerBtups) : 1.0f;
      } else {
        c->EfficiencyDecimal = static_cast<float>(c->CalcEfficiency(c->CurrentConfig, x, static_cast<float>(rho)) /
                                                  100.0);
      }
    }
  }
  if (c->EfficiencyDecimal == 0.0f || c->EfficiencyDecimal > 1.0f) c->EfficiencyDecimal = 1.0f;
  if (!(curveMachine && c->ThermalEffType == 2 && c->PowerType == 1)) {
    c->PowerBtups = static_cast<float>(c->IdealPower / c->EfficiencyDecimal);
  }
}

void UpdateStandardFlowJunctionFlows(JunctionSolverEnv& env) {
  if (env.Ctx.SpeciesCount < 1 || env.Ctx.Units == nullptr) return;
  const UnitConverter& u = *env.Ctx.Units;
  auto qualifies = [](const std::string& unit) { return IsSpecified(unit) && UnitConverter::IsStandardFlowUnit(unit); };
  auto standardDensities = [&](int16_t index, int16_t kind) {
    if (env.Ctx.Fluids != nullptr) env.Ctx.Fluids->SetStandardDensities(env.Ctx, index, kind);
  };
  for (int16_t k = 1; k <= env.JunctionCount(); ++k) {
    CJctCommon* j = env.Jct(k);
    if (j == nullptr) continue;
    switch (j->JctType) {
      case JctTypes::AssignedFlow:
        if (const auto* f = j->JFlowKnown(); f != nullptr && qualifies(f->FlowUnits)) {
          standardDensities(j->PipeIndex(1), 2);
          j->FlowJct = u.MassFlowToLbmPerSecFactor(f->FlowUnits) * f->Flow();
          if (f->Position() == 1) j->FlowJct = -j->FlowJct;
        }
        break;
      default:
        break;
    }
  }
  for (int16_t k = 1; k <= env.JunctionCount(); ++k) {
    CJctCommon* j = env.Jct(k);
    if (j == nullptr || j->JctType != JctTypes::Compressor || j->JCompressor() == nullptr) continue;
    CJctCompressor& c = *j->JCompressor();
    if (c.CompressorType() == 2 && IsSpecified(c.DesignFlowHeadUnits())) {
      if (qualifies(c.DesignFlowHeadUnits())) {
        standardDensities(j->PipeIndex(1), 2);
        j->FlowJct = u.MassFlowToLbmPerSecFactor(c.DesignFlowHeadUnits()) * c.DesignFlowHead();
      }
    } else if (c.ControlType() == 2 && qualifies(c.ControlUnits)) {
      standardDensities(j->PipeIndex(1), 2);
      j->FlowJct = u.MassFlowToLbmPerSecFactor(c.ControlUnits) * c.ControlValue;
      c.UpdateDensityDependentValues();
    }
  }
  for (int16_t k = 1; k <= env.JunctionCount(); ++k) {
    CJctCommon* j = env.Jct(k);
    if (j == nullptr || j->JctType != JctTypes::ControlValve || j->JControlValve() == nullptr) continue;
    const CJctControlValve& v = *j->JControlValve();
    if (v.ValveType == 2 && qualifies(v.ControlUnits)) {
      standardDensities(j->PipeIndex(1), 2);
      j->FlowJct = u.MassFlowToLbmPerSecFactor(v.ControlUnits) * v.ControlValue;
    }
  }
  for (int16_t k = 1; k <= env.JunctionCount(); ++k) {
    CJctCommon* j = env.Jct(k);
    if (j == nullptr || j->JctType != JctTypes::Branch || j->JBranch() == nullptr) continue;
    const CJctBranch& b = *j->JBranch();
    if (b.BoundaryFlowType == 1 && b.BoundaryFlow() > 0.0f && qualifies(b.BoundaryFlowUnits)) {
      standardDensities(k, 1);
      j->FlowJct = u.MassFlowToLbmPerSecFactor(b.BoundaryFlowUnits) * b.BoundaryFlow();
    }
  }
}

}  // namespace korvi
