#pragma once
//! \brief The logic behind two small windows of the pipe library: the
//! nominal diameter look-up (which type to select for a size and which
//! diameter text to hand back) and the weight-to-density conversion (a pipe
//! material's density from the weight per length of one pipe).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvi {

class CPipeSize;
class CPipeType;
class UnitConverter;

//! Position of the type to select after a size is chosen: the type named
//! exactly \p rememberedType, else "STD" when the material list shows exactly
//! "Steel", else the first type; 0 for a size without types.
int16_t ChooseLookupType(const CPipeSize& size, std::string_view materialText, std::string_view rememberedType);

//! The diameter a look-up hands back for a type of geometry \p geometry, in
//! \p diameterUnits: the stored ID as text for geometries 0 and 3 (then in its
//! own IDUnits); for 1, 2 and 4 the hydraulic diameter computed from the two
//! dimensions.  Message is set (and Text empty) when the dimensions do not
//! give a diameter.
struct LookupDiameter {
  std::string Text;
  std::string Message;
};
LookupDiameter LookupDiameterText(const CPipeType& type, int16_t geometry, std::string_view diameterUnits,
                                  const UnitConverter& units);

//! Message of the conversion window when the inside diameter is not below
//! the outside diameter.
inline constexpr std::string_view kOutsideDiameterMessage =
    "Pipe Outside Diameter must be greater than the Inside Diameter.";

//! The Calculate button is available when all three entries read above 0.
bool CanCalculateDensity(std::string_view insideDiameter, std::string_view outsideDiameter,
                         std::string_view unitWeight);

//! rho = W / (pi/4 (OD^2 - ID^2)) [lbm/ft3] from diameters [ft] and a weight
//! per length [lbm/ft]; nothing when ID >= OD.  Squares in double precision,
//! the area and the density in single precision.
std::optional<float> DensityFromUnitWeight(float insideFeet, float outsideFeet, float weightLbmPerFt);

//! The same with unit names: the diameters in \p diameterUnits, the weight in
//! \p weightUnits, the result in \p densityUnits.
std::optional<float> DensityFromUnitWeight(const UnitConverter& units, float inside, float outside,
                                           std::string_view diameterUnits, float weight,
                                           std::string_view weightUnits, std::string_view densityUnits);

}  // namespace korvi
