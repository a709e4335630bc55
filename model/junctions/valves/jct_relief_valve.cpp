// The relief valve junction type.

#include "model/junctions/valves/jct_relief_valve.h"

#include "common/controls/edit_grid_rows.h"
#include "common/rawdata/raw_data_set.h"
#include "common/text/not_specified.h"
#include "common/text/numeric_utils.h"
#include "model/junctions/fittings/jct_scenario_walker.h"
#include "model/junctions/fittings/jct_type_text.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_names.h"
#include "model/junctions/jct_context.h"
#include "model/junctions/jct_record_fields.h"
#include "model/pipes/pipe.h"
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
  d.NumDataOriginSlots = 21;
  return d;
}

const char* ValveTypeName(int16_t type) {
  switch (type) {
    case 1: return "Relief Valve (Internal)";
    case 2: return "Relief Valve (At Exit)";
    case 3: return "Relief Valve (Inline Exit)";
    default: return "";
  }
}

}  // namespace

CJctReliefValve::CJctReliefValve() : CJctCheckReliefBase(JctTypeNum::ReliefValve, TypeDescriptor()) {
  ValveType = 1;
}

CJctReliefValve::~CJctReliefValve() = default;

void CJctReliefValve::InitializeJctType(std::string& jctName, int16_t& maxNumPipes, int16_t& spcCond) {
  CJctType::InitializeJctType(jctName, maxNumPipes, spcCond);
  area_.SetSuspended(false);
  ValveType = 1;
  InitializeCurve();
  const JctModelContext* ctx = Context();
  CrackPressureType = ctx != nullptr ? ctx->Prefs.PreferredPressureType : int16_t{1};
  CrackPressure = 0.0f;
  CrackPressureUnits = "None";
  BackPressure = 0.0f;
  BackPressureUnits = "None";
  InitializeLossFields();
}

void CJctReliefValve::PipingDiameters(double d, double& d1, double& d2) const {
  const CJctCommon* owner = Owner();
  if (owner == nullptr) return;
  if (owner->NumberOfPipes() == 2 && ValveType != 2) {
    TwoPipeDiameters(d, d1, d2);
  } else if (owner->NumberOfPipes() == 1 && ValveType == 2) {
    if (const CPipe* pipe = JctConnectedPipe(*this, 1)) {
      if (pipe->OutputFlowPipe >= 0.0) {
        d1 = pipe->IDFeet(3);
      } else {
        d2 = pipe->IDFeet(3);
      }
    }
  }
}

// ------------------------------------------------------------------ record

std::string CJctReliefValve::BuildJctTypeData(bool customJctDataOnly) const {
  JctFieldWriter w;
  w.Int(ValveType);
  w.Int(lossType_);
  WriteCurve(w);
  w.Int(valveState_);
  w.Int(CrackPressureType);
  w.Single(CrackPressure);
  w.Text(CrackPressureUnits);
  w.Single(BackPressure);
  w.Text(BackPressureUnits);
  WriteAreaAndTable(w);
  if (!customJctDataOnly) WriteOptimization(w);
  WriteValveSize(w);
  return w.Take();
}

void CJctReliefValve::ParseJctTypeData(const std::string& dataString, int32_t& iPos, int32_t sepType,
                                       bool customJctDataOnly, int16_t dataStringVersion, int16_t& errFlag,
                                       float convertFromVer) {
  (void)convertFromVer;
  JctBaseArea::Suspension loading(area_);
  JctFieldReader r(dataString, iPos, sepType, &errFlag);
  r.Int(ValveType);
  r.Int(lossType_);
  if (lossType_ == 5) lossType_ = 0;
  const bool oldCurve = ReadCurve(r);
  r.Int(valveState_);
  r.Int(CrackPressureType);
  r.Single(CrackPressure);
  r.Text(CrackPressureUnits);
  r.Single(BackPressure);
  r.Text(BackPressureUnits);
  if (CrackPressureType == 0) {
    CrackPressureType = 1;
    CrackPressure = 0.0f;
    CrackPressureUnits = "None";
    BackPressure = 0.0f;
    BackPressureUnits = "None";
  }
  float ra = RestrictedArea();
  r.Single(ra);
  SetRestrictedArea(ra);
  std::string rau = RestrictedAreaUnits();
  r.Text(rau);
  SetRestrictedAreaUnits(rau);
  if (dataStringVersion == 0) {
    // Records of that version hold the absolute cracking pressure.
    if (ValveType == 1) {
      CrackPressure = 0.0f;
      CrackPressureUnits = "None";
    } else if (CrackPressureType == 1) {
      const UnitConverter* units = JctUnits(*this);
      const JctModelContext* ctx = Context();
      std::string preferred = ctx != nullptr ? ctx->PreferredUnit(UnitFamilyIndex::PressureDiff) : std::string();
      if (preferred.empty()) preferred = "psid";
      if (!IsSpecified(CrackPressureUnits) || units == nullptr) {
        CrackPressure = 0.0f;
        CrackPressureUnits = "None";
      } else {
        const float crackPsi = CrackPressure * units->PressureDiffToPsiFactor(CrackPressureUnits);
        const float backPsi =
            IsSpecified(BackPressureUnits) ? BackPressure * units->PressureDiffToPsiFactor(BackPressureUnits) : 0.0f;
        CrackPressure = (crackPsi - backPsi) * units->PsiToPressureDiffFactor(preferred);
        CrackPressureUnits = preferred;
      }
    }
  }
  ReadLossValueAndArea(r);
  ReadTable(dataString, iPos, errFlag);
  if (!customJctDataOnly) ReadOptimization(r);
  ReadValveSize(r);
  if (oldCurve) ConvertOldCurve();
  loading.Finish();
}

std::string CJctReliefValve::BuildJctTypeScenarioData(int16_t actionType, int32_t& iPos,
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
  walker.Field(1);
  walker.Field(2);
  bool oldCurve = false;
  WalkCurve(walker, iPos, scenarioString, parentPos, parentString, sepType, 3, oldCurve);
  walker.Field(11);
  JctScenarioWalker::Pair kind = walker.Read();
  const bool unset = ScenarioValueUnset(kind);
  walker.Write(kind, 12);
  static const char* const kUnsetText[] = {"0", "None", "0", "None"};
  for (int16_t s = 13; s <= 16; ++s) {
    JctScenarioWalker::Pair p = walker.Read();
    if (unset && !p.Current.empty()) p.Current = kUnsetText[s - 13];
    walker.Write(p, s);
  }
  for (int16_t slot = 17; slot <= 22; ++slot) walker.Field(slot);
  walker.RawDataSet(23);
  if (actionType != scenario_action::CompareDelta) {
    walker.Optimization(24);
  }
  for (int16_t slot = 28; slot <= 31; ++slot) walker.Field(slot);
  return walker.Result();
}

void CJctReliefValve::SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) {
  int16_t entry = -1;
  switch (slotNumber) {
    case 2: case 19: entry = 2; break;
    case 3: case 4: case 5: case 6: entry = 4; break;
    case 8: case 9: case 10: entry = 5; break;
    case 1: entry = 6; break;
    case 12: case 13: case 14: entry = 7; break;
    case 15: case 16: entry = 8; break;
    case 17: case 18: entry = 9; break;
    case 20: case 21: case 22: entry = 10; break;
    case 24: entry = 11; break;
    case 23: entry = 12; break;
    case 25: case 26: entry = 13; break;
    case 27: entry = 14; break;
    case 28: entry = 15; break;
    case 29: entry = 16; break;
    case 30: case 31: entry = 17; break;
    default: return;
  }
  CJctType::SetDataOrigin(entry, scenarioName);
}

void CJctReliefValve::CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel) {
  JctBaseArea::Suspension copying(area_);
  const auto* other = dynamic_cast<const CJctReliefValve*>(otherJct.SpecificJunctionType());
  if (otherJct.JctType == JctTypeNum::ReliefValve && other != nullptr && other != this) {
    if (copyLevel == JctCopyLevel::CurveOnly) {
      CopyCurveFrom(*other);
    } else {
      ValveType = other->ValveType;
      CopyValveDataFrom(*other);
      CrackPressureType = other->CrackPressureType;
      CrackPressure = other->CrackPressure;
      CrackPressureUnits = other->CrackPressureUnits;
      BackPressure = other->BackPressure;
      BackPressureUnits = other->BackPressureUnits;
    }
  }
  copying.Finish();
}

// ------------------------------------------------------------------ checks

bool CJctReliefValve::JctConnectionsOK(const CJctCommon& parent) {
  bool ok = true;
  if (ValveType == 1) {
    ok = TwoPipesInLine(parent);
  } else if (ValveType == 2) {
    ok = parent.NumberOfPipes() == 1 && parent.PipeNumber(1) > 0;
  }
  return AddConnectionLine(parent, ok);
}

bool CJctReliefValve::JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) {
  (void)allowExtendedResults;
  if (definedItems_.size() > connectionLines_) definedItems_.resize(connectionLines_);
  bool ok = true;
  if (ValveType >= 1 && ValveType <= 3) {
    const bool crack = IsSpecified(CrackPressureUnits);
    AddCheckLine("Cracking Pressure", crack);
    ok = crack;
    if (ValveType != 1) {
      const bool back = IsSpecified(BackPressureUnits);
      AddCheckLine("Back Pressure", back);
      ok = ok && back;
    }
  }
  const size_t keep = definedItems_.size();
  const size_t savedConnectionLines = connectionLines_;
  connectionLines_ = keep;  // the loss lines follow the pressure lines
  if (lossType_ == 5) {
    std::string msg = "Loss Value";
    const bool defined = VariableCvOK(parent, msg);
    AddCheckLine(msg, defined);
    ok = ok && defined;
  } else {
    ok = CheckLossLines(parent, "Cv") && ok;
  }
  connectionLines_ = savedConnectionLines;
  ok = CheckBaseAreaLine() && ok;
  return ok;
}

// ------------------------------------------------------------------ solver

void CJctReliefValve::SetupInitialSolverData(int32_t& solverType) {
  (void)solverType;
  const UnitConverter* units = JctUnits(*this);
  if (CrackPressureType == 1 && units != nullptr) {
    if (IsSpecified(BackPressureUnits))
      BackPressureSolver = units->ConvertPressure(BackPressure, BackPressureUnits, "");
    if (IsSpecified(CrackPressureUnits))
      CrackPressureSolver = units->ConvertPressure(CrackPressure, CrackPressureUnits, "psid");
  }
  DPValve = 0.0f;
  CvLast = -1.0f;
  SetSolverLossValue(LossValueUser());
}

// ------------------------------------------------------------------ pop-up

OneBased<std::string> CJctReliefValve::FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) {
  (void)typeFlag;
  OneBased<std::string> lines;
  if (parent.SpecialCondition() == 2) lines.Add("Special Condition: Failed Open");
  if (ValveType == 1 || ValveType == 2) lines.Add(std::string("Valve Type: ") + ValveTypeName(ValveType));
  if ((ValveType == 1 || ValveType == 2) && IsSpecified(CrackPressureUnits))
    lines.Add("Cracking Pressure= " + JctNumUnits(CrackPressure, CrackPressureUnits));
  if (ValveType == 2 && IsSpecified(BackPressureUnits))
    lines.Add("Back Presure= " + JctNumUnits(BackPressure, BackPressureUnits));
  AddLossPopUpLines(lines);
  AddBaseAreaPopUpLines(lines);
  AddCdAPopUpLine(lines);
  AddOptimizationPopUpLines(lines);
  NumJctTypePopUpLines = static_cast<int16_t>(lines.Count());
  return lines;
}

// ------------------------------------------------------------------ global editing

void CJctReliefValve::FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) {
  AdjustJctElevationRows(geGrid);
  AddEditGridHeaderRow(geGrid, "Valve Model", 0, 0);
  if (ValveType >= 1 && ValveType <= 3) {
    AddEditGridRow(geGrid, "Valve Type", ValveTypeName(ValveType), 0, 106, "");
    if (IsSpecified(CrackPressureUnits))
      AddEditGridRow(geGrid, "Cracking Pressure", JctNumUnits(CrackPressure, CrackPressureUnits), 0, 107, "");
    if (ValveType != 1 && IsSpecified(BackPressureUnits))
      AddEditGridRow(geGrid, "Back Pressure", JctNumUnits(BackPressure, BackPressureUnits), 0, 108, "");
  }
  AddLossModelGridRows(geGrid);
  if (lossType_ == 5) {
    AddEditGridRow(geGrid, "Variable Cv Loss Type",
                   GetLossCurveLabel(lossType_, PressureType, FlowType, PressureUnits, FlowUnits), 0, 102, "");
    AddEditGridRow(geGrid, "Values", "X-Y Interpolated", 0, 105, "");
  }
  AddAreaGridRows(geGrid, 112, 110, 109);
  AddEditGridHeaderRow(geGrid, "Optional", 0, 0);
  parent.FillEditGridJctCommon(geGrid, parent, false);
  const int16_t sc = parent.SpecialCondition();
  if (sc == 0 || sc == 2) AddEditGridRow(geGrid, "Special Condition", sc == 0 ? "None" : "Failed Open", 0, 101, "");
  AddEditGridHeaderRow(geGrid, "Optimization", 0, 0);
  AddEditGridRow(geGrid, "Optimization Level", JctOptimizationLevelName(OptimizeFlag()), 0, 111, "");
  AddJctListGridRow(*this, geGrid, "# Constraints", constraints_.CountText(), 113);
}

bool CJctReliefValve::CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) {
  const auto* source = dynamic_cast<const CJctReliefValve*>(sourceJct.SpecificJunctionType());
  if (source == nullptr || source == this) return false;
  JctBaseArea::Suspension copying(area_);
  const int32_t rows = geGrid.Rows();
  for (int32_t r = 0; r < rows; ++r) {
    if (!JctGridRowTicked(geGrid, r)) continue;
    const int32_t row = geGrid.RowData(r);
    if (CopySharedGridRow(*source, sourceJct, row, {109, 110, 111, 112, 113})) continue;
    switch (row) {
      case 106:
      case 107:
      case 108:
        ValveType = source->ValveType;
        CrackPressureType = source->CrackPressureType;
        CrackPressure = source->CrackPressure;
        CrackPressureUnits = source->CrackPressureUnits;
        BackPressure = source->BackPressure;
        BackPressureUnits = source->BackPressureUnits;
        break;
      default:
        break;
    }
  }
  copying.Finish();
  return false;
}

int32_t CJctReliefValve::ChangePressure(float& field, const std::string& units, int32_t changeCode,
                                        float newSingleParam) {
  float value = field;
  int32_t status = 0;
  ApplySingleChange(changeCode, newSingleParam, value, status);
  if (status != 0) return status;
  if (value > 0.0f) {
    field = value;
    return 0;
  }
  const UnitConverter* conv = JctUnits(*this);
  if (conv != nullptr && IsSpecified(units) && conv->ConvertPressure(value, units, "psia") > 0.0f) {
    field = value;
    return 0;
  }
  return 4;
}

int32_t CJctReliefValve::ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam,
                                                 int16_t newIntParam, const std::string& newStringParam) {
  (void)newStringParam;
  switch (prameterID) {
    case 4:
      return (newIntParam == 0 || newIntParam == 2) ? 0 : 4;
    case 5:
      return ChangeOptimizeFlag(changeCode, newIntParam);
    case 2100:
      return ChangeLossValue(changeCode, newSingleParam);
    case 2101:
      // Every valve type shows and copies its cracking pressure.
      if (ValveType < 1 || ValveType > 3) return 3;
      return ChangePressure(CrackPressure, CrackPressureUnits, changeCode, newSingleParam);
    case 2102:
      // The exit valves (at exit and inline exit) have a back pressure.
      if (ValveType != 2 && ValveType != 3) return 3;
      return ChangePressure(BackPressure, BackPressureUnits, changeCode, newSingleParam);
    default:
      return 2;
  }
}

// ------------------------------------------------------------------ Model Data columns

void CJctReliefValve::LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const {
  const auto col = [&](std::string_view a, std::string_view b, MDAlign align) {
    MDHeaderColumn(localGrid, gridCol, b.empty() ? std::string(a) : MDTwoLines(a, b), align);
  };
  switch (paramNum) {
    case 106: col("Valve", "Type", MDAlign::Left); break;
    case 107:
      col("Cracking", "Pressure", MDAlign::Right);
      col("Cracking", "Pressure Units", MDAlign::Left);
      break;
    case 108:
      col("Back", "Pressure", MDAlign::Right);
      col("Back", "Pressure Units", MDAlign::Left);
      break;
    case 109:
      col("Restricted", "Area", MDAlign::Right);
      col("Restricted", "Area Units", MDAlign::Left);
      break;
    case 102: col("Loss", "Model", MDAlign::Left); break;
    case 103: col("Loss", "Value", MDAlign::Right); break;
    case 110:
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
    case 115: col("FD", "", MDAlign::Right); break;
    case 116: col("FL", "", MDAlign::Right); break;
    case 117:
      col("Valve Diam.", "", MDAlign::Right);
      col("Valve Diam.", "Units", MDAlign::Left);
      break;
    case 111: col("Optimization", "Level", MDAlign::Centre); break;
    case 114: col("Jct. Cost", "Database", MDAlign::Left); break;
    default: break;
  }
}

void CJctReliefValve::FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                                        std::string& clipString) const {
  (void)parentObj, (void)localGrid;
  switch (paramNum) {
    case 106: {
      const char* text = ValveType == 1 ? "Relief Internal" : ValveType == 2 ? "Relief At Exit"
                                                           : ValveType == 3 ? "Relief Inline" : "";
      MDCell(clipString, text);
      break;
    }
    case 107: MDValueUnits(clipString, CrackPressure, CrackPressureUnits); break;
    case 108: MDValueUnits(clipString, BackPressure, BackPressureUnits); break;
    case 109: MDRestrictedArea(clipString); break;
    case 102: MDLossModel(clipString); break;
    case 103: MDLossValue(clipString); break;
    case 110: MDBaseArea(clipString); break;
    case 104: MDCurveParameters(clipString); break;
    case 105: MDConstants(clipString); break;
    case 115: MDCell(clipString, FD > 0.0f ? JctNumText(FD) : std::string()); break;
    case 116: MDCell(clipString, FL > 0.0f ? JctNumText(FL) : std::string()); break;
    case 117: MDValueUnits(clipString, ID(), IDUnits()); break;
    case 111: MDCell(clipString, JctOptimizationLevelName(OptimizeFlag())); break;
    case 114: MDCell(clipString, JctCostDBDesc); break;
    default: break;
  }
}

void CJctReliefValve::FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const {
  static const std::pair<const char*, int16_t> kItems[] = {
      {"Special Condition", 101}, {"Valve Type", 106},      {"Cracking Pressure", 107},
      {"Back Pressure", 108},     {"Restricted Area", 109}, {"Loss Model", 102},
      {"Loss Value", 103},        {"Base Area", 110},       {"Curve Fit Parameters", 104},
      {"Polynomial Constants", 105}, {"FD", 115},          {"FL", 116},
      {"Valve Diameter", 117},    {"Optimization Level", 111}, {"Cost Database", 114}};
  for (const auto& [text, id] : kItems) MDSelectionItem(localList, insertLineNum, text, id);
  MDMarkSelection(localList, mdParams_);
}

}  // namespace korvi
