// Pipe connections of a junction: signed lists, the three slots of a tee,
// ascending order with the entering pipe first at two-pipe junctions, and
// refusals.

#include <gtest/gtest.h>

#include <vector>

#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_test_env.h"

namespace korvi::testing {
namespace {

std::vector<int16_t> Slots(const CJctCommon& j, int16_t n) {
  std::vector<int16_t> v;
  for (int16_t i = 1; i <= n; ++i) v.push_back(j.PipeNumber(i));
  return v;
}

class JctConnections : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int16_t n = 2; n <= 9; ++n) env.AddPipe(n);
  }
  JctEnv env;
};

TEST_F(JctConnections, TeeKeepsItsSlots) {
  CJctCommon& tee = env.AddJct(JctTypeNum::TeeWye, 1);
  EXPECT_EQ(tee.AddPipe(5, false, false), 0);
  EXPECT_EQ(tee.AddPipe(-8, false, false), 0);
  EXPECT_EQ(Slots(tee, 3), (std::vector<int16_t>{5, -8, 0}));
  tee.RemovePipe(5);
  EXPECT_EQ(Slots(tee, 3), (std::vector<int16_t>{0, -8, 0}));
  EXPECT_EQ(tee.AddPipe(6, false, false), 0);  // first free slot
  EXPECT_EQ(Slots(tee, 3), (std::vector<int16_t>{6, -8, 0}));
  EXPECT_EQ(tee.AddPipe(5, false, false), 0);
  tee.RemovePipe(6);
  EXPECT_EQ(Slots(tee, 3), (std::vector<int16_t>{0, -8, 5}));
  EXPECT_EQ(tee.NumberOfPipes(), 2);
  EXPECT_EQ(tee.PipeConnectedAt(5), 3);
  EXPECT_EQ(tee.GetConnectedPipeIndex(1, false), env.pipes.GetPipeIndexFromNumber(8));
  EXPECT_EQ(tee.GetConnectedPipeIndex(1, true), -env.pipes.GetPipeIndexFromNumber(8));
  // Adding 0 finds the empty slot already "connected".
  EXPECT_EQ(tee.AddPipe(0, false, false), 1);
}

TEST_F(JctConnections, TeeFromSlotsWithGapFillsSecondSlot) {
  CJctCommon& tee = env.AddJct(JctTypeNum::TeeWye, 1);
  OneBased<int16_t> order;
  for (int16_t v : {5, 0, 8}) order.Add(v);
  tee.AddPipe(5, false, false);
  tee.AddPipe(8, false, false);
  ASSERT_TRUE(tee.ReorderPipes(3, order));
  EXPECT_EQ(Slots(tee, 3), (std::vector<int16_t>{5, 0, 8}));
  tee.AddPipe(6, false, false);
  EXPECT_EQ(Slots(tee, 3), (std::vector<int16_t>{5, 6, 8}));
  tee.RemovePipe(5);
  EXPECT_EQ(Slots(tee, 3), (std::vector<int16_t>{0, 6, 8}));
  EXPECT_EQ(tee.NumberOfPipes(), 2);
  EXPECT_EQ(tee.PipeConnectedAt(8), 3);
  EXPECT_EQ(tee.GetConnectedPipeIndex(1, false), env.pipes.GetPipeIndexFromNumber(6));
  EXPECT_EQ(tee.AddPipe(7, false, false), 0);
  EXPECT_EQ(tee.AddPipe(9, false, false), 1);  // full
}

TEST_F(JctConnections, TwoPipeJunctionRefusesSameDirection) {
  CJctCommon& valve = env.AddJct(JctTypeNum::Valve, 1);
  ASSERT_EQ(valve.AddPipe(-4, false, false), 0);
  EXPECT_EQ(valve.AddPipe(-9, false, false), 2);
  EXPECT_EQ(Slots(valve, 2), (std::vector<int16_t>{-4, 0}));
  EXPECT_EQ(valve.AddPipe(9, false, false), 0);
  EXPECT_EQ(Slots(valve, 2), (std::vector<int16_t>{9, -4}));  // entering pipe first
  EXPECT_EQ(valve.AddPipe(3, false, false), 1);                 // full
  EXPECT_EQ(valve.AddPipe(9, false, false), 1);                 // already connected
  EXPECT_EQ(valve.GetUpstreamPipeIndex(), env.pipes.GetPipeIndexFromNumber(9));
  EXPECT_EQ(valve.GetDownstreamPipeIndex(), env.pipes.GetPipeIndexFromNumber(4));
}

TEST_F(JctConnections, BranchKeepsAscendingOrder) {
  CJctCommon& branch = env.AddJct(JctTypeNum::Branch, 1);
  branch.AddPipe(7, false, false);
  branch.AddPipe(-3, false, false);
  branch.AddPipe(5, false, false);
  EXPECT_EQ(Slots(branch, 3), (std::vector<int16_t>{-3, 5, 7}));
  EXPECT_EQ(branch.PipeIndex(2), env.pipes.GetPipeIndexFromNumber(5));
  EXPECT_EQ(branch.PipeIndexSigned(1), -env.pipes.GetPipeIndexFromNumber(3));
  // Renumbering keeps the sign and restores the order.
  EXPECT_TRUE(branch.ChangePipeTag(3, 9));
  EXPECT_EQ(Slots(branch, 3), (std::vector<int16_t>{5, 7, -9}));
  EXPECT_FALSE(branch.RemovePipe(4));
  branch.RemovePipe(7);
  EXPECT_EQ(Slots(branch, 2), (std::vector<int16_t>{5, -9}));
  EXPECT_EQ(branch.NumberOfPipes(), 2);
}

TEST_F(JctConnections, ReversingSwapsAtTwoPipeJunctionsOnly) {
  CJctCommon& valve = env.AddJct(JctTypeNum::Valve, 1);
  valve.AddPipe(3, false, false);
  valve.AddPipe(-8, false, false);
  EXPECT_TRUE(valve.ReversePipeTag(8));
  EXPECT_EQ(Slots(valve, 2), (std::vector<int16_t>{3, 8}));
  EXPECT_TRUE(valve.ReversePipeTag(3));
  EXPECT_EQ(Slots(valve, 2), (std::vector<int16_t>{8, -3}));
  CJctCommon& branch = env.AddJct(JctTypeNum::Branch, 2);
  branch.AddPipe(3, false, false);
  branch.AddPipe(8, false, false);
  EXPECT_TRUE(branch.ReversePipeTag(3));
  EXPECT_EQ(Slots(branch, 2), (std::vector<int16_t>{-3, 8}));
  EXPECT_FALSE(branch.ReversePipeTag(5));
}

TEST_F(JctConnections, AddPipeTellsThePipeAndDrawingReconnects) {
  CJctCommon& valve = env.AddJct(JctTypeNum::Valve, 11);
  valve.SetImageLeft(1000);
  valve.SetImageTop(1000);
  CPipe& in = *env.pipes.Pipe(env.pipes.GetPipeIndexFromNumber(2));
  CPipe& out = *env.pipes.Pipe(env.pipes.GetPipeIndexFromNumber(3));
  // Pipe 2 ends on the icon, pipe 3 starts on it.
  in.SetXwksp(2, 1100);
  in.SetYwksp(2, 1100);
  out.SetXwksp(1, 1200);
  out.SetYwksp(1, 1200);
  valve.SetConnectedPipes(false);
  EXPECT_EQ(Slots(valve, 2), (std::vector<int16_t>{2, -3}));
  EXPECT_EQ(in.DownstreamJctLabel, 11);
  EXPECT_EQ(out.UpstreamJctLabel, 11);
  EXPECT_EQ(out.UpstreamJctIndex, valve.JctIndex());
  // The pipe moves away: the connection goes.
  in.SetXwksp(2, 5000);
  valve.SetConnectedPipes(false);
  EXPECT_EQ(Slots(valve, 2), (std::vector<int16_t>{-3, 0}));
  EXPECT_EQ(in.DownstreamJctLabel, 0);
}

TEST_F(JctConnections, PlaceholderAndForcedAdds) {
  CJctCommon& branch = env.AddJct(JctTypeNum::Branch, 1);
  EXPECT_EQ(branch.AddPipe(0, false, false), 0);
  EXPECT_EQ(branch.NumberOfPipes(), 1);
  branch.RemoveAllPipes();
  EXPECT_EQ(branch.NumberOfPipes(), 0);
  CJctCommon& valve = env.AddJct(JctTypeNum::Valve, 2);
  for (int16_t t : {4, 5, 6}) valve.AddPipe(t, false, true);  // forced: no checks
  EXPECT_EQ(valve.NumberOfPipes(), 3);
  valve.AddPipe(0, false, true);
  EXPECT_EQ(valve.NumberOfPipes(), 0);
}

TEST_F(JctConnections, RemovingAJunctionMovesTheLastIntoItsSlot) {
  for (int16_t n = 1; n <= 5; ++n) env.AddJct(n == 3 ? JctTypeNum::Valve : JctTypeNum::Branch, static_cast<int16_t>(n * 10));
  CJctCommon& last = *env.jcts.Junction(5);
  CPipe& p = *env.pipes.Pipe(env.pipes.GetPipeIndexFromNumber(4));
  last.AddPipe(4, true, false);  // pipe 4 now ends at junction 50
  ASSERT_EQ(p.DownstreamJctIndex, 5);
  EXPECT_EQ(env.jcts.JunctionTypeCount(JctTypeNum::Branch), 4);
  env.jcts.RemoveJctFromArrays(3, false);
  EXPECT_EQ(env.jcts.JunctionCount(), 4);
  EXPECT_EQ(env.jcts.Junction(3)->Number(), 50);
  EXPECT_EQ(env.jcts.Junction(3)->JctIndex(), 3);
  EXPECT_EQ(p.DownstreamJctIndex, 3);
  EXPECT_EQ(env.jcts.JunctionTypeCount(JctTypeNum::Valve), 0);
  EXPECT_EQ(env.jcts.GetJctIndexFromNumber(50), 3);
  EXPECT_EQ(env.jcts.GetJctIndexFromNumber(0), 0);
  // A type change in place keeps the index and number.
  env.jcts.ChangeJctType(2, JctTypeNum::TeeWye);
  EXPECT_EQ(env.jcts.Junction(2)->JctType, JctTypeNum::TeeWye);
  EXPECT_EQ(env.jcts.Junction(2)->Number(), 20);
  EXPECT_EQ(env.jcts.JunctionTypeCount(JctTypeNum::Branch), 3);
  EXPECT_EQ(env.jcts.JunctionOfType(JctTypeNum::TeeWye, 1), env.jcts.Junction(2));
}

}  // namespace
}  // namespace korvi::testing
