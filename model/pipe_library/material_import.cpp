#include "model/pipe_library/material_import.h"

#include "common/files/field_reader.h"
#include "common/text/field_encoding.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "model/pipe_library/windows/material_entry.h"
#include "model/pipe_library/pipe_names.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {

int32_t DelimiterKind(int16_t delimiter) {
  switch (delimiter) {
    case 1: return SepType::Blank;
    case 2: return SepType::Tab;
    default: return SepType::Comma;
  }
}

bool Present(const std::string& field) { return field != kImportAbsentField; }
float Value(const std::string& field) { return TextToSingle(field); }
std::string Number(float value) { return SingleToFileText(value); }

}  // namespace

std::array<std::string, 6> SplitImportRow(std::string_view line, int16_t delimiter) {
  std::array<std::string, 6> fields;
  fields.fill(std::string(kImportAbsentField));
  const std::string text = TrimSpaces(line);
  int32_t position = 1;
  for (std::string& field : fields) {
    std::string f;
    int16_t status = 0;
    GetNextField(text, position, DelimiterKind(delimiter), f, status, false);
    if (status == FieldStatus::OutOfText || status == FieldStatus::Error) break;
    // The field that ends the line is trimmed; the others are taken as they are.
    field = position > static_cast<int32_t>(text.size()) && (text.empty() || text.back() != GetDelimiter(DelimiterKind(delimiter))[0])
                ? TrimSpaces(f)
                : f;
  }
  return fields;
}

std::optional<std::string> CheckImportRow(int16_t geometry, const std::array<std::string, 6>& f) {
  static const char* const kFirstWord[] = {"diameter", "outer pipe ID", "flow area", "diameter", "duct width"};
  static const char* const kSecondWord[] = {"wall thickness", "inner pipe OD", "wetted perimeter", "coil diameter",
                                            "duct height"};
  const int g = geometry >= 0 && geometry <= 4 ? geometry : 0;
  if (!Present(f[3]) || !(Value(f[3]) > 0)) return std::string(kFirstWord[g]);
  if (g == 0) {
    if (Present(f[4]) && !(Value(f[4]) > 0)) return std::string(kSecondWord[0]);
  } else if (!Present(f[4]) || !(Value(f[4]) > 0)) {
    return std::string(kSecondWord[g]);
  }
  if (Present(f[5]) && !(Value(f[5]) > 0)) return std::string("wall thickness");
  return std::nullopt;
}

std::string ImportRowQuestion(std::string_view word, int lineNumber, std::string_view applicationTitle) {
  return "A negative or zero " + std::string(word) + " was detected in your input file on line " +
         std::to_string(lineNumber) + "." + " This entry will be discarded. Do you want " +
         std::string(applicationTitle) + " to continue " + " reading the file?";
}

std::string BuildImportMaterialLine(const MaterialImportSettings& s, const std::array<std::string, 6>& row) {
  const std::string description = BlankOutCommasAndLineBreaks(s.FrictionDescription);
  return IntegerToText(s.Geometry) + "," + BlankOutCommasAndLineBreaks(row[0]) + ",,,,,,," +
         IntegerToText(GetMSTLineFieldCount(0)) + "," + description + ",1," + description + "," +
         IntegerToText(s.FrictionModel) + "," + StandardizeDecimalPoint(s.FrictionValue) + "," +
         s.FrictionValueUnits;
}

std::string BuildImportTypeLine(const MaterialImportSettings& s, const std::array<std::string, 6>& row,
                                const UnitConverter& units) {
  const int16_t g = s.Geometry;
  const float first = Value(row[3]);
  const float second = Value(row[4]);
  float diameter = first;
  if (g == PipeGeometry::CylindricalAnnulus || g == PipeGeometry::NoncylindricalPipe ||
      g == PipeGeometry::RectangularDuct) {
    const float a = first * (g == PipeGeometry::NoncylindricalPipe ? units.AreaToSqFeetFactor(s.NonCylinder1Units)
                                                                   : units.LengthToFeetFactor(s.DiameterUnits));
    const float b = second * units.LengthToFeetFactor(s.DiameterUnits);
    diameter = HydraulicDiameterFeet(g, a, b) * units.FeetToLengthFactor(s.DiameterUnits);
  }
  const std::string& wallField = g == 0 ? row[4] : row[5];
  const bool wall = Present(wallField) && Value(wallField) > 0;

  std::string line = IntegerToText(g) + "," + BlankOutCommasAndLineBreaks(row[0]) + "," +
                     BlankOutCommasAndLineBreaks(row[1]) + "," + BlankOutCommasAndLineBreaks(row[2]) + "," +
                     Number(diameter) + "," + s.DiameterUnits + "," + (wall ? Number(Value(wallField)) : "") + "," +
                     (wall ? s.WallThicknessUnits : "") + "," + IntegerToText(GetMSTLineFieldCount(g));
  if (g != 0) {
    if (g == PipeGeometry::HelicalTube) {
      line += "," + Number(second) + "," + s.DiameterUnits + ",0,";
    } else {
      line += "," + Number(first) + "," + (g == PipeGeometry::NoncylindricalPipe ? s.NonCylinder1Units : s.DiameterUnits) +
              "," + Number(second) + "," + s.DiameterUnits;
    }
  }
  return line + ",,0";
}

std::string ImportInstructions(int16_t geometry) {
  static const char* const kLines[5][3] = {
      {"4) Inner Diameter", "5) Wall Thickness (optional)", nullptr},
      {"4) Outer Pipe ID", "5) Inner Pipe OD", "6) Wall Thickness (optional)"},
      {"4) Flow Area", "5) Wetted Perimeter", "6) Wall Thickness (optional)"},
      {"4) Inner Diameter", "5) Coil Diameter", "6) Wall Thickness (optional)"},
      {"4) Duct Width", "5) Duct Height", "6) Wall Thickness (optional)"},
  };
  const int g = geometry >= 0 && geometry <= 4 ? geometry : 0;
  std::string text =
      "Pipe material must be in the following order, with all elements in the same row:\r\n\r\n"
      "1) Material Name\r\n2) Nominal Size\r\n3) Type, Class or Schedule";
  for (const char* line : kLines[g]) {
    if (line) text += std::string("\r\n") + line;
  }
  return text;
}

int ImportMaterialRows(const std::vector<std::string>& lines, const MaterialImportSettings& settings,
                       const UnitConverter& units, std::string_view applicationTitle,
                       const std::function<void(const std::string&)>& addLine,
                       const std::function<bool(const std::string&)>& askContinue) {
  int imported = 0;
  int n = 0;
  for (const std::string& line : lines) {
    ++n;
    const std::array<std::string, 6> row = SplitImportRow(line, settings.Delimiter);
    if (const auto word = CheckImportRow(settings.Geometry, row)) {
      if (!askContinue(ImportRowQuestion(*word, n, applicationTitle))) break;
      continue;
    }
    if (n == 1) addLine(BuildImportMaterialLine(settings, row));
    addLine(BuildImportTypeLine(settings, row, units));
    ++imported;
  }
  return imported;
}

}  // namespace korvi
