// The compressor or fan junction type: lines of the workspace pop-up.

#include <string>
#include <vector>

#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/jct_common.h"

namespace korvi {

namespace {

std::string Num(float value) { return SingleToText(value); }

std::string OptimizationLine(int16_t flag) {
  switch (flag) {
    case 5: return "Optimization Level= Optimized";
    case 3: return "Optimization Level= Cost in Objective";
    case 2: return "Optimization Level= Cost Report Only";
    default: return "Optimization Level= None";
  }
}

}  // namespace

OneBased<std::string> CJctCompressor::FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) {
  (void)typeFlag;
  std::vector<std::string> lines;
  const std::string sep = DecimalSymbol() == "," ? ":" : ",";
  if (parent.SpecialCondition() == 1) lines.push_back("Special Condition: Off");
  const CCompressorConfiguration* cfg = CompConfig(CurrentConfig);
  if (compressorType_ == 0 && CurrentConfig >= 1 && cfg != nullptr) {
    if (NumConfigs() >= 2) {
      if (IsSpecified(cfg->ConfigName))
        lines.push_back("Current Config. = " + cfg->ConfigName);
      else if (cfg->RPM < 0.0f)
        lines.push_back("Current Config. # = " + std::to_string(CurrentConfig));
      else if (cfg->ImpellerDia < 0.0f || IsNotSpecified(cfg->ImpellerDiaUnits))
        lines.push_back("Current Config. = " + Num(cfg->RPM) + " RPM");
      else
        lines.push_back("Current Config. = " + Num(cfg->RPM) + " RPM, " + Num(cfg->ImpellerDia) + " " +
                        cfg->ImpellerDiaUnits);
    } else if (cfg->CurveFitType == 1) {
      std::string line = "Comp./Fan Constants= ";
      if (cfg->NumCurveFitConsts == 0) {
        line += "Unspecified";
      } else {
        for (int16_t i = 0; i < cfg->NumCurveFitConsts; ++i) line += (i > 0 ? sep : "") + Num(cfg->CurveFitConstant(i));
      }
      lines.push_back(line);
    } else if (cfg->CurveFitType == 2) {
      lines.push_back("Pump Data: X-Y Interpolated");
    } else {
      lines.push_back("");
    }
  }
  const std::string value = Num(designFlowHead_) + " " + designFlowHeadUnits_;
  if (compressorType_ == 0) lines.push_back(Stagnation != 0 ? "Static Pressure Rise" : "Stagnation Pressure Rise");
  if (compressorType_ == 1 || compressorType_ == 2) lines.push_back("Fixed Flow= " + value);
  if (compressorType_ == 4)
    lines.push_back((Stagnation != 0 ? "Fixed Static Pressure Rise= " : "Fixed Stagnation Pressure Rise= ") + value);
  if (compressorType_ == 3)
    lines.push_back((Stagnation != 0 ? "Fixed Static Head Rise= " : "Fixed Stagnation Head Rise= ") + value);
  if (OptimizeFlag() == 5 && compressorType_ == 0 && IsSpecified(designFlowHeadUnits_))
    lines.push_back("Design Flowrate= " + value);
  if (Speed > 0.0f && Speed != 1.0f) lines.push_back("Speed= " + Num(Speed * 100.0f) + "%");
  if (IsSpecified(ControlUnits)) {
    std::string line = "Compressor/Fan Control= " + Num(ControlValue) + " " + ControlUnits;
    const bool stat = ControlPressureStagnation != 0;
    if (IsControlDischargePressureCompressor()) line += stat ? " (Discharge Static)" : " (Discharge Stagnation)";
    if (IsControlSuctionPressureCompressor()) line += stat ? " (Suction Static)" : " (Suction Stagnation)";
    lines.push_back(line);
    if (controlIfExceeded_ == 1)
      lines.push_back("Control Type: Only if value above");
    else if (controlIfExceeded_ == 2)
      lines.push_back("Control Type: Only if value below");
    else if (controlIfExceeded_ == 0)
      lines.push_back("Control Type: Always");
  }
  if (ThermalPercentage > 0.0f && ThermalEffType == 1)
    lines.push_back("Polytropic Constant= " + Num(ThermalPercentage));
  else if (ThermalEffType == 2)
    lines.push_back("Use Efficiency Data");
  else
    lines.push_back("Adiabatic");
  if (AdjustCurveForDensity)
    lines.push_back("Gas Density for Curve= " + Num(BaseFanDensity) + " " + BaseFanDensityUnits);
  lines.push_back(OptimizationLine(OptimizeFlag()));
  std::string constraints = "# Constraints= " + std::to_string(NumConstraints());
  if (NumConstraints() == 1) constraints += " (" + ConstraintName(1) + ")";
  lines.push_back(constraints);

  OneBased<std::string> out;
  for (auto& l : lines) out.Add(l);
  NumJctTypePopUpLines = static_cast<int16_t>(lines.size());
  return out;
}

}  // namespace korvi
