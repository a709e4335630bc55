// Result file names of the scenarios: new cost file names, shared results
// files removed, results files brought into the model's folder.

#include <gtest/gtest.h>

#include <fstream>

#include "common/support/app_context.h"
#include "scenarios/scenario_manager.h"
#include "support/temp_folder.h"

namespace korvi {
namespace {

struct ResultFiles : ::testing::Test {
  testing::TempFolder folder;
  AppContext app;
  std::unique_ptr<CScenarioManager> tree;
  void SetUp() override {
    app.ModelFilePath = (folder.Path() / "Plant.krv").string();
    ScenarioServices s;
    s.App = &app;
    tree = std::make_unique<CScenarioManager>(s);
    tree->AddScenario("A", "Base Scenario/A", "Base Scenario", "", false, false);
    tree->AddScenario("B", "Base Scenario/B", "Base Scenario", "", false, false);
  }
  void Touch(const std::string& name) { std::ofstream(folder.Path() / name) << "x"; }
};

TEST_F(ResultFiles, NextCostFileNameSkipsExistingFiles) {
  tree->NextVOzirFileID = 3;
  Touch("Plant_3.kbc");
  EXPECT_EQ(tree->GetNextVOzirFileName(2), "Plant_4.kbc");
  EXPECT_EQ(tree->NextVOzirFileID, 5);
  EXPECT_EQ(tree->Scenario(2)->VOzirOutputFileName(), "Plant_4.kbc");
}

TEST_F(ResultFiles, SharedResultsFileIsRemovedFromAll) {
  Touch("Plant_1.out");
  tree->Scenario(1)->SetTransientOutputFileName("Plant_1.out");
  tree->Scenario(3)->SetTransientOutputFileName("PLANT_1.OUT");
  tree->Scenario(2)->SetTransientOutputFileName("Plant_2.out");
  tree->ClearDuplicateOutFiles();
  EXPECT_EQ(tree->Scenario(1)->TransientOutputFileName(), "");
  EXPECT_EQ(tree->Scenario(3)->TransientOutputFileName(), "");
  EXPECT_EQ(tree->Scenario(2)->TransientOutputFileName(), "Plant_2.out");
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Plant_1.out"));
}

TEST_F(ResultFiles, CopyIntoModelFolder) {
  EXPECT_EQ(tree->CopyTransientFileToModelFolder((folder.Path() / "missing.out").string(), false), "");
  const testing::TempFolder elsewhere;
  std::ofstream(elsewhere.Path() / "Old_7.out") << "results";
  tree->Scenario(1)->SetTransientOutputFileName("Plant_1.out");
  const std::string source = (elsewhere.Path() / "Old_7.out").string();
  EXPECT_EQ(tree->CopyTransientFileToModelFolder(source, false), "Plant_2.out");
  EXPECT_TRUE(std::filesystem::exists(source));
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Plant_2.out"));
}


TEST_F(ResultFiles, ArchiveCopyGetsItsOwnResultsFile) {
  Touch("Plant_1.out");
  tree->Scenario(2)->SetTransientOutputFileName("Plant_1.out");
  tree->Scenario(3)->SetTransientOutputFileName("Plant_2.out");  // no file: taken all the same
  tree->Scenario(1)->SetTransientOutputFileName("PLANT_3.OUT");
  tree->AddScenario("C", "Base Scenario/C", "Base Scenario", "", false, false);
  CScenario& copy = *tree->Scenario(4);
  copy.CopyArchiveDataFrom(2);
  EXPECT_EQ(copy.TransientOutputFileName(), "Plant_4.out");
  std::ifstream in(folder.Path() / "Plant_4.out");
  std::string text;
  in >> text;
  EXPECT_EQ(text, "x");
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Plant_1.out"));  // the source keeps its file

  // A source without a results file: the old file goes with the old
  // archive, and the name (free again) comes without a file.
  copy.CopyArchiveDataFrom(3);
  EXPECT_EQ(copy.TransientOutputFileName(), "Plant_4.out");
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Plant_4.out"));
  EXPECT_EQ(copy.Store.Archive.NumArchiveSets(), 0);
}

}  // namespace
}  // namespace korvi
