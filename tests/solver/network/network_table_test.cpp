// Hand-drawn networks prepared as a run prepares them (clear, model status
// with the leg build, leg types): the signed legs, leg types, model status
// and closed-by lists of every object.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/junctions/valves/jct_control_valve.h"
#include "network_test_env.h"
#include "solver/network/connectivity.h"
#include "solver/network/leg_types.h"
#include "solver/network/model_status.h"
#include "solver/network/solver_reset.h"

namespace korvi::testing {
namespace {

namespace T = JctTypeNum;

//! "J1 +1 +2 J2 T0": first junction, signed pipe numbers, last junction, type.
std::vector<std::string> Legs(const NetEnv& env) {
  std::vector<std::string> out;
  for (int16_t i = 1; i <= env.sc.LegCount(); ++i) {
    const CLegObject& l = env.sc.Legs[static_cast<std::size_t>(i)];
    const auto num = [&](int16_t jx) { return jx == 0 ? 0 : env.jcts.Junction(jx)->Number(); };
    std::string s = "J" + std::to_string(num(l.FirstJctIndex()));
    for (int16_t k = 1; k <= l.NumPipes(); ++k)
      s += (l.PipeIndexSigned(k) < 0 ? " -" : " +") + std::to_string(l.PipeTag(k));
    s += " J" + std::to_string(num(l.LastJctIndex())) + " T" + std::to_string(l.LegType);
    out.push_back(s);
  }
  return out;
}

//! "P1:3:J3" / "J2:0:": status and closed-by list of every object.
std::vector<std::string> Status(NetEnv& env) {
  std::vector<std::string> out;
  for (int16_t i = 1; i <= env.pipes.PipeCount(); ++i) {
    const CPipe& p = *env.pipes.Pipe(i);
    out.push_back("P" + std::to_string(p.Number()) + ":" + std::to_string(p.ModelStatus) + ":" + p.PipeClosedBy);
  }
  for (int16_t i = 1; i <= env.jcts.JunctionCount(); ++i) {
    const CJctCommon& j = *env.jcts.Junction(i);
    out.push_back("J" + std::to_string(j.Number()) + ":" + std::to_string(j.ModelStatus) + ":" + j.JctClosedBy);
  }
  return out;
}

void Prepare(NetEnv& env) {
  ClearSolverArrays(env.sc);
  ResetJunctionAndPipeStatus(env.sc, true);
  SetConnectionIndices(env.sc, 0, 0);
  SetModelStatus(env.sc, true, false, true);
  DetermineLegTypes(env.sc, false);
}

struct Case {
  const char* name;
  std::function<void(NetEnv&)> draw;
  std::vector<std::string> legs;
  std::vector<std::string> status;
};

class NetworkTable : public ::testing::TestWithParam<Case> {};

TEST_P(NetworkTable, PreparesAsDrawn) {
  NetEnv env;
  GetParam().draw(env);
  Prepare(env);
  EXPECT_EQ(Legs(env), GetParam().legs);
  EXPECT_EQ(Status(env), GetParam().status);
}

const Case kCases[] = {
    {"SeriesWithBend",
     [](NetEnv& e) {
       e.J(T::Tank, 1), e.J(T::Tank, 2), e.J(T::Elbow, 3);
       e.P(1, 1, 3), e.P(2, 3, 2);
     },
     {"J1 +1 +2 J2 T0"},
     {"P1:0:", "P2:0:", "J1:0:", "J2:0:", "J3:0:"}},
    {"SecondPipeDrawnBackwards",
     [](NetEnv& e) {
       e.J(T::Tank, 1), e.J(T::Tank, 2), e.J(T::Elbow, 3);
       e.P(1, 1, 3), e.P(2, 2, 3);
     },
     {"J1 +1 -2 J2 T0"},
     {"P1:0:", "P2:0:", "J1:0:", "J2:0:", "J3:0:"}},
    {"TeeWithClosedPipe",
     [](NetEnv& e) {
       e.J(T::Tank, 1), e.J(T::Tank, 2), e.J(T::TeeWye, 3), e.J(T::Tank, 4);
       e.P(1, 1, 3), e.P(2, 3, 2), e.P(3, 3, 4).SetSpecialCondition(1);
     },
     {"J1 +1 +2 J2 T0", "J3 +3 J4 T6"},
     {"P1:0:", "P2:0:", "P3:1:P3", "J1:0:", "J2:0:", "J3:0:", "J4:3:P3"}},
    {"ValveClosedInsideLeg",
     [](NetEnv& e) {
       e.J(T::Tank, 1), e.J(T::Tank, 2), e.J(T::Valve, 3).SetSpecialCondition(1);
       e.P(1, 1, 3), e.P(2, 3, 2);
     },
     {"J1 +1 +2 J2 T6"},
     {"P1:3:J3", "P2:3:J3", "J1:3:J3", "J2:3:J3", "J3:1:J3"}},
    {"DeadEnd",
     [](NetEnv& e) {
       e.J(T::Tank, 1), e.J(T::DeadEnd, 2), e.J(T::Elbow, 3);
       e.P(1, 1, 3), e.P(2, 3, 2);
     },
     {"J1 +1 +2 J2 T6"},
     {"P1:3:J2", "P2:3:J2", "J1:3:J2", "J2:0:J2", "J3:3:J2"}},
    {"RingOfPassThroughJunctions",
     [](NetEnv& e) {
       e.J(T::Elbow, 1), e.J(T::Elbow, 2), e.J(T::Elbow, 3);
       e.P(1, 1, 2), e.P(2, 2, 3), e.P(3, 3, 1);
     },
     {"J1 +1 +2 +3 J1 T0"},
     {"P1:0:", "P2:0:", "P3:0:", "J1:0:", "J2:0:", "J3:0:"}},
    {"FreePipeEnd",
     [](NetEnv& e) {
       e.J(T::Tank, 1);
       e.P(1, 0, 1);
     },
     {"J0 +1 J1 T0"},
     {"P1:0:", "J1:0:"}},
    {"ControllingPrvDrawnIntoValve",
     [](NetEnv& e) {
       e.J(T::Tank, 1), e.J(T::ControlValve, 2), e.J(T::Elbow, 3), e.J(T::Tank, 4);
       e.P(1, 1, 2), e.P(2, 3, 2), e.P(3, 3, 4);
     },
     {"J1 +1 J2 T2", "J4 -3 +2 J2 T2"},
     {"P1:0:", "P2:0:", "P3:0:", "J1:0:", "J2:0:", "J3:0:", "J4:0:"}},
    {"TanksJoinedByClosedPipe",
     [](NetEnv& e) {
       e.J(T::Tank, 1), e.J(T::Tank, 2);
       e.P(1, 1, 2).SetSpecialCondition(1);
     },
     {"J1 +1 J2 T6"},
     {"P1:1:P1", "J1:3:P1", "J2:3:P1"}},
    {"TeeOfThreeOpenPipes",
     [](NetEnv& e) {
       e.J(T::Tank, 1), e.J(T::Tank, 2), e.J(T::TeeWye, 3), e.J(T::Tank, 4);
       e.P(1, 1, 3), e.P(2, 3, 2), e.P(3, 3, 4);
     },
     {"J1 +1 J3 T0", "J3 +2 J2 T0", "J3 +3 J4 T0"},
     {"P1:0:", "P2:0:", "P3:0:", "J1:0:", "J2:0:", "J3:0:", "J4:0:"}},
    {"AssignedInflowThroughPrv",
     [](NetEnv& e) {
       e.J(T::FlowKnown, 1), e.J(T::ControlValve, 2), e.J(T::Tank, 3);
       e.P(1, 1, 2), e.P(2, 2, 3);
     },
     {"J1 +1 J2 T4", "J2 +2 J3 T0"},
     {"P1:0:", "P2:0:", "J1:0:", "J2:0:", "J3:0:"}},
};

INSTANTIATE_TEST_SUITE_P(Networks, NetworkTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NetworkRegistration, ClosedLegCountsAtBothTanksAndRingJunctionEndsItsOwnLeg) {
  NetEnv env;
  env.J(T::Tank, 1), env.J(T::Tank, 2);
  env.P(1, 1, 2).SetSpecialCondition(1);
  Prepare(env);
  EXPECT_EQ(env.Jct(1).NumClosedLegsAtJct, 1);
  EXPECT_EQ(env.Jct(2).NumClosedLegsAtJct, 1);
  EXPECT_EQ(env.Jct(1).LegsAtJctSigned(1), -1);
  EXPECT_EQ(env.Jct(2).LegsAtJctSigned(1), 1);
  EXPECT_EQ(env.sc.Legs[1].FlowGroup, 0);
}

TEST(NetworkRegistration, SeriesPositions) {
  NetEnv env;
  env.J(T::Tank, 1), env.J(T::Tank, 2), env.J(T::Elbow, 3);
  env.P(1, 1, 3), env.P(2, 3, 2);
  Prepare(env);
  EXPECT_EQ(env.Jct(1).JctInWhichLeg, 1);
  EXPECT_EQ(env.Jct(1).LegPositionIndex, 0);
  EXPECT_EQ(env.Jct(2).LegPositionIndex, 2);
  EXPECT_EQ(env.Jct(3).JctInWhichLeg, 1);
  EXPECT_EQ(env.Jct(3).LegPositionIndex, 1);
  EXPECT_EQ(env.Pipe(2).LegPositionIndex, 2);
  EXPECT_EQ(env.progress.Lines().size(), 0u);
}

TEST(NetworkRegistration, ProgressLineOnlyWhenAsked) {
  NetEnv env;
  env.J(T::Tank, 1), env.J(T::Tank, 2);
  env.P(1, 1, 2);
  SetConnectionIndices(env.sc, 0, 0);
  SetModelStatus(env.sc, true, true, true);
  DetermineLegTypes(env.sc, true);
  EXPECT_EQ(env.progress.Lines(), (std::vector<std::string>{"Determining connectivity...", "Determining status..."}));
}

TEST(NetworkRegistration, ChainOfLegsBuildsWithoutDeepNesting) {
  // A free pipe end, 9998 controlling pressure reducing valves and a tank:
  // every valve ends a leg, so 9999 legs start at each other's end.
  NetEnv env;
  const int16_t valves = 9998;
  for (int16_t n = 1; n <= valves; ++n) env.J(T::ControlValve, n);
  env.J(T::Tank, 9999);
  env.P(1, 0, 1);
  for (int16_t n = 2; n <= valves; ++n) env.P(n, static_cast<int16_t>(n - 1), n);
  env.P(9999, valves, 9999);
  SetConnectionIndices(env.sc, 0, 0);
  DetermineConnectivity(env.sc, true);
  ASSERT_EQ(env.sc.LegCount(), 9999);
  // Depth first from the first valve: its own pipe, then the chain in order.
  for (int16_t i = 2; i <= 9999; ++i) {
    const CLegObject& leg = env.sc.Legs[static_cast<std::size_t>(i)];
    ASSERT_EQ(leg.PipeTag(1), i) << "leg " << i;
    ASSERT_EQ(leg.PipeIndexSigned(1), env.PIdx(i));
  }
  EXPECT_EQ(env.sc.Legs[1].PipeTag(1), 1);
  EXPECT_TRUE(env.sc.Legs[1].StartingJctMissing);
}

}  // namespace
}  // namespace korvi::testing
