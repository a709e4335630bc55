// The junction loss set-up: solver coefficients of orifices, control valves
// and sprays, the refresh mode, and the context's default set-up hook.
#include <gtest/gtest.h>

#include <cmath>

#include "junction_test_env.h"
#include "model/junctions/components/jct_spray.h"
#include "model/junctions/restrictions/jct_orifice.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "solver/junctions/junction_loss_setup.h"

namespace korvi::testing {
namespace {

namespace T = JctTypeNum;

struct SetupNet : JunctionNet {
  explicit SetupNet(int16_t type) {
    J(T::Tank, 1), J(type, 2), J(T::Tank, 3);
    P(1, 1, 2), P(2, 2, 3);
    Prepare(0.5);
    State(1, 100.0, 540.0, 1.0, 0.01);
    State(2, 99.0, 540.0, 1.0, 0.01);
  }
  float Slot0() const { return env.JctCoef(const_cast<SetupNet*>(this)->JIdx(2), 0); }
};

TEST(JunctionLossSetup, UserOrificeStoresItsDischargeArea) {
  SetupNet net(T::Orifice);
  CJctOrifice& o = *net.Jct(2).JOrifice();
  o.OrificeType = 2;
  o.SetLossType(0);
  o.SetLossValueUser(0.6f);
  o.SetFlowAreaType(0);
  o.SetFlowAreaUnits("inches2");
  o.SetFlowArea(10.0f);
  SetupJunctionLosses(net.env, 0, true, false);
  EXPECT_NEAR(net.Slot0(), 0.6 * 10.0 / 144.0, 1e-6);
  // Given as a diameter of 2 in.
  o.SetFlowAreaType(1);
  o.SetFlowAreaUnits("inches");
  o.SetFlowArea(2.0f);
  SetupJunctionLosses(net.env, net.JIdx(2), false, false);
  EXPECT_NEAR(net.Slot0(), 0.6 * (2.0 / 12.0) * (2.0 / 12.0) * 3.1415927 / 4.0, 1e-6);
}

TEST(JunctionLossSetup, ControlValveSetPointsAndFullOpenLoss) {
  SetupNet net(T::ControlValve);
  CJctControlValve& v = *net.Jct(2).JControlValve();
  v.ValveType = 3;
  v.ControlType = 1;
  v.ControlValue = 5.0f;
  v.ControlUnits = "psid";
  SetupJunctionLosses(net.env, 0, true, false);
  EXPECT_NEAR(net.Slot0(), 5.0, 1e-6);
  v.ControlUnits = "None";
  SetupJunctionLosses(net.env, 0, true, false);
  EXPECT_EQ(net.Slot0(), 0.0f);
  v.ValveType = 0;
  v.SetLossType(1);
  v.FullOpenLoss = 2.5f;
  SetupJunctionLosses(net.env, 0, false, false);
  EXPECT_EQ(net.Slot0(), 2.5f);
  v.SetLossType(-1);
  SetupJunctionLosses(net.env, 0, false, false);
  EXPECT_EQ(net.Slot0(), 0.0f);
}

TEST(JunctionLossSetup, SprayResistanceOnFullSetUpOnly) {
  JunctionNet net;
  net.J(T::Tank, 1), net.J(T::Spray, 2);
  net.P(1, 1, 2);
  net.Prepare(0.5);
  net.State(1, 100.0, 540.0, 1.0, 0.0);
  net.JctState(2, 100.0, 540.0);
  CJctSpray& s = *net.Jct(2).JSpray();
  s.LossTypeValue = 1;  // no rule: resistance 1
  SetupJunctionLosses(net.env, 0, true, false);
  EXPECT_EQ(s.RSpray, 1.0f);
  s.RSpray = 4.0f;
  SetupJunctionLosses(net.env, 0, false, false);
  EXPECT_EQ(s.RSpray, 4.0f);
  net.Jct(2).JctClosedBy = "Valve 3";
  s.LossTypeValue = 0;
  s.FlowAreaUnits = "inches2";
  s.FlowArea = 1.0f;
  SetupJunctionLosses(net.env, 0, true, false);
  EXPECT_EQ(s.RSpray, -1.0f);
}

TEST(JunctionLossSetup, ContextHookIsTheJunctionSetUp) {
  SetupNet net(T::ControlValve);
  ASSERT_TRUE(static_cast<bool>(net.sc.Hooks.SetupJunctionLosses));
  CJctControlValve& v = *net.Jct(2).JControlValve();
  v.SetLossType(1);
  v.FullOpenLoss = 3.0f;
  net.sc.Hooks.SetupJunctionLosses(net.sc);
  EXPECT_EQ(net.Slot0(), 3.0f);
}

}  // namespace
}  // namespace korvi::testing
