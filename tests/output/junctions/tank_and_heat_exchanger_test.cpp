// The tank and heat exchanger table getters: the tank's state, net flow and
// accumulated mass, and the heat exchanger's flows, drops, heat rate and log
// mean temperature difference, with the markers of rows without a value.

#include <gtest/gtest.h>

#include <cmath>

#include "model/junctions/boundary/jct_tank.h"
#include "model/junctions/components/jct_heat_exch.h"
#include "model/junctions/jct_catalogue.h"
#include "output/junctions/heat_exchanger_output_values.h"
#include "output/junctions/junction_output_env.h"
#include "output/junctions/tank_output_values.h"

namespace korvi::testing {
namespace {

struct Tanks : ::testing::Test, JunctionOutputEnv {
  OneBased<int16_t> rows{1};
  Tanks() {
    CPipe& p = AddSolvedPipe(1, 100.0f, 0.5f);
    SetEnds(p, 4.0, {120, 110}, {530, 529}, {0.1, 0.1}, 1.4, 0.068559, {127, 127});
    CJctCommon& t = AddJct(JctTypeNum::Tank, 1);
    Connect(t, 1, p, 1, true);
    t.JTank()->SurfacePressureSolver = 100.0f;
    t.JTank()->TemperatureSolver = 600.0f;
    t.OutputMassFlowAcc = 50.0;
    rows[1] = 1;
  }
  double Get(int16_t id, const std::string& unit, bool convert = true, int32_t step = -1) {
    OneBased<double> v(1);
    v[1] = 12345.0;
    GetTankOutputValues(jctx, 1, rows, v, id, unit, 0, convert, step, false);
    return v[1];
  }
};

TEST_F(Tanks, StateAndMarkers) {
  EXPECT_DOUBLE_EQ(Get(3, "", false), 100.0);
  EXPECT_NEAR(Get(4, "deg. C"), 600.0 / 1.8 - 273.15, 1e-3);
  EXPECT_EQ(Get(1, ""), NAValue());
  EXPECT_EQ(Get(2, ""), NAValue());
  for (int16_t type : {0, 1, 2}) {  // the live gas mass is never a guess
    jcts.Junction(1)->JTank()->TankType = type;
    EXPECT_EQ(Get(5, "lbm"), NAValue());
  }
}

TEST_F(Tanks, NetFlowIsTheNegatedThroughFlow) {
  jservices.tolerances.AbsoluteFlowTolerance = 0.001f;
  jservices.legOutflow[1] = -4.0f;
  EXPECT_DOUBLE_EQ(Get(6, "", false), 4.0);
  jservices.legOutflow[1] = -0.0001f;  // balanced within the tolerance
  EXPECT_DOUBLE_EQ(Get(6, "", false), 0.0);
}

TEST_F(Tanks, AccumulatedMass) {
  scenarios.AnalysisType = 1;
  EXPECT_EQ(Get(7, "lbm"), NAValue());
  scenarios.AnalysisType = 0;
  EXPECT_DOUBLE_EQ(Get(7, "lbm"), 50.0);
  EXPECT_NEAR(Get(7, "kg"), 22.68, 1e-2);
  FakeReader file;
  file.scenario = 1;
  scenarios.TransientOutput = &file;
  EXPECT_DOUBLE_EQ(Get(7, "lbm", true, 0), 0.0);
}

struct HeatExchangers : ::testing::Test, JunctionOutputEnv {
  OneBased<int16_t> rows{1};
  CPipe* p1 = nullptr;
  CPipe* p2 = nullptr;
  CJctHeatExch* hx = nullptr;
  HeatExchangers() {
    p1 = &AddSolvedPipe(1, 100.0f, 0.5f);
    p2 = &AddSolvedPipe(2, 100.0f, 0.5f);
    SetEnds(*p1, 2.0, {120, 110}, {500, 500}, {0.0, 0.0}, 1.4, 0.068559, {100, 100});
    SetEnds(*p2, 2.0, {105, 100}, {540, 540}, {0.0, 0.0}, 1.4, 0.068559, {110, 110});
    CJctCommon& j = AddJct(JctTypeNum::HeatExch, 1);
    Connect(j, 1, *p1, 1, true);
    Connect(j, 1, *p2, 2, false);
    hx = j.JHeatExch();
    hx->HexType = 2;  // counter-flow
    hx->SecondInletTempSolver = 620.0f;
    hx->HexCSecond = 1.0f;
    hx->HeatRateSolver = 60.0f;  // the secondary fluid leaves at 560
    rows[1] = 1;
  }
  double Get(int16_t id, const std::string& unit, bool convert = true) {
    OneBased<double> v(1);
    v[1] = 12345.0;
    GetHeatExchangerOutputValues(jctx, 1, rows, v, id, unit, 0, convert, -1, false);
    return v[1];
  }
};

TEST_F(HeatExchangers, LogMeanTemperatureDifference) {
  EXPECT_NEAR(GetHeatExchangerLMTD(jctx, 1), 69.52, 1e-2);
  EXPECT_NEAR(Get(17, "deg. C"), 38.62, 1e-2);
  hx->HexType = 1;  // parallel: 120 and 20
  EXPECT_NEAR(GetHeatExchangerLMTD(jctx, 1), 55.81, 1e-2);
}

TEST_F(HeatExchangers, EqualCrossedAndZeroEndDifferences) {
  hx->SecondInletTempSolver = 600.0f;
  hx->HeatRateSolver = 40.0f;  // 60 at both ends
  EXPECT_FLOAT_EQ(GetHeatExchangerLMTD(jctx, 1), 60.0f);
  hx->SecondInletTempSolver = 520.0f;
  hx->HeatRateSolver = 0.0f;  // 20 and -20: a temperature cross
  EXPECT_EQ(static_cast<double>(GetHeatExchangerLMTD(jctx, 1)), static_cast<double>(static_cast<float>(NAValue())));
  EXPECT_EQ(Get(17, "deg. R"), NAValue());
  hx->SecondInletTempSolver = 540.0f;  // 0 at the second pipe's end: the limit
  EXPECT_FLOAT_EQ(GetHeatExchangerLMTD(jctx, 1), 0.0f);
  jcts.Junction(1)->SetSpecialCondition(1);
  EXPECT_DOUBLE_EQ(Get(17, "deg. R"), 0.0);
  hx->HexType = 7;  // no secondary fluid
  EXPECT_EQ(Get(17, "deg. R"), NAValue());
  EXPECT_EQ(Get(10, "deg. R"), NAValue());
  EXPECT_EQ(Get(15, "deg. R"), NAValue());
}

TEST_F(HeatExchangers, HeatRateInEitherDirection) {
  EXPECT_DOUBLE_EQ(Get(7, "", false), 20.0);
  p1->OutputFlowPipe = -2.0;
  p2->OutputFlowPipe = -2.0;
  p1->SetOutputEnthalpyStag(2, 110.0);
  p2->SetOutputEnthalpyStag(1, 100.0);
  EXPECT_DOUBLE_EQ(Get(7, "", false), 20.0);
  p1->OutputFlowPipe = 0.0;
  EXPECT_EQ(Get(7, "", false), NAValue());
}

TEST_F(HeatExchangers, ClosedExchangerAndSecondaryOutlet) {
  EXPECT_DOUBLE_EQ(Get(10, "", false), 560.0);
  hx->HexCSecond = 0.0f;
  EXPECT_DOUBLE_EQ(Get(10, "", false), 620.0);
  jcts.Junction(1)->SpecialConditionSolver = 1;
  EXPECT_DOUBLE_EQ(Get(2, "", false), 0.0);
  EXPECT_DOUBLE_EQ(Get(3, "", false), 0.0);
  EXPECT_DOUBLE_EQ(Get(19, "", false), 0.0);
  EXPECT_EQ(Get(16, ""), NAValue());
  EXPECT_EQ(Get(18, ""), NAValue());
}

}  // namespace
}  // namespace korvi::testing
