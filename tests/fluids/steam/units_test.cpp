// Conversion of the entry's inputs to SI and of its outputs to the internal
// English units, and the range of saturation inputs.
#include <gtest/gtest.h>

#include "fluids/steam/steam_codes.h"
#include "fluids/steam/steam_engine.h"

namespace korvi::steam {
namespace {

using namespace prop;

TEST(SteamUnits, InputsToSI) {
  SteamEngine e;
  EXPECT_DOUBLE_EQ(e.SteamValueToSI(Pressure, 14.69595, "psia"), 0.10132502764463425);
  EXPECT_DOUBLE_EQ(e.SteamValueToSI(Pressure, 14.69595, ""), 0.10132502764463425);
  EXPECT_DOUBLE_EQ(e.SteamValueToSI(Temperature, 491.67, "deg. R"), 273.1499938964844);
  EXPECT_DOUBLE_EQ(e.SteamValueToSI(Quality, 50, "Percent"), 0.4999999888241291);
  EXPECT_DOUBLE_EQ(e.SteamValueToSI(Quality, 50, "Fraction"), 50.0);
  EXPECT_DOUBLE_EQ(e.SteamValueToSI(Quality, 50, "Decimal"), 50.0);
  EXPECT_DOUBLE_EQ(e.SteamValueToSI(SpecificVolume, 0.25, "ft3/lbm"), 0.25);
  EXPECT_DOUBLE_EQ(e.SteamValueToSI(InternalEnergy, 1000, "Btu/lbm"), 1000.0);
  EXPECT_NEAR(e.SteamValueToSI(Enthalpy, 1000, "Btu/lbm"), 2326.0, 1e-3);
  EXPECT_NEAR(e.SteamValueToSI(Density, 62.4, "lbm/ft3"), 999.55, 0.01);
  EXPECT_NEAR(e.SteamValueToSI(Entropy, 1.0, "Btu/lbm-R"), 4.1868, 1e-4);
  EXPECT_NEAR(e.SteamValueToSI(Temperature, 100, "deg. C"), 373.15, 1e-4);
  EXPECT_NEAR(e.SteamValueToSI(Temperature, 212, "deg. F"), 373.15, 1e-4);
}

TEST(SteamUnits, OutputsToInternalUnits) {
  EXPECT_DOUBLE_EQ(SteamEngine::SteamValueFromSI(1.0f, Pressure), 145.03770446777344);
  EXPECT_FLOAT_EQ(SteamEngine::SteamValueFromSI(2.5f, SpecificVolume), 2.5f);
  EXPECT_FLOAT_EQ(SteamEngine::SteamValueFromSI(0.5f, Quality), 0.5f);
  EXPECT_FLOAT_EQ(SteamEngine::SteamValueFromSI(1.3f, CpOverCv), 1.3f);
  EXPECT_NEAR(SteamEngine::SteamValueFromSI(300.0f, Temperature), 540.0, 1e-4);
  EXPECT_NEAR(SteamEngine::SteamValueFromSI(2326.0f, Enthalpy), 1000.0, 1e-3);
  EXPECT_NEAR(SteamEngine::SteamValueFromSI(4.1868f, Cp), 1.0, 1e-5);
  EXPECT_NEAR(SteamEngine::SteamValueFromSI(1000.0f, Density), 62.42797, 1e-4);
  EXPECT_NEAR(SteamEngine::SteamValueFromSI(100.0f, SoundSpeed), 328.084, 1e-3);
  EXPECT_NEAR(SteamEngine::SteamValueFromSI(1.0f, Conductivity), 0.5777893, 1e-6) << "International Table Btu";
  EXPECT_NEAR(SteamEngine::SteamValueFromSI(1e-3f, Viscosity), 6.7196907e-4, 1e-10);
}

TEST(SteamUnits, SaturationInputRange) {
  struct Case {
    int16_t code;
    double value;
    int16_t side;
    bool out;
    int16_t error;
  } cases[] = {
      {Pressure, 22.064, 0, false, 0},
      {Pressure, 22.0641, 1, true, err::SatPressureRange},
      {Pressure, 0.0006, 0, true, err::SatPressureRange},
      {Temperature, 273.14, 0, true, err::SatTemperatureRange},
      {Temperature, 647.096, 1, false, 0},
      // The limits as they arrive through 32-bit reals (32 deg. F, the
      // critical point, the lowest pressure) are still in range.
      {Temperature, static_cast<float>(273.15), 0, false, 0},
      {Temperature, static_cast<float>(647.096), 1, false, 0},
      {Pressure, static_cast<float>(0.0006112), 0, false, 0},
      // A few 32-bit steps off a limit is the rounding of the input; more
      // is out of range.
      {Temperature, static_cast<float>(273.1499), 0, false, 0},
      {Temperature, static_cast<float>(647.0961), 1, false, 0},
      {Temperature, static_cast<float>(273.1497), 0, true, err::SatTemperatureRange},
      {Temperature, static_cast<float>(647.0965), 1, true, err::SatTemperatureRange},
      {Pressure, 0.00061119, 0, true, err::SatPressureRange},
      {Enthalpy, 2087.5, 0, false, 0},
      {Enthalpy, 2087.5, 1, false, 0},
      {Enthalpy, 2900, 1, true, err::SatEnthalpyRange},
      {Density, 500, 0, false, 0},
      {Density, 2000, 0, true, err::SatDensityRange},
      {Density, 0, 0, true, err::SatDensityRange},
      {SpecificVolume, 0.0005, 0, true, err::SatVolumeRange},
      {SpecificVolume, 300, 1, true, err::SatVolumeRange},
      {Entropy, 9.2, 1, true, err::SatEntropyRange},
      {Entropy, 4.41202148223476, 0, false, 0},
      {Enthalpy, 5000, 2, false, 0},
      {InternalEnergy, -1e9, 0, false, 0},
  };
  for (const auto& c : cases) {
    SteamEngine e;
    EXPECT_EQ(e.SteamInputOutOfRange(c.code, c.value, c.side), c.out) << c.code << " " << c.value;
    EXPECT_EQ(e.SteamErrorCode(), c.error) << c.code << " " << c.value;
    EXPECT_FALSE(e.SteamErrorFlag());
  }
}

}  // namespace
}  // namespace korvi::steam
