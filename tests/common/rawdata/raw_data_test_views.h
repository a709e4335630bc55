#pragma once
// Small in-memory stand-ins for the views a raw data set and its registry use.

#include <map>
#include <string>
#include <vector>

#include "common/rawdata/raw_data_views.h"

namespace korvi::testing {

// A grid of texts, row 0 the header.
class MemoryGrid : public DataGridView {
 public:
  MemoryGrid(int rows, int cols) : cells_(static_cast<std::size_t>(rows), std::vector<std::string>(static_cast<std::size_t>(cols))) {}
  int32_t Rows() const override { return static_cast<int32_t>(cells_.size()); }
  int32_t Cols() const override { return cells_.empty() ? 0 : static_cast<int32_t>(cells_[0].size()); }
  void SetCols(int32_t cols) override {
    for (auto& r : cells_) r.resize(static_cast<std::size_t>(cols));
  }
  std::string TextMatrix(int32_t row, int32_t col) const override {
    return cells_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col));
  }
  void SetTextMatrix(int32_t row, int32_t col, const std::string& text) override {
    cells_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col)) = text;
  }
  void ClearNonFixed() override {
    for (std::size_t r = 1; r < cells_.size(); ++r)
      for (std::size_t c = 1; c < cells_[r].size(); ++c) cells_[r][c].clear();
  }
  void AddRow() override { cells_.emplace_back(static_cast<std::size_t>(Cols())); }

 private:
  std::vector<std::vector<std::string>> cells_;
};

// Units: "Percent" (family 20, base "Decimal", factor 0.01), "psig"/"psia"
// (family 6: gauge adds 14.7), "deg. F"/"deg. C" (family 7), "sec"/"min"
// (family 13, base "sec").
class FakeUnits : public UnitConversionView {
 public:
  int16_t GetFamilyIndexOfUnit(const std::string& unit) const override {
    if (unit == "Percent" || unit == "Decimal") return 20;
    if (unit == "psig" || unit == "psia") return 6;
    if (unit == "deg. F" || unit == "deg. C") return 7;
    if (unit == "sec" || unit == "min") return 13;
    return -1;
  }
  std::string BaseUnit(int16_t family) const override {
    switch (family) {
      case 20: return "Decimal";
      case 6: return "psia";
      case 7: return "deg. F";
      case 13: return "sec";
      default: return "";
    }
  }
  float GetUnitConversionFactor(int16_t, const std::string& from, const std::string& to) const override {
    if (from == to) return 1.0f;
    if (from == "Percent") return 0.01f;
    if (from == "min") return 60.0f;
    return 1.0f;
  }
  float ConvertPressure(float v, const std::string& from, const std::string&) const override {
    return from == "psig" ? v + 14.7f : v;
  }
  float ConvertTemperature(float v, const std::string& from, const std::string&) const override {
    return from == "deg. C" ? v * 1.8f + 32.0f : v;
  }
};

// A scenario tree given by its path names; scenario s is paths[s - 1].
class FakeScenarioTree : public ScenarioTreeView {
 public:
  std::vector<std::string> paths;
  std::vector<int16_t> pruned;  // empty: no branch being written
  int16_t current = 1;
  // (scenario, tag) -> junction type text, for objects present in a scenario.
  std::map<std::pair<int16_t, int16_t>, std::string> present;
  int setRefCalls = 0;

  int16_t NumScenarios() const override { return static_cast<int16_t>(paths.size()); }
  int16_t CurrentNumber() const override { return current; }
  std::string FullPath(int16_t s) const override { return paths.at(static_cast<std::size_t>(s - 1)); }
  bool IsScenarioADescendantOf(const std::string& path, const std::string& check) const override {
    return path.size() > check.size() && path.compare(0, check.size(), check) == 0 && path[check.size()] == '/';
  }
  int16_t PrunedScenarioIndex(int16_t s) const override {
    return pruned.empty() ? int16_t{0} : pruned.at(static_cast<std::size_t>(s - 1));
  }
  int16_t FindScenarioArrayIndex(int16_t s, int16_t, int16_t tag) const override {
    return present.count({s, tag}) ? tag : int16_t{0};
  }
  std::string JunctionTypeText(int16_t s, int16_t index) const override {
    auto it = present.find({s, index});
    return it == present.end() ? std::string() : it->second;
  }
  void SetRawDataRefForScenarios(int16_t) override { ++setRefCalls; }
};

}  // namespace korvi::testing
