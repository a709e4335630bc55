#include "model/pipe_library/pipe_names.h"

namespace korvi {

std::string GetPipeGeometryName(int16_t geometry) {
  switch (geometry) {
    case PipeGeometry::CylindricalAnnulus: return "Cylindrical Annulus";
    case PipeGeometry::NoncylindricalPipe: return "Noncylindrical Pipe";
    case PipeGeometry::HelicalTube: return "Helical Tube";
    case PipeGeometry::RectangularDuct: return "Rectangular Duct";
    default: return "Cylindrical Pipe";
  }
}

std::string GetFrictionModelName(int16_t model) {
  switch (model) {
    case 0: return "Absolute Roughness";
    case 1: return "Relative Roughness";
    case 2: return "Hydraulically Smooth";
    case 3: return "Hazen-Williams Factor";
    case 4: return "Explicit Friction Factor";
    case 5: return "MIT Equation - Crude Oil";
    case 6: return "Miller Turbulent";
    case 7: return "Frictionless";
    case 8: return "Weymouth";
    case 9: return "Panhandle";
    default: return "";
  }
}

std::string GetMaterialPropertyName(int16_t property, bool shortForm) {
  static const char* const kLong[] = {"Density", "Thermal Conductivity", "Specific Heat",
                                      "Bulk Modulus of Elasticity", "Poisson Ratio"};
  static const char* const kShort[] = {"Rho", "k", "Cp", "E", "mu"};
  if (property < 0 || property > 4) return "";
  return shortForm ? kShort[property] : kLong[property];
}

std::string GetInsulationPropertyName(int16_t property, bool shortForm) {
  if (property < 0 || property > 2) return "";
  return GetMaterialPropertyName(property, shortForm);
}

int16_t GetMSTLineFieldCount(int16_t geometry) { return geometry == 0 ? 10 : 14; }

bool IsScheduleTypeMatch(std::string_view given, std::string_view candidate) {
  if (given == candidate) return true;
  auto startsWith = [&](std::string_view prefix) { return candidate.substr(0, prefix.size()) == prefix; };
  if (given == "STD") return startsWith("STD");
  if (given == "XXS") return startsWith("XXS");
  if (given == "XS") return startsWith("XS") && candidate.find("XXS") == std::string_view::npos;
  return false;
}

}  // namespace korvi
