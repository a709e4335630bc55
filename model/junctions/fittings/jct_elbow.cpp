// The bend junction type.

#include "model/junctions/fittings/jct_elbow.h"

#include "common/controls/edit_grid_rows.h"
#include "common/rawdata/raw_data_set.h"
#include "common/text/not_specified.h"
#include "common/text/number_pattern.h"
#include "common/text/numeric_utils.h"
#include "model/fittings/handbook_losses.h"
#include "model/junctions/fittings/jct_scenario_walker.h"
#include "model/junctions/fittings/jct_type_text.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_record_fields.h"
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
  d.HasConstraints = true;
  d.SupportsSpecialCondition = false;
  d.HasEvents = false;
  d.SupportsTransientData = false;
  d.DirectionalType = true;
  d.SupportsReferencePressure = false;
  d.TransientSpecialCondition = -1;
  d.CostDBDesc = "NA";
  d.NumDataOriginSlots = 12;
  return d;
}

std::string BendName(int16_t type) {
  switch (type) {
    case 0: return "Smooth Bend";
    case 1: return "Knee, Threaded";
    case 2: return "Mitre";
    default: return "User Specified";
  }
}

}  // namespace

CJctElbow::CJctElbow() : CJctType(JctTypeNum::Elbow, TypeDescriptor()) {}

CJctElbow::~CJctElbow() = default;

float CJctElbow::LossValue(int16_t diaChangeType) const {
  if (diaChangeType == 0 || diaChangeType == 2) return lossValueUser_;
  if (diaChangeType == 1 || diaChangeType == 3) return solverLossValue_;
  return 0.0f;
}

void CJctElbow::InitializeJctType(std::string& jctName, int16_t& maxNumPipes, int16_t& spcCond) {
  area_.SetSuspended(false);
  CJctType::InitializeJctType(jctName, maxNumPipes, spcCond);
  ElbowType = 0;
  R_D = -1.0f;
  Angle = 90.0f;
  lossValueUser_ = -1.0f;
  area_.Initialize();
  constraints_.ClearConstraints();
}

void CJctElbow::UpdateLossFactor(int32_t& diaChangeType) {
  if (!(area_.BaseAreaSqFt() > 0.0f)) return;
  int32_t k = diaChangeType;
  if (area_.BaseAreaType() == 4 || area_.BaseAreaType() == 5) {
    if (k == 0) k = 2;
    else if (k == 1) k = 3;
  }
  const float ratio = area_.BaseAreaRatio();
  const float d = area_.LookupDiameterFt(ratio);
  CJctCommon* owner = Owner();
  if (ElbowType == 3) {
    area_.SetLossMultiplierValue(area_.MultiplierOrOne(1, d));
  } else if (d > 0.0f) {
    const float kValue = static_cast<float>(CalcBendLossFactor(ElbowType, d, Angle, R_D, ratio));
    if (k == 0 || k == 2) {
      lossValueUser_ = kValue;
    } else if (k == 1 || k == 3) {
      solverLossValue_ = kValue;
    }
  } else if (k == 0 || k == 2) {
    lossValueUser_ = 0.0f;
    if (owner != nullptr) owner->Defined = false;
  } else if (k == 1 || k == 3) {
    solverLossValue_ = 0.0f;
  }
  area_.SetCdAMultiplier(area_.MultiplierOrOne(3, d));
  if (owner != nullptr)
    owner->CdASolverSet(static_cast<double>(area_.RestrictedAreaSqFt) * static_cast<double>(area_.CdAMultiplier()));
}

void CJctElbow::CopyOptimizationData(const CJctType& other) {
  const auto* bend = dynamic_cast<const CJctElbow*>(&other);
  if (bend == nullptr) {
    CJctType::CopyOptimizationData(other);
    return;
  }
  if (bend == this) return;
  constraints_.ClearConstraints();
  SetOptimizeFlag(bend->OptimizeFlag());
  for (int16_t i = 1; i <= bend->constraints_.NumConstraints(); ++i)
    constraints_.AddConstraint(bend->constraints_.ConstraintName(i));
}

// ------------------------------------------------------------------ record

std::string CJctElbow::BuildJctTypeData(bool customJctDataOnly) const {
  JctFieldWriter w;
  w.Int(ElbowType);
  w.Single(Angle);
  w.Single(R_D);
  w.Single(lossValueUser_);
  w.Single(area_.RestrictedArea());
  w.Text(area_.RestrictedAreaUnits());
  w.Int(area_.BaseAreaType());
  w.Single(area_.BaseAreaValue());
  w.Text(area_.BaseAreaUnits());
  const CRawDataSet* table = area_.LossMultipliers();
  w.Raw(table != nullptr ? table->BuildDataSetData(true) : CRawDataSet().BuildDataSetData(true));
  if (!customJctDataOnly) {
    w.Int(OptimizeFlag());
    constraints_.Write(w);
    w.Encoded(JctCostDBDesc);
  }
  return w.Take();
}

void CJctElbow::ParseJctTypeData(const std::string& dataString, int32_t& iPos, int32_t sepType,
                                 bool customJctDataOnly, int16_t dataStringVersion, int16_t& errFlag,
                                 float convertFromVer) {
  (void)dataStringVersion, (void)convertFromVer;
  JctBaseArea::Suspension hold(area_);
  JctFieldReader r(dataString, iPos, sepType, &errFlag);
  r.Int(ElbowType);
  r.Single(Angle);
  r.Single(R_D);
  r.Single(lossValueUser_);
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
  area_.ClearAllLossMultipliers(false);
  if (!r.AtEnd() && !area_.LossMultipliers()->ParseDataSetData(dataString, iPos, true)) errFlag = 1;
  area_.SetLossMultDiamUnitFactor();
  if (!customJctDataOnly) {
    int16_t level = OptimizeFlag();
    r.Int(level);
    SetOptimizeFlag(level);
    constraints_.Read(r);
    r.Encoded(JctCostDBDesc);
  }
  hold.Finish();
}

std::string CJctElbow::BuildJctTypeScenarioData(int16_t actionType, int32_t& iPos, const std::string& scenarioString,
                                                int16_t numScenarioPipes, int32_t& parentPos,
                                                const std::string& parentString, int16_t numParentPipes,
                                                int32_t sepType, int16_t& jctTypeDataSource,
                                                const std::string& scenarioName, int16_t scenarioAppNum,
                                                int16_t* scenarioDataVer, int16_t parentAppNum,
                                                int16_t* parentDataVer) {
  (void)numScenarioPipes, (void)numParentPipes, (void)parentAppNum;
  if (scenarioAppNum < 0) {
    if (scenarioDataVer != nullptr) *scenarioDataVer = JctTypeVerNum;
    if (parentDataVer != nullptr) *parentDataVer = JctTypeVerNum;
  }
  JctScenarioWalker walker(*this, actionType, iPos, scenarioString, parentPos, parentString, sepType,
                           jctTypeDataSource, scenarioName);
  for (int16_t slot = 1; slot <= 9; ++slot) walker.Field(slot);
  walker.RawDataSet(10);
  if (actionType == 3) return walker.Result();
  walker.Field(11);
  constraints_.AppendScenario(walker, 12, 13);
  walker.Field(14);
  return walker.Result();
}

std::string CJctElbow::RemoveNonCustomData(const std::string& inString) const {
  if (ElbowType >= 0 && ElbowType <= 2) return ClearNthField(inString, 5, SepType::Comma);
  return inString;
}

void CJctElbow::SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) {
  static const int16_t kEntry[] = {0, 2, 4, 3, 5, 6, 6, 7, 7, 7, 10, 8, 9, 9, 11};
  if (slotNumber < 1 || slotNumber > 14) return;
  CJctType::SetDataOrigin(kEntry[slotNumber], scenarioName);
}

// ------------------------------------------------------------------ copying and global change

void CJctElbow::CopyMultipliersFrom(const CJctElbow& other) {
  area_.ClearAllLossMultipliers(false);
  if (other.area_.LossMultipliers() != nullptr) area_.LossMultipliers()->CopyMeFrom(*other.area_.LossMultipliers());
  area_.SetLossMultDiamUnitFactor();
}

void CJctElbow::CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel) {
  if (copyLevel == 6) return;
  JctBaseArea::Suspension hold(area_);
  const CJctElbow* other = otherJct.JctType == JctTypeNum::Elbow ? otherJct.JElbow() : nullptr;
  if (other != nullptr && other != this) {
    ElbowType = other->ElbowType;
    Angle = other->Angle;
    R_D = other->R_D;
    lossValueUser_ = other->LossValue(0);
    area_.SetRestrictedArea(other->area_.RestrictedArea());
    area_.SetRestrictedAreaUnits(other->area_.RestrictedAreaUnits());
    area_.SetBaseAreaType(other->area_.BaseAreaType());
    area_.SetBaseAreaValue(other->area_.BaseAreaValue());
    area_.SetBaseAreaUnits(other->area_.BaseAreaUnits());
    CopyMultipliersFrom(*other);
    CopyOptimizationData(*other);
  }
  hold.Finish();
  if (ParentJctIndex > 0) {
    int32_t kind = 0;
    UpdateLossFactor(kind);
  }
}

int32_t CJctElbow::ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam,
                                           int16_t newIntParam, const std::string& newStringParam) {
  if (prameterID == 4) return 4;
  if (prameterID != 600)
    return CJctType::ChangeJctSpecificParams(prameterID, changeCode, newSingleParam, newIntParam, newStringParam);
  if (ElbowType != 3) return 3;
  float value = lossValueUser_;
  int32_t status = 0;
  ApplySingleChange(changeCode, newSingleParam, value, status);
  if (status != 0) return status;
  if (value < 0.0f) return 4;
  SetLossValueUser(value);
  return 0;
}

// ------------------------------------------------------------------ checks

bool CJctElbow::JctConnectionsOK(const CJctCommon& parent) {
  return InLineConnectionsOK(parent);
}

bool CJctElbow::JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) {
  (void)parent;
  bool ok = true;
  const bool lossOk = lossValueUser_ >= 0.0f;
  AddPropertyDefinedItem("Loss Factor", lossOk);
  if (!lossOk && !(allowExtendedResults && ElbowType >= 0 && ElbowType <= 2)) ok = false;
  if (ElbowType == 0) {
    const bool rdOk = R_D > 0.0f;
    AddPropertyDefinedItem("r/D", rdOk);
    if (!rdOk) ok = false;
  }
  const int16_t bt = area_.BaseAreaType();
  if (bt == 2 || bt == 3) {
    const bool baseOk = area_.BaseAreaValue() > 0.0f && IsSpecified(area_.BaseAreaUnits());
    AddPropertyDefinedItem("Base Area", baseOk);
    if (!baseOk) ok = false;
  }
  return ok;
}

// ------------------------------------------------------------------ edit grid and pop-up

void CJctElbow::FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) {
  AdjustJctElevationRows(geGrid);
  AddEditGridHeaderRow(geGrid, "Bend Model", 0, 0);
  AddEditGridRow(geGrid, "Bend Type", BendName(ElbowType), 0, 102, "");
  if (ElbowType == 0 && R_D > 0.0f) AddEditGridRow(geGrid, "r/D", JctNumText(R_D), 0, 103, "");
  AddEditGridRow(geGrid, "Angle", JctNumText(Angle), 0, 104, "");
  if (ElbowType > 2)
    AddEditGridRow(geGrid, "Loss Factor",
                   lossValueUser_ == -1.0f ? std::string("Unspecified") : JctNumText(lossValueUser_), 0, 105, "");
  if (area_.LossMultipliers() != nullptr && area_.LossMultipliers()->NumDataPoints() > 0)
    AddEditGridRow(geGrid, "Loss Multipliers", "Losses Change with Diameter", 0, 110, "");
  AddJctAreaGridRows(geGrid, area_, 107, 106);
  AddEditGridHeaderRow(geGrid, "Optional", 0, 0);
  parent.FillEditGridJctCommon(geGrid, parent, false);
  AddEditGridHeaderRow(geGrid, "Optimization", 0, 0);
  AddEditGridRow(geGrid, "Optimization Level", JctOptimizationLevelName(OptimizeFlag()), 0, 108, "");
  AddJctListGridRow(*this, geGrid, "# Constraints", constraints_.CountText(), 109);
}

bool CJctElbow::CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) {
  const CJctElbow* src = sourceJct.JElbow();
  JctBaseArea::Suspension hold(area_);
  if (src != nullptr) {
    for (int32_t r = 0; r < geGrid.Rows(); ++r) {
      if (!JctGridRowTicked(geGrid, r)) continue;
      switch (geGrid.RowData(r)) {
        case 102:
        case 103:
          ElbowType = src->ElbowType;
          R_D = src->R_D;
          break;
        case 104: Angle = src->Angle; break;
        case 105: lossValueUser_ = src->LossValue(0); break;
        case 106:
          area_.SetRestrictedArea(src->area_.RestrictedArea());
          area_.SetRestrictedAreaUnits(src->area_.RestrictedAreaUnits());
          break;
        case 107:
          area_.SetBaseAreaType(src->area_.BaseAreaType());
          area_.SetBaseAreaValue(src->area_.BaseAreaValue());
          area_.SetBaseAreaUnits(src->area_.BaseAreaUnits());
          break;
        case 110: CopyMultipliersFrom(*src); break;
        case 108: SetOptimizeFlag(src->OptimizeFlag()); break;
        case 109: constraints_.ApplyGridAction(JctListGridAction(*this), src->constraints_); break;
        default: break;
      }
    }
  }
  area_.SetSuspended(false);
  area_.UpdateBaseAreaSqFt();
  int32_t kind = 0;
  UpdateLossFactor(kind);
  return false;
}

OneBased<std::string> CJctElbow::FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) {
  (void)parent;
  OneBased<std::string> lines;
  const bool full = typeFlag == 2;
  lines.Add("Bend Type: " + BendName(ElbowType));
  if (ElbowType == 0 && R_D > 0.0f) lines.Add("r/D= " + JctNumText(R_D));
  lines.Add("Angle= " + JctNumText(Angle));
  if (lossValueUser_ > 0.0f) {
    lines.Add("Loss Factor= " + JctNumText(lossValueUser_));
  } else if (full) {
    lines.Add("Loss Factor= 0");
  }
  if (full && area_.LossMultipliers() != nullptr && area_.LossMultipliers()->NumDataPoints() > 0)
    lines.Add("Losses Change with Diameter");
  AddJctAreaPopUpLines(lines, area_, full, false);
  AddJctOptimizationLines(lines, OptimizeFlag(), JctCostDBDesc);
  lines.Add("# Constraints= " + constraints_.CountText());
  NumJctTypePopUpLines = static_cast<int16_t>(lines.Count());
  return lines;
}

// ------------------------------------------------------------------ Model Data columns

void CJctElbow::LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const {
  switch (paramNum) {
    case 102: MDHeaderColumn(localGrid, gridCol, "Type", MDAlign::Left); break;
    case 104: MDHeaderColumn(localGrid, gridCol, MDTwoLines("Angle", "(Degrees)"), MDAlign::Right); break;
    case 103: MDHeaderColumn(localGrid, gridCol, "R/D", MDAlign::Right); break;
    case 105: MDHeaderColumn(localGrid, gridCol, MDTwoLines("Loss", "Factor"), MDAlign::Right); break;
    case 107:
      MDHeaderColumn(localGrid, gridCol, "Base Area", MDAlign::Right);
      MDHeaderColumn(localGrid, gridCol, MDTwoLines("Base Area", "Units"), MDAlign::Left);
      break;
    case 106:
      MDHeaderColumn(localGrid, gridCol, "CdA", MDAlign::Right);
      MDHeaderColumn(localGrid, gridCol, MDTwoLines("CdA", "Units"), MDAlign::Left);
      break;
    case 108: MDHeaderColumn(localGrid, gridCol, MDTwoLines("Optimization", "Level"), MDAlign::Centre); break;
    case 109: MDHeaderColumn(localGrid, gridCol, "Constraints", MDAlign::Left); break;
    case 111: MDHeaderColumn(localGrid, gridCol, MDTwoLines("Jct. Cost", "Database"), MDAlign::Left); break;
    default: break;
  }
}

void CJctElbow::FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                                  std::string& clipString) const {
  (void)parentObj, (void)localGrid;
  switch (paramNum) {
    case 102: {
      static const char* const kNames[] = {"Smooth Bend", "Standard Elbow", "Mitre Bend", "Custom"};
      MDCell(clipString, ElbowType >= 0 && ElbowType <= 3 ? kNames[ElbowType] : "");
      break;
    }
    case 104: MDCell(clipString, Angle > 0.0f ? FormatSinglePattern(Angle, "##0.###") : std::string()); break;
    case 103: MDCell(clipString, R_D > 0.0f && ElbowType == 0 ? JctNumText(R_D) : std::string()); break;
    case 105: MDCell(clipString, lossValueUser_ >= 0.0f ? JctNumText(lossValueUser_) : std::string()); break;
    case 107: MDBaseAreaCells(clipString, area_); break;
    case 106: MDCdACells(clipString, area_); break;
    case 108: MDCell(clipString, JctOptimizationLevelName(OptimizeFlag())); break;
    case 109: MDCell(clipString, constraints_.JoinedNames()); break;
    case 111: MDCell(clipString, JctCostDBDesc); break;
    default: break;
  }
}

void CJctElbow::FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const {
  MDSelectionItem(localList, insertLineNum, "Type", 102);
  MDSelectionItem(localList, insertLineNum, "Angle (degrees)", 104);
  MDSelectionItem(localList, insertLineNum, "R/D", 103);
  MDSelectionItem(localList, insertLineNum, "Loss Factor", 105);
  MDSelectionItem(localList, insertLineNum, "Base Area", 107);
  MDSelectionItem(localList, insertLineNum, "CdA", 106);
  MDSelectionItem(localList, insertLineNum, "Optimization Level", 108);
  MDSelectionItem(localList, insertLineNum, "Constraint List", 109);
  MDSelectionItem(localList, insertLineNum, "Cost Database", 111);
  MDMarkSelection(localList, mdParams_);
}

}  // namespace korvi
