#pragma once
//! \file
//! \brief Pipe and junction results from the legs' flows without a new
//! solution (restored scenario results), and the after-solution services
//! the steady solution shares with it.

#include <cstdint>

namespace korvi {

struct SolverContext;

void TransferLegResultsToPipes(SolverContext& ctx);
void UpdateLegCompressorRises(SolverContext& ctx);
//! \p leg -1 for every leg.
void ClearLegCompressorRises(SolverContext& ctx, int16_t leg);
//! \p jct 0 for all compressors.
void UpdateCompressorBestEfficiencyPoints(SolverContext& ctx, int16_t jct);
//! \p jct 0 for all heat exchangers.
void UpdateLinkedHeatExchangerData(SolverContext& ctx, int16_t jct);
//! 1 when the pipe is the junction's first pipe, 2 its second, else 0.
int16_t GetJunctionPipeSlot(const SolverContext& ctx, int16_t jct, int16_t pipe);
bool AnyFixedFlowOrControllingCompressor(const SolverContext& ctx);

}  // namespace korvi
