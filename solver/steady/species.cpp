#include "solver/steady/species.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/junctions/fittings/jct_separator.h"
#include "solver/network/jct_roles.h"
#include "solver/steady/enthalpy_mixing.h"
#include "solver/steady/leg_physics.h"
#include "solver/steady/pressure_update.h"
#include "solver/steady/steady_access.h"
#include "units/unit_converter.h"

namespace korvi {

using namespace steady;
namespace T = JctTypeNum;

namespace {

constexpr double kUniversalR = 1.9858532979618;

bool SameText(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

bool BalancesConcentration(const SolverContext& ctx, int16_t j) {
  return PerObject(ctx.JctBalancesConcentration, j, static_cast<int16_t>(0)) != 0;
}

double SupplyConc(const SolverContext& ctx, int16_t j, int16_t s) {
  if (!ctx.JctSourceConc.Valid(j)) return 0.0;
  const auto& row = ctx.JctSourceConc[static_cast<std::size_t>(j)];
  return row.Valid(s) ? row[static_cast<std::size_t>(s)] : 0.0;
}

//! One propagation sweep; true when a tested concentration moved beyond the
//! tolerances.
bool Sweep(SolverContext& ctx) {
  const int16_t ns = ctx.SpeciesCount;
  for (int16_t j = 1; j <= JctCount(ctx); ++j) Jct(ctx, j)->SaveRestoreConcentrations(0);
  bool again = false;
  for (int16_t i = 1; i <= JctCount(ctx); ++i) {
    CJctCommon& j = *Jct(ctx, i);
    const bool tankLike = j.JctType == T::Tank || j.JctType == T::PressureKnown;
    const bool candidate = IsExitJunction(ctx, i) || tankLike || j.NumOpenLegsAtJct() > 1;
    double totalIn = 0.0;
    if (candidate) {
      const bool mix = IsExitJunction(ctx, i) || (!tankLike && j.NumOpenLegsAtJct() > 1) || BalancesConcentration(ctx, i);
      for (int16_t k = 1; k <= ns; ++k) {
        if (!mix) continue;
        double g = 0.0, m = 0.0;
        for (int16_t n = 1; n <= j.NumLegsAtJct(); ++n) {
          const int16_t sIdx = j.LegsAtJctSigned(n);
          const CLegObject& leg = Leg(ctx, static_cast<int16_t>(std::abs(sIdx)));
          if (leg.LegType >= 6 || leg.FlowLeg == 0.0 || Sign(leg.FlowLeg) != Sign(sIdx)) continue;
          const CPipe* p = PipeAt(ctx, LegPipeAtJct(leg, sIdx));
          if (p == nullptr) continue;
          g += std::abs(p->OutputFlowPipe);
          m += std::abs(p->OutputFlowPipe) * p->OutputConc(k);
        }
        if (j.JctType == T::Branch && j.FlowJct > 0.0f) {
          g += j.FlowJct;
          m += SupplyConc(ctx, i, k) * j.FlowJct;
        }
        double c = 0.0;
        bool keep = false;
        if (g != 0.0) {
          c = m / g;
        } else {
          double f = 0.0, t = 0.0;
          for (int16_t n = 1; n <= j.NumLegsAtJct(); ++n) {
            const int16_t sIdx = j.LegsAtJctSigned(n);
            const CLegObject& leg = Leg(ctx, static_cast<int16_t>(std::abs(sIdx)));
            f += leg.FlowLeg;
            if (const CPipe* p = PipeAt(ctx, LegPipeAtJct(leg, sIdx))) t += std::abs(p->OutputFlowPipe) * p->OutputConc(k);
          }
          if (f != 0.0) {
            c = std::abs(t / f);
          } else if (j.NumLegsAtJct() >= 1) {
            const int16_t sIdx = j.LegsAtJctSigned(1);
            const CLegObject& leg = Leg(ctx, static_cast<int16_t>(std::abs(sIdx)));
            const CPipe* p = PipeAt(ctx, LegPipeAtJct(leg, sIdx));
            if (leg.LegType >= 6 || p == nullptr)
              keep = true;
            else
              c = p->OutputConc(k);
          } else {
            keep = true;
          }
        }
        if (!keep) j.SetOutputConc(k, c > 1.0 ? 1.0 : c);
        totalIn = g;
      }
    }
    if (j.JctType == T::Separator && j.SpecialConditionSolver == 0) {
      const auto* sep = dynamic_cast<const CJctSeparator*>(j.SpecificJunctionType());
      j.FlowJct = 0.0f;
      const double g = totalIn;
      if (sep != nullptr) {
        const float factor = ctx.Units != nullptr ? ctx.Units->MassFlowToLbmPerSecFactor(sep->FlowrateUnits) : 1.0f;
        for (int16_t k = 1; k <= ns; ++k) {
          for (int16_t l = 1; l <= sep->NumSpecies(); ++l) {
            if (!ctx.SpeciesNames.Valid(k) || !SameText(sep->SpeciesName(l), ctx.SpeciesNames[static_cast<std::size_t>(k)]))
              continue;
            const double c = j.OutputConc(k);
            const bool given = sep->SpeciesFlowrate(l) >= 0.0f;
            const double r = given ? sep->SpeciesFlowrate(l) * factor : 0.0;
            if (given && c * g > r) {
              j.FlowJct = static_cast<float>(j.FlowJct - r);
              j.SetOutputConc(k, g != 0.0 ? (g * c - r) / g : 0.0);
            } else {
              j.FlowJct = static_cast<float>(j.FlowJct - g * c);
              j.SetOutputConc(k, 0.0);
            }
            break;
          }
        }
        for (int16_t k = 1; k <= ns; ++k) {
          const double c = j.OutputConc(k);
          if (!(c > 0.0)) continue;
          const double rest = g + j.FlowJct;
          j.SetOutputConc(k, rest > 0.0 ? std::min(1.0, g * c / rest) : 0.0);
        }
      }
    }
    // The junction's mixture flows on into the legs that leave it.
    for (int16_t n = 1; n <= j.NumLegsAtJct(); ++n) {
      const int16_t sIdx = j.LegsAtJctSigned(n);
      const CLegObject& leg = Leg(ctx, static_cast<int16_t>(std::abs(sIdx)));
      if (!(std::abs(leg.FlowLeg) > 0.0) || Sign(leg.FlowLeg) == Sign(sIdx) || leg.LegType >= 6) continue;
      for (int16_t k = 1; k <= ns; ++k) {
        const double c = std::min(1.0, j.OutputConc(k));
        for (int16_t q = 1; q <= leg.NumPipes(); ++q)
          if (CPipe* p = PipeAt(ctx, leg.PipeIndex(q))) p->SetOutputConc(k, c);
        for (int16_t q = 1; q < leg.NumJcts(); ++q)
          if (CJctCommon* ij = Jct(ctx, leg.JctIndex(q))) ij->SetOutputConc(k, c);
      }
    }
    if (!again) {
      for (int16_t k = 1; k <= ns; ++k) {
        const double c = j.OutputConc(k), saved = j.GetSavedConc(k);
        const float a = static_cast<float>(std::abs(c - saved));
        const float r = saved != 0.0 ? static_cast<float>(std::abs((c - saved) / saved)) : a;
        if (a > ctx.Tol.ConsAbsTolSolver || r > ctx.Tol.ConsRelTolSolver) {
          again = true;
          break;
        }
      }
    }
  }
  return again;
}

}  // namespace

void UpdateSpeciesConcentrations(SolverContext& ctx, bool rederive, bool propagate) {
  if (propagate && !ctx.SolutionControl.ConcentrationBalance) return;
  if (propagate && ctx.SpeciesCount >= 1) {
    // Sweeps until nothing moves; a bound on the sweeps ends a network that
    // keeps moving as a local-iteration failure.
    const int32_t maxSweeps = 2 * static_cast<int32_t>(JctCount(ctx)) + 20;
    bool again = true;
    int32_t sweeps = 0;
    while (again && sweeps < maxSweeps) {
      again = Sweep(ctx);
      ++sweeps;
    }
    if (again) ctx.Steady.LocalFailures.Report(0, "Concentration", 213, 1.0, ctx.Tol.ConsAbsTolSolver, false);
    double lastR = 0.0;
    for (int16_t i = 1; i <= JctCount(ctx); ++i) {
      CJctCommon& j = *Jct(ctx, i);
      const bool tankLike = j.JctType == T::Tank || j.JctType == T::PressureKnown;
      if (!((!tankLike && j.NumOpenLegsAtJct() > 1) || BalancesConcentration(ctx, i))) continue;
      bool any = false;
      for (int16_t k = 1; k <= ctx.SpeciesCount; ++k) any = any || j.OutputConc(k) > 0.0;
      if (!any) {
        j.OutputRg = lastR > 0.0 ? lastR : 100.0;
      } else {
        j.OutputRg = CalcJunctionMixtureGasConstant(ctx, i);
        lastR = j.OutputRg;
      }
    }
    LegMarchService& march = MarchOf(ctx);
    for (int16_t l = 1; l <= ctx.LegCount(); ++l) {
      const CLegObject& leg = Leg(ctx, l);
      const double mw = march.MixtureMolecularWeight(ctx, leg.PipeIndex(1));
      if (!(mw > 0.0)) continue;
      const double r = kUniversalR / mw;
      for (int16_t q = 1; q <= leg.NumPipes(); ++q) {
        if (CPipe* p = PipeAt(ctx, leg.PipeIndex(q))) p->SetOutputRg(1, r), p->SetOutputRg(2, r);
      }
      for (int16_t q = 1; q < leg.NumJcts(); ++q)
        if (CJctCommon* ij = Jct(ctx, leg.JctIndex(q))) ij->OutputRg = r;
    }
  }
  if (rederive && ctx.Hooks.SetupJunctionLosses) ctx.Hooks.SetupJunctionLosses(ctx);
}

void IterateConcentrations(SolverContext& ctx, bool& converged, int32_t /*newtonCount*/, int32_t /*energyCount*/,
                           int32_t concentrationCount, int32_t outerCount, bool show, bool /*last*/) {
  SteadySolverData& s = ctx.Steady;
  converged = false;
  for (int16_t j = 1; j <= JctCount(ctx); ++j) Jct(ctx, j)->SaveRestoreConcentrations(0);
  UpdateSpeciesConcentrations(ctx, true, true);
  bool allAbs = true, allRel = true;
  float maxAbs = 0.0f, maxRel = 0.0f;
  int16_t maxAbsJct = 0, maxRelJct = 0;
  for (int16_t k = 1; k <= ctx.SpeciesCount; ++k) {
    for (int16_t j = 1; j <= JctCount(ctx); ++j) {
      const CJctCommon& jc = *Jct(ctx, j);
      const double c = jc.OutputConc(k), saved = jc.GetSavedConc(k);
      const float a = static_cast<float>(std::abs(c - saved));
      const float r = saved != 0.0 ? static_cast<float>(std::abs((c - saved) / saved)) : a;
      if (a > ctx.Tol.ConsAbsTolSolver) allAbs = false;
      if (r > ctx.Tol.ConsRelTolSolver) allRel = false;
      if (a > maxAbs) maxAbs = a, maxAbsJct = j;
      if (r > maxRel) maxRel = r, maxRelJct = j;
    }
  }
  switch (ctx.SolutionControl.ConsTolType) {
    case 0: converged = allAbs; break;
    case 1: converged = allRel; break;
    case 2: converged = allAbs || allRel; break;
    case 3: converged = allAbs && allRel; break;
    default: break;
  }
  MarkJunctionConcentrationMixing(ctx);
  s.Figures.ConcAbs = maxAbs;
  s.Figures.ConcRel = maxRel;
  s.Figures.ConcIter = s.ConcentrationIterationTotal + concentrationCount;
  if (!show) return;
  s.Figures.FlowIter = s.FlowIterationTotal + outerCount;
  UpdateIterationDisplay(ctx);
  if (CheckForCancelOrPause(ctx)) return;
  if (ctx.SolutionControl.KeepIterationHistory != 1) return;
  IterationHistoryRecord rec;
  rec.Kind = 'C';
  rec.FlowIteration = s.FlowIterationTotal + outerCount;
  rec.ConcentrationIteration = s.ConcentrationIterationTotal + concentrationCount;
  rec.PressureIterationTotal = s.PressureIterationTotal;
  rec.EnthalpyIteration = s.EnergyIterationTotal;
  rec.MaxRelChange = maxRel;
  rec.MaxAbsChange = maxAbs;
  const CJctCommon* ja = Jct(ctx, maxAbsJct);
  const CJctCommon* jr = Jct(ctx, maxRelJct);
  rec.MaxAbsJunction = ja != nullptr ? ja->Number() : 0;
  rec.MaxRelJunction = jr != nullptr ? jr->Number() : 0;
  rec.MaxAbsPipe = rec.MaxRelPipe = -1;
  AppendIterationHistory(ctx, rec, true);
}

double CalcJunctionMixtureGasConstant(SolverContext& ctx, int16_t jct) {
  const double mw = MarchOf(ctx).MixtureMolecularWeight(ctx, static_cast<int16_t>(-jct));
  return mw > 0.0 ? kUniversalR / mw : 0.0;
}

}  // namespace korvi
