// Heat exchangers: the effectiveness relations of every arrangement against
// the textbook relations, and the outlet state of the thermal models.
#include <gtest/gtest.h>

#include <cmath>

#include "junction_test_env.h"
#include "model/junctions/components/jct_heat_exch.h"
#include "solver/junctions/heat_exchanger_model.h"

namespace korvi::testing {
namespace {

namespace T = JctTypeNum;

TEST(HeatExchangerEffectiveness, EveryArrangementMatchesTheTextbookRelations) {
  const auto rows = ReadJunctionFixture("effectiveness.csv");
  ASSERT_EQ(rows.size(), 35u);
  for (const auto& r : rows) {
    SCOPED_TRACE(::testing::Message() << "type " << r[0] << " NTU " << r[1] << " C " << r[2] << "/" << r[3]);
    float cMax = 0.0f, cMin = 0.0f;
    const float eps = CalcHeatExchangerEffectiveness(static_cast<int16_t>(r[0]), static_cast<float>(r[1]),
                                                     static_cast<float>(r[2]), static_cast<float>(r[3]), cMax, cMin);
    EXPECT_NEAR(eps, r[4], 1e-6);
    EXPECT_EQ(cMin, static_cast<float>(std::min(r[2], r[3])));
    EXPECT_EQ(cMax, static_cast<float>(std::max(r[2], r[3])));
  }
  float cMax = 0.0f, cMin = 0.0f;
  EXPECT_EQ(CalcHeatExchangerEffectiveness(7, 1.0f, 1.0f, 2.0f, cMax, cMin), 0.0f);
}

//! Tank 1 - pipe 1 - heat exchanger 2 - pipe 2 - tank 3.
struct HexNet : JunctionNet {
  HexNet() {
    J(T::Tank, 1), J(T::HeatExch, 2), J(T::Tank, 3);
    P(1, 1, 2), P(2, 2, 3);
    Prepare(1.0);
    State(1, 100.0, 540.0, 1.0, 0.0);
    State(2, 100.0, 540.0, 1.0, 0.0);
  }
  CJctHeatExch& H() { return *Jct(2).JHeatExch(); }
  JctOutletState Run(double m = 1.0) {
    JctOutletState s;
    s.P0 = 100.0;
    s.T0 = 540.0;
    s.Ps = 100.0;
    s.Ts = 540.0;
    s.H0 = 3.5 * kJunctionAirR * 540.0;
    CalcHeatExchangerOutletState(env, JIdx(2), 0, m, s);
    return s;
  }
};

TEST(HeatExchangerOutletState, ThermalModelsChangeTheStagnationTemperature) {
  const double cp = 3.5 * kJunctionAirR;
  {
    HexNet net;
    net.H().HexType = 0;
    net.H().HexHeatRate = 10.0f;  // Btu/s into 1 lbm/s
    net.H().DesignFactorHeatTransfer = 2.0f;
    const JctOutletState s = net.Run();
    EXPECT_NEAR(s.T0, 540.0 + 20.0 / cp, 1e-3);
    EXPECT_FLOAT_EQ(net.H().HeatRateSolver, 20.0f);
  }
  {
    HexNet net;
    net.H().HexType = 10;
    net.H().TemperatureRiseR = 30.0f;
    EXPECT_NEAR(net.Run().T0, 570.0, 1e-6);
    EXPECT_EQ(net.H().HeatRateSolver, 0.0f);
  }
  {
    HexNet net;
    net.H().HexType = 2;  // counter-flow against a hot stream
    net.H().HexCSecond = static_cast<float>(cp);
    net.H().HexU = 3600.0f;
    net.H().HexArea = static_cast<float>(cp);  // NTU 1 with C = Cmin = cp
    net.H().HexInletTemp = 640.0f;
    const JctOutletState s = net.Run();
    // Balanced counter-flow: effectiveness N / (1 + N) = 0.5.
    EXPECT_NEAR(s.T0, 590.0, 0.05);
    EXPECT_NEAR(net.H().HeatRateSolver, 0.5 * cp * 100.0, 0.1);
  }
  {
    // Zero flow and the "No Heat Transfer" condition leave the state alone.
    HexNet net;
    net.H().HexType = 10;
    net.H().TemperatureRiseR = 30.0f;
    EXPECT_EQ(net.Run(0.0).T0, 540.0);
    net.Jct(2).SpecialConditionSolver = 2;
    EXPECT_EQ(net.Run().T0, 540.0);
  }
}

}  // namespace
}  // namespace korvi::testing
