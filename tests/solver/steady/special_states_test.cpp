// Special junction states after a converged solution: a check valve that
// sees reverse flow closes, the network is set up again and solved once
// more, and the closed leg's pipes get their states at rest.

#include <gtest/gtest.h>

#include "model/junctions/valves/jct_check_valve.h"
#include "steady_test_env.h"

namespace korvi::testing {
namespace {

TEST(SpecialStates, CheckValveClosesOnReverseFlowAndTheSolutionRunsAgain) {
  SteadyNet net;
  net.Tank(1, 100.0f);
  net.env.J(T::CheckValve, 2);
  net.Branch(3);
  net.Tank(4, 120.0f);
  net.Tank(5, 110.0f);
  net.Pipe(1, 1, 2);  // the check valve lets flow from tank 1 only
  net.Pipe(2, 2, 3);
  net.Pipe(3, 4, 3);
  net.Pipe(4, 3, 5);
  net.env.sc.Steady.SpecialJunctionsExist = true;
  ASSERT_EQ(net.Solve(), 0);
  const auto* cv = dynamic_cast<const CJctCheckValve*>(net.env.Jct(2).SpecificJunctionType());
  ASSERT_NE(cv, nullptr);
  EXPECT_EQ(cv->ValveState(), 1);
  EXPECT_EQ(net.env.Jct(2).ModelStatus, 5);
  EXPECT_NEAR(net.Flow(1), 0.0, 1e-12);
  // Tank 4 feeds tank 5 alone: 120^2 - P3^2 = P3^2 - 110^2 with equal K.
  const double p3 = std::sqrt((120.0 * 120.0 + 110.0 * 110.0) / 2.0);
  EXPECT_NEAR(net.P(3), p3, 1e-6);
  EXPECT_LT(net.WorstImbalance(), 1e-8);
  // The closed leg's pipes at rest: each side at the pressure of its end.
  EXPECT_NEAR(net.env.Pipe(1).OutputPressureStag(1), 100.0, 1e-9);
  EXPECT_NEAR(net.env.Pipe(1).OutputPressureStag(2), 100.0, 1e-9);
  EXPECT_EQ(net.env.Pipe(1).OutputMachNumber(2), 0.0);
  EXPECT_NEAR(net.env.Pipe(2).OutputPressureStag(2), p3, 1e-6);
}

TEST(SpecialStates, ReRunsAreBoundedAndNameTheJunctionsStillChanging) {
  SteadyNet net;
  net.Tank(1, 100.0f);
  net.env.J(T::CheckValve, 2);
  net.Branch(3);
  net.Tank(4, 120.0f);
  net.Tank(5, 110.0f);
  net.Pipe(1, 1, 2);
  net.Pipe(2, 2, 3);
  net.Pipe(3, 4, 3);
  net.Pipe(4, 3, 5);
  net.env.sc.Steady.SpecialJunctionsExist = true;
  net.env.sc.Steady.MaxSpecialStateReruns = 0;  // no re-run allowed
  net.env.messages.Expect("J2");
  EXPECT_EQ(net.Solve(), -60);
  EXPECT_TRUE(net.env.messages.AllShown());
}

}  // namespace
}  // namespace korvi::testing
