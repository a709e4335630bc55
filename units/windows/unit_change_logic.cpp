#include "units/windows/unit_change_logic.h"

#include "units/unit_codes.h"
#include "units/unit_converter.h"

namespace korvi {

double ConvertColumnValue(const UnitConverter& converter, int family, float value, std::string_view oldUnit,
                          std::string_view newUnit, float factor) {
  switch (family) {
    case UnitFamilyIndex::Pressure:
    case UnitFamilyIndex::PressureDiff:
    case UnitFamilyIndex::PressureAbs: return converter.ConvertPressure(value, oldUnit, newUnit);
    case UnitFamilyIndex::Temperature: return converter.ConvertTemperature(value, oldUnit, newUnit);
    default: return static_cast<double>(value) * static_cast<double>(factor);
  }
}

bool ColumnNeedsRowDensity(int family, int fluidPropertyMethod, bool concentrationBalance,
                           std::string_view oldUnit, std::string_view newUnit) {
  if (family != UnitFamilyIndex::MassFlow) return false;
  if (fluidPropertyMethod != 2 && fluidPropertyMethod != 3) return false;
  if (!concentrationBalance) return false;
  return UnitConverter::IsStandardFlowUnit(oldUnit) || UnitConverter::IsStandardFlowUnit(newUnit);
}

}  // namespace korvi
