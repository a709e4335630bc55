#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/grid.h"
#include "platform/headless/grid_driver.h"
#include "platform/services.h"

namespace korvi {
namespace {

// A grid with one fixed row and column and a log of every event it fires.
struct LoggedGrid {
  Grid g;
  std::vector<std::string> log;
  bool refuseValidate = false;
  bool cancelBefore = false;
  bool cancelStart = false;
  std::string comboList;

  explicit LoggedGrid(int rows = 6, int cols = 4) {
    g.SetRows(rows);
    g.SetCols(cols);
    g.SetEditable(gridedit::KeyboardMouse);
    g.SetWidth(8000);
    g.SetHeight(4000);
    for (int r = 1; r < rows; ++r)
      for (int c = 1; c < cols; ++c) g.SetTextMatrix(r, c, "r" + std::to_string(r) + "c" + std::to_string(c));
    auto rc = [](const char* n, int r, int c) { return std::string(n) + "(" + std::to_string(r) + "," + std::to_string(c) + ")"; };
    g.onBeforeEdit = [this, rc](int32_t r, int32_t c, bool& cancel) {
      log.push_back(rc("BeforeEdit", r, c));
      g.SetComboList(comboList);
      cancel = cancelBefore;
    };
    g.onStartEdit = [this, rc](int32_t r, int32_t c, bool& cancel) {
      log.push_back(rc("StartEdit", r, c));
      cancel = cancelStart;
    };
    g.onValidateEdit = [this, rc](int32_t r, int32_t c, bool& cancel) {
      log.push_back(rc("ValidateEdit", r, c));
      cancel = refuseValidate;
    };
    g.onAfterEdit = [this, rc](int32_t r, int32_t c) { log.push_back(rc("AfterEdit", r, c)); };
    g.onAfterRowColChange = [this](int32_t, int32_t, int32_t r, int32_t c) {
      log.push_back("RowColChange(" + std::to_string(r) + "," + std::to_string(c) + ")");
    };
    g.onComboCloseUp = [this, rc](int32_t r, int32_t c, bool&) { log.push_back(rc("ComboCloseUp", r, c)); };
    g.onClick = [this] { log.push_back("Click"); };
    g.onKeyDownEdit = [this](int32_t, int32_t, int& key, int) { log.push_back("KeyDownEdit(" + std::to_string(key) + ")"); };
  }
  // Only the edit events, which the sequences below pin.
  std::vector<std::string> EditEvents() const {
    std::vector<std::string> out;
    for (const auto& e : log)
      if (e.rfind("RowColChange", 0) != 0 && e != "Click" && e.rfind("KeyDownEdit", 0) != 0) out.push_back(e);
    return out;
  }
};

using Events = std::vector<std::string>;

TEST(GridStorage, AddItemRemoveItemAndMovesKeepContentsAndAttributes) {
  Grid g;
  g.SetCols(4);
  g.AddItem("a\tb\tc\td\textra");
  g.AddItem("e\tf");
  g.AddItem("x\ty\tz", 1);  // insert before row 1
  ASSERT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.TextMatrix(1, 0), "x");
  EXPECT_EQ(g.TextMatrix(2, 3), "d");
  EXPECT_EQ(g.TextMatrix(3, 1), "f");
  EXPECT_EQ(g.TextMatrix(3, 2), "");

  g.SetCellBackColor(2, 1, Rgb(1, 2, 3));
  g.SetColData(1, 11);
  g.SetColData(3, 33);
  g.ColPosition(1, 3);  // b moves to the end, c and d shift left
  EXPECT_EQ(g.TextMatrix(2, 1), "c");
  EXPECT_EQ(g.TextMatrix(2, 3), "b");
  EXPECT_EQ(g.CellBackColor(2, 3), Rgb(1, 2, 3));
  EXPECT_FALSE(g.HasCellBackColor(2, 1));
  EXPECT_EQ(g.ColData(3), 11);
  EXPECT_EQ(g.ColData(2), 33);

  g.SetRowData(1, 7);
  g.RowPosition(1, 3);
  EXPECT_EQ(g.TextMatrix(3, 0), "x");
  EXPECT_EQ(g.RowData(3), 7);
  g.RemoveItem(3);
  EXPECT_EQ(g.Rows(), 3);
  EXPECT_EQ(g.TextMatrix(2, 0), "e");
  EXPECT_THROW(g.RemoveItem(3), ControlError);
  EXPECT_THROW(g.TextMatrix(0, 4), ControlError);
}

TEST(GridStorage, ClearAreasAndSparseAttributes) {
  Grid g;
  g.SetRows(3);
  g.SetCols(3);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) g.SetTextMatrix(r, c, "t");
  g.SetCell(CellProp::Checked, 1, 1, 2, 2, gridcheck::Checked);
  g.SetCellData(1, 1, 5);
  g.Clear(gridclear::Scrollable, gridclear::Text);
  EXPECT_EQ(g.TextMatrix(0, 1), "t");
  EXPECT_EQ(g.TextMatrix(1, 0), "t");
  EXPECT_EQ(g.TextMatrix(1, 1), "");
  EXPECT_EQ(g.CellChecked(2, 2), gridcheck::Checked);  // text only
  g.Clear(gridclear::Scrollable, gridclear::Formatting);
  EXPECT_EQ(g.CellChecked(2, 2), gridcheck::None);
  EXPECT_EQ(g.CellData(1, 1), 5);  // formatting keeps cell data
  g.Clear(gridclear::Everywhere, gridclear::Everything);
  EXPECT_FALSE(g.HasCellData(1, 1));
  EXPECT_EQ(g.TextMatrix(0, 0), "");

  // Setting an attribute back to its default leaves no trace.
  g.SetCellFontBold(1, 1, true);
  g.SetCellFontBold(1, 1, false);
  EXPECT_FALSE(g.CellFontBold(1, 1));
  g.SetCellData(2, 2, 0);
  EXPECT_TRUE(g.HasCellData(2, 2));  // 0 is a value, unlike no data
  g.ClearCellData(2, 2);
  EXPECT_FALSE(g.HasCellData(2, 2));
}

TEST(GridStorage, ClipCopiesAndPastesTheSelection) {
  Grid g;
  g.SetRows(4);
  g.SetCols(4);
  g.Select(1, 1, 2, 2);
  g.SetClip("a\tb\r\nc\td\re");
  EXPECT_EQ(g.TextMatrix(1, 1), "a");
  EXPECT_EQ(g.TextMatrix(2, 2), "d");
  EXPECT_EQ(g.TextMatrix(3, 1), "");  // outside the selection
  EXPECT_EQ(g.Clip(), "a\tb\rc\td");
  g.Select(3, 3, 3, 3);
  g.SetClip("p\tq\rr");  // a single cell pastes as far as the grid goes
  EXPECT_EQ(g.TextMatrix(3, 3), "p");
}

TEST(GridStorage, AutoSizeFitsTheWidestTextOfEachColumn) {
  Grid g;
  g.SetCols(3);
  g.AddItem("ab\tabcdefgh\t");
  g.AddItem("abcd\tx\t");
  g.SetCellFontBold(2, 0, true);
  FixedMetrics metrics;  // 0.5 em per character: 80 twips at 8 points
  g.SetColWidth(2, 777);
  g.AutoSize(0, 1, metrics);
  EXPECT_EQ(g.ColWidth(0), 4 * 80 + 60);  // text width plus a 4-pixel margin
  EXPECT_EQ(g.ColWidth(1), 8 * 80 + 60);
  EXPECT_EQ(g.ColWidth(2), 777);  // outside the range
}

TEST(GridOutline, CollapseHidesBranchSeparatelyFromHiddenFlag) {
  Grid g;
  g.SetCols(2);
  // level:        1     2     3     2     1     2
  for (int lv : {1, 2, 3, 2, 1, 2}) {
    g.AddItem("");
    g.SetRowOutlineLevel(g.Rows() - 1, lv);
    g.SetIsNode(g.Rows() - 1, lv < 3);
  }
  auto visible = [&] {
    std::string s;
    for (int r = 1; r < g.Rows(); ++r) s += g.RowVisible(r) ? '1' : '0';
    return s;
  };
  EXPECT_EQ(visible(), "111111");
  g.SetRowCollapsed(2, gridoutline::Collapsed);
  EXPECT_EQ(visible(), "110111");  // row 3 is its only child
  g.SetRowCollapsed(1, gridoutline::Collapsed);
  EXPECT_EQ(visible(), "100011");
  g.SetRowHidden(5, true);
  g.SetRowCollapsed(1, gridoutline::Expanded);
  EXPECT_EQ(visible(), "110101");  // row 3 still under collapsed row 2, row 5 hidden by the user
  EXPECT_TRUE(g.RowHiddenByCollapse(3));
  EXPECT_FALSE(g.RowHidden(3));
  g.Outline(2);  // nodes at level 2 and deeper collapse, level 1 expands
  EXPECT_EQ(g.RowCollapsed(1), gridoutline::Expanded);
  EXPECT_EQ(g.RowCollapsed(2), gridoutline::Collapsed);
  g.Outline(-1);
  EXPECT_EQ(visible(), "111101");
}

TEST(GridLayout, HitTestsFollowScrollAndSkipHiddenColumns) {
  Grid g;
  g.SetRows(10);
  g.SetCols(6);
  g.SetColWidth(0, 600);
  for (int c = 1; c < 6; ++c) g.SetColWidth(c, 1000);
  g.SetRowHeight(0, 300);
  for (int r = 1; r < 10; ++r) g.SetRowHeight(r, 240);
  struct Case {
    int left, top;
    bool hideCol2;
    double x, y;
    int col, row;
  };
  for (const Case& k : {
           Case{1, 1, false, 600, 300, 0, 0},     // edges belong to the fixed cells
           Case{1, 1, false, 601, 301, 1, 1},
           Case{1, 1, false, 1600, 540, 1, 1},    // right/bottom edge belongs to the cell
           Case{1, 1, false, 1601, 541, 2, 2},
           Case{3, 4, false, 100, 100, 0, 0},     // fixed whatever the scroll
           Case{3, 4, false, 700, 400, 3, 4},
           Case{3, 4, false, 2700, 1500, 5, 8},
           Case{3, 4, false, 2700, 1501, 5, 9},
           Case{3, 4, false, 3601, 1741, -1, -1},  // past the last column / row
           Case{1, 1, true, 1700, 300, 3, 0},     // hidden column 2 takes no room
       }) {
    g.SetLeftCol(k.left);
    g.SetTopRow(k.top);
    g.SetColHidden(2, k.hideCol2);
    EXPECT_EQ(g.ColAtX(k.x), k.col) << k.x;
    EXPECT_EQ(g.RowAtY(k.y), k.row) << k.y;
  }
  g.SetLeftCol(1);
  g.SetTopRow(1);
  g.SetColHidden(2, false);
  EXPECT_EQ(g.ColLeft(3), 2600);
  EXPECT_EQ(g.RowTop(2), 540);
  g.SetTopRow(3);
  EXPECT_EQ(g.RowTop(2), -1);
}

TEST(GridLayout, ScrollingToAHiddenCellBehindAWideCellEnds) {
  // A view narrower and lower than cell (1, 1), every later row and column
  // hidden: bringing a hidden cell into view must stop, not loop for ever.
  struct Case {
    const char* what;
    int32_t row, col;
  };
  for (const Case& k : {Case{"hidden column", 1, 4}, Case{"hidden row", 4, 1}, Case{"both hidden", 4, 4}}) {
    Grid g;
    g.SetRows(6);
    g.SetCols(6);
    g.SetWidth(1500);
    g.SetHeight(600);
    g.SetColWidth(0, 600);
    g.SetRowHeight(0, 240);
    g.SetColWidth(1, 3000);
    g.SetRowHeight(1, 900);
    for (int32_t i = 2; i < 6; ++i) {
      g.SetColHidden(i, true);
      g.SetRowHidden(i, true);
    }
    HeadlessGridDriver d(g);
    d.Click(k.row, k.col);  // returns; the view keeps its only visible cell
    EXPECT_EQ(g.TopRow(), 1) << k.what;
    EXPECT_EQ(g.LeftCol(), 1) << k.what;
  }
}

TEST(GridEdit, SequencesOfTheEditStateMachine) {
  struct Case {
    const char* name;
    bool refuse;
    bool cancelBefore;
    bool cancelStart;
    int endKey;
    Events events;
    std::string cellText;
    bool editorOpen;
  };
  const std::vector<Case> cases = {
      {"commit with Enter", false, false, false, keys::Return,
       {"BeforeEdit(2,2)", "BeforeEdit(2,2)", "StartEdit(2,2)", "ValidateEdit(2,2)", "AfterEdit(2,2)"}, "new", false},
      {"refusal keeps the editor", true, false, false, keys::Return,
       {"BeforeEdit(2,2)", "BeforeEdit(2,2)", "StartEdit(2,2)", "ValidateEdit(2,2)"}, "r2c2", true},
      {"Esc fires nothing", false, false, false, keys::Escape,
       {"BeforeEdit(2,2)", "BeforeEdit(2,2)", "StartEdit(2,2)"}, "r2c2", false},
      {"BeforeEdit cancels", false, true, false, keys::Return, {"BeforeEdit(2,2)", "BeforeEdit(2,2)"}, "r2c2", false},
      {"StartEdit cancels", false, false, true, keys::Return,
       {"BeforeEdit(2,2)", "BeforeEdit(2,2)", "StartEdit(2,2)"}, "r2c2", false},
  };
  for (const Case& k : cases) {
    LoggedGrid lg;
    HeadlessGridDriver d(lg.g);
    lg.refuseValidate = k.refuse;
    lg.cancelBefore = k.cancelBefore;
    lg.cancelStart = k.cancelStart;
    d.Click(2, 2);  // lands: the "may it be edited" query
    d.Chars("new");
    if (lg.g.Editing()) {
      EXPECT_EQ(lg.g.EditText(), "new") << k.name;
    }
    if (lg.g.Editing()) d.Key(k.endKey);
    EXPECT_EQ(lg.EditEvents(), k.events) << k.name;
    EXPECT_EQ(lg.g.TextMatrix(2, 2), k.cellText) << k.name;
    EXPECT_EQ(lg.g.Editing(), k.editorOpen) << k.name;
    if (k.editorOpen) {
      EXPECT_EQ(lg.g.EditText(), "new") << k.name;
    }
  }
}

TEST(GridEdit, RefusedEditKeepsEditorAndCursorUntilFixed) {
  LoggedGrid lg;
  HeadlessGridDriver d(lg.g);
  lg.g.onValidateEdit = [&](int32_t, int32_t, bool& cancel) { cancel = lg.g.EditText() == "bad"; };
  EXPECT_FALSE(d.Type(1, 1, "bad"));
  EXPECT_TRUE(lg.g.Editing());
  d.Click(3, 2);  // a click elsewhere tries to commit; refused, nothing moves
  EXPECT_EQ(lg.g.Row(), 1);
  EXPECT_EQ(lg.g.Col(), 1);
  EXPECT_TRUE(lg.g.Editing());
  d.Key(keys::Tab);  // Tab commits too: still refused
  EXPECT_TRUE(lg.g.Editing());
  lg.g.SetEditText("good");
  d.Key(keys::Down);
  EXPECT_FALSE(lg.g.Editing());
  EXPECT_EQ(lg.g.TextMatrix(1, 1), "good");
  EXPECT_EQ(lg.g.Row(), 2);
  // Focus loss commits as well.
  EXPECT_TRUE(lg.g.EditCell());
  lg.g.SetEditText("bad");
  lg.g.UserFocusLost();
  EXPECT_TRUE(lg.g.Editing());
  lg.g.SetEditText("fine");
  lg.g.UserFocusLost();
  EXPECT_FALSE(lg.g.Editing());
  EXPECT_EQ(lg.g.TextMatrix(2, 1), "fine");
}

TEST(GridEdit, KeyDownEditCanSwallowKeys) {
  LoggedGrid lg;
  HeadlessGridDriver d(lg.g);
  lg.g.onKeyDownEdit = [](int32_t, int32_t, int& key, int) {
    if (key == keys::Return) key = 0;
  };
  d.Click(2, 2);
  d.Chars("x");
  d.Key(keys::Return);
  EXPECT_TRUE(lg.g.Editing());
  d.Key(keys::Tab);
  EXPECT_FALSE(lg.g.Editing());
  EXPECT_EQ(lg.g.TextMatrix(2, 2), "x");
  EXPECT_EQ(lg.g.Col(), 3);
  // A click on the current cell opens its editor with the cell's text.
  d.Click(2, 3);
  EXPECT_TRUE(lg.g.Editing());
  EXPECT_EQ(lg.g.EditText(), "r2c3");
}

TEST(GridEdit, CheckBoxCellsToggleWithoutEditor) {
  struct Case {
    const char* name;
    int initial;
    bool refuse;
    bool cancelBefore;
    int expected;
    Events events;
  };
  for (const Case& k : std::vector<Case>{
           {"checked -> unchecked", gridcheck::Checked, false, false, gridcheck::Unchecked,
            {"BeforeEdit(1,1)", "BeforeEdit(1,1)", "ValidateEdit(1,1)", "AfterEdit(1,1)"}},
           {"unchecked -> checked", gridcheck::Unchecked, false, false, gridcheck::Checked,
            {"BeforeEdit(1,1)", "BeforeEdit(1,1)", "ValidateEdit(1,1)", "AfterEdit(1,1)"}},
           {"refused", gridcheck::Unchecked, true, false, gridcheck::Unchecked,
            {"BeforeEdit(1,1)", "BeforeEdit(1,1)", "ValidateEdit(1,1)"}},
           {"not editable", gridcheck::Checked, false, true, gridcheck::Checked, {"BeforeEdit(1,1)", "BeforeEdit(1,1)"}},
           {"greyed", gridcheck::GreyedChecked, false, false, gridcheck::GreyedChecked,
            {"BeforeEdit(1,1)", "BeforeEdit(1,1)"}},
       }) {
    LoggedGrid lg;
    lg.g.Select(2, 2, 2, 2);
    lg.log.clear();
    lg.g.SetCellChecked(1, 1, k.initial);
    lg.refuseValidate = k.refuse;
    lg.cancelBefore = k.cancelBefore;
    HeadlessGridDriver d(lg.g);
    d.Click(1, 1);
    EXPECT_EQ(lg.g.CellChecked(1, 1), k.expected) << k.name;
    EXPECT_FALSE(lg.g.Editing()) << k.name;
    EXPECT_EQ(lg.EditEvents(), k.events) << k.name;
  }
  // Space toggles the current check cell; a second click toggles back.
  LoggedGrid lg;
  lg.g.SetCellChecked(1, 1, gridcheck::Unchecked);
  HeadlessGridDriver d(lg.g);
  d.Key(keys::Space);
  EXPECT_EQ(lg.g.CellChecked(1, 1), gridcheck::Checked);
  d.Click(1, 1);
  EXPECT_EQ(lg.g.CellChecked(1, 1), gridcheck::Unchecked);
}

TEST(GridEdit, NestedEditCellFromBeforeEditOpensOneEditor) {
  LoggedGrid lg;
  int32_t editingRow = -1, editingCol = -1;  // the windows' guard
  int depthSeen = 0;
  lg.g.onBeforeEdit = [&](int32_t r, int32_t c, bool&) {
    lg.log.push_back("BeforeEdit");
    ++depthSeen;
    if (editingRow == r && editingCol == c) return;
    editingRow = r;
    editingCol = c;
    lg.g.SetComboList("a|b|c");
    lg.g.EditCell();  // nested start from inside the query
  };
  HeadlessGridDriver d(lg.g);
  d.Click(2, 1);
  EXPECT_TRUE(lg.g.Editing());
  EXPECT_EQ(lg.EditEvents(), (Events{"BeforeEdit", "BeforeEdit", "StartEdit(2,1)"}));
  EXPECT_EQ(lg.g.ComboItems(), (std::vector<std::string>{"a", "b", "c"}));

  // Without a guard the nesting stops at two levels instead of recursing.
  LoggedGrid lg2;
  int calls = 0;
  lg2.g.onBeforeEdit = [&](int32_t, int32_t, bool&) {
    ++calls;
    lg2.g.EditCell();
  };
  lg2.g.SetEditable(gridedit::None);
  lg2.g.Select(2, 2, 2, 2);
  EXPECT_TRUE(lg2.g.EditCell());
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(lg2.g.Editing());
}

TEST(GridEdit, ListPickCommitsThroughComboCloseUp) {
  struct Case {
    const char* name;
    std::string list;
    int pick;
    bool finish;
    std::string text;
    bool open;
  };
  for (const Case& k : std::vector<Case>{
           {"pick", "Add|Remove|Replace With|", 1, true, "Remove", false},
           {"editable list", "|x|y", 0, true, "x", false},
           {"finish false keeps editor", "a|b", 1, false, "r1c1", true},
           {"out of range", "a|b", 5, true, "r1c1", true},
       }) {
    LoggedGrid lg;
    lg.comboList = k.list;
    lg.g.onComboCloseUp = [&](int32_t, int32_t, bool& finish) {
      lg.log.push_back("ComboCloseUp");
      finish = k.finish;
    };
    HeadlessGridDriver d(lg.g);
    d.Pick(1, 1, k.pick);
    EXPECT_EQ(lg.g.TextMatrix(1, 1), k.text) << k.name;
    EXPECT_EQ(lg.g.Editing(), k.open) << k.name;
  }
  Grid g;
  g.SetComboList("...");
  EXPECT_TRUE(g.HasEllipsis());
  EXPECT_TRUE(g.ComboItems().empty());
}

TEST(GridEvents, MouseCollapseAndScrollEvents) {
  LoggedGrid lg;
  HeadlessGridDriver d(lg.g);
  lg.g.onBeforeMouseDown = [](int, int, double, double y, bool& cancel) { cancel = y > 1000; };
  d.Click(1, 1);  // (1,1) was already current: the click opens its editor
  EXPECT_EQ(lg.log, (Events{"BeforeEdit(1,1)", "StartEdit(1,1)", "Click"}));
  lg.g.CancelEdit();
  lg.log.clear();
  d.Click(5, 3);  // below y = 1000: refused by BeforeMouseDown
  EXPECT_TRUE(lg.log.empty());
  EXPECT_EQ(lg.g.Row(), 1);
  lg.g.UserClickCell(2, 3, mousebutton::Right);  // the right button clicks without moving
  EXPECT_EQ(lg.log, (Events{"Click"}));
  EXPECT_EQ(lg.g.Row(), 1);
  lg.log.clear();

  lg.g.SetRowOutlineLevel(2, 1);
  lg.g.SetRowOutlineLevel(3, 2);
  std::vector<int> after;
  bool refuse = true;
  lg.g.onBeforeCollapse = [&](int32_t, int, bool& cancel) { cancel = refuse; };
  lg.g.onAfterCollapse = [&](int32_t, int state) { after.push_back(state); };
  lg.g.UserToggleCollapse(2);
  EXPECT_EQ(lg.g.RowCollapsed(2), gridoutline::Expanded);
  refuse = false;
  lg.g.UserToggleCollapse(2);
  EXPECT_EQ(lg.g.RowCollapsed(2), gridoutline::Collapsed);
  EXPECT_FALSE(lg.g.RowVisible(3));
  EXPECT_EQ(after, std::vector<int>{gridoutline::Collapsed});

  // Keys move the cursor over hidden rows and scroll it into view.
  lg.g.SetRowCollapsed(2, gridoutline::Expanded);
  lg.g.SetRowHidden(3, true);
  lg.g.Select(2, 1, 2, 1);
  d.Key(keys::Down);
  EXPECT_EQ(lg.g.Row(), 4);
  lg.g.SetHeight(300 + 255);  // room for one row below the header
  d.Key(keys::Down);
  EXPECT_EQ(lg.g.Row(), 5);
  EXPECT_EQ(lg.g.TopRow(), 5);
}

TEST(GridEvents, RedrawOffBatchesNotices) {
  Grid g;
  int resets = 0, others = 0;
  g.SetGridObserver([&](const GridChange& ch) { (ch.kind == GridChangeKind::Reset ? resets : others)++; });
  g.SetRedraw(false);
  g.SetCols(40);
  for (int r = 0; r < 100; ++r) g.AddItem("a\tb\tc");
  g.SetTextMatrix(5, 5, "x");
  EXPECT_EQ(resets + others, 0);
  g.SetRedraw(true);
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(others, 0);
  g.SetTextMatrix(5, 5, "y");
  EXPECT_EQ(others, 1);
}

}  // namespace
}  // namespace korvi
