#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/controls/grid_ops.h"
#include "common/text/number_conversion.h"

namespace korvi {
namespace {

std::unique_ptr<Grid> MakeGrid(int rows, int cols) {
  auto g = std::make_unique<Grid>();
  g->SetRows(rows);
  g->SetCols(cols);
  return g;
}

TEST(GridChecks, CountsAndSnapshotsIgnoreTheHeaderRow) {
  auto gOwner = MakeGrid(5, 3);
  Grid& g = *gOwner;
  g.SetCellChecked(0, 1, gridcheck::Checked);  // header: reported in the array, never counted
  g.SetCellChecked(1, 1, gridcheck::Checked);
  g.SetCellChecked(2, 1, gridcheck::Unchecked);
  g.SetCellChecked(3, 1, gridcheck::GreyedChecked);
  g.SetCellChecked(4, 1, gridcheck::Checked);
  EXPECT_EQ(CountCheckedGridRows(g, 1), 2);

  struct Case {
    bool skip;
    std::vector<bool> flags;
  };
  for (const Case& k : {Case{false, {true, true, false, false, true}}, Case{true, {false, true, false, false, true}}}) {
    int32_t count = -1;
    std::vector<bool> checks;
    GetGridColumnChecks(g, 1, count, checks, k.skip);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(checks, k.flags) << k.skip;
    EXPECT_FALSE(GridColumnChecksChanged(g, 1, count, checks, k.skip));
  }

  int32_t count = 0;
  std::vector<bool> checks;
  GetGridColumnChecks(g, 1, count, checks, true);
  g.SetCellChecked(1, 1, gridcheck::Unchecked);
  g.SetCellChecked(2, 1, gridcheck::Checked);  // same count, other rows
  EXPECT_TRUE(GridColumnChecksChanged(g, 1, count, checks, true));
  g.SetCellChecked(2, 1, gridcheck::Unchecked);
  EXPECT_TRUE(GridColumnChecksChanged(g, 1, count, checks, true));  // count differs
  // Rows added after the snapshot count as changed rather than reading past it.
  g.SetCellChecked(1, 1, gridcheck::Checked);
  g.SetCellChecked(2, 1, gridcheck::Unchecked);
  g.SetCellChecked(4, 1, gridcheck::Unchecked);
  g.AddItem("");
  g.SetCellChecked(5, 1, gridcheck::Checked);
  EXPECT_TRUE(GridColumnChecksChanged(g, 1, count, checks, true));

  auto headerOwner = MakeGrid(1, 3);
  Grid& header = *headerOwner;
  GetGridColumnChecks(header, 1, count, checks, true);
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(checks.empty());
  EXPECT_EQ(CountCheckedGridRows(header, 1), 0);
}

TEST(GridChecks, SetModesTreatGreyedCellsAsTheirOperationSays) {
  auto fresh = [] {
    auto g = MakeGrid(5, 3);
    g->SetCellChecked(0, 1, gridcheck::Unchecked);
    g->SetCellChecked(1, 1, gridcheck::Checked);
    g->SetCellChecked(2, 1, gridcheck::Unchecked);
    g->SetCellChecked(3, 1, gridcheck::GreyedChecked);
    g->SetRowCollapsed(4, gridoutline::Collapsed);
    return g;
  };
  auto states = [](const Grid& g) {
    std::vector<int> s;
    for (int r = 0; r < 5; ++r) s.push_back(g.CellChecked(r, 1));
    return s;
  };
  struct Case {
    int mode;
    bool column;
    bool skip;
    std::vector<int> expected;
    int collapse4;
  };
  for (const Case& k : {
           Case{1, false, false, {1, 2, 1, 3, 0}, 2},   // all: greyed and boxless cells untouched
           Case{-1, false, false, {1, 1, 1, 1, 0}, 0},  // all: check expands collapsed rows
           Case{0, false, false, {2, 2, 2, 2, 0}, 2},
           Case{7, false, false, {2, 1, 2, 3, 0}, 2},
           Case{1, true, false, {1, 2, 1, 2, 0}, 2},    // column: greyed becomes unchecked
           Case{1, true, true, {2, 2, 1, 2, 0}, 2},     // skipping the header row
           Case{-1, true, true, {2, 1, 1, 1, 0}, 2},
       }) {
    auto gOwner = fresh();
  Grid& g = *gOwner;
    g.Select(2, 2, 2, 2);
    g.SetVisible(false);
    if (k.column)
      SetGridColumnCheckBoxes(static_cast<int16_t>(k.mode), g, 1, k.skip);
    else
      SetAllGridCheckBoxes(static_cast<int16_t>(k.mode), g);
    EXPECT_EQ(states(g), k.expected) << k.mode << k.column << k.skip;
    EXPECT_EQ(g.RowCollapsed(4), k.collapse4) << k.mode;
    EXPECT_TRUE(g.Visible());
    EXPECT_TRUE(g.Redraw());
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 2);
  }

  auto gOwner = fresh();
  Grid& g = *gOwner;
  UncheckGridColumn(g, 2);  // adds boxes where there were none
  EXPECT_EQ(g.CellChecked(0, 2), gridcheck::None);
  EXPECT_EQ(g.CellChecked(4, 2), gridcheck::Unchecked);
  HideUncheckedGridRows(g, 1, true);
  EXPECT_FALSE(g.RowHidden(0));
  EXPECT_FALSE(g.RowHidden(1));
  EXPECT_TRUE(g.RowHidden(2));
  EXPECT_FALSE(g.RowHidden(3));
  HideUncheckedGridRows(g, 1, false);
  EXPECT_FALSE(g.RowHidden(2));
}

TEST(GridContents, DefinedValuesFilledRowsAndRowData) {
  SetRegionalSymbols(".", ",");
  auto gOwner = MakeGrid(5, 3);
  Grid& g = *gOwner;
  EXPECT_FALSE(HasDefinedGridValue(*MakeGrid(1, 3), 1, -1));
  g.SetTextMatrix(1, 2, "-1E+30");  // an undefined-value marker
  g.SetTextMatrix(2, 2, "5");       // no required text
  EXPECT_FALSE(HasDefinedGridValue(g, 2, 1));
  EXPECT_TRUE(HasDefinedGridValue(g, 2, -1));
  g.SetTextMatrix(2, 2, "");
  EXPECT_FALSE(HasDefinedGridValue(g, 2, -1));
  g.SetTextMatrix(3, 1, "Pipe");
  g.SetTextMatrix(3, 2, "0");
  EXPECT_TRUE(HasDefinedGridValue(g, 2, 1));

  struct Fill {
    int first, last;
    bool all;
    bool expected;
  };
  g.SetTextMatrix(4, 0, "a");
  g.SetTextMatrix(4, 2, "b");
  for (const Fill& f : {Fill{0, 2, true, false}, Fill{0, 2, false, true}, Fill{1, 1, false, false},
                        Fill{2, 2, true, true}, Fill{2, 1, true, false}, Fill{2, 1, false, false}})
    EXPECT_EQ(IsGridRowFilled(g, 4, f.first, f.last, f.all), f.expected) << f.first << f.last << f.all;

  auto dOwner = MakeGrid(10, 2);
  Grid& d = *dOwner;
  d.SetRowData(3, 42);
  d.SetRowData(7, 42);
  EXPECT_EQ(FindGridRowByData(d, 42, 1), 7);
  EXPECT_EQ(FindGridRowByData(d, 42, 8), -1);
  EXPECT_EQ(FindGridRowByData(d, 42, 4), 7);
}

TEST(GridContents, ReplaceAndClearNeverTouchHeaders) {
  SetRegionalSymbols(",", ".");  // a region with a decimal comma
  auto gOwner = MakeGrid(3, 4);
  Grid& g = *gOwner;
  const char* texts[3][4] = {{"x", "x", "x", "x"}, {"x", " 1,5 ", "1.234,5", "abc"}, {"x", "X", "1e3", "1.5"}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) g.SetTextMatrix(r, c, texts[r][c]);
  ReplaceGridText(g, "x", "y");
  EXPECT_EQ(g.TextMatrix(0, 1), "x");
  EXPECT_EQ(g.TextMatrix(1, 0), "x");
  EXPECT_EQ(g.TextMatrix(2, 1), "X");  // case counts
  ClearNonNumericGridCells(g);
  EXPECT_EQ(g.TextMatrix(0, 3), "x");
  EXPECT_EQ(g.TextMatrix(1, 1), " 1,5 ");
  EXPECT_EQ(g.TextMatrix(1, 2), "1.234,5");
  EXPECT_EQ(g.TextMatrix(1, 3), "");
  EXPECT_EQ(g.TextMatrix(2, 2), "1e3");
  EXPECT_EQ(g.TextMatrix(2, 1), "");
  SetRegionalSymbols(".", ",");
}

TEST(GridColumns, RemoveByKeyKeepsOrderOfTheRest) {
  auto gOwner = MakeGrid(2, 4);
  Grid& g = *gOwner;
  const int data[] = {5, 9, 5, 2};
  for (int c = 0; c < 4; ++c) {
    g.SetColData(c, data[c]);
    g.SetTextMatrix(1, c, std::to_string(data[c]) + "#" + std::to_string(c));
  }
  RemoveGridColumnsByKey(g, 5);
  ASSERT_EQ(g.Cols(), 2);
  EXPECT_EQ(g.ColData(0), 9);
  EXPECT_EQ(g.ColData(1), 2);
  EXPECT_EQ(g.TextMatrix(1, 0), "9#1");
  RemoveGridColumnsByKey(g, 77);
  EXPECT_EQ(g.Cols(), 2);

  auto hOwner = MakeGrid(2, 4);
  Grid& h = *hOwner;
  for (int c = 0; c < 4; ++c) h.SetTextMatrix(1, c, std::to_string(c));
  h.Select(1, 1, 1, 1);
  RemoveCurrentGridColumn(h);
  ASSERT_EQ(h.Cols(), 3);
  EXPECT_EQ(h.TextMatrix(1, 1), "2");
  EXPECT_EQ(h.TextMatrix(1, 2), "3");
}

TEST(GridComboPictures, CellDataDecidesThePictureAndRowsGrowOnly) {
  const ComboPictureInfo pic{7, 195};
  auto fresh = [] {
    auto g = MakeGrid(3, 3);
    g->SetCellData(1, 1, 1);
    g->SetCellData(1, 2, 2);
    g->SetCellPicture(2, 1, 99);  // no cell data: loses its picture
    g->SetCellData(0, 2, 1);      // fixed row
    g->SetRowHeight(1, 200);
    g->SetRowHeight(2, 600);
    return g;
  };
  auto gOwner = fresh();
  Grid& g = *gOwner;
  SetGridComboPictures(g, -1, -1, pic);
  EXPECT_EQ(g.CellPicture(1, 1), 7);
  EXPECT_EQ(g.CellPictureAlignment(1, 1), gridalign::RightCenter);
  EXPECT_EQ(g.CellPicture(1, 2), NoPicture);  // cell data 2 left unchanged
  EXPECT_EQ(g.CellPicture(2, 1), NoPicture);
  EXPECT_EQ(g.CellPicture(0, 2), 7);
  EXPECT_EQ(g.RowHeight(1), 225);  // 195 + two pixels of 15 twips
  EXPECT_EQ(g.RowHeight(2), 600);  // never lowered

  auto jOwner = fresh();
  Grid& j = *jOwner;
  RefreshJctGridComboPictures(j, pic);
  EXPECT_EQ(j.CellPicture(1, 2), 7);  // any non-zero cell data
  EXPECT_EQ(j.CellPicture(2, 1), NoPicture);
  auto pOwner = fresh();
  Grid& p = *pOwner;
  RefreshPipeGridComboPictures(p, pic);
  EXPECT_EQ(p.CellPicture(1, 2), 7);

  auto oneOwner = fresh();
  Grid& one = *oneOwner;
  SetGridComboPictures(one, 1, 1, pic);  // one cell, one row fitted
  EXPECT_EQ(one.CellPicture(1, 1), 7);
  EXPECT_EQ(one.RowHeight(1), 225);
  EXPECT_EQ(one.RowHeight(0), Grid::kDefaultRowHeight);  // other rows are not fitted
  one.SetRowHeight(0, 100);
  FitGridRowHeights(one, -1, pic);
  EXPECT_EQ(one.RowHeight(0), 225);
}

TEST(GridSize, FitsShownColumnsAndRowsWithinMaxima) {
  auto gOwner = MakeGrid(4, 4);
  Grid& g = *gOwner;
  g.SetColWidth(0, 500);
  g.SetColWidth(1, 1000);
  g.SetColWidth(2, 2000);
  g.SetColWidth(3, 700);
  g.SetColHidden(2, true);
  g.SetColHidden(0, true);  // column 0 always counts
  g.SetRowHeight(0, 300);
  for (int r = 1; r < 4; ++r) g.SetRowHeight(r, 240);
  g.SetRowHidden(2, true);
  g.SetHeight(999);
  FitGridSize(g, false, 1e6, 1e6, false, false);
  EXPECT_EQ(g.Width(), 500 + 1015 + 715 + 15);
  EXPECT_EQ(g.Height(), 999);
  FitGridSize(g, true, 1e6, 1e6, true, true);
  EXPECT_EQ(g.Width(), 500 + 1015 + 715 + 15 + 285);
  EXPECT_EQ(g.Height(), 300 + 255 + 255 + 285);
  FitGridSize(g, true, 1000, 400, true, false);
  EXPECT_EQ(g.Width(), 1000);
  EXPECT_EQ(g.Height(), 400);
}

TEST(GridHitTests, FixedAndOutsidePositionsGiveZero) {
  auto gOwner = MakeGrid(8, 6);
  Grid& g = *gOwner;
  for (int c = 0; c < 6; ++c) g.SetColWidth(c, 1000);
  for (int r = 0; r < 8; ++r) g.SetRowHeight(r, 200);
  g.SetLeftCol(3);
  g.SetTopRow(4);
  struct Case {
    float x, y;
    int16_t col, row;
  };
  for (const Case& k : {Case{500, 100, 0, 0}, Case{1000, 200, 0, 0}, Case{1001, 201, 3, 4}, Case{2500, 500, 4, 5},
                        Case{3999, 999, 5, 7}, Case{4001, 1001, 0, 0}}) {
    EXPECT_EQ(GetGridColumnAtX(g, k.x), k.col) << k.x;
    EXPECT_EQ(GetGridRowAtY(g, k.y), k.row) << k.y;
  }
}

}  // namespace
}  // namespace korvi
