// Subregion choice of the backward equations and the shared terms in force.
#include <gtest/gtest.h>

#include "fluids/steam/steam_codes.h"
#include "fluids/steam/steam_engine.h"
#include "fluids/steam/steam_equations.h"

namespace korvi::steam {
namespace {

using namespace prop;

TEST(SteamBackward, SubregionChoiceAndItsTies) {
  SteamEngine e;
  struct Case {
    const char* what;
    int16_t region, c1;
    double v1;
    int16_t c2;
    double v2;
    int16_t want;
  } cases[] = {
      {"2, p = 4 MPa with h", 2, Pressure, 4.0, Enthalpy, 3500, subregion::R2a},
      {"2, p = 4 MPa with s", 2, Pressure, 4.0, Entropy, 7.0, subregion::R2a},
      {"2, above B2bc", 2, Pressure, 60, Enthalpy, 3000, subregion::R2c},
      {"2, below B2bc", 2, Pressure, 10, Enthalpy, 3500, subregion::R2b},
      {"2, s = 5.85 above 4 MPa", 2, Pressure, 6, Entropy, 5.85, subregion::R2b},
      {"2, s below 5.85", 2, Pressure, 6, Entropy, 5.8, subregion::R2c},
      {"2, hs with s below 5.85", 2, Enthalpy, 2800, Entropy, 5.1, subregion::R2c},
      {"2, hs on h2ab", 2, Enthalpy, B2abEnthalpy(6.5), Entropy, 6.5, subregion::R2a},
      {"2, hs above h2ab", 2, Enthalpy, 3600, Entropy, 6, subregion::R2b},
      {"3, on h3ab above pc", 3, Pressure, 25, Enthalpy, B3abEnthalpy(25), subregion::R3b},
      {"3, below h3ab", 3, Pressure, 25, Enthalpy, 1800, subregion::R3a},
      {"3, at pc below h'", 3, Pressure, 22.064, Enthalpy, 1800, subregion::R3a},
      {"3, below pc above h'", 3, Pressure, 20, Enthalpy, 2000, subregion::R3b},
      {"3, s = sc", 3, Pressure, 50, Entropy, 4.41202148223476, subregion::R3a},
      {"3, hs s = sc", 3, Enthalpy, 2000, Entropy, 4.41202148223476, subregion::R3a},
      {"3, hs above sc", 3, Enthalpy, 2400, Entropy, 4.7, subregion::R3b},
      {"region 1", 1, Pressure, 10, Enthalpy, 500, subregion::None},
      {"region 4", 4, Pressure, 1, Enthalpy, 2000, subregion::None},
      {"region 5", 5, Pressure, 1, Enthalpy, 4500, subregion::None},
      {"2, density first", 2, Density, 10, Entropy, 6, subregion::None},
      {"2, pressure with density", 2, Pressure, 1, Density, 6, subregion::None},
      {"2, enthalpy then pressure", 2, Enthalpy, 3000, Pressure, 1, subregion::None},
      {"3, pressure with density", 3, Pressure, 30, Density, 500, subregion::None},
  };
  for (const auto& c : cases) EXPECT_EQ(e.BackwardSubregion(c.region, c.c1, c.v1, c.c2, c.v2), c.want) << c.what;
}

TEST(SteamBackward, EachCallLoadsItsOwnEquation) {
  SteamEngine e;
  const double t1 = e.BackwardTemperature(80, Entropy, 5.75, 2);
  EXPECT_NEAR(t1, 949.017998, 5e-7);
  const double v1 = e.Region3VolumeBackward(20, Enthalpy, 1700, 3);
  const double p1 = e.BackwardPressureHS(2800, 6.5, 2);
  const double t2 = e.BackwardTemperature(100, Enthalpy, 2700, 3);
  EXPECT_NEAR(t2, 842.0460876, 5e-8);
  // The same calls again, in another order, give the same values.
  EXPECT_EQ(e.BackwardPressureHS(2800, 6.5, 2), p1);
  EXPECT_EQ(e.BackwardTemperature(100, Enthalpy, 2700, 3), t2);
  EXPECT_EQ(e.Region3VolumeBackward(20, Enthalpy, 1700, 3), v1);
  EXPECT_EQ(e.BackwardTemperature(80, Entropy, 5.75, 2), t1);
  EXPECT_EQ(e.BackwardTemperature(3, Enthalpy, 500, 1), e.BackwardTemperature(3, Enthalpy, 500, 1));
  EXPECT_NEAR(e.BackwardTemperature(3, Enthalpy, 500, 1), 391.798509, 5e-7);

  // Calls that name no equation load nothing and give 0.
  const void* before = e.BackwardTermsIdentity();
  const int16_t count = e.BackwardTermCount();
  EXPECT_EQ(e.BackwardTemperature(10, Density, 500, 2), 0.0);
  EXPECT_EQ(e.BackwardTemperature(10, Enthalpy, 500, 4), 0.0);
  EXPECT_EQ(e.BackwardTemperature(10, Enthalpy, 500, 5), 0.0);
  EXPECT_EQ(e.BackwardPressureHS(2000, 5, 4), 0.0);
  EXPECT_EQ(e.BackwardPressureHS(2000, 5, 5), 0.0);
  EXPECT_EQ(e.Region3VolumeBackward(30, Temperature, 700, 3), 0.0);
  EXPECT_EQ(e.Region3VolumeBackward(30, Enthalpy, 2000, 2), 0.0);
  EXPECT_EQ(e.BackwardTermsIdentity(), before);
  EXPECT_EQ(e.BackwardTermCount(), count);
  EXPECT_EQ(SatPressureFromEnthalpyOrEntropy(1700, 4), 0.0);
}

TEST(SteamBackward, BoundaryEquationsOfTheBackwardSubregions) {
  EXPECT_NEAR(B2bcPressure(3516.004323), 100.0, 1e-6);
  EXPECT_NEAR(B3abEnthalpy(25), 2095.936454, 5e-7);
}

}  // namespace
}  // namespace korvi::steam
