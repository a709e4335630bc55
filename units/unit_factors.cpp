// Factor operations of the unit families whose units differ from the internal
// unit by a pure multiplier, and the factor between two units of one family.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "units/detail/unit_messages.h"
#include "units/detail/unit_text.h"
#include "units/unit_converter.h"
#include "units/unit_state.h"

namespace korvi {

namespace {

using unit_text::EqualNoCase;
using unit_text::TrimBlanks;
using F = UnitFamilyIndex;

struct FactorEntry {
  std::string name;
  float to;    // value in the unit x to = value in the internal unit
  float from;  // value in the internal unit x from = value in the unit
};
using FactorTable = std::vector<FactorEntry>;

// A constant held in 64 bits: to internal its 32-bit value, from internal the
// 32-bit value of its 64-bit reciprocal.
FactorEntry Plain(std::string name, double c) {
  return {std::move(name), static_cast<float>(c), static_cast<float>(1.0 / c)};
}
// A unit whose to-internal constant is written with fewer digits than the
// 64-bit constant of its from-internal direction.
FactorEntry Split(std::string name, double to32, double from64) {
  return {std::move(name), static_cast<float>(to32), static_cast<float>(1.0 / from64)};
}
FactorEntry Raw(std::string name, double to, double from) {
  return {std::move(name), static_cast<float>(to), static_cast<float>(from)};
}

constexpr double kCm = 0.0328084;        // ft per cm
constexpr double kInch = 0.08333333;     // ft per inch
constexpr double kMeter = 3.28084;       // ft per meter
constexpr double kMm = 0.00328084;       // ft per mm
constexpr double kFtLbf = 0.00128506746; // Btu per ft-lbf
constexpr double kKJ = 0.94781712;       // Btu per kJ (International Table Btu)
constexpr double kKW = kKJ;              // Btu/s per kW: 1 kW is 1 kJ/s
constexpr double kW = kKW / 1000;        // Btu/s per W
constexpr double kMW = kKW * 1000;       // Btu/s per MW
constexpr double kCal = 0.003968;        // Btu per cal
constexpr double kKg = 2.204623;         // lbm per kg
constexpr double kBtuPerKWh = 3412.141632;
constexpr double kBtuPerHrPerW = kBtuPerKWh / 1000;  // 1 W = 3.412141632 Btu/hr
// Water columns at the standard density of water (999.972 kg/m3): psi per
// metre of column, and per foot.
constexpr double kWaterPsiPerM = 1.4222953779958152;
constexpr double kWaterPsiPerFt = kWaterPsiPerM / kMeter;

struct TimeUnit {
  const char* suffix;
  double seconds;
};
constexpr TimeUnit kSec{"/sec", 1}, kMin{"/min", 60}, kHr{"/hr", 3600}, kDay{"/day", 86400};

// amount/time units: the amount's factor over the seconds of the time, one
// 64-bit quotient per unit.
void AddRate(FactorTable& t, const char* amount, double factor, std::initializer_list<TimeUnit> times) {
  for (const TimeUnit& tu : times) t.push_back(Plain(std::string(amount) + tu.suffix, factor / tu.seconds));
}

std::array<FactorTable, F::Count> BuildTables() {
  std::array<FactorTable, F::Count> t;

  t[F::Length] = {Plain("cm", kCm),         Plain("feet", 1),   Plain("inches", kInch),
                  Plain("km", 3280.84),     Plain("meters", kMeter), Plain("miles", 5280),
                  Plain("mm", kMm),         Plain("microinches", 8.333333e-8)};
  t[F::Diameter] = t[F::Length];

  t[F::Area] = {Plain("cm2", kCm * kCm), Plain("feet2", 1), Plain("inches2", kInch * kInch),
                Plain("meters2", kMeter * kMeter), Plain("mm2", kMm * kMm)};

  t[F::Volume] = {Plain("acre-ft", 43560),
                  Plain("barrels", 5.614426),
                  Plain("cm3", kCm * kCm * kCm),
                  Plain("feet3", 1),
                  Plain("gal", 0.1336806),
                  Split("gal-UK", 0.1605504, 0.1605504006),
                  Plain("inches3", kInch * kInch * kInch),
                  Plain("liter", 0.03531467),
                  Plain("meters3", kMeter * kMeter * kMeter),
                  Plain("ml", kCm * kCm * kCm),
                  Plain("mm3", kMm * kMm * kMm)};

  {
    FactorTable& v = t[F::Velocity];
    AddRate(v, "cm", kCm, {kSec, kMin, kHr});
    AddRate(v, "feet", 1, {kSec, kMin, kHr, kDay});
    AddRate(v, "km", 3280.84, {kSec, kMin, kHr, kDay});
    AddRate(v, "miles", 5280, {kHr, kDay});
    AddRate(v, "meters", kMeter, {kSec, kMin, kHr, kDay});
    AddRate(v, "inches", kInch, {kSec, kMin});
  }
  {
    FactorTable& q = t[F::VolumeFlow];
    const std::initializer_list<TimeUnit> all = {kSec, kMin, kHr, kDay};
    const std::initializer_list<TimeUnit> noDay = {kSec, kMin, kHr};
    AddRate(q, "acre-ft", 43560, all);
    AddRate(q, "barrels", 5.614426, all);
    AddRate(q, "cm3", 0.00003531467, noDay);
    AddRate(q, "ft3", 1, all);
    AddRate(q, "gal", 0.1336806, all);
    AddRate(q, "gal-UK", 0.1605504006, all);
    AddRate(q, "in3", 0.0005787037, noDay);
    AddRate(q, "liter", 0.03531467, noDay);
    AddRate(q, "m3", 35.31467, all);
    AddRate(q, "mm3", 3.531467e-8, noDay);
  }
  {
    FactorTable& m = t[F::MassFlow];
    const std::initializer_list<TimeUnit> all = {kSec, kMin, kHr, kDay};
    AddRate(m, "gram", 0.002204623, {kSec, kMin});
    AddRate(m, "kg", kKg, all);
    AddRate(m, "lbm", 1, all);
    AddRate(m, "m-ton", 2204.623, all);
    AddRate(m, "slug", 32.17404, all);
    AddRate(m, "ton", 2000, all);
  }

  t[F::Density] = {Plain("gram/cm3", 62.42796548856325),
                   Plain("g/cm3", 62.42796548856325),
                   Plain("gram/liter", 0.062427965488563254),
                   Plain("kg/cm3", 62427.96548856325),
                   Plain("kg/liter", 62.42796548856326),
                   Plain("kg/m3", 0.06242796548856326),
                   Plain("lbm/ft3", 1),
                   Plain("lbm/gal", 7.480516993490453),
                   Split("lbm/in3", 1728, 1728.0000110592),
                   Plain("S.G. water", 62.375),
                   Plain("S.G.", 62.375),
                   Plain("slug/ft3", 32.17404)};

  t[F::Power] = {Plain("Btu/day", 1.0 / 86400),       Plain("Btu/hr", 1.0 / 3600),
                 Plain("Btu/min", 1.0 / 60),          Plain("Btu/s", 1),
                 Plain("ft-lbf/day", kFtLbf / 86400), Plain("ft-lbf/hr", kFtLbf / 3600),
                 Plain("ft-lbf/min", kFtLbf / 60),    Plain("ft-lbf/s", kFtLbf),
                 Plain("hp", 0.7069),                 Plain("kJ/day", kKJ / 86400),
                 Plain("kJ/hr", kKJ / 3600),          Plain("kW", kKW),
                 Plain("MW", kMW),                    Plain("W", kW),
                 Plain("cal/s", kCal),                Plain("cal/min", kCal / 60),
                 Plain("cal/hr", kCal / 3600),        Plain("cal/day", kCal / 86400),
                 Plain("kcal/s", 3.968),              Plain("kcal/min", 3.968 / 60),
                 Plain("kcal/hr", 3.968 / 3600),      Plain("kcal/day", 3.968 / 86400)};
  t[F::HeatRate] = t[F::Power];

  t[F::PressureDiff] = {Plain("atm", 14.69598),
                        Plain("bar", 14.50377),
                        Split("cm H2O std.", 0.0142229535, 0.014222953779958152),
                        Plain("dyn/cm2", 0.00001450377),
                        Plain("ft. H2O std.", kWaterPsiPerFt),
                        Plain("in. H2O std.", 0.0361263),
                        Plain("in. Hg", 0.4911548),
                        Plain("kg/cm2", 14.2223),
                        Plain("kPa", 0.1450377),
                        Plain("mbar", 0.01450377),
                        Plain("mm Hg", 0.01933678),
                        Split("m H2O std.", 1.4222953, 1.4222953779958152),
                        Split("mm H2O std.", 0.0014222953, 0.0014222953779958153),
                        Plain("MPa", 145.0377),
                        Plain("Pascals", 0.0001450377),
                        Plain("psid", 1),
                        Plain("psi", 1),
                        Plain("psia", 1),
                        Plain("psf", 0.006944444),
                        Plain("psfa", 0.006944444),
                        Plain("psfd", 0.006944444)};

  t[F::PressureGradient] = {Plain("bar/m", 14.50377 / kMeter),
                            Plain("kPa/m", 0.1450377 / kMeter),
                            Plain("kPa/100 m", 0.001450377 / kMeter),
                            Plain("MPa/m", 145.0377 / kMeter),
                            Plain("MPa/100 m", 1.450377 / kMeter),
                            Plain("Pascals/m", 0.0001450377 / kMeter),
                            Plain("Pascals/100 m", 0.000001450377 / kMeter),
                            Plain("psf/ft", 0.006944444),
                            Plain("psf/in", 0.006944444 / kInch),
                            Plain("psf/100 ft", 0.00006944444),
                            Plain("psi/ft", 1),
                            Plain("psi/in", 1 / kInch),
                            Plain("psi/100 ft", 0.01)};

  t[F::HeatFlux] = {Plain("Btu/hr-ft2", 1.0 / 3600),
                    Plain("Btu/hr-in2", (1.0 / 3600) / (kInch * kInch)),
                    Plain("Btu/s-ft2", 1),
                    Plain("Btu/s-in2", 1 / (kInch * kInch)),
                    Plain("lbf/s-ft", kFtLbf),
                    Plain("lbf/s-in", kFtLbf / kInch),
                    Plain("kJ/hr-cm2", (kKJ / 3600) / (kCm * kCm)),
                    Plain("kJ/hr-m2", (kKJ / 3600) / (kMeter * kMeter)),
                    Plain("kW/cm2", kKW / (kCm * kCm)),
                    Plain("kW/m2", kKW / (kMeter * kMeter)),
                    Plain("MW/cm2", kMW / (kCm * kCm)),
                    Plain("MW/m2", kMW / (kMeter * kMeter)),
                    Plain("W/cm2", kW / (kCm * kCm)),
                    Plain("W/m2", kW / (kMeter * kMeter))};

  t[F::Conductivity] = {Plain("Btu/hr-ft-R", 1),
                        Plain("Btu/s-ft-R", 3600),
                        Raw("Btu-in/s-ft2-R", 300, (1.0 / 3600) / kInch),
                        Plain("cal/s-cm-K", 14.2848 / 0.05905512),
                        Plain("lbf/hr-R", kFtLbf),
                        Plain("lbf/s-R", kFtLbf * 3600),
                        Plain("kW/m-K", kBtuPerKWh / 1.8 / kMeter),
                        Plain("W/m-K", kBtuPerHrPerW / 1.8 / kMeter)};

  t[F::SpecificHeat] = {Plain("Btu/lbm-R", 1), Plain("cal/g-K", kCal / 0.0039683214),
                        Plain("ft-lbf/lbm-R", kFtLbf), Plain("kJ/kg-K", kKJ / kKg / 1.8)};

  t[F::Convection] = {Plain("Btu/hr-ft2-R", 1), Plain("Btu/s-ft2-R", 3600),
                      Plain("kW/m2-K", kBtuPerKWh / 1.8 / (kMeter * kMeter)),
                      Plain("W/m2-K", kBtuPerHrPerW / 1.8 / (kMeter * kMeter))};

  {
    const double cm5 = std::pow(kCm, 5), in5 = std::pow(kInch, 5), m5 = std::pow(kMeter, 5);
    const double hr2 = 3600.0 * 3600.0, min2 = 60.0 * 60.0;
    t[F::Resistance] = {Plain("hr2/cm5", hr2 / cm5),   Plain("hr2/ft5", hr2),
                        Plain("hr2/in5", hr2 / in5),   Plain("hr2/m5", hr2 / m5),
                        Plain("min2/cm5", min2 / cm5), Plain("min2/ft5", min2),
                        Plain("min2/in5", min2 / in5), Plain("min2/m5", min2 / m5),
                        Plain("sec2/cm5", 1 / cm5),    Plain("sec2/ft5", 1),
                        Plain("sec2/in5", 1 / in5),    Plain("sec2/m5", 1 / m5)};
  }

  t[F::Viscosity] = {Plain("centipoise", 0.00067197),
                     Plain("kg/sec-cm", 67.19690688969898),
                     Plain("kg/sec-m", 0.6719690688969898),
                     Plain("kg/sec-mm", 671.9690688969898),
                     Plain("lbf-hr/ft2", 115826.544),
                     Plain("lbf-hr/in2", 16679023.670321867),
                     Plain("lbf-s/ft2", 32.17404),
                     Plain("lbf-s/in2", 4633.062130644963),
                     Plain("lbm/hr-ft", 1.0 / 3600),
                     Plain("lbm/hr-in", 0.0033333334666666723),
                     Plain("lbm/s-ft", 1),
                     Plain("lbm/s-in", 12.00000048000002),
                     Plain("Pa-sec", 0.6719690688969898),
                     Plain("poise", 0.067197)};

  t[F::Enthalpy] = {Plain("Btu/lbm", 1), Plain("ft-lbf/lbm", kFtLbf), Plain("kJ/kg", kKJ / kKg)};

  t[F::Percent] = {Plain("Percent", 0.01), Plain("Decimal", 1), Plain("Fraction", 1)};

  t[F::ThermalResistance] = {Plain("hr-R/Btu", 1), Plain("s-R/Btu", 1.0 / 3600),
                             Plain("K/kW", 1.8 / (3600 * kKW)), Plain("K/W", 1.8 / (3600 * kW))};

  t[F::Time] = {Raw("days", 86400, 1.0 / 24 / 3600), Raw("hours", 3600, 1.0 / 3600),
                Raw("minutes", 60, 60.0 / 3600), Raw("seconds", 1, 1),
                Raw("years", 3.1536e7, 1.0 / 8760 / 3600)};

  t[F::TempDiff] = {Plain("deg. C", 1.8), Plain("deg. F", 1), Plain("deg. K", 1.8), Plain("deg. R", 1)};

  t[F::WeightPerLength] = {Plain("kg/cm", 67.19691), Plain("kg/m", 0.67196906), Plain("lbm/ft", 1),
                           Plain("lbm/in", 12.000001)};

  t[F::Mass] = {Plain("gram", 0.002204623), Plain("g", 0.002204623), Plain("kg", kKg),
                Plain("lbm", 1),            Plain("m-ton", 2204.623),  Plain("ton", 2000)};

  t[F::Energy] = {Plain("Btu", 1 / kBtuPerKWh),          Plain("cal", kCal / kBtuPerKWh),
                  Plain("hp-hr", (0.7069 * 3600) / kBtuPerKWh), Plain("kcal", 3.968 / kBtuPerKWh),
                  Plain("kJ", 1.0 / 3600),               Plain("kW-hr", 1),
                  Plain("MJ", 1000.0 / 3600),            Plain("MW-hr", 1000),
                  Plain("W-hr", 0.001)};

  t[F::HeadGradient] = {Plain("m/m", 1), Plain("m/100 m", 0.01), Plain("ft/ft", 1), Plain("ft/100 ft", 0.01)};

  // Specific volume divides 1 by the density constants: to internal the
  // reciprocal, from internal the constant itself.
  auto perDensity = [](std::string name, double d) { return Raw(std::move(name), 1.0 / d, d); };
  t[F::SpecificVolume] = {perDensity("cm3/gram", 62.42796548856325),
                          perDensity("cm3/g", 62.42796548856325),
                          perDensity("liter/gram", 0.062427965488563254),
                          perDensity("cm3/kg", 62427.96548856325),
                          perDensity("liter/kg", 62.42796548856326),
                          perDensity("m3/kg", 0.06242796548856326),
                          perDensity("ft3/lbm", 1),
                          perDensity("gal/lbm", 7.480516993490453),
                          perDensity("in3/lbm", 1728.0000110592),
                          perDensity("ft3/slug", 32.17404)};

  t[F::TimeLong] = {Plain("days", 24), Plain("hours", 1), Plain("minutes", 1.0 / 60),
                    Plain("seconds", 1.0 / 3600), Plain("years", 8760)};
  return t;
}

// The built-in factor tables, evaluated once.
const std::array<FactorTable, F::Count>& Tables() {
  static const std::array<FactorTable, F::Count> tables = BuildTables();
  return tables;
}

// Standard and normal volumetric flow units of the mass flow family.
enum class FlowForm {
  PerTime,          // rho / t
  MetricPerTime,    // (rho / c) x k / t
  MillionPerTime,   // (rho / t) x 10^6
  MillionMetric     // (rho / c) x (k / t) x 10^6
};
struct StandardFlowUnit {
  const char* name;
  bool normal;  // NormalDensity; otherwise StandardDensity
  FlowForm form;
  double seconds;
};
constexpr StandardFlowUnit kStandardFlowUnits[] = {
    {"scfs", false, FlowForm::PerTime, 1},           {"scfm", false, FlowForm::PerTime, 60},
    {"scfh", false, FlowForm::PerTime, 3600},        {"scfd", false, FlowForm::PerTime, 86400},
    {"sm3/s", false, FlowForm::MetricPerTime, 1},    {"sm3/m", false, FlowForm::MetricPerTime, 60},
    {"sm3/h", false, FlowForm::MetricPerTime, 3600}, {"sm3/d", false, FlowForm::MetricPerTime, 86400},
    {"MMscfh", false, FlowForm::MillionPerTime, 3600}, {"MMscfd", false, FlowForm::MillionPerTime, 86400},
    {"MMsm3/h", false, FlowForm::MillionMetric, 3600}, {"MMsm3/d", false, FlowForm::MillionMetric, 86400},
    {"Ncfs", true, FlowForm::PerTime, 1},            {"Ncfm", true, FlowForm::PerTime, 60},
    {"Ncfh", true, FlowForm::PerTime, 3600},         {"Ncfd", true, FlowForm::PerTime, 86400},
    {"Nm3/s", true, FlowForm::MetricPerTime, 1},     {"Nm3/m", true, FlowForm::MetricPerTime, 60},
    {"Nm3/h", true, FlowForm::MetricPerTime, 3600},  {"Nm3/d", true, FlowForm::MetricPerTime, 86400},
    {"MMNcfh", true, FlowForm::MillionPerTime, 3600}, {"MMNcfd", true, FlowForm::MillionPerTime, 86400},
    {"MMNm3/h", true, FlowForm::MillionMetric, 3600}, {"MMNm3/d", true, FlowForm::MillionMetric, 86400}};

constexpr double kKgPerM3 = 0.06242796548856326;  // lbm/ft3 per kg/m3

double StandardFlowExpression(const StandardFlowUnit& u, float rho) {
  const double r = rho;
  switch (u.form) {
    case FlowForm::PerTime: return r / u.seconds;
    case FlowForm::MetricPerTime: return (r / kKgPerM3) * kKg / u.seconds;
    case FlowForm::MillionPerTime: return (r / u.seconds) * 1e6;
    case FlowForm::MillionMetric: return (r / kKgPerM3) * (kKg / u.seconds) * 1e6;
  }
  return 0;
}

// The reciprocal of a factor that may be 0 (a reference density or a custom
// multiplier not yet set): 0 then, so the converted value shows 0 rather
// than an infinity.
float ReciprocalOrZero(double x) { return x == 0 ? 0.0f : static_cast<float>(1.0 / x); }

}  // namespace

// ------------------------------------------------------------------ generic

bool UnitConverter::HasFactorOperations(int family) {
  if (!F::IsValid(family)) return false;
  return !Tables()[static_cast<size_t>(family)].empty() || family == F::Monetary;
}

bool UnitConverter::HasFromInternalOperation(int family) {
  if (!HasFactorOperations(family)) return false;
  switch (family) {
    case F::Resistance:
    case F::ThermalResistance:
    case F::WeightPerLength:
    case F::HeadGradient:
    case F::TimeLong: return false;
    default: return true;
  }
}

std::string_view UnitConverter::FamilyWord(int family) {
  switch (family) {
    case F::Length:
    case F::Diameter: return "length";
    case F::Area: return "area";
    case F::Volume: return "volume";
    case F::Velocity: return "velocity";
    case F::VolumeFlow: return "volumetric flow rate";
    case F::MassFlow: return "mass flow rate";
    case F::Density: return "density";
    case F::Power:
    case F::HeatRate: return "energy";
    case F::PressureDiff: return "pressure difference";
    case F::PressureGradient: return "pressure gradient";
    case F::HeatFlux: return "heat flux";
    case F::Conductivity: return "thermal conductivity";
    case F::SpecificHeat: return "specific heat";
    case F::Convection: return "convection coefficient";
    case F::Resistance: return "resistance";
    case F::Viscosity: return "viscosity";
    case F::Monetary: return "monetary";
    case F::Enthalpy: return "enthalpy";
    case F::Percent: return "decimal/percent";
    case F::ThermalResistance: return "thermal resistance";
    case F::Time: return "time";
    case F::TempDiff: return "temperature";
    case F::WeightPerLength: return "weight per unit length";
    case F::Mass: return "mass";
    case F::Energy: return "energy";
    case F::HeadGradient: return "head gradient";
    case F::SpecificVolume: return "specific volume";
    case F::TimeLong: return "time";
    default: return {};
  }
}

float UnitConverter::Factor(int family, std::string_view unit, Direction dir) const {
  if (!HasFactorOperations(family)) return 1.0f;
  // The temperature-difference pair compares the name exactly as passed.
  const std::string_view name = family == F::TempDiff ? unit : TrimBlanks(unit);
  const bool to = dir == Direction::ToInternal;

  if (family == F::Monetary) return MonetaryFactor(name, dir);

  if (family == F::MassFlow) {
    for (const StandardFlowUnit& u : kStandardFlowUnits) {
      if (EqualNoCase(name, u.name)) {
        const double x = StandardFlowExpression(u, u.normal ? densities_.NormalDensity : densities_.StandardDensity);
        return to ? static_cast<float>(x) : ReciprocalOrZero(x);
      }
    }
  }
  if (family == F::Density && EqualNoCase(name, "S.G. air")) {
    const float rho = densities_.StandardAirDensity;
    return to ? rho : ReciprocalOrZero(rho);
  }

  for (const FactorEntry& e : Tables()[static_cast<size_t>(family)]) {
    if (EqualNoCase(name, e.name)) return to ? e.to : e.from;
  }
  ReportUnknownUnit(FamilyWord(family), name);
  return 1.0f;
}

float UnitConverter::MonetaryFactor(std::string_view name, Direction dir) const {
  if (EqualNoCase(name, "U.S. Dollars")) return 1.0f;
  const CUnitFamily& money = state_.UnitFamilies[F::Monetary];
  const int16_t p = money.GetCustomIndex(name);
  if (p > 0) {
    const float multiply = money.UnitType(p)->ConvertMultiply;
    return dir == Direction::ToInternal ? multiply : ReciprocalOrZero(multiply);
  }
  ReportUnknownUnit(FamilyWord(F::Monetary), name);
  return 1.0f;
}

void UnitConverter::ReportUnknownUnit(std::string_view word, std::string_view unit) const {
  unit_messages::ReportUnknownUnit(app_, word, unit);
}

float UnitConverter::ToInternalFactor(int family, std::string_view unit) const {
  return Factor(family, unit, Direction::ToInternal);
}

float UnitConverter::FromInternalFactor(int family, std::string_view unit) const {
  if (HasFactorOperations(family) && !HasFromInternalOperation(family)) {
    return ReciprocalOrZero(Factor(family, unit, Direction::ToInternal));
  }
  return Factor(family, unit, Direction::FromInternal);
}

// ------------------------------------------------------------------ named operations

#define KORVI_FACTOR_PAIR(family, toName, fromName)                                                   \
  float UnitConverter::toName(std::string_view unit) const { return Factor(family, unit, Direction::ToInternal); } \
  float UnitConverter::fromName(std::string_view unit) const { return Factor(family, unit, Direction::FromInternal); }
#define KORVI_FACTOR_TO(family, toName) \
  float UnitConverter::toName(std::string_view unit) const { return Factor(family, unit, Direction::ToInternal); }

KORVI_FACTOR_PAIR(F::Length, LengthToFeetFactor, FeetToLengthFactor)
KORVI_FACTOR_PAIR(F::Area, AreaToSqFeetFactor, SqFeetToAreaFactor)
KORVI_FACTOR_PAIR(F::Volume, VolumeToCuFeetFactor, CuFeetToVolumeFactor)
KORVI_FACTOR_PAIR(F::Velocity, VelocityToFeetPerSecFactor, FeetPerSecToVelocityFactor)
KORVI_FACTOR_PAIR(F::VolumeFlow, VolumeFlowToCuFtPerSecFactor, CuFtPerSecToVolumeFlowFactor)
KORVI_FACTOR_PAIR(F::MassFlow, MassFlowToLbmPerSecFactor, LbmPerSecToMassFlowFactor)
KORVI_FACTOR_PAIR(F::Density, DensityToLbmPerCuFtFactor, LbmPerCuFtToDensityFactor)
KORVI_FACTOR_PAIR(F::Power, PowerToBtuPerSecFactor, BtuPerSecToPowerFactor)
KORVI_FACTOR_PAIR(F::PressureDiff, PressureDiffToPsiFactor, PsiToPressureDiffFactor)
KORVI_FACTOR_PAIR(F::PressureGradient, PressureGradientToPsiPerFtFactor, PsiPerFtToPressureGradientFactor)
KORVI_FACTOR_PAIR(F::HeatFlux, HeatFluxToBtuPerSecSqFtFactor, BtuPerSecSqFtToHeatFluxFactor)
KORVI_FACTOR_PAIR(F::Conductivity, ConductivityToBtuPerHrFtRFactor, BtuPerHrFtRToConductivityFactor)
KORVI_FACTOR_PAIR(F::SpecificHeat, SpecificHeatToBtuPerLbmRFactor, BtuPerLbmRToSpecificHeatFactor)
KORVI_FACTOR_PAIR(F::Convection, ConvectionToBtuPerHrSqFtRFactor, BtuPerHrSqFtRToConvectionFactor)
KORVI_FACTOR_TO(F::Resistance, ResistanceToSec2PerFt5Factor)
KORVI_FACTOR_PAIR(F::Viscosity, ViscosityToLbmPerSecFtFactor, LbmPerSecFtToViscosityFactor)
KORVI_FACTOR_PAIR(F::Monetary, MonetaryToDollarsFactor, DollarsToMonetaryFactor)
KORVI_FACTOR_PAIR(F::Enthalpy, EnthalpyToBtuPerLbmFactor, BtuPerLbmToEnthalpyFactor)
KORVI_FACTOR_PAIR(F::Percent, PercentToDecimalFactor, DecimalToPercentFactor)
KORVI_FACTOR_TO(F::ThermalResistance, ThermalResistanceToHrRPerBtuFactor)
KORVI_FACTOR_PAIR(F::Time, TimeToSecondsFactor, SecondsToTimeFactor)
KORVI_FACTOR_PAIR(F::TempDiff, TempDiffToDegFFactor, DegFToTempDiffFactor)
KORVI_FACTOR_TO(F::WeightPerLength, WeightPerLengthToLbmPerFtFactor)
KORVI_FACTOR_PAIR(F::Mass, MassToLbmFactor, LbmToMassFactor)
KORVI_FACTOR_PAIR(F::Energy, EnergyToKWHrFactor, KWHrToEnergyFactor)
KORVI_FACTOR_TO(F::HeadGradient, HeadGradientToFtPerFtFactor)
KORVI_FACTOR_PAIR(F::SpecificVolume, SpecificVolumeToCuFtPerLbmFactor, CuFtPerLbmToSpecificVolumeFactor)
KORVI_FACTOR_TO(F::TimeLong, TimeLongToHoursFactor)

#undef KORVI_FACTOR_PAIR
#undef KORVI_FACTOR_TO

// ------------------------------------------------------------------ further operations

float UnitConverter::GetUnitConversionFactor(int family, std::string_view fromUnit, std::string_view toUnit) const {
  if (EqualNoCase(fromUnit, toUnit)) return 1.0f;
  if (family == F::PressureDiff || family == F::PressureAbs) return ConvertPressure(1.0f, fromUnit, toUnit);
  if (family < 0 || family > 35 || !HasFactorOperations(family)) return 1.0f;
  const float a = Factor(family, toUnit, Direction::ToInternal);
  const float b = Factor(family, fromUnit, Direction::ToInternal);
  if (a == 0.0f) return 0.0f;
  return static_cast<float>(static_cast<double>(b) / static_cast<double>(a));
}

void UnitConverter::DegRToTemperatureFactorAndOffset(std::string_view unit, float& multiplier, float& offset) {
  if (EqualNoCase(unit, "deg. C")) {
    multiplier = static_cast<float>(1.0 / 1.8);
    offset = -273.15f;
  } else if (EqualNoCase(unit, "deg. F")) {
    multiplier = 1.0f;
    offset = -459.67f;
  } else if (EqualNoCase(unit, "deg. K")) {
    multiplier = static_cast<float>(1.0 / 1.8);
    offset = 0.0f;
  } else if (EqualNoCase(unit, "deg. R")) {
    multiplier = 1.0f;
    offset = 0.0f;
  }
}

int16_t UnitConverter::FindFamilyWithoutAvailableUnit(int family) const {
  auto qualifies = [this](int i) {
    const CUnitFamily& f = state_.UnitFamilies[static_cast<size_t>(i)];
    if (f.FamilyStatus != 1) return false;
    for (int p = 1; p <= f.NumUnits(); ++p) {
      if (f.UnitType(p)->Status == UnitStatusCode::Available) return false;
    }
    return true;
  };
  if (family == -1) {
    for (int i = F::First; i <= F::Last; ++i) {
      if (qualifies(i)) return static_cast<int16_t>(i);
    }
    return -1;
  }
  if (!F::IsValid(family)) return -1;
  return qualifies(family) ? static_cast<int16_t>(family) : int16_t{-1};
}

bool UnitConverter::IsGaugePressureUnit(std::string_view unit) const {
  const CUnitFamily& pressure = state_.UnitFamilies[F::Pressure];
  for (int p = 1; p <= pressure.NumUnits(); ++p) {
    if (EqualNoCase(pressure.UnitType(p)->Name, unit)) return !IsAbsolutePressureUnit(unit);
  }
  return false;
}

}  // namespace korvi
