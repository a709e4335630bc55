#include "output/services/solver_junction_result_services.h"

#include <cmath>

#include "common/support/sentinels.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/valves/jct_three_way_valve.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "output/services/solver_pipe_result_services.h"
#include "output/services/service_guards.h"
#include "solver/junctions/compressor_model.h"
#include "solver/junctions/junction_loss.h"
#include "solver/junctions/pipe_end_states.h"
#include "solver/junctions/run_junction_models.h"
#include "solver/junctions/valve_models.h"
#include "solver/network/jct_roles.h"
#include "solver/pipeflow/gas_dynamics.h"
#include "solver/pipeflow/pipe_flow_run.h"
#include "solver/solver_context.h"
#include "solver/steady/pressure_equations.h"

namespace korvi {

namespace {

using output_services::ErrorCodeGuard;
using output_services::FiniteOr;

//! Sizing of the valve loss model at a signed pipe end: the static state of
//! a pipe end (stored results) in the valve equations' terms.
struct EndStatic {
  double P0 = 0.0, Ps = 0.0, Ts = 0.0, Gamma = 1.4, Z = 1.0, Rg = 0.0;
};

EndStatic ReadStatic(const CPipe& p, int16_t end) {
  EndStatic s;
  s.P0 = p.OutputPressureStag(end);
  s.Gamma = p.OutputGamma(end) > 0.0 ? p.OutputGamma(end) : 1.4;
  s.Z = p.OutputZ(end) > 0.0 ? p.OutputZ(end) : 1.0;
  s.Rg = p.OutputRg(end);
  pipeflow::StagnationToStatic(s.P0, p.OutputTemperatureStag(end), p.OutputMachNumber(end), s.Gamma, s.Ps, s.Ts);
  return s;
}

}  // namespace

SolverJunctionResultServices::SolverJunctionResultServices(SolverPipeResultServices& pipes)
    : pipes_(pipes), ctx_(pipes.Context()) {}

// ------------------------------------------------------------ compressors

double SolverJunctionResultServices::CompressorPressureRise(int16_t jct, double flow) const {
  ErrorCodeGuard g(ctx_);
  return FiniteOr(pipes_.Junctions().March.CompressorPressureRise(jct, flow), 0.0);
}

double SolverJunctionResultServices::CompressorRise(int16_t jct, double flow, bool staticRise) const {
  ErrorCodeGuard g(ctx_);
  const double r = korvi::CompressorPressureRise(pipes_.Junctions().Env, jct, flow, false, 0.0f, staticRise, false, 0.0f);
  return std::max(0.0, FiniteOr(r, 0.0));
}

float SolverJunctionResultServices::CompressorSpeedRatio(int16_t jct) const {
  ErrorCodeGuard g(ctx_);
  return static_cast<float>(FiniteOr(GetCompressorSpeedRatio(pipes_.Junctions().Env, jct), 0.0));
}

double SolverJunctionResultServices::GasDensity(int16_t pipe, double p, double t, double rg) const {
  ErrorCodeGuard g(ctx_);
  FluidPropertyEvaluator& f = pipes_.Flow().Fluid();
  if (pipe > 0) f.SelectObject(pipe, 2);
  double r = rg > 0.0 ? rg : -1.0;
  double z = -1.0;
  return FiniteOr(f.CalcGasDensity(p, t, r, z), 0.0);
}

bool SolverJunctionResultServices::IsFlowControlledCompressor(int16_t jct) const {
  return korvi::IsFlowControlledCompressor(ctx_, jct);
}

// ------------------------------------------------------------ valves and legs

bool SolverJunctionResultServices::IsControllingPressureReducingValve(int16_t jct) const {
  return korvi::IsControllingPressureReducingValve(ctx_, jct);
}
bool SolverJunctionResultServices::IsControllingPressureSustainingValve(int16_t jct) const {
  return korvi::IsControllingPressureSustainingValve(ctx_, jct);
}
bool SolverJunctionResultServices::IsControllingFlowControlValve(int16_t jct) const {
  return korvi::IsControllingFlowControlValve(ctx_, jct);
}

int16_t SolverJunctionResultServices::NumOpenLegsAtJct(int16_t jct) const {
  const CJctCommon* j = SolverJct(ctx_, jct);
  return j != nullptr ? j->NumOpenLegsAtJct() : int16_t{0};
}

int16_t SolverJunctionResultServices::ChokedLegPipeAtJunction(int16_t jct) const {
  for (int16_t l = 1; l <= ctx_.LegCount(); ++l) {
    const CLegObject& leg = ctx_.Legs[static_cast<std::size_t>(l)];
    if (leg.ChokeStatus == 0) continue;
    const int16_t n = leg.NumPipes();
    for (int16_t pos = 1; pos < n; ++pos) {
      if (leg.JctIndex(pos) != jct) continue;
      return leg.PipeIndex(leg.FlowLeg >= 0.0 ? pos : static_cast<int16_t>(pos + 1));
    }
  }
  return 0;
}

float SolverJunctionResultServices::NetLegOutflow(int16_t jct) const {
  return static_cast<float>(FiniteOr(CalcJunctionNetLegOutflow(ctx_, jct), 0.0));
}

FlowToleranceState SolverJunctionResultServices::FlowTolerances() const {
  FlowToleranceState t;
  t.FlowTolType = ctx_.SolutionControl.FlowTolType;
  t.AbsoluteFlowTolerance = ctx_.Tol.FlowAbsTolSolver;
  t.RelativeFlowTolerance = ctx_.Tol.FlowRelTolSolver;
  t.FlowRelaxation = ctx_.Tol.FlowRelaxationSolver;
  t.FinalFlowRelaxation = ctx_.Steady.FinalFlowRelaxation;
  t.FinalRelativeFlowTolerance = ctx_.Steady.FinalFlowRelTol;
  return t;
}

bool SolverJunctionResultServices::IsJunctionOpen(int16_t jct) const { return korvi::IsJunctionOpen(ctx_, jct); }
bool SolverJunctionResultServices::IsJunctionOpenToFlow(int16_t jct) const {
  return korvi::IsJunctionOpenToFlow(ctx_, jct);
}
bool SolverJunctionResultServices::IsOpenBoundaryJunction(int16_t jct) const {
  return korvi::IsOpenBoundaryJunction(ctx_, jct);
}

void SolverJunctionResultServices::LoadObjectMixture(int16_t index, int16_t objectType) {
  if (!ctx_.SolutionControl.ConcentrationBalance) return;
  pipes_.LoadObjectMixture(index, objectType);
}

double SolverJunctionResultServices::JunctionEndLossFactor(int16_t jct, int16_t pipe, double flow,
                                                           double& factorAlone) const {
  ErrorCodeGuard g(ctx_);
  float raw = 0.0f;
  const double k = korvi::JunctionLossByType(pipes_.Junctions().Env, jct, pipe, flow, 0.0, 0, raw);
  factorAlone = FiniteOr(raw, 0.0);
  return FiniteOr(k, 0.0);
}

double SolverJunctionResultServices::ControlValveLossFactor(int16_t jct) const {
  ErrorCodeGuard g(ctx_);
  return FiniteOr(CalcControlValveLossFactor(pipes_.Junctions().Env, jct), 0.0);
}

float SolverJunctionResultServices::RequiredValveCv(int16_t jct, bool& estimated) const {
  estimated = false;
  const CJctCommon* j = SolverJct(ctx_, jct);
  if (j == nullptr) return static_cast<float>(UndefinedValue(UndefinedKind::NotApplicable));
  ErrorCodeGuard g(ctx_);
  int16_t computed = 0;
  const float cv = CalcValveRequiredCv(pipes_.Junctions().Env, jct, 0.0f, computed);
  estimated = computed != 0;
  if (estimated) {
    const CPipe* first = ctx_.Pipes->Pipe(j->PipeIndex(1));
    if (first == nullptr || first->OutputFlowPipe == 0.0) return static_cast<float>(UndefinedValue(UndefinedKind::NotApplicable));
  }
  return static_cast<float>(FiniteOr(cv, UndefinedValue(UndefinedKind::NotApplicable)));
}

float SolverJunctionResultServices::ValveOperatingCv(int16_t jct) const {
  ErrorCodeGuard g(ctx_);
  return static_cast<float>(FiniteOr(CalcValveTableCvForFlow(pipes_.Junctions().Env, jct), 0.0));
}

double SolverJunctionResultServices::ThreeWayPathLossFactor(int16_t jct, int16_t pipe, float cv) const {
  const CJctCommon* j = SolverJct(ctx_, jct);
  const CPipe* path = ctx_.Pipes != nullptr ? ctx_.Pipes->Pipe(pipe) : nullptr;
  if (j == nullptr || path == nullptr || !(cv > 0.0f)) return -1.0;
  const double m = path->OutputFlowPipe;
  if (m == 0.0) return 0.0;
  // The path's flow leaves the valve through the path pipe (diverting) or
  // enters through it (mixing): the inlet is the common pipe's end at the
  // valve, or the path pipe's.
  const int16_t pathEnd = path->UpstreamJctIndex == jct ? 1 : 2;
  const bool leaves = (pathEnd == 1) == (m > 0.0);
  const CPipe* common = ctx_.Pipes->Pipe(j->PipeIndex(1));
  const CPipe* inletPipe = leaves ? common : path;
  if (inletPipe == nullptr) return -1.0;
  const int16_t inEnd = leaves ? (inletPipe->UpstreamJctIndex == jct ? 1 : 2) : pathEnd;
  const EndStatic in = ReadStatic(*inletPipe, inEnd);
  if (!(in.Ps > 0.0) || !(in.Ts > 0.0)) return -1.0;
  ErrorCodeGuard g(ctx_);
  IsaInlet isa;
  isa.P1 = in.Ps;
  isa.T1 = in.Ts;
  isa.Rho1 = GasDensity(inletPipe == path ? pipe : j->PipeIndex(1), in.Ps, in.Ts, in.Rg);
  isa.Gamma = in.Gamma;
  isa.Z = in.Z;
  isa.MolWeight = in.Rg > 0.0 ? 1.9858532979618 / in.Rg : 0.0;
  if (!(isa.Rho1 > 0.0)) return -1.0;
  IsaValve v;
  v.Cv = cv;
  v.D = path->IDFeet(3);
  bool choked = false;
  const double p2 = IsaValveOutletPressure(v, isa, std::fabs(m), 0.0, choked);
  const double a = path->Area(3);
  const double k = 2.0 * isa.Rho1 * a * a * (isa.P1 - p2) / (m * m * kDynamicPressureFactor);
  return k >= 0.0 && std::isfinite(k) ? k : -1.0;
}

// ------------------------------------------------------------ gas dynamics

double SolverJunctionResultServices::MachFromFlowParameter(double flowParameter, double z, double gamma, double rg,
                                                           bool& ok) const {
  ErrorCodeGuard g(ctx_);
  ok = true;
  // A parameter at or beyond the sonic one is a sonic flow.
  if (flowParameter >= pipeflow::FlowParameterFromMach(1.0, gamma, z, rg)) return 1.0;
  double mach = 0.0;
  ok = pipeflow::SolveMachFromFlowParameter(flowParameter, z, gamma, rg, mach);
  if (!std::isfinite(mach)) {
    ok = false;
    return 0.0;
  }
  return mach;
}

double SolverJunctionResultServices::FlowParameterFromMach(double mach, double gamma, double z, double rg) const {
  return FiniteOr(JctFlowParameterFromMach(std::min(mach, 1.0), gamma, z, rg), 0.0);
}

}  // namespace korvi
