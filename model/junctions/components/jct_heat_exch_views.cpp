// Model Data columns of the heat exchanger.

#include <string>
#include <vector>

#include "model/junctions/boundary/boundary_texts.h"
#include "model/junctions/components/jct_heat_exch.h"
#include "model/junctions/restrictions/restriction_views.h"

namespace korvi {

namespace rv = restriction_views;
using boundary::AppendMDCell;
using boundary::AppendMDValueWithUnits;
using boundary::WriteMDHeaderColumn;

std::vector<int16_t> CJctHeatExch::DefaultMDParams() const { return {101, 106, 102, 103, 104, 105}; }

void CJctHeatExch::LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const {
  switch (paramNum) {
    case 106: WriteMDHeaderColumn(localGrid, gridCol, "Type", boundary::kAlignLeft); break;
    case 102: WriteMDHeaderColumn(localGrid, gridCol, "Loss\r\nModel", boundary::kAlignLeft); break;
    case 103: WriteMDHeaderColumn(localGrid, gridCol, "Loss\r\nValue", boundary::kAlignRight); break;
    case 104: rv::CurveVariableHeader(localGrid, gridCol); break;
    case 105: rv::ConstantsHeader(localGrid, gridCol); break;
    case 115: rv::BaseAreaHeader(localGrid, gridCol); break;
    case 107: rv::ValueWithUnitsHeader(localGrid, gridCol, "Heat Rate"); break;
    case 108: rv::ValueWithUnitsHeader(localGrid, gridCol, "Discharge Temperature"); break;
    case 129: WriteMDHeaderColumn(localGrid, gridCol, "Heat Rate\r\nVariable", boundary::kAlignRight); break;
    case 127: rv::ValueWithUnitsHeader(localGrid, gridCol, "Temperature Rise"); break;
    case 128: rv::ValueWithUnitsHeader(localGrid, gridCol, "Enthalpy Rise"); break;
    case 112:
      WriteMDHeaderColumn(localGrid, gridCol, "Heat Transfer\r\nArea", boundary::kAlignRight);
      WriteMDHeaderColumn(localGrid, gridCol, "Heat Transfer\r\nArea Units", boundary::kAlignLeft);
      break;
    case 113: rv::ValueWithUnitsHeader(localGrid, gridCol, "Overall U"); break;
    case 109: rv::ValueWithUnitsHeader(localGrid, gridCol, "2nd Flow Rate"); break;
    case 111: rv::ValueWithUnitsHeader(localGrid, gridCol, "2nd Inlet Temp"); break;
    case 110: rv::ValueWithUnitsHeader(localGrid, gridCol, "2nd Specific Heat"); break;
    case 114: WriteMDHeaderColumn(localGrid, gridCol, "Design Factor\r\nHeat Transfer", boundary::kAlignRight); break;
    case 116: rv::OptimizationHeader(localGrid, gridCol); break;
    case 118: rv::CostDatabaseHeader(localGrid, gridCol); break;
    default: break;
  }
}

void CJctHeatExch::FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                                     std::string& clipString) const {
  (void)parentObj, (void)localGrid;
  const bool curve = lossType_ == 2 || lossType_ == 3;
  switch (paramNum) {
    case 106: AppendMDCell(clipString, GetHexConfigurationName(HexType)); break;
    case 102:
      AppendMDCell(clipString, lossType_ == 1 ? "K Constant"
                               : lossType_ == 2 ? "K Variable"
                               : lossType_ == 3 ? "Resistance Curve"
                               : lossType_ == 4 ? "Tube Configuration"
                                                : "");
      break;
    case 103:
      AppendMDCell(clipString, lossType_ == 1                    ? boundary::NumberText(mvarUserLossValue)
                               : lossType_ >= 2 && lossType_ <= 4 ? std::string("Variable")
                                                                  : std::string());
      break;
    case 104:
      rv::CurveVariableCells(clipString, curve, lossType_, FlowType, FlowUnits, PressureType, PressureUnits);
      break;
    case 105: rv::ConstantsCells(clipString, curve, CurveFitType, NumCurveFitConsts, curveFitConstants_); break;
    case 115: rv::BaseAreaCells(clipString, baseAreaType_, baseAreaValue_, baseAreaUnits_); break;
    case 107:
    case 108:
    case 127:
    case 128: AppendMDValueWithUnits(clipString, HeatRate, HeatRateUnits); break;
    case 129: AppendMDCell(clipString, ""); break;
    case 112: AppendMDValueWithUnits(clipString, SecondArea, SecondAreaUnits); break;
    case 113: AppendMDValueWithUnits(clipString, SecondConvCoefficient, SecondConvCoefficientUnits); break;
    case 109: AppendMDValueWithUnits(clipString, SecondFlowRate, SecondFlowRateUnits); break;
    case 111: AppendMDValueWithUnits(clipString, SecondInletTemp, SecondInletTempUnits); break;
    case 110: AppendMDValueWithUnits(clipString, SecondSpecificHeat, SecondSpecificHeatUnits); break;
    case 114: AppendMDCell(clipString, boundary::NumberText(DesignFactorHeatTransfer)); break;
    case 116: AppendMDCell(clipString, boundary::OptimizationLevelText(OptimizeFlag())); break;
    case 118: AppendMDCell(clipString, JctCostDBDesc); break;
    default: break;
  }
}

void CJctHeatExch::FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const {
  const std::pair<const char*, int16_t> entries[] = {
      {"Special Condition", 101},
      {"Heat Exchanger Type", 106},
      {"Loss Model", 102},
      {"Loss Value", 103},
      {"Base Area", 115},
      {"Curve Fit Parameters", 104},
      {"Polynomial Constants", 105},
      {"Heat Rate", 107},
      {"Discharge Temperature", 108},
      {"Heat Rate Variable", 129},
      {"Temperature Rise", 127},
      {"Enthalpy Rise", 128},
      {"Heat Transfer Area", 112},
      {"Overall U", 113},
      {"2nd Flow Rate", 109},
      {"2nd Inlet Temperature", 111},
      {"2nd Specific Heat", 110},
      {"Design Factor Heat Transfer", 114},
      {"Optimization Level", 116},
      {"Cost Database", 118},
  };
  for (const auto& [label, id] : entries) boundary::AddMDSelectionItem(localList, insertLineNum, label, id);
  boundary::MarkChosenMDItems(localList, *this);
}

}  // namespace korvi
