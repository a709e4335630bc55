#pragma once
//! \file
//! Species values of pipes and junctions: mass and mole fractions, and for
//! pipes the saturation and superheat temperatures at each end.

#include <cstdint>

#include "common/containers/one_based.h"
#include "output/pipes/pipe_output_context.h"

namespace korvi {

namespace ConcentrationKind {
inline constexpr int32_t Pipe = 13;
inline constexpr int32_t Junction = 14;
}  // namespace ConcentrationKind

//! Fills values[object] (all objects of the kind for \p objectIndex 0,
//! else that one) in internal units.  Pipe parameters 56, 57, 123 to 126;
//! junction parameters 31 and 32; anything else leaves \p values untouched.
//! Mole fractions are worked out in arrays of the call's own.
void GetConcentrationOutputValues(const PipeOutputContext& ctx, int32_t objectKind, int16_t paramNumber,
                                  int16_t species, int16_t objectIndex, OneBased<double>& values);

//! Mole fraction of \p species from stored mass fractions 1..count.
double MoleFractionOf(const PipeOutputContext& ctx, const OneBased<double>& massFractions, int16_t species);

}  // namespace korvi
