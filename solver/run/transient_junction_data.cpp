#include "solver/run/transient_junction_data.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "common/rawdata/raw_data_set.h"
#include "common/support/sentinels.h"
#include "common/text/numeric_utils.h"
#include "model/junctions/boundary/jct_flow_known.h"
#include "model/junctions/boundary/jct_pressure_known.h"
#include "model/junctions/boundary/jct_tank.h"
#include "model/junctions/components/jct_spray.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/fittings/jct_branch.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/valves/jct_check_valve.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "model/junctions/valves/jct_relief_valve.h"
#include "model/junctions/valves/jct_three_way_valve.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "solver/network/flow_paths.h"
#include "solver/network/jct_roles.h"
#include "solver/network/leg_types.h"
#include "solver/network/model_status.h"
#include "solver/network/sum_legs.h"
#include "solver/solver_context.h"
#include "solver/steady/valve_states.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {

constexpr double kCloseFactor = 0.99999;

bool NotClose(double a, double b) { return !AreValuesClose(a, b, kCloseFactor); }

std::string NumberText(float v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// Working state of one set-up call.
struct StepFlags {
  bool stateChanged = false;
  bool legsRebuild = false;
  bool fixedFlowsChanged = false;
  bool setPressuresChanged = false;
  bool sprayChanged = false;
  int32_t step = 0;  // the step just solved
};

bool NoVariableLegAtJunction(const SolverContext& ctx, const CJctCommon& j) {
  for (int16_t i = 1; i <= j.NumLegsAtJct(); ++i) {
    const int16_t leg = j.LegsAtJct(i);
    if (ctx.Legs.Valid(leg) && ctx.Legs[leg].LegType == 0) return false;
  }
  return true;
}

float FirstPipeFlow(const SolverContext& ctx, const CJctCommon& j) {
  const int16_t p = j.GetConnectedPipeIndex(1, false);
  const CPipe* pipe = ctx.Pipes ? ctx.Pipes->Pipe(p) : nullptr;
  return pipe ? static_cast<float>(pipe->OutputFlowPipe) : 0.0f;
}

void SetThreeWaySpecial(CJctCommon& j, const CJctThreeWayValve& v, StepFlags& f) {
  int16_t sc = 0;
  if (v.Cv1Solver == 0.0f && v.Cv2Solver == 0.0f) sc = 1;
  else if (v.Cv1Solver != 0.0f && v.Cv2Solver != 0.0f) sc = 0;
  else if (v.Cv2Solver == 0.0f) sc = 4;
  else sc = 3;
  if (sc != j.SpecialConditionSolver) f.stateChanged = true;
  j.SpecialConditionSolver = sc;
}

}  // namespace

double RealModulo(double a, double b) {
  const double n = std::nearbyint(a / b - 0.5);
  return b * (a / b - n);
}

float FoldRepeatTime(float time, const CRawDataSet& table) {
  const float span = table.MaxXSolver - table.MinXSolver;
  if (!(span > 0.0f) || time <= span) return time;
  return table.MinXSolver + static_cast<float>(RealModulo(time, span));
}

double InterpolateJunctionTransientValue(SolverContext& ctx, int16_t jctIndex, float time, double steady) {
  CJctCommon* j = ctx.Junctions ? ctx.Junctions->Junction(jctIndex) : nullptr;
  if (!j || !j->TransientExists) return steady;
  CRawDataSet* table = nullptr;
  float tableTime = time;
  bool repeat = false;
  if (j->AbsoluteTime == 0) {
    table = j->TransientData0;
    repeat = j->RepeatTransient(0);
  } else {
    tableTime = time - j->EventStartTime;
    if (j->TransEventFlag == 1) {
      table = j->TransientData0;
      repeat = j->RepeatTransient(0);
    } else if (j->TransEventFlag == 2) {
      table = j->TransientData1;
      repeat = j->RepeatTransient(1);
    } else {
      return steady;  // no event started yet
    }
  }
  if (!table) return steady;
  if (repeat) tableTime = FoldRepeatTime(tableTime, *table);
  double y = table->GetInterpolatedValueSolverUnits(tableTime, 1, ctx.Run.ExtrapolateTransientData,
                                                    static_cast<int16_t>(j->StartIndex));
  // The lookup does not say whether it went beyond the table; its range does.
  const bool outside = table->NumDataPoints() > 0 && (tableTime < table->MinXSolver || tableTime > table->MaxXSolver);
  const bool relative = j->PctDependentValues == 1;
  if (y <= UndefinedValue(UndefinedKind::NoValue, true)) y = relative ? 1.0 : steady;
  if (outside && time <= ctx.Run.TransientStopTime) j->TransientDataExtrapolated = true;
  return relative ? steady * y : y;
}

void AddJunctionMessage(SolverContext& ctx, CJctCommon& jct, const std::string& text, float time) {
  std::string message = BuildJunctionMessage(ctx, jct.JctIndex(), time, text);
  if (message.empty()) {
    message = GetJctTypeName(jct.JctType) + " Junction " + std::to_string(jct.Number()) + " " + text +
              " at Time: " + NumberText(time) + " seconds";
  }
  jct.AddTransientMessage(message, time);
}

void ResetDependentLegTypes(SolverContext& ctx) {
  for (CLegObject& leg : ctx.Legs) {
    if (leg.LegType >= 1 && leg.LegType <= 3) leg.LegType = 0;
  }
}

void ClearClosedByNames(SolverContext& ctx) {
  if (ctx.Junctions) {
    for (int16_t i = 1; i <= ctx.Junctions->JunctionCount(); ++i) {
      CJctCommon* j = ctx.Junctions->Junction(i);
      if (j && j->JctType != 11) j->JctClosedBy.clear();
    }
  }
  if (ctx.Pipes) {
    for (int16_t i = 1; i <= ctx.Pipes->PipeCount(); ++i) {
      if (CPipe* p = ctx.Pipes->Pipe(i)) p->PipeClosedBy.clear();
    }
  }
}

namespace {

void ApplyTypeRule(SolverContext& ctx, int16_t jIdx, CJctCommon& j, float t, float tNext, StepFlags& f,
                   std::vector<bool>& sprayMarks) {
  RunServices& svc = ctx.Run.Services;
  auto interp = [&](double steady) { return InterpolateJunctionTransientValue(ctx, jIdx, tNext, steady); };
  CJctType* type = j.SpecificJunctionType();
  if (!type) return;
  const bool withData = type->TransientExists();
  switch (j.JctType) {
    case 1: {  // branch
      auto* b = j.JBranch();
      if (b && withData && j.SpecialConditionSolver == 0) {
        const double old = j.FlowJct;
        b->BoundaryFlowSolver = interp(b->SteadyFlow);
        j.FlowJct = static_cast<float>(b->BoundaryFlowSolver);
        if (NotClose(j.FlowJct, old) && NoVariableLegAtJunction(ctx, j)) f.fixedFlowsChanged = true;
      }
      break;
    }
    case 10: {  // check valve
      const bool mustChange = svc.CheckValveMustChange && svc.CheckValveMustChange(ctx, jIdx);
      f.legsRebuild = f.legsRebuild || mustChange;
      if (mustChange) {
        if (type->ValveState() == 0) {
          type->SetValveState(1);
          j.ModelStatus = 5;
          AddJunctionMessage(ctx, j, "closed on reverse flow", tNext);
        } else if (type->ValveState() == 1) {
          type->SetValveState(0);
          j.ModelStatus = 0;
          AddJunctionMessage(ctx, j, "reopened on forward flow", tNext);
        }
      }
      break;
    }
    case 9: {  // control valve
      auto* cv = j.JControlValve();
      if (!cv) break;
      switch (cv->ValveType) {
        case 0:
        case 1:
          if (withData) {
            cv->LastPressure = cv->PressureControlSolver;
            cv->PressureControlSolver = static_cast<float>(interp(cv->PressureControlSteady));
            cv->PrSet = cv->PressureControlSolver;
            if (cv->ValveType == 0) f.setPressuresChanged = true;
            j.OutputPressureStag = cv->PrSet;
          } else if (cv->ValveType == 0) {
            j.OutputPressureStag = cv->PrSet;
          }
          break;
        case 2: {
          const float current = j.SpecialConditionSolver == 1 ? 0.0f : FirstPipeFlow(ctx, j);
          if (withData) {
            cv->LastFlow = current;
            const double v = interp(cv->FlowControlSteady);
            if (NotClose(j.FlowJct, v)) {
              j.FlowJct = static_cast<float>(v);
              f.fixedFlowsChanged = true;
            }
          }
          const float flow = j.FlowJct;
          if (flow < current && j.SpecialConditionSolver == 2 && (j.SpecialCondition() == 0 || withData)) {
            j.SpecialConditionSolver = 0;
            j.PutJctState(0);
            f.stateChanged = true;
            AddJunctionMessage(ctx, j, "regained control", t);
          } else if (withData) {
            if (j.SpecialConditionSolver == 0 && flow == 0.0f) {
              j.SpecialConditionSolver = 1;
              j.PutJctState(1);
              f.stateChanged = true;
            } else if (j.SpecialConditionSolver == 1 && flow != 0.0f) {
              j.SpecialConditionSolver = 0;
              j.PutJctState(0);
              f.stateChanged = true;
            }
          }
          break;
        }
        case 3:
          if (withData && ctx.JctCurveConstsSolver.Valid(jIdx)) {
            cv->LastPressure = ctx.JctCurveConstsSolver[jIdx][0];
            ctx.JctCurveConstsSolver[jIdx][0] = static_cast<float>(interp(cv->PressureControlSteady));
          }
          break;
        default: break;
      }
      break;
    }
    case 3: {  // assigned flow
      auto* fk = j.JFlowKnown();
      if (!fk || !withData) break;
      fk->FlowSolver = interp(fk->SteadyFlow);
      const int16_t pos = fk->Position();
      if (pos == 0 || pos == 1) {
        const double target = pos == 0 ? fk->FlowSolver : -fk->FlowSolver;
        if (NotClose(j.FlowJct, target)) {
          j.FlowJct = static_cast<float>(target);
          f.fixedFlowsChanged = true;
        }
      }
      if (j.FlowJct == 0.0f && j.SpecialConditionSolver == 0) {
        j.SpecialConditionSolver = 1;
        f.stateChanged = true;
      } else if (j.FlowJct != 0.0f && j.SpecialConditionSolver == 1) {
        j.SpecialConditionSolver = 0;
        f.stateChanged = true;
      }
      break;
    }
    case 4: {  // assigned pressure
      auto* pk = j.JPresKnown();
      if (pk && withData) {
        pk->PressureSolver = static_cast<float>(interp(pk->PressureSteady));
        j.OutputPressureStag = pk->PressureSolver;
      }
      break;
    }
    case 17: {  // compressor or fan
      auto* c = j.JCompressor();
      if (!c || !withData) break;
      const int16_t ct = c->CompressorType();
      const int16_t control = c->ControlType();
      auto flowRule = [&]() {
        c->CompressorFlowSolver = interp(c->SteadyFlow) * c->NumberParallelPumps();
        if (NotClose(j.FlowJct, c->CompressorFlowSolver)) {
          j.FlowJct = static_cast<float>(c->CompressorFlowSolver);
          f.fixedFlowsChanged = true;
        }
        if (j.SpecialConditionSolver == 0 && c->CompressorFlowSolver == 0.0) {
          j.SpecialConditionSolver = 1;
          f.stateChanged = true;
        } else if (j.SpecialConditionSolver == 1 && c->CompressorFlowSolver != 0.0) {
          j.SpecialConditionSolver = 0;
          f.stateChanged = true;
        }
      };
      if (ct == 0) {
        if (control == 0) {
          c->SpeedSolver = static_cast<float>(interp(c->SteadySpeed));
          if (j.SpecialConditionSolver == 0 && c->SpeedSolver == 0.0f) {
            j.SpecialConditionSolver = 2;
            f.stateChanged = true;
          } else if (j.SpecialConditionSolver == 2 && c->SpeedSolver != 0.0f) {
            j.SpecialConditionSolver = 0;
            f.stateChanged = true;
          }
        } else if (control == 1 || control == 2) {
          flowRule();
        } else if (control == 3 || control == 4) {
          const double v = interp(c->SteadyPressureDownstream);
          if (NotClose(c->DischargePressureSolver, v)) f.setPressuresChanged = true;
          c->DischargePressureSolver = v;
        } else if (control == 5 || control == 6) {
          c->SuctionPressureSolver = interp(c->SteadyPressureUpstream);
          j.OutputPressureStag = c->SuctionPressureSolver;
        }
      } else if (ct == 1 || ct == 2) {
        flowRule();
      } else if (ct == 3) {
        c->HeadRiseSolver = interp(c->SteadyPressureRise) * c->NumberSeriesPumps();
      } else if (ct == 4) {
        c->PressureRiseSolver = interp(c->SteadyPressureRise) * c->NumberSeriesPumps();
      }
      break;
    }
    case 21: {  // relief valve
      const bool mustChange = svc.ReliefValveMustChange && svc.ReliefValveMustChange(ctx, jIdx);
      f.legsRebuild = f.legsRebuild || mustChange;
      if (mustChange) {
        if (type->ValveState() == 1) {
          type->SetValveState(0);
          j.ModelStatus = 7;
        } else if (type->ValveState() == 0) {
          type->SetValveState(1);
          j.ModelStatus = 0;
          auto* rv = j.JReliefValve();
          if (rv && IsExitJunction(ctx, jIdx) && rv->CrackPressureType == 1 && ctx.Units) {
            j.OutputPressureStag = ctx.Units->ConvertPressure(rv->BackPressure, rv->BackPressureUnits, "psia");
          }
        }
      }
      break;
    }
    case 2: {  // tank
      auto* tk = j.JTank();
      if (!tk) break;
      if (tk->TankType == 0) {
        tk->SurfacePressureSolver = static_cast<float>(interp(tk->SurfacePressureSteady));
        j.OutputPressureStag = tk->SurfacePressureSolver;
        break;
      }
      if (!tk->IsReferencePressure && t == 0.0f) {
        tk->IsReferencePressure = true;
        f.legsRebuild = true;
      }
      if (tk->TankType == 1) {
        tk->SurfacePressureSolver = static_cast<float>(interp(tk->SurfacePressureSteady));
        j.OutputPressureStag = tk->SurfacePressureSolver;
      } else if (f.step > 0) {
        if (tk->PressureMaxSolver > 0.0f && tk->SurfacePressureSolver > tk->PressureMaxSolver)
          tk->SurfacePressureSolver = tk->PressureMaxSolver;
        if (tk->PressureMinSolver >= 0.0f && tk->SurfacePressureSolver < tk->PressureMinSolver)
          tk->SurfacePressureSolver = tk->PressureMinSolver;
        j.OutputPressureStag = tk->SurfacePressureSolver;
      }
      tk->SurfacePressureSolverPreviousTime = tk->SurfacePressureSolver;
      break;
    }
    case 16: {  // spray discharge
      auto* sp = j.JSpray();
      if (!sp || !withData) break;
      if (sp->LossType() == 0) sp->CdASolver = static_cast<float>(interp(sp->SteadyCdA));
      sp->CdASolver = sp->SpargerHolesSolver * sp->CdASolver;
      const double open = svc.SprayOpenResistance ? svc.SprayOpenResistance(ctx, jIdx) : sp->RSpray;
      if (sp->CdASolver > 0.0f && j.SpecialConditionSolver == 1) {
        j.SpecialConditionSolver = 0;
        f.stateChanged = f.sprayChanged = true;
        sprayMarks[jIdx] = true;
        sp->RSpray = static_cast<float>(open);
      } else if (j.SpecialConditionSolver == 0 && sp->CdASolver <= 0.0f) {
        j.SpecialConditionSolver = 1;
        f.stateChanged = f.sprayChanged = true;
        sprayMarks[jIdx] = true;
        sp->RSpray = -1.0f;
      } else if (j.JctClosedBy.empty()) {
        sp->RSpray = (sp->CdASolver <= 0.0f || j.SpecialConditionSolver != 0) ? -1.0f : static_cast<float>(open);
      } else {
        sp->RSpray = -1.0f;
      }
      break;
    }
    case 27: {  // three-way valve
      auto* v = j.JThreeWayValve();
      if (!v || !withData) break;
      v->SetSolverLossValue(interp(0.0));
      SetThreeWaySpecial(j, *v, f);
      break;
    }
    default: break;
  }
}

}  // namespace

void ApplyTransientJunctionData(SolverContext& ctx, float time, int32_t step, int16_t firstJct) {
  if (!ctx.Junctions) return;
  RunServices& svc = ctx.Run.Services;
  StepFlags f;
  f.step = step;
  const int16_t count = ctx.Junctions->JunctionCount();
  std::vector<bool> sprayMarks(static_cast<std::size_t>(count) + 1, false);

  if (step > 0 && svc.CheckValveControlStates) {
    if (!svc.CheckValveControlStates(ctx, 4, step + 1)) f.stateChanged = true;
  }
  const float next = time + ctx.Run.TransientTimeStep;
  const int16_t from = firstJct > 0 ? firstJct : int16_t{1};
  const int16_t to = firstJct > 0 ? firstJct : count;
  for (int16_t i = from; i <= to; ++i) {
    CJctCommon* j = ctx.Junctions->Junction(i);
    if (!j) continue;
    ApplyTypeRule(ctx, i, *j, time, next, f, sprayMarks);
    j->TransientUpdate();
  }

  if (!f.stateChanged && !f.legsRebuild) {
    DetermineLegTypes(ctx, false);
    if (f.fixedFlowsChanged) {
      for (int16_t l = 1; l <= ctx.LegCount(); ++l) {
        if (ctx.Legs[l].LegType == 4 && svc.GetDependentLegFlow) ctx.Legs[l].FlowLeg = svc.GetDependentLegFlow(ctx, l);
      }
      if (svc.ResetChokeStatus) svc.ResetChokeStatus(ctx);
      ResetDependentLegTypes(ctx);
    }
    if (f.setPressuresChanged && svc.ApplyControlSetPressures) svc.ApplyControlSetPressures(ctx);
    DetermineSumLegs(ctx);
    AssignLegFlowGroups(ctx);
    MarkFlowSetGroups(ctx);
  } else {
    ClearClosedByNames(ctx);
    SetModelStatus(ctx, false, false, false);
    SetModelStatus(ctx, true, false, true);
    DetermineLegTypes(ctx, false);
    CheckFlowPathsAndSetTopLegs(ctx);
    if (svc.ApplyControlSetPressures) svc.ApplyControlSetPressures(ctx);
    for (int16_t l = 1; l <= ctx.LegCount(); ++l) {
      if (ctx.Legs[l].LegType == 4 && svc.GetDependentLegFlow) ctx.Legs[l].FlowLeg = svc.GetDependentLegFlow(ctx, l);
    }
    if (svc.ResetChokeStatus) svc.ResetChokeStatus(ctx);
    DetermineSumLegs(ctx);
    AssignLegFlowGroups(ctx);
    MarkFlowSetGroups(ctx);
    if (ctx.Junctions->JunctionTypeCount(17) > 0 && svc.RefreshCompressorLegRises) svc.RefreshCompressorLegRises(ctx);
  }

  if (f.sprayChanged) {
    for (int16_t i = 1; i <= count; ++i) {
      CJctCommon* j = ctx.Junctions->Junction(i);
      if (!j || j->JctType != 16 || !sprayMarks[i]) continue;
      auto* sp = j->JSpray();
      if (!sp) continue;
      if (j->JctEqnNumber != 0) {
        if (sp->RSpray > 0.0f) sp->RSpray = j->DesignFactor * sp->RSpray;
      } else {
        j->OutputPressureStag = sp->ExitPressureSolver;
      }
    }
  }
}

}  // namespace korvi
