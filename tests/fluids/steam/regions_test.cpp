// The region of a state from pressure or temperature pairs and from enthalpy
// and entropy, with the range errors of the formulation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fluids/steam/steam_codes.h"
#include "fluids/steam/steam_engine.h"
#include "fluids/steam/steam_equations.h"

namespace korvi::steam {
namespace {

struct PairCase {
  std::string what;
  char first;  // 'p' pressure pair, 't' temperature pair
  double a;
  int16_t code2;
  double x;
  int16_t region;
  int16_t error;  // 0: none expected
};

void Check(const PairCase& c) {
  SteamEngine e;
  const int16_t r = c.first == 'p' ? e.RegionFromPressurePair(c.a, c.code2, c.x)
                                   : e.RegionFromTemperaturePair(c.a, c.code2, c.x);
  EXPECT_EQ(r, c.region) << c.what;
  EXPECT_EQ(e.SteamErrorCode(), c.error) << c.what;
  EXPECT_EQ(e.SteamErrorFlag(), c.error != 0) << c.what;
}

TEST(SteamRegions, EveryRangeErrorOfThePressureAndTemperaturePairs) {
  using namespace prop;
  const PairCase cases[] = {
      {"pressure below the lowest", 'p', 0.0006, Temperature, 300, 0, err::PressureRange},
      {"pressure above 100 MPa", 'p', 100.1, Enthalpy, 1000, 0, err::PressureRange},
      {"pressure 0", 'p', 0.0, Entropy, 5, 0, err::PressureRange},
      {"above 10 MPa above 1073.15 K", 'p', 10.5, Temperature, 1073.2, 0, err::PressureRange},
      {"pressure below the lowest by more than input rounding", 'p', 0.0006111, Temperature, 400, 0,
       err::PressureRange},
      {"temperature too low (pressure pair)", 'p', 1, Temperature, 272.8, 0, err::TemperatureRange},
      {"temperature too high (pressure pair)", 'p', 1, Temperature, 2273.2, 0, err::TemperatureRange},
      {"temperature not a number (pressure pair)", 'p', 1, Temperature, std::nan(""), 0, err::TemperatureRange},
      {"enthalpy above region 5", 'p', 1, Enthalpy, 8000, 0, err::EnthalpyRange},
      {"enthalpy below 273.15 K", 'p', 50, Enthalpy, -10, 0, err::EnthalpyRange},
      {"enthalpy above 1073.15 K at 50 MPa", 'p', 50, Enthalpy, 4500, 0, err::EnthalpyRange},
      {"volume above region 5", 'p', 1, SpecificVolume, 20, 0, err::VolumeRange},
      {"volume below 273.15 K", 'p', 50, SpecificVolume, 0.0009, 0, err::VolumeRange},
      {"density 0", 'p', 1, Density, 0, 0, err::DensityRange},
      {"density too high", 'p', 50, Density, 1200, 0, err::DensityRange},
      {"denser than water at 1 atm ever is", 'p', 0.101325, Density, 1000.0, 0, err::DensityRange},
      {"entropy above region 5", 'p', 1, Entropy, 12, 0, err::EntropyRange},
      {"entropy below 273.15 K", 'p', 15, Entropy, -0.1, 0, err::EntropyRange},
      {"temperature below 273.15 K", 't', 272.9, Enthalpy, 100, 0, err::TemperatureRange},
      {"temperature above 2273.15 K", 't', 2300, Enthalpy, 5000, 0, err::TemperatureRange},
      {"enthalpy above the lowest pressure", 't', 500, Enthalpy, 3500, 0, err::EnthalpyRange},
      {"enthalpy in region 5 range", 't', 1500, Enthalpy, 100, 0, err::EnthalpyRange},
      {"volume too large", 't', 400, SpecificVolume, 1e4, 0, err::VolumeRange},
      {"density too large", 't', 400, Density, 2000, 0, err::DensityRange},
      {"entropy too small", 't', 700, Entropy, 1, 0, err::EntropyRange},
  };
  for (const auto& c : cases) Check(c);

  // Below 623.15 K an enthalpy exactly on the saturated liquid is neither
  // compressed liquid nor (with the two-phase test off) two-phase.
  SteamEngine e;
  const double hL = e.SteamPropertyByCode(Enthalpy, 0, 1, SteamSatPressure(400.0), 400.0, 0, 0);
  Check({"enthalpy exactly on the saturated liquid", 't', 400.0, Enthalpy, hL, 0, err::NoRegionReached});
}

TEST(SteamRegions, RegionsFromPressurePairs) {
  using namespace prop;
  const PairCase cases[] = {
      {"lowest pressure accepted", 'p', 0.0006112, Temperature, 400, 2, 0},
      {"100 MPa accepted", 'p', 100, Temperature, 400, 1, 0},
      {"272.9 K passes the pressure pair", 'p', 1, Temperature, 272.9, 1, 0},
      {"10 MPa and 1073.15 K", 'p', 10, Temperature, 1073.15, 5, 0},
      {"compressed at 623.15 K", 'p', 20, Temperature, 623.15, 1, 0},
      {"above B23", 'p', 50, Temperature, 650, 3, 0},
      {"below B23", 'p', 17, Temperature, 700, 2, 0},
      {"10.5 MPa and 1073.15 K: region 2 ends there", 'p', 10.5, Temperature, 1073.15, 2, 0},
      {"10.5 MPa and 1073.15 K as a 32-bit value", 'p', 10.5, Temperature, double(1073.15f), 2, 0},
      {"lowest pressure as a 32-bit value", 'p', double(0.0006112f), Temperature, 400, 2, 0},
      {"10 MPa as a 32-bit value above 1073.15 K", 'p', double(10.0f) * (1 + 1e-7), Temperature, 1500, 5, 0},
      {"on the saturation line at 5 kPa", 'p', SteamSatPressure(306.0), Temperature, 306.0, 4, 0},
      {"within 1e-5 of psat at 5 kPa", 'p', SteamSatPressure(306.0) * (1 + 0.9e-5), Temperature, 306.0, 4, 0},
      {"0.1 % above psat at 5 kPa is liquid", 'p', SteamSatPressure(306.0) * 1.001, Temperature, 306.0, 1, 0},
      {"0.1 % below psat at 5 kPa is vapour", 'p', SteamSatPressure(306.0) * 0.999, Temperature, 306.0, 2, 0},
      {"0.0115 MPa at 320 K, 2.6 K below saturation, is liquid", 'p', 0.0115, Temperature, 320.0, 1, 0},
      {"0.0163 MPa at 330 K, 1.1 K superheated, is vapour", 'p', 0.0163, Temperature, 330.0, 2, 0},
      {"0.0009 MPa above psat at 1 MPa is liquid", 'p', SteamSatPressure(453.0) + 0.0009, Temperature, 453.0, 1,
       0},
      {"on the saturation line above 623.15 K", 'p', SteamSatPressure(640.0), Temperature, 640.0, 4, 0},
      {"0.01 % off the saturation line above 623.15 K", 'p', SteamSatPressure(640.0) * 1.0001, Temperature,
       640.0, 3, 0},
      {"superheated", 'p', 1, Temperature, 500, 2, 0},
      {"above 863.15 K", 'p', 60, Temperature, 900, 2, 0},
      {"compressed liquid by enthalpy", 'p', 1, Enthalpy, 300, 1, 0},
      {"wet steam by enthalpy", 'p', 1, Enthalpy, 2000, 4, 0},
      {"superheated by enthalpy", 'p', 1, Enthalpy, 3000, 2, 0},
      {"region 5 by enthalpy", 'p', 1, Enthalpy, 4700, 5, 0},
      {"region 3 by enthalpy", 'p', 50, Enthalpy, 2000, 3, 0},
      {"wet steam by volume", 'p', 1, SpecificVolume, 0.1, 4, 0},
      {"region 3 by density", 'p', 30, Density, 400, 3, 0},
      {"water at 280 K, denser than at 273.15 K", 'p', 0.101325, Density, 999.910811, 1, 0},
      {"water near 277 K, its densest", 'p', 1, SpecificVolume, 1.0 / 1000.40, 1, 0},
      {"wet steam by entropy", 'p', 1, Entropy, 5, 4, 0},
      {"entropy never refused above 22.064 MPa (low)", 'p', 30, Entropy, -0.5, 1, 0},
      {"entropy never refused above 22.064 MPa (high)", 'p', 30, Entropy, 20, 2, 0},
      {"internal energy", 'p', 1, InternalEnergy, 1000, 0, 0},
      {"quality", 'p', 1, Quality, 0.5, 0, 0},
  };
  for (const auto& c : cases) Check(c);
}

TEST(SteamRegions, RegionsFromTemperaturePairs) {
  using namespace prop;
  const PairCase cases[] = {
      {"liquid by enthalpy", 't', 400, Enthalpy, 560, 1, 0},
      {"wet by enthalpy", 't', 400, Enthalpy, 1500, 4, 0},
      {"vapour by enthalpy", 't', 400, Enthalpy, 2725, 2, 0},
      {"wet by density", 't', 400, Density, 10, 4, 0},
      {"liquid by volume", 't', 400, SpecificVolume, 0.00105, 1, 0},
      {"vapour by entropy", 't', 400, Entropy, 8, 2, 0},
      {"region 3 by density", 't', 700, Density, 400, 3, 0},
      {"region 2 by density above 623.15 K", 't', 700, Density, 20, 2, 0},
      {"region 5 by entropy", 't', 1500, Entropy, 9, 5, 0},
      {"region 3 wet side by density", 't', 640, Density, 300, 4, 0},
      {"never region 4 at the critical temperature", 't', 647.096, Density, 322, 3, 0},
      {"internal energy", 't', 400, InternalEnergy, 1000, 0, 0},
  };
  for (const auto& c : cases) Check(c);
}

struct HSCase {
  double h, s;
  int16_t region;
  int16_t error;
};

TEST(SteamRegions, RegionsInTheEnthalpyEntropyPlane) {
  const HSCase cases[] = {
      {4161, 7, 0, err::EnthalpyRange},
      {-1, 0, 0, err::EnthalpyRange},
      {3000, 12, 0, err::EntropyRange},
      {2000, 5.0, 4, err::TwoPhaseHS},
      {700, 2.0, 4, err::TwoPhaseHS},
      {-0.01, 10, 4, err::TwoPhaseHS},
      {3000, 10, 2, 0},
      {500, 1.5, 1, 0},
      {1500, 3.4, 1, 0},
      {1650, 3.7, 3, 0},
      {1610, 3.6, 3, 0},
      {3500, 6.5, 2, 0},
      {2000, 4.2, 3, 0},
      {2600, 5.1, 3, 0},
      {2700, 5.15, 2, 0},
      {2563.592004, 5.1, 3, 0},
      {3500, 6.5, 2, 0},
      {2000, 3.0, 0, err::Above100MPa},
  };
  for (const auto& c : cases) {
    SteamEngine e;
    EXPECT_EQ(e.RegionFromEnthalpyEntropy(c.h, c.s), c.region) << c.h << " " << c.s;
    EXPECT_EQ(e.SteamErrorCode(), c.error) << c.h << " " << c.s;
  }
}

TEST(SteamRegions, HundredMegapascalBoundaryIsExclusiveOnlyForRegionOne) {
  SteamEngine e;
  // The enthalpy of the 100 MPa isobar at s = 2 kJ/(kg K), region 1.
  const double T100 = e.BackwardTemperature(100, prop::Entropy, 2.0, 1);
  const double h100 = e.SteamPropertyByCode(prop::Enthalpy, 0, 1, 100, T100, 0, 0);
  EXPECT_EQ(e.RegionFromEnthalpyEntropy(h100, 2.0), 0);
  EXPECT_EQ(e.SteamErrorCode(), err::Above100MPa);
  SteamEngine f;
  const double T2 = f.BackwardTemperature(100, prop::Entropy, 6.0, 2);
  const double h2 = f.SteamPropertyByCode(prop::Enthalpy, 0, 2, 100, T2, 0, 0);
  EXPECT_EQ(f.RegionFromEnthalpyEntropy(h2, 6.0), 2);
  EXPECT_EQ(f.SteamErrorCode(), 0);
}

}  // namespace
}  // namespace korvi::steam
