#include "solver/steady/model_services.h"

#include <cmath>

#include "solver/junctions/compressor_model.h"
#include "solver/junctions/control_valve_resume.h"
#include "solver/junctions/discharge_resistance.h"
#include "solver/junctions/junction_env.h"
#include "solver/junctions/junction_loss.h"
#include "solver/junctions/pipe_end_states.h"
#include "solver/junctions/valve_models.h"
#include "solver/network/jct_roles.h"
#include "solver/pipeflow/leg_pressures.h"
#include "solver/steady/steady_access.h"

namespace korvi {

using namespace steady;

// ---------------------------------------------------------------- leg march

LegMarchOutcome LegPressureMarch::MarchLeg(SolverContext& /*ctx*/, int16_t leg, double flow, float machLimit,
                                           bool /*store*/) {
  LegMarchOutcome out;
  int16_t stopPipe = 0;
  legs_.MarchLeg(leg, flow, out.PressureOut, out.Choked, stopPipe, machLimit);
  if (out.Choked) out.ChokedPipe = stopPipe;
  return out;
}

void LegPressureMarch::CalcLegEndPressures(SolverContext& /*ctx*/, int16_t leg, int16_t mode, int16_t targetJct) {
  legs_.CalcLegEndPressures(leg, mode, targetJct);
}

int16_t LegPressureMarch::ResolveInternalLegChoke(SolverContext& /*ctx*/, double flow, int16_t leg,
                                                  int16_t chokedPipe) {
  int16_t restart = chokedPipe;
  legs_.IterateLegInletPressure(flow, leg, restart);
  return restart;
}

double LegPressureMarch::CalcLumpedLegFlow(SolverContext& ctx, int16_t legIndex, int16_t upJct, int16_t downJct,
                                           bool& choked) {
  choked = false;
  CLegObject& leg = Leg(ctx, legIndex);
  const int16_t pi = leg.PipeIndex(1);
  OneBased<SolverPipe>& pipes = legs_.Pipes();
  if (!pipes.Valid(pi)) return leg.FlowLeg;
  SolverPipe& sp = pipes[static_cast<std::size_t>(pi)];
  const double dir = upJct == leg.FirstJctIndex() ? 1.0 : -1.0;
  const bool pipeForward = (leg.PipeIndexSigned(1) > 0) == (dir > 0.0);
  const int16_t inEnd = pipeForward ? 1 : 2;
  CPipe* p = PipeAt(ctx, pi);
  const CJctCommon* up = Jct(ctx, upJct);
  PipeEndState inlet, outlet;
  inlet.Gamma = p != nullptr && p->OutputGamma(inEnd) > 1.0 ? p->OutputGamma(inEnd) : 1.4;
  inlet.Z = p != nullptr && p->OutputZ(inEnd) > 0.0 ? p->OutputZ(inEnd) : 1.0;
  inlet.Mach = p != nullptr ? p->OutputMachNumber(inEnd) : 0.0;
  const double t0 = up != nullptr ? up->OutputTemperatureStag : 0.0;
  const double m = legs_.Flow().LumpedSinglePipeLegFlow(sp, JctPressure(ctx, upJct), t0, JctPressure(ctx, downJct),
                                                        inlet, outlet, choked);
  if (ctx.SolverErrorCode != 0) return 0.0;
  if (p != nullptr) {
    p->OutputFlowPipe = (pipeForward ? 1.0 : -1.0) * m;
    WritePipeEndResults(*p, inEnd, inlet, sp.Rg, legs_.Flow().Fluid());
    WritePipeEndResults(*p, inEnd == 1 ? 2 : 1, outlet, sp.Rg, legs_.Flow().Fluid());
  }
  return dir * m;
}

void LegPressureMarch::ResetLegChokeStatus(SolverContext& /*ctx*/, int16_t leg, int16_t chokedPipe,
                                           int16_t secondPipe) {
  legs_.ResetLegChokeStatus(leg, chokedPipe, secondPipe);
}

double LegPressureMarch::CalcLegFlowFromPressures(SolverContext& ctx, int16_t leg) {
  if (!ValidLeg(ctx, leg)) return 0.0;
  double flow = Leg(ctx, leg).FlowLeg;
  legs_.CalcLegFlowFromPressures(leg, flow);
  return flow;
}

double LegPressureMarch::CalcEnthalpy(SolverContext& /*ctx*/, double t, double p, int16_t /*object*/) {
  return legs_.Flow().CalcEnthalpy(t, p);
}

double LegPressureMarch::CalcTemperatureFromEnthalpy(SolverContext& /*ctx*/, double h, double p, int16_t /*object*/) {
  return legs_.Flow().CalcTemperatureFromEnthalpy(h, p);
}

double LegPressureMarch::ClampTemperatureToFluidRange(SolverContext& /*ctx*/, double t) {
  return legs_.Flow().Fluid().ClampTemperatureToFluidRange(t);
}

void LegPressureMarch::FillLumpedPipeSectionResults(SolverContext& /*ctx*/) {
  const int16_t method = legs_.Flow().Settings().Method;
  if (method != 6 && method != 7) return;
  for (auto& sp : legs_.Pipes())
    if (sp.FlowPipe != 0.0) legs_.Flow().FillLumpedPipeSectionResults(sp);
}

void LegPressureMarch::ReverseSectionDataOfBackflowPipes(SolverContext& /*ctx*/) {
  for (auto& sp : legs_.Pipes())
    if (sp.FlowPipe < 0.0) legs_.Flow().ReverseSectionData(sp);
}

// ---------------------------------------------------------------- junction models

void JunctionModelServices::UpdateDischargeJunctionResistances(SolverContext& /*ctx*/) {
  korvi::UpdateDischargeJunctionResistances(env_);
}

double JunctionModelServices::CompressorPressureRise(SolverContext& /*ctx*/, int16_t jct, double flow) {
  return korvi::CompressorPressureRise(env_, jct, flow, false, -1.0f, false, false, -1.0f);
}

void JunctionModelServices::UpdateCompressorPowerAndEfficiency(SolverContext& /*ctx*/, int16_t jct) {
  korvi::UpdateCompressorPowerAndEfficiency(env_, jct);
}

double JunctionModelServices::CompressorStagnationPressureDrop(SolverContext& /*ctx*/, int16_t jct) {
  return GetCompressorStagnationPressureDrop(env_, jct);
}

double JunctionModelServices::IterateVolumetricCompressorLegFlow(SolverContext& /*ctx*/, int16_t jct) {
  return korvi::IterateVolumetricCompressorLegFlow(env_, jct);
}

bool JunctionModelServices::IsJunctionFlowChoked(SolverContext& ctx, int16_t jct, int16_t pipe, double flow) {
  const CPipe* p = PipeAt(ctx, pipe);
  const CJctCommon* j = Jct(ctx, jct);
  if (p == nullptr || j == nullptr) return false;
  const int16_t e = PipeEndAtJct(ctx, pipe, jct);
  return korvi::IsJunctionFlowChoked(env_, jct, pipe, flow, p->OutputTemperatureStag(e), p->OutputPressureStag(e),
                                     static_cast<float>(j->CdASolver(false)), p->OutputGamma(e), p->OutputZ(e),
                                     p->OutputRg(e), p->OutputMachNumber(e));
}

double JunctionModelServices::ControlValveLossFactor(SolverContext& /*ctx*/, int16_t jct) {
  return CalcControlValveLossFactor(env_, jct);
}

bool JunctionModelServices::CanControlValveRegainControl(SolverContext& /*ctx*/, int16_t jct, float time) {
  return ShouldControlValveResumeControl(env_, jct, time);
}

double JunctionModelServices::JunctionLossFactor(SolverContext& ctx, int16_t jct, int16_t pipe) {
  const CPipe* p = PipeAt(ctx, pipe);
  float rawK = 0.0f;
  return korvi::JunctionLossByType(env_, jct, pipe, p != nullptr ? p->OutputFlowPipe : 0.0, 0.0, 0, rawK);
}

double JunctionModelServices::PipeEndDynamicPressure(SolverContext& ctx, int16_t pipe, int16_t end) {
  const CPipe* p = PipeAt(ctx, pipe);
  if (p == nullptr) return 0.0;
  const int16_t jct = end == 1 ? p->UpstreamJctIndex : p->DownstreamJctIndex;
  return CalcPipeEndDynamicPressure(env_, jct, pipe, p->OutputFlowPipe, true, false);
}

double JunctionModelServices::LegCompressorPressureRise(SolverContext& ctx, int16_t legIndex, double flow) {
  double sum = 0.0;
  const CLegObject& leg = Leg(ctx, legIndex);
  for (int16_t k = 1; k < leg.NumJcts(); ++k) {
    const int16_t j = leg.JctIndex(k);
    if (JctTypeOf(ctx, j) != JctTypeNum::Compressor) continue;
    if (GetCompressorControlStatus(ctx, j) >= 4 || IsFlowControlledCompressor(ctx, j)) continue;
    sum += CompressorPressureRise(ctx, j, std::abs(flow)) * (flow >= 0.0 ? 1.0 : -1.0);
  }
  return sum;
}

}  // namespace korvi
