// Conversion of the scenario lines of older model files and of the sibling
// products' files to the current record forms.

#include <algorithm>

#include "common/files/field_reader.h"
#include "common/files/keyed_reader.h"
#include "common/files/text_file.h"
#include "common/text/number_conversion.h"
#include "model/junctions/jct_record.h"
#include "model/pipes/pipe_collection.h"
#include "scenarios/scenario_manager.h"

namespace korvi {

void CScenarioManager::ConvertJctDataLine(const std::string& parentString, std::string& dataString,
                                          bool& dataWasConverted) {
  dataWasConverted = false;
  const bool deleted = dataString.compare(0, 7, "DELETED") == 0;
  int32_t pos = deleted ? 9 : 1;
  int16_t st = 0, type = 0, number = 0, app = 0, ver = 0;
  GetNextIntegerField(dataString, pos, 0, type, st);
  if (type != 10) return;
  GetNextIntegerField(dataString, pos, 0, number, st);
  GetNextIntegerField(dataString, pos, 0, app, st);
  GetNextIntegerField(dataString, pos, 0, ver, st);
  const bool convert = ((app == 1 || app == 11) && ver == 0) || ((app == 6 || app == 16) && ver <= 1);
  if (!convert) return;
  if (deleted) {
    std::size_t fifth = 0;
    for (int k = 0; k < 5 && fifth != std::string::npos; ++k) fifth = dataString.find(',', k == 0 ? 0 : fifth + 1);
    const std::string parentType = parentString.substr(0, parentString.find(','));
    dataString = "DELETED," + parentType + "," + std::to_string(number) + "," + std::to_string(app) + "," +
                 std::to_string(ver) + (fifth == std::string::npos ? std::string() : dataString.substr(fifth));
  } else {
    dataString = BuildJctScenarioData(scenario_action::Rebuild, parentString, dataString, "");
  }
  dataWasConverted = true;
}

void CScenarioManager::ConvertScenarioJctsStartingAt(int16_t scenarioIndex, int depth) {
  CScenario* s = Scenario(scenarioIndex);
  if (s == nullptr || depth > NumScenarios()) return;
  const std::string path = s->FullPath;
  BuildParentData(scenarioIndex, false);
  std::vector<std::string> lines;
  for (int16_t i = 1; i <= s->NumScenarioJcts(); ++i) {
    std::string line = s->ScenarioJctData(i);
    const int16_t slot = FindParentArrayIndex(1, GetNumberFromDataLine(1, line));
    const std::string parent = slot > 0 ? parentJctData_[static_cast<std::size_t>(slot)] : std::string();
    bool converted = false;
    ConvertJctDataLine(parent, line, converted);
    if (converted && line.compare(0, 7, "DELETED") != 0 && services_.Live != nullptr)
      line = services_.Live->ConvertRecord(1, line, services_.AppNumber, 0.0f);
    lines.push_back(line);
  }
  s->SetScenarioJctLines(lines);
  for (int16_t j = 2; j <= NumScenarios(); ++j)
    if (j != scenarioIndex && Scenario(j)->Parent == path) ConvertScenarioJctsStartingAt(j, depth + 1);
}

void CScenarioManager::ConvertAllScenarioJcts() {
  parentJctNumbers_.Resize(0);
  parentJctData_.Resize(0);
  ConvertScenarioJctsStartingAt(1, 0);
}

int16_t CScenarioManager::ReadAndConvertAllScenarios(TextInputFile& file, int32_t origFileAppNum, float origFileVer) {
  const int16_t n = NumScenarios();
  for (int16_t i = 1; i <= n; ++i) {
    CScenario* s = Scenario(i);
    const std::string progress = "Reading Scenario #" + std::to_string(i) + " of " + std::to_string(n);
    int16_t status = 0;
    FindLineInFile(file, NumberedHeader("[JUNCTIONS -- SCENARIO #", i, s->Name), status);
    if (status != FindStatus::Found) return -1;
    ShowStatus(progress + " -- Junction Data");
    if (s->ReadScenarioJctData(file) != 0) return -1;
    FindLineInFile(file, NumberedHeader("[PIPES -- SCENARIO #", i, s->Name), status);
    if (status != FindStatus::Found) return -1;
    ShowStatus(progress + " -- Pipe Data");
    if (s->ReadScenarioPipeData(file) != 0) return -1;
  }
  ShowStatus("Setting Up Registries");
  RegisterScenarioTags(1, 2, {});
  RegisterScenarioTags(1, 1, {});
  SetParentData({}, {});
  if (services_.Pipes != nullptr) {
    services_.Pipes->Clear();
    services_.Pipes->NewScratchPipe();
  }

  // Full lines, a scenario before its descendants, each converted to the
  // current record form.
  std::vector<int16_t> order;
  std::vector<std::vector<std::pair<int16_t, std::string>>> fullJ(static_cast<std::size_t>(n) + 1),
      fullP(static_cast<std::size_t>(n) + 1);
  std::vector<std::pair<int16_t, int16_t>> stack{{1, 0}};  // scenario, parent
  while (!stack.empty() && order.size() < static_cast<std::size_t>(n)) {
    const auto [index, parent] = stack.back();
    stack.pop_back();
    CScenario* s = Scenario(index);
    if (s == nullptr) continue;
    order.push_back(index);
    if (parent > 0)
      SetParentData(fullJ[static_cast<std::size_t>(parent)], fullP[static_cast<std::size_t>(parent)]);
    else
      SetParentData({}, {});
    for (int16_t i = 1; i <= s->NumScenarioJcts(); ++i) MergeParentDataLine(1, s->ScenarioJctData(i));
    for (int16_t i = 1; i <= s->NumScenarioPipes(); ++i) MergeParentDataLine(2, s->ScenarioPipeData(i));
    auto& j = fullJ[static_cast<std::size_t>(index)];
    auto& p = fullP[static_cast<std::size_t>(index)];
    for (int16_t k = 1; k <= NumParentJcts(); ++k) {
      std::string line = parentJctData_[static_cast<std::size_t>(k)];
      if (services_.Live != nullptr) line = services_.Live->ConvertRecord(1, line, origFileAppNum, origFileVer);
      j.emplace_back(parentJctNumbers_[static_cast<std::size_t>(k)], line);
    }
    for (int16_t k = 1; k <= NumParentPipes(); ++k) {
      std::string line = parentPipeData_[static_cast<std::size_t>(k)];
      if (services_.Live != nullptr) line = services_.Live->ConvertRecord(2, line, origFileAppNum, origFileVer);
      p.emplace_back(parentPipeNumbers_[static_cast<std::size_t>(k)], line);
    }
    for (int16_t c = n; c >= 2; --c)
      if (c != index && Scenario(c)->Parent == s->FullPath) stack.emplace_back(c, index);
  }

  // Lines again as differences from the parents' converted full lines,
  // every scenario before its ancestors.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    CScenario* s = Scenario(*it);
    const int16_t parent = s->Parent.empty() ? int16_t{0} : GetScenarioIndex(s->Parent);
    const auto& own = fullJ[static_cast<std::size_t>(*it)];
    const auto& ownP = fullP[static_cast<std::size_t>(*it)];
    if (parent == 0 || s->DisconnectedFlag()) {
      std::vector<std::string> j, p;
      for (const auto& e : own) j.push_back(e.second);
      for (const auto& e : ownP) p.push_back(e.second);
      s->SetScenarioJctLines(j, j);
      s->SetScenarioPipeLines(p, p);
      continue;
    }
    SetParentData(fullJ[static_cast<std::size_t>(parent)], fullP[static_cast<std::size_t>(parent)]);
    for (int16_t objType = 1; objType <= 2; ++objType) {
      const auto& mine = objType == 1 ? own : ownP;
      std::vector<std::string> lines, full;
      for (const auto& [number, line] : mine) {
        const int16_t slot = FindParentArrayIndex(objType, number);
        if (slot == 0) {
          lines.push_back(line);
          full.push_back(line);
          continue;
        }
        const std::string& pl = objType == 1 ? parentJctData_[static_cast<std::size_t>(slot)]
                                             : parentPipeData_[static_cast<std::size_t>(slot)];
        const std::string delta = objType == 1 ? BuildJctScenarioData(scenario_action::BuildDelta, pl, line, "")
                                               : BuildPipeScenarioData(scenario_action::BuildDelta, pl, line, "");
        if (!delta.empty()) {
          lines.push_back(delta);
          full.push_back(line);
        }
      }
      const int16_t np = objType == 1 ? NumParentJcts() : NumParentPipes();
      for (int16_t slot = 1; slot <= np; ++slot) {
        const int16_t number = objType == 1 ? parentJctNumbers_[static_cast<std::size_t>(slot)]
                                            : parentPipeNumbers_[static_cast<std::size_t>(slot)];
        if (std::any_of(mine.begin(), mine.end(), [number](const auto& e) { return e.first == number; })) continue;
        lines.push_back(MakeDeletionLine(objType, objType == 1 ? parentJctData_[static_cast<std::size_t>(slot)]
                                                               : parentPipeData_[static_cast<std::size_t>(slot)]));
        full.emplace_back();
      }
      if (objType == 1)
        s->SetScenarioJctLines(lines, full);
      else
        s->SetScenarioPipeLines(lines, full);
    }
  }
  return 0;
}

}  // namespace korvi
