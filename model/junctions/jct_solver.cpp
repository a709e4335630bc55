// The solver side of a junction: set-up for a run with its transient events
// in internal units, transient messages, value transfers of goal seek and
// control, the effective flow area, legs, valve and compressor state,
// concentrations, the constraint status table, the error texts of a global
// edit and the global change of one parameter.

#include <cmath>
#include <cstdlib>

#include "common/rawdata/raw_data_manager.h"
#include "common/rawdata/raw_data_set.h"
#include "common/text/not_specified.h"
#include "common/text/numeric_utils.h"
#include "model/fittings/unit_conversion_adapter.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "units/unit_codes.h"

namespace korvi {

namespace {

bool InRange(int16_t index) { return index == 0 || index == 1; }

//! The isentropic flow parameter m * sqrt(T0) / (A * P0) at Mach \p mach
//! [lbm/s * sqrt(R) / (ft2 * psia)], for a gas of ratio of specific heats
//! \p gamma, compressibility \p z and gas constant \p rg [Btu/lbm-R].
double FlowParameterAtMach(double mach, double gamma, double z, double rg) {
  constexpr double kGc = 32.174;           // lbm-ft / lbf-s2
  constexpr double kJoule = 778.169;       // ft-lbf / Btu
  constexpr double kSqInPerSqFt = 144.0;
  if (gamma <= 1.0 || z <= 0.0 || rg <= 0.0) return 0.0;
  const double base = 1.0 + (gamma - 1.0) / 2.0 * mach * mach;
  return kSqInPerSqFt * mach * std::sqrt(gamma * kGc / (z * rg * kJoule)) *
         std::pow(base, -(gamma + 1.0) / (2.0 * (gamma - 1.0)));
}

}  // namespace

// ------------------------------------------------------------------ set-up

void CJctCommon::SetupInitialSolverData(int32_t& solverType, bool& clearMessagesFlag) {
  SpecialConditionSolver = specialCondition_;
  SpecialConditionForTimeStep = specialCondition_;
  PipeModelContext* pc = ctx_ != nullptr ? ctx_->Pipe : nullptr;
  std::unique_ptr<UnitConverterView> units;
  if (pc != nullptr && pc->Units != nullptr && pc->UnitPrefs != nullptr)
    units = std::make_unique<UnitConverterView>(*pc->UnitPrefs, *pc->Units);

  if (solverType == 0) {
    if (clearMessagesFlag) {
      ClearTransientMessages();
      TransientDataExtrapolated = false;
    }
    if (ctx_ != nullptr && ctx_->RawData != nullptr && units) {
      const int16_t set = ctx_->RawData->GetDataSetIndex(RawDataFileName);
      if (set > 0 && ctx_->RawData->RawDataSet(set) != nullptr) ctx_->RawData->RawDataSet(set)->SetupArraysInSolverUnits(*units);
    }
    EventStartTime = 0.0f;
    JctHasEvents = specific_ != nullptr && specific_->JctHasEvents;
    TimeLastEvent = ctx_ != nullptr ? ctx_->TransientStartTime : 0.0f;
    if (JctHasEvents) {
      CJctType& t = *specific_;
      PctDependentValues = t.PctDependentValues();
      TransientSpecialCondition = t.TransientSpecialCondition();
      AbsoluteTime = t.AbsoluteTime();
      StartIndex = 1;
      for (int16_t i = 0; i <= 1; ++i) {
        const size_t k = static_cast<size_t>(i);
        repeatTransient_[k] = t.RepeatTransient(i);
        eventParameter_[k] = t.EventParameter(i);
        eventOperator_[k] = t.EventOperator(i);
        eventFirstLocation_[k] = t.EventFirstLocation(i);
        eventFirstObject_[k] = t.EventFirstObject(i);
        eventSecondLocation_[k] = t.EventSecondLocation(i);
        eventSecondObject_[k] = t.EventSecondObject(i);
        eventFirstObjectIndex_[k] = t.EventFirstObjectIndex(i);
        eventSecondObjectIndex_[k] = t.EventSecondObjectIndex(i);
      }
      TransientData0 = t.TransientData(0);
      TransientData1 = t.TransientData(1);
      TransEventFlag = AbsoluteTime < 1 ? -1 : 0;
      for (int16_t k = 0; k <= 1; ++k) {
        CRawDataSet* table = t.TransientData(k);
        if (table == nullptr || table->NumDataPoints() < 1 || !units) continue;
        table->SetupArraysInSolverUnits(*units);
        if (JctType == JctTypeNum::Valve && t.LossType() == 1) {
          if (PctDependentValues == 1) {
            table->SetupArraysInSolverUnits(*units, BaseAreaRatio(), t.LossValueUser());
          } else if (PctDependentValues == 0) {
            table->SetupArraysInSolverUnits(*units, BaseAreaRatio());
          }
          table->SetupArraysInCvUnits(PipeIndex(1));
        }
      }
      if (AbsoluteTime > 0) {
        for (int16_t i = 0; i <= 1; ++i) {
          if (i == 1 && t.AbsoluteTime() <= 1) break;
          ConvertEventCriterion(i, units.get());
        }
      }
    }
  }
  if (specific_ != nullptr) specific_->SetupInitialSolverData(solverType);
  if (solverType != 0) {
    TransientExists = false;
  } else if (specific_ != nullptr && specific_->JctHasEvents) {
    TransientExists = specific_->TransientExists();
  }
}

void CJctCommon::ConvertEventCriterion(int16_t index, const UnitConversionView* units) {
  CJctType& t = *specific_;
  const size_t k = static_cast<size_t>(index);
  const int16_t code = t.EventParameter(index);
  const float value = t.EventValue(index);
  std::string valueUnits = t.EventValueUnits(index);
  enum class Obj { Unchanged, Pipe, Junction };
  auto factor = [&](int16_t family) {
    if (units == nullptr) return value;
    return units->GetUnitConversionFactor(family, valueUnits, units->BaseUnit(family)) * value;
  };
  auto pressure = [&](int16_t family) {
    if (units == nullptr) return value;
    return units->ConvertPressure(value, valueUnits, units->BaseUnit(family));
  };
  Obj first = Obj::Unchanged;
  bool secondPipe = false;
  switch (code) {
    case 0: case 23: eventValueSolver_[k] = factor(UnitFamilyIndex::Time); break;
    case 1: case 2: eventValueSolver_[k] = pressure(UnitFamilyIndex::Pressure); first = Obj::Pipe; break;
    case 3: eventValueSolver_[k] = factor(UnitFamilyIndex::MassFlow); first = Obj::Pipe; break;
    case 4: eventValueSolver_[k] = factor(UnitFamilyIndex::VolumeFlow); first = Obj::Pipe; break;
    case 22: eventValueSolver_[k] = factor(UnitFamilyIndex::Velocity); first = Obj::Pipe; break;
    case 5: case 6: eventValueSolver_[k] = factor(UnitFamilyIndex::Length); first = Obj::Pipe; break;
    case 7:
      if (!IsSpecified(valueUnits)) {
        t.SetEventValueUnits(index, "Decimal");
        valueUnits = "Decimal";
      }
      eventValueSolver_[k] = factor(UnitFamilyIndex::Percent);
      first = Obj::Junction;
      break;
    case 8: case 9: case 10:
      eventValueSolver_[k] = static_cast<float>(t.EventOperator(index));
      first = Obj::Junction;
      break;
    case 11: case 12: eventValueSolver_[k] = pressure(UnitFamilyIndex::Pressure); first = Obj::Junction; break;
    case 13: case 14: eventValueSolver_[k] = factor(UnitFamilyIndex::Length); first = Obj::Junction; break;
    case 15: case 16:
      eventValueSolver_[k] = pressure(UnitFamilyIndex::PressureDiff);
      first = Obj::Pipe;
      secondPipe = true;
      break;
    case 17: case 18:
      eventValueSolver_[k] = factor(UnitFamilyIndex::Length);
      first = Obj::Pipe;
      secondPipe = true;
      break;
    case 19: eventValueSolver_[k] = factor(UnitFamilyIndex::VolumeFlow); first = Obj::Junction; break;
    case 20: case 21: eventValueSolver_[k] = factor(UnitFamilyIndex::Length); first = Obj::Junction; break;
    case 24: eventValueSolver_[k] = pressure(UnitFamilyIndex::Pressure); first = Obj::Junction; break;
    case 25: eventValueSolver_[k] = factor(UnitFamilyIndex::Percent); first = Obj::Junction; break;
    default: return;
  }
  const auto jctIndexOf = [&](int16_t number) -> int16_t {
    return ctx_ != nullptr && ctx_->Junctions != nullptr ? ctx_->Junctions->GetJctIndexFromNumber(number) : 0;
  };
  if (first == Obj::Pipe) {
    eventFirstObjectIndex_[k] = PipeIndexFromNumber(t.EventFirstObject(index));
  } else if (first == Obj::Junction) {
    eventFirstObjectIndex_[k] = jctIndexOf(t.EventFirstObject(index));
  }
  if (secondPipe) eventSecondObjectIndex_[k] = PipeIndexFromNumber(t.EventSecondObject(index));
}

void CJctCommon::SetupTransientData() {
  if (specific_ != nullptr) specific_->SetupTransientData();
}

void CJctCommon::TransientUpdate() {
  if (specific_ != nullptr) specific_->TransientUpdate();
  SpecialConditionForTimeStep = SpecialConditionSolver;
}

// ------------------------------------------------------------------ event criteria

bool CJctCommon::RepeatTransient(int16_t index) const { return InRange(index) && repeatTransient_[static_cast<size_t>(index)]; }
int16_t CJctCommon::EventParameter(int16_t index) const { return InRange(index) ? eventParameter_[static_cast<size_t>(index)] : -1; }
int16_t CJctCommon::EventOperator(int16_t index) const { return InRange(index) ? eventOperator_[static_cast<size_t>(index)] : -1; }
int16_t CJctCommon::EventFirstLocation(int16_t index) const {
  return InRange(index) ? eventFirstLocation_[static_cast<size_t>(index)] : -1;
}
int16_t CJctCommon::EventFirstObject(int16_t index) const {
  return InRange(index) ? eventFirstObject_[static_cast<size_t>(index)] : -1;
}
int16_t CJctCommon::EventFirstObjectIndex(int16_t index) const {
  return InRange(index) ? eventFirstObjectIndex_[static_cast<size_t>(index)] : 0;
}
int16_t CJctCommon::EventSecondLocation(int16_t index) const {
  return InRange(index) ? eventSecondLocation_[static_cast<size_t>(index)] : -1;
}
int16_t CJctCommon::EventSecondObject(int16_t index) const {
  return InRange(index) ? eventSecondObject_[static_cast<size_t>(index)] : -1;
}
int16_t CJctCommon::EventSecondObjectIndex(int16_t index) const {
  return InRange(index) ? eventSecondObjectIndex_[static_cast<size_t>(index)] : 0;
}
float CJctCommon::EventValueSolver(int16_t index) const {
  return InRange(index) ? eventValueSolver_[static_cast<size_t>(index)] : 0.0f;
}

// ------------------------------------------------------------------ messages

void CJctCommon::AddTransientMessage(const std::string& newMessage, float currentTime) {
  messages_.push_back(newMessage);
  messageTimes_.push_back(currentTime);
  NumTransientMessages = static_cast<int16_t>(messages_.size());
  if (ctx_ != nullptr) ctx_->RunMessages.Add(currentTime, number_, newMessage);
}

void CJctCommon::ClearTransientMessages() {
  messages_.clear();
  messageTimes_.clear();
  NumTransientMessages = 0;
}

std::string CJctCommon::TransientMessages(int16_t index) const {
  if (index < 1 || static_cast<size_t>(index) > messages_.size()) return {};
  return messages_[static_cast<size_t>(index - 1)];
}

float CJctCommon::TransientMessageTime(int16_t index) const {
  if (index < 1 || static_cast<size_t>(index) > messageTimes_.size()) return 0.0f;
  return messageTimes_[static_cast<size_t>(index - 1)];
}

// ------------------------------------------------------------------ value transfers

void CJctCommon::TransferSolverValuesToUser(int32_t& solverValueType, int16_t& gscParameter, bool& resetFlag) {
  if (specific_ != nullptr) specific_->TransferSolverValuesToUser(solverValueType, gscParameter, resetFlag);
}

void CJctCommon::TransferXTSAndGSCValuesToSolver(int32_t& solverValueType, int16_t& gscParameter, float& valueToSet) {
  if (specific_ != nullptr) specific_->TransferXTSAndGSCValuesToSolver(solverValueType, gscParameter, valueToSet);
}

float CJctCommon::GetSolverValueInUserUnits(int32_t& solverValueType, int16_t& gscParameter, std::string& returnUnits,
                                            float& solverValue) {
  if (specific_ == nullptr) {
    returnUnits.clear();
    return 0.0f;
  }
  return specific_->GetSolverValueInUserUnits(solverValueType, gscParameter, returnUnits, solverValue);
}

bool CJctCommon::IsGSCVariableTypeUsed(int16_t gscVarType) const {
  return ctx_ != nullptr && ctx_->GoalSeek != nullptr && ctx_->GoalSeek->IsVariableTypeUsed(number_, gscVarType);
}

// ------------------------------------------------------------------ effective flow area

double CJctCommon::CdASolver(bool calcCdA) const {
  if (!calcCdA) return cdASolver_;
  const bool valveKind =
      JctType == JctTypeNum::Valve || JctType == JctTypeNum::CheckValve || JctType == JctTypeNum::ReliefValve;
  if (!valveKind || specific_ == nullptr || specific_->LossType() != 0) return cdASolver_;
  const CJctType& t = *specific_;
  const double c = static_cast<double>(t.LossMultiplierValue()) * t.LossValue(0);
  const double xT = t.XtSolver();
  const CPipe* first = ModelPipe(PipeIndex(1));
  if (first == nullptr) return cdASolver_;
  double p0 = 0, t0 = 0, gamma = 0, p = 0, rho = 0, z = 0;
  if (first->OutputFlowPipe >= 0.0) {
    p0 = first->OutputPressureStag(2), t0 = first->OutputTemperatureStag(2), gamma = first->OutputGamma(2);
    p = first->OutputPressureStatic(2), rho = first->OutputRhoStatic(2), z = first->OutputZ(2);
  } else if (numPipes_ == 2 && ModelPipe(PipeIndex(2)) != nullptr) {
    const CPipe* second = ModelPipe(PipeIndex(2));
    p0 = second->OutputPressureStag(1), t0 = second->OutputTemperatureStag(1), gamma = second->OutputGamma(1);
    p = second->OutputPressureStatic(1), rho = second->OutputRhoStatic(1), z = second->OutputZ(1);
  } else {
    p0 = OutputPressureStag, p = OutputPressureStag, t0 = OutputTemperatureStag;
    gamma = first->OutputGamma(2), z = first->OutputZ(2);
    // Ideal gas with compressibility: rho = P / (Z R T), P in lbf/ft2.
    rho = OutputRg > 0 && z > 0 && t0 > 0 ? 144.0 * p0 / (z * OutputRg * 778.169 * t0) : 0.0;
  }
  const double fk = gamma / 1.4;
  const double phi = FlowParameterAtMach(1.0, gamma, z, OutputRg);
  if (phi <= 0.0 || p0 <= 0.0) return 0.0;
  // The choked-flow coefficient of the flow coefficient form, 63.3 times the
  // piping geometry factor (lbm/hr from psia and lbm/ft3).
  const double f = 63.3 * t.PipingGeometryFactor();
  const double root = fk * xT * p * rho;
  return std::sqrt(std::fabs(t0)) / phi / p0 * c * 0.667 * f * std::sqrt(std::max(root, 0.0)) / 3600.0;
}

bool CJctCommon::CdASolverExists() const {
  const bool valveKind =
      JctType == JctTypeNum::Valve || JctType == JctTypeNum::CheckValve || JctType == JctTypeNum::ReliefValve;
  if (valveKind && specific_ != nullptr && specific_->LossType() == 0) return true;
  return cdASolver_ > 0.0;
}

// ------------------------------------------------------------------ legs

void CJctCommon::AddLegToJct(int16_t legIndex, bool clearAllLegs) {
  if (clearAllLegs) {
    legs_.clear();
    NumClosedLegsAtJct = 0;
    JctInWhichLeg = 0;
    LegPositionIndex = -1;
    return;
  }
  legs_.push_back(legIndex);
}

int16_t CJctCommon::LegsAtJctSigned(int16_t index) const {
  if (index < 1 || index > NumLegsAtJct()) return 0;
  return legs_[static_cast<size_t>(index - 1)];
}

int16_t CJctCommon::LegsAtJct(int16_t index) const {
  return static_cast<int16_t>(std::abs(LegsAtJctSigned(index)));
}

// ------------------------------------------------------------------ state

int16_t CJctCommon::GetJctState() const {
  if (specific_ == nullptr) return 0;
  switch (JctType) {
    case JctTypeNum::Valve:
    case JctTypeNum::ControlValve:
    case JctTypeNum::CheckValve:
    case JctTypeNum::ReliefValve:
      return specific_->ValveState();
    case JctTypeNum::Compressor:
      return specific_->CompressorState();
    default:
      return 0;
  }
}

void CJctCommon::PutJctState(int32_t stateValue) {
  if (specific_ == nullptr) return;
  const auto v = static_cast<int16_t>(stateValue);
  switch (JctType) {
    case JctTypeNum::Valve:
    case JctTypeNum::ControlValve:
    case JctTypeNum::CheckValve:
    case JctTypeNum::ReliefValve:
      specific_->SetValveState(v);
      break;
    case JctTypeNum::Compressor:
      specific_->SetCompressorState(v);
      break;
    default:
      break;
  }
}

// ------------------------------------------------------------------ concentrations

void CJctCommon::InitializeConcentrations(int16_t numConcentrations) {
  const size_t n = static_cast<size_t>(std::max<int16_t>(numConcentrations, 0));
  conc_.assign(n, 0.0);
  savedConc_.assign(n, 0.0);
}

double CJctCommon::OutputConc(int16_t fluidNumber) const {
  if (fluidNumber < 1 || static_cast<size_t>(fluidNumber) > conc_.size()) return 0.0;
  return conc_[static_cast<size_t>(fluidNumber - 1)];
}

void CJctCommon::SetOutputConc(int16_t fluidNumber, double value) {
  if (fluidNumber < 1 || static_cast<size_t>(fluidNumber) > conc_.size()) return;
  conc_[static_cast<size_t>(fluidNumber - 1)] = value;
}

double CJctCommon::GetSavedConc(int16_t fluidNumber) const {
  if (fluidNumber < 1 || static_cast<size_t>(fluidNumber) > savedConc_.size()) return 0.0;
  return savedConc_[static_cast<size_t>(fluidNumber - 1)];
}

void CJctCommon::SaveRestoreConcentrations(int32_t action) {
  switch (action) {
    case 0: savedConc_ = conc_; break;
    case 1: conc_ = savedConc_; break;
    case 2: std::fill(savedConc_.begin(), savedConc_.end(), 0.0); break;
    default: break;
  }
}

// ------------------------------------------------------------------ constraint status

void CJctCommon::ResetContinousConstraintStatus(int16_t maxParams) {
  const int16_t numConst = specific_ != nullptr ? specific_->NumConstraints() : 0;
  if (specific_ != nullptr && specific_->JctHasConstraints && maxParams != 0 && numConst != 0) {
    numConstraintRows_ = numConst;
    maxParams_ = maxParams;
    constraintStatus_.assign(static_cast<size_t>(numConst) * static_cast<size_t>(std::max<int16_t>(maxParams, 0)), 0);
  } else {
    numConstraintRows_ = 1;
    maxParams_ = 0;
    constraintStatus_.assign(1, 0);
  }
}

int16_t CJctCommon::ContinousConstraintStatus(int16_t nConst, int16_t nParam) const {
  if (specific_ == nullptr || !specific_->JctHasConstraints || nConst < 1 || nParam < 1) return 0;
  if (nConst > specific_->NumConstraints() || nConst > numConstraintRows_) return 0;
  const int16_t width = std::max<int16_t>(maxParams_, 1);
  if (nParam > width) return 0;
  const size_t at = static_cast<size_t>(nConst - 1) * static_cast<size_t>(width) + static_cast<size_t>(nParam - 1);
  return at < constraintStatus_.size() ? constraintStatus_[at] : 0;
}

void CJctCommon::SetContinousConstraintStatus(int16_t nConst, int16_t nParam, int16_t value) {
  if (specific_ == nullptr || !specific_->JctHasConstraints || nConst < 1 || nParam < 1) return;
  if (nConst > specific_->NumConstraints() || nConst > numConstraintRows_) return;
  const int16_t width = std::max<int16_t>(maxParams_, 1);
  if (nParam > width) return;
  const size_t at = static_cast<size_t>(nConst - 1) * static_cast<size_t>(width) + static_cast<size_t>(nParam - 1);
  if (at < constraintStatus_.size()) constraintStatus_[at] = value;
}

bool CJctCommon::JctUsesGeneralConstraints() const {
  if (JctType == JctTypeNum::Compressor || JctType == JctTypeNum::ControlValve) return false;
  return specific_ != nullptr && specific_->JctHasConstraints;
}

// ------------------------------------------------------------------ error texts

void CJctCommon::AddStringToErrorArray(const std::string& newErrorString) { errors_.push_back(newErrorString); }

std::string CJctCommon::GetErrorArray(int16_t index) const {
  if (index < 1 || static_cast<size_t>(index) > errors_.size()) return {};
  return errors_[static_cast<size_t>(index - 1)];
}

// ------------------------------------------------------------------ symbols and global change

bool CJctCommon::SpecialSymbolsExist() const {
  if (jctIndex_ <= 0) return false;
  if (specialCondition_ > 0) return true;
  return IsGSCGoal || IsGSCVariable;
}

int32_t CJctCommon::ChangeJctParams(int32_t prameterID, int32_t changeCode, float newSingleParam, int16_t newIntParam,
                                    const std::string& newStringParam) {
  int32_t status = 0;
  switch (prameterID) {
    case 1: {
      float v = elevation_;
      ApplySingleChange(changeCode, newSingleParam, v, status);
      if (status == 0) SetElevation(v);
      return status;
    }
    case 2: {
      if (SecondElevationUsed == 0) return 3;
      float v = elevationOut_;
      ApplySingleChange(changeCode, newSingleParam, v, status);
      if (status == 0) SetElevationOut(v);
      return status;
    }
    case 3: {
      float v = DesignFactor;
      ApplySingleChange(changeCode, newSingleParam, v, status);
      if (status != 0) return status;
      if (!(v > 0.0f)) return 4;
      DesignFactor = v;
      return 0;
    }
    case 4: {
      if (specialCondition_ == -1 || JctType == JctTypeNum::DeadEnd) return 4;
      int16_t v = specialCondition_;
      ApplyIntegerChange(changeCode, newIntParam, v, status);
      if (status != 0) return status;
      if (specific_ == nullptr) return 4;
      status = specific_->ChangeJctSpecificParams(prameterID, changeCode, newSingleParam, v, newStringParam);
      if (status == 0) SetSpecialCondition(v);
      return status;
    }
    default:
      if (specific_ == nullptr) return 2;
      return specific_->ChangeJctSpecificParams(prameterID, changeCode, newSingleParam, newIntParam, newStringParam);
  }
}

}  // namespace korvi
