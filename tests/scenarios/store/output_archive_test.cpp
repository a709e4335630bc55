#include "scenarios/store/output_archive.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "common/files/keyed_reader.h"
#include "common/text/number_conversion.h"
#include "store_fixture.h"
#include "support/temp_folder.h"

namespace korvi::test {
namespace {

bool BitEqual(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class ArchiveTest : public StoreTest {
 protected:
  void FillResults() {
    FakeResults& r = program_.results;
    r.Jcts = {{1, 1.0 / 3.0, 101.325e3 / 7.0}, {5, std::nextafter(2.0, 3.0), -1e-300}};
    r.Pipes = {{2, 0.1 + 0.2, 4.0 * std::atan(1.0)}, {9, 1e22 / 3.0, 2.2250738585072014e-308}};
    r.Legs = {{1.0 / 7.0, 2.0 / 9.0, 3, 1e10 / 3.0}};
    r.Run.RunDateText = "Friday, 18 December 2026 00:10";
    r.Run.RunExecutionTime = 0.1f;
    r.Run.WarningLevel = 2;
    r.Run.PressureIterationCount = 123456;
    r.Run.LoweredFlowRelaxation = 1.0f / 3.0f;
    r.Valves = {"abc", "", "Valve J5 closed, at 2.5 s"};
  }
  // Writes every scenario's block and reads it into a fresh tree with the
  // same scenarios.
  std::string SaveText() {
    ScenarioFileOut out;
    for (int16_t i = 1; i <= tree_.NumScenarios(); ++i) tree_.WriteScenarioToFile(out, i, i);
    return out.Text();
  }
};

TEST_F(ArchiveTest, ArchiveSaveReloadRestoreGivesTheSameBits) {
  FillResults();
  const FakeResults stored = program_.results;
  tree_.ArchiveOutput(false);
  ASSERT_EQ(At(base_).NumArchiveSets(), 1);
  const std::string text = SaveText();

  // Another program opens the file.
  FakeProgram other;
  other.results = stored;
  for (auto& j : other.results.Jcts) j.A = j.B = 0;
  for (auto& p : other.results.Pipes) p.A = p.B = 0;
  other.results.Legs = {LegResult{}};
  other.results.Run = {};
  other.results.Valves.clear();
  ScenarioServices s;
  s.App = &app_;
  s.Program = &other;
  CScenarioManager reread(s);
  TextInputFile file;
  file.OpenText(text);
  ASSERT_EQ(reread.ReadAllScenarios(file, 16, 4.0f), 0) << reread.ReadFailure();
  ASSERT_EQ(reread.Scenario(1)->NumArchiveSets(), 1);
  // A reread file writes the same text again.
  ScenarioFileOut again;
  reread.WriteScenarioToFile(again, 1, 1);
  EXPECT_EQ(again.Text(), text);

  reread.UnarchiveOutput(1, false);
  EXPECT_FALSE(other.results.Failed);
  for (std::size_t i = 0; i < stored.Jcts.size(); ++i) {
    EXPECT_TRUE(BitEqual(other.results.Jcts[i].A, stored.Jcts[i].A)) << i;
    EXPECT_TRUE(BitEqual(other.results.Jcts[i].B, stored.Jcts[i].B)) << i;
  }
  for (std::size_t i = 0; i < stored.Pipes.size(); ++i) {
    EXPECT_TRUE(BitEqual(other.results.Pipes[i].A, stored.Pipes[i].A)) << i;
    EXPECT_TRUE(BitEqual(other.results.Pipes[i].B, stored.Pipes[i].B)) << i;
  }
  EXPECT_TRUE(BitEqual(other.results.Legs[0].FlowLeg, stored.Legs[0].FlowLeg));
  EXPECT_TRUE(BitEqual(other.results.Legs[0].RLegChoke, stored.Legs[0].RLegChoke));
  EXPECT_EQ(other.results.Legs[0].ChokeStatus, 3);
  // The date keeps its commas and the fields after it stay in place.
  EXPECT_EQ(other.results.Run.RunDateText, stored.Run.RunDateText);
  EXPECT_EQ(other.results.Run.RunExecutionTime, 0.1f);
  EXPECT_EQ(other.results.Run.WarningLevel, 2);
  EXPECT_EQ(other.results.Run.PressureIterationCount, 123456);
  EXPECT_EQ(other.results.Run.LoweredFlowRelaxation, 1.0f / 3.0f);
  EXPECT_EQ(other.results.Run.RaisedRelativeFlowTolerance, -1.0f);
  EXPECT_EQ(other.results.Valves, stored.Valves);
}

TEST_F(ArchiveTest, RestoreMatchesByNumberAndDropsAnArchiveThatMissesAnObject) {
  FillResults();
  tree_.ArchiveOutput(false);
  FakeResults& r = program_.results;
  const FakeResults stored = r;
  std::swap(r.Jcts[0], r.Jcts[1]);  // array order changed, numbers kept
  r.Jcts[0].A = r.Jcts[1].A = 0;
  tree_.UnarchiveOutput(1, false);
  EXPECT_FALSE(r.Failed);
  EXPECT_TRUE(BitEqual(r.Jcts[0].A, stored.Jcts[1].A));
  EXPECT_TRUE(BitEqual(r.Jcts[1].A, stored.Jcts[0].A));
  r.Jcts.push_back({7, 0, 0});  // a junction added since the run
  tree_.UnarchiveOutput(1, false);
  EXPECT_TRUE(r.Failed);
  EXPECT_EQ(At(base_).NumArchiveSets(), 0);
}

TEST_F(ArchiveTest, RunDataTexts) {
  EXPECT_EQ(ScenarioArchive::BuildSpecialValveText({"abc", ""}), "2,3,abc,0,");
  EXPECT_EQ(ScenarioArchive::ParseSpecialValveText("2,3,abc,0,"), (std::vector<std::string>{"abc", ""}));
  EXPECT_EQ(ScenarioArchive::BuildSpecialValveText({}), "0");
  // An older text with a plain comma in the date: the date is cut there.
  RunDataValues v = ScenarioArchive::ParseRunDataText("12/18/2026 00:10,1.5,3,10,0,0,0,0,-1,0.5", {});
  EXPECT_EQ(v.RunDateText, "12/18/2026 00:10");
  EXPECT_EQ(v.WarningLevel, 3);
  EXPECT_EQ(v.LoweredFlowRelaxation, -1.0f);
  EXPECT_EQ(v.RaisedRelativeFlowTolerance, 0.5f);
}

// A damaged archive read from a model file costs the archive in memory,
// never the extended-time results file on disk.
TEST_F(ArchiveTest, DamagedArchiveSectionKeepsTheResultsFile) {
  korvi::testing::TempFolder folder;
  app_.ModelFilePath = (folder.Path() / "model.krv").string();
  FillResults();
  tree_.ArchiveOutput(false);
  At(base_).SetTransientOutputFileName("model_1.out");
  const std::string results = At(base_).TransientOutputFileNameFullPath();
  std::ofstream(results) << "results";
  std::string text = SaveText();
  // The count line's key differs in letter case only: the reader refuses it.
  const auto at = text.find("NumberOfArchivePipes=");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 21, "NUMBEROFARCHIVEPIPES=");
  CScenarioManager reread(Services());
  reread.Scenario(1)->SetTransientOutputFileName("model_1.out");
  TextInputFile file;
  file.OpenText(text);
  ASSERT_EQ(reread.ReadAllScenarios(file, 16, 4.0f), 0);
  EXPECT_EQ(reread.Scenario(1)->NumArchiveSets(), 0);
  EXPECT_TRUE(std::filesystem::exists(results));
  EXPECT_EQ(reread.Scenario(1)->TransientOutputFileName(), "model_1.out");
  // Clearing results on purpose does delete the file.
  reread.Scenario(1)->ClearAllArchives(false);
  EXPECT_FALSE(std::filesystem::exists(results));
}

TEST_F(ArchiveTest, CountLinesMatchTheLinesWritten) {
  FillResults();
  tree_.ArchiveOutput(false);
  const std::string text = SaveText();
  TextInputFile file;
  file.OpenText(text);
  int16_t status = 0;
  FindLineInFile(file, "[PIPE ARCHIVE DATA -- SCENARIO #1 -- Base Scenario]", status);
  ASSERT_EQ(status, FindStatus::Found);
  EXPECT_EQ(file.ReadLine(), "NumberOfArchivePipes= 2");
  EXPECT_EQ(file.ReadLine().substr(0, 2), "2,");
  EXPECT_EQ(file.ReadLine().substr(0, 2), "9,");
  EXPECT_EQ(file.ReadLine(), "");
  // The accessors give the same lines, and nothing outside the counts.
  const ScenarioArchive& archive = tree_.Scenario(1)->Store.Archive;
  EXPECT_EQ(archive.PipeArchiveData(2, 1).substr(0, 2), "9,");
  EXPECT_EQ(archive.PipeArchiveData(3, 1), "");
  EXPECT_EQ(archive.PipeArchiveData(1, 2), "");
  EXPECT_EQ(archive.JctArchiveData(0, 1), "");
  EXPECT_EQ(archive.NumArchiveOptJcts(), 0);
  // Never run: the information section alone, with a count of 0.
  CScenarioManager fresh(Services());
  ScenarioFileOut out;
  fresh.WriteScenarioToFile(out, 1, 1);
  EXPECT_NE(out.Text().find("[ARCHIVE INFO -- SCENARIO #1 -- Base Scenario]\r\nNumberOfArchiveSets= 0\r\n"),
            std::string::npos);
  EXPECT_EQ(out.Text().find("ARCHIVE DATA"), std::string::npos);
}

TEST_F(ArchiveTest, GoalSeekLinesFollowTheApplyFlags) {
  program_.results.VariableLines = {"101,2.5", "102,7"};
  tree_.ArchiveOutput(false);
  EXPECT_EQ(At(base_).Store.Archive.NumArchiveGSCVariables(), 0);  // goal seek and control not in use
  program_.live.GscAccess = 1;
  tree_.ArchiveOutput(false);
  EXPECT_EQ(At(base_).Store.Archive.NumArchiveGSCVariables(), 2);
  EXPECT_EQ(At(base_).NumArchiveSets(), 1);  // the set is replaced, not added
  At(base_).Store.UnarchiveGSCVariableData(1);
  // Variable 101 is applied, 102 is not.
  ASSERT_EQ(program_.results.RestoredVariables.size(), 1u);
  EXPECT_EQ(program_.results.RestoredVariables[0], (std::pair<int16_t, std::string>{1, "101,2.5"}));
}

TEST_F(ArchiveTest, OptimizedPipeLineLookup) {
  ScenarioArchive archive;
  std::string line = "keep";
  int16_t err = 5;
  archive.GetArchiveLineForTag(3, 1, 2, line, err);
  EXPECT_EQ(line, "keep");
  EXPECT_EQ(err, 5);
  archive.GetArchiveLineForTag(12, 1, 2, line, err);
  EXPECT_EQ(line, "None");
  EXPECT_EQ(err, 1);
}

// The extended-time settings of every scenario travel in the model file.
TEST_F(ArchiveTest, ExtendedTimeSettingsSurviveSaveAndReopen) {
  const std::string a = AddChild(base_, "A");
  program_.live.TransientControl.StopTime = 30.0f;
  SwitchTo(a);
  program_.live.TransientControl.TimeStep = 0.5f;
  program_.live.TransientControl.TimeStepUnits = "minutes";
  tree_.UpdateCurrentScenario(false);
  const std::string text = SaveText();
  EXPECT_NE(text.find("\r\n[TRANSIENT CONTROL]\r\nStartTime= 0\r\nStopTime= 30\r\n"), std::string::npos);
  EXPECT_NE(text.find("[TRANSIENT CONTROL -- SCENARIO #2 -- A]\r\nTimeStep= 0.5\r\nTimeStepUnits= minutes\r\n"),
            std::string::npos);

  FakeProgram other;
  ScenarioServices s;
  s.App = &app_;
  s.Program = &other;
  CScenarioManager reread(s);
  reread.AddScenario("A", a, base_, "", false, false);
  TextInputFile file;
  file.OpenText(text);
  ASSERT_EQ(reread.ReadAllScenarios(file, 16, 4.0f), 0) << reread.ReadFailure();
  CScenario& ra = *reread.Scenario(2);
  ra.Store.BuildScenarioUDTs(true);
  EXPECT_EQ(ra.Store.ScenarioTransientControl.StopTime, 30.0f);
  EXPECT_EQ(ra.Store.ScenarioTransientControl.TimeStep, 0.5f);
  EXPECT_EQ(ra.Store.ScenarioTransientControl.TimeStepInternal, 30.0f);
}

}  // namespace
}  // namespace korvi::test
