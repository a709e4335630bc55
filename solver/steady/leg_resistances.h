#pragma once
//! \file
//! \brief Leg resistances at the start of every outer iteration: each
//! variable leg is marched at its flow and its RLeg (and RLegChoke when it
//! chokes) derived from the drop, relaxed against the previous value.

#include <cstdint>

namespace korvi {

struct SolverContext;

//! \p largestChange receives the largest relative resistance change.
void UpdateLegResistances(SolverContext& ctx, double& largestChange);
//! Every pipe frictionless and no junction loss at either end.
bool IsFrictionlessLeg(SolverContext& ctx, int16_t leg);

}  // namespace korvi
