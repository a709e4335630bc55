#pragma once
// A scenario tree over a fake program: settings records, goal seek and
// control flags, load checks that can be told to cancel, and live results.

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/files/text_file.h"
#include "common/support/app_context.h"
#include "platform/headless/scripted_messages.h"
#include "scenarios/live_model.h"
#include "scenarios/scenario_manager.h"
#include "scenarios/store/scenario_store.h"

namespace korvi::test {

// The live model without objects: the store's tests are about settings
// and results.
class NoObjects : public ScenarioLiveModel {
 public:
  void ClearWorkspaceModel() override { ++clears; }
  int16_t JunctionCount() const override { return 0; }
  int16_t PipeCount() const override { return 0; }
  std::string JunctionRecord(int16_t) override { return {}; }
  std::string PipeRecord(int16_t) override { return {}; }
  std::string AddJunctionFromRecord(const std::string&) override { return {}; }
  std::string AddPipeFromRecord(const std::string&) override { return {}; }
  int clears = 0;
};

// Live results of a few junctions, pipes and legs; lines hold doubles that
// need every digit.
class FakeResults : public ScenarioResults {
 public:
  struct Obj {
    int16_t Number = 0;
    double A = 0, B = 0;
  };
  std::vector<Obj> Jcts, Pipes;
  std::vector<LegResult> Legs;
  RunDataValues Run;
  std::vector<std::string> Valves;
  bool Failed = false;

  static std::string LineOf(const Obj& o) {
    return std::to_string(o.Number) + "," + ArchiveDoubleText(o.A) + "," + ArchiveDoubleText(o.B);
  }
  static void Apply(Obj& o, const std::string& line) {
    const auto c1 = line.find(',');
    const auto c2 = line.find(',', c1 + 1);
    o.A = TextToDouble(line.substr(c1 + 1, c2 - c1 - 1), true);
    o.B = TextToDouble(line.substr(c2 + 1), true);
  }
  int16_t JunctionCount() const override { return static_cast<int16_t>(Jcts.size()); }
  int16_t JunctionNumber(int16_t i) const override { return Jcts[static_cast<std::size_t>(i - 1)].Number; }
  std::string JunctionArchiveLine(int16_t i) const override { return LineOf(Jcts[static_cast<std::size_t>(i - 1)]); }
  void UnarchiveJunction(int16_t i, const std::string& l) override { Apply(Jcts[static_cast<std::size_t>(i - 1)], l); }
  int16_t PipeCount() const override { return static_cast<int16_t>(Pipes.size()); }
  int16_t PipeNumber(int16_t i) const override { return Pipes[static_cast<std::size_t>(i - 1)].Number; }
  std::string PipeArchiveLine(int16_t i) const override { return LineOf(Pipes[static_cast<std::size_t>(i - 1)]); }
  void UnarchivePipe(int16_t i, const std::string& l) override { Apply(Pipes[static_cast<std::size_t>(i - 1)], l); }
  int16_t NumberOfLegs() const override { return static_cast<int16_t>(Legs.size()); }
  LegResult Leg(int16_t i) const override { return Legs[static_cast<std::size_t>(i - 1)]; }
  void SetLeg(int16_t i, const LegResult& l) override { Legs[static_cast<std::size_t>(i - 1)] = l; }
  RunDataValues RunData() const override { return Run; }
  void SetRunData(const RunDataValues& v) override { Run = v; }
  std::vector<std::string> SpecialValveMessages() const override { return Valves; }
  void SetSpecialValveMessages(const std::vector<std::string>& m) override { Valves = m; }
  void SetUnarchiveFailed() override { Failed = true; }
  // Goal seek and control lines by manager index; restored lines recorded.
  std::vector<std::string> VariableLines;
  std::vector<std::pair<int16_t, std::string>> RestoredVariables;
  std::string GSCVariableArchiveLine(int16_t i) const override {
    return static_cast<std::size_t>(i) <= VariableLines.size() ? VariableLines[static_cast<std::size_t>(i - 1)]
                                                                : std::string();
  }
  void UnarchiveGSCVariable(int16_t i, const std::string& l) override { RestoredVariables.emplace_back(i, l); }
};

class FakeProgram : public ScenarioProgram {
 public:
  ScenarioLiveRecords live;
  FakeResults results;
  std::vector<std::pair<int32_t, bool>> variables{{101, true}, {102, false}};
  //! The next so many fluid checks cancel the load.
  int cancelChecks = 0;
  int checksRun = 0;
  std::vector<std::vector<std::pair<std::string, std::string>>> reconnects;

  ScenarioLiveRecords& Live() override { return live; }
  int16_t NumGSCVariables() const override { return static_cast<int16_t>(variables.size()); }
  int32_t GSCVariableID(int16_t i) const override { return variables[static_cast<std::size_t>(i - 1)].first; }
  bool GSCVariableApply(int16_t i) const override { return variables[static_cast<std::size_t>(i - 1)].second; }
  void SetGSCVariableApply(int16_t i, bool a) override { variables[static_cast<std::size_t>(i - 1)].second = a; }
  std::string ReconnectDatabases(const std::vector<std::pair<std::string, std::string>>& table) override {
    reconnects.push_back(table);
    return {};
  }
  // The library holds "Air" with other data than the model's, so every
  // load asks; the answer cancels while cancelChecks lasts, else keeps.
  ScenarioFluid libraryAir{"AIR,1,LIBRARY DATA", "Air", "None", 1};
  const ScenarioFluid* FindLibraryFluid(const std::string& name) override {
    return name == "Air" ? &libraryAir : nullptr;
  }
  int ChooseGeneralOption(const std::string& caption, const std::string& message,
                          const std::vector<std::string>& options) override {
    (void)caption, (void)options;
    lastQuestion = message;
    ++checksRun;
    if (cancelChecks <= 0) return answer;
    --cancelChecks;
    return 2;
  }
  std::string lastQuestion;
  int answer = 1;
  // Fluid records here are "name,type,data".
  void ParseFluid(ScenarioFluid& f) override {
    const auto c1 = f.Record.find(',');
    f.Fluidname = f.Record.substr(0, c1);
    f.FluidType = c1 == std::string::npos ? int16_t{1} : TextToInteger(f.Record.substr(c1 + 1), true);
  }
  ScenarioResults* Results() override { return &results; }
  void SetObjectIndices() override { ++objectIndexRefreshes; }
  int objectIndexRefreshes = 0;
};

class StoreTest : public ::testing::Test {
 protected:
  StoreTest() : tree_(Services()) {
    program_.live.SystemData.FluidCount = 1;
    program_.live.SystemData.Fluids = {ScenarioFluid{"Air,1,model data", "Air", "Dry air", 1}};
  }

  ScenarioServices Services() {
    app_.Messages = &messages_;
    ScenarioServices s;
    s.App = &app_;
    s.Live = &objects_;
    s.Program = &program_;
    return s;
  }
  // Adds a child scenario under \p parentPath; returns its path.
  std::string AddChild(const std::string& parentPath, const std::string& name) {
    const std::string path = parentPath + "/" + name;
    EXPECT_FALSE(tree_.AddScenario(name, path, parentPath, "", false, false));
    return path;
  }
  // Stores the live settings into the current scenario, then makes \p path
  // current (the tree's switch).
  void SwitchTo(const std::string& path) {
    tree_.UpdateCurrentScenario(false);
    std::string p = path;
    tree_.LoadNewScenario(p, false);
  }
  CScenario& At(const std::string& path) { return *tree_.Scenario(tree_.GetScenarioIndex(path)); }
  static bool Has(const ScenarioSection& s, const std::string& key) { return FindSectionKey(s, key) != nullptr; }

  AppContext app_;
  ScriptedMessages messages_;
  NoObjects objects_;
  FakeProgram program_;
  CScenarioManager tree_;
  const std::string base_ = "Base Scenario";
};

}  // namespace korvi::test
