// The venturi junction type: defaults, record, copying, global change,
// pop-up lines and checks.

#include "model/junctions/restrictions/jct_venturi.h"

#include <vector>

#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_record_fields.h"
#include "model/junctions/restrictions/restriction_scenario.h"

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
  d.NumDataOriginSlots = 13;
  return d;
}

constexpr size_t kPopUpLines = 27;

}  // namespace

CJctVenturi::CJctVenturi() : CJctRestrictionLoss(JctTypeNum::Venturi, TypeDescriptor()) { MaxJctTypePipes = 2; }

CJctVenturi::~CJctVenturi() = default;

void CJctVenturi::InitializeJctType(std::string& jctName, int16_t& maxNumPipes, int16_t& spcCond) {
  CJctType::InitializeJctType(jctName, maxNumPipes, spcCond);
  maxNumPipes = 2;
  spcCond = -1;
  InitializeLossModel();
  FlowArea = 0.0f;
  FlowAreaUnits = "None";
}

// ================================================================ record

std::string CJctVenturi::BuildJctTypeData(bool customJctDataOnly) const {
  JctFieldWriter w;
  w.Int(lossType_);
  WriteCurve(w);
  w.Single(RestrictedArea());
  w.Text(RestrictedAreaUnits());
  w.Single(FlowArea);
  w.Text(FlowAreaUnits);
  w.Single(mvarUserLossValue);
  WriteBaseArea(w);
  WriteMultipliers(w);
  if (!customJctDataOnly) {
    WriteConstraints(w);
    w.Encoded(JctCostDBDesc);
  }
  return w.Take();
}

void CJctVenturi::ParseJctTypeData(const std::string& dataString, int32_t& iPos, int32_t sepType,
                                   bool customJctDataOnly, int16_t dataStringVersion, int16_t& errFlag,
                                   float convertFromVer) {
  (void)dataStringVersion;
  BulkAreaUpdate bulk(*this);
  JctFieldReader r(dataString, iPos, sepType, &errFlag);
  r.Int(lossType_);
  ReadCurve(r);
  const bool headCurve = PressureType == 0;
  float area = RestrictedArea();
  r.Single(area);
  SetRestrictedArea(area);
  std::string units = RestrictedAreaUnits();
  r.Text(units);
  SetRestrictedAreaUnits(units);
  r.Single(FlowArea);
  r.Text(FlowAreaUnits);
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

std::string CJctVenturi::BuildJctTypeScenarioData(int16_t actionType, int32_t& iPos, const std::string& scenarioString,
                                          int16_t numScenarioPipes, int32_t& parentPos,
                                          const std::string& parentString, int16_t numParentPipes, int32_t sepType,
                                          int16_t& jctTypeDataSource, const std::string& scenarioName,
                                          int16_t scenarioAppNum, int16_t* scenarioDataVer, int16_t parentAppNum,
                                          int16_t* parentDataVer) {
  (void)numScenarioPipes, (void)numParentPipes, (void)parentAppNum;
  const bool early = PrepareScenarioVersions(scenarioAppNum, scenarioDataVer, parentDataVer);
  RestrictionScenarioLine line(actionType, iPos, scenarioString, parentPos, parentString, sepType, scenarioName,
                               [this](int16_t slot, const std::string& name) { SetDataOrigin(slot, name); });
  line.Field(1);
  ScenarioCurve(line, 2, early);
  line.Fields(10, 8);
  line.DataSet(18);
  if (actionType != 3) line.Optimization(19);
  if (line.Changed()) jctTypeDataSource = 1;
  return line.Result();
}

void CJctVenturi::SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) {
  int16_t group = -1;
  switch (slotNumber) {
    case 1: case 14: group = 2; break;
    case 2: case 3: case 4: case 5: group = 4; break;
    case 7: case 8: case 9: group = 5; break;
    case 12: case 13: group = 6; break;
    case 10: case 11: group = 7; break;
    case 15: case 16: case 17: group = 8; break;
    case 19: group = 9; break;
    case 20: case 21: group = 10; break;
    case 18: group = 11; break;
    case 22: group = 12; break;
    default: return;
  }
  CJctType::SetDataOrigin(group, scenarioName);
}

// ================================================================ copying

void CJctVenturi::CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel) {
  BulkAreaUpdate bulk(*this);
  const auto* other = otherJct.JctType == JctTypeNum::Venturi
                          ? dynamic_cast<const CJctVenturi*>(otherJct.SpecificJunctionType())
                          : nullptr;
  if (other != nullptr) {
    if (copyLevel == 6) {
      CopyCurveFrom(*other);
      bulk.Release();
      return;
    }
    lossType_ = other->lossType_;
    CopyCurveFrom(*other);
    CopyRestrictedAreaFrom(*other);
    FlowArea = other->FlowArea;
    FlowAreaUnits = other->FlowAreaUnits;
    CopyLossFrom(*other);
    CopyOptimizationData(*other);
  }
  bulk.Finish(true);
}

// ================================================================ global change

int32_t CJctVenturi::ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam,
                                             int16_t newIntParam, const std::string& newStringParam) {
  if (prameterID == 5) return CJctType::ChangeJctSpecificParams(prameterID, changeCode, newSingleParam, newIntParam,
                                                                newStringParam);
  if (prameterID == 1300) return ChangeLossValue(changeCode, newSingleParam);
  return 2;
}

// ================================================================ pop-up and checks

OneBased<std::string> CJctVenturi::FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) {
  (void)typeFlag, (void)parent;
  std::vector<std::string> lines;
  AddLossPopUpLines(lines, true);
  if (IsSpecified(FlowAreaUnits)) lines.push_back("Flow Area: " + SingleToText(FlowArea) + " " + FlowAreaUnits);
  AddRestrictedAreaPopUpLine(lines);
  AddBaseAreaPopUpLine(lines);
  AddOptimizationPopUpLines(lines, true);
  return PopUpResult(lines, kPopUpLines);
}

bool CJctVenturi::JctConnectionsOK(const CJctCommon& parent) { return TwoPipeConnectionsOK(parent); }

bool CJctVenturi::JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) {
  (void)allowExtendedResults;
  bool ok = true;
  const bool flowArea = FlowAreaUnits != "None";
  AddPropertyDefinedItem("Flow Area", flowArea);
  ok = ok && flowArea;
  bool known = true;
  const bool loss = LossValueDefined(parent, known);
  AddPropertyDefinedItem("Loss Value", loss);
  if (known && !loss) ok = false;
  if (!CheckBaseArea()) ok = false;
  return ok;
}

}  // namespace korvi
