// Model Data columns of the venturi.

#include <string>
#include <vector>

#include "model/junctions/boundary/boundary_texts.h"
#include "model/junctions/restrictions/jct_venturi.h"
#include "model/junctions/restrictions/restriction_views.h"

namespace korvi {

namespace rv = restriction_views;
using boundary::AppendMDCell;
using boundary::AppendMDValueWithUnits;
using boundary::NumberText;
using boundary::WriteMDHeaderColumn;

std::vector<int16_t> CJctVenturi::DefaultMDParams() const { return {106, 102, 103, 104, 105}; }

void CJctVenturi::LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const {
  switch (paramNum) {
    case 106: rv::ValueWithUnitsHeader(localGrid, gridCol, "Flow Area"); break;
    case 107: rv::ValueWithUnitsHeader(localGrid, gridCol, "CdA"); break;
    case 102: WriteMDHeaderColumn(localGrid, gridCol, "Loss\r\nModel", boundary::kAlignRight); break;
    case 103: WriteMDHeaderColumn(localGrid, gridCol, "Loss\r\nValue", boundary::kAlignRight); break;
    case 104: rv::CurveVariableHeader(localGrid, gridCol); break;
    case 105: rv::ConstantsHeader(localGrid, gridCol); break;
    case 108: rv::BaseAreaHeader(localGrid, gridCol); break;
    case 109: rv::OptimizationHeader(localGrid, gridCol); break;
    case 110: rv::ConstraintsHeader(localGrid, gridCol); break;
    case 112: rv::CostDatabaseHeader(localGrid, gridCol); break;
    default: break;
  }
}

void CJctVenturi::FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                                    std::string& clipString) const {
  (void)parentObj, (void)localGrid;
  const bool curve = lossType_ == 2 || lossType_ == 3;
  switch (paramNum) {
    case 106: AppendMDValueWithUnits(clipString, FlowArea, FlowAreaUnits); break;
    case 107: AppendMDValueWithUnits(clipString, RestrictedArea(), RestrictedAreaUnits()); break;
    case 102: {
      const char* text = lossType_ == 0   ? (mvarUserLossValue > 0.0f ? "Cd Constant" : "")
                         : lossType_ == 1 ? "K Constant"
                         : lossType_ == 2 ? "K Variable"
                         : lossType_ == 3 ? "Resistance Curve"
                                          : "";
      AppendMDCell(clipString, text);
      break;
    }
    case 103:
      if (lossType_ == 0) {
        AppendMDCell(clipString, mvarUserLossValue > 0.0f ? NumberText(mvarUserLossValue) : std::string());
      } else if (lossType_ == 1) {
        AppendMDCell(clipString, NumberText(mvarUserLossValue));
      } else {
        AppendMDCell(clipString, curve ? "Variable" : "");
      }
      break;
    case 104:
      rv::CurveVariableCells(clipString, curve, lossType_, FlowType, FlowUnits, PressureType, PressureUnits);
      break;
    case 105: rv::ConstantsCells(clipString, curve, CurveFitType, NumCurveFitConsts, curveFitConstants_); break;
    case 108: rv::BaseAreaCells(clipString, baseAreaType_, baseAreaValue_, baseAreaUnits_); break;
    case 109: AppendMDCell(clipString, boundary::OptimizationLevelText(OptimizeFlag())); break;
    case 110: AppendMDCell(clipString, rv::ConstraintListText(*this)); break;
    case 112: AppendMDCell(clipString, JctCostDBDesc); break;
    default: break;
  }
}

void CJctVenturi::FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const {
  const std::pair<const char*, int16_t> entries[] = {
      {"Flow Area", 106},        {"CdA", 107},
      {"Loss Model", 102},       {"Loss Value", 103},
      {"Base Area", 108},        {"Curve Fit Parameters", 104},
      {"Polynomial Constants", 105}, {"Optimization Level", 109},
      {"Constraint List", 110},  {"Cost Database", 112},
  };
  for (const auto& [label, id] : entries) boundary::AddMDSelectionItem(localList, insertLineNum, label, id);
  boundary::MarkChosenMDItems(localList, *this);
}

}  // namespace korvi
