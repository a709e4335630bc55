// Model Data columns, global edit grid rows and pop-up lines of the spray discharge.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/controls/edit_grid_rows.h"
#include "common/rawdata/raw_data_set.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "model/junctions/boundary/boundary_texts.h"
#include "model/junctions/components/jct_spray.h"
#include "model/junctions/fittings/jct_type_text.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_names.h"
#include "model/junctions/restrictions/restriction_loss_grid.h"
#include "model/junctions/restrictions/restriction_views.h"
#include "platform/grid.h"

namespace korvi {

namespace rv = restriction_views;
using boundary::AppendMDCell;
using boundary::AppendMDValueWithUnits;
using boundary::NumberText;
using boundary::WriteMDHeaderColumn;

namespace {
constexpr int16_t kPipeSlots = 4;
}

std::vector<int16_t> CJctSpray::DefaultMDParams() const { return {102, 109, 107, 103, 104, 105, 106, 112, 113}; }

void CJctSpray::LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const {
  const auto one = [&](const char* title) { WriteMDHeaderColumn(localGrid, gridCol, title, boundary::kAlignRight); };
  switch (paramNum) {
    case 102: WriteMDHeaderColumn(localGrid, gridCol, "Spray\r\nType", boundary::kAlignLeft); break;
    case 109: rv::ValueWithUnitsHeader(localGrid, gridCol, "Flow Area"); break;
    case 107: rv::ValueWithUnitsHeader(localGrid, gridCol, "Exit Pressure"); break;
    case 108: rv::ValueWithUnitsHeader(localGrid, gridCol, "Exit Temperature"); break;
    case 126: rv::ValueWithUnitsHeader(localGrid, gridCol, "CdA"); break;
    case 103: WriteMDHeaderColumn(localGrid, gridCol, "Loss\r\nModel", boundary::kAlignLeft); break;
    case 104: one("Loss\r\nValue"); break;
    case 105: rv::CurveVariableHeader(localGrid, gridCol); break;
    case 106: rv::ConstantsHeader(localGrid, gridCol); break;
    case 112: one("Number\r\nof Holes"); break;
    case 113:
      for (int16_t i = 1; i <= kPipeSlots; ++i)
        WriteMDHeaderColumn(localGrid, gridCol, "(Pipe #" + IntegerToText(i) + ")\r\nK In, K Out", boundary::kAlignLeft);
      break;
    case 114:
      for (int16_t i = 1; i <= kPipeSlots; ++i)
        WriteMDHeaderColumn(localGrid, gridCol, "(Pipe #" + IntegerToText(i) + ")\r\nElev. Delta", boundary::kAlignLeft);
      WriteMDHeaderColumn(localGrid, gridCol, "Elev. Delta\r\nUnits", boundary::kAlignLeft);
      break;
    case 118: one("First Transient\r\nData"); break;
    case 119: one("Second Transient\r\nData"); break;
    case 124: one("First\r\nEvent"); break;
    case 125: one("Second\r\nEvent"); break;
    case 120: one("Absolute\r\nTransient Data"); break;
    case 121: one("Transient\r\nSpecial Condition"); break;
    case 122: one("Repeat\r\nTransient"); break;
    case 123: one("Transient\r\nStart"); break;
    case 115: rv::OptimizationHeader(localGrid, gridCol); break;
    case 116: rv::ConstraintsHeader(localGrid, gridCol); break;
    case 117: rv::CostDatabaseHeader(localGrid, gridCol); break;
    default: break;
  }
}

void CJctSpray::FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                                  std::string& clipString) const {
  (void)localGrid;
  const bool curve = LossTypeValue == 2 || LossTypeValue == 3;
  const auto pipeName = [&](int16_t i) {
    return "(P" + IntegerToText(std::abs(parentObj.PipeNumber(i))) + ")";
  };
  const auto varies = [&](int16_t t) {
    const CRawDataSet* table = TransientData(t);
    return table != nullptr && table->YDataVaries(1);
  };
  switch (paramNum) {
    case 102: AppendMDCell(clipString, SprayType != 0 ? "Sparger" : "Nozzle"); break;
    case 109: AppendMDValueWithUnits(clipString, FlowArea, FlowAreaUnits); break;
    case 107: AppendMDValueWithUnits(clipString, ExitPressure, ExitPressureUnits); break;
    case 108: AppendMDValueWithUnits(clipString, ExitTemperature, ExitTemperatureUnits); break;
    case 126: AppendMDValueWithUnits(clipString, restrictedArea_, restrictedAreaUnits_); break;
    case 103:
      AppendMDCell(clipString, LossTypeValue == 0   ? (LossValueData > 0.0f ? "Cd Constant" : "")
                               : LossTypeValue == 1 ? "K Constant"
                               : LossTypeValue == 2 ? "K Variable"
                               : LossTypeValue == 3 ? "Resistance Curve"
                                                    : "");
      break;
    case 104:
      if (LossTypeValue == 0) {
        AppendMDCell(clipString, LossValueData > 0.0f ? NumberText(LossValueData) : std::string());
      } else if (LossTypeValue == 1) {
        AppendMDCell(clipString, NumberText(LossValueData));
      } else {
        AppendMDCell(clipString, curve ? "Variable" : "");
      }
      break;
    case 105:
      rv::CurveVariableCells(clipString, curve, LossTypeValue, FlowType, FlowUnits, PressureType, PressureUnits);
      break;
    case 106: rv::ConstantsCells(clipString, curve, CurveFitType, NumCurveFitConsts, curveFitConstants_); break;
    case 112: AppendMDCell(clipString, SprayType != 0 ? IntegerToText(SpargerHoles) : std::string()); break;
    case 113:
      for (int16_t i = 1; i <= kPipeSlots; ++i)
        AppendMDCell(clipString, i <= parentObj.NumberOfPipes()
                                     ? pipeName(i) + " " + NumberText(kIn_[i]) + ", " + NumberText(kOut_[i])
                                     : std::string());
      break;
    case 114:
      for (int16_t i = 1; i <= kPipeSlots; ++i)
        AppendMDCell(clipString, i <= parentObj.NumberOfPipes() ? pipeName(i) + " " + NumberText(elevationDelta_[i])
                                                                : std::string());
      AppendMDCell(clipString, IsSpecified(ElevationDeltaUnitsValue) ? TrimSpaces(ElevationDeltaUnitsValue) : std::string());
      break;
    case 118: AppendMDCell(clipString, boundary::YesNo(varies(0))); break;
    case 119: AppendMDCell(clipString, boundary::YesNo(varies(1))); break;
    case 124: AppendMDCell(clipString, events_[0].Parameter < 0 ? "Does Not Exist" : "Exists"); break;
    case 125: AppendMDCell(clipString, events_[1].Parameter < 0 ? "Does Not Exist" : "Exists"); break;
    case 120: AppendMDCell(clipString, PctDependentValuesValue != 0 ? "No" : "Yes"); break;
    case 121:
      AppendMDCell(clipString, TransientSpecialCondition() == 0   ? "None"
                               : TransientSpecialCondition() == 1 ? "Ignore Transient"
                                                                  : "");
      break;
    case 122: AppendMDCell(clipString, boundary::YesNo(RepeatTransient(0))); break;
    case 123: AppendMDCell(clipString, AbsoluteTimeValue != 0 ? "Event" : "Start Time"); break;
    case 115: AppendMDCell(clipString, boundary::OptimizationLevelText(OptimizeFlag())); break;
    case 116: AppendMDCell(clipString, rv::ConstraintListText(*this)); break;
    case 117: AppendMDCell(clipString, JctCostDBDesc); break;
    default: break;
  }
}

void CJctSpray::FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const {
  const std::pair<const char*, int16_t> entries[] = {
      {"Special Condition", 101},     {"Spray Type", 102},        {"Flow Area", 109},
      {"Exit Pressure", 107},         {"Exit Temperature", 108},  {"CdA", 126},
      {"Loss Model", 103},            {"Loss Value", 104},        {"Curve Fit Parameters", 105},
      {"Polynomial Constants", 106},  {"# Sparger Holes", 112},   {"Pipe K Factors", 113},
      {"Pipe Elevation Deltas", 114}, {"Optimization Level", 115}, {"Constraint List", 116},
      {"Cost Database", 117},
  };
  for (const auto& [label, id] : entries) boundary::AddMDSelectionItem(localList, insertLineNum, label, id);
  boundary::MarkChosenMDItems(localList, *this);
}

// ================================================================ global edit grid

void CJctSpray::FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) {
  AdjustJctElevationRows(geGrid);
  AddEditGridHeaderRow(geGrid, "Loss Model", 0, 0);
  if (LossTypeValue == 0) AddEditGridRow(geGrid, "Constant Loss Type", "Cd = " + JctNumText(LossValueData), 0, 103, {});
  if (LossTypeValue == 1)
    AddEditGridRow(geGrid, "Constant Loss Type",
                   "K Sprinkler = " + JctNumText(LossValueData) + " (" + FlowUnits + " per square root " +
                       PressureUnits + ")",
                   0, 111, {});
  if (LossTypeValue == 3) {
    AddEditGridRow(geGrid, "Variable Loss Type", GetLossCurveLabel(3, PressureType, FlowType, PressureUnits, FlowUnits),
                   0, 103, {});
    if (CurveFitType == 1 || CurveFitType == -2) {
      std::vector<float> values(curveFitConstants_, curveFitConstants_ + std::clamp<int16_t>(NumCurveFitConsts, 0, 5));
      AddEditGridRow(geGrid, "Constants", values.empty() ? std::string("Unspecified") : JctJoinNumbers(values), 0, 106,
                     {});
    } else if (CurveFitType == 2) {
      AddEditGridRow(geGrid, "Values", "X-Y Interpolated", 0, 106, {});
    }
  }
  AddEditGridRow(geGrid, "Exit Pressure/HGL", GridValueOrUnspecified(ExitPressure, ExitPressureUnits), 0, 107, {});
  AddEditGridRow(geGrid, "Exit Temperature", GridValueOrUnspecified(ExitTemperature, ExitTemperatureUnits), 0, 108, {});
  if (SprayType == 0) {
    AddEditGridRow(geGrid, "Flow Area", GridValueOrUnspecified(FlowArea, FlowAreaUnits), 0, 109, {});
  } else if (LossTypeValue == 1) {
    AddEditGridRow(geGrid, "Number of Sprinklers", IntegerToText(SpargerHoles), 0, 111, {});
  } else {
    if (IsSpecified(FlowAreaUnits)) {
      AddEditGridRow(geGrid, "Flow Area Per Hole", JctNumUnits(FlowArea, FlowAreaUnits), 0, 109, {});
    } else {
      AddEditGridRow(geGrid, "Flow Area", "Unspecified", 0, 109, {});
    }
    AddEditGridRow(geGrid, "Number of Sparger Holes", IntegerToText(SpargerHoles), 0, 109, {});
  }
  AddEditGridRow(geGrid, "CdA", GridValueOrUnspecified(restrictedArea_, TrimSpaces(restrictedAreaUnits_)), 0, 126, {});
  AddEditGridHeaderRow(geGrid, "Pipe Losses", 0, 0);
  AddEditGridRow(geGrid, "K Factor Data", "Apply New K Factor Data", 0, 110, {});
  AddEditGridRow(geGrid, "Pipe Elevation Deltas", "Apply New Pipe Elevation Deltas", 0, 114, {});
  AddEditGridHeaderRow(geGrid, "Transient Data", 0, 0);
  const auto eventName = [](int16_t parameter) {
    return parameter < 0 ? std::string("Undefined") : GetEventParameterName(parameter, false);
  };
  AddEditGridRow(geGrid, "First Event", eventName(events_[0].Parameter), 0, 124, {});
  AddEditGridRow(geGrid, "Second Event", eventName(events_[1].Parameter), 0, 125, {});
  static const char* const kStarts[] = {"Start Time", "Single Event", "Cyclic Dual Events", "Sequential Dual Events"};
  if (AbsoluteTimeValue >= 0 && AbsoluteTimeValue <= 3)
    AddEditGridRow(geGrid, "Transient Initiation", kStarts[AbsoluteTimeValue], 0, 123, {});
  const auto tableText = [&](int16_t t) {
    const CRawDataSet* table = TransientData(t);
    return table != nullptr && table->YDataVaries(1) ? "Apply New Transient Data" : "None";
  };
  AddEditGridRow(geGrid, "First Transient Data", tableText(0), 0, 118, {});
  AddEditGridRow(geGrid, "Second Transient Data", tableText(1), 0, 119, {});
  AddEditGridRow(geGrid, "Repeat Transient", repeatTransient_[0] || repeatTransient_[1] ? "Yes" : "No", 0, 122, {});
  if (TransientSpecialCondition() == 0 || TransientSpecialCondition() == 1)
    AddEditGridRow(geGrid, "Transient Special Condition",
                   TransientSpecialCondition() == 1 ? "Ignore Transient Data" : "None", 0, 121, {});
  AddEditGridHeaderRow(geGrid, "Optional", 0, 0);
  parent.FillEditGridJctCommon(geGrid, parent, false);
  if (parent.SpecialCondition() == 0 || parent.SpecialCondition() == 1)
    AddEditGridRow(geGrid, "Special Condition", parent.SpecialCondition() == 1 ? "Closed" : "None", 0, 101, {});
  AddEditGridHeaderRow(geGrid, "Optimization", 0, 0);
  AddEditGridRow(geGrid, "Optimization Level", JctOptimizationLevelName(OptimizeFlag()), 0, 115, {});
  std::string count = IntegerToText(NumConstraints());
  if (NumConstraints() == 1) count += " (" + ConstraintName(1) + ")";
  AddJctListGridRow(*this, geGrid, "# Constraints", count, 116);
}

bool CJctSpray::CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) {
  const CJctSpray* source = sourceJct.JctType == JctTypeNum::Spray ? sourceJct.JSpray() : nullptr;
  if (source == nullptr) return false;
  bool refused = false;
  CJctCommon* owner = Owner();
  const auto pairedPosition = [&](int16_t i) {
    return NumJctTypePipes == sourceJct.NumberOfPipes() ? i : int16_t{1};
  };
  for (int32_t r = 0; r < geGrid.Rows(); ++r) {
    if (!JctGridRowTicked(geGrid, r)) continue;
    const int32_t id = geGrid.RowData(r);
    switch (id) {
      case 103:
      case 106:
      case 111:
        SprayType = source->SprayType;
        LossTypeValue = source->LossTypeValue;
        LossValueData = source->LossValueData;
        PressureType = source->PressureType;
        FlowType = source->FlowType;
        PressureUnits = source->PressureUnits;
        FlowUnits = source->FlowUnits;
        MaxGraphX = source->MaxGraphX;
        FlowArea = source->FlowArea;
        FlowAreaUnits = source->FlowAreaUnits;
        if (id == 111) SpargerHoles = source->SpargerHoles;
        CurveFitType = source->CurveFitType;
        NumCurveFitConsts = std::clamp<int16_t>(source->NumCurveFitConsts, 0, 5);
        for (int16_t i = 0; i < NumCurveFitConsts; ++i) curveFitConstants_[i] = source->curveFitConstants_[i];
        if (owner != nullptr) MoveRawDataReference(*this, sourceJct.RawDataFileName, owner->RawDataFileName);
        break;
      case 107:
        ExitPressureType = source->ExitPressureType;
        ExitPressure = source->ExitPressure;
        ExitPressureUnits = source->ExitPressureUnits;
        break;
      case 108:
        ExitTemperature = source->ExitTemperature;
        ExitTemperatureUnits = source->ExitTemperatureUnits;
        break;
      case 109:
        SprayType = source->SprayType;
        FlowArea = source->FlowArea;
        FlowAreaUnits = source->FlowAreaUnits;
        SpargerHoles = source->SpargerHoles;
        break;
      case 110:
        for (int16_t i = 1; i <= NumJctTypePipes && i <= kPipeSlots; ++i) {
          kIn_[i] = source->K_In(pairedPosition(i));
          kOut_[i] = source->K_Out(pairedPosition(i));
        }
        break;
      case 114:
        for (int16_t i = 1; i <= NumJctTypePipes && i <= kPipeSlots; ++i)
          elevationDelta_[i] = source->ElevationDelta(pairedPosition(i));
        ElevationDeltaUnitsValue = source->ElevationDeltaUnitsValue;
        break;
      case 126:
        SetRestrictedArea(source->restrictedArea_);
        SetRestrictedAreaUnits(TrimSpaces(source->restrictedAreaUnits_));
        break;
      case 115: SetOptimizeFlag(source->OptimizeFlag()); break;
      case 116: {
        const int16_t action = JctListGridAction(*this);
        if (action == 0) {
          ClearConstraints();
          for (int16_t i = 1; i <= source->NumConstraints(); ++i) AddConstraint(source->ConstraintName(i));
        } else if (action == 2 || action == 4) {
          for (int16_t i = 1; i <= source->NumConstraints(); ++i) {
            int16_t at = 0;
            const bool found = FindConstraint(source->ConstraintName(i), at);
            if (action == 2 && !found) AddConstraint(source->ConstraintName(i));
            if (action == 4 && found) RemoveConstraint(source->ConstraintName(i), at);
          }
        }
        break;
      }
      case 118:
      case 119: {
        const auto t = static_cast<int16_t>(id - 118);
        const CRawDataSet* from = source->TransientData(t);
        const std::string yUnits = from != nullptr ? from->YUnits(1) : std::string();
        if (from != nullptr && (yUnits == FlowAreaUnits || yUnits == "Percent")) {
          ClearAllTransientData(t, false);
          transientData_[static_cast<size_t>(t)]->CopyMeFrom(*from);
          PctDependentValuesValue = source->PctDependentValuesValue;
        } else {
          refused = true;
          if (owner != nullptr) {
            const std::string n = IntegerToText(owner->Number());
            owner->AddStringToErrorArray("Junction J" + n + " - New transient data units (" + yUnits +
                                         ") do not match original Flow Area units (" + FlowAreaUnits + ").");
            owner->AddStringToErrorArray("  -- Set the transient data units for J" + n +
                                         " by selecting the correct Flow Area units");
            owner->AddStringToErrorArray("  -- on the Loss Model tab, or by applying changes to the J" + n +
                                         " Flow Area.");
          }
        }
        break;
      }
      case 121: SetTransientSpecialCondition(source->TransientSpecialCondition()); break;
      case 122: repeatTransient_ = source->repeatTransient_; break;
      case 123: AbsoluteTimeValue = source->AbsoluteTimeValue; break;
      case 124:
      case 125: {
        const SprayEvent& from = source->events_[static_cast<size_t>(id - 124)];
        SprayEvent& to = events_[static_cast<size_t>(id - 124)];
        to.Parameter = from.Parameter;
        to.Operator = from.Operator;
        to.Value = from.Value;
        to.ValueUnits = from.ValueUnits;
        to.FirstLocation = from.FirstLocation;
        to.FirstObject = from.FirstObject;
        to.SecondLocation = from.SecondLocation;
        to.SecondObject = from.SecondObject;
        break;
      }
      default: break;
    }
  }
  return refused;
}

// ================================================================ pop-up lines

OneBased<std::string> CJctSpray::FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) {
  const bool full = typeFlag == 2;
  std::vector<std::string> lines;
  const auto valueLine = [&](const std::string& label, float value, const std::string& units) {
    if (IsSpecified(units)) {
      lines.push_back(label + JctNumText(value) + " " + units);
    } else if (full) {
      lines.push_back(label + "Unspecified");
    }
  };
  if (parent.SpecialCondition() == 1) {
    lines.push_back("Special Condition: Closed");
  } else if (parent.SpecialCondition() == 0 && full) {
    lines.push_back("Special Condition: None");
  }
  if (LossTypeValue == 0) {
    lines.push_back("Cd= " + JctNumText(LossValueData));
  } else if (LossTypeValue == 3) {
    lines.push_back(GetVariableLossCurveLabel(3, PressureType, FlowType, PressureUnits, FlowUnits));
    if (CurveFitType == 1 || CurveFitType == -2) {
      std::vector<float> values(curveFitConstants_, curveFitConstants_ + std::clamp<int16_t>(NumCurveFitConsts, 0, 5));
      lines.push_back("Constants= " + (values.empty() ? std::string("Unspecified") : JctJoinNumbers(values)));
    } else if (CurveFitType == 2) {
      lines.push_back("Loss Data: X-Y Interpolated");
    } else {
      lines.emplace_back();
    }
  }
  valueLine("Exit Pressure/HGL= ", ExitPressure, ExitPressureUnits);
  valueLine("Exit Temperature= ", ExitTemperature, ExitTemperatureUnits);
  if (SprayType == 0) {
    valueLine("Flow Area= ", FlowArea, FlowAreaUnits);
  } else if (SprayType == 1) {
    if (IsSpecified(FlowAreaUnits)) {
      lines.push_back("Flow Area Per Hole= " + JctNumText(FlowArea) + " " + FlowAreaUnits);
    } else if (full) {
      lines.push_back("Flow Area= Unspecified");
    }
    lines.push_back("Number of Sparger Holes= " + IntegerToText(SpargerHoles));
  }
  if (full) {
    lines.push_back("K Factor Data");
    lines.push_back("Pipe Elevation Deltas");
  }
  if (IsSpecified(restrictedAreaUnits_)) {
    lines.push_back("CdA= " + JctNumText(restrictedArea_) + " " + TrimSpaces(restrictedAreaUnits_));
  } else if (full) {
    lines.push_back("CdA= Unspecified");
  }
  AddJctOptimizationLinesTo(lines);
  std::string count = "# Constraints= " + IntegerToText(NumConstraints());
  if (NumConstraints() == 1) count += " (" + ConstraintName(1) + ")";
  lines.push_back(count);
  OneBased<std::string> result(std::max<size_t>(10, lines.size()));
  for (size_t i = 0; i < lines.size(); ++i) result[i + 1] = lines[i];
  NumJctTypePopUpLines = static_cast<int16_t>(lines.size());
  return result;
}

void CJctSpray::AddJctOptimizationLinesTo(std::vector<std::string>& lines) const {
  const int16_t level = OptimizeFlag();
  lines.push_back("Optimization Level= " + JctOptimizationLevelName(level));
  if (level == 5 || level == 3 || level == 2) lines.push_back("Cost Database= " + JctCostDBDesc);
}

}  // namespace korvi
