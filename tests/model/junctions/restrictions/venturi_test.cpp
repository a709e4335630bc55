// The venturi junction type and the restriction loss model it shares with
// the general component and the heat exchanger: record, copying, base area
// kinds, multipliers by diameter, CdA, goal seek and control, global
// changes, pop-up lines and checks.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/rawdata/raw_data_set.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/restrictions/jct_venturi.h"
#include "tests/model/junctions/jct_data_test_env.h"

namespace korvi::testing {
namespace {

struct VenturiFixture : ::testing::Test {
  JctDataEnv env;

  CJctVenturi& Venturi(CJctCommon& j) { return *j.JVenturi(); }

  //! A venturi numbered 10 between pipe 5 (in, 1 ft) and pipe 8 (out, 0.5 ft).
  CJctCommon& Connected() {
    env.AddPipe(5, -5000, -5000, -6000, -6000, 1.0f);
    env.AddPipe(8, -5000, -5000, -6000, -6000, 0.5f);
    CJctCommon& j = env.Add(JctTypeNum::Venturi, 10);
    j.AddPipe(5, false, false);
    j.AddPipe(-8, false, false);
    return j;
  }

  static std::string Reparse(CJctVenturi& from, CJctVenturi& into, bool customOnly, float convertFromVer = 0.0f) {
    const std::string text = from.BuildJctTypeData(customOnly);
    int32_t pos = 2;  // just past the leading comma
    int16_t err = 0;
    into.ParseJctTypeData(text, pos, 0, customOnly, 2, err, convertFromVer);
    return text;
  }
};

TEST_F(VenturiFixture, NewVenturiRecordRoundTripsAndCustomFormStopsAfterTheTable) {
  CJctVenturi& a = Venturi(env.Add(JctTypeNum::Venturi, 1));
  EXPECT_EQ(a.BuildJctTypeData(false),
            ",1,1,None,1,None,-1,1,5,0,0,0,0,0,0,None,0,None,0,0,0,None,None,4,0,None,None,None,None,None,0,0,NA");
  EXPECT_EQ(a.BuildJctTypeData(true),
            ",1,1,None,1,None,-1,1,5,0,0,0,0,0,0,None,0,None,0,0,0,None,None,4,0,None,None,None,None,None");

  a.SetLossType(2);
  a.NumCurveFitConsts = 3;
  a.SetCurveFitConstant(0, 1.5f);
  a.SetCurveFitConstant(1, 0.25f);
  a.FlowArea = 2.5f;
  a.FlowAreaUnits = "inches2";
  a.mvarUserLossValue = 0.97f;
  a.SetOptimizeFlag(3);
  a.AddConstraint("Max, velocity");
  a.AddConstraint("Cost");
  a.JctCostDBDesc = "Shop, 2024";
  a.AddLossMultiplier(2.0f, 1.0f, 0.5f, 1.1f, 0.2f);
  a.LossMultipliers()->XUnits = "inches";

  CJctVenturi& b = Venturi(env.Add(JctTypeNum::Venturi, 2));
  const std::string text = Reparse(a, b, false);
  EXPECT_NE(text.find(std::string("Max") + '\x15' + " velocity"), std::string::npos);
  EXPECT_EQ(b.BuildJctTypeData(false), text);
  EXPECT_EQ(b.ConstraintName(1), "Max, velocity");
  EXPECT_EQ(b.JctCostDBDesc, "Shop, 2024");
  EXPECT_EQ(b.LossMultipliers()->NumDataPoints(), 1);

  // The custom form leaves the model fields as they were.
  CJctVenturi& c = Venturi(env.Add(JctTypeNum::Venturi, 3));
  Reparse(a, c, true);
  EXPECT_EQ(c.OptimizeFlag(), 0);
  EXPECT_EQ(c.NumConstraints(), 0);
  EXPECT_EQ(c.JctCostDBDesc, "NA");
  EXPECT_EQ(c.CurveFitConstant(1), 0.25f);
}

TEST_F(VenturiFixture, OlderAndShortRecordsAreConverted) {
  CJctVenturi& v = Venturi(env.Add(JctTypeNum::Venturi, 1));
  // A record ending after the base area units keeps the defaults after it.
  std::string shortRecord = ",1,1,None,1,None,-1,1,5,0.5,0,0,0,0,0,None,0,None,0.7,2,3,inches2";
  int32_t pos = 2;  // just past the leading comma
  int16_t err = 0;
  v.ParseJctTypeData(shortRecord, pos, 0, false, 2, err, 2.0f);
  EXPECT_EQ(err, 1);
  EXPECT_EQ(v.LossMultipliers()->NumDataPoints(), 0);
  EXPECT_EQ(v.OptimizeFlag(), 0);
  // Version 2 kept the constant K in constant 0.
  EXPECT_FLOAT_EQ(v.mvarUserLossValue, 0.5f);
  EXPECT_EQ(v.CurveFitConstant(0), 0.0f);

  // The same record of a version 3 file keeps both as written.
  CJctVenturi& w = Venturi(env.Add(JctTypeNum::Venturi, 2));
  pos = 2;
  w.ParseJctTypeData(shortRecord, pos, 0, false, 2, err, 3.0f);
  EXPECT_FLOAT_EQ(w.mvarUserLossValue, 0.7f);
  EXPECT_FLOAT_EQ(w.CurveFitConstant(0), 0.5f);

  // A head-loss curve (pressure kind 0) is dropped; the count stays.
  CJctVenturi& h = Venturi(env.Add(JctTypeNum::Venturi, 3));
  pos = 2;
  h.ParseJctTypeData(",3,0,feet,0,ft3/sec,-1,1,3,1,2,3,0,None,0,None,0,0,0,None", pos, 0, false, 2, err, 0.0f);
  EXPECT_EQ(h.LossType(), 3);
  EXPECT_EQ(h.PressureType, 1);
  EXPECT_EQ(h.PressureUnits, "None");
  EXPECT_EQ(h.FlowType, 1);
  EXPECT_EQ(h.FlowUnits, "None");
  EXPECT_EQ(h.NumCurveFitConsts, 3);
  for (int16_t i = 0; i < 3; ++i) EXPECT_EQ(h.CurveFitConstant(i), 0.0f);
}

TEST_F(VenturiFixture, BaseAreaKinds) {
  CJctCommon& j = Connected();
  CJctVenturi& v = Venturi(j);
  const float up = static_cast<float>(M_PI / 4.0);
  const float down = static_cast<float>(M_PI / 4.0 * 0.25);
  struct Case {
    int32_t kind;
    float value;
    const char* units;
    float expected;
  };
  const Case cases[] = {
      {0, 0.0f, "None", up},
      {1, 0.0f, "None", down},
      {2, 3.0f, "feet2", 3.0f},
      {3, 2.0f, "inches", static_cast<float>(0.785398175 * (2.0 / 12.0) * (2.0 / 12.0))},
      {2, 3.0f, "None", -1.0f},  // an entered area without units
      {7, 0.0f, "None", -1.0f},  // no such kind
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    CJctRestrictionLoss::BulkAreaUpdate bulk(v);
    v.SetBaseAreaType(c.kind);
    v.SetBaseAreaValue(c.value);
    v.SetBaseAreaUnits(c.units);
    bulk.Finish(false);
    EXPECT_NEAR(v.BaseAreaSqFt(), c.expected, 1e-6);
  }
  // The pipe kinds clear an entered value.
  v.SetBaseAreaValue(5.0f);
  v.SetBaseAreaType(0);
  EXPECT_EQ(v.BaseAreaValue(), 0.0f);
  EXPECT_EQ(v.BaseAreaUnits(), "None");

  // Kind 1 on a one-pipe junction takes that pipe; no pipes gives -1.
  env.AddPipe(9, -5000, -5000, -6000, -6000, 2.0f);
  CJctCommon& single = env.Add(JctTypeNum::Venturi, 2);
  single.AddPipe(9, false, false);
  Venturi(single).SetBaseAreaType(1);
  EXPECT_NEAR(Venturi(single).BaseAreaSqFt(), M_PI, 1e-5);
  CJctCommon& none = env.Add(JctTypeNum::Venturi, 3);
  Venturi(none).SetBaseAreaType(1);
  EXPECT_EQ(Venturi(none).BaseAreaSqFt(), -1.0f);
}

TEST_F(VenturiFixture, MultipliersByDiameterAndTheSolverCdA) {
  CJctCommon& j = Connected();
  CJctVenturi& v = Venturi(j);
  v.AddLossMultiplier(4.0f, 2.0f, 0.0f, 3.0f, 0.0f);
  v.AddLossMultiplier(2.0f, 1.0f, 0.0f, 1.0f, 0.0f);
  v.LossMultipliers()->XUnits = "inches";
  v.SetLossMultDiamUnitFactor();
  EXPECT_FLOAT_EQ(v.GetLossMultiplierFromDiameter(0.25f), 1.5f);
  EXPECT_FLOAT_EQ(v.GetCdAMultiplierFromDiameter(0.25f), 2.0f);

  v.SetRestrictedArea(2.0f);  // units "None": the ft2 value stays
  EXPECT_EQ(v.RestrictedAreaSqFt, 0.0f);
  v.SetRestrictedAreaUnits("inches2");
  EXPECT_NEAR(v.RestrictedAreaSqFt, 2.0f / 144.0f, 1e-7);

  // The upstream pipe (1 ft) lies beyond the table: extrapolated.
  int32_t kind = 0;
  v.SetBaseAreaType(0);
  v.UpdateLossFactor(kind);
  EXPECT_FLOAT_EQ(v.LossMultiplierValue(), 6.0f);
  EXPECT_NEAR(j.CdASolver(false), 2.0 / 144.0 * 11.0, 1e-6);

  // A point whose multiplier is negative reads 0 and counts as 1.
  v.ClearAllLossMultipliers(false);
  v.AddLossMultiplier(1.0f, -2.0f, 0.0f, -2.0f, 0.0f);
  EXPECT_EQ(v.GetLossMultiplierFromDiameter(1.0f), 0.0f);
  v.UpdateLossFactor(kind);
  EXPECT_EQ(v.LossMultiplierValue(), 1.0f);
  EXPECT_EQ(v.CdAMultiplier(), 1.0f);
}

TEST_F(VenturiFixture, CopyingAllOrTheCurveOnly) {
  CJctCommon& src = env.Add(JctTypeNum::Venturi, 1);
  CJctVenturi& a = Venturi(src);
  a.SetLossType(0);
  a.SetLossValueUser(0.95f);
  a.PressureUnits = "psid";
  a.SetCurveFitConstant(2, 7.0f);
  a.FlowArea = 3.0f;
  a.FlowAreaUnits = "feet2";
  a.SetOptimizeFlag(2);
  a.AddConstraint("A");
  a.AddLossMultiplier(1.0f, 2.0f, 0.0f, 1.0f, 0.0f);

  CJctCommon& dst = env.Add(JctTypeNum::Venturi, 2);
  CJctVenturi& b = Venturi(dst);
  b.CopyJctTypeFrom(src, 6);
  EXPECT_EQ(b.PressureUnits, "psid");
  EXPECT_EQ(b.CurveFitConstant(2), 7.0f);
  EXPECT_EQ(b.LossType(), 1);
  EXPECT_EQ(b.FlowArea, 0.0f);
  EXPECT_EQ(b.NumConstraints(), 0);
  EXPECT_FALSE(b.DeferBaseAreaUpdate);
  b.SetBaseAreaType(2);
  b.SetBaseAreaValue(4.0f);
  b.SetBaseAreaUnits("feet2");
  EXPECT_FLOAT_EQ(b.BaseAreaSqFt(), 4.0f);

  b.CopyJctTypeFrom(src);
  EXPECT_EQ(b.LossType(), 0);
  EXPECT_FLOAT_EQ(b.LossValue(1), 0.95f);
  EXPECT_EQ(b.FlowAreaUnits, "feet2");
  EXPECT_EQ(b.OptimizeFlag(), 2);
  EXPECT_EQ(b.ConstraintName(1), "A");
  EXPECT_EQ(b.LossMultipliers()->NumDataPoints(), 1);
  EXPECT_EQ(b.JctCostDBDesc, "NA");
}

TEST_F(VenturiFixture, GoalSeekValuesAndReset) {
  CJctCommon& j = Connected();
  CJctVenturi& v = Venturi(j);
  v.SetLossType(2);
  v.SetLossValueUser(0.8f);
  int32_t type = 2;
  int16_t param = 0;
  float value = 2.5f;
  v.TransferXTSAndGSCValuesToSolver(type, param, value);
  EXPECT_EQ(v.LossValue(1), 2.5f);
  EXPECT_EQ(v.LossValue(3), 2.5f);
  EXPECT_EQ(v.LossValue(0), 0.8f);
  EXPECT_EQ(v.LossValue(2), 0.8f);
  EXPECT_EQ(v.LossValue(5), 0.0f);
  v.SetSolverLossValue(1.2);  // only a constant K takes it
  EXPECT_EQ(v.LossValue(1), 2.5f);

  // The CdA: without units no value is given back.
  std::string units;
  float solverValue = 0.0f;
  param = 1;
  value = 0.5f;
  v.TransferXTSAndGSCValuesToSolver(type, param, value);
  EXPECT_EQ(v.GetSolverValueInUserUnits(type, param, units, solverValue), 0.0f);
  EXPECT_EQ(units, "None");
  v.SetRestrictedAreaUnits("inches2");
  v.SetRestrictedArea(10.0f);
  value = 0.5f;
  v.TransferXTSAndGSCValuesToSolver(type, param, value);
  bool reset = false;
  v.TransferSolverValuesToUser(type, param, reset);
  EXPECT_NEAR(v.RestrictedArea(), 72.0f, 1e-3);
  reset = true;
  v.TransferSolverValuesToUser(type, param, reset);
  EXPECT_FLOAT_EQ(v.RestrictedArea(), 10.0f);
}

TEST_F(VenturiFixture, GlobalChanges) {
  CJctVenturi& v = Venturi(env.Add(JctTypeNum::Venturi, 1));
  v.SetLossValueUser(2.0f);
  EXPECT_EQ(v.ChangeJctSpecificParams(1300, 3, 10.0f, 0, ""), 0);
  EXPECT_FLOAT_EQ(v.mvarUserLossValue, 2.2f);
  EXPECT_EQ(v.ChangeJctSpecificParams(1300, 7, 1.0f, 0, ""), 5);
  v.SetLossType(0);
  EXPECT_EQ(v.ChangeJctSpecificParams(1300, 1, 0.0f, 0, ""), 4);
  v.SetLossType(3);
  EXPECT_EQ(v.ChangeJctSpecificParams(1300, 1, 1.0f, 0, ""), 3);
  EXPECT_EQ(v.ChangeJctSpecificParams(5, 11, 0.0f, 5, ""), 4);
  EXPECT_EQ(v.ChangeJctSpecificParams(5, 12, 0.0f, 2, ""), 0);
  EXPECT_EQ(v.OptimizeFlag(), 2);
  EXPECT_EQ(v.ChangeJctSpecificParams(5, 1, 0.0f, 2, ""), 5);
  EXPECT_EQ(v.ChangeJctSpecificParams(4, 11, 0.0f, 1, ""), 2);
}

TEST_F(VenturiFixture, ConstraintList) {
  CJctVenturi& v = Venturi(env.Add(JctTypeNum::Venturi, 1));
  for (const char* n : {"  A ", "B", "C"}) v.AddConstraint(n);
  EXPECT_EQ(v.ConstraintName(1), "A");
  EXPECT_EQ(v.GetConstraintIndexForJunction("a"), 0);
  v.RemoveConstraint("", 1);
  EXPECT_EQ(v.NumConstraints(), 2);
  EXPECT_EQ(v.ConstraintName(1), "B");
  v.RenameConstraint(0, "X");
  v.RenameConstraint(3, "X");
  EXPECT_EQ(v.ConstraintName(2), "C");
}

TEST_F(VenturiFixture, PopUpLinesAndChecks) {
  CJctCommon& lone = env.Add(JctTypeNum::Venturi, 1);
  CJctVenturi& v = Venturi(lone);
  OneBased<std::string> lines = v.FillJctTypePopUp(0, lone);
  ASSERT_EQ(v.NumJctTypePopUpLines, 3);
  EXPECT_EQ(lines.Count(), 27u);
  EXPECT_EQ(lines[1], "K= 0");
  EXPECT_EQ(lines[2], "Optimization Level= None");
  EXPECT_EQ(lines[3], "# Constraints= 0");

  EXPECT_FALSE(v.JctConnectionsOK(lone));
  EXPECT_FALSE(v.JctPropertiesOK(lone, false));
  int16_t line = -1;
  std::string text;
  v.GetPropertyDefinedString(line, 2, true, text);
  EXPECT_EQ(line, 3);

  CJctCommon& j = Connected();
  CJctVenturi& w = Venturi(j);
  line = -2;
  w.GetPropertyDefinedString(line, 0, true, text);
  EXPECT_TRUE(w.JctConnectionsOK(j));
  EXPECT_FALSE(w.JctPropertiesOK(j, false));
  line = 0;
  w.GetPropertyDefinedString(line, 0, false, text);
  EXPECT_EQ(text, "Flow Area = Undefined");
  EXPECT_EQ(line, 2);

  w.SetLossType(3);
  w.NumCurveFitConsts = 3;
  w.SetCurveFitConstant(0, 1.5f);
  w.SetCurveFitConstant(1, 0.25f);
  w.PressureUnits = "psid";
  w.FlowUnits = "lbm/sec";
  w.AddConstraint("Only");
  lines = w.FillJctTypePopUp(0, j);
  EXPECT_EQ(lines[2], "Constants= 1.5,0.25,0");
  EXPECT_EQ(lines[4], "# Constraints= 1 (Only)");
}

TEST_F(VenturiFixture, LossDataHandedToAJunctionOfAnotherType) {
  CJctVenturi& v = Venturi(env.Add(JctTypeNum::Venturi, 1));
  v.SetLossType(3);
  v.PressureUnits = "psid";
  v.NumCurveFitConsts = 2;
  v.SetCurveFitConstant(1, 9.0f);
  v.SetLossValueUser(1.25f);
  v.SetBaseAreaType(2);
  v.SetBaseAreaValue(3.0f);
  v.SetBaseAreaUnits("feet2");
  v.AddLossMultiplier(1.0f, 2.0f, 0.0f, 1.0f, 0.0f);
  JctLossData data;
  ASSERT_TRUE(v.GetLossData(data));

  CJctCommon& g = env.Add(JctTypeNum::GenComp, 2);
  CJctRestrictionLoss& gen = *dynamic_cast<CJctRestrictionLoss*>(g.SpecificJunctionType());
  gen.SetLossData(data, JctLossWrite::Full);
  EXPECT_EQ(gen.LossType(), 3);
  EXPECT_EQ(gen.PressureUnits, "psid");
  EXPECT_EQ(gen.NumCurveFitConsts, 2);
  EXPECT_EQ(gen.CurveFitConstant(1), 9.0f);
  EXPECT_EQ(gen.LossValue(1), 1.25f);
  EXPECT_FLOAT_EQ(gen.BaseAreaSqFt(), 3.0f);
  EXPECT_EQ(gen.LossMultipliers()->NumDataPoints(), 1);

  // The curve alone leaves the loss value and the base area.
  CJctCommon& h = env.Add(JctTypeNum::HeatExch, 3);
  CJctRestrictionLoss& hex = *dynamic_cast<CJctRestrictionLoss*>(h.SpecificJunctionType());
  hex.SetLossData(data, JctLossWrite::CurveOnly);
  EXPECT_EQ(hex.LossType(), 3);
  EXPECT_EQ(hex.LossValue(0), -1.0f);
  EXPECT_EQ(hex.BaseAreaType(), 0);
}

}  // namespace
}  // namespace korvi::testing
