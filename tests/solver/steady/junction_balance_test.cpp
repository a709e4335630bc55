// Under-relaxed flows: a pass whose flow change meets the tolerance counts
// as converged only when every equation junction closes its mass balance to
// that tolerance, so a converged looped network is balanced and a leg flow
// moved off the balance is seen.

#include <gtest/gtest.h>

#include "solver/steady/pressure_equations.h"
#include "steady_test_env.h"

namespace korvi::testing {
namespace {

//! Two tanks, a boundary outflow and two loops.
void LoopedWithOutflow(SteadyNet& net) {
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

TEST(JunctionBalance, RelaxedFlowsConvergeOnlyWithEveryJunctionBalanced) {
  for (const float relaxation : {1.0f, 0.5f, 0.1f, 0.05f}) {
    SCOPED_TRACE(::testing::Message() << "flow relaxation " << relaxation);
    SteadyNet net;
    SolutionControlSettings& s = net.env.sc.SolutionControl;
    s.FlowRelTol = 1e-4f;
    s.PresRelTol = 1e-6f;
    s.FlowRelaxation = relaxation;
    s.MaximumIterations = 5000;
    LoopedWithOutflow(net);
    ASSERT_EQ(net.Solve(), 0);
    EXPECT_LE(net.WorstImbalance(), 1e-4);
    EXPECT_TRUE(JunctionMassBalancesClosed(net.env.sc));
  }
}

TEST(JunctionBalance, LegFlowOffTheBalanceIsSeenByTheToleranceType) {
  SteadyNet net;
  SolutionControlSettings& s = net.env.sc.SolutionControl;
  s.FlowRelTol = 1e-4f;
  LoopedWithOutflow(net);
  ASSERT_EQ(net.Solve(), 0);
  SolverContext& sc = net.env.sc;
  ASSERT_TRUE(JunctionMassBalancesClosed(sc));
  // Leg of pipe 7 (branch 5 to the outflow) moved by 0.1 %.
  CLegObject* leg = nullptr;
  for (int16_t l = 1; l <= sc.LegCount(); ++l)
    if (sc.Legs[static_cast<std::size_t>(l)].PipeIndex(1) == net.env.PIdx(7)) leg = &sc.Legs[static_cast<std::size_t>(l)];
  ASSERT_NE(leg, nullptr);
  leg->FlowLeg *= 1.001;
  sc.Tol.FlowRelTolSolver = 1e-4f;
  sc.Tol.FlowAbsTolSolver = 1e-6f;
  struct Case {
    int16_t type;
    float relTol, absTol;
    bool closed;
  };
  const double moved = std::abs(leg->FlowLeg) * (1.0 - 1.0 / 1.001);
  for (const Case c : {Case{1, 1e-4f, 1e30f, false}, Case{1, 1e-2f, 1e30f, true},
                       Case{0, 1e30f, static_cast<float>(moved / 2), false},
                       Case{0, 1e30f, static_cast<float>(moved * 2), true},
                       Case{2, 1e-4f, static_cast<float>(moved * 2), true},
                       Case{3, 1e-4f, static_cast<float>(moved * 2), false}}) {
    SCOPED_TRACE(::testing::Message() << "tolerance type " << c.type);
    s.FlowTolType = c.type;
    sc.Tol.FlowRelTolSolver = c.relTol;
    sc.Tol.FlowAbsTolSolver = c.absTol;
    EXPECT_EQ(JunctionMassBalancesClosed(sc), c.closed);
  }
}

}  // namespace
}  // namespace korvi::testing
