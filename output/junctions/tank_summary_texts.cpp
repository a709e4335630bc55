// Names and tank types for the tank tables.

#include "output/junctions/tank_summary_texts.h"

#include "model/junctions/boundary/jct_tank.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "output/junctions/junction_table_support.h"
#include "output/rows/output_rows.h"

namespace korvi {

std::string GetTankTypeText(int16_t code) {
  switch (code) {
    case 0: return "Infinite";
    case 1: return "Finite Open";
    case 2: return "Finite";
    default: return {};
  }
}

void GetTankTextOutputValues(JunctionOutputContext& ctx, int32_t count, const OneBased<int16_t>& rowJunctions,
                             OneBased<std::string>& texts, int16_t parameterId, int32_t mode) {
  const OutputRowContext& rows = ctx.Pipe->Rows;
  const CMSOutput* map = jtable::MapOf(ctx, OutputGridType::Tanks);
  const jtable::SelectedRows range = jtable::RowsOf(mode, map, count);
  const std::string na = jtable::NotApplicable(ctx);
  const int16_t spec = mode == -1 ? int16_t{-1} : int16_t{0};
  for (int32_t r = range.First; r <= range.Last; ++r) {
    if (!texts.Valid(r)) continue;
    auto& out = texts[static_cast<size_t>(r)];
    if (parameterId != TankTextParam::Name && parameterId != TankTextParam::Type) {
      out = na;
      continue;
    }
    const ResolvedRow res = ResolveTankOutputRow(rows, spec, r, rowJunctions, parameterId, 0, false);
    if (!jtable::IsLiveJunction(ctx, res.ObjectIndex)) {
      out = na;
      continue;
    }
    const CJctCommon& j = ctx.Jct(res.ObjectIndex);
    if (parameterId == TankTextParam::Name) {
      out = j.Name();
      continue;
    }
    const CJctTank* t = j.JTank();
    if (t == nullptr) continue;
    out = jtable::Lang(ctx, 20, GetTankTypeText(t->TankType));
  }
}

}  // namespace korvi
