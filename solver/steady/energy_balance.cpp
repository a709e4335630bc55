#include "solver/steady/energy_balance.h"

#include <cmath>
#include <vector>

#include "model/junctions/boundary/jct_pressure_known.h"
#include "model/junctions/boundary/jct_tank.h"
#include "solver/network/jct_roles.h"
#include "solver/steady/enthalpy_mixing.h"
#include "solver/steady/pressure_update.h"
#include "solver/steady/steady_access.h"

namespace korvi {

using namespace steady;
namespace T = JctTypeNum;

namespace {

bool AreValuesClose(double a, double b, double fraction) {
  if (Sign(a) != Sign(b)) return false;
  const double x = std::abs(a), y = std::abs(b);
  if (x == 0.0 && y == 0.0) return true;
  return x >= fraction * y && x <= y / fraction;
}

}  // namespace

int32_t GetJunctionFlowGroup(const SolverContext& ctx, int16_t jct) {
  const CJctCommon* j = Jct(ctx, jct);
  if (j == nullptr) return 0;
  if (j->NumLegsAtJct() != 0) {
    int32_t g = 3;
    for (int16_t k = 1; k <= j->NumLegsAtJct(); ++k) {
      const int16_t l = j->LegsAtJct(k);
      if (ValidLeg(ctx, l) && Leg(ctx, l).FlowGroup < g) g = Leg(ctx, l).FlowGroup;
    }
    return g;
  }
  return ValidLeg(ctx, j->JctInWhichLeg) ? Leg(ctx, j->JctInWhichLeg).FlowGroup : 0;
}

bool IsJunctionEnergyBalanced(const SolverContext& ctx, int16_t jct, bool checkFlowGroup) {
  const CJctCommon* j = Jct(ctx, jct);
  if (j == nullptr) return true;
  if (!j->JctClosedBy.empty() || j->SpecialCondition() == 1 || ctx.Steady.AllPipesIsothermal) return true;
  const int16_t p1 = j->PipeIndex(1), p2 = j->PipeIndex(2);
  const CPipe* a = PipeAt(ctx, p1);
  const CPipe* b = PipeAt(ctx, p2);
  if (a == nullptr || b == nullptr || !a->PipeClosedBy.empty() || !b->PipeClosedBy.empty()) return true;
  if (checkFlowGroup) {
    if (ValidLeg(ctx, a->PipeInWhichLeg) && Leg(ctx, a->PipeInWhichLeg).FlowGroup == 3) return true;
    if (ValidLeg(ctx, b->PipeInWhichLeg) && Leg(ctx, b->PipeInWhichLeg).FlowGroup == 3) return true;
  }
  const int16_t e1 = PipeEndAtJct(ctx, p1, jct), e2 = PipeEndAtJct(ctx, p2, jct);
  if (j->JctType == T::Tank || j->JctType == T::PressureKnown) {
    bool balance = false;
    if (const auto* t = dynamic_cast<const CJctTank*>(j->SpecificJunctionType())) balance = t->BalanceEnergy;
    if (const auto* p = dynamic_cast<const CJctPressureKnown*>(j->SpecificJunctionType())) balance = p->BalanceEnergy;
    if (!balance || e1 == e2) return true;
  }
  if (b->HeatTransferModel() == 1) return true;
  if (AreValuesClose(a->OutputEnthalpyStag(e1), b->OutputEnthalpyStag(e2), 0.999)) return true;
  if (ValidLeg(ctx, a->PipeInWhichLeg) && Leg(ctx, a->PipeInWhichLeg).ChokeStatus == 4) return true;
  return false;
}

void IterateEnergyBalance(SolverContext& ctx, bool& converged, int32_t energyPass, int32_t outerIteration,
                          int32_t highestFlowGroup, bool showProgress, bool skipWhenIsothermal) {
  SteadySolverData& s = ctx.Steady;
  if (skipWhenIsothermal && s.AllPipesIsothermal) {
    converged = true;
    return;
  }
  converged = false;
  const int16_t n = JctCount(ctx);
  std::vector<double> previous(static_cast<std::size_t>(n) + 1);
  for (int16_t j = 1; j <= n; ++j) {
    const CJctCommon& jc = *Jct(ctx, j);
    previous[static_cast<std::size_t>(j)] = jc.OutputEnthalpyStag;
    if (IsControllingPressureReducingValve(ctx, j)) {
      if (const CPipe* p = PipeAt(ctx, jc.PipeIndex(2))) previous[static_cast<std::size_t>(j)] = p->OutputEnthalpyStag(1);
    }
  }
  MixJunctionEnthalpies(ctx, skipWhenIsothermal);
  bool absOK = true, relOK = true;
  float maxAbs = 0.0f, maxRel = 0.0f;
  int16_t maxAbsJct = 0, maxRelJct = 0;
  for (int16_t j = 1; j <= n; ++j) {
    const CJctCommon& jc = *Jct(ctx, j);
    if (GetJunctionFlowGroup(ctx, j) > highestFlowGroup || !jc.JctClosedBy.empty()) continue;
    const double nw = jc.OutputEnthalpyStag, old = previous[static_cast<std::size_t>(j)];
    const float d = static_cast<float>(std::abs(nw - old));
    if (d > ctx.Tol.EnthAbsTolSolver) absOK = false;
    const float rel = std::abs(old) > 0.0 ? static_cast<float>(std::abs((nw - old) / old)) : d;
    if (rel > ctx.Tol.EnthRelTolSolver) relOK = false;
    if (d > maxAbs) maxAbs = d, maxAbsJct = j;
    if (rel > maxRel) maxRel = rel, maxRelJct = j;
  }
  switch (ctx.SolutionControl.EnthTolType) {
    case 0: converged = absOK; break;
    case 1: converged = relOK; break;
    case 2: converged = absOK || relOK; break;
    case 3: converged = absOK && relOK; break;
    default: converged = false; break;
  }
  if (converged) {
    for (int16_t j = 1; j <= n; ++j) {
      const CJctCommon& jc = *Jct(ctx, j);
      if (jc.NumberOfPipes() != 2 || jc.JctType == T::HeatExch || jc.JctType == T::Compressor ||
          jc.JctType == T::Separator || (jc.JctType == T::Branch && jc.FlowJct != 0.0f))
        continue;
      if (!IsJunctionEnergyBalanced(ctx, j, true)) {
        converged = false;
        break;
      }
    }
  }
  maxAbs *= ctx.Tol.EnthTolUnitFactor;
  s.Figures.EnthalpyAbs = maxAbs;
  s.Figures.EnthalpyRel = maxRel;
  s.Figures.EnthalpyIter = s.EnergyIterationTotal + energyPass;
  if (!showProgress) return;
  s.Figures.PressureIter = s.PressureIterationTotal;
  s.Figures.FlowIter = s.FlowIterationTotal + outerIteration;
  s.Figures.ConcIter = s.ConcentrationIterationTotal;
  UpdateIterationDisplay(ctx);
  if (CheckForCancelOrPause(ctx)) return;
  if (ctx.SolutionControl.KeepIterationHistory != 1) return;
  IterationHistoryRecord rec;
  rec.Kind = 'E';
  rec.FlowIteration = s.FlowIterationTotal;
  rec.EnthalpyIteration = s.EnergyIterationTotal + energyPass;
  rec.PressureIterationTotal = s.PressureIterationTotal;
  rec.ConcentrationIteration = s.ConcentrationIterationTotal;
  rec.MaxRelChange = maxRel;
  rec.MaxAbsChange = maxAbs;
  const CJctCommon* ja = Jct(ctx, maxAbsJct);
  const CJctCommon* jr = Jct(ctx, maxRelJct);
  rec.MaxAbsJunction = ja != nullptr ? ja->Number() : 0;
  rec.MaxRelJunction = jr != nullptr ? jr->Number() : 0;
  rec.MaxAbsPipe = rec.MaxRelPipe = -1;
  AppendIterationHistory(ctx, rec, true);
}

}  // namespace korvi
