#include "program/output_catalogue_records.h"

#include <cstddef>

#include "output/catalogue/output_catalogue.h"
#include "scenarios/store/output_settings.h"

namespace korvi {

void FillOutputCatalogueRecord(OutputCatalogueRecord& record) {
  const OutputCatalogues catalogues;
  const OutputParamArray* lists[kOutputListCount] = {
      &catalogues.PipeOutputParams,   &catalogues.JctOutputParams,     &catalogues.CompressorSummaryParams,
      &catalogues.ValveSummaryParams, &catalogues.HexSummaryParams,    &catalogues.TankSummaryParams,
      &catalogues.OptimizedPipeParams, &catalogues.CostReportParams,   &catalogues.PipeHeatTransferParams};
  for (int l = 0; l < kOutputListCount; ++l) {
    const OutputParamArray& params = *lists[l];
    std::vector<OutputParamEntry>& entries = record.Lists[static_cast<std::size_t>(l)];
    entries.clear();
    for (std::size_t i = 1; i <= params.Count(); ++i) {
      const COutputParam& p = params[i];
      OutputParamEntry e;
      e.AppDefault = p.AppDefault;
      e.DisplayOrder = p.DisplayOrder < 0 ? p.DisplayOrder : (p.AppDefault > 0 ? p.AppDefault : int16_t{0});
      e.UsesUnits = p.UsesUnits;
      e.Units = p.UsesUnits && !p.Units.empty() ? p.Units : "None";
      e.GridColumn = p.GridColumn;
      entries.push_back(e);
    }
  }
}

}  // namespace korvi
