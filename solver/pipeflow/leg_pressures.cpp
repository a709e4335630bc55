#include "solver/pipeflow/leg_pressures.h"

#include <algorithm>
#include <cmath>

#include "common/support/sentinels.h"
#include "common/text/numeric_utils.h"
#include "common/text/polynomials.h"
#include "model/junctions/boundary/jct_pressure_known.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "solver/network/jct_roles.h"
#include "solver/network/solver_input.h"
#include "solver/pipeflow/gas_dynamics.h"
#include "solver/pipeflow/pipe_flow_constants.h"
#include "solver/solver_context.h"

namespace korvi {

using namespace pipeflow;
namespace T = JctTypeNum;

namespace {

CPipe* ModelPipe(const SolverContext& ctx, int16_t i) {
  return ctx.Pipes != nullptr && i >= 1 && i <= ctx.Pipes->PipeCount() ? ctx.Pipes->Pipe(i) : nullptr;
}

int16_t TypeOf(const SolverContext& ctx, int16_t jct) {
  const CJctCommon* j = SolverJct(ctx, jct);
  return j != nullptr ? j->JctType : int16_t{0};
}

//! The set pressure of a controlling valve or compressor (and whether it is
//! static); false for other junctions.
bool ControlPressure(const CJctCommon& j, bool valve, double& p, bool& isStatic) {
  if (valve) {
    const CJctControlValve* cv = j.JControlValve();
    if (cv == nullptr) return false;
    p = cv->PrSet;
    isStatic = cv->Stagnation != 0;
    return true;
  }
  const CJctCompressor* c = j.JCompressor();
  if (c == nullptr) return false;
  p = c->CompressorControlPressure(0.0f);
  isStatic = c->ControlPressureStagnation != 0;
  return true;
}

}  // namespace

bool IsStagnationPressureJunction(const SolverContext& ctx, int16_t jctIndex) {
  const CJctCommon* j = SolverJct(ctx, jctIndex);
  if (j == nullptr) return true;
  if (j->JctType == T::FlowKnown) return false;
  if (j->JctType == T::PressureKnown) {
    const CJctPressureKnown* pk = j->JPresKnown();
    return pk == nullptr || pk->Stagnation == 0;
  }
  return true;
}

int16_t GetPipeEndAtJunction(const SolverContext& ctx, int16_t pipeIndex, int16_t jctIndex) {
  const CPipe* p = ModelPipe(ctx, pipeIndex);
  if (p == nullptr || jctIndex == 0) return 0;
  if (p->UpstreamJctIndex == jctIndex) return 1;
  if (p->DownstreamJctIndex == jctIndex) return 2;
  return 0;
}

void BuildSolverPipes(const SolverContext& ctx, OneBased<SolverPipe>& pipes) {
  const int16_t n = ctx.Pipes != nullptr ? ctx.Pipes->PipeCount() : 0;
  pipes.Resize(static_cast<std::size_t>(n));
  for (int16_t i = 1; i <= n; ++i) {
    CPipe* p = ctx.Pipes->Pipe(i);
    if (p == nullptr) continue;
    pipes[i] = SolverPipeFromModel(*p, i);
    if (static_cast<std::size_t>(i) <= ctx.PipeLossK.Count()) pipes[i].LossK = ctx.PipeLossK[i];
  }
}

// ================================================================ helpers

SolverPipe& LegPressureSolver::SPipe(int16_t pipeIndex) {
  if (!pipes_.Valid(pipeIndex)) {
    // Pipes added since the solver values were built.
    BuildSolverPipes(ctx_, pipes_);
  }
  SolverPipe& sp = pipes_[pipeIndex];
  if (const CPipe* p = ModelPipe(ctx_, pipeIndex)) sp.FlowPipe = p->OutputFlowPipe;
  return sp;
}

double LegPressureSolver::EnthalpyOf(const PipeEndState& s, double r) {
  const double c = FluidPropertyEvaluator::SonicVelocity(s.Ts, s.Z, s.Gamma, r);
  const double v = s.Mach * c;
  return flow_.CalcEnthalpy(s.Ts, s.Ps) + v * v * 0.5 / kSonicFactor;
}

bool LegPressureSolver::UseImprovedForm(int16_t pipeIndex) const {
  if (pipeIndex < 0) return false;
  if (pipeIndex == 0 && flow_.Fluid().Settings().FluidPropertyMethod == 2) return false;
  return ctx_.UseImprovedStagStaticMethod != 0 && ctx_.SystemData.SpecificHeatRatioAccuracy != 2;
}

PipeEndState LegPressureSolver::ReadEnd(int16_t pipeIndex, int16_t end) const {
  PipeEndState s;
  const CPipe* p = ModelPipe(ctx_, pipeIndex);
  if (p == nullptr) return s;
  s.P0 = p->OutputPressureStag(end);
  s.T0 = p->OutputTemperatureStag(end);
  s.H0 = p->OutputEnthalpyStag(end);
  s.Mach = p->OutputMachNumber(end);
  s.Z = p->OutputZ(end);
  s.Gamma = p->OutputGamma(end);
  s.Ts = p->OutputTemperatureStatic(end);
  s.Ps = p->OutputPressureStatic(end);
  return s;
}

void LegPressureSolver::WriteEnd(int16_t pipeIndex, int16_t end, const PipeEndState& s, double r) {
  CPipe* p = ModelPipe(ctx_, pipeIndex);
  if (p == nullptr) return;
  WritePipeEndResults(*p, end, s, r, flow_.Fluid());
}

float LegPressureSolver::JunctionLossDP(int16_t jct, int16_t pipe, double legFlow, int16_t pipeSign) {
  int16_t refPipe = pipe;
  int16_t refEnd = GetPipeEndAtJunction(ctx_, pipe, jct);
  jm_.GetJunctionLossReferencePipe(pipe, jct, refPipe, refEnd);
  const double q = jm_.CalcPipeEndDynamicPressure(jct, refPipe, legFlow);
  const double k = jm_.JunctionLossByType(jct, pipe, std::fabs(legFlow) * pipeSign);
  const float dp = static_cast<float>(k * q);
  return std::isfinite(dp) ? dp : 0.0f;
}

// ================================================================ pipe end states

double LegPressureSolver::StagnationTemperatureFromStatic(int16_t pipeIndex, double t, double p, double mach,
                                                          double gamma, double t0Estimate) {
  FluidPropertyEvaluator& fluid = flow_.Fluid();
  const double x = StagnationRatio(mach, gamma);
  double t0 = t * x;
  if (UseImprovedForm(pipeIndex) && pipeIndex != 0) {
    const double te = t0Estimate < 0.0 ? t * x : t0Estimate;
    FluidStateProperties props;
    double r = pipes_.Valid(pipeIndex) ? pipes_[pipeIndex].Rg : fluid.Settings().GasConstant;
    if (fluid.EvaluateFluidProperties(r, 0.5 * (t + te), p, props, false, false) && props.Gamma > 0.0) {
      t0 = t * (1.0 + (gamma / 2.0) * (1.0 - 1.0 / props.Gamma) * mach * mach);
    }
  }
  return fluid.ClampTemperatureToFluidRange(t0);
}

double LegPressureSolver::StagnationPressureFromStatic(int16_t pipeIndex, double p, double mach, double gamma,
                                                       double t0, double ts) {
  FluidPropertyEvaluator& fluid = flow_.Fluid();
  double x = StagnationRatio(mach, gamma);
  if ((t0 > 0.0 || ts > 0.0) && UseImprovedForm(pipeIndex)) {
    const double t = t0 > 0.0 && ts > 0.0 ? 0.5 * (t0 + ts) : std::max(t0, ts);
    FluidStateProperties props;
    double r = pipes_.Valid(pipeIndex) ? pipes_[pipeIndex].Rg : fluid.Settings().GasConstant;
    if (fluid.EvaluateFluidProperties(r, t, p, props, false, false) && props.Gamma > 0.0) {
      x = 1.0 + mach * mach * (1.0 - 1.0 / props.Gamma) * gamma / 2.0;
    }
  }
  const double g = gamma > 1.0 ? gamma : 1.0001;
  return fluid.ClampPressureToFluidRange(p * std::pow(x, g / (g - 1.0)));
}

double LegPressureSolver::ImprovedRatio(int16_t pipeIndex, double t, double p, double mach, double gamma) {
  FluidStateProperties props;
  const double r = pipes_.Valid(pipeIndex) ? pipes_[pipeIndex].Rg : flow_.Fluid().Settings().GasConstant;
  if (flow_.Fluid().EvaluateFluidProperties(r, t, p, props, false, true) && props.Gamma > 0.0) {
    return 1.0 + (gamma / 2.0) * (1.0 - 1.0 / props.Gamma) * mach * mach;
  }
  return StagnationRatio(mach, gamma);
}

void LegPressureSolver::StagnationToStaticState(int16_t pipeIndex, double p0, double t0, double mach, double gamma,
                                                double& p, double& t, double tEstimate) {
  FluidPropertyEvaluator& fluid = flow_.Fluid();
  double x = StagnationRatio(mach, gamma);
  if (UseImprovedForm(pipeIndex)) {
    const double te = tEstimate < 0.0 ? t0 / x : tEstimate;
    x = ImprovedRatio(pipeIndex, 0.5 * (t0 + te), p0, mach, gamma);
  }
  const double g = gamma > 1.0 ? gamma : 1.0001;
  p = fluid.ClampPressureToFluidRange(p0 * std::pow(x, -g / (g - 1.0)));
  t = fluid.ClampTemperatureToFluidRange(t0 / x);
}

void LegPressureSolver::StaticToStagnationState(int16_t pipeIndex, double p, double t, double mach, double gamma,
                                                double& p0, double& t0, double t0Estimate) {
  FluidPropertyEvaluator& fluid = flow_.Fluid();
  double x = StagnationRatio(mach, gamma);
  if (UseImprovedForm(pipeIndex)) {
    const double te = t0Estimate < 0.0 ? t * x : t0Estimate;
    x = ImprovedRatio(pipeIndex, 0.5 * (t + te), p, mach, gamma);
  }
  const double g = gamma > 1.0 ? gamma : 1.0001;
  p0 = fluid.ClampPressureToFluidRange(p * std::pow(x, g / (g - 1.0)));
  t0 = fluid.ClampTemperatureToFluidRange(t * x);
}

double LegPressureSolver::StaticPressureFromStagnation(int16_t pipeIndex, double p0, double mach, double gamma,
                                                       double t1, double t2) {
  double x = StagnationRatio(mach, gamma);
  if ((t1 > 0.0 || t2 > 0.0) && UseImprovedForm(pipeIndex)) {
    const double t = t1 > 0.0 && t2 > 0.0 ? 0.5 * (t1 + t2) : std::max(t1, t2);
    x = ImprovedRatio(pipeIndex, t, p0, mach, gamma);
  }
  const double g = gamma > 1.0 ? gamma : 1.0001;
  return flow_.Fluid().ClampPressureToFluidRange(p0 * std::pow(x, -g / (g - 1.0)));
}

double LegPressureSolver::StaticTemperatureFromStagnation(int16_t pipeIndex, double t0, double p, double mach,
                                                          double gamma, double tEstimate) {
  double x = StagnationRatio(mach, gamma);
  if (UseImprovedForm(pipeIndex)) {
    const double te = tEstimate < 0.0 ? t0 / x : tEstimate;
    x = ImprovedRatio(pipeIndex, 0.5 * (t0 + te), p, mach, gamma);
  }
  return flow_.Fluid().ClampTemperatureToFluidRange(t0 / x);
}

double LegPressureSolver::GetPipeVelocity(int16_t pipeIndex, int16_t end) {
  const CPipe* p = ModelPipe(ctx_, pipeIndex);
  if (p == nullptr || p->OutputFlowPipe == 0.0) return 0.0;
  const double r = p->OutputRg(1);
  auto endVelocity = [&](int16_t e) {
    double ps = 0.0, ts = 0.0;
    StagnationToStaticState(pipeIndex, p->OutputPressureStag(e), p->OutputTemperatureStag(e), p->OutputMachNumber(e),
                            p->OutputGamma(e), ps, ts);
    const float c = flow_.Fluid().GetSonicVelocity(ts, ps, p->OutputZ(e), p->OutputGamma(e), r);
    return p->OutputMachNumber(e) * c;
  };
  const double sign = p->OutputFlowPipe < 0.0 ? -1.0 : 1.0;
  if (end == 1 || end == 2) return sign * endVelocity(end);
  return sign * 0.5 * (endVelocity(1) + endVelocity(2));
}

double LegPressureSolver::CalcPipeDensityFromState(int16_t pipeIndex, int16_t end) {
  const CPipe* p = ModelPipe(ctx_, pipeIndex);
  if (p == nullptr) return 0.0;
  const double r = p->OutputRg(1);
  const float k = static_cast<float>(1.0 / kDensityFactor);
  auto density = [&](double pr, double t, double z) {
    const double d = z * t * r;
    return d != 0.0 ? k * pr / d : 0.0;
  };
  auto staticDensity = [&](int16_t e) {
    double ps = 0.0, ts = 0.0;
    StagnationToStaticState(pipeIndex, p->OutputPressureStag(e), p->OutputTemperatureStag(e), p->OutputMachNumber(e),
                            p->OutputGamma(e), ps, ts);
    return density(ps, ts, p->OutputZ(e));
  };
  if (GetPipeVelocity(pipeIndex, end) != 0.0) {
    if (end == 1 || end == 2) return staticDensity(end);
    return 0.5 * (staticDensity(1) + staticDensity(2));
  }
  const int16_t e = end == 2 ? 2 : 1;
  return density(p->OutputPressureStag(e), p->OutputTemperatureStag(e), p->OutputZ(e));
}

double LegPressureSolver::GetPipeDensity(int16_t pipeIndex, int16_t end, double flow) {
  const CPipe* p = ModelPipe(ctx_, pipeIndex);
  if (p == nullptr) return 0.0;
  const double m = flow > -1.2157665459056929e19 ? std::fabs(flow) : p->OutputFlowPipe;
  const double v = end == 1 || end == 2
                       ? std::fabs(GetPipeVelocity(pipeIndex, end))
                       : std::fabs((GetPipeVelocity(pipeIndex, 1) + GetPipeVelocity(pipeIndex, 2)) / 2.0);
  const double a = p->Area(3);
  if (m > 0.0 && v >= 1e-4 && a > 0.0) return std::fabs(m / (a * v));
  return CalcPipeDensityFromState(pipeIndex, end);
}

double LegPressureSolver::CalcCriticalFlowArea(int16_t pipeIndex, double massFlow, double t0, double p0,
                                               double zEstimate, double gamma, double r) {
  const double m = std::fabs(massFlow);
  const double pStar = StaticPressureFromStagnation(-1, p0, 1.0, gamma, 0.0, 0.0);
  const double tStar = StaticTemperatureFromStagnation(pipeIndex, t0, pStar, 1.0, gamma);
  const double zStar = flow_.Fluid().CalcCompressibilityByEquationOfState(pStar, tStar, zEstimate, false);
  const double fp = FlowParameterFromMach(1.0, gamma, zStar, r);
  return fp > 0.0 && p0 > 0.0 ? std::sqrt(std::fabs(t0)) * m / p0 / fp : 0.0;
}

int16_t LegPressureSolver::UpdateStaticPressureJunctionState(int16_t jctIndex, int16_t legIndex) {
  CJctCommon* j = SolverJct(ctx_, jctIndex);
  if (j == nullptr || (!ctx_.Legs.Valid(legIndex) && legIndex != 0)) return ctx_.SolverErrorCode;
  const int16_t pipe = j->PipeIndex(1);
  const int16_t end = GetPipeEndAtJunction(ctx_, pipe, jctIndex);
  if (end == 0) return ctx_.SolverErrorCode;
  SolverPipe& sp = SPipe(pipe);
  PipeEndState s = ReadEnd(pipe, end);
  if (!(s.Z > 0.0)) s.Z = 1.0;
  if (!(s.Gamma > 1.0)) s.Gamma = 1.4;
  s.Ps = j->OutputPressureStatic;
  IterateJunctionPipeMachNumber(pipe, ctx_.Legs[legIndex].FlowLeg, s);
  if (ctx_.SolverErrorCode != 0) return ctx_.SolverErrorCode;
  const double chokeLimit =
      sp.HeatTransferModel == 1 || ctx_.Steady.AllPipesIsothermal ? 0.99 / std::sqrt(s.Gamma) : 0.99;
  if (s.Mach >= chokeLimit) return ctx_.SolverErrorCode;
  j->OutputPressureStag = s.P0;
  const double c = flow_.Fluid().GetSonicVelocity(s.Ts, j->OutputPressureStatic, s.Z, s.Gamma, sp.Rg);
  if (ctx_.SolverErrorCode == PipeFlowError::Steam) return ctx_.SolverErrorCode;
  const double v = c * s.Mach;
  j->OutputEnthalpyStag =
      flow_.CalcEnthalpy(j->OutputTemperatureStatic, j->OutputPressureStatic) + v * v * 0.5 / kSonicFactor;
  j->OutputTemperatureStag =
      StagnationTemperatureFromStatic(pipe, j->OutputTemperatureStatic, j->OutputPressureStatic, s.Mach, s.Gamma, -1.0);
  return ctx_.SolverErrorCode;
}

double LegPressureSolver::CalcPipeHydrostaticPressureChange(int16_t pipeIndex) {
  const CPipe* p = ModelPipe(ctx_, pipeIndex);
  if (p == nullptr) return 0.0;
  float a = 0.0f;
  if (ctx_.SystemData.AccelerationSource == 0) {
    a = ctx_.SystemData.Gravity;
  } else if (ctx_.SystemData.AccelerationSource == 1) {
    const CJctCommon* j = SolverJct(ctx_, p->JctIndexAtPipeEnd(p->OutputFlowPipe >= 0.0 ? 1 : 2));
    const double r = (j != nullptr ? j->JctElevation() : 0.0) + p->LengthTotalFeet() / 2.0 * p->SinePipe;
    const double w = std::fabs(ctx_.SystemData.Gravity) * 6.2831854 / 60.0;
    a = static_cast<float>(w * w * r / 32.17404);
  }
  if (p->SinePipe == 0.0f || a == 0.0f) return 0.0;
  FluidPropertyEvaluator& fluid = flow_.Fluid();
  fluid.SelectObject(pipeIndex, 2);
  double rho = 0.0;
  int n = 0;
  for (int16_t end = 1; end <= 2; ++end) {
    const double ps = p->OutputPressureStatic(end) > 0.0 ? p->OutputPressureStatic(end) : p->OutputPressureStag(end);
    const double ts =
        p->OutputTemperatureStatic(end) > 0.0 ? p->OutputTemperatureStatic(end) : p->OutputTemperatureStag(end);
    if (!(ps > 0.0) || !(ts > 0.0)) continue;
    double r = p->OutputRg(1) > 0.0 ? p->OutputRg(1) : -1.0;
    double z = -1.0;
    const double d = fluid.CalcGasDensity(ps, ts, r, z);
    if (ctx_.SolverErrorCode == PipeFlowError::Steam) return 0.0;
    if (std::isfinite(d)) {
      rho += d;
      ++n;
    }
  }
  if (n == 0) return 0.0;
  rho /= n;
  return 0.08333333 * 0.08333333 * (-rho) * p->SinePipe * p->LengthTotalFeet() * a;
}

double LegPressureSolver::CalcSaturationTemperature(int16_t pipeIndex, int16_t species, int16_t station,
                                                    double& partialPressure) {
  CPipe* p = ModelPipe(ctx_, pipeIndex);
  const double na = UndefinedValue(UndefinedKind::NotApplicable);
  if (p == nullptr) return na;
  if (ctx_.Legs.Valid(p->PipeInWhichLeg) && ctx_.Legs[p->PipeInWhichLeg].LegType == LegTypeNum::Closed) return na;
  FluidPropertyEvaluator& fluid = flow_.Fluid();
  const int16_t end = station == 1 ? 1 : 2;
  switch (fluid.Settings().FluidPropertyMethod) {
    case 4: {
      const double ps = fluid.ClampPressureToFluidRange(p->OutputPressureStatic(end));
      const double t = fluid.GetSteamSaturationTemperature(ps);
      return t > 0.0 ? t : UndefinedValue(UndefinedKind::NoSolution);
    }
    case 2: {
      const int16_t n = ctx_.SpeciesCount;
      p->SaveRestoreConcentrations(0);
      OneBased<float> mass, mole;
      mass.Resize(static_cast<std::size_t>(std::max<int16_t>(n, 0)));
      mole.Resize(mass.Count());
      for (int16_t k = 1; k <= n; ++k) mass[static_cast<std::size_t>(k)] = static_cast<float>(p->OutputConc(k));
      ConvertConcentrationBasis(ctx_, 1, mass, mole);
      float result = 0.0f;
      const double ps = StagnationToStaticPressure(pipeIndex, p->OutputPressureStag(end), p->OutputMachNumber(end),
                                                   p->OutputGamma(end), p->OutputTemperatureStag(end),
                                                   p->OutputTemperatureStatic(end));
      for (int16_t k = 1; k <= n; ++k) {
        if (species != 0 && k != species) continue;
        if (!(mass[static_cast<std::size_t>(k)] > 0.0f)) continue;
        for (int16_t q = 1; q <= n; ++q) p->SetOutputConc(q, q == k ? 1.0 : 0.0);
        partialPressure = (mole.Valid(k) ? mole[static_cast<std::size_t>(k)] : 1.0f) * ps;
        if (n > 1) fluid.SelectObject(pipeIndex, 2);
        int16_t status = 0;
        const double tsat = fluid.ChempakPropertyMode(1, 0.0, partialPressure, true, status);
        result = std::max(result, static_cast<float>(tsat));
      }
      p->SaveRestoreConcentrations(1);
      if (n > 1) fluid.SelectObject(pipeIndex, 2);
      return result;
    }
    default: return na;
  }
}

// ================================================================ pipe inlet states

namespace {

//! Relative change |(a - b) / a|; 0 when a is 0.
double RelChange(double a, double b) { return a != 0.0 ? std::fabs((a - b) / a) : 0.0; }

}  // namespace

bool LegPressureSolver::Evaluate(const SolverPipe& sp, double t, double p, PipeEndState& s, double& sonic) {
  FluidStateProperties props;
  props.Z = s.Z > 0.0 ? s.Z : 1.0;
  if (!flow_.Fluid().EvaluateFluidProperties(sp.Rg, t, p, props, false, false)) return false;
  s.Z = props.Z;
  s.Gamma = props.Gamma;
  sonic = props.Sonic;
  return true;
}

double LegPressureSolver::MachOfFlow(const SolverPipe& sp, double m, double p0, double t0, const PipeEndState& s) {
  double mach = 0.0;
  SolveMachFromFlowParameter(CalcFlowParameter(p0, t0, m, sp.Area), s.Z, s.Gamma, sp.Rg, mach);
  return mach;
}

bool LegPressureSolver::MonitorStep(int16_t pipeIndex, const char* what, int16_t code, double err, int16_t& counter,
                                    double& best) {
  if (err < 100.0 * kLocalTolerance && ctx_.LocalIterationMonitorOn != 0) {
    flow_.Failures().Monitor(static_cast<int16_t>(-pipeIndex), what, code, err, kLocalTolerance, counter, best);
    if (counter == -2) return true;
  }
  return false;
}

void LegPressureSolver::IteratePipeInletMachNumber(int16_t pipeIndex, double massFlow, PipeEndState& s) {
  SolverPipe& sp = SPipe(pipeIndex);
  const PipeFlowSolver::PipeInWork named(flow_, sp);
  const PipeEndState entry = s;
  const double m = std::fabs(massFlow);
  const int32_t limit = flow_.Settings().MaxLocalIterations;
  double c = 0.0;
  s.T0 = flow_.CalcTemperatureFromEnthalpy(s.H0, s.P0);
  if (ctx_.SolverErrorCode != 0) return;
  if (!Evaluate(sp, s.T0, s.P0, s, c)) return;
  s.Mach = MachOfFlow(sp, m, s.P0, s.T0, s);
  StagnationToStaticState(pipeIndex, s.P0, s.T0, s.Mach, s.Gamma, s.Ps, s.Ts);
  c = FluidPropertyEvaluator::SonicVelocity(s.Ts, s.Z, s.Gamma, sp.Rg);
  s.Ts = flow_.CalcTemperatureFromEnthalpy(s.H0 - (s.Mach * c) * (s.Mach * c) * 0.5 / kSonicFactor, s.Ps);
  s.T0 = StagnationTemperatureFromStatic(pipeIndex, s.Ts, s.Ps, s.Mach, s.Gamma, s.T0);
  if (ctx_.SolverErrorCode == PipeFlowError::Steam) return;
  if (!Evaluate(sp, s.Ts, s.Ps, s, c) || ctx_.SolverErrorCode < -4) return;
  int32_t i = 0;
  double err = 0.0, best = 0.0;
  int16_t counter = -1;
  if (sp.HeatTransferModel == 1) {
    s.Ts = sp.AmbientTemperatureR > 0.0f ? sp.AmbientTemperatureR : s.Ts;
    do {
      ++i;
      const double old = s.Mach;
      s.T0 = StagnationTemperatureFromStatic(pipeIndex, s.Ts, s.Ps, s.Mach, s.Gamma, s.T0);
      if (!Evaluate(sp, s.Ts, s.Ps, s, c)) return;
      s.Mach = MachOfFlow(sp, m, s.P0, s.T0, s);
      s.Ps = StagnationToStaticPressure(pipeIndex, s.P0, s.Mach, s.Gamma, s.T0, s.Ts);
      double z = s.Z;
      s.Z = flow_.Fluid().CalcCompressibility(s.Ps, s.Ts, z);
      if (s.Mach == 0.0) break;
      err = RelChange(s.Mach, old);
      const bool stop = MonitorStep(pipeIndex, "Mach Number", 302, err, counter, best);
      if (ctx_.SolverErrorCode == PipeFlowError::General) return;
      if (stop) break;
    } while (err >= kLocalTolerance && i <= limit);
  } else {
    do {
      ++i;
      const double old = s.Mach;
      const double h = s.H0 - c * c * 0.5 * s.Mach * s.Mach / kSonicFactor;
      s.Ps = StagnationToStaticPressure(pipeIndex, s.P0, s.Mach, s.Gamma, s.T0, s.Ts);
      s.Ts = flow_.CalcTemperatureFromEnthalpy(h, s.Ps);
      if (!Evaluate(sp, s.Ts, s.Ps, s, c)) return;
      double r = sp.Rg, z = s.Z;
      const double rho = flow_.Fluid().CalcGasDensity(s.Ps, s.Ts, r, z);
      if (ctx_.SolverErrorCode == PipeFlowError::Steam) return;
      s.Mach = rho > 0.0 && c > 0.0 && sp.Area > 0.0f ? m / sp.Area / rho / c : 0.0;
      if (s.Mach == 0.0) break;
      if (s.Mach > 1.0) s.Mach = 1.0;
      s.T0 = StagnationTemperatureFromStatic(pipeIndex, s.Ts, s.Ps, s.Mach, s.Gamma, s.T0);
      if (s.Mach > 0.99 && old > 0.99 && std::fabs(s.Mach - old) < 1e-4) break;
      err = RelChange(s.Mach, old);
      const bool stop = MonitorStep(pipeIndex, "Mach Number", 302, err, counter, best);
      if (ctx_.SolverErrorCode == PipeFlowError::General) return;
      if (stop) break;
    } while (err >= kLocalTolerance && i <= limit && ctx_.SolverErrorCode >= 0);
  }
  FinishIteration(pipeIndex, entry, s, s.Mach, entry.Mach, i, err, "Mach Number", 202, 'M');
}

void LegPressureSolver::FinishIteration(int16_t pipeIndex, const PipeEndState& entry, PipeEndState& s, double value,
                                        double entryValue, int32_t passes, double err, const char* what, int16_t code,
                                        char iterated) {
  if (DoublesDiffer(value, entryValue, kLocalTolerance)) {
    if (passes > flow_.Settings().MaxLocalIterations)
      flow_.Failures().Report(static_cast<int16_t>(-pipeIndex), what, code, err, kLocalTolerance);
    return;
  }
  // Unchanged: the entry state stands exactly where the new one agrees.
  auto back = [](double& v, double e) {
    if (!DoublesDiffer(v, e, 5e-6)) v = e;
  };
  if (iterated == 'M') s.Mach = entry.Mach; else back(s.Mach, entry.Mach);
  if (iterated == 'P') s.Ps = entry.Ps; else back(s.Ps, entry.Ps);
  back(s.T0, entry.T0);
  back(s.Ts, entry.Ts);
  back(s.Z, entry.Z);
  back(s.Gamma, entry.Gamma);
}


void LegPressureSolver::IteratePipeInletMachFromStagnation(int16_t pipeIndex, double massFlow, PipeEndState& s) {
  SolverPipe& sp = SPipe(pipeIndex);
  const PipeFlowSolver::PipeInWork named(flow_, sp);
  const PipeEndState entry = s;
  const double m = std::fabs(massFlow);
  const int32_t limit = flow_.Settings().MaxLocalIterations;
  double c = 0.0;
  if (!Evaluate(sp, s.T0, s.P0, s, c)) return;
  s.Mach = MachOfFlow(sp, m, s.P0, s.T0, s);
  int32_t i = 0;
  double err = 0.0, best = 0.0;
  int16_t counter = -1;
  do {
    ++i;
    const double old = s.Mach;
    if (sp.HeatTransferModel == 1) {
      if (sp.AmbientTemperatureR > 0.0f) s.Ts = sp.AmbientTemperatureR;
      s.Ps = StagnationToStaticPressure(pipeIndex, s.P0, s.Mach, s.Gamma, s.T0, s.Ts);
    } else {
      StagnationToStaticState(pipeIndex, s.P0, s.T0, s.Mach, s.Gamma, s.Ps, s.Ts);
    }
    if (!Evaluate(sp, s.Ts, s.Ps, s, c)) return;
    s.Mach = MachOfFlow(sp, m, s.P0, s.T0, s);
    if (s.Mach == 0.0) break;
    err = RelChange(s.Mach, old);
    const bool stop = MonitorStep(pipeIndex, "Mach Number", 318, err, counter, best);
    if (ctx_.SolverErrorCode < -4) return;
    if (stop) break;
  } while (err >= kLocalTolerance && i <= limit);
  s.H0 = flow_.CalcEnthalpy(s.Ts, s.Ps) + c * c * 0.5 * s.Mach * s.Mach / kSonicFactor;
  if (ctx_.SolverErrorCode == PipeFlowError::Steam) return;
  if (DoublesDiffer(s.Mach, entry.Mach, kLocalTolerance) || i != 1) {
    if (i > limit) flow_.Failures().Report(static_cast<int16_t>(-pipeIndex), "Mach Number", 218, err, kLocalTolerance);
    return;
  }
  s.Mach = entry.Mach;
  auto back = [](double& v, double e) {
    if (!DoublesDiffer(v, e, 5e-6)) v = e;
  };
  back(s.Ts, entry.Ts);
  back(s.Ps, entry.Ps);
  back(s.Z, entry.Z);
  back(s.Gamma, entry.Gamma);
}

void LegPressureSolver::IteratePipeInletStaticPressure(int16_t pipeIndex, double massFlow, PipeEndState& s) {
  SolverPipe& sp = SPipe(pipeIndex);
  const PipeFlowSolver::PipeInWork named(flow_, sp);
  const PipeEndState entry = s;
  const double m = std::fabs(massFlow);
  const int32_t limit = flow_.Settings().MaxLocalIterations;
  double c = 0.0;
  const double g0 = s.Gamma > 1.0 ? s.Gamma : 1.4;
  s.Ps = flow_.Fluid().ClampPressureToFluidRange(s.P0 / std::pow(StagnationRatio(s.Mach, g0), g0 / (g0 - 1.0)));
  int32_t i = 0;
  double err = 0.0, best = 0.0;
  int16_t counter = -1;
  do {
    ++i;
    const double old = s.Ps;
    if (!Evaluate(sp, s.Ts, s.Ps, s, c)) return;
    s.T0 = StagnationTemperatureFromStatic(pipeIndex, s.Ts, s.Ps, s.Mach, s.Gamma, s.T0);
    s.Mach = MachOfFlow(sp, m, s.P0, s.T0, s);
    s.Ps = StagnationToStaticPressure(pipeIndex, s.P0, s.Mach, s.Gamma, s.T0, s.Ts);
    err = RelChange(s.Ps, old);
    const bool stop = MonitorStep(pipeIndex, "Static Pressure", 317, err, counter, best);
    if (ctx_.SolverErrorCode < -4) return;
    if (stop) break;
  } while (err >= kLocalTolerance && i <= limit);
  s.H0 = flow_.CalcEnthalpy(s.Ts, s.Ps) + c * c * 0.5 * s.Mach * s.Mach / kSonicFactor;
  if (ctx_.SolverErrorCode == PipeFlowError::Steam) return;
  FinishIteration(pipeIndex, entry, s, s.Ps, entry.Ps, i, err, "Static Pressure", 217, 'P');
}

void LegPressureSolver::IterateIsothermalPipeInletState(int16_t pipeIndex, double massFlow, PipeEndState& s,
                                                        float& cp) {
  SolverPipe& sp = SPipe(pipeIndex);
  const double m = std::fabs(massFlow);
  const int32_t limit = flow_.Settings().MaxLocalIterations;
  s.Ts = sp.AmbientTemperatureR;
  s.T0 = s.Ts;
  if (!(s.Gamma > 1.0)) s.Gamma = 1.4;
  if (!(s.Z > 0.0)) s.Z = 1.0;
  int32_t i = 0;
  double err = 0.0, best = 0.0;
  int16_t counter = -1;
  do {
    ++i;
    const double old = s.Mach;
    s.Ps = StaticPressureFromStagnation(pipeIndex, s.P0, s.Mach, s.Gamma, s.T0, s.Ts);
    s.T0 = StagnationTemperatureFromStatic(pipeIndex, s.Ts, s.Ps, s.Mach, s.Gamma, s.T0);
    double z = s.Z;
    s.Z = flow_.Fluid().CalcCompressibility(s.Ps, s.Ts, z);
    if (ctx_.SolverErrorCode == PipeFlowError::Steam) return;
    s.Mach = MachOfFlow(sp, m, s.P0, s.T0, s);
    if (s.Mach == 0.0) break;
    err = RelChange(s.Mach, old);
    const bool stop = MonitorStep(pipeIndex, "Mach Number", 315, err, counter, best);
    if (ctx_.SolverErrorCode < -4) return;
    if (stop) break;
  } while (err >= kLocalTolerance && i <= limit);
  cp = flow_.Fluid().CalcSpecificHeat(s.Ts, s.Ps);
  if (i > limit) flow_.Failures().Report(static_cast<int16_t>(-pipeIndex), "Mach Number", 215, err, kLocalTolerance);
}

void LegPressureSolver::IterateJunctionPipeMachNumber(int16_t pipeIndex, double massFlow, PipeEndState& s) {
  SolverPipe& sp = SPipe(pipeIndex);
  const PipeFlowSolver::PipeInWork named(flow_, sp);
  const PipeEndState entry = s;
  const double m = std::fabs(massFlow);
  const int32_t limit = flow_.Settings().MaxLocalIterations;
  double c = 0.0;
  const double g0 = s.Gamma > 1.0 ? s.Gamma : 1.4;
  s.P0 = flow_.Fluid().ClampPressureToFluidRange(s.Ps * std::pow(StagnationRatio(s.Mach, g0), g0 / (g0 - 1.0)));
  s.T0 = flow_.CalcTemperatureFromEnthalpy(s.H0, s.P0);
  if (ctx_.SolverErrorCode != 0) return;
  if (!Evaluate(sp, s.T0, s.P0, s, c)) return;
  s.Mach = MachOfFlow(sp, m, s.P0, s.T0, s);
  s.Ts = s.T0 / StagnationRatio(s.Mach, s.Gamma);
  c = FluidPropertyEvaluator::SonicVelocity(s.Ts, s.Z, s.Gamma, sp.Rg);
  s.Ts = flow_.CalcTemperatureFromEnthalpy(s.H0 - s.Mach * s.Mach * c * c * 0.5 / kSonicFactor, s.Ps);
  StaticToStagnationState(pipeIndex, s.Ps, s.Ts, s.Mach, s.Gamma, s.P0, s.T0);
  if (!Evaluate(sp, s.Ts, s.Ps, s, c)) return;
  int32_t i = 0;
  double err = 0.0, best = 0.0;
  int16_t counter = -1;
  do {
    ++i;
    const double old = s.Mach;
    s.Ts = flow_.CalcTemperatureFromEnthalpy(s.H0 - c * c * 0.5 * s.Mach * s.Mach / kSonicFactor, s.Ps);
    if (!Evaluate(sp, s.Ts, s.Ps, s, c)) return;
    double r = sp.Rg, z = s.Z;
    const double rho = flow_.Fluid().CalcGasDensity(s.Ps, s.Ts, r, z);
    if (ctx_.SolverErrorCode == PipeFlowError::Steam) return;
    s.Mach = rho > 0.0 && c > 0.0 && sp.Area > 0.0f ? std::min(m / sp.Area / rho / c, 1.0) : 0.0;
    StaticToStagnationState(pipeIndex, s.Ps, s.Ts, s.Mach, s.Gamma, s.P0, s.T0);
    if (s.Mach == 0.0) break;
    if (s.Mach > 0.99 && old > 0.99 && std::fabs(s.Mach - old) < 1e-4) break;
    err = RelChange(s.Mach, old);
    const bool stop = MonitorStep(pipeIndex, "Mach Number", 303, err, counter, best);
    if (ctx_.SolverErrorCode < -4) return;
    if (stop) break;
  } while (err >= kLocalTolerance && i <= limit);
  FinishIteration(pipeIndex, entry, s, s.Mach, entry.Mach, i, err, "Mach Number", 203, 'M');
}

void LegPressureSolver::StagnationStateFromStaticFlow(int16_t pipeIndex, double massFlow, PipeEndState& s) {
  SolverPipe& sp = SPipe(pipeIndex);
  double c = 0.0;
  if (!Evaluate(sp, s.Ts, s.Ps, s, c)) return;
  double r = sp.Rg, z = s.Z;
  const double rho = flow_.Fluid().CalcGasDensity(s.Ps, s.Ts, r, z);
  if (ctx_.SolverErrorCode == PipeFlowError::Steam) return;
  const double v = rho > 0.0 && sp.Area > 0.0f ? std::fabs(massFlow) / (sp.Area * rho) : 0.0;
  s.Mach = c > 0.0 ? v / c : 0.0;
  if (s.Mach > 1.0) s.Mach = 0.999;
  s.P0 = StagnationPressureFromStatic(pipeIndex, s.Ps, s.Mach, s.Gamma, -1.0, s.Ts);
  s.T0 = StagnationTemperatureFromStatic(pipeIndex, s.Ts, s.Ps, s.Mach, s.Gamma, -1.0);
  const double h = flow_.CalcEnthalpy(s.Ts, s.Ps);
  if (ctx_.SolverErrorCode == PipeFlowError::Steam) return;
  s.H0 = h + v * v * 0.5 / kSonicFactor;
}

// ================================================================ the leg march

void LegPressureSolver::MarchLeg(int16_t legIndex, double legFlow, double& pressureOut, bool& choked,
                                 int16_t& startPipe, float machLimit) {
  choked = false;
  if (!ctx_.Legs.Valid(legIndex) && legIndex != 0) return;
  CLegObject& leg = ctx_.Legs[legIndex];
  leg.AddedTYPressureInLeg = 0.0;
  leg.LegDP_Hydro = 0.0;
  const int16_t n = leg.NumPipes();
  if (n == 0) return;
  const int16_t dirSign = legFlow < 0.0 ? -1 : 1;
  const int16_t step = dirSign;
  int16_t endPos = legFlow < 0.0 ? 1 : n;
  int16_t startPos = legFlow < 0.0 ? n : 1;
  const int16_t startArg = startPipe;
  if (startArg > 0) {
    const int16_t loc = leg.LocationInLeg(startArg);
    startPos = legFlow >= 0.0 ? std::min<int16_t>(static_cast<int16_t>(loc + 1), n)
                              : std::max<int16_t>(static_cast<int16_t>(loc - 1), 1);
  } else if (startArg < 0) {
    const int16_t loc = leg.LocationInLeg(static_cast<int16_t>(-startArg));
    startPos = legFlow >= 0.0 ? std::min<int16_t>(loc, n) : std::max<int16_t>(loc, 1);
    endPos = startPos;
  }
  const CPipe* firstPipe = ModelPipe(ctx_, leg.PipeIndex(1));
  const double r = firstPipe != nullptr ? firstPipe->OutputRg(1) : flow_.Fluid().Settings().GasConstant;
  const int16_t method = ctx_.SolutionControl.Method;
  int16_t& err = ctx_.SolverErrorCode;
  FluidPropertyEvaluator& fluid = flow_.Fluid();

  for (int16_t pos = startPos; step > 0 ? pos <= endPos : pos >= endPos; pos = static_cast<int16_t>(pos + step)) {
    const int16_t pi = leg.PipeIndex(pos);
    CPipe* cp = ModelPipe(ctx_, pi);
    if (cp == nullptr) return;
    SolverPipe& sp = SPipe(pi);
    sp.Rg = r;
    cp->PipeDP_Hydro = 0.0;
    const int16_t pipeSign = static_cast<int16_t>((leg.PipeIndexSigned(pos) < 0 ? -1 : 1) * dirSign);
    const int16_t inEnd = pipeSign < 0 ? 2 : 1;
    const int16_t outEnd = pipeSign < 0 ? 1 : 2;
    const int16_t upJ = cp->JctIndexAtPipeEnd(inEnd);
    const int16_t downJ = cp->JctIndexAtPipeEnd(outEnd);
    CJctCommon* up = SolverJct(ctx_, upJ);
    CJctCommon* down = SolverJct(ctx_, downJ);
    const int16_t upType = up != nullptr ? up->JctType : int16_t{0};
    const bool isothermalInlet = method == 7;
    PipeEndState s;
    s.Z = cp->OutputZ(inEnd);
    s.Gamma = cp->OutputGamma(inEnd);
    bool separatorH0 = false;

    // Boundary conditioning of the junction at the leg's first pipe.
    if (pos == 1 && up != nullptr) {
      switch (upType) {
        case T::FlowKnown:
          s.Ts = isothermalInlet ? cp->IsothermalTemperatureDegR() : up->OutputTemperatureStatic;
          s.P0 = up->OutputPressureStag;
          s.T0 = up->OutputTemperatureStag;
          s.H0 = up->OutputEnthalpyStag;
          IteratePipeInletStaticPressure(pi, legFlow, s);
          up->OutputPressureStag = s.P0;
          up->OutputTemperatureStag = s.T0;
          up->OutputEnthalpyStag = s.H0;
          break;
        case T::PressureKnown:
          if (IsStagnationPressureJunction(ctx_, upJ)) {
            s.Z = 1.0;
            s.P0 = up->OutputPressureStag;
            s.T0 = up->OutputTemperatureStag;
            s.H0 = up->OutputEnthalpyStag;
            if (isothermalInlet) {
              s.Ts = cp->IsothermalTemperatureDegR();
              IteratePipeInletStaticPressure(pi, legFlow, s);
            } else {
              IteratePipeInletMachFromStagnation(pi, legFlow, s);
            }
          } else {
            s.Ps = up->OutputPressureStatic;
            s.Ts = isothermalInlet ? cp->IsothermalTemperatureDegR() : up->OutputTemperatureStatic;
            StagnationStateFromStaticFlow(pi, legFlow, s);
          }
          up->OutputPressureStag = s.P0;
          up->OutputTemperatureStag = s.T0;
          up->OutputEnthalpyStag = s.H0;
          break;
        case T::Separator:
          if (up->SpecialCondition() == 0) {
            s.Z = 1.0;
            s.P0 = up->OutputPressureStag;
            s.T0 = up->OutputTemperatureStag;
            s.H0 = up->OutputEnthalpyStag;
            if (isothermalInlet) {
              s.Ts = cp->IsothermalTemperatureDegR();
              IteratePipeInletStaticPressure(pi, legFlow, s);
            } else {
              IteratePipeInletMachFromStagnation(pi, legFlow, s);
            }
            separatorH0 = true;
          }
          break;
        default: break;
      }
    }
    if (err <= PipeFlowError::General) return;

    // Inlet stagnation state.
    const double separatorEnthalpy = s.H0;
    s.Z = cp->OutputZ(inEnd) > 0.0 ? cp->OutputZ(inEnd) : 1.0;
    s.Gamma = cp->OutputGamma(inEnd) > 1.0 ? cp->OutputGamma(inEnd) : 1.4;
    bool boundaryInlet = upType == T::Tank || upType == T::FlowKnown || upType == T::PressureKnown;
    if (startArg < 0) {
      s.P0 = cp->OutputPressureStag(inEnd);
      s.T0 = cp->OutputTemperatureStag(inEnd);
      s.H0 = cp->OutputEnthalpyStag(inEnd);
    } else {
      s.P0 = up != nullptr ? up->OutputPressureStag : 0.0;
      s.T0 = up != nullptr ? up->OutputTemperatureStag : 0.0;
      s.H0 = separatorH0 ? separatorEnthalpy : (up != nullptr ? up->OutputEnthalpyStag : 0.0);
      double set = 0.0;
      bool isStatic = false;
      const bool prv = legFlow >= 0.0 && IsControllingPressureReducingValve(ctx_, upJ) && up->GetJctState() == 0;
      const bool dpc = !prv && GetCompressorControlStatus(ctx_, upJ) > 4 &&
                       IsControllingDischargePressureCompressor(ctx_, upJ);
      if ((prv || dpc) && ControlPressure(*up, prv, set, isStatic)) {
        s.P0 = set;
        if (isStatic) {
          s.P0 = StagnationPressureFromStatic(pi, set, cp->OutputMachNumber(inEnd), cp->OutputGamma(inEnd),
                                              cp->OutputTemperatureStag(inEnd), cp->OutputTemperatureStatic(inEnd));
          up->OutputPressureStag = s.P0;
        }
      } else if (startArg > 0 && static_cast<int16_t>(leg.LocationInLeg(startArg) + 1) == pos) {
        // Restarting after a choke: the junction between keeps its pressure.
      } else if (up != nullptr) {
        const float dp = JunctionLossDP(upJ, pi, legFlow, pipeSign);
        if (dp < 0.0f) leg.AddedTYPressureInLeg += dp;
        s.P0 = up->OutputPressureStag - dp;
        if (dp != 0.0f) boundaryInlet = false;
      }
    }
    if (s.P0 <= 0.0) {
      choked = true;
      pressureOut = -1.0;
      startPipe = pi;
      return;
    }

    // Inlet static state and Mach number.
    if (startArg < 0) {
      double mach = 0.0;
      SolveMachFromFlowParameter(CalcFlowParameter(s.P0, s.T0, legFlow, cp->Area(3)), s.Z, s.Gamma, r, mach);
      s.Mach = mach;
      if (method == 7) {
        s.Ts = cp->IsothermalTemperatureDegR();
        s.Ps = StaticPressureFromStagnation(pi, s.P0, mach, cp->OutputGamma(inEnd) > 1.0 ? cp->OutputGamma(inEnd) : s.Gamma,
                                            s.T0, s.Ts);
      } else {
        StagnationToStaticState(pi, s.P0, s.T0, mach, s.Gamma, s.Ps, s.Ts);
      }
    } else if (upType == T::Compressor) {
      if (IsFlowControlledCompressor(ctx_, upJ) || IsControllingSuctionPressureCompressor(ctx_, upJ)) {
        const double p0 = s.P0;
        jm_.CalcCompressorOutletStateAtInletPressure(upJ, pi, legFlow, s);
        s.P0 = p0;
      } else {
        jm_.CalcCompressorOutletState(upJ, pi, legFlow, s);
      }
      if (s.Ps <= 0.0 || s.Ts <= 0.0) IteratePipeInletMachFromStagnation(pi, legFlow, s);
    } else if (upType == T::HeatExch && up->SpecialCondition() == 0) {
      jm_.UpdateLinkedHeatExchangerSecondSide(upJ);
      jm_.CalcHeatExchangerOutletState(upJ, pi, legFlow, s);
      if (s.Ps <= 0.0 || s.Ts <= 0.0) IteratePipeInletMachFromStagnation(pi, legFlow, s);
    } else {
      if (boundaryInlet) {
        IteratePipeInletMachFromStagnation(pi, legFlow, s);
      } else {
        IteratePipeInletMachNumber(pi, legFlow, s);
      }
      if (err <= PipeFlowError::General) return;
      const double aStar = CalcCriticalFlowArea(pi, std::fabs(legFlow), s.T0, s.P0, s.Z, s.Gamma, r);
      if (s.Mach > 1.0 || static_cast<float>(aStar) > cp->Area(3)) {
        choked = true;
        pressureOut = s.P0 + leg.dPAddLeg();
        cp->SetOutputPressureStag(inEnd, pressureOut);
        cp->SetOutputEnthalpyStag(inEnd, s.H0);
        startPipe = pi;
        return;
      }
    }
    if (cp->HeatTransferModel() == 1 || method == 7) {
      s.Ts = cp->IsothermalTemperatureDegR();
      IteratePipeInletStaticPressure(pi, legFlow, s);
    }
    if (err <= PipeFlowError::General) return;

    // The inlet end.
    FluidStateProperties props;
    props.Z = s.Z;
    if (!fluid.EvaluateFluidProperties(r, s.Ts, s.Ps, props, false, false) && err == PipeFlowError::Steam) return;
    if (props.Gamma > 0.0) s.Gamma = props.Gamma;
    WriteEnd(pi, inEnd, s, r);
    if (err == PipeFlowError::Steam) return;
    if (s.Mach >= 1.0) {
      choked = true;
      pressureOut = up != nullptr ? up->OutputPressureStag : s.P0;
      cp->SetOutputPressureStag(outEnd, pressureOut);
      startPipe = pi;
      return;
    }

    // Solve the pipe.
    PipeEndState out = s;
    double limitInUse = machLimit;
    bool pipeChoked = false;
    const bool store = !ctx_.SolutionControl.UseLumpedMethodToInitialize;
    switch (method) {
      case 6:
        leg.LegDP_Hydro = 0.0;
        pipeChoked = flow_.LumpedAdiabaticPipe(sp, std::fabs(legFlow) * pipeSign, s, out, store);
        break;
      case 7:
        leg.LegDP_Hydro = 0.0;
        limitInUse = 0.99 / std::sqrt(s.Gamma);
        pipeChoked = flow_.LumpedIsothermalPipe(sp, std::fabs(legFlow) * pipeSign, s, out, store);
        break;
      default:
        if (cp->HeatTransferModel() == 1 || ctx_.Steady.AllPipesIsothermal) limitInUse = machLimit / std::sqrt(s.Gamma);
        pipeChoked = flow_.MarchPipeSections(sp, std::fabs(legFlow) * pipeSign, s, out, limitInUse, true);
        cp->PipeDP_Hydro = flow_.LastHydrostaticChange();
        leg.LegDP_Hydro -= static_cast<double>(pipeSign) * cp->PipeDP_Hydro;
        break;
    }
    cp->NumCompSections = sp.NumCompSections;
    if (err != 0) return;
    WriteEnd(pi, outEnd, out, r);
    if (err == PipeFlowError::Steam) return;

    // A choke inside the pipe: the later pipes show the choked state.
    if (pipeChoked || out.Mach >= limitInUse) {
      choked = true;
      out.Mach = limitInUse;
      pressureOut = StagnationPressureFromStatic(pi, out.Ps, out.Mach, out.Gamma, out.T0, out.Ts);
      startPipe = pi;
      PipeEndState chokedState = out;
      chokedState.P0 = pressureOut;
      for (int16_t k = static_cast<int16_t>(pos + step); step > 0 ? k <= endPos : k >= endPos;
           k = static_cast<int16_t>(k + step)) {
        CPipe* later = ModelPipe(ctx_, leg.PipeIndex(k));
        if (later == nullptr) continue;
        later->PipeDP_Hydro = 0.0;
        WriteEnd(leg.PipeIndex(k), 1, chokedState, r);
        WriteEnd(leg.PipeIndex(k), 2, chokedState, r);
        if (err == PipeFlowError::Steam) return;
      }
      return;
    }

    if (pos != endPos) {
      // The junction after an interior pipe.
      if (down != nullptr) {
        down->OutputTemperatureStag = out.T0;
        down->OutputEnthalpyStag = out.H0;
        const float dp = JunctionLossDP(downJ, pi, legFlow, pipeSign);
        if (dp < 0.0f) leg.AddedTYPressureInLeg += dp;
        down->OutputPressureStag = cp->OutputPressureStag(outEnd) - dp;
        if (down->OutputPressureStag < kMinimumPressure) {
          choked = true;
          pressureOut = -1.0;
          down->OutputPressureStag = kMinimumPressure;
          startPipe = pi;
          return;
        }
        PipeEndState at = out;
        at.P0 = cp->OutputPressureStag(outEnd);
        if (jm_.IsJunctionFlowChokedAt(downJ, pi, legFlow, at)) {
          choked = true;
          pressureOut = at.P0;
          startPipe = pi;
          return;
        }
      }
    } else {
      // The leg's end junction.
      const float dp = down != nullptr ? JunctionLossDP(downJ, pi, legFlow, pipeSign) : 0.0f;
      if (dp < 0.0f) leg.AddedTYPressureInLeg = std::fabs(dp) + leg.AddedTYPressureInLeg;
      pressureOut = cp->OutputPressureStag(outEnd) - dp;
      if (down != nullptr) {
        if (down->JctType == T::FlowKnown) {
          down->OutputTemperatureStag = out.T0;
          down->OutputEnthalpyStag = out.H0;
          down->OutputPressureStag = pressureOut;
        } else if (down->JctType == T::Valve || down->JctType == T::ControlValve || down->JctType == T::CheckValve) {
          down->OutputTemperatureStag = out.T0;
          down->OutputEnthalpyStag = out.H0;
        }
      }
      if (pressureOut < kMinimumPressure) {
        choked = true;
        pressureOut = -1.0;
        if (down != nullptr && down->OutputPressureStag < kMinimumPressure) down->OutputPressureStag = kMinimumPressure;
        startPipe = pi;
        return;
      }
      const bool exempt = down != nullptr && IsJunctionOpen(ctx_, downJ) && down->NumOpenLegsAtJct() >= 2 &&
                          (GetJunctionReliefValveType(ctx_, downJ) == 3 || down->JctType == T::Spray);
      if (down != nullptr && !exempt) {
        PipeEndState at = out;
        at.P0 = cp->OutputPressureStag(outEnd);
        if (jm_.IsJunctionFlowChokedAt(downJ, pi, legFlow, at)) {
          choked = true;
          startPipe = pi;
          return;
        }
      }
    }
    if (static_cast<float>(out.Mach) >= machLimit) {
      choked = true;
      pressureOut = cp->OutputPressureStag(outEnd);
      startPipe = pi;
      return;
    }
  }
}

// ================================================================ leg end pressures

void LegPressureSolver::ResetLegChokeStatus(int16_t legIndex, int16_t fromPipe, int16_t toPipe) {
  if (!ctx_.Legs.Valid(legIndex) && legIndex != 0) return;
  const CLegObject& leg = ctx_.Legs[legIndex];
  const int16_t n = leg.NumPipes();
  if (n == 0) return;
  const bool forward = leg.FlowLeg > 0.0;
  const int16_t step = forward ? 1 : -1;
  const int16_t first = forward ? 1 : n;
  const int16_t last = forward ? n : 1;
  const int16_t startPos = fromPipe >= 1 ? leg.LocationInLeg(fromPipe) : first;
  const int16_t stopPos = toPipe >= 1 ? leg.LocationInLeg(toPipe) : last;
  if (startPos == 0 || stopPos == 0) return;
  auto mark = [&](int16_t pos, int32_t value) {
    if (CPipe* p = ModelPipe(ctx_, leg.PipeIndex(pos))) p->ChokeStatus = value;
  };
  // From the start to the stop position, then every position after it.
  bool inRange = true;
  for (int16_t pos = startPos; step > 0 ? pos <= last : pos >= last; pos = static_cast<int16_t>(pos + step)) {
    int32_t value = 0;
    if (inRange) {
      if (pos == startPos && fromPipe >= 1) value = 2;
      if (pos == stopPos && toPipe >= 1) value = 2;
    }
    mark(pos, value);
    if (pos == stopPos) inRange = false;
  }
}

void LegPressureSolver::SetControlledInletStagnationPressure(int16_t jctIndex, int16_t pipeIndex, int16_t pipeEnd) {
  CJctCommon* j = SolverJct(ctx_, jctIndex);
  const CPipe* p = ModelPipe(ctx_, pipeIndex);
  if (j == nullptr || p == nullptr || (pipeEnd != 1 && pipeEnd != 2)) return;
  const double m = p->OutputMachNumber(pipeEnd);
  const double g = p->OutputGamma(pipeEnd);
  if (!(g > 1.0)) return;
  const double f = std::pow(StagnationRatio(m, g), g / (g - 1.0));
  if (IsControllingPressureSustainingValve(ctx_, jctIndex)) {
    const CJctControlValve* cv = j->JControlValve();
    if (cv != nullptr && cv->Stagnation == 1) j->OutputPressureStag = f * cv->PrSet;
  } else if (IsControllingSuctionPressureCompressor(ctx_, jctIndex)) {
    const CJctCompressor* c = j->JCompressor();
    if (c != nullptr && c->ControlPressureStagnation == 1) j->OutputPressureStag = f * c->CompressorControlPressure(0.0f);
  }
}

void LegPressureSolver::CalcLegEndPressures(int16_t legIndex, int16_t mode, int16_t jctIndex) {
  if (!ctx_.Legs.Valid(legIndex) && legIndex != 0) return;
  CLegObject& leg = ctx_.Legs[legIndex];
  if (leg.LegType == LegTypeNum::Var || leg.LegType == LegTypeNum::Closed) return;
  const int16_t f = leg.FirstJctIndex();
  const int16_t l = leg.LastJctIndex();
  CJctCommon* fj = SolverJct(ctx_, f);
  CJctCommon* lj = SolverJct(ctx_, l);
  if (fj == nullptr || lj == nullptr) return;

  if (leg.FlowLeg == 0.0) {
    CJctCommon* give = mode == 2 ? fj : lj;
    CJctCommon* take = mode == 2 ? lj : fj;
    const int16_t takeIndex = mode == 2 ? l : f;
    const int16_t pipe = mode == 2 ? leg.LastPipeIndex(false) : leg.PipeIndex(1);
    take->OutputPressureStag = give->OutputPressureStag - leg.LegDP_Hydro;
    const int16_t end = GetPipeEndAtJunction(ctx_, pipe, takeIndex);
    if (CPipe* p = ModelPipe(ctx_, pipe); p != nullptr && end != 0) p->SetOutputPressureStag(end, take->OutputPressureStag);
    return;
  }

  const bool forward = leg.FlowLeg > 0.0;
  const int16_t uIndex = forward ? f : l;
  const int16_t dIndex = forward ? l : f;
  CJctCommon* u = SolverJct(ctx_, uIndex);
  CJctCommon* d = SolverJct(ctx_, dIndex);
  double pDown = 0.0;
  const bool iterated =
      mode == 1 || (mode != 2 && ((jctIndex == f && leg.FlowLeg >= 0.0) || (jctIndex == l && leg.FlowLeg < 0.0)));
  if (iterated) {
    const int16_t pipe = forward ? leg.PipeIndex(1) : leg.LastPipeIndex(false);
    const int16_t end = GetPipeEndAtJunction(ctx_, pipe, uIndex);
    const CPipe* cp = ModelPipe(ctx_, pipe);
    if (u->JctType == T::FlowKnown && cp != nullptr && end != 0 &&
        static_cast<std::size_t>(uIndex) <= ctx_.JctBoundaryTemperature.Count()) {
      u->OutputTemperatureStag =
          StagnationTemperatureFromStatic(pipe, ctx_.JctBoundaryTemperature[uIndex], cp->OutputPressureStatic(end),
                                          cp->OutputMachNumber(end), cp->OutputGamma(end), -1.0);
    } else if ((IsControllingPressureSustainingValve(ctx_, uIndex) && u->GetJctState() == 0) ||
               IsControllingSuctionPressureCompressor(ctx_, uIndex)) {
      const int16_t p1 = u->PipeIndex(1);
      SetControlledInletStagnationPressure(uIndex, p1, GetPipeEndAtJunction(ctx_, p1, uIndex));
    }
    const double pSaved = u->OutputPressureStag;
    ResetLegChokeStatus(legIndex, 0, 0);
    int16_t restart = 0;
    do {
      IterateLegInletPressure(leg.FlowLeg, legIndex, restart);
      if (ctx_.SolverErrorCode != 0) return;
    } while (restart != 0);
    const bool keepsOwn =
        ((IsControllingPressureSustainingValve(ctx_, uIndex) || IsControllingFlowControlValve(ctx_, uIndex)) &&
         u->GetJctState() == 0 && leg.FlowLeg >= 0.0) ||
        IsFlowControlledCompressor(ctx_, uIndex) ||
        (IsControllingSuctionPressureCompressor(ctx_, uIndex) && leg.FlowLeg >= 0.0);
    if (keepsOwn) {
      u->OutputPressureStag = pSaved;
    } else if ((IsControllingPressureReducingValve(ctx_, uIndex) && u->GetJctState() == 0 && leg.FlowLeg < 0.0) ||
               (IsControllingDischargePressureCompressor(ctx_, uIndex) && leg.FlowLeg < 0.0)) {
      if (CPipe* lp = ModelPipe(ctx_, leg.LastPipeIndex(false))) lp->SetOutputPressureStag(2, u->OutputPressureStag);
      u->OutputPressureStag = pSaved;
    }
    if (d->JctType == T::PressureKnown && !IsStagnationPressureJunction(ctx_, dIndex)) {
      int16_t dp = d->PipeIndex(1);
      if (dp == 0) dp = d->PipeIndex(2);
      const int16_t dend = GetPipeEndAtJunction(ctx_, dp, dIndex);
      if (const CPipe* p = ModelPipe(ctx_, dp); p != nullptr && dend != 0) {
        const double p0c =
            StagnationPressureFromStatic(dp, d->OutputPressureStatic, p->OutputMachNumber(dend), p->OutputGamma(dend),
                                         p->OutputTemperatureStag(dend), p->OutputTemperatureStatic(dend));
        d->OutputPressureStag += 0.5 * (p0c - d->OutputPressureStag);
      }
    }
    pDown = d->OutputPressureStag;
  } else {
    ResetLegChokeStatus(legIndex, 0, 0);
    leg.ChokeStatus = LegChoke::NotChoked;
    double p = 0.0;
    bool choked = false;
    int16_t start = 0;
    MarchLeg(legIndex, leg.FlowLeg, p, choked, start, 0.99f);
    if (ctx_.SolverErrorCode != 0) return;
    pDown = p;
    const bool ownPressure = IsControllingPressureReducingValve(ctx_, dIndex) || GetCompressorControlStatus(ctx_, dIndex) >= 5;
    if (p > 0.0 && !choked) {
      if (!ownPressure) d->OutputPressureStag = p;
      leg.ChokeStatus = LegChoke::NotChoked;
    } else {
      if (!ownPressure) d->OutputPressureStag = kMinimumPressure;
      leg.ChokeStatus = LegChoke::ChokeExceed;
    }
  }

  double pUp = u->OutputPressureStag;
  if (IsFlowControlledCompressor(ctx_, uIndex) || IsControllingFlowControlValve(ctx_, uIndex)) {
    const int16_t p2 = u->PipeIndex(2);
    const int16_t end = GetPipeEndAtJunction(ctx_, p2, uIndex);
    if (const CPipe* p = ModelPipe(ctx_, p2); p != nullptr && end != 0) pUp = p->OutputPressureStag(end);
  }
  const double flow2 = leg.FlowLeg * leg.FlowLeg;
  if (flow2 > 0.0) leg.RLeg = (leg.dPAddLeg() + pUp - pDown) / flow2;
}

void LegPressureSolver::IterateLegInletPressure(double legFlow, int16_t legIndex, int16_t& restartPipe) {
  if (!ctx_.Legs.Valid(legIndex) && legIndex != 0) {
    restartPipe = 0;
    return;
  }
  CLegObject& leg = ctx_.Legs[legIndex];
  const int16_t dIndex = legFlow >= 0.0 ? leg.LastJctIndex() : leg.FirstJctIndex();
  int16_t uIndex = legFlow >= 0.0 ? leg.FirstJctIndex() : leg.LastJctIndex();
  const int16_t restartIn = restartPipe;
  if (restartIn != 0) {
    const CPipe* rp = ModelPipe(ctx_, restartIn);
    uIndex = rp == nullptr ? dIndex : rp->JctIndexAtPipeEnd(rp->OutputFlowPipe >= 0.0 ? 2 : 1);
  }
  CJctCommon* u = SolverJct(ctx_, uIndex);
  CJctCommon* d = SolverJct(ctx_, dIndex);
  if (uIndex == dIndex || u == nullptr || d == nullptr) {
    restartPipe = 0;
    return;
  }
  const SolutionControlSettings& sc = ctx_.SolutionControl;
  double tol = static_cast<double>(1e-5f);
  if (sc.PresTolType != 0 && sc.PresRelTol < 1e-5f) tol = sc.PresRelTol;
  if (!(tol > 0.0)) tol = static_cast<double>(1e-5f);
  const double pU0 = u->OutputPressureStag;
  const double pD0 = d->OutputPressureStag;
  LocalIterationFailures& failures = flow_.Failures();
  const std::size_t failuresOnEntry = failures.Count();
  const double added = leg.dPAddLeg();
  if (pD0 - added >= u->OutputPressureStag) u->OutputPressureStag = (pD0 - added) * 1.000001;

  double chokedP = 0.0;
  double pHi = 0.0, pHiOut = 0.0, pLo = 0.0, pLoOut = 0.0;
  bool haveHi = false, haveLo = false;
  int32_t count = 0, lastCheck = 0;
  double p = 0.0;
  bool choked = false;
  int16_t chokedPipe = 0;
  int16_t monitorCounter = -1;
  double monitorBest = 0.0;
  const int32_t limit = std::max<int32_t>(sc.MaximumLocalIterations, 1);
  bool converged = false;
  double lastErr = 0.0;
  auto update = [&](double pCur, double out) {
    if (out > pD0 && (!haveHi || pCur < pHi)) {
      pHi = pCur;
      pHiOut = out;
      haveHi = true;
    } else if (out < pD0 && (!haveLo || pCur > pLo) && pCur > 0.0) {
      pLo = pCur;
      pLoOut = out;
      haveLo = true;
    }
  };
  while (!converged && count <= limit) {
    ++count;
    int16_t s = restartIn;
    MarchLeg(legIndex, legFlow, p, choked, s, 0.99f);
    if (ctx_.SolverErrorCode != 0) return;
    if (choked) chokedPipe = s;
    if (choked && p > pD0) {
      chokedP = chokedP == 0.0 ? u->OutputPressureStag : std::max(chokedP, u->OutputPressureStag);
      u->OutputPressureStag = haveHi ? (chokedP + pHi) / 2.0 : chokedP * 1.2;
    } else {
      const double pCur = u->OutputPressureStag;
      double next = 0.0;
      if (haveHi && haveLo) {
        next = InterpolateQuadratic(pD0, pLoOut, p, pHiOut, pLo, pCur, pHi);
        update(pCur, p);
        if (!std::isfinite(next) || next <= 0.0 || next < pLo || next > pHi) next = 0.5 * (pLo + pHi);
      } else {
        update(pCur, p);
        const double dNow = d->OutputPressureStag;
        if (chokedP > 0.0 && p > dNow && !haveLo) {
          next = (chokedP + pHi) / 2.0;
        } else if (p > 0.0) {
          next = std::max(pCur - p + dNow, 0.9 * pCur);
        } else {
          next = pCur * 1.2;
        }
        if (haveHi && haveLo && (next < pLo || next > pHi)) next = 0.5 * (pLo + pHi);
        if (!(haveHi && haveLo) && dNow - added >= next) next = (dNow - added) * 1.000001;
      }
      u->OutputPressureStag = next;
      const double e = next != 0.0 ? std::fabs(pCur - next) / next : 0.0;
      lastErr = e;
      if (e < 100.0 * tol && ctx_.LocalIterationMonitorOn != 0) {
        failures.Monitor(0, "Stagnation Pressure", 319, e, tol, monitorCounter, monitorBest);
        if (ctx_.SolverErrorCode <= PipeFlowError::General) return;
        if (monitorCounter == -2) break;
      }
      if (e < tol) {
        converged = true;
      } else {
        failures.Truncate(failuresOnEntry);
      }
    }
    if (count == 1 || count - lastCheck > 5) {
      lastCheck = count;
      if (CheckForCancelOrPause && CheckForCancelOrPause()) {
        ctx_.SolverErrorCode = SolverError::Cancelled;
        return;
      }
    }
  }
  if (chokedP == 0.0 && choked && AreValuesClose(p, pD0, 0.999)) chokedP = 1.0;
  if (chokedP == 0.0) {
    leg.ChokeStatus = LegChoke::NotChoked;
  } else if (choked) {
    leg.ChokeStatus = LegChoke::Choked;
  } else {
    leg.ChokeStatus = haveLo ? LegChoke::NotChoked : LegChoke::Choked;
  }
  if (restartIn != 0) u->OutputPressureStag = pU0;
  if (leg.ChokeStatus >= LegChoke::Choked && chokedPipe != 0) {
    ResetLegChokeStatus(legIndex, chokedPipe, 0);
    const int16_t lastInFlow = legFlow > 0.0 ? leg.LastPipeIndex(false) : leg.PipeIndex(1);
    restartPipe = chokedPipe == lastInFlow ? int16_t{0} : chokedPipe;
  } else {
    ResetLegChokeStatus(legIndex, restartIn, 0);
    leg.ChokeStatus = leg.ChokedPipesInLegLeg(ctx_) ? LegChoke::Choked : LegChoke::NotChoked;
    restartPipe = 0;
  }
  if (count > limit) failures.Report(uIndex, "Stagnation Pressure", 219, lastErr, tol);
}

void LegPressureSolver::CalcLegFlowFromPressures(int16_t legIndex, double& newFlow) {
  if (!ctx_.Legs.Valid(legIndex) && legIndex != 0) return;
  CLegObject& leg = ctx_.Legs[legIndex];
  newFlow = leg.FlowLeg;
  if (leg.LegType == LegTypeNum::Closed || leg.LegType == LegTypeNum::Top) {
    newFlow = 0.0;
  } else if (leg.LegType == LegTypeNum::Var) {
    const int16_t f = leg.FirstJctIndex();
    const int16_t l = leg.LastJctIndex();
    const bool forward = leg.FlowLeg >= 0.0;
    const int16_t uIndex = forward ? f : l;
    const int16_t dIndex = forward ? l : f;
    CJctCommon* u = SolverJct(ctx_, uIndex);
    CJctCommon* d = SolverJct(ctx_, dIndex);
    if (u == nullptr || d == nullptr) return;
    if (leg.ChokeStatus <= 2) {
      if (d->JctType == T::PressureKnown && !IsStagnationPressureJunction(ctx_, dIndex)) {
        UpdateStaticPressureJunctionState(dIndex, legIndex);
        if (ctx_.SolverErrorCode != 0) return;
      }
    }
    if (leg.ChokeStatus <= 1) {
      double pU = u->OutputPressureStag;
      if (GetCompressorControlStatus(ctx_, uIndex) > 4 || IsControllingPressureReducingValve(ctx_, uIndex)) {
        const int16_t pipe = forward ? leg.PipeIndex(1) : leg.LastPipeIndex(false);
        const int16_t end = GetPipeEndAtJunction(ctx_, pipe, uIndex);
        if (const CPipe* p = ModelPipe(ctx_, pipe); p != nullptr && end != 0) pU = p->OutputPressureStag(end);
      }
      const double dp = forward ? pU - d->OutputPressureStag + leg.dPAddLeg() : pU - d->OutputPressureStag - leg.dPAddLeg();
      if (leg.RLeg != 0.0) {
        const double mag = std::sqrt(std::fabs(dp / leg.RLeg));
        const double sign = leg.FlowLeg != 0.0 ? (leg.FlowLeg * dp < 0.0 ? -1.0 : 1.0) : (dp < 0.0 ? -1.0 : 1.0);
        newFlow = sign * mag;
      }
    } else if (leg.ChokeStatus == 2) {
      // The choked flow runs the way the leg flows (U is its upstream end).
      if (leg.RLegChoke != 0.0) newFlow = (forward ? 1.0 : -1.0) * u->OutputPressureStag / leg.RLegChoke;
    }
  }
  if (!leg.BackFlowAllowedInLeg && newFlow < 0.0) newFlow = leg.SmallFlow;
}

double LegPressureSolver::SumLegCompressorPressureRise(int16_t legIndex, double flow) {
  if (!ctx_.Legs.Valid(legIndex) && legIndex != 0) return 0.0;
  const CLegObject& leg = ctx_.Legs[legIndex];
  double sum = 0.0;
  for (int16_t k = 0; k < leg.NumJcts(); ++k) {
    const int16_t j = leg.JctIndex(k);
    if (TypeOf(ctx_, j) != T::Compressor) continue;
    if (GetCompressorControlStatus(ctx_, j) >= 4 || IsFlowControlledCompressor(ctx_, j)) continue;
    sum += GetSign(flow, true) * jm_.CompressorPressureRise(j, flow);
  }
  return sum;
}

}  // namespace korvi
