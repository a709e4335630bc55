#pragma once
//! \file
//! \brief RunSolver: one analysis run, from the pre-run checks and the
//! network preparation through the steady solution or the extended-time
//! steps (events, totals, results file) to the final status.  It reports
//! through the run window sink (SolverContext::Progress) and the message
//! service; it needs no window of its own.

#include <cstdint>
#include <string>

#include "common/containers/one_based.h"

namespace korvi {

struct SolverContext;

//! Run modes.
namespace RunMode {
inline constexpr int16_t Resume = 0;      //!< continue after a pause
inline constexpr int16_t Start = 1;       //!< start a run
inline constexpr int16_t SetupOnly = 2;   //!< prepare the network and transfer leg results
inline constexpr int16_t SystemCurve = 3; //!< one silent steady solution
}  // namespace RunMode

//! Runs the analysis.  \p errorFlag (mode 3) becomes -1 on failure; \p text
//! is the caller's description of a system-curve point (mode 3) and is
//! emptied in the other modes.  The outcome is in ctx.SolverErrorCode and
//! ctx.Run (OutputAvailable, RunState, RunElapsedSeconds).
void RunSolver(SolverContext& ctx, int16_t mode, int16_t& errorFlag, std::string& text);

//! Progress of an extended-time run: \p step of TotalSteps in percent
//! (limited to 100); nothing for a negative step.
void UpdateTransientProgress(SolverContext& ctx, int32_t step);

//! Pipe and junction indexes in the order of their numbers.
struct NumberSortedIndexLists {
  OneBased<int16_t> PipeIndexByNumber;
  OneBased<int16_t> JunctionIndexByNumber;
};
//! The index lists that cost and model diagnostics take, so that their
//! messages list objects in number order.
NumberSortedIndexLists BuildNumberSortedIndexLists(const SolverContext& ctx);

//! Every junction and pipe keeps its latest results in its save slots.
void SaveLastGoodSolution(SolverContext& ctx);
//! The saved results come back; each leg's flow takes the sign of its first
//! pipe times that pipe's flow.
void RestoreLastGoodSolution(SolverContext& ctx);

}  // namespace korvi
