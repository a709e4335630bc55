#pragma once
//! \file
//! \brief From the drawn network to legs: connection indices, the starting
//! valve states, the leg-end rule, the leg builder with its five passes,
//! leg orientation and the registration of legs at junctions and of every
//! pipe and junction in its leg.

#include <cstdint>

namespace korvi {

struct SolverContext;

//! Mode 0 pipes and junctions, 1 junctions only, 2 pipes only; index 0 all.
void SetConnectionIndices(SolverContext& ctx, int32_t mode, int16_t index);
//! Puts every valve into its starting state from its special condition and
//! model status.
void SetInitialValveStates(SolverContext& ctx);
//! Releases every leg.
void ClearLegs(SolverContext& ctx);
bool IsLegEndJunction(const SolverContext& ctx, int16_t jctIndex, bool includeClosed);
//! Rebuilds all legs and their registration.  Legs are numbered depth
//! first: a leg before the legs that start at its end junction.  The build
//! keeps its own stack, so a chain of any length builds.
void DetermineConnectivity(SolverContext& ctx, bool includeClosed);
//! With \p showProgress adds "Determining connectivity..." to the run window.
void DetermineConnectivityWithMessage(SolverContext& ctx, bool includeClosed, bool showProgress);
void CheckBackFlowAllowedInLegs(SolverContext& ctx);
//! A flow or pressure boundary (not closed by the user).
bool IsBoundaryConditionJunction(const SolverContext& ctx, int16_t jctIndex);
//! The loop search of the network solver: no result depends on it.
inline void FindLoops(SolverContext&) {}

}  // namespace korvi
