#include "common/rawdata/raw_data_manager.h"

#include "common/files/field_reader.h"
#include "common/files/file_paths.h"
#include "common/files/keyed_reader.h"
#include "common/files/text_file.h"
#include "common/rawdata/record_fields.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"

namespace korvi {

namespace {
constexpr const char* kSetsHeading = "[RAW DATA SETS]";
constexpr const char* kReferencesHeading = "[RAW DATA REFERENCES]";
constexpr const char* kCountKey = "Number Raw Data Sets";
constexpr int16_t kJunction = CRawDataSet::kJunctionObject;

std::string FirstField(const std::string& line) {
  int32_t position = 1;
  std::string field;
  int16_t status = 0;
  rawdata_detail::NextText(line, position, field, status);
  return status == FieldStatus::Read ? field : std::string();
}
}  // namespace

int16_t CRawDataManager::CreateRawDataSet(const std::string& key) {
  if (GetDataSetIndex(key) > 0) return 0;
  auto set = std::make_unique<CRawDataSet>();
  set->RefKey = key;
  return static_cast<int16_t>(sets_.Add(std::move(set)));
}

void CRawDataManager::DestroyRawDataSet(int16_t index) {
  if (sets_.Valid(index)) sets_.RemoveShifting(static_cast<std::size_t>(index));
}

int16_t CRawDataManager::GetDataSetIndex(const std::string& key) const {
  for (std::size_t i = 1; i <= sets_.Count(); ++i)
    if (sets_[i]->RefKey == key) return static_cast<int16_t>(i);
  return 0;
}

CRawDataSet* CRawDataManager::RawDataSet(int16_t index) {
  return sets_.Valid(index) ? sets_[static_cast<std::size_t>(index)].get() : nullptr;
}

const CRawDataSet* CRawDataManager::RawDataSet(int16_t index) const {
  return sets_.Valid(index) ? sets_[static_cast<std::size_t>(index)].get() : nullptr;
}

void CRawDataManager::ClearAllRawDataSets() {
  for (std::size_t i = sets_.Count(); i >= 1; --i) sets_.RemoveShifting(i);
}

void CRawDataManager::ClearUnusedDataSets() {
  for (std::size_t i = sets_.Count(); i >= 1; --i)
    if (sets_[i]->NumRefObjects() == 0) sets_.RemoveShifting(i);
}

std::string CRawDataManager::GetNextRawDataRef() const {
  for (int n = 1;; ++n) {
    std::string key = "RDS" + std::to_string(n);
    if (GetDataSetIndex(key) == 0) return key;
  }
}

int16_t CRawDataManager::AddRawDataReference(const std::string& key, int16_t tag, int16_t scenario, int16_t objType) {
  if (tag == 0) return -1;
  CRawDataSet* set = RawDataSet(GetDataSetIndex(key));
  return set == nullptr ? int16_t{0} : set->AddRefObj(tag, scenario, objType);
}

void CRawDataManager::RemoveRawDataReference(const std::string& key, int16_t tag, int16_t scenario) {
  if (CRawDataSet* set = RawDataSet(GetDataSetIndex(key))) set->RemoveRefObj(tag, scenario);
}

void CRawDataManager::RemoveAllReferencesOfTag(int16_t tag, int16_t objType, int16_t scenario) {
  for (auto& set : sets_)
    if (set->RefObjType == objType) set->RemoveRefObj(tag, scenario);
}

bool CRawDataManager::IsObjectReferenced(const std::string& key, int16_t tag) const {
  const CRawDataSet* set = RawDataSet(GetDataSetIndex(key));
  if (set == nullptr) return false;
  for (int r = 1; r <= set->NumRefObjects(); ++r)
    if (set->RefObject(r) == tag) return true;
  return false;
}

void CRawDataManager::ClearAllReferences(int16_t scenario) {
  for (auto& set : sets_) set->ClearAllReferences(scenario);
}

void CRawDataManager::DeleteAndShiftScenarioReferences(int16_t scenario) {
  for (auto& set : sets_) set->DeleteAndShiftScenarioReferences(scenario);
}

void CRawDataManager::PrintRawDataReferences(int16_t startSet, int16_t endSet) const {
  for (int i = startSet; i <= endSet; ++i)
    if (const CRawDataSet* set = RawDataSet(i)) set->PrintRawDataReferences();
}

void CRawDataManager::ChangeRawDataRefsOnDataSetChange(int16_t tag, int16_t objType, const std::string& previousKey,
                                                       const std::string& newKey, const ScenarioTreeView& tree,
                                                       JunctionDataView& junctions) {
  const std::string currentPath = tree.FullPath(tree.CurrentNumber());
  for (int s = 1; s <= tree.NumScenarios(); ++s) {
    if (!tree.IsScenarioADescendantOf(tree.FullPath(s), currentPath)) continue;
    const int16_t index = tree.FindScenarioArrayIndex(s, objType, tag);
    if (index == 0) continue;
    RemoveRawDataReference(previousKey, tag, s);
    if (objType != kJunction || IsNotSpecified(newKey)) continue;
    const int16_t type = TextToInteger(tree.JunctionTypeText(s, index));
    junctions.SetJctDataOrigin(s, tag);
    if (type == kCompressorType) {
      for (int k = 1; k <= junctions.TemplateNumConfigs(); ++k)
        if (junctions.TemplateConfigRawDataFileName(k) == newKey) AddRawDataReference(newKey, tag, s, kJunction);
    } else if (junctions.TemplateRawDataFileName() == newKey) {
      AddRawDataReference(newKey, tag, s, kJunction);
    }
  }
}

void CRawDataManager::UpdateDataForAllReferences(int16_t currentJct, int16_t objType, const std::string& oldKey,
                                                 const std::string& newKey, int16_t dataType,
                                                 const ScenarioTreeView& tree, JunctionDataView& junctions) {
  const int16_t newIndex = GetDataSetIndex(newKey);
  const int16_t oldIndex = oldKey == newKey ? newIndex : GetDataSetIndex(oldKey);
  if (newIndex == 0 || objType != kJunction) return;
  CRawDataSet* old = RawDataSet(oldIndex);
  if (old == nullptr) return;
  const int16_t current = tree.CurrentNumber();
  const std::string currentPath = tree.FullPath(current);
  const int16_t currentNumber = junctions.JctNumber(currentJct);
  auto move = [&](int16_t tag, int16_t scenario) {
    RemoveRawDataReference(oldKey, tag, scenario);
    AddRawDataReference(newKey, tag, scenario, kJunction);
  };
  int16_t i = 1;
  while (i <= old->NumRefObjects()) {
    const int16_t tag = old->RefObject(i);
    const int16_t scenario = old->RefObjectScenarioNum(i);
    if (scenario == current) {
      if (oldIndex == newIndex) {
        ++i;
      } else {
        move(tag, scenario);
      }
      if (tag != currentNumber && tag >= 1) {
        const int16_t other = junctions.GetJctIndexFromNumber(tag);
        if (other > 0 && dataType == kWholeJunctionData) {
          junctions.CopyJunctionData(other, currentJct);
          junctions.SetRawDataFileName(other, newKey);
        } else if (other > 0 && dataType == kCompressorConfiguration && junctions.JctType(other) == kCompressorType) {
          const int16_t config = junctions.GetRawDataConfigIndex(other, oldKey);
          if (config > 0) {
            junctions.CopyCompressorConfigFrom(other, currentJct, config);
            junctions.SetConfigRawDataFileName(other, config, newKey);
          }
        }
      }
    } else if (scenario < 1 || scenario > tree.NumScenarios()) {
      ++i;
    } else if (oldIndex != newIndex && tree.IsScenarioADescendantOf(tree.FullPath(scenario), currentPath)) {
      move(tag, scenario);
    } else {
      ++i;
    }
  }
}

void CRawDataManager::WriteAllRawDataSets(std::ostream& out) {
  ClearUnusedDataSets();
  out << "\r\n" << kSetsHeading << "\r\n";
  out << kCountKey << "= " << NumRawDataSets() << "\r\n";
  for (const auto& set : sets_) out << set->BuildDataSetData(true) << "\r\n";
}

void CRawDataManager::WriteAllRawDataReferences(std::ostream& out, bool onlyIncludeScenariosWritten,
                                                const ScenarioTreeView& tree) const {
  out << "\r\n" << kReferencesHeading << "\r\n";
  for (const auto& set : sets_) out << set->BuildDataSetReference(onlyIncludeScenariosWritten, tree) << "\r\n";
}

void CRawDataManager::ReadAllRawDataSets(TextInputFile& file, const AppContext* ctx) {
  int16_t status = 0;
  FindLineInFile(file, kSetsHeading, status);
  if (status != FindStatus::Found) return;
  int16_t count = 0;
  ReadIntegerKeyLine(file, kCountKey, count, status);
  if (status != 0) {
    if (ctx != nullptr)
      WriteDebugLine(*ctx, "The section " + std::string(kSetsHeading) + " has no \"" + kCountKey +
                               "=\" line; no raw data set was read");
    return;
  }
  for (int n = 1; n <= count; ++n) {
    if (file.AtEnd()) {
      if (ctx != nullptr)
        WriteDebugLine(*ctx, "The section " + std::string(kSetsHeading) + " ends after " + std::to_string(n - 1) +
                                 " of its " + std::to_string(count) + " records");
      return;
    }
    const std::string line = TrimSpaces(file.ReadLine());
    const std::string key = FirstField(line);
    const int16_t index = CreateRawDataSet(key);
    if (index == 0) {
      if (ctx != nullptr)
        WriteDebugLine(*ctx, "The raw data set " + key + " is listed twice; the second record is skipped");
      continue;
    }
    int32_t position = 1;
    RawDataSet(index)->ParseDataSetData(line, position, true, ctx);
  }
}

void CRawDataManager::ReadRawDataReferences(TextInputFile& file, ScenarioTreeView& tree) {
  int16_t status = 0;
  FindLineInFile(file, kReferencesHeading, status);
  if (status != FindStatus::Found) {
    tree.SetRawDataRefForScenarios(0);
    return;
  }
  const int16_t count = NumRawDataSets();
  for (int n = 1; n <= count && !file.AtEnd(); ++n) {
    const std::string line = TrimSpaces(file.ReadLine());
    CRawDataSet* set = RawDataSet(GetDataSetIndex(FirstField(line)));
    if (set == nullptr) continue;
    int32_t position = 1;
    set->ParseDataSetReferences(line, position);
  }
}

}  // namespace korvi
