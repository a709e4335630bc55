// Renumbering reaches every register that refers to a pipe by number, or is
// refused with a message; numbering a new pipe; the display name; attaching
// the ends to the junctions under them.

#include <gtest/gtest.h>

#include "pipe_test_env.h"

namespace korvi {
namespace {

using testing::FakeFollower;
using testing::FakeJunctions;
using testing::FakeRegister;
using testing::FakeScenarios;
using testing::FakeWorkspace;
using testing::PipeEnv;
using testing::RecordedCall;

class PipeNumberingTest : public ::testing::Test {
 protected:
  PipeNumberingTest() {
    reg.log = &log;
    scenarios.log = &log;
    jcts.log = &log;
    jcts.jcts = {{10, 0, 0, {}}, {20, 5000, 0, {}}};
    env.ctx.PipeTagRegister = &reg;
    env.ctx.Scenarios = &scenarios;
    env.ctx.Bookmarks = &bookmarks;
    env.ctx.Groups = &groups;
    env.ctx.GoalSeek = &goals;
    env.ctx.Junctions = &jcts;
    env.ctx.Workspace = &ws;
  }

  CPipe& Connected(int16_t number) {
    CPipe& p = *env.pipes.AddNewPipe();
    p.UpdateTagOnly(number);
    p.AddVertex(0, 100, 100, 0);
    p.AddVertex(0, 5100, 100, 0);
    p.SetConnectedJcts(false);
    p.WSLabelIndex = 4;
    return p;
  }

  PipeEnv env;
  std::vector<RecordedCall> log;
  FakeRegister reg;
  FakeScenarios scenarios;
  FakeFollower bookmarks{"bookmarks", &log};
  FakeFollower groups{"groups", &log};
  FakeFollower goals{"goal seek", &log};
  FakeJunctions jcts;
  FakeWorkspace ws;
};

TEST_F(PipeNumberingTest, RenumberingFollowsIntoEveryRegister) {
  CPipe& p = Connected(3);
  CPipe& linked = *env.pipes.AddNewPipe();
  linked.UpdateTagOnly(4);
  linked.SetLinkData(3);
  CPipe& basis = *env.pipes.AddNewPipe();
  basis.UpdateTagOnly(5);
  basis.SetLinkData(-1);
  EXPECT_EQ(jcts.At(1).pipes, std::vector<int16_t>{-3});
  EXPECT_EQ(jcts.At(2).pipes, std::vector<int16_t>{3});
  log.clear();
  env.ctx.WorkspaceRedrawPending = false;

  p.SetNumber(8);

  EXPECT_EQ(p.Number(), 8);
  std::vector<std::string> who;
  for (const RecordedCall& c : log) {
    who.push_back(c.who);
    EXPECT_EQ(c.oldTag, 3) << c.who;
    EXPECT_EQ(c.newTag, 8) << c.who;
  }
  EXPECT_EQ(who, (std::vector<std::string>{"register", "scenario", "children", "bookmarks", "groups", "goal seek",
                                           "junction", "junction"}));
  EXPECT_EQ(jcts.At(1).pipes, std::vector<int16_t>{-8});
  EXPECT_EQ(jcts.At(2).pipes, std::vector<int16_t>{8});
  EXPECT_EQ(linked.LinkData(), 8);
  EXPECT_EQ(basis.LinkData(), -1);
  EXPECT_EQ(ws.tags[4], "-8");
  EXPECT_TRUE(env.ctx.WorkspaceRedrawPending);
  EXPECT_EQ(env.pipes.GetPipeIndexFromNumber(-8), p.PipeIndex);
  EXPECT_EQ(env.pipes.GetPipeIndexFromNumber(3), 0);
  EXPECT_EQ(env.pipes.GetPipeIndexFromNumber(0), 0);
}

TEST_F(PipeNumberingTest, GoalSeekKeepsANumberAParentScenarioUses) {
  CPipe& p = Connected(3);
  reg.usedInParent = true;
  log.clear();
  p.SetNumber(9);
  for (const RecordedCall& c : log) EXPECT_NE(c.who, "goal seek");
}

TEST_F(PipeNumberingTest, RefusedNumbersLeaveEverythingUnchanged) {
  CPipe& p = Connected(3);
  reg.taken = {5};
  for (int16_t refused : {int16_t{5}, int16_t{0}, int16_t{30001}}) {
    log.clear();
    env.messages.Expect("Pipe P3 cannot be changed to P" + std::to_string(refused));
    p.SetNumber(refused);
    EXPECT_EQ(p.Number(), 3);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(env.messages.Boxes().back().title, "Pipe Renumber Error");
  }
  EXPECT_EQ(env.messages.Beeps(), 3);
  EXPECT_EQ(jcts.At(1).pipes, std::vector<int16_t>{-3});
  p.SetNumber(32767);  // the exchange number is always accepted
  EXPECT_EQ(p.Number(), 32767);
  log.clear();
  p.SetNumber(32767);  // the same number: nothing at all
  EXPECT_TRUE(log.empty());
}

TEST_F(PipeNumberingTest, SuspendedRenumberingTouchesOnlyThePipeAndItsJunctions) {
  CPipe& p = Connected(3);
  CPipe& linked = *env.pipes.AddNewPipe();
  linked.SetLinkData(3);
  log.clear();
  {
    CPipe::SuspendUpdates hold(p);
    p.SetNumber(6);
  }
  EXPECT_EQ(p.Number(), 6);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].who, "junction");
  EXPECT_EQ(linked.LinkData(), 3);
  EXPECT_EQ(ws.tags[4], "-6");
  EXPECT_FALSE(p.UpdatesSuspended());
}

TEST_F(PipeNumberingTest, NumberAndName) {
  CPipe& p = *env.pipes.AddNewPipe();
  p.UpdateTagOnly(12);
  struct Case {
    const char* name;
    bool showP;
    bool hide;
    const char* expected;
  };
  const Case cases[] = {{"Pipe", true, false, "P12 (Pipe)"}, {"Pipe", true, true, "P12"},
                        {"Main", true, true, "P12 (Main)"}, {"Main", false, false, "12 (Main)"},
                        {"", true, false, "P12"}};
  for (const Case& c : cases) {
    p.SetName(c.name);
    EXPECT_EQ(p.NumberAndName(c.showP, 1, c.hide), c.expected);
  }
  p.SetName("  A,b\r\nc ");
  EXPECT_EQ(p.Name(), "A b  c");
}

TEST_F(PipeNumberingTest, EndsAttachToTheJunctionsUnderThem) {
  CPipe& p = *env.pipes.AddNewPipe();
  p.UpdateTagOnly(2);
  p.AddVertex(0, 480, 480, 0);  // on the corner of junction 10's icon
  p.AddVertex(0, 9000, 0, 0);   // on no junction
  p.SetConnectedJcts(false);
  EXPECT_EQ(p.UpstreamJctLabel, 10);
  EXPECT_EQ(p.UpstreamJctIndex, 1);
  EXPECT_EQ(p.DownstreamJctLabel, 0);
  p.SetXwksp(2, 5200);
  p.SetConnectedJcts(true);
  EXPECT_EQ(p.DownstreamJctLabel, 20);
  EXPECT_EQ(jcts.At(2).pipes, std::vector<int16_t>{2});
  EXPECT_EQ(p.JctIndexAtPipeEnd(3), p.UpstreamJctIndex);
  EXPECT_EQ(p.JctIndexAtPipeEnd(2), 2);
}

TEST_F(PipeNumberingTest, ReverseFlowTwiceRestoresThePipe) {
  CPipe& p = Connected(3);
  p.AddVertex(1, 0, 0, 0);  // a bend at the midpoint
  ASSERT_EQ(p.NumVerticies(), 3);
  EXPECT_FLOAT_EQ(p.Xwksp(2), 2600.0f);
  p.InitialFlow = 2.5;
  p.InitialFlowUnits = "lbm/sec";
  p.ReverseFlow();
  EXPECT_FLOAT_EQ(p.Xwksp(1), 5100.0f);
  EXPECT_EQ(p.UpstreamJctLabel, 20);
  EXPECT_EQ(jcts.At(2).pipes, std::vector<int16_t>{-3});
  EXPECT_DOUBLE_EQ(p.InitialFlow, -2.5);
  p.ReverseFlow();
  EXPECT_FLOAT_EQ(p.Xwksp(1), 100.0f);
  EXPECT_EQ(p.UpstreamJctLabel, 10);
  EXPECT_EQ(jcts.At(1).pipes, std::vector<int16_t>{-3});
  EXPECT_DOUBLE_EQ(p.InitialFlow, 2.5);
}

}  // namespace
}  // namespace korvi
