#pragma once
//! \file
//! \brief Step-end work of an extended-time run: the time-accumulated totals
//! of pipes and junctions, the tank convergence test and pressure limits of
//! repeated steps, the junctions' extended-time set-up and the control
//! valves' review of their condition.

#include <cstdint>

namespace korvi {

struct SolverContext;

//! Adds one time step of every rate to its total (rectangle rule, rates at
//! the end of the step).  Totals are summed in double precision; the
//! junction objects that hold single totals receive the rounded sum.
void AccumulateTransientTotals(SolverContext& ctx);

//! Forgets the double sums of the junction totals (a fresh run).
void ResetTransientTotals(SolverContext& ctx);

//! True when the time step needs no further solution pass.
bool AreTankLevelsConverged(SolverContext& ctx);

//! Finite closed tanks (of junction \p jct, or all for below 1) held within
//! their solver pressure limits; their junction pressure follows.
void ClampTankSurfacePressures(SolverContext& ctx, int16_t jct);

//! Every junction prepares its extended-time data from the first solution.
void SetupJunctionTransientData(SolverContext& ctx);

//! Every control valve records whether it failed or added pressure at
//! \p time (-1 in a steady run).
void ReviewControlValveConditions(SolverContext& ctx, float time);

}  // namespace korvi
