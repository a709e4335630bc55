// Round trips through the entry: a temperature gives h(p,T) and s(p,T), and
// the backward roads give the temperature back; a region-3 density gives
// the temperature back by iteration.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fluids/steam/steam_codes.h"
#include "fluids/steam/steam_engine.h"
#include "fluids/steam/steam_equations.h"

namespace korvi::steam {
namespace {

using namespace prop;

struct Grid {
  int16_t region;
  std::vector<double> p;  // MPa
  std::vector<double> T;  // K
};

bool InRegion(int16_t region, double p, double T) {
  if (region == 1) return T < 623.15 && (p > 16.529 || T < SteamSatTemperature(p) - 1.0);
  if (region == 2) {
    const double lower = p <= 16.529 ? SteamSatTemperature(p) : SteamB23Temperature(p);
    return T > lower + 1.0 && T < 1073.15;
  }
  return T > 624.0 && T < SteamB23Temperature(p) - 1.0 && p > 22.064;
}

double EntryOutput(SteamEngine& e, int16_t c1, double v1, const char* u1, int16_t c2, double v2,
                   const char* u2, int16_t out, int16_t& status) {
  std::vector<int16_t> codes = {out};
  std::vector<double> values = {0.0};
  e.CalcSteamProperties(c1, v1, u1, c2, v2, u2, 1, codes, values, 0, status);
  return values[0];
}

TEST(SteamRoundTrips, TemperatureBackFromEnthalpyAndEntropyInRegionsOneTwoThree) {
  const Grid grids[] = {
      {1, {0.1, 1, 5, 10, 25, 50, 100}, {280, 320, 360, 400, 450, 500, 550, 600, 620}},
      {2, {0.001, 0.01, 0.1, 1, 3, 4, 5, 10, 20, 40, 80, 100}, {300, 400, 500, 600, 700, 800, 900, 1000, 1070}},
      {3, {23, 25, 30, 40, 60, 80, 100}, {630, 640, 650, 660, 680, 700, 750, 800, 850}},
  };
  SteamEngine e;
  int checked[4] = {};
  for (const auto& g : grids) {
    for (double p : g.p) {
      for (double T : g.T) {
        if (!InRegion(g.region, p, T)) continue;
        SCOPED_TRACE("region " + std::to_string(g.region) + " p " + std::to_string(p) + " MPa, T " +
                     std::to_string(T) + " K");
        int16_t st = -1;
        const double h = EntryOutput(e, Pressure, p, "MPa", Temperature, T, "deg. K", Enthalpy, st);
        ASSERT_EQ(st, status::Ok);
        const double s = EntryOutput(e, Pressure, p, "MPa", Temperature, T, "deg. K", Entropy, st);
        ASSERT_EQ(st, status::Ok);
        const double Th = EntryOutput(e, Pressure, p, "MPa", Enthalpy, h, "Btu/lbm", Temperature, st);
        ASSERT_EQ(st, status::Ok);
        EXPECT_NEAR(Th / 1.8, T, 0.03);
        const double Ts = EntryOutput(e, Pressure, p, "MPa", Entropy, s, "Btu/lbm-R", Temperature, st);
        ASSERT_EQ(st, status::Ok);
        EXPECT_NEAR(Ts / 1.8, T, 0.03);
        ++checked[g.region];
      }
    }
  }
  EXPECT_GT(checked[1], 20);
  EXPECT_GT(checked[2], 40);
  EXPECT_GT(checked[3], 15);
}

TEST(SteamRoundTrips, RegionThreeDensityAndTemperature) {
  SteamEngine e;
  for (double p : {25.0, 40.0, 70.0}) {
    for (double T : {640.0, 680.0, 720.0}) {
      if (!InRegion(3, p, T)) continue;
      SCOPED_TRACE(std::to_string(p) + " MPa " + std::to_string(T) + " K");
      int16_t st = -1;
      const double rho = EntryOutput(e, Pressure, p, "MPa", Temperature, T, "deg. K", Density, st);
      ASSERT_EQ(st, status::Ok);
      // Pressure and density give the temperature back by iteration.
      const double T2 = EntryOutput(e, Pressure, p, "MPa", Density, rho, "lbm/ft3", Temperature, st);
      ASSERT_EQ(st, status::Ok);
      EXPECT_NEAR(T2 / 1.8, T, 0.01);
      // Temperature and density give the pressure back directly.
      const double p2 = EntryOutput(e, Temperature, T, "deg. K", Density, rho, "lbm/ft3", Pressure, st);
      ASSERT_EQ(st, status::Ok);
      EXPECT_NEAR(p2 / 145.0377, p, 2e-4 * p);
      // Temperature and enthalpy: the region-3 search on pressure.
      const double h = EntryOutput(e, Pressure, p, "MPa", Temperature, T, "deg. K", Enthalpy, st);
      const double p3 = EntryOutput(e, Temperature, T, "deg. K", Enthalpy, h, "Btu/lbm", Pressure, st);
      ASSERT_EQ(st, status::Ok);
      EXPECT_NEAR(p3 / 145.0377, p, 0.01 * p);
    }
  }
}

}  // namespace
}  // namespace korvi::steam
