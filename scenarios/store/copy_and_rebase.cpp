// Copying another scenario's settings, becoming disconnected and keeping
// the settings of a scenario whose parent changes.

#include "scenarios/scenario.h"
#include "scenarios/scenario_manager.h"
#include "scenarios/store/scenario_store.h"

namespace korvi {

namespace {

// Captures the sections the store keeps, each against the parent copies.
void CaptureAll(ScenarioStore& s, bool force) {
  s.UpdateCurrentScenarioSysProps(force);
  s.UpdateCurrentScenarioSettings(force);
  s.UpdateCurrentScenarioOutputData(force);
  s.UpdateCurrentScenarioVRControl(force);
  s.UpdateCurrentScenarioTransientControl(force);
  s.UpdateCurrentScenarioOptCtrl(force);
  s.UpdateCurrentScenarioCostSettings(force);
  s.UpdateCurrentScenarioGSCCtrl(force);
  s.UpdateCurrentScenarioDBConnections(force);
}

}  // namespace

void ScenarioStore::CaptureSettingsFull() { CaptureAll(*this, true); }

void ScenarioStore::OnDisconnected() {
  ScenarioAnalysisType = 1;
  ScenarioGscAccess = 2;
  if (ScenarioOptControl.OptimizationLevel > 3) ScenarioOptControl.OptimizationLevel = 2;
}

void ScenarioStore::CopySettingsFrom(ScenarioStore& other) {
  const std::string outputFile = ScenarioOutputFileName;
  other.BuildScenarioUDTs(true);
  BuildScenarioUDTs(false);
  ScenarioSolutionControl = other.ScenarioSolutionControl;
  ScenarioSysProps = other.ScenarioSysProps;
  ScenarioOutputPrefs = other.ScenarioOutputPrefs;
  ScenarioVRPrefs = other.ScenarioVRPrefs;
  ScenarioTransientControl = other.ScenarioTransientControl;
  ScenarioCostSettings = other.ScenarioCostSettings;
  ScenarioOptControl = other.ScenarioOptControl;
  ScenarioGSCControl = other.ScenarioGSCControl;
  GSCVaraiblesApplied = other.GSCVaraiblesApplied;
  GSCGoalsApplied = other.GSCGoalsApplied;
  ScenarioDBConnects = other.ScenarioDBConnects;
  ScenarioCheckListStatus = other.ScenarioCheckListStatus;
  ScenarioAnalysisType = other.ScenarioAnalysisType;
  ScenarioGscAccess = other.ScenarioGscAccess;
  ScenarioWorkspace = other.ScenarioWorkspace;
  ScenarioOutputFileName = outputFile;
  CaptureAll(*this, false);
}

void ScenarioStore::PrepareRebase() { BuildScenarioUDTs(true); }

void ScenarioStore::FinishRebase() {
  const std::vector<int32_t> variables = GSCVaraiblesApplied, goals = GSCGoalsApplied;
  BuildScenarioUDTs(false);
  GSCVaraiblesApplied = variables;
  GSCGoalsApplied = goals;
  CaptureAll(*this, false);
}

}  // namespace korvi
