// Loss base area, restricted area and loss multipliers by diameter.

#include "model/junctions/jct_base_area.h"

#include <cmath>
#include <cstdlib>

#include "common/rawdata/raw_data_set.h"
#include "common/support/sentinels.h"
#include "common/text/not_specified.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_context.h"
#include "model/junctions/jct_type.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "units/unit_converter.h"

namespace korvi {

CPipe* JctConnectedPipe(const CJctType& type, int16_t position) {
  const CJctCommon* owner = type.Owner();
  const JctModelContext* ctx = type.Context();
  if (owner == nullptr || ctx == nullptr || ctx->Pipe == nullptr || ctx->Pipe->Pipes == nullptr) return nullptr;
  if (position < 1 || position > owner->NumberOfPipes()) return nullptr;
  const int16_t number = static_cast<int16_t>(std::abs(owner->PipeNumber(position)));
  if (number == 0) return nullptr;
  const int16_t index = ctx->Pipe->Pipes->GetPipeIndexFromNumber(number);
  return index > 0 ? ctx->Pipe->Pipes->Pipe(index) : nullptr;
}

const UnitConverter* JctUnits(const CJctType& type) {
  const JctModelContext* ctx = type.Context();
  return ctx != nullptr && ctx->Pipe != nullptr ? ctx->Pipe->Units : nullptr;
}

JctBaseArea::JctBaseArea(CJctType& type, SetPolicy policy, int16_t multiplierColumns)
    : type_(type), policy_(policy), multiplierColumns_(multiplierColumns) {}

JctBaseArea::~JctBaseArea() = default;

std::unique_ptr<CRawDataSet> JctBaseArea::NewTable() const {
  auto table = std::make_unique<CRawDataSet>();
  table->ResetNumYGroups(multiplierColumns_);
  table->XUnits = "None";
  for (int16_t c = 1; c <= multiplierColumns_; ++c) table->SetYUnits(c, "None");
  return table;
}

void JctBaseArea::Initialize() {
  suspended_ = false;
  SetRestrictedArea(0.0f);
  SetRestrictedAreaUnits("None");
  baseAreaType_ = 0;
  baseAreaValue_ = 0.0f;
  baseAreaUnits_ = "None";
  baseAreaSqFt_ = 0.0f;
  if (multiplierColumns_ > 0) {
    multipliers_ = NewTable();
    SetLossMultDiamUnitFactor();
    lossMultiplier_ = 1.0f;
  }
}

// ------------------------------------------------------------------ base area

void JctBaseArea::SetBaseAreaType(int16_t value) {
  if (policy_ == SetPolicy::WhenChanged && value == baseAreaType_) return;
  baseAreaType_ = value;
  UpdateBaseAreaSqFt();
}

void JctBaseArea::SetBaseAreaValue(float value) {
  if (policy_ == SetPolicy::WhenChanged && value == baseAreaValue_) return;
  baseAreaValue_ = value;
  UpdateBaseAreaSqFt();
}

void JctBaseArea::SetBaseAreaUnits(const std::string& units) {
  if (policy_ == SetPolicy::WhenChanged && units == baseAreaUnits_) return;
  baseAreaUnits_ = units;
  UpdateBaseAreaSqFt();
}

void JctBaseArea::SetBaseAreaSqFt(float value) {
  if (value == baseAreaSqFt_) return;
  baseAreaSqFt_ = value;
  int32_t kind = 0;
  type_.UpdateLossFactor(kind);
}

void JctBaseArea::UpdateBaseAreaSqFt() {
  if (suspended_) return;
  float area = -1.0f;
  const UnitConverter* units = JctUnits(type_);
  switch (baseAreaType_) {
    case 2:
      if (IsSpecified(baseAreaUnits_) && units != nullptr)
        area = baseAreaValue_ * units->AreaToSqFeetFactor(baseAreaUnits_);
      break;
    case 3:
      if (IsSpecified(baseAreaUnits_) && units != nullptr) {
        const float d = baseAreaValue_ * units->LengthToFeetFactor(baseAreaUnits_);
        area = d * d * kJctPi / 4.0f;
      }
      break;
    case 0:
    case 1:
    case 4:
    case 5: {
      int16_t position = 1;
      if (baseAreaType_ == 1 || baseAreaType_ == 5) {
        const CJctCommon* owner = type_.Owner();
        if (owner != nullptr && owner->NumberOfPipes() >= 2) position = 2;
      }
      const int32_t kind = (baseAreaType_ == 4 || baseAreaType_ == 5) ? 3 : 1;
      if (const CPipe* pipe = JctConnectedPipe(type_, position)) area = pipe->Area(kind);
      baseAreaValue_ = 0.0f;
      baseAreaUnits_ = "None";
      break;
    }
    default:
      break;
  }
  if (area != baseAreaSqFt_) SetBaseAreaSqFt(area);
}

float JctBaseArea::BaseAreaRatio() const {
  const CJctCommon* owner = type_.Owner();
  if (owner != nullptr) return owner->BaseAreaRatio();
  return 1.0f;
}

float JctBaseArea::LookupDiameterFt(float ratio) const {
  if (!(ratio > 0.0f)) return 0.0f;
  const float a = 4.0f * baseAreaSqFt_ / ratio / kJctPi;
  return a > 0.0f ? std::sqrt(a) : 0.0f;
}

JctBaseArea::Suspension::Suspension(JctBaseArea& area) : area_(area), saved_(area.suspended_) {
  area_.suspended_ = true;
}

JctBaseArea::Suspension::~Suspension() {
  if (!finished_) area_.suspended_ = saved_;
}

void JctBaseArea::Suspension::Finish() {
  if (finished_) return;
  finished_ = true;
  area_.suspended_ = false;
  area_.UpdateBaseAreaSqFt();
  area_.suspended_ = saved_;
}

// ------------------------------------------------------------------ restricted area

void JctBaseArea::SetRestrictedArea(float value) {
  restrictedArea_ = value;
  const UnitConverter* units = JctUnits(type_);
  if (IsSpecified(restrictedAreaUnits_) && units != nullptr)
    RestrictedAreaSqFt = restrictedArea_ * units->AreaToSqFeetFactor(restrictedAreaUnits_);
}

void JctBaseArea::SetRestrictedAreaUnits(const std::string& units) {
  restrictedAreaUnits_ = units;
  SetRestrictedArea(restrictedArea_);
}

// ------------------------------------------------------------------ multipliers

void JctBaseArea::SetLossMultipliers(std::unique_ptr<CRawDataSet> table) {
  multipliers_ = std::move(table);
  SetLossMultDiamUnitFactor();
}

void JctBaseArea::SetLossMultDiamUnitFactor() {
  diamUnitFactor_ = 1.0f;
  const UnitConverter* units = JctUnits(type_);
  if (multipliers_ != nullptr && IsSpecified(multipliers_->XUnits) && units != nullptr)
    diamUnitFactor_ = units->FeetToLengthFactor(multipliers_->XUnits);
}

void JctBaseArea::AddLossMultiplier(float diam, std::initializer_list<float> values) {
  if (multipliers_ == nullptr) {
    multipliers_ = NewTable();
    SetLossMultDiamUnitFactor();
  }
  int16_t column = 1;
  int16_t point = 0;
  for (float v : values) {
    if (column > multipliers_->NumYGroups()) break;
    if (column == 1) {
      point = multipliers_->AddXYData(diam, v, 1, CRawDataSet::kSortedInsert);
    } else if (point > 0) {
      multipliers_->AddXYData(diam, v, column, point);
    }
    ++column;
  }
}

void JctBaseArea::ClearAllLossMultipliers(bool terminateObject) {
  if (terminateObject) {
    multipliers_.reset();
  } else {
    if (multipliers_ == nullptr) multipliers_ = std::make_unique<CRawDataSet>();
    multipliers_->ClearAllXYData();
    multipliers_->ResetNumYGroups(multiplierColumns_);
    multipliers_->XUnits = "None";
    for (int16_t c = 1; c <= multiplierColumns_; ++c) multipliers_->SetYUnits(c, "None");
  }
  lossMultiplier_ = 1.0f;
}

float JctBaseArea::GetMultiplierFromDiameter(int16_t column, float localDiamFt) const {
  const float na = UndefinedValueSingle(UndefinedKind::NotApplicable);
  if (multipliers_ == nullptr) return na;
  const float x = localDiamFt * diamUnitFactor_;
  const float y = multipliers_->GetInterpolatedValue(x, column, true, false);
  if (y < UndefinedValueSingle(UndefinedKind::NoValue, true)) return na;
  return y < 0.0f ? 0.0f : y;
}

float JctBaseArea::MultiplierOrOne(int16_t column, float localDiamFt) const {
  const float m = GetMultiplierFromDiameter(column, localDiamFt);
  return m > 0.0f ? m : 1.0f;
}

std::string JctBaseArea::PipeBaseText(bool shortForm) const {
  const char* text = nullptr;
  switch (baseAreaType_) {
    case 0: text = "Upstream Pipe"; break;
    case 1: text = "Downstream Pipe"; break;
    case 4: text = "Upstream Pipe Reduced"; break;
    case 5: text = "Downstream Pipe Reduced"; break;
    default: return {};
  }
  std::string s = text;
  if (!shortForm) {
    if (baseAreaType_ == 4 || baseAreaType_ == 5)
      s.insert(s.size() - 8, " Area");  // "Upstream Pipe Area Reduced"
    else
      s += " Area";
  }
  return s;
}

}  // namespace korvi
