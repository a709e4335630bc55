#include "model/fittings/add_loss_category.h"

#include <algorithm>

#include "model/fittings/add_loss.h"
#include "model/fittings/add_loss_mgr.h"

namespace korvi {

void CAddLossCategory::ClearTypeInfo() {
  typeNames_.clear();
  subTypeNames_.clear();
  subTypeListNumbers_.clear();
  subTypeLists_.clear();
  maxSubTypes_ = 1;
}

void CAddLossCategory::AddItem(int32_t lossIndex) { indexes_.push_back(lossIndex); }

const CAddLoss* CAddLossCategory::AddLossItem(int32_t listIndex) const {
  const int32_t idx = LossItemIndex(listIndex);
  if (idx == 0 || parent_ == nullptr) return nullptr;
  return parent_->AddLossItem(idx);
}

void CAddLossCategory::DeleteItem(int32_t lossIndex) {
  auto it = std::find(indexes_.begin(), indexes_.end(), lossIndex);
  if (it != indexes_.end()) indexes_.erase(it);
}

int32_t CAddLossCategory::LossItemIndex(int32_t listIndex) const {
  if (listIndex < 1 || listIndex > count()) return 0;
  return indexes_[static_cast<std::size_t>(listIndex - 1)];
}

std::string CAddLossCategory::TypeName(int32_t index) const {
  if (index < 1 || index > NumTypes()) return {};
  return typeNames_[static_cast<std::size_t>(index - 1)];
}

int16_t CAddLossCategory::NumSubTypes(int32_t type) const {
  if (type < 1 || type > NumTypes()) return 0;
  return static_cast<int16_t>(subTypeNames_[static_cast<std::size_t>(type - 1)].size());
}

std::string CAddLossCategory::SubTypeName(int32_t type, int32_t subType) const {
  if (subType < 1 || subType > NumSubTypes(type)) return {};
  return subTypeNames_[static_cast<std::size_t>(type - 1)][static_cast<std::size_t>(subType - 1)];
}

int16_t CAddLossCategory::SubTypeListNumber(int32_t type, int32_t subType) const {
  if (subType < 1 || subType > NumSubTypes(type)) return 0;
  return subTypeListNumbers_[static_cast<std::size_t>(type - 1)][static_cast<std::size_t>(subType - 1)];
}

std::vector<int32_t> CAddLossCategory::SubTypeListIndexes(int32_t listNumber) const {
  std::vector<int32_t> out;
  if (listNumber < 1 || listNumber > NumSubTypeLists()) return out;
  const CDynArray& list = subTypeLists_[static_cast<std::size_t>(listNumber - 1)];
  for (int i = 1; i <= list.NumElements(); ++i) out.push_back(static_cast<int32_t>(list.Element(i).ToDouble()));
  return out;
}

std::vector<int32_t> CAddLossCategory::GroupedIndexes() const {
  std::vector<int32_t> out;
  for (int32_t t = 1; t <= NumTypes(); ++t)
    for (int32_t s = 1; s <= NumSubTypes(t); ++s)
      for (int32_t idx : SubTypeListIndexes(SubTypeListNumber(t, s))) out.push_back(idx);
  return out;
}

void CAddLossCategory::SetTypeInfo() {
  ClearTypeInfo();
  if (parent_ == nullptr) return;
  std::vector<const CAddLoss*> items;
  for (int32_t idx : indexes_) items.push_back(parent_->AddLossItem(idx));
  for (const CAddLoss* item : items) {
    const std::string type = item ? item->AddLossType : std::string();
    if (std::find(typeNames_.begin(), typeNames_.end(), type) == typeNames_.end()) typeNames_.push_back(type);
  }
  subTypeNames_.assign(typeNames_.size(), {});
  subTypeListNumbers_.assign(typeNames_.size(), {});
  for (std::size_t p = 0; p < items.size(); ++p) {
    const std::string type = items[p] ? items[p]->AddLossType : std::string();
    const std::string sub = items[p] ? items[p]->AddLossSubType : std::string();
    const std::size_t t = static_cast<std::size_t>(std::find(typeNames_.begin(), typeNames_.end(), type) -
                                                   typeNames_.begin());
    auto& names = subTypeNames_[t];
    auto found = std::find(names.begin(), names.end(), sub);
    std::size_t s = static_cast<std::size_t>(found - names.begin());
    if (found == names.end()) {
      names.push_back(sub);
      s = names.size() - 1;
      maxSubTypes_ = std::max<int16_t>(maxSubTypes_, static_cast<int16_t>(names.size()));
      subTypeLists_.emplace_back();
      subTypeListNumbers_[t].push_back(static_cast<int16_t>(subTypeLists_.size()));
    }
    const int16_t list = subTypeListNumbers_[t][s];
    subTypeLists_[static_cast<std::size_t>(list - 1)].AddElement(Variant(static_cast<double>(indexes_[p])),
                                                                  CDynArray::kAppend);
  }
}

void CAddLossCategory::ShiftLossItemIndexes(int32_t lossIndex) {
  for (int32_t& idx : indexes_)
    if (idx > lossIndex) --idx;
  SetTypeInfo();
}

void CAddLossCategory::BuildLossItemArrays(std::vector<std::string>& lossTextArray,
                                           std::vector<int32_t>& lossIDArray, int32_t& numItems,
                                           bool showSourceLetter) {
  if (NumTypes() == 0) SetTypeInfo();
  lossTextArray.assign(static_cast<std::size_t>(count()) + 1, std::string());
  lossIDArray.assign(static_cast<std::size_t>(count()) + 1, 0);
  numItems = 0;
  for (int32_t idx : GroupedIndexes()) {
    const CAddLoss* item = parent_ ? parent_->AddLossItem(idx) : nullptr;
    if (item == nullptr || numItems >= count()) continue;
    ++numItems;
    lossTextArray[static_cast<std::size_t>(numItems)] = item->GetDisplayName(2, showSourceLetter);
    lossIDArray[static_cast<std::size_t>(numItems)] = item->ID;
  }
}

}  // namespace korvi
