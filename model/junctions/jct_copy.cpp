// Copying a junction by copy level, and the data origin of its fields.

#include <algorithm>

#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"

namespace korvi {

namespace {

//! The data-origin group of a common field slot of the scenario line; -1
//! for a slot that has none.
int DataOriginGroup(int16_t slot) {
  switch (slot) {
    case 3: return 0;
    case 4: case 5: return 1;
    case 13: case 15: return 2;
    case 14: return 3;
    case 16: return 4;
    case 21: return 5;
    case 22: case 23: case 24: return 6;
    case 25: case 26: return 7;
    case 29: return 8;
    case 31: return 9;
    case 44: case 45: return 10;
    default: return -1;
  }
}

constexpr int kNumOriginGroups = 11;

}  // namespace

void CJctCommon::CopyMeFrom(const CJctCommon& s, int16_t copyLevel) {
  loadFlag_ = true;
  if (copyLevel == JctCopyLevel::CurveOnly) {
    if (specific_ != nullptr) specific_->CopyJctTypeFrom(s, JctCopyLevel::CurveOnly);
    loadFlag_ = false;
    return;
  }
  if (copyLevel == JctCopyLevel::TypeOnly) {
    if (specific_ != nullptr) specific_->CopyJctTypeFrom(s);
    loadFlag_ = false;
    return;
  }
  if (copyLevel == 9) {
    JctType = s.JctType;
    SetNumber(s.Number());
    SetName(s.Name());
    CopyCostDBsFrom(s);
    loadFlag_ = false;
    return;
  }
  const int16_t level = copyLevel < 0 ? 0 : copyLevel;

  if (level != 4) JctType = s.JctType;
  JctDataAppNum = s.JctDataAppNum;
  JctDataVersion = s.JctDataVersion;
  if (level <= 2) SetNumber(s.Number());
  SetName(s.Name());
  if (level <= 1) {
    RemoveAllPipes();
    const int16_t n = JctTypeHasThreeSlots(s.JctType) ? 3 : s.NumberOfPipes();
    for (int16_t i = 1; i <= n; ++i) {
      const int16_t tag = s.PipeNumber(i);
      if (JctTypeHasThreeSlots(s.JctType) && tag == 0) continue;  // an empty slot
      AddPipe(tag, level == 0, false);
    }
  }
  if (level < 5) {
    imageLeft_ = s.ImageLeft();
    imageTop_ = s.ImageTop();
  }
  SetImageSize(s.ImageSize());
  IconRotation = s.IconRotation;
  IconIndex = s.IconIndex;
  if (level != 4) Defined = s.Defined;
  Locked = s.Locked;
  SecondElevationUsed = s.SecondElevationUsed;
  SetElevation(s.Elevation());
  SetElevationOut(s.ElevationOut());
  SetElevationUnits(s.ElevationUnits());
  if (level == 4 && specific_ != nullptr && specific_->JctHasPipeValues) {
    SecondElevationUsed = 0;
    SetElevationOut(1e31f);
  }
  XActual = s.XActual;
  YActual = s.YActual;
  ZActual = s.ZActual;
  ActualXYZUnits = s.ActualXYZUnits;
  DesignFactor = s.DesignFactor;
  InitialPressureType = s.InitialPressureType;
  InitialPressure = s.InitialPressure;
  InitialPressureUnits = s.InitialPressureUnits;
  InitialTemperature = s.InitialTemperature;
  InitialTemperatureUnits = s.InitialTemperatureUnits;
  NumInitialConcentrations = s.NumInitialConcentrations;
  CustomName = s.CustomName;
  RawDataFileName = s.RawDataFileName;
  if (level != 4) SetSpecialCondition(s.SpecialCondition());
  ShowNameNum = s.ShowNameNum;
  if (level < 4) {
    ModelStatus = s.ModelStatus;
    JctClosedBy = s.JctClosedBy;
  }
  if (level < 5) {
    WorkspaceID = s.WorkspaceID;
    LabelX = s.LabelX;
    LabelY = s.LabelY;
    VRLabelX = s.VRLabelX;
    VRLabelY = s.VRLabelY;
    ShowOnWorkspace = s.ShowOnWorkspace;
    ShowInModelData = s.ShowInModelData;
    ShowInOutput = s.ShowInOutput;
    ShowOnVR = s.ShowOnVR;
  }
  Notes = s.Notes;
  if (level < 5) {
    WSLabelDefaultLocation = s.WSLabelDefaultLocation;
    WSLabelFontName = s.WSLabelFontName;
    WSLabelFontSize = s.WSLabelFontSize;
    WSLabelFontBold = s.WSLabelFontBold;
    WSLabelFontItalic = s.WSLabelFontItalic;
    WSLabelColor = s.WSLabelColor;
  }
  CopyCostDBsFrom(s);
  if (level < 5) ImageIndex = s.ImageIndex;

  if (level == 4) {
    CopyPressureDropData(s);
    CJctType* mine = specific_;
    const CJctType* theirs = s.SpecificJunctionType();
    if (mine != nullptr && theirs != nullptr) {
      if (mine->JctHasRestrictedArea && theirs->JctHasRestrictedArea) {
        mine->SetRestrictedArea(theirs->RestrictedArea());
        mine->SetRestrictedAreaUnits(theirs->RestrictedAreaUnits());
      }
      if (JctOptimizationLevel() >= 0 && s.JctOptimizationLevel() >= 0) mine->SetOptimizeFlag(theirs->OptimizeFlag());
      if (mine->JctHasConstraints && theirs->JctHasConstraints && ctx_ != nullptr &&
          ctx_->GeneralJctConstraints != nullptr) {
        for (int16_t i = 1; i <= theirs->NumConstraints(); ++i) {
          const std::string name = theirs->ConstraintName(i);
          const int16_t set = ctx_->GeneralJctConstraints->GetConstraintSetIndex(name);
          if (set > 0 && ctx_->GeneralJctConstraints->IsRelevantConstraintSet(JctType, set)) mine->AddConstraint(name);
        }
      }
    }
  }
  PipeModelContext* pc = ctx_ != nullptr ? ctx_->Pipe : nullptr;
  ScenarioName = pc != nullptr && pc->Scenarios != nullptr ? pc->Scenarios->CurrentPathName() : std::string();
  if (level == 0) UpdateJctLabel(true);
  loadFlag_ = false;
  if (specific_ != nullptr) specific_->CopyJctTypeFrom(s);
  Selected = s.Selected;
}

void CJctCommon::SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) {
  if (slotNumber >= 100) {
    const int16_t t = static_cast<int16_t>(slotNumber / 100);
    CJctType* type = TypedReference(t);
    if (type != nullptr) type->SetDataOrigin(static_cast<int16_t>(slotNumber - 100 * t), scenarioName);
    return;
  }
  const int group = DataOriginGroup(slotNumber);
  if (group < 0) return;
  if (dataOrigins_.size() < static_cast<size_t>(kNumOriginGroups)) dataOrigins_.resize(kNumOriginGroups);
  dataOrigins_[static_cast<size_t>(group)] = scenarioName;
}

std::string CJctCommon::DataOrigin(int16_t slotNumber) const {
  if (slotNumber >= 100) {
    const int16_t t = static_cast<int16_t>(slotNumber / 100);
    const CJctType* type = TypedReference(t);
    return type != nullptr ? type->DataOrigin(static_cast<int16_t>(slotNumber - 100 * t)) : std::string();
  }
  const int group = DataOriginGroup(slotNumber);
  if (group < 0 || static_cast<size_t>(group) >= dataOrigins_.size()) return {};
  return dataOrigins_[static_cast<size_t>(group)];
}

}  // namespace korvi
