#include "solver/run/gsc_variables.h"

#include <cmath>

#include "common/text/numeric_utils.h"
#include "model/junctions/boundary/jct_flow_known.h"
#include "model/junctions/boundary/jct_pressure_known.h"
#include "model/junctions/boundary/jct_tank.h"
#include "model/junctions/components/jct_spray.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/fittings/jct_branch.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/restrictions/jct_orifice.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "model/junctions/valves/jct_three_way_valve.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "solver/network/flow_paths.h"
#include "solver/network/leg_types.h"
#include "solver/network/model_status.h"
#include "solver/network/solver_reset.h"
#include "solver/network/sum_legs.h"
#include "solver/solver_context.h"

namespace korvi {

namespace {

constexpr double kCloseFactor = 0.99999;

bool Changed(double newValue, double current) { return !AreValuesClose(newValue, current, kCloseFactor); }

struct GscFlags {
  bool specialChanged = false;
  bool fixedFlowChanged = false;
  bool setPressureChanged = false;
  bool failedControlValve = false;
  bool dischargeChanged = false;
};

// The zero-flow rule: no flow closes (1), a flow reopens from 1.
void ZeroFlowRule(CJctCommon& j, double flow, GscFlags& f) {
  if (flow == 0.0 && j.SpecialConditionSolver == 0) {
    j.SpecialConditionSolver = 1;
    f.specialChanged = true;
  } else if (flow != 0.0 && j.SpecialConditionSolver == 1) {
    j.SpecialConditionSolver = 0;
    f.specialChanged = true;
  }
}

class Transfer {
 public:
  Transfer(SolverContext& ctx, GscFlags& f) : ctx_(ctx), svc_(ctx.Run.Services), f_(f) {}

  void Junction(int16_t idx, CJctCommon& j) {
    CJctType* type = j.SpecificJunctionType();
    if (!type) return;
    switch (j.JctType) {
      case 1: Branch(j); break;
      case 2: Tank(j); break;
      case 3: AssignedFlow(idx, j); break;
      case 4: AssignedPressure(idx, j); break;
      case 8: {
        const int16_t lt = type->LossType();
        if (lt == 0 || lt == 6) SetK(idx, ValveK(idx, j));
        else if (lt == 1) SetK(idx, LossValue(idx, j));
        SetK(idx, K(idx) * type->LossMultiplierValue());
        if (K(idx) < 0.0f && j.SpecialConditionSolver == 0) {
          j.SpecialConditionSolver = 1;
          f_.specialChanged = true;
        } else if (K(idx) >= 0.0f && j.SpecialConditionSolver == 1) {
          j.SpecialConditionSolver = 0;
          f_.specialChanged = true;
        }
        break;
      }
      case 9: ControlValve(idx, j); break;
      case 10: {
        const int16_t lt = type->LossType();
        if (lt == 0) SetK(idx, ValveK(idx, j) * type->LossMultiplierValue());
        else if (lt == 1) KRule(idx, j);
        break;
      }
      case 12: {
        auto* o = j.JOrifice();
        if (!o) break;
        if (o->OrificeType == 0 || o->OrificeType == 1) {
          KRule(idx, j);
        } else if (o->OrificeType == 2) {
          const int16_t lt = type->LossType();
          const float cd = LossValue(idx, j);
          if (lt == 0 && cd > 0.0f) {
            const CPipe* p = Pipe(j.GetConnectedPipeIndex(1, false));
            const float a = p ? p->Area(0) : 0.0f;
            SetK(idx, a > 0.0f ? cd * (o->FlowAreaSolver() / a) * a * type->LossMultiplierValue()
                               : cd * o->FlowAreaSolver() * type->LossMultiplierValue());
          } else if (lt == 1) {
            KRule(idx, j);
          }
        }
        break;
      }
      case 13:
      case 15:
      case 20: KRule(idx, j); break;
      case 14:
        if (type->LossType() == 1) KRule(idx, j);
        break;
      case 16: {
        auto* s = j.JSpray();
        if (!s) break;
        const float cda = s->LossType() == 0 ? s->CdASolver : 0.0f;
        SetK(idx, cda * s->SpargerHolesSolver);
        f_.dischargeChanged = true;
        break;
      }
      case 17: Compressor(j); break;
      case 21: {
        const int16_t lt = type->LossType();
        if (lt == 0) SetK(idx, ValveK(idx, j));
        else if (lt == 1) SetK(idx, LossValue(idx, j) * type->LossMultiplierValue());
        f_.dischargeChanged = true;
        break;
      }
      case 27: {
        auto* v = j.JThreeWayValve();
        if (!v) break;
        int16_t sc = 0;
        if (v->Cv1Solver == 0.0f && v->Cv2Solver == 0.0f) sc = 1;
        else if (v->Cv1Solver != 0.0f && v->Cv2Solver != 0.0f) sc = 0;
        else if (v->Cv2Solver == 0.0f) sc = 4;
        else sc = 3;
        if (sc != j.SpecialConditionSolver) f_.specialChanged = true;
        j.SpecialConditionSolver = sc;
        break;
      }
      default: break;
    }
  }

 private:
  const CPipe* Pipe(int16_t index) const { return ctx_.Pipes ? ctx_.Pipes->Pipe(index) : nullptr; }
  float K(int16_t idx) const { return ctx_.JctCurveConstsSolver.Valid(idx) ? ctx_.JctCurveConstsSolver[idx][0] : 0.0f; }
  void SetK(int16_t idx, float k) {
    if (ctx_.JctCurveConstsSolver.Valid(idx)) ctx_.JctCurveConstsSolver[idx][0] = k;
  }
  float LossValue(int16_t idx, CJctCommon& j) const {
    if (svc_.SolverLossValue) return svc_.SolverLossValue(ctx_, idx);
    return j.SpecificJunctionType()->LossValue(0);
  }
  // The K rule: loss value over the squared base area ratio, times the
  // loss multiplier.
  void KRule(int16_t idx, CJctCommon& j) {
    const float r = j.BaseAreaRatio();
    const float ratio2 = r != 0.0f ? r * r : 1.0f;
    SetK(idx, LossValue(idx, j) / ratio2 * j.SpecificJunctionType()->LossMultiplierValue());
  }
  // The inlet pipe: the first when it ends at the junction, else the second.
  const CPipe* InletPipe(const CJctCommon& j) const {
    const int16_t first = j.GetConnectedPipeIndex(1, true);
    return Pipe(static_cast<int16_t>(first > 0 ? first : std::abs(j.GetConnectedPipeIndex(2, false))));
  }
  float ValveK(int16_t idx, CJctCommon& j) {
    const CPipe* inlet = InletPipe(j);
    const double flow = inlet ? inlet->OutputFlowPipe : 0.0;
    const float loss = LossValue(idx, j);
    return svc_.ValveLossFactors ? svc_.ValveLossFactors(ctx_, idx, flow, loss) : loss;
  }
  double Clamp(double t) { return svc_.ClampTemperatureToFluidRange ? svc_.ClampTemperatureToFluidRange(ctx_, t) : t; }
  void InflowTemperature(int16_t idx, double t) {
    if (ctx_.JctBoundaryTemperature.Valid(idx)) ctx_.JctBoundaryTemperature[idx] = t;
  }

  void Branch(CJctCommon& j) {
    auto* b = j.JBranch();
    if (!b || j.SpecialConditionSolver != 0) return;
    const double before = j.FlowJct;
    j.FlowJct = static_cast<float>(b->BoundaryFlowSolver);
    if (j.FlowJct != before) {
      bool variable = false;
      for (int16_t i = 1; i <= j.NumLegsAtJct(); ++i) {
        const int16_t leg = j.LegsAtJct(i);
        variable = variable || (ctx_.Legs.Valid(leg) && ctx_.Legs[leg].LegType == 0);
      }
      if (!variable) f_.fixedFlowChanged = true;
    }
  }
  void Tank(CJctCommon& j) {
    auto* t = j.JTank();
    if (!t) return;
    j.OutputPressureStag = t->SurfacePressureSolver;
    j.OutputTemperatureStag = Clamp(t->TemperatureSolver);
  }
  void AssignedFlow(int16_t idx, CJctCommon& j) {
    auto* fk = j.JFlowKnown();
    if (!fk) return;
    const double flow = fk->Position() == 1 ? -fk->FlowSolver : fk->FlowSolver;
    if (Changed(flow, j.FlowJct)) {
      j.FlowJct = static_cast<float>(flow);
      f_.fixedFlowChanged = true;
    }
    ZeroFlowRule(j, j.FlowJct, f_);
    InflowTemperature(idx, fk->TemperatureSolver);
    j.OutputTemperatureStag = j.OutputTemperatureStatic = Clamp(fk->TemperatureSolver);
  }
  void AssignedPressure(int16_t idx, CJctCommon& j) {
    auto* pk = j.JPresKnown();
    if (!pk) return;
    j.OutputPressureStag = pk->PressureSolver;
    if (pk->Stagnation == 1) j.OutputPressureStatic = pk->PressureSolver;
    InflowTemperature(idx, pk->TemperatureSolver);
    j.OutputTemperatureStag = Clamp(pk->TemperatureSolver);
  }
  void ControlValve(int16_t idx, CJctCommon& j) {
    auto* cv = j.JControlValve();
    if (!cv) return;
    switch (cv->ValveType) {
      case 0:
      case 1: {
        cv->PrSet = cv->PressureControlSolver;
        if (cv->Stagnation == 1) {
          // Outlet pipe for a PRV, inlet pipe for a PSV.
          const int16_t pipe = j.GetConnectedPipeIndex(cv->ValveType == 0 ? 2 : 1, false);
          const CPipe* p = Pipe(pipe);
          if (p && svc_.CalcPipeEndDynamicPressure)
            cv->PrSet += static_cast<float>(svc_.CalcPipeEndDynamicPressure(ctx_, idx, pipe, p->OutputFlowPipe));
        }
        j.OutputPressureStag = cv->PrSet;
        if (cv->ValveType == 0) f_.setPressureChanged = true;
        break;
      }
      case 2:
        if (Changed(cv->FlowControlSolver, j.FlowJct)) {
          j.FlowJct = cv->FlowControlSolver;
          f_.fixedFlowChanged = true;
        }
        ZeroFlowRule(j, j.FlowJct, f_);
        break;
      case 3: SetK(idx, cv->PressureControlSolver); break;
      default: break;
    }
  }
  void CompressorFlowSteps(CJctCommon& j, CJctCompressor& c, bool updateControlPoint) {
    if (Changed(c.CompressorFlowSolver, j.FlowJct)) {
      j.FlowJct = static_cast<float>(c.CompressorFlowSolver);
      f_.fixedFlowChanged = true;
    }
    if (updateControlPoint) c.UpdateSolverControlPoint();
    ZeroFlowRule(j, c.CompressorFlowSolver, f_);
  }
  void Compressor(CJctCommon& j) {
    auto* c = j.JCompressor();
    if (!c) return;
    switch (c->CompressorType()) {
      case 0:
        switch (c->ControlType()) {
          case 0:
            if (c->SpeedSolver == 0.0f && j.SpecialConditionSolver == 0) {
              j.SpecialConditionSolver = 2;
              f_.specialChanged = true;
            } else if (c->SpeedSolver != 0.0f && j.SpecialConditionSolver == 2) {
              j.SpecialConditionSolver = 0;
              f_.specialChanged = true;
            }
            break;
          case 1:
            c->ControlValueSolver = c->getDensity(1) * c->CompressorControlFlowVol();
            c->CompressorFlowSolver = c->ControlValueSolver;
            CompressorFlowSteps(j, *c, true);
            break;
          case 2:
            c->CompressorFlowSolver = c->ControlValueSolver;
            CompressorFlowSteps(j, *c, true);
            break;
          case 3:
          case 4:
            if (Changed(c->ControlValueSolver, c->DischargePressureSolver)) f_.setPressureChanged = true;
            c->DischargePressureSolver = c->ControlValueSolver;
            c->UpdateSolverControlPoint();
            break;
          case 5:
          case 6:
            c->SuctionPressureSolver = c->ControlValueSolver;
            j.OutputPressureStag = c->SuctionPressureSolver;
            c->UpdateSolverControlPoint();
            break;
          default: break;
        }
        break;
      case 1:
        c->CompressorFlowSolver = c->getDensity(1) * c->CompressorDesignFlowVol(1);
        CompressorFlowSteps(j, *c, false);
        break;
      case 2: CompressorFlowSteps(j, *c, false); break;
      default: break;
    }
  }

  SolverContext& ctx_;
  RunServices& svc_;
  GscFlags& f_;
};

}  // namespace

void ApplyGscVariables(SolverContext& ctx, int16_t jct, bool resetSpecialConditions, bool skipLegUpdate) {
  if (!ctx.Junctions) return;
  GscFlags f;
  Transfer transfer(ctx, f);
  const int16_t from = jct >= 1 ? jct : int16_t{1};
  const int16_t to = jct >= 1 ? jct : ctx.Junctions->JunctionCount();
  for (int16_t i = from; i <= to; ++i) {
    CJctCommon* j = ctx.Junctions->Junction(i);
    if (!j) continue;
    if (j->GSCDesignVariableDirty) transfer.Junction(i, *j);
    j->GSCDesignVariableElevation = 0.0f;
    j->GSCDesignVariableDirty = false;
    if (resetSpecialConditions) {
      j->SpecialConditionSolver = ctx.AnalysisType == 1 ? j->SpecialCondition() : j->SpecialConditionForTimeStep;
    }
    if (j->JctType == 9 && j->ModelStatus == 11) f.failedControlValve = true;
  }

  RunServices& svc = ctx.Run.Services;
  if (!skipLegUpdate) {
    if (resetSpecialConditions || f.specialChanged || f.failedControlValve) {
      ResetJunctionAndPipeStatus(ctx, true);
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
    } else {
      if (f.fixedFlowChanged) {
        for (int16_t l = 1; l <= ctx.LegCount(); ++l) {
          const int32_t type = ctx.Legs[l].LegType;
          if ((type == 4 || type == 5) && svc.GetDependentLegFlow) ctx.Legs[l].FlowLeg = svc.GetDependentLegFlow(ctx, l);
        }
        if (svc.ResetChokeStatus) svc.ResetChokeStatus(ctx);
        DetermineLegTypes(ctx, false);
        DetermineSumLegs(ctx);
        AssignLegFlowGroups(ctx);
        MarkFlowSetGroups(ctx);
      }
      if (f.setPressureChanged && svc.ApplyControlSetPressures) svc.ApplyControlSetPressures(ctx);
    }
  }
  if (f.dischargeChanged && svc.UpdateDischargeJunctionResistances) svc.UpdateDischargeJunctionResistances(ctx);
}

}  // namespace korvi
