#pragma once
// A model for scenario tests: the junction test model (real pipes and
// junctions with their records) behind a live-model adapter, and a
// scenario tree that switches and stores through it.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/junctions/jct_test_env.h"
#include "scenarios/collections_live_model.h"
#include "scenarios/scenario_manager.h"

namespace korvi::testing {

//! The live model over the test model's pipe and junction collections,
//! with failures to order.
class TestLiveModel : public CollectionsLiveModel {
 public:
  TestLiveModel(PipeCollection& pipes, JunctionCollection& jcts) : CollectionsLiveModel(pipes, jcts) {}

  void ClearWorkspaceModel() override {
    CollectionsLiveModel::ClearWorkspaceModel();
    ++clears;
  }
  std::string AddJunctionFromRecord(const std::string& line) override {
    if (failJunctionLoads) return "Creating junctions";
    return CollectionsLiveModel::AddJunctionFromRecord(line);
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
