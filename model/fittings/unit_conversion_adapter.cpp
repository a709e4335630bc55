#include "model/fittings/unit_conversion_adapter.h"

#include "units/unit_converter.h"
#include "units/unit_lists.h"
#include "units/unit_state.h"

namespace korvi {

int16_t UnitConverterView::GetFamilyIndexOfUnit(const std::string& unit) const {
  return korvi::GetFamilyIndexOfUnit(state_, unit);
}

std::string UnitConverterView::BaseUnit(int16_t family) const {
  if (family < 0 || family >= UnitFamilyIndex::Count) return {};
  return state_.Family(family).BaseUnit;
}

float UnitConverterView::GetUnitConversionFactor(int16_t family, const std::string& fromUnit,
                                                 const std::string& toUnit) const {
  return converter_.GetUnitConversionFactor(family, fromUnit, toUnit);
}

float UnitConverterView::ConvertPressure(float value, const std::string& fromUnit, const std::string& toUnit) const {
  return converter_.ConvertPressure(value, fromUnit, toUnit);
}

float UnitConverterView::ConvertTemperature(float value, const std::string& fromUnit,
                                            const std::string& toUnit) const {
  return converter_.ConvertTemperature(value, fromUnit, toUnit);
}

}  // namespace korvi
