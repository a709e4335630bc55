// The junction object: creation with its defaults, the owned type object and
// the typed references, identity (number, name, index), icon size and the
// elevation in feet.

#include "model/junctions/jct_common.h"

#include <cmath>
#include <cstdlib>

#include "common/rawdata/raw_data_manager.h"
#include "common/support/version_codes.h"
#include "common/text/field_encoding.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "model/junctions/boundary/jct_dead_end.h"
#include "model/junctions/boundary/jct_flow_known.h"
#include "model/junctions/boundary/jct_pressure_known.h"
#include "model/junctions/boundary/jct_tank.h"
#include "model/junctions/components/jct_gen_comp.h"
#include "model/junctions/components/jct_heat_exch.h"
#include "model/junctions/components/jct_spray.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/fittings/jct_area_change.h"
#include "model/junctions/fittings/jct_branch.h"
#include "model/junctions/fittings/jct_elbow.h"
#include "model/junctions/fittings/jct_separator.h"
#include "model/junctions/fittings/jct_tee_wye.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_factory.h"
#include "model/junctions/restrictions/jct_orifice.h"
#include "model/junctions/restrictions/jct_screen.h"
#include "model/junctions/restrictions/jct_venturi.h"
#include "model/junctions/valves/jct_check_valve.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "model/junctions/valves/jct_relief_valve.h"
#include "model/junctions/valves/jct_three_way_valve.h"
#include "model/junctions/valves/jct_valve.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "units/unit_codes.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {

constexpr float kNotGiven = 1e31f;

}  // namespace

// ------------------------------------------------------------------ creation

CJctCommon::CJctCommon(JctModelContext* context) : ctx_(context) {
  if (ctx_ != nullptr && ctx_->Pipe != nullptr && ctx_->Pipe->App != nullptr)
    JctDataAppNum = GetProductIdFromVersionCode(*ctx_->Pipe->App);
  const JctPreferences prefs = ctx_ != nullptr ? ctx_->Prefs : JctPreferences{};
  // The icon sits centred in the 480-square the record keeps.
  const float w = JctIconSize();
  imageLeft_ = (480.0f - w) / 2.0f;
  imageTop_ = (480.0f - w) / 2.0f;
  if (IsSpecified(prefs.DefaultElevationUnits) && prefs.ElevationSpecified) {
    SetElevationUnits(prefs.DefaultElevationUnits);
    SetElevation(prefs.DefaultElevation);
  } else {
    SetElevationUnits("None");
    SetElevation(0.0f);
  }
  elevationOut_ = kNotGiven;
  DesignFactor = prefs.JctDesignFactor;
  InitialPressureType = prefs.InitialPressureType;
  ShowNameNum = prefs.ShowNameNum;
  WSLabelFontName = prefs.LabelFontName;
  WSLabelFontSize = prefs.LabelFontSize;
  WSLabelFontBold = prefs.LabelFontBold;
  WSLabelFontItalic = prefs.LabelFontItalic;
  WSLabelColor = prefs.JunctionLabelColor;
  ShowOnVR = DefaultShowOnVR(ShowOnWorkspace, ShowNameNum);
  SetDefaultCostData();
}

CJctCommon::~CJctCommon() {
  costItems_.clear();
  specific_ = nullptr;
  for (auto& t : typed_) t.reset();
}

void CJctCommon::SetDefaultCostData() {
  costDBs_.assign(1, "%ALL%");
  energyCostDBs_.clear();
  costMultUnits_ = ctx_ != nullptr ? ctx_->PreferredUnit(UnitFamilyIndex::Percent) : std::string();
  const float unchanged = costMultUnits_ == "Percent" ? 100.0f : 1.0f;
  costMults_ = {{1, unchanged}, {2, unchanged}, {3, unchanged}};
  maxCostGroups_.clear();
  NumService = 2;
  ServiceUnits = ctx_ != nullptr ? ctx_->PreferredUnit(UnitFamilyIndex::TimeLong) : std::string();
  ServiceStart = -9999.0f;
  ServiceEnd = -9999.0f;
  costItems_.clear();
  numCostTypeAmounts_ = 0;
  costTypes_.assign(1, 0);
  costTypeAmounts_.assign(1, 0.0);
  costTypeDBDescs_.assign(1, std::string());
  CostNeeded = false;
  CostDataAvailable = false;
  VozirComponentType = -1;
  IsVOzirJct = false;
}

int16_t CJctCommon::DefaultShowOnVR(int16_t showOnWorkspace, int16_t showNameNum) {
  int16_t bits = 8;                             // bit 4 always
  if (showOnWorkspace == 5) bits |= 16;         // bit 5
  if (showNameNum == 1) bits |= 1;              // bit 1
  if (showNameNum == 2) bits |= 2;              // bit 2
  if (showNameNum == 3) bits |= 3;              // bits 1 and 2
  return bits;
}

// ------------------------------------------------------------------ type object

void CJctCommon::ReleaseJctTypeObject() {
  if (specific_ != nullptr && JctType >= 1 && JctType <= JctTypeNum::Max) typed_[static_cast<size_t>(JctType)].reset();
  specific_ = nullptr;
  JctType = 0;
}

int16_t CJctCommon::InitializeJctType(int16_t jctTypeValue) {
  ReleaseJctTypeObject();
  JctType = jctTypeValue;
  std::unique_ptr<CJctType> obj = CreateJctTypeObject(jctTypeValue);
  if (jctTypeValue == JctTypeNum::Compressor) {
    energyCostDBs_.assign(1, "%ALL%");
    costMults_.push_back({9, costMultUnits_ == "Percent" ? 100.0f : 1.0f});
  }
  if (!obj) return 0;  // a number without a class: no type object
  obj->SetContext(ctx_);
  obj->ParentJctIndex = jctIndex_;
  specific_ = obj.get();
  typed_[static_cast<size_t>(jctTypeValue)] = std::move(obj);

  std::string typeName;
  int16_t maxPipes = 0;
  int16_t spcCond = -1;
  specific_->InitializeJctType(typeName, maxPipes, spcCond);
  maxNumPipes_ = maxPipes;
  JctDataVersion = specific_->JctTypeVerNum;
  SetName(typeName);
  SetSpecialCondition(spcCond);
  pipeTags_.assign(static_cast<size_t>(std::max<int16_t>(maxNumPipes_, 0)) + 1, 0);
  pipeIndices_.assign(pipeTags_.size(), 0);
  numPipes_ = 0;
  specific_->NumJctTypePipes = 0;
  if (jctTypeValue == JctTypeNum::Compressor)
    DesignFactor = ctx_ != nullptr ? ctx_->Prefs.CompressorDesignFactor : 1.0f;
  return 0;
}

void CJctCommon::ReplaceTypeObject(std::unique_ptr<CJctType> obj) {
  if (!obj) return;
  const int16_t t = obj->TypeNumber();
  if (t < 1 || t > JctTypeNum::Max) return;
  ReleaseJctTypeObject();
  JctType = t;
  obj->SetContext(ctx_);
  obj->ParentJctIndex = jctIndex_;
  obj->NumJctTypePipes = numPipes_;
  specific_ = obj.get();
  typed_[static_cast<size_t>(t)] = std::move(obj);
}

void CJctCommon::SetObjWithAllJctTypes() {
  ReleaseJctTypeObject();
  for (int16_t t = 1; t <= JctTypeNum::Max; ++t) {
    typed_[static_cast<size_t>(t)] = CreateJctTypeObject(t);
    if (typed_[static_cast<size_t>(t)]) typed_[static_cast<size_t>(t)]->SetContext(ctx_);
  }
  specific_ = nullptr;
  JctType = 0;
}

CJctType* CJctCommon::TypedReference(int16_t jctType) const {
  if (jctType < 1 || jctType > JctTypeNum::Max) return nullptr;
  return typed_[static_cast<size_t>(jctType)].get();
}

#define KORVI_TYPED_REF(Getter, Class, Num) \
  Class* CJctCommon::Getter() const { return dynamic_cast<Class*>(TypedReference(JctTypeNum::Num)); }
KORVI_TYPED_REF(JAreaChange, CJctAreaChange, AreaChange)
KORVI_TYPED_REF(JBranch, CJctBranch, Branch)
KORVI_TYPED_REF(JCheckValve, CJctCheckValve, CheckValve)
KORVI_TYPED_REF(JCompressor, CJctCompressor, Compressor)
KORVI_TYPED_REF(JControlValve, CJctControlValve, ControlValve)
KORVI_TYPED_REF(JDeadEnd, CJctDeadEnd, DeadEnd)
KORVI_TYPED_REF(JElbow, CJctElbow, Elbow)
KORVI_TYPED_REF(JFlowKnown, CJctFlowKnown, FlowKnown)
KORVI_TYPED_REF(JGenComp, CJctGenComp, GenComp)
KORVI_TYPED_REF(JHeatExch, CJctHeatExch, HeatExch)
KORVI_TYPED_REF(JOrifice, CJctOrifice, Orifice)
KORVI_TYPED_REF(JPresKnown, CJctPressureKnown, PressureKnown)
KORVI_TYPED_REF(JReliefValve, CJctReliefValve, ReliefValve)
KORVI_TYPED_REF(JScreen, CJctScreen, Screen)
KORVI_TYPED_REF(JSeparator, CJctSeparator, Separator)
KORVI_TYPED_REF(JSpray, CJctSpray, Spray)
KORVI_TYPED_REF(JTank, CJctTank, Tank)
KORVI_TYPED_REF(JTeeWye, CJctTeeWye, TeeWye)
KORVI_TYPED_REF(JThreeWayValve, CJctThreeWayValve, ThreeWayValve)
KORVI_TYPED_REF(JValve, CJctValve, Valve)
KORVI_TYPED_REF(JVenturi, CJctVenturi, Venturi)
#undef KORVI_TYPED_REF

int16_t CJctCommon::GetJctTypeVerNum(int16_t localJctType) const {
  if (localJctType == 0) return specific_ != nullptr ? specific_->JctTypeVerNum : 0;
  const CJctType* t = TypedReference(localJctType);
  return t != nullptr ? t->JctTypeVerNum : 0;
}

bool CJctCommon::JctSupportsSpecialConditions() const {
  return specific_ != nullptr && specific_->JctSupportsSpecialCondition;
}

int32_t CJctCommon::JctOptimizationLevel() const { return specific_ != nullptr ? specific_->OptimizeFlag() : 0; }

std::string CJctCommon::OptLinking() const {
  if (JctOptimizationLevel() == 5 && specific_ != nullptr) return specific_->LinkData();
  return "0";
}

void CJctCommon::SetNumJctTypePipes(int16_t n) {
  if (n == numPipes_) return;
  numPipes_ = n;
  if (specific_ != nullptr) specific_->NumJctTypePipes = n;
}

// ------------------------------------------------------------------ identity

void CJctCommon::SetNumber(int16_t newNumber) {
  const int16_t oldNumber = number_;
  if (newNumber == oldNumber) return;
  PipeModelContext* pc = ctx_ != nullptr ? ctx_->Pipe : nullptr;
  if (!loadFlag_ && ctx_ != nullptr) {
    const std::string path = pc != nullptr && pc->Scenarios != nullptr ? pc->Scenarios->CurrentPathName() : std::string();
    if (ctx_->JunctionTagRegister != nullptr) ctx_->JunctionTagRegister->ChangeTag(oldNumber, newNumber, path, JctType);
    if (pc != nullptr && pc->Scenarios != nullptr) {
      pc->Scenarios->ChangeScenarioJctPipe(1, oldNumber, newNumber, name_, JctType);
      pc->Scenarios->ChangeChildrenTags(1, path, oldNumber, newNumber, name_, JctType);
    }
    if (pc != nullptr && pc->Bookmarks != nullptr) pc->Bookmarks->ChangeObjTag(1, oldNumber, newNumber);
    if (pc != nullptr && pc->Groups != nullptr) pc->Groups->ChangeObjTag(1, oldNumber, newNumber);
    const bool usedInParent =
        ctx_->JunctionTagRegister != nullptr && ctx_->JunctionTagRegister->IsTagUsedInAParentScenario(oldNumber);
    if (pc != nullptr && pc->GoalSeek != nullptr && !usedInParent) pc->GoalSeek->ChangeObjTag(1, oldNumber, newNumber);
    if (IsSpecified(RawDataFileName) && ctx_->RawData != nullptr) {
      ctx_->RawData->RemoveRawDataReference(RawDataFileName, oldNumber, ctx_->CurrentScenarioNumber);
      ctx_->RawData->AddRawDataReference(RawDataFileName, newNumber, ctx_->CurrentScenarioNumber, 1);
    }
    if (JctType == JctTypeNum::Compressor && specific_ != nullptr) specific_->UpdateRawDataLink(oldNumber, newNumber);
    // Heat exchangers linked to this one follow it to its new number.
    if (JctType == JctTypeNum::HeatExch && ctx_->Junctions != nullptr)
      CJctHeatExch::FollowThermalLinkRenumber(*ctx_->Junctions, oldNumber, newNumber);
  }
  if (ctx_ != nullptr && ctx_->Workspace != nullptr) {
    ctx_->Workspace->SetLabelTag(WSLabelIndex, IntegerToText(newNumber));
    if (ctx_->Prefs.IconSource == 2) ctx_->Workspace->ChangeJctTag(oldNumber, newNumber);
  }
  if (ctx_ != nullptr) ctx_->SetRedrawPending();
  for (int16_t i = 1; i <= numPipes_; ++i) {
    const int16_t tag = PipeNumber(i);
    CPipe* pipe = ModelPipe(PipeIndexFromNumber(static_cast<int16_t>(std::abs(tag))));
    if (pipe != nullptr) pipe->UpdateJctTag(tag, newNumber, jctIndex_, true);
  }
  number_ = newNumber;
  if (!loadFlag_) UpdateJctLabel(true);
}

void CJctCommon::SetName(const std::string& name) {
  const std::string cleaned = BlankOutCommasAndLineBreaks(name);
  if (cleaned == name_) return;
  if (ctx_ != nullptr) ctx_->SetRedrawPending();
  name_ = cleaned;
  if (!loadFlag_) UpdateJctLabel(true);
}

void CJctCommon::SetJctIndex(int16_t value) {
  if (value == jctIndex_) return;
  jctIndex_ = value;
  if (specific_ != nullptr) specific_->ParentJctIndex = value;
}

std::string CJctCommon::NumberAndName(bool showJ, int16_t numSpaces, bool hideNameIfDefaultName) const {
  const std::string prefix = showJ ? "J" : "";
  const std::string num = IntegerToText(number_);
  if ((hideNameIfDefaultName || name_.empty()) && (name_ == GetJctTypeName(JctType) || name_.empty()))
    return prefix + num;
  return prefix + num + std::string(static_cast<size_t>(std::max<int16_t>(numSpaces, 0)), ' ') + "(" + name_ + ")";
}

void CJctCommon::UpdateTagOnly(int16_t newNumber) {
  PipeModelContext* pc = ctx_ != nullptr ? ctx_->Pipe : nullptr;
  const std::string path = pc != nullptr && pc->Scenarios != nullptr ? pc->Scenarios->CurrentPathName() : std::string();
  if (ctx_ != nullptr && ctx_->JunctionTagRegister != nullptr)
    ctx_->JunctionTagRegister->ChangeTag(0, newNumber, path, 0);
  if (pc != nullptr && pc->Scenarios != nullptr) {
    pc->Scenarios->ChangeScenarioJctPipe(1, 0, newNumber, name_, JctType);
    pc->Scenarios->ChangeChildrenTags(1, path, 0, newNumber, name_, JctType);
  }
  if (ctx_ != nullptr) ctx_->SetRedrawPending();
  number_ = newNumber;
  UpdateJctLabel(true);
}

// ------------------------------------------------------------------ icon size

float CJctCommon::JctIconSize() const {
  const float w = static_cast<float>(ctx_ != nullptr && ctx_->Workspace != nullptr ? ctx_->Workspace->ToolboxIconWidth()
                                                                                    : 480);
  const float pct = ctx_ != nullptr ? ctx_->Prefs.JunctionSizePercent : 100.0f;
  if (imageSize_ == 0.0f) return w;
  if (imageSize_ == 1.0f) return 0.75f * w;
  if (imageSize_ == 2.0f) return 0.5f * w;
  if (imageSize_ == 3.0f) return 0.25f * w;
  if (imageSize_ == 4.0f) return 2.0f * w;
  if (imageSize_ == 5.0f) return 1.5f * w;
  if (imageSize_ != -1.0f) const_cast<CJctCommon*>(this)->imageSize_ = -1.0f;  // repaired to the preference size
  return w * 0.01f * pct;
}

void CJctCommon::SetImageSize(float value) {
  if (value == imageSize_) return;
  const float oldSize = JctIconSize();
  imageSize_ = value;
  const float newSize = JctIconSize();
  if (oldSize != newSize && !ThisIsATempObj) {
    imageLeft_ += (oldSize - newSize) / 2.0f;
    imageTop_ += (oldSize - newSize) / 2.0f;
  }
}

// ------------------------------------------------------------------ elevation

void CJctCommon::SetElevationUnits(const std::string& units) {
  if (!IsSpecified(units)) {
    elevationUnits_ = "None";
    jctElevationFt_ = 0.0f;
    return;
  }
  elevationUnits_ = TrimSpaces(units);
  const UnitConverter* conv = ctx_ != nullptr && ctx_->Pipe != nullptr ? ctx_->Pipe->Units : nullptr;
  jctElevationFt_ = (conv != nullptr ? conv->LengthToFeetFactor(elevationUnits_) : 1.0f) * elevation_;
}

void CJctCommon::SetElevation(float value) {
  if (value == elevation_) return;
  elevation_ = value;
  if (IsSpecified(elevationUnits_)) {
    const UnitConverter* conv = ctx_ != nullptr && ctx_->Pipe != nullptr ? ctx_->Pipe->Units : nullptr;
    jctElevationFt_ = (conv != nullptr ? conv->LengthToFeetFactor(elevationUnits_) : 1.0f) * value;
  }
}

void CJctCommon::SetElevationOut(float value) {
  if (value == elevationOut_) return;
  elevationOut_ = value;
}

void CJctCommon::SetSpecialCondition(int16_t value) {
  specialCondition_ = value;
  SpecialConditionSolver = value;
}

// ------------------------------------------------------------------ model look-ups

CPipe* CJctCommon::ModelPipe(int16_t i) const {
  if (ctx_ == nullptr || ctx_->Pipe == nullptr || ctx_->Pipe->Pipes == nullptr || i < 1) return nullptr;
  if (i > ctx_->Pipe->Pipes->PipeCount()) return nullptr;
  return ctx_->Pipe->Pipes->Pipe(i);
}

int16_t CJctCommon::PipeIndexFromNumber(int16_t number) const {
  if (ctx_ == nullptr || ctx_->Pipe == nullptr || ctx_->Pipe->Pipes == nullptr) return 0;
  return ctx_->Pipe->Pipes->GetPipeIndexFromNumber(number);
}

}  // namespace korvi
