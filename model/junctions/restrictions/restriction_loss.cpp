// The loss model shared by the venturi, the general component and the heat
// exchanger: loss value, curve, multipliers, base area, CdA, constraints.

#include "model/junctions/restrictions/restriction_loss.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/rawdata/raw_data_manager.h"
#include "common/rawdata/raw_data_set.h"
#include "common/support/sentinels.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "common/text/numeric_utils.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_context.h"
#include "model/junctions/jct_names.h"
#include "model/junctions/jct_record_fields.h"
#include "model/junctions/restrictions/restriction_scenario.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {
constexpr int16_t kMultiplierColumns = 4;
constexpr double kQuarterPi = 3.1415927 / 4.0;
}  // namespace

CJctRestrictionLoss::CJctRestrictionLoss(int16_t jctType, const JctTypeDescriptor& descriptor)
    : CJctType(jctType, descriptor), lossMultipliers_(NewMultiplierTable()) {}

CJctRestrictionLoss::~CJctRestrictionLoss() = default;

const UnitConverter* CJctRestrictionLoss::Units() const {
  const JctModelContext* ctx = Context();
  return ctx != nullptr && ctx->Pipe != nullptr ? ctx->Pipe->Units : nullptr;
}

const CPipe* CJctRestrictionLoss::ConnectedPipe(int16_t position) const {
  const CJctCommon* owner = Owner();
  const JctModelContext* ctx = Context();
  if (owner == nullptr || ctx == nullptr || ctx->Pipe == nullptr || ctx->Pipe->Pipes == nullptr) return nullptr;
  if (position < 1 || position > owner->NumberOfPipes()) return nullptr;
  const auto number = static_cast<int16_t>(std::abs(owner->PipeNumber(position)));
  if (number == 0) return nullptr;
  const int16_t index = ctx->Pipe->Pipes->GetPipeIndexFromNumber(number);
  return index > 0 ? ctx->Pipe->Pipes->Pipe(index) : nullptr;
}

std::unique_ptr<CRawDataSet> CJctRestrictionLoss::NewMultiplierTable() const {
  auto table = std::make_unique<CRawDataSet>();
  table->ResetNumYGroups(kMultiplierColumns);
  table->XUnits = "None";
  for (int16_t c = 1; c <= kMultiplierColumns; ++c) table->SetYUnits(c, "None");
  return table;
}

void CJctRestrictionLoss::InitializeLossModel() {
  DeferBaseAreaUpdate = false;
  lossType_ = 1;
  PressureType = PreferredPressureType();
  PressureUnits = "None";
  FlowType = PreferredFlowType();
  FlowUnits = "None";
  MaxGraphX = -1.0f;
  CurveFitType = 1;
  NumCurveFitConsts = 5;
  std::fill(std::begin(curveFitConstants_), std::end(curveFitConstants_), 0.0f);
  SetRestrictedArea(0.0f);
  SetRestrictedAreaUnits("None");
  mvarUserLossValue = 0.0f;
  baseAreaType_ = 0;
  baseAreaValue_ = 0.0f;
  baseAreaUnits_ = "None";
  baseAreaSqFt_ = 0.0f;
  lossMultipliers_ = NewMultiplierTable();
  lossMultiplierValue_ = 1.0f;
  SetOptimizeFlag(0);
  ClearConstraints();
  JctCostDBDesc = "NA";
  SetTransientSpecialCondition(-1);
}

// ================================================================ loss value and curve

float CJctRestrictionLoss::CurveFitConstant(int16_t index) const {
  if (index < 0 || index >= NumCurveFitConsts || index > 4) return 0.0f;
  return curveFitConstants_[index];
}

void CJctRestrictionLoss::SetCurveFitConstant(int16_t index, float value) {
  if (index < 0 || index >= NumCurveFitConsts || index > 4) return;
  curveFitConstants_[index] = value;
}

float CJctRestrictionLoss::LossValue(int16_t diaChangeType) const {
  if (diaChangeType == 0 || diaChangeType == 2) return mvarUserLossValue;
  if (diaChangeType == 1 || diaChangeType == 3) return SolverLossValue;
  return 0.0f;
}

void CJctRestrictionLoss::SetLossValueUser(float value) {
  mvarUserLossValue = value;
  SolverLossValue = value;
}

void CJctRestrictionLoss::SetSolverLossValue(double newValue) {
  if (lossType_ == 1) SolverLossValue = static_cast<float>(newValue);
}

// ================================================================ multipliers

void CJctRestrictionLoss::SetLossMultipliers(std::unique_ptr<CRawDataSet> table) {
  lossMultipliers_ = std::move(table);
  SetLossMultDiamUnitFactor();
}

void CJctRestrictionLoss::AddLossMultiplier(float diam, float multiplier, float lossActual, float cdAMultiplier,
                                            float cdAActual) {
  if (!lossMultipliers_) lossMultipliers_ = NewMultiplierTable();
  const int16_t point = lossMultipliers_->AddXYData(diam, multiplier, 1, -2);
  if (point < 1) return;
  lossMultipliers_->AddXYData(diam, lossActual, 2, point);
  lossMultipliers_->AddXYData(diam, cdAMultiplier, 3, point);
  lossMultipliers_->AddXYData(diam, cdAActual, 4, point);
}

void CJctRestrictionLoss::ClearAllLossMultipliers(bool terminateObject) {
  if (terminateObject) {
    lossMultipliers_.reset();
  } else {
    lossMultipliers_ = NewMultiplierTable();
  }
  lossMultiplierValue_ = 1.0f;
}

void CJctRestrictionLoss::SetLossMultDiamUnitFactor() {
  lossMultDiamUnitFactor_ = 1.0f;
  const UnitConverter* units = Units();
  if (lossMultipliers_ && IsSpecified(lossMultipliers_->XUnits) && units != nullptr)
    lossMultDiamUnitFactor_ = units->FeetToLengthFactor(lossMultipliers_->XUnits);
}

float CJctRestrictionLoss::MultiplierAt(int16_t column, float localDiamFt) const {
  const float notApplicable = UndefinedValueSingle(UndefinedKind::NotApplicable);
  if (!lossMultipliers_ || lossMultipliers_->NumDataPoints() < 1) return notApplicable;
  const float factor = lossMultDiamUnitFactor_ > 0.0f ? lossMultDiamUnitFactor_ : 1.0f;
  const float v = lossMultipliers_->GetInterpolatedValue(factor * localDiamFt, column, true, false);
  if (v >= UndefinedValueSingle(UndefinedKind::NoValue, true)) return v >= 0.0f ? v : 0.0f;
  return notApplicable;
}

float CJctRestrictionLoss::LookupDiameterFt() const {
  const CJctCommon* owner = Owner();
  float ratio = owner != nullptr ? owner->BaseAreaRatio() : 1.0f;
  if (!(ratio > 0.0f)) ratio = 1.0f;
  return static_cast<float>(std::sqrt(static_cast<double>(baseAreaSqFt_) * 4.0 / ratio / 3.1415927));
}

void CJctRestrictionLoss::UpdateLossFactor(int32_t& diaChangeType) {
  (void)diaChangeType;
  if (!(baseAreaSqFt_ > 0.0f)) return;
  const float diam = LookupDiameterFt();
  lossMultiplierValue_ = GetLossMultiplierFromDiameter(diam);
  if (!(lossMultiplierValue_ > 0.0f)) lossMultiplierValue_ = 1.0f;
  cdAMultiplier_ = GetCdAMultiplierFromDiameter(diam);
  if (!(cdAMultiplier_ > 0.0f)) cdAMultiplier_ = 1.0f;
  if (CJctCommon* owner = Owner()) owner->CdASolverSet(static_cast<double>(RestrictedAreaSqFt) * cdAMultiplier_);
}

// ================================================================ base area

void CJctRestrictionLoss::SetBaseAreaType(int32_t value) {
  baseAreaType_ = value;
  UpdateBaseAreaSqFt();
}

void CJctRestrictionLoss::SetBaseAreaValue(float value) {
  baseAreaValue_ = value;
  UpdateBaseAreaSqFt();
}

void CJctRestrictionLoss::SetBaseAreaUnits(const std::string& units) {
  baseAreaUnits_ = units;
  UpdateBaseAreaSqFt();
}

void CJctRestrictionLoss::SetBaseAreaSqFt(float value) {
  if (value == baseAreaSqFt_) return;
  baseAreaSqFt_ = value;
  int32_t kind = 0;
  UpdateLossFactor(kind);
}

void CJctRestrictionLoss::UpdateBaseAreaSqFt() {
  if (DeferBaseAreaUpdate) return;
  float area = -1.0f;
  const UnitConverter* units = Units();
  switch (baseAreaType_) {
    case 2:
      if (IsSpecified(baseAreaUnits_)) area = baseAreaValue_ * (units != nullptr ? units->AreaToSqFeetFactor(baseAreaUnits_) : 1.0f);
      break;
    case 3:
      if (IsSpecified(baseAreaUnits_)) {
        const double d = static_cast<double>(baseAreaValue_) *
                         (units != nullptr ? units->LengthToFeetFactor(baseAreaUnits_) : 1.0f);
        area = static_cast<float>(kQuarterPi * d * d);
      }
      break;
    case 0:
    case 4:
    case 1:
    case 5: {
      int16_t position = 1;
      if (baseAreaType_ == 1 || baseAreaType_ == 5) {
        const CJctCommon* owner = Owner();
        position = owner != nullptr && owner->NumberOfPipes() >= 2 ? 2 : 1;
      }
      if (const CPipe* pipe = ConnectedPipe(position)) {
        area = pipe->Area(baseAreaType_ <= 1 ? 1 : 3);
      }
      baseAreaValue_ = 0.0f;
      baseAreaUnits_ = "None";
      break;
    }
    default:
      break;
  }
  SetBaseAreaSqFt(area);
}

CJctRestrictionLoss::BulkAreaUpdate::BulkAreaUpdate(CJctRestrictionLoss& type)
    : type_(type), saved_(type.DeferBaseAreaUpdate) {
  type_.DeferBaseAreaUpdate = true;
}

CJctRestrictionLoss::BulkAreaUpdate::~BulkAreaUpdate() {
  if (!done_) Finish(false);
}

void CJctRestrictionLoss::BulkAreaUpdate::Finish(bool updateLossFactor) {
  if (done_) return;
  done_ = true;
  type_.DeferBaseAreaUpdate = false;
  type_.UpdateBaseAreaSqFt();
  if (updateLossFactor && type_.ParentJctIndex > 0) {
    int32_t kind = 0;
    type_.UpdateLossFactor(kind);
  }
  type_.DeferBaseAreaUpdate = saved_;
}

void CJctRestrictionLoss::BulkAreaUpdate::Release() {
  if (done_) return;
  done_ = true;
  type_.DeferBaseAreaUpdate = saved_;
}

// ================================================================ restricted area

void CJctRestrictionLoss::SetRestrictedArea(float value) {
  restrictedArea_ = value;
  if (IsSpecified(restrictedAreaUnits_)) {
    const UnitConverter* units = Units();
    RestrictedAreaSqFt = restrictedArea_ * (units != nullptr ? units->AreaToSqFeetFactor(restrictedAreaUnits_) : 1.0f);
  }
}

void CJctRestrictionLoss::SetRestrictedAreaUnits(const std::string& units) {
  restrictedAreaUnits_ = units;
  if (IsSpecified(restrictedAreaUnits_)) {
    const UnitConverter* conv = Units();
    RestrictedAreaSqFt = restrictedArea_ * (conv != nullptr ? conv->AreaToSqFeetFactor(restrictedAreaUnits_) : 1.0f);
  }
}

// ================================================================ constraints

std::string CJctRestrictionLoss::ConstraintName(int16_t index) const {
  if (index < 1 || index > NumConstraints()) return {};
  return constraintNames_[static_cast<size_t>(index - 1)];
}

void CJctRestrictionLoss::AddConstraint(const std::string& name) {
  if (!JctHasConstraints) return;
  std::string trimmed = TrimSpaces(name);
  if (trimmed.empty()) return;
  constraintNames_.push_back(std::move(trimmed));
}

bool CJctRestrictionLoss::FindConstraint(const std::string& constraintName, int16_t& constraintIndex) const {
  const int16_t at = GetConstraintIndexForJunction(constraintName);
  if (at == 0) return false;
  constraintIndex = at;
  return true;
}

bool CJctRestrictionLoss::RemoveConstraint(const std::string& constraintName, int16_t constraintIndex) {
  (void)constraintName;
  if (constraintIndex >= 1 && constraintIndex <= NumConstraints())
    constraintNames_.erase(constraintNames_.begin() + (constraintIndex - 1));
  return false;
}

void CJctRestrictionLoss::RenameConstraint(int16_t index, const std::string& newName) {
  if (index < 1 || index > NumConstraints()) return;
  constraintNames_[static_cast<size_t>(index - 1)] = newName;
}

int16_t CJctRestrictionLoss::GetConstraintIndexForJunction(const std::string& constraintName) const {
  for (size_t i = 0; i < constraintNames_.size(); ++i)
    if (constraintNames_[i] == constraintName) return static_cast<int16_t>(i + 1);
  return 0;
}

void CJctRestrictionLoss::CopyOptimizationData(const CJctType& other) {
  ClearConstraints();
  SetOptimizeFlag(other.OptimizeFlag());
  for (int16_t i = 1; i <= other.NumConstraints(); ++i) AddConstraint(other.ConstraintName(i));
}

// ================================================================ goal seek and control

void CJctRestrictionLoss::TransferXTSAndGSCValuesToSolver(int32_t& solverValueType, int16_t& gscParameter,
                                                          float& valueToSet) {
  if (solverValueType != 0 && solverValueType != 2) return;
  if (gscParameter == 0) {
    SolverLossValue = valueToSet;
  } else if (gscParameter == 1) {
    if (CJctCommon* owner = Owner()) owner->CdASolverSet(static_cast<double>(valueToSet));
  }
}

float CJctRestrictionLoss::GetSolverValueInUserUnits(int32_t& solverValueType, int16_t& gscParameter,
                                                     std::string& returnUnits, float& solverValue) {
  returnUnits.clear();
  if (solverValueType != 2) return 0.0f;
  if (gscParameter == 0) {
    solverValue = SolverLossValue;
    returnUnits = "None";
    return solverValue;
  }
  if (gscParameter == 1) {
    const CJctCommon* owner = Owner();
    solverValue = owner != nullptr ? static_cast<float>(owner->CdASolver(false)) : 0.0f;
    returnUnits = restrictedAreaUnits_;
    if (!IsSpecified(restrictedAreaUnits_)) return 0.0f;
    const UnitConverter* units = Units();
    return solverValue * (units != nullptr ? units->SqFeetToAreaFactor(restrictedAreaUnits_) : 1.0f);
  }
  return 0.0f;
}

void CJctRestrictionLoss::TransferSolverValuesToUser(int32_t& solverValueType, int16_t& gscParameter,
                                                     bool& resetFlag) {
  if (solverValueType != 0 && solverValueType != 2) return;
  int32_t kind = 2;
  std::string units;
  float solverValue = 0.0f;
  if (gscParameter == 0) {
    if (resetFlag) {
      SetLossValueUser(KeptLossValueUser);
    } else {
      KeptLossValueUser = mvarUserLossValue;
      SetLossValueUser(GetSolverValueInUserUnits(kind, gscParameter, units, solverValue));
    }
  } else if (gscParameter == 1) {
    if (resetFlag) {
      SetRestrictedArea(KeptRestrictedArea);
    } else {
      KeptRestrictedArea = restrictedArea_;
      SetRestrictedArea(GetSolverValueInUserUnits(kind, gscParameter, units, solverValue));
    }
  }
}

int32_t CJctRestrictionLoss::ChangeLossValue(int32_t changeCode, float newSingleParam) {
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

// ================================================================ raw data reference

void CJctRestrictionLoss::UpdateRawDataRefs(std::string& rawDataKey, int16_t jctNumber) {
  if (IsNotSpecified(rawDataKey)) return;
  const JctModelContext* ctx = Context();
  CRawDataManager* manager = ctx != nullptr ? ctx->RawData : nullptr;
  const int16_t scenario = ctx != nullptr ? ctx->CurrentScenarioNumber : int16_t{0};
  if (lossType_ == 2 || lossType_ == 3) {
    if (manager == nullptr || manager->AddRawDataReference(rawDataKey, jctNumber, scenario, 1) == 0)
      rawDataKey = "None";
  } else if (lossType_ == 0 || lossType_ == 1) {
    if (manager != nullptr) manager->RemoveRawDataReference(rawDataKey, jctNumber, scenario);
    rawDataKey = "None";
  }
}

// ================================================================ record pieces

void CJctRestrictionLoss::WriteCurve(JctFieldWriter& w) const {
  w.Int(PressureType);
  w.Text(PressureUnits);
  w.Int(FlowType);
  w.Text(FlowUnits);
  w.Single(MaxGraphX);
  w.Int(CurveFitType);
  const int16_t n = std::clamp<int16_t>(NumCurveFitConsts, 0, 5);
  w.Int(n);
  for (int16_t i = 0; i < n; ++i) w.Single(curveFitConstants_[i]);
}

void CJctRestrictionLoss::ReadCurve(JctFieldReader& r) {
  r.Int(PressureType);
  r.Text(PressureUnits);
  r.Int(FlowType);
  r.Text(FlowUnits);
  r.Single(MaxGraphX);
  r.Int(CurveFitType);
  int16_t n = NumCurveFitConsts;
  r.Int(n);
  if (n < 0) n = 0;
  // Every stored constant is read past; the five slots keep the first five.
  for (int16_t i = 0; i < n; ++i) {
    float value = i < 5 ? curveFitConstants_[i] : 0.0f;
    r.Single(value);
    if (i < 5) curveFitConstants_[i] = value;
  }
  NumCurveFitConsts = std::min<int16_t>(n, 5);
}

void CJctRestrictionLoss::WriteBaseArea(JctFieldWriter& w) const {
  w.Int(baseAreaType_);
  w.Single(baseAreaValue_);
  w.Text(baseAreaUnits_);
}

void CJctRestrictionLoss::ReadBaseArea(JctFieldReader& r) {
  int32_t kind = baseAreaType_;
  float value = baseAreaValue_;
  std::string units = baseAreaUnits_;
  r.Long(kind);
  SetBaseAreaType(kind);
  r.Single(value);
  SetBaseAreaValue(value);
  r.Text(units);
  SetBaseAreaUnits(units);
}

void CJctRestrictionLoss::WriteMultipliers(JctFieldWriter& w) const {
  if (lossMultipliers_) {
    w.Raw(lossMultipliers_->BuildDataSetData(true));
  } else {
    w.Raw(NewMultiplierTable()->BuildDataSetData(true));
  }
}

void CJctRestrictionLoss::ReadMultipliers(const std::string& line, int32_t& iPos) {
  ClearAllLossMultipliers(false);
  if (iPos >= 1 && static_cast<size_t>(iPos) <= line.size()) lossMultipliers_->ParseDataSetData(line, iPos, true);
  SetLossMultDiamUnitFactor();
}

void CJctRestrictionLoss::WriteConstraints(JctFieldWriter& w) const {
  w.Int(OptimizeFlag());
  w.Int(NumConstraints());
  for (const std::string& name : constraintNames_) w.Encoded(name);
}

void CJctRestrictionLoss::ReadConstraints(JctFieldReader& r) {
  int16_t level = OptimizeFlag();
  r.Int(level);
  SetOptimizeFlag(level);
  int16_t count = 0;
  if (r.Int(count) != 0) count = 0;
  for (int16_t i = 0; i < count; ++i) {
    std::string name;
    if (r.Encoded(name) == 1) break;
    AddConstraint(name);
  }
}

void CJctRestrictionLoss::ConvertOldLossValue(float convertFromVer) {
  if (convertFromVer == 2.0f && (lossType_ == 0 || lossType_ == 1)) {
    mvarUserLossValue = curveFitConstants_[0];
    curveFitConstants_[0] = 0.0f;
  }
}

void CJctRestrictionLoss::DropHeadCurve() {
  PressureType = 1;
  PressureUnits = "None";
  FlowType = 1;
  FlowUnits = "None";
  for (int16_t i = 0; i < NumCurveFitConsts && i < 5; ++i) curveFitConstants_[i] = 0.0f;
}

// ================================================================ copying

void CJctRestrictionLoss::CopyCurveFrom(const CJctRestrictionLoss& other) {
  PressureType = other.PressureType;
  PressureUnits = other.PressureUnits;
  FlowType = other.FlowType;
  FlowUnits = other.FlowUnits;
  MaxGraphX = other.MaxGraphX;
  CurveFitType = other.CurveFitType;
  NumCurveFitConsts = std::clamp<int16_t>(other.NumCurveFitConsts, 0, 5);
  for (int16_t i = 0; i < NumCurveFitConsts; ++i) curveFitConstants_[i] = other.curveFitConstants_[i];
}

void CJctRestrictionLoss::CopyRestrictedAreaFrom(const CJctRestrictionLoss& other) {
  SetRestrictedArea(other.RestrictedArea());
  SetRestrictedAreaUnits(other.RestrictedAreaUnits());
}

void CJctRestrictionLoss::CopyLossFrom(const CJctRestrictionLoss& other) {
  SetLossValueUser(other.mvarUserLossValue);
  SetBaseAreaType(other.baseAreaType_);
  SetBaseAreaValue(other.baseAreaValue_);
  SetBaseAreaUnits(other.baseAreaUnits_);
  ClearAllLossMultipliers(false);
  if (other.lossMultipliers_) lossMultipliers_->CopyMeFrom(*other.lossMultipliers_);
  SetLossMultDiamUnitFactor();
}

// ================================================================ loss data handed on

bool CJctRestrictionLoss::GetLossData(JctLossData& data) const {
  data.BaseAreaType = baseAreaType_;
  data.BaseAreaValue = baseAreaValue_;
  data.BaseAreaUnits = baseAreaUnits_;
  data.LossType = lossType_;
  data.PressureType = PressureType;
  data.PressureUnits = PressureUnits;
  data.FlowType = FlowType;
  data.FlowUnits = FlowUnits;
  data.MaxGraphX = MaxGraphX;
  data.CurveFitType = CurveFitType;
  data.CurveFitConstants.assign(curveFitConstants_, curveFitConstants_ + std::clamp<int16_t>(NumCurveFitConsts, 0, 5));
  data.LossValueUser = mvarUserLossValue;
  data.LossMultipliers = lossMultipliers_.get();
  data.CopyMultipliers = lossMultipliers_ != nullptr;
  return true;
}

void CJctRestrictionLoss::SetLossData(const JctLossData& data, JctLossWrite what) {
  BulkAreaUpdate bulk(*this);
  if (what == JctLossWrite::Full) {
    SetBaseAreaType(data.BaseAreaType);
    SetBaseAreaValue(data.BaseAreaValue);
    SetBaseAreaUnits(data.BaseAreaUnits);
  }
  if (data.LossType >= 0) SetLossType(data.LossType);
  PressureType = data.PressureType;
  PressureUnits = data.PressureUnits;
  FlowType = data.FlowType;
  FlowUnits = data.FlowUnits;
  MaxGraphX = data.MaxGraphX;
  CurveFitType = data.CurveFitType;
  if (CurveFitType == 1) {
    NumCurveFitConsts = static_cast<int16_t>(std::min<size_t>(data.CurveFitConstants.size(), 5));
    for (int16_t i = 0; i < NumCurveFitConsts; ++i) curveFitConstants_[i] = data.CurveFitConstants[static_cast<size_t>(i)];
  }
  if (what == JctLossWrite::Full) {
    SetLossValueUser(data.LossValueUser);
    if (data.CopyMultipliers && data.LossMultipliers != nullptr) {
      ClearAllLossMultipliers(false);
      lossMultipliers_->CopyMeFrom(*data.LossMultipliers);
      SetLossMultDiamUnitFactor();
    }
  }
  bulk.Finish(true);
}

// ================================================================ pop-up lines and checks

std::string CJctRestrictionLoss::ConstantsText() const {
  if (NumCurveFitConsts <= 0) return "Unspecified";
  const std::string sep = DecimalSymbol() == "," ? ":" : ",";
  std::string text;
  for (int16_t i = 0; i < NumCurveFitConsts; ++i) {
    if (i > 0) text += sep;
    text += SingleToText(CurveFitConstant(i));
  }
  return text;
}

void CJctRestrictionLoss::AddLossPopUpLines(std::vector<std::string>& lines, bool withCd) const {
  if (withCd && lossType_ == 0 && mvarUserLossValue >= 0.0f) lines.push_back("Cd= " + SingleToText(mvarUserLossValue));
  if (lossType_ == 1 && mvarUserLossValue >= 0.0f) lines.push_back("K= " + SingleToText(mvarUserLossValue));
  if (lossType_ == 2 || lossType_ == 3) {
    lines.push_back(GetVariableLossCurveLabel(lossType_, PressureType, FlowType, PressureUnits, FlowUnits));
    if (CurveFitType == 1 || CurveFitType == -2) lines.push_back("Constants= " + ConstantsText());
    if (CurveFitType == 2) lines.push_back("Loss Data: X-Y Interpolated");
  }
}

void CJctRestrictionLoss::AddRestrictedAreaPopUpLine(std::vector<std::string>& lines) const {
  if (IsSpecified(restrictedAreaUnits_))
    lines.push_back("CdA= " + SingleToText(restrictedArea_) + " " + restrictedAreaUnits_);
}

void CJctRestrictionLoss::AddBaseAreaPopUpLine(std::vector<std::string>& lines) const {
  if (baseAreaType_ == 2) lines.push_back("Base Area= " + SingleToText(baseAreaValue_) + " " + baseAreaUnits_);
  if (baseAreaType_ == 3) lines.push_back("Base Diameter= " + SingleToText(baseAreaValue_) + " " + baseAreaUnits_);
}

void CJctRestrictionLoss::AddOptimizationPopUpLines(std::vector<std::string>& lines, bool withConstraints) const {
  const int16_t level = OptimizeFlag();
  switch (level) {
    case 5: lines.push_back("Optimization Level= Optimized"); break;
    case 3: lines.push_back("Optimization Level= Cost in Objective"); break;
    case 2: lines.push_back("Optimization Level= Cost Report Only"); break;
    default: lines.push_back("Optimization Level= None"); break;
  }
  if (level == 5 || level == 3 || level == 2) lines.push_back("Cost Database= " + JctCostDBDesc);
  if (!withConstraints) return;
  std::string text = "# Constraints= " + IntegerToText(NumConstraints());
  if (NumConstraints() == 1) text += " (" + ConstraintName(1) + ")";
  lines.push_back(text);
}

OneBased<std::string> CJctRestrictionLoss::PopUpResult(const std::vector<std::string>& lines, size_t count) {
  OneBased<std::string> result(std::max(count, lines.size()));
  for (size_t i = 0; i < lines.size(); ++i) result[i + 1] = lines[i];
  NumJctTypePopUpLines = static_cast<int16_t>(lines.size());
  return result;
}

bool CJctRestrictionLoss::TwoPipeConnectionsOK(const CJctCommon& parent) {
  return InLineConnectionsOK(parent);
}

bool CJctRestrictionLoss::LossValueDefined(const CJctCommon& parent, bool& known) const {
  known = true;
  switch (lossType_) {
    case 0:
      return mvarUserLossValue > 0.0f;
    case 1:
      return mvarUserLossValue >= 0.0f;
    case 2:
    case 3: {
      if (CurveFitType == 2) {
        const JctModelContext* ctx = Context();
        const CRawDataManager* manager = ctx != nullptr ? ctx->RawData : nullptr;
        if (manager == nullptr) return false;
        const int16_t index = manager->GetDataSetIndex(parent.RawDataFileName);
        const CRawDataSet* set = index > 0 ? manager->RawDataSet(index) : nullptr;
        return set != nullptr && set->NumDataPoints() >= 2;
      }
      for (int16_t i = 0; i < NumCurveFitConsts; ++i)
        if (CurveFitConstant(i) != 0.0f) return true;
      return false;
    }
    default:
      known = false;
      return false;
  }
}

bool CJctRestrictionLoss::CheckBaseArea() {
  if (baseAreaType_ != 2 && baseAreaType_ != 3) return true;
  const bool ok = baseAreaValue_ > 0.0f && IsSpecified(baseAreaUnits_);
  AddPropertyDefinedItem("Base Area", ok);
  return ok;
}

// ================================================================ scenario line

void CJctRestrictionLoss::ScenarioCurve(RestrictionScenarioLine& line, int16_t firstSlot, bool earlyForm) const {
  bool dropCurve = false;
  line.Field(firstSlot, PressureKindRule(dropCurve, earlyForm));
  line.Fields(static_cast<int16_t>(firstSlot + 1), 5);
  line.CountedTable(static_cast<int16_t>(firstSlot + 6), static_cast<int16_t>(firstSlot + 7), 1, dropCurve);
}

bool CJctRestrictionLoss::PrepareScenarioVersions(int16_t scenarioAppNum, int16_t* scenarioDataVer,
                                                  int16_t* parentDataVer) const {
  if (scenarioAppNum < 0) {
    if (scenarioDataVer != nullptr) *scenarioDataVer = JctTypeVerNum;
    if (parentDataVer != nullptr) *parentDataVer = JctTypeVerNum;
  }
  return scenarioAppNum == 6 && scenarioDataVer != nullptr && *scenarioDataVer == 0;
}

}  // namespace korvi
