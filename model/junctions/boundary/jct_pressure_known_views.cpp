// The assigned pressure junction type: checks, the time-dependent
// consistency check, the pop-up lines, the Model Data columns and the
// junction edit grid.

#include "common/rawdata/raw_data_set.h"
#include "common/text/display_text.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "model/junctions/boundary/boundary_texts.h"
#include "model/junctions/boundary/jct_pressure_known.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_context.h"
#include "platform/grid.h"

namespace korvi {

namespace {

using boundary::AppendMDCell;
using boundary::NumberText;

constexpr TransientBoundaryType::TransientRowIds kPressureTransientRows{119, 120, 118, 113, 114, 117, 116};

}  // namespace

std::vector<std::string> CJctPressureKnown::TransientUnitsRefusal(int16_t jctNumber, const std::string& newUnits,
                                                                  const std::string& currentUnits) const {
  const std::string n = IntegerToText(jctNumber);
  return {"Junction J" + n + " - New transient data units (" + newUnits +
              ") do not match original Pressure units (" + currentUnits + ").",
          "  -- Set the transient data units for J" + n + " by selecting the correct Pressure units",
          "  -- on the Pressure Model tab, or by applying changes to the J" + n + " Pressure."};
}

bool CJctPressureKnown::SteadyTransientConsistent(const CJctCommon& parentObj, std::string& errorMessage) {
  (void)parentObj;
  const CRawDataSet* table = TransientData(0);
  if (table == nullptr || table->NumDataPoints() == 0 || !IsSpecified(PressureUnits)) return true;
  const JctModelContext* ctx = Context();
  if (ctx != nullptr && ctx->Run.AnalysisType == 1) return true;
  errorMessage.clear();
  if (TransientSpecialCondition() != 0) return true;
  const float steady = PctDependentValues() != 0 ? 100.0f : Pressure;
  return CheckStartAndRepeats(steady, errorMessage, [this](float s, float v) {
    if (PctDependentValues() != 0)
      return "Initial transient pressure percentage should be 100%, but is specified as " +
             FormatSingleForDisplay(v, true) + "%.";
    return "Steady-state pressure is " + FormatSingleForDisplay(s, true) + ".\r\nInitial transient pressure is " +
           FormatSingleForDisplay(v, true) + ".";
  });
}

bool CJctPressureKnown::JctConnectionsOK(const CJctCommon& parent) {
  const int16_t pipes = parent.NumberOfPipes();
  const bool ok = pipes >= 1 && pipes <= kMaxPipes && !(pipes > 1 && Stagnation == 1);
  if (NumJctTypePipes != pipes) NumJctTypePipes = pipes;
  AddPropertyDefinedItem("Pipe Connections", ok);
  return ok;
}

bool CJctPressureKnown::JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) {
  (void)parent, (void)allowExtendedResults;
  bool ok = true;
  const auto add = [&](const std::string& label, bool defined) {
    definedItems_.push_back({label, static_cast<int16_t>(defined ? 1 : 0)});
    if (!defined) ok = false;
  };
  add("Fluid", IsSpecified(Fluidname));
  // An empty unit name is no unit either: the value is not given.
  add("Pressure", IsSpecified(PressureUnits));
  add("Temperature", IsSpecified(TemperatureUnits));
  if (!AddEventDefinedItems()) ok = false;
  return ok;
}

OneBased<std::string> CJctPressureKnown::FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) {
  (void)parent;
  const bool full = typeFlag == 2;
  OneBased<std::string> lines(10);
  int16_t n = 0;
  const auto add = [&](const std::string& text) { lines[static_cast<size_t>(++n)] = text; };
  add("Fluid= " + (IsSpecified(Fluidname) ? TrimSpaces(Fluidname) : std::string("Unspecified")));
  if (IsSpecified(PressureUnits)) {
    add("Pressure= " + NumberText(Pressure) + " " + PressureUnits + (Stagnation != 0 ? " (static)" : " (stagnation)"));
  } else if (full) {
    add("Pressure= Unspecified");
  }
  if (IsSpecified(TemperatureUnits)) {
    add("Temperature= " + NumberText(Temperature) + " " + TemperatureUnits);
  } else if (full) {
    add("Temperature= Unspecified");
  }
  if (full) {
    add(BalanceEnergy ? "Energy balance ON" : "Energy balance OFF");
    add(BalanceConcentration ? "Concentration balance ON" : "Concentration balance OFF");
  }
  if (kIn_[1] > 0.0f) {
    add("Loss Factor= " + NumberText(kIn_[1]));
  } else if (full) {
    add("Loss Factor= 0");
  }
  if (IsSpecified(restrictedAreaUnits_)) {
    add("CdA= " + NumberText(restrictedArea_) + " " + restrictedAreaUnits_);
  } else if (full) {
    add("CdA= Unspecified");
  }
  add("Optimization Level= " + boundary::OptimizationLevelText(OptimizeFlag()));
  const int16_t level = OptimizeFlag();
  if (level == 5 || level == 3 || level == 2) add("Cost Database= " + JctCostDBDesc);
  NumJctTypePopUpLines = n;
  return lines;
}

void CJctPressureKnown::LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const {
  using boundary::kAlignCentre;
  using boundary::kAlignLeft;
  using boundary::kAlignRight;
  using boundary::WriteMDHeaderColumn;
  const std::string br(boundary::kCrLf);
  switch (paramNum) {
    case 107:
      WriteMDHeaderColumn(localGrid, gridCol, "Fluid", kAlignLeft);
      break;
    case 102:
      WriteMDHeaderColumn(localGrid, gridCol, "Pressure", kAlignRight);
      WriteMDHeaderColumn(localGrid, gridCol, "Pressure" + br + "Units", kAlignLeft);
      WriteMDHeaderColumn(localGrid, gridCol, "Pressure" + br + "Type", kAlignCentre);
      break;
    case 103:
      WriteMDHeaderColumn(localGrid, gridCol, "Temperature", kAlignRight);
      WriteMDHeaderColumn(localGrid, gridCol, "Temperature" + br + "Units", kAlignLeft);
      break;
    case 104:
      WriteMDHeaderColumn(localGrid, gridCol, "Balance" + br + "Energy", kAlignCentre);
      break;
    case 105:
      WriteMDHeaderColumn(localGrid, gridCol, "Balance" + br + "Concentration", kAlignCentre);
      break;
    case 106:
      WriteMDHeaderColumn(localGrid, gridCol, "K Factor", kAlignRight);
      for (int i = 1; i <= kMaxPipes; ++i)
        WriteMDHeaderColumn(localGrid, gridCol, "(Pipe #" + std::to_string(i) + ")" + br + "K In, K Out", kAlignLeft);
      break;
    case 108:
      WriteMDHeaderColumn(localGrid, gridCol, "CdA", kAlignRight);
      WriteMDHeaderColumn(localGrid, gridCol, "CdA" + br + "Units", kAlignLeft);
      break;
    case 109:
      WriteMDHeaderColumn(localGrid, gridCol, "Base" + br + "Area", kAlignRight);
      WriteMDHeaderColumn(localGrid, gridCol, "Base Area" + br + "Units", kAlignLeft);
      break;
    case 111:
      WriteMDHeaderColumn(localGrid, gridCol, "Optimization" + br + "Level", kAlignCentre);
      break;
    case 112:
      WriteMDHeaderColumn(localGrid, gridCol, "Jct. Cost" + br + "Database", kAlignLeft);
      break;
    default:
      LoadTransientMDHeader(localGrid, gridCol, paramNum, 113, "Data Exists");
      break;
  }
}

void CJctPressureKnown::FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                                          std::string& clipString) const {
  (void)localGrid;
  switch (paramNum) {
    case 107:
      AppendMDCell(clipString, IsSpecified(Fluidname) ? TrimSpaces(Fluidname) : std::string());
      break;
    case 102:
      if (IsSpecified(PressureUnits)) {
        AppendMDCell(clipString, NumberText(Pressure));
        AppendMDCell(clipString, TrimSpaces(PressureUnits));
        AppendMDCell(clipString, Stagnation != 0 ? "Static" : "Stagnation");
      } else {
        for (int i = 0; i < 3; ++i) AppendMDCell(clipString, "");
      }
      break;
    case 103:
      boundary::AppendMDValueWithUnits(clipString, Temperature, TemperatureUnits);
      break;
    case 104:
      AppendMDCell(clipString, boundary::YesNo(BalanceEnergy));
      break;
    case 105:
      AppendMDCell(clipString, boundary::YesNo(BalanceConcentration));
      break;
    case 106:
      AppendMDCell(clipString, NumberText(kIn_[1]));
      for (int16_t i = 1; i <= kMaxPipes; ++i) {
        if (i <= parentObj.NumberOfPipes()) {
          const int pipe = parentObj.PipeNumber(i);
          AppendMDCell(clipString, "(P" + std::to_string(pipe < 0 ? -pipe : pipe) + ") " + NumberText(kIn_[i]) +
                                       ", " + NumberText(kOut_[i]));
        } else {
          AppendMDCell(clipString, "");
        }
      }
      break;
    case 108:
      boundary::AppendMDValueWithUnits(clipString, restrictedArea_, restrictedAreaUnits_);
      break;
    case 109:
      AppendMDCell(clipString, "");
      AppendMDCell(clipString, "");
      break;
    case 111:
      AppendMDCell(clipString, boundary::OptimizationLevelText(OptimizeFlag()));
      break;
    case 112:
      AppendMDCell(clipString, JctCostDBDesc);
      break;
    default:
      AppendTransientMDCell(clipString, paramNum, 113);
      break;
  }
}

void CJctPressureKnown::FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const {
  boundary::AddMDSelectionItem(localList, insertLineNum, "Fluid Name", 107);
  boundary::AddMDSelectionItem(localList, insertLineNum, "Pressure", 102);
  boundary::AddMDSelectionItem(localList, insertLineNum, "Temperature", 103);
  boundary::AddMDSelectionItem(localList, insertLineNum, "Balance Energy", 104);
  boundary::AddMDSelectionItem(localList, insertLineNum, "Balance Concentration", 105);
  boundary::AddMDSelectionItem(localList, insertLineNum, "Loss Factor", 106);
  boundary::AddMDSelectionItem(localList, insertLineNum, "CdA", 108);
  boundary::AddMDSelectionItem(localList, insertLineNum, "Base Area", 109);
  boundary::AddMDSelectionItem(localList, insertLineNum, "Optimization Level", 111);
  boundary::AddMDSelectionItem(localList, insertLineNum, "Cost Database", 112);
  boundary::MarkChosenMDItems(localList, *this);
}

void CJctPressureKnown::FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) {
  using boundary::AddGridGroup;
  using boundary::AddGridRow;
  boundary::RenameElevationRows(geGrid);
  AddGridGroup(geGrid, "Pressure Model");
  AddGridRow(geGrid, "Fluid", IsSpecified(Fluidname) ? Fluidname : "Unspecified", 107);
  AddGridRow(geGrid, "Pressure",
             IsSpecified(PressureUnits)
                 ? NumberText(Pressure) + " " + PressureUnits + (Stagnation != 0 ? " (static)" : " (stagnation)")
                 : std::string("Unspecified"),
             102);
  AddGridRow(geGrid, "Temperature", boundary::ValueWithUnitsText(Temperature, TemperatureUnits), 103);
  AddGridRow(geGrid, "Energy balance", BalanceEnergy ? "On" : "Off", 104);
  AddGridRow(geGrid, "Concentration balance", BalanceConcentration ? "On" : "Off", 105);
  AddGridGroup(geGrid, "Loss Coefficients");
  AddGridRow(geGrid, "K Factor Data", "Apply New K Factor Data", 106);
  AddGridRow(geGrid, "Pipe Elevation Deltas", "Apply New Pipe Elevation Deltas", 110);
  AddGridGroup(geGrid, "Transient Data");
  FillTransientGridRows(geGrid, kPressureTransientRows);
  AddGridGroup(geGrid, "Optional");
  parent.FillEditGridJctCommon(geGrid, parent, false);
  AddGridRow(geGrid, "CdA", boundary::ValueWithUnitsText(restrictedArea_, restrictedAreaUnits_), 108);
  AddGridGroup(geGrid, "Optimization");
  AddGridRow(geGrid, "Optimization Level", boundary::OptimizationLevelText(OptimizeFlag()), 111);
}

bool CJctPressureKnown::CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) {
  const CJctPressureKnown* src = sourceJct.JctType == JctTypeNum::PressureKnown ? sourceJct.JPresKnown() : nullptr;
  bool refused = false;
  const bool sameCount = NumJctTypePipes == sourceJct.NumberOfPipes();
  for (int32_t r = 0; r < geGrid.Rows(); ++r) {
    if (!boundary::GridRowTicked(geGrid, r)) continue;
    const int32_t id = geGrid.RowData(r);
    if (id < 102) continue;
    if (src == nullptr) {
      refused = true;
      boundary::ReportUncopiedRow(Owner(), geGrid.TextMatrix(r, 3), "the source junction is not an assigned pressure");
      continue;
    }
    switch (id) {
      case 107:
        Fluidname = src->Fluidname;
        break;
      case 102:
        Stagnation = src->Stagnation;
        Pressure = src->Pressure;
        PressureUnits = src->PressureUnits;
        break;
      case 103:
        Temperature = src->Temperature;
        TemperatureUnits = src->TemperatureUnits;
        break;
      case 104:
        BalanceEnergy = src->BalanceEnergy;
        break;
      case 105:
        BalanceConcentration = src->BalanceConcentration;
        break;
      case 106:
        for (int16_t i = 1; i <= NumJctTypePipes && i <= kMaxPipes; ++i) {
          const int16_t s = sameCount ? i : int16_t{1};
          kIn_[i] = src->K_In(s);
          kOut_[i] = src->K_Out(s);
        }
        break;
      case 110:
        for (int16_t i = 1; i <= NumJctTypePipes && i <= kMaxPipes; ++i)
          elevDelta_[i] = src->ElevationDelta(sameCount ? i : int16_t{1});
        ElevationDeltaUnitsName = src->ElevationDeltaUnitsName;
        break;
      case 108:
        SetRestrictedArea(src->RestrictedArea());
        SetRestrictedAreaUnits(src->RestrictedAreaUnits());
        break;
      case 111:
        SetOptimizeFlag(src->OptimizeFlag());
        break;
      default:
        CopyTransientGridRow(*src, static_cast<int16_t>(id), kPressureTransientRows, refused);
        break;
    }
  }
  return refused;
}

}  // namespace korvi
