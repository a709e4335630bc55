// Names, thermal links and configurations for the heat exchanger tables.

#include "output/junctions/hx_summary_texts.h"

#include "model/junctions/components/jct_heat_exch.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "output/junctions/junction_table_support.h"
#include "output/rows/output_rows.h"

namespace korvi {

void GetHeatExchangerTextOutputValues(JunctionOutputContext& ctx, int32_t rowCount,
                                      const OneBased<int16_t>& rowJunctions, OneBased<std::string>& texts,
                                      int16_t parameterId, int32_t rowMode) {
  const OutputRowContext& rows = ctx.Pipe->Rows;
  const CMSOutput* map = jtable::MapOf(ctx, OutputGridType::HeatExchangers);
  const jtable::SelectedRows range = jtable::RowsOf(rowMode, map, rowCount);
  const std::string na = jtable::NotApplicable(ctx);
  const bool known = parameterId == HeatExchangerTextParam::Name ||
                     parameterId == HeatExchangerTextParam::ThermalLink ||
                     parameterId == HeatExchangerTextParam::Configuration;
  const int16_t spec = rowMode == -1 ? int16_t{-1} : int16_t{0};

  for (int32_t r = range.First; r <= range.Last; ++r) {
    if (!texts.Valid(r)) continue;
    auto& out = texts[static_cast<size_t>(r)];
    if (!known) {
      out = na;
      continue;
    }
    const ResolvedRow res = ResolveHeatExchangerOutputRow(rows, spec, r, rowJunctions, parameterId, 0, false);
    if (!jtable::IsLiveJunction(ctx, res.ObjectIndex)) {
      out = na;
      continue;
    }
    const CJctCommon& j = ctx.Jct(res.ObjectIndex);
    if (parameterId == HeatExchangerTextParam::Name) {
      out = j.Name();
      continue;
    }
    const CJctHeatExch* h = j.JHeatExch();
    if (h == nullptr) continue;  // not a heat exchanger: the row keeps its text
    if (parameterId == HeatExchangerTextParam::ThermalLink) {
      if (h->LinkThermalToHexNumber >= 1 && j.SpecialCondition() == 0) {
        // A link index that names no junction leaves the row's text alone.
        if (jtable::IsLiveJunction(ctx, h->LinkThermalToHexIndex))
          out = ctx.Jct(h->LinkThermalToHexIndex).NumberAndName(true, 1, true);
      } else {
        out = na;
      }
      continue;
    }
    out = GetHexConfigurationName(h->HexType);
  }
}

}  // namespace korvi
