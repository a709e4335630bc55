// The pressure update, the automatic lowering of the flow relaxation and
// the cancel and pause poll.

#include <gtest/gtest.h>

#include "platform/progress.h"
#include "solver/steady/leg_flow_iteration.h"
#include "solver/steady/pressure_update.h"
#include "steady_test_env.h"

namespace korvi::testing {
namespace {

//! A branch between two tanks: one pressure equation.
struct OneEquation {
  SteadyNet net;
  OneEquation() {
    net.Tank(1, 100.0f);
    net.Branch(2);
    net.Tank(3, 50.0f);
    net.Tank(4, 60.0f);
    net.Pipe(1, 1, 2);
    net.Pipe(2, 2, 3);
    net.Pipe(3, 2, 4);
    EXPECT_EQ(net.Prepare(), 0);
    EXPECT_EQ(net.env.sc.PressureEquationCount, 1);
  }
};

TEST(PressureUpdate, RelaxedCorrectionAndPressureFloor) {
  OneEquation one;
  SolverContext& sc = one.net.env.sc;
  CJctCommon& j = one.net.env.Jct(2);
  sc.Tol.PresRelaxationSolver = 0.5f;
  sc.SolutionControl.PresTolType = 0;
  sc.Tol.PresAbsTolSolver = 4.0f;
  j.OutputPressureStag = 80.0;
  bool converged = true;
  const std::vector<double> ten{10.0};
  UpdatePressures(sc, ten, converged, 1, 1, false);
  EXPECT_DOUBLE_EQ(j.OutputPressureStag, 75.0);  // half the correction
  EXPECT_FALSE(converged);                        // 5 psi against 4
  EXPECT_FLOAT_EQ(sc.Steady.Figures.PressureAbs, 5.0f);
  const std::vector<double> big{1000.0};
  UpdatePressures(sc, big, converged, 2, 1, false);
  EXPECT_DOUBLE_EQ(j.OutputPressureStag, 0.0001);  // the floor
}

TEST(FlowRelaxation, AutomaticLadderAndRelativeTolerance) {
  OneEquation one;
  SolverContext& sc = one.net.env.sc;
  sc.SolutionControl.RelaxationType = 0;
  sc.SolutionControl.AutoDetect = 0;
  sc.SolutionControl.FlowTolType = 1;
  sc.Tol.FlowRelTolSolver = 1e-4f;
  sc.Tol.FlowRelaxationSolver = 0.3f;
  sc.Steady.BestFlowRelError = 0.0f;  // no iteration improves on it
  LowerRelaxation(sc, 1.0f, 1.0f, false);
  EXPECT_FLOAT_EQ(sc.Tol.FlowRelaxationSolver, 0.1f);
  const float expected[] = {0.05f, 0.01f, 0.005f, 0.001f};
  for (float r : expected) {
    LowerRelaxation(sc, 1.0f, 1.0f, false);
    EXPECT_FLOAT_EQ(sc.Tol.FlowRelaxationSolver, r);
  }
  // 0.005 / 100 and 0.001 / 100 are below 1e-4: the relative tolerance follows.
  EXPECT_FLOAT_EQ(sc.Tol.FlowRelTolSolver, 0.001f / 100.0f);
}

class PausingProgress : public Progress {
 public:
  int yields = 0;
  void Yield() override { ++yields; }
  bool Paused() const override { return yields < 3; }
};

TEST(CancelOrPause, PauseWaitsAndDoesNotCountAsRunTime) {
  OneEquation one;
  SolverContext& sc = one.net.env.sc;
  PausingProgress pause;
  sc.Steady.RunControl = &pause;
  sc.Steady.SolverStartTime = 1000.0;
  EXPECT_FALSE(CheckForCancelOrPause(sc));
  EXPECT_GE(pause.yields, 3);
  EXPECT_GT(sc.Steady.SolverStartTime, 1000.0);  // moved forward by the pause
  EXPECT_EQ(sc.SolverErrorCode, 0);
}

}  // namespace
}  // namespace korvi::testing
