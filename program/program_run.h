#pragma once
//! \file
//! \brief An analysis run on the open model: the solver context built from
//! the model's pipes, junctions, units and the current scenario's records
//! (solution control, transient control, system properties with the fluids,
//! analysis type), the fluid source over those fluids, the junction answers
//! of network preparation, the run's steps bound to the steady solver and
//! the junction models, the pipe flow of the run built after the set-up,
//! and the scenario's results file.  `ProgramRun::Run` runs the solver; the
//! results then stay in the model's pipes and junctions for the output.
//!
//! One `ProgramRun` serves one run command: a run that was paused and is
//! resumed (mode 0) goes on with the same objects.  Everything here is
//! headless; the run window reaches the run through its progress sink.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "solver/network/network_jct_queries.h"
#include "solver/run/windows/analysis_run.h"
#include "solver/run/windows/batch_run.h"
#include "solver/run/windows/solution_control_form.h"
#include "solver/network/solver_fluids.h"
#include "solver/solver_context.h"

namespace korvi {

class ProgramModel;
class IterationDisplay;
class Progress;
struct AppContext;
class SolverChempakLink;
namespace chempak {
class ChempakEngine;
}
class ProgramModelHost;
class CFluid;
class CTransientOutput;
class RunProgressSink;
class ReferencePressureWindow;
class SelectionWorkspace;
struct SolutionControlRecord;
struct SystemPropertiesRecord;
struct RunJunctionModels;
class PipeFlowRun;
class TransientOutputScenarios;
class RunOutputs;
class OutputForm;
struct OutputDriverState;

// ------------------------------------------------------------------ records

//! The solver's copy of the scenario's solution control record (the same
//! fields; the record keeps the -1/0 automatic relaxation as a flag).
SolutionControlSettings SolutionControlFromRecord(const SolutionControlRecord& record);
//! Back into the record (after the Solution Control window of a paused run
//! changed the run's settings).
void SolutionControlToRecord(const SolutionControlSettings& settings, SolutionControlRecord& record);
//! The system properties a run reads: acceleration, Reynolds transitions,
//! equation of state, specific heat ratio, sonic accuracy, enthalpy model,
//! standard conditions and the fraction basis.
SolverSystemData SolverSystemDataFromRecord(const SystemPropertiesRecord& record);

// ------------------------------------------------------------------ fluids

//! The model's fluids for the solver: each fluid of the system properties
//! rebuilt from its record line, the property method of the system
//! properties, and the fluid range of the first fluid for the temperature
//! clamp.  Steam (method 4) is evaluated by the program's IAPWS-IF97 engine
//! inside the pipe flow; Chempak methods (2 and 3) need the Chempak data.
class ProgramFluidSource : public SolverFluidSource {
 public:
  ProgramFluidSource();
  //! The fluids of \p record (fluids without a name are left out);
  //! \p chempakFolder holds the Chempak data, \p app shows the engine's
  //! messages.
  explicit ProgramFluidSource(const SystemPropertiesRecord& record, std::string chempakFolder = {},
                              const AppContext* app = nullptr);
  ~ProgramFluidSource() override;

  //! Chempak: the molecular weight (code 9) of loaded species \p species.
  float ChempakSpeciesConstant(int16_t code, int16_t species) const override;
  //! Chempak: loads the species of the run from the data folder.
  void InitializeChempakSpecies(const OneBased<int16_t>& ids, int16_t count) override;
  //! The Chempak engine of the run (null before InitializeChempakSpecies).
  chempak::ChempakEngine* Chempak() { return chempak_.get(); }
  const std::string& ChempakFolder() const { return chempakFolder_; }
  //! The Chempak data folder holds its first data file.
  bool ChempakDataPresent() const;

  //! The first fluid's temperature range (when it gives one) limits a
  //! temperature; otherwise it passes through.
  double ClampTemperatureToFluidRange(const SolverContext& ctx, double degR) const override;

  //! Number of fluids that have a name.
  int16_t NamedFluidCount() const { return FluidCount(); }

 private:
  std::vector<std::unique_ptr<CFluid>> owned_;
  std::string chempakFolder_;
  const AppContext* app_ = nullptr;
  int16_t interpolationType_ = 2;
  std::unique_ptr<chempak::ChempakEngine> chempak_;
};

// ------------------------------------------------------------------ junction answers

//! The junction answers of network preparation over the model's junction
//! objects (the base class), with the compressor's pressure rise at zero
//! flow from the run's junction models once they exist.
class ProgramJctQueries : public NetworkJctQueries {
 public:
  double CompressorPressureRiseAtZeroFlow(const CJctCommon& jct) const override;
  //! The run's junction models (null before the set-up built them).
  RunJunctionModels* Models = nullptr;
  const SolverContext* Context = nullptr;
};

// ------------------------------------------------------------------ the run

//! What a run reports to and how it runs.
struct ProgramRunOptions {
  //! The run window; null runs silently.
  RunProgressSink* Progress = nullptr;
  //! The "Reference Pressure Needed" window; null puts its list into a
  //! message (or the batch log) instead.
  ReferencePressureWindow* ReferenceWindow = nullptr;
  SelectionWorkspace* Workspace = nullptr;
  //! The scenario's results file is written (beside the model file).
  bool WriteResultsFile = true;
  //! A batch run: messages go to the batch log, no window waits.
  bool BatchMode = false;
  //! The Chempak data folder; empty: the program's path for "CP0.DTR".
  std::string ChempakFolder;
  //! The run window's iteration panel (counts and out-of-tolerance values);
  //! null shows nothing.
  IterationDisplay* Display = nullptr;
  //! Lines for the batch status list (the reference pressure list in a
  //! batch).  Unset: not listed.
  std::function<void(const std::string&)> AddBatchStatusLine;
  //! The Output window is filled from the results (the run window's View
  //! Output and the automatic output).  Unset: nothing is built.
  std::function<void()> BuildOutput;
};

//! The text that names a model without a fluid; empty when the first fluid
//! of the system properties has a name.
std::string MissingFluidMessage(const SystemPropertiesRecord& record);

//! The text that names the pipes and junctions whose data are not complete
//! (each object's Defined flag refreshed); empty when every object is
//! defined.
std::string UndefinedObjectsMessage(ProgramModel& model);

class ProgramRun {
 public:
  explicit ProgramRun(ProgramModel& model, ProgramRunOptions options = {});
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  //! The run's context (its settings may be changed before Run).
  SolverContext& Context() { return ctx_; }
  const SolverContext& Context() const { return ctx_; }
  ProgramRunOptions& Options() { return options_; }
  //! The fluids the run uses.
  const ProgramFluidSource& Fluids() const { return *fluids_; }
  //! The scenario's results file (null when none is written).
  CTransientOutput* ResultsFile() { return file_.get(); }
  //! The output getters over this run (null before the set-up built the
  //! run's pipe flow and junction models).
  RunOutputs* Outputs() { return outputs_.get(); }
  //! Fills the Output window from the run's results through the output
  //! driver (\p state is kept from one build to the next).  Nothing when
  //! the run has no output getters.
  void BuildOutputWindow(OutputForm& form, OutputDriverState& state);

  //! Runs the solver: mode 1 (RunMode::Start) starts, 0 resumes after a
  //! pause.  A model without a fluid is refused with a message before the
  //! solver starts.  Returns the final SolverErrorCode.
  int16_t Run(int16_t mode = 1);
  //! The run ended with results that can be shown (code 0 and output
  //! available).
  bool Converged() const;
  //! The run's solution control back into the current scenario's record.
  void StoreSolutionControl();

 private:
  void BuildContext();
  void BindServices();
  //! The set-up step of the run: network preparation, then the junction
  //! models and the pipe flow of this run.
  void SetupNetwork(SolverContext& ctx);
  void InitializeNetwork(SolverContext& ctx, bool messages);
  bool CheckReferencePressure(SolverContext& ctx);
  void Message(const std::string& text, int style);

  ProgramModel& model_;
  ProgramRunOptions options_;
  SolverContext ctx_;
  std::unique_ptr<ProgramFluidSource> fluids_;
  ProgramJctQueries queries_;
  std::unique_ptr<RunJunctionModels> junctionModels_;
  std::unique_ptr<PipeFlowRun> pipeFlow_;
  struct SteamParts;
  std::unique_ptr<SteamParts> steam_;
  std::unique_ptr<SolverChempakLink> chempakLink_;
  //! The run window's cancel as the steady solution checks it.
  std::unique_ptr<Progress> runControl_;
  std::unique_ptr<RunOutputs> outputs_;
  std::unique_ptr<TransientOutputScenarios> fileScenarios_;
  std::unique_ptr<CTransientOutput> file_;
};

// ------------------------------------------------------------------ the Analysis Run command

//! What the Analysis Run command on the open model takes from the program
//! around it (the GUI's event loop, dialogs and result windows; a batch's
//! status list).  A missing step is skipped.
struct ModelAnalysisRunSetup {
  Services* Ui = nullptr;
  ReferencePressureWindow* ReferenceWindow = nullptr;
  SelectionWorkspace* Workspace = nullptr;
  bool BatchMode = false;
  std::function<void(const std::string&)> AddBatchStatusLine;
  //! Lets pending window events run (the run window calls it while the run
  //! yields, at most every 50 to 100 ms).
  std::function<void()> ProcessEvents;
  std::function<void()> WaitForEvents;
  //! The Save As dialog of an untitled model; false when cancelled.
  std::function<bool()> SaveModelFileAs;
  //! Fills the Output window from the results.  May throw.  Unset with
  //! OutputWindow and OutputState given: the output driver fills that
  //! window from the run.
  std::function<void()> BuildOutput;
  OutputForm* OutputWindow = nullptr;
  OutputDriverState* OutputState = nullptr;
  //! Shows the result window the user asked for (1 Output, 5 Visual Report).
  std::function<void(int16_t requested)> ShowResultsWindow;
  //! The iteration history window.
  std::function<void()> ShowHistory;
  //! Text of the current date and time.
  std::function<std::string()> Now;
  //! Folder of a batch's text export (the working folder).
  std::string CurrentFolder;
  bool BatchTextExport = false;
};

//! The Analysis Run command over the open model: the run window's env bound
//! to one ProgramRun (the window's first activation runs it, a paused run
//! resumes it), the Solution Control window of a paused run editing the
//! run's settings, which go back to the scenario's record afterwards.
class ModelAnalysisRun {
 public:
  ModelAnalysisRun(ProgramModel& model, ModelAnalysisRunSetup setup);
  ~ModelAnalysisRun();
  ModelAnalysisRun(const ModelAnalysisRun&) = delete;
  ModelAnalysisRun& operator=(const ModelAnalysisRun&) = delete;

  AnalysisRunEnv& Env() { return env_; }
  ProgramRun& Run() { return *run_; }
  //! The command: StartAnalysisRun over the env.
  AnalysisRunOutcome Start();

 private:
  ProgramModel& model_;
  ModelAnalysisRunSetup setup_;
  std::unique_ptr<ProgramRun> run_;
  RunOutputPreferences prefs_;
  SolutionControlWindowEnv solutionWindow_;
  SolutionControlSettings parentSettings_;
  AnalysisRunEnv env_;
  std::unique_ptr<IterationDisplay> display_;
};

// ------------------------------------------------------------------ batch runs

//! What a batch of runs on the program's models takes from around it.
struct ModelBatchSetup {
  //! The desktop services; a null runner (no screen) runs every run window
  //! unattended.
  Services* Ui = nullptr;
  std::function<void()> ProcessEvents;
  std::function<void()> WaitForEvents;
  //! Printing and report files of the Output window (missing: the status
  //! line says the output was not produced).
  RunOutputServices Output;
  //! Writes the Output window as text (an "EXPORT" entry asks for it).
  std::function<bool(const std::string& path)> ExportOutputText;
};

//! A batch of model files opened one after the other into \p host and run
//! through the run command on the open model (BatchRun: nothing waits on a
//! dialog, messages go to "BATCH.LOG" in \p options' LogFolder, windows a
//! run would show become status lines).  A model without pipes or without a
//! fluid is reported as not defined.  Returns the status lines.
std::vector<std::string> RunModelBatch(ProgramModelHost& host, const BatchRunOptions& options,
                                       ModelBatchSetup setup = {});

}  // namespace korvi
