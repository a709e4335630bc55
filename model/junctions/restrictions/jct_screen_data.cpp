// The screen junction type: record, copying, scenario line, data origins,
// pop-up lines and checks.

#include <algorithm>
#include <string>
#include <vector>

#include "common/rawdata/raw_data_manager.h"
#include "common/rawdata/raw_data_set.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_context.h"
#include "model/junctions/jct_names.h"
#include "model/junctions/jct_record_fields.h"
#include "model/junctions/restrictions/jct_screen.h"
#include "model/junctions/restrictions/restriction_scenario.h"

namespace korvi {

namespace {
constexpr size_t kPopUpLines = 27;
}  // namespace

// ================================================================ record

std::string CJctScreen::BuildJctTypeData(bool customJctDataOnly) const {
  JctFieldWriter w;
  w.Int(ScreenType);
  w.Int(lossType_);
  w.Int(PressureType);
  w.Text(PressureUnits);
  w.Int(FlowType);
  w.Text(FlowUnits);
  w.Single(MaxGraphX);
  w.Int(CurveFitType);
  const int16_t n = std::clamp<int16_t>(NumCurveFitConsts, 0, 5);
  w.Int(n);
  for (int16_t i = 0; i < n; ++i) w.Single(constants_[i]);
  w.Single(restrictedArea_);
  w.Text(restrictedAreaUnits_);
  w.Single(flowArea_);
  w.Text(flowAreaUnits_);
  WriteLossAndOptimization(w, customJctDataOnly);
  return w.Take();
}

void CJctScreen::ParseJctTypeData(const std::string& dataString, int32_t& iPos, int32_t sepType,
                                  bool customJctDataOnly, int16_t dataStringVersion, int16_t& errFlag,
                                  float convertFromVer) {
  (void)dataStringVersion;
  const bool wasHeld = hold_;
  hold_ = true;
  JctFieldReader r(dataString, iPos, sepType, &errFlag);
  r.Int(ScreenType);
  int16_t i16 = lossType_;
  r.Int(i16);
  SetLossType(i16);
  r.Int(PressureType);
  const bool headCurve = PressureType == 0;
  r.Text(PressureUnits);
  r.Int(FlowType);
  r.Text(FlowUnits);
  r.Single(MaxGraphX);
  r.Int(CurveFitType);
  int16_t n = NumCurveFitConsts;
  r.Int(n);
  if (n < 0) n = 0;
  for (int16_t i = 0; i < n; ++i) {
    float c = i < 5 ? constants_[i] : 0.0f;
    r.Single(c);
    if (i < 5) constants_[i] = c;
  }
  NumCurveFitConsts = std::min<int16_t>(n, 5);
  ReadRestrictedArea(r);
  ReadFlowArea(r);
  ReadLossAndBaseArea(r, dataString, iPos, convertFromVer);
  if (!customJctDataOnly) {
    i16 = OptimizeFlag();
    r.Int(i16);
    SetOptimizeFlag(i16);
    int16_t count = 0;
    if (r.Int(count) != 0) count = 0;
    for (int16_t i = 0; i < count; ++i) {
      std::string name;
      if (r.Encoded(name) == 1) break;
      AddConstraint(name);
    }
    r.Encoded(JctCostDBDesc);
  }
  if (headCurve) {
    PressureType = 1;
    PressureUnits = "None";
    FlowType = 1;
    FlowUnits = "None";
    for (int16_t i = 0; i < NumCurveFitConsts; ++i) constants_[i] = 0.0f;
  }
  hold_ = false;
  UpdateBaseAreaSqFt();
  hold_ = wasHeld;
}

// ================================================================ copying

void CJctScreen::CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel) {
  const bool wasHeld = hold_;
  hold_ = true;
  const auto* o = otherJct.JctType == JctTypeNum::Screen ? dynamic_cast<const CJctScreen*>(otherJct.SpecificJunctionType())
                                                          : nullptr;
  const auto copyCurve = [&] {
    PressureType = o->PressureType;
    PressureUnits = o->PressureUnits;
    FlowType = o->FlowType;
    FlowUnits = o->FlowUnits;
    MaxGraphX = o->MaxGraphX;
    CurveFitType = o->CurveFitType;
    NumCurveFitConsts = std::clamp<int16_t>(o->NumCurveFitConsts, 0, 5);
    for (int16_t i = 0; i < NumCurveFitConsts; ++i) constants_[i] = o->constants_[i];
  };
  if (o != nullptr && o != this) {
    if (copyLevel == 6) {
      copyCurve();
      hold_ = wasHeld;
      return;
    }
    ScreenType = o->ScreenType;
    SetLossType(o->lossType_);
    copyCurve();
    SetRestrictedArea(o->restrictedArea_);
    SetRestrictedAreaUnits(o->restrictedAreaUnits_);
    SetFlowArea(o->flowArea_);
    SetFlowAreaUnits(o->flowAreaUnits_);
    R_D = o->R_D;
    SetLossValueUser(o->mvarUserLossValue);
    SetBaseAreaType(o->baseAreaType_);
    SetBaseAreaValue(o->baseAreaValue_);
    SetBaseAreaUnits(o->baseAreaUnits_);
    ClearAllLossMultipliers(false);
    if (o->lossMultipliers_) lossMultipliers_->CopyMeFrom(*o->lossMultipliers_);
    SetLossMultDiamUnitFactor();
    CopyOptimizationData(*o);
  }
  if (lossType_ == 0) {
    // The screen has no discharge coefficient model.
    SetLossType(1);
    SetLossValueUser(-1.0f);
  }
  hold_ = false;
  UpdateBaseAreaSqFt();
  if (ParentJctIndex > 0) {
    int32_t kind = 0;
    UpdateLossFactor(kind);
  }
  hold_ = wasHeld;
}

// ================================================================ scenario line and data origins

std::string CJctScreen::BuildJctTypeScenarioData(int16_t actionType, int32_t& iPos, const std::string& scenarioString,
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
  const bool early = scenarioAppNum == 6 && scenarioDataVer != nullptr && *scenarioDataVer == 0;
  RestrictionScenarioLine line(actionType, iPos, scenarioString, parentPos, parentString, sepType, scenarioName,
                               [this](int16_t slot, const std::string& name) { SetDataOrigin(slot, name); });
  line.Fields(1, 2);
  bool dropCurve = false;
  line.Field(3, PressureKindRule(dropCurve, early));
  line.Fields(4, 5);
  line.CountedTable(9, 10, 1, dropCurve);
  line.Fields(11, 9);
  line.DataSet(20);
  if (actionType != 3) line.Optimization(21);
  if (line.Changed()) jctTypeDataSource = 1;
  return line.Result();
}

void CJctScreen::SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) {
  int16_t group = -1;
  switch (slotNumber) {
    case 2: case 16: group = 2; break;
    case 3: case 4: case 5: case 6: group = 4; break;
    case 8: case 9: case 10: group = 5; break;
    case 1: group = 6; break;
    case 15: group = 7; break;
    case 13: case 14: group = 8; break;
    case 11: case 12: group = 9; break;
    case 17: case 18: case 19: group = 10; break;
    case 21: group = 11; break;
    case 22: case 23: group = 12; break;
    case 20: group = 13; break;
    case 24: group = 14; break;
    default: return;
  }
  CJctType::SetDataOrigin(group, scenarioName);
}

// ================================================================ pop-up lines and checks

OneBased<std::string> CJctScreen::FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) {
  (void)typeFlag, (void)parent;
  static const char* const kKinds[] = {"Perforated Plate (Sharp-Edged)", "Perforated Plate (Round-Edged)",
                                       "Circular Wire Screen", "Silk Thread Screen", "User Specified"};
  std::vector<std::string> lines;
  if (ScreenType >= 0 && ScreenType <= 4) lines.push_back(std::string("Screen Type: ") + kKinds[ScreenType]);
  if (ScreenType == 1 && R_D > 0.0f) lines.push_back("r/D= " + SingleToText(R_D));
  if (lossType_ == 1 && mvarUserLossValue >= 0.0f) lines.push_back("K= " + SingleToText(mvarUserLossValue));
  if (lossType_ == 2 || lossType_ == 3) {
    lines.push_back(GetVariableLossCurveLabel(lossType_, PressureType, FlowType, PressureUnits, FlowUnits));
    if (CurveFitType == 1 || CurveFitType == -2) {
      std::string text = NumCurveFitConsts <= 0 ? std::string("Unspecified") : std::string();
      const std::string sep = DecimalSymbol() == "," ? ":" : ",";
      for (int16_t i = 0; i < NumCurveFitConsts && i < 5; ++i) text += (i > 0 ? sep : "") + SingleToText(constants_[i]);
      lines.push_back("Constants= " + text);
    } else if (CurveFitType == 2) {
      lines.push_back("Loss Data: X-Y Interpolated");
    }
  }
  if (IsSpecified(flowAreaUnits_)) lines.push_back("Flow Area: " + SingleToText(flowArea_) + " " + flowAreaUnits_);
  if (IsSpecified(restrictedAreaUnits_))
    lines.push_back("CdA= " + SingleToText(restrictedArea_) + " " + TrimSpaces(restrictedAreaUnits_));
  if (baseAreaType_ == 2) lines.push_back("Base Area= " + SingleToText(baseAreaValue_) + " " + baseAreaUnits_);
  if (baseAreaType_ == 3) lines.push_back("Base Diameter= " + SingleToText(baseAreaValue_) + " " + baseAreaUnits_);
  const int16_t level = OptimizeFlag();
  lines.push_back(level == 5   ? "Optimization Level= Optimized"
                  : level == 3 ? "Optimization Level= Cost in Objective"
                  : level == 2 ? "Optimization Level= Cost Report Only"
                               : "Optimization Level= None");
  if (level == 5 || level == 3 || level == 2) lines.push_back("Cost Database= " + JctCostDBDesc);
  std::string count = "# Constraints= " + IntegerToText(NumConstraints());
  if (NumConstraints() == 1) count += " (" + ConstraintName(1) + ")";
  lines.push_back(count);
  OneBased<std::string> result(std::max(kPopUpLines, lines.size()));
  for (size_t i = 0; i < lines.size(); ++i) result[i + 1] = lines[i];
  NumJctTypePopUpLines = static_cast<int16_t>(lines.size());
  return result;
}

bool CJctScreen::JctConnectionsOK(const CJctCommon& parent) {
  return InLineConnectionsOK(parent);
}

bool CJctScreen::JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) {
  bool ok = true;
  const bool flowArea = IsSpecified(flowAreaUnits_) || lossType_ != 1;
  AddPropertyDefinedItem("Flow Area", flowArea);
  if (!flowArea) ok = false;
  if (ScreenType == 1) {
    AddPropertyDefinedItem("r/D", R_D > 0.0f);
    if (!(R_D > 0.0f)) ok = false;
  }
  bool loss = false;
  bool known = true;
  switch (lossType_) {
    case 0: loss = mvarUserLossValue > 0.0f; break;
    case 1: loss = mvarUserLossValue >= 0.0f; break;
    case 2:
    case 3:
      if (CurveFitType == 2) {
        const JctModelContext* ctx = Context();
        const CRawDataManager* manager = ctx != nullptr ? ctx->RawData : nullptr;
        const int16_t index = manager != nullptr ? manager->GetDataSetIndex(parent.RawDataFileName) : int16_t{0};
        const CRawDataSet* set = index > 0 ? manager->RawDataSet(index) : nullptr;
        loss = set != nullptr && set->NumDataPoints() >= 2;
      } else {
        for (int16_t i = 0; i < NumCurveFitConsts && i < 5; ++i)
          if (constants_[i] != 0.0f) loss = true;
      }
      break;
    default: known = false; break;
  }
  AddPropertyDefinedItem("Loss Value", loss);
  // A standard screen computes its K: an unset K of a component reference
  // does not fail it.
  const bool excused = lossType_ == 1 && allowExtendedResults && ScreenType != 4;
  if (known && !loss && !excused) ok = false;
  if (baseAreaType_ == 2 || baseAreaType_ == 3) {
    const bool area = baseAreaValue_ > 0.0f && IsSpecified(baseAreaUnits_);
    AddPropertyDefinedItem("Base Area", area);
    if (!area) ok = false;
  }
  return ok;
}

}  // namespace korvi
