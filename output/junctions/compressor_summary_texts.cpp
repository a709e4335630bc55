// Names, machine counts, impellers and models for the compressor and fan tables.

#include "output/junctions/compressor_summary_texts.h"

#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "model/junctions/compressor/compressor_configuration.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "output/junctions/junction_table_support.h"
#include "output/rows/output_rows.h"

namespace korvi {

void GetCompressorTextOutputValues(JunctionOutputContext& ctx, int32_t rowCount,
                                   const OneBased<int16_t>& rowJunctions, OneBased<std::string>& texts,
                                   int32_t parameterId, int32_t rowMode) {
  const OutputRowContext& rows = ctx.Pipe->Rows;
  const CMSOutput* map = jtable::MapOf(ctx, OutputGridType::Compressors);
  const jtable::SelectedRows range = jtable::RowsOf(rowMode, map, rowCount);
  const std::string na = UndefinedValueText(UndefinedValue(UndefinedKind::NotApplicable), ctx.Pipe->Language);
  const bool known = parameterId == CompressorTextParam::Name || parameterId == CompressorTextParam::Machines ||
                     parameterId == CompressorTextParam::Impeller || parameterId == CompressorTextParam::Model;
  const int16_t spec = rowMode == -1 ? int16_t{-1} : int16_t{0};

  for (int32_t r = range.First; r <= range.Last; ++r) {
    if (!texts.Valid(r)) continue;
    auto& out = texts[static_cast<size_t>(r)];
    if (!known) {
      out = na;
      continue;
    }
    const ResolvedRow res =
        ResolveCompressorOutputRow(rows, spec, r, rowJunctions, static_cast<int16_t>(parameterId), 0, false);
    if (!jtable::IsLiveJunction(ctx, res.ObjectIndex)) {
      out = na;
      continue;
    }
    const CJctCommon& j = ctx.Jct(res.ObjectIndex);
    if (parameterId == CompressorTextParam::Name) {
      out = j.Name();
      continue;
    }
    const CJctCompressor* c = j.JCompressor();
    if (c == nullptr) continue;  // not a compressor or fan: the row keeps its text
    switch (parameterId) {
      case CompressorTextParam::Machines: {
        const int16_t parallel = c->NumberParallelPumps(), series = c->NumberSeriesPumps();
        if (parallel >= 2)
          out = std::to_string(parallel) + " " + jtable::Lang(ctx, 10, "parallel");
        else if (series >= 2)
          out = std::to_string(series) + " " + jtable::Lang(ctx, 10, "series");
        else
          out = "1";
        break;
      }
      case CompressorTextParam::Impeller: {
        out = na;
        if (c->CompressorType() != 0 || c->NumConfigs() < 1) break;
        if (c->CurrentConfig < 1 || c->CurrentConfig > c->NumConfigs()) break;
        const CCompressorConfiguration* cfg = c->CompConfig(c->CurrentConfig);
        if (cfg == nullptr || !IsSpecified(cfg->ImpellerDiaUnits)) break;
        out = SingleToText(cfg->ImpellerDia) + " " + cfg->ImpellerDiaUnits;
        break;
      }
      case CompressorTextParam::Model: {
        static const char* const keys[] = {"Compressor/Fan Curve", "Fixed Vol. Flow", "Fixed Mass Flow",
                                           "Fixed Head Rise", "Fixed Pressure Rise"};
        const int16_t code = c->CompressorType();
        if (code >= 0 && code <= 4) out = jtable::Lang(ctx, 10, keys[code]);
        break;
      }
      default: break;
    }
  }
}

}  // namespace korvi
