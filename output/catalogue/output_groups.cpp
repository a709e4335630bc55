#include "output/catalogue/output_groups.h"

#include <algorithm>

namespace korvi {

bool OutputGroupOffersParams(const OutputCatalogues& c, int16_t group, int16_t objectKind) {
  const OutputParamArray& a = objectKind == OutputObjectKind::Pipes ? c.PipeOutputParams : c.JctOutputParams;
  return std::any_of(a.begin(), a.end(),
                     [group](const COutputParam& p) { return p.OutputGroup == group && p.DisplayOrder >= 0; });
}

void SetAllOutputParamTempVariables(OutputCatalogues& c, int16_t action) {
  for (OutputParamArray* a :
       {&c.PipeOutputParams, &c.JctOutputParams, &c.CompressorSummaryParams, &c.ValveSummaryParams, &c.HexSummaryParams,
        &c.OptimizedPipeParams, &c.CostReportParams, &c.PipeHeatTransferParams}) {
    for (COutputParam& p : *a) p.SetTempVariables(action);
  }
}

}  // namespace korvi
