#include "output/pipes/pipe_results_for_file.h"

#include <algorithm>

#include "common/support/sentinels.h"
#include "output/pipes/concentration_values.h"
#include "output/pipes/pipe_optimized_values.h"
#include "output/pipes/pipe_output_values.h"

namespace korvi {

bool GetPipeValuesForResultsFile(PipeOutputContext& ctx, int32_t kind, int16_t param,
                                 const std::vector<int32_t>& indexes, std::vector<double>& values) {
  values.assign(indexes.size(), UndefinedValue(UndefinedKind::NotApplicable));
  if (kind == ResultsObjectType::Pipe) {
    OneBased<double> all(static_cast<std::size_t>(std::max(ctx.PipeCount(), 0)));
    GetPipeOutputValues(ctx, all, param, "", 0, false, false, -1, false);
    for (std::size_t k = 0; k < indexes.size(); ++k)
      if (all.Valid(indexes[k])) values[k] = all[static_cast<std::size_t>(indexes[k])];
    return true;
  }
  if (kind == ResultsObjectType::OptimizedPipe) {
    OneBased<int16_t> order;
    for (int32_t i : indexes) order.Add(static_cast<int16_t>(i));
    OneBased<double> v(indexes.size());
    for (std::size_t k = 1; k <= indexes.size(); ++k) v[k] = UndefinedValue(UndefinedKind::NotApplicable);
    GetPipeOptimizedValues(ctx, static_cast<int32_t>(indexes.size()), order, v, param, "", 0, false, false);
    for (std::size_t k = 0; k < indexes.size(); ++k) values[k] = v[k + 1];
    return true;
  }
  return false;
}

bool GetPipeSpeciesValuesForResultsFile(PipeOutputContext& ctx, int16_t param, int16_t species,
                                        std::vector<double>& values) {
  const int32_t n = std::max(ctx.PipeCount(), 0);
  OneBased<double> v(static_cast<std::size_t>(n));
  for (std::size_t k = 1; k <= v.Count(); ++k) v[k] = UndefinedValue(UndefinedKind::NotApplicable);
  GetConcentrationOutputValues(ctx, 13, param, species, 0, v);
  values.assign(v.begin(), v.end());
  return true;
}

}  // namespace korvi
