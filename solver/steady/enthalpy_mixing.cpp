#include "solver/steady/enthalpy_mixing.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "model/junctions/boundary/jct_pressure_known.h"
#include "model/junctions/boundary/jct_tank.h"
#include "model/junctions/fittings/jct_branch.h"
#include "solver/network/solver_input.h"
#include "solver/pipeflow/gas_dynamics.h"
#include "solver/steady/leg_physics.h"
#include "solver/steady/steady_access.h"

namespace korvi {

using namespace steady;
namespace T = JctTypeNum;

namespace {

constexpr double kKineticFactor = 25036.849038259825;

struct LegEnd {
  int16_t leg = 0;
  int16_t pipe = 0;
  int16_t end = 0;
  bool open = false;
  bool inflowing = false;
};

LegEnd LegEndAt(const SolverContext& ctx, const CJctCommon& j, int16_t jct, int16_t k) {
  LegEnd r;
  const int16_t s = j.LegsAtJctSigned(k);
  r.leg = static_cast<int16_t>(std::abs(s));
  if (!ValidLeg(ctx, r.leg)) return r;
  const CLegObject& leg = Leg(ctx, r.leg);
  r.open = leg.LegType < 6;
  r.inflowing = r.open && leg.FlowLeg != 0.0 && Sign(leg.FlowLeg) == Sign(s);
  r.pipe = LegPipeAtJct(leg, s);
  r.end = PipeEndAtJct(ctx, r.pipe, jct);
  return r;
}

bool BalancesEnergy(const CJctCommon& j) {
  if (const auto* t = dynamic_cast<const CJctTank*>(j.SpecificJunctionType())) return t->BalanceEnergy;
  if (const auto* p = dynamic_cast<const CJctPressureKnown*>(j.SpecificJunctionType())) return p->BalanceEnergy;
  return false;
}

int16_t BoundaryTempEnthFlag(const CJctCommon& j) {
  const auto* b = dynamic_cast<const CJctBranch*>(j.SpecificJunctionType());
  return b != nullptr ? b->BoundaryTempEnthFlag : 0;
}

//! Fluid of a given state enters the network here.
bool IsSourceJunction(const SolverContext& ctx, const CJctCommon& j) {
  if (j.JctType == T::Tank || j.JctType == T::PressureKnown) return !(j.NumberOfPipes() > 1 && BalancesEnergy(j));
  if (j.JctType == T::FlowKnown) return j.FlowJct > 0.0f;
  if (j.JctType == T::Branch) return j.FlowJct > 0.0f;
  (void)ctx;
  return false;
}

bool IsMixingJunction(const SolverContext& ctx, const CJctCommon& j) {
  return !(IsSourceJunction(ctx, j) && j.JctType != T::Branch) && j.NumOpenLegsAtJct() >= 2;
}

double KineticEnergy(const CPipe& p, int16_t end) {
  const double v = p.OutputMachNumber(end) * p.OutputASonic(end);
  return 0.5 * v * v / kKineticFactor;
}

bool DynamicMixture(const SolverContext& ctx, int16_t j) {
  return PerObject(ctx.Steady.IsDynamicMixture, j, static_cast<int16_t>(0)) != 0;
}

}  // namespace

void MixJunctionEnthalpies(SolverContext& ctx, bool skipWhenIsothermal) {
  if (skipWhenIsothermal && ctx.Steady.AllPipesIsothermal) return;
  LegMarchService& march = MarchOf(ctx);
  for (int16_t jct = 1; jct <= JctCount(ctx); ++jct) {
    CJctCommon& j = *Jct(ctx, jct);
    if (!IsMixingJunction(ctx, j) || DynamicMixture(ctx, jct)) continue;
    double hFlow = 0.0, flow = 0.0, lastT0 = 0.0;
    int16_t lastPipe = 0, streams = 0;
    bool pipeStream = false;
    for (int16_t k = 1; k <= j.NumLegsAtJct(); ++k) {
      const LegEnd le = LegEndAt(ctx, j, jct, k);
      const CPipe* p = PipeAt(ctx, le.pipe);
      if (!le.inflowing || p == nullptr) continue;
      const double m = std::abs(p->OutputFlowPipe);
      hFlow += m * p->OutputEnthalpyStag(le.end);
      flow += m;
      lastT0 = p->OutputTemperatureStag(le.end);
      lastPipe = le.pipe;
      ++streams;
      pipeStream = true;
    }
    if (j.JctType == T::Branch && j.FlowJct > 0.0f) {
      flow += j.FlowJct;
      ++streams;
      pipeStream = false;
      const double tb = PerObject(ctx.JctBoundaryTemperature, jct, 0.0);
      const double h = BoundaryTempEnthFlag(j) == 1
                           ? tb
                           : march.CalcEnthalpy(ctx, tb, j.OutputPressureStag,
                                                lastPipe != 0 ? lastPipe : j.PipeIndex(1));
      if (ctx.SolverErrorCode == SteadyError::SteamProperty) return;
      hFlow += h * j.FlowJct;
    }
    if (flow != 0.0) {
      j.OutputEnthalpyStag = hFlow / flow;
      if (j.JctType != T::ControlValve) {
        if (streams == 1 && pipeStream)
          j.OutputTemperatureStag = lastT0;
        else
          j.OutputTemperatureStag =
              march.CalcTemperatureFromEnthalpy(ctx, j.OutputEnthalpyStag, j.OutputPressureStag, static_cast<int16_t>(-jct));
        if (ctx.SolverErrorCode == SteadyError::SteamProperty) return;
      }
    } else if (j.JctType != T::DeadEnd) {
      double a = 0.0, b = 0.0;
      for (int16_t k = 1; k <= j.NumLegsAtJct(); ++k) {
        const LegEnd le = LegEndAt(ctx, j, jct, k);
        const CPipe* p = PipeAt(ctx, le.pipe);
        if (!le.open || p == nullptr) continue;
        a += std::abs(Leg(ctx, le.leg).FlowLeg);
        b += std::abs(p->OutputFlowPipe) * p->OutputEnthalpyStag(le.end);
      }
      if (a != 0.0) {
        j.OutputEnthalpyStag = std::abs(b / a);
      } else {
        const LegEnd le = LegEndAt(ctx, j, jct, 1);
        const CPipe* p = PipeAt(ctx, le.pipe);
        if (le.open && p != nullptr) j.OutputEnthalpyStag = p->OutputEnthalpyStag(le.end);
      }
    }
  }
  if (ctx.SolutionControl.ConcentrationBalance) MixAtJunctions(ctx);
}

void MixAtJunctions(SolverContext& ctx) {
  // The species form: each species of each stream as a pure gas at its
  // partial pressure; the mixed static temperature from the energy balance
  // over the entering and leaving species streams.
  LegMarchService& march = MarchOf(ctx);
  const int16_t ns = ctx.SpeciesCount;
  if (ns < 1) return;
  for (int16_t p = 1; p <= PipeCount(ctx); ++p) PipeAt(ctx, p)->SaveRestoreConcentrations(0);
  for (int16_t j = 1; j <= JctCount(ctx); ++j) Jct(ctx, j)->SaveRestoreConcentrations(0);
  auto restoreAll = [&]() {
    for (int16_t p = 1; p <= PipeCount(ctx); ++p) PipeAt(ctx, p)->SaveRestoreConcentrations(1);
    for (int16_t j = 1; j <= JctCount(ctx); ++j) Jct(ctx, j)->SaveRestoreConcentrations(1);
  };
  auto moles = [&](auto getMass, OneBased<float>& x) {
    OneBased<float> mass(static_cast<std::size_t>(ns));
    for (int16_t s = 1; s <= ns; ++s) mass[s] = static_cast<float>(getMass(s));
    x = OneBased<float>(static_cast<std::size_t>(ns));
    ConvertConcentrationBasis(ctx, 1, mass, x);
  };
  for (int16_t jct = 1; jct <= JctCount(ctx); ++jct) {
    CJctCommon& j = *Jct(ctx, jct);
    if (!DynamicMixture(ctx, jct) || !IsMixingJunction(ctx, j)) continue;
    struct Out {
      int16_t pipe, end, leg;
      double flow;
      OneBased<float> x;
      double ps;
    };
    double inflow = 0.0, inH = 0.0;
    std::vector<Out> outs;
    for (int16_t k = 1; k <= j.NumLegsAtJct(); ++k) {
      const LegEnd le = LegEndAt(ctx, j, jct, k);
      CPipe* p = PipeAt(ctx, le.pipe);
      if (p == nullptr || !le.open) continue;
      if (le.inflowing) {
        OneBased<float> x;
        moles([&](int16_t s) { return p->GetSavedConc(s); }, x);
        const double m = std::abs(p->OutputFlowPipe);
        double ps = 0.0, ts = 0.0;
        pipeflow::StagnationToStatic(p->OutputPressureStag(le.end), p->OutputTemperatureStag(le.end),
                                     p->OutputMachNumber(le.end), p->OutputGamma(le.end) > 1.0 ? p->OutputGamma(le.end) : 1.4,
                                     ps, ts);
        for (int16_t s = 1; s <= ns; ++s) {
          const double y = p->GetSavedConc(s);
          if (!(y > 0.0)) continue;
          inflow += m * y;
          SetPipeSingleSpecies(ctx, le.pipe, s);
          const double h = march.CalcEnthalpy(ctx, ts, x[s] * ps, le.pipe);
          inH += (h + KineticEnergy(*p, le.end)) * m * y;
        }
      } else {
        Out o{le.pipe, le.end, le.leg, std::abs(p->OutputFlowPipe), {}, 0.0};
        moles([&](int16_t s) { return p->GetSavedConc(s); }, o.x);
        double ts = 0.0;
        pipeflow::StagnationToStatic(p->OutputPressureStag(le.end), p->OutputTemperatureStag(le.end),
                                     p->OutputMachNumber(le.end), p->OutputGamma(le.end) > 1.0 ? p->OutputGamma(le.end) : 1.4,
                                     o.ps, ts);
        outs.push_back(std::move(o));
      }
    }
    double boundaryOut = 0.0;
    if (j.JctType == T::Branch && j.FlowJct > 0.0f) {
      inflow += j.FlowJct;
      inH += j.FlowJct * j.OutputEnthalpyStag;
    } else {
      boundaryOut = std::abs(j.FlowJct);
    }
    if (inflow == 0.0) continue;
    double totalOut = boundaryOut;
    for (const Out& o : outs) totalOut += o.flow;
    double net = inH;
    for (Out& o : outs) {
      o.flow = totalOut > 0.0 ? o.flow * inflow / totalOut : 0.0;
      net -= KineticEnergy(*PipeAt(ctx, o.pipe), o.end) * std::abs(Leg(ctx, o.leg).FlowLeg);
    }
    const double scaledBoundary = totalOut > 0.0 ? boundaryOut * inflow / totalOut : 0.0;
    // The leaving enthalpy flow at a static temperature T.
    auto error = [&](double t) {
      double leave = 0.0;
      for (const Out& o : outs) {
        CPipe* p = PipeAt(ctx, o.pipe);
        for (int16_t s = 1; s <= ns; ++s) {
          const double y = p->GetSavedConc(s);
          if (!(y > 0.0)) continue;
          SetPipeSingleSpecies(ctx, o.pipe, s);
          leave += o.flow * y * march.CalcEnthalpy(ctx, t, o.x[s] * o.ps, o.pipe);
        }
        p->SaveRestoreConcentrations(1);
      }
      if (scaledBoundary > 0.0)
        leave += scaledBoundary * march.CalcEnthalpy(ctx, t, j.OutputPressureStag, static_cast<int16_t>(-jct));
      return net - leave;
    };
    // Secant with bracketing from the inflow's temperature, steps of 10.
    double t = j.OutputTemperatureStag > 0.0 ? j.OutputTemperatureStag : 530.0;
    double tLo = -1e30, eLo = -1e30, tHi = 1e30, eHi = 1e30;
    double err = 10.0;
    int32_t it = 0;
    while (!(std::abs(static_cast<float>(err)) < 1e-4f)) {
      if (++it > 1000) {
        ctx.SolverErrorCode = SteadyError::DynamicMixingEnthalpy;
        restoreAll();
        return;
      }
      err = error(t);
      if (std::abs(static_cast<float>(err)) < 1e-4f) break;
      const bool loSet = tLo > -1e29, hiSet = tHi < 1e29;
      if (!loSet && !hiSet) {
        if (err > 0.0)
          tLo = t, eLo = err, t += 10.0;
        else
          tHi = t, eHi = err, t -= 10.0;
      } else {
        const bool useLo = loSet && (!hiSet || std::abs(eLo) <= std::abs(eHi));
        const double tk = useLo ? tLo : tHi, ek = useLo ? eLo : eHi;
        const double est = err == ek ? t : t + (0.0 - err) * (tk - t) / (ek - err);
        if (err > 0.0 && t > tLo) tLo = t, eLo = err;
        if (err < 0.0 && t < tHi) tHi = t, eHi = err;
        if (static_cast<float>(est) == static_cast<float>(t)) {
          err = 0.0;
          break;
        }
        t = est;
        if (tLo > -1e29 && tHi < 1e29 && (t < tLo || t > tHi))
          t = tLo + (0.0 - eLo) * (tHi - tLo) / (eHi - eLo);
      }
      t = march.ClampTemperatureToFluidRange(ctx, t);
    }
    restoreAll();
    const int16_t single = GetSingleInflowPipe(ctx, jct);
    double h = 0.0;
    if (single != 0) {
      const CPipe* p = PipeAt(ctx, single);
      const int16_t e = PipeEndAtJct(ctx, single, jct);
      double ps = 0.0, ts = 0.0;
      pipeflow::StagnationToStatic(p->OutputPressureStag(e), p->OutputTemperatureStag(e), p->OutputMachNumber(e),
                                   p->OutputGamma(e) > 1.0 ? p->OutputGamma(e) : 1.4, ps, ts);
      h = march.CalcEnthalpy(ctx, t, ps, single) + KineticEnergy(*p, e);
    } else {
      double d = scaledBoundary, sum = 0.0;
      for (const Out& o : outs) {
        d += o.flow;
        sum += o.flow * (march.CalcEnthalpy(ctx, t, o.ps, o.pipe) + KineticEnergy(*PipeAt(ctx, o.pipe), o.end));
      }
      if (scaledBoundary > 0.0) sum += scaledBoundary * march.CalcEnthalpy(ctx, t, j.OutputPressureStag, static_cast<int16_t>(-jct));
      h = d != 0.0 ? sum / d : inH / inflow;
    }
    j.OutputEnthalpyStag = h;
    if (j.JctType != T::ControlValve)
      j.OutputTemperatureStag = march.CalcTemperatureFromEnthalpy(ctx, h, j.OutputPressureStag, static_cast<int16_t>(-jct));
  }
  restoreAll();
}

bool InflowConcentrationsDiffer(const SolverContext& ctx, int16_t jct) {
  if (!ctx.SolutionControl.ConcentrationBalance) return false;
  const CJctCommon* j = Jct(ctx, jct);
  if (j == nullptr) return false;
  auto differs = [](double ref, double c) {
    const double d = c > 0.0 ? std::abs(ref - c) / c : std::abs(ref - c);
    return static_cast<float>(d) > 1e-5f;
  };
  for (int16_t s = 1; s <= ctx.SpeciesCount; ++s) {
    double ref = -1.0;
    for (int16_t k = 1; k <= j->NumLegsAtJct(); ++k) {
      const LegEnd le = LegEndAt(ctx, *j, jct, k);
      const CPipe* p = PipeAt(ctx, le.pipe);
      if (!le.inflowing || p == nullptr) continue;
      const double c = p->OutputConc(s);
      if (ref >= 0.0) {
        if (differs(ref, c)) return true;
      } else {
        ref = c;
      }
    }
    if (j->JctType == T::Branch && j->FlowJct > 0.0f && ref >= 0.0 && ctx.JctSourceConc.Valid(jct) &&
        ctx.JctSourceConc[static_cast<std::size_t>(jct)].Valid(s)) {
      if (differs(ref, ctx.JctSourceConc[static_cast<std::size_t>(jct)][static_cast<std::size_t>(s)])) return true;
    }
  }
  return false;
}

void MarkJunctionConcentrationMixing(SolverContext& ctx) {
  const int16_t n = JctCount(ctx);
  if (ctx.Steady.IsDynamicMixture.Count() != static_cast<std::size_t>(n))
    ctx.Steady.IsDynamicMixture = OneBased<int16_t>(static_cast<std::size_t>(n));
  for (int16_t j = 1; j <= n; ++j) ctx.Steady.IsDynamicMixture[j] = InflowConcentrationsDiffer(ctx, j) ? -1 : 0;
}

int16_t GetSingleInflowPipe(const SolverContext& ctx, int16_t jct) {
  const CJctCommon* j = Jct(ctx, jct);
  if (j == nullptr) return 0;
  int16_t count = 0, pipe = 0;
  for (int16_t k = 1; k <= j->NumLegsAtJct(); ++k) {
    const LegEnd le = LegEndAt(ctx, *j, jct, k);
    if (le.inflowing) ++count, pipe = le.pipe;
  }
  return count == 1 ? pipe : 0;
}

void SetJunctionSingleSpecies(SolverContext& ctx, int16_t jct, int16_t species) {
  CJctCommon* j = Jct(ctx, jct);
  if (j == nullptr) return;
  for (int16_t s = 1; s <= ctx.SpeciesCount; ++s) j->SetOutputConc(s, 0.0);
  j->SetOutputConc(species, 1.0);
}

void SetPipeSingleSpecies(SolverContext& ctx, int16_t pipe, int16_t species) {
  CPipe* p = PipeAt(ctx, pipe);
  if (p == nullptr) return;
  for (int16_t s = 1; s <= ctx.SpeciesCount; ++s) p->SetOutputConc(s, 0.0);
  p->SetOutputConc(species, 1.0);
}

double CalcPipeEndStagnationEnthalpy(SolverContext& ctx, int16_t pipe, int16_t end) {
  const CPipe* p = PipeAt(ctx, pipe);
  if (p == nullptr) return 0.0;
  LegMarchService& march = MarchOf(ctx);
  auto statics = [&](int16_t e, double& ps, double& ts) {
    pipeflow::StagnationToStatic(p->OutputPressureStag(e), p->OutputTemperatureStag(e), p->OutputMachNumber(e),
                                 p->OutputGamma(e) > 1.0 ? p->OutputGamma(e) : 1.4, ps, ts);
  };
  double h = 0.0;
  if (end == 1 || end == 2) {
    double ps = 0.0, ts = 0.0;
    statics(end, ps, ts);
    h = march.CalcEnthalpy(ctx, ts, ps, pipe) + KineticEnergy(*p, end);
  } else {
    double p1 = 0.0, t1 = 0.0, p2 = 0.0, t2 = 0.0;
    statics(1, p1, t1);
    statics(2, p2, t2);
    const double v = (p->OutputASonic(1) * p->OutputMachNumber(1) + p->OutputASonic(2) * p->OutputMachNumber(2)) / 2.0;
    h = march.CalcEnthalpy(ctx, (t1 + t2) / 2.0, (p1 + p2) / 2.0, pipe) + 0.5 * v * v / kKineticFactor;
  }
  return ctx.SolverErrorCode == SteadyError::SteamProperty ? 0.0 : h;
}

}  // namespace korvi
