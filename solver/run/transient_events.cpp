#include "solver/run/transient_events.h"

#include <cmath>

#include "common/rawdata/raw_data_set.h"
#include "common/support/sentinels.h"
#include "model/junctions/boundary/jct_flow_known.h"
#include "model/junctions/boundary/jct_pressure_known.h"
#include "model/junctions/boundary/jct_tank.h"
#include "model/junctions/components/jct_spray.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/fittings/jct_branch.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "model/junctions/valves/jct_valve.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "solver/run/transient_junction_data.h"
#include "solver/solver_context.h"

namespace korvi {

namespace {

int16_t EndLocation(int16_t location) { return location == 1 ? int16_t{1} : int16_t{2}; }

const CPipe* PipeAt(const SolverContext& ctx, int16_t index) { return ctx.Pipes ? ctx.Pipes->Pipe(index) : nullptr; }

}  // namespace

bool IsOfferedEventParameter(int16_t code) {
  return (code >= 0 && code <= 4) || (code >= 7 && code <= 12) || code == 15 || code == 16 || code == 19 ||
         (code >= 22 && code <= 25);
}

bool CompareEventValue(double present, double value, int16_t code) {
  switch (code) {
    case 0: return present > value;
    case 1: return present >= value;
    case 2: return present == value;
    case 3: return present <= value;
    case 4: return present < value;
    case 5: return std::nearbyint(present) == std::nearbyint(value);
    default: return false;
  }
}

std::optional<double> EventPresentValue(SolverContext& ctx, int16_t jctIndex, int16_t k, float time) {
  CJctCommon* j = ctx.Junctions ? ctx.Junctions->Junction(jctIndex) : nullptr;
  if (!j) return std::nullopt;
  const int16_t code = j->EventParameter(k);
  const CPipe* p1 = PipeAt(ctx, j->EventFirstObjectIndex(k));
  const int16_t loc1 = EndLocation(j->EventFirstLocation(k));
  const CPipe* p2 = PipeAt(ctx, j->EventSecondObjectIndex(k));
  const int16_t loc2 = EndLocation(j->EventSecondLocation(k));
  CJctCommon* obj = ctx.Junctions->Junction(j->EventFirstObjectIndex(k));
  switch (code) {
    case EventParam::TimeAbsolute: return time;
    case EventParam::TimeDifference: return static_cast<double>(time) - j->TimeLastEvent;
    case EventParam::PressureStaticAtPipe:
      if (p1) return p1->OutputPressureStatic(loc1);
      return std::nullopt;
    case EventParam::PressureStagAtPipe:
      if (p1) return p1->OutputPressureStag(loc1);
      return std::nullopt;
    case EventParam::MassFlowInPipe:
      if (p1) return p1->OutputFlowPipe;
      return std::nullopt;
    case EventParam::VolumeFlowInPipe:
    case EventParam::VelocityInPipe: {
      // At the end the event names: mass flow over the static density there,
      // and for the velocity over the flow area.
      if (!p1) return std::nullopt;
      const double rho = p1->OutputRhoStatic(loc1);
      if (!(rho > 0.0)) return std::nullopt;
      const double volume = p1->OutputFlowPipe / rho;
      if (code == EventParam::VolumeFlowInPipe) return volume;
      const double area = p1->AreaSqFeet();
      if (!(area > 0.0)) return std::nullopt;
      return volume / area;
    }
    case EventParam::CompressorSpeed:
      if (obj && obj->JctType == 17 && obj->JCompressor()) return obj->JCompressor()->SpeedSolver;
      return 0.0;
    case EventParam::CheckValveState:
      if (obj && obj->JctType == 10 && obj->SpecificJunctionType()) return obj->SpecificJunctionType()->ValveState();
      return 0.0;
    case EventParam::ReliefValveState:
      if (obj && obj->JctType == 21 && obj->SpecificJunctionType()) return obj->SpecificJunctionType()->ValveState();
      return 0.0;
    case EventParam::ControlValveState:
      if (obj && obj->JctType == 9 && obj->JControlValve()) return obj->JControlValve()->TransientState;
      return 0.0;
    case EventParam::PressureStaticDiffAtJct:
    case EventParam::PressureStagDiffAtJct: {
      if (!obj) return std::nullopt;
      const CPipe* a = PipeAt(ctx, obj->GetConnectedPipeIndex(1, false));
      const CPipe* b = PipeAt(ctx, obj->GetConnectedPipeIndex(2, false));
      if (!a || !b) return std::nullopt;
      const bool stat = code == EventParam::PressureStaticDiffAtJct;
      const float pa = static_cast<float>(stat ? a->OutputPressureStatic(2) : a->OutputPressureStag(2));
      const float pb = static_cast<float>(stat ? b->OutputPressureStatic(1) : b->OutputPressureStag(1));
      return static_cast<double>(pa - pb);
    }
    case EventParam::PressureStaticDiffPipes:
    case EventParam::PressureStagDiffPipes: {
      if (!p1 || !p2) return std::nullopt;
      const bool stat = code == EventParam::PressureStaticDiffPipes;
      const float pa = static_cast<float>(stat ? p1->OutputPressureStatic(loc1) : p1->OutputPressureStag(loc1));
      const float pb = static_cast<float>(stat ? p2->OutputPressureStatic(loc2) : p2->OutputPressureStag(loc2));
      return static_cast<double>(pa - pb);
    }
    case EventParam::SprayOutflow: {
      // The mass flow the spray discharges: the flow of its pipe.
      if (!obj || obj->JctType != 16) return 0.0;
      const CPipe* p = PipeAt(ctx, obj->GetConnectedPipeIndex(1, false));
      return p ? std::fabs(p->OutputFlowPipe) : 0.0;
    }
    case EventParam::TankPressure:
      if (obj && obj->JTank()) return obj->JTank()->SurfacePressureSolver;
      return std::nullopt;
    case EventParam::ValveOpenPercent:
      if (obj && ctx.Run.Services.ValveOpenFraction)
        return ctx.Run.Services.ValveOpenFraction(ctx, j->EventFirstObjectIndex(k));
      return std::nullopt;
    default: return std::nullopt;
  }
}

float GetEventStartOffset(SolverContext& ctx, int16_t jctIndex, int16_t k) {
  CJctCommon* j = ctx.Junctions ? ctx.Junctions->Junction(jctIndex) : nullptr;
  if (!j) return 0.0f;
  const bool relative = j->PctDependentValues == 1;
  auto ratio = [relative](double v, double steady) { return relative ? (steady != 0.0 ? v / steady : 0.0) : v; };
  double value = 0.0;
  bool kTable = false;
  switch (j->JctType) {
    case 1:
      if (auto* b = j->JBranch()) value = ratio(b->BoundaryFlowSolver, b->SteadyFlow);
      break;
    case 3:
      if (auto* f = j->JFlowKnown()) value = ratio(f->FlowSolver, f->SteadyFlow);
      break;
    case 4:
      if (auto* p = j->JPresKnown()) value = ratio(p->PressureSolver, p->PressureSteady);
      break;
    case 8:
      if (auto* v = j->JValve()) {
        value = ratio(v->LastCv, v->SteadyCV);
        if (v->LossType() == 1) {
          kTable = true;
          if (value == 0.0) {
            value = -1.0;
          } else if (ctx.Run.Services.ValveLossFactors) {
            const CPipe* inlet = PipeAt(ctx, j->GetConnectedPipeIndex(1, false));
            value = ctx.Run.Services.ValveLossFactors(ctx, jctIndex, inlet ? inlet->OutputFlowPipe : 0.0,
                                                      static_cast<float>(value));
          }
        }
      }
      break;
    case 9:
      if (auto* cv = j->JControlValve()) {
        value = cv->ValveType == 2 ? ratio(cv->LastFlow, cv->FlowControlSolver)
                                   : ratio(cv->LastPressure, cv->PressureControlSolver);
      }
      break;
    case 16:
      if (auto* s = j->JSpray()) value = ratio(s->LastCdA, s->SteadyCdA);
      break;
    case 17:
      if (auto* c = j->JCompressor()) {
        const int16_t ct = c->CompressorType();
        if (ct == 0) {
          if ((c->IsControlDischargePressureCompressor() || c->IsControlSuctionPressureCompressor()) &&
              !c->PumpIsControllingTransient) {
            return 0.0f;
          }
          switch (c->ControlType()) {
            case 0: value = ratio(c->SpeedSolver, c->SteadySpeed); break;
            case 2: value = ratio(c->CompressorFlowSolver, c->SteadyFlow); break;
            case 4: value = ratio(c->DischargePressureSolver, c->SteadyPressureDownstream); break;
            case 6: value = ratio(c->SuctionPressureSolver, c->SteadyPressureUpstream); break;
            default: value = 0.0; break;
          }
        } else {
          value = c->CompressorFlowSolver;
          if (ct == 1 && !relative) {
            const CPipe* p = PipeAt(ctx, j->GetConnectedPipeIndex(1, false));
            const double rho = p ? p->OutputRhoStatic(2) : 0.0;
            value = rho > 0.0 ? value / rho : 0.0;
          } else {
            value = ratio(c->CompressorFlowSolver, c->SteadyFlow);
          }
        }
      }
      break;
    default: value = 0.0; break;
  }
  const CRawDataSet* table = k == 0 ? j->TransientData0 : j->TransientData1;
  if (!table) return 0.0f;
  const float x = table->GetInterpolatedXValueFromY(static_cast<float>(value), 1, true, 0, kTable);
  if (x <= UndefinedValueSingle(UndefinedKind::NoValue, true)) return 0.0f;
  return x;
}

void ProcessTransientEvents(SolverContext& ctx, int16_t jctIndex, int16_t eventNumber, float time) {
  CJctCommon* j = ctx.Junctions ? ctx.Junctions->Junction(jctIndex) : nullptr;
  if (!j || !j->JctHasEvents || j->TransientSpecialCondition == 1) return;
  const int16_t k = static_cast<int16_t>(eventNumber - 1);
  const int16_t code = j->EventParameter(k);
  const std::optional<double> present = EventPresentValue(ctx, jctIndex, k, time);
  if (!present) return;
  const bool state = code == EventParam::CheckValveState || code == EventParam::ReliefValveState ||
                     code == EventParam::ControlValveState;
  const int16_t op = state ? int16_t{5} : j->EventOperator(k);
  if (!CompareEventValue(*present, j->EventValueSolver(k), op)) return;
  j->TransEventFlag = static_cast<int16_t>(k + 1);
  const float x = GetEventStartOffset(ctx, jctIndex, k);
  j->EventStartTime = time - x;
  j->TimeLastEvent = time;
  AddJunctionMessage(ctx, *j, j->TransEventFlag == 1 ? "first event started" : "second event started", time);
}

void ProcessAllJunctionEvents(SolverContext& ctx, float time) {
  if (!ctx.Junctions) return;
  for (int16_t i = 1; i <= ctx.Junctions->JunctionCount(); ++i) {
    CJctCommon* j = ctx.Junctions->Junction(i);
    if (!j) continue;
    int16_t eventNumber = 0;
    switch (j->TransEventFlag) {
      case 0: eventNumber = 1; break;
      case 1: eventNumber = j->AbsoluteTime >= 2 ? 2 : 0; break;
      case 2: eventNumber = j->AbsoluteTime == 2 ? 1 : 0; break;
      default: break;
    }
    if (eventNumber > 0) ProcessTransientEvents(ctx, i, eventNumber, time);
  }
}

}  // namespace korvi
