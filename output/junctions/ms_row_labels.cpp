#include "output/junctions/ms_row_labels.h"

#include "output/pipes/pipe_output_context.h"

namespace korvi {

Color MSOutputScenarioColor(const MSOutputScenarioColors& colors, const CMSOutput& map, int32_t row,
                            Color fallback) {
  const int16_t s = map.MSOutScenIndex(row);
  return colors.Valid(s) ? colors[static_cast<size_t>(s)] : fallback;
}

std::string GetMultiScenarioRowLabel(const PipeOutputContext& ctx, const ClosedObjectSymbols&, int32_t kind,
                                     int32_t row, bool, int32_t) {
  const CMSOutput* map = ctx.Rows.Maps ? ctx.Rows.Maps->ByGridType(kind) : nullptr;
  return map ? map->DispText(row) : std::string();
}

}  // namespace korvi
