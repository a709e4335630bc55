// The screen junction type: loss model and solver hand-over.

#include "model/junctions/restrictions/jct_screen.h"

#include "common/text/not_specified.h"
#include "model/fittings/handbook_losses.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {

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
  d.NumDataOriginSlots = 15;
  return d;
}

}  // namespace

CJctScreen::CJctScreen() : CJctRestriction(JctTypeNum::Screen, TypeDescriptor()) {}

CJctScreen::~CJctScreen() = default;

void CJctScreen::InitializeJctType(std::string& jctName, int16_t& maxNumPipes, int16_t& spcCond) {
  CJctType::InitializeJctType(jctName, maxNumPipes, spcCond);
  maxNumPipes = 2;
  spcCond = -1;
  InitializeRestriction();
  ScreenType = 0;
}

float CJctScreen::ComputeFlowAreaSqFt() const {
  if (IsNotSpecified(flowAreaUnits_)) return 0.0f;
  const UnitConverter* u = Units();
  return flowArea_ * (u != nullptr ? u->AreaToSqFeetFactor(flowAreaUnits_) : 1.0f);
}

float CJctScreen::StandardK(float r1, float r2, float ratio, bool& ok) const {
  ok = baseAreaSqFt_ > 0.0f && r1 > 0.0f && r1 <= 1.0f;
  if (!ok) return 0.0f;
  return static_cast<float>(CalcScreenLossFactor(ScreenType, r1, r2, R_D, ratio));
}

void CJctScreen::SetupInitialSolverData(int32_t& solverType) {
  (void)solverType;
  UpdateFlowAreaSqFt();
  SetFlowAreaSolverField(FlowAreaSqFt);
  SetSolverLossValue(mvarUserLossValue);
}

void CJctScreen::TransferXTSAndGSCValuesToSolver(int32_t& solverValueType, int16_t& gscParameter, float& valueToSet) {
  if (solverValueType != 0 && solverValueType != 2) return;
  switch (gscParameter) {
    case 0: SetFlowAreaSolverField(valueToSet); break;
    case 1: LossValueSolver = valueToSet; break;
    case 2:
      if (CJctCommon* owner = Owner()) owner->CdASolverSet(valueToSet);
      break;
    default: break;
  }
}

float CJctScreen::GetSolverValueInUserUnits(int32_t& solverValueType, int16_t& gscParameter, std::string& returnUnits,
                                            float& solverValue) {
  returnUnits.clear();
  if (solverValueType != 2) return 0.0f;
  const UnitConverter* u = Units();
  switch (gscParameter) {
    case 0:
      solverValue = flowAreaSolver_;
      returnUnits = flowAreaUnits_;
      return solverValue * (u != nullptr ? u->SqFeetToAreaFactor(flowAreaUnits_) : 1.0f);
    case 1:
      solverValue = LossValueSolver;
      returnUnits = "None";
      return LossValueSolver;
    case 2: {
      const CJctCommon* owner = Owner();
      solverValue = owner != nullptr ? static_cast<float>(owner->CdASolver(false)) : 0.0f;
      returnUnits = restrictedAreaUnits_;
      if (IsNotSpecified(restrictedAreaUnits_)) return 0.0f;
      return solverValue * (u != nullptr ? u->SqFeetToAreaFactor(restrictedAreaUnits_) : 1.0f);
    }
    default: return 0.0f;
  }
}

void CJctScreen::TransferSolverValuesToUser(int32_t& solverValueType, int16_t& gscParameter, bool& resetFlag) {
  if (solverValueType != 0 && solverValueType != 2) return;
  int32_t kind = 2;
  std::string units;
  float solverValue = 0.0f;
  switch (gscParameter) {
    case 0:
      if (!resetFlag) {
        savedFlowArea_ = flowArea_;
        flowArea_ = GetSolverValueInUserUnits(kind, gscParameter, units, solverValue);
      } else {
        flowArea_ = savedFlowArea_;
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
    case 2:
      if (!resetFlag) {
        savedRestrictedArea_ = restrictedArea_;
        SetRestrictedArea(GetSolverValueInUserUnits(kind, gscParameter, units, solverValue));
      } else {
        SetRestrictedArea(savedRestrictedArea_);
      }
      break;
    default: break;
  }
}

}  // namespace korvi
