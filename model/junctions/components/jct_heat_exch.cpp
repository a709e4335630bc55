// The heat exchanger junction type: thermal models, record, copying,
// thermal link, tube-side pipe, solver values, goal seek and control,
// global change, pop-up lines and checks.

#include "model/junctions/components/jct_heat_exch.h"

#include <algorithm>
#include <cmath>

#include "common/rawdata/raw_data_manager.h"
#include "common/rawdata/raw_data_set.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "common/text/numeric_utils.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_context.h"
#include "model/junctions/jct_record_fields.h"
#include "model/junctions/restrictions/restriction_scenario.h"
#include "model/pipes/pipe.h"
#include "units/unit_codes.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {

JctTypeDescriptor TypeDescriptor() {
  JctTypeDescriptor d;
  d.TypeVerNum = 2;
  d.InitialSpecialCondition = 0;
  d.HasPipeValues = false;
  d.HasRestrictedArea = false;
  d.HasCostData = true;
  d.HasConstraints = false;
  d.SupportsSpecialCondition = true;
  d.HasEvents = false;
  d.SupportsTransientData = false;
  d.DirectionalType = true;
  d.SupportsReferencePressure = false;
  d.TransientSpecialCondition = -1;
  d.CostDBDesc = "NA";
  d.NumDataOriginSlots = 22;
  return d;
}

constexpr size_t kPopUpLines = 20;
//! Absolute zero in deg R.
constexpr float kAbsoluteZeroR = 0.0f;

}  // namespace

std::string GetHexConfigurationName(int16_t hexType) {
  switch (hexType) {
    case 0: return "Specified Heat Rate In Constant";
    case 1: return "Parallel";
    case 2: return "Counter-Flow";
    case 3: return "Cross-Flow, Both Fluids Unmixed";
    case 4: return "Cross-Flow, System Fluid Mixed";
    case 5: return "Cross-Flow, Secondary Fluid Mixed";
    case 6: return "Shell & Tube, 1 Shell Pass, Mult. of 2 Tube Passes";
    case 7: return "Controlled Downstream Temperature";
    case 8: return "Controlled Downstream Temperature (stagnation)";
    case 9: return "Shell & Tube, 2 Shell Passes, Mult. of 4 Tube Passes";
    case 10: return "Temperature Stagnation Rise";
    case 11: return "Enthalpy Stagnation Rise";
    case 12: return "Specified Heat Rate In vs. Flow";
    default: return {};
  }
}

bool IsSecondaryFluidHexType(int16_t hexType) { return (hexType >= 1 && hexType <= 6) || hexType == 9; }

CJctHeatExch::CJctHeatExch() : CJctRestrictionLoss(JctTypeNum::HeatExch, TypeDescriptor()) { MaxJctTypePipes = 2; }

CJctHeatExch::~CJctHeatExch() = default;

float CJctHeatExch::HeatRateCurveFitConstant(int16_t index) const {
  if (index < 0 || index >= NumHeatRateCurveFitConsts || index > 4) return 0.0f;
  return heatRateConstants_[index];
}

void CJctHeatExch::SetHeatRateCurveFitConstant(int16_t index, float value) {
  if (index < 0 || index >= NumHeatRateCurveFitConsts || index > 4) return;
  heatRateConstants_[index] = value;
}

float CJctHeatExch::HeatRateCurveFitConstantSolver(int16_t index) const {
  if (index < 0 || index >= NumHeatRateCurveFitConsts || index > 4) return 0.0f;
  return heatRateConstantsSolver_[index];
}

void CJctHeatExch::SetHeatRateCurveFitConstantSolver(int16_t index, float value) {
  if (index < 0 || index >= NumHeatRateCurveFitConsts || index > 4) return;
  heatRateConstantsSolver_[index] = value;
}

// ================================================================ defaults

void CJctHeatExch::InitializeJctType(std::string& jctName, int16_t& maxNumPipes, int16_t& spcCond) {
  CJctType::InitializeJctType(jctName, maxNumPipes, spcCond);
  maxNumPipes = 2;
  spcCond = 0;
  InitializeLossModel();
  const JctModelContext* ctx = Context();
  const PipeModelContext* pipeCtx = ctx != nullptr ? ctx->Pipe : nullptr;
  HexType = 0;
  HeatRate = 0.0f;
  HeatRateUnits = "None";
  SecondFlowRate = SecondSpecificHeat = SecondInletTemp = SecondArea = SecondConvCoefficient = 0.0f;
  SecondFlowRateUnits = SecondSpecificHeatUnits = SecondInletTempUnits = SecondAreaUnits = "None";
  SecondConvCoefficientUnits = "None";
  HeatRateRawDataFileName = "None";
  HeatRateCurveUnits = "None";
  HeatRateFlowType = 1;
  HeatRateFlowUnits = "None";
  HeatRateMaxGraphX = 0.0f;
  HeatRateCurveFitType = 1;
  NumHeatRateCurveFitConsts = 5;
  std::fill(std::begin(heatRateConstants_), std::end(heatRateConstants_), 0.0f);
  std::fill(std::begin(heatRateConstantsSolver_), std::end(heatRateConstantsSolver_), 0.0f);
  DesignFactorHeatTransfer = pipeCtx != nullptr ? pipeCtx->Prefs.DesignFactorHeatTransfer : 1.0f;
  SetLossValueUser(-1.0f);
  LinkThermalToHexNumber = -1;
  LinkThermalToHexIndex = -1;
  TubeInfoVersion = 2;
  TubeMaterial = TubeSize = TubeType = "None";
  TubeID = 0.0f;
  TubeIDUnits = "None";
  RoughnessDB = "None";
  RoughnessType = pipeCtx != nullptr ? pipeCtx->Prefs.DefaultFrictionModel : int16_t{0};
  Roughness = 0.0f;
  RoughnessUnits = "None";
  ScaleFactor = 0.0f;
  TotalNumTubes = 0;
  NumPasses = 0;
  PctBlockedTubes = 0.0f;
  TubeLengthPerPass = 0.0f;
  TubeLengthUnits = "None";
  AdditionalLossFactor = 0.0f;
  hexTubeObj_.reset();
  SetTransientSpecialCondition(-1);
}

void CJctHeatExch::ClearAccumulatedOutput() { OutputVolFlowAcc = OutputMassFlowAcc = OutputEnergyAcc = 0.0f; }

// ================================================================ record

std::string CJctHeatExch::BuildJctTypeData(bool customJctDataOnly) const {
  JctFieldWriter w;
  w.Int(HexType);
  w.Int(lossType_);
  WriteCurve(w);
  w.Single(HeatRate);
  w.Text(HeatRateUnits);
  w.Single(SecondFlowRate);
  w.Text(SecondFlowRateUnits);
  w.Single(SecondSpecificHeat);
  w.Text(SecondSpecificHeatUnits);
  w.Single(SecondInletTemp);
  w.Text(SecondInletTempUnits);
  w.Single(SecondArea);
  w.Text(SecondAreaUnits);
  w.Single(SecondConvCoefficient);
  w.Text(SecondConvCoefficientUnits);
  w.Single(DesignFactorHeatTransfer);
  w.Single(mvarUserLossValue);
  WriteBaseArea(w);
  WriteMultipliers(w);
  if (!customJctDataOnly) {
    w.Int(OptimizeFlag());
    w.Encoded(JctCostDBDesc);
  }
  if (lossType_ == 4) {
    w.Int(2);
    w.Text(TubeMaterial);
    w.Text(TubeSize);
    w.Text(TubeType);
    w.Single(TubeID);
    w.Text(TubeIDUnits);
    w.Text(RoughnessDB);
    w.Int(RoughnessType);
    w.Single(Roughness);
    w.Text(RoughnessUnits);
    w.Single(ScaleFactor);
    w.Int(TotalNumTubes);
    w.Int(NumPasses);
    w.Single(PctBlockedTubes);
    w.Single(TubeLengthPerPass);
    w.Text(TubeLengthUnits);
    w.Single(AdditionalLossFactor);
  }
  w.Text(HeatRateRawDataFileName);
  w.Text(HeatRateCurveUnits);
  w.Int(HeatRateFlowType);
  w.Text(HeatRateFlowUnits);
  w.Single(HeatRateMaxGraphX);
  w.Int(HeatRateCurveFitType);
  const int16_t m = std::clamp<int16_t>(NumHeatRateCurveFitConsts, 0, 5);
  w.Int(m);
  for (int16_t i = 0; i < m; ++i) w.Single(heatRateConstants_[i]);
  if (!customJctDataOnly) w.Int(LinkThermalToHexNumber);
  return w.Take();
}

void CJctHeatExch::ParseJctTypeData(const std::string& dataString, int32_t& iPos, int32_t sepType,
                                    bool customJctDataOnly, int16_t dataStringVersion, int16_t& errFlag,
                                    float convertFromVer) {
  (void)dataStringVersion;
  BulkAreaUpdate bulk(*this);
  JctFieldReader r(dataString, iPos, sepType, &errFlag);
  r.Int(HexType);
  r.Int(lossType_);
  ReadCurve(r);
  const bool headCurve = PressureType == 0;
  r.Single(HeatRate);
  r.Text(HeatRateUnits);
  r.Single(SecondFlowRate);
  r.Text(SecondFlowRateUnits);
  r.Single(SecondSpecificHeat);
  r.Text(SecondSpecificHeatUnits);
  r.Single(SecondInletTemp);
  r.Text(SecondInletTempUnits);
  r.Single(SecondArea);
  r.Text(SecondAreaUnits);
  r.Single(SecondConvCoefficient);
  r.Text(SecondConvCoefficientUnits);
  r.Single(DesignFactorHeatTransfer);
  r.Single(mvarUserLossValue);
  ConvertOldLossValue(convertFromVer);
  ReadBaseArea(r);
  ReadMultipliers(dataString, iPos);
  if (!customJctDataOnly) {
    int16_t level = OptimizeFlag();
    r.Int(level);
    SetOptimizeFlag(level);
    r.Encoded(JctCostDBDesc);
  }
  if (lossType_ == 4) {
    int16_t storedVersion = 2;
    r.Int(storedVersion);
    r.Text(TubeMaterial);
    r.Text(TubeSize);
    r.Text(TubeType);
    r.Single(TubeID);
    r.Text(TubeIDUnits);
    r.Text(RoughnessDB);
    r.Int(RoughnessType);
    r.Single(Roughness);
    r.Text(RoughnessUnits);
    r.Single(ScaleFactor);
    if (storedVersion == 1) {
      // Version 1 kept the tubes per pass and the blocked tubes per pass.
      int32_t tubesPerPass = 0;
      int16_t blockedPerPass = 0;
      r.Long(tubesPerPass);
      r.Int(NumPasses);
      r.Int(blockedPerPass);
      TotalNumTubes = static_cast<int32_t>(NumPasses) * tubesPerPass;
      PctBlockedTubes = tubesPerPass != 0 ? static_cast<float>(blockedPerPass) / static_cast<float>(tubesPerPass) * 100.0f
                                          : 0.0f;
    } else {
      r.Long(TotalNumTubes);
      r.Int(NumPasses);
      r.Single(PctBlockedTubes);
    }
    r.Single(TubeLengthPerPass);
    r.Text(TubeLengthUnits);
    r.Single(AdditionalLossFactor);
  }
  r.Text(HeatRateRawDataFileName);
  r.Text(HeatRateCurveUnits);
  r.Int(HeatRateFlowType);
  r.Text(HeatRateFlowUnits);
  r.Single(HeatRateMaxGraphX);
  r.Int(HeatRateCurveFitType);
  int16_t m = NumHeatRateCurveFitConsts;
  r.Int(m);
  if (m < 0) m = 0;
  for (int16_t i = 0; i < m; ++i) {
    float value = i < 5 ? heatRateConstants_[i] : 0.0f;
    r.Single(value);
    if (i < 5) heatRateConstants_[i] = value;
  }
  NumHeatRateCurveFitConsts = std::min<int16_t>(m, 5);
  if (!customJctDataOnly) r.Int(LinkThermalToHexNumber);
  // A heat-rate curve against volumetric flow (HeatRateFlowType 0) is kept
  // as read: the solver set-up and the curve window both know it.
  SetupHexTubeObj();
  if (headCurve) DropHeadCurve();
  bulk.Finish(false);
}

std::string CJctHeatExch::BuildJctTypeScenarioData(int16_t actionType, int32_t& iPos, const std::string& scenarioString,
                                          int16_t numScenarioPipes, int32_t& parentPos,
                                          const std::string& parentString, int16_t numParentPipes, int32_t sepType,
                                          int16_t& jctTypeDataSource, const std::string& scenarioName,
                                          int16_t scenarioAppNum, int16_t* scenarioDataVer, int16_t parentAppNum,
                                          int16_t* parentDataVer) {
  (void)numScenarioPipes, (void)numParentPipes, (void)parentAppNum;
  const bool early = PrepareScenarioVersions(scenarioAppNum, scenarioDataVer, parentDataVer);
  RestrictionScenarioLine line(actionType, iPos, scenarioString, parentPos, parentString, sepType, scenarioName,
                               [this](int16_t slot, const std::string& name) { SetDataOrigin(slot, name); });
  line.Field(1);
  // Each line holds a tube block when its own loss type is 4 (an empty
  // field of a delta line is the parent's loss type).
  const std::string parentLoss = line.PeekParent();
  std::string scenLoss = line.PeekScenario();
  if (scenLoss.empty() || scenLoss[0] == '-') scenLoss = parentLoss;
  const bool scenTubes = TextToInteger(scenLoss) == 4;
  const bool parentTubes = TextToInteger(parentLoss) == 4;
  line.Field(2);
  ScenarioCurve(line, 3, early);
  line.Fields(11, 17);
  line.DataSet(28);
  if (actionType != 3) line.Fields(29, 2);
  for (int16_t slot = 31; slot <= 47; ++slot) {
    if (scenTubes && parentTubes) {
      line.Field(slot);
    } else if (scenTubes) {
      line.ScenarioOnlyField(slot);
    } else if (parentTubes) {
      line.SkipParentField();
    }
  }
  // A heat-rate curve against volumetric flow is kept: no count is dropped.
  line.Fields(48, 6);
  line.CountedTable(54, 55, 1);
  if (actionType != 3) {
    const bool scenHasLink = scenarioDataVer == nullptr || *scenarioDataVer >= 2;
    const bool parentHasLink = parentDataVer == nullptr || *parentDataVer >= 2;
    if (scenHasLink && parentHasLink) {
      line.Field(56);
    } else if (scenHasLink) {
      line.ScenarioOnlyField(56);
    } else if (parentHasLink) {
      line.ParentOnlyField(56);
    }
  }
  if (line.Changed()) jctTypeDataSource = 1;
  return line.Result();
}

void CJctHeatExch::SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) {
  int16_t group = -1;
  if (slotNumber == 2 || slotNumber == 24) group = 2;
  else if (slotNumber >= 3 && slotNumber <= 6) group = 4;
  else if (slotNumber >= 8 && slotNumber <= 10) group = 5;
  else if (slotNumber == 1) group = 6;
  else if (slotNumber == 11 || slotNumber == 12) group = 7;
  else if (slotNumber == 13 || slotNumber == 14) group = 9;
  else if (slotNumber == 15 || slotNumber == 16) group = 10;
  else if (slotNumber == 17 || slotNumber == 18) group = 11;
  else if (slotNumber == 19 || slotNumber == 20) group = 12;
  else if (slotNumber == 21 || slotNumber == 22) group = 13;
  else if (slotNumber == 23) group = 14;
  else if (slotNumber >= 25 && slotNumber <= 27) group = 15;
  else if (slotNumber == 29) group = 16;
  else if (slotNumber == 28) group = 17;
  else if (slotNumber == 30) group = 18;
  if (group >= 0) CJctType::SetDataOrigin(group, scenarioName);
}

void CJctHeatExch::SetTypeRawDataKey(int16_t slot, const std::string& key) {
  if (slot == 1) HeatRateRawDataFileName = key;
}

void CJctHeatExch::UpdateHeatRateRawDataRefs(std::string& rawDataKey, int16_t jctNumber) {
  if (!IsSpecified(rawDataKey)) return;
  const JctModelContext* ctx = Context();
  CRawDataManager* manager = ctx != nullptr ? ctx->RawData : nullptr;
  const int16_t scenario = ctx != nullptr ? ctx->CurrentScenarioNumber : int16_t{0};
  if (HeatRateCurveFitType == 1) {
    if (manager == nullptr || manager->AddRawDataReference(rawDataKey, jctNumber, scenario, 1) == 0)
      rawDataKey = "None";
  } else {
    if (manager != nullptr) manager->RemoveRawDataReference(rawDataKey, jctNumber, scenario);
    rawDataKey = "None";
  }
}

// ================================================================ copying

void CJctHeatExch::CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel) {
  BulkAreaUpdate bulk(*this);
  const auto* other = otherJct.JctType == JctTypeNum::HeatExch
                          ? dynamic_cast<const CJctHeatExch*>(otherJct.SpecificJunctionType())
                          : nullptr;
  if (other != nullptr) {
    if (copyLevel == 6) {
      CopyCurveFrom(*other);
      bulk.Release();
      return;
    }
    HexType = other->HexType;
    lossType_ = other->lossType_;
    CopyCurveFrom(*other);
    HeatRate = other->HeatRate;
    HeatRateUnits = other->HeatRateUnits;
    SecondFlowRate = other->SecondFlowRate;
    SecondFlowRateUnits = other->SecondFlowRateUnits;
    SecondSpecificHeat = other->SecondSpecificHeat;
    SecondSpecificHeatUnits = other->SecondSpecificHeatUnits;
    SecondInletTemp = other->SecondInletTemp;
    SecondInletTempUnits = other->SecondInletTempUnits;
    SecondArea = other->SecondArea;
    SecondAreaUnits = other->SecondAreaUnits;
    SecondConvCoefficient = other->SecondConvCoefficient;
    SecondConvCoefficientUnits = other->SecondConvCoefficientUnits;
    LinkThermalToHexNumber = other->LinkThermalToHexNumber;
    HeatRateRawDataFileName = other->HeatRateRawDataFileName;
    HeatRateCurveUnits = other->HeatRateCurveUnits;
    HeatRateFlowType = other->HeatRateFlowType;
    HeatRateFlowUnits = other->HeatRateFlowUnits;
    HeatRateMaxGraphX = other->HeatRateMaxGraphX;
    HeatRateCurveFitType = other->HeatRateCurveFitType;
    NumHeatRateCurveFitConsts = std::clamp<int16_t>(other->NumHeatRateCurveFitConsts, 0, 5);
    for (int16_t i = 0; i < NumHeatRateCurveFitConsts; ++i) SetHeatRateCurveFitConstant(i, other->heatRateConstants_[i]);
    DesignFactorHeatTransfer = other->DesignFactorHeatTransfer;
    CopyLossFrom(*other);
    CopyOptimizationData(*other);
    TubeInfoVersion = other->TubeInfoVersion;
    TubeMaterial = other->TubeMaterial;
    TubeSize = other->TubeSize;
    TubeType = other->TubeType;
    TubeID = other->TubeID;
    TubeIDUnits = other->TubeIDUnits;
    RoughnessDB = other->RoughnessDB;
    RoughnessType = other->RoughnessType;
    Roughness = other->Roughness;
    RoughnessUnits = other->RoughnessUnits;
    ScaleFactor = other->ScaleFactor;
    TotalNumTubes = other->TotalNumTubes;
    NumPasses = other->NumPasses;
    PctBlockedTubes = other->PctBlockedTubes;
    TubeLengthPerPass = other->TubeLengthPerPass;
    TubeLengthUnits = other->TubeLengthUnits;
    AdditionalLossFactor = other->AdditionalLossFactor;
  }
  if (lossType_ == 0) {
    lossType_ = 1;
    SetLossValueUser(-1.0f);
  }
  SetupHexTubeObj();
  bulk.Finish(true);
}

// ================================================================ loss model differences

void CJctHeatExch::UpdateLossFactor(int32_t& diaChangeType) {
  (void)diaChangeType;
  if (!(baseAreaSqFt_ > 0.0f)) return;
  lossMultiplierValue_ = GetLossMultiplierFromDiameter(LookupDiameterFt());
  if (!(lossMultiplierValue_ > 0.0f)) lossMultiplierValue_ = 1.0f;
  if (CJctCommon* owner = Owner()) owner->CdASolverSet(0.0);
}

void CJctHeatExch::AddLossMultiplier(float diam, float multiplier, float lossActual, float cdAMultiplier,
                                     float cdAActual) {
  (void)cdAMultiplier, (void)cdAActual;
  if (!lossMultipliers_) lossMultipliers_ = NewMultiplierTable();
  const int16_t point = lossMultipliers_->AddXYData(diam, multiplier, 1, -2);
  if (point >= 1) lossMultipliers_->AddXYData(diam, lossActual, 2, point);
}

// ================================================================ solver

void CJctHeatExch::SetupInitialSolverData(int32_t& solverType) {
  (void)solverType;
  HeatRateSolver = SecondAreaSolver = SecondConvCoefficientSolver = SecondFlowRateSolver = 0.0f;
  SecondInletTempSolver = DischargeTemperatureSolver = TemperatureRiseSolver = EnthalpyRiseSolver = 0.0f;
  SecondSpecificHeatSolver = 0.0f;
  const UnitConverter* units = Units();
  // A value whose units were never given counts as not given (0).
  const auto factor = [&](float (UnitConverter::*f)(std::string_view) const, const std::string& unit) {
    if (!IsSpecified(unit)) return 0.0f;
    return units != nullptr ? (units->*f)(unit) : 1.0f;
  };
  const auto toDegR = [&](float value, const std::string& unit) {
    if (!IsSpecified(unit)) return 0.0f;
    return units != nullptr ? units->ConvertTemperature(value, unit, "deg. R") : value;
  };
  if (HexType == 0) {
    HeatRateSolver = HexHeatRate = HeatRate * factor(&UnitConverter::PowerToBtuPerSecFactor, HeatRateUnits);
  } else if (IsSecondaryFluidHexType(HexType)) {
    SecondAreaSolver = SecondArea * factor(&UnitConverter::AreaToSqFeetFactor, SecondAreaUnits);
    SecondConvCoefficientSolver =
        SecondConvCoefficient * factor(&UnitConverter::ConvectionToBtuPerHrSqFtRFactor, SecondConvCoefficientUnits);
    if (LinkThermalToHexNumber <= 0) {
      SecondFlowRateSolver = SecondFlowRate * factor(&UnitConverter::MassFlowToLbmPerSecFactor, SecondFlowRateUnits);
      SecondInletTempSolver = toDegR(SecondInletTemp, SecondInletTempUnits);
      HexInletTemp = SecondInletTempSolver;
      SecondSpecificHeatSolver =
          SecondSpecificHeat * factor(&UnitConverter::SpecificHeatToBtuPerLbmRFactor, SecondSpecificHeatUnits);
      HexCSecond = SecondSpecificHeatSolver * SecondFlowRateSolver;
    }
    HexU = SecondConvCoefficientSolver;
    HexArea = SecondAreaSolver;
  } else if (HexType == 7 || HexType == 8) {
    DischargeTemperatureSolver = DischargeTemperatureR = toDegR(HeatRate, HeatRateUnits);
  } else if (HexType == 10) {
    const float f = !IsSpecified(HeatRateUnits) ? 0.0f
                     : units != nullptr ? units->GetUnitConversionFactor(UnitFamilyIndex::TempDiff, HeatRateUnits, "deg. R")
                                        : 1.0f;
    TemperatureRiseSolver = TemperatureRiseR = HeatRate * f;
  } else if (HexType == 11) {
    EnthalpyRiseSolver = EnthalpyRise = HeatRate * factor(&UnitConverter::EnthalpyToBtuPerLbmFactor, HeatRateUnits);
  }
  if (LinkThermalToHexNumber > 0) ConnectThermalLink();
  SetSolverLossValue(mvarUserLossValue);
}

CJctHeatExch* CJctHeatExch::Partner() {
  const JctModelContext* ctx = Context();
  if (ctx == nullptr || ctx->Junctions == nullptr) {
    LinkThermalToHexIndex = 0;
    return nullptr;
  }
  LinkThermalToHexIndex = ctx->Junctions->GetJctIndexFromNumber(LinkThermalToHexNumber);
  if (LinkThermalToHexIndex < 1) return nullptr;
  CJctCommon* jct = ctx->Junctions->Junction(LinkThermalToHexIndex);
  if (jct == nullptr || jct->JctType != JctTypeNum::HeatExch) return nullptr;
  return dynamic_cast<CJctHeatExch*>(jct->SpecificJunctionType());
}

void CJctHeatExch::ConnectThermalLink() {
  if (LinkThermalToHexNumber < 1) return;
  CJctHeatExch* partner = Partner();
  const CJctCommon* owner = Owner();
  if (partner == nullptr || ParentJctIndex < 1 || owner == nullptr || partner == this) return;
  partner->HexType = HexType;
  partner->LinkThermalToHexNumber = owner->Number();
  partner->SecondArea = SecondArea;
  partner->SecondAreaUnits = SecondAreaUnits;
  partner->SecondConvCoefficient = SecondConvCoefficient;
  partner->SecondConvCoefficientUnits = SecondConvCoefficientUnits;
  partner->DesignFactorHeatTransfer = DesignFactorHeatTransfer;
}

void CJctHeatExch::BreakThermalLink() {
  if (LinkThermalToHexNumber < 1) return;
  CJctHeatExch* partner = Partner();
  if (LinkThermalToHexIndex < 1 || partner == nullptr || ParentJctIndex < 1 || partner == this) return;
  partner->LinkThermalToHexNumber = -1;
  const JctModelContext* ctx = Context();
  if (CJctCommon* jct = ctx->Junctions->Junction(LinkThermalToHexIndex)) jct->IsJctDefined(false, true);
}

void CJctHeatExch::SetupHexTubeObj() {
  hexTubeObj_.reset();
  if (lossType_ != 4) return;
  const JctModelContext* ctx = Context();
  auto pipe = std::make_unique<CPipe>(ctx != nullptr ? ctx->Pipe : nullptr);
  pipe->ThisIsATempObj = true;
  pipe->SetGeometry(0);
  pipe->Material = TubeMaterial;
  pipe->Size = TubeSize;
  pipe->MaterialType = TubeType;
  pipe->SetID(TubeID);
  pipe->SetIDUnits(TubeIDUnits);
  pipe->SetRoughnessDB(RoughnessDB);
  pipe->SetRoughnessType(RoughnessType);
  pipe->SetRoughness(Roughness);
  pipe->SetRoughnessUnits(RoughnessUnits);
  pipe->ScalingFactor = ScaleFactor;
  pipe->SetLengthUnits(TubeLengthUnits);
  pipe->AddLengthSegment(TubeLengthPerPass, 0.0f);
  pipe->WorkspaceID = -1;
  pipe->ResetPipeIDandArea();
  hexTubeObj_ = std::move(pipe);
}

// ================================================================ goal seek and control

bool CJctHeatExch::GscFieldOf(int16_t parameter, GscField& field) {
  switch (parameter) {
    case 1: field = {&HeatRateSolver, &HeatRate, &HeatRateUnits, &keptHeatRate_}; return true;
    case 2: field = {&DischargeTemperatureSolver, &HeatRate, &HeatRateUnits, &keptHeatRate_}; return true;
    case 3: field = {&TemperatureRiseSolver, &HeatRate, &HeatRateUnits, &keptHeatRate_}; return true;
    case 4: field = {&EnthalpyRiseSolver, &HeatRate, &HeatRateUnits, &keptHeatRate_}; return true;
    case 5: field = {&SecondAreaSolver, &SecondArea, &SecondAreaUnits, &keptSecondArea_}; return true;
    case 6:
      field = {&SecondConvCoefficientSolver, &SecondConvCoefficient, &SecondConvCoefficientUnits,
               &keptSecondConvCoefficient_};
      return true;
    case 7: field = {&SecondFlowRateSolver, &SecondFlowRate, &SecondFlowRateUnits, &keptSecondFlowRate_}; return true;
    case 8: field = {&SecondInletTempSolver, &SecondInletTemp, &SecondInletTempUnits, &keptSecondInletTemp_}; return true;
    default: return false;
  }
}

float CJctHeatExch::ToUserUnits(int16_t parameter, float value) const {
  const UnitConverter* units = Units();
  if (units == nullptr) return value;
  const std::string& unit = parameter <= 4   ? HeatRateUnits
                            : parameter == 5 ? SecondAreaUnits
                            : parameter == 6 ? SecondConvCoefficientUnits
                            : parameter == 7 ? SecondFlowRateUnits
                                             : SecondInletTempUnits;
  if (!IsSpecified(unit)) return 0.0f;
  switch (parameter) {
    case 1: return value * units->BtuPerSecToPowerFactor(HeatRateUnits);
    case 2: return units->ConvertTemperature(value, "deg. R", HeatRateUnits);
    case 3: return value * units->GetUnitConversionFactor(UnitFamilyIndex::TempDiff, "deg. R", HeatRateUnits);
    case 4: return value * units->BtuPerLbmToEnthalpyFactor(HeatRateUnits);
    case 5: return value * units->SqFeetToAreaFactor(SecondAreaUnits);
    case 6: return value * units->BtuPerHrSqFtRToConvectionFactor(SecondConvCoefficientUnits);
    case 7: return value * units->LbmPerSecToMassFlowFactor(SecondFlowRateUnits);
    case 8: return units->ConvertTemperature(value, "deg. R", SecondInletTempUnits);
    default: return value;
  }
}

void CJctHeatExch::TransferXTSAndGSCValuesToSolver(int32_t& solverValueType, int16_t& gscParameter,
                                                   float& valueToSet) {
  if (solverValueType != 0 && solverValueType != 2) return;
  if (gscParameter == 0) {
    SolverLossValue = valueToSet;
    return;
  }
  GscField field;
  if (GscFieldOf(gscParameter, field)) *field.Solver = valueToSet;
}

float CJctHeatExch::GetSolverValueInUserUnits(int32_t& solverValueType, int16_t& gscParameter,
                                              std::string& returnUnits, float& solverValue) {
  returnUnits.clear();
  if (solverValueType != 2) return 0.0f;
  if (gscParameter == 0) {
    solverValue = SolverLossValue;
    returnUnits = "None";
    return solverValue;
  }
  GscField field;
  if (!GscFieldOf(gscParameter, field)) return 0.0f;
  solverValue = *field.Solver;
  returnUnits = *field.Units;
  return ToUserUnits(gscParameter, solverValue);
}

void CJctHeatExch::TransferSolverValuesToUser(int32_t& solverValueType, int16_t& gscParameter, bool& resetFlag) {
  if (solverValueType != 0 && solverValueType != 2) return;
  int32_t kind = 2;
  std::string units;
  float solverValue = 0.0f;
  if (gscParameter == 0) {
    if (resetFlag) {
      SetLossValueUser(KeptLossValueUser);
    } else {
      KeptLossValueUser = mvarUserLossValue;
      SetLossValueUser(GetSolverValueInUserUnits(kind, gscParameter, units, solverValue));
    }
    return;
  }
  // Every thermal parameter, the discharge temperature and the temperature
  // and enthalpy rises included, writes its result into the user field that
  // holds it and puts the user's own value back on a reset.
  GscField field;
  if (!GscFieldOf(gscParameter, field)) return;
  if (resetFlag) {
    *field.User = *field.Kept;
  } else {
    *field.Kept = *field.User;
    *field.User = GetSolverValueInUserUnits(kind, gscParameter, units, solverValue);
  }
}

// ================================================================ global change

int32_t CJctHeatExch::ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam,
                                              int16_t newIntParam, const std::string& newStringParam) {
  if (prameterID == 4) return newIntParam == 0 || newIntParam == 2 ? 0 : 4;
  if (prameterID == 5) return CJctType::ChangeJctSpecificParams(prameterID, changeCode, newSingleParam, newIntParam,
                                                                newStringParam);
  if (prameterID == 1500) return ChangeLossValue(changeCode, newSingleParam);
  const UnitConverter* units = Units();
  const auto aboveAbsoluteZero = [&](float value, const std::string& unit) {
    if (value > 0.0f) return true;
    return units != nullptr && IsSpecified(unit) && units->ConvertTemperature(value, unit, "deg. R") > kAbsoluteZeroR;
  };
  const bool secondary = IsSecondaryFluidHexType(HexType);
  float* target = nullptr;
  bool applies = true;
  switch (prameterID) {
    case 1501: target = &HeatRate; applies = HexType == 0; break;
    case 1502: target = &HeatRate; applies = HexType == 7 || HexType == 8; break;
    case 1503: target = &SecondFlowRate; applies = secondary; break;
    case 1504: target = &SecondInletTemp; applies = secondary; break;
    case 1505: target = &SecondSpecificHeat; applies = secondary; break;
    case 1506: target = &SecondConvCoefficient; applies = secondary; break;
    case 1507: target = &SecondArea; applies = secondary; break;
    case 1508: target = &DesignFactorHeatTransfer; break;
    default: return 2;
  }
  if (!applies) return 3;
  float value = *target;
  int32_t status = 0;
  ApplySingleChange(changeCode, newSingleParam, value, status);
  if (status != 0) return status;
  bool allowed = true;
  switch (prameterID) {
    case 1501: allowed = true; break;
    case 1502: allowed = aboveAbsoluteZero(value, HeatRateUnits); break;
    case 1504: allowed = aboveAbsoluteZero(value, SecondInletTempUnits); break;
    default: allowed = value > 0.0f; break;
  }
  if (!allowed) return 4;
  *target = value;
  return 0;
}

// ================================================================ pop-up and checks

OneBased<std::string> CJctHeatExch::FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) {
  (void)typeFlag;
  std::vector<std::string> lines;
  if (lossType_ != 4) AddLossPopUpLines(lines, false);
  AddBaseAreaPopUpLine(lines);
  lines.push_back("Heat Exchanger Type: " + GetHexConfigurationName(HexType));
  const auto valueLine = [&](const std::string& label, float value, const std::string& unit) {
    if (IsSpecified(unit)) lines.push_back(label + SingleToText(value) + " " + TrimSpaces(unit));
  };
  if (HexType == 0) valueLine("Heat Rate= ", HeatRate, HeatRateUnits);
  if (HexType == 7 || HexType == 8) valueLine("Discharge Temperature= ", HeatRate, HeatRateUnits);
  if (HexType == 10) valueLine("Temperature Rise= ", HeatRate, HeatRateUnits);
  if (HexType == 11) valueLine("Enthalpy Rise= ", HeatRate, HeatRateUnits);
  if (HexType == 12 && IsSpecified(HeatRateCurveUnits)) lines.push_back("Heat Rate Variable");
  if (IsSecondaryFluidHexType(HexType)) {
    valueLine("Secondary Fluid Flow Rate= ", SecondFlowRate, SecondFlowRateUnits);
    valueLine("Secondary Fluid Specific Heat= ", SecondSpecificHeat, SecondSpecificHeatUnits);
    valueLine("Secondary Fluid Inlet Temp.= ", SecondInletTemp, SecondInletTempUnits);
    valueLine("Heat Transfer Area= ", SecondArea, SecondAreaUnits);
    valueLine("Overall Heat Transfer Coef.= ", SecondConvCoefficient, SecondConvCoefficientUnits);
  }
  if (DesignFactorHeatTransfer != 1.0f)
    lines.push_back("Design Factor Heat Transfer= " + SingleToText(DesignFactorHeatTransfer));
  if (parent.SpecialCondition() == 2) lines.push_back("Special Condition: No Heat Transfer");
  AddOptimizationPopUpLines(lines, false);
  return PopUpResult(lines, kPopUpLines);
}

bool CJctHeatExch::JctConnectionsOK(const CJctCommon& parent) { return TwoPipeConnectionsOK(parent); }

bool CJctHeatExch::JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) {
  (void)allowExtendedResults;
  bool ok = true;
  const auto item = [&](const char* name, bool defined) {
    AddPropertyDefinedItem(name, defined);
    if (!defined) ok = false;
  };
  if (lossType_ >= 1 && lossType_ <= 3) {
    bool known = true;
    item("Loss Value", LossValueDefined(parent, known));
  }
  if (lossType_ == 4) {
    item("Tube Inner Diameter", TubeID > 0.0f && IsSpecified(TubeIDUnits));
    const bool zeroFactor = (RoughnessType == 3 || RoughnessType == 4) && Roughness == 0.0f;
    item("Roughness/Friction",
         (IsSpecified(RoughnessUnits) || (RoughnessType != 0 && RoughnessType != 10)) && !zeroFactor);
    item("Number of Tubes and Passes", TotalNumTubes >= 1 && NumPasses >= 1);
    item("Percent Blocked Tubes", PctBlockedTubes >= 0.0f && PctBlockedTubes <= 100.0f);
    item("Tube Length", TubeLengthPerPass > 0.0f && IsSpecified(TubeLengthUnits));
  }
  if (HexType == 0) item("Heat Rate", IsSpecified(HeatRateUnits));
  if (HexType == 7 || HexType == 8) item("Discharge Temperature", IsSpecified(HeatRateUnits));
  if (HexType == 10) item("Temperature Rise", IsSpecified(HeatRateUnits));
  if (HexType == 11) item("Enthalpy Rise", IsSpecified(HeatRateUnits));
  if (HexType == 12) item("Variable Heat Rate Data", IsSpecified(HeatRateCurveUnits));
  if (IsSecondaryFluidHexType(HexType)) {
    const bool linked = LinkThermalToHexNumber > 0;
    item("Secondary Fluid Flow Rate", IsSpecified(SecondFlowRateUnits) || linked);
    item("Secondary Fluid Specific Heat", IsSpecified(SecondSpecificHeatUnits) || linked);
    item("Secondary Fluid Inlet Temp.", IsSpecified(SecondInletTempUnits) || linked);
    item("Heat Transfer Area", IsSpecified(SecondAreaUnits));
    item("Overall Heat Transfer Coef.", IsSpecified(SecondConvCoefficientUnits));
  }
  item("Design Factor Heat Transfer", DesignFactorHeatTransfer > 0.0f);
  if (!CheckBaseArea()) ok = false;
  if (LinkThermalToHexNumber > 0) {
    const JctModelContext* ctx = Context();
    const bool exists = ctx != nullptr && ctx->Junctions != nullptr &&
                        ctx->Junctions->GetJctIndexFromNumber(LinkThermalToHexNumber) != 0;
    item("Thermal Link to Heat Exchanger", exists);
  }
  return ok;
}

// ================================================================ the link follows its partner

namespace {

template <typename F>
void ForEachHeatExchanger(JunctionCollection& junctions, F&& f) {
  for (int16_t j = 1; j <= junctions.JunctionCount(); ++j) {
    CJctCommon* jct = junctions.Junction(j);
    if (jct == nullptr || jct->JctType != JctTypeNum::HeatExch) continue;
    if (auto* hex = dynamic_cast<CJctHeatExch*>(jct->SpecificJunctionType())) f(*jct, *hex);
  }
}

}  // namespace

void CJctHeatExch::FollowThermalLinkRenumber(JunctionCollection& junctions, int16_t oldNumber, int16_t newNumber) {
  if (oldNumber < 1 || oldNumber == newNumber) return;
  ForEachHeatExchanger(junctions, [&](CJctCommon&, CJctHeatExch& hex) {
    if (hex.LinkThermalToHexNumber == oldNumber) hex.LinkThermalToHexNumber = newNumber;
  });
}

void CJctHeatExch::FollowThermalLinkDelete(JunctionCollection& junctions, int16_t deletedNumber) {
  if (deletedNumber < 1) return;
  ForEachHeatExchanger(junctions, [&](CJctCommon&, CJctHeatExch& hex) {
    if (hex.LinkThermalToHexNumber == deletedNumber) {
      hex.LinkThermalToHexNumber = -1;
      hex.LinkThermalToHexIndex = -1;
    }
  });
}

void CJctHeatExch::FollowThermalLinksOnPaste(JunctionCollection& junctions, const std::vector<int16_t>& pastedIndexes,
                                             const std::map<int16_t, int16_t>& newNumberOf) {
  for (int16_t index : pastedIndexes) {
    CJctCommon* jct = junctions.Junction(index);
    if (jct == nullptr || jct->JctType != JctTypeNum::HeatExch) continue;
    auto* hex = dynamic_cast<CJctHeatExch*>(jct->SpecificJunctionType());
    if (hex == nullptr || hex->LinkThermalToHexNumber < 1) continue;
    const auto it = newNumberOf.find(hex->LinkThermalToHexNumber);
    if (it != newNumberOf.end()) hex->LinkThermalToHexNumber = it->second;
  }
}

}  // namespace korvi
