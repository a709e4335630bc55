// The assigned flow junction type: checks, the time-dependent consistency
// check, the pop-up lines, the Model Data columns and the junction edit grid.

#include "common/rawdata/raw_data_set.h"
#include "common/text/display_text.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "model/junctions/boundary/boundary_texts.h"
#include "model/junctions/boundary/jct_flow_known.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_context.h"
#include "platform/grid.h"

namespace korvi {

namespace {

using boundary::AppendMDCell;
using boundary::NumberText;

constexpr TransientBoundaryType::TransientRowIds kFlowTransientRows{115, 116, 114, 109, 110, 113, 112};

std::string FlowDirectionText(int16_t position) {
  if (position == 0) return "Inflow";
  if (position == 1) return "Outflow";
  return {};
}

}  // namespace

std::string CJctFlowKnown::TransientQuantityName() const {
  return FlowType == 0 ? "Vol. Flow Rate " : "Mass Flow Rate ";
}

std::vector<std::string> CJctFlowKnown::TransientUnitsRefusal(int16_t jctNumber, const std::string& newUnits,
                                                              const std::string& currentUnits) const {
  const std::string n = IntegerToText(jctNumber);
  return {"Junction J" + n + " - New transient data units (" + newUnits +
              ") do not match original Flow Specification units (" + currentUnits + ").",
          "  -- Set the transient data units for J" + n + " by selecting the correct Flow Specification units",
          "  -- on the Flow Model tab, or by applying changes to the J" + n + " Flow Specification."};
}

bool CJctFlowKnown::SteadyTransientConsistent(const CJctCommon& parentObj, std::string& errorMessage) {
  const CRawDataSet* table = TransientData(0);
  if (table == nullptr || table->NumDataPoints() == 0 || !IsSpecified(FlowUnits)) return true;
  const JctModelContext* ctx = Context();
  if (ctx != nullptr && ctx->Run.AnalysisType == 1) return true;
  errorMessage.clear();
  if (TransientSpecialCondition() != 0) return true;
  const bool closed = parentObj.SpecialCondition() == 1;
  const bool percent = PctDependentValues() != 0;
  const float steady = closed ? 0.0f : percent ? 100.0f : flow_;
  const bool consistent = CheckStartAndRepeats(steady, errorMessage, [&](float s, float v) {
    const std::string fv = FormatSingleForDisplay(v, true);
    if (!percent) {
      return (closed ? std::string("Steady-state flow is closed.")
                     : "Steady-state flow is " + FormatSingleForDisplay(s, true) + ".") +
             "\r\nInitial transient flow is " + fv + ".";
    }
    if (closed) return std::string("Steady-state branch is closed.\r\nInitial transient flow percentage should be 0%.");
    return "Initial transient flow percentage should be 100%, but is specified as " + fv + "%.";
  });
  if (!consistent) return false;
  if (closed && PctDependentValues() == 1) {
    errorMessage =
        "The junction is closed (using a Special Condition) and the transient is specified"
        " as a percentage of steady-state. Since the steady-state condition is closed"
        " the steady-state is undefined. This operation is not allowed.\r\n\r\n"
        "It is recommended that you change the transient to use Absolute Values.";
    return false;
  }
  return true;
}

bool CJctFlowKnown::JctConnectionsOK(const CJctCommon& parent) {
  const int16_t pipes = parent.NumberOfPipes();
  const int16_t signedPipe = pipes >= 1 ? parent.PipeNumber(1) : int16_t{0};
  if (pipes == 1) {
    // The flow follows its pipe: a pipe ending here is an outflow.
    if (signedPipe > 0 && position_ == 0) {
      position_ = 1;
    } else if (signedPipe < 0 && position_ == 1) {
      position_ = 0;
    }
  }
  const bool directionOk = position_ == 0 ? signedPipe < 0 : signedPipe > 0;
  const bool ok = pipes == 1 && directionOk;
  if (NumJctTypePipes != pipes) NumJctTypePipes = pipes;
  AddPropertyDefinedItem("Pipe Connections", ok);
  return ok;
}

bool CJctFlowKnown::JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) {
  (void)parent, (void)allowExtendedResults;
  bool ok = true;
  const auto add = [&](const std::string& label, bool defined) {
    definedItems_.push_back({label, static_cast<int16_t>(defined ? 1 : 0)});
    if (!defined) ok = false;
  };
  add("Flow Rate", IsSpecified(FlowUnits));
  add("Flow Temperature", IsSpecified(TemperatureUnits) || position_ != 0);
  add("Fluid", IsSpecified(Fluidname));
  if (!AddEventDefinedItems()) ok = false;
  return ok;
}

OneBased<std::string> CJctFlowKnown::FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) {
  const bool full = typeFlag == 2;
  OneBased<std::string> lines(10);
  int16_t n = 0;
  const auto add = [&](const std::string& text) { lines[static_cast<size_t>(++n)] = text; };
  if (parent.SpecialCondition() == 1) {
    add("Special Condition: Closed");
  } else if (parent.SpecialCondition() == 0 && full) {
    add("Special Condition: None");
  }
  if (position_ == 0) add("Flow Type: Inflow");
  if (position_ == 1) add("Flow Type: Outflow");
  if (IsSpecified(FlowUnits)) {
    add("Flow Rate: " + NumberText(flow_) + " " + FlowUnits);
  } else if (full) {
    add("Flow Rate: Unspecified");
  }
  if (IsSpecified(TemperatureUnits) && position_ == 0) {
    add("Flow Temperature: " + NumberText(Temperature) + " " + TemperatureUnits);
  } else if (full) {
    add("Flow Temperature: Unspecified");
  }
  add("Fluid= " + (IsSpecified(Fluidname) ? TrimSpaces(Fluidname) : std::string("Unspecified")));
  if (LossValue > 0.0f) {
    add("Loss Factor= " + NumberText(LossValue));
  } else if (full) {
    add("Loss Factor= 0");
  }
  add("Optimization Level= " + boundary::OptimizationLevelText(OptimizeFlag()));
  const int16_t level = OptimizeFlag();
  if (level == 5 || level == 3 || level == 2) add("Cost Database= " + JctCostDBDesc);
  NumJctTypePopUpLines = n;
  return lines;
}

void CJctFlowKnown::LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const {
  using boundary::kAlignCentre;
  using boundary::kAlignLeft;
  using boundary::kAlignRight;
  using boundary::WriteMDHeaderColumn;
  const std::string br(boundary::kCrLf);
  switch (paramNum) {
    case 102:
      WriteMDHeaderColumn(localGrid, gridCol, "Type", kAlignLeft);
      break;
    case 103:
      WriteMDHeaderColumn(localGrid, gridCol, "Flow", kAlignRight);
      WriteMDHeaderColumn(localGrid, gridCol, "Flow" + br + "Units", kAlignLeft);
      break;
    case 104:
      WriteMDHeaderColumn(localGrid, gridCol, "Temperature", kAlignRight);
      WriteMDHeaderColumn(localGrid, gridCol, "Temperature" + br + "Units", kAlignLeft);
      break;
    case 106:
      WriteMDHeaderColumn(localGrid, gridCol, "Fluid", kAlignLeft);
      break;
    case 105:
      WriteMDHeaderColumn(localGrid, gridCol, "Loss" + br + "Factor", kAlignRight);
      break;
    case 107:
      WriteMDHeaderColumn(localGrid, gridCol, "Optimization" + br + "Level", kAlignCentre);
      break;
    case 108:
      WriteMDHeaderColumn(localGrid, gridCol, "Jct. Cost" + br + "Database", kAlignLeft);
      break;
    default:
      LoadTransientMDHeader(localGrid, gridCol, paramNum, 109, "Data");
      break;
  }
}

void CJctFlowKnown::FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                                      std::string& clipString) const {
  (void)parentObj, (void)localGrid;
  switch (paramNum) {
    case 102:
      AppendMDCell(clipString, FlowDirectionText(position_));
      break;
    case 103:
      boundary::AppendMDValueWithUnits(clipString, flow_, FlowUnits);
      break;
    case 104:
      boundary::AppendMDValueWithUnits(clipString, Temperature, TemperatureUnits);
      break;
    case 106:
      AppendMDCell(clipString, IsSpecified(Fluidname) ? TrimSpaces(Fluidname) : std::string());
      break;
    case 105:
      AppendMDCell(clipString, NumberText(LossValue));
      break;
    case 107:
      AppendMDCell(clipString, boundary::OptimizationLevelText(OptimizeFlag()));
      break;
    case 108:
      AppendMDCell(clipString, JctCostDBDesc);
      break;
    case 109: {
      const CRawDataSet* data = TransientData(0);
      AppendMDCell(clipString, boundary::YesNo(data != nullptr && data->NumDataPoints() != 0));
      break;
    }
    default:
      AppendTransientMDCell(clipString, paramNum, 109);
      break;
  }
}

void CJctFlowKnown::FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const {
  boundary::AddMDSelectionItem(localList, insertLineNum, "Special Condition", 101);
  boundary::AddMDSelectionItem(localList, insertLineNum, "Flow Type", 102);
  boundary::AddMDSelectionItem(localList, insertLineNum, "Flow", 103);
  boundary::AddMDSelectionItem(localList, insertLineNum, "Temperature", 104);
  boundary::AddMDSelectionItem(localList, insertLineNum, "Fluid Name", 106);
  boundary::AddMDSelectionItem(localList, insertLineNum, "Loss factors", 105);
  boundary::AddMDSelectionItem(localList, insertLineNum, "Optimization Level", 107);
  boundary::AddMDSelectionItem(localList, insertLineNum, "Cost Database", 108);
  boundary::MarkChosenMDItems(localList, *this);
}

void CJctFlowKnown::FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) {
  using boundary::AddGridGroup;
  using boundary::AddGridRow;
  boundary::RenameElevationRows(geGrid);
  AddGridGroup(geGrid, "Flow Model");
  if (position_ == 0 || position_ == 1) AddGridRow(geGrid, "Flow Type", FlowDirectionText(position_), 102);
  AddGridRow(geGrid, "Fluid", IsSpecified(Fluidname) ? Fluidname : "Unspecified", 106);
  AddGridRow(geGrid, "Flow Rate", boundary::ValueWithUnitsText(flow_, FlowUnits), 103);
  AddGridRow(geGrid, "Flow Temperature", boundary::ValueWithUnitsText(Temperature, TemperatureUnits), 104);
  AddGridGroup(geGrid, "Transient Data");
  FillTransientGridRows(geGrid, kFlowTransientRows);
  AddGridGroup(geGrid, "Optional");
  parent.FillEditGridJctCommon(geGrid, parent, false);
  if (parent.SpecialCondition() == 0 || parent.SpecialCondition() == 1)
    AddGridRow(geGrid, "Special Condition", parent.SpecialCondition() == 0 ? "None" : "Flow Off", 101);
  AddGridRow(geGrid, "Loss Factor", LossValue > 0.0f ? NumberText(LossValue) : std::string("0"), 105);
  AddGridGroup(geGrid, "Optimization");
  AddGridRow(geGrid, "Optimization Level", boundary::OptimizationLevelText(OptimizeFlag()), 107);
}

bool CJctFlowKnown::CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) {
  const CJctFlowKnown* src = sourceJct.JctType == JctTypeNum::FlowKnown ? sourceJct.JFlowKnown() : nullptr;
  bool refused = false;
  for (int32_t r = 0; r < geGrid.Rows(); ++r) {
    if (!boundary::GridRowTicked(geGrid, r)) continue;
    const int32_t id = geGrid.RowData(r);
    if (id < 102) continue;  // the owner's rows, the special condition among them
    if (src == nullptr) {
      refused = true;
      boundary::ReportUncopiedRow(Owner(), geGrid.TextMatrix(r, 3), "the source junction is not an assigned flow");
      continue;
    }
    switch (id) {
      case 102:
        position_ = src->position_;
        break;
      case 106:
        Fluidname = src->Fluidname;
        break;
      case 103:
        FlowType = src->FlowType;
        flow_ = src->flow_;
        FlowUnits = src->FlowUnits;
        break;
      case 104:
        Temperature = src->Temperature;
        TemperatureUnits = src->TemperatureUnits;
        break;
      case 105:
        LossValue = src->LossValue;
        break;
      case 107:
        SetOptimizeFlag(src->OptimizeFlag());
        break;
      default:
        CopyTransientGridRow(*src, static_cast<int16_t>(id), kFlowTransientRows, refused);
        break;
    }
  }
  return refused;
}

}  // namespace korvi
