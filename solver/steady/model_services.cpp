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
#include "solver/steady/steady_access.h"

namespace korvi {

using namespace steady;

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
