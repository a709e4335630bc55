#include "fluids/custom_fluid.h"

#include <cfloat>
#include <cmath>

#include "common/text/number_conversion.h"
#include "fluids/detail/record_cursor.h"
#include "fluids/fluid_databases.h"
#include "fluids/fluid_equations.h"

namespace korvi {

using fluids_detail::RecordCursor;

CCustomFluid::CCustomFluid() = default;

float CCustomFluid::Get(int list, int16_t index) const {
  if (index < 0 || index > 4) return 0.0f;
  return constants_[static_cast<std::size_t>(list)][static_cast<std::size_t>(index)];
}

void CCustomFluid::Set(int list, int16_t index, float v) {
  if (index < 0 || index > 4) return;
  constants_[static_cast<std::size_t>(list)][static_cast<std::size_t>(index)] = v;
}

std::string CCustomFluid::BuildData() const {
  std::string out = CustomName;
  auto text = [&](const std::string& s) {
    out += ", ";
    out += s;
  };
  auto number = [&](float v) { text(SingleToFileText(v)); };
  text(TemperatureUnits);
  text(DensityUnits);
  text(ViscosityUnits);
  text(VaporPressureUnits);
  text(SpecificHeatUnits);
  text(ThermalConductivityUnits);
  number(MaxTemp);
  number(MinTemp);
  for (const auto& list : constants_)
    for (float c : list) number(c);
  text(DensityEquation);
  text(ViscosityEquation);
  text(VaporPressureEquation);
  text(SpecificHeatEquation);
  text(ThermalConductivityEquation);
  text(FileName);
  number(RefTemp);
  number(RefEnthalpy);
  text(RefEnthalpyUnits);
  return out;
}

void CCustomFluid::ReadFields(const std::string& line, int32_t position) {
  RecordCursor c(line, position);
  c.Text(TemperatureUnits);
  c.Text(DensityUnits);
  c.Text(ViscosityUnits);
  c.Text(VaporPressureUnits);
  c.Text(SpecificHeatUnits);
  c.Text(ThermalConductivityUnits);
  c.Single(MaxTemp);
  c.Single(MinTemp);
  for (auto& list : constants_)
    for (float& v : list) c.Single(v);
  c.Text(DensityEquation);
  c.Text(ViscosityEquation);
  c.Text(VaporPressureEquation);
  c.Text(SpecificHeatEquation);
  c.Text(ThermalConductivityEquation);
  c.Text(FileName);
  c.Single(RefTemp);
  c.Single(RefEnthalpy);
  c.Text(RefEnthalpyUnits);
}

void CCustomFluid::ParseData(const std::string& DataString) {
  RecordCursor c(DataString);
  c.Text(CustomName);
  ReadFields(DataString, c.Position());
}

void CCustomFluid::CopyMeFrom(const CCustomFluid& OtherFluidObj) {
  CustomName = OtherFluidObj.CustomName;
  DBSourceNum = OtherFluidObj.DBSourceNum;
  ReadOnly = OtherFluidObj.ReadOnly;
}

void CCustomFluid::SetUpCustomData(int16_t& ErrFlag, const FluidDatabaseFiles& databases) {
  ErrFlag = 0;
  FluidListLookup found = FindFluidListRecord(databases.DatabaseFileName(DBSourceNum), CustomName);
  ErrFlag = found.status;
  if (found.status != 0) return;
  // Fields 2 to 43 of the same line.
  RecordCursor c(found.line);
  c.Skip();
  ReadFields(found.line, c.Position());
}

float CCustomFluid::Value(int list, const std::string& equation, float t, bool doubleSum,
                          FluidEquations& equations) const {
  if (equation != "None" && !equation.empty()) {
    double value = 0;
    equations.Evaluate(equation, t, value);
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) return 0.0f;
    return static_cast<float>(value);
  }
  const auto& c = constants_[static_cast<std::size_t>(list)];
  if (doubleSum) {
    double sum = 0;
    for (int i = 0; i < 5; ++i) sum += static_cast<double>(c[static_cast<std::size_t>(i)]) * std::pow(static_cast<double>(t), i);
    if (!std::isfinite(sum) || std::fabs(sum) > FLT_MAX) return 0.0f;
    return static_cast<float>(sum);
  }
  float sum = 0;
  for (int i = 0; i < 5; ++i) {
    const double next = static_cast<double>(sum) +
                        static_cast<double>(c[static_cast<std::size_t>(i)]) * std::pow(static_cast<double>(t), i);
    if (!std::isfinite(next) || std::fabs(next) > FLT_MAX) break;  // the failing step is skipped
    sum = static_cast<float>(next);
  }
  return sum;
}

float CCustomFluid::GetDensityValue(float Temperature, FluidEquations& equations) const {
  return Value(kDensity, DensityEquation, Temperature, false, equations);
}
float CCustomFluid::GetViscosityValue(float Temperature, FluidEquations& equations) const {
  return Value(kViscosity, ViscosityEquation, Temperature, false, equations);
}
float CCustomFluid::GetVaporPressureValue(float Temperature, FluidEquations& equations) const {
  return Value(kVaporPressure, VaporPressureEquation, Temperature, true, equations);
}
float CCustomFluid::GetSpecificHeatValue(float Temperature, FluidEquations& equations) const {
  return Value(kSpecificHeat, SpecificHeatEquation, Temperature, false, equations);
}
float CCustomFluid::GetThermalConductivityValue(float Temperature, FluidEquations& equations) const {
  return Value(kThermalConductivity, ThermalConductivityEquation, Temperature, false, equations);
}

}  // namespace korvi
