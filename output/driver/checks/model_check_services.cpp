#include "output/driver/checks/model_check_services.h"

#include "common/support/sentinels.h"
#include "model/junctions/boundary/jct_pressure_known.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "output/pipes/pipe_output_values.h"
#include "output/pipes/pipe_result_services.h"
#include "solver/pipeflow/steam_property_source.h"

namespace korvi {

bool ModelCheckJunctions::IsPressureDropControlValve(int16_t jct) const {
  const CJctCommon& j = out_.Jct(jct);
  return j.JctType == JctTypeNum::ControlValve && j.JControlValve() != nullptr && j.JControlValve()->ValveType == 3;
}

int16_t ModelCheckJunctions::ReliefValveKind(int16_t jct) const {
  if (out_.Jct(jct).JctType != JctTypeNum::ReliefValve || out_.Pipe == nullptr || out_.Pipe->Services == nullptr)
    return 0;
  const int16_t kind = out_.Pipe->Services->ReliefValveType(jct);
  return kind < 0 ? int16_t{0} : kind;
}

bool ModelCheckJunctions::IsStaticPressureJunction(int16_t jct) const {
  const CJctCommon& j = out_.Jct(jct);
  if (j.JctType == JctTypeNum::FlowKnown) return false;
  if (j.JctType == JctTypeNum::PressureKnown && j.JPresKnown() != nullptr)
    return j.JPresKnown()->Stagnation != 0;
  return true;
}

bool ModelCheckJunctions::IsControlFlowCompressor(int16_t jct) const {
  const CJctCompressor* c = out_.Jct(jct).JCompressor();
  return c != nullptr && c->IsControlFlowCompressor();
}

bool ModelCheckJunctions::IsCompressorControlling(int16_t jct) const {
  const CJctCompressor* c = out_.Jct(jct).JCompressor();
  return c != nullptr && c->IsCompressorControlling();
}

float SteamCheckProperties::SaturationTemperature(int16_t pipe, int16_t species, int16_t location,
                                                  float& partialPressure) {
  partialPressure = 0.0f;
  const float none = UndefinedValueSingle(UndefinedKind::NoSolution);
  if (species != 0) return none;
  const double p = GetPipeStaticPressure(pipes_, pipe, location);
  if (IsUndefined(p) || p <= 0.0) return none;
  partialPressure = static_cast<float>(p);
  int16_t status = SteamStatus::Ok;
  const double t = steam_.SaturationTemperature(p, status);
  return status == SteamStatus::Ok ? static_cast<float>(t) : none;
}

int16_t SteamCheckProperties::ChempakRangeStatus(double& /*pressure*/, double& /*temperature*/, float& /*limit*/) {
  return 0;
}

}  // namespace korvi
