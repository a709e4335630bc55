#include "output/junctions/concentration_columns.h"

#include "model/junctions/jct_collection.h"
#include "output/pipes/concentration_values.h"
#include "output/rows/output_rows.h"

namespace korvi {

namespace {
constexpr int16_t kOutputWindow = 3;

bool Accepted(int32_t objectType, int16_t paramId) {
  if (objectType == ConcentrationKind::Pipe)
    return paramId == 56 || paramId == 57 || (paramId >= 123 && paramId <= 126);
  if (objectType == ConcentrationKind::Junction) return paramId == 31 || paramId == 32;
  return false;
}
}  // namespace

int16_t GetNumberOfOutputSpecies(const PipeOutputContext& ctx) {
  const int16_t method = ctx.Rows.FluidPropertyMethod;
  return method == 2 || method == 3 ? ctx.MixtureSpeciesCount : int16_t{0};
}

void GetConcentrationColumnValues(const PipeOutputContext& ctx, OneBased<double>& values, int32_t objectType,
                                  int16_t paramId, int16_t speciesPosition, int16_t rowSpec, int32_t timeStep,
                                  bool fromResultsFile) {
  if (!Accepted(objectType, paramId)) return;
  const bool pipes = objectType == ConcentrationKind::Pipe;
  const int32_t count = pipes ? ctx.PipeCount() : (ctx.Junctions != nullptr ? ctx.Junctions->JunctionCount() : 0);
  const CMSOutput* map = ctx.Rows.Maps == nullptr ? nullptr : pipes ? &ctx.Rows.Maps->Pipes : &ctx.Rows.Maps->Junctions;
  const RowSource src = ResolveRowSource(ctx.Scenarios(), rowSpec, timeStep, fromResultsFile, kOutputWindow);
  const RowRange range = ResolveRowRange(rowSpec, map, count);
  OneBased<double> work(static_cast<std::size_t>(count));
  for (int32_t i = range.First; i <= range.Last; ++i) {
    const ResolvedRow r =
        pipes ? ResolvePipeConcentrationRow(ctx.Rows, rowSpec, i, paramId, speciesPosition, src.TimeStep,
                                            src.ReadFromFile)
              : ResolveJunctionConcentrationRow(ctx.Rows, rowSpec, i, paramId, speciesPosition, src.TimeStep,
                                                src.ReadFromFile);
    if (r.ObjectIndex <= 0 || r.ObjectIndex > count) {
      values[static_cast<std::size_t>(i)] = Finite(r.StoredValue);
      continue;
    }
    GetConcentrationOutputValues(ctx, objectType, paramId, speciesPosition, r.ObjectIndex, work);
    values[static_cast<std::size_t>(i)] = Finite(work[static_cast<std::size_t>(r.ObjectIndex)]);
  }
}

}  // namespace korvi
