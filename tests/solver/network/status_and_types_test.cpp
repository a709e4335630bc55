// Model status details (closed-by lists of several tags, contained tags,
// kept failure states) and leg types by the junctions at and along a leg.

#include <gtest/gtest.h>

#include "model/junctions/valves/jct_control_valve.h"
#include "network_test_env.h"
#include "solver/network/connectivity.h"
#include "solver/network/leg_types.h"
#include "solver/network/model_status.h"
#include "solver/network/solver_reset.h"

namespace korvi::testing {
namespace {

namespace T = JctTypeNum;

TEST(ClosedByList, StatusAndText) {
  EXPECT_EQ(StatusFromClosedByList(""), 0);
  EXPECT_EQ(StatusFromClosedByList("P12"), 3);
  EXPECT_EQ(StatusFromClosedByList("P12J7"), 4);
  EXPECT_EQ(StatusFromClosedByList("j3p4"), 4);
  EXPECT_EQ(ModelStatusText(4, "P12J7", true), "Closed By P12+");
  EXPECT_EQ(ModelStatusText(3, "J7", false), "Closed By J7");
  EXPECT_EQ(ModelStatusText(9, "", false), "Unavailable");
  EXPECT_EQ(ModelStatusText(9, "", true), "Unavilable");
}

TEST(ClosedByList, MergeSkipsContainedTags) {
  // Two legs meet at a controlling valve.
  NetEnv two;
  two.J(T::Tank, 1), two.J(T::ControlValve, 2), two.J(T::Tank, 3);
  two.P(1, 1, 2), two.P(2, 2, 3);
  SetConnectionIndices(two.sc, 0, 0);
  DetermineConnectivity(two.sc, true);
  ASSERT_EQ(two.sc.LegCount(), 2);
  two.Pipe(1).PipeClosedBy = "J12P3";
  two.Pipe(2).PipeClosedBy = "J1p3J9";
  std::string list;
  bool added = false;
  MergeClosedByTags(two.sc, two.JIdx(2), 1, list, added);
  EXPECT_EQ(list, "J12P3J9");
  EXPECT_TRUE(added);
}

TEST(ModelStatus, ClosedLegSpreadsThroughTwoPipeJunction) {
  // Tank - pipe 1 (closed) - PRV - pipe 2 - tank: the PRV ends both legs;
  // the open leg beyond it has one open pipe at the valve and closes too.
  NetEnv env;
  env.J(T::Tank, 1), env.J(T::ControlValve, 2), env.J(T::Tank, 3);
  env.P(1, 1, 2).SetSpecialCondition(1);
  env.P(2, 2, 3);
  ClearSolverArrays(env.sc);
  ResetJunctionAndPipeStatus(env.sc, true);
  SetConnectionIndices(env.sc, 0, 0);
  SetModelStatus(env.sc, false, false, true);
  EXPECT_EQ(env.Pipe(1).ModelStatus, 1);
  EXPECT_EQ(env.Pipe(2).ModelStatus, 3);
  EXPECT_EQ(env.Pipe(2).PipeClosedBy, "P1");
}

TEST(ModelStatus, FailedStatesSurviveAndStatusElevenOnlyInExtendedTime) {
  NetEnv env;
  env.J(T::Tank, 1), env.J(T::ControlValve, 2), env.J(T::Tank, 3);
  env.P(1, 1, 2), env.P(2, 2, 3);
  SetConnectionIndices(env.sc, 0, 0);
  env.Jct(2).ModelStatus = 11;
  SetModelStatus(env.sc, true, false, true);
  EXPECT_EQ(env.Jct(2).ModelStatus, 0);
  env.Jct(2).ModelStatus = 11;
  env.sc.AnalysisType = 0;
  SetModelStatus(env.sc, true, false, true);
  EXPECT_EQ(env.Jct(2).ModelStatus, 11);
  ResetJunctionAndPipeStatus(env.sc, true);
  EXPECT_EQ(env.Jct(2).ModelStatus, 0);
  EXPECT_EQ(env.Jct(2).GetJctState(), 0);
}

TEST(ModelStatus, NoLegsDerivesTheSelectionOnly) {
  NetEnv env;
  CJctCommon& j = env.J(T::Valve, 4);
  j.SpecialConditionSolver = 1;
  env.selection.jcts = {env.JIdx(4)};
  SetModelStatus(env.sc, false, false, false);
  EXPECT_EQ(j.ModelStatus, 1);
  EXPECT_EQ(j.JctClosedBy, "J4");
}

struct TypeCase {
  const char* name;
  int16_t firstKind, lastKind;  // control valve kinds at the ends; -1 a tank
  int32_t expected;
};

class LegTypeEnds : public ::testing::TestWithParam<TypeCase> {};

TEST_P(LegTypeEnds, FromControlValvesAtTheEnds) {
  const TypeCase& c = GetParam();
  NetEnv env;
  env.J(T::Tank, 1), env.J(T::Tank, 4);
  for (auto [n, kind] : {std::pair<int16_t, int16_t>{2, c.firstKind}, {3, c.lastKind}}) {
    if (kind < 0) env.J(T::Elbow, n);
    else env.J(T::ControlValve, n).JControlValve()->ValveType = kind;
  }
  env.P(1, 1, 2), env.P(2, 2, 3), env.P(3, 3, 4);
  SetConnectionIndices(env.sc, 0, 0);
  SetModelStatus(env.sc, true, false, true);
  DetermineLegTypes(env.sc, false);
  const CPipe& middle = env.Pipe(2);
  EXPECT_EQ(env.sc.Legs[static_cast<std::size_t>(middle.PipeInWhichLeg)].LegType, c.expected);
}

INSTANTIATE_TEST_SUITE_P(LegTypes, LegTypeEnds,
                         ::testing::Values(TypeCase{"FcvBothEnds", 2, 2, LegTypeNum::SetInt},
                                           TypeCase{"PsvThenPrv", 1, 0, LegTypeNum::DepDir},
                                           TypeCase{"PrvThenPsv", 0, 1, LegTypeNum::Var},
                                           TypeCase{"PdcvPassesThrough", 3, 3, LegTypeNum::Var}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LegTypes, LastFlowSettingJunctionAlongTheLegWins) {
  // Flow-controlled compressor then assigned flow: set from outside; the
  // other way round: set inside.
  for (bool compressorFirst : {true, false}) {
    NetEnv env;
    env.J(T::Tank, 1);
    env.J(compressorFirst ? T::Compressor : T::FlowKnown, 2);
    env.J(compressorFirst ? T::FlowKnown : T::Compressor, 3);
    const int16_t compressor = compressorFirst ? 2 : 3;
    env.queries.fixedFlow[compressor] = true;
    env.queries.status[compressor] = 4;
    env.P(1, 1, 2), env.P(2, 2, 3);
    SetConnectionIndices(env.sc, 0, 0);
    SetModelStatus(env.sc, true, false, true);
    DetermineLegTypes(env.sc, false);
    const int16_t leg = env.Pipe(2).PipeInWhichLeg;
    EXPECT_EQ(env.sc.Legs[static_cast<std::size_t>(leg)].LegType,
              compressorFirst ? LegTypeNum::SetExt : LegTypeNum::SetInt);
  }
}

}  // namespace
}  // namespace korvi::testing
