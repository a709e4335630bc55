// Copying another scenario's settings, becoming disconnected and keeping
// the settings of a scenario whose parent changes.

#include "common/text/not_specified.h"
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

void ScenarioStore::ConvertReadSections(int32_t OrigFileAppNum, float OrigFileVer) {
  auto upper = [](const std::string& t) { return UpperCase1252(TrimSpaces(t)); };
  if (OrigFileAppNum == 16 && OrigFileVer == 3.0f) {
    ScenarioSection& opt = *Section(SectionDataType::OptControl);
    ScenarioSection& cost = *Section(SectionDataType::Cost);
    cost.clear();
    ScenarioSection kept;
    for (const auto& [key, value] : opt) {
      const std::string k = upper(key);
      if (k == "OPTIMIZATIONLEVEL") cost.emplace_back("CostLevel", value);
      if (k == "OBJECTIVECATEGORY") cost.emplace_back("CostDataType", value);
      if (k == "NUMBEROFOBJECTIVECOSTTYPES") cost.emplace_back("NumberOfCostTypes", value);
      if (k == "OBJECTIVECOSTTYPES") cost.emplace_back("CostTypes", value);
      if (k == "SYSTEMLIFE" || k == "WARNPIPESUBCOSTS" || k == "INTERESTRATE" || k == "INFLATIONRATE" ||
          k == "MAXINITIALCOST") {
        cost.emplace_back(k, value);
        continue;
      }
      kept.emplace_back(key, value);
    }
    opt = kept;
  }
  if (OrigFileVer == 2.0f) ConvertFluidSectionFromVersion2();
  ScenarioSection& output = *Section(SectionDataType::Output);
  if (output.empty()) return;
  for (auto& [key, value] : output) {
    const std::string k = upper(key);
    if (OrigFileVer == 2.0f && k.find("DATA UNITS") != std::string::npos) {
      value = ReplaceSubstring(value, "Fraction", "Decimal", false);
      continue;
    }
    if (OrigFileVer != 3.0f) continue;
    std::vector<std::pair<int, int>> map;
    if (k.find("VALVE SUMMARY ORDER") != std::string::npos)
      map = {{13, 17}, {14, 18}, {15, 19}, {16, 20}, {17, 21}};
    else if (k.find("COMPRESSOR SUMMARY ORDER") != std::string::npos)
      map = {{22, 32}, {23, 33}, {24, 34}, {25, 35}, {26, 29}, {27, 31}};
    else if (k.find("HEX SUMMARY ORDER") != std::string::npos)
      map = {{9, 19}, {10, 20}, {11, 21}, {12, 14}, {13, 22}};
    else
      continue;
    std::string out;
    std::size_t start = 0;
    while (start <= value.size()) {
      std::size_t comma = value.find(',', start);
      if (comma == std::string::npos) comma = value.size();
      std::string field = value.substr(start, comma - start);
      const std::string trimmed = TrimSpaces(field);
      for (const auto& [from, to] : map)
        if (trimmed == std::to_string(from)) {
          field = std::to_string(to);
          break;
        }
      out += (start == 0 ? "" : ",") + field;
      start = comma + 1;
    }
    value = out;
  }
}

void ScenarioStore::InitializeParentDBConnects() {
  if (ScenarioProgram* program = Program()) ParentDBConnects = program->Live().DatabaseConnections;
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
