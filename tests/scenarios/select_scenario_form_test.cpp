// The scenario selection window driven headless: rows in tree order, the
// preselection ticked once, clicks on the grid, OK returns the ticks in tree
// order (hidden and collapsed rows included), Cancel and the close box
// change nothing.

#include <gtest/gtest.h>

#include "platform/headless/grid_driver.h"
#include "platform/headless/scripted_runner.h"
#include "scenarios/scenario_manager.h"
#include "scenarios/windows/select_scenario_form.h"

namespace korvi {
namespace {

struct SelectScenarios : ::testing::Test {
  CScenarioManager tree;
  const std::string a = "Base Scenario";
  ScriptedRunner runner;

  void SetUp() override {
    // A (1) with children B (2) and C (3); C's child D (4) added before B's child E (5).
    tree.AddScenario("B", a + "/B", a, "", false, false);
    tree.AddScenario("C", a + "/C", a, "", false, false);
    tree.AddScenario("D", a + "/C/D", a + "/C", "", false, false);
    tree.AddScenario("E", a + "/B/E", a + "/B", "", false, false);
  }
  std::vector<int16_t> Selected() {
    std::vector<int16_t> out;
    for (int16_t k = 1; k <= tree.NumberOfSelectedScenarios(); ++k) out.push_back(tree.SelectedScenarios(k));
    return out;
  }
  //! Shows the window modally; \p play acts as the user.
  bool Run(const std::function<void(SelectScenarioForm&)>& play) {
    SelectScenarioForm w(tree);
    w.SetRunner(&runner);
    runner.QueueScript("SelectScenarioForm", [&](Form& f) { play(static_cast<SelectScenarioForm&>(f)); });
    w.Show(true);
    const bool cancelled = w.Cancelled;
    w.Unload();
    return cancelled;
  }
};

TEST_F(SelectScenarios, RowsFollowTheTreeAndThePreselectionIsTickedOnce) {
  tree.ClearSelectedScenarios();
  for (int16_t i : {3, 3, 42}) tree.AddToSelectedScenarios(i);
  SelectScenarioForm w(tree);
  w.Load();
  const Grid& g = w.GRD_SelectScenarios;
  EXPECT_EQ(g.TextMatrix(0, 0), "Selections");
  std::vector<std::string> rows;
  for (int32_t r = 1; r < g.Rows(); ++r)
    rows.push_back(g.TextMatrix(r, 1) + std::to_string(g.RowOutlineLevel(r)) + (w.RowTicked(r) ? "+" : ""));
  EXPECT_EQ(rows, (std::vector<std::string>{"Base Scenario1", "B2", "E3", "C2+", "D3"}));
  EXPECT_EQ(w.RowScenario(3), 5);
  EXPECT_TRUE(w.OPT_GridShowAll.Value(0));
  EXPECT_FALSE(w.OPT_GridShowSelected.Value(0));
}

TEST_F(SelectScenarios, OkGivesTreeOrderIncludingHiddenAndCollapsedRows) {
  tree.ClearSelectedScenarios();
  tree.AddToSelectedScenarios(3);
  const bool cancelled = Run([](SelectScenarioForm& w) {
    w.OPT_GridShowSelected.UserClick(0);  // only C shows
    EXPECT_FALSE(w.OPT_GridShowAll.Value(0));
    EXPECT_TRUE(w.GRD_SelectScenarios.RowHidden(2));
    EXPECT_FALSE(w.BTN_ExpandTree.Enabled());
    w.BTN_SelectAll.Click();
    w.BTN_Ok.Click();
  });
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(Selected(), (std::vector<int16_t>{1, 2, 5, 3, 4}));

  EXPECT_FALSE(Run([](SelectScenarioForm& w) {
    w.BTN_CollapseTree.Click();
    w.BTN_SelectInvert.Click();  // collapsed rows change too
    HeadlessGridDriver(w.GRD_SelectScenarios).Click(1, 0);
    w.BTN_Ok.Click();
  }));
  EXPECT_EQ(Selected(), (std::vector<int16_t>{1}));
}

TEST_F(SelectScenarios, CancelAndCloseBoxKeepThePreselection) {
  tree.ClearSelectedScenarios();
  tree.AddToSelectedScenarios(4);
  EXPECT_TRUE(Run([](SelectScenarioForm& w) {
    w.BTN_SelectAll.Click();
    w.BTN_Cancel.Click();
  }));
  EXPECT_TRUE(Run([](SelectScenarioForm& w) {
    w.BTN_SelectNone.Click();
    w.UserClose();
  }));
  EXPECT_TRUE(Run([](SelectScenarioForm& w) {
    w.UserKeyDown(keys::Escape, 0);
  }));
  EXPECT_EQ(Selected(), (std::vector<int16_t>{4}));
}

TEST_F(SelectScenarios, NameCellsAreNotEditedButSelectTheirRow) {
  SelectScenarioForm w(tree);
  w.Load();
  Grid& g = w.GRD_SelectScenarios;
  HeadlessGridDriver d(g);
  EXPECT_FALSE(w.BTN_ExpandNode.Enabled());
  d.Click(4, 1);  // C's name
  EXPECT_FALSE(w.RowTicked(4));
  EXPECT_TRUE(g.RowSelected(4));
  EXPECT_TRUE(w.BTN_ExpandNode.Enabled());
  d.Click(2, 0);  // B's tick
  EXPECT_TRUE(w.RowTicked(2));
  EXPECT_TRUE(g.RowSelected(2));
  EXPECT_FALSE(g.RowSelected(4));

  // Collapse everything, then expand from B: B and every later deeper row
  // open, C stays collapsed.
  w.BTN_CollapseTree.Click();
  EXPECT_FALSE(w.BTN_ExpandNode.Enabled());
  w.BTN_ExpandNode.Click();
  EXPECT_EQ(g.RowCollapsed(2), gridoutline::Expanded);
  EXPECT_EQ(g.RowCollapsed(3), gridoutline::Expanded);
  EXPECT_EQ(g.RowCollapsed(4), gridoutline::Collapsed);
  EXPECT_TRUE(g.RowSelected(2));
  // A double click toggles the current row.
  w.BTN_ExpandTree.Click();
  d.DblClick(4, 1);
  EXPECT_EQ(g.RowCollapsed(4), gridoutline::Collapsed);
  EXPECT_TRUE(g.RowVisible(4));
  EXPECT_FALSE(g.RowVisible(5));
}

TEST(SelectScenariosBaseOnly, OneRowOkGivesTheBaseScenario) {
  CScenarioManager tree;
  SelectScenarioForm w(tree);
  w.Load();
  ASSERT_EQ(w.GRD_SelectScenarios.Rows(), 2);
  HeadlessGridDriver(w.GRD_SelectScenarios).Click(1, 0);
  w.Ok();
  ASSERT_EQ(tree.NumberOfSelectedScenarios(), 1);
  EXPECT_EQ(tree.SelectedScenarios(1), 1);
}

}  // namespace
}  // namespace korvi
