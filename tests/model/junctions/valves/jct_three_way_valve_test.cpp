// Three-way valves: the opening moves the split pipes' Cv in a run, the
// special condition follows the Cv values, records, copies, checks, goal
// seek transfers and the global edit copy-back.

#include <gtest/gtest.h>

#include "common/rawdata/raw_data_set.h"
#include "model/junctions/valves/jct_three_way_valve.h"
#include "platform/grid.h"
#include "tests/model/junctions/valves/valve_test_env.h"

namespace korvi::testing {
namespace {

//! Opening table: pipe #1 opens (Cv 0 to 40), pipe #2 closes (60 to 0).
void FillTable(CJctThreeWayValve& v) {
  v.AddOpenPct(0.0f, 0.0f, 0.0f, 60.0f, 3.0f);
  v.AddOpenPct(50.0f, 20.0f, 1.5f, 30.0f, 1.5f);
  v.AddOpenPct(100.0f, 40.0f, 3.0f, 0.0f, 0.0f);
}

TEST(ThreeWayValveSolver, OpeningMovesTheSolverCv) {
  ValveEnv env;
  CJctCommon& j = env.AddJct(JctTypeNum::ThreeWayValve, 1);
  CJctThreeWayValve& v = ValveEnv::Type<CJctThreeWayValve>(j);
  FillTable(v);
  v.PctOpen = 30.0f;
  v.SetCv1(12.0f);
  v.SetCv2(42.0f);
  int32_t steady = 1;
  v.SetupInitialSolverData(steady);
  EXPECT_FLOAT_EQ(v.PctOpenSolver, 30.0f);

  v.SetSolverLossValue(30.0);
  EXPECT_FLOAT_EQ(v.Cv1Solver, 12.0f);
  EXPECT_FLOAT_EQ(v.Cv2Solver, 42.0f);

  // Goal seek hands a fraction; the opening and both Cv follow.
  int32_t gsc = 2;
  int16_t param = 0;
  float fraction = 0.6f;
  v.TransferXTSAndGSCValuesToSolver(gsc, param, fraction);
  EXPECT_NEAR(v.PctOpenSolver, 60.0f, 1e-4);
  EXPECT_NEAR(v.Cv1Solver, 24.0f, 1e-4);
  EXPECT_NEAR(v.Cv2Solver, 24.0f, 1e-4);
  std::string units;
  float solverValue = 0.0f;
  EXPECT_NEAR(v.GetSolverValueInUserUnits(gsc, param, units, solverValue), 60.0f, 1e-4);
  EXPECT_EQ(units, "Percent");
  EXPECT_NEAR(solverValue, 0.6f, 1e-6);

  // The found opening becomes the user's, and the reset gives it back.
  bool reset = false;
  v.TransferSolverValuesToUser(gsc, param, reset);
  EXPECT_NEAR(v.PctOpen, 60.0f, 1e-4);
  reset = true;
  v.TransferSolverValuesToUser(gsc, param, reset);
  EXPECT_FLOAT_EQ(v.PctOpen, 30.0f);

  // At the end of the table the closing pipe reaches 0 (never below).
  v.SetSolverLossValue(110.0);
  EXPECT_FLOAT_EQ(v.Cv2Solver, 0.0f);
  EXPECT_NEAR(v.Cv1Solver, 44.0f, 1e-4);
}

TEST(ThreeWayValveSolver, SpecialConditionFromCvAndSetUp) {
  ValveEnv env;
  CJctCommon& j = env.AddJct(JctTypeNum::ThreeWayValve, 1);
  CJctThreeWayValve& v = ValveEnv::Type<CJctThreeWayValve>(j);
  struct Case {
    float cv1, cv2;
    int16_t sc;
  };
  for (const Case c : {Case{0, 0, 1}, Case{-1, 0, 4}, Case{0.0001f, 3, 0}, Case{0, 5, 3}}) {
    v.SetCv1(c.cv1);
    v.SetCv2(c.cv2);
    v.UpdateSpecialConditionFromCv();
    EXPECT_EQ(j.SpecialCondition(), c.sc) << c.cv1 << " " << c.cv2;
  }
  j.SetSpecialCondition(3);
  v.SetCv1(40.0f);
  int32_t steady = 1;
  v.SetupInitialSolverData(steady);
  EXPECT_FLOAT_EQ(v.SteadyCV1, 0.0f);
  EXPECT_FLOAT_EQ(v.K1Solver, -1.0f);
  EXPECT_FLOAT_EQ(v.Cv1Solver, 0.0f);
}

TEST(ThreeWayValveRecord, RoundTripAndCopyKeepEveryField) {
  ValveEnv env;
  CJctCommon& ja = env.AddJct(JctTypeNum::ThreeWayValve, 1);
  CJctThreeWayValve& a = ValveEnv::Type<CJctThreeWayValve>(ja);
  FillTable(a);
  a.AddLossMultiplier(0.5f, 1.2f, 3.0f);
  a.PctOpen = 40.0f;
  a.SetCv1(16.0f);
  a.SetCv2(0.0f);
  a.SetOptimizeFlag(2);
  a.AddConstraint("A, B");
  a.SetTransientSpecialCondition(1);
  a.Transient().SetRepeatTransient(1, -1);
  a.Transient().AbsoluteTime = 1;
  a.Transient().SetEventParameter(0, 3);
  a.Transient().SetEventValue(0, 2.0f);
  a.Transient().SetEventValueUnits(0, "lbm/sec");
  a.AddTransientData(0, 0.0f, 40.0f);
  a.AddTransientData(0, 5.0f, 70.0f);
  const std::string part = a.BuildJctTypeData(false);

  CJctCommon& jb = env.AddJct(JctTypeNum::ThreeWayValve, 2);
  CJctThreeWayValve& b = ValveEnv::Type<CJctThreeWayValve>(jb);
  ReadTypePart(b, part);
  EXPECT_EQ(b.BuildJctTypeData(false), part);
  EXPECT_EQ(jb.SpecialCondition(), 4);
  EXPECT_EQ(b.ConstraintName(1), "A, B");

  // A copy (window edits, duplicates) keeps every field.
  CJctCommon& jc = env.AddJct(JctTypeNum::ThreeWayValve, 3);
  CJctThreeWayValve& c = ValveEnv::Type<CJctThreeWayValve>(jc);
  c.CopyJctTypeFrom(ja, 0);
  EXPECT_EQ(c.BuildJctTypeData(false), part);
  EXPECT_EQ(jc.SpecialCondition(), 4);
  ja.SpecificJunctionType()->CopyJctTypeFrom(jc, 0);  // and back
  EXPECT_EQ(a.BuildJctTypeData(false), part);

  // The component comparison keeps only the tables.
  EXPECT_EQ(a.RemoveNonCustomData(",1,2,3,4,5"), ",,,,4,5");
}

TEST(ThreeWayValveChecks, ConnectionsAndValues) {
  ValveEnv env;
  env.AddPipe(1, 0.5f);
  env.AddPipe(2, 0.5f);
  CJctCommon& j = env.AddJct(JctTypeNum::ThreeWayValve, 1);
  CJctThreeWayValve& v = ValveEnv::Type<CJctThreeWayValve>(j);
  j.AddPipe(1, false, false);
  j.AddPipe(-2, false, false);
  EXPECT_FALSE(v.JctConnectionsOK(j));
  EXPECT_EQ(v.NumJctTypePipes, 2);
  EXPECT_FALSE(v.JctPropertiesOK(j, false));
  int16_t n = -1;
  std::string s;
  v.GetPropertyDefinedString(n, 0, true, s);
  EXPECT_EQ(n, 4);
  v.PctOpen = 50.0f;
  v.SetCv1(0.0f);
  v.SetCv2(10.0f);
  v.JctConnectionsOK(j);
  EXPECT_TRUE(v.JctPropertiesOK(j, false));
}

TEST(ThreeWayValveChange, OpeningByParameterRecomputesCv) {
  ValveEnv env;
  CJctCommon& j = env.AddJct(JctTypeNum::ThreeWayValve, 1);
  CJctThreeWayValve& v = ValveEnv::Type<CJctThreeWayValve>(j);
  FillTable(v);
  v.PctOpen = 20.0f;
  EXPECT_EQ(v.ChangeJctSpecificParams(2700, 1, 75.0f, 0, ""), 0);
  EXPECT_FLOAT_EQ(v.PctOpen, 75.0f);
  EXPECT_FLOAT_EQ(v.Cv1(), 30.0f);
  EXPECT_FLOAT_EQ(v.Cv2(), 15.0f);
  EXPECT_EQ(v.ChangeJctSpecificParams(2700, 1, -5.0f, 0, ""), 4);
  EXPECT_FLOAT_EQ(v.PctOpen, 75.0f);
  EXPECT_EQ(v.ChangeJctSpecificParams(4, 11, 0.0f, 1, ""), 4);
  EXPECT_EQ(v.ChangeJctSpecificParams(4, 11, 0.0f, 3, ""), 0);
}

TEST(ThreeWayValveTransient, ClosedSplitPipeAgainstTheFirstOpening) {
  ValveEnv env;
  env.jctx.Run.AnalysisType = 0;
  CJctCommon& j = env.AddJct(JctTypeNum::ThreeWayValve, 1);
  CJctThreeWayValve& v = ValveEnv::Type<CJctThreeWayValve>(j);
  j.SetSpecialCondition(4);
  std::string msg;
  v.AddTransientData(0, 0.0f, 99.95f);
  v.AddTransientData(0, 10.0f, 50.0f);
  EXPECT_TRUE(v.SteadyTransientConsistent(j, msg));
  v.ClearAllTransientData(0, false);
  v.AddTransientData(0, 0.0f, 99.0f);
  v.AddTransientData(0, 10.0f, 50.0f);
  EXPECT_FALSE(v.SteadyTransientConsistent(j, msg));
  EXPECT_EQ(msg,
            "Inconsistent input.\r\n\r\nSteady-state split flow pipe #2 is closed.\r\nInitial transient open "
            "percentage is 99.");
}

}  // namespace
}  // namespace korvi::testing

namespace korvi::testing {
namespace {

TEST(ThreeWayValveGrid, TickedOpeningTakesTheTableCvAndItsSpecialCondition) {
  ValveEnv env;
  CJctCommon& js = env.AddJct(JctTypeNum::ThreeWayValve, 1);
  CJctThreeWayValve& source = ValveEnv::Type<CJctThreeWayValve>(js);
  source.PctOpen = 70.0f;
  source.AddConstraint("Source set");
  CJctCommon& jt = env.AddJct(JctTypeNum::ThreeWayValve, 2);
  CJctThreeWayValve& target = ValveEnv::Type<CJctThreeWayValve>(jt);
  FillTable(target);
  target.AddConstraint("Own set");
  jt.SetSpecialCondition(1);

  Grid grid;
  grid.SetCols(5);
  grid.SetRows(3);
  const int32_t codes[] = {102, 107, 103};
  for (int32_t r = 0; r < 3; ++r) grid.SetRowData(r, codes[r]);
  grid.SetCellChecked(0, 1, gridcheck::Checked);
  grid.SetCellChecked(1, 1, gridcheck::Checked);  // the list row replaces whatever its action
  EXPECT_FALSE(target.CopyJctTypeDataFromGrid(js, grid));
  EXPECT_FLOAT_EQ(target.PctOpen, 70.0f);
  EXPECT_FLOAT_EQ(target.Cv1(), 28.0f);
  EXPECT_FLOAT_EQ(target.Cv2(), 18.0f);
  EXPECT_EQ(jt.SpecialCondition(), 0);
  ASSERT_EQ(target.NumConstraints(), 1);
  EXPECT_EQ(target.ConstraintName(1), "Source set");
}

}  // namespace
}  // namespace korvi::testing
