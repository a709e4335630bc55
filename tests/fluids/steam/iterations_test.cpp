// Secant iterations, the saturation search, the region-3 search at a given
// temperature and the region-3 starting densities.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "fluids/steam/steam_codes.h"
#include "fluids/steam/steam_engine.h"
#include "fluids/steam/steam_equations.h"

namespace korvi::steam {
namespace {

using namespace prop;

TEST(SteamIterations, SecantIterationsConvergeOrReportTheirFailure) {
  SteamEngine e;
  // Starting on the target: no step, the variable unchanged.
  double T = 500.0;
  const double h500 = e.SteamPropertyByCode(Enthalpy, 2, 2, 1.0, 500.0, 0, 0);
  EXPECT_TRUE(e.IterateTemperature(Enthalpy, h500, 2, 2, 1.0, T, 0));
  EXPECT_EQ(T, 500.0);
  T = 450.0;
  EXPECT_TRUE(e.IterateTemperature(Enthalpy, h500, 2, 2, 1.0, T, 0));
  EXPECT_NEAR(T, 500.0, 1e-3);
  EXPECT_EQ(e.SteamErrorCode(), 0);

  // A density that region 2 cannot reach: the temperature iteration fails.
  T = 500.0;
  EXPECT_FALSE(e.IterateTemperature(Density, 5000.0, 2, 2, 1.0, T, 0));
  EXPECT_EQ(e.SteamErrorCode(), err::TemperatureIteration);

  e.ClearErrorState();
  double P = 1.0;
  EXPECT_FALSE(e.IteratePressure(Entropy, 0.0, 2, 2, P, 500.0, 0));
  EXPECT_EQ(P, 1.0);
  EXPECT_EQ(e.SteamErrorCode(), err::PressureIteration);

  // A start at zero density gives no pressure: the density iteration runs
  // out of steps.
  e.ClearErrorState();
  double rho = 0.0;
  EXPECT_FALSE(e.IterateDensity(Pressure, 30.0, 2, 3, 30.0, 700.0, rho));
  EXPECT_EQ(e.SteamErrorCode(), err::DensityIteration);
  EXPECT_TRUE(e.SteamErrorFlag());
}

TEST(SteamIterations, SaturationSearch) {
  SteamEngine e;
  double P = 0, T = 0, rho = 0;
  e.SolveSaturationState(Temperature, 400.0, side::Liquid, 4, P, T, rho, 0);
  EXPECT_EQ(T, 400.0);
  EXPECT_DOUBLE_EQ(P, SteamSatPressure(400.0));
  EXPECT_NEAR(rho, 937.49, 0.01);

  e.SolveSaturationState(Pressure, 1.0, side::Vapour, 4, P, T, rho, 0);
  EXPECT_EQ(P, 1.0);
  EXPECT_NEAR(SteamSatPressure(T), 1.0, 1e-4);

  // Above 623.15 K the density comes from region 3.
  e.SolveSaturationState(Pressure, 20.0, side::Vapour, 4, P, T, rho, 0);
  EXPECT_NEAR(rho, 170.7, 0.2);
  e.SolveSaturationState(Pressure, 20.0, side::Liquid, 4, P, T, rho, 0);
  EXPECT_NEAR(rho, 490.5, 0.5);

  // A saturated-vapour enthalpy on both sides of the maximum: the colder state.
  e.SolveSaturationState(Enthalpy, 2700.0, side::Vapour, 4, P, T, rho, 1);
  EXPECT_LT(T, 508.15);
  EXPECT_NEAR(e.SteamPropertyByCode(Enthalpy, 1, 4, P, T, rho, 1), 2700.0, 0.3);
  // At or below 2500.9 kJ/kg only the hot branch is searched.
  e.SolveSaturationState(Enthalpy, 2450.0, side::Vapour, 4, P, T, rho, 1);
  EXPECT_GT(T, 508.15);
  EXPECT_EQ(e.SteamErrorCode(), 0);
}

TEST(SteamIterations, SaturationSearchEndsOnlyOnTheSaturationLine) {
  // Where no saturated state on the searched side takes the value, the
  // regula falsi steps leave the line (beyond 647.096 K or below 273.15 K);
  // such an end is a failure, never a state.  Values that the line does take,
  // also away from the bracket ends and a hair outside the lowest end, are
  // found.
  struct Case {
    const char* what;
    int16_t code;
    double value;
    int16_t side;
    double x;
    bool found;
  } cases[] = {
      {"wet enthalpy below every state of quality 0.9", Enthalpy, 2000, side::State, 0.9, false},
      {"wet enthalpy above every state of quality 0.5", Enthalpy, 3000, side::State, 0.5, false},
      {"vapour internal energy above its maximum", InternalEnergy, 3000, side::Vapour, 1, false},
      {"liquid internal energy below 0", InternalEnergy, -100, side::Liquid, 0, false},
      {"vapour internal energy between the ends and the maximum", InternalEnergy, 2500, side::Vapour, 1, true},
      {"vapour enthalpy next to its maximum", Enthalpy, 2802, side::Vapour, 1, true},
      {"lowest pressure, just below psat(273.15 K)", Pressure, 0.0006112, side::Liquid, 0, true},
  };
  for (const auto& c : cases) {
    SteamEngine e;
    double P = -1, T = -1, rho = -1;
    e.SolveSaturationState(c.code, c.value, c.side, 4, P, T, rho, c.x);
    if (!c.found) {
      EXPECT_EQ(e.SteamErrorCode(), err::SaturationSearch) << c.what;
      EXPECT_TRUE(e.SteamErrorFlag()) << c.what;
      EXPECT_EQ(T, -1) << c.what;
      EXPECT_EQ(P, -1) << c.what;
      continue;
    }
    EXPECT_EQ(e.SteamErrorCode(), 0) << c.what;
    EXPECT_GT(T, 273.1) << c.what;
    EXPECT_LT(T, 647.1) << c.what;
    EXPECT_NEAR(e.SteamPropertyByCode(c.code, c.side, 4, P, T, rho, c.x), c.value, 1e-4 * std::fabs(c.value))
        << c.what;
  }
}

TEST(SteamIterations, RegionThreeSearchAtAGivenTemperature) {
  SteamEngine e;
  struct Case {
    double T;
    int16_t code;
    double p;
  } cases[] = {{700, Enthalpy, 40}, {660, Entropy, 30}, {640, Enthalpy, 50}, {640, Enthalpy, 19.5}};
  for (const auto& c : cases) {
    double rho = e.Region3StartDensity(c.p, c.T);
    ASSERT_TRUE(e.IterateDensity(Pressure, c.p, 2, 3, c.p, c.T, rho));
    const double target = e.SteamPropertyByCode(c.code, 2, 3, c.p, c.T, rho, 0);
    double P = 0;
    double r = 0;
    e.SolveRegion3FromTemperature(c.code, target, P, c.T, r);
    EXPECT_EQ(e.SteamErrorCode(), 0) << c.T << " " << c.p;
    EXPECT_NEAR(P, c.p, 0.01 * c.p) << c.T << " " << c.code;
    EXPECT_NEAR(r, rho, 0.01 * rho) << c.T << " " << c.code;
  }
}

TEST(SteamIterations, RegionThreeDensitiesMatchIapwsNearTheCriticalPoint) {
  // rho (kg/m3) and h (kJ/kg) from python3-iapws at these states.
  struct Case {
    double p, T, rho, h;
  } cases[] = {
      {23, 640, 537.8250800304124, 1779.6455572962557},  {22.5, 645, 483.36910622250133, 1861.5943582927775},
      {25, 660, 258.5653377890666, 2276.1699562226486},  {40, 650, 603.8955266514869, 1755.1178354150575},
      {21.5, 644, 459.3785222700913, 1885.3540915776473},
  };
  SteamEngine e;
  for (const auto& c : cases) {
    std::vector<int16_t> codes = {Density, Enthalpy};
    std::vector<double> out(2);
    int16_t st = -1;
    e.CalcSteamProperties(Pressure, c.p, "MPa", Temperature, c.T, "deg. K", 2, codes, out, 0, st);
    ASSERT_EQ(st, status::Ok) << c.p << " " << c.T;
    EXPECT_NEAR(out[0] / 0.06242796548856326, c.rho, 1e-4 * c.rho) << c.p << " " << c.T;
    EXPECT_NEAR(out[1] / (0.94781712 / 2.204623), c.h, 1e-4 * c.h) << c.p << " " << c.T;
  }
}

// The density of region 3 at and within 0.1 K of the critical point, where
// the pressure hardly changes with density, against the root of the
// region-3 equation from python3-iapws (tools/gen_steam_critical_fixture.py).
TEST(SteamIterations, RegionThreeDensityConvergesAtTheCriticalPoint) {
  std::ifstream in(std::string(KORVI_SOURCE_DIR) + "/tests/fluids/steam/fixtures/region3_critical.csv");
  ASSERT_TRUE(in.good());
  std::string line;
  int rows = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#' || line[0] == 'p') continue;
    double p = 0, T = 0, rhoRef = 0, cpRef = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "%lf,%lf,%lf,%lf", &p, &T, &rhoRef, &cpRef), 4) << line;
    SteamEngine e;
    double rho = e.Region3StartDensity(p, T);
    ASSERT_TRUE(e.IterateDensity(Pressure, p, 0, 3, p, T, rho)) << line;
    EXPECT_NEAR(rho, rhoRef, 1e-6 * rhoRef) << line;
    const double cp = e.SteamPropertyByCode(Cp, 0, 3, p, T, rho, 0);
    if (cpRef < 1e4) {
      EXPECT_NEAR(cp, cpRef, 1e-3 * cpRef) << line;
    } else {
      EXPECT_GT(cp, 1e5) << "cp diverges at the critical point: " << line;
    }
    ++rows;
  }
  EXPECT_GE(rows, 8);
}

TEST(SteamIterations, StraightLineGuessEnds) {
  SteamEngine e;
  const double d1 = e.SteamPropertyByCode(Density, 2, 1, 30, 623.15, 0, 0);
  const double d2 = e.SteamPropertyByCode(Density, 2, 2, 30, SteamB23Temperature(30), 0, 0);
  EXPECT_FLOAT_EQ(static_cast<float>(e.Region3DensityGuess(30, 623.15)), static_cast<float>(d1));
  EXPECT_NEAR(e.Region3DensityGuess(30, SteamB23Temperature(30)), d2, 1e-3 * d2);
}

}  // namespace
}  // namespace korvi::steam
