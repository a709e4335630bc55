#include "output/junctions/ms_row_labels.h"

#include <cstdlib>

#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "output/pipes/pipe_output_context.h"

namespace korvi {
namespace {

constexpr int16_t kJunctionSpecialCondition = 61;
constexpr int16_t kPipeSpecialCondition = 145;

std::string Trim(std::string_view s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return std::string(s.substr(b, s.find_last_not_of(' ') - b + 1));
}

bool PipeKind(int32_t kind) { return kind == OutputGridType::Pipes || kind == OutputGridType::OptimizedPipes; }

//! The live special condition of a row's object; 0 for a missing object.
int16_t LiveCondition(const PipeOutputContext& ctx, const CMSOutput& map, int32_t kind, int32_t row) {
  if (PipeKind(kind)) {
    const int16_t i = map.CurrentScenarioObjIndex(row);
    if (ctx.Pipes == nullptr || i < 1 || i > ctx.Pipes->PipeCount()) return 0;
    const CPipe* p = ctx.Pipes->Pipe(i);
    return p ? p->SpecialConditionSolver : int16_t{0};
  }
  const int16_t i = kind == OutputGridType::Valves ? static_cast<int16_t>(std::abs(map.ObjIndex(row)))
                                                   : map.CurrentScenarioObjIndex(row);
  if (ctx.Junctions == nullptr || i < 1 || i > ctx.Junctions->JunctionCount()) return 0;
  const CJctCommon* j = ctx.Junctions->Junction(i);
  return j ? j->SpecialConditionSolver : int16_t{0};
}

}  // namespace

Color MSOutputScenarioColor(const MSOutputScenarioColors& colors, const CMSOutput& map, int32_t row,
                            Color fallback) {
  const int16_t s = map.MSOutScenIndex(row);
  return colors.Valid(s) ? colors[static_cast<size_t>(s)] : fallback;
}

std::string GetMultiScenarioRowLabel(const PipeOutputContext& ctx, const ClosedObjectSymbols& symbols, int32_t kind,
                                     int32_t row, bool stored, int32_t timeStep) {
  const bool multi = ctx.Rows.Scenarios != nullptr && ctx.Rows.Scenarios->MultiScenario();
  const std::string indent = multi ? "   " : "";
  const CMSOutput* map = ctx.Rows.Maps != nullptr ? ctx.Rows.Maps->ByGridType(kind) : nullptr;
  const bool known = kind == OutputGridType::Junctions || kind == OutputGridType::Compressors ||
                     kind == OutputGridType::HeatExchangers || kind == OutputGridType::Valves ||
                     kind == OutputGridType::Tanks || PipeKind(kind);
  if (map == nullptr || !known) return indent;
  const std::string text = Trim(map->DispText(row));
  int16_t state = 0;
  if ((stored || timeStep >= 0) && ctx.Rows.Scenarios != nullptr)
    state = GetStoredStateValue(ctx.Rows, kind, row, PipeKind(kind) ? kPipeSpecialCondition : kJunctionSpecialCondition,
                                timeStep);
  else
    state = LiveCondition(ctx, *map, kind, row);
  bool closed = state == 1;
  if (kind == OutputGridType::Valves) {
    const int16_t objIndex = map->ObjIndex(row);
    closed = closed || (state == 3 && objIndex > 0) || (state == 4 && objIndex < 0);
  }
  const std::string mark = closed ? Trim(PipeKind(kind) ? symbols.Pipe : symbols.Junction) : std::string();
  return indent + mark + text;
}

}  // namespace korvi
