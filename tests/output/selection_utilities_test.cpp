#include "output/catalogue/selection_utilities.h"

#include <gtest/gtest.h>

namespace korvi {
namespace {

JctDeltaList Items(std::vector<JctDeltaItem> items) {
  JctDeltaList list;
  for (auto& i : items) list.Add(i);
  return list;
}

TEST(JctDeltaTest, TextsAndRenumbering) {
  JctDeltaList list = Items({{1, " psid ", -5, 12}, {36, "feet", -3, 8}, {2, "x", 3, -3}});
  EXPECT_EQ(GetJctDeltaText(list, 1), "dP (psid) J5(out)->J12(in)");
  EXPECT_EQ(GetJctDeltaText(list, 2), "dEl (feet) J3(out)->J8(in)");
  EXPECT_EQ(GetJctDeltaText(list, 3), " (x) J3(in)->J3(out)");
  EXPECT_EQ(GetJctDeltaText(list, 4), "");
  list.Scratch() = {14, "deg. F", 1, 2};
  EXPECT_EQ(GetJctDeltaText(list, 0), "dT (deg. F) J1(in)->J2(in)");
  for (int16_t p : {3, 7, 9}) EXPECT_FALSE(GetJctDeltaKindText(p).empty()) << p;

  ChangeJctDeltaNumbers(list, 3, 30);
  EXPECT_EQ(list[2].FirstJct, -30);
  EXPECT_EQ(list[2].SecondJct, 8);
  EXPECT_EQ(list[3].FirstJct, 30);
  EXPECT_EQ(list[3].SecondJct, -3);  // only the first match of an item changes
}

TEST(JctDeltaTest, RemovesItemsOfDeletedJunctions) {
  JctDeltaList list = Items({{1, "psid", 1, 2}, {1, "psid", 4, -9}, {1, "psid", -2, 5}});
  RemoveInvalidJctDeltas(list, [](int16_t number) { return number == 4 ? 0 : number; });
  ASSERT_EQ(list.Count(), 2u);
  EXPECT_EQ(list[1].SecondJct, 2);
  EXPECT_EQ(list[2].FirstJct, -2);
}

TEST(SelectionUtilitiesTest, CompactDisplayOrders) {
  OutputParamArray a(5);
  const int16_t orders[] = {3, 0, 3, -1, 1};
  for (std::size_t i = 1; i <= 5; ++i) {
    a[i].DisplayOrder = orders[i - 1];
    a[i].UsesUnits = true;
    a[i].Units = "psia";
  }
  OneBased<int16_t> order(5);
  int16_t count = -1;
  CompactDisplayOrders(a, 5, order, count);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(std::vector<int16_t>(order.begin(), order.end()), (std::vector<int16_t>{5, 3, 1, 0, 0}));
  EXPECT_EQ(a[5].DisplayOrder, 1);
  EXPECT_EQ(a[3].DisplayOrder, 2);
  EXPECT_EQ(a[1].DisplayOrder, 3);
  EXPECT_EQ(a[2].DisplayOrder, 0);
  EXPECT_EQ(a[2].Units, "None");
  EXPECT_EQ(a[4].DisplayOrder, -1);
  EXPECT_EQ(a[4].Units, "psia");
}

TEST(SelectionUtilitiesTest, VisualReportListsAndDatabases) {
  const OutputCatalogues c;
  OutputParamList list;
  list.Ids = {4, 0, 153, 114, 8};
  list.Count = 5;
  EXPECT_EQ(GetVRParamPosition(list, 114), 4);
  EXPECT_EQ(GetVRParamPosition(list, 9), 0);
  EXPECT_EQ(CollectVRParams(c.PipeOutputParams, list), 2);  // 4 and 8; 114 has no units

  int16_t flag = 9;
  int16_t position = 7;
  FindDBProvidingSection({0, 2, 1}, flag, position);
  EXPECT_EQ(flag, 2);
  EXPECT_EQ(position, 2);
  FindDBProvidingSection({0, 0}, flag, position);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(position, 2);
}

TEST(SelectionUtilitiesTest, CellColoursFollowTheRows) {
  Grid grid;
  grid.SetRows(3);
  grid.SetCols(3);
  grid.SetCellBackColor(1, 2, 0x00FFFF);
  grid.SetCellBackColor(2, 1, 0);     // colour 0 is not kept
  grid.SetCellBackColor(0, 1, 0xFF);  // header row skipped
  OneBased<CDynArray> saved;
  SaveGridCellColors(grid, saved);
  ASSERT_EQ(saved.Count(), 2u);
  EXPECT_EQ(saved[1].NumElements(), 1);
  EXPECT_EQ(saved[2].NumElements(), 0);

  Grid sorted;
  sorted.SetRows(3);
  sorted.SetCols(3);
  RestoreGridCellColors(sorted, saved[1], 2);
  EXPECT_EQ(sorted.CellBackColor(2, 2), 0x00FFFFu);
  EXPECT_FALSE(sorted.HasCellBackColor(1, 2));
}

}  // namespace
}  // namespace korvi
