// The number registers: slot layout and ascending links, removal by moving
// the last slot, marked deletions and their clean-up through descendants,
// free-number proposals, renumbering in a subtree.

#include <gtest/gtest.h>

#include "scenarios/scenario_manager.h"

namespace korvi {
namespace {

struct Registers : ::testing::Test {
  CScenarioManager tree;
  CTagRegister& pipes = *tree.PipeTagRegister();
  const std::string base = "Base Scenario";
  std::string a, b;
  void SetUp() override {
    a = base + "/A";
    b = a + "/B";
    tree.AddScenario("A", a, base, "", false, false);
    tree.AddScenario("B", b, a, "", false, false);
  }
};

TEST_F(Registers, EmptyRegister) {
  EXPECT_EQ(pipes.RegisterType(), 2);
  EXPECT_EQ(tree.JunctionTagRegister()->RegisterType(), 1);
  EXPECT_EQ(pipes.GetTagRegIndex(5), 0);
  EXPECT_TRUE(pipes.IsTagOKToUse(5));
  EXPECT_EQ(pipes.FindNextTag(40), 1);
  EXPECT_EQ(pipes.NumTagsUsed(), 0);
  EXPECT_EQ(pipes.TagNode(1), nullptr);
  for (int16_t bad : {0, -3, 30001}) EXPECT_FALSE(pipes.IsTagOKToUse(bad)) << bad;
  EXPECT_TRUE(pipes.IsTagOKToUse(30000));
}

TEST_F(Registers, SlotsInAdditionOrderLinksAscending) {
  EXPECT_EQ(pipes.AddTag(5, base, 0), 1);
  EXPECT_EQ(pipes.AddTag(2, base, 0), 2);
  EXPECT_EQ(pipes.AddTag(9, base, 0), 3);
  EXPECT_EQ(pipes.FirstTagIndex(), 2);
  EXPECT_EQ(pipes.LastTagIndex(), 3);
  EXPECT_EQ(pipes.NumbersInOrder(), (std::vector<int16_t>{2, 5, 9}));
  // A registered number for a second scenario adds only the path.
  EXPECT_EQ(pipes.AddTag(5, a, 0), 0);
  EXPECT_EQ(pipes.AddTag(5, a, 0), 0);
  EXPECT_EQ(pipes.TagNode(1)->NumScenarios(), 2);

  // Removing the middle number moves the last slot's node into its slot.
  pipes.DeleteTag(5, base, false);
  pipes.DeleteTag(5, a, false);
  EXPECT_EQ(pipes.NumTagsUsed(), 2);
  EXPECT_EQ(pipes.TagNode(1)->TagNumber, 9);
  EXPECT_EQ(pipes.NumbersInOrder(), (std::vector<int16_t>{2, 9}));
  EXPECT_EQ(pipes.LastTagIndex(), 1);
  pipes.DeleteTag(9, base, false);
  pipes.DeleteTag(2, base, false);
  EXPECT_EQ(pipes.FirstTagIndex(), 1);
  EXPECT_EQ(pipes.LastTagIndex(), 0);
}

TEST_F(Registers, MarkedDeletionUndoneOrMadeFinal) {
  pipes.AddTag(7, base, 0);
  pipes.DeleteTag(7, base, true);
  EXPECT_NE(pipes.GetTagRegIndex(7), 0);
  pipes.UnDeleteTag(7, base);
  EXPECT_EQ(pipes.TagNode(1)->NumDeleted(), 0);
  EXPECT_EQ(pipes.TagNode(1)->TagScenario(1), base);
  pipes.DeleteTag(7, base, true);
  EXPECT_TRUE(pipes.IsTagOKToUse(7));  // its fast clean-up makes it final
  EXPECT_EQ(pipes.GetTagRegIndex(7), 0);
}

TEST_F(Registers, FullCleanUpClearsDescendantsNotAncestors) {
  tree.SetCurrentPathName(a);
  for (const auto& path : {base, a, b}) pipes.AddTag(4, path, 0);
  tree.Scenario(3)->SetScenarioPipeLines({"4,P4,feet"});
  tree.Scenario(1)->SetScenarioPipeLines({"4,P4,feet"});
  pipes.DeleteTag(4, a, true);
  pipes.CleanUpDeletedTags(false);
  EXPECT_EQ(tree.Scenario(3)->NumScenarioPipes(), 0);
  EXPECT_EQ(tree.Scenario(1)->NumScenarioPipes(), 1);
  ASSERT_NE(pipes.GetTagRegIndex(4), 0);
  const CTagNode* n = pipes.TagNode(pipes.GetTagRegIndex(4));
  EXPECT_EQ(n->NumScenarios(), 1);
  EXPECT_EQ(n->TagScenario(1), base);
}

TEST_F(Registers, FindNextTag) {
  for (int16_t t : {1, 2, 3, 7}) pipes.AddTag(t, base, 0);
  EXPECT_EQ(pipes.FindNextTag(5), 5);
  for (int16_t s : {3, 0, -1}) EXPECT_EQ(pipes.FindNextTag(s), 8) << s;
  CScenarioManager other;
  CTagRegister& r = *other.PipeTagRegister();
  r.AutoIncrement = 5;
  for (int16_t t : {1, 2, 29999}) r.AddTag(t, base, 0);
  EXPECT_EQ(r.FindNextTag(0), 3);
  CScenarioManager full;
  CTagRegister& f = *full.PipeTagRegister();
  f.AutoIncrement = 5;
  for (int16_t t = 1; t <= 29998; ++t) f.AddTag(t, base, 0);
  EXPECT_EQ(f.FindNextTag(0), 0);
}

TEST_F(Registers, RenumberInChildMovesTheSubtree) {
  tree.SetCurrentPathName(a);
  for (const auto& path : {base, a, b}) pipes.AddTag(4, path, 0);
  pipes.ChangeTag(4, 10, a, 0);
  const CTagNode* ten = pipes.TagNode(pipes.GetTagRegIndex(10));
  const CTagNode* four = pipes.TagNode(pipes.GetTagRegIndex(4));
  ASSERT_NE(ten, nullptr);
  ASSERT_NE(four, nullptr);
  EXPECT_TRUE(ten->IsTagInCurrentScenario(a));
  EXPECT_TRUE(ten->IsTagInCurrentScenario(b));
  EXPECT_EQ(four->NumScenarios(), 1);
  EXPECT_EQ(four->TagScenario(1), base);
  EXPECT_TRUE(pipes.IsTagUsedInAParentScenario(4));  // the base scenario still has 4
  // A first number in the base scenario reaches every scenario.
  pipes.ChangeTag(0, 12, base, 0);
  EXPECT_EQ(pipes.TagNode(pipes.GetTagRegIndex(12))->NumScenarios(), 3);
}

TEST_F(Registers, RemovedScenarioKeepsNumberTakenUntilCleanUp) {
  pipes.AddTag(3, b, 0);
  pipes.RemoveAllTagsForScenario(b);
  EXPECT_FALSE(pipes.IsTagOKToUse(3));
  pipes.CleanUpDeletedTags(false);
  EXPECT_TRUE(pipes.IsTagOKToUse(3));
}

TEST_F(Registers, MarkedEntriesNeitherRenamedNorCopied) {
  pipes.AddTag(3, a, 0);
  pipes.DeleteTag(3, a, true);
  pipes.ChangeScenarioName(a, base + "/Z");
  EXPECT_EQ(pipes.TagNode(1)->TagScenario(1), "*!" + a);
  pipes.DuplicateScenarioTags(a, b);
  EXPECT_EQ(pipes.TagNode(1)->NumScenarios(), 1);
}

TEST_F(Registers, DumpsListEntriesAndScenarios) {
  pipes.AddTag(3, base, 0);
  pipes.AddTag(3, a, 0);
  const std::string dump = pipes.dbgPrintTagRegister(5, {});
  EXPECT_NE(dump.find("There are 1 tags registered."), std::string::npos);
  EXPECT_NE(dump.find("   (#1) Base Scenario, (#2) Base Scenario/A"), std::string::npos);
  EXPECT_NE(dump.find("*** Scenario: Base Scenario/A ***\r\n 3\r\n"), std::string::npos);
}

}  // namespace
}  // namespace korvi
