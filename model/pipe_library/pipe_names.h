#pragma once
//! \brief Names and small rules of the pipe library shared by the pipe
//! object, the library classes and their windows: geometry, friction model
//! and physical-property names, the record field count and the schedule
//! match of type names.

#include <cstdint>
#include <string>
#include <string_view>

namespace korvi {

//! Cross-section geometry codes of a pipe material.
namespace PipeGeometry {
inline constexpr int16_t CylindricalPipe = 0;
inline constexpr int16_t CylindricalAnnulus = 1;
inline constexpr int16_t NoncylindricalPipe = 2;
inline constexpr int16_t HelicalTube = 3;
inline constexpr int16_t RectangularDuct = 4;
}  // namespace PipeGeometry

//! Friction model codes of a friction data set.
namespace FrictionModelCode {
inline constexpr int16_t AbsoluteRoughness = 0;
inline constexpr int16_t RelativeRoughness = 1;
inline constexpr int16_t HydraulicallySmooth = 2;
inline constexpr int16_t HazenWilliams = 3;
inline constexpr int16_t ExplicitFrictionFactor = 4;
inline constexpr int16_t MITCrudeOil = 5;
inline constexpr int16_t MillerTurbulent = 6;
inline constexpr int16_t Frictionless = 7;
inline constexpr int16_t Weymouth = 8;
inline constexpr int16_t Panhandle = 9;
}  // namespace FrictionModelCode

//! Levels of the material tree; also the origin level of a data set.
namespace MstLevel {
inline constexpr int16_t Material = 0;
inline constexpr int16_t Size = 1;
inline constexpr int16_t Type = 2;
//! Filter value meaning "every level" / "every database".
inline constexpr int16_t Any = -1;
}  // namespace MstLevel

//! "Cylindrical Annulus" for 1, ... "Cylindrical Pipe" for 0 and any other code.
std::string GetPipeGeometryName(int16_t geometry);
//! "Absolute Roughness" for 0 ... "Panhandle" for 9; empty for other codes.
std::string GetFrictionModelName(int16_t model);
//! Friction models offered in lists, in list order (0, 1, 2, 4, 7, 8, 9).
inline constexpr int16_t kListedFrictionModels[] = {0, 1, 2, 4, 7, 8, 9};
//! Long ("Density") or short ("Rho") name of material property 0 to 4;
//! empty for another index.
std::string GetMaterialPropertyName(int16_t property, bool shortForm);
//! Long or short name of insulation property 0 to 2; empty otherwise.
std::string GetInsulationPropertyName(int16_t property, bool shortForm);
//! Position of the friction block in a record line: 10 for geometry 0,
//! 14 for any other geometry.
int16_t GetMSTLineFieldCount(int16_t geometry);
//! True when \p candidate (upper-cased by the caller) matches \p given (also
//! upper-cased): equal, or given "STD"/"XXS" and candidate beginning with it,
//! or given "XS" and candidate beginning with "XS" and holding no "XXS".
bool IsScheduleTypeMatch(std::string_view given, std::string_view candidate);

}  // namespace korvi
