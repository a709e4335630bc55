#include "output/junctions/junction_output_values.h"

#include <cmath>

#include "common/support/sentinels.h"
#include "model/junctions/components/jct_spray.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "model/junctions/valves/jct_relief_valve.h"
#include "model/pipes/pipe.h"
#include "output/junctions/junction_result_services.h"
#include "output/junctions/junction_state.h"
#include "output/pipes/optimization_view.h"
#include "output/pipes/pipe_result_services.h"
#include "output/rows/output_rows.h"
#include "units/unit_codes.h"
#include "units/unit_converter.h"
#include "units/unit_lists.h"
#include "units/unit_state.h"

namespace korvi {

namespace {

double NA() { return UndefinedValue(UndefinedKind::NotApplicable); }

struct Call {
  JunctionOutputContext& ctx;
  OneBased<double>& values;
  int16_t param;
  const std::string& unit;
  int16_t rowSpec;
  bool convert;
  RowSource src;
  RowRange range;
  const UnitConverter& u;

  ResolvedRow Resolve(int32_t row) const {
    return ResolveJunctionOutputRow(ctx.Pipe->Rows, rowSpec, row, param, src.TimeStep, src.ReadFromFile);
  }
  const CJctCommon& Jct(int16_t i) const { return ctx.Jct(i); }
  void Put(int32_t row, double v) { values[static_cast<std::size_t>(row)] = Finite(v); }
  float Factor(int family) const { return FactorOnce(u, family, convert, unit); }

  template <class Live, class Step>
  void Rows(Live live, Step step) {
    for (int32_t i = range.First; i <= range.Last; ++i) {
      ResolvedRow r = Resolve(i);
      Put(i, step(r.ObjectIndex >= 1 ? live(r.ObjectIndex) : r.StoredValue));
    }
  }
  template <class Live>
  void PressureRows(Live live) {
    Rows(live, [this](double v) { return ByPressure(u, v, convert, unit); });
  }
  template <class Live>
  void TemperatureRows(Live live) {
    Rows(live, [this](double v) { return ByTemperature(u, v, convert, unit); });
  }
  template <class Live>
  void FactorRows(float f, Live live) {
    Rows(live, [f](double v) { return ByFactor(v, f); });
  }
  template <class Live>
  void PlainRows(Live live) {
    Rows(live, [](double v) { return v; });
  }
  void AllNA() {
    for (int32_t i = range.First; i <= range.Last; ++i) Put(i, NA());
  }
};

//! A balanced Chempak mixture: the mixture of a row's source object is
//! loaded before its mass flow is converted.
bool MixtureRows(const JunctionOutputContext& ctx) {
  const int16_t method = ctx.Pipe->Rows.FluidPropertyMethod;
  return (method == 2 || method == 3) && ctx.Pipe->ConcentrationsTracked && ctx.Services != nullptr;
}

void LoadRowMixture(JunctionOutputContext& ctx, int16_t jct) {
  const CJctCommon& c = ctx.Jct(jct);
  if (c.NumberOfPipes() == 1)
    ctx.Services->LoadObjectMixture(c.PipeIndex(1), 2);
  else if (ctx.Services->IsOpenBoundaryJunction(jct))
    ctx.Services->LoadObjectMixture(jct, 1);
  else
    ctx.Services->LoadObjectMixture(c.PipeIndex(1), 2);
}

//! Ids 27 and 29: mass flows whose factor follows the row's mixture.
template <class Live>
void MassFlowRows(Call& c, Live live) {
  float f = c.Factor(UnitFamilyIndex::MassFlow);
  const bool mixture = MixtureRows(c.ctx);
  MixtureGuard guard(mixture ? c.ctx.Pipe->Services : nullptr);
  for (int32_t i = c.range.First; i <= c.range.Last; ++i) {
    ResolvedRow r = c.Resolve(i);
    if (r.ObjectIndex >= 1) {
      if (mixture) {
        LoadRowMixture(c.ctx, r.ObjectIndex);
        f = c.Factor(UnitFamilyIndex::MassFlow);
      }
      c.Put(i, live(r.ObjectIndex, f));
    } else {
      c.Put(i, ByFactor(r.StoredValue, f));
    }
  }
}

double ThroughFlowOfFirstPipe(Call& c, int16_t j, float f) {
  const CJctCommon& jc = c.Jct(j);
  const int16_t type = jc.JctType;
  const int16_t n = jc.NumberOfPipes();
  if (!jc.JctClosedBy.empty()) return 0.0;
  if (n > 2) return NA();
  if ((type == JctTypeNum::Tank || type == JctTypeNum::PressureKnown) && n == 2) return NA();
  if ((type == JctTypeNum::Spray || type == JctTypeNum::ReliefValve) && jc.JctEqnNumber >= 1) return NA();
  if (type == JctTypeNum::Branch && n == 2 && jc.FlowJct != 0.0f) return NA();
  if (type == JctTypeNum::Separator && jc.FlowJct != 0.0f) return NA();
  const int16_t pipe = jc.PipeIndex(1);
  if (pipe <= 0 || pipe > c.ctx.Pipe->PipeCount()) return NA();
  return static_cast<double>(f) * c.ctx.Pipe->Pipe(pipe).OutputFlowPipe;
}

float CostFactor(Call& c) {
  const PipeOutputContext& pc = *c.ctx.Pipe;
  const OptimizationView* opt = pc.Optimization;
  const int32_t category = opt != nullptr ? opt->ObjectiveCategory() : 10;
  OutputParamArray* pipeCatalogue = pc.Catalogues != nullptr ? &pc.Catalogues->PipeOutputParams : nullptr;
  constexpr int16_t kPipeCostTotal = 121;
  float f = 1.0f;
  if (category == 11) {
    if (c.convert && pc.Cost != nullptr && pipeCatalogue != nullptr && pipeCatalogue->Valid(kPipeCostTotal)) {
      std::string units = (*pipeCatalogue)[kPipeCostTotal].Units;
      f = pc.Cost->GetNonMonetaryUnitFactor(opt->FirstObjectiveCostType(), units);
    }
  } else if (category == 10) {
    if (pc.UnitPrefs != nullptr && IsUnitInFamily(*pc.UnitPrefs, UnitFamilyIndex::Monetary, c.unit)) {
      if (c.convert) f = c.u.DollarsToMonetaryFactor(c.unit);
    } else {
      const std::string preferred =
          pc.UnitPrefs != nullptr ? pc.UnitPrefs->PreferredUnits[UnitFamilyIndex::Monetary] : "U.S. Dollars";
      if (c.convert) f = c.u.DollarsToMonetaryFactor(preferred);
      if (pipeCatalogue != nullptr && pipeCatalogue->Valid(kPipeCostTotal)) (*pipeCatalogue)[kPipeCostTotal].Units = preferred;
    }
  }
  return f;
}

//! The flow at a junction's restriction, from the state of its first pipe
//! at the end that meets the junction.
void RestrictionRows(Call& c) {
  JunctionOutputContext& ctx = c.ctx;
  const UnitConverter& u = c.u;
  const int16_t id = c.param;
  float f = 1.0f;
  if (id == 47) f = c.Factor(UnitFamilyIndex::Enthalpy);
  if (id == 48) f = c.Factor(UnitFamilyIndex::Density);
  if (id == 49) f = c.Factor(UnitFamilyIndex::Velocity);
  const PipeResultServices& ps = *ctx.Pipe->Services;
  MixtureGuard guard(ctx.Pipe->Rows.FluidPropertyMethod == 2 ? ctx.Pipe->Services : nullptr);
  for (int32_t i = c.range.First; i <= c.range.Last; ++i) {
    ResolvedRow r = c.Resolve(i);
    if (r.ObjectIndex < 1) {
      const double v = r.StoredValue;
      if (id == 45) c.Put(i, ByPressure(u, v, c.convert, c.unit));
      else if (id == 46) c.Put(i, ByTemperature(u, v, c.convert, c.unit));
      else if (id == 50) c.Put(i, v);
      else c.Put(i, ByFactor(v, f));
      continue;
    }
    const int16_t j = r.ObjectIndex;
    double z = 1.0;
    const double mach = GetJunctionRestrictionState(ctx, j, z);
    const CJctCommon& jc = c.Jct(j);
    const int16_t pipe = jc.PipeIndex(1);
    if (IsMarker(mach) || pipe <= 0 || pipe > ctx.Pipe->PipeCount()) {
      c.Put(i, NA());
      continue;
    }
    const CPipe& p = ctx.Pipe->Pipe(pipe);
    int16_t end = PipeEndAtJunction(ctx, pipe, j);
    if (end == 0) end = 2;
    const double p0 = p.OutputPressureStag(end), ps0 = p.OutputPressureStatic(end);
    const double t0 = p.OutputTemperatureStag(end), ts = p.OutputTemperatureStatic(end);
    const double g = p.OutputGamma(end), rg = p.OutputRg(end);
    const double tsr = ps.StaticTemperatureFromStagnation(pipe, t0, ps0, mach, g, rg);
    const double vr = mach * std::sqrt(std::fabs(z * g * rg * tsr * 25036.849038259825));
    switch (id) {
      case 45: {
        const double psr = ps.StaticPressureFromStagnation(pipe, p0, mach, g, rg, t0, ts);
        c.Put(i, IsMarker(psr) ? NA() : ByPressure(u, psr, c.convert, c.unit));
        break;
      }
      case 46:
        c.Put(i, IsMarker(tsr) ? NA() : ByTemperature(u, tsr, c.convert, c.unit));
        break;
      case 47:
        c.Put(i, f * (p.OutputEnthalpyStag(end) - vr * vr * 0.5 / 25036.849038259825));
        break;
      case 48: {
        const double cda = jc.CdASolver(true);
        if (cda == 0.0) {
          c.Put(i, NA());
          break;
        }
        const double rho = mach != 0.0 && vr != 0.0 ? std::fabs(p.OutputFlowPipe) / vr / cda
                                                    : ps.PipeDensity(pipe, end, -1e20);
        c.Put(i, f * rho);
        break;
      }
      case 49:
        c.Put(i, f * vr);
        break;
      default:
        c.Put(i, mach);
        break;
    }
  }
}

void Dispatch(Call& c) {
  JunctionOutputContext& ctx = c.ctx;
  const UnitConverter& u = c.u;
  switch (c.param) {
    case 1: case 2: case 3: case 4:
      c.PressureRows([&](int16_t j) { return GetJunctionPressure(ctx, j, c.param); });
      return;
    case 5:
      c.Rows([&](int16_t j) { return static_cast<double>(GetJunctionStaticPressureLoss(ctx, j)); },
             [&](double v) {
               const float f = static_cast<float>(v);
               if (f > -0.15e30f) return ByPressure(u, f, c.convert, c.unit);
               if (f > -0.75e30f) return NA();  // "See Losses" and the like: no single number
               return static_cast<double>(f);
             });
      return;
    case 6: case 52:
      c.PressureRows([&](int16_t j) { return static_cast<double>(GetJunctionStagnationPressureDrop(ctx, j)); });
      return;
    case 12: case 13: case 14: case 15: {
      const bool inlet = c.param == 12 || c.param == 14;
      const bool isStatic = c.param <= 13;
      c.TemperatureRows([&](int16_t j) { return GetJunctionTemperature(ctx, j, inlet ? "Inlet" : "Outlet", isStatic); });
      return;
    }
    case 16:
      for (int32_t i = c.range.First; i <= c.range.Last; ++i) {
        ResolvedRow r = c.Resolve(i);
        if (r.ObjectIndex >= 1) {
          const double tin = GetJunctionTemperature(ctx, r.ObjectIndex, "Inlet", false);
          if (IsMarker(tin)) {
            c.Put(i, tin);
            continue;
          }
          const double tinU = ByTemperature(u, tin, c.convert, c.unit);
          const double tout = GetJunctionTemperature(ctx, r.ObjectIndex, "Outlet", false);
          if (IsMarker(tout)) {
            c.Put(i, tout);
            continue;
          }
          c.Put(i, tinU - ByTemperature(u, tout, c.convert, c.unit));
        } else {
          const float f = c.convert ? u.DegFToTempDiffFactor(c.unit) : 1.0f;
          c.Put(i, IsMarker(r.StoredValue) ? r.StoredValue : static_cast<double>(f) * r.StoredValue);
        }
      }
      return;
    case 17: case 18: case 19: case 20: {
      const bool inlet = c.param == 17 || c.param == 19;
      const bool isStatic = c.param <= 18;
      c.FactorRows(c.Factor(UnitFamilyIndex::Enthalpy),
                   [&](int16_t j) { return GetJunctionEnthalpy(ctx, j, inlet ? "Inlet" : "Outlet", isStatic); });
      return;
    }
    case 21:
      c.FactorRows(c.Factor(UnitFamilyIndex::Enthalpy),
                   [&](int16_t j) { return GetJunctionStagnationEnthalpyChange(ctx, j); });
      return;
    case 27:
      MassFlowRows(c, [&](int16_t j, float f) {
        return -static_cast<double>(f) * GetJunctionThroughFlow(ctx, j, 1, 0);
      });
      return;
    case 29:
      MassFlowRows(c, [&](int16_t j, float f) { return ThroughFlowOfFirstPipe(c, j, f); });
      return;
    case 36: case 51:
      c.FactorRows(c.Factor(UnitFamilyIndex::Length),
                   [&](int16_t j) { return static_cast<double>(c.Jct(j).JctElevation(c.param == 36 ? 1 : 2)); });
      return;
    case 38:
      c.PlainRows([&](int16_t j) {
        const double k = GetJunctionLossFactor(ctx, j);
        if (c.Jct(j).JctType == JctTypeNum::ControlValve && k < 0.0) return NA();
        return k;
      });
      return;
    case 43: {
      const float f = CostFactor(c);
      c.FactorRows(f, [&](int16_t j) {
        const CJctCommon& jc = c.Jct(j);
        if (jc.JctOptimizationLevel() < 1) return NA();
        return jc.CostTypeAmount(0);
      });
      return;
    }
    case 34: {
      const float f = c.Factor(UnitFamilyIndex::Area);
      c.Rows([&](int16_t j) {
               float flow = -1e30f;
               return static_cast<double>(GetJunctionSonicFlowArea(ctx, j, flow));
             },
             [f](double v) {
               const float x = static_cast<float>(v);
               return x > -0.15e30f ? static_cast<double>(f) * x : static_cast<double>(x);
             });
      return;
    }
    case 45: case 46: case 47: case 48: case 49: case 50:
      RestrictionRows(c);
      return;
    case 54:
      c.PlainRows([&](int16_t j) { return static_cast<double>(c.Jct(j).DesignFactor); });
      return;
    case 55: case 57: {
      const float f = c.Factor(UnitFamilyIndex::Mass);
      for (int32_t i = c.range.First; i <= c.range.Last; ++i) {
        ResolvedRow r = c.Resolve(i);
        if (ctx.SteadyOnly()) {
          c.Put(i, NA());
        } else if (c.src.TimeStep == 0) {
          c.Put(i, 0.0);
        } else if (r.ObjectIndex < 1) {
          c.Put(i, ByFactor(r.StoredValue, f));
        } else {
          const CJctCommon& jc = c.Jct(r.ObjectIndex);
          c.Put(i, ByFactor(c.param == 55 ? jc.OutputMassFlowAcc : jc.OutputMassFlowThruAcc, f));
        }
      }
      return;
    }
    case 59:
      c.PlainRows([&](int16_t j) { return static_cast<double>(c.Jct(j).ModelStatus); });
      return;
    case 60:
      c.PlainRows([&](int16_t j) { return static_cast<double>(c.Jct(j).SolutionStatus); });
      return;
    case 61:
      c.PlainRows([&](int16_t j) { return static_cast<double>(c.Jct(j).SpecialConditionSolver); });
      return;
    case 62:
      c.PlainRows([&](int16_t j) { return static_cast<double>(c.Jct(j).GetJctState()); });
      return;
    case 63:
      c.PlainRows([&](int16_t j) {
        const CJctCommon& jc = c.Jct(j);
        const CJctControlValve* v = jc.JctType == JctTypeNum::ControlValve ? jc.JControlValve() : nullptr;
        return v != nullptr ? static_cast<double>(v->ValveType) : 0.0;
      });
      return;
    default:
      c.AllNA();
      return;
  }
}

}  // namespace

float JunctionBoundaryInflow(const JunctionOutputContext& ctx, int16_t jct) {
  const CJctCommon& c = ctx.Jct(jct);
  switch (c.JctType) {
    case JctTypeNum::Branch:
    case JctTypeNum::FlowKnown:
    case JctTypeNum::Separator:
      return c.FlowJct;
    case JctTypeNum::Spray: {
      const CJctSpray* s = c.JSpray();
      if (s == nullptr || s->RSpray == 0.0f || c.JctEqnNumber <= 0 || ctx.Services == nullptr ||
          !ctx.Services->IsJunctionOpen(jct))
        return 0.0f;
      const float b = ctx.Pipe->Services->JunctionBackPressure(jct);
      const float d = b - static_cast<float>(c.OutputPressureStag);
      const float sign = d > 0 ? 1.0f : d < 0 ? -1.0f : 0.0f;
      return sign * std::sqrt(std::fabs(d) / s->RSpray);
    }
    case JctTypeNum::ReliefValve: {
      const CJctReliefValve* r = c.JReliefValve();
      if (r == nullptr || r->ValveType != 3 || r->RSpray == 0.0f || c.JctEqnNumber <= 0 ||
          ctx.Services == nullptr || !ctx.Services->IsJunctionOpenToFlow(jct))
        return 0.0f;
      return -r->MDotSpray;
    }
    default:
      return 0.0f;
  }
}

float GetJunctionThroughFlow(const JunctionOutputContext& ctx, int16_t jct, int16_t boundaryFlowMode,
                             int16_t suppressBoundaryFlow) {
  if (ctx.Services == nullptr) return 0.0f;
  const FlowToleranceState t = ctx.Services->FlowTolerances();
  const CJctCommon& c = ctx.Jct(jct);
  const float r = t.FinalRelativeFlowTolerance > 0.0f ? t.FinalRelativeFlowTolerance : t.RelativeFlowTolerance;
  float absSum = 0.0f, relSum = 0.0f;
  for (int16_t i = 1; i <= c.NumberOfPipes(); ++i) {
    const int16_t pipe = c.PipeIndex(i);
    if (pipe <= 0 || pipe > ctx.Pipe->PipeCount()) continue;
    const float m = static_cast<float>(ctx.Pipe->Pipe(pipe).OutputFlowPipe);
    if (t.FlowTolType != 1 && m != 0.0f) absSum += t.AbsoluteFlowTolerance;
    if (t.FlowTolType != 0) relSum += r * std::fabs(m);
  }
  const float d = JunctionBoundaryInflow(ctx, jct);
  if (t.FlowTolType != 1 && d != 0.0f) absSum += t.AbsoluteFlowTolerance;
  if (t.FlowTolType != 0) relSum += r * std::fabs(d);
  const float k = t.FinalFlowRelaxation > 0.0f ? t.FinalFlowRelaxation : t.FlowRelaxation;
  const float absBound = k != 0.0f ? absSum / k : absSum;
  const float relBound = k != 0.0f ? relSum / k : relSum;
  const float outflow = ctx.Services->NetLegOutflow(jct);
  const float e = std::fabs(outflow - d);
  bool unbalanced = false;
  switch (t.FlowTolType) {
    case 0: unbalanced = e > absBound; break;
    case 1: unbalanced = e > relBound; break;
    case 2: unbalanced = e > absBound && e > relBound; break;
    case 3: unbalanced = e > absBound || e > relBound; break;
    default: break;
  }
  float result = unbalanced ? outflow : 0.0f;
  if (result == 0.0f && suppressBoundaryFlow == 0 && boundaryFlowMode == 1) result = d;
  return result;
}

void GetJunctionOutputValues(JunctionOutputContext& ctx, OneBased<double>& values, int16_t paramId,
                             const std::string& unitName, int16_t rowSpec, bool convertUnits, int32_t timeStep,
                             bool fromResultsFile, int16_t requester) {
  const PipeOutputContext& pc = *ctx.Pipe;
  Call c{ctx,
         values,
         paramId,
         unitName,
         rowSpec,
         convertUnits,
         ResolveRowSource(pc.Scenarios(), rowSpec, timeStep, fromResultsFile, requester),
         ResolveRowRange(rowSpec, pc.Rows.Maps != nullptr ? &pc.Rows.Maps->Junctions : nullptr, ctx.JunctionCount()),
         *pc.Units};
  Dispatch(c);
}

}  // namespace korvi
