#include "output/services/scenario_results_files.h"

#include "scenarios/scenario.h"
#include "scenarios/scenario_manager.h"

namespace korvi {

int16_t ScenarioResultsFiles::CurrentNumber() const { return s_.CurrentNumber(); }

std::string ScenarioResultsFiles::FileName(int16_t scenario) const {
  const CScenario* sc = s_.Scenario(scenario);
  return sc != nullptr ? sc->TransientOutputFileName() : std::string();
}

void ScenarioResultsFiles::SetFileName(int16_t scenario, const std::string& name) {
  if (CScenario* sc = s_.Scenario(scenario)) sc->SetTransientOutputFileName(name);
}

std::string ScenarioResultsFiles::FullPath(int16_t scenario) const {
  const CScenario* sc = s_.Scenario(scenario);
  return sc != nullptr ? sc->TransientOutputFileNameFullPath() : std::string();
}

std::string ScenarioResultsFiles::NextFileName() const { return s_.GetNextTransientOutputFileName(); }

std::function<std::string(int16_t, bool)> ScenarioTextOf(const CScenarioManager& scenarios) {
  return [&scenarios](int16_t scenario, bool fullPath) -> std::string {
    const CScenario* sc = scenarios.Scenario(scenario);
    if (sc == nullptr) return {};
    return fullPath ? sc->FullPath : sc->Name;
  };
}

}  // namespace korvi
