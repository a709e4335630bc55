// The scenario selection window: rows in tree order, the preselection
// ticked once, OK returns the ticks in tree order, Cancel changes nothing.

#include <gtest/gtest.h>

#include "scenarios/scenario_manager.h"
#include "scenarios/windows/select_scenario_window.h"

namespace korvi {
namespace {

TEST(SelectScenarios, TreeOrderPreselectionAndOk) {
  CScenarioManager tree;
  const std::string a = "Base Scenario";
  tree.AddScenario("B", a + "/B", a, "", false, false);
  tree.AddScenario("C", a + "/C", a, "", false, false);
  tree.AddScenario("D", a + "/C/D", a + "/C", "", false, false);
  tree.AddScenario("E", a + "/B/E", a + "/B", "", false, false);
  tree.ClearSelectedScenarios();
  for (int16_t i : {3, 3, 42}) tree.AddToSelectedScenarios(i);
  SelectScenarioWindow w(tree);
  w.Load();
  std::vector<std::string> names;
  for (const auto& r : w.Rows()) names.push_back(r.Name + std::to_string(r.Level));
  EXPECT_EQ(names, (std::vector<std::string>{"Base Scenario1", "B2", "E3", "C2", "D3"}));
  EXPECT_TRUE(w.Rows()[3].Ticked);
  EXPECT_FALSE(w.ClickCell(2, 1));  // the name is not edited
  EXPECT_TRUE(w.BTN_ExpandNode.Enabled());
  w.Cancel();
  EXPECT_TRUE(w.Cancelled);
  EXPECT_EQ(tree.NumberOfSelectedScenarios(), 3);

  SelectScenarioWindow again(tree);
  again.Load();
  again.ShowSelected();
  again.SelectData(0);
  again.Ok();
  EXPECT_FALSE(again.Cancelled);
  std::vector<int16_t> picked;
  for (int16_t k = 1; k <= tree.NumberOfSelectedScenarios(); ++k) picked.push_back(tree.SelectedScenarios(k));
  EXPECT_EQ(picked, (std::vector<int16_t>{1, 2, 5, 3, 4}));
  again.SelectData(2);
  again.ClickCell(1, 0);
  again.Ok();
  ASSERT_EQ(tree.NumberOfSelectedScenarios(), 1);
  EXPECT_EQ(tree.SelectedScenarios(1), 1);
}

}  // namespace
}  // namespace korvi
