#pragma once
//! \file
//! \brief The Output window's build wired to one run: every step the output
//! driver calls is given its real builder (the pipe tables, the junction
//! tables with their transient data, the four junction summaries, the
//! Junction Deltas table, the General section with its header, the result
//! checks and the Solution Balance Summary), read from the run's context,
//! its output getters, the scenario tree and the output settings.  Goal
//! seek, optimization, cost, the Visual Report and the main window's menus
//! and tools stay empty until those parts exist.
//!
//! Also here: the run's count of doubtful results, bound to the same rules
//! as the Warnings list, so that the run's closing line and the list agree.

#include <string>
#include <vector>

namespace korvi {

struct SolverContext;
class SolverOutputContexts;
class OutputForm;
class CScenarioManager;
class CTransientOutput;
struct OutputDriverInputs;
struct OutputDriverState;
struct OutputSettingsRecord;
struct RunServices;
struct TimedLocalIterationFailure;
struct ClampedPipeEnd;
struct OutputSelectionLists;
struct PropertyLinesData;

//! What the Output window of one run is built from.  Every pointer must
//! outlive the build; null ones leave what they feed empty.
struct OutputAssembly {
  SolverContext* Solver = nullptr;
  //! The run's output getters (pipe and junction contexts).
  SolverOutputContexts* Contexts = nullptr;
  OutputForm* Form = nullptr;
  //! What the driver keeps between builds (the shown scenarios, their
  //! colours, the index lists the tables read).
  OutputDriverState* State = nullptr;
  //! The scenario tree (current scenario, multi-scenario list, archiving,
  //! results file names).
  CScenarioManager* Scenarios = nullptr;
  //! The output settings of the current scenario (column lists, General
  //! section flags, number format, title, junction deltas); null: the
  //! defaults of a new model.
  const OutputSettingsRecord* Settings = nullptr;
  //! The extended-time column lists of the output preferences; null: the
  //! steady tables' lists (the over-time catalogues share their ids).
  const OutputSelectionLists* TransientLists = nullptr;
  //! The model's fluid and system properties for the General section's
  //! fluid block (the model's records); null: the block's defaults.
  const PropertyLinesData* Fluid = nullptr;
  //! The active scenario's results file; may be null.
  CTransientOutput* ActiveResultsFile = nullptr;
  //! The model file's name for the General section's header.
  std::string ModelFileName;
  //! Local-iteration failures kept from every step of an extended-time run
  //! (null: the solver's own list).
  const std::vector<TimedLocalIterationFailure>* StepFailures = nullptr;
  //! Pipe ends whose steam state was moved to saturated vapour (may be null).
  const std::vector<ClampedPipeEnd>* ForcedSteamStates = nullptr;
  bool ErrorTrappingOn = true;
};

//! Fills every input and step of \p in the output driver calls from \p a.
//! The working objects the steps read (table inputs, the scenario list, the
//! active file's reader, the check services) are owned by the steps, so
//! they live as long as \p in.  Left empty: goal seek and control tables
//! (none exist), the cost report, the optimization and constraint tables,
//! the Visual Report and the menu, tool and window hooks of the main window.
void FillOutputDriverInputs(OutputDriverInputs& in, const OutputAssembly& a);

//! The same for a run's Output window from its usual parts: the run's
//! context and getters, the window, the driver's state, the scenario tree,
//! the current scenario's output settings and its results file (each of
//! the last three may be null).
void FillOutputDriverInputs(OutputDriverInputs& in, SolverContext& solver, SolverOutputContexts& contexts,
                            OutputForm& form, OutputDriverState& state, CScenarioManager* scenarios,
                            const OutputSettingsRecord* settings, CTransientOutput* activeResultsFile);

//! Binds the run's count of doubtful results (local-iteration failures,
//! choked legs, forced steam states) to the rules the Warnings list uses.
//! \p stepFailures and \p forcedSteam as in OutputAssembly; they must
//! outlive \p services' binding.
void BindDoubtfulResultCounts(RunServices& services,
                              const std::vector<TimedLocalIterationFailure>* stepFailures = nullptr,
                              const std::vector<ClampedPipeEnd>* forcedSteam = nullptr);

}  // namespace korvi
