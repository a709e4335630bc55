// Model Data columns and global edit grid rows of the venturi.

#include <string>
#include <vector>

#include "common/controls/edit_grid_rows.h"
#include "model/junctions/boundary/boundary_texts.h"
#include "model/junctions/fittings/jct_type_text.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/restrictions/jct_venturi.h"
#include "model/junctions/restrictions/restriction_loss_grid.h"
#include "model/junctions/restrictions/restriction_views.h"
#include "platform/grid.h"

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

// ================================================================ global edit grid

void CJctVenturi::FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) {
  AdjustJctElevationRows(geGrid);
  AddLossGridRows(geGrid, true, 111);
  AddEditGridRow(geGrid, "Flow Area", GridValueOrUnspecified(FlowArea, FlowAreaUnits), 0, 106, {});
  AddBaseAreaGridRow(geGrid, 108);
  AddRestrictedAreaGridRow(geGrid, 107);
  AddEditGridHeaderRow(geGrid, "Optional", 0, 0);
  parent.FillEditGridJctCommon(geGrid, parent, false);
  AddOptimizationGridRows(geGrid, 109, 110);
}

bool CJctVenturi::CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) {
  const CJctVenturi* source = sourceJct.JctType == JctTypeNum::Venturi ? sourceJct.JVenturi() : nullptr;
  BulkAreaUpdate bulk(*this);
  for (int32_t r = 0; source != nullptr && r < geGrid.Rows(); ++r) {
    if (!JctGridRowTicked(geGrid, r)) continue;
    switch (geGrid.RowData(r)) {
      case 102:
      case 105: CopyLossModelFromGrid(*source, sourceJct); break;
      case 108: CopyBaseAreaFrom(*source); break;
      case 106:
        FlowArea = source->FlowArea;
        FlowAreaUnits = source->FlowAreaUnits;
        break;
      case 107: CopyRestrictedAreaFrom(*source); break;
      case 111: CopyMultipliersFrom(*source); break;
      case 109: SetOptimizeFlag(source->OptimizeFlag()); break;
      case 110: CopyConstraintsByAction(*source); break;
      default: break;
    }
  }
  bulk.Finish(false);
  return false;
}

}  // namespace korvi
