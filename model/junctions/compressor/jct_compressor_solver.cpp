// The compressor or fan junction type: run set-up, goal seek and control
// exchange, checks, control status and the curve-fit check.

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/rawdata/raw_data_manager.h"
#include "common/rawdata/raw_data_set.h"
#include "common/support/app_context.h"
#include "common/support/messages.h"
#include "common/text/not_specified.h"
#include "common/text/polynomials.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_context.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "model/pipes/pipe_name_tables.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {

constexpr int16_t kParamSpeed = 0;
constexpr int16_t kParamFlow = 1;
constexpr int16_t kParamHeadRise = 2;
constexpr int16_t kParamControlSetpoint = 4;
constexpr int16_t kParamPressureRise = 5;

bool GoalSeekUses(const CJctType& type, int16_t parameter) {
  const JctModelContext* ctx = type.Context();
  const CJctCommon* owner = type.Owner();
  return ctx != nullptr && ctx->GoalSeek != nullptr && owner != nullptr &&
         ctx->GoalSeek->IsVariableTypeUsed(owner->Number(), parameter);
}

const CPipe* ConnectedPipe(const CJctType& type, int16_t connection) {
  const CJctCommon* owner = type.Owner();
  const JctModelContext* ctx = type.Context();
  if (owner == nullptr || ctx == nullptr || ctx->Pipe == nullptr || ctx->Pipe->Pipes == nullptr) return nullptr;
  if (connection > owner->NumberOfPipes()) return nullptr;
  const int16_t number = static_cast<int16_t>(std::abs(owner->PipeNumber(connection)));
  const int16_t index = number != 0 ? ctx->Pipe->Pipes->GetPipeIndexFromNumber(number) : int16_t{0};
  return index > 0 ? ctx->Pipe->Pipes->Pipe(index) : nullptr;
}

}  // namespace

// ------------------------------------------------------------------ run set-up

void CJctCompressor::SetupInitialSolverData(int32_t& solverType) {
  UpdateControlFlags();
  InitializeSolverVariables(true);
  if (solverType == 0) {
    if (TransientSpecialCondition() >= 1)
      transientExists_ = false;
    else
      transientExists_ = transientData_[0] != nullptr && transientData_[0]->YDataVaries(1);
  }
  IntegralCheckValveClosed = compressorState_ != 0;
}

void CJctCompressor::SetupTransientData() {
  const CPipe* first = ConnectedPipe(*this, 1);
  const CPipe* second = ConnectedPipe(*this, 2);
  SteadyFlow = first != nullptr ? static_cast<float>(first->OutputFlowPipe / NumberParallelPumps()) : 0.0f;
  SteadyPressureUpstream = first != nullptr ? static_cast<float>(first->OutputPressureStag(2)) : 0.0f;
  SteadyPressureDownstream = second != nullptr ? static_cast<float>(second->OutputPressureStag(1)) : 0.0f;
  SteadyPressureRise = (SteadyPressureDownstream - SteadyPressureUpstream) / NumberSeriesPumps();
  const CJctCommon* owner = Owner();
  const int16_t special = owner != nullptr ? owner->SpecialCondition() : int16_t{0};
  if (special == 0) {
    if (GoalSeekUses(*this, kParamSpeed))
      SteadySpeed = SpeedSolver;
    else if (Speed > 0.0f && controlType_ == 0)
      SteadySpeed = Speed;
    else if (controlType_ > 0)
      SteadySpeed = SpeedSolver > 0.0f ? SpeedSolver : 1.0f;
    else
      SteadySpeed = 1.0f;
  } else if (special == 1 || special == 2) {
    SteadySpeed = 0.0f;
  }
  SpeedSolver = SteadySpeed;
  PressureRiseSolver = NumberSeriesPumps() * static_cast<double>(SteadyPressureRise);
  if (owner != nullptr && owner->DesignFactor != 0.0f) PressureRiseSolver /= owner->DesignFactor;
  CompressorFlowSolver = NumberParallelPumps() * static_cast<double>(SteadyFlow);
  const UnitConverter* u = Units();
  const bool gscSetpoint = GoalSeekUses(*this, kParamControlSetpoint);
  if (controlType_ == 0) {
    ControlValueSolver = 0.0f;
    PumpIsControllingTransient = false;
  } else if (controlType_ >= 3 && controlType_ <= 6) {
    if (!gscSetpoint) {
      if (controlType_ == 3 || controlType_ == 5)
        ControlValueSolver = ControlValue * (u != nullptr ? u->LengthToFeetFactor(ControlUnits) : 1.0f);
      else
        ControlValueSolver = ConvertPressureTo(ControlValue, ControlUnits, "psia");
    }
    if (special == 0)
      PumpIsControllingTransient = IsCompressorControlling();
    else if (special == 1 || special == 2)
      PumpIsControllingTransient = false;
  } else if (controlType_ == 1 || controlType_ == 2) {
    if (!gscSetpoint && controlType_ == 2)
      ControlValueSolver =
          ControlValue * (u != nullptr ? u->MassFlowToLbmPerSecFactor(ControlUnits) : 1.0f) * NumberParallelPumps();
    if (special == 0)
      PumpIsControllingTransient = true;
    else if (special == 1 || special == 2)
      PumpIsControllingTransient = false;
  }
  StartIndex = 0;
}

void CJctCompressor::UpdateSolverControlPoint() {
  if (controlType_ <= 0) return;
  if (controlType_ == 1 || controlType_ == 2)
    controlFlow_lbm_ = static_cast<float>(CompressorFlowSolver);
  else if (controlType_ == 3 || controlType_ == 4)
    controlPressure_ = static_cast<float>(DischargePressureSolver);
  else if (controlType_ == 5 || controlType_ == 6)
    controlPressure_ = static_cast<float>(SuctionPressureSolver);
}

// ------------------------------------------------------------------ goal seek and control

void CJctCompressor::TransferXTSAndGSCValuesToSolver(int32_t& solverValueType, int16_t& gscParameter,
                                                     float& valueToSet) {
  if (solverValueType != 0 && solverValueType != 2) return;
  switch (gscParameter) {
    case kParamSpeed: SpeedSolver = valueToSet; break;
    case kParamFlow:
      if (compressorType_ == 1)
        CompressorDesignFlowVolSet(valueToSet, 1);
      else if (compressorType_ == 2)
        CompressorFlowSolver = valueToSet;
      break;
    case kParamHeadRise: HeadRiseSolver = valueToSet; break;
    case kParamControlSetpoint:
      if (controlType_ == 1)
        CompressorControlFlowVolSet(valueToSet);
      else if (controlType_ == 2)
        ControlValueSolver = valueToSet;
      else if (controlType_ == 4)
        DischargePressureSolver = ControlValueSolver = valueToSet;
      else if (controlType_ == 6)
        SuctionPressureSolver = ControlValueSolver = valueToSet;
      break;
    case kParamPressureRise: PressureRiseSolver = valueToSet; break;
    default: break;
  }
}

float CJctCompressor::GetSolverValueInUserUnits(int32_t& solverValueType, int16_t& gscParameter,
                                                std::string& returnUnits, float& solverValue) {
  returnUnits.clear();
  const UnitConverter* u = Units();
  auto fromCfs = [u](const std::string& unit) { return u != nullptr ? u->CuFtPerSecToVolumeFlowFactor(unit) : 1.0f; };
  auto fromLbm = [u](const std::string& unit) { return u != nullptr ? u->LbmPerSecToMassFlowFactor(unit) : 1.0f; };
  auto fromFt = [u](const std::string& unit) { return u != nullptr ? u->FeetToLengthFactor(unit) : 1.0f; };
  auto fromPsia = [this](float psia, const std::string& unit) { return ConvertPressureTo(psia, "psia", unit); };
  // A pressure rise is a difference: converted by the factor alone, never
  // with the offset of a gauge unit.
  auto fromPsid = [this](float psi, const std::string& unit) {
    const float f = PressureRiseToPsiFactor(unit);
    return f != 0.0f ? psi / f : 0.0f;
  };
  if (solverValueType == 2) {
    switch (gscParameter) {
      case kParamSpeed:
        solverValue = SpeedSolver;
        returnUnits = "Percent";
        return SpeedSolver * 100.0f;
      case kParamFlow:
        returnUnits = designFlowHeadUnits_;
        if (compressorType_ == 1) {
          solverValue = designFlowVolSolver_;
          return solverValue * fromCfs(designFlowHeadUnits_);
        }
        if (compressorType_ == 2) {
          solverValue = static_cast<float>(CompressorFlowSolver);
          return solverValue * fromLbm(designFlowHeadUnits_);
        }
        return 0.0f;
      case kParamHeadRise:
        returnUnits = designFlowHeadUnits_;
        solverValue = static_cast<float>(HeadRiseSolver);
        return solverValue * fromFt(designFlowHeadUnits_);
      case kParamPressureRise:
        returnUnits = designFlowHeadUnits_;
        solverValue = static_cast<float>(PressureRiseSolver);
        return fromPsid(solverValue, designFlowHeadUnits_);
      case kParamControlSetpoint:
        returnUnits = ControlUnits;
        switch (controlType_) {
          case 1: solverValue = controlFlowVol_; return solverValue * fromCfs(ControlUnits);
          case 2: solverValue = static_cast<float>(CompressorFlowSolver); return solverValue * fromLbm(ControlUnits);
          case 4: solverValue = static_cast<float>(DischargePressureSolver); return fromPsia(solverValue, ControlUnits);
          case 6: solverValue = static_cast<float>(SuctionPressureSolver); return fromPsia(solverValue, ControlUnits);
          default: return 0.0f;
        }
      default: return 0.0f;
    }
  }
  if (solverValueType == 1) {
    if (!transientExists_) return 0.0f;
    if (compressorType_ == 0 && controlType_ == 0) {
      solverValue = SpeedSolver;
      returnUnits = "Percent";
      return SpeedSolver * 100.0f;
    }
    const float rho = getDensity(0);
    if (compressorType_ == 0) {
      returnUnits = ControlUnits;
      switch (controlType_) {
        case 1:
          solverValue = rho > 0.0f ? static_cast<float>(CompressorFlowSolver / rho) : 0.0f;
          return solverValue * fromCfs(ControlUnits);
        case 2: solverValue = static_cast<float>(CompressorFlowSolver); return solverValue * fromLbm(ControlUnits);
        case 4: solverValue = static_cast<float>(DischargePressureSolver); return fromPsia(solverValue, ControlUnits);
        case 6: solverValue = static_cast<float>(SuctionPressureSolver); return fromPsia(solverValue, ControlUnits);
        default: return 0.0f;
      }
    }
    returnUnits = designFlowHeadUnits_;
    switch (compressorType_) {
      case 1:
        solverValue = rho > 0.0f ? static_cast<float>(CompressorFlowSolver / rho) : 0.0f;
        return solverValue * fromCfs(designFlowHeadUnits_);
      case 2:
        solverValue = static_cast<float>(CompressorFlowSolver);
        return solverValue * fromLbm(designFlowHeadUnits_);
      case 3: solverValue = static_cast<float>(HeadRiseSolver); return solverValue * fromFt(designFlowHeadUnits_);
      case 4: solverValue = static_cast<float>(PressureRiseSolver); return fromPsid(solverValue, designFlowHeadUnits_);
      default: return 0.0f;
    }
  }
  return 0.0f;
}

void CJctCompressor::TransferSolverValuesToUser(int32_t& solverValueType, int16_t& gscParameter, bool& resetFlag) {
  if (solverValueType != 0 && solverValueType != 2) return;
  int32_t kind = 2;
  std::string units;
  float solverValue = 0.0f;
  switch (gscParameter) {
    case kParamSpeed:
      if (!resetFlag) {
        savedSpeed_ = Speed;
        Speed = GetSolverValueInUserUnits(kind, gscParameter, units, solverValue) / 100.0f;
      } else {
        Speed = savedSpeed_;
      }
      break;
    case kParamFlow:
    case kParamHeadRise:
    case kParamPressureRise:
      if (!resetFlag) {
        savedDesignFlowHead_ = designFlowHead_;
        SetDesignFlowHead(GetSolverValueInUserUnits(kind, gscParameter, units, solverValue));
      } else {
        SetDesignFlowHead(savedDesignFlowHead_);
      }
      break;
    case kParamControlSetpoint:
      if (!resetFlag) {
        savedControlValue_ = ControlValue;
        ControlValue = GetSolverValueInUserUnits(kind, gscParameter, units, solverValue);
      } else {
        ControlValue = savedControlValue_;
      }
      break;
    default: break;
  }
}

// ------------------------------------------------------------------ checks

bool CJctCompressor::JctConnectionsOK(const CJctCommon& parent) {
  if (NumJctTypePipes != parent.NumberOfPipes()) NumJctTypePipes = parent.NumberOfPipes();
  bool ok = false;
  if (parent.NumberOfPipes() == 2) {
    const int16_t p1 = parent.PipeNumber(1);
    const int16_t p2 = parent.PipeNumber(2);
    const int s1 = p1 > 0 ? 1 : p1 < 0 ? -1 : 0;
    const int s2 = p2 > 0 ? 1 : p2 < 0 ? -1 : 0;
    ok = s1 + s2 == 0 && p1 != 0;
  }
  AddPropertyDefinedItem("Pipe Connections", ok);
  return ok;
}

bool CJctCompressor::JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) {
  (void)parent;
  bool result = true;
  if (compressorType_ == 0) {
    bool defined = false;
    const CCompressorConfiguration* c = CompConfig(CurrentConfig);
    if (c != nullptr) {
      if (c->CurveFitType == 2) {
        const CRawDataManager* raw = RawData();
        const int16_t index = raw != nullptr ? raw->GetDataSetIndex(c->RawDataFileName) : int16_t{0};
        if (index > 0) {
          const CRawDataSet* set = raw->RawDataSet(index);
          defined = set != nullptr && set->NumDataPoints() > 1;
        } else {
          defined = allowExtendedResults;
        }
      } else {
        for (int16_t i = 0; i < c->NumCurveFitConsts; ++i)
          if (c->CurveFitConstant(i) != 0.0f) defined = true;
      }
    }
    AddPropertyDefinedItem("Compressor/Fan Curve", defined);
    result = defined;
    if (controlType_ > 0) {
      const bool setpoint = IsSpecified(ControlUnits);
      AddPropertyDefinedItem("Control Setpoint", setpoint);
      if (!setpoint) result = false;
    }
  } else if (compressorType_ >= 1 && compressorType_ <= 4) {
    const bool defined = IsSpecified(designFlowHeadUnits_) && designFlowHead_ != 0.0f;
    AddPropertyDefinedItem(compressorType_ <= 2 ? "Fixed Flow" : "Fixed Pressure Rise", defined);
    result = defined;
  }
  if (absoluteTime_ >= 1 && GetEventParameterKind(events_[0].Parameter) <= 2) {
    const bool defined = IsSpecified(events_[0].ValueUnits);
    AddPropertyDefinedItem(absoluteTime_ == 1 ? "Event Value" : "First Event Value", defined);
    if (!defined) result = false;
  }
  if (absoluteTime_ >= 2 && GetEventParameterKind(events_[1].Parameter) <= 2) {
    const bool defined = IsSpecified(events_[1].ValueUnits);
    AddPropertyDefinedItem("Second Event Value", defined);
    if (!defined) result = false;
  }
  return result;
}

// ------------------------------------------------------------------ free functions

int16_t GetCompressorControlStatus(const CJctCommon* jct) {
  const CJctCompressor* c = jct != nullptr ? jct->JCompressor() : nullptr;
  if (c == nullptr) return 0;
  if (c->ControlType() == 0) return 1;
  if (jct->SpecialCondition() >= 1) return 2;
  if (c->IsControlFlowCompressor()) return 4;
  if (c->ControlIfExceeded() == 0) return 6;
  return c->IsCompressorControlling() ? 5 : 3;
}

bool CheckCompressorCurveFit(CJctCommon* jct, const std::vector<float>& coefficients, int16_t n, bool showMessage,
                             const AppContext* app) {
  std::vector<float> a;
  CJctCompressor* comp = jct != nullptr ? jct->JCompressor() : nullptr;
  CCompressorConfiguration* config = nullptr;
  if (jct != nullptr) {
    if (comp == nullptr || comp->CompressorType() > 0) return true;
    config = comp->CompConfig(comp->CurrentConfig);
    if (config == nullptr || config->CurveFitType != 1) return true;
    for (int16_t i = 0; i < config->NumCurveFitConsts; ++i) a.push_back(config->CurveFitConstant(i));
    const size_t before = a.size();
    while (!a.empty() && a.back() == 0.0f) a.pop_back();
    if (a.empty()) return true;
    if (a.size() != before) config->NumCurveFitConsts = static_cast<int16_t>(a.size());
  } else {
    for (int16_t i = 0; i <= n && static_cast<size_t>(i) < coefficients.size(); ++i) a.push_back(coefficients[i]);
    if (a.empty()) return true;
  }
  const int16_t degree = static_cast<int16_t>(a.size() - 1);
  bool acceptable = true;
  auto slopeOk = [&](float root) { return EvaluatePolynomialDerivative(root, a, degree) <= 0.0f; };
  if (degree == 1) {
    if (a[1] == 0.0f)
      acceptable = true;
    else if (a[1] > 0.0f)
      acceptable = false;
    else
      acceptable = -a[0] / a[1] >= 0.0f;
  } else if (degree >= 2) {
    float root = 0.0f;
    const int16_t status = SolvePolynomialRoot(a, degree, root, 0.0f, true);
    if (status == root_status::NothingToSolve) {
      acceptable = true;
    } else if (status == root_status::NoRealRoot) {
      acceptable = false;
    } else if (status == root_status::NoRoot) {
      // Two negative roots of a quadratic, or an iteration that did not
      // converge: the curve is not shown to close the first quadrant.
      acceptable = false;
    } else {
      if (status == root_status::NegativeRoot) {
        if (degree == 2) {
          acceptable = false;
        } else {
          // Search upwards from flow 0; without a positive root the
          // negative root found first decides.
          FindRootBeyondLimit(a, degree, root, 0.0f, 1);
          acceptable = slopeOk(root);
        }
      } else {
        acceptable = slopeOk(root);
      }
    }
  }
  if (!acceptable && showMessage && app != nullptr) {
    std::string text;
    if (jct != nullptr) {
      text = "Junction " + jct->NumberAndName(false, 1, false);
      if (comp != nullptr && comp->NumConfigs() > 1 && config != nullptr)
        text += "\r\nConfiguration: " + config->ConfigName;
      text +=
          "\r\n\r\nThe above compressor/fan appears to have an invalid curve fit. The curve fit constants do not "
          "close off the first quandrant. Please consult the User Guide or Help Syetm for more information.";
    } else {
      text =
          "This compressor/fan appears to have an invalid curve fit. The curve fit constants do not close off the "
          "first quandrant. Please consult the User Guide or Help System for more information.";
    }
    ShowMessage(*app, text, msg::Critical, 583);
  }
  return acceptable;
}

}  // namespace korvi
