#pragma once
//! \file
//! \brief The doubtful values of a converged solution in the Warnings list:
//! the local iterations that failed beyond the allowed violation factor
//! (pipe marches, junction equations, the compressor speed of a
//! controlling compressor), and every pipe end whose solved state the run
//! held on a limit of the fluid property range.  The counts the run's
//! closing line gives come from the same rules (DoubtfulResultCounts), so
//! the line and the list always agree.

#include <cstdint>
#include <string>
#include <vector>

#include "output/driver/checks/check_env.h"
#include "solver/pipeflow/clamped_pipe_end.h"
#include "solver/pipeflow/local_iterations.h"

namespace korvi {

//! A local-iteration failure of an earlier step of an extended-time run,
//! kept with the time of its step.
struct TimedLocalIterationFailure {
  LocalIterationFailure Failure;
  int32_t Step = 0;
};

//! Keeps the failures the solver holds after extended-time step \p step
//! (the solver empties its list at every step), so that the output can list
//! them with their times.  Called by the run after each step's solution.
void KeepLocalIterationFailuresOfStep(const SolverContext& ctx, int32_t step,
                                      std::vector<TimedLocalIterationFailure>& kept);

//! The allowed violation factor of the solution control (below 1 counts as 1).
float LocalIterationViolationFactor(const SolverContext& ctx);
//! True when a failure counts: no tolerance, or an error beyond the
//! tolerance times \p factor (magnitudes, single precision).
bool LocalIterationFailureCounts(const LocalIterationFailure& failure, float factor);

//! One WARNING line per counting failure (level 3), in list order.  With
//! \p steps (an extended-time run that kept the failures of every step,
//! the last included) the kept list is listed instead of the solver's, each
//! line followed by the time of its step.
void ReportLocalIterationWarnings(const CheckEnv& env,
                                  const std::vector<TimedLocalIterationFailure>* steps = nullptr);

//! One WARNING line per recorded pipe end held on a property limit, then
//! one per pipe end whose steam state was moved to saturated vapour
//! (level 3).
void AddClampedPipeEndWarnings(const CheckEnv& env);

//! The counts of the run's closing line, by the rules of the lists.
struct DoubtfulResultCounts {
  int32_t LocalIterationFailures = 0;
  int32_t ChokedLegs = 0;
  int32_t ClampedStates = 0;
  int32_t ForcedSteamStates = 0;
};
//! \p steps as for ReportLocalIterationWarnings.
DoubtfulResultCounts CountDoubtfulResults(const SolverContext& ctx,
                                          const std::vector<TimedLocalIterationFailure>* steps = nullptr,
                                          const std::vector<ClampedPipeEnd>* forcedSteam = nullptr);

//! The legs the run counts as choked: status Choked or above with a choked
//! pipe.
bool IsChokedLeg(const SolverContext& ctx, int16_t leg);

}  // namespace korvi
