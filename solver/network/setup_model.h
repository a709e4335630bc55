#pragma once
//! \file
//! \brief The run's set-up sequences: from the live model to legs with
//! types and solver input, ready for the network solution.

#include <cstdint>

namespace korvi {

struct SolverContext;

//! Connection indices, solver input, compressor control reset, model status
//! with the leg build, solution control, junction solver data, compressor
//! solver variables, leg types.  Stops at the first step that sets a
//! non-zero SolverErrorCode.  A failure raised inside a step (an index
//! outside an array, a division it refused) is reported once with "The
//! following error occurred during model setup:" and ends the set-up with
//! code -5.
void SetupModel(SolverContext& ctx, bool excludeClosed, bool showProgress, bool rebuildLegs);
//! \p solverType nonzero for a steady-state analysis, 0 for extended time.
void SetupAllInitialSolverData(SolverContext& ctx, int32_t solverType, bool clearMessages);
void UpdateGravityConstant(SolverContext& ctx);
void ClearCompressorControlIfExceeded(SolverContext& ctx);
void InitializeCompressorSolverVariables(SolverContext& ctx);
//! Species from fluids \p firstFluid..\p lastFluid (Chempak fluids).
void SetupSpeciesList(SolverContext& ctx, int16_t firstFluid, int16_t lastFluid);
bool AnyTransientEventPending(const SolverContext& ctx);

}  // namespace korvi
