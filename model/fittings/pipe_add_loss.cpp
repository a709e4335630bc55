#include "model/fittings/pipe_add_loss.h"

#include <cmath>
#include <limits>

#include "common/rawdata/raw_data_views.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "model/fittings/add_loss_codes.h"
#include "model/fittings/add_loss_mgr.h"
#include "model/fittings/fitting_pipe_view.h"
#include "model/fittings/handbook_losses.h"

namespace korvi {

namespace {

// The library of a fittings list made without one: it holds no items and,
// being const, never reads a table, so its units view converts nothing.
const CAddLossMgr& EmptyLibrary() {
  class NoTables final : public UnitConversionView {
   public:
    int16_t GetFamilyIndexOfUnit(const std::string&) const override { return -1; }
    std::string BaseUnit(int16_t) const override { return {}; }
    float GetUnitConversionFactor(int16_t, const std::string&, const std::string&) const override { return 1.0f; }
    float ConvertPressure(float value, const std::string&, const std::string&) const override { return value; }
    float ConvertTemperature(float value, const std::string&, const std::string&) const override { return value; }
  };
  static const NoTables units;
  static const CAddLossMgr empty(units);
  return empty;
}

bool IsAdditionalK(int32_t category, int32_t id) {
  return category == fittings::LossCategory::AreaChange && id == fittings::SpecialLossID::AdditionalK;
}

std::string UpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// The text after the first \p key (any case), trimmed and cut before its
// first blank, or before its first tab when it has no blank; nullopt-like
// flag when the key is absent.
bool ValueAfterKey(std::string_view text, std::string_view key, std::string& value) {
  const std::string upper = UpperAscii(text);
  const std::size_t at = upper.find(UpperAscii(key));
  if (at == std::string::npos) return false;
  std::string rest = TrimSpaces(text.substr(at + key.size()));
  std::size_t cut = rest.find(' ');
  if (cut == std::string::npos) cut = rest.find('\t');
  value = cut == std::string::npos ? rest : rest.substr(0, cut);
  return true;
}

}  // namespace

CPipeAddLoss::CPipeAddLoss(const CAddLossMgr* library, const FittingPipeView* pipes)
    : library_(library), pipes_(pipes) {}

void CPipeAddLoss::ClearLosses() { entries_.clear(); }

const CPipeAddLoss::Entry* CPipeAddLoss::At(int16_t position) const {
  if (position < 1 || position > NumAddLosses()) return nullptr;
  return &entries_[static_cast<std::size_t>(position - 1)];
}

int16_t CPipeAddLoss::FindLossByID(int32_t id) const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].ID == id) return static_cast<int16_t>(i + 1);
  return 0;
}

void CPipeAddLoss::Resync() const {
  if (library_ == nullptr || syncedRevision_ == library_->Revision()) return;
  for (const Entry& e : entries_) {
    if (e.Category < 1 || e.Category > fittings::LossCategory::Count) continue;
    e.Index = library_->ResolveIndex(e.Index, e.ID);
    const CAddLoss* item = library_->AddLossItem(e.Index);
    e.Dynamic = item != nullptr && item->IsDynamicK;
  }
  syncedRevision_ = library_->Revision();
}

void CPipeAddLoss::ParseLossString(const std::string& lossString, bool addToExisting) {
  if (!addToExisting) ClearLosses();
  if (IsNotSpecified(lossString)) return;
  const CAddLossMgr& lib = library_ ? *library_ : EmptyLibrary();
  int32_t pos = 1;
  while (true) {
    int32_t category = 0;
    int32_t id = -1;
    int16_t quantity = 0;
    float angle = 0.0f;
    float ratio = 0.0f;
    int32_t index = 0;
    lib.ParseLossString(pos, lossString, category, id, quantity, angle, ratio, index);
    if (id < 0) break;
    AddNewLoss(category, id, quantity, angle, ratio, index);
  }
}

std::string CPipeAddLoss::BuildLossString() const {
  std::string s;
  for (const Entry& e : entries_) {
    if (!s.empty()) s += ' ';
    s += IntegerToText(e.ID) + ":" + IntegerToText(e.Quantity);
    if (e.Category == fittings::LossCategory::AreaChange)
      s += ":" + SingleToFileText(e.Angle) + ":" + SingleToFileText(e.AreaRatio);
  }
  return s;
}

void CPipeAddLoss::AddNewLoss(int32_t localCat, int32_t localID, int16_t localQuantity, float localAngle,
                              float localAreaRatio, int32_t localLossIndex) {
  // An area change other than the Additional K is always a new entry.
  const bool alwaysNew =
      localCat == fittings::LossCategory::AreaChange && localID != fittings::SpecialLossID::AdditionalK;
  int16_t found = alwaysNew ? int16_t{0} : FindLossByID(localID);
  if (found == 0) {
    // The list is counted and addressed with 16-bit positions: an entry
    // beyond the last one they reach is dropped.
    if (entries_.size() >= static_cast<std::size_t>(std::numeric_limits<int16_t>::max())) return;
    entries_.push_back(Entry{});
    found = NumAddLosses();
  }
  Entry& e = entries_[static_cast<std::size_t>(found - 1)];
  e.Category = localCat;
  e.ID = localID;
  if (!IsAdditionalK(localCat, localID)) {
    const int32_t sum = static_cast<int32_t>(e.Quantity) + localQuantity;
    // A sum beyond the 16-bit range leaves the quantity as it was.
    if (sum <= std::numeric_limits<int16_t>::max() && sum >= std::numeric_limits<int16_t>::min())
      e.Quantity = static_cast<int16_t>(sum);
    e.Angle = localAngle;
  } else {
    e.Quantity = 1;
    e.Angle += localAngle;
  }
  e.AreaRatio = localAreaRatio;
  e.Index = localLossIndex;
  e.Dynamic = false;
  if (localCat >= 1 && localCat <= fittings::LossCategory::Count && localLossIndex >= 1 && library_ != nullptr) {
    const CAddLoss* item = library_->AddLossItem(localLossIndex);
    e.Dynamic = item != nullptr && item->IsDynamicK;
  }
}

void CPipeAddLoss::RemoveLoss(int16_t position) {
  if (position < 1 || position > NumAddLosses()) return;
  entries_.erase(entries_.begin() + (position - 1));
}

float CPipeAddLoss::CalcSpecialAddLoss(int16_t pipeSpecificLossIndex) const {
  const Entry* e = At(pipeSpecificLossIndex);
  if (e == nullptr) return 0.0f;
  // The transition angle as a whole number of degrees; an angle field beyond
  // the 16-bit range (the Additional K keeps its K there) cannot be one and
  // leaves it 0, the abrupt case.
  const double rounded = RoundHalfToEven(e->Angle);
  const int16_t a = rounded >= std::numeric_limits<int16_t>::min() && rounded <= std::numeric_limits<int16_t>::max()
                        ? static_cast<int16_t>(rounded)
                        : int16_t{0};
  const float r = e->AreaRatio;
  const float q = e->Quantity;
  // An area change with area ratio 0 has no K (its formulas would divide by 0).
  if (r == 0.0f && e->ID != fittings::SpecialLossID::AdditionalK) return 0.0f;
  double k = 0.0;
  switch (e->ID) {
    case fittings::SpecialLossID::ContractionToSmallerArea:
    case fittings::SpecialLossID::ExpansionToPipeArea:
      k = q * CalcAreaChangeK(static_cast<int16_t>(e->ID), a, r);
      break;
    case fittings::SpecialLossID::ContractionToPipeArea:
    case fittings::SpecialLossID::ExpansionToLargerArea:
      k = q * CalcAreaChangeK(static_cast<int16_t>(e->ID), a, r) / (static_cast<double>(r) * r);
      break;
    case fittings::SpecialLossID::AdditionalK:
      k = e->Angle;
      break;
    default:
      k = 0.0;
  }
  // A failed formula (area ratio 0) gives K 0.
  return std::isfinite(k) ? static_cast<float>(k) : 0.0f;
}

float CPipeAddLoss::Diameter(int16_t pipeIndex, float inputPipeDia) const {
  return pipeIndex == -1 ? inputPipeDia : FittingDiameterOfPipe(pipes_, pipeIndex);
}

float CPipeAddLoss::EntryK(const Entry& e, int16_t position, float D, double flow) const {
  if (e.Category == fittings::LossCategory::AreaChange) return CalcSpecialAddLoss(position);
  if (e.Index < 1 || library_ == nullptr) return 0.0f;
  const CAddLoss* item = library_->AddLossItem(e.Index);
  if (item == nullptr) return 0.0f;
  const float k = item->CalcLossForItem(-1, D, flow, pipes_) * static_cast<float>(e.Quantity);
  return k < 0.0f ? 0.0f : k;
}

float CPipeAddLoss::CalcTotalK(bool calcDynamicLossesOnly, int16_t pipeIndex, float inputPipeDia,
                               double inputPipeFlow) {
  Resync();
  const float D = Diameter(pipeIndex, inputPipeDia);
  const uint64_t revision = library_ ? library_->Revision() : 0;
  if (calcDynamicLossesOnly) {
    // The cached static total stands only for the diameter and library it
    // was computed with; the solver's pipe may run at another (working)
    // diameter, so refresh it first when either differs.
    if (!staticValid_ || staticDiameter_ != D || staticRevision_ != revision)
      (void)CalcTotalK(false, pipeIndex, inputPipeDia, inputPipeFlow);
    if (AllKsAreSet) return staticTotalK_;
    float sum = 0.0f;
    for (int p = 1; p <= NumAddLosses(); ++p) {
      const Entry& e = entries_[static_cast<std::size_t>(p - 1)];
      if (e.Dynamic) sum += EntryK(e, p, D, inputPipeFlow);
    }
    return sum + staticTotalK_;
  }
  staticTotalK_ = 0.0f;
  bool dynamicMet = false;
  float sum = 0.0f;
  for (int p = 1; p <= NumAddLosses(); ++p) {
    const Entry& e = entries_[static_cast<std::size_t>(p - 1)];
    const float k = EntryK(e, p, D, inputPipeFlow);
    sum += k;
    if (e.Dynamic)
      dynamicMet = true;
    else
      staticTotalK_ += k;
  }
  AllKsAreSet = !dynamicMet;
  staticDiameter_ = D;
  staticRevision_ = revision;
  staticValid_ = true;
  return sum;
}

bool CPipeAddLoss::AreAllLossesStatic() const {
  Resync();
  for (const Entry& e : entries_)
    if (e.Dynamic) return false;
  return true;
}

int16_t CPipeAddLoss::LossCategory(int16_t position) const {
  const Entry* e = At(position);
  return e ? static_cast<int16_t>(e->Category) : 0;
}
int32_t CPipeAddLoss::LossID(int16_t position) const {
  const Entry* e = At(position);
  return e ? e->ID : 0;
}
int16_t CPipeAddLoss::Quantity(int16_t position) const {
  const Entry* e = At(position);
  return e ? e->Quantity : 0;
}
float CPipeAddLoss::Angle(int16_t position) const {
  const Entry* e = At(position);
  return e ? e->Angle : 0.0f;
}
float CPipeAddLoss::AreaRatio(int16_t position) const {
  const Entry* e = At(position);
  return e ? e->AreaRatio : 0.0f;
}
int32_t CPipeAddLoss::LossIndex(int16_t position) const {
  Resync();
  const Entry* e = At(position);
  return e ? e->Index : 0;
}
bool CPipeAddLoss::DynamicKFlag(int16_t position) const {
  Resync();
  const Entry* e = At(position);
  return e ? e->Dynamic : false;
}

float CalcAreaChangeK(int16_t kind, int16_t angle, float areaRatio) {
  const bool abrupt = angle == 0 || angle == 180;
  const double r = areaRatio;
  const double inv = 1.0 / r;
  switch (kind) {
    case 1: return abrupt ? CalcAbruptContractionK(r) : CalcConicalContractionK(r, angle);
    case 2: return abrupt ? CalcAbruptExpansionK(inv) : CalcConicalExpansionK(inv, angle);
    case 3: return abrupt ? CalcAbruptContractionK(inv) : CalcConicalContractionK(inv, angle);
    case 4: return abrupt ? CalcAbruptExpansionK(r) : CalcConicalExpansionK(r, angle);
    default: return 0.0f;
  }
}

int16_t GetAreaChangeAngleFromText(std::string_view text) {
  std::string value;
  if (!ValueAfterKey(text, "Angle=", value)) return 0;
  return TextToInteger(value);
}

float GetAreaChangeRatioFromText(std::string_view text) {
  std::string value;
  if (!ValueAfterKey(text, "AR=", value)) return TextToSingle("");
  return TextToSingle(value);
}

int16_t GetListItemTrailingNumber(std::string_view entryText) {
  const std::string trimmed = TrimSpaces(entryText);
  if (trimmed.empty()) return 0;
  const std::size_t tab = trimmed.rfind('\t');
  if (tab == std::string::npos) return 0;
  return TextToInteger(TrimSpaces(std::string_view(trimmed).substr(tab + 1)));
}

}  // namespace korvi
