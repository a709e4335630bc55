#pragma once
//! \file
//! \brief Sum legs and flow groups: legs whose flow follows from the mass
//! balance at an end junction (types 3 "Sum" and 1 "Dep InDir"), starting
//! flows of legs without one, and the flow group of every leg.

#include <cstdint>

namespace korvi {

struct SolverContext;

void DetermineSumLegs(SolverContext& ctx);
//! A starting flow for every leg of type 0 to 2 whose flow is exactly 0:
//! the smallest over its pipes of the flow Mach 0.1 gives at the pipe inlet.
void EstimateZeroLegFlows(SolverContext& ctx);
void AssignLegFlowGroups(SolverContext& ctx);
//! Legs of group 3 on a path from a flow-setting junction to a fixed
//! pressure move to group 2; other groups stay.
void MarkFlowSetGroups(SolverContext& ctx);

}  // namespace korvi
