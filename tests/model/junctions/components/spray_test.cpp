// The spray discharge junction type: record, per-pipe values, CdA values,
// checks, copying, solver set-up, goal seek and control, global changes,
// and the consistency check of its transient input with its messages.

#include <gtest/gtest.h>

#include <string>

#include "common/rawdata/raw_data_set.h"
#include "model/junctions/components/jct_spray.h"
#include "model/junctions/jct_catalogue.h"
#include "tests/model/junctions/jct_data_test_env.h"

namespace korvi::testing {
namespace {

struct SprayFixture : ::testing::Test {
  JctDataEnv env;
  CJctSpray& Of(CJctCommon& j) { return *j.JSpray(); }
};

TEST_F(SprayFixture, RecordOfANewSprayAndItsRoundTrip) {
  CJctCommon& j = env.Add(JctTypeNum::Spray, 1);
  CJctSpray& a = Of(j);
  EXPECT_EQ(a.BuildJctTypeData(true), ",0,0,1,None,1,None,-1,1,5,0,0,0,0,0,0,None,0,1,1,1,None,0,None,None,0,None");

  a.NumJctTypePipes = 2;
  a.SetK_In(1, 0.5f);
  a.SetK_Out(2, 1.5f);
  a.SetElevationDelta(2, -3.0f);
  a.ElevationDeltaUnitsValue = "feet";
  a.SprayType = 1;
  a.SpargerHoles = 12;
  a.AddConstraint("Set, A");
  a.SetRestrictedAreaUnits("inches2");
  a.SetRestrictedArea(3.0f);
  a.AbsoluteTimeValue = 2;
  a.SetRepeatTransient(1, true);
  a.Event(1).Parameter = 16;
  a.Event(1).ValueUnits = "psid";
  a.AddTransientData(0, 0.0f, 100.0f);
  a.AddTransientData(0, 10.0f, 50.0f);
  const std::string text = a.BuildJctTypeData(false);

  CJctSpray& b = Of(env.Add(JctTypeNum::Spray, 2));
  b.NumJctTypePipes = 2;
  b.AddConstraint("Kept");
  int32_t pos = 2;  // just past the leading comma
  int16_t err = 0;
  b.ParseJctTypeData(text, pos, 0, false, 2, err, 0.0f);
  EXPECT_EQ(b.ConstraintName(1), "Kept");  // reading appends to the list
  EXPECT_EQ(b.ConstraintName(2), "Set, A");
  b.RemoveConstraint("", 1);
  EXPECT_EQ(b.BuildJctTypeData(false), text);
  EXPECT_EQ(b.TransientData(0)->NumDataPoints(), 2);
  EXPECT_TRUE(b.RepeatTransient(1));
  EXPECT_NEAR(b.RestrictedAreaSqFt, 3.0f / 144.0f, 1e-7);

  // A record ending after the elevation delta units keeps the rest.
  CJctSpray& c = Of(env.Add(JctTypeNum::Spray, 3));
  pos = 2;
  c.ParseJctTypeData(",0,3,0,feet,1,None,-1,1,2,4,5,0,None,0,1,0,2,psig,0,None,None", pos, 0, true, 2, err, 0.0f);
  EXPECT_EQ(err, 1);
  EXPECT_EQ(c.PressureType, 1);
  EXPECT_EQ(c.CurveFitConstant(0), 0.0f);
  EXPECT_EQ(c.NumCurveFitConsts, 2);
  EXPECT_EQ(c.ExitPressureType, 1);  // a head exit pressure is not given
  EXPECT_EQ(c.ExitPressure, 0.0f);
  EXPECT_EQ(c.ExitPressureUnits, "None");
  EXPECT_EQ(c.RestrictedAreaSqFt, -1.0f);
}

TEST_F(SprayFixture, PipeValuesFollowThePipeList) {
  CJctSpray& s = Of(env.Add(JctTypeNum::Spray, 1));
  struct Case {
    int16_t from, to;
    float expected[4];
  };
  const Case cases[] = {
      {1, 4, {2, 3, 4, 1}}, {4, 1, {4, 1, 2, 3}}, {2, 3, {1, 3, 2, 4}}, {0, 3, {1, 2, 0, 4}}, {3, 0, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + "->" + std::to_string(c.to));
    s.NumJctTypePipes = 4;
    for (int16_t i = 1; i <= 4; ++i) s.SetK_In(i, static_cast<float>(i));
    s.ShiftPipeValues(c.from, c.to);
    for (int16_t i = 1; i <= 4; ++i) EXPECT_EQ(s.K_In(i), c.expected[i - 1]);
  }
  s.NumJctTypePipes = 2;
  EXPECT_EQ(s.K_In(3), 0.0f);
  s.SetK_In(3, 9.0f);
  s.NumJctTypePipes = 4;
  EXPECT_EQ(s.K_In(3), 3.0f);
}

TEST_F(SprayFixture, CdAValues) {
  CJctSpray& s = Of(env.Add(JctTypeNum::Spray, 1));
  s.FlowArea = 0.01f;
  s.FlowAreaUnits = "feet2";
  s.LossValueData = 0.6f;
  EXPECT_FLOAT_EQ(s.SprayCdA(), 0.006f);
  s.SprayType = 1;
  s.SpargerHoles = 10;
  EXPECT_FLOAT_EQ(s.SprayCdA(), 0.06f);
  s.SpargerHoles = 1;
  s.LossValueData = 1.0f;
  s.FlowUnits = "ft3/sec";
  s.PressureUnits = "psid";
  EXPECT_NEAR(s.SprinklerCdA(), 0.0820458f, 2e-7);
}

TEST_F(SprayFixture, SolverSetUpAndChecks) {
  CJctCommon& j = env.Add(JctTypeNum::Spray, 1);
  CJctSpray& s = Of(j);
  s.FlowArea = 2.0f;
  s.FlowAreaUnits = "inches2";
  s.LossValueData = 0.8f;
  int32_t steady = 1;
  s.SetupInitialSolverData(steady);
  EXPECT_NEAR(s.SteadyCdA, 2.0 / 144.0 * 0.8, 1e-7);
  EXPECT_FLOAT_EQ(s.CdASolver, static_cast<float>(s.SteadyCdA));
  EXPECT_EQ(s.SpargerHolesSolver, 1.0f);

  s.LossTypeValue = 1;
  j.SetSpecialCondition(1);
  int32_t extended = 0;
  s.SetupInitialSolverData(extended);
  EXPECT_EQ(s.SteadyCdA, 0.0);
  EXPECT_EQ(s.LastCdA, 0.0);

  s.LossTypeValue = 0;
  s.ExitPressureUnits = "psia";
  s.ExitTemperatureUnits = "deg. F";
  s.FlowAreaUnits = "None";
  EXPECT_FALSE(s.JctConnectionsOK(j));
  EXPECT_FALSE(s.JctPropertiesOK(j, false));
  int16_t line = 0;
  std::string text;
  s.GetPropertyDefinedString(line, 0, true, text);
  EXPECT_EQ(text, "Pipe Connections");
  s.GetPropertyDefinedString(line, 0, true, text);
  EXPECT_EQ(text, "Flow Area");
}

TEST_F(SprayFixture, GoalSeekOnAZeroLossValueExplainsItself) {
  CJctCommon& j = env.Add(JctTypeNum::Spray, 4);
  CJctSpray& s = Of(j);
  s.FlowArea = 3.0f;
  s.FlowAreaUnits = "feet2";
  s.LossValueData = 0.0f;
  int32_t type = 2;
  int16_t area = 0;
  std::string units;
  float solver = -1.0f;
  EXPECT_EQ(s.GetSolverValueInUserUnits(type, area, units, solver), 0.0f);
  ASSERT_EQ(env.jctx.RunMessages.Count(), 1);
  EXPECT_EQ(env.jctx.RunMessages.Messages[0].Text, CJctSpray::kZeroLossAreaMessage);
  EXPECT_EQ(env.jctx.RunMessages.Messages[0].JctNumber, 4);
  bool noReset = false;
  s.TransferSolverValuesToUser(type, area, noReset);
  EXPECT_EQ(s.FlowArea, 3.0f);

  // With a loss value the area follows; holes are rounded and at least 1.
  s.LossValueData = 0.5f;
  float value = 0.25f;
  s.TransferXTSAndGSCValuesToSolver(type, area, value);
  s.TransferSolverValuesToUser(type, area, noReset);
  EXPECT_FLOAT_EQ(s.FlowArea, 0.25f);
  int16_t holes = 3;
  for (auto [solved, expected] : {std::pair{2.6f, 3}, std::pair{0.4f, 1}}) {
    s.TransferXTSAndGSCValuesToSolver(type, holes, solved);
    s.TransferSolverValuesToUser(type, holes, noReset);
    EXPECT_EQ(s.SpargerHoles, expected);
  }
  int16_t cda = 5;
  s.TransferSolverValuesToUser(type, cda, noReset);
  EXPECT_EQ(s.RestrictedArea(), 0.0f);
  EXPECT_EQ(j.CdASolver(false), -1.0);
}

TEST_F(SprayFixture, GlobalChanges) {
  CJctSpray& s = Of(env.Add(JctTypeNum::Spray, 1));
  s.LossTypeValue = 1;
  EXPECT_EQ(s.ChangeJctSpecificParams(1601, 1, 1.0f, 0, ""), 3);
  EXPECT_EQ(s.ChangeJctSpecificParams(1600, 1, 0.0f, 0, ""), 0);
  s.LossTypeValue = 0;
  EXPECT_EQ(s.ChangeJctSpecificParams(1600, 1, 0.0f, 0, ""), 4);
  EXPECT_EQ(s.ChangeJctSpecificParams(1602, 11, 0.0f, 3, ""), 3);
  s.ExitPressureUnits = "psig";
  EXPECT_EQ(s.ChangeJctSpecificParams(1603, 1, -5.0f, 0, ""), 0);
  EXPECT_EQ(s.ChangeJctSpecificParams(1605, 1, 1.0f, 0, ""), 2);
}

// ---------------------------------------------------------------- transient consistency

struct Consistency {
  bool closed;
  int16_t pct;
  int16_t lossType;
  float initial;
  const char* message;  // empty: consistent
};

TEST_F(SprayFixture, InconsistencyMessages) {
  const Consistency cases[] = {
      {true, 1, 0, 50.0f,
       "Inconsistent input.\r\n\r\nSteady-state valve state is closed.\r\nInitial transient CdA percentage should be "
       "0%."},
      {true, 1, 1, 50.0f,
       "Inconsistent input.\r\n\r\nSteady-state valve state is closed.\r\nInitial transient Sprinkler K percentage "
       "should be 0%."},
      {false, 1, 0, 99.8f,
       "Inconsistent input.\r\n\r\nInitial transient CdA percentage should be 100%, but is specified as 99.8%."},
      {false, 1, 1, 50.0f,
       "Inconsistent input.\r\n\r\nInitial transient Sprinkler K percentage should be 100%, but is specified as 50%."},
      {false, 1, 3, 50.0f, "Inconsistent input.\r\n\r\n"},
      {false, 1, 0, 99.95f, ""},
      {true, 0, 0, 5.0f,
       "Inconsistent input.\r\n\r\nSteady-state valve state is closed.\r\nInitial transient CdA is 5."},
      {true, 0, 3, 5.0f, "Inconsistent input.\r\n\r\nSteady-state valve state is closed."},
      {false, 0, 0, 3.0f, "Inconsistent input.\r\n\r\nSteady-state CdA is 1 inches2.\r\nInitial transient CdA is 3."},
      {false, 0, 1, 8.0f,
       "Inconsistent input.\r\n\r\nSteady-state Sprinkler K is 0.5 gpm per square root of psid.\r\nInitial transient "
       "Sprinkler K is 8."},
      {true, 1, 0, 0.0f,
       "The spray is closed (using a Special Condition) and the transient is specified as a percentage of "
       "steady-state. Since the steady-state condition is closed the steady-state is undefined. This operation is "
       "not allowed.\r\n\r\nIt is recommended that you change the transient to use Absolute Values."},
  };
  int16_t number = 1;
  for (const Consistency& c : cases) {
    SCOPED_TRACE(c.message);
    CJctCommon& j = env.Add(JctTypeNum::Spray, number++);
    CJctSpray& s = Of(j);
    if (c.closed) j.SetSpecialCondition(1);
    s.PctDependentValuesValue = c.pct;
    s.LossTypeValue = c.lossType;
    s.FlowArea = 2.0f;
    s.FlowAreaUnits = "inches2";
    s.LossValueData = 0.5f;
    s.FlowUnits = "gpm";
    s.PressureUnits = "psid";
    s.AddTransientData(0, 0.0f, c.initial);
    s.AddTransientData(0, 10.0f, 7.0f);
    std::string message = "untouched";
    const bool ok = s.SteadyTransientConsistent(j, message);
    EXPECT_EQ(ok, std::string(c.message).empty());
    EXPECT_EQ(message, c.message);
  }
}

TEST_F(SprayFixture, RepeatingTableWithinAndOutsideItsTolerance) {
  struct Repeat {
    int16_t table;
    float first, last;
    bool ok;
  };
  const Repeat cases[] = {
      {0, 10.0f, 10.00005f, true}, {0, 10.0f, 10.001f, false}, {0, 10.0f, -10.0f, false},
      {0, 0.0f, 0.0f, true},       {1, 10.0f, 10.00005f, true}, {1, 10.0f, 10.001f, false},
  };
  int16_t number = 1;
  for (const Repeat& c : cases) {
    SCOPED_TRACE(std::to_string(c.table) + ": " + std::to_string(c.first) + " " + std::to_string(c.last));
    CJctCommon& j = env.Add(JctTypeNum::Spray, number++);
    CJctSpray& s = Of(j);
    s.PctDependentValuesValue = 0;
    // An absolute sprinkler K of 10 is the steady value; a resistance curve
    // has the steady value 0.
    s.LossTypeValue = c.first == 0.0f ? int16_t{3} : int16_t{1};
    s.LossValueData = 10.0f;
    s.AbsoluteTimeValue = 2;
    if (c.table == 0) {
      s.AddTransientData(0, 0.0f, c.first);
      s.AddTransientData(0, 5.0f, 3.0f);
      s.AddTransientData(0, 20.0f, c.last);
    } else {
      s.AddTransientData(0, 0.0f, 10.0f);
      s.AddTransientData(0, 5.0f, 10.0f);
      s.AddTransientData(1, 0.0f, c.first);
      s.AddTransientData(1, 20.0f, c.last);
    }
    s.SetRepeatTransient(c.table, true);
    std::string message;
    EXPECT_EQ(s.SteadyTransientConsistent(j, message), c.ok);
    if (!c.ok) {
      const std::string which = c.table == 0 ? "first" : "second";
      EXPECT_EQ(message.substr(0, message.find("\r\n")),
                "The " + which + " transient is specified to repeat, but the first and last data points are different.");
      EXPECT_NE(message.find("\r\n\r\nThe first data point is 10.\r\nThe last data point is "), std::string::npos);
    }
  }
  // A steady-state analysis skips the check.
  CJctCommon& j = env.Add(JctTypeNum::Spray, 99);
  Of(j).AddTransientData(0, 0.0f, 50.0f);
  std::string message = "untouched";
  EXPECT_TRUE(Of(j).SteadyTransientConsistent(j, message, 1));
  EXPECT_EQ(message, "untouched");
}

TEST_F(SprayFixture, TransientText) {
  CJctCommon& j = env.Add(JctTypeNum::Spray, 5);
  CJctSpray& s = Of(j);
  EXPECT_EQ(s.GetTransientTextData(j), "");
  s.AbsoluteTimeValue = 2;
  s.AddTransientData(1, 0.0f, 100.0f);
  s.AddTransientData(1, 10.0f, 50.0f);
  s.Event(1).Parameter = 16;
  s.Event(1).FirstObject = 3;
  s.Event(1).FirstLocation = 1;
  s.Event(1).SecondObject = 5;
  s.Event(1).SecondLocation = 2;
  s.Event(0).FirstLocation = 2;
  const std::string text = s.GetTransientTextData(j);
  EXPECT_NE(text.find("\r\n\tEvent First Location: Pipe 3 inlet\r\n\tEvent Second Location: Pipe 5 outlet"),
            std::string::npos);
  EXPECT_NE(text.find("\r\n\tTime\t CdA (Percent of Steady Value)\r\n\t0\t100\r\n\t10\t50"), std::string::npos);
}

TEST_F(SprayFixture, PopUpCompactAndFull) {
  CJctCommon& j = env.Add(JctTypeNum::Spray, 1);
  CJctSpray& s = Of(j);
  s.SprayType = 1;
  s.SpargerHoles = 6;
  s.LossValueData = 0.6f;
  s.ExitPressure = 14.7f;
  s.ExitPressureUnits = "psia";
  OneBased<std::string> lines = s.FillJctTypePopUp(0, j);
  const std::vector<std::string> compact = {"Cd= 0.6", "Exit Pressure/HGL= 14.7 psia", "Number of Sparger Holes= 6",
                                            "Optimization Level= None", "# Constraints= 0"};
  ASSERT_EQ(s.NumJctTypePopUpLines, static_cast<int16_t>(compact.size()));
  for (size_t i = 0; i < compact.size(); ++i) EXPECT_EQ(lines[i + 1], compact[i]);
  lines = s.FillJctTypePopUp(2, j);
  const std::vector<std::string> full = {"Special Condition: None", "Cd= 0.6", "Exit Pressure/HGL= 14.7 psia",
                                         "Exit Temperature= Unspecified", "Flow Area= Unspecified",
                                         "Number of Sparger Holes= 6", "K Factor Data", "Pipe Elevation Deltas",
                                         "CdA= Unspecified", "Optimization Level= None", "# Constraints= 0"};
  ASSERT_EQ(s.NumJctTypePopUpLines, static_cast<int16_t>(full.size()));
  for (size_t i = 0; i < full.size(); ++i) EXPECT_EQ(lines[i + 1], full[i]);
}

TEST_F(SprayFixture, StartOfTheTransient) {
  CPipe& pipe = env.AddPipe(5);
  pipe.OutputFlowPipe = -2.0;  // flowing against the pipe's direction
  CJctCommon& j = env.Add(JctTypeNum::Spray, 1);
  j.AddPipe(-5, false, false);
  CJctSpray& s = Of(j);
  s.RSpray = 0.5f;
  s.ExitPressureSolver = 14.7f;
  s.SetupTransientData();
  ASSERT_LT(j.PipeIndexSigned(1), 0);  // the pipe points away from the spray
  EXPECT_DOUBLE_EQ(s.ExitFlowrate, 2.0);  // flow into the spray counts positive
  EXPECT_NEAR(s.TransientJctPressure, 4.0 * 0.5 + 14.7, 1e-5);
  j.SetSpecialCondition(1);
  s.SetupTransientData();
  EXPECT_EQ(s.ExitFlowrate, 0.0);
}

}  // namespace
}  // namespace korvi::testing
