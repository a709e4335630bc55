// Model Data columns of the orifice and the screen.

#include <string>

#include "common/text/not_specified.h"
#include "model/junctions/compressor/type_md_columns.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/restrictions/jct_orifice.h"
#include "model/junctions/restrictions/jct_restriction.h"
#include "platform/grid.h"

namespace korvi {

namespace {
constexpr int L = gridalign::LeftBottom;
constexpr int R = gridalign::RightBottom;
constexpr int C = gridalign::CenterBottom;
}  // namespace

void CJctRestriction::FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const {
  if (TypeNumber() == JctTypeNum::Orifice) {
    InsertMDChoiceItems(*this, localList, insertLineNum,
                        {{"Orifice Type", 106},
                         {"Flow Area", 108},
                         {"R/D", 107},
                         {"CdA", 109},
                         {"Loss Model", 102},
                         {"Loss Value", 103},
                         {"Base Area", 110},
                         {"Curve Fit Parameters", 104},
                         {"Polynomial Constants", 105},
                         {"Optimization Level", 111},
                         {"Constraint List", 112},
                         {"Cost Database", 114},
                         {"Exit Orifice", 115},
                         {"Exit Pressure", 116},
                         {"Exit Temperature", 117}});
  } else {
    InsertMDChoiceItems(*this, localList, insertLineNum,
                        {{"Screen Type", 106},
                         {"Flow Area", 108},
                         {"R/D", 107},
                         {"CdA", 109},
                         {"Loss Model", 102},
                         {"Loss Value", 103},
                         {"Base Area", 110},
                         {"Curve Fit Parameters", 104},
                         {"Polynomial Constants", 105},
                         {"Optimization Level", 111},
                         {"Constraint List", 112},
                         {"Cost Database", 114}});
  }
}

void CJctRestriction::LoadJctTypeMDHeader(Grid& g, int16_t& col, int16_t paramNum) const {
  const bool orifice = TypeNumber() == JctTypeNum::Orifice;
  switch (paramNum) {
    case 106: WriteMDHeaderColumns(g, col, {{orifice ? "Orifice\r\nType" : "Screen\r\nType", L}}); break;
    case 108:
      if (orifice)
        WriteMDHeaderColumns(g, col, {{"Flow Area\r\nType", L}, {"Dimension", R}, {"Dimension\r\nUnits", L}});
      else
        WriteMDHeaderColumns(g, col, {{"Flow\r\nArea", R}, {"Flow Area\r\nUnits", L}});
      break;
    case 107: WriteMDHeaderColumns(g, col, {{"R/D", R}}); break;
    case 109: WriteMDHeaderColumns(g, col, {{"CdA", R}, {"CdA\r\nUnits", L}}); break;
    case 102: WriteMDHeaderColumns(g, col, {{"Loss\r\nModel", L}}); break;
    case 103: WriteMDHeaderColumns(g, col, {{"Loss\r\nValue", R}}); break;
    case 104:
      WriteMDHeaderColumns(g, col,
                           {{"Independent\r\nVariable", R},
                            {"Ind. Variable\r\nUnits", R},
                            {"Dependent\r\nVariable", R},
                            {"Dep. Variable\r\nUnits", R}});
      break;
    case 105:
      WriteMDHeaderColumns(g, col,
                           {{"Loss\r\nConstant a", R},
                            {"Loss\r\nConstant b", R},
                            {"Loss\r\nConstant c", R},
                            {"Loss\r\nConstant d", R},
                            {"Loss\r\nConstant e", R}});
      break;
    case 110: WriteMDHeaderColumns(g, col, {{"Base Area", R}, {"Base Area\r\nUnits", L}}); break;
    case 111: WriteMDHeaderColumns(g, col, {{"Optimization\r\nLevel", C}}); break;
    case 112: WriteMDHeaderColumns(g, col, {{"Constraints", L}}); break;
    case 114: WriteMDHeaderColumns(g, col, {{"Jct. Cost\r\nDatabase", L}}); break;
    case 115:
      if (orifice) WriteMDHeaderColumns(g, col, {{"Exit\r\nOrifice", C}});
      break;
    case 116:
      if (orifice) WriteMDHeaderColumns(g, col, {{"Exit\r\nPressure", R}, {"Exit\r\nPressure Units", L}});
      break;
    case 117:
      if (orifice) WriteMDHeaderColumns(g, col, {{"Exit\r\nTemperature", R}, {"Exit\r\nTemperature Units", L}});
      break;
    default: break;
  }
}

void CJctRestriction::FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                                        std::string& clipString) const {
  (void)parentObj, (void)localGrid;
  const CJctOrifice* orifice = dynamic_cast<const CJctOrifice*>(this);
  auto cell = [&clipString](const std::string& text) { clipString += "\t" + text; };
  auto cells = [&cell](int n) {
    for (int i = 0; i < n; ++i) cell("");
  };
  auto valueAndUnits = [&](bool specified, float value, const std::string& units) {
    if (specified) {
      cell(MDNumber(value));
      cell(TrimSpaces(units));
    } else {
      cells(2);
    }
  };
  switch (paramNum) {
    case 106: cell(KindText()); break;
    case 108:
      if (orifice != nullptr) {
        if (IsSpecified(flowAreaUnits_)) {
          cell(orifice->FlowAreaType() != 0 ? "Diameter" : "Area");
          cell(MDNumber(flowArea_));
          cell(TrimSpaces(flowAreaUnits_));
        } else {
          cells(3);
        }
      } else {
        valueAndUnits(IsSpecified(flowAreaUnits_), flowArea_, flowAreaUnits_);
      }
      break;
    case 107: cell(R_D > 0.0f ? MDNumber(R_D) : ""); break;
    case 109: valueAndUnits(IsSpecified(restrictedAreaUnits_), restrictedArea_, restrictedAreaUnits_); break;
    case 102:
      switch (lossType_) {
        case 0: cell(orifice != nullptr && mvarUserLossValue > 0.0f ? "Cd Constant" : ""); break;
        case 1: cell("K Constant"); break;
        case 2: cell("K Variable"); break;
        case 3: cell("Resistance Curve"); break;
        default: cell(""); break;
      }
      break;
    case 103:
      if (lossType_ == 0)
        cell(mvarUserLossValue > 0.0f ? MDNumber(mvarUserLossValue) : "");
      else if (lossType_ == 1)
        cell(MDNumber(mvarUserLossValue));
      else if (lossType_ == 2 || lossType_ == 3)
        cell("Variable");
      else
        cell("");
      break;
    case 104:
      if (lossType_ == 2 || lossType_ == 3) {
        switch (FlowType) {
          case 0:
            cell("Vol. Flow Rate");
            cell(TrimSpaces(FlowUnits));
            break;
          case 1:
            cell("Mass Flow Rate");
            cell(TrimSpaces(FlowUnits));
            break;
          case 2:
            cell("Velocity");
            cell(TrimSpaces(FlowUnits));
            break;
          case 3:
            cell("Reynolds No.");
            cell("None");
            break;
          default: cells(2); break;
        }
        if (lossType_ == 2) {
          cell("K");
          cell("None");
        } else {
          cell(PressureType != 0 ? "Pressure Loss" : "Head Loss");
          cell(TrimSpaces(PressureUnits));
        }
      } else {
        cells(4);
      }
      break;
    case 105:
      if ((lossType_ == 2 || lossType_ == 3) && (CurveFitType == 1 || CurveFitType == -2)) {
        for (int16_t k = 0; k <= 4; ++k) cell(k < NumCurveFitConsts ? MDNumber(constants_[k]) : "0");
      } else if ((lossType_ == 2 || lossType_ == 3) && CurveFitType == 2) {
        for (int k = 0; k < 5; ++k) cell("XY-Data");
      } else {
        cells(5);
      }
      break;
    case 110:
      switch (baseAreaType_) {
        case 2:
        case 3: valueAndUnits(true, baseAreaValue_, baseAreaUnits_); break;
        case 0:
          cell("Upstream Pipe");
          cell("");
          break;
        case 1:
          cell("Downstream Pipe");
          cell("");
          break;
        case 4:
          cell("Upstream Pipe Reduced");
          cell("");
          break;
        case 5:
          cell("Downstream Pipe Reduced");
          cell("");
          break;
        default: cells(2); break;
      }
      break;
    case 111: {
      const int16_t f = OptimizeFlag();
      cell(f == 5 ? "Optimized" : f == 3 ? "Cost in Objective" : f == 2 ? "Cost Report Only" : "None");
      break;
    }
    case 112: {
      std::string names;
      for (int16_t i = 1; i <= NumConstraints(); ++i) names += (i > 1 ? ", " : "") + ConstraintName(i);
      cell(NumConstraints() == 0 ? "None" : names);
      break;
    }
    case 114: cell(JctCostDBDesc); break;
    case 115:
      if (orifice != nullptr) cell(orifice->ExitType() ? "Yes" : "No");
      break;
    case 116:
      if (orifice != nullptr)
        valueAndUnits(IsSpecified(orifice->BackPressureUnits), orifice->BackPressure, orifice->BackPressureUnits);
      break;
    case 117:
      if (orifice != nullptr)
        valueAndUnits(IsSpecified(orifice->BackTemperatureUnits), orifice->BackTemperature,
                      orifice->BackTemperatureUnits);
      break;
    default: break;
  }
}

}  // namespace korvi
