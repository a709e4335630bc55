// Heat-transfer settings of a pipe, their caches in internal units, and the
// pipe's six heat-transfer layers with their radial order.

#include "common/text/not_specified.h"
#include "model/pipes/pipe.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {
float ToDegR(const PipeModelContext* ctx, float value, const std::string& units) {
  if (!ctx || !ctx->Units) return value;
  return ctx->Units->ConvertTemperature(value, units, "");
}
}  // namespace

void CPipe::SetHeatTransferModel(int16_t value) {
  heatTransferModel_ = value;
  solverHeatTransferModel_ = value;
  if (IsSpecified(ambientTemperatureUnits_) && value == 1)
    isothermalCache_ = ToDegR(ctx_, ambientTemperature_, ambientTemperatureUnits_);
  else
    isothermalCache_ = -1.0f;
}

void CPipe::SetU(float value) {
  u_ = value;
  pipeHeatFlux_ = -1.0f;
  if (IsSpecified(uUnits_) && heatTransferModel_ == 3)
    pipeHeatFlux_ = u_ * (ctx_ && ctx_->Units ? ctx_->Units->HeatFluxToBtuPerSecSqFtFactor(uUnits_) : 1.0f);
}

void CPipe::SetU_Units(const std::string& units) {
  uUnits_ = units;
  internalConvectionCoef_ = -1.0f;
  ambientConvectionCoef_ = -1.0f;
  pipeHeatFlux_ = -1.0f;
  if (!IsSpecified(uUnits_)) return;
  const UnitConverter* u = ctx_ ? ctx_->Units : nullptr;
  if (heatTransferModel_ == 2) {
    const float f = u ? u->ConvectionToBtuPerHrSqFtRFactor(uUnits_) : 1.0f;
    const CHTResistance* l1 = layers_[1].get();
    const CHTResistance* l6 = layers_[6].get();
    if (l1 && l1->Applied && l1->ConvectionCoeff > 0.0f) internalConvectionCoef_ = l1->ConvectionCoeff * f;
    if (l6 && l6->Applied) ambientConvectionCoef_ = f * l6->ConvectionCoeff;
  } else if (heatTransferModel_ == 3) {
    pipeHeatFlux_ = u_ * (u ? u->HeatFluxToBtuPerSecSqFtFactor(uUnits_) : 1.0f);
  }
}

void CPipe::SetAmbientTemperature(float value) {
  ambientTemperature_ = value;
  isothermalCache_ = -1.0f;
  if (IsSpecified(ambientTemperatureUnits_)) {
    ambientTemperatureDegR_ = ToDegR(ctx_, ambientTemperature_, ambientTemperatureUnits_);
    if (heatTransferModel_ == 1) isothermalCache_ = ambientTemperatureDegR_;
  }
}

void CPipe::SetAmbientTemperatureUnits(const std::string& units) {
  ambientTemperatureUnits_ = units;
  isothermalCache_ = -1.0f;
  if (IsSpecified(ambientTemperatureUnits_)) {
    ambientTemperatureDegR_ = ToDegR(ctx_, ambientTemperature_, ambientTemperatureUnits_);
    if (heatTransferModel_ == 1) isothermalCache_ = ambientTemperatureDegR_;
  }
}

void CPipe::SetThicknessUnits(const std::string& units) {
  thicknessUnits_ = units;
  for (int i = 2; i <= 5; ++i)
    if (layers_[i]) layers_[i]->SetThicknessUnits(units);
}

CHTResistance* CPipe::HTResistance(int16_t index) const {
  if (index < 0 || index > 6) return nullptr;
  return layers_[static_cast<size_t>(index)].get();
}

void CPipe::SetHTResistance(int16_t index, std::unique_ptr<CHTResistance> layer) {
  if (index < 0 || index > 6) return;
  layers_[static_cast<size_t>(index)].reset();
  layers_[static_cast<size_t>(index)] = std::move(layer);
  if (index == 1 || index == 6) UpdateConvectionCoefficients(index);
}

int16_t CPipe::HTResistanceOrder(int16_t index) const {
  if (index < 1 || index > 6) return 0;
  return layerOrder_[static_cast<size_t>(index)];
}

void CPipe::SetHTResistanceOrder(int16_t index, int16_t value) {
  if (index < 1 || index > 6) return;
  layerOrder_[static_cast<size_t>(index)] = value;
}

void CPipe::UpdateHTResistanceOrder() {
  layerOrder_[1] = 1;
  layerOrder_[2] = 2;
  for (int j = 3; j <= 5; ++j) {
    const CHTResistance* l = layers_[static_cast<size_t>(j)].get();
    if (l && l->InternalResistanceFlag) {
      layerOrder_[static_cast<size_t>(j)] = layerOrder_[2];
      layerOrder_[2] = j;
    } else {
      layerOrder_[static_cast<size_t>(j)] = j;
    }
  }
  layerOrder_[6] = 6;
}

void CPipe::ClearHTResistance(int16_t layer) {
  const UnitConverter* units = ctx_ ? ctx_->Units : nullptr;
  if (layer == 0) {
    for (size_t i = 1; i <= 6; ++i) layers_[i] = std::make_unique<CHTResistance>(units);
  } else if (layer >= 1 && layer <= 6) {
    layers_[static_cast<size_t>(layer)] = std::make_unique<CHTResistance>(units);
  }
}

}  // namespace korvi
