#pragma once
//! \class korvi::CCustomFluid
//! \brief A compact user-defined fluid: a name, five properties (density,
//! viscosity, vapor pressure, specific heat, thermal conductivity), each a
//! polynomial of degree 4 in temperature or an equation text in "T", a
//! temperature range and an enthalpy reference point, with its own 43-field
//! record ("a, b, c": fields joined by a comma and a blank).
//!
//! Stands by itself: no unit conversion (values are in the fluid's unit
//! fields); loads itself by name from the "[Fluid List]" section of a
//! database file.  Text fields are written as they are, so a name or an
//! equation holding a comma does not survive the record.

#include <array>
#include <cstdint>
#include <string>

namespace korvi {

class FluidEquations;
class FluidDatabaseFiles;

class CCustomFluid {
 public:
  CCustomFluid();

  std::string CustomName;    //!< the key of the fluid's line in the database
  int16_t DBSourceNum = 0;   //!< number of the database file that holds the fluid
  int16_t Duplicate = 0;     //!< duplicate-name mark (-1 true) kept for listers
  int16_t ReadOnly = 0;      //!< read-only mark (-1 true), copied by CopyMeFrom
  std::string TemperatureUnits = "None";
  std::string DensityUnits = "None";
  std::string ViscosityUnits = "None";
  std::string VaporPressureUnits = "None";
  std::string SpecificHeatUnits = "None";
  std::string ThermalConductivityUnits = "None";
  float MaxTemp = 0;  //!< in TemperatureUnits
  float MinTemp = 0;  //!< in TemperatureUnits
  //! Equations in "T"; "None" (exactly) or empty selects the polynomial.
  std::string DensityEquation = "None";
  std::string ViscosityEquation = "None";
  std::string VaporPressureEquation = "None";
  std::string SpecificHeatEquation = "None";
  std::string ThermalConductivityEquation = "None";
  std::string FileName;
  float RefTemp = -99999;  //!< in TemperatureUnits
  float RefEnthalpy = 0;   //!< in RefEnthalpyUnits
  std::string RefEnthalpyUnits = "None";

  //! The 43-field record.
  std::string BuildData() const;
  //! Reads the 43 fields from the start of the text; missing or empty
  //! numeric fields keep their values, an empty text field becomes empty.
  void ParseData(const std::string& DataString);
  //! Copies CustomName, DBSourceNum and ReadOnly only.
  void CopyMeFrom(const CCustomFluid& OtherFluidObj);
  //! Loads the fluid's line by CustomName from its database file.  ErrFlag:
  //! 0 found and read; 1 no line of that name, no "[Fluid List]" section or
  //! no "Number" line; 2 an error while searching the file (one that cannot
  //! be read included).
  void SetUpCustomData(int16_t& ErrFlag, const FluidDatabaseFiles& databases);

  //! Constants 0 to 4 (constant i multiplies T^i); other indexes read 0
  //! and are ignored when set.
  float DensityConstant(int16_t Index) const { return Get(kDensity, Index); }
  float ViscosityConstant(int16_t Index) const { return Get(kViscosity, Index); }
  float VaporPressureConstant(int16_t Index) const { return Get(kVaporPressure, Index); }
  float SpecificHeatConstant(int16_t Index) const { return Get(kSpecificHeat, Index); }
  float ThermalConductivityConstant(int16_t Index) const { return Get(kThermalConductivity, Index); }
  void SetDensityConstant(int16_t Index, float v) { Set(kDensity, Index, v); }
  void SetViscosityConstant(int16_t Index, float v) { Set(kViscosity, Index, v); }
  void SetVaporPressureConstant(int16_t Index, float v) { Set(kVaporPressure, Index, v); }
  void SetSpecificHeatConstant(int16_t Index, float v) { Set(kSpecificHeat, Index, v); }
  void SetThermalConductivityConstant(int16_t Index, float v) { Set(kThermalConductivity, Index, v); }

  //! Property values at \p Temperature (in TemperatureUnits).  An equation
  //! the evaluator rejects gives -100000 after its message.
  float GetDensityValue(float Temperature, FluidEquations& equations) const;
  float GetViscosityValue(float Temperature, FluidEquations& equations) const;
  float GetVaporPressureValue(float Temperature, FluidEquations& equations) const;
  float GetSpecificHeatValue(float Temperature, FluidEquations& equations) const;
  float GetThermalConductivityValue(float Temperature, FluidEquations& equations) const;

 private:
  enum { kDensity, kViscosity, kVaporPressure, kSpecificHeat, kThermalConductivity, kCount };
  float Get(int list, int16_t index) const;
  void Set(int list, int16_t index, float v);
  float Value(int list, const std::string& equation, float t, bool doubleSum, FluidEquations& equations) const;
  void ReadFields(const std::string& line, int32_t position);

  std::array<std::array<float, 5>, kCount> constants_{};
};

}  // namespace korvi
