// Check and relief valves: records and their older forms, copies, checks,
// solver hand-over, goal seek transfers and the pop-up lines.

#include <gtest/gtest.h>

#include "common/rawdata/raw_data_set.h"
#include "model/junctions/valves/jct_check_valve.h"
#include "model/junctions/valves/jct_relief_valve.h"
#include "tests/model/junctions/valves/valve_test_env.h"

namespace korvi::testing {
namespace {

//! A check valve with every field away from its default.
void FillCheckValve(CJctCheckValve& v) {
  v.SetLossType(2);
  v.PressureType = 1;
  v.PressureUnits = "psid";
  v.FlowType = 1;
  v.FlowUnits = "lbm/sec";
  v.MaxGraphX = 12.5f;
  v.CurveFitType = 1;
  v.NumCurveFitConsts = 3;
  v.SetCurveFitConstant(0, 1.5f);
  v.SetCurveFitConstant(1, -0.25f);
  v.SetCurveFitConstant(2, 3.0e-5f);
  v.SetValveState(1);
  v.SetRestrictedAreaUnits("inches2");
  v.SetRestrictedArea(2.5f);
  v.SetLossValueUser(7.25f);
  v.SetBaseAreaType(3);
  v.SetBaseAreaValue(4.0f);
  v.SetBaseAreaUnits("inches");
  v.AddLossMultiplier(0.25f, 1.1f, 5.0f, 1.2f, 0.3f, 0.9f, 0.8f, 1.05f, 2.0f);
  v.AddLossMultiplier(0.5f, 1.3f, 6.0f, 1.0f, 0.4f, 0.95f, 0.85f, 1.0f, 4.0f);
  v.SetOptimizeFlag(3);
  v.AddConstraint("Set A");
  v.AddConstraint("Set, with comma");
  v.DeltaPressureType = 1;
  v.DeltaPressure = 2.5f;
  v.DeltaPressureUnits = "psid";
  v.FD = 0.7f;
  v.FL = 0.9f;
  v.SetIDUnits("inches");
  v.SetID(3.0f);
}

TEST(CheckValveRecord, RoundTripKeepsEveryField) {
  ValveEnv env;
  CJctCheckValve& a = ValveEnv::Type<CJctCheckValve>(env.AddJct(JctTypeNum::CheckValve, 1));
  FillCheckValve(a);
  const std::string part = a.BuildJctTypeData(false);
  ASSERT_EQ(part.front(), ',');
  ASSERT_NE(part.back(), ',');

  CJctCheckValve& b = ValveEnv::Type<CJctCheckValve>(env.AddJct(JctTypeNum::CheckValve, 2));
  ReadTypePart(b, part);
  EXPECT_EQ(b.BuildJctTypeData(false), part);
  EXPECT_EQ(b.LossType(), 2);
  EXPECT_EQ(b.NumCurveFitConsts, 3);
  EXPECT_FLOAT_EQ(b.CurveFitConstant(1), -0.25f);
  EXPECT_EQ(b.ConstraintName(2), "Set, with comma");
  EXPECT_EQ(b.LossMultipliers()->NumDataPoints(), 2);
  EXPECT_FLOAT_EQ(b.LossMultipliers()->YValue(2, 7), 1.0f);
  EXPECT_NEAR(b.IDSolver, 0.25f, 1e-6);
  EXPECT_FALSE(b.LoadingFlag());

  // The component form has no optimization block and reads back alike.
  const std::string custom = a.BuildJctTypeData(true);
  CJctCheckValve& c = ValveEnv::Type<CJctCheckValve>(env.AddJct(JctTypeNum::CheckValve, 3));
  ReadTypePart(c, custom, 2, true);
  EXPECT_EQ(c.BuildJctTypeData(true), custom);
  EXPECT_EQ(c.NumConstraints(), 0);
  EXPECT_FLOAT_EQ(c.DeltaPressure, 2.5f);
}

TEST(CheckValveRecord, OlderFormsAreConverted) {
  ValveEnv env;
  CJctCheckValve& a = ValveEnv::Type<CJctCheckValve>(env.AddJct(JctTypeNum::CheckValve, 1));
  FillCheckValve(a);
  a.PressureType = 0;  // an old head curve
  a.DeltaPressureType = 0;
  const std::string part = a.BuildJctTypeData(false);

  CJctCheckValve& b = ValveEnv::Type<CJctCheckValve>(env.AddJct(JctTypeNum::CheckValve, 2));
  ReadTypePart(b, part);
  EXPECT_EQ(b.PressureType, 1);
  EXPECT_EQ(b.PressureUnits, "None");
  EXPECT_EQ(b.FlowType, 1);
  EXPECT_EQ(b.FlowUnits, "None");
  EXPECT_FLOAT_EQ(b.CurveFitConstant(0), 0.0f);
  EXPECT_EQ(b.NumCurveFitConsts, 3);
  EXPECT_EQ(b.LossType(), 2);
  EXPECT_EQ(b.DeltaPressureType, 1);
  EXPECT_FLOAT_EQ(b.DeltaPressure, 0.0f);
  EXPECT_EQ(b.DeltaPressureUnits, "None");

  // A version-0 record has no re-open fields: the preferred unit is taken.
  CJctCheckValve& v0 = ValveEnv::Type<CJctCheckValve>(env.AddJct(JctTypeNum::CheckValve, 3));
  a.PressureType = 1;
  a.DeltaPressureType = 1;
  std::string old = a.BuildJctTypeData(false);
  const std::string reopen = ",1,2.5,psid,";
  ASSERT_NE(old.find(reopen), std::string::npos);
  old.replace(old.find(reopen), reopen.size(), ",");  // that version had no re-open fields
  ReadTypePart(v0, old, 0);
  EXPECT_FLOAT_EQ(v0.FD, 0.7f);
  EXPECT_EQ(v0.IDUnits(), "inches");
  EXPECT_EQ(v0.DeltaPressureUnits, "psid");
  EXPECT_FLOAT_EQ(v0.DeltaPressure, 0.0f);
}

TEST(CheckValveRecord, ShortLineKeepsTheDefaults) {
  ValveEnv env;
  CJctCheckValve& a = ValveEnv::Type<CJctCheckValve>(env.AddJct(JctTypeNum::CheckValve, 1));
  FillCheckValve(a);
  std::string part = a.BuildJctTypeData(false);
  part.erase(part.rfind(','));  // the line ends after ID
  CJctCheckValve& b = ValveEnv::Type<CJctCheckValve>(env.AddJct(JctTypeNum::CheckValve, 2));
  ReadTypePart(b, part);
  EXPECT_EQ(b.IDUnits(), "None");
  EXPECT_FLOAT_EQ(b.IDSolver, 0.0f);
}

TEST(ReliefValveRecord, RoundTripAndOlderForms) {
  ValveEnv env;
  CJctReliefValve& a = ValveEnv::Type<CJctReliefValve>(env.AddJct(JctTypeNum::ReliefValve, 1));
  a.ValveType = 2;
  a.SetLossType(1);
  a.SetLossValueUser(3.5f);
  a.CrackPressureType = 1;
  a.CrackPressure = 150.0f;
  a.CrackPressureUnits = "psia";
  a.BackPressure = 14.7f;
  a.BackPressureUnits = "psia";
  a.AddConstraint("R1");
  a.FL = 0.8f;
  const std::string part = a.BuildJctTypeData(false);
  CJctReliefValve& b = ValveEnv::Type<CJctReliefValve>(env.AddJct(JctTypeNum::ReliefValve, 2));
  ReadTypePart(b, part);
  EXPECT_EQ(b.BuildJctTypeData(false), part);

  // Version 0 kept the absolute cracking pressure of an exit valve.
  CJctReliefValve& c = ValveEnv::Type<CJctReliefValve>(env.AddJct(JctTypeNum::ReliefValve, 3));
  ReadTypePart(c, part, 0);
  EXPECT_NEAR(c.CrackPressure, 135.3f, 1e-3);
  EXPECT_EQ(c.CrackPressureUnits, "psid");
  EXPECT_FLOAT_EQ(c.BackPressure, 14.7f);

  // A stored variable Cv loss type reads back as Cv.
  a.SetLossType(5);
  CJctReliefValve& d = ValveEnv::Type<CJctReliefValve>(env.AddJct(JctTypeNum::ReliefValve, 4));
  ReadTypePart(d, a.BuildJctTypeData(false));
  EXPECT_EQ(d.LossType(), 0);
}

TEST(CheckReliefCopy, CopyKeepsEveryFieldAndCurveOnlyCopiesTheCurve) {
  ValveEnv env;
  CJctCommon& ja = env.AddJct(JctTypeNum::CheckValve, 1);
  CJctCheckValve& a = ValveEnv::Type<CJctCheckValve>(ja);
  FillCheckValve(a);
  a.JctCostDBDesc = "NA";
  CJctCommon& jb = env.AddJct(JctTypeNum::CheckValve, 2);
  CJctCheckValve& b = ValveEnv::Type<CJctCheckValve>(jb);
  b.CopyJctTypeFrom(ja, 0);
  EXPECT_EQ(b.BuildJctTypeData(false), a.BuildJctTypeData(false));
  EXPECT_FALSE(b.LoadingFlag());

  CJctCommon& jc = env.AddJct(JctTypeNum::CheckValve, 3);
  CJctCheckValve& c = ValveEnv::Type<CJctCheckValve>(jc);
  c.CopyJctTypeFrom(ja, 6);
  EXPECT_EQ(c.NumCurveFitConsts, 3);
  EXPECT_FLOAT_EQ(c.CurveFitConstant(0), 1.5f);
  EXPECT_EQ(c.LossType(), 0);
  EXPECT_EQ(c.NumConstraints(), 0);

  // Another type gives nothing.
  CJctCommon& jr = env.AddJct(JctTypeNum::ReliefValve, 4);
  CJctCheckValve& d = ValveEnv::Type<CJctCheckValve>(env.AddJct(JctTypeNum::CheckValve, 5));
  const std::string before = d.BuildJctTypeData(false);
  d.CopyJctTypeFrom(jr, 0);
  EXPECT_EQ(d.BuildJctTypeData(false), before);
}

int16_t CountLines(CJctType& t, int16_t status) {
  int16_t n = -1;
  std::string s;
  t.GetPropertyDefinedString(n, status, true, s);
  return n;
}

TEST(CheckReliefChecks, ConnectionsAndLinesOfOnePass) {
  ValveEnv env;
  env.AddPipe(1, 0.5f);
  env.AddPipe(2, 0.5f);
  CJctCommon& j = env.AddJct(JctTypeNum::CheckValve, 1);
  CJctCheckValve& v = ValveEnv::Type<CJctCheckValve>(j);
  j.AddPipe(1, false, false);
  j.AddPipe(-2, false, false);
  v.SetLossType(0);  // Cv 0 and Xt 0: both undefined
  v.DeltaPressureUnits = "psid";
  for (int pass = 0; pass < 3; ++pass) {
    // Passes without the clearing call start empty all the same.
    EXPECT_TRUE(v.JctConnectionsOK(j));
    EXPECT_FALSE(v.JctPropertiesOK(j, false));
    EXPECT_EQ(CountLines(v, 2), 4);
    EXPECT_EQ(CountLines(v, 0), 2);
  }
  int16_t line = 0;
  std::string name;
  v.GetPropertyDefinedString(line, 0, true, name);
  EXPECT_EQ(name, "Loss Value");
  v.SetLossType(1);
  v.SetLossValueUser(0.0f);
  v.JctConnectionsOK(j);
  EXPECT_TRUE(v.JctPropertiesOK(j, false));

  // Two pipes that both end at the valve fail the connection rule.
  CJctCommon& k = env.AddJct(JctTypeNum::CheckValve, 2);
  k.AddPipe(1, false, false);
  k.AddPipe(2, false, false);
  EXPECT_FALSE(ValveEnv::Type<CJctCheckValve>(k).JctConnectionsOK(k));

  // A relief valve names its Cv line "Cv"; an exit valve needs one pipe
  // ending at it.
  CJctCommon& r = env.AddJct(JctTypeNum::ReliefValve, 3);
  CJctReliefValve& rv = ValveEnv::Type<CJctReliefValve>(r);
  rv.ValveType = 2;
  r.AddPipe(1, false, false);
  EXPECT_TRUE(rv.JctConnectionsOK(r));
  EXPECT_FALSE(rv.JctPropertiesOK(r, false));
  line = 0;
  std::vector<std::string> undefined;
  do {
    rv.GetPropertyDefinedString(line, 0, true, name);
    if (line > 0) undefined.push_back(name);
  } while (line > 0);
  EXPECT_EQ(undefined, (std::vector<std::string>{"Cracking Pressure", "Back Pressure", "Cv", "Xt"}));
}

TEST(CheckReliefSolver, ReopenAndCrackingPressuresAndGoalSeek) {
  ValveEnv env;
  CJctCommon& j = env.AddJct(JctTypeNum::CheckValve, 1);
  CJctCheckValve& v = ValveEnv::Type<CJctCheckValve>(j);
  int32_t steady = 1;
  v.DeltaPressureSolver = 9.0f;
  v.SetupInitialSolverData(steady);
  EXPECT_FLOAT_EQ(v.DeltaPressureSolver, 9.0f);  // units "None": kept
  v.DeltaPressure = 5.0f;
  v.DeltaPressureUnits = "psid";
  v.SetupInitialSolverData(steady);
  EXPECT_FLOAT_EQ(v.DeltaPressureSolver, 5.0f);

  // Goal seek on the loss value of a K valve, then the reset.
  v.SetLossType(1);
  v.SetLossValueUser(2.0f);
  v.SetSolverLossValue(3.5);
  EXPECT_FLOAT_EQ(v.LossValue(1), 3.5f);
  int32_t gsc = 2;
  int16_t param = 0;
  bool reset = false;
  v.TransferSolverValuesToUser(gsc, param, reset);
  EXPECT_FLOAT_EQ(v.LossValueUser(), 3.5f);
  reset = true;
  v.TransferSolverValuesToUser(gsc, param, reset);
  EXPECT_FLOAT_EQ(v.LossValueUser(), 2.0f);
  EXPECT_FLOAT_EQ(v.LossValue(1), 2.0f);
  v.SetLossType(3);
  v.SetSolverLossValue(9.0);
  EXPECT_FLOAT_EQ(v.LossValue(1), 2.0f);  // curves take no solver loss value

  CJctCommon& r = env.AddJct(JctTypeNum::ReliefValve, 2);
  CJctReliefValve& rv = ValveEnv::Type<CJctReliefValve>(r);
  rv.CrackPressure = 20.0f;
  rv.CrackPressureUnits = "psid";
  rv.SetupInitialSolverData(steady);
  EXPECT_FLOAT_EQ(rv.CrackPressureSolver, 20.0f);
  EXPECT_FLOAT_EQ(rv.BackPressureSolver, 0.0f);
  EXPECT_FLOAT_EQ(rv.CvLast, -1.0f);
}

TEST(CheckValvePopUp, CvValveLines) {
  ValveEnv env;
  CJctCommon& j = env.AddJct(JctTypeNum::CheckValve, 1);
  CJctCheckValve& v = ValveEnv::Type<CJctCheckValve>(j);
  v.SetLossValueUser(120.0f);
  v.SetRestrictedArea(0.7f);
  const OneBased<std::string> lines = v.FillJctTypePopUp(0, j);
  ASSERT_EQ(v.NumJctTypePopUpLines, 5);
  EXPECT_EQ(lines[1], "Cv= 120");
  EXPECT_EQ(lines[2], "Xt= 0.7");
  EXPECT_EQ(lines[3], "Delta Pressure to Re-Open= Unspecified");
  EXPECT_EQ(lines[4], "Optimization Level= None");
  EXPECT_EQ(lines[5], "# Constraints= 0");
}

TEST(CheckValveChange, LossValueByParameter) {
  ValveEnv env;
  CJctCheckValve& v = ValveEnv::Type<CJctCheckValve>(env.AddJct(JctTypeNum::CheckValve, 1));
  v.SetLossType(1);
  EXPECT_EQ(v.ChangeJctSpecificParams(1000, 1, 0.0f, 0, ""), 0);
  v.SetLossType(0);
  EXPECT_EQ(v.ChangeJctSpecificParams(1000, 1, 0.0f, 0, ""), 4);
  v.SetLossType(2);
  EXPECT_EQ(v.ChangeJctSpecificParams(1000, 1, 0.0f, 0, ""), 3);
  EXPECT_EQ(v.ChangeJctSpecificParams(5, 11, 0.0f, 5, ""), 4);
  EXPECT_EQ(v.ChangeJctSpecificParams(5, 3, 0.0f, 2, ""), 5);
  EXPECT_EQ(v.ChangeJctSpecificParams(900, 1, 0.0f, 0, ""), 2);
}

}  // namespace
}  // namespace korvi::testing

namespace korvi::testing {
namespace {

TEST(CheckReliefLossData, ACheckValveHandsItsLossToAReliefValve) {
  ValveEnv env;
  CJctCommon& jc = env.AddJct(JctTypeNum::CheckValve, 1);
  CJctCheckValve& check = ValveEnv::Type<CJctCheckValve>(jc);
  FillCheckValve(check);
  check.SetLossType(1);
  CJctCommon& jr = env.AddJct(JctTypeNum::ReliefValve, 2);
  CJctReliefValve& relief = ValveEnv::Type<CJctReliefValve>(jr);
  jr.CopyPressureDropData(jc);
  EXPECT_EQ(relief.LossType(), 1);
  EXPECT_FLOAT_EQ(relief.LossValueUser(), 7.25f);
  EXPECT_EQ(relief.BaseAreaType(), 3);
  EXPECT_EQ(relief.BaseAreaUnits(), "inches");
  EXPECT_EQ(relief.NumCurveFitConsts, 3);
  EXPECT_FLOAT_EQ(relief.CurveFitConstant(1), -0.25f);
  ASSERT_NE(relief.LossMultipliers(), nullptr);
  EXPECT_EQ(relief.LossMultipliers()->NumDataPoints(), 2);
  EXPECT_FALSE(relief.LoadingFlag());
}

}  // namespace
}  // namespace korvi::testing
