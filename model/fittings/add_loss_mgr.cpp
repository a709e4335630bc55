#include "model/fittings/add_loss_mgr.h"

#include <chrono>
#include <cmath>
#include <random>

#include "common/files/field_reader.h"
#include "common/support/app_context.h"
#include "common/support/messages.h"
#include "common/text/not_specified.h"
#include "model/fittings/add_loss_codes.h"

namespace korvi {

CAddLossMgr::CAddLossMgr(const UnitConversionView& units, const AppContext* app)
    : units_(&units), app_(app), usedScenarios_(std::make_unique<CChainedArray>()) {
  CreateCategories();
  auto engine = std::make_shared<std::mt19937>(
      static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()));
  random_ = [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

CAddLossMgr::~CAddLossMgr() = default;

void CAddLossMgr::CreateCategories() {
  for (int32_t c = 1; c <= fittings::LossCategory::Count; ++c)
    categories_[static_cast<std::size_t>(c - 1)] = std::make_unique<CAddLossCategory>(fittings::CategoryText(c, 0), c);
}

void CAddLossMgr::ClearDBLossItems() {
  items_.Clear();
  CreateCategories();
  ++revision_;
  idIndexDirty_ = true;
}

std::string CAddLossMgr::GetAddLossItemTextFromRef(int32_t lossID, int16_t displayType, bool showSourceLetter) const {
  const CAddLoss* item = AddLossItem(GetAddLossIndex(lossID));
  return item ? item->GetDisplayName(displayType, showSourceLetter) : std::string();
}

int32_t CAddLossMgr::GetAddLossCatIndexFromText(std::string_view catText) const {
  for (int32_t c = 0; c <= 7; ++c)
    if (fittings::CategoryText(c, 0) == catText) return c;
  return 1;
}

void CAddLossMgr::SetCategoryParentMgr(const CAddLossMgr* localMgr) {
  for (auto& cat : categories_) cat->SetCategoryParentMgr(localMgr);
}

void CAddLossMgr::SetupAddLossInfo() {
  for (auto& cat : categories_)
    if (cat->NumTypes() == 0) cat->SetTypeInfo();
}

CAddLossCategory* CAddLossMgr::AddLossCategory(int16_t catIndex) {
  if (catIndex < 1 || catIndex > 7) return nullptr;
  return categories_[static_cast<std::size_t>(catIndex - 1)].get();
}

const CAddLossCategory* CAddLossMgr::AddLossCategory(int16_t catIndex) const {
  if (catIndex < 1 || catIndex > 7) return nullptr;
  return categories_[static_cast<std::size_t>(catIndex - 1)].get();
}

void CAddLossMgr::DeleteAddLossItem(int32_t lossIndex) {
  CAddLoss* item = AddLossItem(lossIndex);
  if (item == nullptr) return;
  if (item->Category >= 1 && item->Category <= 7)
    categories_[static_cast<std::size_t>(item->Category - 1)]->DeleteItem(lossIndex);
  items_.RemoveShifting(static_cast<std::size_t>(lossIndex));
  for (auto& cat : categories_) cat->ShiftLossItemIndexes(lossIndex);
  ++revision_;
  idIndexDirty_ = true;
}

int32_t CAddLossMgr::GetAddLossCatFromRef(int32_t lossID) const { return fittings::CategoryFromID(lossID); }
std::string CAddLossMgr::GetAddLossCatText(int32_t category, int32_t refNum) const {
  return fittings::CategoryText(category, refNum);
}
std::string CAddLossMgr::GetAddLossCatTextFromRef(int32_t lossID) const {
  return fittings::CategoryText(fittings::CategoryFromID(lossID), lossID);
}
std::string CAddLossMgr::GetGeometryTextFromNumber(int32_t localGeom) const { return fittings::GeometryText(localGeom); }
std::string CAddLossMgr::GetLossModelTextFromNumber(int32_t lossModel) const {
  return fittings::LossModelText(lossModel);
}
std::string CAddLossMgr::GetSourceLetterFromNumber(int32_t sourceNum) const { return fittings::SourceLetter(sourceNum); }
std::string CAddLossMgr::GetSourceTextFromNumber(int32_t sourceNum) const { return fittings::SourceText(sourceNum); }
std::string CAddLossMgr::GetSpecialTypeTextFrom(int32_t lossID) const { return fittings::SpecialTypeText(lossID); }

int32_t CAddLossMgr::GetNewID(int16_t category, const std::function<bool(int32_t)>& takenElsewhere) {
  const int32_t base = static_cast<int32_t>(category) * fittings::kCategoryIdRange;
  auto isFree = [&](int32_t id) { return GetAddLossIndex(id) == 0 && !(takenElsewhere && takenElsewhere(id)); };
  for (int attempt = 0; attempt < 2000; ++attempt) {
    const double r = random_ ? random_() : 0.0;
    const int32_t candidate = base + static_cast<int32_t>(std::floor(r * 99999.0 + 1.0));
    if (isFree(candidate)) return candidate;
  }
  for (int32_t n = 1; n <= 99998; ++n)
    if (isFree(base + n)) return base + n;
  if (app_ != nullptr)
    ShowMessage(*app_, "Error obtaining an unique ID for the new loss. Cannot add the loss to the database.",
                msg::Exclamation);
  return -1;
}

int32_t CAddLossMgr::ParseDatabaseLineAndAdd(std::string_view dataString, int32_t startPos) {
  int32_t pos = startPos;
  int16_t version = 0;
  int16_t status = 0;
  GetNextIntegerField(dataString, pos, SepType::Comma, version, status);
  int32_t id = 0;
  GetNextLongField(dataString, pos, SepType::Comma, id, status);
  if (status != FieldStatus::Read) id = 0;
  if (GetAddLossIndex(id) > 0) return 0;

  auto item = std::make_unique<CAddLoss>();
  int32_t readPos = startPos;
  item->ParseData(dataString, readPos, units_);
  // The library's invariant is one item per ID: a record whose ID reads
  // differently from the leading check must not duplicate an existing one.
  if (item->ID != id && GetAddLossIndex(item->ID) > 0) return 0;
  const int32_t category = item->Category;
  const int32_t index = static_cast<int32_t>(items_.Add(std::move(item)));
  if (category >= 1 && category <= 7) categories_[static_cast<std::size_t>(category - 1)]->AddItem(index);
  ++revision_;
  if (!idIndexDirty_) idIndex_.emplace(items_[static_cast<std::size_t>(index)]->ID, index);
  return index;
}

CAddLoss* CAddLossMgr::AddLossItem(int32_t listIndex) {
  if (!items_.Valid(listIndex)) return nullptr;
  return items_[static_cast<std::size_t>(listIndex)].get();
}

const CAddLoss* CAddLossMgr::AddLossItem(int32_t listIndex) const {
  if (!items_.Valid(listIndex)) return nullptr;
  return items_[static_cast<std::size_t>(listIndex)].get();
}

void CAddLossMgr::RebuildIdIndex() const {
  idIndex_.clear();
  for (std::size_t i = 1; i <= items_.Count(); ++i) idIndex_.emplace(items_[i]->ID, static_cast<int32_t>(i));
  idIndexDirty_ = false;
}

int32_t CAddLossMgr::GetAddLossIndex(int32_t lossID) const {
  // Same answer as a scan from index 1 for the first item with the ID; the
  // cache is checked against the item it names.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (idIndexDirty_ || attempt == 1) RebuildIdIndex();
    auto it = idIndex_.find(lossID);
    if (it == idIndex_.end()) return 0;
    const CAddLoss* item = AddLossItem(it->second);
    if (item != nullptr && item->ID == lossID) return it->second;
  }
  return 0;
}

int32_t CAddLossMgr::ResolveIndex(int32_t lossIndex, int32_t lossID) const {
  const CAddLoss* item = AddLossItem(lossIndex);
  if (item != nullptr && item->ID == lossID) return lossIndex;
  return GetAddLossIndex(lossID);
}

void CAddLossMgr::ParseLossString(int32_t& iPos, std::string_view lossString, int32_t& lossCategory,
                                  int32_t& refNumber, int16_t& localQuantity, float& localAngle,
                                  float& localAreaRatio, int32_t& lossIndex) const {
  refNumber = -1;
  localAngle = 0.0f;
  localAreaRatio = 0.0f;
  if (iPos >= static_cast<int32_t>(lossString.size())) return;
  // Entries are separated by one blank; further blanks (two between
  // entries, or leading ones) separate nothing and are passed over, so that
  // no entry after them is lost.
  std::string entry;
  int16_t status = FieldStatus::Empty;
  while (status == FieldStatus::Empty) GetNextField(lossString, iPos, SepType::Blank, entry, status, true);
  if (status != FieldStatus::Read || entry.empty()) return;

  int32_t p = 1;
  GetNextLongField(entry, p, SepType::Colon, refNumber, status);
  if (status == FieldStatus::Error) {
    refNumber = -1;
    return;
  }
  lossCategory = GetAddLossCatFromRef(refNumber);
  GetNextIntegerField(entry, p, SepType::Colon, localQuantity, status);
  if (lossCategory == fittings::LossCategory::AreaChange) {
    GetNextSingleField(entry, p, SepType::Colon, localAngle, status);
    GetNextSingleField(entry, p, SepType::Colon, localAreaRatio, status);
  }
  lossIndex = lossCategory != fittings::LossCategory::AreaChange ? GetAddLossIndex(refNumber) : 0;
}

}  // namespace korvi
