// The loss factor of each junction type at a pipe end, over the four
// pipe-end cases and both flow signs, with the adjacent pipe and the
// dynamic pressure the leg march multiplies it by.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "junction_test_env.h"
#include "model/junctions/boundary/jct_tank.h"
#include "model/junctions/restrictions/restriction_loss.h"
#include "model/junctions/valves/check_relief_base.h"
#include "model/junctions/valves/jct_check_valve.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "model/junctions/valves/jct_relief_valve.h"
#include "model/junctions/valves/jct_three_way_valve.h"
#include "solver/junctions/junction_loss.h"
#include "solver/junctions/pipe_end_states.h"
#include "solver/junctions/run_junction_models.h"
#include "solver/pipeflow/pipe_flow.h"
#include "solver/pipeflow/pipe_flow_run.h"
#include "solver/steady/leg_physics.h"

namespace korvi::testing {
namespace {

namespace T = JctTypeNum;

//! Tank 1 - pipe 1 - junction 2 of the type under test - pipe 2 - tank 3.
struct LineNet : JunctionNet {
  explicit LineNet(int16_t type, const std::function<void(LineNet&)>& setup = {}) {
    J(T::Tank, 1), J(type, 2), J(T::Tank, 3);
    P(1, 1, 2), P(2, 2, 3);
    Prepare(0.5);
    State(1, 100.0, 540.0, 1.0, 0.02);
    State(2, 99.0, 540.0, 1.0, 0.02);
    JctState(2, 99.5, 540.0);
    if (setup) setup(*this);
  }
  //! K of junction 2 for the four cases: A (pipe 2, m > 0), B (pipe 1,
  //! m > 0), C (pipe 2, m < 0), D (pipe 1, m < 0).
  std::array<double, 4> Cases(double m = 1.0) {
    const int16_t j = JIdx(2);
    float raw = 0.0f;
    return {JunctionLossByType(env, j, PIdx(2), m, 0.0, -1, raw), JunctionLossByType(env, j, PIdx(1), m, 0.0, -1, raw),
            JunctionLossByType(env, j, PIdx(2), -m, 0.0, -1, raw), JunctionLossByType(env, j, PIdx(1), -m, 0.0, -1, raw)};
  }
  void Slot0(float k) { env.SetJctCoef(JIdx(2), 0, k); }
};

struct LossCase {
  const char* name;
  int16_t type;
  std::function<void(LineNet&)> setup;
  std::array<double, 4> expected;  // A, B, C, D
};

TEST(JunctionLossByType, EachTypeOverTheFourPipeEndCases) {
  const std::vector<LossCase> cases = {
      {"area change: slot 0 leaving the junction only", T::AreaChange, [](LineNet& n) { n.Slot0(2.0f); },
       {2.0, 0.0, 0.0, 2.0}},
      {"bend", T::Elbow, [](LineNet& n) { n.Slot0(0.3f); }, {0.3, 0.0, 0.0, 0.3}},
      {"negative K of a fitting becomes 0", T::AreaChange, [](LineNet& n) { n.Slot0(-1.0f); }, {0.0, 0.0, 0.0, 0.0}},
      {"general component constant K", T::GenComp,
       [](LineNet& n) {
         static_cast<CJctRestrictionLoss*>(n.Jct(2).SpecificJunctionType())->SetLossType(1);
         n.Slot0(5.0f);
       },
       {5.0, 0.0, 0.0, 5.0}},
      {"compressor has no loss", T::Compressor, [](LineNet& n) { n.Slot0(5.0f); }, {0.0, 0.0, 0.0, 0.0}},
      {"controlling PRV has no loss", T::ControlValve,
       [](LineNet& n) {
         n.Jct(2).JControlValve()->SetLossType(1);
         n.Jct(2).JControlValve()->SetValveState(0);
         n.Slot0(4.0f);
       },
       {0.0, 0.0, 0.0, 0.0}},
      {"PRV held open takes its full-open K", T::ControlValve,
       [](LineNet& n) {
         n.Jct(2).JControlValve()->SetLossType(1);
         n.Jct(2).JControlValve()->SetValveState(2);
         n.Slot0(4.0f);
       },
       {4.0, 0.0, 0.0, 4.0}},
      {"relief valve with a variable Cv", T::ReliefValve,
       [](LineNet& n) {
         n.Jct(2).JReliefValve()->SetLossType(5);
         n.Jct(2).JReliefValve()->ValveType = 1;
         n.Slot0(4.0f);
       },
       {0.0, 0.0, 0.0, 0.0}},
      {"internal relief valve with a constant K", T::ReliefValve,
       [](LineNet& n) {
         n.Jct(2).JReliefValve()->SetLossType(1);
         n.Jct(2).JReliefValve()->ValveType = 1;
         n.Slot0(4.0f);
       },
       {4.0, 0.0, 0.0, 4.0}},
      {"exit relief valve also on arrival", T::ReliefValve,
       [](LineNet& n) {
         n.Jct(2).JReliefValve()->SetLossType(1);
         n.Jct(2).JReliefValve()->ValveType = 2;
         n.Slot0(4.0f);
       },
       {4.0, 4.0, 4.0, 4.0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LineNet net(c.type, c.setup);
    const auto k = net.Cases();
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(k[static_cast<std::size_t>(i)], c.expected[static_cast<std::size_t>(i)], 1e-6) << "case " << "ABCD"[i];
    EXPECT_EQ(net.Cases(0.0), (std::array<double, 4>{}));
  }
}

TEST(JunctionLossByType, TankPipeEndsTakeKInAndKOutByFlowDirection) {
  LineNet net(T::AreaChange);
  for (int16_t t : {int16_t{1}, int16_t{3}}) {
    net.Jct(t).SpecificJunctionType()->NumJctTypePipes = 1;
    net.Jct(t).SpecificJunctionType()->SetK_In(1, 0.5f);
    net.Jct(t).SpecificJunctionType()->SetK_Out(1, 1.0f);
    SetupBoundaryPipeEndK(net.env, net.JIdx(t));
    ASSERT_FLOAT_EQ(net.Jct(t).SpecificJunctionType()->K_In(1), 0.5f);
  }
  ASSERT_FLOAT_EQ(net.sc.PipeInletJctKIn[static_cast<std::size_t>(net.PIdx(1))], 0.5f);
  float raw = 0.0f;
  // Pipe 1's inlet end is at tank 1, pipe 2's outlet end at tank 3.
  EXPECT_DOUBLE_EQ(JunctionLossByType(net.env, net.JIdx(1), net.PIdx(1), 1.0, 0.0, -1, raw), 0.5);
  EXPECT_DOUBLE_EQ(JunctionLossByType(net.env, net.JIdx(1), net.PIdx(1), -1.0, 0.0, -1, raw), 1.0);
  EXPECT_DOUBLE_EQ(JunctionLossByType(net.env, net.JIdx(3), net.PIdx(2), 1.0, 0.0, -1, raw), 1.0);
  EXPECT_DOUBLE_EQ(JunctionLossByType(net.env, net.JIdx(3), net.PIdx(2), -1.0, 0.0, -1, raw), 0.5);
}

TEST(JunctionLossByType, DesignFactorMultipliesAndRawKLeavesItOut) {
  LineNet net(T::AreaChange, [](LineNet& n) { n.Slot0(2.0f); });
  net.Jct(2).DesignFactor = 1.5f;
  float raw = 0.0f;
  EXPECT_DOUBLE_EQ(JunctionLossByType(net.env, net.JIdx(2), net.PIdx(2), 1.0, 0.0, -1, raw), 3.0);
  EXPECT_FLOAT_EQ(raw, 2.0f);
  net.Slot0(-2.0f);
  EXPECT_DOUBLE_EQ(JunctionLossByType(net.env, net.JIdx(2), net.PIdx(2), 1.0, 0.0, -1, raw), 0.0);
  EXPECT_FLOAT_EQ(raw, 0.0f);
}

TEST(JunctionLossByType, CheckValveReverseFlowTakesSlotZeroNotItsCv) {
  LineNet net(T::CheckValve, [](LineNet& n) {
    auto* v = n.Jct(2).JCheckValve();
    v->SetLossType(0);
    v->SetSolverLossValue(50.0);
    v->SetXtSolver(0.7f);
    v->FP = 1.0f;
    v->IDSolver = 0.5f;
    n.Slot0(7.0f);
  });
  const auto k = net.Cases();
  EXPECT_GT(k[0], 0.0);
  EXPECT_NE(k[0], 7.0);
  EXPECT_DOUBLE_EQ(k[3], 7.0);
  EXPECT_EQ(k[1], 0.0);
  EXPECT_EQ(k[2], 0.0);
}

TEST(JunctionLossByType, PressureDropControlValveReproducesItsSetDrop) {
  LineNet net(T::ControlValve, [](LineNet& n) {
    n.Jct(2).JControlValve()->ValveType = 3;
    n.Slot0(2.5f);  // psi
  });
  const auto k = net.Cases(2.0);
  ASSERT_GT(k[0], 0.0);
  EXPECT_EQ(k[3], 0.0);
  // K times the dynamic pressure m^2 / (2 rho A^2) of the upstream pipe
  // (density from its stored velocity) is the set drop.
  const double a = net.Pipe(1).Area(3);
  const double rho = JctGetPipeDensity(net.env, net.PIdx(1), 2, 2.0);
  EXPECT_NEAR(k[0] * 4.0 / (2.0 * rho * a * a) * 0.0002158399718807119, 2.5, 1e-4);
  net.Jct(2).SpecialConditionSolver = 2;
  EXPECT_EQ(net.Cases(2.0)[0], 0.0);
}

TEST(JunctionLossByType, ThreeWayValveByConnection) {
  JunctionNet net;
  net.J(T::Tank, 1), net.J(T::ThreeWayValve, 2), net.J(T::Tank, 3), net.J(T::Tank, 4);
  net.P(1, 1, 2), net.P(2, 2, 3), net.P(3, 2, 4);
  net.Prepare(0.5);
  auto* w = net.Jct(2).JThreeWayValve();
  w->K1Solver = 1.5f;
  w->K2Solver = 2.5f;
  const int16_t j = net.JIdx(2);
  float raw = 0.0f;
  EXPECT_DOUBLE_EQ(JunctionLossByType(net.env, j, net.Jct(2).PipeIndex(2), 1.0, 0.0, -1, raw), 1.5);
  EXPECT_DOUBLE_EQ(JunctionLossByType(net.env, j, net.Jct(2).PipeIndex(3), 1.0, 0.0, -1, raw), 2.5);
  EXPECT_DOUBLE_EQ(JunctionLossByType(net.env, j, net.Jct(2).PipeIndex(1), -1.0, 0.0, -1, raw), 0.0);
  // Case B (flow arriving through the pipe's outlet) has no loss.
  EXPECT_DOUBLE_EQ(JunctionLossByType(net.env, j, net.Jct(2).PipeIndex(1), 1.0, 0.0, -1, raw), 0.0);
}

TEST(JunctionLossByType, AdjacentPipeOfATwoPipeJunctionIsTheOtherPipe) {
  LineNet net(T::AreaChange);
  int16_t adj = 0, end = 0;
  GetAdjacentPipeAtJunction(net.env, net.PIdx(2), net.JIdx(2), adj, end);
  EXPECT_EQ(adj, net.PIdx(1));
  EXPECT_EQ(end, 2);
  GetAdjacentPipeAtJunction(net.env, net.PIdx(1), net.JIdx(1), adj, end);
  EXPECT_EQ(adj, net.PIdx(1));
  EXPECT_EQ(end, 1);
}

TEST(LegJunctionLosses, ConstantKComponentAtLowMachGivesKTimesTheDynamicPressure) {
  LineNet net(T::GenComp, [](LineNet& n) {
    static_cast<CJctRestrictionLoss*>(n.Jct(2).SpecificJunctionType())->SetLossType(1);
    n.Slot0(5.0f);
  });
  ASSERT_EQ(net.sc.LegCount(), 1);
  const CLegObject& leg = net.sc.Legs[1];
  const double m = leg.FirstJctIndex() == net.JIdx(1) ? 0.05 : -0.05;
  LegJunctionLosses losses(net.env, leg, m);
  SolverPipe pipe2;
  pipe2.Index = net.PIdx(2);
  pipe2.Area = net.Pipe(2).Area(3);
  pipe2.Rg = kJunctionAirR;
  PipeEndState state;
  state.P0 = 100.0;
  state.T0 = 540.0;
  const int16_t position = m > 0.0 ? 1 : 1;
  ASSERT_EQ(losses.JunctionAt(position), net.JIdx(2));
  const double dp = losses.JunctionLoss(position, pipe2, std::fabs(m), state);
  const double rho = 100.0 / (5.40395279239963 * kJunctionAirR * 540.0);
  const double a = net.Pipe(1).Area(3);
  const double q = m * m / (2.0 * rho * a * a * 32.17404 * 144.0);
  EXPECT_NEAR(dp, 5.0 * q, 1e-6 * 5.0 * q + 1e-12);
  EXPECT_FALSE(losses.IsJunctionFlowChoked(position, pipe2, std::fabs(m), state));
}

}  // namespace
}  // namespace korvi::testing

namespace korvi::testing {
namespace {

TEST(LegJunctionLosses, IndexOperationsOfTheRunsLegMarch) {
  LineNet net(JctTypeNum::AreaChange, [](LineNet& n) { n.Slot0(2.0f); });
  LegJunctionLosses models(net.env);
  LegJunctionModel& m = models;
  EXPECT_DOUBLE_EQ(m.JunctionLossByType(net.JIdx(2), net.PIdx(2), 1.0), 2.0);
  int16_t ref = 0, end = 0;
  m.GetJunctionLossReferencePipe(net.PIdx(2), net.JIdx(2), ref, end);
  EXPECT_EQ(ref, net.PIdx(1));
  EXPECT_GT(m.CalcPipeEndDynamicPressure(net.JIdx(2), net.PIdx(2), 1.0), 0.0);
  EXPECT_EQ(m.CalcPipeEndDynamicPressure(net.JIdx(2), net.PIdx(2), 0.0), 0.0);
  // Without a leg the positions name no junction.
  EXPECT_EQ(models.JunctionAt(1), 0);
}

}  // namespace
}  // namespace korvi::testing

namespace korvi::testing {
namespace {

TEST(LegJunctionLosses, ReverseLegFlowMapsMarchPositionsToJunctions) {
  LineNet net(JctTypeNum::AreaChange);
  ASSERT_EQ(net.sc.LegCount(), 1);
  const CLegObject& leg = net.sc.Legs[1];
  LegJunctionLosses forward(net.env, leg, 1.0), reverse(net.env, leg, -1.0);
  EXPECT_EQ(forward.JunctionAt(0), leg.FirstJctIndex());
  EXPECT_EQ(forward.JunctionAt(3), leg.LastJctIndex());
  EXPECT_EQ(forward.JunctionAt(1), net.JIdx(2));
  EXPECT_EQ(reverse.JunctionAt(0), leg.LastJctIndex());
  EXPECT_EQ(reverse.JunctionAt(3), leg.FirstJctIndex());
  // Reverse march: the junction after position 2 is the one between pipes
  // 2 and 1.
  EXPECT_EQ(reverse.JunctionAt(2), net.JIdx(2));
}

TEST(StaticPressureBoundary, DownstreamAngleTakesTheInflowDynamicHead) {
  // Pipes 1 and 2 flow into branch 2, pipe 3 leaves it.
  JunctionNet net;
  net.J(JctTypeNum::Tank, 1), net.J(JctTypeNum::Branch, 2), net.J(JctTypeNum::Tank, 3), net.J(JctTypeNum::Tank, 4);
  net.P(1, 1, 2), net.P(2, 3, 2), net.P(3, 2, 4);
  net.Prepare(0.5);
  net.State(1, 100.0, 540.0, 1.0, 0.05);
  net.State(2, 100.0, 540.0, 3.0, 0.2);
  net.State(3, 99.0, 540.0, 4.0, 0.2);
  net.JctState(2, 100.0, 540.0);
  auto k = [&](float angle) {
    net.Pipe(1).StaticBoundaryAngleDownstream = angle;
    return CalcDownstreamStaticBoundaryK(net.env, net.PIdx(1));
  };
  const float k90 = k(90.0f);
  ASSERT_GT(k90, 0.0f);
  EXPECT_NEAR(k(120.0f), k90, 1e-6f * k90);
  EXPECT_NEAR(k(30.0f), 0.25f * k90, 1e-5f * k90);
  // At the branch the loss of pipe 1's arrival is lowered by it only with
  // the option on.
  float raw = 0.0f;
  const double off = JunctionLossByType(net.env, net.JIdx(2), net.PIdx(1), 1.0, 0.0, -1, raw);
  net.env.Options.StaticPressureBoundaryOption = true;
  const double on = JunctionLossByType(net.env, net.JIdx(2), net.PIdx(1), 1.0, 0.0, -1, raw);
  EXPECT_NEAR(off - on, k(30.0f), 1e-6);
}

}  // namespace
}  // namespace korvi::testing

namespace korvi::testing {
namespace {

TEST(RunJunctionModels, TheRunsPipeFlowAndSteadySolutionReachTheModels) {
  LineNet net(JctTypeNum::AreaChange, [](LineNet& n) { n.Slot0(2.0f); });
  RunJunctionModels jm(net.sc);
  PipeFlowRun flow(net.sc, &jm.March);
  jm.AttachPipeFlow(flow);
  jm.Install();
  EXPECT_EQ(jm.Env.Fluid, &flow.Fluid());
  EXPECT_EQ(&JunctionModelsOf(net.sc), &jm.Steady);
  EXPECT_DOUBLE_EQ(JunctionModelsOf(net.sc).JunctionLossFactor(net.sc, net.JIdx(2), net.PIdx(2)), 2.0);
  EXPECT_DOUBLE_EQ(flow.Legs().Junctions().JunctionLossByType(net.JIdx(2), net.PIdx(2), 1.0), 2.0);
}

}  // namespace
}  // namespace korvi::testing
