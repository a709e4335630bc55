// Model Data columns of the spray discharge.

#include <cstdlib>
#include <string>
#include <vector>

#include "common/rawdata/raw_data_set.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "model/junctions/boundary/boundary_texts.h"
#include "model/junctions/components/jct_spray.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/restrictions/restriction_views.h"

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

}  // namespace korvi
