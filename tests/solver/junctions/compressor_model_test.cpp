// Compressors and fans: the rise by curve with speed, parallel and series
// units, the outlet temperature of the thermal models against
// python3-fluids, and the controlling speed search.
#include <gtest/gtest.h>

#include <cmath>

#include "junction_test_env.h"
#include "model/junctions/compressor/compressor_configuration.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "solver/junctions/compressor_model.h"
#include "solver/junctions/steady_junction_models.h"
#include "solver/pipeflow/local_iterations.h"

namespace korvi::testing {
namespace {

namespace T = JctTypeNum;

//! Tank 1 - pipe 1 - compressor 2 - pipe 2 - tank 3, air at rest.
struct CompressorNet : JunctionNet {
  CompressorNet() {
    J(T::Tank, 1), J(T::Compressor, 2), J(T::Tank, 3);
    P(1, 1, 2), P(2, 2, 3);
    Prepare(1.0);
    State(1, 100.0, 540.0, 0.01, 0.0);
    State(2, 100.0, 540.0, 0.01, 0.0);
    JctState(2, 100.0, 540.0);
    CJctCompressor& c = C();
    c.SetCompressorType(0);
    c.FlowType = 1;      // mass flow
    c.PressureType = 1;  // pressure rise
    c.Stagnation = 1;
    c.SpeedSolver = 1.0f;
    c.CompressorBaseDensity = -1.0f;
    // Rise = 10 - 2 m (psi, lbm/s).
    env.SetJctCoef(JIdx(2), 0, 10.0f);
    env.SetJctCoef(JIdx(2), 1, -2.0f);
  }
  CJctCompressor& C() { return *Jct(2).JCompressor(); }
  double Rise(double m, float speed = -1.0f, bool allowNegative = true) {
    return CompressorPressureRise(env, JIdx(2), m, true, speed, false, allowNegative, -1.0f);
  }
};

TEST(CompressorPressureRise, CurveWithSpeedParallelAndSeriesUnits) {
  CompressorNet net;
  EXPECT_NEAR(net.Rise(2.0), 6.0, 1e-6);
  // Affinity: at half speed a quarter of the curve rise at twice the flow.
  EXPECT_NEAR(net.Rise(2.0, 0.5f), 0.25 * (10.0 - 2.0 * 4.0), 1e-6);
  // Zero and reverse flow read the shut-off rise.
  EXPECT_NEAR(net.Rise(-3.0), 10.0, 1e-6);
  // A curve below zero: 0 unless negative values are allowed.
  EXPECT_NEAR(net.Rise(7.0), -4.0, 1e-6);
  EXPECT_EQ(net.Rise(7.0, -1.0f, false), 0.0);
  net.C().SetNumPumps(2);  // two in parallel share the flow
  EXPECT_NEAR(net.Rise(4.0), 6.0, 1e-6);
  net.C().SetNumPumps(-2);  // two in series add their rises
  EXPECT_NEAR(net.Rise(2.0), 12.0, 1e-6);
  net.Jct(2).SpecialConditionSolver = 1;
  EXPECT_EQ(net.Rise(2.0), 0.0);
}

TEST(CompressorPressureRise, LegSumIsSignedByTheFlow) {
  CompressorNet net;
  ASSERT_EQ(net.sc.LegCount(), 1);
  SteadyJunctionModels models(net.env);
  EXPECT_NEAR(models.LegCompressorPressureRise(net.sc, 1, 2.0), 6.0, 1e-6);
  EXPECT_NEAR(models.LegCompressorPressureRise(net.sc, 1, -2.0), -6.0, 1e-6);
  EXPECT_NEAR(models.LegCompressorPressureRise(net.sc, 1, 0.0), 10.0, 1e-6);
  EXPECT_EQ(models.LegCompressorPressureRise(net.sc, 2, 2.0), 0.0);  // no such leg
}

TEST(CompressorPressureRise, FixedPressureRiseAndDensityCorrection) {
  CompressorNet net;
  net.C().SetCompressorType(4);
  net.C().PressureRiseSolver = 20.0;
  EXPECT_NEAR(net.Rise(1.0), 20.0, 1e-9);
  const double rho = 100.0 / (5.40395279239963 * kJunctionAirR * 540.0);
  net.C().CompressorBaseDensity = static_cast<float>(2.0 * rho);
  EXPECT_NEAR(net.Rise(1.0), 10.0, 1e-3);
}

TEST(CompressorOutletTemperature, ThermalModelsMatchTheReference) {
  for (const auto& r : ReadJunctionFixture("compressor.csv")) {
    SCOPED_TRACE(r[0]);
    EXPECT_NEAR(IsentropicOutletTemperature(r[0], r[1], r[2]), r[5], 1e-9 * r[5]);
    EXPECT_NEAR(CompressorOutletTemperature(2, r[0], r[1], r[2], 0.0, r[3]), r[6], 1e-9 * r[6]);
    // Efficiency 0 counts as 1.
    EXPECT_NEAR(CompressorOutletTemperature(2, r[0], r[1], r[2], 0.0, 0.0), r[5], 1e-9 * r[5]);
  }
}

TEST(CompressorOutletState, IdealEfficiencyAndPolytropicOutletTemperatures) {
  const auto rows = ReadJunctionFixture("compressor.csv");
  for (int16_t thermal : {int16_t{0}, int16_t{2}, int16_t{1}}) {
    SCOPED_TRACE(thermal);
    CompressorNet net;
    net.C().SetCompressorType(4);
    net.C().Stagnation = 0;
    net.C().PressureRiseSolver = 100.0;  // P02 / P01 = 2
    net.C().ThermalEffType = thermal;
    net.C().EfficiencyDecimal = static_cast<float>(rows[0][3]);
    net.C().SetPolytropicConstant(static_cast<float>(rows[0][7]));
    net.JctState(2, 100.0, 520.0);
    net.State(1, 100.0, 520.0, 0.01, 0.0);
    JctOutletState s;
    double ideal = 0.0;
    CalcCompressorOutletState(net.env, net.JIdx(2), net.PIdx(2), 0.01, s, true, ideal);
    EXPECT_NEAR(s.P0, 200.0, 1e-3);
    const double expected = thermal == 0   ? rows[0][5]
                            : thermal == 2 ? rows[0][6]
                                           : 520.0 * std::pow(2.0, (rows[0][7] - 1.0) / rows[0][7]);
    EXPECT_NEAR(s.T0, expected, 1e-4 * expected);
    EXPECT_GT(ideal, 0.0);
    EXPECT_NEAR(net.C().IdealPower, ideal, 1e-12);
    if (thermal == 1) {
      // The reported efficiency is the isentropic over the polytropic rise.
      EXPECT_NEAR(net.C().EfficiencyDecimal, (rows[0][5] - 520.0) / (expected - 520.0), 1e-4);
    }
  }
}

TEST(CompressorOutletState, SuctionWithoutAStateUsesTheJunctionState) {
  CompressorNet net;
  net.C().SetCompressorType(4);
  net.C().Stagnation = 0;
  net.C().PressureRiseSolver = 50.0;
  net.State(1, 0.0, 0.0, 0.0, 0.0);
  JctOutletState s;
  s.P0 = 0.0;
  double ideal = 0.0;
  CalcCompressorOutletState(net.env, net.JIdx(2), net.PIdx(2), 0.01, s, false, ideal);
  EXPECT_TRUE(std::isfinite(s.T0));
  EXPECT_NEAR(s.T0, 540.0 * std::pow(1.5, 0.4 / 1.4), 1e-2);
}

TEST(ControllingCompressorSpeed, FindsTheSpeedOfTheRequiredRise) {
  CompressorNet net;
  net.Pipe(1).OutputFlowPipe = 2.0;
  net.C().Speed = 1.0f;
  net.C().SetIsCompressorControlling(true);
  // A flow-controlling compressor holds the rise the network imposes: 3 psi.
  net.C().SetControlType(1);
  net.Pipe(2).SetOutputPressureStag(1, 103.0);
  net.C().CompressorControlFlowVolSet(1.0);
  LocalIterationFailures failures;
  net.env.Failures = &failures;
  const float s = CalcControllingCompressorSpeed(net.env, net.JIdx(2));
  // s^2 (10 - 2 (2 / s)) = 3.
  EXPECT_NEAR(s * s * 10.0 - 4.0 * s, 3.0, 1e-3);
}

}  // namespace
}  // namespace korvi::testing

namespace korvi::testing {
namespace {

TEST(CompressorPower, PowerCurveAtHalfSpeedIsOneEighth) {
  CompressorNet net;
  CJctCompressor& c = net.C();
  c.ThermalEffType = 2;
  c.PowerType = 1;
  c.PowerUnits = "Btu/s";
  c.FlowUnits = "lbm/sec";
  c.AddPumpConfig();
  c.CurrentConfig = 1;
  CCompressorConfiguration& cfg = *c.CompConfig(1);
  cfg.EffCurveFitType = 1;
  cfg.NumEffCurveFitConsts = 5;
  cfg.SetEffCurveFitConstant(0, 80.0f);  // a flat power curve, Btu/s
  ASSERT_EQ(net.sc.LegCount(), 1);
  net.sc.Legs[1].FlowLeg = 0.01;
  c.SpeedSolver = 1.0f;
  UpdateCompressorPowerAndEfficiency(net.env, net.JIdx(2));
  EXPECT_NEAR(c.PowerBtups, 80.0f, 1e-3f);
  c.SpeedSolver = 0.5f;
  UpdateCompressorPowerAndEfficiency(net.env, net.JIdx(2));
  EXPECT_NEAR(c.PowerBtups, 10.0f, 1e-3f);
  EXPECT_GT(c.EfficiencyDecimal, 0.0f);
  EXPECT_LE(c.EfficiencyDecimal, 1.0f);
}

}  // namespace
}  // namespace korvi::testing
