#pragma once
//! \brief Import of pipe sizes and types from a delimited text file: each row
//! names a material, a nominal size and a type with its dimensions; the
//! geometry, the units and the friction data set of the imported material
//! are chosen in the import window.  Rows become record lines that the
//! caller hands to the database line reader for the local user database.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvi {

class UnitConverter;

//! Text of a field that is missing (or written as this text): absent.
inline constexpr std::string_view kImportAbsentField = "999999";

//! What the import window sets.
struct MaterialImportSettings {
  int16_t Geometry = 0;
  //! 0 comma, 1 one blank, 2 tab.
  int16_t Delimiter = 0;
  std::string DiameterUnits = "inches";
  std::string NonCylinder1Units = "inches2";  //!< flow-area unit (geometry 2)
  std::string WallThicknessUnits = "inches";
  std::string FrictionDescription = "Standard";
  int16_t FrictionModel = 0;
  std::string FrictionValue;  //!< as typed, regional format
  std::string FrictionValueUnits = "inches";
};

//! The fields 1 to 6 of a row (trimmed line split at the delimiter; at most
//! six fields; a missing field holds kImportAbsentField).
std::array<std::string, 6> SplitImportRow(std::string_view line, int16_t delimiter);

//! The word that names the first invalid field of a row for the geometry
//! ("diameter", "wall thickness", "inner pipe OD", ...), or nothing when the
//! row is valid.
std::optional<std::string> CheckImportRow(int16_t geometry, const std::array<std::string, 6>& fields);

//! The question asked for an invalid row on line \p lineNumber.
std::string ImportRowQuestion(std::string_view word, int lineNumber, std::string_view applicationTitle);

//! The material record line built from the first row (friction data set of
//! the window).
std::string BuildImportMaterialLine(const MaterialImportSettings& settings, const std::array<std::string, 6>& row);

//! The type record line of a valid row.
std::string BuildImportTypeLine(const MaterialImportSettings& settings, const std::array<std::string, 6>& row,
                                const UnitConverter& units);

//! The instruction text of the window for a geometry.
std::string ImportInstructions(int16_t geometry);

//! Reads the rows of \p lines (the file's lines) and hands every record line
//! to \p addLine: the material line of a valid first row, then each valid
//! row's type line.  For an invalid row \p askContinue gets the question and
//! returns True to skip the row and go on, False to stop.  Returns the
//! number of rows imported.
int ImportMaterialRows(const std::vector<std::string>& lines, const MaterialImportSettings& settings,
                       const UnitConverter& units, std::string_view applicationTitle,
                       const std::function<void(const std::string&)>& addLine,
                       const std::function<bool(const std::string&)>& askContinue);

}  // namespace korvi
