// The scenario tree as the results file sees it: the current scenario,
// each scenario's results file name and full path beside the model file,
// the next free name, and the row label texts of multi-scenario output.

#include <gtest/gtest.h>

#include <filesystem>

#include "common/support/app_context.h"
#include "output/services/scenario_results_files.h"
#include "scenarios/scenario.h"
#include "scenarios/scenario_manager.h"

namespace korvi::testing {
namespace {

TEST(ScenarioResultsFiles, NamesPathsAndTheNextFreeName) {
  AppContext app;
  const std::filesystem::path folder = std::filesystem::path("models") / "plant";
  app.ModelFilePath = (folder / "line.kvm").string();
  ScenarioServices services;
  services.App = &app;
  CScenarioManager tree(services);
  ASSERT_FALSE(tree.AddScenario("Child", "Base Scenario/Child", "Base Scenario", "", false, false));
  ScenarioResultsFiles files(tree);

  EXPECT_EQ(files.CurrentNumber(), tree.CurrentNumber());
  EXPECT_EQ(files.FileName(1), "");
  EXPECT_EQ(files.FullPath(1), "");
  EXPECT_EQ(files.NextFileName(), "line_1.out");
  files.SetFileName(1, files.NextFileName());
  EXPECT_EQ(files.FileName(1), "line_1.out");
  EXPECT_EQ(tree.Scenario(1)->TransientOutputFileName(), "line_1.out");
  EXPECT_EQ(files.FullPath(1), (folder / "line_1.out").string());
  EXPECT_EQ(files.NextFileName(), "line_2.out");
  files.SetFileName(2, "line_2.out");
  EXPECT_EQ(files.NextFileName(), "line_3.out");

  // A number outside the tree has no file and takes none.
  files.SetFileName(9, "x.out");
  EXPECT_EQ(files.FileName(9), "");
  EXPECT_EQ(files.FullPath(0), "");
}

TEST(ScenarioResultsFiles, RowLabelsAreNamesOrFullPaths) {
  CScenarioManager tree;
  ASSERT_FALSE(tree.AddScenario("Child", "Base Scenario/Child", "Base Scenario", "", false, false));
  const auto text = ScenarioTextOf(tree);
  EXPECT_EQ(text(1, false), "Base Scenario");
  EXPECT_EQ(text(2, false), "Child");
  EXPECT_EQ(text(2, true), "Base Scenario/Child");
  EXPECT_EQ(text(7, true), "");
}

}  // namespace
}  // namespace korvi::testing
