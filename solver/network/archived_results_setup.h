#pragma once
//! \file
//! \brief The solver's view of the model without a run: for a scenario whose
//! results are archived (so its output can be shown) and for the printed leg
//! and junction listings.

#include <cstdint>
#include <string>

namespace korvi {

struct SolverContext;

//! What the two sequences need of the scenario tree, the cost model, goal
//! seek and control and the main window.
class ArchivedResultsServices {
 public:
  virtual ~ArchivedResultsServices() = default;
  //! The current scenario has archived data.
  virtual bool CurrentScenarioHasData() const = 0;
  //! Refresh every junction's connections.
  virtual void UpdateAllConnections() {}
  //! 1 when the main window's analysis is steady state.
  virtual int16_t MainWindowAnalysisType() const { return 1; }
  //! The optimization type: above 1 the costs are set up.
  virtual int16_t OptimizationType() const { return 0; }
  virtual void SetPipeCosts() {}
  virtual void SetJunctionCosts() {}
  //! Goal seek and control prepares its solver (only when in use).
  virtual void SetupGoalSeek(const std::string& /*stepText*/) {}
  //! The model is ready to run (main window).
  virtual bool ModelReady() const { return true; }
  //! The starting values of a run (model initialization without progress);
  //! by default with the pipe flow of the context and lossless junctions.
  virtual void InitializeModel(SolverContext& ctx);
};

//! Rebuilds connections, legs, solver input, flow path checks, costs and the
//! equation numbering for an archived scenario.  Returns empty text on
//! success, else the text of the step that failed ("Setting connection
//! data", "Setting up arrays and status", "Setting up model to run",
//! "Checking configuration", "Setting the pipe costs", "Setting the junction
//! costs", "Setting the equations").
std::string PrepareScenarioResultsSetup(SolverContext& ctx, ArchivedResultsServices& services);

//! Builds the legs with their types and flow groups for printing; with the
//! model not ready only the connection indices and the model status.  A
//! failing step is skipped while the run's error trapping is on.
void PrepareModelForPrinting(SolverContext& ctx, ArchivedResultsServices& services);

}  // namespace korvi
