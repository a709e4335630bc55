// Pressure conversion through psia with gauge units, temperature conversion
// through deg. R, the classification of pressure names, gauge/absolute name
// mapping, undefined-value markers and the unknown-unit fallbacks.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "common/support/sentinels.h"
#include "units/unit_codes.h"
#include "units_test_env.h"
#include "support/temp_folder.h"

namespace korvi {
namespace {

using testing::UnitsEnv;

TEST(ConvertPressure, TableOfConversions) {
  UnitsEnv env;
  struct Case {
    float value;
    const char* from;
    const char* to;
    double expected;
    double tol;
  };
  const double atm = 14.69598f;
  const Case cases[] = {
      {10, "psig", "psia", 24.69598, 2e-6},
      {24.69598f, "psia", "psig", 10, 2e-6},
      {10, " PSIG ", "psia", 24.69598, 2e-6},
      {1, "atm", "kPa", 14.69598 / 0.1450377, 1e-4},
      {1, "bar", "barG", (14.50377 - atm) / 14.50377, 1e-6},
      {5, "kPa (g)", "kPa", 5 + atm / 0.1450377, 1e-4},
      {100, "kPa", "MPa", 0.1, 1e-7},
      {1, "psf", "psia", 0.006944444 + atm, 1e-5},   // "psf" is a gauge name
      {1, "psfa", "psia", 0.006944444, 1e-9},
      {1, "psid", "psia", 1, 0},                      // difference names count as absolute
      {7, "", "", 7, 0},
      {7, "", "kPa", 7 / 0.1450377, 1e-4},
      {7, "kPa", "", 7 * 0.1450377, 1e-6},
      {0, "psig", "psia", atm, 1e-6},
      {2, "mbarG", "mbar", 2 + atm / 0.01450377, 1e-2},
      {3, "in. Hg (g)", "psig", 3 * 0.4911548, 1e-5},
      {1, "m H2O std.", "mm H2O std.", 1000, 1e-2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    EXPECT_NEAR(env.conv.ConvertPressure(c.value, c.from, c.to), c.expected, c.tol);
  }
  EXPECT_TRUE(env.messages.Boxes().empty());
  // The exact float result of the reference case.
  EXPECT_EQ(env.conv.ConvertPressure(10, "psig", "psia"), static_cast<float>(10.0 + atm));
}

TEST(ConvertPressure, AtmosphereIsReadAtEveryConversion) {
  UnitsEnv env;
  EXPECT_EQ(env.conv.AtmosphericPressurePsia(), 14.69598f);
  float systemAtmosphere = 14.7f;
  env.conv.BindAtmosphericPressure(&systemAtmosphere);
  EXPECT_FLOAT_EQ(env.conv.ConvertPressure(0, "psig", "psia"), 14.7f);
  systemAtmosphere = 12.0f;
  EXPECT_FLOAT_EQ(env.conv.ConvertPressure(0, "psig", "psia"), 12.0f);
  EXPECT_FLOAT_EQ(env.conv.ConvertPressure(12, "psia", "psig"), 0.0f);
  env.conv.BindAtmosphericPressure(nullptr);
  env.conv.SetAtmosphericPressurePsia(13.0f);
  EXPECT_FLOAT_EQ(env.conv.ConvertPressure(0, "psig", "psia"), 13.0f);
}

TEST(ConvertPressure, UnknownUnitWarnsAndReturnsValueAsPassed) {
  UnitsEnv env;
  const std::string head = "An incorrect set of units was passed to the pressure conversion routine. "
                           "Subsequent processing may be in error. Unknown units are:\r\n\r\n      ";
  env.messages.Expect(head + "feet").Expect(head + "feet").Expect(head + "feet");
  EXPECT_EQ(env.conv.ConvertPressure(42, " feet ", "psia"), 42.0f);
  EXPECT_EQ(env.conv.ConvertPressure(42, "psia", "feet"), 42.0f);
  EXPECT_EQ(env.conv.ConvertPressure(42, "psig", "feet"), 42.0f);  // not the intermediate psia
  EXPECT_TRUE(env.messages.AllShown());
  EXPECT_EQ(env.messages.Beeps(), 3);
}

TEST(ConvertPressure, UndefinedMarkersPassUnchangedWithoutMessages) {
  UnitsEnv env;
  for (int kind = 1; kind <= 6; ++kind) {
    const float marker = UndefinedValueSingle(kind);
    EXPECT_EQ(env.conv.ConvertPressure(marker, "psig", "kPa"), marker) << kind;
    EXPECT_EQ(env.conv.ConvertPressure(marker, "bogus", "other"), marker) << kind;
    EXPECT_EQ(env.conv.ConvertTemperature(marker, "deg. C", "deg. F"), marker) << kind;
    EXPECT_EQ(env.conv.ConvertTemperature(marker, "bogus", "other"), marker) << kind;
    EXPECT_EQ(env.conv.ToInternal(UnitFamilyIndex::Length, marker, "meters"), marker) << kind;
    EXPECT_EQ(env.conv.FromInternal(UnitFamilyIndex::MassFlow, marker, "kg/hr"), marker) << kind;
  }
  const float marker = -0.5e30f;
  EXPECT_EQ(env.conv.ConvertPressure(marker, "psia", "kPa"), marker);
  EXPECT_TRUE(env.messages.Boxes().empty());
}

TEST(ConvertPressure, UnknownUnitInBatchRunGoesToBatchLog) {
  UnitsEnv env;
  const korvi::testing::TempFolder scratch("units-batch");
  const std::filesystem::path& dir = scratch.Path();
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  env.app.BatchRunning = true;
  env.app.ModelFilePath = "C:\\models\\net.krv";
  const float r = env.conv.ConvertTemperature(1, "deg. X", "deg. R");
  std::filesystem::current_path(previous);

  EXPECT_EQ(r, 1.0f);
  EXPECT_TRUE(env.messages.Boxes().empty());
  std::ifstream log(dir / "BATCH.LOG", std::ios::binary);
  const std::string content((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content,
            "C:\\models\\net.krv: An incorrect set of units was passed to the temperature conversion routine. "
            "Subsequent processing may be in error. Unknown units are:\r\n\r\n      deg. X\r\n");
}

TEST(ConvertTemperature, TableOfConversions) {
  UnitsEnv env;
  struct Case {
    float value;
    const char* from;
    const char* to;
    double expected;
    double tol;
  };
  const Case cases[] = {
      {100, "deg. C", "deg. F", 212, 1e-4},
      {212, "deg. F", "deg. C", 100, 1e-4},
      {0, "deg. C", "deg. K", 273.15, 1e-4},
      {491.67f, "deg. R", "deg. C", 0, 1e-4},
      {-40, "deg. F", "deg. C", -40, 1e-4},
      {300, "deg. K", "deg. R", 540, 1e-4},
      {500, "", "deg. F", 500 - 459.67, 1e-4},
      {32, " DEG. F ", "", 491.67, 1e-4},
      {5, "", "", 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    EXPECT_NEAR(env.conv.ConvertTemperature(c.value, c.from, c.to), c.expected, c.tol);
  }
  EXPECT_TRUE(env.messages.Boxes().empty());
  // Each step is rounded to float: R first, then the result.
  EXPECT_EQ(env.conv.ConvertTemperature(100, "deg. C", "deg. F"),
            static_cast<float>(static_cast<double>(static_cast<float>(373.15 * 1.8)) - 459.67));
}

TEST(ConvertTemperature, UnknownUnitsFallBack) {
  UnitsEnv env;
  env.messages.Expect("temperature conversion routine").Expect("Unknown units are:\r\n\r\n      kelvin");
  EXPECT_EQ(env.conv.ConvertTemperature(100, "Celsius", "deg. F"), 100.0f);            // value as passed
  EXPECT_NEAR(env.conv.ConvertTemperature(100, "deg. C", " kelvin "), 671.67, 1e-3);  // value in deg. R
  EXPECT_TRUE(env.messages.AllShown());
}

TEST(PressureNames, AbsoluteGaugeAndStandardFlowClassification) {
  UnitsEnv env;
  for (const char* n : {"atm", "bar", "dyn/cm2", "ft. H2O std.", "in. H2O std.", "in. Hg", "mbar", "kg/cm2", "kPa",
                        "mm Hg", "mm H2O std.", "MPa", "Pascals", "m H2O std.", "cm H2O std.", "psia", "psfa",
                        "psid", "psfd", "psi", "None", "PSIA", "mpa"}) {
    EXPECT_TRUE(UnitConverter::IsAbsolutePressureUnit(n)) << n;
  }
  for (const char* n : {"", "psf", "psig", "kPa (g)", " psia", "barG", "feet"}) {
    EXPECT_FALSE(UnitConverter::IsAbsolutePressureUnit(n)) << n;
  }
  EXPECT_TRUE(UnitConverter::IsStandardFlowUnit("SCFM"));
  EXPECT_TRUE(UnitConverter::IsStandardFlowUnit("MMNm3/d"));
  EXPECT_FALSE(UnitConverter::IsStandardFlowUnit("lbm/sec"));
  // Every standard flow name is a unit of the mass flow family.
  int count = 0;
  const CUnitFamily& mass = env.state.Family(UnitFamilyIndex::MassFlow);
  for (int p = 1; p <= mass.NumUnits(); ++p) count += UnitConverter::IsStandardFlowUnit(mass.UnitType(p)->Name);
  EXPECT_EQ(count, 24);
}

TEST(PressureNames, GaugeNamesAndGaugeToAbsolute) {
  UnitsEnv env;
  struct Name {
    const char* unit;
    const char* gauge;
  };
  const Name names[] = {{"kPa", "kPa (g)"}, {"atm", "psig"},  {"psig", "psig"},     {"feet", ""},
                        {"PSI", "psig"},    {"psfd", "psfg"}, {"bar", "barG"},      {"mbar", "mbarG"},
                        {"in. Hg", "in. Hg (g)"}, {"KPA (G)", "KPA (G)"}, {"", ""}};
  for (const Name& n : names) EXPECT_EQ(env.conv.GetGaugeUnitName(n.unit), n.gauge) << n.unit;

  struct Abs {
    float value;
    const char* unit;
    const char* absUnit;
    double absValue;
  };
  const Abs cases[] = {{5, "kPa (g)", "kPa", 5 + 14.69598 / 0.1450377},
                       {5, "psia", "psia", 5},
                       {5, "atm", "atm", 5},
                       {5, "psig", "psia", 5 + 14.69598},
                       {5, "psfg", "psfa", 5 + 14.69598 / 0.006944444},
                       {5, "barG", "bar", 5 + 14.69598 / 14.50377},
                       {5, "MBARG", "mbar", 5 + 14.69598 / 0.01450377},
                       {5, "psf", "psia", 5 * 0.006944444 + 14.69598}};
  for (const Abs& c : cases) {
    float v = 0;
    std::string u;
    env.conv.ConvertGaugeToAbsolute(c.value, c.unit, v, u);
    EXPECT_EQ(u, c.absUnit) << c.unit;
    EXPECT_NEAR(v, c.absValue, std::abs(c.absValue) * 1e-6) << c.unit;
  }
  EXPECT_TRUE(env.messages.Boxes().empty());
}

}  // namespace
}  // namespace korvi
