#pragma once
//! \file
//! \brief The output side of a run on the open model: the output getters
//! over the run's pipe flow and junction models (with the output parameter
//! catalogues they read), the results file's model over those getters, and
//! the Output window filled through the output driver.  Kept apart from the
//! scenario records so that the output's own types stay in their own
//! translation unit.

#include <memory>

namespace korvi {

struct SolverContext;
class PipeFlowRun;
struct RunJunctionModels;
struct ReferenceDensities;
struct ResultsFileSettings;
class CTransientOutput;
class CScenarioManager;
struct OutputSettingsRecord;
class SolverOutputContexts;
class OutputForm;
struct OutputDriverState;

class RunOutputs {
 public:
  //! Built after the run's set-up; \p file (may be null) takes the results
  //! model over these getters, and the run's totals read them.
  RunOutputs(SolverContext& ctx, PipeFlowRun& flow, RunJunctionModels& junctions, ReferenceDensities* densities,
             const ResultsFileSettings& settings, CTransientOutput* file);
  ~RunOutputs();
  RunOutputs(const RunOutputs&) = delete;
  RunOutputs& operator=(const RunOutputs&) = delete;

  SolverOutputContexts& Contexts();
  //! After a solution and before results are stored or shown.
  void Refresh();
  //! Fills \p form through the output driver (\p state kept between
  //! builds) with every table and check of the output; \p settings are
  //! the current scenario's output settings, \p file the active
  //! scenario's results file (each may be null).
  void BuildOutputWindow(OutputForm& form, OutputDriverState& state, CScenarioManager& scenarios,
                         const OutputSettingsRecord* settings, CTransientOutput* file);

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
  CTransientOutput* file_ = nullptr;
};

}  // namespace korvi
