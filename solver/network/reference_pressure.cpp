#include "solver/network/reference_pressure.h"

#include <algorithm>
#include <cmath>

#include "common/support/app_context.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "model/pipes/pipe_collection.h"
#include "platform/message_service.h"
#include "platform/run_progress.h"
#include "solver/network/flow_paths.h"
#include "solver/network/jct_roles.h"
#include "solver/network/network_jct_queries.h"
#include "solver/network/windows/reference_pressure_form.h"
#include "solver/solver_context.h"

namespace korvi {

namespace T = JctTypeNum;

std::string ReferenceSideText(int16_t code) {
  switch (code) {
    case 1: return "Upstream";
    case 2: return "Downstream";
    case 3: return "Both Sides";
    case 4: return "All Sides";
    default: return {};
  }
}

namespace {

bool OpenLeg(const CLegObject& l) { return l.LegType >= 0 && l.LegType <= 5; }

int16_t LegOfPipe(const SolverContext& ctx, int16_t pipeIndex) {
  const CPipe* p = ctx.Pipes != nullptr && pipeIndex >= 1 && pipeIndex <= ctx.Pipes->PipeCount()
                       ? ctx.Pipes->Pipe(pipeIndex)
                       : nullptr;
  return p != nullptr ? p->PipeInWhichLeg : 0;
}

//! The junction passes no reference through it.
bool Blocks(const SolverContext& ctx, int16_t jx) {
  const CJctCommon* j = SolverJct(ctx, jx);
  if (j == nullptr) return true;
  if (j->JctType == T::ControlValve && !IsPressureDropControlValve(ctx, jx) && j->GetJctState() != 2) return true;
  if (IsFlowControlledCompressor(ctx, jx) || GetCompressorControlStatus(ctx, jx) >= 4) return true;
  if (IsExitJunction(ctx, jx)) return true;
  return j->JctType == T::ReliefValve;
}

}  // namespace

std::vector<ReferenceListEntry> FindUnreferencedJunctions(const SolverContext& ctx) {
  const int16_t nLegs = ctx.LegCount();
  const int16_t nj = ctx.Junctions != nullptr ? ctx.Junctions->JunctionCount() : 0;
  std::vector<char> ref(static_cast<std::size_t>(nLegs) + 1, 0);
  const auto mark = [&](int16_t leg) {
    if (leg >= 1 && leg <= nLegs) ref[static_cast<std::size_t>(leg)] = 1;
  };
  const NetworkJctQueries& q = JctQueriesOf(ctx);

  // Sources.
  for (int16_t jx = 1; jx <= nj; ++jx) {
    const CJctCommon& j = *ctx.Junctions->Junction(jx);
    if (j.JctType == T::ControlValve) {
      if (IsControllingPressureReducingValve(ctx, jx)) mark(LegOfPipe(ctx, j.PipeIndex(2)));
      else if (IsControllingPressureSustainingValve(ctx, jx)) mark(LegOfPipe(ctx, j.PipeIndex(1)));
    } else if (j.JctType == T::Compressor) {
      const int16_t status = GetCompressorControlStatus(ctx, jx);
      if (status == 5 || status == 6) {
        if (q.CompressorControlType(j) == 4) mark(LegOfPipe(ctx, j.PipeIndex(2)));
        else if (q.CompressorControlType(j) == 6) mark(LegOfPipe(ctx, j.PipeIndex(1)));
      }
    } else if (IsLegEndPressureFixed(ctx, 0, jx)) {
      for (int16_t k = 1; k <= j.NumLegsAtJct(); ++k) mark(j.LegsAtJct(k));
    }
  }

  // Spreading.
  for (bool more = true; more;) {
    more = false;
    for (int16_t i = 1; i <= nLegs; ++i) {
      if (ref[static_cast<std::size_t>(i)]) continue;
      const CLegObject& leg = ctx.Legs[static_cast<std::size_t>(i)];
      for (int16_t end = 1; end <= 2 && !ref[static_cast<std::size_t>(i)]; ++end) {
        const int16_t jx = leg.JctIndexAtEndPoint(end);
        if (jx == 0 || Blocks(ctx, jx)) continue;
        const CJctCommon& j = *SolverJct(ctx, jx);
        bool reached = FindTopLegJunction(ctx, jx, 2) >= 1;
        for (int16_t k = 1; k <= j.NumLegsAtJct() && !reached; ++k) {
          const int16_t other = j.LegsAtJct(k);
          if (other == i || other < 1 || other > nLegs) continue;
          reached = ref[static_cast<std::size_t>(other)] && OpenLeg(ctx.Legs[static_cast<std::size_t>(other)]);
        }
        if (reached) {
          ref[static_cast<std::size_t>(i)] = 1;
          more = true;
        }
      }
    }
  }

  std::vector<int16_t> unreferenced;
  for (int16_t i = 1; i <= nLegs; ++i)
    if (!ref[static_cast<std::size_t>(i)] && OpenLeg(ctx.Legs[static_cast<std::size_t>(i)])) unreferenced.push_back(i);
  if (unreferenced.empty()) return {};

  std::vector<int16_t> side(static_cast<std::size_t>(nj) + 1, 0);
  std::vector<int16_t> listed;
  for (int16_t i : unreferenced) {
    const CLegObject& leg = ctx.Legs[static_cast<std::size_t>(i)];
    for (int16_t end = 1; end <= 2; ++end) {
      const int16_t jx = leg.JctIndexAtEndPoint(end);
      const int16_t p = end == 1 ? leg.PipeIndex(1) : leg.LastPipeIndex(false);
      const CJctCommon* j = SolverJct(ctx, jx);
      if (j == nullptr) continue;
      const bool upstreamPipe = IsUpstreamPipeOfJunction(ctx, jx, p);
      int16_t s = 0;
      switch (j->JctType) {
        case T::FlowKnown: s = j->SpecificJunctionType()->Position() == 0 ? 2 : 1; break;
        case T::ControlValve:
          if (IsControllingPressureReducingValve(ctx, jx) && upstreamPipe) s = 1;
          else if (IsControllingPressureSustainingValve(ctx, jx) && !upstreamPipe) s = 2;
          else if (IsControllingFlowControlValve(ctx, jx)) s = upstreamPipe ? 1 : 2;
          break;
        case T::Compressor:
          if (IsFlowControlledCompressor(ctx, jx)) s = upstreamPipe ? 1 : 2;
          else if (IsControllingDischargePressureCompressor(ctx, jx)) s = 1;
          else if (IsControllingSuctionPressureCompressor(ctx, jx)) s = 2;
          break;
        case T::ReliefValve:
          if (GetJunctionReliefValveType(ctx, jx) == 1) s = upstreamPipe ? 1 : 2;
          break;
        default: break;
      }
      if (s == 0) continue;
      int16_t& code = side[static_cast<std::size_t>(jx)];
      if (code != 0) {
        code = 3;
      } else {
        code = s;
        listed.push_back(jx);
      }
    }
  }
  if (listed.empty()) {
    for (int16_t i : unreferenced) {
      const CLegObject& leg = ctx.Legs[static_cast<std::size_t>(i)];
      for (int16_t end = 1; end <= 2; ++end) {
        const int16_t jx = leg.JctIndexAtEndPoint(end);
        if (jx == 0 || side[static_cast<std::size_t>(jx)] != 0) continue;
        side[static_cast<std::size_t>(jx)] = 4;
        listed.push_back(jx);
      }
    }
  }
  std::vector<ReferenceListEntry> out;
  for (int16_t jx : listed) out.push_back({ctx.Junctions->Junction(jx)->Number(), side[static_cast<std::size_t>(jx)]});
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.Number < b.Number; });
  return out;
}

bool CheckReferencePressure(SolverContext& ctx, bool unloadRunWindow, bool& windowShown, bool systemCurve,
                            bool afterSpecialJctChange) {
  // With no legs there is nothing that needs a reference.
  bool anyOpen = false;
  for (int16_t i = 1; i <= ctx.LegCount() && !anyOpen; ++i) anyOpen = OpenLeg(ctx.Legs[static_cast<std::size_t>(i)]);
  if (!anyOpen) return true;
  const std::vector<ReferenceListEntry> list = FindUnreferencedJunctions(ctx);
  if (list.empty()) return true;

  ReferencePressureWindow* w = ctx.ReferenceWindow;
  if (w != nullptr) {
    Grid& g = w->PressuresGrid();
    g.SetRows(static_cast<int32_t>(list.size()) + 1);
    g.SetCols(3);
    g.SetRowHeight(0, 450);
    g.SetTextMatrix(0, 0, "Jct");
    g.SetTextMatrix(0, 1, "Name");
    g.SetTextMatrix(0, 2, "Pressure\rNot Defined");
    float nameWidth = 0.0f;
    for (std::size_t k = 0; k < list.size(); ++k) {
      const auto row = static_cast<int32_t>(k + 1);
      const CJctCommon* j = ctx.Junctions->Junction(ctx.Junctions->GetJctIndexFromNumber(list[k].Number));
      const std::string name = j != nullptr ? j->Name() : std::string();
      const std::string number = std::to_string(list[k].Number);
      const std::string sideText = ReferenceSideText(list[k].Side);
      g.SetTextMatrix(row, 0, number);
      g.SetTextMatrix(row, 1, " " + name);
      g.SetTextMatrix(row, 2, " " + sideText);
      const float h = w->TextHeight(number + "\t" + name + "\t" + sideText) * 1.25f;
      g.SetRowHeight(row, static_cast<GridTwips>(std::nearbyint(h)));
      nameWidth = std::max(nameWidth, w->TextWidth(" " + name + "  "));
    }
    g.SetColWidth(0, static_cast<GridTwips>(std::nearbyint(w->TextWidth("88888"))));
    g.SetColWidth(1, static_cast<GridTwips>(std::nearbyint(nameWidth)));
    g.SetColWidth(2, 1300);
  }
  if (unloadRunWindow && ctx.Progress != nullptr) ctx.Progress->Unload();
  windowShown = true;
  if (ctx.App != nullptr && ctx.App->Messages != nullptr && !ctx.App->BatchRunning) {
    ctx.App->Messages->Beep();
    ctx.App->Messages->SetDefaultPointer();
  }
  if (w != nullptr) {
    w->SetIsSystemCurve(systemCurve);
    w->SetIsAfterSpecialJctChange(afterSpecialJctChange);
    w->ShowModal();
  }
  return false;
}

}  // namespace korvi
