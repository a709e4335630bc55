// The run driver on a small air network with a scripted steady solution:
// the results file blocks of steady and extended-time runs, the totals,
// cancel, failures at the run boundary, the reference-pressure stop and
// repeatability.

#include "solver/run/run_driver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "model/junctions/boundary/jct_flow_known.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "solver/network/reference_pressure.h"
#include "solver/network/windows/reference_pressure_form.h"
#include "solver/run/run_status.h"
#include "tests/solver/run/run_test_env.h"

namespace korvi::testing {
namespace {

class RunDriverTest : public ::testing::Test {
 protected:
  RunEnv r;
  int16_t flag = 0;
  std::string text;

  void SetUp() override { r.env.messages.SetDefaultAnswer(msg::ResultOk); }
  void Run(int16_t mode = RunMode::Start) { RunSolver(r.env.sc, mode, flag, text); }
  std::string FileBytes() {
    std::ifstream in(r.scenarios.FullPath(1), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(RunDriverTest, SteadyRunWritesOneBlockOfLiveValuesAndConverges) {
  r.AssignedPressures();
  Run();
  ASSERT_EQ(r.env.sc.SolverErrorCode, 0) << r.env.sc.SetupFailure;
  EXPECT_EQ(r.solutions, 1);
  EXPECT_EQ(r.Blocks(), 1);
  EXPECT_TRUE(r.env.sc.Run.OutputAvailable);
  EXPECT_EQ(r.env.progress.Caption(), "Converged");
  ASSERT_GE(r.env.progress.Lines().size(), 2u);
  EXPECT_EQ(r.env.progress.Lines().back(), "Calculations converged.");
  EXPECT_NE(std::find(r.env.progress.Lines().begin(), r.env.progress.Lines().end(), "Running Solver..."),
            r.env.progress.Lines().end());

  // Read back: every stored value equals the live one as a float.
  CTransientOutput reader(&r.resultsModel, &r.scenarios);
  reader.OpenFile(true, 0, true);
  ASSERT_TRUE(reader.FileIsOpen);
  for (int16_t param : {1, 5, 139, 102}) {
    const float stored = reader.GetSingleValue(0, 1, param, 0, 0, "", true);
    const float live = static_cast<float>(r.resultsModel.Live(0, param, 1));
    EXPECT_EQ(std::memcmp(&stored, &live, 4), 0) << param;
  }
  for (int16_t j = 1; j <= 2; ++j) {
    const float stored = reader.GetSingleValue(1, j, 2, 0, 0, "", true);
    EXPECT_EQ(stored, static_cast<float>(r.resultsModel.Live(1, 2, j)));
  }
}

TEST_F(RunDriverTest, ExtendedRunWritesEveryFrequencyStepsAndTheEnd) {
  r.AssignedPressures();
  r.Extended(10, 4, 2.0f);
  std::vector<int32_t> steps;
  std::vector<int16_t> types;
  r.solve = [&](int32_t step, int16_t type) {
    steps.push_back(step);
    types.push_back(type);
  };
  Run();
  ASSERT_EQ(r.env.sc.SolverErrorCode, 0);
  EXPECT_EQ(steps, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(types.front(), 1);
  EXPECT_EQ(types.back(), 4);
  // Blocks of steps 0, 4, 8 and the end.
  EXPECT_EQ(r.Blocks(), 4);
  EXPECT_EQ(r.env.progress.TransientPercents().size(), 10u);
  EXPECT_DOUBLE_EQ(r.env.progress.TransientPercents().back(), 100.0);
  // Ten accepted steps of 2 s at 5 lbm/s; step 0 is not counted.
  EXPECT_DOUBLE_EQ(r.env.Pipe(1).OutputFlowAccPipe, 100.0);
  EXPECT_FLOAT_EQ(r.env.sc.Run.CurrentTime, 20.0f);
}

TEST_F(RunDriverTest, TankRepeatsEndWithCodeAndNoFile) {
  r.AssignedPressures();
  CJctTank& t = *r.env.J(JctTypeNum::Tank, 3).JTank();
  t.TankType = 1;
  t.SurfacePressure = 100.0f;
  t.SurfacePressureUnits = "psia";
  t.Temperature = 60.0f;
  t.TemperatureUnits = "deg. F";
  t.Fluidname = "Air";
  r.env.P(2, 3, 1);
  r.Extended(5, 1);
  r.env.sc.Run.TransientControl.DifferenceMethod = 1;
  r.env.sc.Run.TransientControl.MaxIterations = 2;
  r.env.sc.Run.Services.CheckReferencePressure = [](SolverContext&) { return true; };
  Run();
  EXPECT_EQ(r.env.sc.SolverErrorCode, RunError::TankRepeats);
  EXPECT_EQ(r.env.progress.Lines().back(), "Unknown error.");
  EXPECT_EQ(r.env.progress.Caption(), "Convergence Failed");
  EXPECT_EQ(r.scenarios.FileName(1), "");
  EXPECT_TRUE(std::filesystem::is_empty(r.folder.Path()));
}

TEST_F(RunDriverTest, CancelKeepsTheFileWithItsWrittenSteps) {
  r.AssignedPressures();
  r.Extended(10, 1);
  r.solve = [&](int32_t step, int16_t) {
    if (step == 3) r.env.sc.SolverErrorCode = RunError::Cancelled;
  };
  Run();
  EXPECT_EQ(r.env.sc.SolverErrorCode, RunError::Cancelled);
  ASSERT_TRUE(std::filesystem::exists(r.scenarios.FullPath(1)));
  EXPECT_EQ(r.Blocks(), 3);  // steps 0, 1 and 2
  EXPECT_LT(r.env.progress.ContinueAfter(), 0.0);  // no automatic continuation
  EXPECT_NE(r.env.progress.Caption(), "Converged");
  // The file reads back with its three blocks.
  CTransientOutput reader(&r.resultsModel, &r.scenarios);
  reader.OpenFile(false, 0, true);
  EXPECT_FLOAT_EQ(reader.GetSingleValue(0, 1, 5, 0, 2, "", true), 100.0f - 1 - 0.2f);
}

TEST_F(RunDriverTest, SolverFailureDeletesTheFileAndShowsTheText) {
  r.AssignedPressures();
  r.solve = [&](int32_t, int16_t) { r.env.sc.SolverErrorCode = RunError::PressureNotConverged; };
  Run();
  EXPECT_EQ(r.env.progress.Caption(), "Convergence Failed");
  EXPECT_EQ(r.env.progress.Lines().back(), "Pressure did not converge. Check Help for suggestions.");
  EXPECT_FALSE(std::filesystem::exists(r.folder / "model_1.out"));
}

TEST_F(RunDriverTest, IndexFaultIsReportedOnceWithoutRestart) {
  r.AssignedPressures();
  r.solve = [&](int32_t, int16_t) { throw std::out_of_range("leg 7 of 6"); };
  Run();
  EXPECT_EQ(r.solutions, 1);  // no silent second pass
  EXPECT_EQ(r.env.sc.SolverErrorCode, RunError::SubscriptOutOfRange);
  ASSERT_EQ(r.env.messages.Boxes().size(), 1u);
  EXPECT_NE(r.env.messages.Boxes()[0].text.find("Error occurred while running Solver.\r\nSubscript out of range"),
            std::string::npos);
  EXPECT_EQ(r.env.progress.Caption(), "Error");
  EXPECT_FALSE(r.env.sc.Run.OutputAvailable);
  EXPECT_TRUE(std::filesystem::is_empty(r.folder.Path()));
}

TEST_F(RunDriverTest, UnwritableResultsFolderEndsWithFileError) {
  r.AssignedPressures();
  ResultsScenarios nowhere{r.folder.Path() / "gone"};
  r.file.SetScenarios(&nowhere);
  Run();
  EXPECT_EQ(r.env.sc.SolverErrorCode, RunError::ResultsFileWrite);
  EXPECT_EQ(r.solutions, 0);
  ASSERT_EQ(r.env.messages.Boxes().size(), 1u);
  EXPECT_NE(r.env.messages.Boxes()[0].text.find("Could not write to the .out file."), std::string::npos);
}

TEST_F(RunDriverTest, MissingReferencePressureEndsWithoutResults) {
  // Assigned inflow into a controlling pressure reducing valve, then a
  // tank: the inflow side has no reference pressure.
  auto& supply = *r.env.J(JctTypeNum::FlowKnown, 1).JFlowKnown();
  supply.Fluidname = "Air";
  r.env.J(JctTypeNum::ControlValve, 2).JControlValve()->ValveType = 0;
  CJctTank& t = *r.env.J(JctTypeNum::Tank, 3).JTank();
  t.SurfacePressure = 100.0f;
  t.SurfacePressureUnits = "psia";
  t.Temperature = 60.0f;
  t.TemperatureUnits = "deg. F";
  t.Fluidname = "Air";
  r.env.P(1, 1, 2), r.env.P(2, 2, 3);
  ReferencePressureForm form;
  r.env.sc.ReferenceWindow = &form;
  int listed = 0;
  form.RunModal = [&](ReferencePressureForm& f) {
    ++listed;
    f.ClickOK();
  };
  r.env.sc.Run.OutputAvailable = true;
  Run();
  EXPECT_EQ(listed, 1);
  EXPECT_EQ(r.solutions, 0);
  EXPECT_FALSE(r.env.sc.Run.OutputAvailable);
  EXPECT_GE(r.env.progress.Unloads(), 1);
  EXPECT_TRUE(std::filesystem::is_empty(r.folder.Path()));
}

TEST_F(RunDriverTest, GoalSeekAndOptimizationEndWithAClearMessageWhileUnavailable) {
  r.AssignedPressures();
  r.env.sc.GscAccess = 1;
  Run();
  EXPECT_EQ(r.env.sc.SolverErrorCode, RunError::GoalSeekSetup);
  ASSERT_EQ(r.env.messages.Boxes().size(), 1u);
  EXPECT_NE(r.env.messages.Boxes()[0].text.find("Goal Seek and Control"), std::string::npos);
  r.env.sc.GscAccess = 0;
  r.env.sc.Run.OptimizationLevel = 4;
  Run();
  EXPECT_EQ(r.env.sc.SolverErrorCode, RunError::OptimizationSetup);
  EXPECT_EQ(r.env.messages.Boxes().size(), 2u);
  EXPECT_EQ(r.solutions, 0);
}

TEST_F(RunDriverTest, GoalSeekPassesEvaluateCandidatesAndSurviveAFailedOne) {
  r.AssignedPressures();
  r.env.sc.GscAccess = 1;
  RunServices& s = r.env.sc.Run.Services;
  std::vector<std::string> calls;
  int steps = 0;
  s.GscSetupSolver = [&](SolverContext&, std::string&) { return true; };
  s.ContinuousOptimizerStep = [&](SolverContext&, int32_t& request, bool) {
    calls.push_back("step" + std::to_string(request));
    request = ++steps < 3 ? 1 : 0;  // two candidates, then done
  };
  s.ApplyDesignVariables = [&](SolverContext&) { calls.push_back("apply"); };
  s.EvaluateCurrentDesign = [&](SolverContext&, bool first) { calls.push_back(first ? "eval first" : "eval"); };
  s.GscInitializeGoals = [&](SolverContext&) { calls.push_back("goals"); };
  s.GscUpdateFinalValues = [&](SolverContext&) { calls.push_back("final"); };
  r.solve = [&](int32_t, int16_t) {
    if (r.solutions == 3) r.env.sc.SolverErrorCode = RunError::FlowNotConverged;  // the second candidate fails
  };
  Run();
  EXPECT_EQ(r.env.sc.SolverErrorCode, 0);
  EXPECT_EQ(r.solutions, 4);
  EXPECT_EQ(r.env.sc.Run.SolverCallCount, 4);
  EXPECT_EQ(calls, (std::vector<std::string>{"goals", "eval first", "step0", "apply", "eval", "step1", "apply",
                                             "eval", "step1", "apply", "eval", "final"}));
  EXPECT_EQ(r.env.progress.Caption(), "Converged");
  EXPECT_EQ(r.Blocks(), 1);
}

TEST_F(RunDriverTest, TwoRunsGiveIdenticalResults) {
  r.AssignedPressures();
  r.Extended(6, 2);
  Run();
  ASSERT_EQ(r.env.sc.SolverErrorCode, 0);
  const std::string first = FileBytes();
  const double total = r.env.Pipe(1).OutputFlowAccPipe;
  // The Run command clears the results before each run.
  r.env.Pipe(1).OutputFlowAccPipe = 0.0;
  Run();
  ASSERT_EQ(r.env.sc.SolverErrorCode, 0);
  EXPECT_EQ(FileBytes(), first);
  EXPECT_DOUBLE_EQ(r.env.Pipe(1).OutputFlowAccPipe, total);
}

TEST_F(RunDriverTest, SystemCurvePointIsSilentAndReportsFailureWithItsText) {
  r.AssignedPressures();
  text = " at flow 3 lbm/sec";
  r.solve = [&](int32_t, int16_t type) {
    EXPECT_EQ(type, RunMode::SystemCurve);
    r.env.sc.SolverErrorCode = RunError::FlowNotConverged;
  };
  Run(RunMode::SystemCurve);
  EXPECT_EQ(flag, -1);
  EXPECT_TRUE(r.env.progress.Lines().empty());
  ASSERT_EQ(r.env.messages.Boxes().size(), 1u);
  EXPECT_EQ(r.env.messages.Boxes()[0].text, "Error occurred while running Solver. at flow 3 lbm/sec");
  EXPECT_TRUE(std::filesystem::is_empty(r.folder.Path()));  // no results file
}

TEST_F(RunDriverTest, SetupOnlyPreparesAndTransfersWithoutSolving) {
  r.AssignedPressures();
  int transfers = 0;
  r.env.sc.Run.Services.TransferLegResultsToPipes = [&](SolverContext&) { ++transfers; };
  Run(RunMode::SetupOnly);
  EXPECT_EQ(r.solutions, 0);
  EXPECT_EQ(transfers, 1);
  EXPECT_EQ(r.env.sc.LegCount(), 1);
}

}  // namespace
}  // namespace korvi::testing
