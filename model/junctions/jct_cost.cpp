// The cost data of a junction: the cost and energy cost databases it takes
// prices from, the cost items found for it, the amounts of the last cost
// calculation per cost type, multipliers, maximum cost groups and the
// discrete cost information.

#include <algorithm>

#include "common/support/sentinels.h"
#include "common/text/not_specified.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_cost_item.h"
#include "units/unit_codes.h"
#include "units/unit_lists.h"

namespace korvi {

namespace {

constexpr const char* kAllDatabases = "%ALL%";
// Database sections that must be connected for a database to price a junction.
constexpr int16_t kComponentCostSection = 11;
constexpr int16_t kEnergyCostSection = 15;

bool InRange(int16_t index, size_t count) { return index >= 1 && static_cast<size_t>(index) <= count; }

}  // namespace

// ================================================================ database lists

void CJctCommon::AddCostDB(const std::string& dbDesc, bool isEnergyCost) {
  auto& list = isEnergyCost ? energyCostDBs_ : costDBs_;
  if (std::find(list.begin(), list.end(), dbDesc) == list.end()) list.push_back(dbDesc);
}

void CJctCommon::RemoveCostDB(const std::string& dbDesc, bool isEnergyCost) {
  auto& list = isEnergyCost ? energyCostDBs_ : costDBs_;
  const auto it = std::find(list.begin(), list.end(), dbDesc);
  if (it == list.end()) return;
  // The last entry takes the freed place, so the order is not kept.
  *it = list.back();
  list.pop_back();
}

void CJctCommon::ClearAllCostDBs(bool isEnergyCost) { (isEnergyCost ? energyCostDBs_ : costDBs_).clear(); }

bool CJctCommon::IsAllCostDBsSelected(bool isEnergyCost) const {
  const auto& list = isEnergyCost ? energyCostDBs_ : costDBs_;
  return list.size() == 1 && list.front() == kAllDatabases;
}

bool CJctCommon::IsCostDBUsed(const std::string& dbDesc, bool isEnergyCost) const {
  if (IsAllCostDBsSelected(isEnergyCost)) return true;
  const auto& list = isEnergyCost ? energyCostDBs_ : costDBs_;
  return std::find(list.begin(), list.end(), dbDesc) != list.end();
}

bool CJctCommon::RemoveDisconnectedDBs(bool checkOnly) {
  const PipeCostDatabases* dbs = ctx_ && ctx_->Pipe ? ctx_->Pipe->CostDatabases : nullptr;
  // One list: scans from the top until "%ALL%"; a disconnected entry is
  // removed and the scan starts again.  The list never stays empty.
  auto scan = [&](bool energy, int16_t section) {
    auto& list = energy ? energyCostDBs_ : costDBs_;
    auto disconnected = [&](const std::string& desc) {
      const int16_t db = dbs ? dbs->GetDBIndexFromDescription(desc) : 0;
      return db == 0 || !dbs->IsDBFieldConnected(db, section);
    };
    bool found = false;
    for (bool restart = true; restart;) {
      restart = false;
      for (const std::string& desc : list) {
        if (desc == kAllDatabases) break;
        if (!disconnected(desc)) continue;
        found = true;
        if (!checkOnly) {
          RemoveCostDB(std::string(desc), energy);
          restart = true;
        }
        break;
      }
      if (checkOnly) break;
    }
    if (list.empty()) AddCostDB(kAllDatabases, energy);
    return found;
  };
  bool result = scan(false, kComponentCostSection);
  if (JctType == JctTypeNum::Compressor) result = scan(true, kEnergyCostSection) || result;
  return result;
}

std::string CJctCommon::CostDBDesc(int16_t index) const {
  return InRange(index, costDBs_.size()) ? costDBs_[static_cast<size_t>(index - 1)] : std::string();
}

std::string CJctCommon::EnergyCostDBDesc(int16_t index) const {
  return InRange(index, energyCostDBs_.size()) ? energyCostDBs_[static_cast<size_t>(index - 1)] : std::string();
}

// ================================================================ cost items

void CJctCommon::AddCost(CCostItem* localCostItem, bool allowOnlyUniqueCosts) {
  if (localCostItem == nullptr) return;
  if (allowOnlyUniqueCosts) {
    for (CCostItem*& held : costItems_) {
      if (held != nullptr && held->CostID() == localCostItem->CostID()) {
        held = localCostItem;
        return;
      }
    }
  }
  costItems_.push_back(localCostItem);
}

CCostItem* CJctCommon::CostItem(int16_t index) const {
  return InRange(index, costItems_.size()) ? costItems_[static_cast<size_t>(index - 1)] : nullptr;
}

void CJctCommon::SetCostItem(int16_t index, CCostItem* item) {
  if (InRange(index, costItems_.size())) costItems_[static_cast<size_t>(index - 1)] = item;
}

// The list refers to the cost model's items; releasing it destroys none.
void CJctCommon::RemoveAllCostItems() { costItems_.clear(); }

// ================================================================ amounts per cost type

void CJctCommon::ResetCostTypeAmounts(int16_t numCostTypes) {
  const int16_t n = std::max<int16_t>(numCostTypes, 0);
  numCostTypeAmounts_ = n;
  costTypes_.assign(static_cast<size_t>(n) + 1, 0);
  costTypeAmounts_.assign(static_cast<size_t>(n) + 1, 0.0);
  costTypeDBDescs_.assign(static_cast<size_t>(n) + 1, std::string());
  for (size_t i = 1; i <= static_cast<size_t>(n); ++i) costTypeAmounts_[i] = UndefinedValue(UndefinedKind::NotApplicable);
  ClearDiscreteCostInfo();
}

int16_t CJctCommon::CostType(int16_t index) const {
  return index >= 0 && index <= numCostTypeAmounts_ ? costTypes_[static_cast<size_t>(index)] : 0;
}

void CJctCommon::SetCostType(int16_t index, int16_t value) {
  if (index >= 1 && index <= numCostTypeAmounts_) costTypes_[static_cast<size_t>(index)] = value;
}

double CJctCommon::CostTypeAmount(int16_t index) const {
  return index >= 0 && index <= numCostTypeAmounts_ ? costTypeAmounts_[static_cast<size_t>(index)] : 0.0;
}

void CJctCommon::SetCostTypeAmount(int16_t index, double value) {
  if (index >= 1 && index <= numCostTypeAmounts_) costTypeAmounts_[static_cast<size_t>(index)] = value;
  // Element 0 is the total of the amounts that are defined.
  const double bound = UndefinedValue(UndefinedKind::NoValue, true);
  double total = 0.0;
  for (size_t j = 1; j <= static_cast<size_t>(numCostTypeAmounts_); ++j)
    if (costTypeAmounts_[j] > bound) total += costTypeAmounts_[j];
  costTypeAmounts_[0] = total;
}

std::string CJctCommon::CostTypeDBDesc(int16_t index) const {
  if (index < 0 || index > numCostTypeAmounts_) return {};
  return ReplaceSubstring(costTypeDBDescs_[static_cast<size_t>(index)], "\t", ", ", false);
}

void CJctCommon::SetCostTypeDBDesc(int16_t index, const std::string& value) {
  if (index < 1 || index > numCostTypeAmounts_) return;
  std::string& stored = costTypeDBDescs_[static_cast<size_t>(index)];
  size_t start = 0;
  while (!stored.empty() && start <= stored.size()) {
    const size_t tab = stored.find('\t', start);
    if (stored.compare(start, tab == std::string::npos ? std::string::npos : tab - start, value) == 0) return;
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  stored = stored.empty() ? value : stored + "\t" + value;
}

float CJctCommon::GetCostForType(int32_t localCostType) const {
  for (int16_t i = 1; i <= numCostTypeAmounts_; ++i)
    if (costTypes_[static_cast<size_t>(i)] == localCostType)
      return static_cast<float>(costTypeAmounts_[static_cast<size_t>(i)]);
  return 0.0f;
}

// ================================================================ discrete cost information

void CJctCommon::AddDiscreteCostInfo(int16_t dcType, double dcAmount, double dcSize, const std::string& dcDBDesc,
                                     const std::string& dcTable) {
  discreteCosts_.push_back({dcType, dcAmount, dcSize, dcDBDesc, dcTable});
  NumDiscreteCostInfo = static_cast<int16_t>(discreteCosts_.size());
}

void CJctCommon::ClearDiscreteCostInfo() {
  discreteCosts_.clear();
  NumDiscreteCostInfo = 0;
}

const JctDiscreteCostInfo* CJctCommon::DiscreteCostInfo(int16_t index) const {
  return InRange(index, discreteCosts_.size()) ? &discreteCosts_[static_cast<size_t>(index - 1)] : nullptr;
}

// ================================================================ multipliers

void CJctCommon::SetCostMultUnits(const std::string& units) {
  const UnitState* state = ctx_ && ctx_->Pipe ? ctx_->Pipe->UnitPrefs : nullptr;
  // Without the unit tables only the two units of the family are known.
  const bool ok = state ? IsUnitInFamily(*state, UnitFamilyIndex::Percent, units)
                        : UpperCase1252(units) == "PERCENT" || UpperCase1252(units) == "DECIMAL";
  if (ok) costMultUnits_ = units;
}

float CJctCommon::GetCostMult(int32_t costMultType) const {
  for (const JctCostMult& m : costMults_)
    if (m.CostType == costMultType) return m.Value;
  return costMultUnits_ == "Percent" ? 100.0f : 1.0f;
}

void CJctCommon::SetCostMult(int32_t costMultType, float costMultValue) {
  for (JctCostMult& m : costMults_) {
    if (m.CostType != costMultType) continue;
    m.Value = costMultValue;
    return;
  }
}

const JctCostMult* CJctCommon::CostMultEntry(int16_t index) const {
  return InRange(index, costMults_.size()) ? &costMults_[static_cast<size_t>(index - 1)] : nullptr;
}

// ================================================================ maximum cost groups

std::string CJctCommon::GetMaxCostGroup(int32_t maxCostGrpType) const {
  for (const JctMaxCostGroup& g : maxCostGroups_)
    if (g.CostType == maxCostGrpType) return g.GroupName;
  return "None";
}

void CJctCommon::SetMaxCostGroup(int32_t maxCostGrpType, const std::string& groupName) {
  const auto it = std::find_if(maxCostGroups_.begin(), maxCostGroups_.end(),
                               [maxCostGrpType](const JctMaxCostGroup& g) { return g.CostType == maxCostGrpType; });
  if (IsNotSpecified(groupName)) {
    if (it != maxCostGroups_.end()) maxCostGroups_.erase(it);
    return;
  }
  if (it == maxCostGroups_.end())
    maxCostGroups_.push_back({maxCostGrpType, groupName});
  else
    it->GroupName = groupName;
}

const JctMaxCostGroup* CJctCommon::MaxCostGroupEntry(int16_t index) const {
  return InRange(index, maxCostGroups_.size()) ? &maxCostGroups_[static_cast<size_t>(index - 1)] : nullptr;
}

// ================================================================ outside cost base indexes

void CJctCommon::AddVOzirCostIndex(int16_t value) { vozirCosts_.push_back(value); }

void CJctCommon::ClearAllVOzirCostIndexes() { vozirCosts_.clear(); }

int16_t CJctCommon::VOzirCostIndex(int16_t index) const {
  return InRange(index, vozirCosts_.size()) ? vozirCosts_[static_cast<size_t>(index - 1)] : 0;
}

// ================================================================ copy

void CJctCommon::CopyCostDBsFrom(const CJctCommon& other) {
  costDBs_.clear();
  for (const std::string& d : other.costDBs_) AddCostDB(d, false);
  if (JctType == JctTypeNum::Compressor) {
    energyCostDBs_.clear();
    for (const std::string& d : other.energyCostDBs_) AddCostDB(d, true);
  }
  costMultUnits_ = other.costMultUnits_;
  // A cost type the other junction lacks takes its neutral value.
  for (JctCostMult& m : costMults_) m.Value = other.GetCostMult(m.CostType);
  maxCostGroups_.clear();
  for (int32_t t = 1; t <= 3; ++t) SetMaxCostGroup(t, other.GetMaxCostGroup(t));
  ServiceUnits = other.ServiceUnits;
  ServiceStart = other.ServiceStart;
  ServiceEnd = other.ServiceEnd;
}

}  // namespace korvi
