// The orifice junction type.

#include "model/junctions/restrictions/jct_orifice.h"

#include <cmath>
#include <vector>

#include "common/rawdata/raw_data_manager.h"
#include "common/rawdata/raw_data_set.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "model/fittings/handbook_losses.h"
#include "model/junctions/compressor/type_scenario_walker.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_context.h"
#include "model/junctions/jct_names.h"
#include "model/junctions/jct_record_fields.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "units/unit_codes.h"
#include "units/unit_converter.h"
#include "units/unit_lists.h"

namespace korvi {

namespace {

constexpr float kPi = 3.1415927f;

float SafeSquareRoot(float value) { return value > 0.0f ? std::sqrt(value) : 0.0f; }

JctTypeDescriptor TypeDescriptor() {
  JctTypeDescriptor d;
  d.TypeVerNum = 2;
  d.InitialSpecialCondition = -1;
  d.HasPipeValues = false;
  d.HasRestrictedArea = true;
  d.HasCostData = true;
  d.HasConstraints = true;
  d.SupportsSpecialCondition = false;
  d.HasEvents = false;
  d.SupportsTransientData = false;
  d.DirectionalType = true;
  d.SupportsReferencePressure = false;
  d.TransientSpecialCondition = -1;
  d.CostDBDesc = "NA";
  d.NumDataOriginSlots = 19;
  return d;
}

}  // namespace

CJctOrifice::CJctOrifice() : CJctRestriction(JctTypeNum::Orifice, TypeDescriptor()) { JctTypeVerNum = 2; }

CJctOrifice::~CJctOrifice() = default;

void CJctOrifice::InitializeJctType(std::string& jctName, int16_t& maxNumPipes, int16_t& spcCond) {
  CJctType::InitializeJctType(jctName, maxNumPipes, spcCond);
  maxNumPipes = 2;
  spcCond = -1;
  InitializeRestriction();
  OrificeType = 0;
  flowAreaType_ = 0;
  exitType_ = false;
  BackPressureType = 1;
  BackPressure = 0.0f;
  BackPressureUnits = "None";
  BackTemperature = 0.0f;
  BackTemperatureUnits = "None";
}

void CJctOrifice::SetFlowAreaType(int16_t value) {
  flowAreaType_ = value;
  UpdateFlowAreaSqFt();
}

float CJctOrifice::ComputeFlowAreaSqFt() const {
  if (IsNotSpecified(flowAreaUnits_)) return 0.0f;
  const UnitConverter* u = Units();
  const JctModelContext* ctx = Context();
  const UnitState* state = ctx != nullptr && ctx->Pipe != nullptr ? ctx->Pipe->UnitPrefs : nullptr;
  if (u == nullptr || state == nullptr) {
    // Stand-alone object: the value is taken in square feet or feet.
    return flowAreaType_ == 0 ? flowArea_ : flowArea_ * flowArea_ * kPi / 4.0f;
  }
  if (IsUnitInFamily(*state, UnitFamilyIndex::Area, flowAreaUnits_) && flowAreaType_ == 0)
    return flowArea_ * u->AreaToSqFeetFactor(flowAreaUnits_);
  if (IsUnitInFamily(*state, UnitFamilyIndex::Diameter, flowAreaUnits_)) {
    const float f = u->LengthToFeetFactor(flowAreaUnits_);
    return flowArea_ * flowArea_ * f * f * kPi / 4.0f;
  }
  return 0.0f;
}

float CJctOrifice::StandardK(float r1, float r2, float ratio, bool& ok) const {
  ok = baseAreaSqFt_ > 0.0f && r1 > 0.0f && r2 > 0.0f && r1 <= 1.0f && r2 <= 1.0f;
  if (!ok) return 0.0f;
  return OrificeType == 0 ? CalcSharpOrificeK(r1, r2, ratio) : CalcRoundEdgedOrificeK(r1, r2, R_D, ratio);
}

// ------------------------------------------------------------------ record

std::string CJctOrifice::BuildJctTypeData(bool customJctDataOnly) const {
  JctFieldWriter w;
  w.Int(OrificeType);
  w.Int(lossType_);
  w.Int(PressureType);
  w.Text(PressureUnits);
  w.Int(FlowType);
  w.Text(FlowUnits);
  w.Single(MaxGraphX);
  w.Int(CurveFitType);
  w.Int(NumCurveFitConsts);
  for (int16_t i = 0; i < NumCurveFitConsts; ++i) w.Single(CurveFitConstant(i));
  w.Single(restrictedArea_);
  w.Text(restrictedAreaUnits_);
  w.Int(flowAreaType_);
  w.Single(flowArea_);
  w.Text(flowAreaUnits_);
  WriteLossAndOptimization(w, customJctDataOnly);
  w.Bool(exitType_);
  w.Int(BackPressureType);
  w.Single(BackPressure);
  w.Text(BackPressureUnits);
  w.Single(BackTemperature);
  w.Text(BackTemperatureUnits);
  return w.Take();
}

void CJctOrifice::ParseJctTypeData(const std::string& dataString, int32_t& iPos, int32_t sepType,
                                   bool customJctDataOnly, int16_t dataStringVersion, int16_t& errFlag,
                                   float convertFromVer) {
  const bool wasHeld = hold_;
  hold_ = true;
  JctFieldReader r(dataString, iPos, sepType, &errFlag);
  r.Int(OrificeType);
  int16_t i16 = lossType_;
  r.Int(i16);
  SetLossType(i16);
  r.Int(PressureType);
  r.Text(PressureUnits);
  r.Int(FlowType);
  r.Text(FlowUnits);
  r.Single(MaxGraphX);
  r.Int(CurveFitType);
  r.Int(NumCurveFitConsts);
  // Every constant of the count is read, so that the later fields stay in
  // place; the object keeps the first five.
  for (int16_t i = 0; i < NumCurveFitConsts; ++i) {
    float c = i <= 4 ? constants_[i] : 0.0f;
    r.Single(c);
    if (i <= 4) constants_[i] = c;
  }
  ReadRestrictedArea(r);
  i16 = flowAreaType_;
  r.Int(i16);
  SetFlowAreaType(i16);
  ReadFlowArea(r);
  ReadLossAndBaseArea(r, dataString, iPos, convertFromVer);
  if (!customJctDataOnly) {
    i16 = OptimizeFlag();
    r.Int(i16);
    SetOptimizeFlag(i16);
    int16_t n = 0;
    r.Int(n);
    ClearConstraints();
    for (int16_t i = 1; i <= n; ++i) {
      std::string name;
      r.Encoded(name);
      AddConstraint(name);
    }
    r.Encoded(JctCostDBDesc);
  }
  if (dataStringVersion > 0) {
    r.Bool(exitType_);
    r.Int(BackPressureType);
    r.Single(BackPressure);
    r.Text(BackPressureUnits);
    r.Single(BackTemperature);
    r.Text(BackTemperatureUnits);
  }
  // A head-based loss curve (pressure type 0) and a back pressure given as a
  // head are kept as stored: the curve label and the exit data know both
  // forms, so nothing the user entered is lost.
  hold_ = false;
  UpdateBaseAreaSqFt();
  hold_ = wasHeld;
}

void CJctOrifice::CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel) {
  const bool wasHeld = hold_;
  hold_ = true;
  const CJctOrifice* o = otherJct.JOrifice();
  if (o != nullptr && o != this) {
    if (copyLevel == 6) {
      PressureType = o->PressureType;
      PressureUnits = o->PressureUnits;
      FlowType = o->FlowType;
      FlowUnits = o->FlowUnits;
      MaxGraphX = o->MaxGraphX;
      CurveFitType = o->CurveFitType;
      NumCurveFitConsts = o->NumCurveFitConsts;
      for (int i = 0; i < 5; ++i) constants_[i] = o->constants_[i];
      hold_ = wasHeld;
      return;
    }
    OrificeType = o->OrificeType;
    SetLossType(o->lossType_);
    PressureType = o->PressureType;
    PressureUnits = o->PressureUnits;
    FlowType = o->FlowType;
    FlowUnits = o->FlowUnits;
    MaxGraphX = o->MaxGraphX;
    CurveFitType = o->CurveFitType;
    NumCurveFitConsts = o->NumCurveFitConsts;
    for (int i = 0; i < 5; ++i) constants_[i] = o->constants_[i];
    SetRestrictedArea(o->restrictedArea_);
    SetRestrictedAreaUnits(o->restrictedAreaUnits_);
    SetFlowAreaType(o->flowAreaType_);
    SetFlowArea(o->flowArea_);
    SetFlowAreaUnits(o->flowAreaUnits_);
    R_D = o->R_D;
    SetLossValueUser(o->mvarUserLossValue);
    SetBaseAreaType(o->baseAreaType_);
    SetBaseAreaValue(o->baseAreaValue_);
    SetBaseAreaUnits(o->baseAreaUnits_);
    ClearAllLossMultipliers(false);
    if (o->lossMultipliers_) lossMultipliers_->CopyMeFrom(*o->lossMultipliers_);
    SetLossMultDiamUnitFactor();
    CopyOptimizationData(*o);
    exitType_ = o->exitType_;
    BackPressureType = o->BackPressureType;
    BackPressure = o->BackPressure;
    BackPressureUnits = o->BackPressureUnits;
    BackTemperature = o->BackTemperature;
    BackTemperatureUnits = o->BackTemperatureUnits;
  }
  hold_ = false;
  UpdateBaseAreaSqFt();
  if (ParentJctIndex > 0) {
    int32_t kind = 0;
    UpdateLossFactor(kind);
  }
  hold_ = wasHeld;
}

int16_t CJctOrifice::OriginGroupOfSlot(int16_t slot) {
  switch (slot) {
    case 1: return 6;
    case 2:
    case 17: return 2;
    case 3:
    case 4:
    case 5:
    case 6: return 4;
    case 8:
    case 9:
    case 10: return 5;
    case 11:
    case 12: return 9;
    case 13:
    case 14:
    case 15: return 8;
    case 16: return 7;
    case 18:
    case 19:
    case 20: return 10;
    case 21: return 13;
    case 22: return 11;
    case 23:
    case 24: return 12;
    case 25: return 14;
    case 26: return 15;
    case 27:
    case 28:
    case 29: return 16;
    case 30:
    case 31: return 17;
    default: return -1;
  }
}

void CJctOrifice::SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) {
  const int16_t group = OriginGroupOfSlot(slotNumber);
  if (group >= 0) CJctType::SetDataOrigin(group, scenarioName);
}

// ------------------------------------------------------------------ solver

void CJctOrifice::SetupInitialSolverData(int32_t& solverType) {
  (void)solverType;
  UpdateFlowAreaSqFt();
  SetFlowAreaSolver(FlowAreaSqFt);
  SetSolverLossValue(mvarUserLossValue);
}

void CJctOrifice::TransferXTSAndGSCValuesToSolver(int32_t& solverValueType, int16_t& gscParameter, float& valueToSet) {
  if (solverValueType != 0 && solverValueType != 2) return;
  switch (gscParameter) {
    case 0: SetFlowAreaSolver(flowAreaType_ == 0 ? valueToSet : valueToSet * valueToSet * kPi / 4.0f); break;
    case 1: LossValueSolver = valueToSet; break;
    case 2:
      if (CJctCommon* owner = Owner()) owner->CdASolverSet(valueToSet);
      break;
    default: break;
  }
}

float CJctOrifice::GetSolverValueInUserUnits(int32_t& solverValueType, int16_t& gscParameter, std::string& returnUnits,
                                             float& solverValue) {
  returnUnits.clear();
  if (solverValueType != 2) return 0.0f;
  const UnitConverter* u = Units();
  auto cdaResult = [&]() {
    const CJctCommon* owner = Owner();
    solverValue = owner != nullptr ? static_cast<float>(owner->CdASolver(false)) : 0.0f;
    returnUnits = restrictedAreaUnits_;
    if (IsNotSpecified(restrictedAreaUnits_)) return 0.0f;
    return solverValue * (u != nullptr ? u->SqFeetToAreaFactor(restrictedAreaUnits_) : 1.0f);
  };
  switch (gscParameter) {
    case 0:
      if (flowAreaType_ == 0) {
        solverValue = flowAreaSolver_;
        returnUnits = flowAreaUnits_;
        return solverValue * (u != nullptr ? u->SqFeetToAreaFactor(flowAreaUnits_) : 1.0f);
      }
      if (flowAreaType_ == 1) {
        solverValue = SafeSquareRoot(flowAreaSolver_ * 4.0f / kPi);
        returnUnits = flowAreaUnits_;
        return solverValue * (u != nullptr ? u->FeetToLengthFactor(flowAreaUnits_) : 1.0f);
      }
      return 0.0f;
    case 1:
      solverValue = LossValueSolver;
      returnUnits = "None";
      return LossValueSolver;
    case 3: return cdaResult();
    case 4: {
      const CPipe* pipe = ConnectedPipe(1);
      if (pipe != nullptr && pipe->ChokeStatus > 0) return cdaResult();
      solverValue = flowAreaSolver_ * LossValue(3);
      returnUnits = restrictedAreaUnits_;
      if (IsNotSpecified(restrictedAreaUnits_)) return 0.0f;
      return solverValue * (u != nullptr ? u->SqFeetToAreaFactor(restrictedAreaUnits_) : 1.0f);
    }
    default: return 0.0f;
  }
}

float CJctOrifice::SolverFlowDimension() const {
  const UnitConverter* u = Units();
  if (flowAreaType_ == 0) return flowAreaSolver_ * (u != nullptr ? u->SqFeetToAreaFactor(flowAreaUnits_) : 1.0f);
  return SafeSquareRoot(flowAreaSolver_ * 4.0f / kPi) * (u != nullptr ? u->FeetToLengthFactor(flowAreaUnits_) : 1.0f);
}

void CJctOrifice::TransferSolverValuesToUser(int32_t& solverValueType, int16_t& gscParameter, bool& resetFlag) {
  if (solverValueType != 0 && solverValueType != 2) return;
  int32_t kind = 2;
  std::string units;
  float solverValue = 0.0f;
  switch (gscParameter) {
    case 0:
      if (!resetFlag) {
        savedFlowArea_ = flowArea_;
        SetFlowArea(GetSolverValueInUserUnits(kind, gscParameter, units, solverValue));
      } else {
        SetFlowArea(savedFlowArea_);
      }
      break;
    case 1:
      if (!resetFlag) {
        savedLossValue_ = mvarUserLossValue;
        SetLossValueUser(GetSolverValueInUserUnits(kind, gscParameter, units, solverValue));
      } else {
        SetLossValueUser(savedLossValue_);
      }
      break;
    case 3:
    case 4:
      if (!resetFlag) {
        savedRestrictedArea_ = restrictedArea_;
        SetRestrictedArea(GetSolverValueInUserUnits(kind, gscParameter, units, solverValue));
      } else {
        SetRestrictedArea(savedRestrictedArea_);
      }
      if (gscParameter == 4 && lossType_ == 0) flowArea_ = SolverFlowDimension();
      break;
    default: break;
  }
}

// ------------------------------------------------------------------ checks

bool CJctOrifice::JctConnectionsOK(const CJctCommon& parent) {
  bool ok = true;
  const int16_t n = parent.NumberOfPipes();
  if (exitType_) {
    ok = n == 1 && parent.PipeNumber(1) > 0;
  } else {
    ok = false;
    if (n == 2) {
      const int16_t p1 = parent.PipeNumber(1);
      const int16_t p2 = parent.PipeNumber(2);
      const int s1 = p1 > 0 ? 1 : p1 < 0 ? -1 : 0;
      const int s2 = p2 > 0 ? 1 : p2 < 0 ? -1 : 0;
      ok = s1 + s2 == 0 && p1 != 0;
    }
  }
  if (NumJctTypePipes != n) NumJctTypePipes = n;
  AddPropertyDefinedItem("Pipe Connections", ok);
  return ok;
}

bool CJctOrifice::JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) {
  bool result = true;
  auto add = [&](const char* name, bool defined) {
    AddPropertyDefinedItem(name, defined);
    if (!defined) result = false;
  };
  add("Flow Dimension", IsSpecified(flowAreaUnits_));
  if (OrificeType == 1) add("r/D", R_D > 0.0f);
  if (exitType_) {
    add("Back Pressure", IsSpecified(BackPressureUnits));
    add("Back Temperature", IsSpecified(BackTemperatureUnits));
  }
  switch (lossType_) {
    case 0: add("Loss Value", mvarUserLossValue > 0.0f); break;
    case 1:
      AddPropertyDefinedItem("Loss Value", mvarUserLossValue >= 0.0f);
      if (mvarUserLossValue < 0.0f && (!allowExtendedResults || OrificeType == 2)) result = false;
      break;
    case 2:
    case 3: {
      bool defined = false;
      if (CurveFitType == 2) {
        const JctModelContext* ctx = Context();
        const CRawDataManager* raw = ctx != nullptr ? ctx->RawData : nullptr;
        const int16_t index = raw != nullptr ? raw->GetDataSetIndex(parent.RawDataFileName) : int16_t{0};
        const CRawDataSet* set = index > 0 ? raw->RawDataSet(index) : nullptr;
        defined = set != nullptr && set->NumDataPoints() >= 2;
      } else {
        for (int16_t i = 0; i < NumCurveFitConsts; ++i)
          if (CurveFitConstant(i) != 0.0f) defined = true;
      }
      add("Loss Value", defined);
      break;
    }
    default:
      // The name is listed without a result.
      AddPropertyDefinedItem("Loss Value", false);
      break;
  }
  if (baseAreaType_ == 2 || baseAreaType_ == 3) add("Base Area", baseAreaValue_ > 0.0f && IsSpecified(baseAreaUnits_));
  return result;
}

}  // namespace korvi

// ------------------------------------------------------------------ pop-up

namespace korvi {

OneBased<std::string> CJctOrifice::FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) {
  (void)typeFlag, (void)parent;
  const std::string sep = DecimalSymbol() == "," ? ":" : ",";
  auto num = [](float v) { return SingleToText(v); };
  std::vector<std::string> lines;
  static const char* const kTypes[] = {"Orifice Type: Sharp-Edged", "Orifice Type: Round-Edged",
                                       "Orifice Type: User Specified"};
  lines.push_back(OrificeType >= 0 && OrificeType <= 2 ? kTypes[OrificeType] : "Orifice Type: ");
  if (OrificeType == 1 && R_D > 0.0f) lines.push_back("r/D= " + num(R_D));
  if (lossType_ == 0 && mvarUserLossValue >= 0.0f) lines.push_back("Cd= " + num(mvarUserLossValue));
  if (lossType_ == 1 && mvarUserLossValue >= 0.0f) lines.push_back("K= " + num(mvarUserLossValue));
  if (lossType_ == 2 || lossType_ == 3) {
    lines.push_back(
        GetVariableLossCurveLabel(lossType_ == 2 ? 2 : 3, PressureType, FlowType, PressureUnits, FlowUnits));
    if (CurveFitType == 1 || CurveFitType == -2) {
      std::string line = "Constants= ";
      if (NumCurveFitConsts == 0) line += "Unspecified";
      for (int16_t i = 0; i < NumCurveFitConsts; ++i) line += (i > 0 ? sep : "") + num(CurveFitConstant(i));
      lines.push_back(line);
    } else if (CurveFitType == 2) {
      lines.push_back("Loss Data: X-Y Interpolated");
    }
  }
  if (IsSpecified(flowAreaUnits_)) lines.push_back("Flow Dimension: " + num(flowArea_) + " " + flowAreaUnits_);
  if (IsSpecified(restrictedAreaUnits_))
    lines.push_back("CdA= " + num(restrictedArea_) + " " + TrimSpaces(restrictedAreaUnits_));
  if (exitType_ && IsSpecified(BackPressureUnits))
    lines.push_back("Exit Pressure= " + num(BackPressure) + " " + TrimSpaces(BackPressureUnits));
  if (exitType_ && IsSpecified(BackTemperatureUnits))
    lines.push_back("Exit Temperature= " + num(BackTemperature) + " " + TrimSpaces(BackTemperatureUnits));
  if (baseAreaType_ == 2) lines.push_back("Base Area= " + num(baseAreaValue_) + " " + baseAreaUnits_);
  if (baseAreaType_ == 3) lines.push_back("Base Diameter= " + num(baseAreaValue_) + " " + baseAreaUnits_);
  switch (OptimizeFlag()) {
    case 5: lines.push_back("Optimization Level= Optimized"); break;
    case 3: lines.push_back("Optimization Level= Cost in Objective"); break;
    case 2: lines.push_back("Optimization Level= Cost Report Only"); break;
    default: lines.push_back("Optimization Level= None"); break;
  }
  if (OptimizeFlag() == 5 || OptimizeFlag() == 3 || OptimizeFlag() == 2)
    lines.push_back("Cost Database= " + JctCostDBDesc);
  std::string constraints = "# Constraints= " + std::to_string(NumConstraints());
  if (NumConstraints() == 1) constraints += " (" + ConstraintName(1) + ")";
  lines.push_back(constraints);
  OneBased<std::string> out;
  for (auto& l : lines) out.Add(l);
  NumJctTypePopUpLines = static_cast<int16_t>(lines.size());
  return out;
}

}  // namespace korvi

// ------------------------------------------------------------------ scenario lines

namespace korvi {

std::string CJctOrifice::BuildJctTypeScenarioData(int16_t actionType, int32_t& iPos, const std::string& scenarioString,
                                                  int16_t numScenarioPipes, int32_t& parentPos,
                                                  const std::string& parentString, int16_t numParentPipes,
                                                  int32_t sepType, int16_t& jctTypeDataSource,
                                                  const std::string& scenarioName, int16_t scenarioAppNum,
                                                  int16_t* scenarioDataVer, int16_t parentAppNum,
                                                  int16_t* parentDataVer) {
  (void)numScenarioPipes, (void)numParentPipes, (void)parentAppNum;
  if (scenarioAppNum < 0) {
    if (scenarioDataVer != nullptr) *scenarioDataVer = JctTypeVerNum;
    if (parentDataVer != nullptr) *parentDataVer = JctTypeVerNum;
  }
  TypeScenarioWalker w(actionType, iPos, scenarioString, parentPos, parentString, sepType, scenarioName,
                       [this, &scenarioName](int16_t slot) {
                         SetDataOrigin(slot >= 1200 ? static_cast<int16_t>(slot - 1200) : slot, scenarioName);
                       });
  // A head-based loss curve (pressure type 0) and an exit pressure given as a
  // head pass through unchanged, as in the record.
  for (int16_t slot = 1; slot <= 8; ++slot) w.Field(slot);
  w.Table(9, 1210, 1);
  for (int16_t slot = 11; slot <= 20; ++slot) w.Field(slot);
  w.DataSet(21);
  if (actionType != 3) {
    w.Field(22);
    w.Table(23, 1224, 1);
    w.Field(25);
  }
  for (int16_t slot = 26; slot <= 31; ++slot) w.Field(slot);
  if (w.ChangeFlag() != 0) jctTypeDataSource = 1;
  return w.Result();
}

}  // namespace korvi
