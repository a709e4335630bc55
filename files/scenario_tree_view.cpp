#include "files/scenario_tree_view.h"

#include "common/text/number_conversion.h"
#include "scenarios/scenario_manager.h"

namespace korvi {

int16_t ScenarioManagerTreeView::NumScenarios() const { return tree_.NumScenarios(); }
int16_t ScenarioManagerTreeView::CurrentNumber() const { return tree_.CurrentNumber(); }

std::string ScenarioManagerTreeView::FullPath(int16_t scenario) const {
  const CScenario* s = tree_.Scenario(scenario);
  return s ? s->FullPath : std::string();
}

bool ScenarioManagerTreeView::IsScenarioADescendantOf(const std::string& scenarioPath,
                                                      const std::string& checkPath) const {
  return tree_.IsScenarioADescendantOf(scenarioPath, checkPath);
}

int16_t ScenarioManagerTreeView::PrunedScenarioIndex(int16_t scenario) const {
  const CScenario* s = tree_.Scenario(scenario);
  return s ? s->PrunedScenarioIndex : 0;
}

int16_t ScenarioManagerTreeView::FindScenarioArrayIndex(int16_t scenario, int16_t objectType, int16_t tag) const {
  const CScenario* s = tree_.Scenario(scenario);
  if (!s) return 0;
  const int16_t n = objectType == 1 ? s->NumScenarioJctsTotal() : s->NumScenarioPipesTotal();
  for (int16_t i = 1; i <= n; ++i) {
    const std::string number = objectType == 1 ? s->GetJctTagAndName(i, 1) : s->GetPipeTagAndName(i, 1);
    if (TextToInteger(number) == tag) return i;
  }
  return 0;
}

std::string ScenarioManagerTreeView::JunctionTypeText(int16_t scenario, int16_t index) const {
  const CScenario* s = tree_.Scenario(scenario);
  if (!s || index < 1 || index > s->NumScenarioJctsTotal()) return {};
  return s->GetJctTagAndName(index, 3);
}

void ScenarioManagerTreeView::SetRawDataRefForScenarios(int16_t scenario) { tree_.SetRawDataRefForScenarios(scenario); }

}  // namespace korvi
