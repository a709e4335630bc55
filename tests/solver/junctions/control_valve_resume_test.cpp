// Control valves held open or closed taking up control again at a
// transient set point.
#include <gtest/gtest.h>

#include "junction_test_env.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "solver/junctions/control_valve_resume.h"

namespace korvi::testing {
namespace {

namespace T = JctTypeNum;

struct ValveNet : JunctionNet {
  explicit ValveNet(int16_t valveType) {
    J(T::Tank, 1), J(T::ControlValve, 2), J(T::Tank, 3);
    P(1, 1, 2), P(2, 2, 3);
    Prepare(0.5);
    State(1, 100.0, 540.0, 1.0, 0.0);
    State(2, 80.0, 540.0, 1.0, 0.0);
    sc.AnalysisType = 0;
    env.TransientStartTime = 0.0f;
    CJctControlValve& v = V();
    v.ValveType = valveType;
    v.Stagnation = 0;
    v.SetValveState(2);
    Jct(2).SpecialConditionSolver = 2;
  }
  CJctControlValve& V() { return *Jct(2).JControlValve(); }
  bool Resume(float t = 5.0f) { return ShouldControlValveResumeControl(env, JIdx(2), t); }
};

TEST(ControlValveResume, PressureReducingValveHeldOpenResumesAtItsSetPoint) {
  ValveNet net(0);
  net.V().PressureControlSteady = 70.0f;  // below the 80 psia downstream
  EXPECT_TRUE(net.Resume());
  EXPECT_EQ(net.V().PrSet, 70.0f);
  EXPECT_EQ(net.V().PressureControlSolver, 70.0f);
  EXPECT_DOUBLE_EQ(net.Jct(2).OutputPressureStag, 70.0);
  net.V().PressureControlSteady = 90.0f;
  EXPECT_FALSE(net.Resume());
  // Never in a steady run, at the start time, or while controlling.
  net.V().PressureControlSteady = 70.0f;
  EXPECT_FALSE(net.Resume(0.0f));
  net.sc.AnalysisType = 1;
  EXPECT_FALSE(net.Resume());
  net.sc.AnalysisType = 0;
  net.V().SetValveState(0);
  EXPECT_FALSE(net.Resume());
}

TEST(ControlValveResume, SustainingValveAndNoForwardFlow) {
  ValveNet net(1);
  net.V().PressureControlSteady = 100.0f;  // upstream at or below the set point
  EXPECT_TRUE(net.Resume());
  net.State(2, 80.0, 540.0, 0.0, 0.0);
  net.V().PressureControlSteady = 100.0f;
  EXPECT_FALSE(net.Resume());  // strictly between the two pressures only
  net.V().PressureControlSteady = 90.0f;
  EXPECT_TRUE(net.Resume());
}

TEST(ControlValveResume, FlowControlValveTakesItsSetFlow) {
  ValveNet net(2);
  net.V().FlowControlSteady = 0.5f;
  EXPECT_TRUE(net.Resume());
  EXPECT_FLOAT_EQ(net.Jct(2).FlowJct, 0.5f);
  net.V().FlowControlSteady = 2.0f;
  EXPECT_FALSE(net.Resume());
}

}  // namespace
}  // namespace korvi::testing
