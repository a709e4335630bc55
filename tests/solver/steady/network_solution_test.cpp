// The steady solution on networks whose pipes follow P_in^2 - P_out^2 =
// K m|m|: exact pressures and flows, junction mass balance on a tree, a
// looped network and one with a choked leg, the same answer from different
// starts, and the failures that must never pass silently.

#include <gtest/gtest.h>

#include "platform/progress.h"
#include "steady_test_env.h"

namespace korvi::testing {
namespace {

TEST(SteadyNetwork, SeriesPipesBetweenTwoTanks) {
  SteadyNet net;
  net.Tank(1, 100.0f);
  net.Branch(2);
  net.Tank(3, 50.0f);
  net.Pipe(1, 1, 2, 2.0);
  net.Pipe(2, 2, 3, 3.0);
  ASSERT_EQ(net.Solve(), 0);
  // 100^2 - 50^2 = (2 + 3) m^2
  const double m = std::sqrt((100.0 * 100.0 - 50.0 * 50.0) / 5.0);
  EXPECT_NEAR(net.Flow(1), m, 1e-8 * m);
  EXPECT_NEAR(net.Flow(2), m, 1e-8 * m);
  EXPECT_NEAR(net.P(2), std::sqrt(100.0 * 100.0 - 2.0 * m * m), 1e-7);
}

}  // namespace
}  // namespace korvi::testing

namespace korvi::testing {
namespace {

//! A tree fed by a tank at its root, with outflows at its leaves.
void Tree(SteadyNet& net) {
  net.Tank(1, 100.0f);
  net.Branch(2);
  net.Outflow(3, 1.0f);
  net.Branch(4);
  net.Outflow(5, 0.5f);
  net.Outflow(6, 0.7f);
  net.Outflow(7, 0.3f);
  net.Pipe(1, 1, 2, 0.5);
  net.Pipe(2, 2, 3, 2.0);
  net.Pipe(3, 2, 4, 1.0);
  net.Pipe(4, 4, 5, 3.0);
  net.Pipe(5, 4, 6, 2.0);
  net.Pipe(6, 4, 7, 4.0);
}

//! Two tanks, an outflow and two loops.
void Looped(SteadyNet& net) {
  net.Tank(1, 100.0f);
  net.Tank(2, 80.0f);
  net.Branch(3);
  net.Branch(4);
  net.Branch(5);
  net.Branch(6, -2.0f);
  net.Pipe(1, 1, 3, 1.0);
  net.Pipe(2, 2, 4, 1.5);
  net.Pipe(3, 3, 4, 2.0);
  net.Pipe(4, 3, 5, 1.0);
  net.Pipe(5, 4, 5, 3.0);
  net.Pipe(6, 4, 6, 2.5);
  net.Pipe(7, 5, 6, 1.0);
}

TEST(SteadyNetwork, TreeClosesTheMassBalance) {
  SteadyNet net;
  Tree(net);
  ASSERT_EQ(net.Solve(), 0);
  EXPECT_LT(net.WorstImbalance(), 1e-8);
  EXPECT_NEAR(net.Flow(1), 2.5, 1e-8 * 2.5);
  // The root pipe carries every outflow: 100^2 - P2^2 = 0.5 * 2.5^2.
  EXPECT_NEAR(net.P(2), std::sqrt(100.0 * 100.0 - 0.5 * 2.5 * 2.5), 1e-6);
}

TEST(SteadyNetwork, LoopedNetworkClosesTheMassBalance) {
  SteadyNet net;
  Looped(net);
  ASSERT_EQ(net.Solve(), 0);
  EXPECT_LT(net.WorstImbalance(), 1e-8);
  // Every pipe obeys its law between its end pressures.
  for (int16_t p = 1; p <= 7; ++p) {
    const CPipe& pipe = net.env.Pipe(p);
    const double p1 = net.env.jcts.Junction(pipe.UpstreamJctIndex)->OutputPressureStag;
    const double p2 = net.env.jcts.Junction(pipe.DownstreamJctIndex)->OutputPressureStag;
    const double m = pipe.OutputFlowPipe;
    EXPECT_NEAR(p1 * p1 - p2 * p2, net.march.K(net.env.PIdx(p)) * m * std::abs(m), 1e-6) << "pipe " << p;
  }
}

TEST(SteadyNetwork, LoopedNetworkGivesOneAnswerFromAnyStart) {
  std::vector<double> reference;
  struct Start {
    double pressureFactor, legFlow;
  };
  for (const Start& start : {Start{1.0, 0.1}, Start{1.2, 0.1}, Start{0.8, 0.1}, Start{1.0, -0.5}}) {
    SteadyNet net;
    Looped(net);
    ASSERT_EQ(net.Solve(start.pressureFactor, start.legFlow), 0);
    std::vector<double> result;
    for (int16_t j = 3; j <= 6; ++j) result.push_back(net.P(j));
    for (int16_t p = 1; p <= 7; ++p) result.push_back(net.Flow(p));
    if (reference.empty()) {
      reference = result;
      continue;
    }
    for (std::size_t i = 0; i < result.size(); ++i)
      EXPECT_NEAR(result[i], reference[i], 1e-6) << "value " << i << " from start " << start.pressureFactor;
  }
}

TEST(SteadyNetwork, ChokedLegIsShownOnLegAndPipe) {
  SteadyNet net;
  net.Tank(1, 100.0f);
  net.Branch(2);
  net.Tank(3, 10.0f);
  net.Tank(4, 90.0f);
  net.Pipe(1, 1, 2, 0.1);
  net.Pipe(2, 2, 3, 0.01);
  net.Pipe(3, 2, 4, 1.0);
  net.pendingChoke[2] = 0.05;  // chokes at 5 % of its inlet pressure
  // The choked flow's bisection follows the run's flow tolerance, so the
  // balance closes as tightly as the other networks.
  net.env.sc.SolutionControl.RelaxationType = 0;
  net.env.sc.SolutionControl.FlowRelTol = 1e-9f;
  ASSERT_EQ(net.Solve(), 0);
  const int16_t leg = net.env.Pipe(2).PipeInWhichLeg;
  EXPECT_GE(net.env.sc.Legs[static_cast<std::size_t>(leg)].ChokeStatus, 2);
  EXPECT_EQ(net.env.Pipe(2).ChokeStatus, 2);
  EXPECT_NEAR(net.Flow(2), 0.05 * net.P(2), 1e-8 * net.Flow(2));
  EXPECT_LT(net.WorstImbalance(), 1e-8);
}

TEST(SteadyNetwork, TooFewIterationsIsAFailureWithItsMessage) {
  SteadyNet net;
  Looped(net);
  net.env.sc.SolutionControl.MaximumIterations = 3;
  net.env.messages.Expect("Did not converge on");
  const int16_t code = net.Solve();
  EXPECT_TRUE(code == -1 || code == -2) << code;
  EXPECT_TRUE(net.env.messages.AllShown());
}

TEST(SteadyNetwork, ConvergingOnTheLastPermittedPassIsASuccess) {
  // Find how many outer passes the solution needs, then allow exactly that.
  SteadyNet probe;
  Tree(probe);
  ASSERT_EQ(probe.Solve(), 0);
  const int32_t passes = probe.env.sc.Steady.FlowIterationTotal;
  SteadyNet net;
  Tree(net);
  net.env.sc.SolutionControl.MaximumIterations = passes;
  EXPECT_EQ(net.Solve(), 0);
}

class CancellingProgress : public Progress {
 public:
  int yields = 0;
  void Yield() override { ++yields; }
  bool Cancelled() const override { return yields >= 3; }
};

TEST(SteadyNetwork, CancelEndsTheSolutionWithItsCode) {
  SteadyNet net;
  Looped(net);
  CancellingProgress cancel;
  net.env.sc.Steady.RunControl = &cancel;
  EXPECT_EQ(net.Solve(), -3);
}

}  // namespace
}  // namespace korvi::testing
