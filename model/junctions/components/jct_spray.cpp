// The spray discharge junction type: data, record, per-pipe values,
// transient data and events, CdA, checks, copying, solver hand-over, goal
// seek and control, transient consistency and text, global change.

#include "model/junctions/components/jct_spray.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/rawdata/raw_data_manager.h"
#include "common/rawdata/raw_data_set.h"
#include "common/text/display_text.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "common/text/numeric_utils.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_context.h"
#include "model/junctions/jct_names.h"
#include "model/junctions/jct_record_fields.h"
#include "model/junctions/restrictions/restriction_scenario.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "model/pipes/pipe_name_tables.h"
#include "units/unit_codes.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {

JctTypeDescriptor TypeDescriptor() {
  JctTypeDescriptor d;
  d.TypeVerNum = 2;
  d.InitialSpecialCondition = 0;
  d.HasPipeValues = true;
  d.HasRestrictedArea = true;
  d.HasCostData = true;
  d.HasConstraints = true;
  d.SupportsSpecialCondition = true;
  d.HasEvents = true;
  d.SupportsTransientData = true;
  d.DirectionalType = false;
  d.SupportsReferencePressure = false;
  d.TransientSpecialCondition = 0;
  d.CostDBDesc = "NA";
  d.NumDataOriginSlots = 27;
  return d;
}

constexpr int16_t kPipeLimit = 4;
const char* const kCrLf = "\r\n";

std::string NumberText(float value) { return FormatSingleForDisplay(value, true); }

}  // namespace

CJctSpray::CJctSpray() : CJctType(JctTypeNum::Spray, TypeDescriptor()) {
  MaxJctTypePipes = kPipeLimit;
  transientData_[0] = NewTransientTable();
  transientData_[1] = NewTransientTable();
}

CJctSpray::~CJctSpray() = default;

const UnitConverter* CJctSpray::Units() const {
  const JctModelContext* ctx = Context();
  return ctx != nullptr && ctx->Pipe != nullptr ? ctx->Pipe->Units : nullptr;
}

std::string CJctSpray::PreferredTimeUnit() const {
  const JctModelContext* ctx = Context();
  std::string unit = ctx != nullptr ? ctx->PreferredUnit(UnitFamilyIndex::Time) : std::string();
  return unit.empty() ? std::string("seconds") : unit;
}

std::unique_ptr<CRawDataSet> CJctSpray::NewTransientTable() const {
  auto table = std::make_unique<CRawDataSet>();
  table->ResetNumYGroups(1);
  table->XUnits = PreferredTimeUnit();
  table->SetYUnits(1, "None");
  return table;
}

// ================================================================ defaults

void CJctSpray::InitializeJctType(std::string& jctName, int16_t& maxNumPipes, int16_t& spcCond) {
  CJctType::InitializeJctType(jctName, maxNumPipes, spcCond);
  maxNumPipes = kPipeLimit;
  spcCond = 0;
  kIn_.fill(0.0f);
  kOut_.fill(0.0f);
  elevationDelta_.fill(0.0f);
  LossTypeValue = 0;
  PressureType = 1;
  PressureUnits = "None";
  FlowType = 1;
  FlowUnits = "None";
  MaxGraphX = -1.0f;
  CurveFitType = 1;
  NumCurveFitConsts = 5;
  std::fill(std::begin(curveFitConstants_), std::end(curveFitConstants_), 0.0f);
  FlowAreaUnits = "None";
  ExitPressureType = 1;
  ExitPressure = 1.0f;
  ExitPressureUnits = "None";
  ExitTemperatureUnits = "None";
  ElevationDeltaUnitsValue = "None";
  SetRestrictedAreaUnits("None");
  SetOptimizeFlag(0);
  ClearConstraints();
  JctCostDBDesc = "NA";
  LossValueData = 1.0f;
  for (int16_t i = 0; i <= 1; ++i) {
    transientData_[static_cast<size_t>(i)] = NewTransientTable();
    SprayEvent& e = events_[static_cast<size_t>(i)];
    e.Parameter = e.Operator = e.FirstLocation = e.FirstObject = e.SecondLocation = e.SecondObject = -1;
    e.ValueUnits = "None";
  }
  PctDependentValuesValue = 1;
  SetTransientSpecialCondition(0);
  repeatTransient_ = {false, false};
  AbsoluteTimeValue = 0;
}

// ================================================================ indexed values

float CJctSpray::K_In(int16_t position) const {
  return position >= 1 && position <= NumJctTypePipes && position <= kPipeLimit ? kIn_[position] : 0.0f;
}
void CJctSpray::SetK_In(int16_t position, float value) {
  if (position >= 1 && position <= NumJctTypePipes && position <= kPipeLimit) kIn_[position] = value;
}
float CJctSpray::K_Out(int16_t position) const {
  return position >= 1 && position <= NumJctTypePipes && position <= kPipeLimit ? kOut_[position] : 0.0f;
}
void CJctSpray::SetK_Out(int16_t position, float value) {
  if (position >= 1 && position <= NumJctTypePipes && position <= kPipeLimit) kOut_[position] = value;
}
float CJctSpray::ElevationDelta(int16_t position) const {
  return position >= 1 && position <= NumJctTypePipes && position <= kPipeLimit ? elevationDelta_[position] : 0.0f;
}
void CJctSpray::SetElevationDelta(int16_t position, float value) {
  if (position >= 1 && position <= NumJctTypePipes && position <= kPipeLimit) elevationDelta_[position] = value;
}

void CJctSpray::ShiftPipeValues(int16_t from, int16_t to, int16_t otherJctIndex) {
  const auto slotOk = [](int16_t i) { return i >= 1 && i <= kPipeLimit; };
  if (otherJctIndex >= 0) {
    if (!slotOk(to)) return;
    const JctModelContext* ctx = Context();
    const CJctCommon* other = ctx != nullptr && ctx->Junctions != nullptr ? ctx->Junctions->Junction(otherJctIndex)
                                                                         : nullptr;
    const auto* spray = other != nullptr ? dynamic_cast<const CJctSpray*>(other->SpecificJunctionType()) : nullptr;
    kIn_[to] = spray != nullptr ? spray->K_In(from) : 0.0f;
    kOut_[to] = spray != nullptr ? spray->K_Out(from) : 0.0f;
    elevationDelta_[to] = spray != nullptr ? spray->ElevationDelta(from) : 0.0f;
    return;
  }
  if (from < 1 || to < 1) {
    if (slotOk(to)) kIn_[to] = kOut_[to] = elevationDelta_[to] = 0.0f;
    return;
  }
  if (!slotOk(from) || !slotOk(to)) return;
  for (auto* slots : {&kIn_, &kOut_, &elevationDelta_}) {
    auto& a = *slots;
    const float taken = a[from];
    if (from < to) {
      for (int16_t i = from; i < to; ++i) a[i] = a[i + 1];
    } else {
      for (int16_t i = from; i > to; --i) a[i] = a[i - 1];
    }
    a[to] = taken;
  }
}

float CJctSpray::CurveFitConstant(int16_t index) const {
  if (index < 0 || index >= NumCurveFitConsts || index > 4) return 0.0f;
  return curveFitConstants_[index];
}

void CJctSpray::SetCurveFitConstant(int16_t index, float value) {
  if (index < 0 || index >= NumCurveFitConsts || index > 4) return;
  curveFitConstants_[index] = value;
}

// ================================================================ transient data and events

CRawDataSet* CJctSpray::TransientData(int16_t index) const {
  return index == 0 || index == 1 ? transientData_[static_cast<size_t>(index)].get() : nullptr;
}

void CJctSpray::ClearAllTransientData(int16_t index, bool terminateObject) {
  if (index != 0 && index != 1) return;
  auto& table = transientData_[static_cast<size_t>(index)];
  if (terminateObject) {
    table.reset();
  } else {
    table = NewTransientTable();
  }
}

void CJctSpray::AddTransientData(int16_t index, float time, float trans) {
  if (CRawDataSet* table = TransientData(index)) table->AddXYData(time, trans, 1, -2);
}

bool CJctSpray::RepeatTransient(int16_t index) const {
  return (index == 0 || index == 1) && repeatTransient_[static_cast<size_t>(index)];
}

void CJctSpray::SetRepeatTransient(int16_t index, bool value) {
  if (index == 0 || index == 1) repeatTransient_[static_cast<size_t>(index)] = value;
}

CJctSpray::SprayEvent& CJctSpray::Event(int16_t index) {
  if (index != 0 && index != 1) throw std::out_of_range("spray event index");
  return events_[static_cast<size_t>(index)];
}

const CJctSpray::SprayEvent& CJctSpray::Event(int16_t index) const {
  if (index != 0 && index != 1) throw std::out_of_range("spray event index");
  return events_[static_cast<size_t>(index)];
}

// ================================================================ CdA

void CJctSpray::SetRestrictedArea(float value) {
  restrictedArea_ = value;
  SetRestrictedAreaUnits(restrictedAreaUnits_);
}

void CJctSpray::SetRestrictedAreaUnits(const std::string& units) {
  restrictedAreaUnits_ = units;
  const UnitConverter* conv = Units();
  RestrictedAreaSqFt = IsSpecified(restrictedAreaUnits_)
                           ? restrictedArea_ * (conv != nullptr ? conv->AreaToSqFeetFactor(restrictedAreaUnits_) : 1.0f)
                           : -1.0f;
  int32_t kind = 0;
  UpdateLossFactor(kind);
}

void CJctSpray::UpdateLossFactor(int32_t& diaChangeType) {
  (void)diaChangeType;
  if (ParentJctIndex < 1) return;
  if (CJctCommon* owner = Owner()) owner->CdASolverSet(static_cast<double>(RestrictedAreaSqFt));
}

float CJctSpray::SprayCdA() const {
  const UnitConverter* units = Units();
  if (!IsSpecified(FlowAreaUnits)) return 0.0f;
  float cda = FlowArea * (units != nullptr ? units->AreaToSqFeetFactor(FlowAreaUnits) : 1.0f) * LossValueData;
  if (SprayType != 0) cda *= static_cast<float>(SpargerHoles);
  return cda;
}

float CJctSpray::SprinklerCdA() const {
  const UnitConverter* units = Units();
  if (!IsSpecified(PressureUnits) || !IsSpecified(FlowUnits)) return 0.0f;
  const double a = units != nullptr ? units->ConvertPressure(1.0f, PressureUnits, "psid") : 1.0;
  const float b = units != nullptr ? units->VolumeFlowToCuFtPerSecFactor(FlowUnits) : 1.0f;
  const double root = a > 0.0 ? std::sqrt(0.08333333 * 0.08333333 * 62.375 / (a * 64.34808)) : 0.0;
  const float count = static_cast<float>(SpargerHoles) * LossValueData;
  return static_cast<float>(static_cast<double>(count) * root * b);
}

// ================================================================ constraints

std::string CJctSpray::ConstraintName(int16_t index) const {
  if (index < 1 || index > NumConstraints()) return {};
  return constraintNames_[static_cast<size_t>(index - 1)];
}

void CJctSpray::AddConstraint(const std::string& name) {
  std::string trimmed = TrimSpaces(name);
  if (!trimmed.empty()) constraintNames_.push_back(std::move(trimmed));
}

bool CJctSpray::FindConstraint(const std::string& constraintName, int16_t& constraintIndex) const {
  const int16_t at = GetConstraintIndexForJunction(constraintName);
  if (at == 0) return false;
  constraintIndex = at;
  return true;
}

bool CJctSpray::RemoveConstraint(const std::string& constraintName, int16_t constraintIndex) {
  (void)constraintName;
  if (constraintIndex >= 1 && constraintIndex <= NumConstraints())
    constraintNames_.erase(constraintNames_.begin() + (constraintIndex - 1));
  return false;
}

void CJctSpray::RenameConstraint(int16_t index, const std::string& newName) {
  if (index >= 1 && index <= NumConstraints()) constraintNames_[static_cast<size_t>(index - 1)] = newName;
}

int16_t CJctSpray::GetConstraintIndexForJunction(const std::string& constraintName) const {
  for (size_t i = 0; i < constraintNames_.size(); ++i)
    if (constraintNames_[i] == constraintName) return static_cast<int16_t>(i + 1);
  return 0;
}

void CJctSpray::CopyOptimizationData(const CJctType& other) {
  ClearConstraints();
  SetOptimizeFlag(other.OptimizeFlag());
  for (int16_t i = 1; i <= other.NumConstraints(); ++i) AddConstraint(other.ConstraintName(i));
}

// ================================================================ record

std::string CJctSpray::BuildJctTypeData(bool customJctDataOnly) const {
  JctFieldWriter w;
  if (!customJctDataOnly) {
    for (int16_t i = 1; i <= NumJctTypePipes && i <= kPipeLimit; ++i) {
      w.Single(kIn_[i]);
      w.Single(kOut_[i]);
      w.Single(elevationDelta_[i]);
    }
  }
  w.Int(SprayType);
  w.Int(LossTypeValue);
  w.Int(PressureType);
  w.Text(PressureUnits);
  w.Int(FlowType);
  w.Text(FlowUnits);
  w.Single(MaxGraphX);
  w.Int(CurveFitType);
  const int16_t n = std::clamp<int16_t>(NumCurveFitConsts, 0, 5);
  w.Int(n);
  for (int16_t i = 0; i < n; ++i) w.Single(curveFitConstants_[i]);
  w.Single(FlowArea);
  w.Text(FlowAreaUnits);
  w.Int(SpargerHoles);
  w.Single(LossValueData);
  w.Int(ExitPressureType);
  w.Single(ExitPressure);
  w.Text(ExitPressureUnits);
  w.Single(ExitTemperature);
  w.Text(ExitTemperatureUnits);
  w.Text(ElevationDeltaUnitsValue);
  if (!customJctDataOnly) {
    w.Int(OptimizeFlag());
    w.Int(NumConstraints());
    for (const std::string& name : constraintNames_) w.Encoded(name);
    w.Encoded(JctCostDBDesc);
  }
  w.Single(restrictedArea_);
  w.Text(restrictedAreaUnits_);
  if (!customJctDataOnly) {
    w.Int(PctDependentValuesValue);
    w.Int(TransientSpecialCondition());
    w.Bool(repeatTransient_[0]);
    w.Bool(repeatTransient_[1]);
    w.Int(AbsoluteTimeValue);
    for (const SprayEvent& e : events_) {
      w.Int(e.Parameter);
      w.Int(e.Operator);
      w.Single(e.Value);
      w.Text(e.ValueUnits);
      w.Int(e.FirstLocation);
      w.Int(e.FirstObject);
      w.Int(e.SecondLocation);
      w.Int(e.SecondObject);
    }
    for (const auto& table : transientData_) w.Raw(table ? table->BuildDataSetData(true) : NewTransientTable()->BuildDataSetData(true));
  }
  return w.Take();
}

void CJctSpray::ParseJctTypeData(const std::string& dataString, int32_t& iPos, int32_t sepType,
                                 bool customJctDataOnly, int16_t dataStringVersion, int16_t& errFlag,
                                 float convertFromVer) {
  (void)dataStringVersion, (void)convertFromVer;
  JctFieldReader r(dataString, iPos, sepType, &errFlag);
  if (!customJctDataOnly) {
    // A junction with more pipes than slots still reads past their values.
    for (int16_t i = 1; i <= NumJctTypePipes; ++i) {
      float kin = i <= kPipeLimit ? kIn_[i] : 0.0f, kout = i <= kPipeLimit ? kOut_[i] : 0.0f;
      float delta = i <= kPipeLimit ? elevationDelta_[i] : 0.0f;
      r.Single(kin);
      r.Single(kout);
      r.Single(delta);
      if (i <= kPipeLimit) {
        kIn_[i] = kin;
        kOut_[i] = kout;
        elevationDelta_[i] = delta;
      }
    }
  }
  r.Int(SprayType);
  r.Int(LossTypeValue);
  r.Int(PressureType);
  r.Text(PressureUnits);
  const bool headCurve = PressureType == 0;
  r.Int(FlowType);
  r.Text(FlowUnits);
  r.Single(MaxGraphX);
  r.Int(CurveFitType);
  int16_t n = NumCurveFitConsts;
  r.Int(n);
  if (n < 0) n = 0;
  for (int16_t i = 0; i < n; ++i) {
    float value = i < 5 ? curveFitConstants_[i] : 0.0f;
    r.Single(value);
    if (i < 5) curveFitConstants_[i] = value;
  }
  NumCurveFitConsts = std::min<int16_t>(n, 5);
  r.Single(FlowArea);
  r.Text(FlowAreaUnits);
  r.Int(SpargerHoles);
  r.Single(LossValueData);
  r.Int(ExitPressureType);
  r.Single(ExitPressure);
  r.Text(ExitPressureUnits);
  if (ExitPressureType == 0) {
    ExitPressureType = 1;
    ExitPressure = 0.0f;
    ExitPressureUnits = "None";
  }
  r.Single(ExitTemperature);
  r.Text(ExitTemperatureUnits);
  r.Text(ElevationDeltaUnitsValue);
  if (!customJctDataOnly) {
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
    r.Encoded(JctCostDBDesc);
  }
  float area = restrictedArea_;
  if (r.Single(area) == 0) SetRestrictedArea(area);
  std::string units = restrictedAreaUnits_;
  if (r.Text(units) == 0) SetRestrictedAreaUnits(units);
  if (!customJctDataOnly) {
    r.Int(PctDependentValuesValue);
    int16_t tsc = TransientSpecialCondition();
    r.Int(tsc);
    SetTransientSpecialCondition(tsc);
    bool repeat0 = repeatTransient_[0], repeat1 = repeatTransient_[1];
    r.Bool(repeat0);
    r.Bool(repeat1);
    repeatTransient_ = {repeat0, repeat1};
    r.Int(AbsoluteTimeValue);
    for (SprayEvent& e : events_) {
      r.Int(e.Parameter);
      r.Int(e.Operator);
      r.Single(e.Value);
      r.Text(e.ValueUnits);
      r.Int(e.FirstLocation);
      r.Int(e.FirstObject);
      r.Int(e.SecondLocation);
      r.Int(e.SecondObject);
    }
    for (int16_t t = 0; t <= 1; ++t) {
      ClearAllTransientData(t, false);
      if (iPos >= 1 && static_cast<size_t>(iPos) <= dataString.size())
        transientData_[static_cast<size_t>(t)]->ParseDataSetData(dataString, iPos, true);
    }
  }
  if (headCurve) {
    PressureType = 1;
    PressureUnits = "None";
    FlowType = 1;
    FlowUnits = "None";
    for (int16_t i = 0; i < NumCurveFitConsts; ++i) curveFitConstants_[i] = 0.0f;
  }
}

std::string CJctSpray::RemoveNonCustomData(const std::string& inString) const {
  return ClearNthField(inString, NumCurveFitConsts + 20, 0);
}

std::string CJctSpray::BuildJctTypeScenarioData(int16_t actionType, int32_t& iPos, const std::string& scenarioString,
                                                int16_t numScenarioPipes, int32_t& parentPos,
                                                const std::string& parentString, int16_t numParentPipes,
                                                int32_t sepType, int16_t& jctTypeDataSource,
                                                const std::string& scenarioName, int16_t scenarioAppNum,
                                                int16_t* scenarioDataVer, int16_t parentAppNum,
                                                int16_t* parentDataVer) {
  (void)parentAppNum;
  if (scenarioAppNum < 0) {
    if (scenarioDataVer != nullptr) *scenarioDataVer = JctTypeVerNum;
    if (parentDataVer != nullptr) *parentDataVer = JctTypeVerNum;
  }
  const bool early = scenarioAppNum == 6 && scenarioDataVer != nullptr && *scenarioDataVer == 0;
  RestrictionScenarioLine line(actionType, iPos, scenarioString, parentPos, parentString, sepType, scenarioName,
                               [this](int16_t slot, const std::string& name) { SetDataOrigin(slot, name); });
  const bool full = actionType != 3;
  if (full) {
    const int16_t rows = numScenarioPipes < 0 && -numScenarioPipes == numParentPipes ? numParentPipes
                                                                                    : numScenarioPipes;
    const int16_t columns = early ? int16_t{2} : int16_t{3};
    line.PipeTable(1, columns, rows, numParentPipes, columns);
  }
  line.Fields(2, 2);
  bool dropCurve = false;
  line.Field(4, PressureKindRule(dropCurve, early));
  line.Fields(5, 5);
  line.CountedTable(10, 11, 1, dropCurve);
  line.Fields(12, 4);
  bool dropExit = false;
  line.Field(16, PressureKindRule(dropExit, early));
  line.Field(17, [&dropExit](std::string& scen, int16_t& status, const std::string&) {
    if (dropExit && !scen.empty()) {
      scen = "0";
      status = 0;
    }
  });
  line.Field(18, [&dropExit](std::string& scen, int16_t& status, const std::string&) {
    if (dropExit && !scen.empty()) {
      scen = "None";
      status = 0;
    }
  });
  line.Fields(19, 3);
  if (full) line.Optimization(22);
  line.Fields(26, 2);
  if (full) {
    line.Fields(28, 21);
    line.DataSet(49);
    line.DataSet(50);
  }
  if (line.Changed()) jctTypeDataSource = 1;
  return line.Result();
}

void CJctSpray::SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) {
  int16_t entry = -1;
  if (slotNumber == 1) entry = 10;
  else if (slotNumber == 2) entry = 2;
  else if (slotNumber == 3) entry = 3;
  else if (slotNumber >= 4 && slotNumber <= 7) entry = 5;
  else if (slotNumber >= 9 && slotNumber <= 11) entry = 6;
  else if (slotNumber == 12 || slotNumber == 13) entry = 9;
  else if (slotNumber == 14) entry = 12;
  else if (slotNumber >= 16 && slotNumber <= 18) entry = 7;
  else if (slotNumber == 19 || slotNumber == 20) entry = 8;
  else if (slotNumber == 21) entry = 14;
  else if (slotNumber == 22) entry = 15;
  else if (slotNumber == 23 || slotNumber == 24) entry = 16;
  else if (slotNumber == 25) entry = 17;
  else if (slotNumber == 26 || slotNumber == 27) entry = 26;
  if (entry >= 0) CJctType::SetDataOrigin(entry, scenarioName);
}

void CJctSpray::UpdateRawDataRefs(std::string& rawDataKey, int16_t jctNumber) {
  if (IsNotSpecified(rawDataKey)) return;
  const JctModelContext* ctx = Context();
  CRawDataManager* manager = ctx != nullptr ? ctx->RawData : nullptr;
  const int16_t scenario = ctx != nullptr ? ctx->CurrentScenarioNumber : int16_t{0};
  if (LossTypeValue == 2 || LossTypeValue == 3) {
    if (manager == nullptr || manager->AddRawDataReference(rawDataKey, jctNumber, scenario, 1) == 0)
      rawDataKey = "None";
  } else {
    if (manager != nullptr) manager->RemoveRawDataReference(rawDataKey, jctNumber, scenario);
    rawDataKey = "None";
  }
}

// ================================================================ copying

void CJctSpray::CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel) {
  const auto* other = otherJct.JctType == JctTypeNum::Spray
                          ? dynamic_cast<const CJctSpray*>(otherJct.SpecificJunctionType())
                          : nullptr;
  int32_t kind = 0;
  if (other == nullptr) {
    UpdateLossFactor(kind);
    return;
  }
  const auto copyCurve = [&] {
    PressureType = other->PressureType;
    PressureUnits = other->PressureUnits;
    FlowType = other->FlowType;
    FlowUnits = other->FlowUnits;
    MaxGraphX = other->MaxGraphX;
    CurveFitType = other->CurveFitType;
    NumCurveFitConsts = std::clamp<int16_t>(other->NumCurveFitConsts, 0, 5);
    for (int16_t i = 0; i < NumCurveFitConsts; ++i) curveFitConstants_[i] = other->curveFitConstants_[i];
  };
  if (copyLevel == 6) {
    copyCurve();
    return;
  }
  SprayType = other->SprayType;
  LossTypeValue = other->LossTypeValue;
  copyCurve();
  FlowArea = other->FlowArea;
  FlowAreaUnits = other->FlowAreaUnits;
  SpargerHoles = other->SpargerHoles;
  LossValueData = other->LossValueData;
  ExitPressureType = other->ExitPressureType;
  ExitPressure = other->ExitPressure;
  ExitPressureUnits = other->ExitPressureUnits;
  ExitTemperature = other->ExitTemperature;
  ExitTemperatureUnits = other->ExitTemperatureUnits;
  ElevationDeltaUnitsValue = other->ElevationDeltaUnitsValue;
  SetRestrictedArea(other->restrictedArea_);
  SetRestrictedAreaUnits(other->restrictedAreaUnits_);
  for (int16_t i = 1; i <= otherJct.NumberOfPipes() && i <= kPipeLimit; ++i) {
    kIn_[i] = other->K_In(i);
    kOut_[i] = other->K_Out(i);
    elevationDelta_[i] = other->ElevationDelta(i);
  }
  CopyOptimizationData(*other);
  PctDependentValuesValue = other->PctDependentValuesValue;
  SetTransientSpecialCondition(other->TransientSpecialCondition());
  repeatTransient_ = other->repeatTransient_;
  AbsoluteTimeValue = other->AbsoluteTimeValue;
  for (int16_t t = 0; t <= 1; ++t) {
    const SprayEvent& from = other->events_[static_cast<size_t>(t)];
    SprayEvent& to = events_[static_cast<size_t>(t)];
    to.Parameter = from.Parameter;
    to.Operator = from.Operator;
    to.Value = from.Value;
    to.ValueUnits = from.ValueUnits;
    to.FirstLocation = from.FirstLocation;
    to.FirstObject = from.FirstObject;
    to.SecondLocation = from.SecondLocation;
    to.SecondObject = from.SecondObject;
    ClearAllTransientData(t, false);
    if (other->transientData_[static_cast<size_t>(t)])
      transientData_[static_cast<size_t>(t)]->CopyMeFrom(*other->transientData_[static_cast<size_t>(t)]);
  }
  UpdateLossFactor(kind);
}

// ================================================================ checks

bool CJctSpray::JctConnectionsOK(const CJctCommon& parent) {
  if (NumJctTypePipes != parent.NumberOfPipes()) NumJctTypePipes = parent.NumberOfPipes();
  const bool ok = parent.NumberOfPipes() >= 1 && parent.NumberOfPipes() <= kPipeLimit;
  AddPropertyDefinedItem("Pipe Connections", ok);
  return ok;
}

bool CJctSpray::JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) {
  (void)allowExtendedResults;
  bool ok = true;
  const auto item = [&](const std::string& name, bool defined) {
    AddPropertyDefinedItem(name, defined);
    if (!defined) ok = false;
  };
  item("Exit Pressure", ExitPressureUnits != "None");
  item("Exit Temperature", ExitTemperatureUnits != "None");
  if (SprayType == 1) item("Number of Sparger Holes", SpargerHoles > 0);
  if (LossTypeValue == 0 || LossTypeValue == 1) {
    item("Loss Value", LossValueData > 0.0f);
  } else if (LossTypeValue == 3) {
    bool defined = false;
    if (CurveFitType == 2) {
      const JctModelContext* ctx = Context();
      const CRawDataManager* manager = ctx != nullptr ? ctx->RawData : nullptr;
      const int16_t index = manager != nullptr ? manager->GetDataSetIndex(parent.RawDataFileName) : int16_t{0};
      const CRawDataSet* set = index > 0 ? manager->RawDataSet(index) : nullptr;
      defined = set != nullptr && set->NumDataPoints() > 1;
    } else {
      for (int16_t i = 0; i < NumCurveFitConsts; ++i)
        if (CurveFitConstant(i) != 0.0f) defined = true;
    }
    item("Loss Value", defined);
  } else {
    AddPropertyDefinedItem("Loss Value", false);
  }
  if (LossTypeValue == 0) item("Flow Area", FlowAreaUnits != "None");
  if (AbsoluteTimeValue >= 1 && GetEventParameterKind(events_[0].Parameter) <= 2)
    item(AbsoluteTimeValue == 1 ? "Event Value" : "First Event Value", IsSpecified(events_[0].ValueUnits));
  if (AbsoluteTimeValue >= 2 && GetEventParameterKind(events_[1].Parameter) <= 2)
    item("Second Event Value", IsSpecified(events_[1].ValueUnits));
  return ok;
}

// ================================================================ solver

void CJctSpray::SetupInitialSolverData(int32_t& solverType) {
  const UnitConverter* units = Units();
  // Values whose units were never given count as not given.
  ExitPressureSolver = !IsSpecified(ExitPressureUnits) ? 0.0f
                       : units != nullptr              ? units->ConvertPressure(ExitPressure, ExitPressureUnits, "psia")
                                                       : ExitPressure;
  if (LossTypeValue == 0) {
    const float factor = !IsSpecified(FlowAreaUnits) ? 0.0f
                         : units != nullptr
                             ? units->GetUnitConversionFactor(UnitFamilyIndex::Area, FlowAreaUnits, "feet2")
                             : 1.0f;
    SteadyCdA = static_cast<double>(FlowArea * factor * LossValueData);
  }
  if (solverType == 0) {
    const CJctCommon* owner = Owner();
    if (owner != nullptr && owner->SpecialCondition() != 0) SteadyCdA = 0.0;
    const CRawDataSet* table = TransientData(0);
    TransientExistsValue = TransientSpecialCondition() < 1 && table != nullptr && table->YDataVaries(1);
    LastCdA = SteadyCdA;
  }
  CdASolver = static_cast<float>(SteadyCdA);
  SpargerHolesSolver = static_cast<float>(SpargerHoles);
  if (SpargerHolesSolver < 1.0f) SpargerHolesSolver = 1.0f;
}

void CJctSpray::SetupTransientData() {
  CJctCommon* owner = Owner();
  if (owner == nullptr) return;
  if (owner->SpecialCondition() == 1) {
    ExitFlowrate = 0.0;
    return;
  }
  if (owner->NumberOfPipes() == 1) {
    const JctModelContext* ctx = Context();
    const int16_t signedIndex = owner->PipeIndexSigned(1);
    const CPipe* pipe = ctx != nullptr && ctx->Pipe != nullptr && ctx->Pipe->Pipes != nullptr
                            ? ctx->Pipe->Pipes->Pipe(static_cast<int16_t>(std::abs(signedIndex)))
                            : nullptr;
    const double flow = pipe != nullptr ? pipe->OutputFlowPipe : 0.0;
    ExitFlowrate = signedIndex > 0 ? flow : -flow;
    TransientJctPressure = ExitFlowrate * ExitFlowrate * RSpray + ExitPressureSolver;
    return;
  }
  const double dp = owner->OutputPressureStag - ExitPressureSolver;
  if (RSpray > 0.0f) ExitFlowrate = (dp < 0.0 ? -1.0 : 1.0) * std::sqrt(std::fabs(dp) / RSpray);
}

// ================================================================ goal seek and control

void CJctSpray::TransferXTSAndGSCValuesToSolver(int32_t& solverValueType, int16_t& gscParameter, float& valueToSet) {
  if (solverValueType != 0 && solverValueType != 2) return;
  if (gscParameter == 0) {
    CdASolver = LossValueData * valueToSet;
  } else if (gscParameter == 3) {
    SpargerHolesSolver = valueToSet;
    if (SpargerHoles < 1) SpargerHoles = 1;
  } else if (gscParameter == 5) {
    if (CJctCommon* owner = Owner()) owner->CdASolverSet(static_cast<double>(valueToSet));
  }
}

float CJctSpray::GetSolverValueInUserUnits(int32_t& solverValueType, int16_t& gscParameter, std::string& returnUnits,
                                           float& solverValue) {
  returnUnits.clear();
  const UnitConverter* units = Units();
  if (solverValueType == 1) {
    if (!TransientExistsValue || LossTypeValue != 0) return 0.0f;
    solverValue = CdASolver;
    returnUnits = "None";
    const float area =
        IsSpecified(FlowAreaUnits) ? FlowArea * (units != nullptr ? units->AreaToSqFeetFactor(FlowAreaUnits) : 1.0f) : 0.0f;
    const float holes = SpargerHolesSolver > 0.0f ? SpargerHolesSolver : 1.0f;
    return area != 0.0f ? CdASolver / holes / area : 0.0f;
  }
  if (solverValueType != 2) return 0.0f;
  switch (gscParameter) {
    case 0: {
      returnUnits = FlowAreaUnits;
      if (LossValueData == 0.0f) {
        // No area follows from a CdA when the discharge coefficient is 0.
        solverValue = 0.0f;
        if (JctModelContext* ctx = Context()) {
          const CJctCommon* owner = Owner();
          ctx->RunMessages.Add(0.0f, owner != nullptr ? owner->Number() : int16_t{0}, kZeroLossAreaMessage);
        }
        return 0.0f;
      }
      solverValue = CdASolver / LossValueData;
      if (!IsSpecified(FlowAreaUnits)) return 0.0f;
      return solverValue * (units != nullptr ? units->SqFeetToAreaFactor(FlowAreaUnits) : 1.0f);
    }
    case 3:
      solverValue = SpargerHolesSolver;
      returnUnits = "None";
      return solverValue;
    case 5: {
      const CJctCommon* owner = Owner();
      solverValue = owner != nullptr ? static_cast<float>(owner->CdASolver(false)) : 0.0f;
      returnUnits = restrictedAreaUnits_;
      if (!IsSpecified(restrictedAreaUnits_)) return 0.0f;
      return solverValue * (units != nullptr ? units->SqFeetToAreaFactor(restrictedAreaUnits_) : 1.0f);
    }
    default:
      return 0.0f;
  }
}

void CJctSpray::TransferSolverValuesToUser(int32_t& solverValueType, int16_t& gscParameter, bool& resetFlag) {
  if (solverValueType != 0 && solverValueType != 2) return;
  int32_t kind = 2;
  std::string units;
  float solverValue = 0.0f;
  const auto roundedCount = [](float v) {
    const auto n = static_cast<int16_t>(std::lround(v));
    return n < 1 ? int16_t{1} : n;
  };
  if (gscParameter == 0) {
    if (resetFlag) {
      FlowArea = savedFlowArea_;
    } else if (LossValueData != 0.0f) {
      savedFlowArea_ = FlowArea;
      FlowArea = GetSolverValueInUserUnits(kind, gscParameter, units, solverValue);
    } else {
      savedFlowArea_ = FlowArea;
      GetSolverValueInUserUnits(kind, gscParameter, units, solverValue);  // logs why no area follows
    }
  } else if (gscParameter == 3) {
    if (resetFlag) {
      SpargerHoles = roundedCount(savedSpargerHoles_);
    } else {
      savedSpargerHoles_ = static_cast<float>(SpargerHoles);
      SpargerHoles = roundedCount(GetSolverValueInUserUnits(kind, gscParameter, units, solverValue));
    }
  } else if (gscParameter == 5) {
    if (resetFlag) {
      SetRestrictedArea(savedRestrictedArea_);
    } else {
      savedRestrictedArea_ = restrictedArea_;
      SetRestrictedArea(GetSolverValueInUserUnits(kind, gscParameter, units, solverValue));
    }
  }
}

// ================================================================ global change

int32_t CJctSpray::ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam,
                                           int16_t newIntParam, const std::string& newStringParam) {
  const UnitConverter* units = Units();
  int32_t status = 0;
  switch (prameterID) {
    case 4:
      return newIntParam == 0 || newIntParam == 1 ? 0 : 4;
    case 5:
      return CJctType::ChangeJctSpecificParams(prameterID, changeCode, newSingleParam, newIntParam, newStringParam);
    case 1600: {
      if (LossTypeValue != 0 && LossTypeValue != 1) return 3;
      float value = LossValueData;
      ApplySingleChange(changeCode, newSingleParam, value, status);
      if (status != 0) return status;
      if (!(value > 0.0f || (value == 0.0f && LossTypeValue == 1))) return 4;
      LossValueData = value;
      return 0;
    }
    case 1601: {
      if (LossTypeValue != 0) return 3;
      float value = FlowArea;
      ApplySingleChange(changeCode, newSingleParam, value, status);
      if (status != 0) return status;
      if (!(value > 0.0f)) return 4;
      FlowArea = value;
      return 0;
    }
    case 1602: {
      if (!(LossTypeValue == 1 || (LossTypeValue == 0 && SprayType == 1))) return 3;
      int16_t value = SpargerHoles;
      ApplyIntegerChange(changeCode, newIntParam, value, status);
      if (status != 0) return status;
      if (value <= 0) return 4;
      SpargerHoles = value;
      return 0;
    }
    case 1603: {
      float value = ExitPressure;
      ApplySingleChange(changeCode, newSingleParam, value, status);
      if (status != 0) return status;
      const float psia = units != nullptr && IsSpecified(ExitPressureUnits)
                             ? units->ConvertPressure(value, ExitPressureUnits, "psia")
                             : value;
      if (!(value > 0.0f || psia > 0.0f)) return 4;
      ExitPressure = value;
      return 0;
    }
    case 1604: {
      float value = ExitTemperature;
      ApplySingleChange(changeCode, newSingleParam, value, status);
      if (status != 0) return status;
      const float degR = units != nullptr && IsSpecified(ExitTemperatureUnits)
                             ? units->ConvertTemperature(value, ExitTemperatureUnits, "deg. R")
                             : value;
      if (!(value > 0.0f || degR > 0.0f)) return 4;
      ExitTemperature = value;
      return 0;
    }
    default:
      return 2;
  }
}

// ================================================================ transient consistency and text

bool CJctSpray::SteadyTransientConsistent(const CJctCommon& parent, std::string& errorMessage, int16_t analysisType) {
  CRawDataSet* table0 = TransientData(0);
  if (!(LossValueData >= 0.0f) || table0 == nullptr || table0->NumDataPoints() < 1 || analysisType == 1) return true;
  errorMessage.clear();
  if (TransientSpecialCondition() != 0) return true;
  const bool closed = parent.SpecialCondition() == 1;
  const bool pct = PctDependentValuesValue != 0;
  float steady = 0.0f;
  if (closed) {
    steady = 0.0f;
  } else if (pct) {
    steady = 100.0f;
  } else if (LossTypeValue == 0) {
    steady = FlowArea * LossValueData;
  } else if (LossTypeValue == 1) {
    steady = LossValueData;
  }
  if (AbsoluteTimeValue >= 0) {
    float at = 0.0f;
    if (AbsoluteTimeValue == 0) {
      const JctModelContext* ctx = Context();
      const float startSeconds = ctx != nullptr ? ctx->TransientStartTime : 0.0f;
      const UnitConverter* units = Units();
      at = units != nullptr ? startSeconds * units->GetUnitConversionFactor(UnitFamilyIndex::Time, "seconds",
                                                                             PreferredTimeUnit())
                            : startSeconds;
    }
    const float initial = table0->GetInterpolatedValue(at, 1, true, false);
    if (!AreValuesClose(steady, initial, 0.999)) {
      std::string details;
      if (pct && closed) {
        details = "Steady-state valve state is closed.";
        if (LossTypeValue == 0) details += std::string(kCrLf) + "Initial transient CdA percentage should be 0%.";
        if (LossTypeValue == 1)
          details += std::string(kCrLf) + "Initial transient Sprinkler K percentage should be 0%.";
      } else if (pct) {
        if (LossTypeValue == 0)
          details = "Initial transient CdA percentage should be 100%, but is specified as " + NumberText(initial) + "%.";
        if (LossTypeValue == 1)
          details = "Initial transient Sprinkler K percentage should be 100%, but is specified as " +
                    NumberText(initial) + "%.";
      } else {
        if (closed) {
          details = "Steady-state valve state is closed.";
        } else if (LossTypeValue == 0) {
          details = "Steady-state CdA is " + NumberText(steady) + " " + FlowAreaUnits + ".";
        } else if (LossTypeValue == 1) {
          details = "Steady-state Sprinkler K is " + NumberText(steady) + " " + FlowUnits + " per square root of " +
                    PressureUnits + ".";
        }
        if (LossTypeValue == 0) details += std::string(kCrLf) + "Initial transient CdA is " + NumberText(initial) + ".";
        if (LossTypeValue == 1)
          details += std::string(kCrLf) + "Initial transient Sprinkler K is " + NumberText(initial) + ".";
      }
      errorMessage = std::string("Inconsistent input.") + kCrLf + kCrLf + details;
      return false;
    }
  }
  const auto closes = [&](const CRawDataSet* table, const char* sentence) {
    if (table == nullptr || table->NumDataPoints() < 1) return true;
    const float first = table->YValue(1, 1);
    const float last = table->YValue(table->NumDataPoints(), 1);
    if (AreValuesClose(first, last, 0.99999)) return true;
    errorMessage = std::string(sentence) + kCrLf + kCrLf + "The first data point is " + NumberText(first) + "." + kCrLf +
                   "The last data point is " + NumberText(last) + ".";
    return false;
  };
  if (RepeatTransient(0))
    return closes(table0, "The first transient is specified to repeat, but the first and last data points are different.");
  if (AbsoluteTimeValue >= 2 && RepeatTransient(1))
    return closes(TransientData(1),
                  "The second transient is specified to repeat, but the first and last data points are different.");
  if (closed && PctDependentValuesValue == 1) {
    errorMessage = std::string("The spray is closed (using a Special Condition) and the transient is specified") +
                   " as a percentage of steady-state. Since the steady-state condition is closed" +
                   " the steady-state is undefined. This operation is not allowed." + kCrLf + kCrLf +
                   "It is recommended that you change the transient to use Absolute Values.";
    return false;
  }
  return true;
}

std::string CJctSpray::GetTransientTextData(const CJctCommon& parent) const {
  const auto varies = [&](int16_t t) {
    const CRawDataSet* table = TransientData(t);
    return table != nullptr && table->YDataVaries(1);
  };
  if (!varies(0) && !varies(1)) return {};
  std::vector<std::string> lines;
  lines.push_back(parent.NumberAndName(true, 1, false) + " Transient Data:");
  if (TransientSpecialCondition() == 1) lines.push_back("Transient Special Condition set - transient data will be ignored");
  if (PctDependentValuesValue == 1) lines.push_back("Dependent values are a percent of steady-state values");
  switch (AbsoluteTimeValue) {
    case 0: lines.push_back("Time Data"); break;
    case 1: lines.push_back("Single Event Transient Data"); break;
    case 2: lines.push_back("First Event of Cyclic Dual Event Transient Data"); break;
    case 3: lines.push_back("First Event of Sequential Dual Event Transient Data"); break;
    default: break;
  }
  const auto location = [](int16_t loc) { return loc == 1 ? std::string(" inlet") : std::string(" outlet"); };
  for (int16_t t = 0; t <= 1; ++t) {
    if (t == 1 && AbsoluteTimeValue != 2 && AbsoluteTimeValue != 3) break;
    if (!varies(t)) continue;
    if (t == 1) {
      lines.emplace_back();
      lines.push_back(AbsoluteTimeValue == 2 ? "Second Event of Cyclic Dual Event Transient Data"
                                             : "Second Event of Sequential Dual Event Transient Data");
    }
    const SprayEvent& e = events_[static_cast<size_t>(t)];
    if (AbsoluteTimeValue > 0) {
      lines.push_back("Event Parameter: " + GetEventParameterName(e.Parameter, false));
      const int16_t kind = GetEventParameterKind(e.Parameter);
      if (kind >= 1 && kind <= 3) {
        lines.push_back("Event Location: Junction " + IntegerToText(e.FirstObject));
      } else if (kind == -1) {
        lines.push_back("Event Location: Pipe " + IntegerToText(e.FirstObject) + location(e.FirstLocation));
      } else if (kind == -2) {
        lines.push_back("Event First Location: Pipe " + IntegerToText(e.FirstObject) + location(e.FirstLocation));
        lines.push_back("Event Second Location: Pipe " + IntegerToText(e.SecondObject) + location(e.SecondLocation));
      }
      std::string criteria = "Event Criteria: ";
      if ((e.Parameter >= 0 && e.Parameter <= 7) || (e.Parameter >= 11 && e.Parameter <= 25)) {
        criteria += GetEventOperatorName(e.Operator) + " " + SingleToText(e.Value) + " " + e.ValueUnits;
      } else if (e.Parameter == 8 || e.Parameter == 9) {
        criteria += GetEventValveStateName(e.Operator, false);
      } else if (e.Parameter == 10) {
        criteria += GetEventValveStateName(e.Operator, true);
      }
      lines.push_back(criteria);
    }
    std::string unitText;
    if (PctDependentValuesValue != 0) {
      unitText = "Percent of Steady Value";
    } else if (LossTypeValue == 0) {
      unitText = FlowAreaUnits;
    } else {
      unitText = FlowUnits + " per square root of " + PressureUnits;
    }
    lines.push_back(std::string("Time\t") + (LossTypeValue == 0 ? " CdA " : " K Sprinkler ") +
                    Parenthesize(unitText, false));
    const CRawDataSet* table = TransientData(t);
    for (int16_t i = 1; i <= table->NumDataPoints(); ++i)
      lines.push_back(SingleToText(table->XValue(i)) + "\t" + SingleToText(table->YValue(i, 1)));
    if (RepeatTransient(t)) lines.push_back("Repeat data at end");
  }
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n\t";
    text += lines[i];
  }
  return text;
}

}  // namespace korvi
