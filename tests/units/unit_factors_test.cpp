// Factor operations: every unit of every factor family converts to and from
// the internal unit, the factors agree with an independent reference, the
// 32-bit/64-bit forms of the constants, name matching, the unknown-unit
// warning, reference densities, monetary units and the factor between two
// units of a family.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "units/unit_codes.h"
#include "units_test_env.h"

namespace korvi {
namespace {

using testing::UnitsEnv;
using testing::WithinFloatUlps;
using F = UnitFamilyIndex;

const char* const kWarningHead = "An incorrect set of units was passed to the ";
const char* const kWarningTail =
    " conversion routine. Subsequent processing may be in error. Unknown units are:\r\n\r\n      ";

std::string Warning(const std::string& word, const std::string& unit) { return kWarningHead + word + kWarningTail + unit; }

// Names each factor family accepts beside its catalogue units.
std::vector<std::string> ExtraNames(int family) {
  switch (family) {
    case F::PressureDiff: return {"psi", "psia", "psf", "psfa"};
    case F::Density: return {"g/cm3", "S.G."};
    case F::SpecificVolume: return {"cm3/g"};
    case F::Mass: return {"gram"};
    case F::Percent: return {"Fraction"};
    default: return {};
  }
}

TEST(UnitFactors, EveryUnitOfEveryFactorFamilyRoundTrips) {
  UnitsEnv env;
  env.densities.StandardDensity = 0.0764f;
  env.densities.NormalDensity = 0.0807f;
  env.densities.StandardAirDensity = 0.0765f;  // only so that "S.G. air" round-trips here
  CUnitFamily& money = env.state.UnitFamilies[F::Monetary];
  money.AddUnitType("EUR", 0, 1, "Euro", 1);
  money.UnitType(money.NewUnitTypeIndex())->ConvertMultiply = 1.1f;

  int checked = 0;
  for (int family = 0; family < F::Count; ++family) {
    if (!UnitConverter::HasFactorOperations(family)) continue;
    std::vector<std::string> names = ExtraNames(family);
    const CUnitFamily& f = env.state.Family(family);
    for (int p = 1; p <= f.NumUnits(); ++p) names.push_back(f.UnitType(p)->Name);
    for (const std::string& name : names) {
      SCOPED_TRACE(std::to_string(family) + " " + name);
      const float to = env.conv.ToInternalFactor(family, name);
      const float from = env.conv.FromInternalFactor(family, name);
      ASSERT_GT(to, 0.0f);
      EXPECT_TRUE(WithinFloatUlps(static_cast<double>(to) * from, 1.0, 3)) << to << " x " << from;
      const float value = 123.456f;
      const float internal = env.conv.ToInternal(family, value, name);
      EXPECT_TRUE(WithinFloatUlps(env.conv.FromInternal(family, internal, name), value, 4));
      ++checked;
    }
  }
  EXPECT_EQ(env.messages.Boxes().size(), 0u);  // every name was recognised
  EXPECT_GT(checked, 300);
}

TEST(UnitFactors, AgreeWithIndependentReference) {
  UnitsEnv env;
  std::ifstream in(KORVI_SOURCE_DIR "/tests/units/fixtures/unit_factors_reference.csv");
  ASSERT_TRUE(in) << "fixture missing";
  std::string line;
  int rows = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#' || line.rfind("family,", 0) == 0) continue;
    std::stringstream ss(line);
    std::string family, unit, factor, tol;
    std::getline(ss, family, ',');
    std::getline(ss, unit, ',');
    std::getline(ss, factor, ',');
    std::getline(ss, tol, ',');
    const double expected = std::stod(factor);
    const double relTol = std::stod(tol);
    const float actual = env.conv.ToInternalFactor(std::stoi(family), unit);
    EXPECT_NEAR(actual / expected, 1.0, relTol) << "family " << family << " unit " << unit << ": " << line;
    ++rows;
  }
  EXPECT_GE(rows, 60);
}

// Factors whose 32-bit and 64-bit forms differ, and rule-built quotients.
struct ExactFactor {
  int family;
  const char* unit;
  double to;    // exact expected float value of the to-internal factor (as written, rounded to float)
  double from;  // expected from-internal factor before rounding to float
};

TEST(UnitFactors, ConstantsAreHandedOverAsTheirDocumentedFloatForms) {
  UnitsEnv env;
  const ExactFactor cases[] = {
      {F::Length, "inches", 0.08333333, 1 / 0.08333333},
      {F::Length, "microinches", 8.333333e-8, 1 / 8.333333e-8},
      {F::Area, "cm2", 0.0328084 * 0.0328084, 1 / (0.0328084 * 0.0328084)},
      {F::Volume, "gal-UK", 0.1605504, 1 / 0.1605504006},
      {F::Volume, "inches3", 0.08333333 * 0.08333333 * 0.08333333, 1 / (0.08333333 * 0.08333333 * 0.08333333)},
      {F::Velocity, "miles/hr", 1.4666666666666666, 1 / 1.4666666666666666},
      {F::VolumeFlow, "barrels/min", 0.09357376666666667, 1 / 0.09357376666666667},
      {F::VolumeFlow, "gal/min", 0.1336806 / 60, 60 / 0.1336806},
      {F::MassFlow, "ton/day", 0.023148148148148147, 1 / 0.023148148148148147},
      {F::Density, "lbm/in3", 1728, 1 / 1728.0000110592},
      {F::Density, "kg/m3", 0.06242796548856326, 1 / 0.06242796548856326},
      {F::Power, "MW", 947.81712, 1 / 947.81712},
      {F::Power, "kJ/hr", 0.94781712 / 3600, 3600 / 0.94781712},
      {F::PressureDiff, "cm H2O std.", 0.0142229535, 1 / 0.014222953779958152},
      {F::PressureDiff, "m H2O std.", 1.4222953, 1 / 1.4222953779958152},
      {F::PressureDiff, "mm H2O std.", 0.0014222953, 1 / 0.0014222953779958153},
      {F::PressureGradient, "psi/in", 1 / 0.08333333, 0.08333333},
      {F::Conductivity, "Btu-in/s-ft2-R", 300, (1.0 / 3600) / 0.08333333},
      {F::SpecificHeat, "cal/g-K", 0.003968 / 0.0039683214, 0.0039683214 / 0.003968},
      {F::Resistance, "hr2/in5", 3600.0 * 3600.0 / (0.08333333 * 0.08333333 * 0.08333333 * 0.08333333 * 0.08333333),
       0},
      {F::Viscosity, "lbm/s-in", 12.00000048000002, 1 / 12.00000048000002},
      {F::Viscosity, "lbf-hr/in2", 16679023.670321867, 1 / 16679023.670321867},
      {F::Time, "minutes", 60, 60.0 / 3600},
      {F::Time, "years", 3.1536e7, 1.0 / 8760 / 3600},
      {F::TempDiff, "deg. K", 1.8, 1 / 1.8},
      {F::Energy, "hp-hr", 0.7069 * 3600 / 3412.141632, 3412.141632 / (0.7069 * 3600)},
      {F::SpecificVolume, "in3/lbm", 1 / 1728.0000110592, 1728.0000110592},
      {F::SpecificVolume, "cm3/g", 1 / 62.42796548856325, 62.42796548856325},
      {F::WeightPerLength, "lbm/in", 12.000001, 0},
      {F::TimeLong, "years", 8760, 0},
  };
  for (const ExactFactor& c : cases) {
    SCOPED_TRACE(c.unit);
    EXPECT_EQ(env.conv.ToInternalFactor(c.family, c.unit), static_cast<float>(c.to));
    if (c.from != 0) {
      EXPECT_EQ(env.conv.FromInternalFactor(c.family, c.unit), static_cast<float>(c.from));
    }
  }
  // Named operations reach the same tables (spot checks across the API).
  EXPECT_EQ(env.conv.LengthToFeetFactor("meters"), 3.28084f);
  EXPECT_EQ(env.conv.FeetToLengthFactor("meters"), static_cast<float>(1 / 3.28084));
  EXPECT_EQ(env.conv.PowerToBtuPerSecFactor("hp"), 0.7069f);
  EXPECT_EQ(env.conv.ResistanceToSec2PerFt5Factor("min2/ft5"), 3600.0f);
  EXPECT_EQ(env.conv.ThermalResistanceToHrRPerBtuFactor("K/W"), static_cast<float>(1.8 / (3600 * 0.00094781712)));
  EXPECT_EQ(env.conv.HeadGradientToFtPerFtFactor("m/100 m"), 0.01f);
  EXPECT_EQ(env.conv.EnergyToKWHrFactor("Btu"), static_cast<float>(1 / 3412.141632));
  EXPECT_EQ(env.conv.KWHrToEnergyFactor("Btu"), static_cast<float>(3412.141632));
  EXPECT_EQ(env.conv.PercentToDecimalFactor("Percent") * 50, 0.5f);
  EXPECT_EQ(env.conv.DecimalToPercentFactor("Percent"), 100.0f);
  EXPECT_EQ(env.conv.BtuPerLbmToEnthalpyFactor("kJ/kg"), static_cast<float>(2.204623 / 0.94781712));
}

// One quantity under two names converts alike: a heat rate in kW is the same
// in kJ/s (both International Table Btu), a water column in feet is twelve
// of the same column in inches.
TEST(UnitFactors, UnitsOfOneQuantityUnderTwoNamesAgree) {
  UnitsEnv env;
  struct Pair {
    int family;
    const char* a;
    double perA;  // units b in one unit a
    const char* b;
  };
  const Pair pairs[] = {
      {F::Power, "kW", 3600, "kJ/hr"},
      {F::Power, "W", 3.6, "kJ/hr"},
      {F::Power, "MW", 3600000, "kJ/hr"},
      {F::Power, "kW", 1000, "W"},
      {F::HeatRate, "kW", 86400, "kJ/day"},
      {F::HeatFlux, "kW/m2", 3600, "kJ/hr-m2"},
      {F::HeatFlux, "W/cm2", 36000, "kJ/hr-m2"},
      {F::HeatFlux, "MW/m2", 3600000, "kJ/hr-m2"},
      {F::Conductivity, "kW/m-K", 1000, "W/m-K"},
      {F::Convection, "kW/m2-K", 1000, "W/m2-K"},
      {F::ThermalResistance, "K/W", 1000, "K/kW"},
      {F::PressureDiff, "ft. H2O std.", 12, "in. H2O std."},
      {F::PressureDiff, "ft. H2O std.", 30.48, "cm H2O std."},
      {F::PressureDiff, "m H2O std.", 1000, "mm H2O std."},
      {F::PressureDiff, "m H2O std.", 100 / 2.54, "in. H2O std."},
  };
  for (const Pair& p : pairs) {
    SCOPED_TRACE(std::string(p.a) + " / " + p.b);
    const double a = env.conv.ToInternalFactor(p.family, p.a);
    const double b = env.conv.ToInternalFactor(p.family, p.b);
    EXPECT_NEAR(a, p.perA * b, 2e-6 * a);
  }
  // Energy: a kW for an hour is 3600 kJ.
  EXPECT_NEAR(env.conv.EnergyToKWHrFactor("kJ") * 3600, env.conv.EnergyToKWHrFactor("kW-hr"), 1e-6);
  // The watt-based conductivity against the kilojoule-based specific heat:
  // 1 W/m-K = 1 kJ/kg-K x 1 kg/m-s converted alike.
  const double wPerMK = env.conv.ConductivityToBtuPerHrFtRFactor("W/m-K");
  EXPECT_NEAR(wPerMK, 0.94781712 * 3.6 / 1.8 / 3.28084, 2e-6 * wPerMK);
  // The gauge pressure conversion holds the same water columns.
  const float ft = env.conv.ConvertPressure(1.0f, "ft. H2O std.", "psia");
  const float in = env.conv.ConvertPressure(12.0f, "in. H2O std.", "psia");
  EXPECT_NEAR(ft, in, 2e-6 * ft);
}

TEST(UnitFactors, NamesAreTrimmedAndCaseBlindExceptTemperatureDifference) {
  UnitsEnv env;
  for (const char* name : {"cm", "CM", "  Cm ", "cM  "}) EXPECT_EQ(env.conv.LengthToFeetFactor(name), 0.0328084f) << name;
  EXPECT_EQ(env.conv.TempDiffToDegFFactor("DEG. C"), 1.8f);
  EXPECT_EQ(env.conv.DegFToTempDiffFactor("deg. c"), static_cast<float>(1 / 1.8));

  env.messages.Expect(Warning("temperature", " deg. C"));
  env.messages.Expect(Warning("temperature", "deg. C "));
  EXPECT_EQ(env.conv.TempDiffToDegFFactor(" deg. C"), 1.0f);
  EXPECT_EQ(env.conv.DegFToTempDiffFactor("deg. C "), 1.0f);
  EXPECT_TRUE(env.messages.AllShown());
}

TEST(UnitFactors, UnknownNameWarnsWithFamilyWordAndGivesOne) {
  struct Case {
    int family;
    const char* unit;
    const char* word;
    const char* shownName;
  };
  const Case cases[] = {
      {F::Length, "", "length", ""},
      {F::Diameter, " furlong ", "length", "furlong"},
      {F::Area, "acres", "area", "acres"},
      {F::VolumeFlow, "cm3/day", "volumetric flow rate", "cm3/day"},
      {F::MassFlow, "gram/hr", "mass flow rate", "gram/hr"},
      {F::Power, "BTU/S ", "energy", ""},  // recognised: no warning
      {F::HeatRate, "x", "energy", "x"},
      {F::PressureDiff, "psig", "pressure difference", "psig"},
      {F::Conductivity, "x", "thermal conductivity", "x"},
      {F::WeightPerLength, "x", "weight per unit length", "x"},
      {F::Percent, "x", "decimal/percent", "x"},
      {F::TimeLong, "weeks", "time", "weeks"},
      {F::Monetary, "EUR", "monetary", "EUR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    UnitsEnv env;
    const bool known = std::string(c.unit) == "BTU/S ";
    if (!known) env.messages.Expect(Warning(c.word, c.shownName));
    const float to = env.conv.ToInternalFactor(c.family, c.unit);
    if (!known) {
      EXPECT_EQ(to, 1.0f);
      ASSERT_EQ(env.messages.Boxes().size(), 1u);
      const auto& box = env.messages.Boxes()[0];
      EXPECT_EQ(box.text, Warning(c.word, c.shownName));
      EXPECT_EQ(box.style, 48);
      EXPECT_EQ(box.title, "QEB Korvi");
      EXPECT_EQ(env.messages.Beeps(), 1);
      env.messages.Expect(c.word);
      EXPECT_EQ(env.conv.FromInternalFactor(c.family, c.unit), 1.0f);
    }
    EXPECT_TRUE(env.messages.AllShown());
  }
}

TEST(UnitFactors, FamiliesWithoutFactorsGiveOneSilently) {
  UnitsEnv env;
  for (int family : {6, 7, 12, 31, 32, 33, 36, 37, -1}) {
    EXPECT_EQ(env.conv.ToInternalFactor(family, "anything"), 1.0f) << family;
    EXPECT_FALSE(UnitConverter::HasFactorOperations(family));
  }
}

TEST(UnitFactors, StandardAndNormalFlowFollowReferenceDensities) {
  UnitsEnv env;
  EXPECT_EQ(env.conv.MassFlowToLbmPerSecFactor("scfm"), 0.0f);
  EXPECT_EQ(env.conv.LbmPerSecToMassFlowFactor("scfm"), 0.0f);
  EXPECT_EQ(env.conv.MassFlowToLbmPerSecFactor("Nm3/h"), 0.0f);

  env.densities.StandardDensity = 0.0764f;
  const double rhoS = 0.0764f;
  EXPECT_NEAR(env.conv.MassFlowToLbmPerSecFactor("MMscfd"), 0.88426, 1e-5);
  EXPECT_EQ(env.conv.MassFlowToLbmPerSecFactor("MMscfd"), static_cast<float>(rhoS / 86400 * 1e6));
  EXPECT_EQ(env.conv.MassFlowToLbmPerSecFactor(" SCFM "), static_cast<float>(rhoS / 60));
  EXPECT_EQ(env.conv.MassFlowToLbmPerSecFactor("sm3/h"),
            static_cast<float>(rhoS / 0.06242796548856326 * 2.204623 / 3600));
  EXPECT_EQ(env.conv.LbmPerSecToMassFlowFactor("scfh"), static_cast<float>(1 / (rhoS / 3600)));
  EXPECT_EQ(env.conv.MassFlowToLbmPerSecFactor("Ncfm"), 0.0f);  // normal density still 0

  env.densities.NormalDensity = 0.08f;
  const double rhoN = 0.08f;
  EXPECT_EQ(env.conv.MassFlowToLbmPerSecFactor("MMNm3/d"),
            static_cast<float>(rhoN / 0.06242796548856326 * (2.204623 / 86400) * 1e6));
  // Nothing is cached: a new density applies to the next call.
  env.densities.StandardDensity = 0.1f;
  EXPECT_EQ(env.conv.MassFlowToLbmPerSecFactor("scfs"), 0.1f);
  EXPECT_EQ(env.conv.GetUnitConversionFactor(F::MassFlow, "lbm/sec", "scfs"), static_cast<float>(1 / 0.1f));
}

TEST(UnitFactors, SpecificGravityAirIsZeroAndWaterIsFixed) {
  UnitsEnv env;
  EXPECT_EQ(env.conv.DensityToLbmPerCuFtFactor("S.G. air"), 0.0f);
  EXPECT_EQ(env.conv.LbmPerCuFtToDensityFactor("S.G. air"), 0.0f);
  EXPECT_EQ(env.conv.ToInternal(F::Density, 1.2f, "S.G. air"), 0.0f);
  EXPECT_EQ(env.conv.DensityToLbmPerCuFtFactor("S.G."), 62.375f);
  EXPECT_EQ(env.conv.DensityToLbmPerCuFtFactor("S.G. water"), 62.375f);
}

TEST(UnitFactors, MonetaryUnitsUseTheirMultiplierByExactName) {
  UnitsEnv env;
  CUnitFamily& money = env.state.UnitFamilies[F::Monetary];
  money.AddUnitType("EUR", 0, 1, "Euro", 1);
  money.UnitType(money.NewUnitTypeIndex())->ConvertMultiply = 1.1f;
  EXPECT_EQ(env.conv.MonetaryToDollarsFactor(" EUR "), 1.1f);
  EXPECT_EQ(env.conv.DollarsToMonetaryFactor("EUR"), static_cast<float>(1 / static_cast<double>(1.1f)));
  EXPECT_EQ(env.conv.MonetaryToDollarsFactor("u.s. dollars"), 1.0f);
  EXPECT_EQ(env.conv.DollarsToMonetaryFactor("U.S. DOLLARS"), 1.0f);

  // The multiplier is read at every call.
  money.UnitType(money.GetCustomIndex("EUR"))->ConvertMultiply = 1.25f;
  EXPECT_EQ(env.conv.MonetaryToDollarsFactor("EUR"), 1.25f);

  env.messages.Expect(Warning("monetary", "eur"));
  EXPECT_EQ(env.conv.MonetaryToDollarsFactor("eur"), 1.0f);

  money.UnitType(money.GetCustomIndex("EUR"))->ConvertMultiply = 0.0f;
  EXPECT_EQ(env.conv.DollarsToMonetaryFactor("EUR"), 0.0f);
  EXPECT_TRUE(env.messages.AllShown());
}

TEST(UnitFactors, ConversionFactorBetweenTwoUnits) {
  UnitsEnv env;
  struct Case {
    int family;
    const char* from;
    const char* to;
    double expected;
    double tol;
  };
  const Case cases[] = {
      {F::Length, "inches", "feet", 0.08333333, 1e-7},
      {F::Diameter, "feet", "inches", 12.0000005, 1e-5},
      {F::Time, "hours", "minutes", 60, 0},
      {F::VolumeFlow, "ft3/sec", "gal/min", 448.831, 1e-3},
      {F::HeatRate, "kW", "Btu/hr", 0.94781712 * 3600, 1e-2},
      {F::PressureDiff, "psid", "kPa", 6.894759, 1e-5},
      {F::PressureAbs, "atm", "kPa", 101.325, 1e-3},
      {F::Pressure, "psia", "bar", 1, 0},
      {F::Temperature, "deg. C", "deg. F", 1, 0},
      {F::ValveCv, "a", "b", 1, 0},
      {36, "a", "b", 1, 0},
      {-3, "a", "b", 1, 0},
      {F::TimeLong, "years", "days", 365, 1e-4},
      {F::Percent, "Percent", "Decimal", 0.01, 1e-9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    EXPECT_NEAR(env.conv.GetUnitConversionFactor(c.family, c.from, c.to), c.expected, c.tol);
  }
  // Equal names (case aside) give 1 without asking any family, even unknown ones.
  EXPECT_EQ(env.conv.GetUnitConversionFactor(F::Length, "xyz", "XYZ"), 1.0f);
  EXPECT_EQ(env.conv.GetUnitConversionFactor(36, "xyz", "xyz"), 1.0f);
  EXPECT_TRUE(env.messages.Boxes().empty());

  // Two unknown names: the to-unit is reported first, and the factor is 1.
  env.messages.Expect(Warning("length", "abc")).Expect(Warning("length", "xyz"));
  EXPECT_EQ(env.conv.GetUnitConversionFactor(F::Length, "xyz", "abc"), 1.0f);
  EXPECT_TRUE(env.messages.AllShown());
}

TEST(UnitFactors, TemperatureMapFromRankine) {
  struct Case {
    const char* unit;
    float mult;
    float offset;
  };
  const Case cases[] = {{"deg. C", static_cast<float>(1 / 1.8), -273.15f},
                        {"DEG. F", 1.0f, -459.67f},
                        {"deg. K", static_cast<float>(1 / 1.8), 0.0f},
                        {"deg. r", 1.0f, 0.0f}};
  for (const Case& c : cases) {
    float m = 7, o = 7;
    UnitConverter::DegRToTemperatureFactorAndOffset(c.unit, m, o);
    EXPECT_EQ(m, c.mult) << c.unit;
    EXPECT_EQ(o, c.offset) << c.unit;
  }
  float m = 0, o = 0;
  UnitConverter::DegRToTemperatureFactorAndOffset("deg. C", m, o);
  EXPECT_NEAR(491.67f * m + o, 0.0, 1e-4);
  m = 3;
  o = 4;
  UnitConverter::DegRToTemperatureFactorAndOffset(" deg. C", m, o);  // not trimmed: unknown, no change
  EXPECT_EQ(m, 3.0f);
  EXPECT_EQ(o, 4.0f);
}

TEST(UnitFactors, FamilyWithoutAvailableUnit) {
  UnitsEnv env;
  EXPECT_EQ(env.conv.FindFamilyWithoutAvailableUnit(-1), -1);
  CUnitFamily& area = env.state.UnitFamilies[F::Area];
  CUnitFamily& time = env.state.UnitFamilies[F::Time];
  for (CUnitFamily* f : {&area, &time})
    for (int p = 1; p <= f->NumUnits(); ++p) f->UnitType(p)->Status = p % 2 == 0 ? 0 : 2;
  EXPECT_EQ(env.conv.FindFamilyWithoutAvailableUnit(-1), F::Area);
  EXPECT_EQ(env.conv.FindFamilyWithoutAvailableUnit(F::Time), F::Time);
  EXPECT_EQ(env.conv.FindFamilyWithoutAvailableUnit(F::Length), -1);
  area.FamilyStatus = 0;
  EXPECT_EQ(env.conv.FindFamilyWithoutAvailableUnit(-1), F::Time);
  EXPECT_EQ(env.conv.FindFamilyWithoutAvailableUnit(F::Area), -1);
  EXPECT_EQ(env.conv.FindFamilyWithoutAvailableUnit(40), -1);
}

TEST(UnitFactors, GaugePressureUnitTest) {
  UnitsEnv env;
  for (const char* gauge : {"psig", "PSIG", "kPa (g)", "barG", "psfg", "mm Hg (g)"}) {
    EXPECT_TRUE(env.conv.IsGaugePressureUnit(gauge)) << gauge;
  }
  // "psf" is gauge by name but not a unit of the Pressure family.
  for (const char* other : {"psia", "kPa", "atm", "psf", "psid", "feet", ""}) {
    EXPECT_FALSE(env.conv.IsGaugePressureUnit(other)) << other;
  }
}

}  // namespace
}  // namespace korvi
