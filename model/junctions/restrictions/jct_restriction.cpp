// What the orifice and the screen share: areas, loss factor, multipliers.

#include "model/junctions/restrictions/jct_restriction.h"

#include <cmath>
#include <cstdlib>

#include "common/rawdata/raw_data_manager.h"
#include "common/rawdata/raw_data_set.h"
#include "common/support/sentinels.h"
#include "common/text/not_specified.h"
#include "common/text/numeric_utils.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_context.h"
#include "model/junctions/jct_record_fields.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {
constexpr float kPi = 3.1415927f;
}  // namespace

CJctRestriction::CJctRestriction(int16_t jctType, const JctTypeDescriptor& descriptor)
    : CJctType(jctType, descriptor), lossMultipliers_(NewMultiplierSet()) {
  MaxJctTypePipes = 2;
}

CJctRestriction::~CJctRestriction() = default;

const UnitConverter* CJctRestriction::Units() const {
  const JctModelContext* ctx = Context();
  return ctx != nullptr && ctx->Pipe != nullptr ? ctx->Pipe->Units : nullptr;
}

const CPipe* CJctRestriction::ConnectedPipe(int16_t connection) const {
  const CJctCommon* owner = Owner();
  const JctModelContext* ctx = Context();
  if (owner == nullptr || ctx == nullptr || ctx->Pipe == nullptr || ctx->Pipe->Pipes == nullptr) return nullptr;
  if (connection < 1 || connection > owner->NumberOfPipes()) return nullptr;
  const int16_t number = static_cast<int16_t>(std::abs(owner->PipeNumber(connection)));
  const int16_t index = number != 0 ? ctx->Pipe->Pipes->GetPipeIndexFromNumber(number) : int16_t{0};
  return index > 0 ? ctx->Pipe->Pipes->Pipe(index) : nullptr;
}

std::unique_ptr<CRawDataSet> CJctRestriction::NewMultiplierSet() const {
  auto set = std::make_unique<CRawDataSet>();
  set->ResetNumYGroups(4);
  set->XUnits = "None";
  for (int16_t c = 1; c <= 4; ++c) set->SetYUnits(c, "None");
  return set;
}

void CJctRestriction::InitializeRestriction() {
  hold_ = false;
  SetLossType(1);
  R_D = -1.0f;
  PressureType = 1;
  PressureUnits = "None";
  FlowType = 1;
  FlowUnits = "None";
  MaxGraphX = -1.0f;
  mvarUserLossValue = 0.0f;
  LossValueSolver = 0.0f;
  CurveFitType = 1;
  NumCurveFitConsts = 5;
  for (float& c : constants_) c = 0.0f;
  restrictedArea_ = 0.0f;
  restrictedAreaUnits_ = "None";
  RestrictedAreaSqFt = 0.0f;
  flowArea_ = 0.0f;
  flowAreaUnits_ = "None";
  FlowAreaSqFt = 0.0f;
  flowAreaSolver_ = 0.0f;
  baseAreaType_ = 0;
  baseAreaValue_ = 0.0f;
  baseAreaUnits_ = "None";
  baseAreaSqFt_ = 0.0f;
  lossMultipliers_ = NewMultiplierSet();
  lossMultDiamUnitFactor_ = 1.0f;
  lossMultiplierValue_ = 1.0f;
  cdAMultiplier_ = 1.0f;
  SetOptimizeFlag(0);
  ClearConstraints();
  JctCostDBDesc = "NA";
  SetTransientSpecialCondition(-1);
}

// ------------------------------------------------------------------ loss model

void CJctRestriction::SetLossType(int16_t value) {
  lossType_ = value;
  if (value > 1) SetUserSpecifiedKind();
}

void CJctRestriction::SetLossValueUser(float value) {
  mvarUserLossValue = value;
  LossValueSolver = value;
}

float CJctRestriction::LossValue(int16_t diaChangeType) const {
  if (diaChangeType == 0 || diaChangeType == 2) return mvarUserLossValue;
  if (diaChangeType == 1 || diaChangeType == 3) return LossValueSolver;
  return 0.0f;
}

float CJctRestriction::CurveFitConstant(int16_t index) const {
  if (index < 0 || index >= NumCurveFitConsts || index > 4) return 0.0f;
  return constants_[index];
}

void CJctRestriction::SetCurveFitConstant(int16_t index, float value) {
  if (index < 0 || index >= NumCurveFitConsts || index > 4) return;
  constants_[index] = value;
}

// ------------------------------------------------------------------ flow area and CdA

void CJctRestriction::SetFlowArea(float value) {
  flowArea_ = value;
  UpdateFlowAreaSqFt();
}

void CJctRestriction::SetFlowAreaUnits(const std::string& units) {
  flowAreaUnits_ = units;
  UpdateFlowAreaSqFt();
}

void CJctRestriction::UpdateFlowAreaSqFt() {
  const float old = FlowAreaSqFt;
  FlowAreaSqFt = ComputeFlowAreaSqFt();
  if (FlowAreaSqFt != old) {
    int32_t kind = 0;
    UpdateLossFactor(kind);
  }
}

void CJctRestriction::SetFlowAreaSolver(float value) {
  if (value == flowAreaSolver_) return;
  flowAreaSolver_ = value;
  FlowAreaSqFt = value;
  int32_t kind = 1;
  UpdateLossFactor(kind);
}

void CJctRestriction::SetRestrictedArea(float value) {
  restrictedArea_ = value;
  if (IsSpecified(restrictedAreaUnits_)) {
    const UnitConverter* u = Units();
    RestrictedAreaSqFt = restrictedArea_ * (u != nullptr ? u->AreaToSqFeetFactor(restrictedAreaUnits_) : 1.0f);
  }
}

void CJctRestriction::SetRestrictedAreaUnits(const std::string& units) {
  restrictedAreaUnits_ = units;
  SetRestrictedArea(restrictedArea_);
}

// ------------------------------------------------------------------ base area

void CJctRestriction::SetBaseAreaType(int32_t value) {
  baseAreaType_ = value;
  UpdateBaseAreaSqFt();
}

void CJctRestriction::SetBaseAreaValue(float value) {
  baseAreaValue_ = value;
  UpdateBaseAreaSqFt();
}

void CJctRestriction::SetBaseAreaUnits(const std::string& units) {
  baseAreaUnits_ = units;
  UpdateBaseAreaSqFt();
}

void CJctRestriction::SetBaseAreaSqFt(float value) {
  if (value == baseAreaSqFt_) return;
  baseAreaSqFt_ = value;
  int32_t kind = 0;
  UpdateLossFactor(kind);
}

void CJctRestriction::UpdateBaseAreaSqFt() {
  if (hold_) return;
  float area = -1.0f;
  const UnitConverter* u = Units();
  switch (baseAreaType_) {
    case 2:
      if (IsSpecified(baseAreaUnits_))
        area = baseAreaValue_ * (u != nullptr ? u->AreaToSqFeetFactor(baseAreaUnits_) : 1.0f);
      break;
    case 3:
      if (IsSpecified(baseAreaUnits_)) {
        const float d = baseAreaValue_ * (u != nullptr ? u->LengthToFeetFactor(baseAreaUnits_) : 1.0f);
        area = d * d * kPi / 4.0f;
      }
      break;
    case 0:
    case 4: {
      const CPipe* pipe = ConnectedPipe(1);
      if (pipe != nullptr) area = pipe->Area(baseAreaType_ == 0 ? 1 : 3);
      baseAreaValue_ = 0.0f;
      baseAreaUnits_ = "None";
      break;
    }
    case 1:
    case 5: {
      const CJctCommon* owner = Owner();
      const int16_t connection = owner != nullptr && owner->NumberOfPipes() >= 2 ? int16_t{2} : int16_t{1};
      const CPipe* pipe = ConnectedPipe(connection);
      if (pipe != nullptr) area = pipe->Area(baseAreaType_ == 1 ? 1 : 3);
      baseAreaValue_ = 0.0f;
      baseAreaUnits_ = "None";
      break;
    }
    default: return;
  }
  if (area != baseAreaSqFt_) SetBaseAreaSqFt(area);
}

// ------------------------------------------------------------------ multipliers

void CJctRestriction::SetLossMultipliers(std::unique_ptr<CRawDataSet> set) {
  lossMultipliers_ = std::move(set);
  SetLossMultDiamUnitFactor();
}

void CJctRestriction::ClearAllLossMultipliers(bool terminateObject) {
  if (terminateObject)
    lossMultipliers_.reset();
  else
    lossMultipliers_ = NewMultiplierSet();
  lossMultiplierValue_ = 1.0f;
}

void CJctRestriction::AddLossMultiplier(float diam, float multiplier, float lossActual, float cdAMultiplier,
                                        float cdAActual) {
  if (!lossMultipliers_) lossMultipliers_ = NewMultiplierSet();
  const int16_t at = lossMultipliers_->AddXYData(diam, multiplier, 1, -2);
  lossMultipliers_->AddXYData(diam, lossActual, 2, at);
  lossMultipliers_->AddXYData(diam, cdAMultiplier, 3, at);
  lossMultipliers_->AddXYData(diam, cdAActual, 4, at);
}

void CJctRestriction::SetLossMultDiamUnitFactor() {
  lossMultDiamUnitFactor_ = 1.0f;
  if (lossMultipliers_ && IsSpecified(lossMultipliers_->XUnits)) {
    const UnitConverter* u = Units();
    if (u != nullptr) lossMultDiamUnitFactor_ = u->FeetToLengthFactor(lossMultipliers_->XUnits);
  }
}

float CJctRestriction::MultiplierAt(int16_t column, float localDiamFt) const {
  const float na = UndefinedValueSingle(3);
  if (!lossMultipliers_ || lossMultipliers_->NumDataPoints() < 2) return na;
  const float x = lossMultDiamUnitFactor_ * localDiamFt;
  const float v = lossMultipliers_->GetInterpolatedValue(x, column, true, false);
  if (v < UndefinedValueSingle(0, true)) return na;
  return v < 0.0f ? 0.0f : v;
}

// ------------------------------------------------------------------ loss factor

void CJctRestriction::UpdateLossFactor(int32_t& diaChangeType) {
  if (!(baseAreaSqFt_ > 0.0f)) return;
  if (NeedsOwnerForLoss() && ParentJctIndex <= 0) return;
  CJctCommon* owner = Owner();
  int32_t k = diaChangeType;
  if (baseAreaType_ == 4 || baseAreaType_ == 5) {
    if (k == 0)
      k = 2;
    else if (k == 1)
      k = 3;
  }
  float diameter = 0.0f;
  const float ratio = owner != nullptr ? owner->BaseAreaRatio() : 1.0f;
  if (IsUserSpecified()) {
    if (ratio > 0.0f) diameter = std::sqrt(baseAreaSqFt_ * 4.0f / ratio / kPi);
    const float m = GetLossMultiplierFromDiameter(diameter);
    lossMultiplierValue_ = m > 0.0f ? m : 1.0f;
  } else if (!(FlowAreaSqFt > 0.0f)) {
    if (owner != nullptr) owner->Defined = false;
  } else if (const CPipe* up = ConnectedPipe(1); up != nullptr) {
    const float a1 = up->Area(k);
    float r1 = a1 > 0.0f ? FlowAreaSqFt / a1 : 1.0f;
    const CPipe* down = ConnectedPipe(2);
    float r2;
    if (down == nullptr) {
      r2 = RatioWithoutDownstreamPipe(r1);
    } else {
      const float a2 = down->Area(k);
      r2 = a2 > 0.0f ? FlowAreaSqFt / a2 : 1.0f;
    }
    if (IsExit()) r2 = 1e-10f;
    if (r1 > 1.0f) r1 = 1.0f;
    if (r2 > 1.0f) r2 = 1.0f;
    bool ok = false;
    const float kValue = StandardK(r1, r2, ratio, ok);
    if (k == 0 || k == 2) {
      mvarUserLossValue = ok ? kValue : 0.0f;
      if (!ok && owner != nullptr) owner->Defined = false;
    } else if (k == 1 || k == 3) {
      LossValueSolver = ok ? kValue : 0.0f;
    }
  }
  const float c = GetCdAMultiplierFromDiameter(diameter);
  cdAMultiplier_ = c > 0.0f ? c : 1.0f;
  if (owner != nullptr) owner->CdASolverSet(static_cast<double>(RestrictedAreaSqFt * cdAMultiplier_));
}

// ------------------------------------------------------------------ constraints

std::string CJctRestriction::ConstraintName(int16_t index) const {
  if (index < 1 || index > NumConstraints()) return {};
  return constraints_[static_cast<size_t>(index - 1)];
}

void CJctRestriction::AddConstraint(const std::string& name) {
  std::string trimmed = TrimSpaces(name);
  if (!trimmed.empty()) constraints_.push_back(std::move(trimmed));
}

void CJctRestriction::CopyOptimizationData(const CJctType& other) {
  ClearConstraints();
  SetOptimizeFlag(other.OptimizeFlag());
  for (int16_t i = 1; i <= other.NumConstraints(); ++i) AddConstraint(other.ConstraintName(i));
}

int16_t CJctRestriction::GetConstraintIndexForJunction(const std::string& constraintName) const {
  for (int16_t i = 1; i <= NumConstraints(); ++i)
    if (constraints_[static_cast<size_t>(i - 1)] == constraintName) return i;
  return 0;
}

void CJctRestriction::RenameConstraint(int16_t index, const std::string& newName) {
  if (index >= 1 && index <= NumConstraints()) constraints_[static_cast<size_t>(index - 1)] = newName;
}

// ------------------------------------------------------------------ solver and references

void CJctRestriction::SetSolverLossValue(double newValue) {
  if (IsUserSpecified()) LossValueSolver = static_cast<float>(newValue);
}

void CJctRestriction::UpdateRawDataRefs(std::string& rawDataKey, int16_t jctNumber) {
  if (IsNotSpecified(rawDataKey)) return;
  JctModelContext* ctx = Context();
  CRawDataManager* raw = ctx != nullptr ? ctx->RawData : nullptr;
  const int16_t scenario = ctx != nullptr ? ctx->CurrentScenarioNumber : int16_t{0};
  if (lossType_ == 2 || lossType_ == 3) {
    if (raw == nullptr || raw->AddRawDataReference(rawDataKey, jctNumber, scenario, CRawDataSet::kJunctionObject) == 0)
      rawDataKey = "None";
  } else {
    if (raw != nullptr) raw->RemoveRawDataReference(rawDataKey, jctNumber, scenario);
    rawDataKey = "None";
  }
}

}  // namespace korvi

namespace korvi {

bool CJctRestriction::RemoveConstraint(const std::string& constraintName, int16_t constraintIndex) {
  (void)constraintName;
  if (constraintIndex >= 1 && constraintIndex <= NumConstraints())
    constraints_.erase(constraints_.begin() + (constraintIndex - 1));
  return false;
}

bool CJctRestriction::FindConstraint(const std::string& constraintName, int16_t& constraintIndex) const {
  const int16_t at = GetConstraintIndexForJunction(constraintName);
  if (at == 0) return false;
  constraintIndex = at;
  return true;
}

int32_t CJctRestriction::ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam,
                                                 int16_t newIntParam, const std::string& newStringParam) {
  (void)newStringParam;
  if (prameterID == 4 && AcceptsSpecialConditionRequest()) return newIntParam == 0 || newIntParam == 1 ? 0 : 4;
  if (prameterID == 5) {
    if (OptimizeFlag() == -1) return 4;
    int16_t level = OptimizeFlag();
    int32_t status = 0;
    ApplyIntegerChange(changeCode, newIntParam, level, status);
    if (status != 0) return status;
    if (level != 0 && level != 2 && level != 3) return 4;
    SetOptimizeFlag(level);
    return 0;
  }
  if (prameterID == TypeNumber() * 100) {
    if (lossType_ != 0 && lossType_ != 1) return 3;
    float value = mvarUserLossValue;
    int32_t status = 0;
    ApplySingleChange(changeCode, newSingleParam, value, status);
    if (status != 0) return status;
    if (value > 0.0f || (value == 0.0f && lossType_ == 1)) {
      SetLossValueUser(value);
      return 0;
    }
    return 4;
  }
  return 2;
}

std::string CJctRestriction::RemoveNonCustomData(const std::string& inString) const {
  if (IsUserSpecified()) return inString;
  return ClearNthField(inString, NumCurveFitConsts + LossValueFieldOffset(), 0);
}

// ------------------------------------------------------------------ record pieces

void CJctRestriction::WriteLossAndOptimization(JctFieldWriter& w, bool customJctDataOnly) const {
  w.Single(R_D);
  w.Single(mvarUserLossValue);
  w.Int(baseAreaType_);
  w.Single(baseAreaValue_);
  w.Text(baseAreaUnits_);
  w.Raw(lossMultipliers_ ? lossMultipliers_->BuildDataSetData(true) : NewMultiplierSet()->BuildDataSetData(true));
  if (!customJctDataOnly) {
    w.Int(OptimizeFlag());
    w.Int(NumConstraints());
    for (const std::string& c : constraints_) w.Encoded(c);
    w.Encoded(JctCostDBDesc);
  }
}

void CJctRestriction::ReadRestrictedArea(JctFieldReader& r) {
  float f = restrictedArea_;
  r.Single(f);
  SetRestrictedArea(f);
  std::string s = restrictedAreaUnits_;
  r.Text(s);
  SetRestrictedAreaUnits(s);
}

void CJctRestriction::ReadFlowArea(JctFieldReader& r) {
  float f = flowArea_;
  r.Single(f);
  SetFlowArea(f);
  std::string s = flowAreaUnits_;
  r.Text(s);
  SetFlowAreaUnits(s);
}

void CJctRestriction::ReadLossAndBaseArea(JctFieldReader& r, const std::string& dataString, int32_t& iPos,
                                          float convertFromVer) {
  r.Single(R_D);
  r.Single(mvarUserLossValue);
  if (convertFromVer == 2.0f && (lossType_ == 0 || lossType_ == 1)) {
    mvarUserLossValue = constants_[0];
    constants_[0] = 0.0f;
  }
  int32_t i32 = baseAreaType_;
  r.Long(i32);
  SetBaseAreaType(i32);
  float f = baseAreaValue_;
  r.Single(f);
  SetBaseAreaValue(f);
  std::string s = baseAreaUnits_;
  r.Text(s);
  SetBaseAreaUnits(s);
  ClearAllLossMultipliers(false);
  if (iPos >= 1 && iPos <= static_cast<int32_t>(dataString.size()))
    lossMultipliers_->ParseDataSetData(dataString, iPos, true);
  SetLossMultDiamUnitFactor();
}

}  // namespace korvi
