#pragma once
//! \file
//! \brief Flow path checks before a solution: one internal relief valve per
//! leg, top legs (dead-ended chains hanging from one single-pipe pressure
//! boundary, whose pressures are known without solving), applied heat in a
//! closed system, and legs without resistance.

#include <cstdint>

namespace korvi {

struct SolverContext;

//! True when every check passed.  Top legs get type 7 and the junction
//! where each chain ends gets the boundary's pressure.
bool CheckFlowPathsAndSetTopLegs(SolverContext& ctx);
void FindTopLegBoundaries(SolverContext& ctx);
bool HasNoOtherBoundary(SolverContext& ctx, int16_t jctIndex, int16_t legIndex);
//! True when there is nothing to object to.
bool CheckAppliedHeatInClosedLoop(const SolverContext& ctx);
bool IsTopLegEndJunction(const SolverContext& ctx, int16_t jctIndex);
//! Position of the junction in TopBoundaryJunctions (list 1) or
//! TopEndJunctions (list 2); 0 when absent or for another list.
int16_t FindTopLegJunction(const SolverContext& ctx, int16_t jctIndex, int16_t list);
//! True when a variable leg without resistance was reported.
bool CheckZeroFrictionLegs(const SolverContext& ctx);

}  // namespace korvi
