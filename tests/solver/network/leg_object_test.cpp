// The leg object: positions of pipes and junctions, missing ends, reversal.

#include <gtest/gtest.h>

#include "network_test_env.h"
#include "solver/network/leg_object.h"
#include "solver/solver_context.h"

namespace korvi::testing {
namespace {

TEST(LegObject, NewLegIsEmptyWithMissingStart) {
  CLegObject leg;
  EXPECT_TRUE(leg.StartingJctMissing);
  EXPECT_TRUE(leg.BackFlowAllowedInLeg);
  EXPECT_FLOAT_EQ(leg.SmallFlow, 1.0e-6f);
  EXPECT_EQ(leg.FirstJctIndex(), 0);
  EXPECT_EQ(leg.LastJctIndex(), 0);
}

TEST(LegObject, OneJunctionIsFirstAndLast) {
  CLegObject leg;
  leg.AddJct(7, 3, 0);
  EXPECT_FALSE(leg.StartingJctMissing);
  EXPECT_EQ(leg.FirstJctIndex(), 3);
  EXPECT_EQ(leg.LastJctIndex(), 3);
}

}  // namespace
}  // namespace korvi::testing

namespace korvi::testing {
namespace {

//! J10 (index 1) -P1(+)- J11 (2) -P2(-)- J12 (3) -P3(+)- J13 (4)
CLegObject ThreePipeLeg() {
  CLegObject leg;
  leg.AddJct(10, 1, 0);
  leg.AddPipe(1, 1);
  leg.AddJct(11, 2, 1);
  leg.AddPipe(2, -2);
  leg.AddJct(12, 3, 2);
  leg.AddPipe(3, 3);
  leg.AddJct(13, 4, 3);
  return leg;
}

TEST(LegObject, ReverseTwiceRestores) {
  CLegObject leg = ThreePipeLeg();
  leg.ReverseLeg();
  EXPECT_EQ(leg.PipeIndexSigned(1), -3);
  EXPECT_EQ(leg.PipeIndexSigned(2), 2);
  EXPECT_EQ(leg.PipeIndexSigned(3), -1);
  EXPECT_EQ(leg.FirstJctIndex(), 4);
  EXPECT_EQ(leg.LastJctIndex(), 1);
  EXPECT_EQ(leg.JctIndex(1), 3);
  leg.ReverseLeg();
  EXPECT_EQ(leg.PipeIndexSigned(1), 1);
  EXPECT_EQ(leg.PipeIndexSigned(2), -2);
  EXPECT_EQ(leg.FirstJctIndex(), 1);
  EXPECT_EQ(leg.LastJctIndex(), 4);
  EXPECT_EQ(leg.LocationInLeg(-3), 3);
  EXPECT_EQ(leg.GetPipeDirectionSign(2), -1);
  EXPECT_EQ(leg.GetPipeDirectionSign(9), 0);
  EXPECT_EQ(leg.GetOtherJctIndex(4), 1);
}

TEST(LegObject, MissingEnds) {
  CLegObject noStart;  // the first pipe has no junction at its start
  noStart.AddPipe(1, 1);
  noStart.AddJct(11, 2, 1);
  EXPECT_TRUE(noStart.StartingJctMissing);
  EXPECT_EQ(noStart.FirstJctIndex(), 0);
  EXPECT_EQ(noStart.LastJctIndex(), 2);
  noStart.ReverseLeg();
  EXPECT_FALSE(noStart.StartingJctMissing);
  EXPECT_EQ(noStart.FirstJctIndex(), 2);
  EXPECT_EQ(noStart.LastJctIndex(), 0);

  CLegObject noEnd;
  noEnd.AddJct(10, 1, 0);
  noEnd.AddPipe(1, 1);
  EXPECT_EQ(noEnd.LastJctIndex(), 0);
  noEnd.AddJct(12, 3, 7);  // after a pipe not in the leg: position NumJcts
  EXPECT_EQ(noEnd.JctIndex(1), 3);
  noEnd.AddJct(0, 5, 0);  // a zero tag is ignored
  EXPECT_EQ(noEnd.NumJcts(), 2);
}

TEST(LegObject, CriticalPressureStatus) {
  NetEnv env;
  env.J(JctTypeNum::Tank, 1), env.J(JctTypeNum::Branch, 2);
  env.P(1, 1, 2);
  CLegObject leg;
  leg.AddJct(1, 1, 0);
  leg.AddPipe(1, 1);
  leg.AddJct(2, 2, 1);
  env.Jct(1).OutputPressureStag = 100.0;
  env.Jct(2).OutputPressureStag = 80.0;
  env.Jct(2).JctEqnNumber = 1;
  leg.ChokeStatus = 1;
  leg.SetCriticalPressureStatus(env.sc);
  EXPECT_EQ(leg.CriticalPressureStatus, 0);
  leg.ChokeStatus = 2;
  leg.FlowLeg = 1.0;
  leg.RLeg = 0.001;
  leg.RLegChoke = 1.0;  // Pc = 100 (1 - 0.1) = 90
  leg.SetCriticalPressureStatus(env.sc);
  EXPECT_EQ(leg.CriticalPressureStatus, 2);
  env.Jct(2).OutputPressureStag = 95.0;
  leg.SetCriticalPressureStatus(env.sc);
  EXPECT_EQ(leg.CriticalPressureStatus, 1);
  leg.RLegChoke = 0.0;  // no choked-flow coefficient: no division
  leg.SetCriticalPressureStatus(env.sc);
  EXPECT_EQ(leg.CriticalPressureStatus, 1);
  env.Jct(2).JctEqnNumber = 0;
  leg.SetCriticalPressureStatus(env.sc);
  EXPECT_EQ(leg.CriticalPressureStatus, 0);
  EXPECT_FLOAT_EQ(leg.PercentLengthAlongLeg(env.sc, 1), 1.0f);
  EXPECT_FLOAT_EQ(leg.PercentLengthAlongLeg(env.sc, 0), 0.0f);
}

TEST(LegObject, BackFlowOnlyPastIntegralCheckValveInPumpLeg) {
  NetEnv env;
  env.J(JctTypeNum::Compressor, 1), env.J(JctTypeNum::Compressor, 2);
  env.queries.integralCheck = {{1, true}, {2, true}};
  CLegObject leg;
  leg.AddJct(1, env.JIdx(1), 0);
  leg.AddPipe(5, 1);
  leg.AddJct(2, env.JIdx(2), 1);
  leg.CheckBackFlowAllowed(env.sc);
  EXPECT_TRUE(leg.BackFlowAllowedInLeg);  // no pump in the leg
  leg.IsAPumpInLeg = true;
  leg.CheckBackFlowAllowed(env.sc);
  EXPECT_FALSE(leg.BackFlowAllowedInLeg);
  env.queries.integralCheck[2] = false;
  leg.CheckBackFlowAllowed(env.sc);
  EXPECT_TRUE(leg.BackFlowAllowedInLeg);  // the start junction is not examined
}

TEST(LegObject, LabelTexts) {
  SolverContext sc;
  sc.Legs.Add(CLegObject{});
  sc.Legs[1].LegType = 6;
  sc.Legs[1].FlowGroup = 5;
  sc.Legs[1].ChokeStatus = 4;
  EXPECT_EQ(GetLegTypeText(sc, 1), "LT: Cls");
  EXPECT_EQ(GetLegFlowGroupText(sc, 1), "FG: ");
  EXPECT_EQ(GetLegChokeStatusText(sc, 1), "Choke Exceed");
  EXPECT_EQ(GetLegTypeText(sc, 2), "LT: ");
}

}  // namespace
}  // namespace korvi::testing
