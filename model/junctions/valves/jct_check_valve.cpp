// The check valve junction type.

#include "model/junctions/valves/jct_check_valve.h"

#include "common/controls/edit_grid_rows.h"
#include "common/files/field_reader.h"
#include "common/rawdata/raw_data_set.h"
#include "common/text/not_specified.h"
#include "model/junctions/fittings/jct_scenario_walker.h"
#include "model/junctions/fittings/jct_type_text.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_names.h"
#include "model/junctions/jct_context.h"
#include "model/junctions/jct_record_fields.h"
#include "platform/grid.h"
#include "units/unit_codes.h"
#include "units/unit_converter.h"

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
  d.NumDataOriginSlots = 16;
  return d;
}

}  // namespace

CJctCheckValve::CJctCheckValve() : CJctCheckReliefBase(JctTypeNum::CheckValve, TypeDescriptor()) {}

CJctCheckValve::~CJctCheckValve() = default;

void CJctCheckValve::InitializeJctType(std::string& jctName, int16_t& maxNumPipes, int16_t& spcCond) {
  CJctType::InitializeJctType(jctName, maxNumPipes, spcCond);
  area_.SetSuspended(false);
  InitializeCurve();
  const JctModelContext* ctx = Context();
  DeltaPressureType = ctx != nullptr ? ctx->Prefs.PreferredPressureType : int16_t{1};
  DeltaPressure = 0.0f;
  DeltaPressureUnits = "None";
  InitializeLossFields();
}

// ------------------------------------------------------------------ record

std::string CJctCheckValve::BuildJctTypeData(bool customJctDataOnly) const {
  JctFieldWriter w;
  w.Int(lossType_);
  WriteCurve(w);
  w.Int(valveState_);
  WriteAreaAndTable(w);
  if (!customJctDataOnly) WriteOptimization(w);
  w.Int(DeltaPressureType);
  w.Single(DeltaPressure);
  w.Text(DeltaPressureUnits);
  WriteValveSize(w);
  return w.Take();
}

void CJctCheckValve::ParseJctTypeData(const std::string& dataString, int32_t& iPos, int32_t sepType,
                                      bool customJctDataOnly, int16_t dataStringVersion, int16_t& errFlag,
                                      float convertFromVer) {
  (void)convertFromVer;
  JctBaseArea::Suspension loading(area_);
  JctFieldReader r(dataString, iPos, sepType, &errFlag);
  r.Int(lossType_);
  const bool oldCurve = ReadCurve(r);
  r.Int(valveState_);
  float ra = RestrictedArea();
  r.Single(ra);
  SetRestrictedArea(ra);
  std::string rau = RestrictedAreaUnits();
  r.Text(rau);
  SetRestrictedAreaUnits(rau);
  ReadLossValueAndArea(r);
  ReadTable(dataString, iPos, errFlag);
  if (!customJctDataOnly) ReadOptimization(r);
  if (dataStringVersion != 0) {
    r.Int(DeltaPressureType);
    r.Single(DeltaPressure);
    r.Text(DeltaPressureUnits);
    if (DeltaPressureType == 0) {
      DeltaPressureType = 1;
      DeltaPressure = 0.0f;
      DeltaPressureUnits = "None";
    }
  } else {
    const JctModelContext* ctx = Context();
    const int family = DeltaPressureType == 0 ? UnitFamilyIndex::Length : UnitFamilyIndex::PressureDiff;
    const std::string preferred = ctx != nullptr ? ctx->PreferredUnit(family) : std::string();
    DeltaPressureUnits = preferred.empty() ? std::string("None") : preferred;
  }
  ReadValveSize(r);
  if (oldCurve) ConvertOldCurve();
  loading.Finish();
}

std::string CJctCheckValve::BuildJctTypeScenarioData(int16_t actionType, int32_t& iPos,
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
  const int16_t ver = scenarioDataVer != nullptr ? *scenarioDataVer : JctTypeVerNum;
  const bool oldLayout = ((scenarioAppNum == 1 || scenarioAppNum == 11) && ver == 0) ||
                         ((scenarioAppNum == 6 || scenarioAppNum == 16) && (ver == 0 || ver == 1));
  std::string dropped;
  int16_t status = 0;
  const auto dropFields = [&](int n) {
    for (int i = 0; i < n; ++i) GetNextField(scenarioString, iPos, sepType, dropped, status, true);
  };
  JctScenarioWalker walker(*this, actionType, iPos, scenarioString, parentPos, parentString, sepType,
                           jctTypeDataSource, scenarioName);
  if (oldLayout) dropFields(1);
  walker.Field(1);
  bool oldCurve = false;
  WalkCurve(walker, iPos, scenarioString, parentPos, parentString, sepType, 2, oldCurve);
  walker.Field(10);
  if (oldLayout) dropFields(5);
  for (int16_t slot = 11; slot <= 16; ++slot) walker.Field(slot);
  walker.RawDataSet(17);
  if (actionType != scenario_action::CompareDelta) {
    walker.Optimization(18);
  }
  JctScenarioWalker::Pair kind = walker.Read();
  const bool unset = ScenarioValueUnset(kind);
  walker.Write(kind, 22);
  JctScenarioWalker::Pair value = walker.Read();
  if (unset && !value.Current.empty()) value.Current = "0";
  walker.Write(value, 23);
  JctScenarioWalker::Pair units = walker.Read();
  if (unset && !units.Current.empty()) units.Current = "None";
  walker.Write(units, 24);
  for (int16_t slot = 25; slot <= 28; ++slot) walker.Field(slot);
  return walker.Result();
}

void CJctCheckValve::SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) {
  int16_t entry = -1;
  switch (slotNumber) {
    case 1: case 13: entry = 2; break;
    case 2: case 3: case 4: case 5: entry = 4; break;
    case 7: case 8: case 9: entry = 5; break;
    case 11: case 12: entry = 6; break;
    case 14: case 15: case 16: entry = 7; break;
    case 18: entry = 8; break;
    case 17: entry = 9; break;
    case 19: case 20: entry = 10; break;
    case 21: entry = 11; break;
    case 22: case 23: case 24: entry = 12; break;
    case 25: entry = 13; break;
    case 26: entry = 14; break;
    case 27: case 28: entry = 15; break;
    default: return;
  }
  CJctType::SetDataOrigin(entry, scenarioName);
}

void CJctCheckValve::CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel) {
  JctBaseArea::Suspension copying(area_);
  const auto* other = dynamic_cast<const CJctCheckValve*>(otherJct.SpecificJunctionType());
  if (otherJct.JctType == JctTypeNum::CheckValve && other != nullptr && other != this) {
    if (copyLevel == JctCopyLevel::CurveOnly) {
      CopyCurveFrom(*other);
    } else {
      CopyValveDataFrom(*other);
      DeltaPressureType = other->DeltaPressureType;
      DeltaPressure = other->DeltaPressure;
      DeltaPressureUnits = other->DeltaPressureUnits;
    }
  }
  copying.Finish();
}

// ------------------------------------------------------------------ checks

bool CJctCheckValve::JctConnectionsOK(const CJctCommon& parent) {
  return AddConnectionLine(parent, TwoPipesInLine(parent));
}

bool CJctCheckValve::JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) {
  (void)allowExtendedResults;
  bool ok = CheckLossLines(parent, "Loss Value");
  const bool reopen = IsSpecified(DeltaPressureUnits);
  AddCheckLine("Delta Pressure to Reopen", reopen);
  ok = ok && reopen;
  ok = CheckBaseAreaLine() && ok;
  return ok;
}

// ------------------------------------------------------------------ solver

void CJctCheckValve::SetupInitialSolverData(int32_t& solverType) {
  (void)solverType;
  const UnitConverter* units = JctUnits(*this);
  if (IsSpecified(DeltaPressureUnits) && units != nullptr)
    DeltaPressureSolver = units->ConvertPressure(DeltaPressure, DeltaPressureUnits, "psid");
  SetSolverLossValue(LossValueUser());
}

// ------------------------------------------------------------------ pop-up

OneBased<std::string> CJctCheckValve::FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) {
  (void)typeFlag;
  OneBased<std::string> lines;
  if (parent.SpecialCondition() == 2) lines.Add("Special Condition: Failed Open");
  AddLossPopUpLines(lines);
  AddBaseAreaPopUpLines(lines);
  std::string reopen = "Delta Pressure to Re-Open= ";
  reopen += IsSpecified(DeltaPressureUnits) ? JctNumUnits(DeltaPressure, DeltaPressureUnits) : "Unspecified";
  lines.Add(reopen);
  AddCdAPopUpLine(lines);
  AddOptimizationPopUpLines(lines);
  NumJctTypePopUpLines = static_cast<int16_t>(lines.Count());
  return lines;
}

// ------------------------------------------------------------------ global editing

void CJctCheckValve::FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) {
  AdjustJctElevationRows(geGrid);
  AddEditGridHeaderRow(geGrid, "Valve Model", 0, 0);
  AddLossModelGridRows(geGrid);
  AddEditGridRow(geGrid, "Delta Pressure to Re-open",
                 IsSpecified(DeltaPressureUnits) ? JctNumUnits(DeltaPressure, DeltaPressureUnits) : "Unspecified", 0,
                 112, "");
  AddAreaGridRows(geGrid, 109, 107, 106);
  AddEditGridHeaderRow(geGrid, "Optional", 0, 0);
  parent.FillEditGridJctCommon(geGrid, parent, false);
  const int16_t sc = parent.SpecialCondition();
  if (sc >= 0 && sc <= 2) {
    static const char* const kNames[] = {"None", "Failed Closed", "Failed Open"};
    AddEditGridRow(geGrid, "Special Condition", kNames[sc], 0, 101, "");
  }
  AddEditGridHeaderRow(geGrid, "Optimization", 0, 0);
  AddEditGridRow(geGrid, "Optimization Level", JctOptimizationLevelName(OptimizeFlag()), 0, 108, "");
  if (OptimizeFlag() == 2 || OptimizeFlag() == 3 || OptimizeFlag() == 5)
    AddEditGridRow(geGrid, "Cost Database", JctCostDBDesc, 0, 111, "");
  AddJctListGridRow(*this, geGrid, "# Constraints", constraints_.CountText(), 110);
}

bool CJctCheckValve::CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) {
  const auto* source = dynamic_cast<const CJctCheckValve*>(sourceJct.SpecificJunctionType());
  if (source == nullptr || source == this) return false;
  JctBaseArea::Suspension copying(area_);
  const int32_t rows = geGrid.Rows();
  for (int32_t r = 0; r < rows; ++r) {
    if (!JctGridRowTicked(geGrid, r)) continue;
    const int32_t row = geGrid.RowData(r);
    if (CopySharedGridRow(*source, sourceJct, row, {106, 107, 108, 109, 110})) continue;
    switch (row) {
      case 112:
        DeltaPressureType = source->DeltaPressureType;
        DeltaPressure = source->DeltaPressure;
        DeltaPressureUnits = source->DeltaPressureUnits;
        break;
      default:
        break;
    }
  }
  copying.Finish();
  return false;
}

int32_t CJctCheckValve::ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam,
                                                int16_t newIntParam, const std::string& newStringParam) {
  (void)newStringParam;
  switch (prameterID) {
    case 4:
      // The window offers none, closed and open; the change takes the same.
      return (newIntParam == 0 || newIntParam == 1 || newIntParam == 2) ? 0 : 4;
    case 5:
      return ChangeOptimizeFlag(changeCode, newIntParam);
    case 1000:
      return ChangeLossValue(changeCode, newSingleParam);
    default:
      return 2;
  }
}

// ------------------------------------------------------------------ Model Data columns

void CJctCheckValve::LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const {
  const auto col = [&](std::string_view a, std::string_view b, MDAlign align) {
    MDHeaderColumn(localGrid, gridCol, b.empty() ? std::string(a) : MDTwoLines(a, b), align);
  };
  switch (paramNum) {
    case 106:
      col("Restricted", "Area", MDAlign::Right);
      col("Restricted", "Area Units", MDAlign::Left);
      break;
    case 102: col("Loss", "Model", MDAlign::Left); break;
    case 103: col("Loss", "Value", MDAlign::Right); break;
    case 107:
      col("Base Area", "", MDAlign::Right);
      col("Base Area", "Units", MDAlign::Left);
      break;
    case 104:
      col("Independent", "Variable", MDAlign::Right);
      col("Ind. Variable", "Units", MDAlign::Right);
      col("Dependent", "Variable", MDAlign::Right);
      col("Dep. Variable", "Units", MDAlign::Right);
      break;
    case 105:
      for (const char* c : {"Constant a", "Constant b", "Constant c", "Constant d", "Constant e"})
        col("Loss", c, MDAlign::Right);
      break;
    case 113: col("FD", "", MDAlign::Right); break;
    case 114: col("FL", "", MDAlign::Right); break;
    case 115:
      col("Valve Diam.", "", MDAlign::Right);
      col("Valve Diam.", "Units", MDAlign::Left);
      break;
    case 112:
      col("Reopening Delta", "Pressure", MDAlign::Right);
      col("Reopening Delta", "Pressure Units", MDAlign::Left);
      break;
    case 108: col("Optimization", "Level", MDAlign::Centre); break;
    case 111: col("Jct. Cost", "Database", MDAlign::Left); break;
    default: break;
  }
}

void CJctCheckValve::FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                                       std::string& clipString) const {
  (void)parentObj, (void)localGrid;
  switch (paramNum) {
    case 106: MDRestrictedArea(clipString); break;
    case 102: MDLossModel(clipString); break;
    case 103: MDLossValue(clipString); break;
    case 107: MDBaseArea(clipString); break;
    case 104: MDCurveParameters(clipString); break;
    case 105: MDConstants(clipString); break;
    case 113: MDCell(clipString, FD > 0.0f ? JctNumText(FD) : std::string()); break;
    case 114: MDCell(clipString, FL > 0.0f ? JctNumText(FL) : std::string()); break;
    case 115: MDValueUnits(clipString, ID(), IDUnits()); break;
    case 112: MDValueUnits(clipString, DeltaPressure, DeltaPressureUnits); break;
    case 108: MDCell(clipString, JctOptimizationLevelName(OptimizeFlag())); break;
    case 111: MDCell(clipString, JctCostDBDesc); break;
    default: break;
  }
}

void CJctCheckValve::FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const {
  static const std::pair<const char*, int16_t> kItems[] = {
      {"Special Condition", 101}, {"Restricted Area", 106}, {"Loss Model", 102},
      {"Loss Value", 103},        {"Base Area", 107},       {"Curve Fit Parameters", 104},
      {"Polynomial Constants", 105}, {"FD", 113},          {"FL", 114},
      {"Valve Diameter", 115},    {"Reopening Delta Pressure", 112}, {"Optimization Level", 108},
      {"Cost Database", 111}};
  for (const auto& [text, id] : kItems) MDSelectionItem(localList, insertLineNum, text, id);
  MDMarkSelection(localList, mdParams_);
}

}  // namespace korvi
