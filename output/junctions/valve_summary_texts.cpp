// Valve kinds, states and names for the valve tables.

#include "output/junctions/valve_summary_texts.h"

#include <cstdlib>

#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "output/junctions/junction_table_support.h"
#include "output/junctions/junction_text_values.h"
#include "output/rows/output_rows.h"

namespace korvi {
namespace {

// Stored state columns of a junction in the results file.
constexpr int16_t kStoredModelStatus = 59;
constexpr int16_t kStoredSpecialCondition = 61;
constexpr int16_t kStoredJunctionState = 62;
constexpr int16_t kStoredSubType = 63;

struct ValveInputs {
  int16_t Type = 0;
  int16_t Special = 0;
  int16_t Model = 0;
  int16_t State = 0;
  int16_t ControlType = 0;
};

std::string KindKey(const ValveInputs& v) {
  switch (v.Type) {
    case JctTypeNum::Valve: return "REGULAR";
    case JctTypeNum::ReliefValve: return "RELIEF";
    case JctTypeNum::CheckValve: return "CHECK";
    case JctTypeNum::ThreeWayValve: return "THREE-WAY";
    case JctTypeNum::ControlValve:
      switch (v.ControlType) {
        case 0: return "PRV";
        case 1: return "PSV";
        case 2: return "FCV";
        case 3: return "PDCV";
        default: return {};
      }
    default: return {};
  }
}

}  // namespace

void GetValveTextOutputValues(JunctionOutputContext& ctx, int32_t rowCount, const OneBased<int16_t>& rowJunctions,
                              OneBased<std::string>& texts, int16_t parameterId, int32_t rowSelector,
                              int32_t timeStep) {
  const OutputRowContext& rows = ctx.Pipe->Rows;
  const OutputScenarioSet& sc = *rows.Scenarios;
  const bool stored = sc.AnalysisType != 1;
  const int32_t step = !stored ? 0 : (timeStep < 0 ? sc.OutputCurrentStep : timeStep);
  const CMSOutput* map = jtable::MapOf(ctx, OutputGridType::Valves);
  const jtable::SelectedRows range = jtable::RowsOf(rowSelector, map, rowCount);
  const std::string na = jtable::NotApplicable(ctx);
  const int16_t spec = rowSelector == -1 ? int16_t{-1} : int16_t{0};

  for (int32_t r = range.First; r <= range.Last; ++r) {
    if (!texts.Valid(r)) continue;
    auto& out = texts[static_cast<size_t>(r)];
    if (parameterId != ValveTextParam::Kind && parameterId != ValveTextParam::State &&
        parameterId != ValveTextParam::Name) {
      out = na;
      continue;
    }
    // The row's sign (second outlet of a three-way valve) and its junction.
    int32_t signedIndex = 0;
    if (rowSelector == -1)
      signedIndex = map != nullptr ? map->ObjIndex(r) : 0;
    else
      signedIndex = rowJunctions.Valid(r) ? rowJunctions[static_cast<size_t>(r)] : 0;
    const ResolvedRow res = ResolveValveOutputRow(rows, spec, r, rowJunctions, parameterId, 0, false);
    bool live = jtable::IsLiveJunction(ctx, res.ObjectIndex);
    if (parameterId == ValveTextParam::State && stored) live = false;
    if (parameterId == ValveTextParam::Name) {
      out = live ? ctx.Jct(res.ObjectIndex).Name() : na;
      continue;
    }

    ValveInputs in;
    if (live) {
      const CJctCommon& j = ctx.Jct(res.ObjectIndex);
      in.Type = j.JctType;
      in.Special = j.SpecialConditionSolver;
      in.Model = j.ModelStatus;
      in.State = j.GetJctState();
      if (const CJctControlValve* cv = j.JControlValve(); cv != nullptr && in.Type == JctTypeNum::ControlValve)
        in.ControlType = cv->ValveType;
    } else {
      int32_t current = 0;
      if (rowSelector == -1)
        current = map != nullptr ? std::abs(map->CurrentScenarioObjIndex(r)) : 0;
      else
        current = std::abs(signedIndex);
      if (jtable::IsLiveJunction(ctx, current)) in.Type = ctx.Jct(static_cast<int16_t>(current)).JctType;
      const int32_t mapRow = rowSelector == -1 ? r : 0;
      in.Special = GetStoredStateValue(rows, OutputGridType::Valves, mapRow, kStoredSpecialCondition, step);
      in.Model = GetStoredStateValue(rows, OutputGridType::Valves, mapRow, kStoredModelStatus, step);
      in.State = GetStoredStateValue(rows, OutputGridType::Valves, mapRow, kStoredJunctionState, step);
      in.ControlType = GetStoredStateValue(rows, OutputGridType::Valves, mapRow, kStoredSubType, step);
    }

    if (parameterId == ValveTextParam::Kind) {
      const std::string key = KindKey(in);
      if (!key.empty()) out = jtable::Lang(ctx, 15, key);
      continue;
    }

    // The state: the first rule of the junction type that holds.
    std::string key = "Open";
    std::string text;
    const int16_t sc1 = in.Special, ms = in.Model;
    switch (in.Type) {
      case JctTypeNum::Valve:
        if (sc1 == 1) key = "Closed By User";
        break;
      case JctTypeNum::ReliefValve:
        key = ms == 7 ? "Cracked Open" : ms == 8 ? "No Solution" : sc1 == 2 ? "Opened by User" : "Closed";
        break;
      case JctTypeNum::CheckValve:
        key = ms == 5           ? "Failed Closed"
              : sc1 == 1        ? "Closed by User"
              : sc1 == 2        ? "Opened by User"
              : in.State == 1   ? "Failed Closed"
                                : "Open";
        break;
      case JctTypeNum::ControlValve:
        if (ms == 5) {
          key = "Failed Closed";
        } else if (ms == 6) {
          key = "Failed Open";
        } else if (ms == 3 || ms == 4) {
          std::string by;
          if (!live)
            by = jtable::Lang(ctx, 5, "Another Object");
          else if (ms == 3)
            by = ctx.Jct(res.ObjectIndex).JctClosedBy;
          else
            by = GetTagDisplayText(ctx.Jct(res.ObjectIndex).JctClosedBy);
          text = jtable::Lang(ctx, 5, "Closed By") + " " + by;
        } else if (ms == 11) {
          float flow = 0.0f;
          if (live) {
            const CJctCommon& j = ctx.Jct(res.ObjectIndex);
            const int16_t p = j.PipeIndex(1);
            if (p >= 1 && p <= ctx.Pipe->PipeCount()) flow = static_cast<float>(ctx.Pipe->Pipe(p).OutputFlowPipe);
          }
          key = flow >= 0.0f ? "Failed - Had to add pressure" : "Failed - Reverse Flow/Had to add pressure";
        } else if (sc1 == 1) {
          key = "Closed By User";
        } else if (sc1 == 2) {
          key = "Opened By User";
        }
        break;
      case JctTypeNum::ThreeWayValve:
        if (sc1 == 1 || (sc1 == 3 && signedIndex > 0) || (sc1 == 4 && signedIndex < 0)) key = "Closed By User";
        break;
      default: break;
    }
    out = text.empty() ? jtable::Lang(ctx, 5, key) : text;
  }
}

}  // namespace korvi
