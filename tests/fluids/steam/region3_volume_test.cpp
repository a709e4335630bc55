// The region-3 v(p,T) backward equations over region 3 against values
// computed once by python3-iapws (tools/gen_steam_fixture.py): a wrong
// subregion choice shows as a difference far above rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "fluids/steam/steam_engine.h"
#include "fluids/steam/steam_equations.h"

namespace korvi::steam {
namespace {

TEST(SteamRegion3Volume, SubregionChoiceOverTheWholeRegion) {
  std::ifstream in(std::string(KORVI_SOURCE_DIR) + "/tests/fluids/steam/fixtures/region3_v_pT.csv");
  ASSERT_TRUE(in.good());
  std::string line;
  std::getline(in, line);
  int n = 0;
  while (std::getline(in, line)) {
    std::stringstream ss(line);
    std::string a, b, c;
    std::getline(ss, a, ',');
    std::getline(ss, b, ',');
    std::getline(ss, c, ',');
    const double p = std::stod(a);
    const double T = std::stod(b);
    const double v = std::stod(c);
    ++n;
    const double got = Region3VolumePT(p, T);
    EXPECT_NEAR(got, v, 1e-9 * v) << p << " MPa, " << T << " K: subregion " << Region3VolumeSubregion(p, T);
  }
  EXPECT_GT(n, 1000);
}

TEST(SteamRegion3Volume, StartDensityLiesNextToTheSolution) {
  SteamEngine e;
  for (double p : {17.0, 21.5, 22.3, 25.0, 60.0}) {
    for (double T : {630.0, 645.0, 660.0}) {
      if (T >= SteamB23Temperature(p) || (p < 22.064 && std::fabs(T - SteamSatTemperature(p)) < 0.5)) continue;
      double rho = e.Region3StartDensity(p, T);
      const double start = rho;
      ASSERT_TRUE(e.IterateDensity(1, p, 2, 3, p, T, rho)) << p << " " << T;
      EXPECT_NEAR(start, rho, 0.01 * rho) << p << " MPa " << T << " K";
    }
  }
}

}  // namespace
}  // namespace korvi::steam
