// Control valves: set points in internal units, records and their older
// forms, copies, the fully open pressure drop, failure records, goal seek
// transfers, checks and the transient consistency test.

#include <gtest/gtest.h>

#include "common/rawdata/raw_data_set.h"
#include "common/text/not_specified.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "tests/model/junctions/valves/valve_test_env.h"

namespace korvi::testing {
namespace {

struct SetPointCase {
  int16_t valveType;
  float value;
  const char* units;
  float pressureSolver;
  float flowSolver;
};

class ControlValveSetPoint : public ::testing::TestWithParam<SetPointCase> {};

TEST_P(ControlValveSetPoint, InInternalUnits) {
  const SetPointCase c = GetParam();
  ValveEnv env;
  const float atm = env.conv.AtmosphericPressurePsia();
  CJctControlValve& v = ValveEnv::Type<CJctControlValve>(env.AddJct(JctTypeNum::ControlValve, 1));
  v.ValveType = c.valveType;
  v.ControlValue = c.value;
  v.ControlUnits = c.units;
  int32_t steady = 1;
  v.SetupInitialSolverData(steady);
  if (c.valveType == 2) {
    EXPECT_NEAR(v.FlowControlSteady, c.flowSolver, 1e-4);
    EXPECT_FLOAT_EQ(v.FlowControlSolver, v.FlowControlSteady);
  } else {
    const float expected = c.pressureSolver < 0.0f ? c.value + atm : c.pressureSolver;
    EXPECT_NEAR(v.PressureControlSteady, expected, 1e-3);
    EXPECT_FLOAT_EQ(v.PressureControlSolver, v.PressureControlSteady);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ControlValveSetPoint,
    ::testing::Values(SetPointCase{0, 100.0f, "psia", 100.0f, 0.0f},
                      SetPointCase{0, 50.0f, "psig", -1.0f, 0.0f},  // gauge: plus the atmosphere
                      SetPointCase{1, 35.0f, "psig", -1.0f, 0.0f},
                      SetPointCase{2, 3600.0f, "lbm/hr", 0.0f, 1.0f},
                      SetPointCase{2, 2.5f, "lbm/sec", 0.0f, 2.5f},
                      SetPointCase{2, 1.0f, "kg/sec", 0.0f, 2.2046226f},
                      SetPointCase{3, 5.0f, "psid", 5.0f, 0.0f}));

TEST(ControlValveSetPoint, WithoutUnitsNothingIsConverted) {
  ValveEnv env;
  CJctControlValve& v = ValveEnv::Type<CJctControlValve>(env.AddJct(JctTypeNum::ControlValve, 1));
  v.PressureControlSteady = 42.0f;
  v.ControlValue = 100.0f;
  int32_t steady = 1;
  v.SetupInitialSolverData(steady);
  EXPECT_FLOAT_EQ(v.PressureControlSteady, 42.0f);
}

TEST(ControlValveRecord, RoundTripKeepsEveryField) {
  ValveEnv env;
  CJctCommon& ja = env.AddJct(JctTypeNum::ControlValve, 1);
  CJctControlValve& a = ValveEnv::Type<CJctControlValve>(ja);
  EXPECT_EQ(a.LossType(), -1);
  EXPECT_TRUE(a.AlwaysControl);
  a.ValveType = 1;
  a.Stagnation = 0;
  a.ControlValue = 80.0f;
  a.ControlUnits = "psig";
  a.RemoteJct = 7;
  a.AlwaysControl = false;
  a.UseDefaultFailureAction = true;
  a.FailureActionInlet = 1;
  a.FailureActionOutlet = 0;
  a.SetLossType(0);
  a.FullOpenLoss = 150.0f;
  a.FullOpenXt = 0.72f;
  a.AddOpenPct(0.0f, 0.0f, 0.0f, 0.6f);
  a.AddOpenPct(100.0f, 150.0f, 12.0f, 0.72f);
  a.SetOptimizeFlag(5);
  a.CVListName = "List, 1";
  a.SetLinkData(2);
  a.AddConstraint("CV set");
  a.JctCostDBDesc = "NA";
  a.SetTransientSpecialCondition(1);
  a.SetPctDependentValues(1);
  a.SetAbsoluteTime(2);
  a.SetRepeatTransient(0, true);
  a.Transient().SetEventParameter(0, 1);
  a.Transient().SetEventOperator(0, 2);
  a.Transient().SetEventValue(0, 25.0f);
  a.Transient().SetEventValueUnits(0, "psia");
  a.Transient().SetEventFirstObject(0, 4);
  a.Transient().SetEventFirstLocation(0, 2);
  a.AddTransientData(0, 0.0f, 100.0f);
  a.AddTransientData(0, 10.0f, 90.0f);
  a.FD = 0.5f;
  a.FL = 0.9f;
  a.SetIDUnits("inches");
  a.SetID(2.0f);
  EXPECT_NEAR(a.IDSolver, 2.0f * 0.08333333f, 1e-6);
  const std::string part = a.BuildJctTypeData(false);

  CJctCommon& jb = env.AddJct(JctTypeNum::ControlValve, 2);
  CJctControlValve& b = ValveEnv::Type<CJctControlValve>(jb);
  ReadTypePart(b, part);
  EXPECT_EQ(b.BuildJctTypeData(false), part);
  EXPECT_EQ(b.CVListName, "List, 1");
  EXPECT_EQ(b.TransientData(0)->NumDataPoints(), 2);

  const std::string custom = a.BuildJctTypeData(true);
  CJctControlValve& c = ValveEnv::Type<CJctControlValve>(env.AddJct(JctTypeNum::ControlValve, 3));
  ReadTypePart(c, custom, 2, true);
  EXPECT_EQ(c.BuildJctTypeData(true), custom);

  // A copy keeps every field.
  CJctControlValve& d = ValveEnv::Type<CJctControlValve>(env.AddJct(JctTypeNum::ControlValve, 4));
  d.CopyJctTypeFrom(ja, 0);
  EXPECT_EQ(d.BuildJctTypeData(false), part);
}

TEST(ControlValveRecord, OlderFormsAreConverted) {
  ValveEnv env;
  CJctControlValve& a = ValveEnv::Type<CJctControlValve>(env.AddJct(JctTypeNum::ControlValve, 1));
  a.ValveType = 1;
  a.FailureActionInlet = 0;
  a.FailureActionOutlet = 1;  // the defaults of a PSV are 1 and 0
  a.SetLossType(0);           // a Cv valve without a Cv
  CJctControlValve& b = ValveEnv::Type<CJctControlValve>(env.AddJct(JctTypeNum::ControlValve, 2));
  ReadTypePart(b, a.BuildJctTypeData(false));
  EXPECT_EQ(b.FailureActionInlet, 1);
  EXPECT_EQ(b.FailureActionOutlet, 0);
  EXPECT_EQ(b.LossType(), -1);

  // An older closed type: a FCV that closed on failure.
  a.ValveType = 2;
  a.ClosedType = 0;
  CJctControlValve& c = ValveEnv::Type<CJctControlValve>(env.AddJct(JctTypeNum::ControlValve, 3));
  ReadTypePart(c, a.BuildJctTypeData(false));
  EXPECT_FALSE(c.AlwaysControl);
  EXPECT_TRUE(c.UseDefaultFailureAction);
  EXPECT_EQ(c.FailureActionInlet, 0);
  EXPECT_EQ(c.FailureActionOutlet, 0);
  EXPECT_EQ(c.ClosedType, -2);

  // A set point kind 0 clears the set point; a 2.0 file ends after the
  // full-open loss.
  a.ClosedType = -2;
  a.ControlType = 0;
  a.ControlValue = 60.0f;
  a.ControlUnits = "psia";
  a.AddOpenPct(50.0f, 10.0f, 1.0f, 0.7f);
  CJctControlValve& d = ValveEnv::Type<CJctControlValve>(env.AddJct(JctTypeNum::ControlValve, 4));
  ReadTypePart(d, a.BuildJctTypeData(false), 2, false, 2.0f);
  EXPECT_EQ(d.ControlType, 1);
  EXPECT_EQ(d.ControlUnits, "None");
  EXPECT_EQ(d.OpenPctInfo()->NumDataPoints(), 0);
}

TEST(ControlValveSolver, FullOpenPressureDrop) {
  ValveEnv env;
  CPipe& p1 = env.AddPipe(1, 0.5f);
  env.AddPipe(2, 0.5f);
  CJctCommon& j = env.AddJct(JctTypeNum::ControlValve, 1);
  j.AddPipe(1, false, false);
  j.AddPipe(-2, false, false);
  CJctControlValve& v = ValveEnv::Type<CJctControlValve>(j);

  // A pressure drop valve's fully open drop is its set drop.
  v.ValveType = 3;
  v.ControlValue = 5.0f;
  v.ControlUnits = "psid";
  EXPECT_NEAR(v.GetFullOpenDP(2.0), 5.0, 1e-6);

  // A K valve: the velocity head of the flow in pipe 1 times K.
  v.ValveType = 0;
  v.SetLossType(1);
  v.FullOpenLoss = 4.0f;
  p1.SetOutputRhoStatic(2, 0.5);
  const double area = p1.Area(3);
  ASSERT_GT(area, 0.0);
  const double vel = 2.0 / 0.5 / area;
  EXPECT_NEAR(v.GetFullOpenDP(2.0), vel * vel * 0.5 * 4.0 / 2.0 * 0.0002158399718807119, 1e-9);
  EXPECT_FLOAT_EQ(v.FullyOpenK(1, 2.0), 4.0f);

  // A flow control valve takes the flow from its set point.
  v.ValveType = 2;
  v.ControlValue = 1.0f;
  v.ControlUnits = "lbm/sec";
  const double velSet = 1.0 / 0.5 / area;
  EXPECT_NEAR(v.GetFullOpenDP(2.0), velSet * velSet * 0.5 * 4.0 / 2.0 * 0.0002158399718807119, 1e-9);

  // No density, no drop; no loss, no drop.
  p1.SetOutputRhoStatic(2, 0.0);
  EXPECT_EQ(v.GetFullOpenDP(2.0), 0.0);
  v.SetLossType(-1);
  EXPECT_EQ(v.GetFullOpenDP(2.0), 0.0);
}

TEST(ControlValveSolver, FailureRecordAndGoalSeekSetPoint) {
  ValveEnv env;
  CJctCommon& j = env.AddJct(JctTypeNum::ControlValve, 1);
  CJctControlValve& v = ValveEnv::Type<CJctControlValve>(j);
  j.SetSpecialCondition(0);
  v.ControlValue = 100.0f;
  v.ControlUnits = "psia";
  int32_t steady = 1;
  v.SetupInitialSolverData(steady);
  v.SetValveState(2);
  v.ReviewValveCondition(3.0f);
  v.ReviewValveCondition(7.0f);
  EXPECT_TRUE(v.ValveFailed());
  EXPECT_FLOAT_EQ(v.ValveFailureTime(), 3.0f);

  int32_t gsc = 2;
  int16_t param = 0;
  float value = 120.0f;
  v.TransferXTSAndGSCValuesToSolver(gsc, param, value);
  EXPECT_FLOAT_EQ(v.PressureControlSolver, 120.0f);
  bool reset = false;
  v.TransferSolverValuesToUser(gsc, param, reset);
  EXPECT_FLOAT_EQ(v.ControlValue, 120.0f);
  reset = true;
  v.TransferSolverValuesToUser(gsc, param, reset);
  EXPECT_FLOAT_EQ(v.ControlValue, 100.0f);
  int32_t transient = 1;
  std::string units = "x";
  float solverValue = 0.0f;
  EXPECT_EQ(v.GetSolverValueInUserUnits(transient, param, units, solverValue), 0.0f);
  EXPECT_EQ(units, "");
}

TEST(ControlValveChecks, NewValveAndEvents) {
  ValveEnv env;
  CJctCommon& j = env.AddJct(JctTypeNum::ControlValve, 1);
  CJctControlValve& v = ValveEnv::Type<CJctControlValve>(j);
  v.JctConnectionsOK(j);
  EXPECT_FALSE(v.JctPropertiesOK(j, false));
  int16_t n = -1;
  std::string s;
  v.GetPropertyDefinedString(n, 2, true, s);
  EXPECT_EQ(n, 2);  // connections and the set point
  v.ControlUnits = "psia";
  v.SetAbsoluteTime(3);
  v.Transient().SetEventParameter(0, 1);
  v.Transient().SetEventParameter(1, 10);  // a valve state: no value line
  v.JctConnectionsOK(j);
  EXPECT_FALSE(v.JctPropertiesOK(j, false));
  n = 0;
  v.GetPropertyDefinedString(n, 0, true, s);
  EXPECT_EQ(s, "Pipe Connections");
  v.GetPropertyDefinedString(n, 0, true, s);
  EXPECT_EQ(s, "First Event Value");
  v.GetPropertyDefinedString(n, 0, true, s);
  EXPECT_EQ(n, 0);
}

TEST(ControlValveTransient, AlwaysControlAndFirstValue) {
  ValveEnv env;
  CJctCommon& j = env.AddJct(JctTypeNum::ControlValve, 1);
  CJctControlValve& v = ValveEnv::Type<CJctControlValve>(j);
  std::string msg;
  EXPECT_TRUE(v.SteadyTransientConsistent(j, msg));  // steady run
  env.jctx.Run.AnalysisType = 0;
  EXPECT_FALSE(v.SteadyTransientConsistent(j, msg));
  EXPECT_NE(msg.find("Always Control - Never Fail"), std::string::npos);
  v.AlwaysControl = false;
  v.ControlValue = 100.0f;
  v.ControlUnits = "psia";
  v.AddTransientData(0, 0.0f, 90.0f);
  v.AddTransientData(0, 10.0f, 100.0f);
  EXPECT_FALSE(v.SteadyTransientConsistent(j, msg));
  EXPECT_EQ(msg,
            "Inconsistent input.\r\n\r\nSteady-state pressure/head is 100.\r\nInitial transient pressure/head is 90.");
}

}  // namespace
}  // namespace korvi::testing

namespace korvi::testing {
namespace {

TEST(ControlValveTransient, StartOfTheTimeStepsByModelStatus) {
  ValveEnv env;
  CJctCommon& j = env.AddJct(JctTypeNum::ControlValve, 1);
  CJctControlValve& v = ValveEnv::Type<CJctControlValve>(j);
  v.ValveType = 2;
  v.ControlValue = 7200.0f;
  v.ControlUnits = "lbm/hr";
  j.ModelStatus = 6;  // failed open: the valve imposes its set flow
  v.SetupTransientData();
  EXPECT_EQ(v.TransientState, 1);
  EXPECT_NEAR(j.FlowJct, 2.0f, 1e-5);
  EXPECT_EQ(v.FailureActionInletSolver, 0);
  EXPECT_EQ(v.FailureActionOutletSolver, 0);

  // Closed by the user with a transient table in force stays failed closed;
  // without one it is held closed.
  j.ModelStatus = 1;
  v.AddTransientData(0, 0.0f, 7200.0f);
  v.AddTransientData(0, 1.0f, 3600.0f);
  v.SetupTransientData();
  EXPECT_EQ(v.TransientState, 2);
  v.SetTransientSpecialCondition(1);
  v.SetupTransientData();
  EXPECT_EQ(v.TransientState, 9);
}

}  // namespace
}  // namespace korvi::testing

namespace korvi::testing {
namespace {

TEST(ControlValveComponent, ComparisonLineKeepsOnlyTheComponentFields) {
  ValveEnv env;
  CJctControlValve& v = ValveEnv::Type<CJctControlValve>(env.AddJct(JctTypeNum::ControlValve, 1));
  v.AddOpenPct(0.0f, 0.0f, 0.0f, 0.6f);
  const std::string custom = v.BuildJctTypeData(true);
  // A changed set point, stagnation kind and failure actions are the
  // junction's own: only the fields a component fixes remain.
  CJctControlValve& w = ValveEnv::Type<CJctControlValve>(env.AddJct(JctTypeNum::ControlValve, 2));
  w.AddOpenPct(0.0f, 0.0f, 0.0f, 0.6f);
  w.Stagnation = 0;
  w.ControlValue = 90.0f;
  w.ControlUnits = "psia";
  w.AlwaysControl = false;
  w.FailureActionOutlet = 1;
  int32_t ip = 2;
  int32_t pp = 2;
  int16_t source = 2;
  int16_t sv = 2;
  int16_t pv = 2;
  const std::string compared = w.BuildJctTypeScenarioData(3, ip, w.BuildJctTypeData(true), 0, pp, custom, 0, 0, source,
                                                          "", -1, &sv, 16, &pv);
  EXPECT_TRUE(IsOnlyCommasFrom(w.RemoveNonCustomData(compared), 1)) << compared;
  w.FullOpenLoss = 5.0f;  // a component field
  ip = pp = 2;
  const std::string differs = w.BuildJctTypeScenarioData(3, ip, w.BuildJctTypeData(true), 0, pp, custom, 0, 0, source,
                                                         "", -1, &sv, 16, &pv);
  EXPECT_FALSE(IsOnlyCommasFrom(w.RemoveNonCustomData(differs), 1));
}

}  // namespace
}  // namespace korvi::testing
