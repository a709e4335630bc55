// The area change junction type.

#include "model/junctions/fittings/jct_area_change.h"

#include "common/controls/edit_grid_rows.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "common/text/number_pattern.h"
#include "common/text/numeric_utils.h"
#include "model/fittings/handbook_losses.h"
#include "model/junctions/fittings/jct_scenario_walker.h"
#include "model/junctions/fittings/jct_type_text.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_context.h"
#include "model/junctions/jct_record_fields.h"
#include "model/pipes/pipe.h"
#include "platform/grid.h"

namespace korvi {

namespace {

JctTypeDescriptor TypeDescriptor() {
  JctTypeDescriptor d;
  d.TypeVerNum = 2;
  d.InitialSpecialCondition = -1;
  d.HasPipeValues = false;
  d.HasRestrictedArea = true;
  d.HasCostData = true;
  d.HasConstraints = false;
  d.SupportsSpecialCondition = false;
  d.HasEvents = false;
  d.SupportsTransientData = false;
  d.DirectionalType = true;
  d.SupportsReferencePressure = false;
  d.TransientSpecialCondition = -1;
  d.CostDBDesc = "NA";
  d.NumDataOriginSlots = 11;
  return d;
}

}  // namespace

CJctAreaChange::CJctAreaChange() : CJctType(JctTypeNum::AreaChange, TypeDescriptor()) {}

CJctAreaChange::~CJctAreaChange() = default;

float CJctAreaChange::LossValue(int16_t diaChangeType) const {
  if (diaChangeType == 0 || diaChangeType == 2) return LossValueUser();
  if (diaChangeType == 1 || diaChangeType == 3) return solverLossValue_;
  return 0.0f;
}

float CJctAreaChange::LossValueUser() const { return TextToSingle(lossValueUserText_, true); }

void CJctAreaChange::SetLossValueUser(float value) {
  lossValueUserText_ = SingleToFileText(value);
  solverLossValue_ = TextToSingle(lossValueUserText_, true);
}

void CJctAreaChange::InitializeJctType(std::string& jctName, int16_t& maxNumPipes, int16_t& spcCond) {
  area_.SetSuspended(false);
  CJctType::InitializeJctType(jctName, maxNumPipes, spcCond);
  ACType = 0;
  Transition = 1;
  Angle = -1.0f;
  SetLossValueUser(0.0f);
  area_.Initialize();
}

void CJctAreaChange::UpdateLossFactor(int32_t& diaChangeType) {
  CJctCommon* owner = Owner();
  if (ACType <= 1) {
    int32_t k = diaChangeType;
    if (area_.BaseAreaType() == 4 || area_.BaseAreaType() == 5) {
      if (k == 0) k = 2;
      else if (k == 1) k = 3;
    }
    const float ratio = area_.BaseAreaRatio();
    const CPipe* up = JctConnectedPipe(*this, 1);
    const CPipe* down = JctConnectedPipe(*this, 2);
    const float a1 = up != nullptr ? up->Area(k) : 0.0f;
    const float a2 = down != nullptr ? down->Area(k) : 0.0f;
    if (a2 == 0.0f) return;
    const double b = a2 <= a1 ? static_cast<double>(a2) / a1 : static_cast<double>(a1) / a2;
    const int16_t transition = a1 > a2 ? int16_t{2} : int16_t{1};
    if (transition != Transition) {
      Transition = transition;
      if (JctModelContext* ctx = Context()) ctx->ModelDataDirty = true;
    }
    float kValue = 0.0f;
    if (area_.BaseAreaSqFt() > 0.0f) {
      if (ACType == 0) {
        kValue = Transition == 2 ? CalcConicalContractionK(b, Angle) : CalcConicalExpansionK(b, Angle);
      } else {
        kValue = Transition == 2 ? CalcAbruptContractionK(b) : CalcAbruptExpansionK(b);
      }
      kValue *= ratio * ratio;
    }
    if (k == 0 || k == 2) {
      lossValueUserText_ = SingleToFileText(kValue);
    } else if (k == 1 || k == 3) {
      solverLossValue_ = kValue;
    }
  }
  // The solver's CdA carries the decimal value of the single-precision area.
  if (owner != nullptr) owner->CdASolverSet(TextToDouble(SingleToFileText(area_.RestrictedAreaSqFt), true));
}

// ------------------------------------------------------------------ record

std::string CJctAreaChange::BuildJctTypeData(bool customJctDataOnly) const {
  JctFieldWriter w;
  w.Int(ACType);
  w.Int(Transition);
  w.Single(Angle);
  w.Single(LossValueUser());
  w.Single(area_.RestrictedArea());
  w.Text(area_.RestrictedAreaUnits());
  w.Int(area_.BaseAreaType());
  w.Single(area_.BaseAreaValue());
  w.Text(area_.BaseAreaUnits());
  if (!customJctDataOnly) {
    w.Int(OptimizeFlag());
    w.Encoded(JctCostDBDesc);
  }
  return w.Take();
}

void CJctAreaChange::ParseJctTypeData(const std::string& dataString, int32_t& iPos, int32_t sepType,
                                      bool customJctDataOnly, int16_t dataStringVersion, int16_t& errFlag,
                                      float convertFromVer) {
  (void)dataStringVersion, (void)convertFromVer;
  JctBaseArea::Suspension hold(area_);
  JctFieldReader r(dataString, iPos, sepType, &errFlag);
  r.Int(ACType);
  r.Int(Transition);
  r.Single(Angle);
  float loss = LossValueUser();
  if (r.Single(loss) == 0) SetLossValueUser(loss);
  float restricted = area_.RestrictedArea();
  r.Single(restricted);
  area_.SetRestrictedArea(restricted);
  std::string units = area_.RestrictedAreaUnits();
  r.Text(units);
  area_.SetRestrictedAreaUnits(units);
  int16_t baseType = area_.BaseAreaType();
  r.Int(baseType);
  area_.SetBaseAreaType(baseType);
  float baseValue = area_.BaseAreaValue();
  r.Single(baseValue);
  area_.SetBaseAreaValue(baseValue);
  std::string baseUnits = area_.BaseAreaUnits();
  r.Text(baseUnits);
  area_.SetBaseAreaUnits(baseUnits);
  if (!customJctDataOnly) {
    int16_t level = OptimizeFlag();
    r.Int(level);
    SetOptimizeFlag(level);
    r.Encoded(JctCostDBDesc);
  }
  hold.Finish();
}

std::string CJctAreaChange::BuildJctTypeScenarioData(int16_t actionType, int32_t& iPos,
                                                     const std::string& scenarioString, int16_t numScenarioPipes,
                                                     int32_t& parentPos, const std::string& parentString,
                                                     int16_t numParentPipes, int32_t sepType,
                                                     int16_t& jctTypeDataSource, const std::string& scenarioName,
                                                     int16_t scenarioAppNum, int16_t* scenarioDataVer,
                                                     int16_t parentAppNum, int16_t* parentDataVer) {
  (void)numScenarioPipes, (void)numParentPipes, (void)parentAppNum;
  if (scenarioAppNum < 0) {
    if (scenarioDataVer != nullptr) *scenarioDataVer = JctTypeVerNum;
    if (parentDataVer != nullptr) *parentDataVer = JctTypeVerNum;
  }
  JctScenarioWalker walker(*this, actionType, iPos, scenarioString, parentPos, parentString, sepType,
                           jctTypeDataSource, scenarioName);
  for (int16_t slot = 1; slot <= 9; ++slot) walker.Field(slot);
  if (actionType != 3) {
    walker.Field(10);
    walker.Field(11);
  }
  return walker.Result();
}

std::string CJctAreaChange::RemoveNonCustomData(const std::string& inString) const {
  std::string out = ClearNthField(inString, 3, SepType::Comma);
  if (ACType < 2) out = ClearNthField(out, 5, SepType::Comma);
  return out;
}

void CJctAreaChange::SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) {
  static const int16_t kEntry[] = {0, 2, 2, 3, 4, 6, 6, 7, 7, 7, 8, 9};
  if (slotNumber < 1 || slotNumber > 11) return;
  CJctType::SetDataOrigin(kEntry[slotNumber], scenarioName);
}

// ------------------------------------------------------------------ copying and global change

void CJctAreaChange::CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel) {
  if (copyLevel == 6) return;
  JctBaseArea::Suspension hold(area_);
  const CJctAreaChange* other = otherJct.JctType == JctTypeNum::AreaChange ? otherJct.JAreaChange() : nullptr;
  if (other != nullptr && other != this) {
    ACType = other->ACType;
    Transition = other->Transition;
    Angle = other->Angle;
    SetLossValueUser(other->LossValueUser());
    area_.SetRestrictedArea(other->area_.RestrictedArea());
    area_.SetRestrictedAreaUnits(other->area_.RestrictedAreaUnits());
    area_.SetBaseAreaType(other->area_.BaseAreaType());
    area_.SetBaseAreaValue(other->area_.BaseAreaValue());
    area_.SetBaseAreaUnits(other->area_.BaseAreaUnits());
    CopyOptimizationData(*other);
  }
  hold.Finish();
}

int32_t CJctAreaChange::ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam,
                                                int16_t newIntParam, const std::string& newStringParam) {
  if (prameterID == 4) return 4;
  if (prameterID != 500)
    return CJctType::ChangeJctSpecificParams(prameterID, changeCode, newSingleParam, newIntParam, newStringParam);
  if (ACType != 2) return 3;
  float value = LossValueUser();
  int32_t status = 0;
  ApplySingleChange(changeCode, newSingleParam, value, status);
  if (status != 0) return status;
  if (value < 0.0f) return 4;
  SetLossValueUser(value);
  return 0;
}

// ------------------------------------------------------------------ checks

bool CJctAreaChange::JctConnectionsOK(const CJctCommon& parent) {
  return InLineConnectionsOK(parent);
}

bool CJctAreaChange::JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) {
  (void)parent;
  bool ok = true;
  if (ACType == 0) {
    const bool angleOk = Angle >= 0.0f;
    AddPropertyDefinedItem("Angle", angleOk);
    if (!angleOk) ok = false;
  }
  const bool lossOk = LossValueUser() >= 0.0f;
  AddPropertyDefinedItem("Loss Value", lossOk);
  if (!lossOk && !(allowExtendedResults && ACType != 2)) ok = false;
  const int16_t bt = area_.BaseAreaType();
  if (bt == 2 || bt == 3) {
    const bool baseOk = area_.BaseAreaValue() > 0.0f && IsSpecified(area_.BaseAreaUnits());
    AddPropertyDefinedItem("Base Area", baseOk);
    if (!baseOk) ok = false;
  }
  return ok;
}

// ------------------------------------------------------------------ edit grid and pop-up

void CJctAreaChange::FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) {
  AdjustJctElevationRows(geGrid);
  AddEditGridHeaderRow(geGrid, "Area Change Model", 0, 0);
  AddEditGridRow(geGrid, "Geometry", ACType == 0 ? "Conical" : (ACType == 1 ? "Abrupt" : "User Specified"), 0, 102, "");
  if (Angle > 0.0f) AddEditGridRow(geGrid, "Angle", JctNumText(Angle) + " degrees", 0, 103, "");
  if (ACType > 1) {
    const float loss = LossValueUser();
    AddEditGridRow(geGrid, "Loss Factor", loss == -1.0f ? std::string("Unspecified") : JctNumText(loss), 0, 104, "");
  }
  AddJctAreaGridRows(geGrid, area_, 107, 106);
  AddEditGridHeaderRow(geGrid, "Optional", 0, 0);
  parent.FillEditGridJctCommon(geGrid, parent, false);
  AddEditGridHeaderRow(geGrid, "Optimization", 0, 0);
  AddEditGridRow(geGrid, "Optimization Level", JctOptimizationLevelName(OptimizeFlag()), 0, 108, "");
}

bool CJctAreaChange::CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) {
  const CJctAreaChange* src = sourceJct.JAreaChange();
  if (src == nullptr) return false;
  JctBaseArea::Suspension hold(area_);
  for (int32_t r = 0; r < geGrid.Rows(); ++r) {
    if (!JctGridRowTicked(geGrid, r)) continue;
    switch (geGrid.RowData(r)) {
      case 102:
      case 103:
        ACType = src->ACType;
        Angle = src->Angle;
        break;
      case 104: SetLossValueUser(src->LossValueUser()); break;
      case 106:
        area_.SetRestrictedArea(src->area_.RestrictedArea());
        area_.SetRestrictedAreaUnits(src->area_.RestrictedAreaUnits());
        break;
      case 107:
        area_.SetBaseAreaType(src->area_.BaseAreaType());
        area_.SetBaseAreaValue(src->area_.BaseAreaValue());
        area_.SetBaseAreaUnits(src->area_.BaseAreaUnits());
        break;
      case 108: SetOptimizeFlag(src->OptimizeFlag()); break;
      default: break;
    }
  }
  area_.SetSuspended(false);
  area_.UpdateBaseAreaSqFt();
  int32_t kind = 0;
  UpdateLossFactor(kind);
  return false;  // the Suspension puts the saved flag back
}

OneBased<std::string> CJctAreaChange::FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) {
  (void)parent;
  OneBased<std::string> lines;
  const bool full = typeFlag == 2;
  std::string geometry = "User Specified";
  if (ACType == 0 && Transition == 2) geometry = "Conical Contraction";
  if (ACType == 0 && Transition == 1) geometry = "Conical Expansion";
  if (ACType == 1 && Transition == 2) geometry = "Abrupt Contraction";
  if (ACType == 1 && Transition == 1) geometry = "Abrupt Expansion";
  lines.Add("Geometry: " + geometry);
  if (Angle > 0.0f) lines.Add("Angle= " + JctNumText(Angle) + " degrees");
  const float loss = LossValueUser();
  if (loss > 0.0f) {
    lines.Add("Loss Factor= " + JctNumText(loss));
  } else if (full) {
    lines.Add("Loss Factor= 0");
  }
  AddJctAreaPopUpLines(lines, area_, full, false);
  AddJctOptimizationLines(lines, OptimizeFlag(), JctCostDBDesc);
  NumJctTypePopUpLines = static_cast<int16_t>(lines.Count());
  return lines;
}

// ------------------------------------------------------------------ Model Data columns

void CJctAreaChange::LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const {
  switch (paramNum) {
    case 102: MDHeaderColumn(localGrid, gridCol, "Type", MDAlign::Left); break;
    case 105: MDHeaderColumn(localGrid, gridCol, "Geometry", MDAlign::Left); break;
    case 103: MDHeaderColumn(localGrid, gridCol, "Angle", MDAlign::Right); break;
    case 104: MDHeaderColumn(localGrid, gridCol, MDTwoLines("Loss", "Factor"), MDAlign::Right); break;
    case 107:
      MDHeaderColumn(localGrid, gridCol, "Base Area", MDAlign::Right);
      MDHeaderColumn(localGrid, gridCol, MDTwoLines("Base Area", "Units"), MDAlign::Left);
      break;
    case 106:
      MDHeaderColumn(localGrid, gridCol, "CdA", MDAlign::Right);
      MDHeaderColumn(localGrid, gridCol, MDTwoLines("CdA", "Units"), MDAlign::Left);
      break;
    case 108: MDHeaderColumn(localGrid, gridCol, MDTwoLines("Optimization", "Level"), MDAlign::Centre); break;
    case 109: MDHeaderColumn(localGrid, gridCol, MDTwoLines("Jct. Cost", "Database"), MDAlign::Left); break;
    default: break;
  }
}

void CJctAreaChange::FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                                       std::string& clipString) const {
  (void)parentObj, (void)localGrid;
  switch (paramNum) {
    case 102: MDCell(clipString, ACType == 0 ? "Conical" : (ACType == 1 ? "Abrupt" : "Custom")); break;
    case 105:
      MDCell(clipString, Transition == 2 ? "Contraction" : (Transition == 1 ? "Expansion" : "Unspecified"));
      break;
    case 103: MDCell(clipString, Angle >= 0.0f ? FormatSinglePattern(Angle, "##0.###") : std::string()); break;
    case 104: {
      const float loss = LossValueUser();
      MDCell(clipString, loss >= 0.0f ? JctNumText(loss) : std::string());
      break;
    }
    case 107: MDBaseAreaCells(clipString, area_); break;
    case 106: MDCdACells(clipString, area_); break;
    case 108: MDCell(clipString, JctOptimizationLevelName(OptimizeFlag())); break;
    case 109: MDCell(clipString, JctCostDBDesc); break;
    default: break;
  }
}

void CJctAreaChange::FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const {
  MDSelectionItem(localList, insertLineNum, "Area Change Type", 102);
  MDSelectionItem(localList, insertLineNum, "Geometry", 105);
  MDSelectionItem(localList, insertLineNum, "Angle", 103);
  MDSelectionItem(localList, insertLineNum, "Loss Factor", 104);
  MDSelectionItem(localList, insertLineNum, "Base Area", 107);
  MDSelectionItem(localList, insertLineNum, "CdA", 106);
  MDSelectionItem(localList, insertLineNum, "Optimization Level", 108);
  MDSelectionItem(localList, insertLineNum, "Cost Database", 109);
  MDMarkSelection(localList, mdParams_);
}

}  // namespace korvi
