#include "solver/steady/pressure_equations.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/matrix.h"
#include "solver/network/flow_paths.h"
#include "solver/network/jct_roles.h"
#include "solver/network/solver_services.h"
#include "solver/steady/leg_physics.h"
#include "solver/steady/steady_access.h"

namespace korvi {

using namespace steady;

namespace {

enum class LegRole { KnownFlow, ChokedOutflow, PressureDriven };

struct LegAtJct {
  const CLegObject* leg = nullptr;
  double s = 0.0;   //!< +1 the junction is the leg's last, -1 its first
  double d = 0.0;   //!< +1 flow into the junction, -1 out of it, 0 none
  bool choked = false;
  LegRole role = LegRole::KnownFlow;
  int16_t other = 0;
  double dP = 0.0;  //!< pressure difference driving flow into the junction
};

LegAtJct Classify(const SolverContext& ctx, const CJctCommon& j, int16_t jct, int16_t k) {
  LegAtJct r;
  const int16_t signedIdx = j.LegsAtJctSigned(k);
  const CLegObject& leg = Leg(ctx, static_cast<int16_t>(std::abs(signedIdx)));
  r.leg = &leg;
  r.s = Sign(signedIdx);
  r.d = Sign(leg.FlowLeg) * r.s;
  r.choked = leg.CriticalPressureStatus != 1 && leg.ChokeStatus >= 2;
  // A leg without a usable resistance (the frictionless marker) takes part
  // by its present flow rather than a square root of a negative value.
  if (leg.LegType != 0 || (r.choked && r.d != -1.0) || (!r.choked && !(leg.RLeg > 0.0)))
    r.role = LegRole::KnownFlow;
  else if (r.choked)
    r.role = LegRole::ChokedOutflow;
  else
    r.role = LegRole::PressureDriven;
  r.other = r.s < 0.0 ? leg.LastJctIndex() : leg.FirstJctIndex();
  const double pJ = JctPressure(ctx, jct), pOther = JctPressure(ctx, r.other);
  r.dP = r.s < 0.0 ? pOther - pJ - leg.dPAddLeg() : pOther - pJ + leg.dPAddLeg();
  return r;
}

//! The discharge of a spray or an inline-exit relief valve: resistance and
//! choke state when it takes part, false otherwise.
bool Discharge(const SolverContext& ctx, const CJctCommon& j, int16_t jct, double& rSpray, bool& choked,
               bool& isDischargeType) {
  isDischargeType = j.JctType == JctTypeNum::Spray || j.JctType == JctTypeNum::ReliefValve;
  if (!isDischargeType) return false;
  auto& models = JunctionModelsOf(const_cast<SolverContext&>(ctx));
  if (!models.DischargeResistance(ctx, jct, rSpray, choked) || rSpray == 0.0) return false;
  if (j.JctType == JctTypeNum::Spray) return IsJunctionOpen(ctx, jct);
  return GetJunctionReliefValveType(ctx, jct) == 3 && IsJunctionOpenToFlow(ctx, jct);
}

//! The junction's own term of its mass balance: the discharge of a spray or
//! inline-exit relief valve at the junction pressure, else its boundary flow.
double JunctionOwnInflow(const SolverContext& ctx, const CJctCommon& j, int16_t jct) {
  double rSpray = 0.0;
  bool choked = false, dischargeType = false;
  if (Discharge(ctx, j, jct, rSpray, choked, dischargeType)) {
    const double pJ = j.OutputPressureStag;
    const double pb = PerObject(ctx.JctExitPressure, jct, 0.0f);
    const double d = pb - pJ;
    if (!choked) return Sign(d) * std::sqrt(std::abs(d / rSpray));
    return d < 0.0 ? -pJ / rSpray : pb / rSpray;
  }
  return dischargeType ? 0.0 : j.FlowJct;
}

}  // namespace

void NumberPressureEquations(SolverContext& ctx) {
  ctx.PressureEquationCount = 0;
  ctx.PressureEquationJunctions.Clear();
  for (int16_t j = 1; j <= JctCount(ctx); ++j) {
    CJctCommon& jc = *Jct(ctx, j);
    jc.JctEqnNumber = 0;
    if (jc.NumOpenLegsAtJct() < 2) continue;
    if (IsJunctionPressureKnown(ctx, j) || IsJunctionFlowKnown(ctx, j) || IsTopLegEndJunction(ctx, j)) continue;
    if (jc.ModelStatus == 1 || (jc.ModelStatus >= 3 && jc.ModelStatus <= 5)) continue;
    if (jc.JctType == JctTypeNum::ControlValve && jc.GetJctState() == 2) continue;
    bool variable = false;
    for (int16_t k = 1; k <= jc.NumLegsAtJct() && !variable; ++k) {
      const int16_t l = jc.LegsAtJct(k);
      variable = ValidLeg(ctx, l) && Leg(ctx, l).LegType == 0;
    }
    if (!variable) continue;
    jc.JctEqnNumber = static_cast<int16_t>(++ctx.PressureEquationCount);
    ctx.PressureEquationJunctions.Add(j);
  }
}

void DropFlowGroupEquations(SolverContext& ctx) {
  for (int32_t e = ctx.PressureEquationCount; e >= 1; --e) {
    const int16_t j = ctx.PressureEquationJunctions[static_cast<std::size_t>(e)];
    CJctCommon& jc = *Jct(ctx, j);
    bool anyVariableGroup = false;
    for (int16_t k = 1; k <= jc.NumLegsAtJct(); ++k) {
      const int16_t l = jc.LegsAtJct(k);
      if (ValidLeg(ctx, l) && Leg(ctx, l).FlowGroup == 0) anyVariableGroup = true;
    }
    if (anyVariableGroup) continue;
    jc.JctEqnNumber = 0;
    const int32_t last = ctx.PressureEquationCount;
    if (e != last) {
      const int16_t moved = ctx.PressureEquationJunctions[static_cast<std::size_t>(last)];
      ctx.PressureEquationJunctions[static_cast<std::size_t>(e)] = moved;
      Jct(ctx, moved)->JctEqnNumber = static_cast<int16_t>(e);
    }
    ctx.PressureEquationJunctions.Resize(static_cast<std::size_t>(last - 1));
    --ctx.PressureEquationCount;
  }
}

void SetJacobianPattern(const SolverContext& ctx, LinearSystem& system) {
  system.SetPattern(ctx.PressureEquationCount, JacobianPattern(ctx));
}

std::vector<std::pair<int32_t, int32_t>> JacobianPattern(const SolverContext& ctx) {
  std::vector<std::pair<int32_t, int32_t>> pattern;
  for (int32_t e = 1; e <= ctx.PressureEquationCount; ++e) {
    const CJctCommon& jc = *Jct(ctx, ctx.PressureEquationJunctions[static_cast<std::size_t>(e)]);
    for (int16_t k = 1; k <= jc.NumLegsAtJct(); ++k) {
      const int16_t signedIdx = jc.LegsAtJctSigned(k);
      const CLegObject& leg = Leg(ctx, static_cast<int16_t>(std::abs(signedIdx)));
      if (leg.LegType != 0) continue;
      const int16_t other = signedIdx <= 0 ? leg.LastJctIndex() : leg.FirstJctIndex();
      const CJctCommon* oj = Jct(ctx, other);
      if (oj != nullptr && oj->JctEqnNumber > 0) pattern.emplace_back(e, oj->JctEqnNumber);
    }
  }
  return pattern;
}

void BuildMassResiduals(const SolverContext& ctx, LinearSystem& system) {
  for (int32_t e = 1; e <= ctx.PressureEquationCount; ++e) {
    const int16_t jct = ctx.PressureEquationJunctions[static_cast<std::size_t>(e)];
    const CJctCommon& j = *Jct(ctx, jct);
    const double pJ = j.OutputPressureStag;
    double r = 0.0;
    for (int16_t k = 1; k <= j.NumLegsAtJct(); ++k) {
      const LegAtJct c = Classify(ctx, j, jct, k);
      switch (c.role) {
        case LegRole::KnownFlow: r += c.s * c.leg->FlowLeg; break;
        case LegRole::ChokedOutflow: r += -pJ / c.leg->RLegChoke; break;
        case LegRole::PressureDriven: r += Sign(c.dP) * std::sqrt(std::abs(c.dP) / c.leg->RLeg); break;
      }
    }
    system.AddToRhs(e, r + JunctionOwnInflow(ctx, j, jct));
  }
}

bool JunctionMassBalancesClosed(const SolverContext& ctx) {
  for (int32_t e = 1; e <= ctx.PressureEquationCount; ++e) {
    const int16_t jct = ctx.PressureEquationJunctions[static_cast<std::size_t>(e)];
    const CJctCommon& j = *Jct(ctx, jct);
    const double own = JunctionOwnInflow(ctx, j, jct);
    double net = own, scale = std::abs(own);
    for (int16_t k = 1; k <= j.NumLegsAtJct(); ++k) {
      const int16_t signedIdx = j.LegsAtJctSigned(k);
      const double in = Sign(signedIdx) * Leg(ctx, static_cast<int16_t>(std::abs(signedIdx))).FlowLeg;
      net += in;
      scale = std::max(scale, std::abs(in));
    }
    const bool absOK = !(static_cast<float>(std::abs(net)) > ctx.Tol.FlowAbsTolSolver);
    const bool relOK = !(static_cast<float>(std::abs(net)) > ctx.Tol.FlowRelTolSolver * static_cast<float>(scale));
    bool closed = true;
    switch (ctx.SolutionControl.FlowTolType) {
      case 0: closed = absOK; break;
      case 1: closed = relOK; break;
      case 2: closed = absOK || relOK; break;
      default: closed = absOK && relOK; break;
    }
    if (!closed) return false;
  }
  return true;
}

void BuildJacobian(const SolverContext& ctx, LinearSystem& system) {
  for (int32_t e = 1; e <= ctx.PressureEquationCount; ++e) {
    const int16_t jct = ctx.PressureEquationJunctions[static_cast<std::size_t>(e)];
    const CJctCommon& j = *Jct(ctx, jct);
    double a = 0.0;
    for (int16_t k = 1; k <= j.NumLegsAtJct(); ++k) {
      const LegAtJct c = Classify(ctx, j, jct, k);
      if (c.role == LegRole::ChokedOutflow) {
        if (c.leg->RLegChoke != 0.0) a += -1.0 / c.leg->RLegChoke;
      } else if (c.role == LegRole::PressureDriven) {
        if (std::abs(c.dP) > 0.0) a += -0.5 / std::sqrt(std::abs(c.dP) * c.leg->RLeg);
      }
    }
    double rSpray = 0.0;
    bool choked = false, dischargeType = false;
    if (Discharge(ctx, j, jct, rSpray, choked, dischargeType)) {
      const double d = PerObject(ctx.JctExitPressure, jct, 0.0f) - j.OutputPressureStag;
      if (d != 0.0) {
        if (!choked)
          a += -0.5 / std::sqrt(std::abs(rSpray * d));
        else if (d < 0.0)
          a += -1.0 / rSpray;
        // Choked toward a higher back pressure: the discharge does not depend
        // on the junction pressure, so it adds nothing here.
      }
    }
    if (a == 0.0) a = 1.0;
    system.AddToDiagonal(e, a);
  }
}

void AddJacobianOffDiagonalTerms(const SolverContext& ctx, LinearSystem& system) {
  for (int32_t e = 1; e <= ctx.PressureEquationCount; ++e) {
    const int16_t jct = ctx.PressureEquationJunctions[static_cast<std::size_t>(e)];
    const CJctCommon& j = *Jct(ctx, jct);
    for (int16_t k = 1; k <= j.NumLegsAtJct(); ++k) {
      const LegAtJct c = Classify(ctx, j, jct, k);
      if (c.leg->LegType != 0) continue;
      const CJctCommon* oj = Jct(ctx, c.other);
      const int32_t f = oj != nullptr ? oj->JctEqnNumber : 0;
      if (f <= 0) continue;
      if (!c.choked) {
        if (std::abs(c.dP) > 0.0 && c.leg->RLeg > 0.0)
          system.AddToOffDiagonal(e, f, 0.5 / std::sqrt(std::abs(c.dP) * c.leg->RLeg));
      } else if (c.d == 1.0 && c.leg->RLegChoke != 0.0) {
        system.AddToOffDiagonal(e, f, 1.0 / c.leg->RLegChoke);
      }
    }
  }
}

float CalcJunctionNetLegOutflow(const SolverContext& ctx, int16_t jct) {
  const CJctCommon* j = Jct(ctx, jct);
  float sum = 0.0f;
  if (j == nullptr) return sum;
  for (int16_t k = 1; k <= j->NumLegsAtJct(); ++k) {
    const int16_t s = j->LegsAtJctSigned(k);
    const double flow = Leg(ctx, static_cast<int16_t>(std::abs(s))).FlowLeg;
    sum = static_cast<float>(s < 0 ? sum + flow : sum - flow);
  }
  return sum;
}

bool IsJunctionOpenToFlow(const SolverContext& ctx, int16_t jct) {
  const CJctCommon* j = Jct(ctx, jct);
  if (j == nullptr) return false;
  if (j->SpecialConditionSolver == 1) return false;
  if (j->SpecialConditionSolver != 2 && (j->GetJctState() == 1 || !j->JctClosedBy.empty())) return false;
  return true;
}

}  // namespace korvi
