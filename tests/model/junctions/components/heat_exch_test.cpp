// The heat exchanger junction type: record with the tube block and its
// older layout, solver values of each thermal model, the thermal link and
// how it follows its partner, goal seek and control, global changes,
// pop-up lines and checks.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/junctions/components/jct_heat_exch.h"
#include "model/junctions/jct_catalogue.h"
#include "model/pipes/pipe.h"
#include "tests/model/junctions/jct_data_test_env.h"

namespace korvi::testing {
namespace {

// 1 kW in Btu/s (1 Btu = 1.05505585262 kJ).
constexpr double kBtuPerSecPerKW = 1.0 / 1.05505585262;

struct HexFixture : ::testing::Test {
  JctDataEnv env;
  CJctHeatExch& Of(CJctCommon& j) { return *j.JHeatExch(); }
  static void Reparse(const std::string& text, CJctHeatExch& into, bool customOnly) {
    int32_t pos = 2;  // just past the leading comma
    int16_t err = 0;
    into.ParseJctTypeData(text, pos, 0, customOnly, 2, err, 0.0f);
  }
};

TEST_F(HexFixture, RecordRoundTripsWithTubeBlockHeatRateCurveAndLink) {
  CJctHeatExch& a = Of(env.Add(JctTypeNum::HeatExch, 1));
  EXPECT_EQ(a.LossValue(1), -1.0f);  // the setter makes both -1
  a.HexType = 12;
  a.SetLossType(4);
  a.TubeMaterial = "Steel";
  a.TubeID = 0.75f;
  a.TubeIDUnits = "inches";
  a.TotalNumTubes = 120;
  a.NumPasses = 2;
  a.PctBlockedTubes = 12.5f;
  a.TubeLengthPerPass = 10.0f;
  a.TubeLengthUnits = "feet";
  a.HeatRateRawDataFileName = "RDS4";
  a.HeatRateCurveUnits = "kW";
  a.HeatRateFlowType = 0;  // volumetric: kept on reading
  a.HeatRateFlowUnits = "ft3/sec";
  a.NumHeatRateCurveFitConsts = 2;
  a.SetHeatRateCurveFitConstant(0, 10.0f);
  a.SetHeatRateCurveFitConstant(1, -0.5f);
  a.LinkThermalToHexNumber = 7;
  a.SetOptimizeFlag(2);
  a.JctCostDBDesc = "A, B";
  const std::string text = a.BuildJctTypeData(false);

  CJctHeatExch& b = Of(env.Add(JctTypeNum::HeatExch, 2));
  Reparse(text, b, false);
  EXPECT_EQ(b.BuildJctTypeData(false), text);
  EXPECT_EQ(b.HeatRateFlowType, 0);
  EXPECT_EQ(b.HeatRateFlowUnits, "ft3/sec");
  EXPECT_FLOAT_EQ(b.HeatRateCurveFitConstant(1), -0.5f);
  EXPECT_EQ(b.LinkThermalToHexNumber, 7);
  EXPECT_EQ(b.JctCostDBDesc, "A, B");
  ASSERT_NE(b.HexTubeObj(), nullptr);
  EXPECT_TRUE(b.HexTubeObj()->ThisIsATempObj);
  EXPECT_EQ(b.HexTubeObj()->WorkspaceID, -1);

  // The custom form has neither level, description nor link.
  CJctHeatExch& c = Of(env.Add(JctTypeNum::HeatExch, 3));
  Reparse(a.BuildJctTypeData(true), c, true);
  EXPECT_EQ(c.LinkThermalToHexNumber, -1);
  EXPECT_EQ(c.OptimizeFlag(), 0);
  EXPECT_EQ(c.TotalNumTubes, 120);
}

TEST_F(HexFixture, OlderRecords) {
  // Tube block of layout 1: 40 tubes per pass, 2 passes, 4 blocked per pass.
  const std::string v1 =
      ",0,4,1,None,1,None,-1,1,0,0,None,0,None,0,None,0,None,0,None,0,None,1,-1,0,0,None,None,4,0,None,None,None,None,None,0,NA,"
      "1,Steel,1 inch,STD,0.9,inches,None,0,0,None,0,40,2,4,8,feet,0.5,None,None,1,None,0,1,0,-1";
  CJctHeatExch& h = Of(env.Add(JctTypeNum::HeatExch, 1));
  Reparse(v1, h, false);
  EXPECT_EQ(h.TotalNumTubes, 80);
  EXPECT_EQ(h.NumPasses, 2);
  EXPECT_FLOAT_EQ(h.PctBlockedTubes, 10.0f);
  EXPECT_FLOAT_EQ(h.AdditionalLossFactor, 0.5f);
  const std::string rewritten = h.BuildJctTypeData(false);
  EXPECT_NE(rewritten.find(",2,Steel,1 inch,STD,0.9,inches,None,0,0,None,0,80,2,10,8,feet,0.5,"), std::string::npos);

  // Data version 1 ends before the link; a constant loss has no tube block.
  const std::string noLink =
      ",0,1,1,None,1,None,-1,1,1,3.5,0,None,0,None,0,None,0,None,0,None,0,None,1,2,0,0,None,None,4,0,None,None,None,None,None,0,NA,"
      "None,None,1,None,0,1,0";
  CJctHeatExch& old = Of(env.Add(JctTypeNum::HeatExch, 2));
  int32_t pos = 2;  // just past the leading comma
  int16_t err = 0;
  old.ParseJctTypeData(noLink, pos, 0, false, 1, err, 2.0f);
  EXPECT_EQ(old.LinkThermalToHexNumber, -1);
  EXPECT_FLOAT_EQ(old.LossValueUser(), 3.5f);  // version 2 kept K in constant 0
  EXPECT_EQ(old.HexTubeObj(), nullptr);
}

TEST_F(HexFixture, SolverValuesOfEachThermalModel) {
  CJctHeatExch& h = Of(env.Add(JctTypeNum::HeatExch, 1));
  int32_t steady = 1;
  struct Case {
    int16_t model;
    float value;
    const char* units;
    float CJctHeatExch::*solver;
    float CJctHeatExch::*working;
    double expected;
  };
  const Case cases[] = {
      {0, 100.0f, "kW", &CJctHeatExch::HeatRateSolver, &CJctHeatExch::HexHeatRate, 100.0 * kBtuPerSecPerKW},
      {7, 100.0f, "deg. F", &CJctHeatExch::DischargeTemperatureSolver, &CJctHeatExch::DischargeTemperatureR, 559.67},
      {8, 0.0f, "deg. C", &CJctHeatExch::DischargeTemperatureSolver, &CJctHeatExch::DischargeTemperatureR, 491.67},
      {10, 10.0f, "deg. C", &CJctHeatExch::TemperatureRiseSolver, &CJctHeatExch::TemperatureRiseR, 18.0},
      {10, 10.0f, "deg. F", &CJctHeatExch::TemperatureRiseSolver, &CJctHeatExch::TemperatureRiseR, 10.0},
      {11, 10.0f, "Btu/lbm", &CJctHeatExch::EnthalpyRiseSolver, &CJctHeatExch::EnthalpyRise, 10.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    h.HexType = c.model;
    h.HeatRate = c.value;
    h.HeatRateUnits = c.units;
    h.SetupInitialSolverData(steady);
    EXPECT_NEAR(h.*(c.solver), c.expected, 1e-3 * std::max(1.0, c.expected * 1e-3));
    EXPECT_EQ(h.*(c.solver), h.*(c.working));
  }

  // The secondary-fluid models, 9 included.
  for (int16_t model : {1, 2, 3, 4, 5, 6, 9}) {
    SCOPED_TRACE(model);
    h.HexType = model;
    h.SecondArea = 144.0f;
    h.SecondAreaUnits = "inches2";
    h.SecondConvCoefficient = 5.0f;
    h.SecondConvCoefficientUnits = "Btu/hr-ft2-R";
    h.SecondFlowRate = 2.0f;
    h.SecondFlowRateUnits = "lbm/sec";
    h.SecondSpecificHeat = 0.25f;
    h.SecondSpecificHeatUnits = "Btu/lbm-R";
    h.SecondInletTemp = 60.0f;
    h.SecondInletTempUnits = "deg. F";
    h.SetupInitialSolverData(steady);
    EXPECT_FLOAT_EQ(h.HexArea, 1.0f);
    EXPECT_FLOAT_EQ(h.HexU, 5.0f);
    EXPECT_FLOAT_EQ(h.HexCSecond, 0.5f);
    EXPECT_NEAR(h.HexInletTemp, 519.67f, 1e-3);
    EXPECT_EQ(h.HeatRateSolver, 0.0f);
  }
}

TEST_F(HexFixture, ThermalLinkMirrorsBreaksAndFollowsItsPartner) {
  CJctCommon& j1 = env.Add(JctTypeNum::HeatExch, 1);
  CJctCommon& j2 = env.Add(JctTypeNum::HeatExch, 2);
  CJctCommon& bend = env.Add(JctTypeNum::Venturi, 3);
  (void)bend;
  CJctHeatExch& a = Of(j1);
  CJctHeatExch& b = Of(j2);
  a.HexType = 2;
  a.SecondArea = 3.0f;
  a.SecondAreaUnits = "feet2";
  a.SecondConvCoefficient = 4.0f;
  a.SecondConvCoefficientUnits = "Btu/hr-ft2-R";
  a.SecondFlowRate = 9.0f;
  a.SecondFlowRateUnits = "lbm/sec";
  a.DesignFactorHeatTransfer = 1.2f;
  a.LinkThermalToHexNumber = 2;
  b.HexCSecond = 77.0f;
  a.HexCSecond = 55.0f;
  int32_t steady = 1;
  a.SetupInitialSolverData(steady);
  EXPECT_EQ(a.SecondFlowRateSolver, 0.0f);
  EXPECT_EQ(a.HexCSecond, 55.0f);  // left to the run
  EXPECT_FLOAT_EQ(a.HexArea, 3.0f);
  EXPECT_EQ(b.HexType, 2);
  EXPECT_EQ(b.LinkThermalToHexNumber, 1);
  EXPECT_FLOAT_EQ(b.SecondArea, 3.0f);
  EXPECT_FLOAT_EQ(b.DesignFactorHeatTransfer, 1.2f);

  // A link to a junction of another type changes only the index.
  CJctHeatExch& c = Of(env.Add(JctTypeNum::HeatExch, 4));
  c.LinkThermalToHexNumber = 3;
  c.ConnectThermalLink();
  EXPECT_EQ(c.LinkThermalToHexIndex, 3);

  // Renumbering the partner, pasting both and deleting the partner.
  j2.SetNumber(20);
  EXPECT_EQ(a.LinkThermalToHexNumber, 20);
  EXPECT_EQ(b.LinkThermalToHexNumber, 1);
  CJctCommon& p1 = env.Add(JctTypeNum::HeatExch, 31);
  CJctCommon& p2 = env.Add(JctTypeNum::HeatExch, 32);
  Of(p1).LinkThermalToHexNumber = 20;
  Of(p2).LinkThermalToHexNumber = 1;
  CJctHeatExch& lone = Of(env.Add(JctTypeNum::HeatExch, 33));
  lone.LinkThermalToHexNumber = 1;  // its partner was not pasted with it
  CJctHeatExch::FollowThermalLinksOnPaste(env.jcts, {p1.JctIndex(), p2.JctIndex(), 3},
                                          {{1, 31}, {20, 32}});
  EXPECT_EQ(Of(p1).LinkThermalToHexNumber, 32);
  EXPECT_EQ(Of(p2).LinkThermalToHexNumber, 31);
  EXPECT_EQ(lone.LinkThermalToHexNumber, 1);
  CJctHeatExch::FollowThermalLinkDelete(env.jcts, 1);
  EXPECT_EQ(lone.LinkThermalToHexNumber, -1);

  // Breaking releases the partner but keeps this side's number.
  Of(p1).BreakThermalLink();
  EXPECT_EQ(Of(p2).LinkThermalToHexNumber, -1);
  EXPECT_EQ(Of(p1).LinkThermalToHexNumber, 32);
}

TEST_F(HexFixture, GoalSeekWritesEveryThermalResultBackAndResets) {
  CJctHeatExch& h = Of(env.Add(JctTypeNum::HeatExch, 1));
  int32_t type = 2;
  bool noReset = false, reset = true;
  struct Case {
    int16_t model;
    int16_t param;
    const char* units;
    float user;
    float solverValue;
    float expectedUser;
  };
  const Case cases[] = {
      {0, 1, "Btu/s", 5.0f, 8.0f, 8.0f},
      {7, 2, "deg. F", 100.0f, 559.67f, 100.0f},
      {7, 2, "deg. F", 100.0f, 579.67f, 120.0f},
      {10, 3, "deg. C", 10.0f, 36.0f, 20.0f},
      {11, 4, "Btu/lbm", 1.0f, 3.0f, 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.param);
    h.HexType = c.model;
    h.HeatRate = c.user;
    h.HeatRateUnits = c.units;
    int16_t param = c.param;
    float value = c.solverValue;
    h.TransferXTSAndGSCValuesToSolver(type, param, value);
    std::string units;
    float solver = 0.0f;
    EXPECT_NEAR(h.GetSolverValueInUserUnits(type, param, units, solver), c.expectedUser, 1e-3);
    EXPECT_EQ(units, c.units);
    h.TransferSolverValuesToUser(type, param, noReset);
    EXPECT_NEAR(h.HeatRate, c.expectedUser, 1e-3);
    h.TransferSolverValuesToUser(type, param, reset);
    EXPECT_EQ(h.HeatRate, c.user);
  }
  h.SecondArea = 2.0f;
  h.SecondAreaUnits = "inches2";
  int16_t area = 5;
  float found = 1.0f;
  h.TransferXTSAndGSCValuesToSolver(type, area, found);
  h.TransferSolverValuesToUser(type, area, noReset);
  EXPECT_FLOAT_EQ(h.SecondArea, 144.0f);
  h.TransferSolverValuesToUser(type, area, reset);
  EXPECT_FLOAT_EQ(h.SecondArea, 2.0f);
}

TEST_F(HexFixture, GlobalChanges) {
  CJctHeatExch& h = Of(env.Add(JctTypeNum::HeatExch, 1));
  h.HexType = 2;
  EXPECT_EQ(h.ChangeJctSpecificParams(1503, 1, 0.0f, 0, ""), 4);
  EXPECT_EQ(h.ChangeJctSpecificParams(1503, 1, 3.0f, 0, ""), 0);
  EXPECT_EQ(h.SecondFlowRate, 3.0f);
  h.SecondInletTempUnits = "deg. F";
  EXPECT_EQ(h.ChangeJctSpecificParams(1504, 1, -40.0f, 0, ""), 0);  // above absolute zero
  EXPECT_EQ(h.ChangeJctSpecificParams(1504, 1, -500.0f, 0, ""), 4);
  h.HexType = 7;
  EXPECT_EQ(h.ChangeJctSpecificParams(1503, 1, 3.0f, 0, ""), 3);
  EXPECT_EQ(h.ChangeJctSpecificParams(1508, 3, 10.0f, 0, ""), 0);
  EXPECT_FLOAT_EQ(h.DesignFactorHeatTransfer, 1.1f);
  EXPECT_EQ(h.ChangeJctSpecificParams(1501, 1, -5.0f, 0, ""), 3);
  EXPECT_EQ(h.ChangeJctSpecificParams(4, 11, 0.0f, 2, ""), 0);
  EXPECT_EQ(h.ChangeJctSpecificParams(4, 11, 0.0f, 1, ""), 4);
  EXPECT_EQ(h.ChangeJctSpecificParams(1509, 1, 1.0f, 0, ""), 2);
}

TEST_F(HexFixture, PopUpAndAChecklistLongerThanTenItems) {
  CJctCommon& j = env.Add(JctTypeNum::HeatExch, 1);
  CJctHeatExch& h = Of(j);
  OneBased<std::string> lines = h.FillJctTypePopUp(0, j);
  EXPECT_EQ(lines.Count(), 20u);
  ASSERT_EQ(h.NumJctTypePopUpLines, 2);
  EXPECT_EQ(lines[1], "Heat Exchanger Type: Specified Heat Rate In Constant");
  EXPECT_EQ(lines[2], "Optimization Level= None");

  // Tube configuration, secondary fluid, base diameter and a dangling link.
  h.SetLossType(4);
  h.HexType = 2;
  h.SetBaseAreaType(3);
  h.LinkThermalToHexNumber = 99;
  h.PctBlockedTubes = 100.5f;
  int16_t line = -2;
  std::string text;
  h.GetPropertyDefinedString(line, 0, true, text);
  EXPECT_FALSE(h.JctConnectionsOK(j));
  EXPECT_FALSE(h.JctPropertiesOK(j, false));
  line = -1;
  h.GetPropertyDefinedString(line, 2, true, text);
  EXPECT_EQ(line, 14);
  std::vector<std::string> undefined;
  line = 0;
  do {
    h.GetPropertyDefinedString(line, 0, true, text);
    if (line != 0) undefined.push_back(text);
  } while (line != 0);
  EXPECT_EQ(undefined.back(), "Thermal Link to Heat Exchanger");
  EXPECT_EQ(undefined.size(), 10u);  // the three linked secondary items and the design factor are defined
}

TEST_F(HexFixture, HeatRateDataSetReference) {
  CJctCommon& j = env.Add(JctTypeNum::HeatExch, 6);
  CJctHeatExch& h = Of(j);
  env.rawData.CreateRawDataSet("RDS9");
  h.HeatRateRawDataFileName = "RDS9";
  EXPECT_EQ(h.TypeRawDataKeys(), std::vector<std::string>{"RDS9"});
  std::string key = h.HeatRateRawDataFileName;
  h.UpdateHeatRateRawDataRefs(key, j.Number());
  EXPECT_EQ(key, "RDS9");
  const int16_t set = env.rawData.GetDataSetIndex("RDS9");
  EXPECT_EQ(env.rawData.RawDataSet(set)->NumRefObjects(), 1);
  key = "Missing";
  h.UpdateHeatRateRawDataRefs(key, j.Number());
  EXPECT_EQ(key, "None");
  h.SetTypeRawDataKey(1, "Other");
  EXPECT_EQ(h.HeatRateRawDataFileName, "Other");
}

}  // namespace
}  // namespace korvi::testing

