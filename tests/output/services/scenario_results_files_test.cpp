// The scenario tree as the results file sees it: the current scenario,
// each scenario's results file name and full path beside the model file,
// the next free name, and the row label texts of multi-scenario output.

#include <gtest/gtest.h>

#include <filesystem>

#include "common/support/app_context.h"
#include "output/services/scenario_results_files.h"
#include "scenarios/scenario.h"
#include "scenarios/scenario_manager.h"
#include "support/temp_folder.h"
#include "tests/solver/run/results_file_test_env.h"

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

TEST(ShownScenarioReaders, EachShownScenarioReadsItsOwnFile) {
  korvi::testing::TempFolder folder{"shown_readers"};
  AppContext app;
  app.ModelFilePath = (folder.Path() / "line.kvm").string();
  ScenarioServices services;
  services.App = &app;
  CScenarioManager tree(services);
  ASSERT_FALSE(tree.AddScenario("Child", "Base Scenario/Child", "Base Scenario", "", false, false));
  ASSERT_FALSE(tree.AddScenario("Other", "Base Scenario/Other", "Base Scenario", "", false, false));
  ScenarioResultsFiles files(tree);

  // The base scenario's run writes its file; the child holds a copy.
  ResultsFileModel model;
  CTransientOutput active(&model, &files);
  ASSERT_EQ(active.CreateAndOpenFile(), 0);
  ASSERT_EQ(active.WriteCurrentOutput(), 0);
  ASSERT_TRUE(active.CloseFile(false));
  ASSERT_EQ(files.FileName(1), "line_1.out");
  std::filesystem::copy_file(files.FullPath(1), folder.Path() / "line_2.out");
  files.SetFileName(2, "line_2.out");
  active.OpenFile(true, 0, true);
  ASSERT_TRUE(active.FileIsOpen);

  OutputScenarioSet set;
  ShownScenarioReaders readers(files);
  readers.Open(tree, {2, 1, 3}, &active, set);
  EXPECT_EQ(set.CurrentScenario, 1);
  ASSERT_EQ(set.OutputScenarioCount(), 3);
  EXPECT_EQ(set.OutputScenarioReaderIndex[1], 1);  // the child's own reader
  EXPECT_EQ(set.OutputScenarioReaderIndex[2], 0);  // the active file
  EXPECT_EQ(set.OutputScenarioReaderIndex[3], -1);  // no results file
  EXPECT_EQ(readers.OpenCount(), 1);
  EXPECT_EQ(set.ScenarioText(2, true), "Base Scenario/Child");
  for (int32_t slot : {0, 1}) {
    const ResultsFileReader* r = set.ReaderAtSlot(slot);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->FileIsOpen());
    EXPECT_EQ(r->ScenarioIndexForFile(), slot == 0 ? 1 : 2);
    const int32_t pos = r->GetObjIndexFromTag(0, 20);
    ASSERT_EQ(pos, 2);
    EXPECT_FLOAT_EQ(r->GetSingleValue(0, pos, 1, 0, 0), static_cast<float>(ResultsFileModel::Value(0, 1, 2, 0)));
  }
  readers.Close();
  EXPECT_EQ(readers.OpenCount(), 0);
  // Opening again after a close: the same slots.
  readers.Open(tree, {1, 2}, &active, set);
  EXPECT_EQ(set.OutputScenarioCount(), 2);
  EXPECT_EQ(set.OutputScenarioReaderIndex[2], 1);
}

}  // namespace
}  // namespace korvi::testing
