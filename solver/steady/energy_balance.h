#pragma once
//! \file
//! \brief One energy pass: mixing, the enthalpy change test and the check of
//! two-pipe junctions for equal stagnation enthalpy.

#include <cstdint>

namespace korvi {

struct SolverContext;

void IterateEnergyBalance(SolverContext& ctx, bool& converged, int32_t energyPass, int32_t outerIteration,
                          int32_t highestFlowGroup, bool showProgress, bool skipWhenIsothermal);
bool IsJunctionEnergyBalanced(const SolverContext& ctx, int16_t jct, bool checkFlowGroup);
int32_t GetJunctionFlowGroup(const SolverContext& ctx, int16_t jct);

}  // namespace korvi
