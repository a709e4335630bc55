#pragma once
//! \file
//! \brief Leg types: how each leg's flow is obtained (variable, dependent,
//! set from outside or inside, closed), with the solution status of the
//! pipes and junctions along it.

namespace korvi {

struct SolverContext;

//! Gives every leg its first type from the junctions at its ends and along
//! it.  With \p showProgress adds "Determining status..." to a visible run
//! window first.
void DetermineLegTypes(SolverContext& ctx, bool showProgress);

}  // namespace korvi
