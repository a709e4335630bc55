#pragma once
//! \class korvi::UnitConverterView
//! \brief The unit conversion that raw data sets need (UnitConversionView),
//! answered by the program's unit state and converter.  The fittings library
//! hands it to the diameter tables of its items.

#include <cstdint>
#include <string>

#include "common/rawdata/raw_data_views.h"

namespace korvi {

class UnitConverter;
struct UnitState;

class UnitConverterView final : public UnitConversionView {
 public:
  //! Both must outlive the view.
  UnitConverterView(const UnitState& state, const UnitConverter& converter) : state_(state), converter_(converter) {}

  int16_t GetFamilyIndexOfUnit(const std::string& unit) const override;
  std::string BaseUnit(int16_t family) const override;
  float GetUnitConversionFactor(int16_t family, const std::string& fromUnit, const std::string& toUnit) const override;
  float ConvertPressure(float value, const std::string& fromUnit, const std::string& toUnit) const override;
  float ConvertTemperature(float value, const std::string& fromUnit, const std::string& toUnit) const override;

 private:
  const UnitState& state_;
  const UnitConverter& converter_;
};

}  // namespace korvi
