#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/controls/outline_grid.h"

namespace korvi {
namespace {

struct Row {
  int level = 1;
  int checked = 0;          // mode 1
  std::string rowData = {};  // mode 2
  std::string number = {};   // mode 2, column 1
  std::string letter = {};   // mode 3, cell data of column 0
};

std::unique_ptr<Grid> Outline(const std::vector<Row>& rows) {
  auto g = std::make_unique<Grid>();
  g->SetCols(2);
  for (const Row& r : rows) {
    g->AddItem("\t" + r.number);
    int32_t i = g->Rows() - 1;
    g->SetRowOutlineLevel(i, r.level);
    if (r.checked) g->SetCellChecked(i, 0, r.checked);
    g->SetRowDataText(i, r.rowData);
    if (!r.letter.empty()) g->SetCellDataText(i, 0, r.letter);
  }
  return g;
}

// hidden: 'h' hidden, '.' shown; collapsed: 'c' collapsed, '.' expanded.
std::string Hidden(const Grid& g) {
  std::string s;
  for (int r = 1; r < g.Rows(); ++r) s += g.RowHidden(r) ? 'h' : '.';
  return s;
}
std::string Collapsed(const Grid& g) {
  std::string s;
  for (int r = 1; r < g.Rows(); ++r) s += g.RowCollapsed(r) == gridoutline::Collapsed ? 'c' : '.';
  return s;
}

struct Letters : FittingSourceLetters {
  std::string GetSourceLetterFromNumber(int32_t n) const override {
    switch (n) {
      case 0: return "U";
      case 1: return "C";
      case 2: return "I";
      case 3: return "M";
      case 4: return "O";
      case -1: return "D";
      default: return "N";
    }
  }
};

TEST(OutlineFilter, ModesHideAndCollapseAsTheGroupPassSays) {
  const int C = gridcheck::Checked, U = gridcheck::Unchecked;
  struct Case {
    const char* name;
    std::vector<Row> rows;
    int16_t mode;
    std::string filter;
    std::string hidden, collapsed;
  };
  const std::vector<Case> cases = {
      {"unchecked root, checked child", {{1, U}, {2, C}, {2, U}}, 1, "", "h.h", "..."},
      {"checked leaf then unchecked parent with unchecked child",
       {{1, C}, {2, C}, {2, U}, {3, U}},
       1, "", "..hh", "..c."},
      {"level-1 parent without matches is collapsed, not hidden", {{1, U}, {2, U}}, 1, "", "hh", "c."},
      {"in use: category rows are neither match nor miss",
       {{1, 0, "c1", "0"}, {2, 0, "i1", "0"}, {2, 0, "i2", "0"}, {1, 0, "c2", "0"}, {2, 0, "i3", "2"}},
       2, "i", ".hh..", "c...."},
      {"in use below level 1: the category is hidden too",
       {{1, 0, "c1", "0"}, {2, 0, "c2", "0"}, {3, 0, "i1", "0"}},
       2, "i", ".hh", "cc."},
      {"sources: letters in the filter match, N rows are special",
       {{1, 0, "", "", "N"}, {2, 0, "", "", "U"}, {2, 0, "", "", "C"}, {1, 0, "", "", "N"}, {2, 0, "", "", "M"}},
       3, "UI", "..h.h", "....."},
  };
  Letters letters;
  for (const Case& k : cases) {
    auto g = Outline(k.rows);
    FilterOutlineGridRows(*g, k.mode, k.mode == 2 ? 1 : 0, k.filter, static_cast<int32_t>(k.filter.size()), &letters);
    EXPECT_EQ(Hidden(*g), k.hidden) << k.name;
    EXPECT_EQ(Collapsed(*g), k.collapsed) << k.name;
  }
}

TEST(OutlineFilter, NeverShowsRowsAgainAndLeavesUnknownModesUndecided) {
  const int C = gridcheck::Checked, U = gridcheck::Unchecked;
  auto g = Outline({{1, C, "", "", "U"}, {1, U, "", "", "C"}, {1, C, "", "", "U"}});
  FilterOutlineGridRows(*g, 1, 0, "", 0);
  EXPECT_EQ(Hidden(*g), ".h.");
  FilterOutlineGridRows(*g, 3, 0, "C", 1);  // row 2 would match now, rows 1 and 3 not
  EXPECT_EQ(Hidden(*g), "hhh");

  int16_t result = 3;
  TestOutlineGridRow(*g, 9, 0, 1, "", 0, result);
  EXPECT_EQ(result, 3);
  auto m2 = Outline({{1, 0, "x7", "5"}});
  TestOutlineGridRow(*m2, 2, 1, 1, "i", 1, result);
  EXPECT_EQ(result, 3);
  TestOutlineGridRow(*m2, 2, 1, 1, "", 0, result);  // an empty filter admits every row
  EXPECT_EQ(result, 1);
  auto m3 = Outline({{1, 0, "", "", ""}});
  TestOutlineGridRow(*m3, 3, 0, 1, "UC", 2, result);  // empty cell data occurs in any filter
  EXPECT_EQ(result, 1);
  TestOutlineGridRow(*m3, 3, 0, 1, "", 0, result);
  EXPECT_EQ(result, 0);
}

TEST(OutlineExpand, BranchStatesAndSelection) {
  auto g = Outline({{1}, {2}, {3}, {1}, {2}});
  g->SetRowSelected(4, true);
  ExpandGridOutlineBranch(gridoutline::Collapsed, *g, 1);
  // Every later deeper row is set, past the end of row 1's own branch.
  EXPECT_EQ(Collapsed(*g), ".cc.c");
  EXPECT_TRUE(g->RowSelected(1));
  EXPECT_FALSE(g->RowSelected(4));
  ExpandGridOutlineBranch(gridoutline::Expanded, *g, 5);  // last row: only the selection moves
  EXPECT_EQ(Collapsed(*g), ".cc.c");
  EXPECT_TRUE(g->RowSelected(5));

  CollapseAllGridRows(*g);
  EXPECT_EQ(Collapsed(*g), "ccccc");
  EXPECT_TRUE(g->RowSelected(5));  // the selection is left alone
  ExpandAllGridRows(*g);
  EXPECT_EQ(Collapsed(*g), ".....");
  EXPECT_FALSE(g->RowSelected(5));
}

TEST(ChangeHighlight, MarksCellsDifferingFromTheRowAboveWithinBlocks) {
  // Column 1: A A B | B C   (row data > 0 closes a block: row 3 closes the first)
  auto make = [] {
    auto g = std::make_unique<Grid>();
    g->SetCols(3);
    const char* texts[] = {"A", "A", "B", "B", "C"};
    for (int i = 0; i < 5; ++i) g->AddItem(std::string("\t") + texts[i] + "\tsame");
    g->SetRowData(3, 1);
    g->SetRowData(5, 1);
    return g;
  };
  const Color hi = 0x80FF00, normal = colors::White;
  {
    auto g = make();
    FormatGridGroupRows(*g, 0, normal, {1, hi});
    std::string marked;
    for (int r = 1; r <= 5; ++r) marked += g->HasCellBackColor(r, 1) ? 'x' : '.';
    EXPECT_EQ(marked, "..x.x");  // row 4 starts a block: not compared with row 3
    EXPECT_EQ(g->CellBackColor(3, 1), hi);
    EXPECT_FALSE(g->HasCellBackColor(2, 2));
    EXPECT_EQ(g->Row(), -1);
    EXPECT_EQ(g->Col(), -1);
  }
  {
    auto g = make();
    FormatGridGroupRows(*g, 0, normal, {2, hi});
    EXPECT_EQ(g->CellBorderOf(3, 1), (CellBorder{colors::Black, 1, 1, 1, 2}));  // closes its block
    EXPECT_EQ(g->CellBorderOf(5, 1), (CellBorder{colors::Black, 1, 1, 1, 1}));  // the last row
    EXPECT_FALSE(g->HasCellBackColor(3, 1));
  }
  {
    auto g = make();
    FormatGridGroupRows(*g, 3, normal, {3, hi});  // single row: unchanged cells get the normal colour
    EXPECT_EQ(g->CellBackColor(3, 1), hi);
    EXPECT_EQ(g->CellBackColor(3, 2), normal);
    EXPECT_EQ(g->CellBorderOf(3, 2), (CellBorder{colors::Black, 0, 0, 0, 2}));
  }
  for (int row : {1, 4}) {  // first row, and a row whose upper neighbour closes a block
    auto g = make();
    FormatGridGroupRows(*g, row, normal, {3, hi});
    EXPECT_FALSE(g->HasCellBackColor(row, 1)) << row;
    EXPECT_EQ(g->CellBorderOf(row, 1), CellBorder{}) << row;
  }
  auto g = make();
  FormatGridGroupRows(*g, 0, normal, {0, hi});
  for (int r = 1; r <= 5; ++r) EXPECT_FALSE(g->HasCellBackColor(r, 1));
}

}  // namespace
}  // namespace korvi
