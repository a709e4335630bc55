// The compressor or fan junction type: data, record, configurations and copy.

#include "model/junctions/compressor/jct_compressor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/rawdata/raw_data_manager.h"
#include "common/rawdata/raw_data_set.h"
#include "common/support/sentinels.h"
#include "common/text/field_encoding.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "common/text/numeric_utils.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_context.h"
#include "model/junctions/jct_record_fields.h"
#include "units/unit_codes.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {

JctTypeDescriptor TypeDescriptor() {
  JctTypeDescriptor d;
  d.TypeVerNum = 2;
  d.InitialSpecialCondition = 0;
  d.HasPipeValues = false;
  d.HasRestrictedArea = false;
  d.HasCostData = true;
  d.HasConstraints = true;
  d.SupportsSpecialCondition = true;
  d.HasEvents = true;
  d.SupportsTransientData = true;
  d.DirectionalType = true;
  d.SupportsReferencePressure = false;
  d.TransientSpecialCondition = 0;
  d.CostDBDesc = "NA";
  d.NumDataOriginSlots = 100;
  return d;
}

}  // namespace

CJctCompressor::CJctCompressor() : CJctType(JctTypeNum::Compressor, TypeDescriptor()) {
  JctTypeVerNum = 2;
  MaxJctTypePipes = 2;
  motorEff_ = NewEffTable();
  vfdEff_ = NewEffTable();
  transientData_[0] = NewTransientTable();
  transientData_[1] = NewTransientTable();
}

CJctCompressor::~CJctCompressor() = default;

const UnitConverter* CJctCompressor::Units() const {
  const JctModelContext* ctx = Context();
  return ctx != nullptr && ctx->Pipe != nullptr ? ctx->Pipe->Units : nullptr;
}

const CRawDataManager* CJctCompressor::RawData() const {
  const JctModelContext* ctx = Context();
  return ctx != nullptr ? ctx->RawData : nullptr;
}

std::unique_ptr<CRawDataSet> CJctCompressor::NewEffTable() const {
  auto t = std::make_unique<CRawDataSet>();
  t->ResetNumYGroups(1);
  t->XUnits = "None";
  t->SetYUnits(1, "None");
  return t;
}

std::unique_ptr<CRawDataSet> CJctCompressor::NewTransientTable() const {
  auto t = std::make_unique<CRawDataSet>();
  t->ResetNumYGroups(1);
  const JctModelContext* ctx = Context();
  std::string timeUnit = ctx != nullptr ? ctx->PreferredUnit(UnitFamilyIndex::Time) : std::string();
  t->XUnits = timeUnit.empty() ? "seconds" : timeUnit;
  t->SetYUnits(1, "None");
  return t;
}

// ------------------------------------------------------------------ defaults

void CJctCompressor::InitializeJctType(std::string& jctName, int16_t& maxNumPipes, int16_t& spcCond) {
  CJctType::InitializeJctType(jctName, maxNumPipes, spcCond);
  maxNumPipes = 2;
  spcCond = 0;
  loading_ = false;
  SetCompressorType(0);
  designFlowHead_ = 0.0f;
  SetDesignFlowHeadUnits("None");
  Stagnation = 0;
  const JctModelContext* ctx = Context();
  PressureType = 1;
  PressureUnits = ctx != nullptr ? ctx->PreferredUnit(UnitFamilyIndex::PressureDiff) : std::string();
  FlowType = 1;
  FlowUnits = ctx != nullptr ? ctx->PreferredUnit(UnitFamilyIndex::MassFlow) : std::string();
  if (PressureUnits.empty()) PressureUnits = "None";
  if (FlowUnits.empty()) FlowUnits = "None";
  PowerType = 0;
  PowerUnits = "None";
  configs_.clear();
  CurrentConfig = 0;
  Speed = 1.0f;
  compressorState_ = 0;
  CurrentSealDrag = -1;
  sealDrags_.clear();
  ShaftSize = 0.0f;
  ShaftSizeUnits = "None";
  MaxImpellerDia = MinImpellerDia = 0.0f;
  MaxMinImpellerDiaUnits = "None";
  SetControlType(0);
  ControlValue = 0.0f;
  ControlUnits = "None";
  SetControlIfExceeded(0);
  RemoteJct = 0;
  RemoteJctInOut = 1;
  ViscosityCorrection = 0;
  MaxEfficiencyType = 0;
  MaxEfficiencyFlow = 0.0f;
  MaxEfficiencyFlowUnits.clear();
  ThermalEffType = 0;
  ThermalPercentage = 0.0f;
  AdjustCurveForDensity = false;
  BaseFanDensity = 0.0f;
  BaseFanDensityUnits = "None";
  SetOptimizeFlag(0);
  CompressorListName = "None";
  LinkDataValue = 0;
  ClearConstraints();
  NPSHRefElevation = 0.0f;
  nominalEfficiency_ = 0.0f;
  SetNominalEfficiencyUnits("None");
  NominalNPSH = 0.0f;
  NominalNPSHUnits = "None";
  JctCostDBDesc = "NA";
  ControlPressureStagnation = 1;
  motorEff_ = NewEffTable();
  vfdEff_ = NewEffTable();
  SetNumPumps(0);
  SetImpellerData(1001.0f);
  pctDependentValues_ = 0;
  SetTransientSpecialCondition(0);
  repeatTransient_[0] = repeatTransient_[1] = false;
  absoluteTime_ = 0;
  events_[0] = Event();
  events_[1] = Event();
  transientData_[0] = NewTransientTable();
  transientData_[1] = NewTransientTable();
  IntegralCheckValve = false;
  ThermalPercentageUnits = "Percent";
}

// ------------------------------------------------------------------ simple properties

void CJctCompressor::SetCompressorType(int16_t value) {
  compressorType_ = value;
  if (value == 1 || value == 2)
    fixedFlow_ = true;
  else if (value == 0 || value == 3 || value == 4)
    fixedFlow_ = false;
}

bool CJctCompressor::RepeatTransient(int16_t index) const {
  return index == 0 || index == 1 ? repeatTransient_[index] : false;
}

void CJctCompressor::SetRepeatTransient(int16_t index, bool value) {
  if (index == 0 || index == 1) repeatTransient_[index] = value;
}

void CJctCompressor::SetEventFirstObjectIndex(int16_t index, int16_t value) {
  if (index == 0 || index == 1) events_[index].FirstObjectIndex = value;
}

void CJctCompressor::SetEventSecondObjectIndex(int16_t index, int16_t value) {
  if (index == 0 || index == 1) events_[index].SecondObjectIndex = value;
}

void CJctCompressor::SetEventValueUnits(int16_t index, const std::string& units) {
  if (index == 0 || index == 1) events_[index].ValueUnits = units;
}

CRawDataSet* CJctCompressor::TransientData(int16_t index) const {
  return index == 0 || index == 1 ? transientData_[index].get() : nullptr;
}

// ------------------------------------------------------------------ configurations

void CJctCompressor::AddPumpConfig() {
  configs_.push_back(std::make_shared<CCompressorConfiguration>(FlowType == 0 ? int16_t{0} : int16_t{1}));
}

void CJctCompressor::ClearConfigs() {
  JctModelContext* ctx = Context();
  const CJctCommon* owner = Owner();
  for (auto it = configs_.rbegin(); it != configs_.rend(); ++it) {
    if (*it && IsSpecified((*it)->RawDataFileName) && ParentJctIndex > 0 && ctx != nullptr && ctx->RawData != nullptr &&
        owner != nullptr)
      ctx->RawData->RemoveRawDataReference((*it)->RawDataFileName, owner->Number(), ctx->CurrentScenarioNumber);
  }
  configs_.clear();
  CurrentConfig = 0;
}

CCompressorConfiguration* CJctCompressor::CompConfig(int16_t index) const {
  if (index < 1 || index > NumConfigs()) return nullptr;
  return configs_[static_cast<size_t>(index - 1)].get();
}

void CJctCompressor::SetCompConfig(int16_t index, std::shared_ptr<CCompressorConfiguration> config) {
  if (index < 1 || index > NumConfigs()) return;
  configs_[static_cast<size_t>(index - 1)] = std::move(config);
}

void CJctCompressor::RegisterRawData(CCompressorConfiguration& config) {
  JctModelContext* ctx = Context();
  const CJctCommon* owner = Owner();
  if (!IsSpecified(config.RawDataFileName) || ParentJctIndex < 1 || ctx == nullptr || ctx->RawData == nullptr ||
      owner == nullptr)
    return;
  if (ctx->RawData->AddRawDataReference(config.RawDataFileName, owner->Number(), ctx->CurrentScenarioNumber,
                                        CRawDataSet::kJunctionObject) == 0)
    config.RawDataFileName = "None";
}

// ------------------------------------------------------------------ seal drags

void CJctCompressor::AddSealDrag(const std::string& dragName, float dragValue, const std::string& dragUnits) {
  sealDrags_.push_back({dragName, dragValue, dragUnits});
}

std::string CJctCompressor::SealDragName(int16_t index) const {
  if (index < 1 || index > NumSealDrags()) return {};
  return sealDrags_[static_cast<size_t>(index - 1)].Name;
}

std::string CJctCompressor::SealDrag(int16_t index) const {
  if (index < 1 || index > NumSealDrags()) return {};
  return SingleToFileText(sealDrags_[static_cast<size_t>(index - 1)].Value);
}

std::string CJctCompressor::SealDragUnits(int16_t index) const {
  if (index < 1 || index > NumSealDrags()) return {};
  return sealDrags_[static_cast<size_t>(index - 1)].Units;
}

// ------------------------------------------------------------------ constraints

std::string CJctCompressor::ConstraintName(int16_t index) const {
  if (index < 1 || index > NumConstraints()) return {};
  return constraints_[static_cast<size_t>(index - 1)];
}

void CJctCompressor::AddConstraint(const std::string& name) {
  std::string trimmed = TrimSpaces(name);
  if (trimmed.empty()) return;
  constraints_.push_back(std::move(trimmed));
}

void CJctCompressor::CopyOptimizationData(const CJctType& other) {
  const auto* o = dynamic_cast<const CJctCompressor*>(&other);
  if (o == nullptr) {
    CJctType::CopyOptimizationData(other);
    return;
  }
  SetOptimizeFlag(o->OptimizeFlag());
  CompressorListName = o->CompressorListName;
  LinkDataValue = o->LinkDataValue;
  ClearConstraints();
  for (int16_t i = 1; i <= o->NumConstraints(); ++i) AddConstraint(o->ConstraintName(i));
}

// ------------------------------------------------------------------ record

std::string CJctCompressor::BuildJctTypeData(bool customJctDataOnly) const {
  JctFieldWriter w;
  w.Int(compressorType_);
  w.Int(0);
  w.Single(designFlowHead_);
  w.Text(designFlowHeadUnits_);
  w.Int(Stagnation);
  w.Int(PressureType);
  w.Text(PressureUnits);
  w.Int(FlowType);
  w.Text(FlowUnits);
  w.Int(PowerType);
  w.Text(PowerUnits);
  w.Int(CurrentConfig);
  w.Int(NumConfigs());
  std::string line = w.Take();
  for (const auto& c : configs_) line += c->BuildData(9999);
  JctFieldWriter v;
  v.Single(Speed);
  v.Int(compressorState_);
  v.Int(CurrentSealDrag);
  v.Int(NumSealDrags());
  for (const auto& s : sealDrags_) {
    v.Encoded(s.Name);
    v.Single(s.Value);
    v.Text(s.Units);
  }
  v.Single(ShaftSize);
  v.Text(ShaftSizeUnits);
  v.Single(MaxImpellerDia);
  v.Single(MinImpellerDia);
  v.Text(MaxMinImpellerDiaUnits);
  v.Raw("");
  v.Int(controlType_);
  v.Single(ControlValue);
  v.Text(ControlUnits);
  v.Int(controlIfExceeded_);
  v.Int(RemoteJct);
  v.Int(RemoteJctInOut);
  v.Int(ViscosityCorrection);
  v.Int(MaxEfficiencyType);
  v.Single(MaxEfficiencyFlow);
  v.Text(MaxEfficiencyFlowUnits);
  v.Int(ThermalEffType);
  v.Single(ThermalPercentage);
  v.Int(AdjustCurveForDensity ? -1 : 0);
  v.Single(BaseFanDensity);
  v.Text(BaseFanDensityUnits);
  if (!customJctDataOnly) {
    v.Int(OptimizeFlag());
    v.Encoded(CompressorListName);
    v.Int(LinkDataValue);
    v.Int(NumConstraints());
    for (const auto& c : constraints_) v.Encoded(c);
  }
  v.Single(NPSHRefElevation);
  v.Single(nominalEfficiency_);
  v.Text(nominalEfficiencyUnits_);
  v.Single(NominalNPSH);
  v.Text(NominalNPSHUnits);
  if (!customJctDataOnly) v.Encoded(JctCostDBDesc);
  v.Int(ControlPressureStagnation);
  if (!customJctDataOnly) {
    v.Raw(motorEff_ ? motorEff_->BuildDataSetData(true) : NewEffTable()->BuildDataSetData(true));
    v.Raw(vfdEff_ ? vfdEff_->BuildDataSetData(true) : NewEffTable()->BuildDataSetData(true));
    v.Int(numPumps_);
    v.Single(impellerData_);
    v.Int(pctDependentValues_);
    v.Int(TransientSpecialCondition());
    v.Int(repeatTransient_[0] ? -1 : 0);
    v.Int(repeatTransient_[1] ? -1 : 0);
    v.Int(absoluteTime_);
    for (const Event& e : events_) {
      v.Int(e.Parameter);
      v.Int(e.Operator);
      v.Single(e.Value);
      v.Text(e.ValueUnits);
      v.Int(e.FirstLocation);
      v.Int(e.FirstObject);
      v.Int(e.SecondLocation);
      v.Int(e.SecondObject);
    }
    for (const auto& t : transientData_)
      v.Raw(t ? t->BuildDataSetData(true) : NewTransientTable()->BuildDataSetData(true));
    v.Bool(IntegralCheckValve);
  }
  v.Text(ThermalPercentageUnits);
  return line + v.Take();
}

void CJctCompressor::ParseJctTypeData(const std::string& dataString, int32_t& iPos, int32_t sepType,
                                      bool customJctDataOnly, int16_t dataStringVersion, int16_t& errFlag,
                                      float convertFromVer) {
  (void)convertFromVer;
  const bool wasLoading = loading_;
  loading_ = true;
  JctFieldReader r(dataString, iPos, sepType, &errFlag);

  int16_t i16 = compressorType_;
  r.Int(i16);
  SetCompressorType(i16);
  r.Skip();
  float f = designFlowHead_;
  r.Single(f);
  SetDesignFlowHead(f);
  std::string s = designFlowHeadUnits_;
  r.Text(s);
  SetDesignFlowHeadUnits(s);
  r.Int(Stagnation);
  r.Int(PressureType);
  r.Text(PressureUnits);
  r.Int(FlowType);
  r.Text(FlowUnits);
  r.Int(PowerType);
  r.Text(PowerUnits);
  int16_t currentConfig = CurrentConfig;
  r.Int(currentConfig);
  ClearConfigs();
  CurrentConfig = currentConfig;
  int16_t numConfigs = 0;
  r.Int(numConfigs);
  for (int16_t i = 1; i <= numConfigs; ++i) {
    AddPumpConfig();
    configs_.back()->ParseData(dataString, iPos, sepType, dataStringVersion, errFlag);
  }
  r.Single(Speed);
  r.Int(compressorState_);
  r.Int(CurrentSealDrag);
  int16_t numDrags = 0;
  r.Int(numDrags);
  sealDrags_.clear();
  for (int16_t i = 1; i <= numDrags; ++i) {
    SealDragEntry e;
    r.Encoded(e.Name);
    r.Single(e.Value);
    r.Text(e.Units);
    sealDrags_.push_back(std::move(e));
  }
  r.Single(ShaftSize);
  r.Text(ShaftSizeUnits);
  r.Single(MaxImpellerDia);
  r.Single(MinImpellerDia);
  r.Text(MaxMinImpellerDiaUnits);
  int16_t oldSwitch = 0;
  r.Int(oldSwitch);
  i16 = controlType_;
  r.Int(i16);
  SetControlType(i16);
  r.Single(ControlValue);
  r.Text(ControlUnits);
  i16 = controlIfExceeded_;
  r.Int(i16);
  SetControlIfExceeded(i16);
  if (dataStringVersion <= 1) {
    if (oldSwitch < 1)
      SetControlType(0);
    else if (oldSwitch == 1 && (controlType_ == 0 || controlType_ == 1))
      SetControlType(4);
    else if (oldSwitch == 2 && (controlType_ == 0 || controlType_ == 1))
      SetControlType(2);
    if (oldSwitch >= 1 && controlIfExceeded_ != 0) SetControlIfExceeded(1);
  }
  r.Int(RemoteJct);
  r.Int(RemoteJctInOut);
  r.Int(ViscosityCorrection);
  r.Int(MaxEfficiencyType);
  r.Single(MaxEfficiencyFlow);
  r.Text(MaxEfficiencyFlowUnits);
  r.Int(ThermalEffType);
  r.Single(ThermalPercentage);
  if (dataStringVersion == 0 && ThermalPercentage > 0.0f) ThermalEffType = 1;
  r.Bool(AdjustCurveForDensity);
  r.Single(BaseFanDensity);
  r.Text(BaseFanDensityUnits);
  if (!customJctDataOnly) {
    i16 = OptimizeFlag();
    r.Int(i16);
    SetOptimizeFlag(i16);
    r.Encoded(CompressorListName);
    r.Int(LinkDataValue);
    int16_t numConstraints = 0;
    r.Int(numConstraints);
    ClearConstraints();
    for (int16_t i = 1; i <= numConstraints; ++i) {
      std::string name;
      r.Encoded(name);
      AddConstraint(name);
    }
  }
  r.Single(NPSHRefElevation);
  f = nominalEfficiency_;
  r.Single(f);
  SetNominalEfficiency(f);
  s = nominalEfficiencyUnits_;
  r.Text(s);
  SetNominalEfficiencyUnits(s);
  r.Single(NominalNPSH);
  r.Text(NominalNPSHUnits);
  if (!customJctDataOnly) {
    r.Encoded(JctCostDBDesc);
    if (dataStringVersion <= 1) {
      CJctCommon* owner = Owner();
      float mult = 0.0f;
      std::string text;
      if (r.Single(mult) == 0 && owner != nullptr) owner->SetCostMult(9, mult);
      if (r.Text(text) == 0 && owner != nullptr) owner->SetCostMultUnits(text);
      for (int32_t type = 1; type <= 3; ++type)
        if (r.Single(mult) == 0 && owner != nullptr) owner->SetCostMult(type, mult);
      for (int32_t type = 1; type <= 3; ++type) {
        text.clear();
        if (r.Text(text) == 0 && owner != nullptr) {
          text = DecodeFieldCommas(text);
          owner->SetMaxCostGroup(type, text == "All Cost Databases" ? std::string("None") : text);
        }
      }
      r.Skip();
    }
  }
  r.Int(ControlPressureStagnation);
  motorEff_ = NewEffTable();
  vfdEff_ = NewEffTable();
  if (!customJctDataOnly) {
    for (CRawDataSet* table : {motorEff_.get(), vfdEff_.get()})
      if (iPos < static_cast<int32_t>(dataString.size())) table->ParseDataSetData(dataString, iPos, true);
  }
  if (!customJctDataOnly) {
    i16 = 0;
    r.Int(i16);
    SetNumPumps(i16);
    f = 1001.0f;
    r.Single(f);
    SetImpellerData(f);
    r.Int(pctDependentValues_);
    i16 = TransientSpecialCondition();
    r.Int(i16);
    SetTransientSpecialCondition(i16);
    r.Bool(repeatTransient_[0]);
    r.Bool(repeatTransient_[1]);
    r.Int(absoluteTime_);
    for (Event& e : events_) {
      r.Int(e.Parameter);
      r.Int(e.Operator);
      r.Single(e.Value);
      r.Text(e.ValueUnits);
      r.Int(e.FirstLocation);
      r.Int(e.FirstObject);
      r.Int(e.SecondLocation);
      r.Int(e.SecondObject);
    }
    for (auto& t : transientData_) {
      t = NewTransientTable();
      if (iPos >= 1 && iPos <= static_cast<int32_t>(dataString.size())) t->ParseDataSetData(dataString, iPos, true);
    }
    r.Bool(IntegralCheckValve);
  }
  r.Text(ThermalPercentageUnits);

  if (AdjustCurveForDensity && !(BaseFanDensity > 0.0f)) {
    AdjustCurveForDensity = false;
    BaseFanDensity = 0.0f;
    BaseFanDensityUnits = "None";
  }
  UpdateBEP(CurrentConfig, 0.0, 0.07f);
  loading_ = false;
  UpdateControlFlags();
  InitializeSolverVariables(true);
  loading_ = wasLoading;
}

// ------------------------------------------------------------------ copy

void CJctCompressor::CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel) {
  const CJctCompressor* o = otherJct.JCompressor();
  if (o == nullptr || o == this) return;
  const bool wasLoading = loading_;
  loading_ = true;
  if (copyLevel >= 0) {
    SetCompressorType(o->compressorType_);
    SetDesignFlowHeadUnits(o->designFlowHeadUnits_);
    SetDesignFlowHead(o->designFlowHead_);
    Stagnation = o->Stagnation;
    PressureType = o->PressureType;
    PressureUnits = o->PressureUnits;
    FlowType = o->FlowType;
    FlowUnits = o->FlowUnits;
    PowerType = o->PowerType;
    PowerUnits = o->PowerUnits;
    ClearConfigs();
    CurrentConfig = o->CurrentConfig;
    for (const auto& c : o->configs_) {
      const std::string text = c->BuildData(9999);
      AddPumpConfig();
      int32_t pos = 2;
      int16_t err = 0;
      configs_.back()->ParseData(text, pos, 0, JctTypeVerNum, err);
      RegisterRawData(*configs_.back());
    }
    Speed = o->Speed;
    compressorState_ = o->compressorState_;
    SetImpellerData(o->impellerData_);
    IntegralCheckValve = o->IntegralCheckValve;
    CurrentSealDrag = o->CurrentSealDrag;
    sealDrags_.clear();
    for (int16_t i = 1; i <= o->NumSealDrags(); ++i)
      AddSealDrag(o->SealDragName(i), TextToSingle(o->SealDrag(i)), o->SealDragUnits(i));
    ShaftSize = o->ShaftSize;
    ShaftSizeUnits = o->ShaftSizeUnits;
    MaxImpellerDia = o->MaxImpellerDia;
    MinImpellerDia = o->MinImpellerDia;
    MaxMinImpellerDiaUnits = o->MaxMinImpellerDiaUnits;
    SetControlType(o->controlType_);
    ControlValue = o->ControlValue;
    ControlUnits = o->ControlUnits;
    SetControlIfExceeded(o->controlIfExceeded_);
    ControlPressureStagnation = o->ControlPressureStagnation;
    RemoteJct = o->RemoteJct;
    RemoteJctInOut = o->RemoteJctInOut;
    ViscosityCorrection = o->ViscosityCorrection;
    MaxEfficiencyType = o->MaxEfficiencyType;
    MaxEfficiencyFlow = o->MaxEfficiencyFlow;
    MaxEfficiencyFlowUnits = o->MaxEfficiencyFlowUnits;
    ThermalEffType = o->ThermalEffType;
    ThermalPercentage = o->ThermalPercentage;
    ThermalPercentageUnits = o->ThermalPercentageUnits;
    AdjustCurveForDensity = o->AdjustCurveForDensity;
    BaseFanDensity = o->BaseFanDensity;
    BaseFanDensityUnits = o->BaseFanDensityUnits;
    SetNumPumps(o->numPumps_);
    CopyOptimizationData(*o);
    NPSHRefElevation = o->NPSHRefElevation;
    SetNominalEfficiency(o->nominalEfficiency_);
    SetNominalEfficiencyUnits(o->nominalEfficiencyUnits_);
    NominalNPSH = o->NominalNPSH;
    NominalNPSHUnits = o->NominalNPSHUnits;
    bepFlow_ = o->bepFlow_;
    motorEff_ = NewEffTable();
    vfdEff_ = NewEffTable();
    if (o->motorEff_) motorEff_->CopyMeFrom(*o->motorEff_);
    if (o->vfdEff_) vfdEff_->CopyMeFrom(*o->vfdEff_);
    pctDependentValues_ = o->pctDependentValues_;
    SetTransientSpecialCondition(o->TransientSpecialCondition());
    repeatTransient_[0] = o->repeatTransient_[0];
    repeatTransient_[1] = o->repeatTransient_[1];
    absoluteTime_ = o->absoluteTime_;
    for (int i = 0; i < 2; ++i) {
      const int16_t keepFirst = events_[i].FirstObjectIndex;
      const int16_t keepSecond = events_[i].SecondObjectIndex;
      events_[i] = o->events_[i];
      events_[i].FirstObjectIndex = keepFirst;
      events_[i].SecondObjectIndex = keepSecond;
      transientData_[i] = NewTransientTable();
      if (o->transientData_[i]) transientData_[i]->CopyMeFrom(*o->transientData_[i]);
    }
    loading_ = false;
    UpdateControlFlags();
  } else {
    const int16_t k = static_cast<int16_t>(-copyLevel);
    CCompressorConfiguration* target = CompConfig(k);
    if (target != nullptr) {
      int16_t sourceIndex = 0;
      for (int16_t i = 1; i <= o->NumConfigs(); ++i)
        if (o->CompConfig(i)->RawDataFileName == target->RawDataFileName) {
          sourceIndex = i;
          break;
        }
      if (sourceIndex > 0) {
        PressureType = o->PressureType;
        PressureUnits = o->PressureUnits;
        FlowType = o->FlowType;
        FlowUnits = o->FlowUnits;
        PowerType = o->PowerType;
        PowerUnits = o->PowerUnits;
        target->CopyCurveConstantsFrom(*o->CompConfig(sourceIndex));
      }
    }
  }
  loading_ = wasLoading;
}

}  // namespace korvi

// ------------------------------------------------------------------ optimization family

namespace korvi {

void CJctCompressor::DeleteConstraint(int16_t index) {
  if (index < 1 || index > NumConstraints()) return;
  constraints_[static_cast<size_t>(index - 1)] = constraints_.back();
  constraints_.pop_back();
}

bool CJctCompressor::RemoveConstraint(const std::string& constraintName, int16_t constraintIndex) {
  (void)constraintName;
  if (constraintIndex >= 1 && constraintIndex <= NumConstraints())
    constraints_.erase(constraints_.begin() + (constraintIndex - 1));
  return false;
}

bool CJctCompressor::FindConstraint(const std::string& constraintName, int16_t& constraintIndex) const {
  const int16_t at = GetConstraintIndexForJunction(constraintName);
  if (at == 0) return false;
  constraintIndex = at;
  return true;
}

int16_t CJctCompressor::GetConstraintIndexForJunction(const std::string& constraintName) const {
  for (int16_t i = 1; i <= NumConstraints(); ++i)
    if (constraints_[static_cast<size_t>(i - 1)] == constraintName) return i;
  return 0;
}

void CJctCompressor::RenameConstraint(int16_t index, const std::string& newName) {
  if (index >= 1 && index <= NumConstraints()) constraints_[static_cast<size_t>(index - 1)] = newName;
}

int32_t CJctCompressor::ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam,
                                                int16_t newIntParam, const std::string& newStringParam) {
  (void)newStringParam;
  int32_t status = 0;
  switch (prameterID) {
    case 4: return newIntParam == 0 || newIntParam == 1 ? 0 : 4;
    case 5: {
      if (OptimizeFlag() == -1) return 4;
      int16_t level = OptimizeFlag();
      ApplyIntegerChange(changeCode, newIntParam, level, status);
      if (status != 0) return status;
      if (level != 0 && level != 2 && level != 3) return 4;
      SetOptimizeFlag(level);
      return 0;
    }
    case 1700: {
      if (compressorType_ != 0 || controlType_ != 0) return 4;
      const float given = changeCode == 1 || changeCode == 2 ? newSingleParam / 100.0f : newSingleParam;
      float value = Speed;
      ApplySingleChange(changeCode, given, value, status);
      if (status != 0) return status;
      if (!(value > 0.0f)) return 4;
      Speed = value;
      return 0;
    }
    case 1701: {
      if (compressorType_ != 1 && compressorType_ != 2) return 4;
      float value = designFlowHead_;
      ApplySingleChange(changeCode, newSingleParam, value, status);
      if (status != 0) return status;
      if (!(value > 0.0f)) return 4;
      SetDesignFlowHead(value);
      return 0;
    }
    case 1702: {
      if (compressorType_ != 0 || controlType_ <= 0) return 4;
      float value = ControlValue;
      ApplySingleChange(changeCode, newSingleParam, value, status);
      if (status != 0) return status;
      if (!(value > 0.0f)) return 4;
      ControlValue = value;
      return 0;
    }
    default: return 2;
  }
}

std::string CJctCompressor::RemoveNonCustomData(const std::string& inString) const {
  std::string text = ReplaceSubstring(inString, "RDS", "", true);
  int n = 0;
  for (const auto& c : configs_) n += CountCharacter(c->BuildData(9999), ",");
  const int k = NumSealDrags();
  std::vector<int> fields = {4, 5, 13, n + 15, n + 16};
  for (int f = 31; f <= 34; ++f) fields.push_back(n + 3 * k + f);
  for (int f = 24; f <= 28; ++f) fields.push_back(n + 3 * k + f);
  fields.push_back(n + 3 * k + 45);
  for (int f : fields) text = ClearNthField(text, f, 0);
  return text;
}

void CJctCompressor::UpdateRawDataRefs(std::string& rawDataFileName, int16_t jctNumber) {
  if (IsNotSpecified(rawDataFileName)) return;
  JctModelContext* ctx = Context();
  if (ctx == nullptr || ctx->RawData == nullptr ||
      ctx->RawData->AddRawDataReference(rawDataFileName, jctNumber, ctx->CurrentScenarioNumber,
                                        CRawDataSet::kJunctionObject) == 0)
    rawDataFileName = "None";
}

void CJctCompressor::UpdateRawDataLink(int16_t oldNumber, int16_t newNumber) {
  JctModelContext* ctx = Context();
  if (ctx == nullptr || ctx->RawData == nullptr) return;
  for (const auto& c : configs_) {
    if (IsNotSpecified(c->RawDataFileName)) continue;
    ctx->RawData->RemoveRawDataReference(c->RawDataFileName, oldNumber, ctx->CurrentScenarioNumber);
    ctx->RawData->AddRawDataReference(c->RawDataFileName, newNumber, ctx->CurrentScenarioNumber,
                                      CRawDataSet::kJunctionObject);
  }
}

}  // namespace korvi
