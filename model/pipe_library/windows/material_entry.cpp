#include "model/pipe_library/windows/material_entry.h"

#include "common/text/field_encoding.h"
#include "common/text/number_conversion.h"
#include "common/text/not_specified.h"
#include "common/text/number_pattern.h"
#include "model/pipe_library/pipe_library.h"
#include "model/pipe_library/pipe_names.h"
#include "units/unit_converter.h"

namespace korvi {

float HydraulicDiameterFeet(int16_t geometry, float a, float b) {
  switch (geometry) {
    case PipeGeometry::CylindricalAnnulus:
      return b >= a ? -1.0f : a - b;
    case PipeGeometry::NoncylindricalPipe:
      return 4.0f * a / b;
    case PipeGeometry::RectangularDuct:
      return 2.0f * a * b / (a + b);
    default:
      return -1.0f;
  }
}

std::string HydraulicDiameterText(float value) {
  return FormatSinglePattern(value, value < 0.001f ? "0.000E+00" : "0.#####");
}

std::string ConvertDiameterText(std::string_view text, int16_t geometry, std::string_view fromUnits,
                                std::string_view toUnits, const UnitConverter& units) {
  const bool computed = geometry == PipeGeometry::CylindricalAnnulus || geometry == PipeGeometry::NoncylindricalPipe ||
                        geometry == PipeGeometry::RectangularDuct;
  if (text.empty() || !computed) return std::string(text);
  if (fromUnits.empty() || toUnits.empty()) return std::string();
  return SingleToText(TextToSingle(text) * units.LengthToFeetFactor(fromUnits) * units.FeetToLengthFactor(toUnits));
}

std::string HelicalTubeMessage(std::string_view tubeText, std::string_view tubeUnits, std::string_view coilText,
                               std::string_view coilUnits, const UnitConverter& units) {
  if (tubeText.empty() || coilText.empty()) return std::string();
  const float tube = TextToSingle(tubeText) * units.LengthToFeetFactor(tubeUnits);
  const float coil = TextToSingle(coilText) * units.LengthToFeetFactor(coilUnits);
  if (coil > tube) return std::string();
  return "A tube diameter greater than a coil diameter is not physically meaningful. Please"
         " select a tube diameter that is smaller than the coil diameter.";
}

HydraulicDiameterEntry EntryHydraulicDiameter(const MstEntries& e, const UnitConverter& units) {
  HydraulicDiameterEntry result;
  const int16_t g = e.Geometry;
  if (g != PipeGeometry::CylindricalAnnulus && g != PipeGeometry::NoncylindricalPipe &&
      g != PipeGeometry::RectangularDuct) {
    return result;
  }
  if (e.NonCylinder1.empty() || e.NonCylinder2.empty()) return result;
  static const char* const kNames[5][2] = {{"", ""},
                                           {"Outer Pipe ID", "Inner Pipe OD"},
                                           {"Flow Area", "Wetted Perimeter"},
                                           {"", ""},
                                           {"Duct Width", "Duct Height"}};
  const float v1 = TextToSingle(e.NonCylinder1);
  const float v2 = TextToSingle(e.NonCylinder2);
  for (int i = 0; i < 2; ++i) {
    if (!((i == 0 ? v1 : v2) > 0)) {
      result.Message = std::string("A ") + kNames[g][i] + " less than or equal to 0 is not allowed. Please enter a new " +
                       kNames[g][i] + ".";
      return result;
    }
  }
  const float a = v1 * (g == PipeGeometry::NoncylindricalPipe ? units.AreaToSqFeetFactor(e.NonCylinder1Units)
                                                               : units.LengthToFeetFactor(e.NonCylinder1Units));
  const float b = v2 * units.LengthToFeetFactor(e.NonCylinder2Units);
  if (g == PipeGeometry::CylindricalAnnulus && b >= a) {
    result.Message = "Outer Pipe inner diameter must be greater than the Inner Pipe outer diameter.";
    return result;
  }
  result.Text = HydraulicDiameterText(HydraulicDiameterFeet(g, a, b) * units.FeetToLengthFactor(e.DiameterUnits));
  return result;
}

bool FrictionModelNeedsValue(int16_t model) { return model == 0 || model == 1 || model == 3 || model == 4; }

namespace {

bool CheckApplies(int16_t mode, int16_t geometry, int check) {
  const bool roundDiameter = geometry == PipeGeometry::CylindricalPipe || geometry == PipeGeometry::HelicalTube;
  switch (mode) {
    case MstEntryMode::NewMaterial:
      return true;
    case MstEntryMode::NewSize:
      return check == 2 || check == 3 || check == 5 || check == 10 || (check == 4 && roundDiameter);
    case MstEntryMode::NewType:
      return check == 3 || check == 5 || check == 11 || (check == 4 && roundDiameter);
    case MstEntryMode::EditType:
      return check == 3 || check == 5 || (check == 4 && roundDiameter);
    case MstEntryMode::FrictionDataSet:
      return check == 6 || check == 7 || check == 8;
    default:
      return false;
  }
}

}  // namespace

namespace {

//! The size of the entries' material and size names; null when either is
//! not in the library.
const CPipeSize* EnteredSize(const MstEntries& e, const PipeLibrary& library) {
  const CPipeMaterial* m = library.PipeMaterial(library.GetPipeMaterialIndex(e.Material));
  return m ? m->PipeSize(m->GetSizeIndex(e.Size)) : nullptr;
}

//! True when the entries' size already has a type of the entered name,
//! letter case ignored (schedule groups do not count here).
bool TypeNameInUse(const MstEntries& e, const PipeLibrary& library) {
  const CPipeSize* size = EnteredSize(e, library);
  if (size == nullptr) return false;
  const std::string given = UpperCase1252(TrimSpaces(e.Type));
  for (int16_t t = 1; t <= size->NumTypes(); ++t) {
    if (UpperCase1252(size->PipeType(t)->Name) == given) return true;
  }
  return false;
}

}  // namespace

MstEntryCheck CheckMstEntries(int16_t mode, const MstEntries& e, const PipeLibrary& library) {
  const int16_t geometry = mode == MstEntryMode::NewMaterial ? e.Geometry : e.Geometry < 0 ? 0 : e.Geometry;
  auto fails = [&](int check, bool failed, std::string message) -> MstEntryCheck {
    if (CheckApplies(mode, geometry, check) && failed) return {check, std::move(message)};
    return {};
  };
  const MstEntryCheck checks[] = {
      fails(1, e.Material.empty(), "No Material name was entered."),
      fails(2, e.Size.empty(), "No Size name was entered."),
      fails(3, e.Type.empty(), "No Type name was entered."),
      fails(4, !(TextToSingle(e.Diameter) > 0), "Valid Diameter was not entered."),
      fails(5, !e.WallThickness.empty() && !(TextToSingle(e.WallThickness) > 0),
            "Valid Wall Thickness was not entered."),
      fails(6, TextToSingle(e.FrictionValue) < 0, "Valid Roughness was not entered."),
      fails(7, e.FrictionDescription.empty(), "No Friction Data Set Description was entered."),
      fails(8, e.FrictionValue.empty() && FrictionModelNeedsValue(e.FrictionModel),
            "No Friction Value data was entered."),
      // A new material's name is checked whatever its friction model, so that
      // a new material never merges silently into an existing one.
      fails(9, library.GetPipeMaterialIndex(e.Material) > 0,
            "'" + e.Material + "' is already in use as a Pipe Material Name. Please specify a different Name."),
      // A new size or type never joins an existing one of the same name
      // (letter case ignored, as every look-up by name ignores it).
      fails(10, !e.Size.empty() && EnteredSize(e, library) != nullptr,
            "'" + e.Size + "' is already in use as a Size Name. Please specify a different Name."),
      fails(11, !e.Type.empty() && TypeNameInUse(e, library),
            "'" + e.Type + "' is already in use as a Type Name. Please specify a different Name."),
  };
  for (const MstEntryCheck& c : checks) {
    if (!c.Passed()) return c;
  }
  return {};
}

std::string BuildMSTDataString(const MstEntries& e, int16_t level, bool includeDimensions, bool includeFriction,
                               bool includeInsulation) {
  auto name = [](const std::string& text) { return BlankOutCommasAndLineBreaks(text); };
  auto number = [](const std::string& text) { return BlankOutCommasAndLineBreaks(StandardizeDecimalPoint(text)); };
  const int16_t g = e.Geometry;
  std::string line = IntegerToText(g) + "," + name(e.Material);
  line += "," + (level == 1 || level == 2 || level == -1 ? name(e.Size) : std::string());
  line += "," + (level == 2 || level == -1 ? name(e.Type) : std::string());
  line += includeDimensions ? "," + number(e.Diameter) + "," + e.DiameterUnits : ",,";
  line += includeDimensions && !e.WallThickness.empty() ? "," + number(e.WallThickness) + "," + e.WallThicknessUnits
                                                        : ",,";
  line += "," + IntegerToText(GetMSTLineFieldCount(g));
  if (g != 0) {
    line += includeDimensions ? "," + number(e.NonCylinder1) + "," + e.NonCylinder1Units + "," +
                                    number(e.NonCylinder2) + "," + e.NonCylinder2Units
                              : ",,,,";
  }
  line += includeFriction ? ",,1," + name(e.FrictionDescription) + "," + IntegerToText(e.FrictionModel) + "," +
                                number(e.FrictionValue) + "," + e.FrictionValueUnits
                          : ",,0";
  line += includeInsulation ? "," + IntegerToText(e.InsulationVersion) + ",,1," + name(e.InsulationDescription) +
                                  "," + e.InsulationMaterial + "," + number(e.InsulationThickness) + "," +
                                  e.InsulationThicknessUnits
                            : ",1,,0";
  return line;
}

}  // namespace korvi
