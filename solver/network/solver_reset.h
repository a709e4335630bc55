#pragma once
//! \file
//! \brief Returning the model to its state before a run: the solver's work
//! arrays and legs released, the special conditions copied into the
//! solver's copy, model status and valve states reset.

#include <cstdint>

namespace korvi {

struct SolverContext;

void ClearSolverArrays(SolverContext& ctx);
void ResetJunctionAndPipeStatus(SolverContext& ctx, bool clearClosedBy);
//! The number of legs of the last connectivity run.
int16_t GetNumberOfLegs(const SolverContext& ctx);

}  // namespace korvi
