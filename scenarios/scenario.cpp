#include "scenarios/scenario.h"

#include <filesystem>

#include "common/files/keyed_reader.h"
#include "common/files/text_file.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "model/junctions/jct_record.h"
#include "scenarios/scenario_manager.h"

namespace korvi {

namespace fs = std::filesystem;

namespace {

const char* const kGeneralBase[ScenarioGeneralData::kSectionCount] = {
    "[DATABASE CONNECTIONS]", "[SETTINGS]",             "[FLUID DATA]",    "[OUTPUT PREFERENCES]",
    "[VISUAL PREFERENCES]",   "[OPTIMIZATION CONTROL]", "[COST SETTINGS]", "[GSC CONTROL]",
    ScenarioStore::kTransientHeader};

std::vector<std::string> ToVector(const OneBased<std::string>& a) {
  std::vector<std::string> v;
  for (std::size_t i = 1; i <= a.Count(); ++i) v.push_back(a[i]);
  return v;
}

void Assign(OneBased<std::string>& a, const std::vector<std::string>& v) {
  a.Resize(0);
  for (const std::string& s : v) a.Add(s);
}

bool IsDeletionLine(const std::string& line) { return line.compare(0, 7, "DELETED") == 0; }

// Reads body lines up to the next line that begins with "[" (the file is
// left at that line) or the end; trailing empty lines are dropped.
std::vector<std::string> ReadBody(TextInputFile& file) {
  std::vector<std::string> lines;
  while (!file.AtEnd()) {
    const int64_t at = file.Position();
    std::string line = file.ReadLine();
    if (!line.empty() && line[0] == '[') {
      file.Seek(at);
      break;
    }
    lines.push_back(std::move(line));
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

}  // namespace

std::string GeneralSectionBaseHeader(int kind) { return kGeneralBase[kind]; }

std::string GeneralSectionHeader(int kind, int16_t number, const std::string& name) {
  if (number == 1) return kGeneralBase[kind];
  std::string prefix = kind == 3 ? std::string("[OUTPUT") : std::string(kGeneralBase[kind]);
  if (kind != 3) prefix.pop_back();
  return prefix + " -- SCENARIO #" + std::to_string(number) + " -- " + name + "]";
}

std::string NumberedHeader(const std::string& prefix, int16_t number, const std::string& name) {
  return prefix + std::to_string(number) + " -- " + name + "]";
}

std::string MakeDeletionLine(int16_t objType, const std::string& parentLine) {
  // Junction: "DELETED,type,number,name"; pipe: "DELETED,number,name".
  const std::size_t c1 = parentLine.find(',');
  if (c1 == std::string::npos) return "DELETED," + parentLine;
  if (objType == 2) {
    const std::size_t c2 = parentLine.find(',', c1 + 1);
    return "DELETED," + parentLine.substr(0, c2);
  }
  const std::size_t c2 = parentLine.find(',', c1 + 1);
  if (c2 == std::string::npos) return "DELETED," + parentLine;
  return "DELETED," + parentLine.substr(0, c2) + "," + GetNameFromDataLine(1, parentLine);
}

// ================================================================ flags

void CScenario::SetDisconnectedFlag(bool value) {
  if (value == disconnected_) return;
  disconnected_ = value;
  if (value) Store.OnDisconnected();
  if (!value) {
    // The name loses its mark through a forced rename.
    const int16_t tag = CScenarioManager::FindDisconnectTagInName(Name);
    const int16_t index = tree_->GetScenarioIndex(FullPath);
    if (tag > 0 && index > 0) tree_->RenameScenario(index, Name.substr(0, static_cast<std::size_t>(tag - 1)), false, true);
  }
}

void CScenario::SetTransientOutputFileName(const std::string& name) { transientName_ = name; }

std::string CScenario::TransientOutputFileNameFullPath() const {
  if (transientName_.empty()) return {};
  return (fs::path(tree_->ModelFolder()) / transientName_).string();
}

void CScenario::SetVOzirOutputFileName(const std::string& name) { vozirName_ = name; }

std::string CScenario::VOzirOutputFileNameFullPath() const {
  if (IsNotSpecified(vozirName_)) return {};
  return (fs::path(tree_->ModelFolder()) / vozirName_).string();
}

// ================================================================ lines

std::string CScenario::ScenarioJctData(int16_t index, bool full) const {
  const auto& a = full ? jctFull_ : jctLines_;
  return a.Valid(index) ? a[static_cast<std::size_t>(index)] : std::string();
}

std::string CScenario::ScenarioPipeData(int16_t index, bool full) const {
  const auto& a = full ? pipeFull_ : pipeLines_;
  return a.Valid(index) ? a[static_cast<std::size_t>(index)] : std::string();
}

void CScenario::SetScenarioJctLines(std::vector<std::string> lines, std::vector<std::string> fullLines) {
  fullLines.resize(lines.size());
  Assign(jctLines_, lines);
  Assign(jctFull_, fullLines);
}

void CScenario::SetScenarioPipeLines(std::vector<std::string> lines, std::vector<std::string> fullLines) {
  fullLines.resize(lines.size());
  Assign(pipeLines_, lines);
  Assign(pipeFull_, fullLines);
}

int16_t CScenario::FindScenarioArrayIndex(int16_t objType, int16_t objTag, int16_t arrayType) const {
  (void)arrayType;
  const auto& a = objType == 1 ? jctLines_ : pipeLines_;
  for (std::size_t i = 1; i <= a.Count(); ++i)
    if (GetNumberFromDataLine(objType, a[i]) == objTag) return static_cast<int16_t>(i);
  return 0;
}

void CScenario::RemoveScenarioJctPipe(int16_t& objType, int16_t& objNumber) {
  const int16_t i = FindScenarioArrayIndex(objType, objNumber);
  if (i > 0) {
    auto& a = objType == 1 ? jctLines_ : pipeLines_;
    auto& f = objType == 1 ? jctFull_ : pipeFull_;
    a.RemoveByMovingLast(static_cast<std::size_t>(i));
    f.RemoveByMovingLast(static_cast<std::size_t>(i));
  }
  auto& tags = objType == 1 ? jctTags_ : pipeTags_;
  for (std::size_t k = 1; k <= tags.Count(); ++k) {
    if (tags[k].Number == objNumber) {
      tags.RemoveByMovingLast(k);
      break;
    }
  }
}

namespace {

// The line with its object number field replaced.
std::string Renumbered(int16_t objType, const std::string& line, int16_t newTag) {
  const bool deleted = line.compare(0, 7, "DELETED") == 0;
  std::size_t start = deleted ? 8 : 0;
  if (objType == 1) {
    const std::size_t c = line.find(',', start);
    if (c == std::string::npos) return line;
    start = c + 1;
  }
  std::size_t end = line.find(',', start);
  if (end == std::string::npos) end = line.size();
  return line.substr(0, start) + std::to_string(newTag) + line.substr(end);
}

}  // namespace

void CScenario::ChangeScenarioJctPipe(int16_t objType, int16_t oldTag, int16_t newTag, const std::string& objName,
                                      int16_t jctType) {
  const int16_t i = FindScenarioArrayIndex(objType, oldTag);
  if (i > 0) {
    auto& a = objType == 1 ? jctLines_ : pipeLines_;
    auto& f = objType == 1 ? jctFull_ : pipeFull_;
    a[static_cast<std::size_t>(i)] = Renumbered(objType, a[static_cast<std::size_t>(i)], newTag);
    if (!f[static_cast<std::size_t>(i)].empty())
      f[static_cast<std::size_t>(i)] = Renumbered(objType, f[static_cast<std::size_t>(i)], newTag);
  }
  auto& tags = objType == 1 ? jctTags_ : pipeTags_;
  for (std::size_t k = 1; k <= tags.Count(); ++k) {
    if (tags[k].Number == oldTag && oldTag != 0) {
      tags[k].Number = newTag;
      return;
    }
  }
  if (oldTag == 0) AddTagNameToList(objType, newTag, objName, jctType);
}

// ================================================================ tag list

void CScenario::AddTagNameToList(int16_t objType, int16_t number, const std::string& name, int16_t jctType) {
  (objType == 1 ? jctTags_ : pipeTags_).Add(ScenarioTagEntry{number, name, jctType});
}

void CScenario::ClearTagList(int16_t objType) { (objType == 1 ? jctTags_ : pipeTags_).Resize(0); }

std::string CScenario::GetJctTagAndName(int16_t jctIndex, int16_t part) const {
  if (!jctTags_.Valid(jctIndex)) return {};
  const ScenarioTagEntry& e = jctTags_[static_cast<std::size_t>(jctIndex)];
  switch (part) {
    case 1: return std::to_string(e.Number);
    case 2: return e.Name;
    case 3: return std::to_string(e.JctType);
    default: return e.Name.empty() ? std::to_string(e.Number) : std::to_string(e.Number) + "  (" + e.Name + ")";
  }
}

std::string CScenario::GetPipeTagAndName(int16_t pipeIndex, int16_t part) const {
  if (!pipeTags_.Valid(pipeIndex)) return {};
  const ScenarioTagEntry& e = pipeTags_[static_cast<std::size_t>(pipeIndex)];
  switch (part) {
    case 1: return std::to_string(e.Number);
    case 2: return e.Name;
    default: return e.Name.empty() ? std::to_string(e.Number) : std::to_string(e.Number) + "  (" + e.Name + ")";
  }
}

// ================================================================ archives

void CScenario::ClearAllArchives(bool resetOptFlag) {
  (void)resetOptFlag;
  ClearArchiveInMemory();
  const std::string full = TransientOutputFileNameFullPath();
  std::error_code ec;
  if (!full.empty() && fs::exists(full, ec)) {
    fs::remove(full, ec);
    transientName_.clear();
  }
}

void CScenario::CopyArchiveDataFrom(int16_t scenarioIndex) {
  const CScenario* other = tree_->Scenario(scenarioIndex);
  if (other == nullptr || other == this) return;
  ClearAllArchives(true);
  Store.Archive.CopyFrom(other->Store.Archive);
  // The copy gets an extended-time results file of its own.
  transientName_.clear();
  transientName_ = tree_->GetNextTransientOutputFileName();
  const std::string from = other->TransientOutputFileNameFullPath();
  std::error_code ec;
  if (!transientName_.empty() && !from.empty() && fs::is_regular_file(from, ec))
    fs::copy_file(from, TransientOutputFileNameFullPath(), fs::copy_options::overwrite_existing, ec);
}

// ================================================================ copying

void CScenario::CopyMeFrom(const CScenario& other, bool withLines) {
  Notes = other.Notes;
  General = other.General;
  // The store's sections hold the other scenario's effective settings as
  // differences from this scenario's own parent.  (Only the cached record
  // copies of the other scenario are refreshed.)
  if (tree_->Services().Program != nullptr) Store.CopySettingsFrom(const_cast<CScenario&>(other).Store);
  if (withLines) {
    jctLines_ = other.jctLines_;
    pipeLines_ = other.pipeLines_;
    jctFull_ = other.jctFull_;
    pipeFull_ = other.pipeFull_;
  }
  tree_->PipeTagRegister()->DuplicateScenarioTags(other.FullPath, FullPath);
  tree_->JunctionTagRegister()->DuplicateScenarioTags(other.FullPath, FullPath);
  jctTags_ = other.jctTags_;
  pipeTags_ = other.pipeTags_;
}

std::string CScenario::LoadScenario(bool doObjects) {
  ScenarioLiveModel* live = tree_->Services().Live;
  if (live == nullptr && tree_->Services().Program == nullptr) return {};
  // A load that fails puts the previous settings back and leaves no half
  // built objects behind; the tree then loads a whole scenario again.
  Store.BeginLoad();
  std::string failure;
  try {
    failure = LoadScenarioSteps(doObjects);
  } catch (...) {
    Store.RollBack();
    if (doObjects && live != nullptr) live->ClearWorkspaceModel();
    throw;
  }
  if (!failure.empty()) {
    Store.RollBack();
    if (doObjects && live != nullptr) live->ClearWorkspaceModel();
  }
  return failure;
}

std::string CScenario::LoadScenarioSteps(bool doObjects) {
  ScenarioLiveModel* live = tree_->Services().Live;
  std::string failure =
      tree_->Services().Program != nullptr ? Store.LoadSettings() : live->LoadGeneralData(General);
  if (!failure.empty()) return failure;
  if (!doObjects || live == nullptr) {
    // The managers' object indices are refreshed whether or not the
    // objects were rebuilt.
    if (ScenarioProgram* program = tree_->Services().Program) program->SetObjectIndices();
    return {};
  }
  // The parent data describes this scenario's parent.  Every parent object
  // merges this scenario's line, or goes when deleted here; lines of
  // numbers the parent lacks are the full lines of added objects.
  for (int16_t objType = 1; objType <= 2; ++objType) {
    const int16_t nParent = objType == 1 ? tree_->NumParentJcts() : tree_->NumParentPipes();
    const auto& own = objType == 1 ? jctLines_ : pipeLines_;
    auto& full = objType == 1 ? jctFull_ : pipeFull_;
    std::vector<bool> used(own.Count() + 1, false);
    for (int16_t slot = 1; slot <= nParent; ++slot) {
      int16_t number = 0;
      std::string parentLine;
      if (objType == 1)
        tree_->GetParentJctInfo(slot, number, parentLine);
      else
        tree_->GetParentPipeInfo(slot, number, parentLine);
      const int16_t mine = FindScenarioArrayIndex(objType, number);
      std::string line = parentLine;
      if (mine > 0) {
        used[static_cast<std::size_t>(mine)] = true;
        const std::string& stored = own[static_cast<std::size_t>(mine)];
        if (IsDeletionLine(stored)) continue;
        line = objType == 1 ? tree_->BuildJctScenarioData(1, parentLine, stored, "")
                            : tree_->BuildPipeScenarioData(1, parentLine, stored, "");
        full[static_cast<std::size_t>(mine)] = line;
      }
      failure = objType == 1 ? live->AddJunctionFromRecord(line) : live->AddPipeFromRecord(line);
      if (!failure.empty()) return failure;
    }
    for (std::size_t i = 1; i <= own.Count(); ++i) {
      if (used[i] || IsDeletionLine(own[i])) continue;
      full[i] = own[i];
      failure = objType == 1 ? live->AddJunctionFromRecord(own[i]) : live->AddPipeFromRecord(own[i]);
      if (!failure.empty()) return failure;
    }
  }
  return Store.RunLoadChecks();
}

void CScenario::UpdateScenario(bool doObjects) {
  ScenarioLiveModel* live = tree_->Services().Live;
  if (tree_->Services().Program != nullptr)
    Store.CaptureSettings();
  else if (live != nullptr)
    live->CaptureGeneralData(General);
  if (live == nullptr) return;
  if (!doObjects) return;
  const bool fullLines = disconnected_ || tree_->GetScenarioIndex(FullPath) == 1 || Parent.empty();
  for (int16_t objType = 1; objType <= 2; ++objType) {
    std::vector<std::string> lines, full;
    std::vector<int16_t> liveNumbers;
    const int16_t n = objType == 1 ? live->JunctionCount() : live->PipeCount();
    ClearTagList(objType);
    for (int16_t i = 1; i <= n; ++i) {
      const std::string record = objType == 1 ? live->JunctionRecord(i) : live->PipeRecord(i);
      const int16_t number = GetNumberFromDataLine(objType, record);
      liveNumbers.push_back(number);
      AddTagNameToList(objType, number, GetNameFromDataLine(objType, record),
                       objType == 1 ? TextToInteger(record, true) : int16_t{0});
      const int16_t slot = fullLines ? int16_t{0} : tree_->FindParentArrayIndex(objType, number);
      if (slot == 0) {
        lines.push_back(record);
        full.push_back(record);
        continue;
      }
      int16_t tag = 0;
      std::string parentLine;
      if (objType == 1)
        tree_->GetParentJctInfo(slot, tag, parentLine);
      else
        tree_->GetParentPipeInfo(slot, tag, parentLine);
      const std::string delta = objType == 1 ? tree_->BuildJctScenarioData(2, parentLine, record, "")
                                             : tree_->BuildPipeScenarioData(2, parentLine, record, "");
      if (!delta.empty()) {
        lines.push_back(delta);
        full.push_back(record);
      }
    }
    if (!fullLines) {
      const int16_t nParent = objType == 1 ? tree_->NumParentJcts() : tree_->NumParentPipes();
      for (int16_t slot = 1; slot <= nParent; ++slot) {
        int16_t number = 0;
        std::string parentLine;
        if (objType == 1)
          tree_->GetParentJctInfo(slot, number, parentLine);
        else
          tree_->GetParentPipeInfo(slot, number, parentLine);
        if (std::find(liveNumbers.begin(), liveNumbers.end(), number) != liveNumbers.end()) continue;
        lines.push_back(MakeDeletionLine(objType, parentLine));
        full.emplace_back();
      }
    }
    if (objType == 1)
      SetScenarioJctLines(std::move(lines), std::move(full));
    else
      SetScenarioPipeLines(std::move(lines), std::move(full));
  }
}

void CScenario::GetDataToWriteToFile(bool reset, bool setAllData) {
  if (reset) {
    if (!linesSetAside_) return;
    Assign(jctLines_, savedJctLines_);
    Assign(pipeLines_, savedPipeLines_);
    linesSetAside_ = false;
    return;
  }
  savedJctLines_ = ToVector(jctLines_);
  savedPipeLines_ = ToVector(pipeLines_);
  linesSetAside_ = true;
  const int16_t index = tree_->GetScenarioIndex(FullPath);
  tree_->BuildParentData(index, true);
  std::vector<std::string> j, p;
  for (int16_t i = 1; i <= tree_->NumParentJcts(); ++i) {
    int16_t tag = 0;
    std::string line;
    tree_->GetParentJctInfo(i, tag, line);
    j.push_back(line);
  }
  for (int16_t i = 1; i <= tree_->NumParentPipes(); ++i) {
    int16_t tag = 0;
    std::string line;
    tree_->GetParentPipeInfo(i, tag, line);
    p.push_back(line);
  }
  SetScenarioJctLines(j, j);
  SetScenarioPipeLines(p, p);
  if (setAllData) {
    ClearTagList(1);
    ClearTagList(2);
    for (const std::string& l : j)
      AddTagNameToList(1, GetNumberFromDataLine(1, l), GetNameFromDataLine(1, l), TextToInteger(l, true));
    for (const std::string& l : p) AddTagNameToList(2, GetNumberFromDataLine(2, l), GetNameFromDataLine(2, l), 0);
  }
}

// ================================================================ model file

void CScenario::WriteGeneralSection(ScenarioFileOut& out, int kind, int16_t scenarioNumber) const {
  const auto& entries = General.Sections[static_cast<std::size_t>(kind)];
  if (entries.empty()) return;
  out.Line("");
  out.Line(GeneralSectionHeader(kind, scenarioNumber, Name));
  for (const auto& [key, value] : entries) out.Line(key + "= " + value);
}

void CScenario::WriteScenarioJctData(ScenarioFileOut& out) const {
  out.Line("NumberOfJunctions= " + std::to_string(NumScenarioJcts()));
  for (std::size_t i = 1; i <= jctLines_.Count(); ++i) out.Line(jctLines_[i]);
}

void CScenario::WriteScenarioPipeData(ScenarioFileOut& out) const {
  out.Line("NumberOfPipes= " + std::to_string(NumScenarioPipes()));
  for (std::size_t i = 1; i <= pipeLines_.Count(); ++i) out.Line(pipeLines_[i]);
}

void CScenario::WriteArchiveSection(ScenarioFileOut& out, int section) const {
  if (section == 0)
    Store.Archive.WriteInfo(out);
  else
    Store.Archive.WriteTable(out, static_cast<ArchiveTable>(section - 1));
}

void CScenario::ReadGeneralSection(TextInputFile& file, int kind, int16_t scenarioNumber) {
  auto& entries = General.Sections[static_cast<std::size_t>(kind)];
  entries.clear();
  int16_t status = FindStatus::NotFound;
  if (scenarioNumber == 1) FindLineInFile(file, GeneralSectionBaseHeader(kind), status);
  if (status != FindStatus::Found) FindLineInFile(file, GeneralSectionHeader(kind, scenarioNumber == 1 ? 2 : scenarioNumber, Name), status);
  if (status != FindStatus::Found && scenarioNumber == 1) {
    // The numbered header with number 1.
    std::string h = kind == 3 ? std::string("[OUTPUT") : std::string(kGeneralBase[kind]);
    if (kind != 3) h.pop_back();
    FindLineInFile(file, h + " -- SCENARIO #1 -- " + Name + "]", status);
  }
  if (status != FindStatus::Found) return;
  for (const std::string& line : ReadBody(file)) {
    const auto eq = line.find('=');
    if (eq == std::string::npos || eq == 0) continue;
    std::string value = line.substr(eq + 1);
    if (!value.empty() && value[0] == ' ') value.erase(0, 1);
    entries.emplace_back(line.substr(0, eq), value);
  }
}

namespace {

int16_t ReadCountedLines(TextInputFile& file, const std::string& key, std::vector<std::string>& lines) {
  if (file.AtEnd()) return -1;
  const std::string head = file.ReadLine();
  const auto eq = head.find('=');
  if (eq == std::string::npos || TrimSpaces(head.substr(0, eq)) != key) return -1;
  const int32_t n = TextToLong(TrimSpaces(head.substr(eq + 1)));
  if (n < 0) return -1;
  for (int32_t i = 0; i < n; ++i) {
    if (file.AtEnd()) return -1;
    lines.push_back(file.ReadLine());
  }
  return 0;
}

}  // namespace

int16_t CScenario::ReadScenarioJctData(TextInputFile& file) {
  std::vector<std::string> lines;
  if (ReadCountedLines(file, "NumberOfJunctions", lines) != 0) return -1;
  SetScenarioJctLines(lines);
  return 0;
}

int16_t CScenario::ReadScenarioPipeData(TextInputFile& file) {
  std::vector<std::string> lines;
  if (ReadCountedLines(file, "NumberOfPipes", lines) != 0) return -1;
  SetScenarioPipeLines(lines);
  return 0;
}

int16_t CScenario::ReadArchiveSection(TextInputFile& file, int section) {
  if (section != 0) return Store.Archive.ReadTable(file, static_cast<ArchiveTable>(section - 1));
  std::string errLocation;
  if (!Store.Archive.ReadInfo(ReadBody(file), errLocation)) {
    ClearArchiveInMemory();
    return -1;
  }
  return 0;
}

}  // namespace korvi
