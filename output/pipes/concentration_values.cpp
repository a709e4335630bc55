#include "output/pipes/concentration_values.h"

#include <algorithm>

#include "common/support/sentinels.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "output/pipes/pipe_result_services.h"

namespace korvi {

double MoleFractionOf(const PipeOutputContext& ctx, const OneBased<double>& massFractions, int16_t species) {
  const std::size_t n = massFractions.Count();
  OneBased<float> moles(n);
  double sum = 0.0;
  for (std::size_t c = 1; c <= n; ++c) {
    const float mw = ctx.SpeciesMolecularWeight.Valid(static_cast<long long>(c)) ? ctx.SpeciesMolecularWeight[c] : 0.0f;
    moles[c] = mw > 0.0f ? static_cast<float>(massFractions[c]) / mw : 0.0f;
    sum += moles[c];
  }
  if (sum > 0.0)
    for (std::size_t c = 1; c <= n; ++c) moles[c] = static_cast<float>(moles[c] / sum);
  if (species < 1 || static_cast<std::size_t>(species) > n) return 0.0;
  return moles[static_cast<std::size_t>(species)];
}

void GetConcentrationOutputValues(const PipeOutputContext& ctx, int32_t objectKind, int16_t paramNumber,
                                  int16_t species, int16_t objectIndex, OneBased<double>& values) {
  const bool pipes = objectKind == ConcentrationKind::Pipe;
  if (pipes) {
    if (!(paramNumber == 56 || paramNumber == 57 || (paramNumber >= 123 && paramNumber <= 126))) return;
  } else if (objectKind == ConcentrationKind::Junction) {
    if (paramNumber != 31 && paramNumber != 32) return;
  } else {
    return;
  }
  const int32_t count = pipes ? ctx.PipeCount() : (ctx.Junctions ? ctx.Junctions->JunctionCount() : 0);
  const int32_t first = objectIndex > 0 ? objectIndex : 1;
  const int32_t last = objectIndex > 0 ? objectIndex : count;
  const double na = UndefinedValue(UndefinedKind::NotApplicable);
  for (int32_t i = first; i <= last; ++i) {
    const int16_t idx = static_cast<int16_t>(i);
    const CPipe* p = pipes ? ctx.Pipes->Pipe(idx) : nullptr;
    const CJctCommon* j = pipes ? nullptr : ctx.Junctions->Junction(idx);
    if (p == nullptr && j == nullptr) continue;
    double& out = values[static_cast<std::size_t>(i)];
    const int16_t status = p ? p->ModelStatus : j->ModelStatus;
    if (status != 0) {
      out = UndefinedValue(UndefinedKind::NoSolution);
      continue;
    }
    auto conc = [&](int16_t c) { return p ? p->OutputConc(c) : j->OutputConc(c); };
    if (paramNumber == 56 || paramNumber == 31) {
      out = Finite(conc(species));
    } else if (paramNumber == 57 || paramNumber == 32) {
      OneBased<double> mass(static_cast<std::size_t>(std::max<int16_t>(ctx.MixtureSpeciesCount, 0)));
      for (int16_t c = 1; c <= ctx.MixtureSpeciesCount; ++c) mass[static_cast<std::size_t>(c)] = conc(c);
      out = Finite(MoleFractionOf(ctx, mass, species));
    } else {
      const int16_t end = (paramNumber == 123 || paramNumber == 125) ? 1 : 2;
      const double ts = ctx.Services->SaturationTemperature(idx, species, end);
      if (!(ts > 0.0) || IsUndefined(ts)) {
        out = na;
      } else if (paramNumber <= 124) {
        out = Finite(ts);
      } else {
        out = Finite(p->OutputTemperatureStatic(end) - ts);
      }
    }
  }
}

}  // namespace korvi
