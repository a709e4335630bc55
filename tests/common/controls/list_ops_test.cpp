#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/controls/list_ops.h"
#include "platform/controls/basic.h"

namespace korvi {
namespace {

void Fill(ListControl& l, std::vector<std::string> items, std::vector<int32_t> data = {}) {
  for (size_t i = 0; i < items.size(); ++i) {
    l.AddItem(items[i]);
    l.SetItemData(l.NewIndex(), i < data.size() ? data[i] : static_cast<int32_t>(i + 1));
  }
}

TEST(ListOps, FindByTextPasses) {
  struct Case {
    std::vector<std::string> items;
    const char* text;
    bool contains, schedule;
    int expected;
  } cases[] = {
      {{"Steel ", "Steel"}, "  Steel  ", false, false, 1},
      {{"Steel "}, "Steel", false, false, -1},
      {{"XXS", "XS-80"}, "XS", false, true, 1},
      {{"XXS", "X"}, "XS", false, true, 1},
      {{"XXS"}, "XS", false, true, -1},
      {{"XXS", "XS"}, "XS", true, true, 1},   // exact wins over containment
      {{"XXS", "XS-80"}, "XS", true, true, 0}, // containment finds XXS first
      {{"STD (40)"}, "STD", false, true, 0},
      {{"SCH 40 pipe"}, "SCH 40", false, true, -1},
      {{"a", ""}, "zzz", false, false, -1},
      {{"abc"}, "", true, false, 0},
      {{"", "b"}, "STD", false, true, 0},  // an empty item begins every text
      {{}, "x", true, true, -1},
  };
  for (const auto& c : cases) {
    ListBox l("LST_A");
    ComboBox cb("CMB_A");
    Fill(l, c.items);
    Fill(cb, c.items);
    EXPECT_EQ(FindListIndexByText(l, c.text, c.contains, c.schedule), c.expected) << c.text;
    EXPECT_EQ(FindComboIndexByText(cb, c.text, c.contains, c.schedule), c.expected) << c.text;
  }
}

TEST(ListOps, SelectComboItemRestoresPreviousOnMiss) {
  ComboBox cb("CMB_A");
  Fill(cb, {"a", "b", "c"}, {10, 20, 30});
  int clicks = 0;
  cb.onClick = [&] { ++clicks; };
  EXPECT_TRUE(SelectComboItem(cb, "b", false, false, false));
  EXPECT_EQ(GetSelectedComboItemData(cb), 20);
  EXPECT_FALSE(SelectComboItem(cb, "zz", false, true, false));
  EXPECT_EQ(cb.ListIndex(), 1);
  EXPECT_GE(clicks, 2);
  cb.SetListIndex(-1);
  EXPECT_EQ(GetSelectedComboItemData(cb), 0);
  EXPECT_EQ(FindComboIndexByItemData(cb, 30), 2);
  EXPECT_EQ(FindComboIndexByItemData(cb, 31), -1);
}

TEST(ListOps, SelectionCountsSingleAndMulti) {
  ListBox single("LST_S");
  Fill(single, {"a", "b"});
  EXPECT_EQ(CountSelectedListItems(single), 0);
  EXPECT_FALSE(IsAnyListItemSelected(single));
  single.SetListIndex(1);
  EXPECT_EQ(CountSelectedListItems(single), 1);
  EXPECT_EQ(GetFirstSelectedListIndex(single), 1);

  ListBox multi("LST_M");
  multi.SetStyle(1);
  Fill(multi, {"a", "b", "c"}, {5, 6, 7});
  multi.SetSelected(0, true);
  multi.SetSelected(2, true);
  EXPECT_EQ(CountSelectedListItems(multi), 2);
  EXPECT_FALSE(AreAllListItemsSelected(multi));
  EXPECT_TRUE(IsListItemSelected(multi, 0, "c"));
  EXPECT_FALSE(IsListItemSelected(multi, 6, ""));
  EXPECT_FALSE(IsListItemSelected(multi, 99, ""));
  EXPECT_EQ(GetListSelectionCountText(multi, 5, "Selected:"), "Selected: 2 of 3 (2 not shown)");
  EXPECT_EQ(GetListSelectionCountText(multi, 3, ""), "2 of 3");
  ListBox empty("LST_E");
  EXPECT_TRUE(AreAllListItemsSelected(empty));
}

TEST(ListOps, SavedSelectionsDetectChanges) {
  ListBox l("LST_M");
  l.SetMultiSelect(1);
  Fill(l, {"a", "b", "c"});
  l.SetSelected(1, true);
  int32_t count = 0;
  std::vector<bool> saved;
  GetListSelections(l, count, saved);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(saved, (std::vector<bool>{false, true, false}));
  EXPECT_FALSE(ListSelectionsChanged(l, count, saved));
  l.SetSelected(1, false);
  l.SetSelected(2, true);  // same count, other item
  EXPECT_TRUE(ListSelectionsChanged(l, count, saved));
  l.SetSelected(0, true);
  EXPECT_TRUE(ListSelectionsChanged(l, count, saved));
}

TEST(ListOps, SignedItemDataRestoresSelectionAfterRefill) {
  ListBox l("LST_Pipes");
  l.SetMultiSelect(2);
  Fill(l, {"P1", "P2", "P3"}, {11, 12, 13});
  l.SetSelected(0, true);
  l.SetSelected(2, true);
  std::vector<int32_t> data;
  bool signedForm = true;
  GetListItemData(l, data, signedForm);
  EXPECT_EQ(data, (std::vector<int32_t>{11, -12, 13}));
  l.Clear();
  Fill(l, {"P3", "P2", "P4"}, {13, 12, 14});
  SelectListItemsByData(l, data, 3, false);
  EXPECT_TRUE(l.Selected(0));
  EXPECT_FALSE(l.Selected(1));
  SelectListItemsByData(l, data, 3, true);  // also the negative entries: found by -12? no item
  EXPECT_FALSE(l.Selected(1));

  ListBox single("LST_S");
  Fill(single, {"a"}, {4});
  signedForm = true;
  GetListItemData(single, data, signedForm);
  EXPECT_FALSE(signedForm);
  EXPECT_EQ(data, (std::vector<int32_t>{4}));
  SelectListItemsByData(single, {4}, 1, true);
  EXPECT_EQ(single.ListIndex(), -1);
}

class FakeSelection : public ObjectSelection {
 public:
  bool PipeSelected(int32_t index) const override { return index == 0 || index == 2; }
  int32_t PipeIndexFromNumber(int32_t number) const override { return number == 102 ? 2 : (number == 101 ? 1 : 0); }
  bool JunctionSelected(int32_t index) const override { return index == 1; }
  int32_t JunctionIndexFromNumber(int32_t) const override { return 1; }
};

TEST(ListOps, SetListSelectionsModes) {
  FakeSelection sel;
  ListBox l("LST_Pipes");
  l.SetStyle(1);
  Fill(l, {"P101", "P102", "P999"}, {101, 102, 999});
  l.SetListIndex(1);
  int hidden = 0;
  l.SetViewObserver([&](Control& c, ViewChange) { hidden += c.Visible() ? 0 : 1; });
  SetListSelections(2, l, false, &sel);
  EXPECT_FALSE(l.Selected(0));
  EXPECT_TRUE(l.Selected(1));
  EXPECT_TRUE(l.Selected(2));  // unknown number: scratch element 0
  EXPECT_EQ(l.ListIndex(), -1);
  EXPECT_TRUE(l.Visible());
  EXPECT_GT(hidden, 0);
  SetListSelections(1, l, false, &sel);
  EXPECT_EQ(CountSelectedListItems(l), 1);
  SetListSelections(-1, l, false, &sel);
  EXPECT_EQ(CountSelectedListItems(l), 3);
  SetListSelections(7, l, false, &sel);
  EXPECT_EQ(CountSelectedListItems(l), 3);
  SetListSelections(3, l, true, &sel);
  EXPECT_EQ(CountSelectedListItems(l), 0);  // item data 101, 102, 999 as indices: none is 1
}

TEST(ListOps, SortAddLinesFillNumbersAndRemoveUnselected) {
  ListBox l("LST_A");
  Fill(l, {"b", "B", "a", "b"}, {1, 2, 3, 4});
  SortListItems(l);
  std::vector<std::pair<std::string, int32_t>> got;
  for (int i = 0; i < l.ListCount(); ++i) got.emplace_back(l.List(i), l.ItemData(i));
  EXPECT_EQ(got, (std::vector<std::pair<std::string, int32_t>>{{"B", 2}, {"a", 3}, {"b", 1}, {"b", 4}}));

  ListBox lines("LST_L");
  AddTextLinesToList(lines, "  one\r\n\r\ntwo  x\r\n", false);
  ASSERT_EQ(lines.ListCount(), 2);
  EXPECT_EQ(lines.List(0), "  one");
  lines.Clear();
  AddTextLinesToList(lines, "a\r\n\r\nb\nc\r\n", true);
  EXPECT_EQ(lines.ListCount(), 4);
  EXPECT_EQ(lines.List(2), "b\nc");
  EXPECT_EQ(lines.List(3), "");

  ComboBox cb("CMB_Level");
  FillComboWithNumbers(cb, 0, 7, 1, "Level");
  EXPECT_EQ(cb.ListCount(), 8);
  EXPECT_EQ(cb.List(7), "Level 7");
  EXPECT_EQ(cb.ListIndex(), 0);
  FillComboWithNumbers(cb, 5, 1, -2, "");
  EXPECT_EQ(cb.ListCount(), 3);
  EXPECT_EQ(cb.List(2), "1");
  FillComboWithNumbers(cb, 3, 1, 1, "");
  EXPECT_EQ(cb.ListCount(), 0);
  EXPECT_EQ(cb.ListIndex(), -1);
  FillComboWithNumbers(cb, 1, 3, 0, "");  // a zero step must not loop forever
  EXPECT_EQ(cb.ListCount(), 0);

  ListBox m("LST_M");
  m.SetMultiSelect(1);
  Fill(m, {"a", "b", "c", "d"});
  m.SetSelected(1, true);
  m.SetSelected(3, true);
  RemoveUnselectedListItems(m);
  EXPECT_EQ(m.ListCount(), 2);
  EXPECT_EQ(m.List(0), "b");
}

TEST(ListOps, ControlListContainsByKind) {
  ListBox l("LST_A");
  ComboBox c("CMB_A");
  TextBox t("TXT_A");
  Fill(l, {"x"});
  Fill(c, {"y"});
  EXPECT_TRUE(ControlListContains(l, " x "));
  EXPECT_TRUE(ControlListContains(c, "y"));
  EXPECT_FALSE(ControlListContains(c, "x"));
  EXPECT_FALSE(ControlListContains(t, "x"));
  EXPECT_TRUE(IsTextInList(l, "x"));
  EXPECT_FALSE(IsTextInList(l, " x"));
  SetListItemSelected(l, "x", 0, true);
  EXPECT_EQ(l.ListIndex(), 0);
}

}  // namespace
}  // namespace korvi
