#include "solver/junctions/junction_loss_setup.h"

#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "common/rawdata/raw_data_set.h"
#include "common/text/not_specified.h"
#include "model/fittings/unit_conversion_adapter.h"
#include "model/junctions/boundary/jct_flow_known.h"
#include "model/junctions/components/jct_spray.h"
#include "model/junctions/fittings/jct_elbow.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/restrictions/jct_orifice.h"
#include "model/junctions/restrictions/jct_screen.h"
#include "model/junctions/restrictions/jct_venturi.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "model/junctions/valves/jct_relief_valve.h"
#include "model/junctions/valves/jct_valve.h"
#include "model/pipes/pipe.h"
#include "solver/junctions/discharge_resistance.h"
#include "solver/junctions/jct_internal.h"
#include "solver/junctions/junction_fluid_state.h"
#include "solver/junctions/junction_loss.h"
#include "solver/junctions/valve_models.h"
#include "solver/network/solver_input.h"
#include "solver/network/solver_setup_error.h"
#include "solver/pipeflow/fluid_properties.h"
#include "solver/solver_context.h"
#include "units/unit_converter.h"

namespace korvi {

using namespace jctmodels;
using namespace JctTypes;

namespace {

//! Loss curve constants (or the raw data set) in solver units.
void CurveSetup(JunctionSolverEnv& env, int16_t jct, const CJctCommon& j, const LossModelData& d, bool multiplier) {
  if (d.CurveFitType != 2) {
    float c[5];
    for (int i = 0; i < 5; ++i) c[i] = d.Constants[static_cast<std::size_t>(i)] * (multiplier ? d.Multiplier : 1.0f);
    if (env.Ctx.Units != nullptr) {
      SetupJunctionCurveConstants(env.Ctx, jct, d.LossType, d.FlowType, d.FlowUnits, d.PressureType, d.PressureUnits,
                                  c);
    }
    return;
  }
  CRawDataSet* set = RawDataSetNamed(env, j.RawDataFileName);
  if (set != nullptr && env.Ctx.Units != nullptr && env.Ctx.UnitPrefs != nullptr) {
    set->SetupArraysInSolverUnits(UnitConverterView(*env.Ctx.UnitPrefs, *env.Ctx.Units), -1.0f, -1.0f);
  }
}

float AreaFactor(JunctionSolverEnv& env, const std::string& units) {
  return env.Ctx.Units != nullptr ? env.Ctx.Units->AreaToSqFeetFactor(units) : 1.0f;
}
float LengthFactor(JunctionSolverEnv& env, const std::string& units) {
  return env.Ctx.Units != nullptr ? env.Ctx.Units->LengthToFeetFactor(units) : 1.0f;
}
float PressureDiffFactor(JunctionSolverEnv& env, const std::string& units) {
  return env.Ctx.Units != nullptr ? env.Ctx.Units->PressureDiffToPsiFactor(units) : 1.0f;
}

double SprayResistance(JunctionSolverEnv& env, int16_t jct, double cdA) {
  const double rho = CalcJunctionDensity(env, jct);
  return kFtPerInch * kFtPerInch / (2.0 * cdA * cdA * rho * kGc);
}

void SetupOne(JunctionSolverEnv& env, int16_t jct, bool full) {
  CJctCommon* j = env.Jct(jct);
  if (j == nullptr || j->SpecificJunctionType() == nullptr) return;
  CJctType& t = *j->SpecificJunctionType();
  if (full || (j->PipeAreaForLossSqFt > 0.0f && t.BaseAreaType() <= 1)) j->UpdatePipeAreaForLoss(3);
  const double r = j->BaseAreaRatio() > 0.0f ? j->BaseAreaRatio() : 1.0;
  const double r2 = r * r;
  const double km = t.LossMultiplierValue();
  const LossModelData d = LossModelOf(*j);
  const CPipe* p1 = env.Pipe(j->PipeIndex(1));
  const double ap = p1 != nullptr ? p1->Area(3) : 0.0;
  auto slot0 = [&](double v) { env.SetJctCoef(jct, 0, static_cast<float>(Finite(v))); };
  auto curve = [&](bool multiplier) {
    if (full) CurveSetup(env, jct, *j, d, multiplier);
  };
  switch (j->JctType) {
    case Branch:
    case Tank:
    case AssignedPressure:
      if (full) SetupBoundaryPipeEndK(env, jct);
      break;
    case AssignedFlow:
      if (full) slot0(t.LossValue(0) / r2);
      break;
    case AreaChange:
      slot0(t.LossValue(1) / r2);
      break;
    case Bend: {
      const auto* e = j->JElbow();
      if (e != nullptr && e->ElbowType == 3) slot0(t.LossValue(0) / r2 * km);
      else slot0(t.LossValue(1) / r2);
      break;
    }
    case Valve: {
      const auto* v = j->JValve();
      if (v == nullptr) break;
      if (v->LossType() == 0 && v->SpecialLossType != 0) slot0(0.0);
      else if (v->LossType() == 1) slot0(t.LossValue(v->ValveSource() == 0 ? 1 : 0) / r2 * km);
      else if (v->LossType() == 2 || v->LossType() == 3) curve(true);
      break;
    }
    case ControlValve: {
      const auto* cv = j->JControlValve();
      if (cv == nullptr) break;
      if (cv->ValveType == 3) {
        if (!full) break;
        if (IsSpecified(cv->ControlUnits) && cv->ControlType != 0) {
          slot0(cv->ControlValue * PressureDiffFactor(env, cv->ControlUnits));
        } else if (!IsSpecified(cv->ControlUnits)) {
          slot0(0.0);
        }
        break;
      }
      const int16_t lt = cv->LossType();
      if (lt == 0 || lt == -2) {
        const int16_t inlet = j->PipeIndexSigned(1) >= 1 ? j->PipeIndex(1) : j->PipeIndex(2);
        const CPipe* in = env.Pipe(inlet);
        slot0(ValveLossFactors(env, jct, in != nullptr ? in->OutputFlowPipe : 0.0));
      } else if (lt == 1) {
        slot0(cv->FullOpenLoss);
      } else {
        slot0(0.0);
      }
      break;
    }
    case CheckValve:
    case HeatExchanger:
    case GeneralComponent:
      if (d.LossType == 1) slot0(t.LossValue(0) / r2 * km);
      else if (d.LossType == 2 || d.LossType == 3) curve(true);
      break;
    case Screen: {
      const auto* s = j->JScreen();
      if (d.LossType == 1) slot0(t.LossValue(s != nullptr && s->ScreenType < 4 ? 1 : 0) / r2 * km);
      else if (d.LossType == 2 || d.LossType == 3) curve(true);
      break;
    }
    case Orifice:
    case Venturi: {
      const auto* o = j->JOrifice();
      if (j->JctType == Orifice && o != nullptr && o->OrificeType < 2) {
        slot0(t.LossValue(1) / r2 * km);
        break;
      }
      if (j->JctType == Orifice && (o == nullptr || o->OrificeType > 2)) break;
      double a = 1.0;
      if (j->JctType == Venturi && j->JVenturi() != nullptr) {
        const auto* v = j->JVenturi();
        if (IsSpecified(v->FlowAreaUnits) && ap > 0.0) a = v->FlowArea * AreaFactor(env, v->FlowAreaUnits) / ap;
      } else if (o != nullptr && IsSpecified(o->FlowAreaUnits()) && ap > 0.0) {
        double af = 0.0;
        if (o->FlowAreaType() == 0) {
          af = o->FlowArea() * AreaFactor(env, o->FlowAreaUnits());
        } else {
          const double dd = o->FlowArea() * LengthFactor(env, o->FlowAreaUnits());
          af = dd * dd * kPiModels / 4.0;
        }
        a = af / ap;
      }
      if (d.LossType == 0) slot0(t.LossValue(0) * a * ap * km);
      else if (d.LossType == 1) slot0(t.LossValue(0) / r2 * km);
      else if (d.LossType == 2 || d.LossType == 3) curve(true);
      break;
    }
    case Spray: {
      if (!full) break;
      auto* s = j->JSpray();
      if (s == nullptr) break;
      SetupBoundaryPipeEndK(env, jct);
      if (s->LossType() == 0 && IsSpecified(s->FlowAreaUnits)) {
        const double cdA = s->SprayCdA();
        slot0(cdA);
        if (!j->JctClosedBy.empty() || cdA <= 0.0 || j->SpecialConditionSolver != 0) {
          s->RSpray = -1.0f;
        } else {
          const double rs = SprayResistance(env, jct, cdA);
          if (std::isfinite(rs)) s->RSpray = static_cast<float>(rs * (j->JctEqnNumber > 0 ? j->DesignFactor : 1.0));
        }
      } else if (s->LossType() == 3 && IsSpecified(s->FlowUnits)) {
        CurveSetup(env, jct, *j, d, false);
        if (j->JctEqnNumber > 0) s->RSpray *= j->DesignFactor;
        if (s->RSpray == 0.0f) s->RSpray = 1.0f;
      } else {
        s->RSpray = 1.0f;
      }
      break;
    }
    case ReliefValve: {
      auto* rv = j->JReliefValve();
      if (rv == nullptr) break;
      if (d.LossType == 1) {
        slot0(t.LossValue(0) / r2 * km);
      } else if (full && (d.LossType == 2 || d.LossType == 3 || d.LossType == 5)) {
        if (d.LossType == 5) {
          if (d.PressureType == 1 && d.CurveFitType != 2) {
            const float f = PressureDiffFactor(env, d.PressureUnits);
            for (int16_t i = 0; i <= 4; ++i) {
              env.SetJctCoef(jct, i, d.Constants[static_cast<std::size_t>(i)] * static_cast<float>(km) * f);
            }
          }
        } else {
          CurveSetup(env, jct, *j, d, true);
        }
        if (rv->ValveType == 3) {
          if (j->JctEqnNumber > 0) rv->RSpray *= j->DesignFactor;
          if (rv->RSpray == 0.0f) rv->RSpray = 1.0f;
          rv->MDotSpray = 0.0f;
        }
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace

void SetupJunctionLosses(JunctionSolverEnv& env, int16_t jct, bool fullSetup, bool mixture) {
  const int16_t first = jct < 1 ? int16_t{1} : jct;
  const int16_t last = jct < 1 ? env.JunctionCount() : jct;
  if (jct >= 1 && env.Ctx.JctCurveConstsSolver.Count() < static_cast<std::size_t>(env.JunctionCount())) {
    env.Ctx.JctCurveConstsSolver.Resize(static_cast<std::size_t>(env.JunctionCount()));
  }
  for (int16_t k = first; k <= last; ++k) {
    if (mixture && env.Fluid != nullptr) env.Fluid->SelectObject(k, 1);
    try {
      SetupOne(env, k, fullSetup);
    } catch (const std::exception&) {
      // A failing junction keeps the values it had.
    }
  }
}

void RefreshJunctionAndPipeLosses(JunctionSolverEnv& env) {
  UpdateDischargeJunctionResistances(env);
  SetupJunctionLosses(env, 0, false, false);
  const auto n = static_cast<std::size_t>(env.PipeCount());
  if (env.Ctx.PipeLossK.Count() < n) env.Ctx.PipeLossK.Resize(n);
  for (int16_t i = 1; i <= env.PipeCount(); ++i) {
    if (const CPipe* p = env.Pipe(i)) {
      env.Ctx.PipeLossK[static_cast<std::size_t>(i)] = p->DesignFactorLosses * p->Losses;
    }
  }
}

void SetupJunctionLossesOfContext(SolverContext& ctx) {
  JunctionSolverEnv env(ctx);
  // Sizing data the valve equations cannot use stop the run before it starts.
  const std::vector<std::string> errors = CheckValveSizingData(env);
  if (!errors.empty()) {
    std::string text;
    for (const std::string& line : errors) text += (text.empty() ? "" : "\n") + line;
    throw SolverSetupError(text);
  }
  SetupJunctionLosses(env, 0, true, false);
}

void InstallJunctionSolverHooks(SolverContext& ctx) { ctx.Hooks.SetupJunctionLosses = SetupJunctionLossesOfContext; }

}  // namespace korvi
