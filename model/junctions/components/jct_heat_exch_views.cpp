// Model Data columns and global edit grid rows of the heat exchanger.

#include <algorithm>
#include <string>
#include <vector>

#include "common/controls/edit_grid_rows.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "model/junctions/boundary/boundary_texts.h"
#include "model/junctions/components/jct_heat_exch.h"
#include "model/junctions/fittings/jct_type_text.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/restrictions/restriction_loss_grid.h"
#include "model/junctions/restrictions/restriction_views.h"
#include "model/pipe_library/pipe_names.h"
#include "platform/grid.h"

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

// ================================================================ global edit grid

void CJctHeatExch::FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) {
  AdjustJctElevationRows(geGrid);
  AddLossGridRows(geGrid, false, 117, true);
  AddBaseAreaGridRow(geGrid, 115);
  if (lossType_ == 4) {
    AddEditGridRow(geGrid, "Tube Material", IsSpecified(TubeMaterial) ? TubeMaterial : "Unspecified", 0, 119, {});
    if (IsSpecified(TubeSize)) AddEditGridRow(geGrid, "Tube Nominal Size", TubeSize, 0, 119, {});
    if (IsSpecified(TubeType)) AddEditGridRow(geGrid, "Tube Material Type", TubeType, 0, 119, {});
    AddEditGridRow(geGrid, "Friction Data Set", IsSpecified(RoughnessDB) ? RoughnessDB : "Unspecified", 0, 120, {});
    switch (RoughnessType) {
      case 0:
      case 10: AddEditGridRow(geGrid, "Roughness", GridValueOrUnspecified(Roughness, RoughnessUnits), 0, 120, {}); break;
      case 1: AddEditGridRow(geGrid, "Roughness (e/D)", JctNumText(Roughness) + " (Relative)", 0, 120, {}); break;
      case 2: AddEditGridRow(geGrid, "Roughness", "Hydraulically Smooth", 0, 120, {}); break;
      case 3: AddEditGridRow(geGrid, "C Hazen Williams", JctNumText(Roughness), 0, 120, {}); break;
      case 4: AddEditGridRow(geGrid, "Friction Factor", JctNumText(Roughness), 0, 120, {}); break;
      case 5:
      case 6: AddEditGridRow(geGrid, "Roughness", GetFrictionModelName(RoughnessType), 0, 120, {}); break;
      case 7: AddEditGridRow(geGrid, "Roughness", "Frictionless", 0, 120, {}); break;
      default: break;
    }
    AddEditGridRow(geGrid, "Scaling Factor", JctNumText(ScaleFactor) + "%", 0, 121, {});
    AddEditGridRow(geGrid, "Total Number of Tubes", IntegerToText(TotalNumTubes), 0, 122, {});
    AddEditGridRow(geGrid, "Number of Tube Passes", IntegerToText(NumPasses), 0, 123, {});
    AddEditGridRow(geGrid, "Percent Blocked Tubes", JctNumText(PctBlockedTubes), 0, 124, {});
    AddEditGridRow(geGrid, "Tube Length", GridValueOrUnspecified(TubeLengthPerPass, TubeLengthUnits), 0, 125, {});
    AddEditGridRow(geGrid, "Tube Fittings & Losses", JctNumText(AdditionalLossFactor), 0, 126, {});
  }
  AddEditGridHeaderRow(geGrid, "Thermal Data", 0, 0);
  AddEditGridRow(geGrid, "Heat Exchanger Type", GetHexConfigurationName(HexType), 0, 106, {});
  const std::string heatValue = GridValueOrUnspecified(HeatRate, HeatRateUnits);
  if (HexType == 0) AddEditGridRow(geGrid, "Heat Rate", heatValue, 0, 107, {});
  if (HexType == 7 || HexType == 8) AddEditGridRow(geGrid, "Discharge Temperature", heatValue, 0, 108, {});
  if (HexType == 10) AddEditGridRow(geGrid, "Temperature Rise", heatValue, 0, 127, {});
  if (HexType == 11) AddEditGridRow(geGrid, "Enthalpy Rise", heatValue, 0, 128, {});
  if (HexType == 12)
    AddEditGridRow(geGrid, "Heat Rate Variable",
                   IsSpecified(HeatRateCurveUnits) ? "Apply New Heat Rate Data" : "Unspecified", 0, 129, {});
  if (IsSecondaryFluidHexType(HexType)) {
    AddEditGridRow(geGrid, "Heat Transfer Area", GridValueOrUnspecified(SecondArea, SecondAreaUnits), 0, 112, {});
    AddEditGridRow(geGrid, "Overall Heat Transfer Coef.",
                   GridValueOrUnspecified(SecondConvCoefficient, SecondConvCoefficientUnits), 0, 113, {});
    AddEditGridRow(geGrid, "Secondary Fluid Flow Rate", GridValueOrUnspecified(SecondFlowRate, SecondFlowRateUnits),
                   0, 109, {});
    AddEditGridRow(geGrid, "Secondary Fluid Specific Heat",
                   GridValueOrUnspecified(SecondSpecificHeat, SecondSpecificHeatUnits), 0, 110, {});
    AddEditGridRow(geGrid, "Secondary Fluid Inlet Temp.",
                   GridValueOrUnspecified(SecondInletTemp, SecondInletTempUnits), 0, 111, {});
  }
  AddEditGridHeaderRow(geGrid, "Optional", 0, 0);
  parent.FillEditGridJctCommon(geGrid, parent, false);
  if (parent.SpecialCondition() == 0) AddEditGridRow(geGrid, "Special Condition", "None", 0, 101, {});
  if (parent.SpecialCondition() == 2) AddEditGridRow(geGrid, "Special Condition", "No Heat Transfer", 0, 101, {});
  AddEditGridRow(geGrid, "Design Factor Heat Transfer", JctNumText(DesignFactorHeatTransfer), 0, 114, {});
  AddOptimizationGridRows(geGrid, 116, 0);
}

bool CJctHeatExch::CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) {
  const CJctHeatExch* source = sourceJct.JctType == JctTypeNum::HeatExch ? sourceJct.JHeatExch() : nullptr;
  BulkAreaUpdate bulk(*this);
  const auto takeModelUnlessSecondary = [&] {
    if (!IsSecondaryFluidHexType(HexType)) HexType = source->HexType;
  };
  for (int32_t r = 0; source != nullptr && r < geGrid.Rows(); ++r) {
    if (!JctGridRowTicked(geGrid, r)) continue;
    switch (geGrid.RowData(r)) {
      case 102:
      case 105: CopyLossModelFromGrid(*source, sourceJct); break;
      case 117: CopyMultipliersFrom(*source); break;
      case 115: CopyBaseAreaFrom(*source); break;
      case 119:
        TubeMaterial = source->TubeMaterial;
        TubeSize = source->TubeSize;
        TubeType = source->TubeType;
        TubeID = source->TubeID;
        TubeIDUnits = source->TubeIDUnits;
        break;
      case 120:
        RoughnessDB = source->RoughnessDB;
        RoughnessType = source->RoughnessType;
        Roughness = source->Roughness;
        RoughnessUnits = source->RoughnessUnits;
        break;
      case 121: ScaleFactor = source->ScaleFactor; break;
      case 122: TotalNumTubes = source->TotalNumTubes; break;
      case 123: NumPasses = source->NumPasses; break;
      case 124: PctBlockedTubes = source->PctBlockedTubes; break;
      case 125:
        TubeLengthPerPass = source->TubeLengthPerPass;
        TubeLengthUnits = source->TubeLengthUnits;
        break;
      case 126: AdditionalLossFactor = source->AdditionalLossFactor; break;
      case 106: HexType = source->HexType; break;
      case 107:
      case 108:
      case 127:
      case 128:
        HeatRate = source->HeatRate;
        HeatRateUnits = source->HeatRateUnits;
        HexType = source->HexType;
        break;
      case 129:
        HeatRateCurveUnits = source->HeatRateCurveUnits;
        HeatRateFlowType = source->HeatRateFlowType;
        HeatRateFlowUnits = source->HeatRateFlowUnits;
        HeatRateMaxGraphX = source->HeatRateMaxGraphX;
        HeatRateCurveFitType = source->HeatRateCurveFitType;
        NumHeatRateCurveFitConsts = std::clamp<int16_t>(source->NumHeatRateCurveFitConsts, 0, 5);
        for (int16_t i = 0; i < NumHeatRateCurveFitConsts; ++i)
          SetHeatRateCurveFitConstant(i, source->HeatRateCurveFitConstant(i));
        MoveRawDataReference(*this, source->HeatRateRawDataFileName, HeatRateRawDataFileName);
        break;
      case 109:
        SecondFlowRate = source->SecondFlowRate;
        SecondFlowRateUnits = source->SecondFlowRateUnits;
        takeModelUnlessSecondary();
        break;
      case 110:
        SecondSpecificHeat = source->SecondSpecificHeat;
        SecondSpecificHeatUnits = source->SecondSpecificHeatUnits;
        takeModelUnlessSecondary();
        break;
      case 111:
        SecondInletTemp = source->SecondInletTemp;
        SecondInletTempUnits = source->SecondInletTempUnits;
        takeModelUnlessSecondary();
        break;
      case 112:
        SecondArea = source->SecondArea;
        SecondAreaUnits = source->SecondAreaUnits;
        takeModelUnlessSecondary();
        break;
      case 113:
        SecondConvCoefficient = source->SecondConvCoefficient;
        SecondConvCoefficientUnits = source->SecondConvCoefficientUnits;
        takeModelUnlessSecondary();
        break;
      case 114: DesignFactorHeatTransfer = source->DesignFactorHeatTransfer; break;
      case 116: SetOptimizeFlag(source->OptimizeFlag()); break;
      default: break;
    }
  }
  if (lossType_ == 0) {
    lossType_ = 1;
    SetLossValueUser(-1.0f);
  }
  bulk.Finish(true);
  return false;
}

}  // namespace korvi
