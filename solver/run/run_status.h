#pragma once
//! \file
//! \brief Texts of the solver error codes and the final status of a run in
//! the run window.

#include <cstdint>
#include <string>

namespace korvi {

class RunProgressSink;
struct SolverRunState;

//! Error codes of the run and the solver beyond those of the set-up
//! (SolverError in solver_context.h).
namespace RunError {
inline constexpr int16_t FlowNotConverged = -1;
inline constexpr int16_t PressureNotConverged = -2;
inline constexpr int16_t Cancelled = -3;
inline constexpr int16_t General = -5;
inline constexpr int16_t MatrixInversion = -20;
inline constexpr int16_t CustomFluidReference = -22;
inline constexpr int16_t TransientInconsistent = -27;
inline constexpr int16_t PipeCostsMissing = -30;
inline constexpr int16_t JunctionCostsMissing = -31;
inline constexpr int16_t OptimizationSetup = -32;
inline constexpr int16_t Unarchiving = -34;
inline constexpr int16_t PipeMaterialNotFound = -35;
inline constexpr int16_t GoalSeekSetup = -40;
inline constexpr int16_t TankRepeats = -51;
inline constexpr int16_t ResultsFileWrite = -54;
inline constexpr int16_t NoContinuousFeasible = -105;
inline constexpr int16_t NoDiscreteFeasible = -205;
//! A run-time fault (index out of range) caught at the run boundary.
inline constexpr int16_t SubscriptOutOfRange = 9;
}  // namespace RunError

//! The text of \p code: "" for 0 and -3, the fixed text of a known negative
//! code, "Unknown error." for any other negative code, the run-time fault
//! description for a positive one.
std::string SolverErrorMessage(int16_t code);

//! The description of run-time fault number \p number ("Division by zero"
//! for 11, "Subscript out of range" for 9, ...).
std::string RunTimeErrorDescription(int16_t number);

//! What the final status needs beyond the code and the run state.
struct RunStatusOptions {
  //! KeepIterationHistory is 1: the History button is offered.
  bool KeepIterationHistory = false;
  //! Counts of a converged solution that still holds doubtful values; a
  //! line saying how many and where they are listed follows the closing
  //! line when any is above 0.
  int32_t LocalIterationFailures = 0;
  int32_t ClampedStates = 0;
  int32_t ChokedLegs = 0;
  //! States the steam engine moved to saturated vapour.
  int32_t ForcedSteamStates = 0;
};

//! Final status of a run in the run window: caption, closing lines and
//! buttons by \p code (RunElapsedSeconds is refreshed for code 0).
void ShowRunStatus(int16_t code, SolverRunState& run, RunProgressSink& window, const RunStatusOptions& options = {});
//! The part of ShowRunStatus for a converged run.
void ShowConvergedStatus(SolverRunState& run, RunProgressSink& window, const RunStatusOptions& options = {});

}  // namespace korvi
