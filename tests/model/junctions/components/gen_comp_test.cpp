// The general component junction type: record, older records, copying,
// solver set-up, global changes, pop-up lines and checks.

#include <gtest/gtest.h>

#include <string>

#include "common/rawdata/raw_data_set.h"
#include "common/text/number_conversion.h"
#include "model/junctions/components/jct_gen_comp.h"
#include "model/junctions/jct_catalogue.h"
#include "tests/model/junctions/jct_data_test_env.h"

namespace korvi::testing {
namespace {

struct GenCompFixture : ::testing::Test {
  JctDataEnv env;
  CJctGenComp& Of(CJctCommon& j) { return *j.JGenComp(); }
};

TEST_F(GenCompFixture, NewComponentRecordAndItsRoundTrip) {
  CJctGenComp& a = Of(env.Add(JctTypeNum::GenComp, 1));
  const std::string fresh =
      ",0,1,1,None,1,None,-1,1,5,0,0,0,0,0,0,None,0,0,0,None,None,4,0,None,None,None,None,None,0,0,NA";
  EXPECT_EQ(a.BuildJctTypeData(false), fresh);
  EXPECT_EQ(a.BuildJctTypeData(true), fresh.substr(0, fresh.size() - std::string(",0,0,NA").size()));

  a.GenCompType = 7;
  a.SetLossType(3);
  a.NumCurveFitConsts = 2;
  a.SetCurveFitConstant(0, 1e-5f);
  a.SetCurveFitConstant(1, 123456.7f);
  a.SetRestrictedAreaUnits("inches2");
  a.SetRestrictedArea(1.25f);
  a.SetOptimizeFlag(3);
  a.AddConstraint("Set 1");
  CJctGenComp& b = Of(env.Add(JctTypeNum::GenComp, 2));
  const std::string text = a.BuildJctTypeData(false);
  int32_t pos = 2;  // just past the leading comma
  int16_t err = 0;
  b.ParseJctTypeData(text, pos, 0, false, 2, err, 0.0f);
  EXPECT_EQ(b.BuildJctTypeData(false), text);
  EXPECT_EQ(b.GenCompType, 7);
  EXPECT_NEAR(b.RestrictedAreaSqFt, 1.25f / 144.0f, 1e-7);
}

TEST_F(GenCompFixture, OlderRecordsAndTheDroppedHeadCurve) {
  const std::string record = ",0,1,1,None,1,None,-1,1,5,3.5,0,0,0,0,0,None,0,0,0,None";
  CJctGenComp& converted = Of(env.Add(JctTypeNum::GenComp, 1));
  int32_t pos = 2;  // just past the leading comma
  int16_t err = 0;
  converted.ParseJctTypeData(record, pos, 0, false, 2, err, 2.0f);
  EXPECT_FLOAT_EQ(converted.LossValueUser(), 3.5f);
  EXPECT_EQ(converted.CurveFitConstant(0), 0.0f);

  CJctGenComp& current = Of(env.Add(JctTypeNum::GenComp, 2));
  pos = 2;
  current.ParseJctTypeData(record, pos, 0, false, 2, err, 0.0f);
  EXPECT_EQ(current.LossValueUser(), 0.0f);
  EXPECT_FLOAT_EQ(current.CurveFitConstant(0), 3.5f);

  CJctGenComp& head = Of(env.Add(JctTypeNum::GenComp, 3));
  pos = 2;
  head.ParseJctTypeData(",0,3,0,feet,0,gpm,-1,1,2,4,5,0,None,0,0,0,None", pos, 0, false, 2, err, 0.0f);
  EXPECT_EQ(head.LossType(), 3);
  EXPECT_EQ(head.PressureType, 1);
  EXPECT_EQ(head.FlowUnits, "None");
  EXPECT_EQ(head.CurveFitConstant(1), 0.0f);
}

TEST_F(GenCompFixture, CopyFromAnotherTypeOnlyMendsAnOldLossType) {
  CJctCommon& venturi = env.Add(JctTypeNum::Venturi, 1);
  CJctGenComp& g = Of(env.Add(JctTypeNum::GenComp, 2));
  g.SetLossType(0);
  g.SetLossValueUser(3.0f);
  g.GenCompType = 4;
  g.CopyJctTypeFrom(venturi);
  EXPECT_EQ(g.LossType(), 1);
  EXPECT_EQ(g.LossValueUser(), -1.0f);
  EXPECT_EQ(g.GenCompType, 4);

  g.SetDataOrigin(1, "S");
  g.SetDataOrigin(7, "S");
  g.SetDataOrigin(10, "Child");
  EXPECT_EQ(g.DataOrigin(5), "Child");
  for (int16_t slot = 0; slot < 12; ++slot) {
    if (slot != 5) {
      EXPECT_EQ(g.DataOrigin(slot), "") << slot;
    }
  }
}

TEST_F(GenCompFixture, EveryRunStartsFromTheUsersK) {
  CJctGenComp& g = Of(env.Add(JctTypeNum::GenComp, 1));
  g.SetLossValueUser(2.5f);
  int32_t type = 2;
  int16_t param = 0;
  float value = 4.0f;
  g.TransferXTSAndGSCValuesToSolver(type, param, value);
  int32_t steady = 1;
  g.SetupInitialSolverData(steady);
  EXPECT_EQ(g.LossValue(1), 2.5f);
  g.SetLossType(3);
  g.TransferXTSAndGSCValuesToSolver(type, param, value);
  g.SetupInitialSolverData(steady);
  EXPECT_EQ(g.LossValue(1), 4.0f);
}

TEST_F(GenCompFixture, GlobalChanges) {
  CJctGenComp& g = Of(env.Add(JctTypeNum::GenComp, 1));
  EXPECT_EQ(g.ChangeJctSpecificParams(2000, 1, 0.0f, 0, ""), 0);
  EXPECT_EQ(g.LossValueUser(), 0.0f);
  g.SetLossType(0);
  EXPECT_EQ(g.ChangeJctSpecificParams(2000, 1, 0.0f, 0, ""), 4);
  g.SetLossType(3);
  EXPECT_EQ(g.ChangeJctSpecificParams(2000, 1, 1.0f, 0, ""), 3);
  EXPECT_EQ(g.ChangeJctSpecificParams(5, 11, 0.0f, 5, ""), 4);
  g.SetOptimizeFlag(-1);
  EXPECT_EQ(g.ChangeJctSpecificParams(5, 11, 0.0f, 2, ""), 4);
  EXPECT_EQ(g.ChangeJctSpecificParams(4, 11, 0.0f, 2, ""), 4);
  EXPECT_EQ(g.ChangeJctSpecificParams(4, 11, 0.0f, 1, ""), 0);
  EXPECT_EQ(g.ChangeJctSpecificParams(6, 1, 0.0f, 0, ""), 2);
  EXPECT_EQ(g.ChangeJctSpecificParams(1300, 1, 1.0f, 0, ""), 2);
}

TEST_F(GenCompFixture, PopUpLinesAndChecks) {
  CJctCommon& j = env.Add(JctTypeNum::GenComp, 1);
  CJctGenComp& g = Of(j);
  OneBased<std::string> lines = g.FillJctTypePopUp(0, j);
  EXPECT_EQ(lines.Count(), 10u);
  ASSERT_EQ(g.NumJctTypePopUpLines, 3);
  EXPECT_EQ(lines[1], "K= 0");
  EXPECT_FALSE(g.JctConnectionsOK(j));
  EXPECT_TRUE(g.JctPropertiesOK(j, false));

  j.SetSpecialCondition(1);
  lines = g.FillJctTypePopUp(0, j);
  EXPECT_EQ(lines[1], "Special Condition: Closed");
  EXPECT_EQ(g.NumJctTypePopUpLines, 4);

  {
    ScopedRegionalSymbols comma(",", ".");
    g.SetLossType(3);
    g.NumCurveFitConsts = 3;
    g.SetCurveFitConstant(0, 1.5f);
    g.SetCurveFitConstant(1, 0.25f);
    lines = g.FillJctTypePopUp(0, j);
    EXPECT_EQ(lines[3], "Constants= 1,5:0,25:0");
  }

  // An X-Y curve of one point is shown but not defined.
  const int16_t set = env.rawData.CreateRawDataSet("RDS1");
  env.rawData.RawDataSet(set)->AddXYData(1.0f, 2.0f, 1, -2);
  j.RawDataFileName = "RDS1";
  g.CurveFitType = 2;
  int16_t reset = -2;
  std::string text;
  g.GetPropertyDefinedString(reset, 0, true, text);
  EXPECT_FALSE(g.JctPropertiesOK(j, false));
  lines = g.FillJctTypePopUp(0, j);
  EXPECT_EQ(lines[3], "Loss Data: X-Y Interpolated");

  // An old loss type 0 lists the item undefined without failing.
  g.SetLossType(0);
  g.GetPropertyDefinedString(reset = -2, 0, true, text);
  EXPECT_TRUE(g.JctPropertiesOK(j, false));
  int16_t count = -1;
  g.GetPropertyDefinedString(count, 0, true, text);
  EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace korvi::testing
