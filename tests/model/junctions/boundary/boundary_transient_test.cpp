// Time-dependent data of the tank, assigned flow and assigned pressure: the
// tables and events, the check against the steady value before an
// extended-time run, and the text of the Model Data window.

#include <gtest/gtest.h>

#include <stdexcept>

#include "common/rawdata/raw_data_set.h"
#include "common/text/display_text.h"
#include "model/junctions/boundary/boundary_test_env.h"

namespace korvi::testing {
namespace {

class BoundaryTransient : public ::testing::Test {
 protected:
  void SetUp() override { env.jctx.Run.AnalysisType = 0; }
  BoundaryEnv env;
};

TEST_F(BoundaryTransient, TablesEventsAndFlags) {
  CJctFlowKnown& f = *env.Make(JctTypeNum::FlowKnown, 1, {-2}).JFlowKnown();
  EXPECT_EQ(f.EventParameter(1), -1);
  EXPECT_EQ(f.EventValueUnits(0), "None");
  EXPECT_EQ(f.TransientData(1)->XUnits, "seconds");
  EXPECT_THROW(f.EventParameter(2), std::out_of_range);
  for (float t : {0.0f, 5.0f, 10.0f}) f.AddTransientData(0, t, t);
  f.AddTransientData(0, 5.0f, 99.0f);
  f.AddTransientData(0, -1.0f, 7.0f);
  const CRawDataSet& d = *f.TransientData(0);
  EXPECT_EQ(d.YValue(1, 1), 7.0f);
  EXPECT_EQ(d.YValue(4, 1), 99.0f);  // after the old point at 5
  EXPECT_EQ(d.XValue(5), 10.0f);
  f.SetRepeatTransient(0, 1);
  EXPECT_TRUE(f.RepeatTransient(0));
  f.SetTransientSpecialCondition(-1);
  EXPECT_EQ(f.TransientSpecialCondition(), -1);
  CJctTank& t = *env.Make(JctTypeNum::Tank, 2, {3}).JTank();
  t.SetTransientSpecialCondition(-1);
  EXPECT_EQ(t.TransientSpecialCondition(), 0);
  // A shared table is one table.
  t.SetTransientData(1, f.TransientDataRef(0));
  f.AddTransientData(0, 20.0f, 1.0f);
  EXPECT_EQ(t.TransientData(1)->NumDataPoints(), 6);
  f.ClearAllTransientData(1, true);
  EXPECT_EQ(f.TransientData(1), nullptr);
}

TEST_F(BoundaryTransient, FirstValueAgainstTheSteadyFlow) {
  CJctCommon& j = env.Make(JctTypeNum::FlowKnown, 1, {-2});
  CJctFlowKnown& f = *j.JFlowKnown();
  f.SetFlow(10.0f);
  f.FlowUnits = "lbm/sec";
  f.AddTransientData(0, 0.0f, 10.005f);
  f.AddTransientData(0, 5.0f, 20.0f);
  std::string message = "old";
  EXPECT_TRUE(f.SteadyTransientConsistent(j, message));
  EXPECT_EQ(message, "");

  f.ClearAllTransientData(0, false);
  f.AddTransientData(0, 0.0f, 10.02f);
  EXPECT_FALSE(f.SteadyTransientConsistent(j, message));
  EXPECT_EQ(message, "Inconsistent input.\r\n\r\nSteady-state flow is " + FormatSingleForDisplay(10.0f, true) +
                         ".\r\nInitial transient flow is " + FormatSingleForDisplay(10.02f, true) + ".");

  // The first value is read at the run's start time.
  env.jctx.TransientStartTime = 5.0f;
  f.AddTransientData(0, 5.0f, 10.0f);
  EXPECT_TRUE(f.SteadyTransientConsistent(j, message));
}

TEST_F(BoundaryTransient, PercentValuesClosedJunctionsAndRepeats) {
  CJctCommon& j = env.Make(JctTypeNum::FlowKnown, 1, {-2});
  CJctFlowKnown& f = *j.JFlowKnown();
  f.FlowUnits = "lbm/sec";
  f.SetPctDependentValues(1);
  f.AddTransientData(0, 0.0f, 50.0f);
  std::string message;
  EXPECT_FALSE(f.SteadyTransientConsistent(j, message));
  EXPECT_EQ(message, "Inconsistent input.\r\n\r\nInitial transient flow percentage should be 100%, but is specified as " +
                         FormatSingleForDisplay(50.0f, true) + "%.");

  j.SetSpecialCondition(1);
  f.ClearAllTransientData(0, false);
  f.AddTransientData(0, 0.0f, 0.0f);
  EXPECT_FALSE(f.SteadyTransientConsistent(j, message));
  EXPECT_EQ(message.rfind("The junction is closed (using a Special Condition) and the transient is specified as a", 0),
            0u);
  f.SetPctDependentValues(0);
  EXPECT_TRUE(f.SteadyTransientConsistent(j, message));

  // A steady 0 against 0.0001: the signs differ.
  f.ClearAllTransientData(0, false);
  f.AddTransientData(0, 0.0f, 0.0001f);
  EXPECT_FALSE(f.SteadyTransientConsistent(j, message));

  CJctCommon& pj = env.Make(JctTypeNum::PressureKnown, 2, {3});
  CJctPressureKnown& p = *pj.JPresKnown();
  p.Pressure = 5.0f;
  p.PressureUnits = "psia";
  p.AddTransientData(0, 0.0f, 5.0f);
  p.AddTransientData(0, 1.0f, 5.00001f);
  p.SetRepeatTransient(0, -1);
  EXPECT_TRUE(p.SteadyTransientConsistent(pj, message));
  p.AddTransientData(0, 2.0f, 5.001f);
  EXPECT_FALSE(p.SteadyTransientConsistent(pj, message));
  EXPECT_EQ(message.rfind("The first transient is specified to repeat, but the first and last data points are different.",
                          0),
            0u);
  // Ignored transient data and steady analyses pass.
  p.SetTransientSpecialCondition(1);
  EXPECT_TRUE(p.SteadyTransientConsistent(pj, message));
  EXPECT_EQ(message, "");
  env.jctx.Run.AnalysisType = 1;
  message = "kept";
  p.SetTransientSpecialCondition(0);
  EXPECT_TRUE(p.SteadyTransientConsistent(pj, message));
  EXPECT_EQ(message, "kept");
}

TEST_F(BoundaryTransient, TankComparesTheQuantityOfItsModel) {
  CJctCommon& j = env.Make(JctTypeNum::Tank, 1, {2});
  CJctTank& t = *j.JTank();
  t.TankType = 2;
  t.TransientModel = 3;
  t.PressureMax = 40.0f;
  t.PressureMaxUnits = "psia";
  t.AddTransientData(0, 0.0f, 30.0f);
  std::string message;
  EXPECT_FALSE(t.SteadyTransientConsistent(j, message));
  EXPECT_EQ(message, "Inconsistent input.\r\n\r\nSteady-state relief pressure is 40.\r\nInitial transient relief "
                     "pressure is 30.");
  t.TransientModel = 0;  // tables that drive nothing are not checked
  message = "x";
  EXPECT_TRUE(t.SteadyTransientConsistent(j, message));
  EXPECT_EQ(message, "x");
}

TEST_F(BoundaryTransient, TextOfTheModelDataWindow) {
  CJctCommon& j = env.Make(JctTypeNum::FlowKnown, 7, {-3});
  j.SetName("Supply");
  CJctFlowKnown& f = *j.JFlowKnown();
  EXPECT_EQ(f.GetTransientTextData(), "");
  f.FlowUnits = "lbm/sec";
  f.SetAbsoluteTime(2);
  f.SetEventParameter(0, 1);
  f.SetEventFirstObject(0, 3);
  f.SetEventFirstLocation(0, 1);
  f.SetEventOperator(0, 0);
  f.SetEventValue(0, 120.0f);
  f.SetEventValueUnits(0, "psia");
  f.AddTransientData(0, 0.0f, 10.0f);
  f.AddTransientData(0, 5.0f, 20.0f);
  f.SetRepeatTransient(0, -1);
  f.AddTransientData(1, 0.0f, 4.0f);  // one point: does not vary
  EXPECT_EQ(f.GetTransientTextData(),
            "J7 (Supply) Transient Data:\r\n"
            "\tFirst Event of Cyclic Dual Event Transient Data\r\n"
            "\tEvent Parameter: Pressure Static at Pipe\r\n"
            "\tEvent Location: Pipe 3 inlet\r\n"
            "\tEvent Criteria: Greater Than 120 psia\r\n"
            "\tTime\tMass Flow Rate (lbm/sec)\r\n"
            "\t0\t10\r\n"
            "\t5\t20\r\n"
            "\tRepeat data at end");

  // Sequential events with both tables: a blank line before the second.
  f.SetAbsoluteTime(3);
  f.SetRepeatTransient(0, 1);  // repeats, but only -1 writes the line
  f.AddTransientData(1, 1.0f, 8.0f);
  f.SetEventParameter(1, 15);
  f.SetEventFirstObject(1, 4);
  f.SetEventFirstLocation(1, 1);
  f.SetEventSecondObject(1, 5);
  f.SetEventSecondLocation(1, 2);
  const std::string text = f.GetTransientTextData();
  EXPECT_NE(text.find("\r\n\r\n\tSecond Event of Sequential Dual Event Transient Data"), std::string::npos);
  EXPECT_NE(text.find("\tEvent First Location: Pipe 4 inlet\r\n\tEvent Second Location: Pipe 5 outlet"),
            std::string::npos);
  EXPECT_EQ(text.find("Repeat data at end"), std::string::npos);
}

}  // namespace
}  // namespace korvi::testing
