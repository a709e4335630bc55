// The pipe result getters through the solver-backed services on networks
// the solver solved: end pressures, flows, Mach numbers, velocities
// m/(rho A), Reynolds numbers and densities agree with the solver's own
// results and with independent formulas from the solved end states.

#include <gtest/gtest.h>

#include <cmath>

#include "common/support/sentinels.h"
#include "output/pipes/pipe_output_values.h"
#include "solved_network_env.h"

namespace korvi::testing {
namespace {

// Pipe catalogue ids used here.
constexpr int16_t kFlow = 4, kVelocityIn = 5, kVelocityOut = 6, kPressureStaticIn = 8, kPressureStaticOut = 9,
                  kPressureStagIn = 11, kPressureStagOut = 12, kLossStaticTotal = 17, kLossWall = 18,
                  kLossComponents = 19, kLossAcceleration = 20, kLossGravity = 21, kDensityIn = 50,
                  kDensityOut = 51, kSonicIn = 75, kSonicOut = 76, kMachIn = 83, kMachOut = 84, kFriction = 86,
                  kReynoldsIn = 87, kReynoldsOut = 88, kWallPlusComponents = 142;

class PipeServicesTest : public ::testing::Test {
 protected:
  SolvedNetwork net;

  //! Tank 1 (100 psia) - pipe 1 - branch 3 - pipe 2 - tank 2 (\p downstream psia).
  void TwoPipes(float downstream = 80.0f) {
    net.Tank(1, 100.0f);
    net.Tank(2, downstream);
    net.env.J(JctTypeNum::Branch, 3);
    net.Pipe(1, 1, 3, 200.0f, 0.1);
    net.Pipe(2, 3, 2, 100.0f, 0.08);
    ASSERT_EQ(net.Solve(), 0);
  }
  double Get(int16_t param, int16_t pipe) {
    OneBased<double> v(static_cast<std::size_t>(net.env.pipes.PipeCount()));
    GetPipeOutputValues(net.out->Pipe, v, param, "", 0, false, false, -1, false);
    return v[static_cast<std::size_t>(pipe)];
  }
};

TEST_F(PipeServicesTest, EndStatesAndFlowsAreTheSolversOwn) {
  TwoPipes();
  const CPipe& p1 = net.env.Pipe(1);
  const CPipe& p2 = net.env.Pipe(2);
  EXPECT_GT(p1.OutputFlowPipe, 0.1);
  EXPECT_NEAR(p1.OutputFlowPipe, p2.OutputFlowPipe, 1e-6 * p1.OutputFlowPipe);
  for (int16_t i : {1, 2}) {
    const CPipe& p = net.env.Pipe(i);
    EXPECT_NEAR(Get(kFlow, i), p.OutputFlowPipe, 1e-6 * std::fabs(p.OutputFlowPipe));
    EXPECT_NEAR(Get(kPressureStagIn, i), static_cast<float>(p.OutputPressureStag(1)), 1e-4);
    EXPECT_NEAR(Get(kPressureStagOut, i), static_cast<float>(p.OutputPressureStag(2)), 1e-4);
    EXPECT_NEAR(Get(kPressureStaticIn, i), static_cast<float>(p.OutputPressureStatic(1)), 1e-4);
    EXPECT_NEAR(Get(kPressureStaticOut, i), static_cast<float>(p.OutputPressureStatic(2)), 1e-4);
    EXPECT_NEAR(Get(kMachIn, i), p.OutputMachNumber(1), 1e-6);
    EXPECT_NEAR(Get(kMachOut, i), p.OutputMachNumber(2), 1e-6);
  }
  EXPECT_NEAR(Get(kPressureStagIn, 1), 100.0, 1e-3);
  EXPECT_NEAR(Get(kPressureStagOut, 2), 80.0, 0.5);
}

TEST_F(PipeServicesTest, VelocityIsFlowOverDensityAndArea) {
  TwoPipes();
  for (int16_t i : {1, 2}) {
    const CPipe& p = net.env.Pipe(i);
    for (int16_t e : {1, 2}) {
      // The ideal gas at the solved static state.
      const double rho = 144.0 * p.OutputPressureStatic(e) / (p.OutputZ(e) * kAirR * 778.1693 * p.OutputTemperatureStatic(e));
      const double v = p.OutputFlowPipe / (rho * p.Area(3));
      EXPECT_NEAR(Get(e == 1 ? kVelocityIn : kVelocityOut, i), v, 1e-4 * v) << "pipe " << i << " end " << e;
      // Mach = V / sonic velocity of the ideal gas.
      const double c = std::sqrt(p.OutputGamma(e) * kAirR * 778.1693 * 32.17404 * p.OutputTemperatureStatic(e));
      EXPECT_NEAR(p.OutputMachNumber(e), v / c, 1e-4 * v / c);
      EXPECT_NEAR(Get(e == 1 ? kDensityIn : kDensityOut, i), rho, 1e-4 * rho);
      EXPECT_NEAR(Get(e == 1 ? kSonicIn : kSonicOut, i), c, 1e-4 * c);
      // Re = m D / (A mu) with the air's constant viscosity.
      const double re = p.OutputFlowPipe * p.IDFeet(3) / (p.Area(3) * 1.2e-5);
      EXPECT_NEAR(Get(e == 1 ? kReynoldsIn : kReynoldsOut, i), re, 1e-4 * re);
    }
  }
}

TEST_F(PipeServicesTest, StationRecordsGiveThePressureChangesOfThePipe) {
  TwoPipes();
  for (int16_t i : {1, 2}) {
    const CPipe& p = net.env.Pipe(i);
    ASSERT_GT(net.out->PipeServices.PipeSegmentCount(net.env.PIdx(i)), 1);
    const double total = Get(kLossStaticTotal, i);
    EXPECT_NEAR(total, p.OutputPressureStatic(1) - p.OutputPressureStatic(2), 1e-3);
    const double wall = Get(kLossWall, i), comp = Get(kLossComponents, i), acc = Get(kLossAcceleration, i),
                 grav = Get(kLossGravity, i);
    EXPECT_NEAR(wall + comp + acc + grav, total, 1e-3 * total);
    EXPECT_GT(wall, 0.0);
    EXPECT_GT(acc, 0.0);  // the gas speeds up as it expands
    EXPECT_NEAR(grav, 0.0, 1e-9);  // horizontal pipes
    EXPECT_NEAR(comp, 0.0, 1e-6);  // no fittings
    EXPECT_NEAR(Get(kWallPlusComponents, i), wall + comp, 1e-4 * wall);
    // A smooth pipe at this Reynolds number: a turbulent friction factor.
    const double f = Get(kFriction, i);
    EXPECT_GT(f, 0.008);
    EXPECT_LT(f, 0.03);
  }
}

TEST_F(PipeServicesTest, AnOutputPassLeavesTheSolverAsItWas) {
  TwoPipes();
  SolverContext& sc = net.env.sc;
  sc.SolverErrorCode = 0;
  const double flow = net.env.Pipe(1).OutputFlowPipe, p02 = net.env.Pipe(2).OutputPressureStag(2);
  const auto inDP = sc.PipeInletJctDP, outDP = sc.PipeOutletJctDP;
  const float std0 = net.env.densities.StandardDensity;
  for (int16_t id = 1; id <= 152; ++id) {
    OneBased<double> v(2);
    GetPipeOutputValues(net.out->Pipe, v, id, "", 0, false, false, -1, false);
    for (std::size_t k = 1; k <= 2; ++k) EXPECT_TRUE(std::isfinite(v[k])) << "id " << id;
  }
  EXPECT_EQ(sc.SolverErrorCode, 0);
  EXPECT_EQ(net.env.Pipe(1).OutputFlowPipe, flow);
  EXPECT_EQ(net.env.Pipe(2).OutputPressureStag(2), p02);
  EXPECT_EQ(net.env.densities.StandardDensity, std0);
  for (std::size_t k = 1; k <= inDP.Count(); ++k) {
    EXPECT_EQ(sc.PipeInletJctDP[k], inDP[k]);
    EXPECT_EQ(sc.PipeOutletJctDP[k], outDP[k]);
  }
}

}  // namespace
}  // namespace korvi::testing

namespace korvi::testing {
namespace {

//! Tank 1 (100 psia) - pipe 1 - branch 3 - pipe 2 - tank 2 (80 psia).
void Draw(SolvedNetwork& n) {
  n.Tank(1, 100.0f);
  n.Tank(2, 80.0f);
  n.env.J(JctTypeNum::Branch, 3);
  n.Pipe(1, 1, 3, 200.0f, 0.1);
  n.Pipe(2, 3, 2, 100.0f, 0.08);
}

void SolveAgain(SolvedNetwork& n) {
  SteadyRunMode mode;
  bool notShown = false;
  int16_t status = 0;
  SolveSteadyState(n.env.sc, mode, notShown, "", 0, status);
}

TEST(PipeServicesRerun, ARunAfterAnOutputPassGivesTheSameResults) {
  SolvedNetwork a, b;
  Draw(a);
  Draw(b);
  ASSERT_EQ(a.Solve(), 0);
  ASSERT_EQ(b.Solve(), 0);
  // An output pass over every pipe value on one of them only.
  for (int16_t id = 1; id <= 152; ++id) {
    OneBased<double> v(2);
    GetPipeOutputValues(a.out->Pipe, v, id, "", 0, false, false, -1, false);
  }
  a.out->Refresh();
  // A slightly different start so that both solutions iterate again.
  for (SolvedNetwork* n : {&a, &b}) {
    n->env.sc.Legs[1].FlowLeg *= 1.01;
    SolveAgain(*n);
    ASSERT_EQ(n->env.sc.SolverErrorCode, 0);
  }
  for (int16_t i = 1; i <= 2; ++i) {
    EXPECT_EQ(a.env.Pipe(i).OutputFlowPipe, b.env.Pipe(i).OutputFlowPipe);
    for (int16_t e : {1, 2}) {
      EXPECT_EQ(a.env.Pipe(i).OutputPressureStag(e), b.env.Pipe(i).OutputPressureStag(e));
      EXPECT_EQ(a.env.Pipe(i).OutputTemperatureStatic(e), b.env.Pipe(i).OutputTemperatureStatic(e));
    }
  }
}

}  // namespace
}  // namespace korvi::testing
