// CFluid: data, components, raw data link, curve fit types, constants,
// tables and property evaluation.  The records are in fluid_record.cpp.

#include "fluids/fluid.h"

#include <cfloat>
#include <cmath>
#include <stdexcept>
#include <string>

#include "common/rawdata/raw_data_set.h"
#include "fluids/fluid_equations.h"

namespace korvi {

namespace {
constexpr int16_t kDefaultConstants = 5;
}  // namespace

// ------------------------------------------------------------ storage helpers

void CFluid::ConstantList::Reset(int16_t n) {
  count = n;
  values.assign(static_cast<std::size_t>(n < 0 ? 0 : n) + 1, 0.0f);
}

void CFluid::Table::Resize(int16_t curves, int16_t consts) {
  const std::size_t k = static_cast<std::size_t>(curves < 0 ? 0 : curves) + 1;
  const std::size_t c = static_cast<std::size_t>(consts < 0 ? 0 : consts) + 1;
  if (k * c > kMaxTableValues)
    throw std::length_error("fluid property table of " + std::to_string(curves) + " curves with " +
                            std::to_string(consts) + " constants is too large");
  data.assign(k, std::vector<float>(c, 0.0f));
}

bool CFluid::Table::Has(int16_t curve, int16_t pos) const {
  return curve >= 0 && static_cast<std::size_t>(curve) < data.size() && pos >= 0 &&
         static_cast<std::size_t>(pos) < data[static_cast<std::size_t>(curve)].size();
}

// ------------------------------------------------------------ life cycle

CFluid::CFluid() {
  SetDensityCurveFitType(curve_fit::Polynomial);
  SetViscosityCurveFitType(curve_fit::Polynomial);
  SetVaporPressureCurveFitType(curve_fit::Polynomial);
  SetSpecificHeatCurveFitType(curve_fit::Polynomial);
  SetThermalConductivityCurveFitType(curve_fit::Polynomial);
  SetEnthalpyCurveFitType(curve_fit::Polynomial);
  SetRigidityCoefCurveFitType(curve_fit::Polynomial);
  SetYieldStressCurveFitType(curve_fit::Polynomial);
  SetBulkModulusCurveFitType(curve_fit::Polynomial);
  SetDensityTableCurveFitType(curve_fit::Polynomial);
  for (auto& list : lists_) list.Reset(list.count);
  enthalpy_.Resize(enthalpy_.numCurves, enthalpy_.numConsts);
  densityTable_.Resize(densityTable_.numCurves, densityTable_.numConsts);
}

// Components and the raw data set are released with their owners.
CFluid::~CFluid() = default;

CFluid::CFluid(CFluid&&) noexcept = default;
CFluid& CFluid::operator=(CFluid&&) noexcept = default;

void CFluid::CopyMeFrom(const CFluid& OtherFluidObj) {
  Fluidname = OtherFluidObj.Fluidname;
  DBSourceNum = OtherFluidObj.DBSourceNum;
  ReadOnly = OtherFluidObj.ReadOnly;
}

void CFluid::CopyMeFromFluidData(CFluid& OtherFluidObj) {
  if (&OtherFluidObj == this) return;
  ParseData(OtherFluidObj.BuildData());
}

// ------------------------------------------------------------ components

void CFluid::ClearAllMixtures() { mixtures_.Clear(); }

void CFluid::AddMixtureItem() { mixtures_.Add(std::make_shared<CCPMixture>()); }

void CFluid::RemoveMixtureItem(int16_t IndexToRemove) {
  if (!mixtures_.Valid(IndexToRemove)) return;
  mixtures_.RemoveShifting(static_cast<std::size_t>(IndexToRemove));
}

int16_t CFluid::CPNumFluidsInMixture() const { return static_cast<int16_t>(mixtures_.Count()); }

std::shared_ptr<CCPMixture> CFluid::CPMixture(int16_t Index) const {
  if (!mixtures_.Valid(Index)) return nullptr;
  return mixtures_[static_cast<std::size_t>(Index)];
}

void CFluid::SetCPMixture(int16_t Index, std::shared_ptr<CCPMixture> member) {
  if (!mixtures_.Valid(Index)) return;
  mixtures_[static_cast<std::size_t>(Index)] = std::move(member);
}

// ------------------------------------------------------------ raw data set

void CFluid::CreateRawDataSet(const CRawDataSet& LocalRawDataObj) {
  auto set = std::make_shared<CRawDataSet>();
  set->CopyMeFrom(LocalRawDataObj);
  rawDataSet_ = std::move(set);
  numRawDataSets_ = 1;
}

void CFluid::DestroyRawDataSet() {
  rawDataSet_.reset();
  numRawDataSets_ = 0;
}

CRawDataSet* CFluid::RawDataSet() const { return rawDataSet_.get(); }

void CFluid::SetRawDataSet(std::shared_ptr<CRawDataSet> set) { rawDataSet_ = std::move(set); }

int16_t CFluid::NumRawDataSets() const { return rawDataSet_ ? numRawDataSets_ : 0; }

void CFluid::ReDimEnthalpyArrays(int16_t NumCurves, int16_t NumConsts) {
  enthalpy_.Resize(NumCurves, NumConsts);
  enthalpy_.numCurves = NumCurves;
  enthalpy_.numConsts = NumConsts;
}

void CFluid::ReDimDensityArrays(int16_t NumCurves, int16_t NumConsts) {
  densityTable_.Resize(NumCurves, NumConsts);
  densityTable_.numCurves = NumCurves;
  densityTable_.numConsts = NumConsts;
}

// ------------------------------------------------------------ curve fit types

void CFluid::SetListFitType(int16_t property, int list, std::string* equation, int16_t v) {
  fitType_[static_cast<std::size_t>(property)] = v;
  if (v == curve_fit::Polynomial) {
    lists_[static_cast<std::size_t>(list)].Reset(kDefaultConstants);
    if (equation) *equation = "None";
  }
}

void CFluid::SetDensityCurveFitType(int16_t v) {
  SetListFitType(fluid_property::Density, kDensity, &DensityEquation, v);
}
void CFluid::SetViscosityCurveFitType(int16_t v) {
  SetListFitType(fluid_property::Viscosity, kViscosity, &ViscosityEquation, v);
}
void CFluid::SetSpecificHeatCurveFitType(int16_t v) {
  SetListFitType(fluid_property::SpecificHeat, kSpecificHeat, &SpecificHeatEquation, v);
}
void CFluid::SetThermalConductivityCurveFitType(int16_t v) {
  SetListFitType(fluid_property::ThermalConductivity, kThermalConductivity, &ThermalConductivityEquation, v);
}
void CFluid::SetVaporPressureCurveFitType(int16_t v) {
  SetListFitType(fluid_property::VaporPressure, kVaporPressure, &VaporPressureEquation, v);
  if (v == curve_fit::Equation) {
    lists_[kVaporPressure].count = 0;
    VaporPressureEquation = "None";
  }
}
void CFluid::SetBulkModulusCurveFitType(int16_t v) {
  SetListFitType(fluid_property::BulkModulus, kBulkModulus, nullptr, v);
}
void CFluid::SetRigidityCoefCurveFitType(int16_t v) {
  SetListFitType(fluid_property::RigidityCoef, kRigidityCoef, nullptr, v);
}
void CFluid::SetYieldStressCurveFitType(int16_t v) {
  SetListFitType(fluid_property::YieldStress, kYieldStress, nullptr, v);
}
void CFluid::SetEnthalpyCurveFitType(int16_t v) {
  fitType_[fluid_property::EnthalpyTable] = v;
  if (v == curve_fit::Polynomial) {
    enthalpy_.numConsts = 0;
    enthalpy_.numCurves = 0;
  }
}
void CFluid::SetDensityTableCurveFitType(int16_t v) {
  fitType_[fluid_property::DensityTable] = v;
  if (v == curve_fit::Polynomial) {
    // The plain density list loses its constants, not the table.
    lists_[kDensity].count = 0;
    densityTable_.numCurves = 0;
  }
}

// ------------------------------------------------------------ constants

float CFluid::GetConst(int list, int16_t index) const {
  const ConstantList& l = lists_[static_cast<std::size_t>(list)];
  if (index < 0 || index >= l.count || static_cast<std::size_t>(index) >= l.values.size()) return 0.0f;
  return l.values[static_cast<std::size_t>(index)];
}

void CFluid::SetConst(int list, int16_t index, float v) {
  ConstantList& l = lists_[static_cast<std::size_t>(list)];
  if (index < 0 || index >= l.count || static_cast<std::size_t>(index) >= l.values.size()) return;
  l.values[static_cast<std::size_t>(index)] = v;
}

float CFluid::EnthalpyConstant(int16_t curveIndex, int16_t constantIndex) const {
  if (curveIndex < 0 || curveIndex >= enthalpy_.numCurves || constantIndex < 0 ||
      constantIndex >= enthalpy_.numConsts || !enthalpy_.Has(curveIndex, constantIndex))
    return 0.0f;
  return enthalpy_.data[static_cast<std::size_t>(curveIndex)][static_cast<std::size_t>(constantIndex)];
}

void CFluid::SetEnthalpyConstant(int16_t curveIndex, int16_t constantIndex, float v) {
  if (curveIndex < 0 || curveIndex >= enthalpy_.numCurves || constantIndex < 0 ||
      constantIndex >= enthalpy_.numConsts || !enthalpy_.Has(curveIndex, constantIndex))
    return;
  enthalpy_.data[static_cast<std::size_t>(curveIndex)][static_cast<std::size_t>(constantIndex)] = v;
}

float CFluid::DensityTableConstant(int16_t curveIndex, int16_t constantIndex) const {
  if (curveIndex < 0 || curveIndex >= densityTable_.numCurves || constantIndex < 0 ||
      constantIndex >= densityTable_.numConsts || !densityTable_.Has(curveIndex, constantIndex))
    return 0.0f;
  return densityTable_.data[static_cast<std::size_t>(curveIndex)][static_cast<std::size_t>(constantIndex)];
}

void CFluid::SetDensityTableConstant(int16_t curveIndex, int16_t constantIndex, float v) {
  if (curveIndex < 0 || curveIndex >= densityTable_.numCurves || constantIndex < 0 ||
      constantIndex >= densityTable_.numConsts || !densityTable_.Has(curveIndex, constantIndex))
    return;
  densityTable_.data[static_cast<std::size_t>(curveIndex)][static_cast<std::size_t>(constantIndex)] = v;
}

float CFluid::EnthalpyPressurePoint(int16_t curveIndex) const {
  const int16_t c = enthalpy_.numConsts;
  if (curveIndex < 0 || curveIndex >= enthalpy_.numCurves || c <= 0 || !enthalpy_.Has(curveIndex, c)) return 0.0f;
  return enthalpy_.data[static_cast<std::size_t>(curveIndex)][static_cast<std::size_t>(c)];
}

void CFluid::SetEnthalpyPressurePoint(int16_t curveIndex, float v) {
  const int16_t c = enthalpy_.numConsts;
  if (curveIndex < 0 || curveIndex >= enthalpy_.numCurves || c <= 0 || !enthalpy_.Has(curveIndex, c)) return;
  enthalpy_.data[static_cast<std::size_t>(curveIndex)][static_cast<std::size_t>(c)] = v;
}

float CFluid::DensityTablePressurePoint(int16_t curveIndex) const {
  const int16_t c = densityTable_.numConsts;
  if (curveIndex < 0 || curveIndex >= densityTable_.numCurves || c <= 0 || !densityTable_.Has(curveIndex, c))
    return 0.0f;
  return densityTable_.data[static_cast<std::size_t>(curveIndex)][static_cast<std::size_t>(c)];
}

void CFluid::SetDensityTablePressurePoint(int16_t curveIndex, float v) {
  const int16_t c = densityTable_.numConsts;
  if (curveIndex < 0 || curveIndex >= densityTable_.numCurves || c <= 0 || !densityTable_.Has(curveIndex, c))
    return;
  densityTable_.data[static_cast<std::size_t>(curveIndex)][static_cast<std::size_t>(c)] = v;
}

// ------------------------------------------------------------ classification

int16_t CFluid::InterpolatedColumn(int16_t propertyIndex) const {
  if (IndependentVariableType == 0 || IndependentVariableType == 1) {
    if (propertyIndex >= 0 && propertyIndex <= 4) return static_cast<int16_t>(propertyIndex + 1);
    return 0;
  }
  if (IndependentVariableType == 2) {
    switch (propertyIndex) {
      case fluid_property::Density: return 1;
      case fluid_property::Viscosity: return 2;
      case fluid_property::RigidityCoef: return 3;
      case fluid_property::YieldStress: return 4;
      default: return 0;
    }
  }
  return 0;
}

bool CFluid::PhysicalPropertyIsUsed(int16_t propertyIndex) {
  switch (propertyIndex) {
    case fluid_property::Viscosity:
    case fluid_property::SpecificHeat:
    case fluid_property::ThermalConductivity:
    case fluid_property::EnthalpyTable:
    case fluid_property::DensityTable:
      return true;
    default:
      return false;
  }
}

bool CFluid::PhysicalPropertyIsPolynomial(int16_t propertyIndex) {
  return (propertyIndex >= 0 && propertyIndex <= 4) || (propertyIndex >= 6 && propertyIndex <= 9);
}

// ------------------------------------------------------------ evaluation

// Polynomial with the running sum stored as a 32-bit float after each term.
// A term that would carry the sum beyond the 32-bit range ends the sum with
// the value it had (the failing step is skipped).
float CFluid::EvaluateSingleSum(int list, float x) const {
  const ConstantList& l = lists_[static_cast<std::size_t>(list)];
  float result = 0.0f;
  for (int16_t i = 0; i < l.count && static_cast<std::size_t>(i) < l.values.size(); ++i) {
    const double term = static_cast<double>(l.values[static_cast<std::size_t>(i)]) *
                        (i == 0 ? 1.0 : std::pow(static_cast<double>(x), i));
    const double next = term + static_cast<double>(result);
    if (!std::isfinite(next) || std::fabs(next) > FLT_MAX) break;
    result = static_cast<float>(next);
  }
  return result;
}

float CFluid::InterpolateRaw(float x, int16_t column) const {
  if (!rawDataSet_) return 0.0f;
  return static_cast<float>(rawDataSet_->GetInterpolatedValue(x, column, true, false));
}

float CFluid::EvaluateProperty(int16_t property, int list, int16_t column, const std::string& equation, float x,
                               FluidEquations& equations) const {
  switch (fitType_[static_cast<std::size_t>(property)]) {
    case curve_fit::Polynomial:
      return EvaluateSingleSum(list, x);
    case curve_fit::RawData:
      return InterpolateRaw(x, column);
    case curve_fit::Equation: {
      double value = 0;
      equations.Evaluate(equation, x, value);
      if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) return 0.0f;
      return static_cast<float>(value);
    }
    default:
      return 0.0f;
  }
}

float CFluid::GetDensityValue(float Temperature, FluidEquations& equations) const {
  return EvaluateProperty(fluid_property::Density, kDensity, 1, DensityEquation, Temperature, equations);
}

float CFluid::GetViscosityValue(float Temperature, FluidEquations& equations) const {
  return EvaluateProperty(fluid_property::Viscosity, kViscosity, 2, ViscosityEquation, Temperature, equations);
}

float CFluid::GetSpecificHeatValue(float Temperature, FluidEquations& equations) const {
  return EvaluateProperty(fluid_property::SpecificHeat, kSpecificHeat, 3, SpecificHeatEquation, Temperature,
                          equations);
}

float CFluid::GetThermalConductivityValue(float Temperature, FluidEquations& equations) const {
  return EvaluateProperty(fluid_property::ThermalConductivity, kThermalConductivity, 4,
                          ThermalConductivityEquation, Temperature, equations);
}

float CFluid::GetVaporPressureValue(float Temperature, FluidEquations& equations) const {
  // The sum is held in 64 bits and converted once at the end.
  double result = 0;
  switch (fitType_[fluid_property::VaporPressure]) {
    case curve_fit::Polynomial: {
      const ConstantList& l = lists_[kVaporPressure];
      for (int16_t i = 0; i < l.count && static_cast<std::size_t>(i) < l.values.size(); ++i) {
        const double next = static_cast<double>(l.values[static_cast<std::size_t>(i)]) *
                                (i == 0 ? 1.0 : std::pow(static_cast<double>(Temperature), i)) +
                            result;
        if (!std::isfinite(next)) break;
        result = next;
      }
      break;
    }
    case curve_fit::RawData:
      result = InterpolateRaw(Temperature, 5);
      break;
    case curve_fit::Equation:
      equations.Evaluate(VaporPressureEquation, Temperature, result);
      break;
    default:
      break;
  }
  if (!std::isfinite(result) || std::fabs(result) > FLT_MAX) return 0.0f;
  return static_cast<float>(result);
}

float CFluid::GetRigidityCoefValue(float SolidConc) const {
  switch (fitType_[fluid_property::RigidityCoef]) {
    case curve_fit::Polynomial: return EvaluateSingleSum(kRigidityCoef, SolidConc);
    case curve_fit::RawData: return InterpolateRaw(SolidConc, 7);
    default: return 0.0f;
  }
}

float CFluid::GetYieldStressValue(float SolidConc) const {
  switch (fitType_[fluid_property::YieldStress]) {
    case curve_fit::Polynomial: return EvaluateSingleSum(kYieldStress, SolidConc);
    case curve_fit::RawData: return InterpolateRaw(SolidConc, 8);
    default: return 0.0f;
  }
}

}  // namespace korvi
