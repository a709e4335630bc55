// The entry CalcSteamProperties: input order, units, saturation calls, the
// vapour requirement of the solver, statuses and the outputs' units.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "common/support/app_context.h"
#include "common/support/sentinels.h"
#include "fluids/steam/steam_codes.h"
#include "fluids/steam/steam_engine.h"
#include "fluids/steam/steam_equations.h"
#include "platform/headless/scripted_messages.h"

namespace korvi::steam {
namespace {

using namespace prop;

struct Result {
  int16_t status = -1;
  std::vector<double> out;
};

Result Call(SteamEngine& e, int16_t c1, double v1, const std::string& u1, int16_t c2, double v2,
            const std::string& u2, std::vector<int16_t> codes, int32_t phase = 2) {
  Result r;
  r.out.assign(codes.size(), 12345.0);
  e.CalcSteamProperties(c1, v1, u1, c2, v2, u2, static_cast<int16_t>(codes.size()), codes, r.out, phase,
                        r.status);
  return r;
}

double Rel(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

const std::vector<int16_t> kSolverCodes = {Density, Cp, CpOverCv, SoundSpeed, Viscosity, Conductivity};

TEST(SteamEntry, EitherOrderOfThePairGivesTheSameOutputs) {
  SteamEngine e;
  const std::vector<int16_t> codes = {Density, Enthalpy, Entropy, Cp, SoundSpeed, Temperature, Pressure};
  struct Pair {
    int16_t c1;
    double v1;
    const char* u1;
    int16_t c2;
    double v2;
    const char* u2;
  } pairs[] = {
      {Pressure, 100, "psia", Temperature, 900, "deg. R"},
      {Pressure, 2, "MPa", Enthalpy, 3000, "kJ/kg"},
      {Temperature, 500, "deg. K", Density, 5, "kg/m3"},
      {Pressure, 30, "MPa", Entropy, 4.0, "kJ/kg-K"},
  };
  for (const auto& p : pairs) {
    const Result a = Call(e, p.c1, p.v1, p.u1, p.c2, p.v2, p.u2, codes, 0);
    const Result b = Call(e, p.c2, p.v2, p.u2, p.c1, p.v1, p.u1, codes, 0);
    EXPECT_EQ(a.status, status::Ok) << p.c1 << "," << p.c2;
    EXPECT_EQ(a.out, b.out) << p.c1 << "," << p.c2;
  }
}

TEST(SteamEntry, SolverCallInRegionTwoNeedsNoIterationAndKeepsTheTemperature) {
  SteamEngine e;
  const Result r = Call(e, Pressure, 100, "psia", Temperature, 900, "deg. R", {Temperature, Pressure, Quality});
  EXPECT_EQ(r.status, status::Ok);
  EXPECT_EQ(static_cast<float>(r.out[0]), 900.0f);
  EXPECT_NEAR(r.out[1], 100.0, 1e-4);
  EXPECT_EQ(r.out[2], UndefinedValueSingle(UndefinedKind::NotApplicable));
}

TEST(SteamEntry, LiquidIsForcedToSaturatedVapourForTheSolver) {
  SteamEngine e;
  const std::vector<int16_t> codes = {Temperature, Quality, Enthalpy, Density};
  const Result forced = Call(e, Pressure, 100, "psia", Temperature, 500, "deg. R", codes, 2);
  ASSERT_EQ(forced.status, status::Ok);
  const double P = 100.0f / 145.0377f;
  const double Tsat = SteamSatTemperature(static_cast<float>(100.0f / static_cast<float>(145.0377)));
  EXPECT_NEAR(forced.out[0], Tsat * 1.8, 1e-3);
  EXPECT_EQ(forced.out[1], 1.0);
  const Result sat = Call(e, Pressure, 100, "psia", SaturatedVapour, 0, "None", codes, 0);
  ASSERT_EQ(sat.status, status::Ok);
  for (std::size_t i = 0; i < codes.size(); ++i) EXPECT_NEAR(forced.out[i], sat.out[i], 1e-5 * std::fabs(sat.out[i]));
  (void)P;

  const Result liquid = Call(e, Pressure, 100, "psia", Temperature, 500, "deg. R", codes, 0);
  ASSERT_EQ(liquid.status, status::Ok);
  EXPECT_NEAR(liquid.out[0], 500.0, 1e-3);
  EXPECT_GT(liquid.out[3], 60.0);  // lbm/ft3 of liquid water

  // Above 16.529 MPa the vapour starts on the region 2/3 boundary.
  const Result high = Call(e, Pressure, 20, "MPa", Temperature, 500, "deg. K", {Temperature}, 2);
  ASSERT_EQ(high.status, status::Ok);
  EXPECT_NEAR(high.out[0], SteamB23Temperature(20.0) * 1.8, 1e-3);
}

TEST(SteamEntry, TheEngineTellsWhetherTheLastStateWasForcedToVapour) {
  SteamEngine e;
  struct Case {
    const char* what;
    double psia, degR;
    int32_t phase;
    bool forced;
  } cases[] = {
      {"compressed liquid, vapour required", 100, 500, 2, true},
      {"region 3, vapour required", 4000, 1200, 2, true},
      {"superheated vapour, vapour required", 100, 900, 2, false},
      {"compressed liquid, any phase", 100, 500, 0, false},
      {"0.0163 MPa at 330 K, 1.1 K superheated", 0.0163 * 145.0377, 330 * 1.8, 2, false},
  };
  for (const auto& c : cases) {
    const Result r = Call(e, Pressure, c.psia, "psia", Temperature, c.degR, "deg. R", {Density}, c.phase);
    EXPECT_EQ(r.status, status::Ok) << c.what;
    EXPECT_EQ(e.LastStateForcedToVapour(), c.forced) << c.what;
  }
  // A refused call clears it too.
  Call(e, Pressure, 100, "psia", Temperature, 500, "deg. R", {Density}, 2);
  ASSERT_TRUE(e.LastStateForcedToVapour());
  Call(e, Pressure, -1, "psia", Temperature, 9000, "deg. R", {Density}, 2);
  EXPECT_FALSE(e.LastStateForcedToVapour());
}

TEST(SteamEntry, SuperheatedVapourNearTheSaturationLineIsNotTakenAsSaturated) {
  // 0.0163 MPa at 330 K is 1.1 K superheated: its own density, not that of
  // the saturated vapour (0.36 % apart).
  SteamEngine e;
  const Result r = Call(e, Pressure, 0.0163, "MPa", Temperature, 330, "deg. K", {Density}, 2);
  ASSERT_EQ(r.status, status::Ok);
  const double own = e.SteamPropertyByCode(Density, 0, 2, static_cast<float>(0.0163), static_cast<float>(330.0), 0, 0);
  EXPECT_NEAR(r.out[0] / 0.06242796548856326, own, 1e-6 * own);
  // 0.0115 MPa at 320 K is liquid 2.6 K below saturation, not two-phase.
  const Result liquid = Call(e, Pressure, 0.0115, "MPa", Temperature, 320, "deg. K", {Density}, 0);
  ASSERT_EQ(liquid.status, status::Ok);
  EXPECT_GT(liquid.out[0] / 0.06242796548856326, 980.0);
}

TEST(SteamEntry, RangeLimitsGivenExactlyInAnyUnitAreAccepted) {
  // 1073.15 K above 10 MPa is the top of region 2; 0.0006112 MPa is the
  // lowest pressure.  Both pass through 32-bit values on their way in.
  SteamEngine e;
  struct Case {
    double p;
    const char* pu;
    double t;
    const char* tu;
  } cases[] = {
      {20, "MPa", 1073.15, "deg. K"},     {20, "MPa", 800, "deg. C"},       {20, "MPa", 1472, "deg. F"},
      {20, "MPa", 1931.67, "deg. R"},     {2900.754, "psia", 1931.67, "deg. R"}, {200, "bar", 800, "deg. C"},
      {0.0006112, "MPa", 400, "deg. K"},  {0.6112, "kPa", 400, "deg. K"},   {611.2, "Pascals", 400, "deg. K"},
      {0.08864907, "psia", 720, "deg. R"}, {0.006112, "bar", 400, "deg. K"}, {100, "MPa", 1073.15, "deg. K"},
      {10, "MPa", 2273.15, "deg. K"},     {10, "MPa", 2000, "deg. C"},
  };
  for (const auto& c : cases) {
    const Result r = Call(e, Pressure, c.p, c.pu, Temperature, c.t, c.tu, {Density, Temperature}, 2);
    EXPECT_EQ(r.status, status::Ok) << c.p << " " << c.pu << ", " << c.t << " " << c.tu;
    EXPECT_EQ(e.SteamErrorCode(), 0) << c.p << " " << c.pu << ", " << c.t << " " << c.tu;
    EXPECT_GT(r.out[0], 0.0) << c.p << " " << c.pu << ", " << c.t << " " << c.tu;
  }
  // Beyond the limits by more than the rounding of the input, still refused.
  EXPECT_EQ(Call(e, Pressure, 20, "MPa", Temperature, 1073.2, "deg. K", {Density}, 2).status, status::NoRegion);
  EXPECT_EQ(e.SteamErrorCode(), err::PressureRange);
  EXPECT_EQ(Call(e, Pressure, 0.000611, "MPa", Temperature, 400, "deg. K", {Density}, 2).status, status::NoRegion);
  EXPECT_EQ(e.SteamErrorCode(), err::PressureRange);
}

TEST(SteamEntry, TheSolversCallInInternalUnitsGivesTheNamedUnitResults) {
  SteamEngine named;
  SteamEngine internal;
  const std::vector<int16_t> codes = {Density, Cp, CpOverCv, SoundSpeed, Viscosity, Conductivity, Enthalpy, Cv};
  for (double psia = 0.05; psia < 16000.0; psia *= 1.9) {
    for (double degR = 480.0; degR < 4200.0; degR *= 1.17) {
      for (int32_t phase : {0, 2}) {
        const Result a = Call(named, Pressure, psia, "psia", Temperature, degR, "deg. R", codes, phase);
        Result b;
        b.out.assign(codes.size(), 12345.0);
        internal.CalcSteamPropertiesPT(psia, degR, static_cast<int16_t>(codes.size()), codes, b.out, phase, b.status);
        ASSERT_EQ(a.status, b.status) << psia << " psia " << degR << " deg. R";
        EXPECT_EQ(a.out, b.out) << psia << " psia " << degR << " deg. R";
        EXPECT_EQ(named.LastStateForcedToVapour(), internal.LastStateForcedToVapour());
      }
    }
  }
}

TEST(SteamEntry, PressureInputsAtAndBelowZero) {
  SteamEngine e;
  const Result neg = Call(e, Pressure, -5, "psia", Temperature, 900, "deg. R", {Pressure});
  EXPECT_EQ(neg.status, status::Ok);
  EXPECT_NEAR(neg.out[0], 0.1, 1e-6);
  const Result zero = Call(e, Pressure, 0, "psia", Temperature, 900, "deg. R", {Pressure});
  EXPECT_EQ(zero.status, status::NoRegion);
  EXPECT_EQ(zero.out[0], 12345.0);
  EXPECT_EQ(e.SteamErrorCode(), err::PressureRange);
}

TEST(SteamEntry, StatusesAndErrorCodes) {
  SteamEngine e;
  struct Case {
    const char* what;
    int16_t c1;
    double v1;
    const char* u1;
    int16_t c2;
    double v2;
    const char* u2;
    int16_t status;
    int16_t error;
  } cases[] = {
      {"saturated vapour above the critical pressure", Pressure, 22.1, "MPa", SaturatedVapour, 0, "None",
       status::SaturationInputOutOfRange, err::SatPressureRange},
      {"saturated liquid below 273.15 K", Temperature, 491.0, "deg. R", SaturatedLiquid, 0, "None",
       status::SaturationInputOutOfRange, err::SatTemperatureRange},
      {"saturated liquid enthalpy too high", Enthalpy, 2200, "kJ/kg", SaturatedLiquid, 0, "None",
       status::SaturationInputOutOfRange, err::SatEnthalpyRange},
      {"internal energy with pressure", Pressure, 1, "MPa", InternalEnergy, 1000, "", status::NoRegion, 0},
      {"enthalpy with density", Enthalpy, 1000, "kJ/kg", Density, 10, "kg/m3", status::PairNotSupported,
       err::PairNotSupported},
      {"two-phase enthalpy and entropy", Enthalpy, 2000, "kJ/kg", Entropy, 5.0, "kJ/kg-K", status::NoRegion,
       err::TwoPhaseHS},
      {"pressure with two-phase entropy (unforced)", Pressure, 1, "MPa", Entropy, 5, "kJ/kg-K",
       status::PairNotSupported, 0},
      {"temperature not a number", Pressure, 100, "psia", Temperature, std::nan(""), "deg. R", status::NoRegion,
       err::TemperatureRange},
      {"enthalpy that no wet state of quality 0.9 has", Enthalpy, 2000, "kJ/kg", Quality, 0.9, "Fraction",
       status::StateNotSolved, err::SaturationSearch},
      {"saturated-vapour internal energy above its maximum", InternalEnergy, 3000, "", SaturatedVapour, 0,
       "None", status::StateNotSolved, err::SaturationSearch},
  };
  for (const auto& c : cases) {
    const Result r = Call(e, c.c1, c.v1, c.u1, c.c2, c.v2, c.u2, {Temperature}, 0);
    EXPECT_EQ(r.status, c.status) << c.what;
    EXPECT_EQ(e.SteamErrorCode(), c.error) << c.what;
    EXPECT_EQ(r.out[0], 12345.0) << c.what;
  }
}

TEST(SteamEntry, SaturationInputsThatCannotBePlacedAreRefusedAtOnce) {
  // Each of these used to run the saturation search out to its step limit
  // (with a full density iteration per step), taking minutes per call.
  SteamEngine e;
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    int16_t c1;
    double v1;
    const char* u1;
    int16_t c2;
    double v2;
    const char* u2;
    int16_t status;
  } cases[] = {
      {"infinite entropy with a quality", Entropy, inf, "kJ/kg-K", Quality, 0.5, "Fraction",
       status::SaturationInputOutOfRange},
      {"enthalpy not a number with a quality", Enthalpy, nan, "kJ/kg", Quality, 0.5, "Fraction",
       status::SaturationInputOutOfRange},
      {"infinite specific volume with a quality", SpecificVolume, -inf, "m3/kg", Quality, 0.5, "Fraction",
       status::SaturationInputOutOfRange},
      {"quality above 1", Pressure, 1, "MPa", Quality, 1.5, "Fraction", status::SaturationInputOutOfRange},
      {"quality below 0", Temperature, 500, "deg. K", Quality, -0.1, "Fraction",
       status::SaturationInputOutOfRange},
      {"quality not a number", Pressure, 1, "MPa", Quality, nan, "Fraction", status::SaturationInputOutOfRange},
      {"saturated liquid with an output code", SaturatedLiquid, 0, "None", Conductivity, 1, "",
       status::PairNotSupported},
      {"both sides named", SaturatedLiquid, 0, "None", SaturatedVapour, 0, "None", status::PairNotSupported},
      {"quality with a side", Quality, 0.5, "Fraction", SaturatedVapour, 0, "None", status::PairNotSupported},
      {"unknown code with a side", -1, 5, "bogus", SaturatedLiquid, 0, "None", status::PairNotSupported},
  };
  for (const auto& c : cases) {
    const Result r = Call(e, c.c1, c.v1, c.u1, c.c2, c.v2, c.u2, {Temperature, Density}, 0);
    EXPECT_EQ(r.status, c.status) << c.what;
    EXPECT_EQ(r.out[0], 12345.0) << c.what;
    EXPECT_EQ(r.out[1], 12345.0) << c.what;
  }  // The ends of the quality range, 100 percent included, are still placed.
  EXPECT_EQ(Call(e, Pressure, 1, "MPa", Quality, 100, "Percent", {Temperature}, 0).status, status::Ok);
  EXPECT_EQ(Call(e, Pressure, 1, "MPa", Quality, 0, "Fraction", {Temperature}, 0).status, status::Ok);
}

TEST(SteamEntry, SaturationCalls) {
  SteamEngine e;
  // Quality in percent at a pressure.
  const Result q = Call(e, Pressure, 1, "MPa", Quality, 50, "Percent", {Quality, Temperature, Enthalpy}, 0);
  ASSERT_EQ(q.status, status::Ok);
  EXPECT_NEAR(q.out[0], 0.5, 1e-7);
  EXPECT_NEAR(q.out[1], 453.035632 * 1.8, 1e-3);

  // Saturated vapour at 20 MPa: the density of the vapour side of region 3.
  const Result v = Call(e, Pressure, 20, "MPa", SaturatedVapour, 0, "None", {Density, Enthalpy, Temperature});
  ASSERT_EQ(v.status, status::Ok);
  EXPECT_LT(Rel(v.out[0] / 0.06242796548856326, 170.69865893540316), 2e-4);
  EXPECT_LT(Rel(v.out[1] / (0.94781712 / 2.204623), 2411.3872113898456), 2e-4);
  EXPECT_NEAR(v.out[2] / 1.8, 638.8959115457051, 0.01);
  const Result l = Call(e, Pressure, 20, "MPa", SaturatedLiquid, 0, "None", {Density});
  EXPECT_LT(Rel(l.out[0] / 0.06242796548856326, 490.52135042553215), 2e-4);

  // A mixture above 623.15 K: each side at its own saturated density.
  const Result m = Call(e, Pressure, 20, "MPa", Quality, 0.5, "Fraction", {Density, Enthalpy});
  ASSERT_EQ(m.status, status::Ok);
  const double rhoMix = 1.0 / (0.5 / 490.52135042553215 + 0.5 / 170.69865893540316);
  EXPECT_LT(Rel(m.out[0] / 0.06242796548856326, rhoMix), 2e-4);
  EXPECT_LT(Rel(m.out[1] / (0.94781712 / 2.204623), 0.5 * (1827.1006242179149 + 2411.3872113898456)), 2e-4);

  // Saturated liquid given by its enthalpy: the search finds its temperature.
  const Result h = Call(e, Enthalpy, 762.68, "kJ/kg", SaturatedLiquid, 0, "None", {Pressure, Temperature});
  ASSERT_EQ(h.status, status::Ok);
  EXPECT_NEAR(h.out[0] / 145.0377, 1.0, 2e-3);

  // Pressure with a two-phase enthalpy (vapour not required): the quality
  // (values from python3-iapws).
  struct Wet {
    double p, h, x, T;
  } wet[] = {{1, 2000, 0.6142248896426703, 453.0356323914666}, {0.01, 1500, 0.5468841489509997, 318.9575482070235}};
  for (const auto& w : wet) {
    const Result r = Call(e, Pressure, w.p, "MPa", Enthalpy, w.h, "kJ/kg", {Quality, Temperature}, 0);
    ASSERT_EQ(r.status, status::Ok);
    EXPECT_NEAR(r.out[0], w.x, 1e-6);
    EXPECT_NEAR(r.out[1] / 1.8, w.T, 1e-4);
  }
  // Above 623.15 K: h' and h'' at the saturated densities of region 3.
  const Result w20 = Call(e, Pressure, 20, "MPa", Enthalpy, 2000, "kJ/kg", {Quality}, 0);
  ASSERT_EQ(w20.status, status::Ok);
  EXPECT_NEAR(w20.out[0], (2000 - 1827.1006242179149) / (2411.3872113898456 - 1827.1006242179149), 1e-3);

  // Temperature with a two-phase density.
  const Result d = Call(e, Temperature, 400, "deg. K", Density, 10, "kg/m3", {Quality, Density}, 0);
  ASSERT_EQ(d.status, status::Ok);
  const double vL = e.SteamPropertyByCode(SpecificVolume, 0, 1, SteamSatPressure(400), 400, 0, 0);
  const double vV = e.SteamPropertyByCode(SpecificVolume, 0, 2, SteamSatPressure(400), 400, 0, 0);
  EXPECT_NEAR(d.out[0], (0.1 - vL) / (vV - vL), 1e-6);
}

TEST(SteamEntry, SaturationLimitsGivenExactlyInTheCallersUnits) {
  // The ends of the saturation line pass through 32-bit reals on their way
  // in; given exactly, they are still saturation states.
  SteamEngine e;
  struct Case {
    int16_t code;
    double value;
    const char* unit;
    int16_t sat;
    int16_t status;
    int16_t error;
  } cases[] = {
      {Temperature, 491.67, "deg. R", SaturatedLiquid, status::Ok, 0},
      {Temperature, 32, "deg. F", SaturatedLiquid, status::Ok, 0},
      {Temperature, 0, "deg. C", SaturatedVapour, status::Ok, 0},
      {Temperature, 647.096, "deg. K", SaturatedVapour, status::Ok, 0},
      {Pressure, 0.0006112, "MPa", SaturatedLiquid, status::Ok, 0},
      {Pressure, 22.064, "MPa", SaturatedVapour, status::Ok, 0},
      {Pressure, 0.6112, "kPa", SaturatedLiquid, status::Ok, 0},
      {Pressure, 611.2, "Pascals", SaturatedLiquid, status::Ok, 0},
      {Pressure, 0.08864907, "psia", SaturatedVapour, status::Ok, 0},
      {Pressure, 0.006112, "bar", SaturatedVapour, status::Ok, 0},
      {Pressure, 220.64, "bar", SaturatedLiquid, status::Ok, 0},
      {Pressure, 22064, "kPa", SaturatedLiquid, status::Ok, 0},
      {Temperature, 647.096 * 1.8, "deg. R", SaturatedVapour, status::Ok, 0},
      {Temperature, 373.946, "deg. C", SaturatedVapour, status::Ok, 0},
      {Temperature, 705.1028, "deg. F", SaturatedVapour, status::Ok, 0},
      {Temperature, 491.6, "deg. R", SaturatedLiquid, status::SaturationInputOutOfRange, err::SatTemperatureRange},
      {Pressure, 22.065, "MPa", SaturatedVapour, status::SaturationInputOutOfRange, err::SatPressureRange},
  };
  for (const auto& c : cases) {
    const Result r = Call(e, c.code, c.value, c.unit, c.sat, 0, "None", {Pressure, Temperature}, 2);
    EXPECT_EQ(r.status, c.status) << c.value << " " << c.unit;
    EXPECT_EQ(e.SteamErrorCode(), c.error) << c.value << " " << c.unit;
    if (c.status != status::Ok) continue;
    const double T = r.out[1] / 1.8;
    EXPECT_NEAR(SteamSatPressure(T), r.out[0] / 145.0377, 1e-4 * r.out[0] / 145.0377) << c.value << " " << c.unit;
    EXPECT_GT(T, 273.14) << c.value << " " << c.unit;
    EXPECT_LT(T, 647.1) << c.value << " " << c.unit;
  }
}

TEST(SteamEntry, ColdWaterByPressureAndDensity) {
  // Between 273.15 K and about 281 K liquid water is denser than at 273.15 K;
  // such a density is a liquid state, not a density out of range.  Values
  // from python3-iapws.
  SteamEngine e;
  struct Case {
    double p, rho, T;
  } cases[] = {{0.101325, 999.910810997611, 280.0}, {10, 1004.8463129054819, 276.0}, {50, 1023.7379886416811, 274.0}};
  for (const auto& c : cases) {
    const Result r = Call(e, Pressure, c.p, "MPa", Density, c.rho, "kg/m3", {Temperature}, 0);
    ASSERT_EQ(r.status, status::Ok) << c.p << " MPa";
    EXPECT_NEAR(r.out[0] / 1.8, c.T, 0.1) << c.p << " MPa";
  }
}

TEST(SteamEntry, EnthalpyAndEntropyBeyondTheTopIsothermOfRegionTwoAreRefused) {
  // Above some 2 MPa the enthalpy range of the plane reaches past 1073.15 K,
  // where neither region 2 nor region 5 (10 MPa at most) holds.
  SteamEngine e;
  struct Case {
    double p, T;
    int16_t status;
  } cases[] = {{20, 1100, status::StateNotSolved}, {40, 1090, status::StateNotSolved}, {20, 1070, status::Ok}};
  for (const auto& c : cases) {
    const double h = e.SteamPropertyByCode(Enthalpy, 2, 2, c.p, c.T, 0, 0);
    const double s = e.SteamPropertyByCode(Entropy, 2, 2, c.p, c.T, 0, 0);
    const Result r = Call(e, Enthalpy, h, "kJ/kg", Entropy, s, "kJ/kg-K", {Pressure, Temperature}, 0);
    EXPECT_EQ(r.status, c.status) << c.p << " MPa, " << c.T << " K";
    if (c.status == status::Ok) {
      EXPECT_NEAR(r.out[0] / 145.0377, c.p, 5e-4 * c.p);
      EXPECT_NEAR(r.out[1] / 1.8, c.T, 0.05);
    } else {
      EXPECT_EQ(e.SteamErrorCode(), err::BackwardOutOfRange);
      EXPECT_EQ(r.out[0], 12345.0);
    }
  }
}

TEST(SteamEntry, OutputsAndTheirUnits) {
  SteamEngine e;
  const std::vector<int16_t> codes = {SpecificVolume, Temperature, Pressure, Quality};
  const Result r = Call(e, Pressure, 3, "MPa", Temperature, 300, "deg. K", codes, 0);
  ASSERT_EQ(r.status, status::Ok);
  EXPECT_NEAR(r.out[0], 0.00100215168, 1e-10);  // m3/kg, not converted
  EXPECT_NEAR(r.out[1], 540.0, 1e-3);
  EXPECT_NEAR(r.out[2], 3 * 145.0377, 1e-3);
  EXPECT_EQ(r.out[3], UndefinedValueSingle(UndefinedKind::NotApplicable));

  std::vector<double> none;
  int16_t st = -1;
  e.CalcSteamProperties(Pressure, 3, "MPa", Temperature, 300, "deg. K", 0, {}, none, 0, st);
  EXPECT_EQ(st, status::Ok);
}

TEST(SteamEntry, EnthalpyAndEntropyGiveTheStateOfTheBackwardEquations) {
  SteamEngine e;
  const Result r = Call(e, Enthalpy, 3500, "kJ/kg", Entropy, 6.5, "kJ/kg-K", {Pressure, Temperature, Enthalpy}, 0);
  ASSERT_EQ(r.status, status::Ok);
  EXPECT_NEAR(r.out[0] / 145.0377, 18.265029531036934, 0.01);
  EXPECT_NEAR(r.out[1] / 1.8, 853.2159653765257, 0.05);
  EXPECT_NEAR(r.out[2] / (0.94781712 / 2.204623), 3500.0, 0.5);
}

TEST(SteamEntry, FailedStateSolutionsAreNotReportedAsSuccess) {
  SteamEngine e;
  // A liquid enthalpy forced to the vapour side would need the vapour's
  // backward equation far outside its range.
  const Result r = Call(e, Pressure, 1, "MPa", Enthalpy, 300, "kJ/kg", {Temperature}, 2);
  EXPECT_EQ(r.status, status::StateNotSolved);
  EXPECT_EQ(e.SteamErrorCode(), err::BackwardOutOfRange);
  EXPECT_EQ(r.out[0], 12345.0);
  // The same enthalpy unforced is ordinary liquid.
  const Result ok = Call(e, Pressure, 1, "MPa", Enthalpy, 300, "kJ/kg", {Temperature}, 0);
  EXPECT_EQ(ok.status, status::Ok);
  EXPECT_NEAR(ok.out[0] / 1.8, 344.0, 1.0);
  // A temperature iteration that settles on a root far outside region 1
  // (here below 0 K) is a failure too.
  const double rho = e.SteamPropertyByCode(Density, 2, 1, 25.0, 610.0, 0, 0);
  const Result root = Call(e, Pressure, 25, "MPa", Density, rho, "kg/m3", {Temperature}, 0);
  EXPECT_EQ(root.status, status::StateNotSolved);
  EXPECT_EQ(e.SteamErrorCode(), err::TemperatureIteration);
  // A vapour enthalpy forced or not is the same superheated state.
  const Result vap = Call(e, Pressure, 1, "MPa", Enthalpy, 3000, "kJ/kg", {Temperature}, 2);
  EXPECT_EQ(vap.status, status::Ok);
}

TEST(SteamEntry, PressureAndTemperatureOnTheSaturationLineAreRefusedWithAMessage) {
  ScriptedMessages messages;
  messages.Expect("Cannot determine saturation properties using both pressure and temperature");
  AppContext ctx;
  ctx.Messages = &messages;
  SteamEngine e(&ctx);
  const Result r = Call(e, Pressure, 1, "MPa", Temperature, SteamSatTemperature(1.0), "deg. K", {Density}, 0);
  EXPECT_EQ(r.status, status::PairNotSupported);
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Boxes()[0].title, ctx.ApplicationTitle);
  EXPECT_EQ(messages.Boxes()[0].style & msg::Exclamation, msg::Exclamation);
}

TEST(SteamEntry, UnknownUnitIsReportedAndConvertsUnchanged) {
  ScriptedMessages messages;
  messages.Expect("An incorrect set of units was passed to the enthalpy conversion routine");
  AppContext ctx;
  ctx.Messages = &messages;
  SteamEngine e(&ctx);
  EXPECT_DOUBLE_EQ(e.SteamValueToSI(Enthalpy, 1.0, "furlongs"),
                   static_cast<double>(static_cast<long double>(1.0f) * 1.0L *
                                       static_cast<float>(2.204623 / 0.94781712)));
  EXPECT_EQ(messages.Beeps(), 1);
}

}  // namespace
}  // namespace korvi::steam
