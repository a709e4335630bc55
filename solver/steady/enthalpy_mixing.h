#pragma once
//! \file
//! \brief Junction enthalpy mixing: the flow-weighted mean stagnation
//! enthalpy of the streams entering a junction, and its species form for
//! streams of different composition.

#include <cstdint>

namespace korvi {

struct SolverContext;

void MixJunctionEnthalpies(SolverContext& ctx, bool skipWhenIsothermal);
void MixAtJunctions(SolverContext& ctx);
bool InflowConcentrationsDiffer(const SolverContext& ctx, int16_t jct);
//! IsDynamicMixture of every junction from InflowConcentrationsDiffer.
void MarkJunctionConcentrationMixing(SolverContext& ctx);
int16_t GetSingleInflowPipe(const SolverContext& ctx, int16_t jct);
void SetJunctionSingleSpecies(SolverContext& ctx, int16_t jct, int16_t species);
void SetPipeSingleSpecies(SolverContext& ctx, int16_t pipe, int16_t species);
double CalcPipeEndStagnationEnthalpy(SolverContext& ctx, int16_t pipe, int16_t end);

}  // namespace korvi
