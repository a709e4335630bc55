#include "solver/pipeflow/chempak_link.h"

#include <cmath>

#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"

namespace korvi {

double SolverChempakLink::OutputConc(int16_t objectIndex, int32_t objectKind, int16_t species) const {
  if (objectKind == 2) {
    const CPipe* p = pipes_ != nullptr ? pipes_->Pipe(objectIndex) : nullptr;
    return p != nullptr ? p->OutputConc(species) : 0.0;
  }
  const CJctCommon* j = jcts_ != nullptr ? jcts_->Junction(static_cast<int16_t>(std::abs(objectIndex))) : nullptr;
  return j != nullptr ? j->OutputConc(species) : 0.0;
}

bool SolverChempakLink::HaveConcentrationsChanged(int16_t objectIndex, int32_t objectKind) {
  if (AlwaysRebuildMixture) return true;
  bool changed = false;
  if (last_.Count() < static_cast<std::size_t>(species_)) last_.Resize(static_cast<std::size_t>(species_));
  for (int16_t k = 1; k <= species_; ++k) {
    const double c = OutputConc(objectIndex, objectKind, k);
    const double l = last_[static_cast<std::size_t>(k)];
    double change = 0.0;
    if (c >= 1e-10) {
      change = std::fabs((c - l) / c);
    } else if (l >= 1e-10) {
      change = std::fabs(l);
    }
    if (change > 1e-5) changed = true;
    last_[static_cast<std::size_t>(k)] = c;  // every species is remembered
  }
  return changed;
}

}  // namespace korvi
