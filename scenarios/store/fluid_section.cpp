// The fluid data section: the fluid library choice, the model's fluids
// and the system properties.

#include <cmath>

#include "common/files/field_reader.h"
#include "common/text/field_encoding.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "fluids/fluid.h"
#include "fluids/fluid_codes.h"
#include "scenarios/scenario.h"
#include "scenarios/scenario_manager.h"
#include "scenarios/store/scenario_store.h"

namespace korvi {

namespace {

using R = SystemPropertiesRecord;

std::string WithUnits(float value, const std::string& units) { return SectionNumber(value) + "," + units; }

bool FluidsDiffer(const R& s, const R& p) {
  if (s.FluidCount != p.FluidCount) return true;
  for (int16_t i = 1; i <= s.FluidCount; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    if (k >= s.Fluids.size() || k >= p.Fluids.size()) return true;
    if (s.Fluids[k].Fluidname != p.Fluids[k].Fluidname || s.Fluids[k].FluidType != p.Fluids[k].FluidType) return true;
  }
  return false;
}

}  // namespace

float ScenarioProgram::ConvertPressure(float value, const std::string& fromUnits, const std::string& toUnits) {
  auto toPsia = [this](float v, const std::string& u) -> float {
    if (u == "atm") return v * 14.696f;
    if (u == "psig") return v + Live().SystemData.AtmPressurePsia;
    if (u == "kPa") return v / 6.894757f;
    if (u == "bar") return v * 14.50377f;
    return v;
  };
  const float psia = toPsia(value, fromUnits);
  if (toUnits == "psia") return psia;
  return psia / toPsia(1.0f, toUnits);
}

void ScenarioStore::UpdateCurrentScenarioSysProps(bool ForceFullBuild) {
  SectionCapture cap(*Section(SectionDataType::Fluid), FullCapture(ForceFullBuild));
  const R& s = ScenarioSysProps;
  const R& p = ParentSysProps;
  auto integer = [&](const char* key, long long a, long long b) { cap.AppendIf(a != b, key, std::to_string(a)); };
  auto number = [&](const char* key, float a, float b) { cap.AppendIf(a != b, key, SectionNumber(a)); };
  integer("Fluid Database Source", s.FluidPropertyMethod, p.FluidPropertyMethod);
  if (cap.Full() || FluidsDiffer(s, p)) {
    cap.Append("Number of Fluids", std::to_string(s.FluidCount));
    for (int16_t i = 1; i <= s.FluidCount && static_cast<std::size_t>(i) <= s.Fluids.size(); ++i)
      cap.Append("Fluid " + std::to_string(i), s.Fluids[static_cast<std::size_t>(i - 1)].Record);
  }
  integer("Interpolation Type", s.InterpolationType, p.InterpolationType);
  cap.AppendIf(s.AtmPressure != p.AtmPressure || s.AtmPressureUnits != p.AtmPressureUnits, "Atmospheric Pressure",
               WithUnits(s.AtmPressure, s.AtmPressureUnits));
  integer("StateModel", s.StateModel, p.StateModel);
  integer("EnthalpyModel", s.EnthalpyModel, p.EnthalpyModel);
  integer("Gamma Accuracy", s.GammaAccuracy, p.GammaAccuracy);
  integer("Gamma Source", s.GammaSource, p.GammaSource);
  number("Gamma User", s.GammaUser, p.GammaUser);
  number("Z User", s.ZUser, p.ZUser);
  integer("Sonic Accuracy", s.SonicAccuracy, p.SonicAccuracy);
  integer("Fraction Units Type", s.FractionUnitsType, p.FractionUnitsType);
  integer("Acceleration Source", s.AccelerationSource, p.AccelerationSource);
  number("Gravity", s.Gravity, p.Gravity);
  number("ReTransLam", s.ReTransLam, p.ReTransLam);
  number("ReTransTurb", s.ReTransTurb, p.ReTransTurb);
  cap.AppendIf(s.StdPressure != p.StdPressure || s.StdPressureUnits != p.StdPressureUnits, "STP Pressure",
               WithUnits(s.StdPressure, s.StdPressureUnits));
  cap.AppendIf(s.StdTemperature != p.StdTemperature || s.StdTemperatureUnits != p.StdTemperatureUnits,
               "STP Temperature", WithUnits(s.StdTemperature, s.StdTemperatureUnits));
}

bool ScenarioStore::ApplyFluidSection(int16_t scenarioIndex, SystemPropertiesRecord& r, std::string& message) {
  message.clear();
  const ScenarioSection* section = SectionOf(scenarioIndex, SectionDataType::Fluid);
  if (section == nullptr) return true;
  SectionLookup lookup(*section);
  ScenarioProgram* program = Program();
  std::string v;
  if (lookup.Find("Fluid Database Source", v)) r.FluidPropertyMethod = TextToInteger(v);
  if (lookup.Find("Number of Fluids", v)) {
    r.FluidCount = TextToInteger(v);
    r.Fluids.clear();
    if (r.FluidCount < 1) {
      r.FluidCount = 1;
      r.Fluids.emplace_back();
    } else {
      for (int16_t i = 1; i <= r.FluidCount; ++i) {
        ScenarioFluid f;
        std::string line;
        if (lookup.Find("Fluid " + std::to_string(i), line)) {
          f.Record = line;
          if (program != nullptr) program->ParseFluid(f);
        }
        r.Fluids.push_back(f);
      }
      if (r.FluidPropertyMethod == 1 && r.FluidCount == 1) {
        ScenarioFluid& f = r.Fluids.front();
        if (f.StateModel_NOTUSED >= 1) {
          r.StateModel = f.StateModel_NOTUSED;
          f.StateModel_NOTUSED = 0;
        }
        if (f.EnthalpyModel_NOTUSED >= 1) {
          r.EnthalpyModel = f.EnthalpyModel_NOTUSED;
          f.EnthalpyModel_NOTUSED = 0;
        }
      }
    }
  }
  if (lookup.Find("Interpolation Type", v)) r.InterpolationType = TextToInteger(v);
  if (r.InterpolationType == 0) r.InterpolationType = 2;
  auto units = [&](const char* key, float& value, std::string& u) {
    if (!lookup.Find(key, v)) return true;
    if (ReadValueAndUnits(v, value, u)) return true;
    message = std::string("Can't determine value and units for ") + key;
    return false;
  };
  if (lookup.Find("Atmospheric Pressure", v)) {
    if (!ReadValueAndUnits(v, r.AtmPressure, r.AtmPressureUnits)) {
      message = "Can't determine value and units for Atmospheric Pressure";
      return false;
    }
    if (IsSpecified(r.AtmPressureUnits) && program != nullptr)
      r.AtmPressurePsia = program->ConvertPressure(r.AtmPressure, r.AtmPressureUnits, "psia");
  }
  if (lookup.Find("StateModel", v)) r.StateModel = static_cast<int32_t>(std::nearbyint(TextToSingle(v, true)));
  if (lookup.Find("EnthalpyModel", v)) r.EnthalpyModel = static_cast<int32_t>(std::nearbyint(TextToSingle(v, true)));
  if (lookup.Find("Gamma Accuracy", v)) r.GammaAccuracy = TextToInteger(v);
  if (r.GammaAccuracy == 0) r.GammaAccuracy = 2;
  if (lookup.Find("Sonic Accuracy", v)) r.SonicAccuracy = TextToInteger(v);
  if (r.SonicAccuracy == 0) r.SonicAccuracy = 2;
  if (lookup.Find("Gamma Source", v)) r.GammaSource = TextToInteger(v);
  if (lookup.Find("Gamma User", v)) r.GammaUser = TextToSingle(v, true);
  if (lookup.Find("Z User", v)) r.ZUser = TextToSingle(v, true);
  if (r.FluidCount > 0 && r.ZUser == 0.0f && r.StateModel == 2 && !r.Fluids.empty()) r.ZUser = r.Fluids.front().Z;
  if (lookup.Find("Fraction Units Type", v)) r.FractionUnitsType = TextToInteger(v);
  if (lookup.Find("Acceleration Source", v)) r.AccelerationSource = TextToInteger(v);
  if (lookup.Find("Gravity", v)) r.Gravity = TextToSingle(v, true);
  if (lookup.Find("ReTransLam", v)) r.ReTransLam = TextToSingle(v, true);
  if (lookup.Find("ReTransTurb", v)) r.ReTransTurb = TextToSingle(v, true);
  if (!units("STP Pressure", r.StdPressure, r.StdPressureUnits)) return false;
  if (!units("STP Temperature", r.StdTemperature, r.StdTemperatureUnits)) return false;
  message.clear();
  return true;
}

void ScenarioStore::SetSysPropsSameAsParent(int16_t CopyLevel) {
  ScenarioProgram* program = Program();
  if (program == nullptr || (CopyLevel != 0 && CopyLevel != 1 && CopyLevel != 3)) return;
  R& live = program->Live().SystemData;
  const R& p = ParentSysProps;
  if (CopyLevel == 0 || CopyLevel == 1) {
    live.FluidPropertyMethod = p.FluidPropertyMethod;
    live.FluidCount = p.FluidCount;
    live.Fluids = p.FluidCount > 0 ? p.Fluids : std::vector<ScenarioFluid>{ScenarioFluid{}};
    live.FractionUnitsType = p.FractionUnitsType;
    live.InterpolationType = p.InterpolationType;
    live.StateModel = p.StateModel;
    live.EnthalpyModel = p.EnthalpyModel;
    live.GammaAccuracy = p.GammaAccuracy;
    live.SonicAccuracy = p.SonicAccuracy;
    live.GammaSource = p.GammaSource;
    live.GammaUser = p.GammaUser;
    live.ZUser = p.ZUser;
  }
  if (CopyLevel == 0 || CopyLevel == 3) {
    live.AtmPressure = p.AtmPressure;
    live.AtmPressureUnits = p.AtmPressureUnits;
    live.AtmPressurePsia = p.AtmPressurePsia;
    live.Gravity = p.Gravity;
    live.ReTransLam = p.ReTransLam;
    live.ReTransTurb = p.ReTransTurb;
    live.AccelerationSource = p.AccelerationSource;
    live.StdTemperature = p.StdTemperature;
    live.StdTemperatureUnits = p.StdTemperatureUnits;
    live.StdPressure = p.StdPressure;
    live.StdPressureUnits = p.StdPressureUnits;
  }
}

std::string ScenarioStore::ScenarioFluidName() const {
  if (ScenarioSysProps.Fluids.empty()) return "None";
  const ScenarioFluid& f = ScenarioSysProps.Fluids.front();
  return IsNotSpecified(f.FluidNameAlias) ? f.Fluidname : f.FluidNameAlias;
}

std::string ScenarioStore::ScenarioFluidTempAndUnits() const {
  return SingleToText(ScenarioSysProps.Temperature) + " " + ScenarioSysProps.TemperatureUnits;
}

std::string ScenarioStore::ScenarioFluidDensityAndUnits() const {
  return SingleToText(ScenarioSysProps.Density) + " " + ScenarioSysProps.DensityUnits;
}

std::string ScenarioStore::ScenarioFluidViscAndUnits() const {
  return SingleToText(ScenarioSysProps.Viscosity) + " " + ScenarioSysProps.ViscosityUnits;
}

std::string ScenarioStore::ScenarioFluidChempakPhase() const { return std::to_string(ScenarioSysProps.ChempakPhase); }

std::string ScenarioStore::ScenarioEqnOfState() const {
  return ScenarioSysProps.Fluids.empty() ? std::string("None") : GetEquationOfStateName(ScenarioSysProps.StateModel);
}

std::string ScenarioStore::ScenarioEnthalpyModel() const {
  return ScenarioSysProps.Fluids.empty() ? std::string("None") : GetEnthalpyModelName(ScenarioSysProps.EnthalpyModel);
}

std::string ScenarioStore::ScenarioPropVariation() const { return std::to_string(ScenarioSysProps.PropertyVariation); }

}  // namespace korvi

namespace korvi {

void ScenarioStore::ConvertFluidSectionFromVersion2() {
  constexpr int32_t kComma = 0;  // comma-separated fields
  ScenarioSection& section = *Section(SectionDataType::Fluid);
  int16_t source = 0;
  int16_t stateModel = 0, enthalpyModel = 0;
  for (auto& [key, value] : section) {
    const std::string k = UpperCase1252(TrimSpaces(key));
    if (k == "FLUID DATABASE SOURCE") {
      source = TextToInteger(value);
      if (source == 0) source = 2;
      value = std::to_string(source);
      continue;
    }
    if (k == "FRACTION UNITS") {
      key = "Fraction Units Type";
      continue;
    }
    if (k.compare(0, 5, "FLUID") != 0) continue;
    if (value.find("Steam (Simplified)") != std::string::npos) value = ReplaceSubstring(value, " (Simplified)", "", false);
    if (source == 1) {
      // Own library, comma separated: the name, ten fields, then the
      // equation of state and the enthalpy model.
      int32_t pos = 1;
      int16_t status = 0;
      std::string name, skipped;
      GetNextField(value, pos, kComma, name, status, true);
      name = TrimSpaces(name);
      for (int f = 2; f <= 11; ++f) GetNextField(value, pos, kComma, skipped, status, true);
      GetNextIntegerField(value, pos, kComma, stateModel, status);
      GetNextIntegerField(value, pos, kComma, enthalpyModel, status);
      CFluid fluid;
      ScenarioProgram* program = Program();
      const ScenarioFluid* library = program != nullptr ? program->FindLibraryFluid(name) : nullptr;
      if (library != nullptr && !library->Record.empty())
        fluid.ParseData(library->Record);
      else
        fluid.ReadInBrann2FluidString(value);
      fluid.StateModel_NOTUSED = 0;
      fluid.EnthalpyModel_NOTUSED = 0;
      value = fluid.BuildData();
    } else if (source == 2) {
      // Chempak, tab separated: commas inside fields are kept as markers.
      std::string line = EncodeFieldCommas(TrimSpaces(value));
      for (char& c : line)
        if (c == '\t') c = ',';
      const std::size_t sep = line.find(',');
      const std::string name = TrimSpaces(line.substr(0, sep));
      value = name + ",2,0,0,deg. F";
      if (sep != std::string::npos) value += "," + line.substr(sep + 1);
    }
  }
  section.emplace_back("StateModel", std::to_string(stateModel));
  section.emplace_back("EnthalpyModel", std::to_string(enthalpyModel));
}

}  // namespace korvi
