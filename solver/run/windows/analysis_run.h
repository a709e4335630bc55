#pragma once
//! \file
//! \brief The Analysis Run command: prepares the model, shows the run window
//! (IterateForm) modally, whose first activation starts the run, and after
//! the window closes decides whether the results stay, which window shows
//! them and what is printed or filed.
//!
//! Everything the command needs from the rest of the program comes through
//! AnalysisRunEnv: the run state shared with the run driver, the settings,
//! and small callables for the steps other parts of the program own (the
//! run driver itself, clearing results, building the output, the Save As
//! dialog ...).  A missing callable skips its step, so tests give only what
//! they look at; a batch run and the interactive command share this code.

#include <cstdint>
#include <functional>
#include <string>

#include "solver/run/run_state.h"
#include "solver/run/solution_control_settings.h"
#include "solver/run/windows/solution_control_summary.h"

namespace korvi {

struct AppContext;
struct Services;
class RunProgressSink;
class IterateForm;
struct SolutionControlWindowEnv;

//! Output preference values of the current model.
struct RunOutputPreferences {
  int16_t OutputToPrinter = 0;
  int16_t OutputToFile = 0;
};

//! The steps of other parts of the program the run command calls.
struct AnalysisRunHooks {
  //! The run driver: mode 1 starts a run, 0 resumes it after a pause.  It
  //! reports through \p window and leaves its outcome in the env's
  //! SolverErrorCode and Run (OutputAvailable).
  std::function<void(RunProgressSink& window, int16_t mode)> RunSolver;
  //! The model uses Chempak fluids.
  std::function<bool()> HasChempakFluids;
  //! Checks the Chempak data; true when it can be used.  \p installed gets
  //! the installed version ("0" or empty when no data was found).
  std::function<bool(std::string& installed)> CheckChempakData;
  std::string RequiredChempakVersion;
  //! The Save As dialog; false when the user cancelled.
  std::function<bool()> SaveModelFileAs;
  //! Clears the workspace's undo and redo and updates the edit menus.
  std::function<void()> ClearUndo;
  //! Clears the results: \p first and \p second are the first two options.
  std::function<void(bool first, bool second)> ClearResults;
  //! Closes the pipe loss window, cleans deleted tags and unused goal seek tags.
  std::function<void()> CleanUpBeforeRun;
  //! Fills the Output window (steady result or time step 0).  May throw.
  std::function<void()> BuildOutput;
  //! Shows the Visual Report with content, focused, as primary window.  May throw.
  std::function<void()> ShowVisualReport;
  //! Gives the Output window the focus and arranges its grids as primary window.
  std::function<void(int16_t resultsWindowRequested)> ShowResultsWindow;
  //! Writes the Output window as text to \p path ("," separated, quoted text).
  std::function<bool(const std::string& path)> ExportOutputText;
  //! The output step after an interactive run with results (SendOutputAfterRun).
  std::function<void()> SendOutputAfterRun;
  //! The output step after a batch run with results (SendBatchOutputAfterRun).
  std::function<void()> SendBatchOutputAfterRun;
  //! The iteration history window, modal over the run window.
  std::function<void()> ShowHistory;
  //! The optimizer settings without the raw parameter arrays.
  std::function<void()> ShowOptimizationParameters;
  //! The optimization method is genetic and a best cost exists.
  std::function<bool()> GeneticOptimumAvailable;
  //! Puts the settings into the solver's working values (may set an error
  //! code) and returns the inputs of the summary.
  std::function<SolutionSummaryInputs()> SetupSolutionControl;
  //! The calculator (Ctrl+K).
  std::function<void()> OpenCalculator;
  //! Lets pending window events run once (the GUI's event loop).  The run
  //! window calls it at most every 50 to 100 ms while the run yields.
  std::function<void()> ProcessEvents;
  //! While a run is paused: waits for the next window event and runs it
  //! (default: ProcessEvents).
  std::function<void()> WaitForEvents;
  //! Text of the current date and time ("General Date").
  std::function<std::string()> Now;
};

//! The program-wide values the run command and its window share.
struct AnalysisRunEnv {
  AppContext* App = nullptr;
  Services* Ui = nullptr;
  SolutionControlSettings* SolutionControl = nullptr;
  SolverRunState* Run = nullptr;
  int16_t* SolverErrorCode = nullptr;
  RunOutputPreferences* OutputPrefs = nullptr;
  //! The Solution Control window's services (for the paused run's button).
  SolutionControlWindowEnv* SolutionWindow = nullptr;
  AnalysisRunHooks Hooks;

  //! The model's file name ("Untitled" for a new model).
  std::string ModelFileName = "Untitled";
  //! Folder the batch text export goes to (the working folder).
  std::string CurrentFolder;
  //! How the user left the run window: 1 View Output, 5 View Visual Report.
  int16_t ResultsWindowRequested = 0;
  bool StopGeneticAfterGeneration = false;
  bool BatchTextExport = false;
  std::string RunDateText;
  int16_t SavedPipeMethod = 0;
  bool RunErrorTrapping = true;
  //! Run the history window's data in the driver.
  bool IterationHistoryAllocated = false;
  int16_t OptimizationLevel = 0;
  bool GoalSeekOn = false;
  //! The last summary inputs (for a refresh after Solution Control).
  SolutionSummaryInputs SummaryInputs;
  //! Set by the test or the GUI: the window object of the run in progress.
  IterateForm* Window = nullptr;
};

//! Result of StartAnalysisRun.
enum class AnalysisRunOutcome { NotStarted, Cancelled, NoResults, Results };

//! The Analysis Run command.
AnalysisRunOutcome StartAnalysisRun(AnalysisRunEnv& env);

//! "UNTITLED" after trimming and upper-casing: the model was never saved.
bool IsUntitledModelName(const std::string& name);

//! Text of the Chempak problem message; empty \p installed (or "0") means
//! no data was found.
std::string ChempakProblemText(const std::string& appTitle, const std::string& required, const std::string& installed);

//! Batch text export name: the model name's base + ".TXT" in \p folder.
std::string BatchTextExportPath(const std::string& folder, const std::string& modelFileName);

}  // namespace korvi
