#pragma once
//! \file
//! \brief The pressure update after each linear solve, the run window's
//! iteration figures, the cancel and pause poll and the iteration history.

#include <cstdint>
#include <span>

#include "solver/steady/steady_context.h"

namespace korvi {

struct SolverContext;

//! Applies the relaxed corrections to the equation junctions' pressures and
//! tests the pressure convergence; \p j the Newton iteration of this loop,
//! \p k the outer iteration.
void UpdatePressures(SolverContext& ctx, std::span<const double> corrections, bool& converged, int32_t j, int32_t k,
                     bool showProgress);
//! Shows the figures kept in the solver state (with the elapsed time).
void UpdateIterationDisplay(SolverContext& ctx);
//! Lets the run window process its events; true (SolverErrorCode -3) when
//! the run was cancelled; while paused waits (sleeping between polls) and
//! moves the start time forward by the pause.
bool CheckForCancelOrPause(SolverContext& ctx);
//! Seconds since SolverStartTime.
double ElapsedSolverSeconds(const SolverContext& ctx);
//! Appends a record to the history ring (wrapping after 10000); \p copyCarried
//! copies the carried counters of the record before it.
void AppendIterationHistory(SolverContext& ctx, IterationHistoryRecord record, bool copyCarried);

}  // namespace korvi
