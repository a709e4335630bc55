#pragma once
// A model for scenario tests: the junction test model (real pipes and
// junctions with their records) behind a live-model adapter, and a
// scenario tree that switches and stores through it.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/junctions/jct_test_env.h"
#include "scenarios/scenario_manager.h"

namespace korvi::testing {

//! The live model over the test model's pipe and junction collections.
class TestLiveModel : public ScenarioLiveModel {
 public:
  TestLiveModel(PipeCollection& pipes, JunctionCollection& jcts) : pipes_(pipes), jcts_(jcts) {}

  void ClearWorkspaceModel() override {
    pipes_.Clear();
    jcts_.ClearJctTypeArrays();
    ++clears;
  }
  int16_t JunctionCount() const override { return jcts_.JunctionCount(); }
  int16_t PipeCount() const override { return pipes_.PipeCount(); }
  std::string JunctionRecord(int16_t index) override { return jcts_.Junction(index)->BuildData(); }
  std::string PipeRecord(int16_t index) override { return pipes_.Pipe(index)->BuildData(); }
  std::string AddJunctionFromRecord(const std::string& line) override {
    if (failJunctionLoads) return "Creating junctions";
    int16_t type = 0, status = 0;
    CJctCommon* j = jcts_.AddJunction(line, static_cast<int16_t>(jcts_.JunctionCount() + 1), type, false, status);
    if (j == nullptr) return "Creating junctions";
    j->ParseData(line, false, 0.0f);
    return {};
  }
  std::string AddPipeFromRecord(const std::string& line) override {
    CPipe* p = pipes_.AddNewPipe();
    if (p == nullptr) return "Creating pipes";
    p->ParseData(line, 0.0f);
    return {};
  }
  std::string PrepareResultsRestore() override { return restoreFailure; }
  void ClearResults(bool clearArchive, bool askFirst) override {
    if (clearArchive) archiveClears.push_back(askFirst);
  }

  bool failJunctionLoads = false;
  std::string restoreFailure;
  std::vector<bool> archiveClears;  // askFirst of every clear of the archive
  int clears = 0;

  //! The live records by object number, for comparisons.
  std::vector<std::string> PipeRecords() {
    std::vector<std::string> out;
    for (int16_t i = 1; i <= PipeCount(); ++i) out.push_back(PipeRecord(i));
    std::sort(out.begin(), out.end());
    return out;
  }
  std::vector<std::string> JunctionRecords() {
    std::vector<std::string> out;
    for (int16_t i = 1; i <= JunctionCount(); ++i) out.push_back(JunctionRecord(i));
    std::sort(out.begin(), out.end());
    return out;
  }

 private:
  PipeCollection& pipes_;
  JunctionCollection& jcts_;
};

struct ScenarioEnv : JctEnv {
  TestLiveModel live{pipes, jcts};
  std::unique_ptr<CScenarioManager> tree;

  ScenarioEnv() {
    ScenarioServices s;
    s.App = &app;
    s.Live = &live;
    s.TemplateJunction = &jcts.TemplateJunction();
    s.Pipes = &pipes;
    tree = std::make_unique<CScenarioManager>(s);
  }

  //! Adds a child scenario of \p parentPath; returns its index.
  int16_t AddChild(const std::string& parentPath, const std::string& name) {
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    EXPECT_FALSE(tree->AddScenario(name, path, parentPath, "", false, false));
    return tree->GetScenarioIndex(path);
  }
  //! Stores the live model into the current scenario and switches.
  std::string Switch(const std::string& path) {
    tree->UpdateCurrentScenario(true);
    std::string p = path;
    tree->LoadNewScenario(p, false);
    return tree->CurrentPathName();
  }
  CPipe* PipeByNumber(int16_t number) { return pipes.Pipe(pipes.GetPipeIndexFromNumber(number)); }
  CJctCommon* JctByNumber(int16_t number) { return jcts.Junction(jcts.GetJctIndexFromNumber(number)); }
};

}  // namespace korvi::testing
