// The loss base area of a junction (kept in step with its connected pipes),
// the ratio that carries a loss factor on the base area over to the first
// pipe's area, and the elevation at which a connected pipe meets the
// junction.

#include "common/text/not_specified.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {

bool IsLossBaseType(int16_t t) {
  switch (t) {
    case JctTypeNum::AreaChange:
    case JctTypeNum::Elbow:
    case JctTypeNum::Valve:
    case JctTypeNum::CheckValve:
    case JctTypeNum::Orifice:
    case JctTypeNum::Venturi:
    case JctTypeNum::Screen:
    case JctTypeNum::HeatExch:
    case JctTypeNum::GenComp:
    case JctTypeNum::ReliefValve:
      return true;
    default:
      return false;
  }
}

}  // namespace

void CJctCommon::UpdatePipeAreaForLoss(int32_t diaChangeType) {
  if (!IsLossBaseType(JctType) || specific_ == nullptr) {
    PipeAreaForLossSqFt = -1.0f;
    return;
  }
  int32_t t = diaChangeType;
  const int32_t baseType = specific_->BaseAreaType();
  int16_t position = 0;
  switch (baseType) {
    case 0: position = 1; break;
    case 1: position = numPipes_ < 2 ? 1 : 2; break;
    case 4: position = 1; t = diaChangeType != 0 ? 3 : 2; break;
    case 5: position = numPipes_ < 2 ? 1 : 2; t = diaChangeType != 0 ? 3 : 2; break;
    case 2:
    case 3:
      PipeAreaForLossSqFt = specific_->BaseAreaSqFt();
      break;
    default:
      break;
  }
  if (position > 0) {
    const CPipe* pipe = ModelPipe(PipeIndex(position));
    if (pipe != nullptr) {
      const float area = pipe->Area(t);
      PipeAreaForLossSqFt = area;
      specific_->SetBaseAreaValue(area);
      specific_->SetBaseAreaUnits("feet");
    }
  }
  specific_->UpdateLossFactor(t);
}

float CJctCommon::BaseAreaRatio() const {
  if (loadFlag_ || !IsLossBaseType(JctType) || specific_ == nullptr) return 1.0f;
  const CPipe* first = ModelPipe(PipeIndex(1));
  const float a = first != nullptr ? first->Area(1) : 0.0f;
  if (!(a > 0.0f)) return 1.0f;
  const CPipe* second = ModelPipe(PipeIndex(numPipes_ < 2 ? 1 : 2));
  switch (specific_->BaseAreaType()) {
    case 4: return first->Area(3) / a;
    case 1: return second != nullptr ? second->Area(1) / a : 1.0f;
    case 5: return second != nullptr ? second->Area(3) / a : 1.0f;
    case 2:
    case 3: {
      // The base area over the first pipe's, as for the pipe kinds.
      const float base = specific_->BaseAreaSqFt();
      return base > 0.0f ? base / a : 1.0f;
    }
    default:
      return 1.0f;
  }
}

void CJctCommon::ConvertReduceBaseArea() {
  if (!IsLossBaseType(JctType) || specific_ == nullptr) return;
  const int32_t baseType = specific_->BaseAreaType();
  if (baseType != 4 && baseType != 5) return;
  const CPipe* pipe = ModelPipe(PipeIndex(baseType == 4 ? 1 : (numPipes_ < 2 ? 1 : 2)));
  if (pipe == nullptr) return;
  specific_->SetBaseAreaType(3);
  const std::string units = pipe->IDUnits();
  specific_->SetBaseAreaUnits(units);
  if (!IsSpecified(units)) return;
  const UnitConverter* conv = ctx_ != nullptr && ctx_->Pipe != nullptr ? ctx_->Pipe->Units : nullptr;
  const float factor = conv != nullptr ? conv->FeetToLengthFactor(units) : 1.0f;
  specific_->SetBaseAreaValue(factor * static_cast<float>(pipe->IDFeet(2)));
}

float CJctCommon::PipeElevationFeet(int16_t pipeTag) const {
  const int16_t pos = PipeConnectedAt(pipeTag);
  if (pos == 0 || specific_ == nullptr) return jctElevationFt_;
  switch (JctType) {
    case JctTypeNum::Tank:
      return jctElevationFt_ - specific_->PipeDepth(pos);
    case JctTypeNum::Branch:
    case JctTypeNum::PressureKnown:
    case JctTypeNum::Spray: {
      const std::string units = specific_->ElevationDeltaUnits();
      if (!IsSpecified(units)) return jctElevationFt_;
      const UnitConverter* conv = ctx_ != nullptr && ctx_->Pipe != nullptr ? ctx_->Pipe->Units : nullptr;
      const float factor = conv != nullptr ? conv->LengthToFeetFactor(units) : 1.0f;
      return jctElevationFt_ + specific_->ElevationDelta(pos) * factor;
    }
    default:
      return jctElevationFt_;
  }
}

}  // namespace korvi
