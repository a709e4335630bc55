// The pressure equations: which junctions carry one, and the residual and
// Jacobian terms of a discharge junction, a choked leg and a failure the
// leg march reports.

#include <gtest/gtest.h>

#include <cmath>

#include "model/junctions/components/jct_spray.h"
#include "platform/matrix.h"
#include "solver/steady/pressure_equations.h"
#include "steady_test_env.h"

namespace korvi::testing {
namespace {

TEST(PressureEquations, OnlyJunctionsWithAVariableLegCarryOne) {
  SteadyNet net;
  net.Tank(1, 100.0f);
  net.Branch(2);
  net.Tank(3, 50.0f);
  net.Tank(4, 60.0f);
  net.Pipe(1, 1, 2);
  net.Pipe(2, 2, 3);
  net.Pipe(3, 2, 4);
  ASSERT_EQ(net.Prepare(), 0);
  EXPECT_EQ(net.env.sc.PressureEquationCount, 1);
  EXPECT_EQ(net.env.Jct(2).JctEqnNumber, 1);
  EXPECT_EQ(net.env.Jct(1).JctEqnNumber, 0);
}

TEST(PressureEquations, ChokedDischargeTowardAHigherBackPressureAddsNothingToTheDiagonal) {
  SteadyNet net;
  net.Tank(1, 100.0f);
  {
    auto& s = *dynamic_cast<CJctSpray*>(net.env.J(JctTypeNum::Spray, 2).SpecificJunctionType());
    s.ExitPressure = 14.7f;
    s.ExitPressureUnits = "psia";
    s.ExitTemperature = 60.0f;
    s.ExitTemperatureUnits = "deg. F";
  }
  net.Tank(3, 50.0f);
  net.Tank(4, 60.0f);
  net.Pipe(1, 1, 2);
  net.Pipe(2, 2, 3);
  net.Pipe(3, 2, 4);
  ASSERT_EQ(net.Prepare(), 0);
  SolverContext& sc = net.env.sc;
  const int16_t j = net.env.JIdx(2);
  const int32_t e = net.env.Jct(2).JctEqnNumber;
  ASSERT_GT(e, 0);
  auto& spray = *dynamic_cast<CJctSpray*>(net.env.Jct(2).SpecificJunctionType());
  spray.RSpray = 4.0f;
  sc.JctExitPressure.Resize(static_cast<std::size_t>(sc.Junctions->JunctionCount()));
  sc.JctExitPressure[static_cast<std::size_t>(j)] = 200.0f;  // above the junction's pressure
  for (int16_t l = 1; l <= sc.LegCount(); ++l) sc.Legs[static_cast<std::size_t>(l)].RLeg = 1.0;
  auto diagonal = [&](bool choked) {
    spray.IsChoked = choked;
    DenseLinearSystem sys;
    SetJacobianPattern(sc, sys);
    BuildMassResiduals(sc, sys);
    BuildJacobian(sc, sys);
    return std::make_pair(sys.Diagonal(e), sys.Rhs(e));
  };
  const auto [chokedDiag, chokedRhs] = diagonal(true);
  spray.RSpray = 0.0f;  // no discharge at all
  const auto [plainDiag, plainRhs] = diagonal(true);
  EXPECT_DOUBLE_EQ(chokedDiag, plainDiag);               // no +1/RSpray
  EXPECT_NEAR(chokedRhs - plainRhs, 200.0 / 4.0, 1e-9);  // its flow in the residual
}

class FailingMarch : public AnalyticMarch {
 public:
  LegMarchOutcome MarchLeg(SolverContext& ctx, int16_t l, double flow, float mach, bool store) override {
    ctx.SolverErrorCode = -50;
    return AnalyticMarch::MarchLeg(ctx, l, flow, mach, store);
  }
};

TEST(PressureEquations, SteamPropertyFailureOfTheMarchEndsTheSolutionWithItsCode) {
  SteadyNet net;
  FailingMarch failing;
  net.env.sc.Steady.March = &failing;
  net.Tank(1, 100.0f);
  net.Branch(2);
  net.Tank(3, 50.0f);
  net.Tank(4, 60.0f);
  net.Pipe(1, 1, 2);
  net.Pipe(2, 2, 3);
  net.Pipe(3, 2, 4);
  EXPECT_EQ(net.Solve(), -50);
}

TEST(PressureEquations, MatrixStepFailureIsCode20WithItsMessage) {
  SteadyNet net;
  net.Tank(1, 100.0f);
  net.Branch(2);
  net.Tank(3, 50.0f);
  net.Tank(4, 60.0f);
  net.Pipe(1, 1, 2);
  net.Pipe(2, 2, 3);
  net.Pipe(3, 2, 4);
  // A value that is not a number reaches the residual of the branch.
  net.beforeSolve = [&net](SolverContext&) { net.env.Jct(2).FlowJct = std::nanf(""); };
  net.env.messages.Expect("Gaussian Elimination With Pivoting");
  EXPECT_EQ(net.Solve(), -20);
  EXPECT_TRUE(net.env.messages.AllShown());
}

}  // namespace
}  // namespace korvi::testing
