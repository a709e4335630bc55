#pragma once
//! \file
//! \brief Goal seek and control values into the solver: between two steady
//! solutions the values the optimization engine stored in the junctions'
//! type objects reach the solver's junction data, and the network is
//! re-derived as far as the changes require.

#include <cstdint>

namespace korvi {

struct SolverContext;

//! Carries the goal seek and control values of junction \p jct (1 or more),
//! or of every junction (below 1), into the solver data.  With
//! \p resetSpecialConditions each junction's special condition goes back to
//! the user's; with \p skipLegUpdate the legs are left as they are.
void ApplyGscVariables(SolverContext& ctx, int16_t jct, bool resetSpecialConditions, bool skipLegUpdate);

}  // namespace korvi
