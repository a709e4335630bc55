#include "solver/steady/leg_flow_iteration.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "model/junctions/compressor/jct_compressor.h"
#include "platform/run_progress.h"
#include "solver/network/jct_roles.h"
#include "solver/network/solver_services.h"
#include "solver/network/sum_legs.h"
#include "solver/steady/dependent_flows.h"
#include "solver/steady/enthalpy_mixing.h"
#include "solver/steady/leg_flows.h"
#include "solver/steady/leg_physics.h"
#include "solver/steady/pressure_equations.h"
#include "solver/steady/pressure_update.h"
#include "solver/steady/steady_access.h"

namespace korvi {

using namespace steady;
namespace T = JctTypeNum;

namespace {

std::string FormatTolerance(float v) {
  // "0.0#####E+00"
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6E", static_cast<double>(v));
  std::string s(buf);
  const auto e = s.find('E');
  std::string mant = s.substr(0, e), ex = s.substr(e);
  while (mant.size() > 3 && mant.back() == '0') mant.pop_back();
  // Exponent with at least two digits, as "E+00".
  const char sign = ex[1];
  std::string digits = ex.substr(2);
  while (digits.size() > 2 && digits[0] == '0') digits.erase(0, 1);
  return mant + "E" + sign + digits;
}

}  // namespace

void IterateLegFlows(SolverContext& ctx, bool& converged, int32_t k, bool& chokeChanged, bool showProgress,
                     bool showRelaxation) {
  SteadySolverData& s = ctx.Steady;
  const int16_t n = ctx.LegCount();
  std::vector<double> old(static_cast<std::size_t>(n) + 1);
  for (int16_t i = 1; i <= n; ++i) old[static_cast<std::size_t>(i)] = Leg(ctx, i).FlowLeg;
  converged = false;
  chokeChanged = false;
  bool absOK = true, relOK = true;
  float maxAbs = 0.0f, maxRel = 0.0f;
  int16_t maxAbsLeg = 0, maxRelLeg = 0;

  bool volChanged = false;
  UpdateVolumetricCompressorLegFlows(ctx, volChanged);
  if (volChanged) {
    ResetSumLegTypes(ctx);
    DetermineSumLegs(ctx);
    AssignLegFlowGroups(ctx);
    UpdateDependentLegFlows(ctx);
  }
  LegMarchService& march = MarchOf(ctx);
  const double r = ctx.Tol.FlowRelaxationSolver;
  for (int16_t i = 1; i <= n; ++i) {
    CLegObject& leg = Leg(ctx, i);
    const double o = old[static_cast<std::size_t>(i)];
    const double m = march.CalcLegFlowFromPressures(ctx, i);
    if (ctx.SolverErrorCode != 0) return;
    if (leg.LegType >= 1)
      leg.FlowLeg = m;
    else if (leg.ChokeStatus <= 1 && m != 0.0)
      leg.FlowLeg = m + (o - m) * (1.0 - r);
    else
      leg.FlowLeg = m;
    double t = leg.FlowLeg;
    bool changedHere = false;
    UpdateLegChokeState(ctx, i, t, changedHere, 0.99f);
    if (ctx.SolverErrorCode != 0) return;
    if (changedHere) {
      chokeChanged = true;
      RefreshElapsedTimeDisplay(ctx);
      if (leg.ChokeStatus <= 1 && t != 0.0)
        leg.FlowLeg = leg.FlowLeg * t >= 0.0 ? t + (o - t) * (1.0 - r) : t;
      else
        leg.FlowLeg = leg.LegType == 6 ? 0.0 : t;
    } else if (leg.ChokeStatus >= 2) {
      leg.FlowLeg = t;
    }
    const double d = leg.FlowLeg - o;
    const float a = static_cast<float>(std::abs(d));
    if (a > ctx.Tol.FlowAbsTolSolver) absOK = false;
    const float rel = std::abs(o) > 0.0 ? static_cast<float>(std::abs(d / o)) : a;
    if (rel > ctx.Tol.FlowRelTolSolver) relOK = false;
    if (a >= maxAbs) maxAbs = a, maxAbsLeg = i;
    const float q = std::abs(o) > 1e-20 ? static_cast<float>(std::abs(d / o)) : a;
    if (q >= maxRel) maxRel = q, maxRelLeg = i;
    if (CheckForCancelOrPause(ctx)) return;
    RefreshElapsedTimeDisplay(ctx);
  }
  switch (ctx.SolutionControl.FlowTolType) {
    case 0: converged = absOK; break;
    case 1: converged = relOK; break;
    case 2: converged = absOK || relOK; break;
    case 3: converged = absOK && relOK; break;
    default: converged = false; break;
  }
  if (chokeChanged) converged = false;
  UpdateDependentLegFlows(ctx);
  UpdateDischargeLegFlows(ctx);
  SetChokeDependentLegFlows(ctx);
  // The change test measures the relaxed step only, which under relaxation r
  // lets the flows stand up to 1/r times the tolerance away from a balanced
  // network; a pass counts as converged only when every junction whose
  // pressure the network solves closes its mass balance as well.
  if (converged && !JunctionMassBalancesClosed(ctx)) converged = false;
  SetPipeFlowsFromLegs(ctx, 0);
  UpdateSpecialValveCdA(ctx);
  maxAbs *= ctx.Tol.FlowTolUnitFactor;
  LowerRelaxation(ctx, maxAbs, maxRel, showRelaxation);
  if (ctx.SolutionControl.ConcentrationBalance) UpdateDynamicMixtureFlags(ctx);
  s.Figures.FlowAbs = maxAbs;
  s.Figures.FlowRel = maxRel;
  s.Figures.FlowIter = s.FlowIterationTotal + k;
  if (!showProgress) return;
  UpdateIterationDisplay(ctx);
  if (CheckForCancelOrPause(ctx)) return;
  if (ctx.SolutionControl.KeepIterationHistory != 1) return;
  IterationHistoryRecord rec;
  rec.Kind = 'F';
  rec.FlowIteration = s.FlowIterationTotal + k;
  rec.PressureIterationTotal = s.PressureIterationTotal;
  rec.EnthalpyIteration = s.EnergyIterationTotal;
  rec.ConcentrationIteration = s.ConcentrationIterationTotal;
  rec.MaxAbsChange = maxAbs;
  rec.MaxRelChange = maxRel;
  rec.MaxAbsJunction = rec.MaxRelJunction = -1;
  auto firstPipeNumber = [&](int16_t l) -> int16_t {
    if (!ValidLeg(ctx, l)) return 0;
    const CPipe* p = PipeAt(ctx, Leg(ctx, l).PipeIndex(1));
    return p != nullptr ? p->Number() : 0;
  };
  rec.MaxAbsPipe = firstPipeNumber(maxAbsLeg);
  rec.MaxRelPipe = firstPipeNumber(maxRelLeg);
  AppendIterationHistory(ctx, rec, true);
}

void UpdateDependentLegFlows(SolverContext& ctx) {
  const int16_t n = ctx.LegCount();
  std::vector<char> done(static_cast<std::size_t>(n) + 1, 1);
  bool anyOpen = false;
  for (int16_t i = 1; i <= n; ++i) {
    const int32_t t = Leg(ctx, i).LegType;
    if (t == 1 || t == 2) done[static_cast<std::size_t>(i)] = 0, anyOpen = true;
  }
  if (!anyOpen) return;
  // Pass A: a leg across a controlling pressure-control junction takes the
  // flow of the leg on its other side.
  for (bool set = true; set;) {
    set = false;
    for (int16_t i = 1; i <= n; ++i) {
      CLegObject& leg = Leg(ctx, i);
      if (done[static_cast<std::size_t>(i)] || leg.LegType != 2) continue;
      int16_t x = 0;
      if (IsControllingPressureReducingValve(ctx, leg.LastJctIndex()))
        x = leg.LastJctIndex();
      else if (IsControllingPressureSustainingValve(ctx, leg.FirstJctIndex()))
        x = leg.FirstJctIndex();
      else if (IsControllingDischargePressureCompressor(ctx, leg.LastJctIndex()))
        x = leg.LastJctIndex();
      else if (IsControllingSuctionPressureCompressor(ctx, leg.FirstJctIndex()))
        x = leg.FirstJctIndex();
      const CJctCommon* xj = Jct(ctx, x);
      if (xj == nullptr) continue;
      int16_t partner = xj->LegsAtJct(1);
      if (partner == i) partner = xj->LegsAtJct(2);
      if (!ValidLeg(ctx, partner)) continue;
      if (Leg(ctx, partner).LegType != 2 || done[static_cast<std::size_t>(partner)]) {
        leg.FlowLeg = Leg(ctx, partner).FlowLeg;
        done[static_cast<std::size_t>(i)] = 1;
        set = true;
      }
    }
  }
  // Pass B: a leg fixed by the mass balance at one of its end junctions.
  for (bool set = true; set;) {
    set = false;
    for (int16_t jl = 1; jl <= n; ++jl) {
      CLegObject& leg = Leg(ctx, jl);
      if (done[static_cast<std::size_t>(jl)] || leg.LegType != 1) continue;
      for (int16_t e = 1; e <= 2; ++e) {
        const int16_t x = leg.JctIndexAtEndPoint(e);
        const CJctCommon* xj = Jct(ctx, x);
        if (xj == nullptr) continue;
        const int16_t t = xj->JctType;
        if ((t == T::Spray && xj->SpecialConditionSolver == 0) || t == T::Tank || t == T::PressureKnown ||
            (t == T::Separator && xj->SpecialConditionSolver == 0))
          continue;
        double sum = (t == T::Branch && xj->FlowJct != 0.0f) ? xj->FlowJct : 0.0;
        double sigma = 1.0;
        bool usable = true;
        for (int16_t m = 1; m <= xj->NumLegsAtJct() && usable; ++m) {
          const int16_t signedIdx = xj->LegsAtJctSigned(m);
          const int16_t l = static_cast<int16_t>(std::abs(signedIdx));
          if (l == jl) {
            sigma = Sign(signedIdx);
            continue;
          }
          const CLegObject& ol = Leg(ctx, l);
          if (done[static_cast<std::size_t>(l)] && !IsControllingPressureSustainingValve(ctx, x) &&
              !IsControllingPressureReducingValve(ctx, x) && GetCompressorControlStatus(ctx, x) <= 4 &&
              ol.LegType >= 1 && ol.LegType != 7)
            sum += Sign(signedIdx) * ol.FlowLeg;
          else
            usable = false;
        }
        if (!usable) continue;
        leg.FlowLeg = -sigma * sum;
        done[static_cast<std::size_t>(jl)] = 1;
        set = true;
        break;
      }
    }
  }
}

void UpdateVolumetricCompressorLegFlows(SolverContext& ctx, bool& changed) {
  changed = false;
  for (int16_t j = 1; j <= JctCount(ctx); ++j) {
    const CJctCommon& jc = *Jct(ctx, j);
    if (jc.JctType != T::Compressor) continue;
    const auto* c = dynamic_cast<const CJctCompressor*>(jc.SpecificJunctionType());
    if (c == nullptr) continue;
    if (!(c->CompressorType() == 1 || (c->ControlType() == 1 && GetCompressorControlStatus(ctx, j) == 4))) continue;
    for (int16_t k = 1; k <= 2; ++k) {
      const int16_t l = jc.LegsAtJct(k);
      if (!ValidLeg(ctx, l)) continue;
      Leg(ctx, l).FlowLeg = GetDependentLegFlow(ctx, l);
      SetPipeFlowsFromLegs(ctx, l);
      changed = true;
    }
  }
}

void LowerRelaxation(SolverContext& ctx, float maxAbs, float maxRel, bool showRelaxation) {
  SteadySolverData& s = ctx.Steady;
  const SolutionControlSettings& sc = ctx.SolutionControl;
  ++s.IterationsWithoutProgress;
  if (maxAbs < s.BestFlowAbsError && sc.FlowTolType != 1) s.IterationsWithoutProgress = 0, s.BestFlowAbsError = maxAbs;
  if (maxRel < s.BestFlowRelError && sc.FlowTolType != 0) s.IterationsWithoutProgress = 0, s.BestFlowRelError = maxRel;
  if (s.IterationsWithoutProgress > sc.AutoDetect && (sc.AutoRelax || sc.RelaxationType == 0)) {
    const float r = ctx.Tol.FlowRelaxationSolver;
    float next = -1.0f;
    const char* msg = nullptr;
    if (r > 0.1f) next = 0.1f, msg = "Flow rate relaxation lowered to 0.1";
    else if (r > 0.05f) next = 0.05f, msg = "Flow rate relaxation lowered to 0.05";
    else if (r > 0.01f) next = 0.01f, msg = "Flow rate relaxation lowered to 0.01";
    else if (r > 0.005f) next = 0.005f, msg = "Flow rate relaxation lowered to 0.005";
    else if (r > 0.001f) next = 0.001f, msg = "Flow rate relaxation lowered to 0.001";
    if (next > 0.0f) {
      ctx.Tol.FlowRelaxationSolver = next;
      s.FinalFlowRelaxation = next;
      if (next != 0.001f) s.IterationsWithoutProgress = 0;
      if (showRelaxation && s.Display != nullptr) s.Display->ShowRelaxationCaption(std::string("Automatic: ") + msg);
    } else {
      if (s.GeneticMethod) s.SolutionAbandoned = true;
      if (s.IterationsWithoutProgress > sc.SolverNonProgress && s.OptimizationPhase >= 1) {
        ctx.SolverErrorCode = SteadyError::OptimizationStalled;
        InitializeRelaxation(ctx, true);
      }
    }
    if (sc.FlowTolType == 0) return;
    const float rNow = ctx.Tol.FlowRelaxationSolver;
    if (!(rNow / 100.0f < ctx.Tol.FlowRelTolSolver)) return;
    ctx.Tol.FlowRelTolSolver = rNow / 100.0f;
    if (showRelaxation && ctx.Progress != nullptr) {
      ctx.Progress->AddLine("Relative flow tolerance lowered to " + FormatTolerance(ctx.Tol.FlowRelTolSolver) +
                            " because relaxation was reduced automatically.");
      s.FinalFlowRelTol = ctx.Tol.FlowRelTolSolver;
    }
    if (s.Display != nullptr) {
      std::string caption = "Mass Flow Rate: ";
      if (sc.FlowTolType == 1) {
        caption += FormatTolerance(ctx.Tol.FlowRelTolSolver) + " Relative Change";
      } else {
        caption += FormatTolerance(sc.FlowAbsTol) + " " + sc.FlowAbsTolUnits + " Absolute Change\r\n" +
                   std::string(15, ' ') + (sc.FlowTolType == 2 ? "OR " : "AND ") +
                   FormatTolerance(ctx.Tol.FlowRelTolSolver) + " Relative Change";
      }
      s.Display->ShowFlowToleranceCaption(caption);
    }
  } else if (s.IterationsWithoutProgress > sc.SolverNonProgress && s.OptimizationPhase >= 1) {
    ctx.SolverErrorCode = SteadyError::OptimizationStalled;
  }
}

void ResetChokeStatus(SolverContext& ctx) {
  for (int16_t l = 1; l <= ctx.LegCount(); ++l) Leg(ctx, l).ChokeStatus = 0;
  for (int16_t p = 1; p <= PipeCount(ctx); ++p)
    if (CPipe* pp = PipeAt(ctx, p)) pp->ChokeStatus = 0;
}

void ResetSumLegTypes(SolverContext& ctx) {
  for (int16_t l = 1; l <= ctx.LegCount(); ++l)
    if (Leg(ctx, l).LegType == 3) Leg(ctx, l).LegType = 0;
}

void RestoreUniqueChokes(SolverContext& ctx) {
  for (int16_t l = 1; l <= ctx.LegCount(); ++l)
    if (Leg(ctx, l).ChokeStatus == 3) Leg(ctx, l).ChokeStatus = 2;
}

void UpdateLegCriticalPressureStatus(SolverContext& ctx) {
  for (int16_t l = 1; l <= ctx.LegCount(); ++l) Leg(ctx, l).SetCriticalPressureStatus(ctx);
}

void UpdateDynamicMixtureFlags(SolverContext& ctx) { MarkJunctionConcentrationMixing(ctx); }

void UpdateDischargeLegFlows(SolverContext& ctx) {
  JunctionFlowModels& models = JunctionModelsOf(ctx);
  for (int16_t j = 1; j <= JctCount(ctx); ++j) {
    const CJctCommon& jc = *Jct(ctx, j);
    if (jc.NumLegsAtJct() != 1 || !IsJunctionOpen(ctx, j)) continue;
    if (jc.JctType != T::Spray && GetJunctionReliefValveType(ctx, j) != 3) continue;
    double rSpray = 0.0;
    bool choked = false;
    if (!models.DischargeResistance(ctx, j, rSpray, choked) || rSpray == 0.0) continue;
    const int16_t signedIdx = jc.LegsAtJctSigned(1);
    CLegObject& leg = Leg(ctx, static_cast<int16_t>(std::abs(signedIdx)));
    if (leg.LegType == 0) continue;
    // The discharge leaves the junction: into the leg's direction when the
    // leg starts here.
    leg.FlowLeg = (signedIdx < 0 ? 1.0 : -1.0) * models.DischargeFlow(ctx, j);
    SetPipeFlowsFromLegs(ctx, static_cast<int16_t>(std::abs(signedIdx)));
  }
}

}  // namespace korvi
