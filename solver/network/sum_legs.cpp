#include "solver/network/sum_legs.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe_collection.h"
#include "solver/network/jct_roles.h"
#include "solver/network/solver_services.h"
#include "solver/solver_context.h"

namespace korvi {

namespace T = JctTypeNum;
namespace L = LegTypeNum;

namespace {

CLegObject* LegAt(SolverContext& ctx, int16_t i) {
  return ctx.Legs.Valid(i) ? &ctx.Legs[static_cast<std::size_t>(i)] : nullptr;
}

//! +1 when \p jct is leg \p legIndex's last junction (signed entry +i), -1 when first.
int16_t SignAt(const CJctCommon& j, int16_t position) { return j.LegsAtJctSigned(position) < 0 ? -1 : 1; }

}  // namespace

void DetermineSumLegs(SolverContext& ctx) {
  for (bool changed = true; changed;) {
    changed = false;
    for (int16_t b = 1; b <= ctx.LegCount(); ++b) {
      CLegObject& leg = ctx.Legs[static_cast<std::size_t>(b)];
      leg.FlowGroup = 0;
      if (leg.LegType >= L::Sum) continue;
      for (int16_t end = 1; end <= 2; ++end) {
        const int16_t jx = leg.JctIndexAtEndPoint(end);
        const CJctCommon* j = SolverJct(ctx, jx);
        if (j == nullptr) continue;
        if ((j->JctType == T::Spray && j->SpecialConditionSolver == 0) ||
            ((j->JctType == T::Tank || j->JctType == T::PressureKnown) && j->NumberOfPipes() > 1) ||
            (j->JctType == T::Separator && j->SpecialConditionSolver == 0) ||
            (j->JctType == T::ReliefValve && IsExitJunction(ctx, jx)))
          continue;
        double sum = 0.0, sumUser = 0.0;
        if (j->JctType == T::Branch && j->FlowJct != 0.0f) {
          sum = j->FlowJct;
          // The user-unit sum starts from the boundary flow as well, in
          // internal units: it is shown, never solved with.
          sumUser = j->FlowJct;
        }
        int16_t s = 1, known = 0, dependent = 0;
        const bool controlling = IsControllingPressureSustainingValve(ctx, jx) ||
                                 IsControllingPressureReducingValve(ctx, jx) ||
                                 GetCompressorControlStatus(ctx, jx) > 4;
        for (int16_t k = 1; k <= j->NumLegsAtJct(); ++k) {
          const int16_t li = j->LegsAtJct(k);
          const int16_t sigma = SignAt(*j, k);
          if (li == b) {
            s = sigma;
            continue;
          }
          const CLegObject* l = LegAt(ctx, li);
          if (l == nullptr) continue;
          if (l->LegType == L::Top || l->LegType < L::Sum) {
            if (controlling || l->LegType == L::Top || l->LegType == L::Var) {
              known = dependent = 0;
              break;
            }
            ++dependent;
          } else {
            ++known;
          }
          sum += sigma * l->FlowLeg;
          sumUser += sigma * static_cast<double>(l->FlowLegUserUnits);
        }
        bool derived = false;
        if (leg.LegType < L::Sum && known > 0 && dependent == 0) {
          leg.LegType = L::Sum;
          derived = true;
        } else if (leg.LegType == L::Var && dependent > 0) {
          leg.LegType = L::DepInDir;
          derived = true;
        }
        if (derived) {
          leg.FlowLeg = -s * sum;
          leg.FlowLegUserUnits = static_cast<float>(-s * sumUser);
          changed = true;
          break;
        }
      }
    }
  }
  EstimateZeroLegFlows(ctx);
  SetPipeFlowsFromLegs(ctx, 0);
  NumberPressureEquations(ctx);
}

void EstimateZeroLegFlows(SolverContext& ctx) {
  if (ctx.Pipes == nullptr) return;
  for (int16_t i = 1; i <= ctx.LegCount(); ++i) {
    CLegObject& leg = ctx.Legs[static_cast<std::size_t>(i)];
    if (leg.LegType > L::DepDir || leg.FlowLeg != 0.0) continue;
    float smallest = 1e30f;
    for (int16_t k = 1; k <= leg.NumPipes(); ++k) {
      CPipe* p = ctx.Pipes->Pipe(leg.PipeIndex(k));
      if (p == nullptr) continue;
      p->SetOutputMachNumber(1, 0.1);
      p->SetOutputMachNumber(2, 0.1);
      const double f = FlowParameterFromMach(p->OutputMachNumber(1), p->OutputGamma(1), p->OutputZ(1), p->OutputRg(1));
      const double p0 = p->OutputPressureStag(1), t0 = p->OutputTemperatureStag(1);
      const double area = p->Area(3);
      // A pipe end without a temperature gives no estimate.
      if (t0 == 0.0) continue;
      const double sign = leg.PipeIndexSigned(k) < 0 ? -1.0 : 1.0;
      p->OutputFlowPipe = sign * p0 * area * f / std::sqrt(std::fabs(t0));
      smallest = std::min(smallest, static_cast<float>(std::fabs(p->OutputFlowPipe)));
    }
    // A leg where no pipe gave an estimate keeps its zero flow rather than
    // the search's starting value.
    if (smallest < 1e30f) leg.FlowLeg = smallest;
  }
}

namespace {

//! The group of one leg of known flow, walking downstream; cycles end at
//! legs already on the path.  The walk keeps its own stack.
int32_t WalkFlowGroup(SolverContext& ctx, int16_t startLeg, int16_t from, std::vector<int16_t>& marks) {
  struct Step {
    int16_t leg, j;
    int16_t k = 1;
    int32_t g = 5;
    int16_t waiting = 0;  //!< the leg whose walk this step waits for
  };
  const auto open = [&](int16_t legIndex, int16_t fromJct) -> Step {
    const CLegObject& l = ctx.Legs[static_cast<std::size_t>(legIndex)];
    const int16_t j = l.LastJctIndex() == fromJct ? l.FirstJctIndex() : l.LastJctIndex();
    marks[static_cast<std::size_t>(legIndex)] = 1;
    return Step{legIndex, j};
  };
  std::vector<Step> stack{open(startLeg, from)};
  int32_t result = 0;
  if (stack.back().j == 0) {
    marks[static_cast<std::size_t>(startLeg)] = -1;
    return ctx.Legs[static_cast<std::size_t>(startLeg)].FlowGroup;
  }
  while (!stack.empty()) {
    Step& s = stack.back();
    if (s.waiting != 0) {
      s.g = std::min(s.g, result);
      s.waiting = 0;
    }
    const CJctCommon* j = SolverJct(ctx, s.j);
    bool descended = false;
    while (j != nullptr && s.k <= j->NumLegsAtJct()) {
      const int16_t li = j->LegsAtJct(s.k);
      const int16_t sigma = j->LegsAtJctSigned(s.k) < 0 ? -1 : 1;
      ++s.k;
      if (li == s.leg || !ctx.Legs.Valid(li) || marks[static_cast<std::size_t>(li)] != 0) continue;
      const CLegObject& l = ctx.Legs[static_cast<std::size_t>(li)];
      const bool leaves = sigma * l.FlowLeg < 0;
      if (leaves && l.FlowGroup != 0) {
        s.g = std::min<int32_t>(s.g, (l.LegType == L::DepInDir || l.LegType == L::DepDir) ? 2 : l.FlowGroup);
        continue;
      }
      switch (l.LegType) {
        case L::Var:
        case L::DepInDir:
        case L::DepDir: s.g = std::min<int32_t>(s.g, 2); break;
        case L::SetExt:
          if (leaves && s.g == 5) s.g = 2;
          break;
        case L::Sum:
        case L::SetInt:
          if (leaves) {
            const int16_t at = s.j;
            Step child = open(li, at);
            if (child.j == 0) {
              marks[static_cast<std::size_t>(li)] = -1;
              s.g = std::min<int32_t>(s.g, l.FlowGroup);
              break;
            }
            s.waiting = li;
            stack.push_back(child);
            descended = true;
          }
          break;
        default: break;
      }
      if (descended) break;
    }
    if (descended) continue;
    Step done = stack.back();
    stack.pop_back();
    if (done.g == 5) done.g = 2;
    ctx.Legs[static_cast<std::size_t>(done.leg)].FlowGroup = done.g;
    marks[static_cast<std::size_t>(done.leg)] = -1;
    result = done.g;
  }
  return result;
}

}  // namespace

void AssignLegFlowGroups(SolverContext& ctx) {
  for (int16_t i = 1; i <= ctx.LegCount(); ++i) ctx.Legs[static_cast<std::size_t>(i)].FlowGroup = 0;
  std::vector<int16_t> marks(static_cast<std::size_t>(ctx.LegCount()) + 1, 0);
  for (int16_t i = 1; i <= ctx.LegCount(); ++i) {
    CLegObject& leg = ctx.Legs[static_cast<std::size_t>(i)];
    if (leg.FlowGroup != 0) continue;
    switch (leg.LegType) {
      case L::Closed:
      case L::Top: leg.FlowGroup = 4; break;
      case L::Sum:
      case L::SetExt:
      case L::SetInt: {
        std::fill(marks.begin(), marks.end(), 0);
        const int16_t start = leg.FlowLeg >= 0 ? leg.FirstJctIndex() : leg.LastJctIndex();
        WalkFlowGroup(ctx, i, start, marks);
        break;
      }
      case L::DepInDir:
      case L::DepDir: leg.FlowGroup = 1; break;
      default: break;
    }
  }
}

void MarkFlowSetGroups(SolverContext& ctx) {
  // No rule assigns group 3, so there is nothing to move; the step keeps
  // every group as it is.
  (void)ctx;
}

}  // namespace korvi
