// The general component junction type: defaults, record, copying, solver
// set-up, global change, pop-up lines and checks.

#include "model/junctions/components/jct_gen_comp.h"

#include <vector>

#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_record_fields.h"
#include "model/junctions/restrictions/restriction_scenario.h"

namespace korvi {

namespace {

JctTypeDescriptor TypeDescriptor() {
  JctTypeDescriptor d;
  d.TypeVerNum = 2;
  d.InitialSpecialCondition = 0;
  d.HasPipeValues = false;
  d.HasRestrictedArea = true;
  d.HasCostData = true;
  d.HasConstraints = true;
  d.SupportsSpecialCondition = true;
  d.HasEvents = false;
  d.SupportsTransientData = false;
  d.DirectionalType = true;
  d.SupportsReferencePressure = false;
  d.TransientSpecialCondition = -1;
  d.CostDBDesc = "NA";
  d.NumDataOriginSlots = 12;
  return d;
}

constexpr size_t kPopUpLines = 10;

}  // namespace

CJctGenComp::CJctGenComp() : CJctRestrictionLoss(JctTypeNum::GenComp, TypeDescriptor()) { MaxJctTypePipes = 2; }

CJctGenComp::~CJctGenComp() { ClearAllLossMultipliers(true); }

void CJctGenComp::InitializeJctType(std::string& jctName, int16_t& maxNumPipes, int16_t& spcCond) {
  CJctType::InitializeJctType(jctName, maxNumPipes, spcCond);
  maxNumPipes = 2;
  spcCond = 0;
  InitializeLossModel();
  GenCompType = 0;
}

// ================================================================ record

std::string CJctGenComp::BuildJctTypeData(bool customJctDataOnly) const {
  JctFieldWriter w;
  w.Int(GenCompType);
  w.Int(lossType_);
  WriteCurve(w);
  w.Single(RestrictedArea());
  w.Text(RestrictedAreaUnits());
  w.Single(mvarUserLossValue);
  WriteBaseArea(w);
  WriteMultipliers(w);
  if (!customJctDataOnly) {
    WriteConstraints(w);
    w.Encoded(JctCostDBDesc);
  }
  return w.Take();
}

void CJctGenComp::ParseJctTypeData(const std::string& dataString, int32_t& iPos, int32_t sepType,
                                   bool customJctDataOnly, int16_t dataStringVersion, int16_t& errFlag,
                                   float convertFromVer) {
  (void)dataStringVersion;
  BulkAreaUpdate bulk(*this);
  JctFieldReader r(dataString, iPos, sepType, &errFlag);
  r.Int(GenCompType);
  r.Int(lossType_);
  ReadCurve(r);
  const bool headCurve = PressureType == 0;
  float area = RestrictedArea();
  r.Single(area);
  SetRestrictedArea(area);
  std::string units = RestrictedAreaUnits();
  r.Text(units);
  SetRestrictedAreaUnits(units);
  r.Single(mvarUserLossValue);
  ConvertOldLossValue(convertFromVer);
  ReadBaseArea(r);
  ReadMultipliers(dataString, iPos);
  if (!customJctDataOnly) {
    ReadConstraints(r);
    r.Encoded(JctCostDBDesc);
  }
  if (headCurve) DropHeadCurve();
  bulk.Finish(false);
}

std::string CJctGenComp::BuildJctTypeScenarioData(int16_t actionType, int32_t& iPos, const std::string& scenarioString,
                                          int16_t numScenarioPipes, int32_t& parentPos,
                                          const std::string& parentString, int16_t numParentPipes, int32_t sepType,
                                          int16_t& jctTypeDataSource, const std::string& scenarioName,
                                          int16_t scenarioAppNum, int16_t* scenarioDataVer, int16_t parentAppNum,
                                          int16_t* parentDataVer) {
  (void)numScenarioPipes, (void)numParentPipes, (void)parentAppNum;
  const bool early = PrepareScenarioVersions(scenarioAppNum, scenarioDataVer, parentDataVer);
  RestrictionScenarioLine line(actionType, iPos, scenarioString, parentPos, parentString, sepType, scenarioName,
                               [this](int16_t slot, const std::string& name) { SetDataOrigin(slot, name); });
  line.Fields(1, 2);
  ScenarioCurve(line, 3, early);
  line.Fields(11, 6);
  line.DataSet(17);
  if (actionType != 3) line.Optimization(18);
  if (line.Changed()) jctTypeDataSource = 1;
  return line.Result();
}

void CJctGenComp::SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) {
  int16_t group = -1;
  switch (slotNumber) {
    case 2: case 13: group = 2; break;
    case 3: case 4: case 5: case 6: group = 4; break;
    case 8: case 9: case 10: group = 5; break;
    case 11: case 12: group = 6; break;
    case 14: case 15: case 16: group = 7; break;
    case 18: group = 8; break;
    case 19: case 20: group = 9; break;
    case 17: group = 10; break;
    case 21: group = 11; break;
    default: return;
  }
  CJctType::SetDataOrigin(group, scenarioName);
}

// ================================================================ copying

void CJctGenComp::CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel) {
  BulkAreaUpdate bulk(*this);
  const auto* other = otherJct.JctType == JctTypeNum::GenComp
                          ? dynamic_cast<const CJctGenComp*>(otherJct.SpecificJunctionType())
                          : nullptr;
  if (other != nullptr) {
    if (copyLevel == 6) {
      CopyCurveFrom(*other);
      bulk.Release();
      return;
    }
    GenCompType = other->GenCompType;
    lossType_ = other->lossType_;
    CopyCurveFrom(*other);
    CopyRestrictedAreaFrom(*other);
    CopyLossFrom(*other);
    CopyOptimizationData(*other);
  }
  if (lossType_ == 0) {
    lossType_ = 1;
    SetLossValueUser(-1.0f);
  }
  bulk.Finish(true);
}

// ================================================================ solver and global change

void CJctGenComp::SetupInitialSolverData(int32_t& solverType) {
  (void)solverType;
  SetSolverLossValue(mvarUserLossValue);
}

int32_t CJctGenComp::ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam,
                                             int16_t newIntParam, const std::string& newStringParam) {
  if (prameterID == 4) return newIntParam == 0 || newIntParam == 1 ? 0 : 4;
  if (prameterID == 5) return CJctType::ChangeJctSpecificParams(prameterID, changeCode, newSingleParam, newIntParam,
                                                                newStringParam);
  if (prameterID == 2000) return ChangeLossValue(changeCode, newSingleParam);
  return 2;
}

// ================================================================ pop-up and checks

OneBased<std::string> CJctGenComp::FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) {
  (void)typeFlag;
  std::vector<std::string> lines;
  if (parent.SpecialCondition() == 1) lines.push_back("Special Condition: Closed");
  AddLossPopUpLines(lines, false);
  AddBaseAreaPopUpLine(lines);
  AddRestrictedAreaPopUpLine(lines);
  AddOptimizationPopUpLines(lines, true);
  return PopUpResult(lines, kPopUpLines);
}

bool CJctGenComp::JctConnectionsOK(const CJctCommon& parent) { return TwoPipeConnectionsOK(parent); }

bool CJctGenComp::JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) {
  (void)allowExtendedResults;
  bool ok = true;
  bool known = true;
  // The general component has no discharge coefficient: an older loss
  // type 0 lists the item undefined without failing the check.
  const bool loss = lossType_ != 0 && LossValueDefined(parent, known);
  if (lossType_ == 0) known = false;
  AddPropertyDefinedItem("Loss Value", loss);
  if (known && !loss) ok = false;
  if (!CheckBaseArea()) ok = false;
  return ok;
}

}  // namespace korvi
