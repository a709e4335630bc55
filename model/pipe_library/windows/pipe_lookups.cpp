#include "model/pipe_library/windows/pipe_lookups.h"

#include "common/text/number_conversion.h"
#include "model/pipe_library/windows/material_entry.h"
#include "model/pipe_library/pipe_material.h"
#include "model/pipe_library/pipe_names.h"
#include "units/unit_converter.h"

namespace korvi {

int16_t ChooseLookupType(const CPipeSize& size, std::string_view materialText, std::string_view rememberedType) {
  for (int t = 1; t <= size.NumTypes(); ++t) {
    if (size.PipeType(t)->Name == rememberedType) return t;
  }
  if (materialText == "Steel") {
    for (int t = 1; t <= size.NumTypes(); ++t) {
      if (size.PipeType(t)->Name == "STD") return t;
    }
  }
  return size.NumTypes() > 0 ? 1 : 0;
}

LookupDiameter LookupDiameterText(const CPipeType& type, int16_t geometry, std::string_view diameterUnits,
                                  const UnitConverter& units) {
  LookupDiameter result;
  if (geometry != PipeGeometry::CylindricalAnnulus && geometry != PipeGeometry::NoncylindricalPipe &&
      geometry != PipeGeometry::RectangularDuct) {
    result.Text = SingleToText(type.ID);
    return result;
  }
  static const char* const kNames[5][2] = {{"", ""},
                                           {"Outer Pipe ID", "Inner Pipe OD"},
                                           {"Flow Area", "Wetted Perimeter"},
                                           {"", ""},
                                           {"Duct Width", "Duct Height"}};
  if (!(type.NonCylinder1 > 0)) {
    result.Message = std::string("A ") + kNames[geometry][0] + " less than or equal to 0 is not allowed." +
                     " Please enter a new " + kNames[geometry][0] + ".";
    return result;
  }
  if (!(type.NonCylinder2 > 0)) {
    result.Message = std::string("A ") + kNames[geometry][1] + " less than or equal to 0 is not allowed." +
                     " Please enter a new " + kNames[geometry][1] + ".";
    return result;
  }
  const float a = type.NonCylinder1 * (geometry == PipeGeometry::NoncylindricalPipe
                                           ? units.AreaToSqFeetFactor(type.NonCylinder1Units)
                                           : units.LengthToFeetFactor(type.NonCylinder1Units));
  const float b = type.NonCylinder2 * units.LengthToFeetFactor(type.NonCylinder2Units);
  if (geometry == PipeGeometry::CylindricalAnnulus && b >= a) {
    result.Message = "Outer Pipe inner diameter must be greater than the Inner Pipe outer diameter.";
    return result;
  }
  result.Text = HydraulicDiameterText(HydraulicDiameterFeet(geometry, a, b) * units.FeetToLengthFactor(diameterUnits));
  return result;
}

bool CanCalculateDensity(std::string_view insideDiameter, std::string_view outsideDiameter,
                         std::string_view unitWeight) {
  return TextToSingle(insideDiameter) > 0 && TextToSingle(outsideDiameter) > 0 && TextToSingle(unitWeight) > 0;
}

std::optional<float> DensityFromUnitWeight(float insideFeet, float outsideFeet, float weightLbmPerFt) {
  if (insideFeet >= outsideFeet) return std::nullopt;
  const double od = outsideFeet;
  const double id = insideFeet;
  const float area = static_cast<float>((od * od - id * id) * (3.1415927f / 4.0f));
  return weightLbmPerFt / area;
}

std::optional<float> DensityFromUnitWeight(const UnitConverter& units, float inside, float outside,
                                           std::string_view diameterUnits, float weight,
                                           std::string_view weightUnits, std::string_view densityUnits) {
  const float toFeet = units.LengthToFeetFactor(diameterUnits);
  const std::optional<float> rho = DensityFromUnitWeight(inside * toFeet, outside * toFeet,
                                                         weight * units.WeightPerLengthToLbmPerFtFactor(weightUnits));
  if (!rho) return std::nullopt;
  return *rho * units.LbmPerCuFtToDensityFactor(densityUnits);
}

}  // namespace korvi
