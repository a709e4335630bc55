#include "solver/network/flow_paths.h"

#include <string>
#include <vector>

#include "model/junctions/boundary/jct_pressure_known.h"
#include "model/junctions/boundary/jct_tank.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe_collection.h"
#include "platform/message_service.h"
#include "solver/network/connectivity.h"
#include "solver/network/jct_roles.h"
#include "solver/network/network_jct_queries.h"
#include "solver/network/solver_messages.h"
#include "solver/solver_context.h"
#include "units/unit_converter.h"

namespace korvi {

namespace T = JctTypeNum;

namespace {

CPipe* PipeAt(const SolverContext& ctx, int16_t i) {
  return ctx.Pipes != nullptr && i >= 1 && i <= ctx.Pipes->PipeCount() ? ctx.Pipes->Pipe(i) : nullptr;
}
CLegObject* LegAt(SolverContext& ctx, int16_t i) {
  return ctx.Legs.Valid(i) ? &ctx.Legs[static_cast<std::size_t>(i)] : nullptr;
}

bool BalanceEnergyOf(const CJctCommon& j) {
  if (j.JctType == T::Tank && j.JTank() != nullptr) return j.JTank()->BalanceEnergy;
  if (j.JctType == T::PressureKnown && j.JPresKnown() != nullptr) return j.JPresKnown()->BalanceEnergy;
  return false;
}

double BoundaryPressurePsia(const SolverContext& ctx, const CJctCommon& j) {
  float value = 0.0f;
  std::string unit;
  if (j.JctType == T::Tank && j.JTank() != nullptr) {
    value = j.JTank()->SurfacePressure;
    unit = j.JTank()->SurfacePressureUnits;
  } else if (j.JctType == T::PressureKnown && j.JPresKnown() != nullptr) {
    value = j.JPresKnown()->Pressure;
    unit = j.JPresKnown()->PressureUnits;
  }
  return ctx.Units != nullptr ? ctx.Units->ConvertPressure(value, unit, "psia") : value;
}

//! A leg's sign-padded pipe number: a blank before a positive number.
std::string SignedNumber(int16_t n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

}  // namespace

bool CheckFlowPathsAndSetTopLegs(SolverContext& ctx) {
  bool result = true;
  for (int16_t i = 1; i <= ctx.LegCount(); ++i) {
    const CLegObject& leg = ctx.Legs[static_cast<std::size_t>(i)];
    std::vector<int16_t> reliefs;
    int16_t j = leg.FirstJctIndex();
    const auto note = [&](int16_t jx) {
      const CJctCommon* jc = SolverJct(ctx, jx);
      if (jc != nullptr && GetJunctionReliefValveType(ctx, jx) == 1) reliefs.push_back(jc->Number());
    };
    note(j);
    for (int16_t k = 1; k <= leg.NumPipes(); ++k) {
      const CPipe* p = PipeAt(ctx, leg.PipeIndex(k));
      if (p == nullptr) break;
      j = p->GetOtherJctIndex(j);
      note(j);
    }
    if (reliefs.size() < 2) continue;
    result = false;
    std::string text =
        "You cannot have more than one internal relief valve in a flow path.\r\n"
        "The following junctions are in the same flow path.\r\n";
    for (std::size_t k = 1; k <= reliefs.size(); ++k) {
      if (k > 1) text += ", ";
      if (k % 10 == 0) text += "\r\n";
      text += "J" + std::to_string(reliefs[k - 1]);
    }
    ShowSolverMessage(ctx, text, msg::Exclamation);
  }

  ctx.TopBoundaryJunctions.Clear();
  ctx.TopEndJunctions.Clear();
  FindTopLegBoundaries(ctx);
  const NetworkJctQueries& q = JctQueriesOf(ctx);
  for (int16_t n = 1; n <= ctx.TopBoundaryCount(); ++n) {
    const int16_t b = ctx.TopBoundaryJunctions[static_cast<std::size_t>(n)];
    const CJctCommon& bj = *SolverJct(ctx, b);
    double pressure = BoundaryPressurePsia(ctx, bj);
    int16_t legIndex = bj.LegsAtJct(1);
    CLegObject* leg = LegAt(ctx, legIndex);
    int16_t previous = b;
    int16_t c = leg != nullptr ? leg->GetOtherJctIndex(b) : 0;
    // Each step takes a leg not yet of type 6 or 7, so the chain ends.
    while (leg != nullptr) {
      leg->LegType = LegTypeNum::Top;
      if (leg->IsAPumpInLeg) {
        for (int16_t k = 1; k <= leg->NumJcts() - 1; ++k) {
          const int16_t jx = leg->JctIndex(k);
          const CJctCommon* jc = SolverJct(ctx, jx);
          if (jc != nullptr && jc->JctType == T::Compressor && !IsFlowControlledCompressor(ctx, jx))
            pressure += q.CompressorPressureRiseAtZeroFlow(*jc);
        }
      }
      const CJctCommon* cj = SolverJct(ctx, c);
      if (cj == nullptr) break;
      int16_t open = 0;
      for (int16_t k = 1; k <= cj->NumLegsAtJct(); ++k) {
        const CLegObject* l = LegAt(ctx, cj->LegsAtJct(k));
        if (l != nullptr && l->LegType != LegTypeNum::Closed) ++open;
      }
      if (open > 2) break;
      CLegObject* next = nullptr;
      int16_t nextIndex = 0;
      for (int16_t k = 1; k <= cj->NumLegsAtJct() && next == nullptr; ++k) {
        CLegObject* l = LegAt(ctx, cj->LegsAtJct(k));
        if (l == nullptr || l->LegType >= LegTypeNum::Closed) continue;
        const int16_t f = l->FirstJctIndex(), e = l->LastJctIndex();
        if ((f == c && e != previous) || (e == c && f != previous)) {
          next = l;
          nextIndex = cj->LegsAtJct(k);
        }
      }
      if (next == nullptr) break;
      previous = c;
      c = next->GetOtherJctIndex(c);
      leg = next;
      legIndex = nextIndex;
    }
    ctx.TopEndJunctions[static_cast<std::size_t>(n)] = c;
    if (CJctCommon* cj = SolverJct(ctx, c)) cj->OutputPressureStag = pressure;
  }
  if (!CheckAppliedHeatInClosedLoop(ctx)) result = false;
  return result;
}

void FindTopLegBoundaries(SolverContext& ctx) {
  const int16_t nj = ctx.Junctions != nullptr ? ctx.Junctions->JunctionCount() : 0;
  for (int16_t j = 1; j <= nj; ++j) ctx.Junctions->Junction(j)->JctDoneStatus = 0;
  for (int16_t j = 1; j <= nj; ++j) {
    const CJctCommon& jc = *ctx.Junctions->Junction(j);
    if ((jc.JctType != T::Tank && jc.JctType != T::PressureKnown) || jc.NumberOfPipes() != 1 || jc.JctDoneStatus != 0)
      continue;
    for (int16_t i = 1; i <= ctx.LegCount(); ++i) {
      CLegObject& l = ctx.Legs[static_cast<std::size_t>(i)];
      l.LegDoneStatus = l.LegType == LegTypeNum::Closed ? 1 : 0;
    }
    const int16_t legIndex = jc.LegsAtJct(1);
    const CLegObject* leg = LegAt(ctx, legIndex);
    if (leg == nullptr || leg->LegDoneStatus != 0) continue;
    if (HasNoOtherBoundary(ctx, j, legIndex)) {
      ctx.TopBoundaryJunctions.Add(j);
      ctx.TopEndJunctions.Add(0);
    }
  }
}

bool HasNoOtherBoundary(SolverContext& ctx, int16_t jctIndex, int16_t legIndex) {
  // The search keeps its own stack: a long chain of legs does not nest calls.
  struct Step {
    int16_t from, leg;
    int16_t f = 0;   //!< the leg's far end, once entered
    int16_t k = 0;   //!< next leg position at f
  };
  std::vector<Step> stack{Step{jctIndex, legIndex}};
  while (!stack.empty()) {
    Step& s = stack.back();
    if (s.f == 0 && s.k == 0) {
      CLegObject* leg = LegAt(ctx, s.leg);
      if (leg == nullptr) {
        stack.pop_back();
        continue;
      }
      leg->LegDoneStatus = 1;
      s.f = leg->GetOtherJctIndex(s.from);
      s.k = 1;
      if (IsBoundaryConditionJunction(ctx, s.f)) {
        SolverJct(ctx, s.f)->JctDoneStatus = 1;
        return false;
      }
    }
    const CJctCommon* fj = SolverJct(ctx, s.f);
    int16_t nextLeg = 0;
    while (fj != nullptr && s.k <= fj->NumLegsAtJct() && nextLeg == 0) {
      const int16_t m = fj->LegsAtJct(s.k++);
      const CLegObject* ml = LegAt(ctx, m);
      if (ml != nullptr && ml->LegDoneStatus == 0) nextLeg = m;
    }
    if (nextLeg == 0) {
      stack.pop_back();
      continue;
    }
    const int16_t from = s.f;
    stack.push_back(Step{from, nextLeg});
  }
  return true;
}

bool CheckAppliedHeatInClosedLoop(const SolverContext& ctx) {
  const int16_t nj = ctx.Junctions != nullptr ? ctx.Junctions->JunctionCount() : 0;
  if (ctx.TopBoundaryCount() > 0) {
    for (int16_t n = 1; n <= ctx.TopBoundaryCount(); ++n) {
      const CJctCommon* j = SolverJct(ctx, ctx.TopBoundaryJunctions[static_cast<std::size_t>(n)]);
      if (j != nullptr && !BalanceEnergyOf(*j)) return true;
    }
  } else {
    const CJctCommon* only = nullptr;
    int16_t count = 0;
    for (int16_t j = 1; j <= nj; ++j) {
      const CJctCommon* jc = ctx.Junctions->Junction(j);
      if (jc->JctType == T::Tank || jc->JctType == T::PressureKnown) {
        ++count;
        only = jc;
      }
    }
    if (count != 1) return true;
    if (!BalanceEnergyOf(*only)) return true;
  }
  bool applied = false, compensating = false;
  const int16_t np = ctx.Pipes != nullptr ? ctx.Pipes->PipeCount() : 0;
  for (int16_t i = 1; i <= np; ++i) {
    const int16_t model = ctx.Pipes->Pipe(i)->HeatTransferModel();
    if (model == 3) applied = true;
    if (model == 2) compensating = true;
  }
  const NetworkJctQueries& q = JctQueriesOf(ctx);
  for (int16_t j = 1; j <= nj; ++j) {
    const CJctCommon* jc = ctx.Junctions->Junction(j);
    if (jc->JctType != T::HeatExch || jc->SpecialConditionSolver == 2) continue;
    if (q.HexType(*jc) == 0) applied = true;
    else compensating = true;
  }
  if (applied && !compensating) {
    ShowSolverMessage(ctx,
                      "Applied heat rates exist for pipe or heat exchangers in the model,"
                      " however, no compensating convective pipes or heat exchangers exist."
                      " In a closed loop model this will cause an unstable system that cannot be solved."
                      " Please modify your model accordingly.",
                      msg::Critical);
    return false;
  }
  return true;
}

bool IsTopLegEndJunction(const SolverContext& ctx, int16_t jctIndex) {
  return FindTopLegJunction(ctx, jctIndex, 2) >= 1;
}

int16_t FindTopLegJunction(const SolverContext& ctx, int16_t jctIndex, int16_t list) {
  const OneBased<int16_t>* l = list == 1 ? &ctx.TopBoundaryJunctions : list == 2 ? &ctx.TopEndJunctions : nullptr;
  if (l == nullptr) return 0;
  for (std::size_t k = 1; k <= l->Count(); ++k)
    if ((*l)[k] == jctIndex) return static_cast<int16_t>(k);
  return 0;
}

bool CheckZeroFrictionLegs(const SolverContext& ctx) {
  std::vector<std::string> messages;
  for (int16_t i = 1; i <= ctx.LegCount(); ++i) {
    const CLegObject& leg = ctx.Legs[static_cast<std::size_t>(i)];
    if (leg.LegType != LegTypeNum::Var || leg.RLeg > 0.0) continue;
    const int16_t first = leg.PipeTag(1), last = leg.PipeTag(leg.NumPipes());
    if (first == last) {
      messages.push_back("Pipe " + SignedNumber(first) + " has zero friction." +
                         " The flowrate cannot be calculated. In this context a friction model for the pipe is "
                         "required.");
    } else {
      messages.push_back("The sequence of pipes starting with pipe " + SignedNumber(first) +
                         " and ending with pipe " + SignedNumber(last) + " has zero friction." +
                         " The flowrate cannot be calculated. At least one element in this sequence of pipes and "
                         "junctions must have friction or some pressure loss data.");
    }
  }
  if (messages.empty()) return false;
  std::string text;
  for (std::size_t k = 0; k < messages.size() && k < 10; ++k) {
    if (k > 0) text += "\r\n";
    text += messages[k];
  }
  ShowSolverMessage(ctx, text, msg::Exclamation);
  return true;
}

}  // namespace korvi
