// Design limits, constraint names, optimization settings and cost data of a
// pipe.

#include <algorithm>

#include "common/support/sentinels.h"
#include "common/text/not_specified.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "units/unit_codes.h"
#include "units/unit_converter.h"
#include "units/unit_lists.h"

namespace korvi {

// ------------------------------------------------------------------ design limits

void CPipe::AddDesignLimit(int16_t param, int16_t minMax, float value, const std::string& units) {
  auto limit = std::make_unique<CDesignLimit>();
  limit->Parameter = param;
  limit->MinMax = minMax;
  limit->Value = value;
  limit->Units = units;
  designLimits_.Add(std::move(limit));
}

void CPipe::UpdateDesignLimit(int16_t param, int16_t minMax, float value, const std::string& units,
                              int16_t index) {
  CDesignLimit* l = DesignLimit(index);
  if (!l) return;
  l->Parameter = param;
  l->MinMax = minMax;
  l->Value = value;
  l->Units = units;
}

bool CPipe::FindDesignLimit(int16_t param, int16_t& designLimitIndex) const {
  for (int i = 1; i <= NumDesignLimits(); ++i) {
    if (designLimits_[static_cast<size_t>(i)]->Parameter == param) {
      designLimitIndex = i;
      return true;
    }
  }
  return false;
}

int16_t CPipe::RemoveDesignLimit(int16_t, int16_t designLimitIndex) {
  if (designLimits_.Valid(designLimitIndex)) designLimits_.RemoveShifting(static_cast<size_t>(designLimitIndex));
  return 0;
}

void CPipe::ClearAllDesignLimits() { designLimits_ = OneBased<std::unique_ptr<CDesignLimit>>(); }

CDesignLimit* CPipe::DesignLimit(int16_t index) const {
  if (!designLimits_.Valid(index)) return nullptr;
  return designLimits_[static_cast<size_t>(index)].get();
}

bool CPipe::DesignAlertExists(int32_t param, int32_t maxMin, float& designAlertValue) const {
  designAlertValue = 0.0f;
  int16_t id = 0;
  switch (param) {
    case 10: id = 4; break;
    case 11: id = 13; break;
    case 12: id = 10; break;
    case 16: id = 34; break;
    case 18: id = 7; break;
    case 21: id = 3; break;
    default: return false;
  }
  const UnitConverter* u = ctx_ ? ctx_->Units : nullptr;
  for (int i = 1; i <= NumDesignLimits(); ++i) {
    const CDesignLimit& l = *designLimits_[static_cast<size_t>(i)];
    if (l.MinMax - 1 != maxMin || l.Parameter != id) continue;
    switch (param) {
      case 10: designAlertValue = l.Value * (u ? u->MassFlowToLbmPerSecFactor(l.Units) : 1.0f); break;
      case 11:
      case 12: designAlertValue = u ? u->ConvertPressure(l.Value, l.Units, "psia") : l.Value; break;
      case 16: designAlertValue = u ? u->ConvertTemperature(l.Value, l.Units, "deg. F") : l.Value; break;
      case 18: designAlertValue = l.Value * (u ? u->VelocityToFeetPerSecFactor(l.Units) : 1.0f); break;
      case 21: designAlertValue = l.Value * (u ? u->VolumeFlowToCuFtPerSecFactor(l.Units) : 1.0f); break;
      default: break;
    }
    return true;
  }
  return false;
}

// ------------------------------------------------------------------ constraint names

std::string CPipe::ConstraintName(int16_t index) const {
  if (index < 1 || index > NumConstraints()) return {};
  return constraintNames_[static_cast<size_t>(index - 1)];
}

void CPipe::AddConstraint(const std::string& name) {
  if (name.empty()) return;
  constraintNames_.push_back(TrimSpaces(name));
}

void CPipe::DeleteConstraint(int16_t index) {
  if (index < 1 || index > NumConstraints()) return;
  constraintNames_[static_cast<size_t>(index - 1)] = constraintNames_.back();
  constraintNames_.pop_back();
}

int16_t CPipe::RemoveConstraint(const std::string&, int16_t constraintIndex) {
  if (constraintIndex >= 1 && constraintIndex <= NumConstraints())
    constraintNames_.erase(constraintNames_.begin() + (constraintIndex - 1));
  return 0;
}

bool CPipe::FindConstraint(const std::string& constraintName, int16_t& constraintIndex) const {
  const int16_t i = GetConstraintIndexForPipe(constraintName);
  if (i == 0) return false;
  constraintIndex = i;
  return true;
}

int16_t CPipe::GetConstraintIndexForPipe(const std::string& constraintName) const {
  for (int i = 1; i <= NumConstraints(); ++i)
    if (constraintNames_[static_cast<size_t>(i - 1)] == constraintName) return i;
  return 0;
}

void CPipe::RenameConstraint(int16_t index, const std::string& newName) {
  if (index >= 1 && index <= NumConstraints()) constraintNames_[static_cast<size_t>(index - 1)] = newName;
}

void CPipe::ClearConstraints() { constraintNames_.clear(); }

int16_t CPipe::ContinousConstraintStatus(int16_t nConst, int16_t nParam) const {
  if (nConst < 1 || nConst > NumConstraints() || nParam < 1) return 0;
  if (static_cast<size_t>(nConst) > constraintStatus_.size()) return 0;
  const auto& row = constraintStatus_[static_cast<size_t>(nConst - 1)];
  if (static_cast<size_t>(nParam) > row.size()) return 0;
  return row[static_cast<size_t>(nParam - 1)];
}

void CPipe::SetContinousConstraintStatus(int16_t nConst, int16_t nParam, int16_t value) {
  if (nConst < 1 || nConst > NumConstraints() || nParam < 1) return;
  if (static_cast<size_t>(nConst) > constraintStatus_.size()) return;
  auto& row = constraintStatus_[static_cast<size_t>(nConst - 1)];
  if (static_cast<size_t>(nParam) > row.size()) return;
  row[static_cast<size_t>(nParam - 1)] = value;
}

void CPipe::ResetContinousConstraintStatus(int16_t maxParams) {
  if (maxParams != 0 && NumConstraints() > 0) {
    constraintStatus_.assign(static_cast<size_t>(NumConstraints()),
                             std::vector<int16_t>(static_cast<size_t>(std::max<int16_t>(maxParams, 0)), 0));
    ConstraintStatusParamCount = maxParams;
  } else {
    constraintStatus_.assign(1, std::vector<int16_t>(1, 0));
    ConstraintStatusParamCount = 0;
  }
}

// ------------------------------------------------------------------ optimization settings

void CPipe::SetPipeSizeRangeName(const std::string& value) {
  if (value != pipeSizeRangeName_) pipeSizeRangeName_ = value;
}

void CPipe::SetLinkData(int16_t value) {
  if (value == linkData_) return;
  linkData_ = value;
  if (ThisIsATempObj || value < 1 || !ctx_ || !ctx_->Pipes) return;
  const int16_t i = ctx_->Pipes->GetPipeIndexFromNumber(value);
  const CPipe* basis = i > 0 ? ctx_->Pipes->Pipe(i) : nullptr;
  if (!basis || basis->PipeSizeRangeName() == pipeSizeRangeName_) return;
  pipeSizeRangeName_ = basis->PipeSizeRangeName();
  if (IsPipeSizeInRangeSet(ctx_->RangeSets, Material, Size, MaterialType, pipeSizeRangeName_)) return;
  Material = basis->Material;
  Size = basis->Size;
  MaterialType = basis->MaterialType;
}

void CPipe::SetNumParallelPipes(int32_t value) { numParallelPipes_ = value <= 0 ? 1 : value; }

// ------------------------------------------------------------------ cost databases and multipliers

std::string CPipe::CostDBDesc(int16_t index) const {
  if (index < 1 || index > NumCostDBsUsed()) return {};
  return costDBs_[static_cast<size_t>(index - 1)];
}

void CPipe::AddCostDB(const std::string& dbDesc) {
  if (std::find(costDBs_.begin(), costDBs_.end(), dbDesc) == costDBs_.end()) costDBs_.push_back(dbDesc);
}

void CPipe::RemoveCostDB(const std::string& dbDesc) {
  auto it = std::find(costDBs_.begin(), costDBs_.end(), dbDesc);
  if (it == costDBs_.end()) return;
  *it = costDBs_.back();
  costDBs_.pop_back();
}

bool CPipe::IsAllCostDBsSelected() const { return costDBs_.size() == 1 && costDBs_[0] == "%ALL%"; }

bool CPipe::IsCostDBUsed(const std::string& dbDesc) const {
  return IsAllCostDBsSelected() || std::find(costDBs_.begin(), costDBs_.end(), dbDesc) != costDBs_.end();
}

void CPipe::SetCostMultUnits(const std::string& units) {
  const bool ok = ctx_ && ctx_->UnitPrefs ? IsUnitInFamily(*ctx_->UnitPrefs, UnitFamilyIndex::Percent, units)
                                          : IsSpecified(units);
  if (ok) costMultUnits_ = units;
}

int32_t CPipe::CostMultType(int16_t index) const {
  if (index < 1 || index > NumCostMults()) return 0;
  return costMults_[static_cast<size_t>(index - 1)].type;
}

float CPipe::GetCostMult(int32_t costMultType) const {
  for (const CostMult& m : costMults_)
    if (m.type == costMultType) return m.value;
  return costMultUnits_ == "Percent" ? 100.0f : 1.0f;
}

void CPipe::SetCostMult(int32_t costMultType, float value) {
  for (CostMult& m : costMults_) {
    if (m.type == costMultType) {
      m.value = value;
      return;
    }
  }
}

void CPipe::StoreCostMult(int32_t costMultType, float value) {
  for (CostMult& m : costMults_) {
    if (m.type == costMultType) {
      m.value = value;
      return;
    }
  }
  costMults_.push_back({costMultType, value});
}

// ------------------------------------------------------------------ cost lists

CPipe::CostList* CPipe::CostListOf(int32_t t) {
  return t == 2 ? &pipeCosts_ : t == 5 ? &fittingCosts_ : nullptr;
}
const CPipe::CostList* CPipe::CostListOf(int32_t t) const {
  return t == 2 ? &pipeCosts_ : t == 5 ? &fittingCosts_ : nullptr;
}

void CPipe::RefreshCostTotal(CostList& list) {
  if (list.amounts.empty()) return;
  double total = 0.0;
  const double bound = UndefinedValue(UndefinedKind::NoValue, true);
  for (size_t i = 1; i < list.amounts.size(); ++i)
    if (list.amounts[i] > bound) total += list.amounts[i];
  list.amounts[0] = total;
}

int16_t CPipe::NumCostTypeAmounts(int32_t t) const {
  const CostList* l = CostListOf(t);
  return l ? l->Count() : 0;
}

void CPipe::ResetCostTypeAmounts(int16_t n, int32_t t) {
  CostList* l = CostListOf(t);
  if (!l) return;
  const size_t size = n > 0 ? static_cast<size_t>(n) + 1 : 0;
  l->types.assign(size, 0);
  l->descs.assign(size, std::string());
  l->amounts.assign(size, UndefinedValue(UndefinedKind::NotApplicable));
  if (size) l->amounts[0] = 0.0;
}

namespace {
template <typename List>
bool InList(const List& l, int16_t i) {
  return i >= 1 && i <= l.Count();
}

//! Amount i of a cost list; entry 0 is the list's total.
template <typename List>
double AmountOf(const List& l, int16_t i) {
  return i >= 0 && i <= l.Count() && !l.amounts.empty() ? l.amounts[static_cast<size_t>(i)] : 0.0;
}

std::string AddTabbed(const std::string& list, const std::string& desc) {
  size_t start = 0;
  while (start <= list.size()) {
    const size_t tab = list.find('\t', start);
    const std::string field = list.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
    if (!list.empty() && field == desc) return list;
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return list.empty() ? desc : list + "\t" + desc;
}

std::string ShowTabbed(const std::string& list) {
  std::string out;
  for (char c : list) {
    if (c == '\t')
      out += ", ";
    else
      out += c;
  }
  return out;
}
}  // namespace

int16_t CPipe::CostType(int16_t i) const { return InList(pipeCosts_, i) ? pipeCosts_.types[static_cast<size_t>(i)] : 0; }
void CPipe::SetCostType(int16_t i, int16_t v) {
  if (InList(pipeCosts_, i)) pipeCosts_.types[static_cast<size_t>(i)] = v;
}
double CPipe::CostTypeAmount(int16_t i) const {
  return AmountOf(pipeCosts_, i);
}
void CPipe::SetCostTypeAmount(int16_t i, double v) {
  if (InList(pipeCosts_, i)) pipeCosts_.amounts[static_cast<size_t>(i)] = v;
  RefreshCostTotal(pipeCosts_);
}
std::string CPipe::CostTypeDBDesc(int16_t i) const {
  return InList(pipeCosts_, i) ? ShowTabbed(pipeCosts_.descs[static_cast<size_t>(i)]) : std::string();
}
void CPipe::SetCostTypeDBDesc(int16_t i, const std::string& d) {
  if (InList(pipeCosts_, i)) pipeCosts_.descs[static_cast<size_t>(i)] = AddTabbed(pipeCosts_.descs[static_cast<size_t>(i)], d);
}
int16_t CPipe::AddLossCostType(int16_t i) const {
  return InList(fittingCosts_, i) ? fittingCosts_.types[static_cast<size_t>(i)] : 0;
}
void CPipe::SetAddLossCostType(int16_t i, int16_t v) {
  if (InList(fittingCosts_, i)) fittingCosts_.types[static_cast<size_t>(i)] = v;
}
double CPipe::AddLossCostTypeAmount(int16_t i) const {
  return AmountOf(fittingCosts_, i);
}
void CPipe::SetAddLossCostTypeAmount(int16_t i, double v) {
  if (InList(fittingCosts_, i)) fittingCosts_.amounts[static_cast<size_t>(i)] = v;
  RefreshCostTotal(fittingCosts_);
}
std::string CPipe::AddLossCostTypeDBDesc(int16_t i) const {
  return InList(fittingCosts_, i) ? ShowTabbed(fittingCosts_.descs[static_cast<size_t>(i)]) : std::string();
}
void CPipe::SetAddLossCostTypeDBDesc(int16_t i, const std::string& d) {
  if (InList(fittingCosts_, i))
    fittingCosts_.descs[static_cast<size_t>(i)] = AddTabbed(fittingCosts_.descs[static_cast<size_t>(i)], d);
}

float CPipe::GetCostForType(int32_t localCostType, int32_t localPipeCostType) const {
  const CostList* l = CostListOf(localPipeCostType);
  if (!l) return 0.0f;
  for (int i = 1; i <= l->Count(); ++i)
    if (l->types[static_cast<size_t>(i)] == localCostType) return static_cast<float>(l->amounts[static_cast<size_t>(i)]);
  return 0.0f;
}

}  // namespace korvi

namespace korvi {

bool CPipe::RemoveDisconnectedDBs(bool checkOnly) {
  bool result = false;
  const PipeCostDatabases* dbs = ctx_ ? ctx_->CostDatabases : nullptr;
  auto disconnected = [dbs](const std::string& desc) {
    const int16_t i = dbs ? dbs->GetDBIndexFromDescription(desc) : 0;
    return i == 0 || !dbs->IsDBFieldConnected(i, 12);
  };
  bool restart = true;
  while (restart) {
    restart = false;
    for (size_t i = 0; i < costDBs_.size(); ++i) {
      if (costDBs_[i] == "%ALL%") break;
      if (!disconnected(costDBs_[i])) continue;
      result = true;
      if (checkOnly) return true;
      RemoveCostDB(costDBs_[i]);
      restart = true;
      break;
    }
  }
  if (costDBs_.empty()) AddCostDB("%ALL%");
  return result;
}

}  // namespace korvi
