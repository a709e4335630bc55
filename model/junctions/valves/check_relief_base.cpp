// What the check valve and the relief valve share: loss model, base area,
// multipliers, valve diameter, constraint links, goal seek transfers and the
// texts of the loss data.

#include "model/junctions/valves/check_relief_base.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/controls/edit_grid_rows.h"
#include "common/files/field_reader.h"
#include "common/rawdata/raw_data_manager.h"
#include "common/rawdata/raw_data_set.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "common/text/numeric_utils.h"
#include "common/text/scenario_deltas.h"
#include "model/junctions/fittings/jct_scenario_walker.h"
#include "model/junctions/fittings/jct_type_text.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_names.h"
#include "model/junctions/jct_context.h"
#include "model/junctions/jct_record_fields.h"
#include "model/junctions/valves/valve_sizing.h"
#include "model/pipes/pipe.h"
#include "platform/grid.h"
#include "units/unit_converter.h"

namespace korvi {

CJctCheckReliefBase::CJctCheckReliefBase(int16_t jctType, const JctTypeDescriptor& descriptor)
    : CJctType(jctType, descriptor), area_(*this, JctBaseArea::SetPolicy::Always, 8) {}

CJctCheckReliefBase::~CJctCheckReliefBase() = default;

// ------------------------------------------------------------------ defaults

void CJctCheckReliefBase::InitializeCurve() {
  const JctModelContext* ctx = Context();
  SetLossType(0);
  PressureType = ctx != nullptr ? ctx->Prefs.PreferredPressureType : int16_t{1};
  PressureUnits = "None";
  FlowType = ctx != nullptr ? ctx->Prefs.PreferredFlowType : int16_t{1};
  FlowUnits = "None";
  MaxGraphX = -1.0f;
  CurveFitType = 1;
  NumCurveFitConsts = kMaxCurveFitConsts;
  curveFitConsts_.fill(0.0f);
  valveState_ = 0;
}

void CJctCheckReliefBase::InitializeLossFields() {
  SetLossValueUser(0.0f);
  SetIDUnits("None");
  FD = 0.0f;
  FL = 0.0f;
  SetID(0.0f);
  // Restricted area 0 with units "None"; base area 0 / 0 / "None" / 0 ft2
  // stored directly; a new table with its eight columns and a loss
  // multiplier of 1.
  area_.Initialize();
  area_.SetLossMultDiamUnitFactor();
  SetOptimizeFlag(0);
  ClearConstraints();
  JctCostDBDesc = "NA";
  SetTransientSpecialCondition(-1);
}

// ------------------------------------------------------------------ loss model

void CJctCheckReliefBase::SetLossValueUser(float value) {
  lossValueUser_ = value;
  lossValueSolver_ = value;
}

float CJctCheckReliefBase::LossValue(int16_t diaChangeType) const {
  switch (diaChangeType) {
    case 0:
    case 2:
      return lossValueUser_;
    case 1:
    case 3:
      return lossValueSolver_;
    default:
      return 0.0f;
  }
}

void CJctCheckReliefBase::SetSolverLossValue(double newValue) {
  if (lossType_ == 0 || lossType_ == 1) lossValueSolver_ = static_cast<float>(newValue);
}

float CJctCheckReliefBase::CurveFitConstant(int16_t index) const {
  if (index < 0 || index >= NumCurveFitConsts || index >= kMaxCurveFitConsts) return 0.0f;
  return curveFitConsts_[static_cast<size_t>(index)];
}

void CJctCheckReliefBase::SetCurveFitConstant(int16_t index, float value) {
  if (index < 0 || index >= NumCurveFitConsts || index >= kMaxCurveFitConsts) return;
  curveFitConsts_[static_cast<size_t>(index)] = value;
}

void CJctCheckReliefBase::AddLossMultiplier(float diam, float multiplier, float lossActual, float cdaMultiplier,
                                            float cdaActual, float flMultiplier, float flActual, float idMultiplier,
                                            float idActual) {
  area_.AddLossMultiplier(diam, {multiplier, lossActual, cdaMultiplier, cdaActual, flMultiplier, flActual,
                                 idMultiplier, idActual});
}

void CJctCheckReliefBase::ClearAllLossMultipliers(bool terminateObject) {
  area_.ClearAllLossMultipliers(terminateObject);
}

void CJctCheckReliefBase::TwoPipeDiameters(double d, double& d1, double& d2) const {
  const CJctCommon* owner = Owner();
  if (owner == nullptr) return;
  const CPipe* a = owner->NumberOfPipes() >= 1 ? JctConnectedPipe(*this, 1) : nullptr;
  const CPipe* b = owner->NumberOfPipes() == 2 ? JctConnectedPipe(*this, 2) : nullptr;
  if (a == nullptr && b == nullptr) return;
  const CPipe* first = a;
  const CPipe* other = b;
  if (a == nullptr || a->OutputFlowPipe < 0.0) {
    first = b;
    other = a;
  }
  if (first == nullptr) {
    // Only the other pipe exists: it is the second of the pair.
    first = other;
    other = nullptr;
  }
  if (first->OutputFlowPipe >= 0.0) {
    d1 = first->IDFeet(3);
    if (other != nullptr) d2 = other->IDFeet(3);
  } else {
    d2 = first->IDFeet(3);
    if (other != nullptr) d1 = other->IDFeet(3);
  }
  (void)d;
}

void CJctCheckReliefBase::PipingDiameters(double d, double& d1, double& d2) const { TwoPipeDiameters(d, d1, d2); }

void CJctCheckReliefBase::UpdateLossFactor(int32_t& diaChangeType) {
  (void)diaChangeType;
  pipingSumK_ = 0.0f;
  FP = 1.0f;
  if (!(area_.BaseAreaSqFt() > 0.0f)) return;
  const CJctCommon* owner = Owner();
  const float ratio = owner != nullptr ? owner->BaseAreaRatio() : 1.0f;
  const float dBase = area_.LookupDiameterFt(ratio);
  area_.SetLossMultiplierValue(area_.MultiplierOrOne(1, dBase));
  area_.SetCdAMultiplier(area_.MultiplierOrOne(3, dBase));
  if (CJctCommon* o = Owner()) o->CdASolverSet(static_cast<double>(area_.RestrictedAreaSqFt * area_.CdAMultiplier()));
  area_.SetFLMultiplier(area_.MultiplierOrOne(5, dBase));
  area_.SetIDMultiplier(area_.MultiplierOrOne(7, dBase));
  if (lossType_ != 0) return;
  xtSolver_ = area_.RestrictedArea() * area_.CdAMultiplier();
  XtpSolver = xtSolver_;
  if (!(IDSolver > 0.0f)) return;
  const double d = IDSolver;
  double d1 = d;
  double d2 = d;
  PipingDiameters(d, d1, d2);
  const PipingGeometry g = ComputePipingGeometry(d, d1, d2, static_cast<double>(lossValueUser_) * LossMultiplierValue(),
                                                 xtSolver_);
  pipingSumK_ = g.SumK;
  if (!(g.SumK > 0.0f)) return;
  FP = g.FP;
  XtpSolver = g.Xtp;
}

void CJctCheckReliefBase::SetID(float value) {
  id_ = value;
  const UnitConverter* units = JctUnits(*this);
  if (IsSpecified(idUnits_)) {
    IDSolver = value * (units != nullptr ? units->LengthToFeetFactor(idUnits_) : 1.0f);
    int32_t kind = 0;
    UpdateLossFactor(kind);
  } else {
    IDSolver = 0.0f;
  }
}

void CJctCheckReliefBase::SetIDUnits(const std::string& units) {
  idUnits_ = units;
  SetID(id_);
}

// ------------------------------------------------------------------ constraints

void CJctCheckReliefBase::DeleteConstraint(int16_t index) {
  const int16_t n = constraints_.NumConstraints();
  if (index < 1 || index > n) return;
  constraints_.RenameConstraint(index, constraints_.ConstraintName(n));
  constraints_.RemoveConstraint({}, n);
}

void CJctCheckReliefBase::CopyOptimizationData(const CJctType& other) {
  ClearConstraints();
  SetOptimizeFlag(other.OptimizeFlag());
  for (int16_t i = 1; i <= other.NumConstraints(); ++i) AddConstraint(other.ConstraintName(i));
}

// ------------------------------------------------------------------ goal seek and control

float CJctCheckReliefBase::GetSolverValueInUserUnits(int32_t& solverValueType, int16_t& gscParameter,
                                                     std::string& returnUnits, float& solverValue) {
  returnUnits.clear();
  if (solverValueType != 2) return 0.0f;
  if (gscParameter == 0) {
    solverValue = lossValueSolver_;
    returnUnits = "None";
    return lossValueSolver_;
  }
  if (gscParameter == 1) {
    const CJctCommon* owner = Owner();
    solverValue = owner != nullptr ? static_cast<float>(owner->CdASolver(false)) : 0.0f;
    const std::string units = area_.RestrictedAreaUnits();
    returnUnits = units;
    const UnitConverter* conv = JctUnits(*this);
    if (!IsSpecified(units) || conv == nullptr) return 0.0f;
    return solverValue * conv->SqFeetToAreaFactor(units);
  }
  return 0.0f;
}

void CJctCheckReliefBase::TransferXTSAndGSCValuesToSolver(int32_t& solverValueType, int16_t& gscParameter,
                                                          float& valueToSet) {
  if (solverValueType != 2) return;
  if (gscParameter == 0) {
    lossValueSolver_ = valueToSet;
  } else if (gscParameter == 1) {
    if (CJctCommon* owner = Owner()) owner->CdASolverSet(static_cast<double>(valueToSet));
  }
}

void CJctCheckReliefBase::TransferSolverValuesToUser(int32_t& solverValueType, int16_t& gscParameter,
                                                     bool& resetFlag) {
  if (solverValueType != 2) return;
  std::string units;
  float solverValue = 0.0f;
  if (gscParameter == 0) {
    if (resetFlag) {
      SetLossValueUser(savedGscLossValue_);
    } else {
      savedGscLossValue_ = lossValueUser_;
      SetLossValueUser(GetSolverValueInUserUnits(solverValueType, gscParameter, units, solverValue));
    }
  } else if (gscParameter == 1) {
    if (resetFlag) {
      SetRestrictedArea(savedGscRestrictedArea_);
    } else {
      savedGscRestrictedArea_ = RestrictedArea();
      SetRestrictedArea(GetSolverValueInUserUnits(solverValueType, gscParameter, units, solverValue));
    }
  }
}

// ------------------------------------------------------------------ loss data handed on

bool CJctCheckReliefBase::GetLossData(JctLossData& data) const {
  data.BaseAreaType = area_.BaseAreaType();
  data.BaseAreaValue = area_.BaseAreaValue();
  data.BaseAreaUnits = area_.BaseAreaUnits();
  data.LossType = lossType_;
  data.PressureType = PressureType;
  data.PressureUnits = PressureUnits;
  data.FlowType = FlowType;
  data.FlowUnits = FlowUnits;
  data.MaxGraphX = MaxGraphX;
  data.CurveFitType = CurveFitType;
  data.CurveFitConstants.clear();
  for (int16_t i = 0; i < NumCurveFitConsts && i < kMaxCurveFitConsts; ++i)
    data.CurveFitConstants.push_back(curveFitConsts_[static_cast<size_t>(i)]);
  data.LossValueUser = lossValueUser_;
  data.LossMultipliers = area_.LossMultipliers();
  data.CopyMultipliers = false;
  data.OrificeType = -1;
  data.ScreenType = -1;
  return true;
}

void CJctCheckReliefBase::SetLossData(const JctLossData& data, JctLossWrite what) {
  JctBaseArea::Suspension taking(area_);
  if (what == JctLossWrite::Full) {
    SetBaseAreaType(data.BaseAreaType);
    SetBaseAreaValue(data.BaseAreaValue);
    SetBaseAreaUnits(data.BaseAreaUnits);
  }
  if (HoldsLossType(data.LossType)) SetLossType(data.LossType);
  PressureType = data.PressureType;
  PressureUnits = data.PressureUnits;
  FlowType = data.FlowType;
  FlowUnits = data.FlowUnits;
  MaxGraphX = data.MaxGraphX;
  CurveFitType = data.CurveFitType;
  if (data.CurveFitType == 1) {
    const size_t n = std::min<size_t>(data.CurveFitConstants.size(), kMaxCurveFitConsts);
    NumCurveFitConsts = static_cast<int16_t>(n);
    for (size_t i = 0; i < n; ++i) curveFitConsts_[i] = data.CurveFitConstants[i];
  }
  if (what == JctLossWrite::Full) {
    SetLossValueUser(data.LossValueUser);
    if (data.CopyMultipliers && data.LossMultipliers != nullptr && data.LossMultipliers != area_.LossMultipliers()) {
      ClearAllLossMultipliers(false);
      area_.LossMultipliers()->CopyMeFrom(*data.LossMultipliers);
      SetLossMultDiamUnitFactor();
    }
  }
  taking.Finish();
}

// ------------------------------------------------------------------ X-Y data set reference

void CJctCheckReliefBase::UpdateRawDataRefs(std::string& rawDataKey, int16_t jctNumber) {
  if (!IsSpecified(rawDataKey)) return;
  const JctModelContext* ctx = Context();
  CRawDataManager* manager = ctx != nullptr ? ctx->RawData : nullptr;
  const int16_t scenario = ctx != nullptr ? ctx->CurrentScenarioNumber : int16_t{0};
  if (UsesRawDataCurve(lossType_)) {
    if (manager == nullptr || manager->AddRawDataReference(rawDataKey, jctNumber, scenario, 1) == 0)
      rawDataKey = "None";
  } else {
    if (manager != nullptr) manager->RemoveRawDataReference(rawDataKey, jctNumber, scenario);
    rawDataKey = "None";
  }
}

void CJctCheckReliefBase::TakeRawDataReference(const CJctCommon& sourceJct) {
  CJctCommon* owner = Owner();
  if (owner == nullptr || sourceJct.RawDataFileName == owner->RawDataFileName) return;
  const JctModelContext* ctx = Context();
  CRawDataManager* manager = ctx != nullptr ? ctx->RawData : nullptr;
  const int16_t scenario = ctx != nullptr ? ctx->CurrentScenarioNumber : int16_t{0};
  if (IsSpecified(owner->RawDataFileName) && manager != nullptr)
    manager->RemoveRawDataReference(owner->RawDataFileName, owner->Number(), scenario);
  owner->RawDataFileName = sourceJct.RawDataFileName;
  if (IsSpecified(owner->RawDataFileName)) {
    if (manager == nullptr ||
        manager->AddRawDataReference(owner->RawDataFileName, owner->Number(), scenario, 1) == 0)
      owner->RawDataFileName = "None";
  }
}

// ------------------------------------------------------------------ record pieces

void CJctCheckReliefBase::WriteCurve(JctFieldWriter& w) const {
  w.Int(PressureType);
  w.Text(PressureUnits);
  w.Int(FlowType);
  w.Text(FlowUnits);
  w.Single(MaxGraphX);
  w.Int(CurveFitType);
  w.Int(NumCurveFitConsts);
  for (int16_t i = 0; i < NumCurveFitConsts && i < kMaxCurveFitConsts; ++i)
    w.Single(curveFitConsts_[static_cast<size_t>(i)]);
}

bool CJctCheckReliefBase::ReadCurve(JctFieldReader& r) {
  r.Int(PressureType);
  r.Text(PressureUnits);
  const bool oldCurve = PressureType == 0;
  r.Int(FlowType);
  r.Text(FlowUnits);
  r.Single(MaxGraphX);
  r.Int(CurveFitType);
  r.Int(NumCurveFitConsts);
  // A count above the five constants the valve keeps: the further fields
  // are read past, so the rest of the record stays in step.
  const int16_t stored = NumCurveFitConsts;
  if (NumCurveFitConsts < 0) NumCurveFitConsts = 0;
  if (NumCurveFitConsts > kMaxCurveFitConsts) NumCurveFitConsts = kMaxCurveFitConsts;
  for (int16_t i = 0; i < stored; ++i) {
    if (i < kMaxCurveFitConsts) {
      r.Single(curveFitConsts_[static_cast<size_t>(i)]);
    } else {
      r.Skip();
    }
  }
  return oldCurve;
}

void CJctCheckReliefBase::ConvertOldCurve() {
  PressureType = 1;
  PressureUnits = "None";
  FlowType = 1;
  FlowUnits = "None";
  for (int16_t i = 0; i < NumCurveFitConsts && i < kMaxCurveFitConsts; ++i)
    curveFitConsts_[static_cast<size_t>(i)] = 0.0f;
}

void CJctCheckReliefBase::WriteAreaAndTable(JctFieldWriter& w) const {
  w.Single(area_.RestrictedArea());
  w.Text(area_.RestrictedAreaUnits());
  w.Single(lossValueUser_);
  w.Int(area_.BaseAreaType());
  w.Single(area_.BaseAreaValue());
  w.Text(area_.BaseAreaUnits());
  const CRawDataSet* table = area_.LossMultipliers();
  if (table != nullptr) {
    w.Raw(table->BuildDataSetData(true));
  } else {
    CRawDataSet empty;
    empty.ResetNumYGroups(8);
    empty.XUnits = "None";
    for (int16_t c = 1; c <= 8; ++c) empty.SetYUnits(c, "None");
    w.Raw(empty.BuildDataSetData(true));
  }
}

void CJctCheckReliefBase::ReadLossValueAndArea(JctFieldReader& r) {
  float loss = lossValueUser_;
  r.Single(loss);
  SetLossValueUser(loss);
  int16_t type = area_.BaseAreaType();
  r.Int(type);
  area_.SetBaseAreaType(type);
  float value = area_.BaseAreaValue();
  r.Single(value);
  area_.SetBaseAreaValue(value);
  std::string units = area_.BaseAreaUnits();
  r.Text(units);
  area_.SetBaseAreaUnits(units);
}

void CJctCheckReliefBase::ReadTable(const std::string& line, int32_t& pos, int16_t& errFlag) {
  ClearAllLossMultipliers(false);
  if (!area_.LossMultipliers()->ParseDataSetData(line, pos, true)) errFlag = 1;
  SetLossMultDiamUnitFactor();
}

void CJctCheckReliefBase::WriteOptimization(JctFieldWriter& w) const {
  w.Int(OptimizeFlag());
  constraints_.Write(w);
  w.Encoded(JctCostDBDesc);
}

void CJctCheckReliefBase::ReadOptimization(JctFieldReader& r) {
  int16_t level = OptimizeFlag();
  r.Int(level);
  SetOptimizeFlag(level);
  constraints_.Read(r);
  r.Encoded(JctCostDBDesc);
}

void CJctCheckReliefBase::WriteValveSize(JctFieldWriter& w) const {
  w.Single(FD);
  w.Single(FL);
  w.Single(id_);
  w.Text(idUnits_);
}

void CJctCheckReliefBase::ReadValveSize(JctFieldReader& r) {
  r.Single(FD);
  r.Single(FL);
  float id = id_;
  r.Single(id);
  SetID(id);
  std::string units = "None";
  r.Text(units);
  SetIDUnits(units);
}

bool ScenarioValueUnset(const JctScenarioWalker::Pair& p) {
  const bool own = p.CurrentStatus == FieldStatus::Read && !p.Current.empty();
  const std::string& text = own ? p.Current : p.Parent;
  return !IsNumericRegional(StandardizeDecimalPoint(text)) && !IsNumericRegional(text) ? true
                                                                                       : TextToInteger(text) == 0;
}

void CJctCheckReliefBase::WalkCurve(JctScenarioWalker& walker, int32_t& iPos, const std::string& scenarioString,
                                    int32_t& parentPos, const std::string& parentString, int32_t sepType,
                                    int16_t firstSlot, bool& oldCurve) const {
  JctScenarioWalker::Pair type = walker.Read();
  oldCurve = ScenarioValueUnset(type);
  walker.Write(type, firstSlot);
  for (int16_t s = 1; s <= 5; ++s) walker.Field(static_cast<int16_t>(firstSlot + s));
  const int16_t countSlot = static_cast<int16_t>(firstSlot + 6);
  const int16_t tableSlot = static_cast<int16_t>(firstSlot + 7);
  if (!oldCurve) {
    walker.Table(countSlot, tableSlot, 1);
    return;
  }
  // An old head curve loses its constants: the count is written as 0 and
  // the constants of both lines are read past.
  JctScenarioWalker::Pair count = walker.Read();
  int16_t curRows = 0;
  int16_t parRows = 0;
  int16_t mode = field_mode::EmptyWhenEqual;
  PrepareScenarioTableCounts(walker.Action(), 1, curRows, iPos, scenarioString, parRows, parentPos, parentString,
                             sepType, count.Current, count.Parent, count.CurrentStatus != FieldStatus::Read, mode, 0);
  JctScenarioWalker::Pair zero = count;
  zero.Current = "0";
  zero.CurrentStatus = FieldStatus::Read;
  walker.Write(zero, countSlot);
  std::string field;
  int16_t status = 0;
  if (curRows == kSameAsParentTableCount) curRows = 0;
  for (int16_t i = 0; i < std::abs(curRows); ++i) GetNextField(scenarioString, iPos, sepType, field, status, true);
  for (int16_t i = 0; i < parRows; ++i) GetNextField(parentString, parentPos, sepType, field, status, true);
}

void CJctCheckReliefBase::CopyCurveFrom(const CJctCheckReliefBase& other) {
  PressureType = other.PressureType;
  PressureUnits = other.PressureUnits;
  FlowType = other.FlowType;
  FlowUnits = other.FlowUnits;
  MaxGraphX = other.MaxGraphX;
  CurveFitType = other.CurveFitType;
  NumCurveFitConsts = other.NumCurveFitConsts;
  for (int16_t i = 0; i < NumCurveFitConsts && i < kMaxCurveFitConsts; ++i)
    curveFitConsts_[static_cast<size_t>(i)] = other.curveFitConsts_[static_cast<size_t>(i)];
}

void CJctCheckReliefBase::CopyLossTableFrom(const CJctCheckReliefBase& other) {
  ClearAllLossMultipliers(false);
  if (const CRawDataSet* src = other.LossMultipliers()) area_.LossMultipliers()->CopyMeFrom(*src);
  SetLossMultDiamUnitFactor();
}

// ------------------------------------------------------------------ checks

void CJctCheckReliefBase::AddCheckLine(const std::string& name, bool defined) {
  definedItems_.push_back({name, static_cast<int16_t>(defined ? 1 : 0)});
}

bool CJctCheckReliefBase::AddConnectionLine(const CJctCommon& parent, bool ok) {
  if (NumJctTypePipes != parent.NumberOfPipes()) NumJctTypePipes = parent.NumberOfPipes();
  // A check pass begins here: the lines of an earlier pass go.
  definedItems_.clear();
  AddCheckLine("Pipe Connections", ok);
  connectionLines_ = definedItems_.size();
  return ok;
}

bool CJctCheckReliefBase::CheckLossLines(const CJctCommon& parent, const std::string& cvName) {
  // Lines of an earlier property check of this pass go.
  if (definedItems_.size() > connectionLines_) definedItems_.resize(connectionLines_);
  bool ok = true;
  const auto line = [&](const std::string& name, bool defined) {
    AddCheckLine(name, defined);
    ok = ok && defined;
  };
  switch (lossType_) {
    case 0:
      line(cvName, lossValueUser_ > 0.0f);
      line("Xt", area_.RestrictedArea() > 0.0f);
      break;
    case 1:
      line("Loss Value", lossValueUser_ >= 0.0f);
      break;
    case 2:
    case 3: {
      bool defined = false;
      if (CurveFitType == 2) {
        const JctModelContext* ctx = Context();
        const CRawDataManager* manager = ctx != nullptr ? ctx->RawData : nullptr;
        if (manager != nullptr) {
          const int16_t index = manager->GetDataSetIndex(parent.RawDataFileName);
          const CRawDataSet* set = index > 0 ? manager->RawDataSet(index) : nullptr;
          defined = set != nullptr && set->NumDataPoints() >= 2;
        }
      } else {
        for (int16_t i = 0; i < NumCurveFitConsts && i < kMaxCurveFitConsts; ++i)
          if (curveFitConsts_[static_cast<size_t>(i)] != 0.0f) defined = true;
      }
      line("Loss Value", defined);
      break;
    }
    default:
      break;
  }
  return ok;
}

bool CJctCheckReliefBase::CheckBaseAreaLine() {
  const int16_t type = area_.BaseAreaType();
  if (type != 2 && type != 3) return true;
  const bool defined = area_.BaseAreaValue() > 0.0f && IsSpecified(area_.BaseAreaUnits());
  AddCheckLine("Base Area", defined);
  return defined;
}

// ------------------------------------------------------------------ texts

std::string CJctCheckReliefBase::ConstantsText() const {
  std::vector<float> values;
  for (int16_t i = 0; i < NumCurveFitConsts && i < kMaxCurveFitConsts; ++i)
    values.push_back(curveFitConsts_[static_cast<size_t>(i)]);
  return JctJoinNumbers(values);
}

void CJctCheckReliefBase::AddLossPopUpLines(OneBased<std::string>& lines) const {
  const float v = lossValueUser_;
  const float xt = area_.RestrictedArea();
  if (lossType_ == 0 && v >= 0.0f) lines.Add("Cv= " + JctNumText(v));
  if (lossType_ == 0 && xt >= 0.0f) lines.Add("Xt= " + JctNumText(xt));
  if (lossType_ == 1 && v >= 0.0f) lines.Add("K= " + JctNumText(v));
  if (UsesRawDataCurve(lossType_)) {
    lines.Add(GetVariableLossCurveLabel(lossType_, PressureType, FlowType, PressureUnits, FlowUnits));
    if (CurveFitType == 1 || CurveFitType == -2) {
      lines.Add("Constants= " + (NumCurveFitConsts != 0 ? ConstantsText() : std::string("Unspecified")));
    } else if (CurveFitType == 2) {
      lines.Add("Loss Data: X-Y Interpolated");
    } else {
      lines.Add("");
    }
  }
}

void CJctCheckReliefBase::AddBaseAreaPopUpLines(OneBased<std::string>& lines) const {
  if (area_.BaseAreaType() == 2)
    lines.Add("Base Area= " + JctNumText(area_.BaseAreaValue()) + " " + area_.BaseAreaUnits());
  if (area_.BaseAreaType() == 3)
    lines.Add("Base Diameter= " + JctNumText(area_.BaseAreaValue()) + " " + area_.BaseAreaUnits());
}

void CJctCheckReliefBase::AddCdAPopUpLine(OneBased<std::string>& lines) const {
  if (IsSpecified(area_.RestrictedAreaUnits()))
    lines.Add(TrimSpaces("CdA= " + JctNumText(area_.RestrictedArea()) + " " + area_.RestrictedAreaUnits()));
}

void CJctCheckReliefBase::AddOptimizationPopUpLines(OneBased<std::string>& lines) const {
  lines.Add("Optimization Level= " + JctOptimizationLevelName(OptimizeFlag()));
  lines.Add("# Constraints= " + constraints_.CountText());
}

std::string CJctCheckReliefBase::BaseAreaGridText() const {
  switch (area_.BaseAreaType()) {
    case 2:
    case 3:
      return JctNumUnits(area_.BaseAreaValue(), area_.BaseAreaUnits());
    default:
      return area_.PipeBaseText(false);
  }
}

std::string CJctCheckReliefBase::CdAGridText() const {
  if (!IsSpecified(area_.RestrictedAreaUnits())) return "Unspecified";
  return JctNumUnits(area_.RestrictedArea(), area_.RestrictedAreaUnits());
}

void CJctCheckReliefBase::MDValueUnits(std::string& row, float value, const std::string& units) const {
  if (IsSpecified(units)) {
    MDCell(row, JctNumText(value));
    MDCell(row, TrimSpaces(units));
  } else {
    MDCell(row, "");
    MDCell(row, "");
  }
}

void CJctCheckReliefBase::MDRestrictedArea(std::string& row) const {
  MDValueUnits(row, area_.RestrictedArea(), area_.RestrictedAreaUnits());
}

void CJctCheckReliefBase::MDLossModel(std::string& row) const {
  switch (lossType_) {
    case 0: MDCell(row, lossValueUser_ > 0.0f ? "Cv Constant" : ""); break;
    case 1: MDCell(row, "K Constant"); break;
    case 2: MDCell(row, "K Variable"); break;
    case 3: MDCell(row, "Resistance Curve"); break;
    case 5: MDCell(row, "Cv Variable"); break;
    default: MDCell(row, ""); break;
  }
}

void CJctCheckReliefBase::MDLossValue(std::string& row) const {
  switch (lossType_) {
    case 0: MDCell(row, lossValueUser_ > 0.0f ? JctNumText(lossValueUser_) : std::string()); break;
    case 1: MDCell(row, JctNumText(lossValueUser_)); break;
    case 2:
    case 3:
    case 5: MDCell(row, "Variable"); break;
    default: MDCell(row, ""); break;
  }
}

void CJctCheckReliefBase::MDBaseArea(std::string& row) const {
  const int16_t type = area_.BaseAreaType();
  if (type == 2 || type == 3) {
    MDCell(row, JctNumText(area_.BaseAreaValue()));
    MDCell(row, TrimSpaces(area_.BaseAreaUnits()));
  } else {
    MDCell(row, area_.PipeBaseText(true));
    MDCell(row, "");
  }
}

void CJctCheckReliefBase::MDCurveParameters(std::string& row) const {
  if (lossType_ == 2 || lossType_ == 3) {
    switch (FlowType) {
      case 0: MDCell(row, "Vol. Flow Rate"); MDCell(row, TrimSpaces(FlowUnits)); break;
      case 1: MDCell(row, "Mass Flow Rate"); MDCell(row, TrimSpaces(FlowUnits)); break;
      case 2: MDCell(row, "Velocity"); MDCell(row, TrimSpaces(FlowUnits)); break;
      case 3: MDCell(row, "Reynolds No."); MDCell(row, "None"); break;
      default: MDCell(row, ""); MDCell(row, ""); break;
    }
    if (lossType_ == 2) {
      MDCell(row, "K");
      MDCell(row, "None");
    } else {
      MDCell(row, PressureType != 0 ? "Pressure Loss" : "Head Loss");
      MDCell(row, TrimSpaces(PressureUnits));
    }
    return;
  }
  if (lossType_ == 5) {
    MDCell(row, PressureType != 0 ? "Pressure Loss" : "Head Loss");
    MDCell(row, TrimSpaces(PressureUnits));
    MDCell(row, "Cv");
    MDCell(row, "gpm/psid^0.5");
    return;
  }
  for (int i = 0; i < 4; ++i) MDCell(row, "");
}

void CJctCheckReliefBase::MDConstants(std::string& row) const {
  if (lossType_ != 2 && lossType_ != 3 && lossType_ != 5) {
    for (int i = 0; i < 5; ++i) MDCell(row, "");
    return;
  }
  for (int16_t i = 0; i < 5; ++i) {
    if (CurveFitType == 2) {
      MDCell(row, "XY-Data");
    } else if (CurveFitType == 1 || CurveFitType == -2) {
      MDCell(row, i < NumCurveFitConsts ? JctNumText(curveFitConsts_[static_cast<size_t>(i)]) : std::string("0"));
    } else {
      MDCell(row, "");
    }
  }
}

// ------------------------------------------------------------------ global editing

void CJctCheckReliefBase::CopyValveDataFrom(const CJctCheckReliefBase& other) {
  SetLossType(other.LossType());
  CopyCurveFrom(other);
  valveState_ = other.valveState_;
  SetRestrictedArea(other.RestrictedArea());
  SetRestrictedAreaUnits(other.RestrictedAreaUnits());
  FD = other.FD;
  FL = other.FL;
  SetID(other.ID());
  SetIDUnits(other.IDUnits());
  SetLossValueUser(other.LossValueUser());
  SetBaseAreaType(other.BaseAreaType());
  SetBaseAreaValue(other.BaseAreaValue());
  SetBaseAreaUnits(other.BaseAreaUnits());
  CopyLossTableFrom(other);
  CopyOptimizationData(other);
}

void CJctCheckReliefBase::AddLossModelGridRows(Grid& geGrid) const {
  if (lossType_ == 0 && LossValueUser() >= 0.0f)
    AddEditGridRow(geGrid, "Constant Loss Type", "Cv = " + JctNumText(LossValueUser()), 0, 102, "");
  if (lossType_ == 1 && LossValueUser() >= 0.0f)
    AddEditGridRow(geGrid, "Constant Loss Type", "K = " + JctNumText(LossValueUser()), 0, 102, "");
  if (lossType_ == 2 || lossType_ == 3) {
    AddEditGridRow(geGrid, "Variable Loss Type",
                   GetLossCurveLabel(lossType_, PressureType, FlowType, PressureUnits, FlowUnits), 0, 102, "");
    if (CurveFitType == 1 || CurveFitType == -2)
      AddEditGridRow(geGrid, "Constants", NumCurveFitConsts != 0 ? ConstantsText() : std::string("Unspecified"), 0,
                     105, "");
    if (CurveFitType == 2) AddEditGridRow(geGrid, "Values", "X-Y Interpolated", 0, 105, "");
  }
}

void CJctCheckReliefBase::AddAreaGridRows(Grid& geGrid, int32_t multipliersRow, int32_t baseAreaRow,
                                          int32_t cdaRow) const {
  if (LossMultipliers() != nullptr && LossMultipliers()->NumDataPoints() >= 1)
    AddEditGridRow(geGrid, "Loss Multipliers", "Losses Change with Diameter", 0, static_cast<int16_t>(multipliersRow),
                   "");
  AddEditGridRow(geGrid, BaseAreaType() == 3 ? "Base Diameter" : "Base Area", BaseAreaGridText(), 0,
                 static_cast<int16_t>(baseAreaRow), "");
  AddEditGridRow(geGrid, "CdA", CdAGridText(), 0, static_cast<int16_t>(cdaRow), "");
}

bool CJctCheckReliefBase::CopySharedGridRow(const CJctCheckReliefBase& source, const CJctCommon& sourceJct,
                                            int32_t row, const SharedGridRows& ids) {
  if (row == 102) {
    CopyLossModelFrom(source);
    TakeRawDataReference(sourceJct);
  } else if (row == ids.RestrictedArea) {
    SetRestrictedArea(source.RestrictedArea());
    SetRestrictedAreaUnits(TrimSpaces(source.RestrictedAreaUnits()));
  } else if (row == ids.BaseArea) {
    SetBaseAreaType(source.BaseAreaType());
    SetBaseAreaValue(source.BaseAreaValue());
    SetBaseAreaUnits(source.BaseAreaUnits());
  } else if (row == ids.Optimization) {
    SetOptimizeFlag(source.OptimizeFlag());
  } else if (row == ids.LossTable) {
    CopyLossTableFrom(source);
  } else if (row == ids.Constraints) {
    constraints_.ApplyGridAction(JctListGridAction(*this), source.Constraints());
  } else {
    return false;
  }
  return true;
}

void CJctCheckReliefBase::CopyLossModelFrom(const CJctCheckReliefBase& source) {
  SetLossType(source.lossType_);
  CopyCurveFrom(source);
  SetLossValueUser(source.lossValueUser_);
}

int32_t CJctCheckReliefBase::ChangeLossValue(int32_t changeCode, float newSingleParam) {
  if (lossType_ != 0 && lossType_ != 1) return 3;
  float value = lossValueUser_;
  int32_t status = 0;
  ApplySingleChange(changeCode, newSingleParam, value, status);
  if (status != 0) return status;
  if (value > 0.0f || (value == 0.0f && lossType_ == 1)) {
    SetLossValueUser(value);
    return 0;
  }
  return 4;
}

int32_t CJctCheckReliefBase::ChangeOptimizeFlag(int32_t changeCode, int16_t newIntParam) {
  if (OptimizeFlag() == -1) return 4;
  int16_t level = OptimizeFlag();
  int32_t status = 0;
  ApplyIntegerChange(changeCode, newIntParam, level, status);
  if (status != 0) return status;
  if (level != 0 && level != 2 && level != 3) return 4;
  SetOptimizeFlag(level);
  return 0;
}

}  // namespace korvi
