// Switching: a base scenario, a child with a longer pipe and a grandchild
// without one junction give their own live models in any order of
// switching; failed loads are reported and fall back once; a failed results
// restore asks before it clears the archive.

#include <gtest/gtest.h>

#include <map>

#include "scenario_test_env.h"

namespace korvi::testing {
namespace {

const std::string kBase = "Base Scenario";
const std::string kChild = kBase + "/Longer";
const std::string kGrand = kChild + "/Without 11";

struct Switching : ::testing::Test {
  ScenarioEnv env;
  CScenarioManager& tree = *env.tree;
  struct Records {
    std::vector<std::string> pipes, jcts;
  };
  std::map<std::string, Records> expected;

  Records Live() { return {env.live.PipeRecords(), env.live.JunctionRecords()}; }

  void SetUp() override {
    env.AddPipe(1, 0, 0, 1000, 0).AddLengthSegment(100.0f, 0.0f);
    env.AddPipe(2, 1000, 0, 2000, 0).AddLengthSegment(200.0f, 0.0f);
    env.AddJct(2, 10).SetName("Supply");
    env.AddJct(4, 11).SetName("Outlet");
    ASSERT_EQ(env.Switch(kBase), kBase);
    expected[kBase] = Live();

    env.AddChild(kBase, "Longer");
    ASSERT_EQ(env.Switch(kChild), kChild);
    EXPECT_EQ(Live().pipes, expected[kBase].pipes);  // inherited unchanged
    env.PipeByNumber(1)->AddLengthSegment(350.0f, 0.0f);
    ASSERT_EQ(env.Switch(kChild), kChild);
    expected[kChild] = Live();

    env.AddChild(kChild, "Without 11");
    ASSERT_EQ(env.Switch(kGrand), kGrand);
    env.jcts.RemoveJctFromArrays(env.jcts.GetJctIndexFromNumber(11), false);
    ASSERT_EQ(env.Switch(kGrand), kGrand);
    expected[kGrand] = Live();
  }
};

TEST_F(Switching, StoredLinesAreDifferences) {
  const CScenario& child = *tree.Scenario(tree.GetScenarioIndex(kChild));
  ASSERT_EQ(child.NumScenarioPipes(), 1);
  EXPECT_EQ(child.NumScenarioJcts(), 0);
  EXPECT_EQ(child.ScenarioPipeData(1).rfind("1,,,,,2,", 0), 0u) << child.ScenarioPipeData(1);
  const CScenario& grand = *tree.Scenario(tree.GetScenarioIndex(kGrand));
  EXPECT_EQ(grand.NumScenarioPipes(), 0);
  ASSERT_EQ(grand.NumScenarioJcts(), 1);
  EXPECT_EQ(grand.ScenarioJctData(1), "DELETED,4,11,Outlet");
  EXPECT_NE(expected[kChild].pipes, expected[kBase].pipes);
  EXPECT_EQ(expected[kGrand].pipes, expected[kChild].pipes);
  EXPECT_EQ(expected[kGrand].jcts.size(), 1u);
}

TEST_F(Switching, AnyOrderGivesEachScenariosModel) {
  for (const std::string& path : {kBase, kGrand, kChild, kGrand, kBase, kChild, kChild, kBase}) {
    ASSERT_EQ(env.Switch(path), path);
    const Records now = Live();
    EXPECT_EQ(now.pipes, expected[path].pipes) << path;
    EXPECT_EQ(now.jcts, expected[path].jcts) << path;
  }
  EXPECT_EQ(tree.Generation(), 0);
  std::string previous;
  tree.LoadNewScenario(previous, true);
  EXPECT_EQ(previous, kChild);
  EXPECT_EQ(tree.CurrentPathName(), kChild);
  EXPECT_EQ(tree.Generation(), 1);
}

TEST_F(Switching, FailedLoadFallsBackOnceAndIsReported) {
  EXPECT_EQ(tree.SetScenario("base scenario"), "False");
  env.live.failJunctionLoads = true;
  env.messages.Expect("An error occurred loading scenario into QEB Korvi.\r\nCreating junctions")
      .Expect("The Base Scenario will now be loaded.")
      .Expect("An error occurred loading scenario")
      .Expect("could not be loaded either");
  std::string path = kChild;
  tree.LoadNewScenario(path, false);
  EXPECT_TRUE(env.messages.AllShown());
  EXPECT_EQ(env.live.JunctionCount(), 0);
  EXPECT_EQ(env.live.PipeCount(), 0);
  // The empty live model is not stored over the base scenario.
  EXPECT_FALSE(tree.LiveModelValid());
  tree.UpdateCurrentScenario(true);
  EXPECT_EQ(tree.Scenario(1)->NumScenarioPipes(), 2);
  env.live.failJunctionLoads = false;
  ASSERT_EQ(env.Switch(kGrand), kGrand);
  EXPECT_EQ(Live().jcts, expected[kGrand].jcts);
}

TEST_F(Switching, FailedResultsRestoreAsksBeforeClearingTheArchive) {
  env.live.restoreFailure = "Setting the equations";
  env.messages.Expect("Error setting the equations. Please re-run the scenario to create output data.");
  EXPECT_EQ(tree.SetScenario(kChild), "");
  ASSERT_EQ(env.live.archiveClears.size(), 1u);
  EXPECT_TRUE(env.live.archiveClears[0]);
}

TEST_F(Switching, PromotedScenarioKeepsItsModel) {
  ASSERT_EQ(env.Switch(kBase), kBase);
  const int16_t grand = tree.GetScenarioIndex(kGrand);
  tree.PromoteChild(grand, false);
  const std::string promoted = kBase + "/Without 11";
  ASSERT_EQ(tree.Scenario(grand)->FullPath, promoted);
  // Its lines now differ from the base scenario: the longer pipe and the
  // deleted junction are its own.
  EXPECT_EQ(tree.Scenario(grand)->NumScenarioPipes(), 1);
  EXPECT_EQ(tree.Scenario(grand)->NumScenarioJcts(), 1);
  ASSERT_EQ(env.Switch(promoted), promoted);
  EXPECT_EQ(Live().pipes, expected[kGrand].pipes);
  EXPECT_EQ(Live().jcts, expected[kGrand].jcts);
}

TEST_F(Switching, RenameOfTheCurrentScenarioFollowsIntoLiveObjects) {
  ASSERT_EQ(env.Switch(kGrand), kGrand);
  env.PipeByNumber(2)->ScenarioName = kGrand;
  env.JctByNumber(10)->ScenarioName = kBase;
  EXPECT_FALSE(tree.RenameScenario(tree.GetScenarioIndex(kChild), "Long", false, false));
  EXPECT_EQ(tree.CurrentPathName(), kBase + "/Long/Without 11");
  EXPECT_EQ(env.PipeByNumber(2)->ScenarioName, kBase + "/Long/Without 11");
  EXPECT_EQ(env.JctByNumber(10)->ScenarioName, kBase);
  EXPECT_EQ(tree.PreviousPathName(), kGrand);
}

TEST_F(Switching, LoadLastWithoutPreviousChangesNothing) {
  tree.SetPreviousPathName("None");
  std::string path = "unchanged";
  const int clears = env.live.clears;
  tree.LoadNewScenario(path, true);
  EXPECT_EQ(path, "unchanged");
  EXPECT_EQ(env.live.clears, clears);
}

TEST_F(Switching, DisconnectedChildHoldsFullLines) {
  ASSERT_EQ(env.Switch(kChild), kChild);
  std::string name = "Frozen";
  tree.MakeDisconnectedScenario(name);
  EXPECT_EQ(name, "Frozen (*)");
  const int16_t d = tree.GetScenarioIndex(kChild + "/Frozen (*)");
  ASSERT_NE(d, 0);
  EXPECT_TRUE(tree.Scenario(d)->DisconnectedFlag());
  EXPECT_EQ(tree.Scenario(d)->NumScenarioPipes(), 2);
  EXPECT_EQ(tree.CurrentPathName(), kChild);
  EXPECT_EQ(Live().pipes, expected[kChild].pipes);
  ASSERT_EQ(env.Switch(kChild + "/Frozen (*)"), kChild + "/Frozen (*)");
  EXPECT_EQ(Live().pipes, expected[kChild].pipes);
}

// Load order: inherited junctions in the parent's order less the removed
// ones, then the child's own additions whatever their numbers; an object
// the child adds and removes again leaves no line.
TEST(SwitchOrder, InheritedFirstThenAddedAndAddedThenRemovedLeavesNoLine) {
  ScenarioEnv env;
  CScenarioManager& tree = *env.tree;
  for (int16_t n : {10, 11, 12}) env.AddJct(2, n);
  ASSERT_EQ(env.Switch(kBase), kBase);
  env.AddChild(kBase, "Child");
  const std::string child = kBase + "/Child";
  ASSERT_EQ(env.Switch(child), child);
  env.jcts.RemoveJctFromArrays(env.jcts.GetJctIndexFromNumber(11), false);
  env.AddJct(2, 5);
  env.AddPipe(7, 0, 0, 100, 0);
  ASSERT_EQ(env.Switch(child), child);
  env.pipes.Remove(env.pipes.GetPipeIndexFromNumber(7));
  ASSERT_EQ(env.Switch(kBase), kBase);
  ASSERT_EQ(env.Switch(child), child);
  std::vector<int16_t> order;
  for (int16_t i = 1; i <= env.jcts.JunctionCount(); ++i) order.push_back(env.jcts.Junction(i)->Number());
  EXPECT_EQ(order, (std::vector<int16_t>{10, 12, 5}));
  const CScenario& c = *tree.Scenario(tree.GetScenarioIndex(child));
  EXPECT_EQ(c.NumScenarioPipes(), 0);
  EXPECT_EQ(env.pipes.PipeCount(), 0);
}

}  // namespace
}  // namespace korvi::testing
