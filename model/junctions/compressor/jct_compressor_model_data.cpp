// The compressor or fan junction type: its Model Data columns.

#include <string>

#include "common/rawdata/raw_data_set.h"
#include "common/text/not_specified.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/compressor/type_md_columns.h"
#include "model/junctions/jct_common.h"
#include "platform/grid.h"

namespace korvi {

namespace {
constexpr int L = gridalign::LeftBottom;
constexpr int R = gridalign::RightBottom;
constexpr int C = gridalign::CenterBottom;
}  // namespace

std::vector<int16_t> CJctCompressor::DefaultMDParams() const {
  return {101, 102, 105, 103, 118, 119, 123, 151, 106, 107, 124, 115, 116, 117};
}

void CJctCompressor::FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const {
  InsertMDChoiceItems(*this, localList, insertLineNum,
                      {{"Special Condition", 101},
                       {"Comp./Fan Type", 102},
                       {"Design Flow", 105},
                       {"Current Configuration", 103},
                       {"Curve Fit Parameters", 118},
                       {"Comp./Fan Curve Constants", 119},
                       {"Efficiency Curve Constants", 121},
                       {"Added Pressure Type", 151},
                       {"Runout Flow", 123},
                       {"Speed", 106},
                       {"Control Discharge", 152},
                       {"Compressor/Fan Control Type", 107},
                       {"Compression Process", 124},
                       {"Compressor/Fan Curve Density", 114},
                       {"Nominal Efficiency", 128},
                       {"Optimization Level", 115},
                       {"Constraint List", 117}});
}

void CJctCompressor::LoadJctTypeMDHeader(Grid& g, int16_t& col, int16_t paramNum) const {
  switch (paramNum) {
    case 102: WriteMDHeaderColumns(g, col, {{"Pump\r\nType", L}}); break;
    case 105: WriteMDHeaderColumns(g, col, {{"Design Flow\r\nRate", R}, {"Design Flow\r\nRate Units", L}}); break;
    case 103: WriteMDHeaderColumns(g, col, {{"Current\r\nConfiguration", L}}); break;
    case 118:
      WriteMDHeaderColumns(g, col,
                           {{"Independent\r\nVariable", R},
                            {"Ind. Variable\r\nUnits", R},
                            {"Dependent\r\nVariable", R},
                            {"Dep. Variable\r\nUnits", R}});
      break;
    case 119:
      WriteMDHeaderColumns(g, col,
                           {{"Comp./Fan Curve\r\nConstant a", R},
                            {"Comp./Fan Curve\r\nConstant b", R},
                            {"Comp./Fan Curve\r\nConstant c", R},
                            {"Comp./Fan Curve\r\nConstant d", R},
                            {"Comp./Fan Curve\r\nConstant e", R}});
      break;
    case 121:
      WriteMDHeaderColumns(g, col,
                           {{"Efficiency Curve\r\nConstant a", R},
                            {"Efficiency Curve\r\nConstant b", R},
                            {"Efficiency Curve\r\nConstant c", R},
                            {"Efficiency Curve\r\nConstant d", R},
                            {"Efficiency Curve\r\nConstant e", R}});
      break;
    case 151: WriteMDHeaderColumns(g, col, {{"Added Press.\r\nType", L}}); break;
    case 123: WriteMDHeaderColumns(g, col, {{"Runout Flow\r\nRate", R}, {"Runout Flow\r\nRate Units", L}}); break;
    case 106: WriteMDHeaderColumns(g, col, {{"Speed", R}}); break;
    case 152:
      WriteMDHeaderColumns(g, col,
                           {{"Control\r\nDischarge", R}, {"Control\r\nDischarge Units", L}, {"Control\r\nType", L}});
      break;
    case 107: WriteMDHeaderColumns(g, col, {{"Control When\r\nExceeded Only", C}}); break;
    case 124: WriteMDHeaderColumns(g, col, {{"Compression\r\nProcess", R}}); break;
    case 114:
      WriteMDHeaderColumns(g, col, {{"Comp./Fan\r\nCurve Density", R}, {"Comp./Fan\r\nCurve Den. Units", L}});
      break;
    case 128: WriteMDHeaderColumns(g, col, {{"Nominal\r\nEfficiency", R}, {"Nominal\r\nEff. Units", L}}); break;
    case 115: WriteMDHeaderColumns(g, col, {{"Optimization\r\nLevel", C}}); break;
    case 117: WriteMDHeaderColumns(g, col, {{"Constraints", L}}); break;
    case 116: WriteMDHeaderColumns(g, col, {{"Pump\r\nList", L}}); break;
    case 112: WriteMDHeaderColumns(g, col, {{"Shaft\r\nSize", R}, {"Shaft\r\nSize Units", L}}); break;
    case 113:
      WriteMDHeaderColumns(g, col,
                           {{"Max Impeller\r\nDiameter", R},
                            {"Min Impeller\r\nDiameter", R},
                            {"Max/Min Impeller\r\nDiameter Units", L}});
      break;
    case 142: WriteMDHeaderColumns(g, col, {{"First Transient\r\nData Exists", R}}); break;
    case 143: WriteMDHeaderColumns(g, col, {{"Second Transient\r\nData Exists", R}}); break;
    case 148: WriteMDHeaderColumns(g, col, {{"First\r\nEvent", R}}); break;
    case 149: WriteMDHeaderColumns(g, col, {{"Second\r\nEvent", R}}); break;
    case 144: WriteMDHeaderColumns(g, col, {{"Absolute\r\nTransient Data", R}}); break;
    case 145: WriteMDHeaderColumns(g, col, {{"Transient\r\nSpecial Condition", R}}); break;
    case 146: WriteMDHeaderColumns(g, col, {{"Repeat\r\nTransient", R}}); break;
    case 147: WriteMDHeaderColumns(g, col, {{"Transient\r\nStart", R}}); break;
    default: break;
  }
}

void CJctCompressor::FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                                       std::string& clipString) const {
  (void)parentObj, (void)localGrid;
  auto cell = [&clipString](const std::string& text) { clipString += "\t" + text; };
  auto cells = [&cell](int n) {
    for (int i = 0; i < n; ++i) cell("");
  };
  const bool curve = compressorType_ == 0;
  const CCompressorConfiguration* cfg = curve && CurrentConfig >= 1 ? CompConfig(CurrentConfig) : nullptr;
  switch (paramNum) {
    case 102: {
      static const char* const kTypes[] = {"Pump Curve", "Vol. Flow", "Mass Flow", "Fixed Head Rise",
                                           "Fixed Pressure Rise"};
      cell(compressorType_ >= 0 && compressorType_ <= 4 ? kTypes[compressorType_] : "");
      break;
    }
    case 105:
      if (IsSpecified(designFlowHeadUnits_)) {
        cell(MDNumber(designFlowHead_));
        cell(TrimSpaces(designFlowHeadUnits_));
      } else {
        cells(2);
      }
      break;
    case 103:
      if (!curve)
        cell("N/A");
      else if (CurrentConfig < 1)
        cell("Undefined");
      else
        cell(cfg != nullptr ? cfg->ConfigName : std::string());
      break;
    case 118:
      if (curve) {
        cell(FlowType == 0 ? "Vol. Flow Rate" : FlowType == 1 ? "Mass Flow Rate" : "");
        cell(TrimSpaces(FlowUnits));
        cell(PressureType == 0 ? "Head Rise" : "Pressure Rise");
        cell(TrimSpaces(PressureUnits));
      } else {
        cells(4);
      }
      break;
    case 119:
    case 121:
      if (cfg != nullptr) {
        for (int16_t k = 0; k <= 4; ++k) {
          const bool eff = paramNum == 121;
          const int16_t n = eff ? cfg->NumEffCurveFitConsts : cfg->NumCurveFitConsts;
          cell(k < n ? MDNumber(eff ? cfg->EffCurveFitConstant(k) : cfg->CurveFitConstant(k)) : "0");
        }
      } else {
        cells(5);
      }
      break;
    case 151: cell(Stagnation != 0 ? "Static" : "Stagnation"); break;
    case 123:
      if (cfg != nullptr && IsSpecified(cfg->RunoutFlowUnits)) {
        cell(MDNumber(cfg->RunoutFlow));
        cell(cfg->RunoutFlowUnits);
      } else {
        cells(2);
      }
      break;
    case 106: cell(curve && controlType_ == 0 ? MDNumber(Speed * 100.0f) : ""); break;
    case 152:
      if (curve && IsSpecified(ControlUnits)) {
        cell(MDNumber(ControlValue));
        cell(ControlUnits);
        const bool stat = ControlPressureStagnation != 0;
        if (IsControlDischargePressureCompressor())
          cell(stat ? "Discharge Static" : "Discharge Stagnation");
        else if (IsControlSuctionPressureCompressor())
          cell(stat ? "Suction Static" : "Suction Stagnation");
        else
          cell("");
      } else {
        cells(3);
      }
      break;
    case 107:
      if (IsControlDischargePressureCompressor() || IsControlSuctionPressureCompressor())
        cell(controlIfExceeded_ == 0   ? "No"
             : controlIfExceeded_ == 1 ? "Above"
             : controlIfExceeded_ == 2 ? "Below"
                                       : "");
      else
        cell("");
      break;
    case 124: cell(ThermalPercentage > 0.0f ? MDNumber(ThermalPercentage) : "Adiabatic"); break;
    case 114:
      if (IsSpecified(BaseFanDensityUnits)) {
        cell(MDNumber(BaseFanDensity));
        cell(TrimSpaces(BaseFanDensityUnits));
      } else {
        cells(2);
      }
      break;
    case 128:
      if (IsSpecified(nominalEfficiencyUnits_)) {
        cell(MDNumber(nominalEfficiency_));
        cell(TrimSpaces(nominalEfficiencyUnits_));
      } else {
        cells(2);
      }
      break;
    case 115: {
      const int16_t f = OptimizeFlag();
      cell(f == 5 ? "Optimized" : f == 3 ? "Cost in Objective" : f == 2 ? "Cost Report Only" : "None");
      break;
    }
    case 117: {
      std::string names;
      for (int16_t i = 1; i <= NumConstraints(); ++i) names += (i > 1 ? ", " : "") + ConstraintName(i);
      cell(NumConstraints() == 0 ? "None" : names);
      break;
    }
    case 116: cell(OptimizeFlag() == 5 ? CompressorListName : "N/A"); break;
    case 112:
      if (IsSpecified(ShaftSizeUnits)) {
        cell(MDNumber(ShaftSize));
        cell(TrimSpaces(ShaftSizeUnits));
      } else {
        cells(2);
      }
      break;
    case 113:
      if (IsSpecified(MaxMinImpellerDiaUnits)) {
        cell(MDNumber(MaxImpellerDia));
        cell(MDNumber(MinImpellerDia));
        cell(TrimSpaces(MaxMinImpellerDiaUnits));
      } else {
        cells(3);
      }
      break;
    case 142:
    case 143: {
      const CRawDataSet* t = transientData_[paramNum == 142 ? 0 : 1].get();
      cell(t != nullptr && t->YDataVaries(1) ? "Yes" : "No");
      break;
    }
    case 148: cell(events_[0].Parameter >= 0 ? "Exists" : "Does Not Exist"); break;
    case 149: cell(events_[1].Parameter >= 0 ? "Exists" : "Does Not Exist"); break;
    case 144: cell(pctDependentValues_ != 0 ? "No" : "Yes"); break;
    case 145: {
      const int16_t t = TransientSpecialCondition();
      cell(t == 0 ? "None" : t == 1 ? "Ignore Transient" : "");
      break;
    }
    case 146: cell(repeatTransient_[0] ? "Yes" : "No"); break;
    case 147: cell(absoluteTime_ != 0 ? "Event" : "Start Time"); break;
    default: break;
  }
}

}  // namespace korvi
