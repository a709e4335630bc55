#pragma once
//! \file scenario_tree_view.h
//! \brief The scenario tree as the raw data registry sees it
//! (ScenarioTreeView over CScenarioManager).

#include "common/rawdata/raw_data_views.h"

namespace korvi {

class CScenarioManager;

class ScenarioManagerTreeView : public ScenarioTreeView {
 public:
  explicit ScenarioManagerTreeView(CScenarioManager& tree) : tree_(tree) {}
  int16_t NumScenarios() const override;
  int16_t CurrentNumber() const override;
  std::string FullPath(int16_t scenario) const override;
  bool IsScenarioADescendantOf(const std::string& scenarioPath, const std::string& checkPath) const override;
  int16_t PrunedScenarioIndex(int16_t scenario) const override;
  int16_t FindScenarioArrayIndex(int16_t scenario, int16_t objectType, int16_t tag) const override;
  std::string JunctionTypeText(int16_t scenario, int16_t index) const override;
  void SetRawDataRefForScenarios(int16_t scenario) override;

 private:
  CScenarioManager& tree_;
};

}  // namespace korvi
