#pragma once
//! \file
//! Routines over whole catalogues: whether an output group offers any
//! parameter, and the bulk save and restore of display state.

#include <cstdint>

#include "output/catalogue/output_catalogue.h"

namespace korvi {

//! Object kinds of OutputGroupOffersParams.
namespace OutputObjectKind {
inline constexpr int16_t Junctions = 1;
inline constexpr int16_t Pipes = 2;
}  // namespace OutputObjectKind

//! True when a pipe (kind 2) or junction (any other kind) parameter of
//! \p group is available (DisplayOrder 0 or more).
bool OutputGroupOffersParams(const OutputCatalogues& c, int16_t group, int16_t objectKind);

//! SetTempVariables(\p action) on every parameter of the pipe, junction,
//! compressor, valve, heat exchanger, optimized pipe, cost report and pipe
//! heat transfer catalogues (not the tank, segment or extended-time ones).
void SetAllOutputParamTempVariables(OutputCatalogues& c, int16_t action);

}  // namespace korvi
