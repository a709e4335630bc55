// Sum legs and flow groups, top legs, the reference pressure check with its
// window driven headless, and selection by connectivity.

#include <gtest/gtest.h>

#include "model/junctions/boundary/jct_flow_known.h"
#include "model/junctions/boundary/jct_tank.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "model/junctions/valves/jct_relief_valve.h"
#include "network_test_env.h"
#include "solver/network/connectivity.h"
#include "solver/network/flow_paths.h"
#include "solver/network/leg_types.h"
#include "solver/network/model_status.h"
#include "solver/network/reference_pressure.h"
#include "solver/network/select_connected.h"
#include "solver/network/solver_reset.h"
#include "solver/network/sum_legs.h"
#include "solver/network/windows/reference_pressure_form.h"

namespace korvi::testing {
namespace {

namespace T = JctTypeNum;

void Prepare(NetEnv& env) {
  ClearSolverArrays(env.sc);
  ResetJunctionAndPipeStatus(env.sc, true);
  SetConnectionIndices(env.sc, 0, 0);
  SetModelStatus(env.sc, true, false, true);
  DetermineLegTypes(env.sc, false);
}

TEST(SumLegs, BranchBalanceGivesSumLegAndFlowGroups) {
  // Inflow 5 and outflow 3 at a branch: the leg to the tank carries 2.
  NetEnv env;
  env.J(T::FlowKnown, 1), env.J(T::FlowKnown, 2).JFlowKnown()->SetPosition(1);
  env.J(T::Branch, 3), env.J(T::Tank, 4);
  env.P(1, 1, 3), env.P(2, 3, 2), env.P(3, 3, 4);
  Prepare(env);
  ASSERT_EQ(env.sc.LegCount(), 3);
  CLegObject& in = env.sc.Legs[1];
  CLegObject& out = env.sc.Legs[2];
  CLegObject& rest = env.sc.Legs[3];
  ASSERT_EQ(in.LegType, LegTypeNum::SetExt);
  ASSERT_EQ(out.LegType, LegTypeNum::SetExt);
  ASSERT_EQ(rest.LegType, LegTypeNum::Var);
  in.FlowLeg = 5.0;
  out.FlowLeg = 3.0;
  in.FlowLegUserUnits = 5.0f;
  out.FlowLegUserUnits = 3.0f;
  DetermineSumLegs(env.sc);
  EXPECT_EQ(rest.LegType, LegTypeNum::Sum);
  EXPECT_DOUBLE_EQ(rest.FlowLeg, 2.0);
  EXPECT_FLOAT_EQ(rest.FlowLegUserUnits, 2.0f);
  EXPECT_DOUBLE_EQ(env.Pipe(3).OutputFlowPipe, 2.0);
  // Every leg at the branch now has a known flow: no pressure equation.
  EXPECT_EQ(env.Jct(3).JctEqnNumber, 0);
  AssignLegFlowGroups(env.sc);
  MarkFlowSetGroups(env.sc);
  EXPECT_EQ(in.FlowGroup, FlowGroupNum::Inflow);
  EXPECT_EQ(out.FlowGroup, FlowGroupNum::Inflow);
  EXPECT_EQ(rest.FlowGroup, FlowGroupNum::Inflow);
  EXPECT_EQ(GetLegFlowGroupText(env.sc, 3), "FG: Inflow");
  EXPECT_EQ(GetLegTypeText(env.sc, 3), "LT: Sum");
}

TEST(SumLegs, VariableLegAtTheBranchLeavesNothingToDerive) {
  NetEnv env;
  env.J(T::FlowKnown, 1), env.J(T::Tank, 2), env.J(T::Branch, 3), env.J(T::Tank, 4);
  env.P(1, 1, 3), env.P(2, 3, 2), env.P(3, 3, 4);
  Prepare(env);
  env.sc.Legs[1].FlowLeg = 5.0;
  DetermineSumLegs(env.sc);
  EXPECT_EQ(env.sc.Legs[2].LegType, LegTypeNum::Var);
  EXPECT_EQ(env.sc.Legs[3].LegType, LegTypeNum::Var);
  AssignLegFlowGroups(env.sc);
  EXPECT_EQ(env.sc.Legs[1].FlowGroup, FlowGroupNum::Inflow);
  EXPECT_EQ(env.sc.Legs[2].FlowGroup, FlowGroupNum::Var);
}

TEST(TopLegs, DeadEndedPartHangsFromSingleTank) {
  // Tank - bend - branch with a loop back to the branch: no other boundary.
  NetEnv env;
  CJctCommon& tank = env.J(T::Tank, 1);
  tank.JTank()->SurfacePressure = 20.0f;
  tank.JTank()->SurfacePressureUnits = "psia";
  env.J(T::Elbow, 2), env.J(T::Branch, 3), env.J(T::Elbow, 4);
  env.P(1, 1, 2), env.P(2, 2, 3), env.P(3, 3, 4), env.P(4, 4, 3);
  Prepare(env);
  ASSERT_EQ(env.sc.LegCount(), 2);
  EXPECT_TRUE(CheckFlowPathsAndSetTopLegs(env.sc));
  EXPECT_EQ(env.sc.Legs[1].LegType, LegTypeNum::Top);
  EXPECT_EQ(env.sc.Legs[2].LegType, LegTypeNum::Var);
  ASSERT_EQ(env.sc.TopBoundaryCount(), 1);
  EXPECT_EQ(env.sc.TopEndJunctions[1], env.JIdx(3));
  EXPECT_NEAR(env.Jct(3).OutputPressureStag, 20.0, 1e-4);
  EXPECT_TRUE(IsTopLegEndJunction(env.sc, env.JIdx(3)));
  EXPECT_EQ(FindTopLegJunction(env.sc, env.JIdx(1), 1), 1);
  EXPECT_EQ(FindTopLegJunction(env.sc, env.JIdx(1), 3), 0);
}

TEST(TopLegs, TankLeadingToAnotherBoundaryIsNoTopBoundary) {
  NetEnv env;
  env.J(T::Tank, 1), env.J(T::Tank, 2);
  env.P(1, 1, 2);
  Prepare(env);
  EXPECT_TRUE(CheckFlowPathsAndSetTopLegs(env.sc));
  EXPECT_EQ(env.sc.TopBoundaryCount(), 0);
  EXPECT_EQ(env.sc.Legs[1].LegType, LegTypeNum::Var);
}

TEST(FlowPaths, TwoInternalReliefValvesInOneLeg) {
  // Relief valves opened by the user pass the leg through: one leg holds both.
  NetEnv env;
  env.J(T::Tank, 1), env.J(T::Tank, 2);
  for (int16_t n : {7, 12}) {
    CJctCommon& rv = env.J(T::ReliefValve, n);
    rv.JReliefValve()->ValveType = 1;
    rv.SetSpecialCondition(2);
  }
  env.P(1, 1, 7), env.P(2, 7, 12), env.P(3, 12, 2);
  SetConnectionIndices(env.sc, 0, 0);
  DetermineConnectivity(env.sc, true);
  ASSERT_EQ(env.sc.LegCount(), 1);
  env.messages.Expect("The following junctions are in the same flow path.\r\nJ7, J12");
  EXPECT_FALSE(CheckFlowPathsAndSetTopLegs(env.sc));
  EXPECT_TRUE(env.messages.AllShown());
}

TEST(FlowPaths, ZeroFrictionLegsShowTenMessages) {
  NetEnv env;
  for (int16_t n = 1; n <= 24; ++n) env.J(T::Tank, n);
  for (int16_t n = 1; n <= 12; ++n) env.P(n, static_cast<int16_t>(2 * n - 1), static_cast<int16_t>(2 * n));
  Prepare(env);
  env.messages.Expect("Pipe  1 has zero friction.");
  EXPECT_TRUE(CheckZeroFrictionLegs(env.sc));
  ASSERT_EQ(env.messages.Boxes().size(), 1u);
  const std::string& text = env.messages.Boxes()[0].text;
  EXPECT_NE(text.find("Pipe  10 "), std::string::npos);
  EXPECT_EQ(text.find("Pipe  11 "), std::string::npos);
}

class ReferencePressure : public ::testing::Test {
 protected:
  NetEnv env;
  ReferencePressureForm form;
  void SetUp() override { env.sc.ReferenceWindow = &form; }
  //! Assigned inflow 1 -> control valve 2 -> tank 3.
  CJctControlValve& Draw(int16_t valveType) {
    env.J(T::FlowKnown, 1).SetName("Supply");
    CJctCommon& cv = env.J(T::ControlValve, 2);
    cv.SetName("PRV");
    cv.JControlValve()->ValveType = valveType;
    env.J(T::Tank, 3);
    env.P(1, 1, 2), env.P(2, 2, 3);
    return *cv.JControlValve();
  }
};

TEST_F(ReferencePressure, InflowIntoControllingPrvHasNoReference) {
  Draw(0);
  Prepare(env);
  ASSERT_TRUE(CheckFlowPathsAndSetTopLegs(env.sc));
  bool shown = false;
  int modalRuns = 0;
  form.RunModal = [&](ReferencePressureForm& f) {
    ++modalRuns;
    EXPECT_TRUE(f.Visible());
    f.ClickOK();
  };
  EXPECT_FALSE(CheckReferencePressure(env.sc, true, shown, false, false));
  EXPECT_TRUE(shown);
  EXPECT_EQ(modalRuns, 1);
  EXPECT_FALSE(form.Visible());
  EXPECT_EQ(env.progress.Unloads(), 1);
  const Grid& g = form.PressuresGrid();
  ASSERT_EQ(g.Rows(), 3);
  EXPECT_EQ(g.TextMatrix(0, 2), "Pressure\rNot Defined");
  EXPECT_EQ(g.RowHeight(0), 450);
  EXPECT_EQ(g.TextMatrix(1, 0), "1");
  EXPECT_EQ(g.TextMatrix(1, 1), " Supply");
  EXPECT_EQ(g.TextMatrix(1, 2), " Downstream");
  EXPECT_EQ(g.TextMatrix(2, 0), "2");
  EXPECT_EQ(g.TextMatrix(2, 2), " Upstream");
  EXPECT_EQ(g.ColWidth(2), 1300);
  EXPECT_EQ(g.ColWidth(0), 450);  // five characters of 90 twips
  EXPECT_FALSE(form.IsSystemCurve());
  EXPECT_EQ(env.messages.Beeps(), 1);
}

TEST_F(ReferencePressure, FailedOpenPrvOrPdcvPassesTheReference) {
  CJctControlValve& cv = Draw(0);
  env.Jct(2).SetSpecialCondition(2);  // failed open by the user
  Prepare(env);
  ASSERT_EQ(cv.ValveState(), 2);
  bool shown = false;
  EXPECT_TRUE(CheckReferencePressure(env.sc, true, shown, false, false));
  EXPECT_FALSE(shown);

  env.Jct(2).SetSpecialCondition(0);
  cv.ValveType = 3;
  Prepare(env);
  EXPECT_TRUE(CheckReferencePressure(env.sc, true, shown, false, false));
  EXPECT_EQ(form.ShowCount(), 0);
}

TEST(ReferencePressureLists, AssignedFlowsAndBranchesOnly) {
  NetEnv env;
  env.J(T::FlowKnown, 1);
  CJctCommon& out = env.J(T::FlowKnown, 2);
  out.JFlowKnown()->SetPosition(1);
  env.J(T::Branch, 3), env.J(T::FlowKnown, 4);
  env.Jct(4).JFlowKnown()->SetPosition(1);
  env.P(1, 1, 3), env.P(2, 3, 2), env.P(3, 3, 4);
  Prepare(env);
  const auto list = FindUnreferencedJunctions(env.sc);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(ReferenceSideText(list[0].Side), "Downstream");
  EXPECT_EQ(ReferenceSideText(list[1].Side), "Upstream");
  EXPECT_EQ(ReferenceSideText(list[2].Side), "Upstream");
}

TEST(ReferencePressureLists, BranchesOnlyListAllSides) {
  NetEnv env;
  env.J(T::Branch, 1), env.J(T::Branch, 2);
  env.J(T::Elbow, 5), env.J(T::Elbow, 6);
  env.P(1, 1, 2), env.P(2, 1, 5), env.P(3, 5, 2), env.P(4, 1, 6), env.P(5, 6, 2);
  Prepare(env);
  const auto list = FindUnreferencedJunctions(env.sc);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Number, 1);
  EXPECT_EQ(list[0].Side, 4);
  EXPECT_EQ(list[1].Number, 2);
  EXPECT_EQ(ReferenceSideText(4), "All Sides");
}

class SelectByConnectivity : public ::testing::TestWithParam<std::tuple<int16_t, bool, std::vector<std::string>>> {};

TEST_P(SelectByConnectivity, Modes) {
  // Tank 1 - pipe 1 - bend 2 - pipe 2 - tee 3 with pipes 3, 4 to tanks 4, 5.
  NetEnv env;
  env.J(T::Tank, 1), env.J(T::Elbow, 2), env.J(T::TeeWye, 3), env.J(T::Tank, 4), env.J(T::Tank, 5);
  env.P(1, 1, 2), env.P(2, 2, 3), env.P(3, 3, 4), env.P(4, 3, 5);
  const auto [mode, selectJunction, expected] = GetParam();
  if (selectJunction) env.selection.jcts = {env.JIdx(2)};
  else env.selection.pipes = {env.PIdx(1)};
  SelectConnectedObjects(env.sc, mode);
  std::vector<std::string> got;
  for (int16_t i = 1; i <= env.pipes.PipeCount(); ++i)
    if (env.pipes.Pipe(i)->Selected) got.push_back("P" + std::to_string(env.pipes.Pipe(i)->Number()));
  for (int16_t i = 1; i <= env.jcts.JunctionCount(); ++i)
    if (env.jcts.Junction(i)->Selected) got.push_back("J" + std::to_string(env.jcts.Junction(i)->Number()));
  EXPECT_EQ(got, expected);
  EXPECT_EQ(env.selection.redraws, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Network, SelectByConnectivity,
    ::testing::Values(std::make_tuple(int16_t{0}, false, std::vector<std::string>{"P1", "P2", "J2"}),
                      std::make_tuple(int16_t{3}, false, std::vector<std::string>{"P1", "P2", "J1", "J2", "J3"}),
                      std::make_tuple(int16_t{1}, true, std::vector<std::string>{"P1", "P2"}),
                      std::make_tuple(int16_t{2}, false, std::vector<std::string>{"J2"})));

TEST(SelectByConnectivityChain, TwoLegJunctionContinuesAssignedPressureStops) {
  for (int16_t middle : {T::ReliefValve, T::PressureKnown}) {
    NetEnv env;
    env.J(T::Tank, 1), env.J(middle, 2), env.J(T::Tank, 3);
    if (middle == T::ReliefValve) env.Jct(2).JReliefValve()->ValveType = 2;
    env.P(1, 1, 2), env.P(2, 2, 3);
    env.selection.pipes = {env.PIdx(1)};
    SelectConnectedObjects(env.sc, SelectMode::Pipes);
    EXPECT_EQ(env.Pipe(2).Selected, middle == T::ReliefValve) << middle;
  }
}

}  // namespace
}  // namespace korvi::testing
