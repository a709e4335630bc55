#pragma once
//! \file
//! \brief The questions network preparation and the solver ask of a
//! junction: does it fix the pressure or the flow, does it discharge to a
//! back pressure, is a control valve or compressor controlling now.  Each
//! reads the junction's current state (never a cached answer) and changes
//! nothing.  Junction indices are 1..JunctionCount(); an index without a
//! junction answers false.

#include <cstdint>

namespace korvi {

struct SolverContext;
class CJctCommon;
class NetworkJctQueries;

//! The junction at \p jctIndex; nullptr for 0 or outside the model.
CJctCommon* SolverJct(const SolverContext& ctx, int16_t jctIndex);
//! The junction queries in use (the defaults when none are given).
const NetworkJctQueries& JctQueriesOf(const SolverContext& ctx);

bool IsExitJunction(const SolverContext& ctx, int16_t jctIndex);
bool IsOpenBoundaryJunction(const SolverContext& ctx, int16_t jctIndex);
bool IsJunctionPressureKnown(const SolverContext& ctx, int16_t jctIndex);
bool IsJunctionFlowKnown(const SolverContext& ctx, int16_t jctIndex);
bool IsNoFlowJunction(const SolverContext& ctx, int16_t jctIndex);
bool IsControllingPressureReducingValve(const SolverContext& ctx, int16_t jctIndex);
bool IsControllingPressureSustainingValve(const SolverContext& ctx, int16_t jctIndex);
bool IsControllingFlowControlValve(const SolverContext& ctx, int16_t jctIndex);
bool IsPressureDropControlValve(const SolverContext& ctx, int16_t jctIndex);
bool IsFlowControlledCompressor(const SolverContext& ctx, int16_t jctIndex);
bool IsControllingSuctionPressureCompressor(const SolverContext& ctx, int16_t jctIndex);
//! The junction fixes the pressure at its end of leg \p legIndex; leg 0
//! asks whether it fixes a pressure at all.
bool IsLegEndPressureFixed(const SolverContext& ctx, int16_t legIndex, int16_t jctIndex);
//! The signed pipe index equals the junction's signed pipe at position 1 or 2.
bool IsUpstreamPipeOfJunction(const SolverContext& ctx, int16_t jctIndex, int16_t pipeIndex);

// The steady-state solver's own predicates, used here.
//! Not closed by the user and not closed by other objects.
bool IsJunctionOpen(const SolverContext& ctx, int16_t jctIndex);
//! -1 when not a relief valve, else its kind (1 internal, 2 at exit, 3 inline exit).
int16_t GetJunctionReliefValveType(const SolverContext& ctx, int16_t jctIndex);
bool IsControllingDischargePressureCompressor(const SolverContext& ctx, int16_t jctIndex);
//! The compressor control status (0 for other junctions).
int16_t GetCompressorControlStatus(const SolverContext& ctx, int16_t jctIndex);

}  // namespace korvi
