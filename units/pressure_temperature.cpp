// Pressure (through psia, with gauge units measured from the model's
// atmospheric pressure) and temperature (through deg. R) conversion, and the
// converter's generic to/from internal entry points.

#include <string>

#include "units/detail/unit_messages.h"
#include "common/support/sentinels.h"
#include "units/detail/unit_text.h"
#include "units/unit_converter.h"
#include "units/unit_state.h"

namespace korvi {

namespace {

using unit_text::EqualNoCase;
using unit_text::TrimBlanks;
using F = UnitFamilyIndex;

struct PressureName {
  const char* name;
  float psiPerUnit;
};
// Every pressure name the conversion knows, absolute and gauge forms alike.
constexpr PressureName kPressureNames[] = {
    {"atm", 14.69598f},
    {"bar", 14.50377f},          {"barG", 14.50377f},
    {"cm H2O std.", 0.0142229535f}, {"cm H2O std. (g)", 0.0142229535f},
    {"dyn/cm2", 0.00001450377f}, {"dyn/cm2 (g)", 0.00001450377f},
    {"ft. H2O std.", 0.43351562f}, {"ft. H2O std. (g)", 0.43351562f},
    {"in. H2O std.", 0.0361263f}, {"in. H2O std. (g)", 0.0361263f},
    {"in. Hg", 0.4911548f},      {"in. Hg (g)", 0.4911548f},
    {"kg/cm2", 14.2223f},        {"kg/cm2 (g)", 14.2223f},
    {"kPa", 0.1450377f},         {"kPa (g)", 0.1450377f},
    {"m H2O std.", 1.4222953f},  {"m H2O std. (g)", 1.4222953f},
    {"mbar", 0.01450377f},       {"mbarG", 0.01450377f},
    {"mm Hg", 0.01933678f},      {"mm Hg (g)", 0.01933678f},
    {"mm H2O std.", 0.0014222953f}, {"mm H2O std. (g)", 0.0014222953f},
    {"MPa", 145.0377f},          {"MPa (g)", 145.0377f},
    {"Pascals", 0.0001450377f},  {"Pascals (g)", 0.0001450377f},
    {"psi", 1.0f},  {"psid", 1.0f},  {"psia", 1.0f},  {"psig", 1.0f},
    {"psf", 0.006944444f}, {"psfa", 0.006944444f}, {"psfd", 0.006944444f}, {"psfg", 0.006944444f}};

constexpr const char* kAbsolutePressureNames[] = {
    "atm",   "bar",     "dyn/cm2",     "ft. H2O std.", "in. H2O std.", "in. Hg", "mbar",
    "kg/cm2", "kPa",    "mm Hg",       "mm H2O std.",  "MPa",          "Pascals", "m H2O std.",
    "cm H2O std.", "psia", "psfa", "psid", "psfd", "psi", "None"};

constexpr const char* kStandardFlowNames[] = {
    "MMNcfh", "MMNcfd", "MMNm3/h", "MMNm3/d", "Ncfs",  "Ncfm",  "Ncfh",  "Ncfd",
    "Nm3/s",  "Nm3/m",  "Nm3/h",   "Nm3/d",   "MMscfh", "MMscfd", "MMsm3/h", "MMsm3/d",
    "scfs",   "scfh",   "scfm",    "scfd",    "sm3/s", "sm3/m", "sm3/h", "sm3/d"};

const PressureName* FindPressureName(std::string_view name) {
  for (const PressureName& p : kPressureNames) {
    if (EqualNoCase(name, p.name)) return &p;
  }
  return nullptr;
}

// Values below the general undefined-value bound are markers, not values.
bool IsUndefinedMarker(float value) {
  return value < UndefinedValueSingle(UndefinedKind::NoValue, true);
}

enum class TempScale { C, F, K, R, Unknown };
TempScale FindTempScale(std::string_view name) {
  if (EqualNoCase(name, "deg. C")) return TempScale::C;
  if (EqualNoCase(name, "deg. F")) return TempScale::F;
  if (EqualNoCase(name, "deg. K")) return TempScale::K;
  if (EqualNoCase(name, "deg. R")) return TempScale::R;
  return TempScale::Unknown;
}

}  // namespace

UnitConverter::UnitConverter(const AppContext& app, const UnitState& state, const ReferenceDensities& densities)
    : app_(app), state_(state), densities_(densities) {}

void UnitConverter::BindAtmosphericPressure(const float* psia) { atmosphere_ = psia; }

bool UnitConverter::IsAbsolutePressureUnit(std::string_view unit) {
  for (const char* name : kAbsolutePressureNames) {
    if (EqualNoCase(unit, name)) return true;
  }
  return false;
}

bool UnitConverter::IsStandardFlowUnit(std::string_view unit) {
  for (const char* name : kStandardFlowNames) {
    if (EqualNoCase(unit, name)) return true;
  }
  return false;
}

float UnitConverter::ConvertPressure(float value, std::string_view fromUnit, std::string_view toUnit) const {
  if (IsUndefinedMarker(value)) return value;
  std::string_view from = TrimBlanks(fromUnit);
  std::string_view to = TrimBlanks(toUnit);
  if (from.empty()) from = "psia";
  if (to.empty()) to = "psia";

  float p = value;
  if (!EqualNoCase(from, "psia")) {
    const PressureName* f = FindPressureName(from);
    if (!f) {
      unit_messages::ReportUnknownUnit(app_, "pressure", from);
      return value;
    }
    double psia = static_cast<double>(value) * f->psiPerUnit;
    if (!IsAbsolutePressureUnit(from)) psia += AtmosphericPressurePsia();
    p = static_cast<float>(psia);
  }
  if (EqualNoCase(to, "psia")) return p;

  const PressureName* t = FindPressureName(to);
  if (!t) {
    unit_messages::ReportUnknownUnit(app_, "pressure", to);
    return value;
  }
  double q = p;
  if (!IsAbsolutePressureUnit(to)) q -= AtmosphericPressurePsia();
  return static_cast<float>(q / t->psiPerUnit);
}

float UnitConverter::ConvertTemperature(float value, std::string_view fromUnit, std::string_view toUnit) const {
  if (IsUndefinedMarker(value)) return value;
  std::string_view from = TrimBlanks(fromUnit);
  std::string_view to = TrimBlanks(toUnit);
  if (from.empty()) from = "deg. R";
  if (to.empty()) to = "deg. R";

  const double t = value;
  double r = 0;
  switch (FindTempScale(from)) {
    case TempScale::C: r = (t + 273.15) * 1.8; break;
    case TempScale::F: r = t + 459.67; break;
    case TempScale::K: r = t * 1.8; break;
    case TempScale::R: r = t; break;
    case TempScale::Unknown:
      unit_messages::ReportUnknownUnit(app_, "temperature", from);
      return value;
  }
  const float rankine = static_cast<float>(r);
  const double R = rankine;
  switch (FindTempScale(to)) {
    case TempScale::C: return static_cast<float>(R / 1.8 - 273.15);
    case TempScale::F: return static_cast<float>(R - 459.67);
    case TempScale::K: return static_cast<float>(R / 1.8);
    case TempScale::R: return rankine;
    case TempScale::Unknown: break;
  }
  unit_messages::ReportUnknownUnit(app_, "temperature", to);
  return rankine;
}

void UnitConverter::ConvertGaugeToAbsolute(float value, std::string_view unit, float& absValue,
                                           std::string& absUnit) const {
  if (IsAbsolutePressureUnit(unit)) {
    absValue = value;
    absUnit = std::string(unit);
    return;
  }
  std::string absolute;
  if (const size_t k = unit_text::FindNoCase(unit, "(g)"); k > 0) {
    const size_t keep = k >= 2 ? k - 2 : 0;
    absolute = std::string(TrimBlanks(unit.substr(0, keep)));
  } else if (EqualNoCase(unit, "psig")) {
    absolute = "psia";
  } else if (EqualNoCase(unit, "psfg")) {
    absolute = "psfa";
  } else if (EqualNoCase(unit, "barG")) {
    absolute = "bar";
  } else if (EqualNoCase(unit, "mbarG")) {
    absolute = "mbar";
  } else {
    absolute = "psia";
  }
  absValue = ConvertPressure(value, unit, absolute);
  absUnit = std::move(absolute);
}

std::string UnitConverter::GetGaugeUnitName(std::string_view unit) const {
  if (IsGaugePressureUnit(unit)) return std::string(unit);
  for (const char* n : {"atm", "psi", "psid", "psia"}) {
    if (EqualNoCase(unit, n)) return "psig";
  }
  for (const char* n : {"psf", "psfa", "psfd"}) {
    if (EqualNoCase(unit, n)) return "psfg";
  }
  if (EqualNoCase(unit, "bar")) return "barG";
  if (EqualNoCase(unit, "mbar")) return "mbarG";
  for (const char* n : {"cm H2O std.", "dyn/cm2", "ft. H2O std.", "in. H2O std.", "in. Hg", "kg/cm2", "kPa",
                        "m H2O std.", "mm Hg", "mm H2O std.", "MPa", "Pascals"}) {
    if (EqualNoCase(unit, n)) return std::string(n) + " (g)";
  }
  return std::string();
}

// ------------------------------------------------------------------ generic conversion

float UnitConverter::ToInternal(int family, float value, std::string_view unit) const {
  if (IsUndefinedMarker(value)) return value;
  switch (family) {
    case F::Pressure:
    case F::PressureAbs: return ConvertPressure(value, unit, "psia");
    case F::Temperature: return ConvertTemperature(value, unit, "deg. R");
    default: break;
  }
  if (!HasFactorOperations(family)) return value;
  return static_cast<float>(static_cast<double>(value) * ToInternalFactor(family, unit));
}

float UnitConverter::FromInternal(int family, float value, std::string_view unit) const {
  if (IsUndefinedMarker(value)) return value;
  switch (family) {
    case F::Pressure:
    case F::PressureAbs: return ConvertPressure(value, "psia", unit);
    case F::Temperature: return ConvertTemperature(value, "deg. R", unit);
    default: break;
  }
  if (!HasFactorOperations(family)) return value;
  return static_cast<float>(static_cast<double>(value) * FromInternalFactor(family, unit));
}

}  // namespace korvi
