// The used-fittings registry: recording user items per scenario, writing the
// section and reading it back with the conflict choices.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/files/text_file.h"
#include "model/fittings/add_loss_mgr.h"
#include "tests/model/fittings/fitting_test_support.h"

namespace korvi {
namespace {

using testing::FakePipes;
using testing::NewLibrary;

class FakeEnv : public UsedLossEnvironment {
 public:
  std::vector<std::string> Scenarios = {"Base Scenario", "Base Scenario\\Child"};
  std::string Current = "Base Scenario";
  FakePipes* PipeTable = nullptr;
  std::vector<int16_t> Answers;  // popped front per question
  std::vector<std::string> Questions;
  struct Replaced {
    int16_t db;
    int32_t id;
    std::string record;
  };
  std::vector<Replaced> Replacements;
  bool WritesFail = false;

  int16_t NumScenarios() const override { return static_cast<int16_t>(Scenarios.size()); }
  std::string ScenarioFullPath(int16_t p) const override {
    return p >= 1 && p <= NumScenarios() ? Scenarios[static_cast<std::size_t>(p - 1)] : std::string();
  }
  int16_t GetScenarioIndex(const std::string& path) const override {
    for (std::size_t i = 0; i < Scenarios.size(); ++i)
      if (Scenarios[i] == path) return static_cast<int16_t>(i + 1);
    return 0;
  }
  std::string CurrentPathName() const override { return Current; }
  const FittingPipeView* Pipes() const override { return PipeTable; }
  int16_t AskOption(const std::string&, const std::string& text, const std::vector<std::string>&) override {
    Questions.push_back(text);
    if (Answers.empty()) return -1;
    const int16_t a = Answers.front();
    Answers.erase(Answers.begin());
    return a;
  }
  bool ReplaceAddLossInDatabase(int16_t db, int32_t id, const std::string& record) override {
    Replacements.push_back({db, id, record});
    return !WritesFail;
  }
};

std::unique_ptr<CAddLossMgr> Library() {
  auto lib = NewLibrary();
  lib->ParseDatabaseLineAndAdd("1,100001,1,1,Elbow,None,1,90,N,R,-3,30", 1);        // Crane: never listed
  lib->ParseDatabaseLineAndAdd("1,200517,0,2,Gate,Full Bore,2,100,G,R,1,0.15", 1);  // user
  lib->ParseDatabaseLineAndAdd("1,700001,-1,7,Flange,Slip-On,0,0,F,R,1,0.1", 1);    // junction database
  lib->AddLossItem(2)->DBSourceNum = 2;
  return lib;
}

TEST(UsedLossRegistry, RecordsUserItemsPerScenarioAndWritesTheSection) {
  auto lib = Library();
  FakePipes pipes;
  pipes.Add(1, 1, 1, lib.get()).ParseLossString("100001:1 200517:2 555555:1", false);
  pipes.Add(2, 1, 1, lib.get()).ParseLossString("200517:1 700001:3", false);
  FakeEnv env;
  env.PipeTable = &pipes;
  lib->UpdateUsedLosses(env);
  lib->UpdateUsedLosses(env);
  ASSERT_EQ(lib->NumUsedLosses(), 2);
  EXPECT_EQ(lib->UsedLossID(1), 200517);
  EXPECT_EQ(lib->UsedLossPaths(200517), std::vector<std::string>{"Base Scenario"});
  env.Current = "Base Scenario\\Child";
  lib->UpdateUsedLosses(env);
  EXPECT_EQ(lib->UsedLossPaths(700001).size(), 2u);

  const std::vector<std::string> lines = lib->WriteUsedLosses(env);
  const std::vector<std::string> expected = {
      "", "[USER ADDITIONAL LOSSES USED]", "Number= 2",
      "200517,2,1,2,1,200517,0,2,Gate,Full Bore,2,100,G,R,1,0.15",
      "700001,2,1,2,1,700001,-1,7,Flange,Slip-On,0,0,F,R,1,0.1"};
  EXPECT_EQ(lines, expected);

  // The child scenario stops using the flange: its path goes, the entry stays.
  pipes.Add(2, 1, 1, lib.get()).ParseLossString("200517:1", false);
  lib->UpdateUsedLosses(env);
  EXPECT_EQ(lib->UsedLossPaths(700001), std::vector<std::string>{"Base Scenario"});
  // A deleted scenario is written as number 0.
  env.Scenarios.pop_back();
  EXPECT_EQ(lib->WriteUsedLosses(env)[3].substr(0, 13), "200517,2,1,0,");
}

TEST(UsedLossRegistry, EntriesWithoutPathsAreDroppedAndAnEmptyRegistryWritesNothing) {
  auto lib = Library();
  FakePipes pipes;
  CPipeAddLoss& list = pipes.Add(1, 1, 1, lib.get());
  list.ParseLossString("200517:1 700001:1", false);
  FakeEnv env;
  env.PipeTable = &pipes;
  EXPECT_TRUE(lib->WriteUsedLosses(env).empty());
  lib->UpdateUsedLosses(env);
  list.ParseLossString("700001:1", false);
  lib->UpdateUsedLosses(env);
  const auto lines = lib->WriteUsedLosses(env);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[3].substr(0, 7), "700001,");
  EXPECT_EQ(lib->NumUsedLosses(), 1);
  list.ParseLossString("", false);
  lib->UpdateUsedLosses(env);
  EXPECT_TRUE(lib->WriteUsedLosses(env).empty());
  EXPECT_EQ(lib->NumUsedLosses(), 0);
}

TEST(UsedLossRegistry, WritingFindsEachItemByIdAfterTheLibraryChanged) {
  auto lib = Library();
  FakePipes pipes;
  pipes.Add(1, 1, 1, lib.get()).ParseLossString("700001:1", false);
  FakeEnv env;
  env.PipeTable = &pipes;
  lib->UpdateUsedLosses(env);
  ASSERT_EQ(lib->UsedLossListIndex(1), 3);
  lib->DeleteAddLossItem(1);  // the flange moves to index 2
  const auto lines = lib->WriteUsedLosses(env);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[3], "700001,1,1,1,700001,-1,7,Flange,Slip-On,0,0,F,R,1,0.1");
  EXPECT_EQ(lib->UsedLossListIndex(1), 2);
}

TEST(UsedLossRegistry, ReadingMatchesItemsWithTheLibrary) {
  const std::string section =
      "[OTHER]\r\nx\r\n[USER ADDITIONAL LOSSES USED]\r\nNumber= 5\r\n"
      "600001,2,1,7,1,600001,0,6,New,Item,0,0,N,R,1,2\r\n"           // missing: added
      "200517,1,2,1,200517,0,2,Gate,Full Bore,2,100,X,Y,1,0.15\r\n"  // same data
      "200517,1,1,1,200517,0,2,Gate,Full Bore,2,100,G,R,1,0.25\r\n"  // differs: keep database
      "200517,0,1,200517,0,2,Gate,Full Bore,2,100,G,R,1,0.35\r\n"    // differs: take model
      "700001,1,1,1,700001,-1,7,Flange,Slip-On,0,0,F,R,1,0.2\r\n";    // differs: update database
  auto lib = Library();
  lib->AddLossItem(3)->DBSourceNum = 2;
  FakeEnv env;
  env.Answers = {1, 0, 2};
  TextInputFile file;
  file.OpenText(section);
  lib->ReadUsedLosses(file, env);

  ASSERT_EQ(lib->NumUsedLosses(), 5);
  EXPECT_EQ(lib->UsedLossPaths(600001), (std::vector<std::string>{"Base Scenario"}));
  const int32_t added = lib->GetAddLossIndex(600001);
  ASSERT_GT(added, 0);
  EXPECT_TRUE(lib->AddLossItem(added)->OrigFromModelFile);
  EXPECT_EQ(lib->UsedLossListIndex(1), added);
  // Two lines with one ID share their paths.
  EXPECT_EQ(lib->UsedLossPaths(200517), (std::vector<std::string>{"Base Scenario\\Child", "Base Scenario"}));

  ASSERT_EQ(env.Questions.size(), 3u);
  EXPECT_NE(env.Questions[0].find("     Model Loss = 0.25"), std::string::npos);
  EXPECT_NE(env.Questions[0].find("     Database Loss = 0.15"), std::string::npos);
  EXPECT_NE(env.Questions[0].find("Valve, Gate, Full Bore, PO=100"), std::string::npos);
  EXPECT_EQ(env.Questions[2].find("Model Loss"), std::string::npos);  // flange

  const CAddLoss* gate = lib->AddLossItem(lib->GetAddLossIndex(200517));
  EXPECT_FLOAT_EQ(gate->LossValue, 0.35f);  // the model's data won the second question
  EXPECT_TRUE(gate->OrigFromModelFile);

  // One replacement of the database line, with the model's data.
  ASSERT_EQ(env.Replacements.size(), 1u);
  EXPECT_EQ(env.Replacements[0].db, 2);
  EXPECT_EQ(env.Replacements[0].id, 700001);
  EXPECT_EQ(env.Replacements[0].record, "1,700001,-1,7,Flange,Slip-On,0,0,F,R,1,0.2");
  const CAddLoss* flange = lib->AddLossItem(lib->GetAddLossIndex(700001));
  EXPECT_EQ(lib->GetAddLossIndex(700001), 3);  // the item keeps its place
  EXPECT_FLOAT_EQ(flange->LossValue, 0.2f);
  EXPECT_FALSE(flange->OrigFromModelFile);
  EXPECT_EQ(flange->DBSourceNum, 2);
}

// The database could not be written: it keeps its data, and the model keeps
// its own (used as with "Use the data in the model", and written with the
// model again).
TEST(UsedLossRegistry, AFailedDatabaseUpdateUsesTheModelsData) {
  auto lib = Library();
  FakeEnv env;
  env.Answers = {2};
  env.WritesFail = true;
  TextInputFile file;
  file.OpenText("[USER ADDITIONAL LOSSES USED]\r\nNumber= 1\r\n200517,0,1,200517,0,2,Gate,Full Bore,2,100,G,R,1,9\r\n");
  lib->ReadUsedLosses(file, env);
  ASSERT_EQ(env.Replacements.size(), 1u);
  const CAddLoss* gate = lib->AddLossItem(2);
  EXPECT_EQ(gate->ID, 200517);
  EXPECT_FLOAT_EQ(gate->LossValue, 9.0f);
  EXPECT_TRUE(gate->OrigFromModelFile);
  EXPECT_EQ(gate->DBSourceNum, 2);
  EXPECT_EQ(lib->UsedLossListIndex(1), 2);
}

TEST(UsedLossRegistry, MissingSectionOrCountLeavesTheRegistryEmpty) {
  auto lib = Library();
  FakeEnv env;
  for (const std::string& text : {std::string("[OTHER]\r\n"),
                                 std::string("[USER ADDITIONAL LOSSES USED]\r\nnumber= 1\r\n600001,0,1,600001\r\n")}) {
    TextInputFile file;
    file.OpenText(text);
    lib->ReadUsedLosses(file, env);
    EXPECT_EQ(lib->NumUsedLosses(), 0);
  }
  // The dialog closed without a choice changes nothing.
  TextInputFile file;
  file.OpenText("[USER ADDITIONAL LOSSES USED]\r\nNumber= 1\r\n200517,0,1,200517,0,2,Gate,Full Bore,2,100,G,R,1,9\r\n");
  lib->ReadUsedLosses(file, env);
  EXPECT_EQ(lib->UsedLossListIndex(1), 0);
  EXPECT_FLOAT_EQ(lib->AddLossItem(2)->LossValue, 0.15f);
}

}  // namespace
}  // namespace korvi
