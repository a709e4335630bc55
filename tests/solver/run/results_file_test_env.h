#pragma once
// A small model for results file tests: pipes and junctions by number and
// type, a catalogue of which parameters are stored, and values computed from
// (kind, parameter, object, a step counter) so every record is known.

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "solver/run/transient_output.h"

namespace korvi::testing {

class ResultsFileModel : public TransientOutputModel {
 public:
  int16_t analysisType = 1;
  int16_t gsc = 0;
  TransientControlRecord tc;
  std::vector<int16_t> pipeNumbers{10, 20, 30};
  std::vector<int16_t> jctNumbers{1, 2, 3, 4};
  std::vector<int16_t> jctTypes{3, 27, 17, 2};
  //! Archive codes by kind and parameter; unlisted parameters are 0.
  std::map<std::pair<int32_t, int16_t>, int32_t> archive{
      {{0, 1}, 1}, {{0, 5}, 3}, {{0, 102}, -1}, {{0, 139}, 4}, {{1, 2}, 1},  {{1, 55}, 4},
      {{1, 54}, -1}, {{2, 1}, 1}, {{2, 22}, 4},  {{3, 3}, 1},   {{3, 16}, 4}, {{5, 7}, 4}, {{5, 1}, 1}};
  std::vector<int32_t> varIds{101, 102};
  std::vector<int32_t> goalIds{201};
  int step = 0;             // changes every value
  bool failGetter = false;  // getters report failure

  static double Value(int32_t kind, int16_t param, int32_t index, int step) {
    return 1000.0 * kind + param + index / 7.0 + step * 0.1;
  }

  int16_t AnalysisType() const override { return analysisType; }
  int16_t GscAccess() const override { return gsc; }
  const TransientControlRecord& TransientControl() const override { return tc; }
  float AtmosphericPressure() const override { return 14.69598f; }
  double CreationDate() const override { return 45000.5; }
  int32_t PipeCount() const override { return static_cast<int32_t>(pipeNumbers.size()); }
  int16_t PipeNumber(int32_t p) const override { return pipeNumbers[p - 1]; }
  int32_t JunctionCount() const override { return static_cast<int32_t>(jctNumbers.size()); }
  int16_t JunctionNumber(int32_t j) const override { return jctNumbers[j - 1]; }
  int16_t JunctionType(int32_t j) const override { return jctTypes[j - 1]; }
  int32_t ArchiveTransient(int32_t kind, int16_t param) const override {
    auto it = archive.find({kind, param});
    return it == archive.end() ? 0 : it->second;
  }
  bool GetValues(int32_t kind, int16_t param, const std::vector<int32_t>& indexes,
                 std::vector<double>& values) const override {
    if (failGetter) return false;
    for (int32_t i : indexes) values.push_back(Value(kind, param, i, step));
    return true;
  }
  int32_t GscVariableCount() const override { return static_cast<int32_t>(varIds.size()); }
  int32_t GscVariableId(int32_t i) const override { return varIds[i - 1]; }
  bool GscVariableApplied(int32_t) const override { return true; }
  float GscVariableValueSolver(int32_t i) const override { return 5.5f * i + step; }
  int32_t GscGoalCount() const override { return static_cast<int32_t>(goalIds.size()); }
  int32_t GscGoalId(int32_t i) const override { return goalIds[i - 1]; }
  bool GscGoalApplied(int32_t) const override { return true; }
  float GscGoalActualSolver(int32_t i) const override { return 7.25f * i + step; }
};

class ResultsScenarios : public TransientOutputScenarios {
 public:
  explicit ResultsScenarios(std::filesystem::path folder) : folder_(std::move(folder)) {}
  std::map<int16_t, std::string> names;
  int16_t current = 1;
  int16_t CurrentNumber() const override { return current; }
  std::string FileName(int16_t s) const override {
    auto it = names.find(s);
    return it == names.end() ? std::string() : it->second;
  }
  void SetFileName(int16_t s, const std::string& name) override { names[s] = name; }
  std::string FullPath(int16_t s) const override {
    const std::string n = FileName(s);
    return n.empty() ? std::string() : (folder_ / n).string();
  }
  std::string NextFileName() const override {
    for (int n = 1;; ++n) {
      const std::string name = "model_" + std::to_string(n) + ".out";
      bool used = false;
      for (const auto& [k, v] : names) used = used || v == name;
      if (!used) return name;
    }
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace korvi::testing
