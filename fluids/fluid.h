#pragma once
//! \class korvi::CFluid
//! \brief One fluid: a library fluid with property curve fits and tables, a
//! Chempak fluid with its components, or a fluid known by its names only.
//!
//! Library fluids live in the fluid lists of the connected databases (light
//! entries, completed with SetUpCustomData); the model's fluids are set from
//! their one-line records.  The record has three forms, chosen by FluidType:
//! names only (0, 4, -1), Chempak (2, 3) and library fluid with curve fits
//! (1).  The record of the sibling product Brann is read as well.
//!
//! The curve fit types, constants, tables and property evaluation of the same
//! class are in the second half of this header.  No operation here converts
//! units: every value is in the unit its units field names.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/containers/one_based.h"

namespace korvi {

class CRawDataSet;
class FluidEquations;
class FluidDatabaseFiles;

//! One Chempak component of a fluid (data only).
struct CCPMixture {
  std::string Fluidname;
  std::string FluidNameAlias;
  int16_t Fluid_IR = 0;       //!< component number in the Chempak data
  float MixtureFraction = 0;  //!< the component's fraction of the mixture
};

//! Fluid kinds of FluidType.
namespace fluid_type {
inline constexpr int16_t NameOnlyUndefined = -1;
inline constexpr int16_t NameOnly = 0;
inline constexpr int16_t Library = 1;
inline constexpr int16_t Chempak = 2;
inline constexpr int16_t ChempakAlt = 3;
inline constexpr int16_t NameOnlyAlt = 4;
}  // namespace fluid_type

//! Curve fit types of the fluid properties.
namespace curve_fit {
inline constexpr int16_t Polynomial = -3;
inline constexpr int16_t OldPolynomial = 0;  //!< older records; read as Polynomial
inline constexpr int16_t Equation = 1;
inline constexpr int16_t RawData = 2;
}  // namespace curve_fit

//! Property codes of the curve fits (names in fluid_codes.h).
namespace fluid_property {
inline constexpr int16_t Density = 0;
inline constexpr int16_t Viscosity = 1;
inline constexpr int16_t SpecificHeat = 2;
inline constexpr int16_t ThermalConductivity = 3;
inline constexpr int16_t VaporPressure = 4;
inline constexpr int16_t BulkModulus = 5;
inline constexpr int16_t RigidityCoef = 6;
inline constexpr int16_t YieldStress = 7;
inline constexpr int16_t EnthalpyTable = 8;
inline constexpr int16_t DensityTable = 9;
}  // namespace fluid_property

//! The value a property equation gives when the evaluator rejects it.
inline constexpr float kEquationErrorResult = -100000.0f;

class CFluid {
 public:
  CFluid();
  ~CFluid();
  CFluid(CFluid&&) noexcept;
  CFluid& operator=(CFluid&&) noexcept;
  CFluid(const CFluid&) = delete;  // copies go through CopyMeFromFluidData
  CFluid& operator=(const CFluid&) = delete;

  // ------------------------------------------------------------ public data
  int16_t DBSourceNum = 0;  //!< index in the database list of the database holding this library fluid
  bool Duplicate = false;   //!< the fluid list holds another fluid of the same name
  bool ReadOnly = false;    //!< the fluid editor may not change or delete it
  int16_t FluidType = fluid_type::Library;
  //! 0 temperature, 1 solids concentration (Newtonian), 2 solids concentration (Bingham plastic)
  int16_t IndependentVariableType = 0;
  std::string TemperatureUnits = "None";  //!< unit of MaxTemp, MinTemp, RefTemp and the fits' temperature
  std::string DensityUnits = "None";
  std::string ViscosityUnits = "None";
  std::string VaporPressureUnits = "None";
  std::string SpecificHeatUnits = "None";
  std::string ThermalConductivityUnits = "None";
  std::string RigidityCoefUnits = "None";
  std::string YieldStressUnits = "None";
  std::string BulkModulusUnits = "None";
  std::string DensityTableUnits = "None";
  float MaxTemp = 0;  //!< upper temperature limit of the data, in TemperatureUnits
  float MinTemp = 0;  //!< lower temperature limit of the data, in TemperatureUnits
  //! Equation texts of properties with curve fit type 1 (in no record).
  std::string DensityEquation = "None";
  std::string ViscosityEquation = "None";
  std::string VaporPressureEquation = "None";
  std::string SpecificHeatEquation = "None";
  std::string ThermalConductivityEquation = "None";
  std::string FileName;                    //!< a file name carried in the library record
  float RefTemp = -99999;                  //!< enthalpy reference temperature, in TemperatureUnits
  float RefEnthalpy = 0;                   //!< enthalpy at the reference state, in RefEnthalpyUnits
  std::string RefEnthalpyUnits = "None";
  std::string EnthalpyUnits = "None";           //!< unit of the enthalpy table's values
  std::string Pressure_EnthalpyUnits = "None";  //!< unit of the enthalpy table's pressure points
  std::string Pressure_DensityUnits = "None";   //!< unit of the density table's pressure points
  float MolecularWeight = 0;
  float Z = 0;  //!< compressibility factor of the constant-Z equation of state
  float TC = 0;  //!< critical temperature, in TcUnits
  std::string TcUnits = "None";
  float PC = 0;  //!< critical pressure, in PcUnits
  std::string PcUnits = "None";
  float AcentricFactor = 0;
  int16_t StateModel_NOTUSED = 0;
  int16_t EnthalpyModel_NOTUSED = 0;
  int16_t CPFluid_IR = 0;  //!< Chempak component number of a single-component Chempak fluid
  std::string Fluidname = "None";
  std::string FluidNameAlias = "None";
  //! Ordinal of a Chempak mixture among the model's mixtures; 0 for a single component.
  int16_t CPMixtureNumber = 1;

  // ------------------------------------------------------------ records
  //! The fluid's record in the form FluidType selects; empty text for a
  //! FluidType outside 0 to 4.  A library fluid without a raw data set sets
  //! its raw data count to 0 on the way.
  std::string BuildData();
  //! Sets the fluid from a record (any of the three forms); fields missing
  //! from a short record keep their values; the components are always
  //! cleared.  A library record whose table sizes are beyond any real table
  //! ends its reading there: the fields read so far stay.
  void ParseData(const std::string& DataString);
  //! Light copy for fluid list entries: name, database number, read-only mark.
  void CopyMeFrom(const CFluid& OtherFluidObj);
  //! Full copy through the other fluid's record.
  void CopyMeFromFluidData(CFluid& OtherFluidObj);
  //! Loads this library fluid's record from the "[Fluid List]" section of the
  //! database file numbered DBSourceNum.  ErrFlag: 0 found and read; 1 the
  //! section, its "Number" line or the fluid was not found; 2 an error while
  //! searching the file (one that cannot be read included).
  void SetUpCustomData(int16_t& ErrFlag, const FluidDatabaseFiles& databases);
  //! Sets the fluid from a fluid line of the sibling product Brann.
  void ReadInBrann2FluidString(const std::string& DataString);

  // ------------------------------------------------------------ components
  void ClearAllMixtures();
  void AddMixtureItem();
  //! Removes member IndexToRemove (1 to count); the later members move down.
  //! An index outside the list changes nothing.
  void RemoveMixtureItem(int16_t IndexToRemove);
  int16_t CPNumFluidsInMixture() const;
  //! The member at Index (1 to count); null outside.
  std::shared_ptr<CCPMixture> CPMixture(int16_t Index) const;
  //! Puts the given member at Index (1 to count); nothing outside.
  void SetCPMixture(int16_t Index, std::shared_ptr<CCPMixture> member);

  // ------------------------------------------------------------ raw data set
  //! The fluid gets a copy of the given set; the raw data count becomes 1.
  void CreateRawDataSet(const CRawDataSet& LocalRawDataObj);
  void DestroyRawDataSet();
  CRawDataSet* RawDataSet() const;
  //! Stores the given set itself; the raw data count is not changed.
  void SetRawDataSet(std::shared_ptr<CRawDataSet> set);
  int16_t NumRawDataSets() const;

  //! Resizes and clears the enthalpy table: curves 0..NumCurves, positions
  //! 0..NumConsts.  A size beyond any real table throws std::length_error
  //! and leaves the table as it was.
  void ReDimEnthalpyArrays(int16_t NumCurves, int16_t NumConsts);
  //! Resizes and clears the density table.
  void ReDimDensityArrays(int16_t NumCurves, int16_t NumConsts);

  // ============================================================ curve fits
  int16_t DensityCurveFitType() const { return fitType_[fluid_property::Density]; }
  int16_t ViscosityCurveFitType() const { return fitType_[fluid_property::Viscosity]; }
  int16_t VaporPressureCurveFitType() const { return fitType_[fluid_property::VaporPressure]; }
  int16_t SpecificHeatCurveFitType() const { return fitType_[fluid_property::SpecificHeat]; }
  int16_t ThermalConductivityCurveFitType() const { return fitType_[fluid_property::ThermalConductivity]; }
  int16_t EnthalpyCurveFitType() const { return fitType_[fluid_property::EnthalpyTable]; }
  int16_t RigidityCoefCurveFitType() const { return fitType_[fluid_property::RigidityCoef]; }
  int16_t YieldStressCurveFitType() const { return fitType_[fluid_property::YieldStress]; }
  int16_t BulkModulusCurveFitType() const { return fitType_[fluid_property::BulkModulus]; }
  int16_t DensityTableCurveFitType() const { return fitType_[fluid_property::DensityTable]; }
  //! The setters store the type; type -3 also resets the property's
  //! constants (count 5, cleared) or, for the tables, the curve counts.
  void SetDensityCurveFitType(int16_t v);
  void SetViscosityCurveFitType(int16_t v);
  void SetVaporPressureCurveFitType(int16_t v);
  void SetSpecificHeatCurveFitType(int16_t v);
  void SetThermalConductivityCurveFitType(int16_t v);
  void SetEnthalpyCurveFitType(int16_t v);
  void SetRigidityCoefCurveFitType(int16_t v);
  void SetYieldStressCurveFitType(int16_t v);
  void SetBulkModulusCurveFitType(int16_t v);
  //! With -3 also clears the count of the plain density constants.
  void SetDensityTableCurveFitType(int16_t v);

  //! Constant Index (0 to count - 1); 0 outside, and the setters ignore it.
  float DensityConstant(int16_t Index) const { return GetConst(kDensity, Index); }
  float ViscosityConstant(int16_t Index) const { return GetConst(kViscosity, Index); }
  float VaporPressureConstant(int16_t Index) const { return GetConst(kVaporPressure, Index); }
  float SpecificHeatConstant(int16_t Index) const { return GetConst(kSpecificHeat, Index); }
  float ThermalConductivityConstant(int16_t Index) const { return GetConst(kThermalConductivity, Index); }
  float RigidityCoefConstant(int16_t Index) const { return GetConst(kRigidityCoef, Index); }
  float YieldStressConstant(int16_t Index) const { return GetConst(kYieldStress, Index); }
  float BulkModulusConstant(int16_t Index) const { return GetConst(kBulkModulus, Index); }
  void SetDensityConstant(int16_t Index, float v) { SetConst(kDensity, Index, v); }
  void SetViscosityConstant(int16_t Index, float v) { SetConst(kViscosity, Index, v); }
  void SetVaporPressureConstant(int16_t Index, float v) { SetConst(kVaporPressure, Index, v); }
  void SetSpecificHeatConstant(int16_t Index, float v) { SetConst(kSpecificHeat, Index, v); }
  void SetThermalConductivityConstant(int16_t Index, float v) { SetConst(kThermalConductivity, Index, v); }
  void SetRigidityCoefConstant(int16_t Index, float v) { SetConst(kRigidityCoef, Index, v); }
  void SetYieldStressConstant(int16_t Index, float v) { SetConst(kYieldStress, Index, v); }
  void SetBulkModulusConstant(int16_t Index, float v) { SetConst(kBulkModulus, Index, v); }

  int16_t NumDensityCurveFitConstants() const { return lists_[kDensity].count; }
  int16_t NumViscosityCurveFitConstants() const { return lists_[kViscosity].count; }
  int16_t NumVaporPressureCurveFitConstants() const { return lists_[kVaporPressure].count; }
  int16_t NumSpecificHeatCurveFitConstants() const { return lists_[kSpecificHeat].count; }
  int16_t NumThermalConductivityCurveFitConstants() const { return lists_[kThermalConductivity].count; }
  int16_t NumRigidityCoefCurveFitConstants() const { return lists_[kRigidityCoef].count; }
  int16_t NumYieldStressCurveFitConstants() const { return lists_[kYieldStress].count; }
  int16_t NumBulkModulusCurveFitConstants() const { return lists_[kBulkModulus].count; }
  int16_t NumEnthalpyCurveFitConstants() const { return enthalpy_.numConsts; }
  int16_t NumPressure_EnthalpyCurves() const { return enthalpy_.numCurves; }
  int16_t NumDensityTableCurveFitConstants() const { return densityTable_.numConsts; }
  int16_t NumPressure_DensityCurves() const { return densityTable_.numCurves; }

  //! Table constants: 0 <= curveIndex < curves, 0 <= constantIndex < constants
  //! per curve; 0 outside, and the setters ignore it.
  float EnthalpyConstant(int16_t curveIndex, int16_t constantIndex) const;
  void SetEnthalpyConstant(int16_t curveIndex, int16_t constantIndex, float v);
  float DensityTableConstant(int16_t curveIndex, int16_t constantIndex) const;
  void SetDensityTableConstant(int16_t curveIndex, int16_t constantIndex, float v);
  //! A curve's pressure point (0 <= curveIndex < curves, constants per curve > 0).
  float EnthalpyPressurePoint(int16_t curveIndex) const;
  void SetEnthalpyPressurePoint(int16_t curveIndex, float v);
  float DensityTablePressurePoint(int16_t curveIndex) const;
  void SetDensityTablePressurePoint(int16_t curveIndex, float v);
  //! The same value as DensityTablePressurePoint.
  float DensityPressurePoint(int16_t curveIndex) const { return DensityTablePressurePoint(curveIndex); }
  void SetDensityPressurePoint(int16_t curveIndex, float v) { SetDensityTablePressurePoint(curveIndex, v); }

  static int16_t GetEnthalpyTableRawDataFirstCol() { return 6; }
  static int16_t GetDensityTableRawDataFirstCol() { return 16; }
  //! The raw data column in which the fluid editor finds a property.
  int16_t InterpolatedColumn(int16_t propertyIndex) const;
  //! True for the properties this program's fluids carry (1, 2, 3, 8, 9).
  static bool PhysicalPropertyIsUsed(int16_t propertyIndex);
  //! True for the properties a polynomial can fit (0 to 4, 6 to 9).
  static bool PhysicalPropertyIsPolynomial(int16_t propertyIndex);

  //! Property values at a value of the independent variable; equations go
  //! through \p equations (which shows the equation error message).
  float GetDensityValue(float Temperature, FluidEquations& equations) const;
  float GetViscosityValue(float Temperature, FluidEquations& equations) const;
  float GetSpecificHeatValue(float Temperature, FluidEquations& equations) const;
  float GetThermalConductivityValue(float Temperature, FluidEquations& equations) const;
  float GetVaporPressureValue(float Temperature, FluidEquations& equations) const;
  float GetRigidityCoefValue(float SolidConc) const;
  float GetYieldStressValue(float SolidConc) const;

 private:
  // Indexes of the one-dimensional constant lists.
  enum ListIndex {
    kDensity, kViscosity, kVaporPressure, kSpecificHeat, kThermalConductivity,
    kRigidityCoef, kYieldStress, kBulkModulus, kListCount
  };
  struct ConstantList {
    int16_t count = 0;
    std::vector<float> values;  // room for indexes 0..count
    void Reset(int16_t n);
  };
  //! Largest table storage (curves + 1) x (constants + 1) a record or the
  //! editor may ask for; far above any real table (at most 10 x 5), it keeps
  //! a damaged record from claiming gigabytes.
  static constexpr std::size_t kMaxTableValues = std::size_t{1} << 20;
  struct Table {
    int16_t numCurves = 0;
    int16_t numConsts = 0;
    std::vector<std::vector<float>> data;  // [0..curves][0..consts]; pressure at numConsts
    void Resize(int16_t curves, int16_t consts);
    bool Has(int16_t curve, int16_t pos) const;
  };

  float GetConst(int list, int16_t index) const;
  void SetConst(int list, int16_t index, float v);
  void SetListFitType(int16_t property, int list, std::string* equation, int16_t v);
  float EvaluateSingleSum(int list, float x) const;
  float InterpolateRaw(float x, int16_t column) const;
  float EvaluateProperty(int16_t property, int list, int16_t column, const std::string& equation, float x,
                         FluidEquations& equations) const;

  void ReadFormB(const std::string& line);
  void ReadFormC(const std::string& line);

  std::array<int16_t, 10> fitType_{};
  std::array<ConstantList, kListCount> lists_{};
  Table enthalpy_;
  Table densityTable_;
  OneBased<std::shared_ptr<CCPMixture>> mixtures_;
  std::shared_ptr<CRawDataSet> rawDataSet_;
  int16_t numRawDataSets_ = 0;

  friend class FluidRecordReader;
};

}  // namespace korvi
