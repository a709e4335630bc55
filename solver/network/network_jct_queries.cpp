#include "solver/network/network_jct_queries.h"

#include "model/junctions/components/jct_heat_exch.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/restrictions/jct_orifice.h"

namespace korvi {

int16_t NetworkJctQueries::CompressorControlStatus(const CJctCommon& jct) const {
  if (jct.JctType != JctTypeNum::Compressor) return 0;
  return jct.JCompressor() != nullptr ? GetCompressorControlStatus(&jct) : 1;
}

bool NetworkJctQueries::CompressorIntegralCheckValve(const CJctCommon& jct) const {
  const CJctCompressor* c = jct.JctType == JctTypeNum::Compressor ? jct.JCompressor() : nullptr;
  return c != nullptr && c->IntegralCheckValve;
}

bool NetworkJctQueries::IsFixedFlowCompressor(const CJctCommon& jct) const {
  const CJctCompressor* c = jct.JctType == JctTypeNum::Compressor ? jct.JCompressor() : nullptr;
  return c != nullptr && c->IsFixedFlowCompressor();
}

bool NetworkJctQueries::IsControlFlowCompressor(const CJctCommon& jct) const {
  const CJctCompressor* c = jct.JctType == JctTypeNum::Compressor ? jct.JCompressor() : nullptr;
  return c != nullptr && c->IsControlFlowCompressor();
}

bool NetworkJctQueries::IsControlSuctionPressureCompressor(const CJctCommon& jct) const {
  const CJctCompressor* c = jct.JctType == JctTypeNum::Compressor ? jct.JCompressor() : nullptr;
  return c != nullptr && c->IsControlSuctionPressureCompressor();
}

bool NetworkJctQueries::IsControlDischargePressureCompressor(const CJctCommon& jct) const {
  const CJctCompressor* c = jct.JctType == JctTypeNum::Compressor ? jct.JCompressor() : nullptr;
  return c != nullptr && c->IsControlDischargePressureCompressor();
}

int16_t NetworkJctQueries::CompressorControlType(const CJctCommon& jct) const {
  const CJctCompressor* c = jct.JctType == JctTypeNum::Compressor ? jct.JCompressor() : nullptr;
  return c != nullptr ? c->ControlType() : 0;
}

int16_t NetworkJctQueries::CompressorControlIfExceeded(const CJctCommon& jct) const {
  const CJctCompressor* c = jct.JctType == JctTypeNum::Compressor ? jct.JCompressor() : nullptr;
  return c != nullptr ? c->ControlIfExceeded() : 0;
}

void NetworkJctQueries::SetCompressorControlling(CJctCommon& jct, bool controlling) const {
  CJctCompressor* c = jct.JctType == JctTypeNum::Compressor ? jct.JCompressor() : nullptr;
  if (c != nullptr) c->SetIsCompressorControlling(controlling);
}

void NetworkJctQueries::InitializeCompressorSolverVariables(CJctCommon& jct) const {
  CJctCompressor* c = jct.JctType == JctTypeNum::Compressor ? jct.JCompressor() : nullptr;
  if (c != nullptr) c->InitializeSolverVariables(true);
}

bool NetworkJctQueries::OrificeExitType(const CJctCommon& jct) const {
  const CJctOrifice* o = jct.JctType == JctTypeNum::Orifice ? jct.JOrifice() : nullptr;
  return o != nullptr && o->ExitType();
}

int16_t NetworkJctQueries::HexType(const CJctCommon& jct) const {
  const CJctHeatExch* h = jct.JctType == JctTypeNum::HeatExch ? jct.JHeatExch() : nullptr;
  return h != nullptr ? h->HexType : 1;
}

}  // namespace korvi
