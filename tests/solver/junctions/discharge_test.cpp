// Spray discharges: choking at the critical flow of the discharge area and
// the quadratic resistance of the discharge-coefficient model; the junction
// fluid state the discharge rests on.
#include <gtest/gtest.h>

#include <cmath>

#include "junction_test_env.h"
#include "model/junctions/components/jct_spray.h"
#include "solver/junctions/discharge_resistance.h"
#include "solver/junctions/junction_fluid_state.h"
#include "solver/junctions/pipe_end_states.h"

namespace korvi::testing {
namespace {

namespace T = JctTypeNum;

//! Tank 1 - pipe 1 - spray 2 discharging to 14.7 psia.
struct SprayNet : JunctionNet {
  SprayNet() {
    J(T::Tank, 1), J(T::Spray, 2);
    P(1, 1, 2);
    Prepare(0.5);
    State(1, 100.0, 540.0, 1.0, 0.01);
    JctState(2, 100.0, 540.0);
    sc.JctExitPressure.Resize(static_cast<std::size_t>(jcts.JunctionCount()));
    sc.JctExitPressure[static_cast<std::size_t>(JIdx(2))] = 14.7f;
    Jct(2).CdASolverSet(0.01);
    env.SetJctCoef(JIdx(2), 0, 0.01f);
  }
  CJctSpray& S() { return *Jct(2).JSpray(); }
  //! The flow the leg brings to the spray.
  void Demand(double m) {
    CLegObject& leg = sc.Legs[1];
    leg.FlowLeg = Jct(2).LegsAtJctSigned(1) > 0 ? m : -m;
  }
  double Critical() const {
    return 100.0 * 0.01 * JctFlowParameterFromMach(1.0, 1.4, 1.0, kJunctionAirR) / std::sqrt(540.0);
  }
};

TEST(SprayDischarge, ChokesAboveNinetyNinePointFivePercentOfTheCriticalFlow) {
  SprayNet net;
  ASSERT_EQ(net.sc.LegCount(), 1);
  const double mc = net.Critical();
  net.Demand(0.995 * mc * (1.0 - 1e-5));
  UpdateDischargeJunctionResistances(net.env);
  EXPECT_FALSE(net.S().IsChoked);
  // Unchoked: the quadratic resistance of the discharge area at the junction
  // density and the flow it passes from the pipe end to the exit pressure.
  const double rho = CalcJunctionDensity(net.env, net.JIdx(2));
  const double r = 0.08333333 * 0.08333333 / (2.0 * 0.01 * 0.01 * rho * 32.17404);
  EXPECT_NEAR(net.S().RSpray, r, 1e-6 * r);
  EXPECT_NEAR(net.S().FlowOut, std::sqrt((100.0 - 14.7) / r), 1e-4);

  net.Demand(0.995 * mc * (1.0 + 1e-5));
  UpdateDischargeJunctionResistances(net.env);
  EXPECT_TRUE(net.S().IsChoked);
  EXPECT_NEAR(net.S().FlowOut, mc, 1e-9 * mc);
  EXPECT_NEAR(net.S().RSpray, 100.0 / mc, 1e-5 * 100.0 / mc);
}

TEST(SprayDischarge, PureResistanceChokesTheSameWay) {
  const double mc = 100.0 * 0.01 * JctFlowParameterFromMach(1.0, 1.4, 1.0, kJunctionAirR) / std::sqrt(540.0);
  const double rho = 100.0 / (5.40395279239963 * kJunctionAirR * 540.0);
  EXPECT_FALSE(SprayDischargeResistance(0.01, 100.0, 540.0, rho, 14.7, 1.4, 1.0, kJunctionAirR, 0.99 * mc).Choked);
  const DischargeResistance d = SprayDischargeResistance(0.01, 100.0, 540.0, rho, 14.7, 1.4, 1.0, kJunctionAirR, 0.996 * mc);
  EXPECT_TRUE(d.Choked);
  EXPECT_NEAR(d.Flow, mc, 1e-12);
  // No area: never choked.
  EXPECT_FALSE(SprayDischargeResistance(0.0, 100.0, 540.0, rho, 14.7, 1.4, 1.0, kJunctionAirR, 10.0).Choked);
}

TEST(SprayDischarge, ClosedSprayKeepsItsValues) {
  SprayNet net;
  net.S().RSpray = 3.0f;
  net.S().FlowOut = 1.25;
  net.Jct(2).SpecialConditionSolver = 1;
  UpdateDischargeJunctionResistances(net.env);
  EXPECT_EQ(net.S().RSpray, 3.0f);
  EXPECT_EQ(net.S().FlowOut, 1.25);
}

TEST(JunctionFluidState, DefaultsWithoutResultsAndStaticDensity) {
  SprayNet net;
  for (int16_t e = 1; e <= 2; ++e) {
    net.Pipe(1).SetOutputGamma(e, 0.0);
    net.Pipe(1).SetOutputZ(e, 0.0);
  }
  EXPECT_DOUBLE_EQ(GetJunctionGamma(net.env, net.JIdx(2)), 1.4);
  EXPECT_DOUBLE_EQ(GetJunctionZ(net.env, net.JIdx(2)), 1.0);
  // A pipe at rest counts with Mach 0.01 in the mean.
  net.State(1, 100.0, 540.0, 0.0, 0.0);
  const double f = 1.0 + 0.2 * 0.01 * 0.01;
  const double expected = 100.0 / std::pow(f, 3.5) / (5.40395279239963 * kJunctionAirR * 540.0 / f);
  EXPECT_NEAR(CalcJunctionDensity(net.env, net.JIdx(2)), expected, 1e-9 * expected);
  net.State(1, 0.0, 0.0, 0.0, 0.0);
  EXPECT_DOUBLE_EQ(CalcJunctionDensity(net.env, net.JIdx(2)), 0.1);
}

}  // namespace
}  // namespace korvi::testing
