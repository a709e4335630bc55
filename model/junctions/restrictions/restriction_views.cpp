// Model Data columns shared by the restriction-loss and component types.

#include "model/junctions/restrictions/restriction_views.h"

#include "common/text/not_specified.h"
#include "model/junctions/boundary/boundary_texts.h"
#include "model/junctions/jct_type.h"

namespace korvi::restriction_views {

using boundary::AppendMDCell;
using boundary::kAlignLeft;
using boundary::kAlignCentre;
using boundary::kAlignRight;
using boundary::WriteMDHeaderColumn;

void CurveVariableHeader(Grid& grid, int16_t& gridCol) {
  WriteMDHeaderColumn(grid, gridCol, "Independent\r\nVariable", kAlignRight);
  WriteMDHeaderColumn(grid, gridCol, "Ind. Variable\r\nUnits", kAlignRight);
  WriteMDHeaderColumn(grid, gridCol, "Dependent\r\nVariable", kAlignRight);
  WriteMDHeaderColumn(grid, gridCol, "Dep. Variable\r\nUnits", kAlignRight);
}

void CurveVariableCells(std::string& clip, bool curve, int16_t lossType, int16_t flowType,
                        const std::string& flowUnits, int16_t pressureType, const std::string& pressureUnits) {
  if (!curve) {
    for (int i = 0; i < 4; ++i) AppendMDCell(clip, "");
    return;
  }
  switch (flowType) {
    case 0: AppendMDCell(clip, "Vol. Flow Rate"); AppendMDCell(clip, TrimSpaces(flowUnits)); break;
    case 1: AppendMDCell(clip, "Mass Flow Rate"); AppendMDCell(clip, TrimSpaces(flowUnits)); break;
    case 2: AppendMDCell(clip, "Velocity"); AppendMDCell(clip, TrimSpaces(flowUnits)); break;
    case 3: AppendMDCell(clip, "Reynolds No."); AppendMDCell(clip, "None"); break;
    default: AppendMDCell(clip, ""); AppendMDCell(clip, ""); break;
  }
  if (lossType == 2) {
    AppendMDCell(clip, "K");
    AppendMDCell(clip, "None");
  } else {
    AppendMDCell(clip, pressureType != 0 ? "Pressure Loss" : "Head Loss");
    AppendMDCell(clip, TrimSpaces(pressureUnits));
  }
}

void ConstantsHeader(Grid& grid, int16_t& gridCol) {
  for (char c : std::string("abcde")) WriteMDHeaderColumn(grid, gridCol, std::string("Loss\r\nConstant ") + c, kAlignRight);
}

void ConstantsCells(std::string& clip, bool curve, int16_t curveFitType, int16_t count, const float* constants) {
  for (int16_t i = 0; i < 5; ++i) {
    if (!curve) {
      AppendMDCell(clip, "");
    } else if (curveFitType == 2) {
      AppendMDCell(clip, "XY-Data");
    } else {
      AppendMDCell(clip, i < count ? boundary::NumberText(constants[i]) : std::string("0"));
    }
  }
}

void BaseAreaHeader(Grid& grid, int16_t& gridCol) {
  WriteMDHeaderColumn(grid, gridCol, "Base Area", kAlignRight);
  WriteMDHeaderColumn(grid, gridCol, "Base Area\r\nUnits", kAlignLeft);
}

void BaseAreaCells(std::string& clip, int32_t baseAreaType, float value, const std::string& units) {
  switch (baseAreaType) {
    case 2:
    case 3:
      AppendMDCell(clip, boundary::NumberText(value));
      AppendMDCell(clip, TrimSpaces(units));
      return;
    case 0: AppendMDCell(clip, "Upstream Pipe"); break;
    case 1: AppendMDCell(clip, "Downstream Pipe"); break;
    case 4: AppendMDCell(clip, "Upstream Pipe Reduced"); break;
    case 5: AppendMDCell(clip, "Downstream Pipe Reduced"); break;
    default: AppendMDCell(clip, ""); break;
  }
  AppendMDCell(clip, "");
}

void ValueWithUnitsHeader(Grid& grid, int16_t& gridCol, const std::string& title) {
  WriteMDHeaderColumn(grid, gridCol, title, kAlignRight);
  WriteMDHeaderColumn(grid, gridCol, title + "\r\nUnits", kAlignLeft);
}

void OptimizationHeader(Grid& grid, int16_t& gridCol) {
  WriteMDHeaderColumn(grid, gridCol, "Optimization\r\nLevel", kAlignCentre);
}

void ConstraintsHeader(Grid& grid, int16_t& gridCol) { WriteMDHeaderColumn(grid, gridCol, "Constraints", kAlignLeft); }

void CostDatabaseHeader(Grid& grid, int16_t& gridCol) {
  WriteMDHeaderColumn(grid, gridCol, "Jct. Cost\r\nDatabase", kAlignLeft);
}

std::string ConstraintListText(const CJctType& type) {
  if (type.NumConstraints() <= 0) return "None";
  std::string text;
  for (int16_t i = 1; i <= type.NumConstraints(); ++i) {
    if (i > 1) text += ", ";
    text += type.ConstraintName(i);
  }
  return text;
}

}  // namespace korvi::restriction_views
