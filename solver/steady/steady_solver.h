#pragma once
//! \file
//! \brief One steady solution of the prepared network: the re-run loop on
//! changed special junction states, the outer (flow) iteration, the Newton
//! iteration on the junction pressures and the final energy and
//! concentration iteration.  The result is SolverContext::SolverErrorCode:
//! 0 success, -1 flow not converged, -2 pressure not converged, -20 matrix
//! step failure, -56 reference pressure lost after a state change, -60
//! special junction states kept changing, a positive number for another
//! failure caught here, or the code a called step left (-3 cancelled, -50
//! steam properties, -5 and below from the leg march).

#include <cstdint>
#include <string>

#include "solver/steady/steady_context.h"

namespace korvi {

struct SolverContext;

//! \p failureNotShown is set true when the solution failed while messages
//! were held back (goal seek passes, system-curve points, optimization);
//! \p statusWord is cleared.
void SolveSteadyState(SolverContext& ctx, SteadyRunMode& runMode, bool& failureNotShown,
                      const std::string& messageSuffix, int32_t timeStep, int16_t& statusWord);

//! No leg is marked "Choke Exceed".
bool NoLegChokeExceeded(const SolverContext& ctx);
//! OutputPressureStag into OldOutputPressureStag for the equation junctions
//! or for all junctions.
void SaveJunctionPressures(SolverContext& ctx, bool equationJunctionsOnly);
//! The exhaustive pressure test between outer passes.
void CheckJunctionPressureChange(SolverContext& ctx, bool& pressureConverged, int32_t newtonCount,
                                 int32_t energyCount, int32_t outerCount, bool refresh, bool equationJunctionsOnly);

//! Failures are reported to the user (not held back) in this run state.
bool IsFailureReportable(const SolverContext& ctx, const SteadyRunMode& runMode);

}  // namespace korvi
