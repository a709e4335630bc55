#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/controls/tree_ops.h"
#include "platform/form.h"

namespace korvi {
namespace {

// B (created first, shown second) with children B1 (with B1a) and B2;
// A (created second, shown first because it is added as first root).
void Build(TreeView& t) {
  t.Add("", tvw::Last, "B", "B");
  t.Add("", tvw::First, "A", "A");
  t.Add("B", tvw::Child, "B1", "B1");
  t.Add("B1", tvw::Child, "B1a", "  B1a");
  t.Add("B", tvw::Child, "B2", "B2");
  t.Add("A", tvw::Child, "A1", "A1");
}

std::vector<std::string> Items(const ListBox& l) {
  std::vector<std::string> out;
  for (int i = 0; i < l.ListCount(); ++i) out.push_back(l.List(i));
  return out;
}

TEST(TreeOps, FillListWalksRootsInCreationOrder) {
  TreeView t("TVW_A");
  Build(t);
  ListBox l("LST_A");
  l.AddItem("old");
  FillListFromTree(t, l);
  EXPECT_EQ(Items(l), (std::vector<std::string>{"B", "     B1", "            B1a", "     B2", "A", "     A1"}));
  TreeView empty("TVW_E");
  FillListFromTree(empty, l);
  EXPECT_EQ(l.ListCount(), 0);
  AddTreeChildrenToList(t, l, t.NodeByKey("B").Index(), 1);
  EXPECT_EQ(l.List(0), "          B1");
}

TEST(TreeOps, SelectByKeyOpensTheBranchAndFocuses) {
  Form f("F");
  TreeView t("TVW_A");
  f.Add(t);
  Build(t);
  std::vector<std::string> expandOrder;
  t.onExpand = [&](TreeNode& n) { expandOrder.push_back(n.Key()); };
  SelectTreeNodeByKey(t, "None");
  EXPECT_EQ(t.SelectedItem(), nullptr);
  EXPECT_EQ(t.FocusRequests(), 0);
  SelectTreeNodeByKey(t, "B");
  EXPECT_EQ(t.SelectedItem()->Key(), "B");
  EXPECT_EQ(expandOrder, (std::vector<std::string>{"B1a", "B1", "B2", "B"}));  // descendants first
  EXPECT_EQ(t.FocusRequests(), 1);
  SelectTreeNodeByKey(t, "missing");  // selection stays, branch steps still run
  EXPECT_EQ(t.SelectedItem()->Key(), "B");
  EXPECT_FALSE(t.NodeByKey("A").Expanded());
  t.SetVisible(false);
  SelectTreeNodeByKey(t, "B1a");
  EXPECT_EQ(t.FocusRequests(), 2);
  EXPECT_FALSE(t.NodeByKey("A1").Expanded());  // ancestors of other branches untouched
}

TEST(TreeOps, ExpandWholeTreeAndFindByKey) {
  TreeView t("TVW_A");
  Build(t);
  SetTreeExpanded(true, t);
  for (int i = 1; i <= t.Count(); ++i) EXPECT_TRUE(t.Node(i).Expanded()) << i;
  SetTreeBranchExpanded(false, t, t.NodeByKey("B1a").Index());  // a leaf: only itself
  EXPECT_FALSE(t.NodeByKey("B1a").Expanded());
  EXPECT_TRUE(t.NodeByKey("B1").Expanded());
  SetSelectedTreeBranchExpanded(false, t);  // nothing selected: nothing happens
  EXPECT_TRUE(t.NodeByKey("B").Expanded());
  EXPECT_EQ(FindTreeNodeIndexByKey(t, "B2"), 5);
  EXPECT_EQ(FindTreeNodeIndexByKey(t, "b2"), -1);
  TreeView empty("TVW_E");
  EXPECT_EQ(FindTreeNodeIndexByKey(empty, "B"), -1);
}

}  // namespace
}  // namespace korvi
