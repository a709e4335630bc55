// Coefficient storage, kernels with their caches, property groups by region,
// saturation states and the industrial transport forms.
#include <gtest/gtest.h>

#include <cmath>

#include "common/support/sentinels.h"
#include "fluids/steam/steam_codes.h"
#include "fluids/steam/steam_engine.h"
#include "fluids/steam/steam_equations.h"

namespace korvi::steam {
namespace {

double Rel(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

TEST(SteamStorage, LoadsEachRegionOnceAndKeepsExponentsForTheSaturationLoad) {
  SteamEngine e;
  e.LoadRegionCoefficients(2);
  EXPECT_EQ(e.LoadedRegion(), 2);
  EXPECT_EQ(e.BasicTermCount(), 43);
  EXPECT_EQ(e.IdealTermCount(), 9);
  const void* id = e.BasicTermsIdentity();
  e.LoadRegionCoefficients(2);
  EXPECT_EQ(e.BasicTermsIdentity(), id);

  // Region 4 replaces the coefficients alone; the exponents stay.
  const int16_t i7 = e.BasicExpI(7);
  e.LoadRegionCoefficients(4);
  EXPECT_EQ(e.BasicTermCount(), 10);
  EXPECT_EQ(e.BasicExpI(7), i7);
  EXPECT_DOUBLE_EQ(e.BasicCoef(10), 650.17534844798);

  e.LoadRegionCoefficients(1);
  EXPECT_EQ(e.BasicTermCount(), 34);
  EXPECT_DOUBLE_EQ(e.BasicCoef(1), 0.14632971213167);

  // A region outside 1..5 is recorded but changes no terms.
  e.LoadRegionCoefficients(6);
  EXPECT_EQ(e.LoadedRegion(), 6);
  EXPECT_EQ(e.BasicTermCount(), 34);
  e.LoadRegionCoefficients(3);
  EXPECT_EQ(e.BasicTermCount(), 40);
  EXPECT_DOUBLE_EQ(e.BasicCoef(1), 1.0658070028513);
  e.LoadRegionCoefficients(5);
  EXPECT_EQ(e.BasicTermCount(), 5);
  EXPECT_EQ(e.IdealExpJ(3), -3);
}

TEST(SteamKernels, RegionOneDerivativesAtThreeMPaAndThreeHundredKelvin) {
  SteamEngine e;
  e.LoadRegionCoefficients(1);
  const double pi = 3.0 / 16.53;
  const double tau = 1386.0 / 300.0;
  struct Case {
    const char* name;
    double got;
    double want;
  } cases[] = {
      {"gamma", e.SteamGamma(1, pi, tau), -0.0170244269},
      {"gamma_pi", e.SteamGammaPi(1, pi, tau, 0), 0.119643438},
      {"gamma_pitau", e.SteamGammaPiTau(1, pi, tau, 0), 0.0237420657},
      {"gamma_tau", e.SteamGammaTau(1, pi, tau), 0.180296661},
      {"gamma_tautau", e.SteamGammaTauTau(1, pi, tau), -0.423613244},
      {"gamma_pipi", e.SteamGammaPiPi(1, pi, tau, 0), -0.000882812619},
  };
  for (const auto& c : cases) EXPECT_LT(Rel(c.got, c.want), 5e-9) << c.name;
}

TEST(SteamKernels, IdealGasPartAndCacheKeys) {
  SteamEngine e;
  e.LoadRegionCoefficients(2);
  const double pi = 0.0035;
  const double tau = 540.0 / 300.0;
  const double full = e.SteamGammaPi(2, pi, tau, 0);
  const double residual = e.SteamGammaPi(2, pi, tau, -1);
  EXPECT_NEAR(full, 1.0 / pi + residual, 1e-9 * full);
  EXPECT_NEAR(e.SteamGammaPiPi(2, pi, tau, 0), -1.0 / (pi * pi) + e.SteamGammaPiPi(2, pi, tau, -1), 1e-3);
  EXPECT_EQ(e.SteamGammaPiTau(2, pi, tau, 0), e.SteamGammaPiTau(2, pi, tau, -1));

  // A repeated call is served from its slot; another flag evaluates again.
  const long long before = e.KernelEvaluations();
  EXPECT_EQ(e.SteamGammaPi(2, pi, tau, -1), residual);
  EXPECT_EQ(e.KernelEvaluations(), before);
  e.SteamGammaPi(2, pi, tau, 1);
  EXPECT_EQ(e.KernelEvaluations(), before + 1);

  // Regions that the kernels do not handle give 0.
  EXPECT_EQ(e.SteamGamma(4, pi, tau), 0.0);
  EXPECT_EQ(e.SteamPhi(1, tau, 1.0), 0.0);
}

TEST(SteamProperties, ByCodeInEachRegion) {
  SteamEngine e;
  struct Case {
    int16_t code;
    int16_t region;
    double p, T, rho;
    double want;
  } cases[] = {
      {prop::SpecificVolume, 1, 3, 300, 0, 0.00100215168},
      {prop::Enthalpy, 1, 3, 300, 0, 115.331273},
      {prop::InternalEnergy, 1, 3, 300, 0, 112.324818},
      {prop::Entropy, 1, 3, 300, 0, 0.392294792},
      {prop::Cp, 1, 3, 300, 0, 4.17301218},
      {prop::SoundSpeed, 1, 3, 300, 0, 1507.73921},
      {prop::Density, 1, 3, 300, 0, 1.0 / 0.00100215168},
      {prop::SpecificVolume, 2, 0.0035, 300, 0, 39.4913866},
      {prop::SoundSpeed, 2, 0.0035, 300, 0, 427.920172},
      {prop::Cp, 2, 0.0035, 700, 0, 2.08141274},
      {prop::Pressure, 3, 0, 650, 500, 25.5837018},
      {prop::Enthalpy, 3, 0, 650, 500, 1863.43019},
      {prop::Cp, 3, 0, 650, 500, 13.8935717},
      {prop::SoundSpeed, 3, 0, 650, 500, 502.005554},
      {prop::Density, 3, 99, 650, 500, 500},
      {prop::SpecificVolume, 3, 99, 650, 500, 0.002},
      {prop::SpecificVolume, 5, 0.5, 1500, 0, 1.38455354},
  };
  for (const auto& c : cases) {
    EXPECT_LT(Rel(e.SteamPropertyByCode(c.code, side::State, c.region, c.p, c.T, c.rho, 0), c.want), 5e-9)
        << "code " << c.code << " region " << c.region;
  }
  // Pass-through codes, and codes without a property.
  EXPECT_EQ(e.SteamPropertyByCode(prop::Temperature, 2, 1, 3, 300, 0, 0), 300);
  EXPECT_EQ(e.SteamPropertyByCode(prop::Quality, 2, 4, 3, 300, 0, 0.25), 0.25);
  EXPECT_EQ(e.SteamPropertyByCode(prop::Pressure, 2, 2, 7, 600, 0, 0), 7);
  for (int16_t code : {9, 10, 11, 18}) EXPECT_EQ(e.SteamPropertyByCode(code, 2, 1, 3, 300, 0, 0), 0);
  EXPECT_EQ(e.SteamReducedPressure(2, 1, 3, 300, 1, 0), 0.0);
  // A squared speed of sound that is not positive gives the steam marker.
  EXPECT_EQ(e.SteamPropertyByCode(prop::SoundSpeed, 2, 7, 3, 300, 0, 0),
            UndefinedValue(UndefinedKind::SteamInternal));
}

TEST(SteamProperties, SaturationStatesBySide) {
  SteamEngine e;
  const double T = 450.0;
  const double p = SteamSatPressure(T);
  for (int16_t code : {prop::Enthalpy, prop::Entropy, prop::SpecificVolume, prop::InternalEnergy, prop::Cp}) {
    const double liquid = e.SteamPropertyByCode(code, 0, 1, p, T, 0, 0);
    const double vapour = e.SteamPropertyByCode(code, 0, 2, p, T, 0, 0);
    EXPECT_DOUBLE_EQ(e.SteamPropertyByCode(code, side::Liquid, 4, p, T, 0, 0), liquid);
    EXPECT_DOUBLE_EQ(e.SteamPropertyByCode(code, side::Vapour, 4, p, T, 0, 0), vapour);
    EXPECT_NEAR(e.SteamPropertyByCode(code, side::State, 4, p, T, 0, 0.5), 0.5 * (liquid + vapour),
                1e-12 * std::fabs(liquid + vapour));
  }
  const double vMean = 0.5 * (e.SteamPropertyByCode(prop::SpecificVolume, 0, 1, p, T, 0, 0) +
                              e.SteamPropertyByCode(prop::SpecificVolume, 0, 2, p, T, 0, 0));
  EXPECT_NEAR(e.SteamPropertyByCode(prop::Density, side::State, 4, p, T, 0, 0.5), 1.0 / vMean, 1e-9);

  // At and above 623.15 K the density is the state's; above it the other
  // properties come from region 3 at that density.
  EXPECT_EQ(e.SteamPropertyByCode(prop::Density, side::Liquid, 4, 16.5, 623.15, 555.0, 0), 555.0);
  EXPECT_DOUBLE_EQ(e.SteamPropertyByCode(prop::Enthalpy, side::Liquid, 4, 16.529, 623.15, 555.0, 0),
                   e.SteamPropertyByCode(prop::Enthalpy, 0, 1, 16.529, 623.15, 0, 0));
  EXPECT_DOUBLE_EQ(e.SteamPropertyByCode(prop::Enthalpy, side::Vapour, 4, 18, 630, 150, 0),
                   e.SteamPropertyByCode(prop::Enthalpy, 0, 3, 18, 630, 150, 0));

  // A mixture above 623.15 K weighs the two saturated states of region 3.
  const double Th = 640.0;
  const double ph = SteamSatPressure(Th);
  double rL = 516.26;
  double rV = 152.11;
  ASSERT_TRUE(e.IterateDensity(prop::Pressure, ph, 0, 3, ph, Th, rL));
  ASSERT_TRUE(e.IterateDensity(prop::Pressure, ph, 1, 3, ph, Th, rV));
  const double hL = e.SteamPropertyByCode(prop::Enthalpy, 0, 3, ph, Th, rL, 0);
  const double hV = e.SteamPropertyByCode(prop::Enthalpy, 0, 3, ph, Th, rV, 0);
  EXPECT_GT(hV - hL, 100.0);
  EXPECT_NEAR(e.SteamPropertyByCode(prop::Enthalpy, side::State, 4, ph, Th, 300, 0.25), hL + 0.25 * (hV - hL),
              1e-6 * hV);
}

TEST(SteamSaturationLine, PublishedPointsAndEnds) {
  struct Case {
    double arg;
    double want;
    double tol;
  };
  for (const Case& c : {Case{300, 0.00353658941, 5e-12}, Case{500, 2.63889776, 5e-9},
                        Case{600, 12.3443146, 5e-8}, Case{647.096, 22.064, 1e-7}})
    EXPECT_NEAR(SteamSatPressure(c.arg), c.want, c.tol) << c.arg;
  for (const Case& c : {Case{0.1, 372.755919, 5e-7}, Case{1, 453.035632, 5e-7},
                        Case{10, 584.149488, 5e-7}, Case{22.064, 647.096, 1e-6}})
    EXPECT_NEAR(SteamSatTemperature(c.arg), c.want, c.tol) << c.arg;
  EXPECT_NEAR(SteamB23Pressure(623.15), 16.5291643, 5e-8);
  EXPECT_NEAR(SteamB23Pressure(863.15), 100.0, 1e-8);
  EXPECT_NEAR(SteamB23Temperature(16.5291643), 623.15, 5e-7);
  EXPECT_DOUBLE_EQ(SteamB23Temperature(tables::kB23[4]), 572.54459862746);
  EXPECT_EQ(SteamB23Temperature(10.0), 0.0);
}

TEST(SteamTransport, IndustrialFormsReproduceTheirCheckValues) {
  struct Case {
    double T, rho, want, tol;
  };
  for (const Case& c : {Case{298.15, 998, 889.595e-6, 0.0005e-6}, Case{433.15, 1, 14.5323e-6, 0.00005e-6},
                        Case{873.15, 100, 35.7348e-6, 0.00005e-6}})
    EXPECT_NEAR(SteamViscosity(c.T, c.rho), c.want, c.tol) << c.T;
  for (const Case& c : {Case{298.15, 997.05, 0.607513, 5e-7}, Case{400, 0.552, 0.026846, 5e-7},
                        Case{700, 400, 0.323291, 5e-7}, Case{650, 200, 0.271278, 5e-7}})
    EXPECT_NEAR(SteamThermalConductivity(c.T, c.rho), c.want, c.tol) << c.T;
  // Nearly continuous across the reducing temperature.
  EXPECT_NEAR(SteamThermalConductivity(647.26 * (1 - 1e-9), 300), SteamThermalConductivity(647.26, 300), 0.01);
}

TEST(SteamHSBoundaries, SaturationLinesJoinAndRefuseOutsideTheirRange) {
  SteamEngine e;
  EXPECT_NEAR(e.SatLiquidEnthalpyFromEntropy(3.77828134), e.SatLiquidEnthalpyFromEntropy(3.77828134 + 1e-12), 0.01);
  EXPECT_NEAR(e.SatLiquidEnthalpyFromEntropy(4.41202148223476), 2087.5468, 1e-3);
  EXPECT_NEAR(e.SatVapourEnthalpyFromEntropy(4.41202148223476), 2087.5468, 1e-3);
  EXPECT_NEAR(e.SatVapourEnthalpyFromEntropy(5.85), e.SatVapourEnthalpyFromEntropy(5.85 - 1e-12), 0.01);
  EXPECT_NEAR(e.SatLiquidEnthalpyFromEntropy(-0.0001545495919), -0.0415878, 1e-6);
  EXPECT_NEAR(e.SatVapourEnthalpyFromEntropy(9.155759395), 2500.893, 1e-3);
  EXPECT_FALSE(e.SteamErrorFlag());
  for (double s : {4.5}) {
    e.ClearErrorState();
    EXPECT_EQ(e.SatLiquidEnthalpyFromEntropy(s), 0.0);
    EXPECT_EQ(e.SteamErrorCode(), err::SatBoundaryEntropyRange);
  }
  for (double s : {4.0, 9.2}) {
    e.ClearErrorState();
    EXPECT_EQ(e.SatVapourEnthalpyFromEntropy(s), 0.0);
    EXPECT_TRUE(e.SteamErrorFlag());
    EXPECT_EQ(e.SteamErrorCode(), err::SatBoundaryEntropyRange);
  }
}

}  // namespace
}  // namespace korvi::steam
