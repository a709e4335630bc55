// The "[SCENARIO MANAGER]" section: a four-scenario model written, read and
// written again gives the same text; records, headers, duplicate paths,
// output lists and the save of one branch as a new model.

#include <gtest/gtest.h>

#include "common/files/keyed_reader.h"
#include "common/files/text_file.h"
#include "scenario_test_env.h"

namespace korvi::testing {
namespace {

const std::string kBase = "Base Scenario";

std::string Save(CScenarioManager& tree) {
  ScenarioFileOut out;
  out.Line(" ");
  out.Line("[SCENARIO MANAGER]");
  tree.SaveScenarioManager(out);
  out.Line("");
  out.Line("[RAW DATA]");
  return out.Text();
}

std::string Read(CScenarioManager& tree, const std::string& text) {
  TextInputFile file;
  file.OpenText(text);
  KeyedTextReader keys;
  int32_t count = 0;
  keys.ReadSectionVariables(file, "[SCENARIO MANAGER]", count);
  std::string err;
  tree.ScenarioManagerRead(keys, 16, 4.0f, false, err);
  if (!err.empty()) return err;
  if (tree.ReadAllScenarios(file, 16, 4.0f) != 0) return tree.ReadFailure();
  return {};
}

TEST(ScenarioFile, FourScenariosSaveLoadSaveIdentical) {
  ScenarioEnv env;
  CScenarioManager& tree = *env.tree;
  env.AddPipe(1, 0, 0, 1000, 0).AddLengthSegment(100.0f, 0.0f);
  env.AddJct(2, 10).SetName("Supply");
  env.AddJct(4, 11).SetName("Outlet");
  env.Switch(kBase);
  tree.Scenario(1)->Notes = "first, with commas";
  tree.Scenario(1)->General.Sections[1] = {{"MaxIterations", "500"}, {"Tolerance", "0.0001"}};
  env.AddChild(kBase, "Case 2");
  env.Switch(kBase + "/Case 2");
  env.PipeByNumber(1)->SetName("Longer");
  env.AddChild(kBase + "/Case 2", "Case, 3");
  env.Switch(kBase + "/Case 2/Case, 3");
  env.jcts.RemoveJctFromArrays(env.jcts.GetJctIndexFromNumber(11), false);
  env.AddChild(kBase, "Case 4");
  env.Switch(kBase + "/Case 2");
  CScenario& c4 = *tree.Scenario(4);
  c4.General.Sections[3] = {{"Output Parameters", "3"}};
  {
    std::string err;
    ASSERT_TRUE(c4.Store.Archive.ReadInfo({"NumberOfArchiveSets= 1", "GeneralData 1= 0,1,2", "SpecialValve 1= 0"}, err));
    std::string rows;
    for (int k = 0; k < kArchiveTableCount; ++k)
      rows += std::string(ScenarioArchive::CountKey(static_cast<ArchiveTable>(k))) + "= 1\r\nrow " +
              std::to_string(k + 1) + "\r\n";
    TextInputFile file;
    file.OpenText(rows);
    for (int k = 0; k < kArchiveTableCount; ++k) ASSERT_EQ(c4.Store.Archive.ReadTable(file, static_cast<ArchiveTable>(k)), 0);
  }
  tree.Scenario(3)->IncludeInBatchFile = true;
  tree.AddOutputScenario(3, 255, true);
  tree.AddOutputScenario(2, 128, false);
  tree.NextVOzirFileID = 7;

  const std::string first = Save(tree);
  EXPECT_NE(first.find("Scenario #1= Base Scenario,,18,first, with commas,0,0\r\n"), std::string::npos);
  EXPECT_NE(first.find("Scenario #3= Case\x15 3,Base Scenario/Case 2,0,,0,-1\r\n"), std::string::npos);
  EXPECT_NE(first.find("Starting Scenario = 2\r\n"), std::string::npos);
  EXPECT_NE(first.find("Output Scenario Order= 2,3,2\r\nOutput Scenario Color= 2,255,128\r\n"), std::string::npos);
  EXPECT_NE(first.find("\r\n[SETTINGS]\r\nMaxIterations= 500\r\n"), std::string::npos);
  EXPECT_NE(first.find("[OUTPUT -- SCENARIO #4 -- Case 4]"), std::string::npos);
  EXPECT_NE(first.find("[JUNCTIONS -- SCENARIO #3 -- Case, 3]\r\nNumberOfJunctions= 1\r\nDELETED,4,11,Outlet"),
            std::string::npos);
  EXPECT_NE(first.find("[OPTIMIZED PIPE ARCHIVE DATA -- SCENARIO #4 -- Case 4]\r\nNumberOfArchiveOptPipes= 1\r\nrow 6\r\n"), std::string::npos);

  ScenarioEnv again;
  ASSERT_EQ(Read(*again.tree, first), "");
  ASSERT_EQ(again.tree->NumScenarios(), 4);
  EXPECT_EQ(again.tree->Scenario(3)->FullPath, kBase + "/Case 2/Case, 3");
  EXPECT_EQ(again.tree->InitialScenarioNum, 2);
  EXPECT_TRUE(again.tree->Scenario(4)->IsThereOutputDataAvailable());
  ASSERT_EQ(again.tree->SetScenario(again.tree->Scenario(again.tree->InitialScenarioNum)->FullPath), "");
  EXPECT_EQ(Save(*again.tree), first);
  // The registers were rebuilt: junction 11 is not in the third scenario.
  const CTagRegister& jr = *again.tree->JunctionTagRegister();
  const CTagNode* n11 = jr.TagNode(jr.GetTagRegIndex(11));
  ASSERT_NE(n11, nullptr);
  EXPECT_FALSE(n11->IsTagInCurrentScenario(kBase + "/Case 2/Case, 3"));
  EXPECT_TRUE(n11->IsTagInCurrentScenario(kBase + "/Case 4"));
}

TEST(ScenarioFile, DuplicatePathIsReportedNotShifted) {
  ScenarioEnv env;
  const std::string text =
      " \r\n[SCENARIO MANAGER]\r\nNumber of Scenarios= 3\r\nScenario #1= Base Scenario,,0,,0,0\r\n"
      "Scenario #2= A,Base Scenario,0,,0,0\r\nScenario #3= A,Base Scenario,0,,0,0\r\n";
  const std::string err = Read(*env.tree, text);
  EXPECT_NE(err.find("Base Scenario/A"), std::string::npos) << err;
  EXPECT_NE(err.find("twice"), std::string::npos);
  EXPECT_TRUE(env.messages.AllShown());
}

TEST(ScenarioFile, RecordsOutputListAndMissingKeys) {
  ScenarioEnv env;
  const std::string text =
      "[SCENARIO MANAGER]\r\nNumber of Scenarios= 5\r\nScenario #1= Base Scenario,,0,,0,0\r\n"
      "Scenario #2= B,Base Scenario,5,x,y,z,-1,-1\r\nScenario #3= C,Base Scenario,99,short\r\n"
      "Scenario #4= D,Base Scenario,0,\r\nScenario #5= E,Base Scenario,0,,0,0\r\n"
      "Output Scenario Order= 3,2,9,4\r\nOutput Scenario Color= 3,255,128,64\r\n[NEXT]\r\n";
  TextInputFile file;
  file.OpenText(text);
  KeyedTextReader keys;
  int32_t count = 0;
  keys.ReadSectionVariables(file, "[SCENARIO MANAGER]", count);
  std::string err;
  env.tree->ScenarioManagerRead(keys, 16, 4.0f, false, err);
  EXPECT_EQ(err, "");
  CScenarioManager& t = *env.tree;
  EXPECT_EQ(t.Scenario(2)->Notes, "x,y,z");
  EXPECT_TRUE(t.Scenario(2)->DisconnectedFlag());
  EXPECT_TRUE(t.Scenario(2)->IncludeInBatchFile);
  EXPECT_EQ(t.Scenario(3)->Notes, "");
  EXPECT_FALSE(t.Scenario(4)->DisconnectedFlag());
  EXPECT_EQ(t.InitialScenarioNum, 0);
  EXPECT_EQ(t.NextVOzirFileID, 1);
  ASSERT_EQ(t.NumMSOutputScenarios(), 2);
  EXPECT_EQ(t.MSOutputScenarioIndex(1), 2);
  EXPECT_EQ(t.MSOutputScenarioIndex(2), 4);
  EXPECT_EQ(t.Scenario(2)->OutputDisplayColor, 255);
  EXPECT_EQ(t.Scenario(4)->OutputDisplayColor, 128);
}

TEST(ScenarioFile, BranchSavedAsNewBase) {
  ScenarioEnv env;
  CScenarioManager& tree = *env.tree;
  env.AddPipe(1, 0, 0, 1000, 0);
  env.Switch(kBase);
  env.AddChild(kBase, "Case 2");
  env.Switch(kBase + "/Case 2");
  env.PipeByNumber(1)->SetName("Changed");
  env.AddChild(kBase + "/Case 2", "Case 3");
  env.Switch(kBase);
  ScenarioFileOut out;
  tree.WriteScenariosStartingAt(out, 2, true);
  const std::string& t = out.Text();
  EXPECT_EQ(t.rfind("Number of Scenarios= 2\r\nScenario #1= Case 2,,0,\r\nScenario #2= Case 3,Case 2,0,\r\n", 0), 0u)
      << t;
  EXPECT_NE(t.find("[PIPES -- SCENARIO #1 -- Case 2]\r\nNumberOfPipes= 1\r\n1,Changed,"), std::string::npos);
  EXPECT_EQ(tree.Scenario(2)->PrunedScenarioIndex, 1);
  EXPECT_EQ(tree.Scenario(3)->PrunedScenarioIndex, 2);
  EXPECT_EQ(tree.Scenario(2)->ScenarioPipeData(1).rfind("1,Changed,,", 0), 0u);  // own lines restored
}

// General sections are found in any order, under the base header or, for
// the base scenario, its numbered header; key lines read with or without
// the blank after "=", lines that begin with "=" are passed over, and a
// value keeps every "=" after the first.
TEST(ScenarioFile, GeneralSectionsInAnyOrderAndKeyLineForms) {
  ScenarioEnv env;
  CScenario& base = *env.tree->Scenario(1);
  const std::string text = GeneralSectionHeader(6, 1, base.Name) + "\r\nCostLevel=2\r\n= stray\r\n" +
                           "EnergyCostPerUnits= a=b\r\n\r\n" + GeneralSectionBaseHeader(1) +
                           "\r\nMaxIterations= 500\r\n\r\n";
  TextInputFile file;
  file.OpenText(text);
  base.ReadGeneralSection(file, 1, 1);
  base.ReadGeneralSection(file, 6, 1);
  const auto& cost = base.General.Sections[6];
  ASSERT_EQ(cost.size(), 2u);
  EXPECT_EQ(*FindSectionKey(cost, "CostLevel"), "2");
  EXPECT_EQ(*FindSectionKey(cost, "EnergyCostPerUnits"), "a=b");
  EXPECT_EQ(*FindSectionKey(base.General.Sections[1], "MaxIterations"), "500");
}

}  // namespace
}  // namespace korvi::testing
