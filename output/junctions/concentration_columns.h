#pragma once
//! \file
//! The species columns of the pipe and junction tables: one column per
//! mixture species for the concentration parameters (and, for pipes, the
//! per-species saturation and superheat temperatures), in internal units.

#include <cstdint>

#include "common/containers/one_based.h"
#include "output/pipes/pipe_output_context.h"

namespace korvi {

//! Species shown in output: the mixture's species count for a Chempak
//! method, else 0.
int16_t GetNumberOfOutputSpecies(const PipeOutputContext& ctx);

//! Fills values[row] with parameter \p paramId of the species at
//! \p speciesPosition for the rows of \p rowSpec (-1 the table's row map, 0
//! every pipe or junction, n >= 1 object n).  \p objectType 13 pipes, 14
//! junctions; another type or a parameter the type does not show leaves
//! \p values untouched.  No unit step is made.
void GetConcentrationColumnValues(const PipeOutputContext& ctx, OneBased<double>& values, int32_t objectType,
                                  int16_t paramId, int16_t speciesPosition, int16_t rowSpec, int32_t timeStep,
                                  bool fromResultsFile);

}  // namespace korvi
