// Relaxation, negative junction flow and pipe elevation checks, and the
// extreme scan of extended-time output histories.

#include <gtest/gtest.h>

#include "common/support/sentinels.h"
#include "model/junctions/jct_catalogue.h"
#include "output/driver/checks/check_test_env.h"
#include "output/driver/checks/flow_direction_checks.h"
#include "output/driver/checks/output_history.h"
#include "output/driver/checks/design_alert_checks.h"

namespace korvi::testing {
namespace {

struct FlowChecks : ::testing::Test, CheckTestEnv {};

TEST_F(FlowChecks, RelaxationNotAboveTheRelativeToleranceWarns) {
  struct Case {
    int16_t presType, flowType;
    float presRelax, presTol, flowRelax, flowTol;
    size_t lines;
  };
  const Case cases[] = {
      {0, 0, 0.001f, 0.01f, 0.001f, 0.01f, 0},  // absolute tolerances: never
      {1, 0, 0.01f, 0.01f, 0.5f, 0.01f, 1},     // equality warns
      {2, 3, 0.0101f, 0.01f, 0.5f, 0.6f, 1},    // just above: none; flow below: one
      {3, 1, 0.001f, 0.01f, 0.001f, 0.01f, 2},
  };
  for (const Case& c : cases) {
    sink = RecordingSink();
    solver.SolutionControl.PresTolType = c.presType;
    solver.SolutionControl.FlowTolType = c.flowType;
    solver.Tol.PresRelaxationSolver = c.presRelax;
    solver.Tol.PresRelTolSolver = c.presTol;
    solver.Tol.FlowRelaxationSolver = c.flowRelax;
    solver.Tol.FlowRelTolSolver = c.flowTol;
    AddRelaxationWarnings(env);
    ASSERT_EQ(sink.warnings.size(), c.lines);
    EXPECT_EQ(sink.level, c.lines > 0 ? 4 : 0);
  }
  EXPECT_EQ(sink.warnings[0],
            "***CRITICAL WARNING*** Setting relaxation lower than relative pressure tolerance gives unreliable "
            "results.");
  EXPECT_NE(sink.warnings[1].find("relative flow tolerance"), std::string::npos);
}

TEST_F(FlowChecks, PipeShorterThanItsElevationChange) {
  auto pipe = [this](int16_t number, float rise) {
    CPipe& p = AddSolvedPipe(number, 0.0f, 0.5f);
    p.AddLengthSegment(100.0f, rise);  // 100 ft long, from elevation 0
    p.UpstreamJctLabel = 7;
    p.DownstreamJctLabel = 8;
  };
  pipe(5, 100.2f);
  pipe(3, 100.05f);  // within the limit of 100.1 ft
  pipe(4, -100.2f);
  AddPipeElevationCautions(env);
  ASSERT_EQ(sink.warnings.size(), 2u);
  EXPECT_NE(sink.warnings[1].find("Pipe 4 length"), std::string::npos);
  EXPECT_EQ(sink.warnings[0],
            "***CAUTION*** Pipe 5 length is shorter than the elevation change (between Junction 7 and 8).");
  EXPECT_EQ(sink.level, 2);
}

TEST_F(FlowChecks, NegativeFlowThroughAValveButNeverThroughATank) {
  AddJct(JctTypeNum::Tank, 1);
  CJctCommon& v = AddJct(JctTypeNum::Valve, 2);
  AddJct(JctTypeNum::Tank, 3);
  AddJct(JctTypeNum::ControlValve, 4);
  AddJct(JctTypeNum::Tank, 5);
  v.SetName("");
  Link(1, 1, 2, -0.5);
  Link(2, 2, 3, -0.5);
  Link(3, 3, 4, -0.5);
  Link(4, 4, 5, -0.5);
  AddNegativeFlowCautions(env);
  ASSERT_EQ(sink.warnings.size(), 1u);
  EXPECT_EQ(sink.warnings[0], "***CAUTION*** Flow is negative through Junction 2. Loss factors may be in error.");
  EXPECT_EQ(sink.level, 2);

  // A pressure drop control valve is judged like a valve; a flow of 0 is not negative.
  sink = RecordingSink();
  jq.pdcv.insert(4);
  pipes.Pipe(1)->OutputFlowPipe = 0.0;
  pipes.Pipe(2)->OutputFlowPipe = 0.0;
  AddNegativeFlowCautions(env);
  ASSERT_EQ(sink.warnings.size(), 1u);
  EXPECT_NE(sink.warnings[0].find("Junction 4 (Control Valve)"), std::string::npos);
}

struct Histories : ::testing::Test, CheckTestEnv {
  OutputHistory h;
  Histories() {
    env.TransientStepCount = 10;
    env.TransientSaveInterval = 4;
    h.Create(7, 7, 0, 10);
  }
};

TEST_F(Histories, StepsResolveAndOnlySavedStepsAreScanned) {
  int32_t first = -1, last = -1;
  ResolveHistorySteps(env, first, last);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 10);
  int32_t a = 5, b = 2;
  ResolveHistorySteps(env, a, b);
  EXPECT_EQ(b, 5);

  h.At(7, 0) = 1.0;
  h.At(7, 4) = 3.0;
  h.At(7, 8) = -2.0;
  h.At(7, 10) = 99.0;  // not a saved step: never read
  h.At(7, 5) = -99.0;
  first = last = -1;
  const OutputLimits l = FindOutputLimitTimes(env, h, 2, 7, first, last);
  EXPECT_TRUE(l.Found);
  EXPECT_DOUBLE_EQ(l.Largest, 3.0);
  EXPECT_EQ(l.LargestTime, "40");
  EXPECT_DOUBLE_EQ(l.Smallest, -2.0);
  EXPECT_EQ(l.SmallestTime, "80");
}

TEST_F(Histories, EarliestStepOfAnExtremeAndMarkersSkipped) {
  h.At(7, 0) = UndefinedValue(UndefinedKind::NoSolution);
  h.At(7, 4) = 5.0;
  h.At(7, 8) = 5.0;
  int32_t first = -1, last = -1;
  OutputLimits l = FindOutputLimitTimes(env, h, 2, 7, first, last);
  EXPECT_DOUBLE_EQ(l.Smallest, 5.0);  // the marker is not the smallest value
  EXPECT_EQ(l.SmallestTime, "40");
  EXPECT_EQ(l.LargestTime, "40");

  h.At(7, 4) = h.At(7, 8) = UndefinedValue(UndefinedKind::NotApplicable);
  first = last = -1;
  l = FindOutputLimitTimes(env, h, 2, 7, first, last);
  EXPECT_FALSE(l.Found);
  EXPECT_DOUBLE_EQ(l.Largest, UndefinedValue(UndefinedKind::NotApplicable));
}

}  // namespace
}  // namespace korvi::testing

namespace korvi::testing {
namespace {

// An extended-time run of 10 steps saved every 4: the checks judge the
// extremes over steps 0, 4 and 8 read back from the results file.
struct ExtendedRun : ::testing::Test, CheckTestEnv {
  FakeReader file;
  ExtendedRun() {
    scenarios.AnalysisType = 0;
    scenarios.TransientOutput = &file;
    file.scenario = 1;
    solver.AnalysisType = 0;
    env.TransientStepCount = 10;
    env.TransientSaveInterval = 4;
    AddJct(JctTypeNum::Tank, 1);
    AddJct(JctTypeNum::Valve, 2);
    AddJct(JctTypeNum::Tank, 3);
    Link(10, 1, 2, 5.0);
    Link(11, 2, 3, 5.0);
  }
};

TEST_F(ExtendedRun, DesignAlertNamesTheTimeOfItsExtremeOverTheSavedSteps) {
  const float flows[11] = {3, 3, 3, 3, 5, 3, 100, 3, 6, 3, 99};  // steps 6 and 10 are not saved
  for (int32_t step = 0; step <= 10; ++step) file.values[{0, 1, 4, step}] = flows[step];
  file.values[{0, 1, 4, 0}] = static_cast<float>(NoSolutionValue());  // a marker never exceeds an alert
  pipes.Pipe(1)->AddDesignLimit(4, 2, 5.5f, "lbm/sec");
  pipes.Pipe(1)->AddDesignLimit(4, 1, 2.0f, "lbm/sec");
  CheckPipeDesignAlerts(env);
  ASSERT_EQ(sink.warnings.size(), 2u);
  EXPECT_EQ(sink.warnings[1], "Mass Flow Rate is above the maximum design alert of 5.5 lbm/sec at Pipe 10(80 seconds)");
  EXPECT_EQ(sink.level, 3);
}

}  // namespace
}  // namespace korvi::testing

namespace korvi::testing {
namespace {

TEST_F(ExtendedRun, NegativeFlowAtOneSavedStepGivesItsTime) {
  for (int32_t step = 0; step <= 10; ++step) file.values[{1, 2, 29, step}] = 1.0f;
  file.values[{1, 2, 29, 4}] = -0.1f;
  file.values[{1, 2, 29, 8}] = -0.1f;  // the same smallest value later: the earlier time stays
  file.values[{1, 2, 29, 6}] = -5.0f;  // not saved
  AddNegativeFlowCautions(env);
  ASSERT_EQ(sink.warnings.size(), 1u);
  EXPECT_EQ(sink.warnings[0],
            "***CAUTION*** Flow is negative through Junction 2 (Valve). Loss factors may be in error. (40 seconds)");
}

}  // namespace
}  // namespace korvi::testing
