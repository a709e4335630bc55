#pragma once
//! \file steam_units.h
//! \brief The unit conversions that the steam entry needs, as one small
//! interface over the units of measure (`korvi::UnitConverter`).
//!
//! The engine converts every input with these routines (from the caller's
//! unit to SI) and every output with fixed factors (SI to the program's
//! internal English units).  A unit name that a routine does not know is
//! reported by the units of measure (beep and message, to the batch log in
//! batch runs) and converts with a factor of 1 (pressure and temperature:
//! the value unchanged).

#include <memory>
#include <string>

namespace korvi {
struct AppContext;
class UnitConverter;
}  // namespace korvi

namespace korvi::steam {

class SteamUnits {
 public:
  virtual ~SteamUnits() = default;
  //! A pressure from one named unit to another, through psia.
  virtual float ConvertPressure(float value, const std::string& from, const std::string& to) = 0;
  //! A temperature from one named unit to another, through deg. R.
  virtual float ConvertTemperature(float value, const std::string& from, const std::string& to) = 0;
  virtual float EnthalpyToBtuPerLbmFactor(const std::string& unit) = 0;
  virtual float BtuPerLbmToEnthalpyFactor(const std::string& unit) = 0;
  virtual float DensityToLbmPerCuFtFactor(const std::string& unit) = 0;
  virtual float LbmPerCuFtToDensityFactor(const std::string& unit) = 0;
  virtual float SpecificHeatToBtuPerLbmRFactor(const std::string& unit) = 0;
  virtual float BtuPerLbmRToSpecificHeatFactor(const std::string& unit) = 0;
  virtual float PercentToDecimalFactor(const std::string& unit) = 0;
};

//! The steam conversions done by the units of measure.
class UnitConverterSteamUnits : public SteamUnits {
 public:
  //! Converts with \p converter (the program's), which must outlive this object.
  explicit UnitConverterSteamUnits(const UnitConverter& converter);
  //! Converts with a converter of its own over the built-in unit catalogue
  //! and the default atmospheric pressure; unknown units are reported through
  //! \p app (null: reported nowhere).  \p app must outlive this object.
  explicit UnitConverterSteamUnits(const AppContext* app);
  ~UnitConverterSteamUnits() override;

  float ConvertPressure(float value, const std::string& from, const std::string& to) override;
  float ConvertTemperature(float value, const std::string& from, const std::string& to) override;
  float EnthalpyToBtuPerLbmFactor(const std::string& unit) override;
  float BtuPerLbmToEnthalpyFactor(const std::string& unit) override;
  float DensityToLbmPerCuFtFactor(const std::string& unit) override;
  float LbmPerCuFtToDensityFactor(const std::string& unit) override;
  float SpecificHeatToBtuPerLbmRFactor(const std::string& unit) override;
  float BtuPerLbmRToSpecificHeatFactor(const std::string& unit) override;
  float PercentToDecimalFactor(const std::string& unit) override;

 private:
  struct Owned;
  std::unique_ptr<Owned> owned_;
  const UnitConverter* converter_ = nullptr;
};

}  // namespace korvi::steam
