// Model Data columns and global edit grid rows of the general component.

#include <string>
#include <vector>

#include "common/controls/edit_grid_rows.h"
#include "model/junctions/boundary/boundary_texts.h"
#include "model/junctions/components/jct_gen_comp.h"
#include "model/junctions/fittings/jct_type_text.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/restrictions/restriction_loss_grid.h"
#include "model/junctions/restrictions/restriction_views.h"
#include "platform/grid.h"

namespace korvi {

namespace rv = restriction_views;
using boundary::AppendMDCell;
using boundary::WriteMDHeaderColumn;

std::vector<int16_t> CJctGenComp::DefaultMDParams() const { return {101, 102, 103, 104, 105}; }

void CJctGenComp::LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const {
  switch (paramNum) {
    case 102: WriteMDHeaderColumn(localGrid, gridCol, "Loss\r\nModel", boundary::kAlignLeft); break;
    case 103: WriteMDHeaderColumn(localGrid, gridCol, "Loss\r\nValue", boundary::kAlignRight); break;
    case 104: rv::CurveVariableHeader(localGrid, gridCol); break;
    case 105: rv::ConstantsHeader(localGrid, gridCol); break;
    case 106: rv::ValueWithUnitsHeader(localGrid, gridCol, "CdA"); break;
    case 107: rv::BaseAreaHeader(localGrid, gridCol); break;
    case 108: rv::OptimizationHeader(localGrid, gridCol); break;
    case 109: rv::ConstraintsHeader(localGrid, gridCol); break;
    case 111: rv::CostDatabaseHeader(localGrid, gridCol); break;
    default: break;
  }
}

void CJctGenComp::FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                                    std::string& clipString) const {
  (void)parentObj, (void)localGrid;
  const bool curve = lossType_ == 2 || lossType_ == 3;
  switch (paramNum) {
    case 102:
      AppendMDCell(clipString, lossType_ == 1 ? "K Constant"
                               : lossType_ == 2 ? "K Variable"
                               : lossType_ == 3 ? "Resistance Curve"
                                                : "");
      break;
    case 103:
      AppendMDCell(clipString, lossType_ == 1 ? boundary::NumberText(mvarUserLossValue)
                               : curve          ? std::string("Variable")
                                                : std::string());
      break;
    case 104:
      rv::CurveVariableCells(clipString, curve, lossType_, FlowType, FlowUnits, PressureType, PressureUnits);
      break;
    case 105: rv::ConstantsCells(clipString, curve, CurveFitType, NumCurveFitConsts, curveFitConstants_); break;
    case 106: boundary::AppendMDValueWithUnits(clipString, RestrictedArea(), RestrictedAreaUnits()); break;
    case 107: rv::BaseAreaCells(clipString, baseAreaType_, baseAreaValue_, baseAreaUnits_); break;
    case 108: AppendMDCell(clipString, boundary::OptimizationLevelText(OptimizeFlag())); break;
    case 109: AppendMDCell(clipString, rv::ConstraintListText(*this)); break;
    case 111: AppendMDCell(clipString, JctCostDBDesc); break;
    default: break;
  }
}

void CJctGenComp::FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const {
  const std::pair<const char*, int16_t> entries[] = {
      {"Special Condition", 101}, {"Loss Model", 102},           {"Loss Value", 103},
      {"Base Area", 107},         {"CdA", 106},                  {"Curve Fit Parameters", 104},
      {"Polynomial Constants", 105}, {"Optimization Level", 108}, {"Constraint List", 109},
      {"Cost Database", 111},
  };
  for (const auto& [label, id] : entries) boundary::AddMDSelectionItem(localList, insertLineNum, label, id);
  boundary::MarkChosenMDItems(localList, *this);
}

// ================================================================ global edit grid

void CJctGenComp::FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) {
  AdjustJctElevationRows(geGrid);
  AddLossGridRows(geGrid, false, 110);
  AddBaseAreaGridRow(geGrid, 107);
  AddRestrictedAreaGridRow(geGrid, 106);
  AddEditGridHeaderRow(geGrid, "Optional", 0, 0);
  parent.FillEditGridJctCommon(geGrid, parent, false);
  if (parent.SpecialCondition() == 0 || parent.SpecialCondition() == 1)
    AddEditGridRow(geGrid, "Special Condition", parent.SpecialCondition() == 1 ? "Closed" : "None", 0, 101, {});
  AddOptimizationGridRows(geGrid, 108, 109);
}

bool CJctGenComp::CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) {
  const CJctGenComp* source = sourceJct.JctType == JctTypeNum::GenComp ? sourceJct.JGenComp() : nullptr;
  BulkAreaUpdate bulk(*this);
  for (int32_t r = 0; source != nullptr && r < geGrid.Rows(); ++r) {
    if (!JctGridRowTicked(geGrid, r)) continue;
    switch (geGrid.RowData(r)) {
      case 102:
      case 105: CopyLossModelFromGrid(*source, sourceJct); break;
      case 107: CopyBaseAreaFrom(*source); break;
      case 106: CopyRestrictedAreaFrom(*source); break;
      case 110: CopyMultipliersFrom(*source); break;
      case 108: SetOptimizeFlag(source->OptimizeFlag()); break;
      case 109: CopyConstraintsByAction(*source); break;
      default: break;
    }
  }
  if (lossType_ == 0) {
    lossType_ = 1;
    SetLossValueUser(-1.0f);
  }
  bulk.Finish(false);
  return false;
}

}  // namespace korvi
