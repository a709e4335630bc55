#include "fluids/steam/steam_units.h"

#include "common/support/app_context.h"
#include "units/reference_densities.h"
#include "units/unit_converter.h"
#include "units/unit_state.h"

namespace korvi::steam {

struct UnitConverterSteamUnits::Owned {
  explicit Owned(const AppContext* app) : converter(app ? *app : silent, state, densities) {}
  AppContext silent;
  UnitState state;
  ReferenceDensities densities;
  UnitConverter converter;
};

UnitConverterSteamUnits::UnitConverterSteamUnits(const UnitConverter& converter) : converter_(&converter) {}

UnitConverterSteamUnits::UnitConverterSteamUnits(const AppContext* app)
    : owned_(std::make_unique<Owned>(app)), converter_(&owned_->converter) {}

UnitConverterSteamUnits::~UnitConverterSteamUnits() = default;

float UnitConverterSteamUnits::ConvertPressure(float value, const std::string& from, const std::string& to) {
  return converter_->ConvertPressure(value, from, to);
}
float UnitConverterSteamUnits::ConvertTemperature(float value, const std::string& from, const std::string& to) {
  return converter_->ConvertTemperature(value, from, to);
}
float UnitConverterSteamUnits::EnthalpyToBtuPerLbmFactor(const std::string& unit) {
  return converter_->EnthalpyToBtuPerLbmFactor(unit);
}
float UnitConverterSteamUnits::BtuPerLbmToEnthalpyFactor(const std::string& unit) {
  return converter_->BtuPerLbmToEnthalpyFactor(unit);
}
float UnitConverterSteamUnits::DensityToLbmPerCuFtFactor(const std::string& unit) {
  return converter_->DensityToLbmPerCuFtFactor(unit);
}
float UnitConverterSteamUnits::LbmPerCuFtToDensityFactor(const std::string& unit) {
  return converter_->LbmPerCuFtToDensityFactor(unit);
}
float UnitConverterSteamUnits::SpecificHeatToBtuPerLbmRFactor(const std::string& unit) {
  return converter_->SpecificHeatToBtuPerLbmRFactor(unit);
}
float UnitConverterSteamUnits::BtuPerLbmRToSpecificHeatFactor(const std::string& unit) {
  return converter_->BtuPerLbmRToSpecificHeatFactor(unit);
}
float UnitConverterSteamUnits::PercentToDecimalFactor(const std::string& unit) {
  return converter_->PercentToDecimalFactor(unit);
}

}  // namespace korvi::steam
