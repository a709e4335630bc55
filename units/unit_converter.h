#pragma once
//! \brief Conversion of values between user units and the internal unit of
//! each unit family, by unit name: the factor operations of every family
//! with a pure multiplier, the factor between two units of one family,
//! gauge/absolute pressure and the temperature scales.
//!
//! Internal units: feet, ft2, ft3, ft/s, ft3/s, lbm/s, psia (psi for
//! differences), deg. R, lbm/ft3, Btu/s, Btu/lbm, seconds, hours (time long),
//! kW-hr (energy), U.S. Dollars, decimal fraction.
//!
//! Names: conversions trim leading and trailing blanks and ignore letter case
//! (the temperature-difference pair and DegRToTemperatureFactorAndOffset use
//! the name exactly as passed, still ignoring case).  Factors are evaluated
//! in double and returned as float.
//!
//! An unrecognised unit name never stops a conversion: the beep sounds, the
//! warning "An incorrect set of units was passed to the <quantity> conversion
//! routine. ..." goes through ShowMessage (to "BATCH.LOG" in batch runs) and
//! the documented fallback is returned (factor 1; for pressures and
//! temperatures the value as described at each operation).
//!
//! How other subsystems convert a value:
//! \code
//!   float ft   = value * conv.LengthToFeetFactor(unit);            // to internal
//!   float shown = ft * conv.FeetToLengthFactor(unit);              // from internal
//!   float psia = conv.ConvertPressure(value, unit, "psia");
//!   float degR = conv.ConvertTemperature(value, unit, "deg. R");
//!   float k    = conv.GetUnitConversionFactor(UnitFamilyIndex::Time, "seconds", "hours");
//!   float x    = conv.ToInternal(UnitFamilyIndex::MassFlow, value, "kg/hr");  // any family
//! \endcode

#include <cstdint>
#include <string>
#include <string_view>

#include "units/reference_densities.h"
#include "units/unit_codes.h"

namespace korvi {

struct AppContext;
struct UnitState;

class UnitConverter {
 public:
  //! Atmospheric pressure of a new model: 1 atm in psia.
  static constexpr float DefaultAtmosphericPressurePsia = 14.69598f;

  //! \p app supplies the message routine (messages and batch log), \p state
  //! the unit families (monetary custom units, pressure unit names, unit
  //! availability), \p densities the reference densities of the standard and
  //! normal flow units.  All three must outlive the converter.
  UnitConverter(const AppContext& app, const UnitState& state, const ReferenceDensities& densities);

  // ---------------------------------------------------------- atmosphere

  //! Reads the model's atmospheric pressure [psia] from \p psia at every
  //! gauge conversion (the system properties record binds its field here).
  //! nullptr goes back to the converter's own value.
  void BindAtmosphericPressure(const float* psia);
  //! Sets the converter's own value [psia] (used while nothing is bound).
  void SetAtmosphericPressurePsia(float psia) { ownAtmosphere_ = psia; }
  //! The atmospheric pressure gauge units are measured from [psia].
  float AtmosphericPressurePsia() const { return atmosphere_ ? *atmosphere_ : ownAtmosphere_; }

  // ---------------------------------------------------------- generic access

  //! True for the families that have factor operations (all but 6, 7, 12,
  //! 31, 32, 33 and 36).
  static bool HasFactorOperations(int family);
  //! True for the factor families that also have a from-internal operation
  //! (all factor families but 18, 23, 27, 30 and 35).
  static bool HasFromInternalOperation(int family);

  //! The to-internal factor of \p unit in a factor family (the family's
  //! named operation).  1 without a message for a family without factors.
  float ToInternalFactor(int family, std::string_view unit) const;
  //! The from-internal factor of \p unit in a factor family.  For a family
  //! with a to-internal operation only, the reciprocal of that factor.
  float FromInternalFactor(int family, std::string_view unit) const;

  //! \p value in \p unit of \p family converted to the internal unit:
  //! pressures (6, 12) to psia, temperatures (7) to deg. R, families without
  //! conversions (31, 32, 33, 36) unchanged, every other family multiplied by
  //! its to-internal factor.  Undefined-value markers pass unchanged.
  float ToInternal(int family, float value, std::string_view unit) const;
  //! The reverse of ToInternal.
  float FromInternal(int family, float value, std::string_view unit) const;

  // ---------------------------------------------------------- factor operations

  float LengthToFeetFactor(std::string_view unit) const;
  float FeetToLengthFactor(std::string_view unit) const;
  float AreaToSqFeetFactor(std::string_view unit) const;
  float SqFeetToAreaFactor(std::string_view unit) const;
  float VolumeToCuFeetFactor(std::string_view unit) const;
  float CuFeetToVolumeFactor(std::string_view unit) const;
  float VelocityToFeetPerSecFactor(std::string_view unit) const;
  float FeetPerSecToVelocityFactor(std::string_view unit) const;
  float VolumeFlowToCuFtPerSecFactor(std::string_view unit) const;
  float CuFtPerSecToVolumeFlowFactor(std::string_view unit) const;
  //! Standard and normal volumetric flow units multiply by the reference
  //! densities (0 until the solver has set them).
  float MassFlowToLbmPerSecFactor(std::string_view unit) const;
  //! The reciprocal of MassFlowToLbmPerSecFactor; 0 for a standard or normal
  //! flow unit while its reference density is 0.
  float LbmPerSecToMassFlowFactor(std::string_view unit) const;
  //! "S.G. air" multiplies by StandardAirDensity (always 0).
  float DensityToLbmPerCuFtFactor(std::string_view unit) const;
  //! 0 for "S.G. air" (its reference density is never set).
  float LbmPerCuFtToDensityFactor(std::string_view unit) const;
  //! Power and heat rate (families 9 and 25).
  float PowerToBtuPerSecFactor(std::string_view unit) const;
  float BtuPerSecToPowerFactor(std::string_view unit) const;
  //! Pressure differences; "psi", "psia" and "psf", "psfa" are accepted
  //! beside the family's names.
  float PressureDiffToPsiFactor(std::string_view unit) const;
  float PsiToPressureDiffFactor(std::string_view unit) const;
  float PressureGradientToPsiPerFtFactor(std::string_view unit) const;
  float PsiPerFtToPressureGradientFactor(std::string_view unit) const;
  float HeatFluxToBtuPerSecSqFtFactor(std::string_view unit) const;
  float BtuPerSecSqFtToHeatFluxFactor(std::string_view unit) const;
  float ConductivityToBtuPerHrFtRFactor(std::string_view unit) const;
  float BtuPerHrFtRToConductivityFactor(std::string_view unit) const;
  float SpecificHeatToBtuPerLbmRFactor(std::string_view unit) const;
  float BtuPerLbmRToSpecificHeatFactor(std::string_view unit) const;
  float ConvectionToBtuPerHrSqFtRFactor(std::string_view unit) const;
  float BtuPerHrSqFtRToConvectionFactor(std::string_view unit) const;
  float ResistanceToSec2PerFt5Factor(std::string_view unit) const;
  float ViscosityToLbmPerSecFtFactor(std::string_view unit) const;
  float LbmPerSecFtToViscosityFactor(std::string_view unit) const;
  //! "U.S. Dollars" (any case) is 1; any other name must be a unit of the
  //! Monetary family, found by its exact name, whose ConvertMultiply holds
  //! dollars per unit.
  float MonetaryToDollarsFactor(std::string_view unit) const;
  //! 1/ConvertMultiply of a custom monetary unit (0 when that is 0).
  float DollarsToMonetaryFactor(std::string_view unit) const;
  float EnthalpyToBtuPerLbmFactor(std::string_view unit) const;
  float BtuPerLbmToEnthalpyFactor(std::string_view unit) const;
  float PercentToDecimalFactor(std::string_view unit) const;
  float DecimalToPercentFactor(std::string_view unit) const;
  float ThermalResistanceToHrRPerBtuFactor(std::string_view unit) const;
  float TimeToSecondsFactor(std::string_view unit) const;
  float SecondsToTimeFactor(std::string_view unit) const;
  //! Name compared exactly as passed (no trimming), ignoring case.
  float TempDiffToDegFFactor(std::string_view unit) const;
  //! Name compared exactly as passed (no trimming), ignoring case.
  float DegFToTempDiffFactor(std::string_view unit) const;
  float WeightPerLengthToLbmPerFtFactor(std::string_view unit) const;
  float MassToLbmFactor(std::string_view unit) const;
  float LbmToMassFactor(std::string_view unit) const;
  float EnergyToKWHrFactor(std::string_view unit) const;
  float KWHrToEnergyFactor(std::string_view unit) const;
  float HeadGradientToFtPerFtFactor(std::string_view unit) const;
  float SpecificVolumeToCuFtPerLbmFactor(std::string_view unit) const;
  float CuFtPerLbmToSpecificVolumeFactor(std::string_view unit) const;
  float TimeLongToHoursFactor(std::string_view unit) const;

  // ---------------------------------------------------------- further operations

  //! The factor that turns a value in \p fromUnit into \p toUnit within
  //! \p family: 1 when the names are equal ignoring case (blanks as passed);
  //! the pressure conversion of 1 for families 11 and 12; the quotient of the
  //! two to-internal factors for a factor family (the to-unit is asked
  //! first); 1 without a message for 6, 7, 31, 32, 33 and indexes outside
  //! 0..35.  0 when the to-unit's factor is 0 (a reference density not yet
  //! computed).
  float GetUnitConversionFactor(int family, std::string_view fromUnit, std::string_view toUnit) const;

  //! The linear map from deg. R to a temperature unit: value = R x
  //! multiplier + offset.  Unknown names leave both outputs unchanged.
  static void DegRToTemperatureFactorAndOffset(std::string_view unit, float& multiplier, float& offset);

  //! With -1, the first family 0..36 that is listed (FamilyStatus 1) and has
  //! no available unit; with another index, that family when it qualifies.
  //! -1 when none.
  int16_t FindFamilyWithoutAvailableUnit(int family) const;

  //! True when \p unit names a unit of the Pressure family (any status,
  //! ignoring case) that is not an absolute unit.
  bool IsGaugePressureUnit(std::string_view unit) const;

  // ---------------------------------------------------------- pressure and temperature

  //! \p value converted from \p fromUnit to \p toUnit through psia; empty
  //! names mean "psia"; gauge units add (from) or subtract (to) the
  //! atmospheric pressure.  Values below the undefined-value bound pass
  //! unchanged.  An unknown unit gives the warning and the value as passed.
  float ConvertPressure(float value, std::string_view fromUnit, std::string_view toUnit) const;

  //! \p value converted between "deg. C", "deg. F", "deg. K" and "deg. R"
  //! through deg. R; empty names mean "deg. R".  Values below the
  //! undefined-value bound pass unchanged.  An unknown from-unit gives the
  //! warning and the value as passed; an unknown to-unit the warning and the
  //! value in deg. R.
  float ConvertTemperature(float value, std::string_view fromUnit, std::string_view toUnit) const;

  //! The value and unit expressed in the matching absolute unit ("kPa (g)"
  //! gives "kPa", "psig" gives "psia"); absolute units pass unchanged.
  void ConvertGaugeToAbsolute(float value, std::string_view unit, float& absValue, std::string& absUnit) const;

  //! True for the absolute pressure names (and "None"), ignoring case; false
  //! for every other text, the empty text included.  No trimming.
  static bool IsAbsolutePressureUnit(std::string_view unit);

  //! The gauge name belonging to a pressure unit name ("kPa" -> "kPa (g)",
  //! "atm" -> "psig"); a gauge unit gives itself; any other text "".
  std::string GetGaugeUnitName(std::string_view unit) const;

  //! True for the 24 standard and normal volumetric flow unit names of the
  //! mass flow family, ignoring case.
  static bool IsStandardFlowUnit(std::string_view unit);

  //! The family word that the unknown-unit warning of a factor family uses
  //! ("length", "pressure difference", ...); empty for other families.
  static std::string_view FamilyWord(int family);

  const ReferenceDensities& Densities() const { return densities_; }

 private:
  enum class Direction { ToInternal, FromInternal };
  float Factor(int family, std::string_view unit, Direction dir) const;
  float MonetaryFactor(std::string_view unit, Direction dir) const;
  void ReportUnknownUnit(std::string_view word, std::string_view unit) const;

  const AppContext& app_;
  const UnitState& state_;
  const ReferenceDensities& densities_;
  const float* atmosphere_ = nullptr;
  float ownAtmosphere_ = DefaultAtmosphericPressurePsia;
};

}  // namespace korvi
