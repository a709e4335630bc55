#pragma once
//! \file
//! \brief Leg flows for given junction pressures: the flow of one leg by
//! marching at trial flows toward its end pressures with choking, the choke
//! handling of a variable leg, the legs fixed by the mass balance at a
//! junction of choked legs, and the sonic CdA of special-curve valves.

#include <cstdint>

namespace korvi {

struct SolverContext;

//! Relative tolerance of a choked leg's flow search: 1e-6, or a tenth of
//! the run's relative flow tolerance when that is tighter.
double ChokedFlowTolerance(const SolverContext& ctx);
//! The leg's signed flow for its end pressures; sets its ChokeStatus (0 or
//! 2) and that of its pipes.
double IterateLegFlowForEndPressures(SolverContext& ctx, int16_t leg);
//! Choke handling of a variable leg; \p changed set true when the leg's
//! choke state or flow was reset.
void UpdateLegChokeState(SolverContext& ctx, int16_t leg, double& flow, bool& changed, float machLimit);
void SetChokeDependentLegFlows(SolverContext& ctx);
void UpdateSpecialValveCdA(SolverContext& ctx);
bool IsLegEndPointPressureFixed(const SolverContext& ctx, int16_t leg, int16_t endPoint);
int16_t FindFirstChokedPipeInLeg(const SolverContext& ctx, int16_t leg);
void CopyLegData(SolverContext& ctx, int16_t sourceLeg, int16_t destinationLeg);
//! The run window's time at most every 5 seconds; ShowElapsedTime always.
void RefreshElapsedTimeDisplay(SolverContext& ctx);
void ShowElapsedTime(SolverContext& ctx);

}  // namespace korvi
