// Friction factor and Reynolds number of a pipe.

#include <gtest/gtest.h>

#include "pipe_flow_test_env.h"
#include "solver/pipeflow/friction.h"

namespace korvi::testing {
namespace {

SolverPipe RoughPipe(double d, double eD, int16_t model = 0) {
  SolverPipe p;
  p.Index = 1;
  p.IDFeet = d;
  p.Area = static_cast<float>(M_PI / 4 * d * d);
  p.Eps = static_cast<float>(eD * d);
  p.FrictionModel = model;
  return p;
}

TEST(Friction, ColebrookAcrossTurbulentRangeAndRoughness) {
  const auto rows = ReadFixture("colebrook.csv");
  ASSERT_EQ(rows.size(), 56u);
  for (const auto& r : rows) {
    const SolverPipe p = RoughPipe(1.0, r[1]);
    const float f = CalcFrictionFactor(p, static_cast<float>(r[0]), FrictionSettings{});
    EXPECT_NEAR(f / r[2], 1.0, 2e-3) << "Re " << r[0] << " eps/D " << r[1];
  }
}

TEST(Friction, EdgeTable) {
  const FrictionSettings fs;
  SolverPipe p = RoughPipe(1.0, 1e-4);
  p.DesignFactor = 1.1f;
  // Re 0: 1 for the models that need the Reynolds number, no design factor;
  // an entered factor and a frictionless pipe keep theirs (a fluid without
  // viscosity gives Re 0 at any flow).
  for (int16_t model : {0, 2, 8, 9}) {
    p.FrictionModel = model;
    EXPECT_EQ(CalcFrictionFactor(p, 0.0f, fs), 1.0f) << model;
  }
  p.FrictionModel = 4;
  p.ExplicitFriction = 0.02f;
  EXPECT_FLOAT_EQ(CalcFrictionFactor(p, 0.0f, fs), 0.02f * 1.1f);
  p.FrictionModel = 7;
  EXPECT_EQ(CalcFrictionFactor(p, 0.0f, fs), 0.0f);
  p.FrictionModel = 0;
  EXPECT_FLOAT_EQ(CalcFrictionFactor(p, 2299.0f, fs), 64.0f / 2299.0f * 1.1f);
  EXPECT_NEAR(CalcFrictionFactor(p, 2300.0f, fs), 64.0f / 2300.0f * 1.1f, 1e-6);
  const float f4000 = CalcFrictionFactor(p, 4000.0f, fs);
  EXPECT_FLOAT_EQ(f4000, ColebrookFriction(4000.0f, 1e-4) * 1.1f);
  const float f3000 = CalcFrictionFactor(p, 3000.0f, fs);
  const float line = (64.0f / 2300.0f + (f4000 / 1.1f - 64.0f / 2300.0f) * 700.0f / 1700.0f) * 1.1f;
  EXPECT_NEAR(f3000, line, 1e-6);
  // Alternate smooth correlations.
  FrictionSettings alt;
  alt.UseAlternateSmoothFriction = true;
  p.FrictionModel = 2;
  EXPECT_NEAR(CalcFrictionFactor(p, 10000.0f, alt), 1.1 * 0.3164 / std::pow(10000.0, 0.25), 1e-6);
  EXPECT_NEAR(CalcFrictionFactor(p, 30000.0f, alt), 1.1 * 0.184 / std::pow(30000.0, 0.2), 1e-6);
  EXPECT_NEAR(CalcFrictionFactor(p, 3000.0f, alt), 1.1 * 0.3164 / std::pow(4000.0, 0.25), 1e-6);
  // Weymouth, 12 inch bore.
  p.FrictionModel = 8;
  EXPECT_NEAR(CalcFrictionFactor(p, 1e5f, fs), 1.1 * 0.032 / std::cbrt(12.0), 1e-6);
  // Explicit factor also at laminar Reynolds numbers; frictionless 0.
  p.FrictionModel = 4;
  p.ExplicitFriction = 0.015f;
  EXPECT_FLOAT_EQ(CalcFrictionFactor(p, 100.0f, fs), 0.015f * 1.1f);
  p.FrictionModel = 7;
  EXPECT_EQ(CalcFrictionFactor(p, 1e5f, fs), 0.0f);
  // Helical tube: factor (Re r^2)^0.05 in turbulent flow, none in laminar flow.
  p.FrictionModel = 0;
  p.Geometry = 3;
  p.CoilDRatio = 0.1f;
  EXPECT_NEAR(CalcFrictionFactor(p, 1e5f, fs), ColebrookFriction(1e5f, 1e-4) * std::pow(1e5 * 0.01, 0.05) * 1.1,
              1e-6);
  EXPECT_FLOAT_EQ(CalcFrictionFactor(p, 1000.0f, fs), 64.0f / 1000.0f * 1.1f);
}

TEST(Friction, PanhandleWithoutStoredFlowTakesColebrook) {
  SolverPipe p = RoughPipe(1.0, 1e-4, 9);
  p.Rg = kAirR;
  p.StandardDensity = 0.0765f;
  p.FlowPipe = 0.0;  // first guesses: no stored flow
  const float f = CalcFrictionFactor(p, 1e6f, FrictionSettings{});
  EXPECT_TRUE(std::isfinite(f));
  EXPECT_FLOAT_EQ(f, ColebrookFriction(1e6f, 1e-4));
  // With a stored flow, either direction gives the same Panhandle factor.
  p.FlowPipe = 10.0;
  const float forward = CalcFrictionFactor(p, 1e6f, FrictionSettings{});
  p.FlowPipe = -10.0;
  EXPECT_FLOAT_EQ(CalcFrictionFactor(p, 1e6f, FrictionSettings{}), forward);
  const double q = 10.0 * 3600.0 / 0.0765, sg = 0.0685486123 / kAirR;
  EXPECT_NEAR(forward, 0.1225 * std::pow(1.0 / q / sg, 0.1461), 1e-6);
}

TEST(Friction, ArithmeticFaultsGiveFiniteValues) {
  SolverPipe p = RoughPipe(0.0, 0.0);  // zero diameter and area
  EXPECT_EQ(ReynoldsNumber(p, 5.0, 1e-5), 0.0f);
  p = RoughPipe(1.0, 1e-4);
  EXPECT_EQ(ReynoldsNumber(p, 5.0, 0.0), 0.0f);  // zero viscosity
  EXPECT_FLOAT_EQ(ReynoldsNumber(p, -5.0, 1e-5), ReynoldsNumber(p, 5.0, 1e-5));
  p.IDFeet = 0.0;
  p.FrictionModel = 8;
  EXPECT_TRUE(std::isfinite(CalcFrictionFactor(p, 1e5f, FrictionSettings{})));
}

}  // namespace
}  // namespace korvi::testing
