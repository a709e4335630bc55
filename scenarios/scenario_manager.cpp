#include "scenarios/scenario_manager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/files/field_reader.h"
#include "common/rawdata/raw_data_manager.h"
#include "common/support/app_context.h"
#include "common/support/messages.h"
#include "common/text/field_encoding.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_record.h"
#include "platform/controls/lists.h"

namespace korvi {

namespace fs = std::filesystem;

namespace {

constexpr int16_t kMaxNameCounter = 32000;  // free-name searches stop here

std::string JoinPath(const std::string& parent, const std::string& name) {
  return parent.empty() ? name : parent + "/" + name;
}

}  // namespace

CScenarioManager::CScenarioManager(ScenarioServices services) : services_(std::move(services)) {
  AddScenario(std::string(kBaseScenarioName), std::string(kBaseScenarioName), "", "", false, false);
  pipeTags_ = std::make_unique<CTagRegister>(*this, 2);
  jctTags_ = std::make_unique<CTagRegister>(*this, 1);
}

CScenarioManager::~CScenarioManager() {
  while (scenarios_.Count() > 0) scenarios_.RemoveShifting(scenarios_.Count());
}

// ================================================================ helpers

std::string CScenarioManager::ModelFolder() const {
  if (services_.App == nullptr || services_.App->ModelFilePath.empty()) return {};
  return fs::path(services_.App->ModelFilePath).parent_path().string();
}

std::string CScenarioManager::ModelFileBaseName() const {
  if (services_.App == nullptr || services_.App->ModelFilePath.empty()) return "Untitled";
  const std::string name = fs::path(services_.App->ModelFilePath).filename().string();
  const auto dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

void CScenarioManager::ShowStatus(const std::string& text) const {
  if (services_.StatusPanel) services_.StatusPanel(text);
}

int CScenarioManager::Message(const std::string& text, int style, const std::string& title) const {
  if (services_.App == nullptr || services_.App->Messages == nullptr) return msg::ResultOk;
  if (services_.App->BatchRunning) {
    ShowMessage(*services_.App, text, style);
    return msg::ResultOk;
  }
  return services_.App->Messages->Box(text, style, title);
}

void CScenarioManager::RemoveAllReferencesOfTag(int16_t tag, int16_t objType, int16_t scenarioIndex) {
  if (services_.RawData != nullptr) services_.RawData->RemoveAllReferencesOfTag(tag, objType, scenarioIndex);
}

// ================================================================== tree

bool CScenarioManager::AddScenario(const std::string& newName, const std::string& newPath,
                                   const std::string& parentPath, const std::string& newNotes, bool disconnected,
                                   bool newBatch) {
  for (std::size_t i = 1; i <= scenarios_.Count(); ++i) {
    if (scenarios_[i]->FullPath == newPath) {
      Message("The scenario name: " + newName + " is already in use.\r\nPlease choose another name",
              msg::Exclamation, "");
      return true;
    }
  }
  auto s = std::make_unique<CScenario>(*this);
  s->Name = newName;
  s->FullPath = newPath;
  s->Parent = parentPath;
  s->Notes = newNotes;
  s->SetDisconnectedFlag(disconnected);
  s->IncludeInBatchFile = newBatch;
  scenarios_.Add(std::move(s));
  return false;
}

CScenario* CScenarioManager::Scenario(int16_t index) {
  return scenarios_.Valid(index) ? scenarios_[static_cast<std::size_t>(index)].get() : nullptr;
}

const CScenario* CScenarioManager::Scenario(int16_t index) const {
  return scenarios_.Valid(index) ? scenarios_[static_cast<std::size_t>(index)].get() : nullptr;
}

void CScenarioManager::SetCurrentPathName(const std::string& path) {
  if (path != currentPath_) previousPath_ = currentPath_;
  currentPath_ = path;
  const int16_t i = GetScenarioIndex(path);
  if (i > 0) currentNumber_ = i;
}

int16_t CScenarioManager::GetScenarioIndex(const std::string& scenarioPathName) const {
  for (std::size_t i = 1; i <= scenarios_.Count(); ++i)
    if (scenarios_[i]->FullPath == scenarioPathName) return static_cast<int16_t>(i);
  return 0;
}

void CScenarioManager::GetScenarioAncestor(int16_t refScenarioIndex, int16_t ancestorPosition,
                                           std::string& ancestorPath, int16_t& ancestorIndex) const {
  ancestorPath.clear();
  ancestorIndex = refScenarioIndex;
  if (ancestorPosition <= 0) return;
  int16_t index = refScenarioIndex;
  std::string path;
  for (int16_t step = 0; step < ancestorPosition; ++step) {
    const CScenario* s = Scenario(index);
    const std::string parent = s != nullptr ? s->Parent : std::string();
    const int16_t parentIndex = TrimSpaces(parent).empty() ? 0 : GetScenarioIndex(parent);
    if (parentIndex == 0) {
      ancestorPath.clear();
      ancestorIndex = 0;
      return;
    }
    path = parent;
    index = parentIndex;
  }
  ancestorPath = path;
  ancestorIndex = index;
}

bool CScenarioManager::IsScenarioADescendantOf(const std::string& scenarioPathName,
                                               const std::string& checkPathName) const {
  if (scenarioPathName == checkPathName) return false;
  int16_t index = GetScenarioIndex(scenarioPathName);
  // A parent chain visits each scenario at most once unless the tree holds
  // a cycle; the bound keeps a damaged tree from looping.
  for (int16_t steps = 0; index > 1 && steps <= NumScenarios(); ++steps) {
    const std::string& parent = Scenario(index)->Parent;
    if (parent == checkPathName) return true;
    index = GetScenarioIndex(parent);
  }
  return false;
}

int16_t CScenarioManager::FindDisconnectTagInName(const std::string& checkName) {
  const auto p = checkName.find(kDisconnectTag);
  if (p == std::string::npos) return 0;
  if (p + kDisconnectTag.size() != checkName.size()) return 0;
  return static_cast<int16_t>(p + 1);
}

bool CScenarioManager::LastScenarioExists() {
  if (NumScenarios() <= 1) return false;
  if (previousPath_.empty() || previousPath_ == "None") return false;
  if (GetScenarioIndex(previousPath_) > 0) return true;
  previousPath_.clear();
  return false;
}

void CScenarioManager::LoadIntoList(ListControl& list, bool fillStyle, int16_t index, int depth) {
  const CScenario* s = Scenario(index);
  if (s == nullptr || depth > NumScenarios()) return;
  list.AddItem(fillStyle ? s->Name : s->FullPath);
  list.SetItemData(list.NewIndex(), index);
  for (int16_t i = 1; i <= NumScenarios(); ++i)
    if (i != index && Scenario(i)->Parent == s->FullPath) LoadIntoList(list, fillStyle, i, depth + 1);
}

void CScenarioManager::LoadScenariosIntoList(ListControl& list, bool fillStyle) {
  list.Clear();
  LoadIntoList(list, fillStyle, 1, 0);
}

void CScenarioManager::ClearAllScenarios() {
  while (scenarios_.Count() > 0) scenarios_.RemoveShifting(scenarios_.Count());
  currentPath_ = "None";
  currentNumber_ = 0;
  InitialScenarioNum = 0;
}

// =============================================================== editing

std::string CScenarioManager::GetUniqueScenarioName(const std::string& checkName, const std::string& parentPath) const {
  const int16_t tag = FindDisconnectTagInName(checkName);
  const std::string head = tag > 0 ? checkName.substr(0, static_cast<std::size_t>(tag - 1)) : checkName;
  const std::string tail = tag > 0 ? std::string(kDisconnectTag) : std::string();
  std::string candidate = head + tail;
  // At most NumScenarios() names can be taken under one parent, so a free
  // name is found within that many counters.
  for (int32_t counter = 2; GetScenarioIndex(JoinPath(parentPath, candidate)) != 0; ++counter) {
    if (counter > NumScenarios() + 2 || counter > kMaxNameCounter) break;
    candidate = head + "(" + std::to_string(counter) + ")" + tail;
  }
  return candidate;
}

int16_t CScenarioManager::CloneScenario(int16_t childScenarioIndex, const std::string& newParentPathName,
                                        bool includeChildren, const std::string& newCloneName) {
  const bool withLines = childScenarioIndex >= 1;
  const int16_t source = withLines ? childScenarioIndex : static_cast<int16_t>(-childScenarioIndex);
  CScenario* src = Scenario(source);
  if (src == nullptr) return 0;
  // A copy with its children placed inside its own subtree would copy
  // itself for ever: refused.
  if (includeChildren &&
      (newParentPathName == src->FullPath || IsScenarioADescendantOf(newParentPathName, src->FullPath))) {
    return 0;
  }
  const std::string baseName = withLines ? src->Name : newCloneName;
  const std::string name = GetUniqueScenarioName(baseName, newParentPathName);
  const std::string path = JoinPath(newParentPathName, name);
  if (services_.Live) services_.Live->SetHourglass(true);
  if (AddScenario(name, path, newParentPathName, "", false, false) || GetScenarioIndex(path) == 0) {
    if (services_.App && services_.App->Messages) services_.App->Messages->SetDefaultPointer();
    if (services_.Live) services_.Live->SetHourglass(false);
    return 0;
  }
  const int16_t copy = GetScenarioIndex(path);
  src = Scenario(source);
  const std::string sourcePath = src->FullPath;
  Scenario(copy)->CopyMeFrom(*src, withLines);
  Scenario(copy)->CopyArchiveDataFrom(source);
  SetRawDataRefForScenarios(copy);
  if (includeChildren) {
    const int16_t countAtStart = NumScenarios();
    for (int16_t i = 1; i <= countAtStart; ++i) {
      if (Scenario(i)->Parent == sourcePath) CloneScenario(i, path, true, "");
    }
  }
  if (services_.Live) services_.Live->SetHourglass(false);
  return GetScenarioIndex(path);
}

void CScenarioManager::UpdateCurrentScenarioPath(const std::string& oldPath, const std::string& newPath,
                                                 bool fromForm) {
  if (oldPath != currentPath_) return;
  if (services_.Live) services_.Live->FollowScenarioPath(oldPath, newPath);
  SetCurrentPathName(newPath);
  if (fromForm) {
    if (OnCurrentPathShown) OnCurrentPathShown(newPath);
    ShowStatus("Scenario: " + newPath);
  }
}

void CScenarioManager::RepathChildScenarios(const std::string& oldParentPath, const std::string& newParentPath,
                                            bool fromForm) {
  for (int16_t i = 1; i <= NumScenarios(); ++i) {
    CScenario* s = Scenario(i);
    if (s->Parent != oldParentPath || s->FullPath == newParentPath) continue;
    const std::string oldPath = s->FullPath;
    const std::string newPath = JoinPath(newParentPath, s->Name);
    s->Parent = newParentPath;
    UpdateCurrentScenarioPath(oldPath, newPath, fromForm);
    RepathChildScenarios(oldPath, newPath, fromForm);
    jctTags_->ChangeScenarioName(oldPath, newPath);
    pipeTags_->ChangeScenarioName(oldPath, newPath);
    if (services_.Annotations) services_.Annotations->ChangeScenarioName(oldPath, newPath);
    s->FullPath = newPath;
  }
}

bool CScenarioManager::RenameScenario(int16_t index, const std::string& newName, bool calledFromScenarioManagerForm,
                                      bool forceRename) {
  CScenario* s = Scenario(index);
  if (s == nullptr) return true;
  if (!forceRename && (newName.empty() || newName == s->Name)) return true;
  // The separator would split the path: refused in every rename path.
  if (newName.find('/') != std::string::npos) {
    Message("The name cannot contain any of the following characters: /", msg::Exclamation, "");
    return true;
  }
  std::string name = newName;
  if (s->DisconnectedFlag() && FindDisconnectTagInName(name) == 0) name += kDisconnectTag;
  const std::string stepTwoName = name;
  const std::string oldPath = s->FullPath;
  if (forceRename) {
    // The scenario's own path does not count as taken.
    s->FullPath.clear();
    name = GetUniqueScenarioName(name, s->Parent);
    s->FullPath = oldPath;
  }
  const std::string newPath = JoinPath(s->Parent, name);
  if (!forceRename && GetScenarioIndex(newPath) != 0) {
    Message("The scenario name: " + stepTwoName + " is already in use.\r\nPlease choose another name",
            msg::Exclamation, "");
    return true;
  }
  s->Name = name;
  s->FullPath = newPath;
  if (oldPath == newPath) return false;
  UpdateCurrentScenarioPath(oldPath, newPath, calledFromScenarioManagerForm);
  RepathChildScenarios(oldPath, newPath, calledFromScenarioManagerForm);
  jctTags_->ChangeScenarioName(oldPath, newPath);
  pipeTags_->ChangeScenarioName(oldPath, newPath);
  if (services_.Annotations) services_.Annotations->ChangeScenarioName(oldPath, newPath);
  return false;
}

void CScenarioManager::DeleteScenario(const std::string& scenarioPathName) {
  const int16_t index = GetScenarioIndex(scenarioPathName);
  if (index == 0) return;
  pipeTags_->RemoveAllTagsForScenario(scenarioPathName);
  jctTags_->RemoveAllTagsForScenario(scenarioPathName);
  if (services_.Annotations) services_.Annotations->RemoveAllReferenceToScenario(scenarioPathName);
  scenarios_.RemoveShifting(static_cast<std::size_t>(index));
  if (services_.RawData) services_.RawData->DeleteAndShiftScenarioReferences(index);
  UpdateScenarioOutputOrder();
  // The current number keeps naming the current scenario while it exists.
  const int16_t current = GetScenarioIndex(currentPath_);
  if (current > 0) currentNumber_ = current;
}

void CScenarioManager::PromoteChild(int16_t childScenarioIndex, bool calledFromScenarioManagerForm) {
  std::string grandPath;
  int16_t grandIndex = 0;
  GetScenarioAncestor(childScenarioIndex, 2, grandPath, grandIndex);
  if (grandIndex == 0) return;
  if (services_.Live) services_.Live->SetHourglass(true);
  ResetDataAsChildOf(childScenarioIndex, grandIndex, calledFromScenarioManagerForm);
  if (services_.Live) services_.Live->SetHourglass(false);
}

void CScenarioManager::ResetDataAsChildOf(int16_t scenarioIndex, int16_t newParentIndex,
                                          bool calledFromScenarioManagerForm) {
  CScenario* s = Scenario(scenarioIndex);
  CScenario* p = Scenario(newParentIndex);
  if (s == nullptr || p == nullptr) return;
  // The scenario's settings stay what they are under the new parent.
  if (services_.Program != nullptr) s->Store.PrepareRebase();
  // The scenario's own effective lines: its parent data with its lines.
  BuildParentData(scenarioIndex, true);
  std::vector<std::pair<int16_t, std::string>> ownJ, ownP;
  for (int16_t i = 1; i <= NumParentJcts(); ++i) ownJ.emplace_back(parentJctNumbers_[i], parentJctData_[i]);
  for (int16_t i = 1; i <= NumParentPipes(); ++i) ownP.emplace_back(parentPipeNumbers_[i], parentPipeData_[i]);
  BuildParentData(newParentIndex, true);
  auto derive = [this](int16_t objType, const std::vector<std::pair<int16_t, std::string>>& own) {
    std::vector<std::string> lines;
    std::vector<std::string> full;
    for (const auto& [number, line] : own) {
      const int16_t slot = FindParentArrayIndex(objType, number);
      if (slot == 0) {
        lines.push_back(line);
        full.push_back(line);
        continue;
      }
      const std::string& parent = objType == 1 ? parentJctData_[slot] : parentPipeData_[slot];
      const std::string delta = objType == 1 ? BuildJctScenarioData(scenario_action::BuildDelta, parent, line, "")
                                             : BuildPipeScenarioData(scenario_action::BuildDelta, parent, line, "");
      if (!delta.empty()) {
        lines.push_back(delta);
        full.push_back(line);
      }
    }
    const int16_t n = objType == 1 ? NumParentJcts() : NumParentPipes();
    for (int16_t slot = 1; slot <= n; ++slot) {
      const int16_t number = objType == 1 ? parentJctNumbers_[slot] : parentPipeNumbers_[slot];
      const bool kept = std::any_of(own.begin(), own.end(), [number](const auto& e) { return e.first == number; });
      if (kept) continue;
      const std::string& parent = objType == 1 ? parentJctData_[slot] : parentPipeData_[slot];
      lines.push_back(MakeDeletionLine(objType, parent));
      full.emplace_back();
    }
    return std::make_pair(lines, full);
  };
  if (!s->DisconnectedFlag()) {
    auto [jl, jf] = derive(1, ownJ);
    auto [pl, pf] = derive(2, ownP);
    s->SetScenarioJctLines(std::move(jl), std::move(jf));
    s->SetScenarioPipeLines(std::move(pl), std::move(pf));
  }
  s->Parent = p->FullPath;
  RenameScenario(scenarioIndex, s->Name, calledFromScenarioManagerForm, true);
  if (services_.Program != nullptr) s->Store.FinishRebase();
}

void CScenarioManager::SwitchScenarioOrder(int16_t scenario1Index, int16_t scenario2Index) {
  if (!scenarios_.Valid(scenario1Index) || !scenarios_.Valid(scenario2Index)) return;
  std::swap(scenarios_[static_cast<std::size_t>(scenario1Index)], scenarios_[static_cast<std::size_t>(scenario2Index)]);
  const std::string path1 = Scenario(scenario1Index)->FullPath;
  const std::string path2 = Scenario(scenario2Index)->FullPath;
  if (previousPath_ == path1)
    previousPath_ = path2;
  else if (previousPath_ == path2)
    previousPath_ = path1;
  const int16_t current = GetScenarioIndex(currentPath_);
  if (current > 0) currentNumber_ = current;
}

void CScenarioManager::ChangeChildrenTags(int16_t objType, const std::string& scenarioPathName, int16_t oldTag,
                                          int16_t newTag, const std::string& objName, int16_t jctType) {
  for (int16_t i = 1; i <= NumScenarios(); ++i) {
    CScenario* s = Scenario(i);
    if (IsScenarioADescendantOf(s->FullPath, scenarioPathName))
      s->ChangeScenarioJctPipe(objType, oldTag, newTag, objName, jctType);
  }
}

void CScenarioManager::RemoveChildrenTags(int16_t objType, const std::string& scenarioPathName, int16_t objTag) {
  for (int16_t i = 1; i <= NumScenarios(); ++i) {
    CScenario* s = Scenario(i);
    if (!IsScenarioADescendantOf(s->FullPath, scenarioPathName)) continue;
    int16_t type = objType;
    int16_t tag = objTag;
    s->RemoveScenarioJctPipe(type, tag);
  }
}

void CScenarioManager::RegisterScenarioTags(int16_t scenarioIndex, int16_t objType,
                                            const std::vector<ScenarioTagEntry>& inherited) {
  CScenario* s = Scenario(scenarioIndex);
  if (s == nullptr) return;
  std::vector<int16_t> deleted;
  std::vector<ScenarioTagEntry> list;
  const int16_t n = objType == 1 ? s->NumScenarioJcts() : s->NumScenarioPipes();
  for (int16_t i = 1; i <= n; ++i) {
    const std::string line = objType == 1 ? s->ScenarioJctData(i) : s->ScenarioPipeData(i);
    const int16_t number = GetNumberFromDataLine(objType, line);
    if (line.compare(0, 7, "DELETED") == 0) {
      deleted.push_back(number);
      continue;
    }
    ScenarioTagEntry e;
    e.Number = number;
    e.Name = GetNameFromDataLine(objType, line);
    if (objType == 1) e.JctType = TextToInteger(line, true);
    list.push_back(e);
  }
  for (const ScenarioTagEntry& e : inherited)
    if (std::find(deleted.begin(), deleted.end(), e.Number) == deleted.end()) list.push_back(e);
  CTagRegister* reg = objType == 1 ? jctTags_.get() : pipeTags_.get();
  for (const ScenarioTagEntry& e : list) reg->AddTag(e.Number, s->FullPath, objType == 1 ? e.JctType : 0);
  for (const ScenarioTagEntry& e : list) s->AddTagNameToList(objType, e.Number, e.Name, e.JctType);
  const std::string path = s->FullPath;
  const std::string name = s->Name;
  for (int16_t i = 1; i <= NumScenarios(); ++i) {
    const CScenario* c = Scenario(i);
    if (i != scenarioIndex && c->Parent == path && c->Name != c->Parent) RegisterScenarioTags(i, objType, list);
  }
  (void)name;
}

// ================================================================ output list

void CScenarioManager::AddOutputScenario(int16_t scenIndex, int32_t scenColor, bool clearFirst) {
  if (clearFirst) {
    msOrder_.Resize(0);
    for (int16_t i = 1; i <= NumScenarios(); ++i) Scenario(i)->OutputDisplayOrder = 0;
  }
  if (scenIndex < 1 || scenIndex > NumScenarios()) return;
  msOrder_.Add(scenIndex);
  msErrors_.Resize(msOrder_.Count());
  Scenario(scenIndex)->OutputDisplayOrder = static_cast<int16_t>(msOrder_.Count());
  Scenario(scenIndex)->OutputDisplayColor = scenColor;
}

void CScenarioManager::UpdateScenarioOutputOrder() {
  std::vector<int16_t> w(static_cast<std::size_t>(NumScenarios()) + 1, 0);
  int16_t maxOrder = 0;
  for (int16_t i = 1; i <= NumScenarios(); ++i) {
    CScenario* s = Scenario(i);
    const int16_t o = s->OutputDisplayOrder;
    if (o < 1) {
      s->OutputDisplayOrder = 0;
      continue;
    }
    if (static_cast<std::size_t>(o) >= w.size()) w.resize(static_cast<std::size_t>(o) + 1, 0);
    if (w[static_cast<std::size_t>(o)] == 0) w[static_cast<std::size_t>(o)] = i;
    if (o > maxOrder) maxOrder = o;
  }
  int16_t last = 0;
  for (int16_t o = 1; o <= maxOrder; ++o) {
    if (w[static_cast<std::size_t>(o)] != 0) {
      last = o;
      continue;
    }
    for (int16_t j = static_cast<int16_t>(o + 1); j <= maxOrder; ++j) {
      if (w[static_cast<std::size_t>(j)] == 0) continue;
      w[static_cast<std::size_t>(o)] = w[static_cast<std::size_t>(j)];
      Scenario(w[static_cast<std::size_t>(o)])->OutputDisplayOrder = o;
      last = o;
      w[static_cast<std::size_t>(j)] = 0;
      break;
    }
  }
  msOrder_.Resize(static_cast<std::size_t>(last));
  msErrors_.Resize(0);
  msErrors_.Resize(static_cast<std::size_t>(last));
  for (int16_t k = 1; k <= last; ++k) msOrder_[static_cast<std::size_t>(k)] = w[static_cast<std::size_t>(k)];
}

int16_t CScenarioManager::GetMSOutputScenarioOrderNumber(int16_t localScenarioIndex) const {
  for (std::size_t k = 1; k <= msOrder_.Count(); ++k)
    if (msOrder_[k] == localScenarioIndex) return static_cast<int16_t>(k);
  return 0;
}

int16_t CScenarioManager::MSOutputScenarioIndex(int16_t orderIndex) const {
  return msOrder_.Valid(orderIndex) ? msOrder_[static_cast<std::size_t>(orderIndex)] : 0;
}

int32_t CScenarioManager::MSOutputScenarioColor(int16_t orderIndex) const {
  const CScenario* s = Scenario(MSOutputScenarioIndex(orderIndex));
  return s != nullptr ? s->OutputDisplayColor : 0xFFFFFF;
}

std::string CScenarioManager::MSOutputScenarioName(int16_t orderIndex, bool returnFullPath) const {
  const CScenario* s = Scenario(MSOutputScenarioIndex(orderIndex));
  if (s == nullptr) return {};
  return returnFullPath ? s->FullPath : s->Name;
}

int32_t CScenarioManager::MSOutputScenarioError(int16_t orderIndex) const {
  return msErrors_.Valid(orderIndex) ? msErrors_[static_cast<std::size_t>(orderIndex)] : 0;
}

void CScenarioManager::SetMSOutputScenarioError(int16_t orderIndex, int32_t code) {
  if (orderIndex >= 1 && orderIndex <= NumMSOutputScenarios()) {
    if (msErrors_.Count() < msOrder_.Count()) msErrors_.Resize(msOrder_.Count());
    msErrors_[static_cast<std::size_t>(orderIndex)] = code;
  }
}

std::string CScenarioManager::GetNextVOzirFileName(int16_t scenarioIndex) {
  CScenario* s = Scenario(scenarioIndex);
  if (s == nullptr) return {};
  std::string name;
  // Bounded: a folder cannot hold more files than this search tries.
  for (int32_t tries = 0; tries < 100000; ++tries) {
    name = ModelFileBaseName() + "_" + std::to_string(NextVOzirFileID) + ".kbc";
    s->SetVOzirOutputFileName(name);
    ++NextVOzirFileID;
    std::error_code ec;
    if (!fs::exists(s->VOzirOutputFileNameFullPath(), ec)) break;
  }
  return name;
}

void CScenarioManager::ClearDuplicateOutFiles() {
  auto upper = [](std::string t) {
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t;
  };
  for (int16_t i = 1; i <= NumScenarios(); ++i) {
    CScenario* s = Scenario(i);
    if (s->TransientOutputFileName().empty()) continue;
    const std::string name = upper(s->TransientOutputFileName());
    bool shared = false;
    for (int16_t j = static_cast<int16_t>(i + 1); j <= NumScenarios(); ++j) {
      if (upper(Scenario(j)->TransientOutputFileName()) == name) {
        Scenario(j)->SetTransientOutputFileName("");
        shared = true;
      }
    }
    if (shared) {
      std::error_code ec;
      const std::string full = s->TransientOutputFileNameFullPath();
      if (!full.empty()) fs::remove(full, ec);
      s->SetTransientOutputFileName("");
    }
  }
}

void CScenarioManager::DeleteAllUnSavedOutFiles() {
  for (int16_t i = 1; i <= NumScenarios(); ++i) {
    const CScenario* s = Scenario(i);
    const std::string full = s->TransientOutputFileNameFullPath();
    if (s->ScenarioDataSavedFlag || full.empty()) continue;
    std::error_code ec;
    fs::remove(full, ec);
  }
}

void CScenarioManager::ClearCurrentArchive(bool resetOptFlag, bool clearChildren) {
  CScenario* current = Scenario(currentNumber_);
  if (currentNumber_ < 1 || current == nullptr) return;
  current->ClearAllArchives(resetOptFlag);
  if (!clearChildren) return;
  for (int16_t i = 1; i <= NumScenarios(); ++i)
    if (IsScenarioADescendantOf(Scenario(i)->FullPath, current->FullPath)) Scenario(i)->ClearAllArchives(resetOptFlag);
}

void CScenarioManager::ClearBatchFlag() {
  for (int16_t i = 1; i <= NumScenarios(); ++i) Scenario(i)->IncludeInBatchFile = false;
}

int16_t CScenarioManager::SelectedScenarios(int16_t index) const {
  if (index < 1 || index > NumberOfSelectedScenarios()) return 0;
  return selected_[static_cast<std::size_t>(index - 1)];
}

void CScenarioManager::ChangeJctDeltaTags(int16_t oldTagValue, int16_t newTagValue) {
  for (int16_t i = 1; i <= NumScenarios(); ++i) {
    if (ChangeJctDeltaTagsOf)
      ChangeJctDeltaTagsOf(*Scenario(i), oldTagValue, newTagValue);
    else
      Scenario(i)->Store.ChangeJctDeltaTags(oldTagValue, newTagValue);
  }
}

}  // namespace korvi
