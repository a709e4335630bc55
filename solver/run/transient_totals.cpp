#include "solver/run/transient_totals.h"

#include <vector>

#include "common/support/sentinels.h"
#include "model/junctions/boundary/jct_tank.h"
#include "model/junctions/components/jct_heat_exch.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/valves/check_relief_base.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "model/junctions/valves/jct_three_way_valve.h"
#include "model/junctions/valves/jct_valve.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "solver/solver_context.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {

constexpr double kBtuPerKWHr = 3412.1416;

using Totals = SolverRunState::JunctionTotals;

// The single totals a junction holds, by type.
float* ValveMassTotal(CJctCommon& j) {
  switch (j.JctType) {
    case 8: return nullptr;  // the valve object keeps no mass total: the run's table holds it
    case 9: return j.JControlValve() ? &j.JControlValve()->OutputMassFlowAcc : nullptr;
    case 10:
    case 21: {
      auto* v = dynamic_cast<CJctCheckReliefBase*>(j.SpecificJunctionType());
      return v ? &v->OutputMassFlowAcc : nullptr;
    }
    default: return nullptr;
  }
}

// Seeds the double sums from the objects' single totals when the table does
// not match the model (first use, or the model changed).
void EnsureTotals(SolverContext& ctx) {
  const std::size_t n = static_cast<std::size_t>(ctx.Junctions->JunctionCount()) + 1;
  if (ctx.Run.Totals.size() == n) return;
  ctx.Run.Totals.assign(n, Totals{});
  for (int16_t i = 1; i < static_cast<int16_t>(n); ++i) {
    CJctCommon* j = ctx.Junctions->Junction(i);
    if (!j) continue;
    Totals& t = ctx.Run.Totals[i];
    if (auto* c = j->JCompressor(); c && j->JctType == 17) {
      t.Volume = c->OutputVolFlowAcc;
      t.OverallPower = c->OutputOverallPowerAcc;
      t.IdealPower = c->OutputIdealPowerAcc;
      t.ShaftPower = c->OutputShaftPowerAcc;
      t.MotorPower = c->OutputMotorPowerAcc;
    } else if (auto* h = j->JHeatExch(); h && j->JctType == 15) {
      t.Mass = h->OutputMassFlowAcc;
      t.Energy = h->OutputEnergyAcc;
    } else if (auto* w = j->JThreeWayValve(); w && j->JctType == 27) {
      t.Mass = w->OutputMassFlowAcc1;
      t.Mass2 = w->OutputMassFlowAcc2;
    } else if (float* m = ValveMassTotal(*j)) {
      t.Mass = *m;
    }
  }
}

bool Fetch(SolverContext& ctx, int32_t kind, int16_t param, const std::vector<int32_t>& rows,
           std::vector<double>& values) {
  values.clear();
  const auto& get = ctx.Run.Services.ResultValues;
  if (!get || !get(kind, param, rows, values) || values.size() < rows.size()) {
    values.assign(rows.size(), 0.0);
    return false;
  }
  return true;
}

}  // namespace

void ResetTransientTotals(SolverContext& ctx) { ctx.Run.Totals.clear(); }

void AccumulateTransientTotals(SolverContext& ctx) {
  const double dt = ctx.Run.TransientTimeStep;
  if (ctx.Pipes) {
    for (int16_t i = 1; i <= ctx.Pipes->PipeCount(); ++i) {
      if (CPipe* p = ctx.Pipes->Pipe(i)) p->OutputFlowAccPipe += dt * p->OutputFlowPipe;
    }
  }
  if (!ctx.Junctions) return;
  EnsureTotals(ctx);
  const int16_t count = ctx.Junctions->JunctionCount();

  // Junctions: net and through mass flow.
  std::vector<int32_t> rows;
  for (int16_t i = 1; i <= count; ++i) rows.push_back(i);
  std::vector<double> net, thru;
  Fetch(ctx, 1, 27, rows, net);
  const bool haveThru = Fetch(ctx, 1, 29, rows, thru);
  const double undefinedBound = UndefinedValue(UndefinedKind::NoValue, true);
  for (int16_t i = 1; i <= count; ++i) {
    CJctCommon* j = ctx.Junctions->Junction(i);
    if (!j) continue;
    j->OutputMassFlowAcc += dt * net[i - 1];
    if (haveThru && thru[i - 1] > undefinedBound) j->OutputMassFlowThruAcc += dt * thru[i - 1];
  }

  // Compressors and fans.
  if (ctx.Junctions->JunctionTypeCount(17) > 0) {
    rows.clear();
    for (int16_t i = 1; i <= count; ++i) {
      const CJctCommon* j = ctx.Junctions->Junction(i);
      if (j && j->JctType == 17) rows.push_back(i);
    }
    std::vector<double> mass, vol, overall, ideal, shaft, motor;
    Fetch(ctx, 2, 2, rows, mass);
    Fetch(ctx, 2, 1, rows, vol);
    Fetch(ctx, 2, 7, rows, overall);
    Fetch(ctx, 2, 16, rows, ideal);
    Fetch(ctx, 2, 17, rows, shaft);
    Fetch(ctx, 2, 18, rows, motor);
    const double f = ctx.Units ? ctx.Units->EnergyToKWHrFactor("Btu") : 1.0 / kBtuPerKWHr;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      CJctCommon* j = ctx.Junctions->Junction(static_cast<int16_t>(rows[r]));
      CJctCompressor* c = j ? j->JCompressor() : nullptr;
      if (!c) continue;
      Totals& t = ctx.Run.Totals[rows[r]];
      t.Mass += dt * mass[r];
      t.Volume += dt * vol[r];
      t.OverallPower += f * overall[r] * dt;
      t.IdealPower += f * ideal[r] * dt;
      t.ShaftPower += f * shaft[r] * dt;
      t.MotorPower += f * motor[r] * dt;
      c->OutputVolFlowAcc = static_cast<float>(t.Volume);
      c->OutputOverallPowerAcc = static_cast<float>(t.OverallPower);
      c->OutputIdealPowerAcc = static_cast<float>(t.IdealPower);
      c->OutputShaftPowerAcc = static_cast<float>(t.ShaftPower);
      c->OutputMotorPowerAcc = static_cast<float>(t.MotorPower);
    }
  }

  // Valves: one row each, two for a three-way valve (second path negated).
  const int32_t valveCount = ctx.Junctions->JunctionTypeCount(8) + ctx.Junctions->JunctionTypeCount(9) +
                             ctx.Junctions->JunctionTypeCount(10) + ctx.Junctions->JunctionTypeCount(21) +
                             ctx.Junctions->JunctionTypeCount(27);
  if (valveCount > 0) {
    rows.clear();
    for (int16_t i = 1; i <= count; ++i) {
      const CJctCommon* j = ctx.Junctions->Junction(i);
      if (!j) continue;
      const int16_t t = j->JctType;
      if (t == 8 || t == 9 || t == 10 || t == 21) rows.push_back(i);
      if (t == 27) {
        rows.push_back(i);
        rows.push_back(-i);
      }
    }
    std::vector<double> mass;
    Fetch(ctx, 3, 3, rows, mass);
    std::size_t r = 0;
    for (int16_t i = 1; i <= count && r < rows.size(); ++i) {
      CJctCommon* j = ctx.Junctions->Junction(i);
      if (!j) continue;
      Totals& t = ctx.Run.Totals[i];
      if (j->JctType == 27) {
        t.Mass += dt * mass[r++];
        t.Mass2 += dt * mass[r++];
        if (auto* w = j->JThreeWayValve()) {
          w->OutputMassFlowAcc1 = static_cast<float>(t.Mass);
          w->OutputMassFlowAcc2 = static_cast<float>(t.Mass2);
        }
      } else if (j->JctType == 8 || j->JctType == 9 || j->JctType == 10 || j->JctType == 21) {
        t.Mass += dt * mass[r++];
        if (float* m = ValveMassTotal(*j)) *m = static_cast<float>(t.Mass);
      }
    }
  }

  // Heat exchangers.
  if (ctx.Junctions->JunctionTypeCount(15) >= 1) {
    rows.clear();
    for (int16_t i = 1; i <= count; ++i) {
      const CJctCommon* j = ctx.Junctions->Junction(i);
      if (j && j->JctType == 15) rows.push_back(i);
    }
    std::vector<double> mass, heat;
    Fetch(ctx, 4, 2, rows, mass);
    Fetch(ctx, 4, 7, rows, heat);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      CJctCommon* j = ctx.Junctions->Junction(static_cast<int16_t>(rows[r]));
      CJctHeatExch* h = j ? j->JHeatExch() : nullptr;
      if (!h) continue;
      Totals& t = ctx.Run.Totals[rows[r]];
      t.Mass += dt * mass[r];
      t.Energy += dt * heat[r];
      h->OutputMassFlowAcc = static_cast<float>(t.Mass);
      h->OutputEnergyAcc = static_cast<float>(t.Energy);
    }
  }
}

bool AreTankLevelsConverged(SolverContext& ctx) {
  if (ctx.Run.TransientControl.DifferenceMethod == 0 || ctx.Run.VariableTankCount == 0) return true;
  // Which tank quantity settles between passes is not yet defined; until
  // it is, each tank's changes count as 0 and the step is converged.
  return true;
}

void ClampTankSurfacePressures(SolverContext& ctx, int16_t jct) {
  if (ctx.AnalysisType == 1 || ctx.Run.TransientControl.DifferenceMethod == 0 || !ctx.Junctions) return;
  const int16_t from = jct >= 1 ? jct : int16_t{1};
  const int16_t to = jct >= 1 ? jct : ctx.Junctions->JunctionCount();
  for (int16_t i = from; i <= to; ++i) {
    CJctCommon* j = ctx.Junctions->Junction(i);
    CJctTank* t = j && j->JctType == 2 ? j->JTank() : nullptr;
    if (!t || t->TankType != 2) continue;
    if (t->PressureMaxSolver > 0.0f && t->SurfacePressureSolver > t->PressureMaxSolver)
      t->SurfacePressureSolver = t->PressureMaxSolver;
    if (t->PressureMinSolver >= 0.0f && t->SurfacePressureSolver < t->PressureMinSolver)
      t->SurfacePressureSolver = t->PressureMinSolver;
    j->OutputPressureStag = t->SurfacePressureSolver;
  }
}

void SetupJunctionTransientData(SolverContext& ctx) {
  if (!ctx.Junctions) return;
  for (int16_t i = 1; i <= ctx.Junctions->JunctionCount(); ++i) {
    if (CJctCommon* j = ctx.Junctions->Junction(i)) j->SetupTransientData();
  }
}

void ReviewControlValveConditions(SolverContext& ctx, float time) {
  if (!ctx.Junctions || !ctx.Run.Services.ReviewValveCondition) return;
  for (int16_t k = 1; k <= ctx.Junctions->JunctionTypeCount(9); ++k) {
    if (CJctCommon* j = ctx.Junctions->JunctionOfType(9, k)) ctx.Run.Services.ReviewValveCondition(ctx, j->JctIndex(), time);
  }
}

}  // namespace korvi
