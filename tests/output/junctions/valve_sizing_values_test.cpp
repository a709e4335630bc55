// The valve table's Cv, K, open percentage, flow area, equivalent orifice
// and accumulated mass columns.

#include <gtest/gtest.h>

#include <cmath>

#include "common/rawdata/raw_data_set.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "model/junctions/valves/jct_three_way_valve.h"
#include "model/junctions/valves/jct_valve.h"
#include "output/junctions/junction_output_env.h"
#include "output/junctions/valve_output_values.h"

namespace korvi::testing {
namespace {

struct ValveSizing : ::testing::Test, JunctionOutputEnv {
  OneBased<int16_t> rows{3};
  CPipe* p[5] = {};
  CJctCommon* valve = nullptr;
  CJctCommon* threeWay = nullptr;
  ValveSizing() {
    for (int16_t n = 1; n <= 4; ++n) p[n] = &AddSolvedPipe(n, 100.0f, 0.5f);
    SetEnds(*p[1], 1.0, {100.5, 100}, {530, 530}, {0.02, 0.02}, 1.4, 0.068559, {127, 126});
    SetEnds(*p[2], 1.0, {99, 98}, {530, 529}, {0.02, 0.02}, 1.4, 0.068559, {125, 124});
    SetEnds(*p[3], 1.0, {90, 85}, {529, 528}, {0.02, 0.02}, 1.4, 0.068559, {125, 124});
    SetEnds(*p[4], 2.0, {95, 92}, {529, 528}, {0.02, 0.02}, 1.4, 0.068559, {125, 124});
    valve = &AddJct(JctTypeNum::Valve, 1);
    Connect(*valve, 1, *p[1], 1, true);
    Connect(*valve, 1, *p[2], 2, false);
    threeWay = &AddJct(JctTypeNum::ThreeWayValve, 2);
    Connect(*threeWay, 2, *p[4], 4, true);
    Connect(*threeWay, 2, *p[2], 2, true);
    Connect(*threeWay, 2, *p[3], 3, false);
    threeWay->JThreeWayValve()->Cv1Solver = 40.0f;
    threeWay->JThreeWayValve()->Cv2Solver = 20.0f;
    rows[1] = 1;
    rows[2] = 2;
    rows[3] = -2;
  }
  OneBased<double> Get(int16_t id, const std::string& unit = "", bool convert = false) {
    OneBased<double> v(3);
    for (size_t i = 1; i <= 3; ++i) v[i] = 12345.0;
    GetValveOutputValues(jctx, 3, rows, v, id, unit, 0, convert, -1, false);
    return v;
  }
};

TEST_F(ValveSizing, OpenPercentageScaleAndUnclampedExtrapolation) {
  valve->JValve()->SetLossType(6);
  valve->JValve()->SetOpenPctSolver(40.0f);
  EXPECT_NEAR(Get(9, "Percent", true)[1], 40.0, 1e-9);
  EXPECT_NEAR(Get(9, "Fraction", true)[1], 0.4, 1e-9);
  EXPECT_NEAR(Get(9, "", false)[1], 0.4, 1e-9);
  EXPECT_NEAR(Get(9, "None", true)[1], 40.0, 1e-9);
  valve->JValve()->SetOpenPctSolver(103.0f);  // beyond the table: kept for the opening warning
  EXPECT_NEAR(Get(9, "Percent", true)[1], 103.0, 1e-9);
}

TEST_F(ValveSizing, CvColumns) {
  jservices.requiredCv[1] = 55.0f;  // own Cv data
  OneBased<double> cv = Get(7), est = Get(21);
  EXPECT_DOUBLE_EQ(cv[1], 55.0);
  EXPECT_EQ(est[1], NAValue());
  EXPECT_DOUBLE_EQ(cv[2], 40.0);
  EXPECT_DOUBLE_EQ(cv[3], 20.0);
  EXPECT_EQ(est[2], NAValue());
  jservices.cvEstimated.insert(1);  // sized from the flow
  EXPECT_EQ(Get(7)[1], NAValue());
  EXPECT_DOUBLE_EQ(Get(21)[1], 55.0);
  valve->SpecialConditionSolver = 1;
  for (int16_t id : {7, 21, 8, 9, 10, 13, 14}) EXPECT_EQ(Get(id)[1], NAValue()) << id;
}

TEST_F(ValveSizing, ThreeWayPathsUnderClosedPaths) {
  // A path's K comes from that path's Cv and pipe.
  const double d = p[2]->IDFeet(3) * 12.0;
  OneBased<double> k = Get(8);
  EXPECT_NEAR(k[2], 891.0 * std::pow(d, 4) / (40.0 * 40.0), 1e-6);
  EXPECT_NEAR(k[3], 891.0 * std::pow(d, 4) / (20.0 * 20.0), 1e-6);
  threeWay->SpecialConditionSolver = 3;
  OneBased<double> cv = Get(7);
  k = Get(8);
  EXPECT_EQ(cv[2], NAValue());
  EXPECT_EQ(k[2], NAValue());
  EXPECT_DOUBLE_EQ(cv[3], 20.0);
  EXPECT_EQ(Get(21)[3], NAValue());
  threeWay->SpecialConditionSolver = 4;
  cv = Get(7);
  EXPECT_DOUBLE_EQ(cv[2], 40.0);
  EXPECT_EQ(cv[3], NAValue());
}

TEST_F(ValveSizing, EquivalentOrificeAtLowMachAndChoked) {
  const float k = 10.0f;
  int16_t pipe = 0;
  const double a = p[1]->Area(3);
  const float orifice = CalcEquivalentOrificeArea(jctx, 1, k, pipe, 0.6f);
  EXPECT_EQ(pipe, 1);  // the first pipe, written back
  EXPECT_NEAR(orifice, a / (0.6 * std::sqrt(k)), 0.01 * a / (0.6 * std::sqrt(k)));
  p[1]->ChokeStatus = 2;
  const double aStar = 1.0 * std::sqrt(530.0) / (100.0 * jservices.FlowParameterFromMach(1.0, 1.4, 1.0, 0.068559));
  EXPECT_NEAR(CalcEquivalentOrificeArea(jctx, 1, k, pipe, 0.6f), aStar / 0.6, 1e-6 * aStar);
  p[1]->ChokeStatus = 0;
  jservices.machRunsOut = true;
  EXPECT_EQ(static_cast<double>(CalcEquivalentOrificeArea(jctx, 1, k, pipe, 0.6f)),
            static_cast<double>(static_cast<float>(NAValue())));
}

TEST_F(ValveSizing, EquivalentOrificeColumnsAndDiameter) {
  jservices.endK[{1, 1}] = 6.0;
  jservices.endK[{1, 2}] = 0.0;
  OneBased<double> area = Get(13), dia = Get(14);
  EXPECT_GT(area[1], 0.0);
  EXPECT_NEAR(dia[1], std::sqrt(4.0 / 3.1415927 * area[1]), 1e-6);
  EXPECT_GT(area[3], 0.0);  // a three-way path has its own K
}

TEST_F(ValveSizing, ThreeWayFlowAreaOfEachPathInItsOwnUnit) {
  auto table = std::make_unique<CRawDataSet>();
  table->ResetNumYGroups(4);
  const float cv1[] = {0, 80}, a1[] = {0, 10}, cv2[] = {0, 40}, a2[] = {0, 20};
  for (int16_t i = 0; i < 2; ++i) {
    const int16_t at = table->AddXYData(i == 0 ? 0.0f : 100.0f, cv1[i], 1, CRawDataSet::kAppendPoint);
    table->AddXYData(i == 0 ? 0.0f : 100.0f, a1[i], 2, at);
    table->AddXYData(i == 0 ? 0.0f : 100.0f, cv2[i], 3, at);
    table->AddXYData(i == 0 ? 0.0f : 100.0f, a2[i], 4, at);
  }
  table->SetYUnits(2, "inches2");
  table->SetYUnits(4, "feet2");
  threeWay->JThreeWayValve()->SetOpenPctInfo(std::move(table));
  OneBased<double> area = Get(10);
  EXPECT_NEAR(area[2], 5.0 / 144.0, 1e-6);  // Cv 40 of 80: 5 in2
  EXPECT_NEAR(area[3], 10.0, 1e-5);         // Cv 20 of 40: 10 ft2
  OneBased<double> pct = Get(9, "Percent", true);
  EXPECT_NEAR(pct[2], 50.0, 1e-4);
  EXPECT_NEAR(pct[3], 50.0, 1e-4);
}

TEST_F(ValveSizing, AccumulatedMassOfEachPath) {
  scenarios.AnalysisType = 1;
  EXPECT_EQ(Get(16)[1], NAValue());
  scenarios.AnalysisType = 0;
  threeWay->JThreeWayValve()->OutputMassFlowAcc1 = 30.0f;
  threeWay->JThreeWayValve()->OutputMassFlowAcc2 = 12.0f;
  threeWay->SpecialConditionSolver = 1;  // a closed valve still shows its total
  OneBased<double> m = Get(16);
  EXPECT_DOUBLE_EQ(m[2], 30.0);
  EXPECT_DOUBLE_EQ(m[3], 12.0);
}

}  // namespace
}  // namespace korvi::testing
