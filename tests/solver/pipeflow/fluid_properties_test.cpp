// Gas properties at a state: clamps, equations of state, ratio of specific
// heats, the steam formulation and its failures, enthalpy and its inverse.

#include <gtest/gtest.h>

#include "fluids/steam/steam_engine.h"
#include "pipe_flow_test_env.h"
#include "solver/pipeflow/steam_property_source.h"

namespace korvi::testing {
namespace {

using namespace pipeflow;

struct Rig {
  explicit Rig(FluidPropertySettings s, FluidPropertyLimits lim = {}) : fluid(s, lim, error, 50) {}
  int16_t error = 0;
  FluidPropertyEvaluator fluid;
};

TEST(FluidProperties, RangeClampsAndCrossedLimits) {
  FluidPropertyLimits lim;
  lim.TempLower = 400.0;
  lim.TempUpper = 300.0;  // crossed: a value below the lower limit gets it
  Rig rig(IdealGas(1.4), lim);
  EXPECT_EQ(rig.fluid.ClampTemperatureToFluidRange(350.0), 400.0);
  EXPECT_EQ(rig.fluid.ClampTemperatureToFluidRange(200.0), 400.0);
  EXPECT_EQ(rig.fluid.ClampTemperatureToFluidRange(500.0), 300.0);
  EXPECT_EQ(rig.fluid.ClampPressureToFluidRange(1e6), 100000.0);
  EXPECT_EQ(rig.fluid.ClampPressureToFluidRange(0.0), 0.001);
  rig.fluid.Limits().Off = true;
  EXPECT_EQ(rig.fluid.ClampTemperatureToFluidRange(1e9), 1e9);
}

TEST(FluidProperties, IdealGasState) {
  FluidPropertySettings s = IdealGas(1.4);
  s.SpecificHeatRatioAccuracy = 1;  // real-gas factor evaluated (1 for an ideal gas)
  Rig rig(s);
  FluidStateProperties p;
  ASSERT_TRUE(rig.fluid.EvaluateFluidProperties(kAirR, 530.0, 100.0, p, true, false));
  EXPECT_EQ(p.Z, 1.0);
  // The central difference of the real-gas factor gives 1 - (dP/P)^2 for an
  // ideal gas (dP = 1 % of P).
  EXPECT_NEAR(p.Gamma, 1.4 * (1.0 - 1e-4), 1e-5);
  EXPECT_NEAR(p.Density, 100.0 / (kDensityFactor * kAirR * 530.0), 1e-12);
  EXPECT_NEAR(p.Sonic, std::sqrt(p.Gamma * kAirR * 530.0 * kSonicFactor), 1e-3);
  EXPECT_NEAR(rig.fluid.CalcIsothermalExponent(100.0, 530.0, kAirR), 1.0, 1.01e-4);
  EXPECT_FLOAT_EQ(static_cast<float>(p.Viscosity), 1.2e-5f);
  // Viscosity at a pressure of exactly 0 evaluates at 15 psia (no failure).
  EXPECT_FLOAT_EQ(rig.fluid.CalcViscosity(530.0, 0.0), 1.2e-5f);
}

TEST(FluidProperties, UserRatioOfSpecificHeats) {
  FluidPropertySettings s = IdealGas(1.4);
  s.GammaSource = 1;
  s.GammaUser = 1.2f;
  Rig rig(s);
  EXPECT_FLOAT_EQ(static_cast<float>(rig.fluid.CalcSpecificHeatRatio(kAirR, 530, 100, 0.24f, false)), 1.2f);
  s.GammaUser = 1.0f;  // not above 1: ignored
  Rig ignored(s);
  EXPECT_NEAR(ignored.fluid.CalcSpecificHeatRatio(kAirR, 530, 100, 0.24f, false), 0.24 / (0.24 - kAirR), 1e-6);
  EXPECT_EQ(FluidPropertyEvaluator::LimitGamma(0.5), 1.0001);
  EXPECT_EQ(FluidPropertyEvaluator::LimitGamma(1.0), 1.0);
  EXPECT_EQ(FluidPropertyEvaluator::LimitGamma(4.0), 3.0);
}

TEST(FluidProperties, RedlichKwongMatchesCubicRoot) {
  FluidPropertySettings s = IdealGas(1.4);
  s.StateModel = 5;
  s.CriticalTemperature = 343.0f;
  s.CriticalPressure = 667.0f;
  Rig rig(s);
  for (const auto& row : ReadFixture("redlich_kwong.csv")) {
    double p = row[0] * s.CriticalPressure, t = row[1] * s.CriticalTemperature;
    const double z = rig.fluid.CalcRedlichKwongZ(1.0, p, t, false);
    // The substitution stops at a relative change below 1e-6; near the
    // critical point (Tr 1.1) it converges slowly and sits 2e-6 off the root.
    EXPECT_NEAR(z, row[2], row[1] < 1.15 && row[0] > 0.5 ? 3e-6 : 1e-6) << "Pr " << row[0] << " Tr " << row[1];
  }
  EXPECT_EQ(rig.error, 0);
}

TEST(FluidProperties, RedlichKwongNotConvergedSetsError) {
  FluidPropertySettings s = IdealGas(1.4);
  s.StateModel = 5;
  s.CriticalTemperature = 343.0f;
  s.CriticalPressure = 667.0f;
  int16_t error = 0;
  FluidPropertyEvaluator fluid(s, {}, error, 1);  // one local iteration allowed
  double p = 2.0 * 667.0, t = 1.1 * 343.0;
  const double z = fluid.CalcRedlichKwongZ(1.0, p, t, false);
  EXPECT_EQ(error, PipeFlowError::RedlichKwong);
  EXPECT_TRUE(std::isfinite(z));
}

TEST(FluidProperties, ThreeParameterAndConstantZ) {
  FluidPropertySettings s = IdealGas(1.4);
  s.StateModel = 2;
  s.ZUser = 0.93f;
  EXPECT_FLOAT_EQ(static_cast<float>(Rig(s).fluid.CalcCompressibilityByEquationOfState(100, 530, 1, false)), 0.93f);
  s.StateModel = 6;
  s.CriticalTemperature = 343.0f;
  s.CriticalPressure = 667.0f;
  s.AcentricFactor = 0.01f;
  const double pr = static_cast<float>(300.0 / 667.0), tr = static_cast<float>(530.0 / 343.0);
  const double expected = 1.0 + (0.083 - 0.422 / std::pow(tr, 1.6)) * pr / tr +
                          0.01f * (0.139 - 0.172 / std::pow(tr, 4.2)) * pr / tr;
  EXPECT_NEAR(Rig(s).fluid.CalcCompressibilityByEquationOfState(300, 530, 1, false), expected, 1e-6);
}

TEST(FluidProperties, PolynomialCurveOfIndexZeroIsConstant) {
  FluidPropertySettings s = IdealGas(1.4);
  s.CurveTempUnit = 1;
  Rig rig(s);
  EXPECT_EQ(rig.fluid.CalcSpecificHeat(300.0, 10.0), rig.fluid.CalcSpecificHeat(900.0, 10.0));
  EXPECT_NEAR(FluidPropertyEvaluator::ConvertRankineToCurveUnit(491.67f, 1), 0.0f, 1e-4);
  EXPECT_FLOAT_EQ(FluidPropertyEvaluator::ConvertRankineToCurveUnit(491.67f, 2), 32.0f);
  EXPECT_FLOAT_EQ(FluidPropertyEvaluator::ConvertRankineToCurveUnit(540.0f, 3), 300.0f);
  EXPECT_EQ(FluidPropertyEvaluator::ConvertRankineToCurveUnit(540.0f, 9), 0.0f);
}

// A steam formulation that answers with a fixed status.
class ScriptedSteam final : public SteamPropertySource {
 public:
  int16_t status = 0;
  void PropertiesPT(double, double, std::span<const int16_t> codes, std::span<double> out, int16_t& st) override {
    st = status;
    // A failing engine leaves its outputs unwritten (zero).
    for (std::size_t i = 0; i < codes.size(); ++i) out[i] = status == 0 ? 1.0 : 0.0;
  }
  double SaturationTemperature(double, int16_t& st) override {
    st = status;
    return status == 0 ? 700.0 : 0.0;
  }
};

FluidPropertySettings SteamSettings() {
  FluidPropertySettings s;
  s.FluidPropertyMethod = 4;
  s.GasConstant = 1.9858532979618 / 18.01528;
  return s;
}

TEST(SteamProperties, StateNotSolvedIsAFailure) {
  Rig rig(SteamSettings());
  ScriptedSteam steam;
  steam.status = SteamStatus::NotSolved;
  rig.fluid.SetSteamSource(&steam);
  FluidStateProperties p;
  p.Z = 0.97;
  EXPECT_FALSE(rig.fluid.EvaluateFluidProperties(SteamSettings().GasConstant, 800.0, 100.0, p, true, false));
  EXPECT_EQ(rig.error, PipeFlowError::Steam);
  EXPECT_EQ(p.Z, 0.97);  // outputs untouched
  EXPECT_EQ(p.Density, 0.0);
  rig.error = 0;
  double r = -1.0, z = -1.0;
  EXPECT_EQ(rig.fluid.CalcGasDensity(100.0, 800.0, r, z), 0.0);
  EXPECT_EQ(rig.error, PipeFlowError::Steam);
  rig.error = 0;
  EXPECT_EQ(rig.fluid.CalcIsothermalExponent(100.0, 800.0, r), 1.0);  // standard accuracy: no evaluation
  FluidPropertySettings high = SteamSettings();
  high.SpecificHeatRatioAccuracy = 1;
  Rig rig2(high);
  rig2.fluid.SetSteamSource(&steam);
  EXPECT_EQ(rig2.fluid.CalcIsothermalExponent(100.0, 800.0, r), 0.0);
  EXPECT_EQ(rig2.error, PipeFlowError::Steam);
}

TEST(SteamProperties, SaturationOutOfRangeIsUndefinedWithoutError) {
  Rig rig(SteamSettings());
  ScriptedSteam steam;
  steam.status = SteamStatus::SaturationOutOfRange;
  rig.fluid.SetSteamSource(&steam);
  EXPECT_EQ(rig.fluid.GetSteamSaturationTemperature(5000.0), 0.0);
  EXPECT_EQ(rig.error, 0);
  steam.status = SteamStatus::NotSolved;
  EXPECT_EQ(rig.fluid.GetSteamSaturationTemperature(100.0), 0.0);
  EXPECT_EQ(rig.error, PipeFlowError::Steam);
}

TEST(SteamProperties, IF97StatesMatchReference) {
  steam::SteamEngine engine;
  SteamEngineSource source(engine);
  Rig rig(SteamSettings());
  rig.fluid.SetSteamSource(&source);
  const auto rows = ReadFixture("steam.csv");
  ASSERT_EQ(rows.size(), 20u);
  for (const auto& row : rows) {
    FluidStateProperties p;
    ASSERT_TRUE(rig.fluid.EvaluateFluidProperties(SteamSettings().GasConstant, row[1], row[0], p, true, false))
        << row[0] << " psia " << row[1] << " R";
    EXPECT_NEAR(p.Density / row[2], 1.0, 1e-6) << row[0] << " " << row[1];
    EXPECT_NEAR(p.Cp / row[3], 1.0, 1e-6) << row[0] << " " << row[1];
    EXPECT_NEAR(p.Sonic / row[4], 1.0, 1e-6) << row[0] << " " << row[1];
  }
}

TEST(Enthalpy, TemperatureFromEnthalpyRoundTrips) {
  FluidPropertySettings s = IdealGas(1.4);
  s.CpCurve.HighestIndex = 2;  // Cp varying with temperature, in deg F
  s.CurveTempUnit = 2;
  s.CpCurve.Coef = {0.239f, 1.2e-5f, 2.0e-8f, 0.0f, 0.0f};
  for (const FluidPropertySettings& settings : {IdealGas(1.4), s}) {
    Rig rig(settings);
    std::vector<ClampedPipeEnd> clamped;
    PipeFlowSolver solver(rig.fluid, FrictionSettings{}, PipeFlowSettings{}, clamped);
    for (double t : {250.0, 530.0, 900.0, 1800.0}) {
      const double h = solver.CalcEnthalpy(t, 100.0);
      EXPECT_NEAR(solver.CalcTemperatureFromEnthalpy(h, 100.0), t, 1e-5 * t);
    }
    EXPECT_EQ(rig.error, 0);
  }
}

TEST(Enthalpy, ModelsAndTheirInverses) {
  FluidPropertySettings base = IdealGas(1.3);
  base.RefTemperature = 500.0f;
  base.RefEnthalpy = 20.0f;
  base.CriticalTemperature = 343.0f;  // methane-like
  base.CriticalPressure = 667.0f;
  base.AcentricFactor = 0.011f;
  const double cp = base.CpCurve.Coef[0];
  // Reference: linear from the reference point.
  {
    Rig rig(base);
    std::vector<ClampedPipeEnd> clamped;
    PipeFlowSolver solver(rig.fluid, FrictionSettings{}, PipeFlowSettings{}, clamped);
    EXPECT_NEAR(solver.CalcEnthalpy(500.0, 100.0), 20.0, 1e-9);
    EXPECT_NEAR(solver.CalcEnthalpy(600.0, 100.0), 20.0 + 100.0 * cp, 1e-6);
    EXPECT_NEAR(solver.CalcTemperatureFromEnthalpy(20.0 + 100.0 * cp, 100.0), 600.0, 1e-6);
  }
  // Generalized: the virial departure lowers the enthalpy at pressure and
  // vanishes at zero pressure; the inverse returns the temperature.
  {
    FluidPropertySettings s = base;
    s.EnthalpyModel = 2;
    Rig rig(s);
    std::vector<ClampedPipeEnd> clamped;
    PipeFlowSolver solver(rig.fluid, FrictionSettings{}, PipeFlowSettings{}, clamped);
    const double h = solver.CalcEnthalpy(600.0, 500.0);
    EXPECT_LT(h, 20.0 + 100.0 * cp);
    EXPECT_NEAR(solver.CalcEnthalpy(600.0, 0.001), 20.0 + 100.0 * cp, 1e-3);
    EXPECT_NEAR(solver.CalcTemperatureFromEnthalpy(h, 500.0), 600.0, 1e-3);
    EXPECT_EQ(rig.error, 0);
  }
  // Table: enthalpies at two pressures, linear between them.
  {
    FluidPropertySettings s = base;
    s.EnthalpyModel = 3;
    s.EnthalpyTable.NumPressures = 2;
    s.EnthalpyTable.Pressure = {100.0f, 200.0f};
    s.EnthalpyTable.HighestIndex = {1, 1};
    s.EnthalpyTable.Coef[0] = {0.0f, 0.25f, 0.0f, 0.0f, 0.0f};
    s.EnthalpyTable.Coef[1] = {-2.0f, 0.25f, 0.0f, 0.0f, 0.0f};
    Rig rig(s);
    std::vector<ClampedPipeEnd> clamped;
    PipeFlowSolver solver(rig.fluid, FrictionSettings{}, PipeFlowSettings{}, clamped);
    EXPECT_NEAR(solver.CalcEnthalpy(600.0, 150.0), 0.25 * 600.0 - 1.0, 1e-4);
    EXPECT_NEAR(solver.CalcEnthalpy(600.0, 50.0), 0.25 * 600.0 + 1.0, 1e-4);  // extrapolated below the first column
    EXPECT_NEAR(solver.CalcTemperatureFromEnthalpy(0.25 * 600.0 - 1.0, 150.0), 600.0, 1e-3);
    EXPECT_EQ(rig.error, 0);
  }
  // A model the program does not have: no enthalpy.
  {
    FluidPropertySettings s = base;
    s.EnthalpyModel = 9;
    Rig rig(s);
    std::vector<ClampedPipeEnd> clamped;
    PipeFlowSolver solver(rig.fluid, FrictionSettings{}, PipeFlowSettings{}, clamped);
    EXPECT_EQ(solver.CalcEnthalpy(600.0, 100.0), 0.0);
    EXPECT_EQ(solver.CalcTemperatureFromEnthalpy(100.0, 100.0), 0.0);
  }
}

TEST(FluidProperties, DensityTableGivesTheCompressibility) {
  FluidPropertySettings s = IdealGas(1.4);
  s.StateModel = 7;
  s.DensityTable.NumPressures = 2;
  s.DensityTable.Pressure = {100.0f, 300.0f};
  s.DensityTable.HighestIndex = {0, 0};
  // 95 % and 90 % of the ideal density at 530 deg R.
  const double ideal100 = 100.0 / (kDensityFactor * kAirR * 530.0);
  const double ideal300 = 300.0 / (kDensityFactor * kAirR * 530.0);
  s.DensityTable.Coef[0][0] = static_cast<float>(ideal100 / 0.95);
  s.DensityTable.Coef[1][0] = static_cast<float>(ideal300 / 0.90);
  Rig rig(s);
  EXPECT_NEAR(rig.fluid.CalcCompressibilityByEquationOfState(100.0, 530.0, 1.0, false), 0.95, 1e-6);
  EXPECT_NEAR(rig.fluid.CalcCompressibilityByEquationOfState(300.0, 530.0, 1.0, false), 0.90, 1e-6);
  // Between the pressures the density is linear in pressure.
  const double rho200 = 0.5 * (s.DensityTable.Coef[0][0] + s.DensityTable.Coef[1][0]);
  EXPECT_NEAR(rig.fluid.CalcDensityFromTable(530.0, 200.0), rho200, 1e-6);
}

TEST(Enthalpy, ReferenceInverseThatDoesNotSettleIsAnError) {
  FluidPropertySettings s = IdealGas(1.4);
  s.CpCurve.HighestIndex = 1;  // Cp = 0.24 - 0.0004 T: negative at high T
  s.CpCurve.Coef = {0.24f, -0.0004f, 0.0f, 0.0f, 0.0f};
  Rig rig(s);
  std::vector<ClampedPipeEnd> clamped;
  PipeFlowSettings settings;
  settings.MaxLocalIterations = 5;
  PipeFlowSolver solver(rig.fluid, FrictionSettings{}, settings, clamped);
  const double t = solver.CalcTemperatureFromEnthalpy(400.0, 100.0);
  EXPECT_TRUE(std::isfinite(t));
  EXPECT_EQ(rig.error, PipeFlowError::ReferenceTemperature);
}

}  // namespace
}  // namespace korvi::testing
