#include "solver/junctions/steady_junction_models.h"

#include <cmath>

#include "model/junctions/components/jct_spray.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "model/junctions/valves/jct_relief_valve.h"
#include "model/pipes/pipe.h"
#include "solver/junctions/compressor_model.h"
#include "solver/junctions/control_valve_resume.h"
#include "solver/junctions/discharge_resistance.h"
#include "solver/junctions/jct_internal.h"
#include "solver/junctions/junction_loss.h"
#include "solver/junctions/junction_loss_setup.h"
#include "solver/junctions/pipe_end_states.h"
#include "solver/junctions/valve_models.h"
#include "solver/network/jct_roles.h"
#include "solver/network/leg_object.h"
#include "solver/solver_context.h"

namespace korvi {

using namespace jctmodels;

void SteadyJunctionModels::UpdateDischargeJunctionResistances(SolverContext& /*ctx*/) {
  korvi::UpdateDischargeJunctionResistances(env_);
}

bool SteadyJunctionModels::DischargeResistance(const SolverContext& ctx, int16_t jct, double& rSpray,
                                               bool& isChoked) const {
  rSpray = 0.0;
  isChoked = false;
  const CJctCommon* j = env_.Jct(jct);
  if (j == nullptr) return false;
  if (j->JctType == JctTypes::Spray && j->JSpray() != nullptr) {
    rSpray = j->JSpray()->RSpray;
    isChoked = j->JSpray()->IsChoked;
    return true;
  }
  if (j->JctType == JctTypes::ReliefValve && j->JReliefValve() != nullptr &&
      GetJunctionReliefValveType(ctx, jct) == 3) {
    rSpray = j->JReliefValve()->RSpray;
    isChoked = j->JReliefValve()->IsChoked;
    return true;
  }
  return false;
}

double SteadyJunctionModels::DischargeFlow(const SolverContext& /*ctx*/, int16_t jct) const {
  const CJctCommon* j = env_.Jct(jct);
  if (j == nullptr) return 0.0;
  if (j->JctType == JctTypes::Spray && j->JSpray() != nullptr) return j->JSpray()->FlowOut;
  if (j->JctType == JctTypes::ReliefValve && j->JReliefValve() != nullptr) return j->JReliefValve()->MDotSpray;
  return 0.0;
}

double SteadyJunctionModels::CompressorPressureRise(SolverContext& /*ctx*/, int16_t jct, double flow) {
  return korvi::CompressorPressureRise(env_, jct, flow, false, -1.0f, false, false, -1.0f);
}

void SteadyJunctionModels::UpdateCompressorPowerAndEfficiency(SolverContext& /*ctx*/, int16_t jct) {
  korvi::UpdateCompressorPowerAndEfficiency(env_, jct);
}

double SteadyJunctionModels::CompressorStagnationPressureDrop(SolverContext& /*ctx*/, int16_t jct) {
  return GetCompressorStagnationPressureDrop(env_, jct);
}

double SteadyJunctionModels::IterateVolumetricCompressorLegFlow(SolverContext& /*ctx*/, int16_t jct) {
  return korvi::IterateVolumetricCompressorLegFlow(env_, jct);
}

double SteadyJunctionModels::LegCompressorPressureRise(SolverContext& ctx, int16_t leg, double flow) {
  if (!ctx.Legs.Valid(leg)) return 0.0;
  const CLegObject& l = ctx.Legs[static_cast<std::size_t>(leg)];
  const double sign = flow < 0.0 ? -1.0 : 1.0;
  double sum = 0.0;
  for (int16_t k = 0; k < l.NumJcts(); ++k) {
    const int16_t j = l.JctIndex(k);
    const CJctCommon* jc = env_.Jct(j);
    if (jc == nullptr || jc->JctType != JctTypes::Compressor) continue;
    if (GetCompressorControlStatus(ctx, j) >= 4 || IsFlowControlledCompressor(ctx, j)) continue;
    sum += sign * CompressorPressureRise(ctx, j, std::abs(flow));
  }
  return sum;
}

void SteadyJunctionModels::RefreshJunctionAndPipeLosses(SolverContext& /*ctx*/) {
  korvi::RefreshJunctionAndPipeLosses(env_);
}

bool SteadyJunctionModels::IsJunctionFlowChoked(SolverContext& /*ctx*/, int16_t jct, int16_t pipe, double flow) {
  const CJctCommon* j = env_.Jct(jct);
  const CPipe* p = env_.Pipe(pipe);
  if (j == nullptr || p == nullptr) return false;
  const int16_t e = JctPipeEndAtJunction(env_, pipe, jct);
  const StoredEnd s = ReadEnd(*p, e == 0 ? 2 : e);
  return korvi::IsJunctionFlowChoked(env_, jct, pipe, flow, s.T0, s.P0, static_cast<float>(j->CdASolver(false)),
                                     s.Gamma, s.Z, s.Rg, s.Mach);
}

double SteadyJunctionModels::GetFullOpenDP(SolverContext& /*ctx*/, int16_t jct, double flow) {
  const CJctCommon* j = env_.Jct(jct);
  return j != nullptr && j->JControlValve() != nullptr ? j->JControlValve()->GetFullOpenDP(flow) : 0.0;
}

double SteadyJunctionModels::ControlValveLossFactor(SolverContext& /*ctx*/, int16_t jct) {
  return CalcControlValveLossFactor(env_, jct);
}

double SteadyJunctionModels::FullyOpenK(SolverContext& /*ctx*/, int16_t jct, double flow) {
  const CJctCommon* j = env_.Jct(jct);
  return j != nullptr && j->JControlValve() != nullptr ? j->JControlValve()->FullyOpenK(jct, flow) : 0.0;
}

bool SteadyJunctionModels::CanControlValveRegainControl(SolverContext& /*ctx*/, int16_t jct, float time) {
  return ShouldControlValveResumeControl(env_, jct, time);
}

double SteadyJunctionModels::JunctionLossFactor(SolverContext& /*ctx*/, int16_t jct, int16_t pipe) {
  const CPipe* p = env_.Pipe(pipe);
  if (p == nullptr) return 0.0;
  float rawK = 0.0f;
  return JunctionLossByType(env_, jct, pipe, p->OutputFlowPipe, 0.0, -1, rawK);
}

double SteadyJunctionModels::PipeEndDynamicPressure(SolverContext& /*ctx*/, int16_t pipe, int16_t end) {
  const CPipe* p = env_.Pipe(pipe);
  if (p == nullptr) return 0.0;
  return CalcPipeEndDynamicPressure(env_, p->JctIndexAtPipeEnd(end), pipe, 0.0, true, true);
}

float JunctionValveHooks::ValveLossFactors(int16_t jctIndex, double massFlow) const {
  return korvi::ValveLossFactors(env_, jctIndex, massFlow);
}

float JunctionValveHooks::CalcValveRequiredCv(int16_t jctIndex) const {
  int16_t computed = 0;
  return korvi::CalcValveRequiredCv(env_, jctIndex, 0.0f, computed);
}

}  // namespace korvi
