// The scenario tree: creation, appending, lookups, free names, copies,
// renames (and the separator refused everywhere), deletion, promotion,
// reordering and the multi-scenario output order.

#include <gtest/gtest.h>

#include "platform/controls/lists.h"
#include "platform/headless/scripted_messages.h"
#include "common/support/app_context.h"
#include "scenarios/scenario_manager.h"

namespace korvi {
namespace {

struct Tree : ::testing::Test {
  ScriptedMessages messages;
  AppContext app;
  std::unique_ptr<CScenarioManager> tree;
  void SetUp() override {
    app.Messages = &messages;
    ScenarioServices s;
    s.App = &app;
    tree = std::make_unique<CScenarioManager>(s);
  }
  int16_t Add(const std::string& parent, const std::string& name) {
    const std::string path = parent.empty() ? name : parent + "/" + name;
    EXPECT_FALSE(tree->AddScenario(name, path, parent, "", false, false));
    return tree->GetScenarioIndex(path);
  }
};

const std::string kBase = "Base Scenario";

TEST_F(Tree, NewTreeHoldsTheBaseScenario) {
  EXPECT_EQ(tree->NumScenarios(), 1);
  EXPECT_EQ(tree->Scenario(1)->FullPath, kBase);
  EXPECT_EQ(tree->CurrentNumber(), 1);
  EXPECT_EQ(tree->CurrentPathName(), kBase);
  EXPECT_EQ(tree->Generation(), 0);
  EXPECT_FALSE(tree->LastScenarioExists());
}

TEST_F(Tree, AppendsRefusesTakenPathAndLooksUp) {
  const int16_t a = Add(kBase, "Case");
  Add(kBase, "case");  // letter case counts
  const int16_t g = Add(kBase + "/Case", "Case");
  messages.Expect("The scenario name: Case is already in use.");
  EXPECT_TRUE(tree->AddScenario("Case", kBase + "/Case", kBase, "", false, false));
  EXPECT_EQ(tree->NumScenarios(), 4);
  std::string path;
  int16_t index = 0;
  tree->GetScenarioAncestor(a, 2, path, index);
  EXPECT_EQ(index, 0);
  tree->GetScenarioAncestor(a, 1, path, index);
  EXPECT_EQ(path, kBase);
  EXPECT_EQ(index, 1);
  EXPECT_TRUE(tree->IsScenarioADescendantOf(tree->Scenario(g)->FullPath, kBase));
  EXPECT_FALSE(tree->IsScenarioADescendantOf(kBase, kBase));
  EXPECT_FALSE(tree->IsScenarioADescendantOf(kBase, tree->Scenario(a)->FullPath));
}

TEST_F(Tree, CurrentPathSetter) {
  Add(kBase, "A");
  tree->SetCurrentPathName("Nowhere");
  EXPECT_EQ(tree->CurrentNumber(), 1);
  EXPECT_EQ(tree->PreviousPathName(), kBase);
  tree->SetCurrentPathName("Nowhere");
  EXPECT_EQ(tree->PreviousPathName(), kBase);
  tree->SetCurrentPathName(kBase + "/A");
  EXPECT_EQ(tree->CurrentNumber(), 2);
  tree->DeleteScenario("Nowhere");
  tree->SetPreviousPathName("Deleted");
  EXPECT_FALSE(tree->LastScenarioExists());
  EXPECT_EQ(tree->PreviousPathName(), "");
}

TEST(TreeNames, DisconnectTagPosition) {
  const struct {
    const char* name;
    int16_t pos;
  } cases[] = {{"A (*)", 2}, {"A (*) x", 0}, {"A (*) (*)", 0}, {"A (*) ", 0}, {"Plain", 0}};
  for (const auto& c : cases) EXPECT_EQ(CScenarioManager::FindDisconnectTagInName(c.name), c.pos) << c.name;
}

TEST_F(Tree, ClonesTakeFreeNamesAndRefuseTheirOwnSubtree) {
  const int16_t run = Add(kBase, "Pipe Run");
  Add(kBase + "/Pipe Run", "Child");
  EXPECT_EQ(tree->Scenario(tree->CloneScenario(run, kBase, false, ""))->Name, "Pipe Run(2)");
  EXPECT_EQ(tree->Scenario(tree->CloneScenario(run, kBase, false, ""))->Name, "Pipe Run(3)");
  const int16_t withKids = tree->CloneScenario(run, kBase, true, "");
  EXPECT_EQ(tree->Scenario(withKids)->Name, "Pipe Run(4)");
  EXPECT_NE(tree->GetScenarioIndex(kBase + "/Pipe Run(4)/Child"), 0);
  const int16_t before = tree->NumScenarios();
  EXPECT_EQ(tree->CloneScenario(run, kBase + "/Pipe Run/Child", true, ""), 0);
  EXPECT_EQ(tree->CloneScenario(run, kBase + "/Pipe Run", true, ""), 0);
  EXPECT_EQ(tree->NumScenarios(), before);
  const int16_t d = tree->CloneScenario(static_cast<int16_t>(-run), kBase, false, "Case B (*)");
  EXPECT_EQ(tree->Scenario(d)->Name, "Case B (*)");
  EXPECT_EQ(tree->Scenario(tree->CloneScenario(static_cast<int16_t>(-run), kBase, false, "Case B (*)"))->Name,
            "Case B(2) (*)");
}

TEST_F(Tree, RenameRefusals) {
  const int16_t a = Add(kBase, "A");
  Add(kBase, "B");
  EXPECT_TRUE(tree->RenameScenario(a, "A", false, false));
  EXPECT_TRUE(tree->RenameScenario(a, "", false, false));
  messages.Expect("is already in use");
  EXPECT_TRUE(tree->RenameScenario(a, "B", false, false));
  for (bool forced : {false, true}) {
    messages.Expect("cannot contain");
    EXPECT_TRUE(tree->RenameScenario(a, "x/y", true, forced));
  }
  EXPECT_EQ(tree->Scenario(a)->FullPath, kBase + "/A");
  EXPECT_TRUE(messages.AllShown());
}

TEST_F(Tree, RenameCarriesDescendantsRegistersAndCurrentPath) {
  const int16_t a = Add(kBase, "A");
  const int16_t b = Add(kBase + "/A", "B");
  tree->SetCurrentPathName(kBase + "/A/B");
  tree->PipeTagRegister()->AddTag(3, kBase + "/A/B", 0);
  EXPECT_FALSE(tree->RenameScenario(a, "Z", false, false));
  EXPECT_EQ(tree->Scenario(b)->FullPath, kBase + "/Z/B");
  EXPECT_EQ(tree->Scenario(b)->Parent, kBase + "/Z");
  EXPECT_EQ(tree->CurrentPathName(), kBase + "/Z/B");
  EXPECT_EQ(tree->PipeTagRegister()->TagNode(1)->TagScenario(1), kBase + "/Z/B");
  tree->Scenario(b)->SetDisconnectedFlag(true);
  EXPECT_FALSE(tree->RenameScenario(b, "C", false, false));
  EXPECT_EQ(tree->Scenario(b)->Name, "C (*)");
}

TEST_F(Tree, DeletePromoteAndReorder) {
  const int16_t a = Add(kBase, "A");
  Add(kBase, "X");
  const int16_t b = Add(kBase + "/A", "X");
  tree->PromoteChild(b, false);
  EXPECT_EQ(tree->Scenario(b)->FullPath, kBase + "/X(2)");
  tree->PromoteChild(a, false);  // a child of the root stays
  EXPECT_EQ(tree->Scenario(a)->Parent, kBase);

  const int16_t c = Add(kBase + "/A", "C");
  tree->SetCurrentPathName(kBase + "/A");
  tree->SwitchScenarioOrder(a, c);
  EXPECT_EQ(tree->ActiveScenario()->FullPath, kBase + "/A");
  tree->DeleteScenario(kBase + "/A");
  EXPECT_NE(tree->GetScenarioIndex(kBase + "/A/C"), 0);  // the child stays, orphaned
  EXPECT_EQ(tree->GetScenarioIndex(kBase + "/A"), 0);
}

TEST_F(Tree, ListsDepthFirst) {
  Add(kBase, "First");
  Add(kBase, "Second");
  Add(kBase + "/First", "Inner");
  ListBox list("list");
  tree->LoadScenariosIntoList(list, true);
  ASSERT_EQ(list.ListCount(), 4);
  EXPECT_EQ(list.List(1), "First");
  EXPECT_EQ(list.List(2), "Inner");
  EXPECT_EQ(list.List(3), "Second");
}

TEST_F(Tree, OutputOrderClosesGaps) {
  for (const char* n : {"A", "B", "C", "D"}) Add(kBase, n);
  tree->Scenario(2)->OutputDisplayOrder = 3;
  tree->Scenario(4)->OutputDisplayOrder = 7;
  tree->Scenario(5)->OutputDisplayOrder = 3;
  tree->UpdateScenarioOutputOrder();
  EXPECT_EQ(tree->NumMSOutputScenarios(), 2);
  EXPECT_EQ(tree->MSOutputScenarioIndex(1), 2);
  EXPECT_EQ(tree->MSOutputScenarioIndex(2), 4);
  EXPECT_EQ(tree->MSOutputScenarioColor(9), 0xFFFFFF);
  tree->AddOutputScenario(-1, -1, true);
  EXPECT_EQ(tree->NumMSOutputScenarios(), 0);
}

}  // namespace
}  // namespace korvi
