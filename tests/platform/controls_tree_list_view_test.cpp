#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls.h"

namespace korvi {
namespace {

std::vector<std::string> Keys(const std::vector<TreeNode*>& nodes) {
  std::vector<std::string> out;
  for (auto* n : nodes) out.push_back(n->Key());
  return out;
}

TEST(TreeViewNodes, RelationsPlaceNodesAndIndicesFollowCreation) {
  TreeView t("TVW_Scenarios");
  t.Add("", tvw::Last, "base", "Base");
  t.Add("base", tvw::Child, "c2", "C2");
  t.Add("c2", tvw::Previous, "c1", "C1");
  t.Add("c2", tvw::Next, "c3", "C3");
  t.Add("c1", tvw::First, "c0", "C0");
  t.Add("c0", tvw::Last, "c4", "C4");
  t.Add("", tvw::First, "top", "Top");
  EXPECT_EQ(Keys(t.DisplayOrder()), (std::vector<std::string>{"top", "base", "c0", "c1", "c2", "c3", "c4"}));
  EXPECT_EQ(t.NodeByKey("c1").Index(), 3);
  TreeNode& base = t.NodeByKey("base");
  EXPECT_EQ(base.Children(), 5);
  EXPECT_EQ(base.Child()->Key(), "c0");
  EXPECT_EQ(t.NodeByKey("c2").Next()->Key(), "c3");
  EXPECT_EQ(t.NodeByKey("c2").LastSibling()->Key(), "c4");
  EXPECT_EQ(t.NodeByKey("c2").Parent(), &base);
  EXPECT_EQ(t.NodeByKey("c3").FullPath(), "Base\\C3");

  t.Remove("c1");
  EXPECT_EQ(t.Count(), 6);
  EXPECT_EQ(t.NodeByKey("c2").Index(), 2);  // numbers close up
  EXPECT_EQ(t.Find("c1"), nullptr);
}

TEST(TreeViewNodes, DuplicateAndMissingKeysAreDetectableErrors) {
  TreeView t("TVW_A");
  t.Add("", tvw::Last, "a", "A");
  try {
    t.Add("", tvw::Last, "a", "again");
    FAIL();
  } catch (const DuplicateKey& e) {
    EXPECT_EQ(e.Number(), 35602);
  }
  try {
    t.Add("nope", tvw::Child, "b", "B");
    FAIL();
  } catch (const ControlError& e) {
    EXPECT_EQ(e.Number(), 35601);
  }
  EXPECT_EQ(t.Count(), 1);
  // Nodes without a key are allowed, any number of them.
  t.Add("a", tvw::Child, "", "x");
  t.Add("a", tvw::Child, "", "y");
  EXPECT_EQ(t.Count(), 3);
}

TEST(TreeViewNodes, RemovingASubtreeDropsSelectionAndSortedChildrenStaySorted) {
  TreeView t("TVW_A");
  auto& root = t.Add("", tvw::Last, "r", "R");
  root.SetSorted(true);
  t.Add("r", tvw::Child, "b", "beta");
  t.Add("r", tvw::Child, "a", "Alpha");
  t.Add("r", tvw::Child, "c", "gamma");
  EXPECT_EQ(Keys(root.ChildList()), (std::vector<std::string>{"a", "b", "c"}));
  auto& deep = t.Add("b", tvw::Child, "b1", "B1");
  deep.SetSelected(true);
  deep.EnsureVisible();
  EXPECT_TRUE(t.NodeByKey("b").Expanded());
  EXPECT_TRUE(root.Expanded());
  t.Remove("b");
  EXPECT_EQ(t.SelectedItem(), nullptr);
  EXPECT_EQ(t.Count(), 3);
}

TEST(ListViewReport, SortsBySortKeyAndKeepsSubItems) {
  ListView lv("LVW_Files");
  lv.AddColumn("Name");
  lv.AddColumn("Size");
  auto add = [&](const char* key, const char* name, const char* size) { lv.AddItem(key, name).SetSubItem(1, size); };
  add("k1", "pump", "30");
  add("k2", "Compressor", "10");
  add("k3", "valve", "20");
  lv.SetSorted(true);
  EXPECT_EQ(lv.Item(1).Key(), "k2");  // case ignored
  lv.SetSortKey(1);
  lv.SetSortOrder(1);
  EXPECT_EQ(lv.Item(1).Text(), "pump");
  EXPECT_EQ(lv.Item(3).SubItem(1), "10");
  EXPECT_THROW(lv.AddItem("k1", "dup"), DuplicateKey);
  int clicked = 0;
  lv.onColumnClick = [&](int c) { clicked = c; };
  lv.UserColumnClick(2);
  EXPECT_EQ(clicked, 2);
  lv.UserItemClick(*lv.Find("k3"));
  EXPECT_EQ(lv.SelectedItem()->Key(), "k3");
}

TEST(StatusBarPanels, SpringPanelsShareTheFreeWidth) {
  StatusBar s("SBR_StatusBar");
  s.SetWidth(10000);
  s.AddPanel("a", 2000);
  int spring1 = s.AddPanel("b");
  int spring2 = s.AddPanel("c");
  s.SetPanelAutoSize(spring1, sbr::AutoSizeSpring);
  s.SetPanelAutoSize(spring2, sbr::AutoSizeSpring);
  s.SetPanelMinWidth(spring2, 5000);
  s.Layout();
  EXPECT_FLOAT_EQ(s.PanelWidth(spring1), 4000);
  EXPECT_FLOAT_EQ(s.PanelWidth(spring2), 5000);
  EXPECT_THROW(s.PanelText(4), ControlError);
  EXPECT_THROW(s.SetPanelBevel(1, 3), ControlError);
}

}  // namespace
}  // namespace korvi
