#pragma once
//! \file
//! \brief Keeping results consistent: clearing every result of the current
//! model state after an edit (with the user's confirmation), restoring a
//! scenario's archived results after a switch.

namespace korvi {

struct SolverContext;

//! Options of ClearResults.
struct ClearResultsOptions {
  //! Clear even when no results are known; no workspace redraw of the state
  //! reset; archive clearing limited to the current scenario.
  bool Force = false;
  //! Also clear the scenario archive and delete its results file.
  bool ClearArchives = false;
  //! Ask the user first.
  bool AskFirst = false;
  //! Model status of every object again and a workspace redraw at the end.
  bool Redraw = false;
};

//! Throws the results of the current model state away.  Returns true when
//! the user declined the confirmation: then nothing at all was changed and
//! the caller abandons its edit.
bool ClearResults(SolverContext& ctx, const ClearResultsOptions& options);

//! Asks before results are cleared; true when the user cancelled.
bool ConfirmClearResults(SolverContext& ctx, bool force);

//! Rebuilds the current scenario's results from its archive.
void RestoreScenarioResults(SolverContext& ctx);

//! Copies the current results into the initial guesses of every pipe
//! (flow, in the preferred mass or volumetric flow unit) and junction
//! (pressure and temperature, in the preferred units).  Not \p silent and an
//! optimization run: nothing (an optimization's sizes are offered apart).
//! Not \p silent: the model has an unsaved change (\p modelSaved false).
void TransferResultsToInitialGuesses(SolverContext& ctx, bool silent, bool& modelSaved);

//! The confirmation text and the check box caption.
inline constexpr const char* kConfirmClearMessage =
    "This action will clear all output and optimization results and delete the output file for the current "
    "scenario and its children. Do you want to continue the action?";
inline constexpr const char* kConfirmClearRemember = "Always Clear the Results Without Asking In the Future";

}  // namespace korvi
