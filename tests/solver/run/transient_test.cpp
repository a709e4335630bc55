// Extended-time steps: junction tables (repeat folding, event-relative time,
// relative values), the next-step set-up, events and the accumulated totals.

#include <gtest/gtest.h>

#include <memory>

#include "common/rawdata/raw_data_set.h"
#include "model/junctions/boundary/jct_flow_known.h"
#include "model/junctions/boundary/jct_pressure_known.h"
#include "model/junctions/boundary/jct_tank.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/valves/jct_three_way_valve.h"
#include "model/pipes/pipe.h"
#include "solver/run/pre_run_checks.h"
#include "solver/run/run_services.h"
#include "solver/run/run_status.h"
#include "solver/run/transient_events.h"
#include "solver/run/transient_junction_data.h"
#include "solver/run/transient_totals.h"
#include "tests/solver/network/network_test_env.h"

namespace korvi::testing {
namespace {

namespace T = JctTypeNum;

std::unique_ptr<CRawDataSet> Table(NetEnv& env, const std::vector<std::pair<float, float>>& points,
                                   const char* yUnits = "psia") {
  auto t = std::make_unique<CRawDataSet>();
  t->XUnits = "seconds";
  t->SetYUnits(1, yUnits);
  for (auto [x, y] : points) t->AddXYData(x, y, 1, CRawDataSet::kAppendPoint);
  t->SetupArraysInSolverUnits(env.fittingUnits);
  return t;
}

//! An assigned pressure whose type object defines event \p k and a table;
//! the junction's solver set-up copies them.
void DefineEvent(NetEnv& env, CJctCommon& j, int16_t absoluteTime, int16_t k, int16_t parameter, int16_t op,
                 float value, const char* units, int16_t firstObject = 0, int16_t location = 1) {
  auto& t = *j.JPresKnown();
  t.Pressure = 100.0f;
  t.PressureUnits = "psia";
  t.Temperature = 60.0f;
  t.TemperatureUnits = "deg. F";
  t.JctHasEvents = true;
  t.SetTransientExists(true);
  t.SetTransientSpecialCondition(0);
  t.SetAbsoluteTime(absoluteTime);
  t.SetEventParameter(k, parameter);
  t.SetEventOperator(k, op);
  t.SetEventValue(k, value);
  t.SetEventValueUnits(k, units);
  t.SetEventFirstObject(k, firstObject);
  t.SetEventFirstLocation(k, location);
  (void)env;
}

void SolverSetUp(CJctCommon& j) {
  int32_t type = 0;
  bool clear = true;
  j.SetupInitialSolverData(type, clear);
}

class TransientTest : public ::testing::Test {
 protected:
  NetEnv env;
  void SetUp() override {
    env.sc.AnalysisType = 0;
    env.sc.Run.TransientTimeStep = 1.0f;
    env.sc.Run.TransientStopTime = 100.0f;
  }
  // Assigned pressure 1 - pipe 1 - assigned pressure 2.
  void TwoPressures() {
    env.J(T::PressureKnown, 1);
    env.J(T::PressureKnown, 2);
    env.P(1, 1, 2);
  }
};

TEST(RepeatFolding, FoldsIntoTheTableSpanMeasuredFromZero) {
  NetEnv env;
  auto t = Table(env, {{0, 1}, {10, 1}});
  EXPECT_FLOAT_EQ(FoldRepeatTime(25.0f, *t), 5.0f);
  EXPECT_FLOAT_EQ(FoldRepeatTime(10.0f, *t), 10.0f);
  EXPECT_FLOAT_EQ(FoldRepeatTime(20.0f, *t), 0.0f);
  EXPECT_FLOAT_EQ(FoldRepeatTime(30.0f, *t), 10.0f);
  auto late = Table(env, {{5, 1}, {15, 1}});
  EXPECT_FLOAT_EQ(FoldRepeatTime(12.0f, *late), 7.0f);
}

TEST_F(TransientTest, TableValuesAbsoluteRelativeRepeatingAndEventRelative) {
  TwoPressures();
  CJctCommon& j = env.Jct(1);
  auto table = Table(env, {{0, 100}, {10, 200}});
  j.TransientData0 = table.get();
  j.TransientExists = true;
  j.StartIndex = 1;
  EXPECT_DOUBLE_EQ(InterpolateJunctionTransientValue(env.sc, 1, 5.0f, 50.0), 150.0);
  // Repeating: 25 s reads the 5 s value.
  j.RepeatTransient(0);
  // Relative values scale the steady value.
  j.PctDependentValues = 1;
  auto half = Table(env, {{0, 0.5f}, {10, 0.5f}}, "None");
  j.TransientData0 = half.get();
  EXPECT_DOUBLE_EQ(InterpolateJunctionTransientValue(env.sc, 1, 3.0f, 10.0), 5.0);
  j.PctDependentValues = 0;
  j.TransientData0 = table.get();
  // Before its first event an event-started junction reads its steady value.
  j.AbsoluteTime = 1;
  j.TransEventFlag = 0;
  EXPECT_DOUBLE_EQ(InterpolateJunctionTransientValue(env.sc, 1, 5.0f, 42.0), 42.0);
  j.TransEventFlag = 1;
  j.EventStartTime = 4.0f;
  EXPECT_DOUBLE_EQ(InterpolateJunctionTransientValue(env.sc, 1, 9.0f, 42.0), 150.0);
  // Without a varying table: the steady value.
  j.TransientExists = false;
  EXPECT_DOUBLE_EQ(InterpolateJunctionTransientValue(env.sc, 1, 9.0f, 42.0), 42.0);
  // Read beyond its end within the run: reported as extrapolated.
  j.TransientExists = true;
  j.AbsoluteTime = 0;
  j.TransientDataExtrapolated = false;
  EXPECT_DOUBLE_EQ(InterpolateJunctionTransientValue(env.sc, 1, 20.0f, 42.0), 200.0);
  EXPECT_TRUE(j.TransientDataExtrapolated);
}

TEST_F(TransientTest, AssignedPressureFollowsItsTableStepByStep) {
  TwoPressures();
  CJctCommon& j = env.Jct(1);
  CJctPressureKnown& pk = *j.JPresKnown();
  pk.SetTransientExists(true);
  pk.PressureSteady = 100.0f;
  auto table = Table(env, {{0, 100}, {4, 140}});
  j.TransientData0 = table.get();
  j.TransientExists = true;
  j.StartIndex = 1;
  for (int32_t step = 0; step < 4; ++step) {
    ApplyTransientJunctionData(env.sc, static_cast<float>(step), step, 0);
    EXPECT_FLOAT_EQ(pk.PressureSolver, 100.0f + 10.0f * (step + 1)) << step;
    EXPECT_DOUBLE_EQ(j.OutputPressureStag, pk.PressureSolver);
  }
}

TEST_F(TransientTest, RepeatingTableReadAtTwentyFiveSecondsGivesItsFiveSecondValue) {
  TwoPressures();
  CJctCommon& j = env.Jct(1);
  CJctPressureKnown& pk = *j.JPresKnown();
  pk.SetTransientExists(true);
  pk.SetRepeatTransient(0, 1);
  auto table = Table(env, {{0, 100}, {5, 150}, {10, 100}});
  // Time-started table that repeats, as the solver set-up leaves it.
  DefineEvent(env, j, 0, 0, -1, -1, 0.0f, "seconds");
  SolverSetUp(j);
  j.TransientData0 = table.get();
  j.TransientExists = true;
  pk.SetTransientExists(true);  // the set-up looked at the type's own (empty) table
  ASSERT_TRUE(j.RepeatTransient(0));
  EXPECT_DOUBLE_EQ(InterpolateJunctionTransientValue(env.sc, 1, 25.0f, 0.0), 150.0);
  ApplyTransientJunctionData(env.sc, 24.0f, 24, 0);
  EXPECT_FLOAT_EQ(pk.PressureSolver, 150.0f);
}

TEST_F(TransientTest, AssignedFlowReachingZeroClosesAndReopens) {
  env.J(T::FlowKnown, 1);
  env.J(T::PressureKnown, 2);
  env.P(1, 1, 2);
  CJctCommon& j = env.Jct(1);
  CJctFlowKnown& fk = *j.JFlowKnown();
  fk.SetTransientExists(true);
  fk.SteadyFlow = 4.0f;
  auto table = Table(env, {{0, 4}, {1, 0}, {2, 0}, {3, 4}}, "lbm/sec");
  j.TransientData0 = table.get();
  j.TransientExists = true;
  j.StartIndex = 1;
  j.FlowJct = 4.0f;
  ApplyTransientJunctionData(env.sc, 0.0f, 0, 0);
  EXPECT_EQ(j.SpecialConditionSolver, 1);
  EXPECT_EQ(j.SpecialConditionForTimeStep, 1);
  ApplyTransientJunctionData(env.sc, 2.0f, 2, 0);
  EXPECT_EQ(j.SpecialConditionSolver, 0);
  EXPECT_FLOAT_EQ(j.FlowJct, 4.0f);
}

TEST_F(TransientTest, CheckValveClosingGetsStatusAndMessageAtTheNextTime) {
  TwoPressures();
  CJctCommon& cv = env.J(T::CheckValve, 3);
  env.P(2, 2, 3);
  env.sc.Run.Services.CheckValveMustChange = [](SolverContext&, int16_t j) { return j == 3; };
  ApplyTransientJunctionData(env.sc, 4.0f, 4, 0);
  EXPECT_EQ(cv.SpecificJunctionType()->ValveState(), 1);
  EXPECT_EQ(cv.ModelStatus, 5);
  ASSERT_EQ(cv.NumTransientMessages, 1);
  EXPECT_NE(cv.TransientMessages(1).find("closed on reverse flow"), std::string::npos);
  EXPECT_FLOAT_EQ(cv.TransientMessageTime(1), 5.0f);
}

TEST_F(TransientTest, TimeEventsStartStrictlyAfterOrAtTheirValue) {
  struct Case {
    int16_t op;
    int expectedStart;
  };
  for (const Case c : {Case{0, 11}, Case{1, 10}}) {
    NetEnv local;
    local.sc.AnalysisType = 0;
    local.J(T::PressureKnown, 1);
    local.J(T::PressureKnown, 2);
    local.P(1, 1, 2);
    CJctCommon& j = local.Jct(1);
    DefineEvent(local, j, 1, 0, 0, c.op, 10.0f, "seconds");
    SolverSetUp(j);
    auto table = Table(local, {{0, 100}, {10, 200}});
    j.TransientData0 = table.get();
    ASSERT_EQ(j.TransEventFlag, 0);
    int started = -1;
    for (int t = 8; t <= 12 && started < 0; ++t) {
      ProcessAllJunctionEvents(local.sc, static_cast<float>(t));
      if (j.TransEventFlag == 1) started = t;
    }
    EXPECT_EQ(started, c.expectedStart) << c.op;
    EXPECT_FLOAT_EQ(j.TimeLastEvent, static_cast<float>(c.expectedStart));
    ASSERT_EQ(j.NumTransientMessages, 1);
    EXPECT_NE(j.TransientMessages(1).find("first event started"), std::string::npos);
    // A single event never starts again.
    ProcessAllJunctionEvents(local.sc, 20.0f);
    EXPECT_EQ(j.NumTransientMessages, 1);
  }
}

TEST_F(TransientTest, VelocityEventComparesAtTheNamedPipeEnd) {
  TwoPressures();
  CJctCommon& j = env.Jct(1);
  DefineEvent(env, j, 1, 0, 22, 0, 20.0f, "feet/sec", 1, 2);
  SolverSetUp(j);
  auto table = Table(env, {{0, 100}, {10, 200}});
  j.TransientData0 = table.get();
  CPipe& p = env.Pipe(1);
  const double area = p.AreaSqFeet();
  ASSERT_GT(area, 0.0);
  p.SetOutputRhoStatic(2, 0.5);
  p.OutputFlowPipe = 0.5 * 10.0 * area;  // 10 ft/s at the outlet
  ProcessAllJunctionEvents(env.sc, 1.0f);
  EXPECT_EQ(j.TransEventFlag, 0);
  p.OutputFlowPipe = 0.5 * 25.0 * area;  // 25 ft/s
  ProcessAllJunctionEvents(env.sc, 2.0f);
  EXPECT_EQ(j.TransEventFlag, 1);
  EXPECT_NEAR(*EventPresentValue(env.sc, 1, 0, 2.0f), 25.0, 1e-9);
}

TEST_F(TransientTest, StartedTableIsEnteredWhereItMeetsThePresentValue) {
  TwoPressures();
  CJctCommon& j = env.Jct(1);
  DefineEvent(env, j, 1, 0, 0, 1, 5.0f, "seconds");
  SolverSetUp(j);
  auto falling = Table(env, {{0, 100}, {6, 40}});
  j.TransientData0 = falling.get();
  j.JPresKnown()->PressureSolver = 70.0f;  // met at 3 s of the table
  ProcessAllJunctionEvents(env.sc, 5.0f);
  ASSERT_EQ(j.TransEventFlag, 1);
  EXPECT_NEAR(j.EventStartTime, 2.0f, 1e-5f);
  // A table that starts at the present value is entered at its start.
  NetEnv other;
  other.J(T::PressureKnown, 1);
  other.J(T::PressureKnown, 2);
  other.P(1, 1, 2);
  CJctCommon& k = other.Jct(1);
  DefineEvent(other, k, 1, 0, 0, 1, 5.0f, "seconds");
  SolverSetUp(k);
  k.TransientData0 = falling.get();
  k.JPresKnown()->PressureSolver = 100.0f;
  ProcessAllJunctionEvents(other.sc, 5.0f);
  EXPECT_FLOAT_EQ(k.EventStartTime, 5.0f);
}

TEST_F(TransientTest, VolumetricFlowAndSprayOutflowHaveValues) {
  env.J(T::PressureKnown, 1);
  env.J(T::Spray, 2);
  env.P(1, 1, 2);
  CPipe& p = env.Pipe(1);
  p.OutputFlowPipe = 3.0;
  p.SetOutputRhoStatic(1, 0.25);
  CJctCommon& j = env.Jct(1);
  env.messages.SetDefaultAnswer(msg::ResultOk);  // the trigger values' units are not at issue here
  DefineEvent(env, j, 2, 0, 4, 0, 1.0f, "ft3/sec", 1, 1);
  DefineEvent(env, j, 2, 1, 19, 0, 1.0f, "lbm/sec", 2, 1);
  SolverSetUp(j);
  EXPECT_DOUBLE_EQ(*EventPresentValue(env.sc, 1, 0, 1.0f), 12.0);
  EXPECT_DOUBLE_EQ(*EventPresentValue(env.sc, 1, 1, 1.0f), 3.0);
}

TEST_F(TransientTest, ComparisonCodes) {
  EXPECT_TRUE(CompareEventValue(11.0, 10.0, 0));
  EXPECT_FALSE(CompareEventValue(10.0, 10.0, 0));
  EXPECT_TRUE(CompareEventValue(10.0, 10.0, 1));
  EXPECT_TRUE(CompareEventValue(10.0, 10.0, 2));
  EXPECT_TRUE(CompareEventValue(9.0, 10.0, 3));
  EXPECT_FALSE(CompareEventValue(10.0, 10.0, 4));
  EXPECT_TRUE(CompareEventValue(0.6, 1.0, 5));
  EXPECT_FALSE(CompareEventValue(0.5, 1.0, 5));  // a tie goes to the even state
  EXPECT_FALSE(CompareEventValue(1.0, 1.0, 9));
}

TEST_F(TransientTest, EventCheckListsDeletedObjectsAndTriggersWithoutValue) {
  TwoPressures();
  CJctCommon& j = env.Jct(1);
  DefineEvent(env, j, 2, 0, 2, 0, 50.0f, "psia", 77, 1);   // deleted pipe 77
  DefineEvent(env, j, 2, 1, 5, 0, 1.0f, "feet", 1, 1);     // HGL at a pipe: no value to compare
  SolverSetUp(j);
  std::vector<RunInfoList> shown;
  env.sc.Run.Services.ShowInfo = [&](const RunInfoList& l) {
    shown.push_back(l);
    return true;
  };
  EXPECT_FALSE(CheckTransientEventReferences(env.sc));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Caption, "Invalid Events");
  ASSERT_EQ(shown[0].Lines.size(), 2u);
  EXPECT_EQ(shown[0].Lines[0], "The first event for Junction " + j.NumberAndName(false, 1, false) +
                                   " was based on Pipe 77, which does not exist.");
  EXPECT_NE(shown[0].Lines[1].find("The second event for Junction 1"), std::string::npos);
  EXPECT_NE(shown[0].Lines[1].find("no value to compare"), std::string::npos);
  // A time-started junction is not examined.
  j.AbsoluteTime = 0;
  EXPECT_TRUE(CheckTransientEventReferences(env.sc));
}

TEST_F(TransientTest, ThreeStepsOfTwoSecondsAtFiveLbmPerSecondTotalThirtyLbm) {
  TwoPressures();
  CJctCommon& tw = env.J(T::ThreeWayValve, 3);
  env.P(2, 2, 3);
  env.sc.Run.TransientTimeStep = 2.0f;
  env.Pipe(1).OutputFlowPipe = 5.0;
  std::vector<std::vector<int32_t>> asked;
  env.sc.Run.Services.ResultValues = [&](int32_t kind, int16_t param, const std::vector<int32_t>& rows,
                                         std::vector<double>& values) {
    if (kind == 3) asked.push_back(rows);
    for (int32_t r : rows) values.push_back(kind == 1 && param == 29 && r == 2 ? -1e30 : (r < 0 ? 2.0 : 1.0));
    return true;
  };
  for (int i = 0; i < 3; ++i) AccumulateTransientTotals(env.sc);
  EXPECT_DOUBLE_EQ(env.Pipe(1).OutputFlowAccPipe, 30.0);
  EXPECT_DOUBLE_EQ(env.Jct(1).OutputMassFlowAcc, 6.0);
  EXPECT_DOUBLE_EQ(env.Jct(1).OutputMassFlowThruAcc, 6.0);
  EXPECT_DOUBLE_EQ(env.Jct(2).OutputMassFlowThruAcc, 0.0);  // undefined through flow is skipped
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked[0], (std::vector<int32_t>{3, -3}));
  EXPECT_FLOAT_EQ(tw.JThreeWayValve()->OutputMassFlowAcc1, 6.0f);
  EXPECT_FLOAT_EQ(tw.JThreeWayValve()->OutputMassFlowAcc2, 12.0f);
}

TEST_F(TransientTest, SmallRatesAccumulateInDoublePrecision) {
  env.J(T::Compressor, 1);
  env.J(T::PressureKnown, 2);
  env.P(1, 1, 2);
  env.sc.Run.TransientTimeStep = 1.0f;
  env.sc.Run.Services.ResultValues = [](int32_t kind, int16_t param, const std::vector<int32_t>& rows,
                                        std::vector<double>& values) {
    for (std::size_t i = 0; i < rows.size(); ++i) values.push_back(kind == 2 && param == 1 ? 1e-4 : 0.0);
    return true;
  };
  // One million steps of 1e-4: a single-precision sum drifts far from 100.
  for (int i = 0; i < 1000000; ++i) AccumulateTransientTotals(env.sc);
  EXPECT_NEAR(env.Jct(1).JCompressor()->OutputVolFlowAcc, 100.0f, 1e-3f);
}

TEST_F(TransientTest, ClosedFiniteTankPressureHeldWithinItsLimits) {
  CJctTank& t = *env.J(T::Tank, 1).JTank();
  env.J(T::PressureKnown, 2);
  env.P(1, 1, 2);
  env.sc.Run.TransientControl.DifferenceMethod = 1;
  t.TankType = 2;
  t.PressureMaxSolver = 50.0f;
  t.PressureMinSolver = -1.0f;
  t.SurfacePressureSolver = 60.0f;
  ClampTankSurfacePressures(env.sc, 0);
  EXPECT_FLOAT_EQ(t.SurfacePressureSolver, 50.0f);
  EXPECT_DOUBLE_EQ(env.Jct(1).OutputPressureStag, 50.0);
  t.PressureMinSolver = 55.0f;
  ClampTankSurfacePressures(env.sc, 0);
  EXPECT_FLOAT_EQ(t.SurfacePressureSolver, 55.0f);
  t.TankType = 1;
  t.SurfacePressureSolver = 70.0f;
  ClampTankSurfacePressures(env.sc, 0);
  EXPECT_FLOAT_EQ(t.SurfacePressureSolver, 70.0f);  // an open tank is never clamped
}

}  // namespace
}  // namespace korvi::testing
