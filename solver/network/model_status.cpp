#include "solver/network/model_status.h"

#include <cstdlib>

#include "common/text/not_specified.h"
#include "model/junctions/fittings/jct_branch.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "model/junctions/valves/jct_relief_valve.h"
#include "model/pipes/pipe_collection.h"
#include "solver/network/connectivity.h"
#include "solver/network/jct_roles.h"
#include "solver/network/selection_workspace.h"
#include "solver/solver_context.h"

namespace korvi {

namespace T = JctTypeNum;

namespace {

CPipe* PipeAt(const SolverContext& ctx, int16_t i) {
  return ctx.Pipes != nullptr && i >= 1 && i <= ctx.Pipes->PipeCount() ? ctx.Pipes->Pipe(i) : nullptr;
}
CLegObject* LegAt(SolverContext& ctx, int16_t i) {
  return ctx.Legs.Valid(i) ? &ctx.Legs[static_cast<std::size_t>(i)] : nullptr;
}
const CLegObject* LegAt(const SolverContext& ctx, int16_t i) {
  return ctx.Legs.Valid(i) ? &ctx.Legs[static_cast<std::size_t>(i)] : nullptr;
}
std::string FirstPipeList(const SolverContext& ctx, int16_t leg) {
  const CLegObject* l = LegAt(ctx, leg);
  const CPipe* p = l != nullptr ? PipeAt(ctx, l->PipeIndex(1)) : nullptr;
  return p != nullptr ? p->PipeClosedBy : std::string();
}
std::string JTag(const CJctCommon& j) { return "J" + std::to_string(j.Number()); }
std::string PTag(const CPipe& p) { return "P" + std::to_string(p.Number()); }
bool BranchFlow(const CJctCommon& j) { return j.JBranch() != nullptr && j.JBranch()->IsThereBoundaryFlow(); }
int16_t ReliefKind(const CJctCommon& j) { return j.JReliefValve() != nullptr ? j.JReliefValve()->ValveType : 0; }

//! Position (0-based) of the next tag start ("J" or "P", any case) from \p from.
std::size_t NextTagStart(const std::string& s, std::size_t from) {
  for (std::size_t i = from; i < s.size(); ++i) {
    const char c = s[i];
    if (c == 'J' || c == 'j' || c == 'P' || c == 'p') return i;
  }
  return std::string::npos;
}

}  // namespace

int16_t StatusFromClosedByList(const std::string& list) {
  if (list.empty()) return 0;
  return NextTagStart(list, 1) != std::string::npos ? 4 : 3;
}

void MergeClosedByTags(const SolverContext& ctx, int16_t jct, int16_t leg, std::string& list, bool& added) {
  list = FirstPipeList(ctx, leg);
  const CJctCommon* j = SolverJct(ctx, jct);
  if (j == nullptr) return;
  for (int16_t k = 1; k <= j->NumLegsAtJct(); ++k) {
    const int16_t other = j->LegsAtJct(k);
    if (other == leg) continue;
    const std::string rest = FirstPipeList(ctx, other);
    std::size_t start = 0;
    while (start < rest.size()) {
      const std::size_t next = NextTagStart(rest, start + 1);
      const std::string tag = rest.substr(start, next == std::string::npos ? std::string::npos : next - start);
      if (UpperCase1252(list).find(UpperCase1252(tag)) == std::string::npos) {
        list += tag;
        added = true;
      }
      if (next == std::string::npos) break;
      start = next;
    }
  }
}

void MarkLegClosed(SolverContext& ctx, int16_t legIndex, const std::string& list) {
  CLegObject* leg = LegAt(ctx, legIndex);
  if (leg == nullptr) return;
  if (CPipe* first = PipeAt(ctx, leg->PipeIndex(1))) first->PipeClosedBy = list;
  const int16_t st = StatusFromClosedByList(list);

  // Decides for one visited junction; returns true when it is marked.
  const auto visit = [&](int16_t jIndex) -> bool {
    CJctCommon* j = SolverJct(ctx, jIndex);
    if (j == nullptr) return false;
    const int16_t n = j->NumberOfPipes();
    int16_t otherOpen = 0;
    for (int16_t k = 1; k <= n; ++k) {
      const CPipe* p = PipeAt(ctx, j->GetConnectedPipeIndex(k, false));
      if (p != nullptr && p->ModelStatus == 0 && p->PipeInWhichLeg != legIndex) ++otherOpen;
    }
    bool marked = false, merged = false;
    switch (j->JctType) {
      case T::Branch:
        marked = !(n > 2 && otherOpen > 1) && !(otherOpen > 0 && BranchFlow(*j));
        merged = n > 2;
        break;
      case T::Tank:
      case T::PressureKnown: marked = n < 2; break;
      case T::TeeWye:
      case T::ThreeWayValve:
        marked = otherOpen < 2;
        merged = true;
        break;
      case T::ControlValve: {
        const CJctControlValve* cv = j->JControlValve();
        if (j->ModelStatus == 5) {
          j->JctClosedBy = list;
          return false;
        }
        marked = cv != nullptr && (cv->ValveType == 3 || cv->AlwaysControl);
        break;
      }
      case T::Spray:
        marked = !(n > 1 && otherOpen > 1) && !(j->ModelStatus == 0 && otherOpen > 0 && j->SpecialConditionSolver == 0);
        merged = n > 1;
        break;
      default: marked = true; break;
    }
    if (!marked) return false;
    std::string mergedList;
    if (merged) {
      bool added = false;
      MergeClosedByTags(ctx, jIndex, legIndex, mergedList, added);
    }
    const int16_t s = j->ModelStatus;
    if (s != 1 && s != 2 && s != 5 && s != 7) j->ModelStatus = st;
    j->JctClosedBy = mergedList.empty() ? list : mergedList;
    return true;
  };

  int16_t previous = leg->FirstJctIndex();
  for (int16_t k = 1; k <= leg->NumPipes(); ++k) {
    CPipe* p = PipeAt(ctx, leg->PipeIndex(k));
    if (p == nullptr) break;
    if (p->ModelStatus != 1) p->ModelStatus = st;
    p->PipeClosedBy = list;
    if (k == 1) visit(previous);  // the first junction never ends the walk
    const int16_t other = p->UpstreamJctIndex == previous ? p->DownstreamJctIndex : p->UpstreamJctIndex;
    if (!visit(other)) break;
    previous = other;
  }
}

void SetModelStatus(SolverContext& ctx, bool excludeClosed, bool showProgress, bool rebuildLegs) {
  if (rebuildLegs) DetermineConnectivityWithMessage(ctx, !excludeClosed, showProgress);
  const int16_t np = ctx.Pipes != nullptr ? ctx.Pipes->PipeCount() : 0;
  const int16_t nj = ctx.Junctions != nullptr ? ctx.Junctions->JunctionCount() : 0;

  if (ctx.LegCount() == 0) {
    // Selection-only derivation.
    if (ctx.Workspace == nullptr) return;
    for (int16_t i : ctx.Workspace->SelectedPipeList()) {
      CPipe* p = PipeAt(ctx, i);
      if (p == nullptr || p->SpecialConditionSolver == -1) continue;
      if (p->SpecialConditionSolver == 0) {
        p->ModelStatus = 0;
        p->PipeClosedBy.clear();
      } else {
        p->ModelStatus = 1;
        p->PipeClosedBy = PTag(*p);
      }
    }
    for (int16_t i : ctx.Workspace->SelectedJunctionList()) {
      CJctCommon* j = SolverJct(ctx, i);
      if (j == nullptr || j->SpecialConditionSolver == -1) continue;
      if (j->SpecialConditionSolver == 0 || j->SpecialConditionSolver == 2) {
        j->ModelStatus = j->SpecialConditionSolver;
        j->JctClosedBy.clear();
      } else {
        j->ModelStatus = 1;
        j->JctClosedBy = JTag(*j);
      }
    }
    return;
  }

  for (int16_t i = 1; i <= nj; ++i) {
    CJctCommon& j = *ctx.Junctions->Junction(i);
    const int16_t s = j.ModelStatus;
    if (s != 5 && s != 6 && s != 7 && !(s == 11 && ctx.AnalysisType == 0)) j.ModelStatus = 0;
    if (j.JctType != T::DeadEnd) j.JctClosedBy.clear();
  }
  for (int16_t i = 1; i <= np; ++i) {
    CPipe& p = *PipeAt(ctx, i);
    p.ModelStatus = 0;
    p.PipeClosedBy.clear();
  }

  // Junction closures.
  for (int16_t i = 1; i <= nj; ++i) {
    CJctCommon& j = *ctx.Junctions->Junction(i);
    bool closes = false;
    int16_t st = 0;
    if (j.SpecialCondition() == 2) {
      j.ModelStatus = 2;
      continue;
    }
    if (j.SpecialConditionSolver == 1 || j.ModelStatus == 5) {
      closes = !(j.JctType == T::Spray && j.NumberOfPipes() > 1);
      st = j.ModelStatus == 5 ? 5 : 1;
    } else if (j.JctType == T::ReliefValve) {
      const int16_t kind = ReliefKind(j);
      closes = (kind == 1 && j.ModelStatus == 0 && j.SpecialConditionSolver == 0) || (kind == 2 && j.ModelStatus == 0);
    } else if (j.JctType == T::DeadEnd) {
      closes = true;
      st = j.ModelStatus;
    } else if (j.JctType == T::ThreeWayValve &&
               (j.SpecialConditionSolver == 3 || j.SpecialConditionSolver == 4)) {
      CPipe* p = PipeAt(ctx, j.PipeIndex(j.SpecialConditionSolver == 3 ? 2 : 3));
      if (p != nullptr && p->PipeInWhichLeg >= 1) MarkLegClosed(ctx, p->PipeInWhichLeg, p->PipeClosedBy + JTag(j));
    }
    if (!closes) continue;
    if (j.NumLegsAtJct() >= 1) {
      for (int16_t k = 1; k <= j.NumLegsAtJct(); ++k) {
        const int16_t leg = j.LegsAtJct(k);
        const CLegObject* l = LegAt(ctx, leg);
        const CPipe* first = l != nullptr ? PipeAt(ctx, l->PipeIndex(1)) : nullptr;
        if (first != nullptr) MarkLegClosed(ctx, leg, first->PipeClosedBy + JTag(j));
      }
      j.ModelStatus = st;
    } else if (j.JctInWhichLeg >= 1) {
      const CLegObject* l = LegAt(ctx, j.JctInWhichLeg);
      const CPipe* first = l != nullptr ? PipeAt(ctx, l->PipeIndex(1)) : nullptr;
      MarkLegClosed(ctx, j.JctInWhichLeg, (first != nullptr ? first->PipeClosedBy : std::string()) + JTag(j));
      j.ModelStatus = st;
    } else {
      j.ModelStatus = st;
      j.JctClosedBy = JTag(j);
    }
  }

  // Pipe closures.
  for (int16_t i = 1; i <= np; ++i) {
    CPipe& p = *PipeAt(ctx, i);
    if (p.SpecialConditionSolver != 1) continue;
    if (p.PipeInWhichLeg >= 1 && ctx.Legs.Valid(p.PipeInWhichLeg)) {
      MarkLegClosed(ctx, p.PipeInWhichLeg, p.PipeClosedBy + PTag(p));
      p.ModelStatus = 1;
    } else {
      p.ModelStatus = 1;
      p.PipeClosedBy = PTag(p);
    }
  }

  // Isolation, until a pass changes nothing.
  for (bool changed = true; changed;) {
    changed = false;
    for (int16_t i = 1; i <= ctx.LegCount(); ++i) {
      for (int16_t end = 1; end <= 2; ++end) {
        const CLegObject& leg = ctx.Legs[static_cast<std::size_t>(i)];
        const CPipe* first = PipeAt(ctx, leg.PipeIndex(1));
        if (first == nullptr) continue;
        const int16_t jx = leg.JctIndexAtEndPoint(end);
        CJctCommon* j = SolverJct(ctx, jx);
        if (j == nullptr) continue;
        if ((j->JctType == T::Tank || j->JctType == T::PressureKnown) && j->NumberOfPipes() >= 2) continue;
        if (first->ModelStatus == 0) {
          int16_t count = 0;
          for (int16_t k = 1; k <= j->NumberOfPipes(); ++k) {
            const CPipe* p = PipeAt(ctx, j->GetConnectedPipeIndex(k, false));
            if (p != nullptr && p->ModelStatus == 0) ++count;
          }
          if (j->JctType == T::Branch && BranchFlow(*j)) ++count;
          if (j->JctType == T::Spray && j->SpecialConditionSolver == 0) ++count;
          if (j->JctType == T::ReliefValve && ReliefKind(*j) == 3 &&
              (j->SpecialConditionSolver == 2 || j->ModelStatus == 7))
            ++count;
          if (j->NumberOfPipes() >= 2 && count == 1) {
            std::string list;
            bool added = false;
            MergeClosedByTags(ctx, jx, i, list, added);
            MarkLegClosed(ctx, i, list);
            changed = true;
          } else {
            j->JctClosedBy.clear();
          }
        } else if (j->NumberOfPipes() == 2) {
          std::string list;
          bool added = false;
          MergeClosedByTags(ctx, jx, i, list, added);
          if (added) {
            MarkLegClosed(ctx, i, list);
            changed = true;
          }
        }
      }
    }
  }

  // Boundary junctions cut off on all sides.
  for (int16_t i = 1; i <= ctx.LegCount(); ++i) {
    for (int16_t end = 1; end <= 2; ++end) {
      const int16_t jx = ctx.Legs[static_cast<std::size_t>(i)].JctIndexAtEndPoint(end);
      CJctCommon* j = SolverJct(ctx, jx);
      if (j == nullptr || (j->JctType != T::Tank && j->JctType != T::PressureKnown) || j->NumberOfPipes() < 2 ||
          !j->JctClosedBy.empty())
        continue;
      bool allClosed = true;
      for (int16_t k = 1; k <= j->NumberOfPipes() && allClosed; ++k) {
        const CPipe* p = PipeAt(ctx, j->GetConnectedPipeIndex(k, false));
        allClosed = p != nullptr && !p->PipeClosedBy.empty();
      }
      if (!allClosed) continue;
      std::string list;
      bool added = false;
      MergeClosedByTags(ctx, jx, i, list, added);
      j->JctClosedBy = list;
      j->ModelStatus = StatusFromClosedByList(list);
    }
  }

  if (excludeClosed && rebuildLegs) DetermineConnectivityWithMessage(ctx, false, false);
}

std::string ModelStatusText(int16_t status, const std::string& closedBy, bool isPipe) {
  switch (status) {
    case 0: return "Normal";
    case 1: return "Closed By User";
    case 2: return isPipe ? "Unavilable" : "Opened By User";
    case 3: return "Closed By " + closedBy;
    case 4: {
      const std::size_t second = NextTagStart(closedBy, 1);
      return "Closed By " + closedBy.substr(0, second) + "+";
    }
    case 5: return isPipe ? "Unavilable" : "Failed Closed";
    case 6: return isPipe ? "Unavilable" : "Failed Open";
    case 7: return isPipe ? "Unavilable" : "Cracked Open";
    case 8: return isPipe ? "Unavilable" : "Indeterminent";
    case 11: return isPipe ? "Unavilable" : "Failed - Added Pressure";
    default: return isPipe ? "Unavilable" : "Unavailable";
  }
}

}  // namespace korvi
