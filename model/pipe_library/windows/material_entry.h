#pragma once
//! \brief The logic behind the material, size and type entry dialog and the
//! windows that show a type's cross-section: the hydraulic diameter of the
//! non-cylindrical geometries, its display text, the OK checks of the entries
//! and the record line the dialog builds from them.
//!
//! The dialog itself (ui/windows/) only moves texts between its controls and
//! an MstEntries value; everything it decides is here.

#include <cstdint>
#include <string>
#include <string_view>

namespace korvi {

class PipeLibrary;

//! Hydraulic diameter [ft] from the two cross-section dimensions in feet (the
//! flow area of geometry 2 in ft2): annulus \p a - \p b (-1 when b >= a),
//! non-cylindrical pipe 4a/b, rectangular duct 2ab/(a+b); -1 for other
//! geometries.  Single-precision arithmetic.
float HydraulicDiameterFeet(int16_t geometry, float a, float b);

//! A computed hydraulic diameter as the windows show it: "0.000E+00" below
//! 0.001, else "0.#####" (regional decimal symbol).
std::string HydraulicDiameterText(float value);

//! Modes of the entry dialog (the values its callers pass).
namespace MstEntryMode {
inline constexpr int16_t EditType = 2;
inline constexpr int16_t FrictionDataSet = 4;
inline constexpr int16_t InsulationDataSet = 5;
inline constexpr int16_t NewMaterial = 7;
inline constexpr int16_t NewSize = 8;
inline constexpr int16_t NewType = 9;
}  // namespace MstEntryMode

//! The entries of the dialog, as typed (numbers as text in the regional
//! format) and as chosen in its lists.
struct MstEntries {
  int16_t Geometry = 0;  //!< the selected geometry (0 when none is selected)
  std::string Material;
  std::string Size;
  std::string Type;
  std::string Diameter;
  std::string DiameterUnits;
  std::string WallThickness;
  std::string WallThicknessUnits;
  std::string NonCylinder1;
  std::string NonCylinder1Units;
  std::string NonCylinder2;
  std::string NonCylinder2Units;
  std::string FrictionDescription;
  int16_t FrictionModel = 0;  //!< the selected model (0 when none is selected)
  std::string FrictionValue;
  std::string FrictionValueUnits;
  int16_t InsulationVersion = 1;  //!< Version of the chosen insulation material (1 when none)
  std::string InsulationDescription;
  std::string InsulationMaterial;
  std::string InsulationThickness;
  std::string InsulationThicknessUnits;
};

class UnitConverter;

//! The diameter text after the diameter units changed from \p fromUnits to
//! \p toUnits: a computed hydraulic diameter (geometries 1, 2, 4) is
//! converted (empty when either unit name is empty); a typed diameter
//! (geometries 0, 3) stays and is read in the new units.
std::string ConvertDiameterText(std::string_view text, int16_t geometry, std::string_view fromUnits,
                                std::string_view toUnits, const UnitConverter& units);

//! Message refusing a helical tube whose tube diameter is not below its coil
//! diameter (both in their units); empty when the pair is acceptable or a
//! box is empty.
std::string HelicalTubeMessage(std::string_view tubeText, std::string_view tubeUnits, std::string_view coilText,
                               std::string_view coilUnits, const UnitConverter& units);

//! The dialog's hydraulic diameter from its two dimension boxes, in
//! \p entries.DiameterUnits: empty text for geometries 0 and 3 or an empty
//! box; a message for a dimension not above 0 or an annulus whose inner pipe
//! does not fit.
struct HydraulicDiameterEntry {
  std::string Text;
  std::string Message;
};
HydraulicDiameterEntry EntryHydraulicDiameter(const MstEntries& entries, const UnitConverter& units);

//! True for the friction models that take a value (0, 1, 3, 4).
bool FrictionModelNeedsValue(int16_t model);

//! Result of the OK checks: the number of the first failing check (0 when
//! all pass) and its message.
struct MstEntryCheck {
  int Check = 0;
  std::string Message;
  bool Passed() const { return Check == 0; }
};

//! The OK checks of the dialog in \p mode, in their order: names present,
//! diameter above 0 (geometries 0 and 3 outside a new material), wall
//! thickness above 0 when typed, friction value not negative, description
//! present, a value for the models that need one, and a new material's name
//! not yet in \p library (letter case ignored).
MstEntryCheck CheckMstEntries(int16_t mode, const MstEntries& entries, const PipeLibrary& library);

//! One material record line built from the entries: names up to \p level
//! (0 material, 1 size, 2 or -1 type), the dimensions, one friction data set
//! and one insulation data set when asked for.  Names and numbers have their
//! commas and line breaks blanked; numbers are written as typed with "." as
//! the decimal point.
std::string BuildMSTDataString(const MstEntries& entries, int16_t level, bool includeDimensions,
                               bool includeFriction, bool includeInsulation);

}  // namespace korvi
