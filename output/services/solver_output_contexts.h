#pragma once
//! \file
//! The output getters wired to one run: the solver-backed pipe and junction
//! services and the pipe and junction output contexts over the run's
//! context (pipes, junctions, units, fluid method, species, gravity, the
//! Nusselt switch), ready for the getters, the results file and the output
//! driver.  The shown scenarios default to the current scenario alone with
//! no results file; the output driver points Pipe.Rows at its own set.

#include <cstdint>

#include "output/junctions/junction_output_context.h"
#include "output/pipes/optimization_view.h"
#include "output/pipes/pipe_output_context.h"
#include "output/rows/ms_output.h"
#include "output/rows/results_reader.h"
#include "output/services/solver_junction_result_services.h"
#include "output/services/solver_pipe_result_services.h"

namespace korvi {

struct SolverContext;
struct ReferenceDensities;
class PipeFlowRun;
struct RunJunctionModels;
class OutputCatalogues;
struct RunServices;

class SolverOutputContexts {
 public:
  //! \p catalogues the program's output catalogues; \p densities the
  //! model's reference densities (null: none).
  SolverOutputContexts(SolverContext& ctx, PipeFlowRun& flow, RunJunctionModels& junctions,
                       OutputCatalogues& catalogues, ReferenceDensities* densities = nullptr);
  SolverOutputContexts(const SolverOutputContexts&) = delete;
  SolverOutputContexts& operator=(const SolverOutputContexts&) = delete;

  //! After each solution and before each output build: the run's switches
  //! and species again, the output's own junction pressure changes at the
  //! pipe ends and enthalpy changes at the pipe inlets.
  void Refresh();
  //! The run refreshes the output's own values after each solution, before
  //! its results are stored (RunServices::CalcUpstreamJunctionEnthalpyChanges).
  void BindRunSteps(RunServices& services);

  SolverPipeResultServices PipeServices;
  SolverJunctionResultServices JunctionServices;
  //! The current scenario alone, no results file (the default row frame).
  OutputScenarioSet Scenarios;
  OutputRowMaps Maps;
  NoOptimization Optimization;
  NoCostModel Cost;
  PipeOutputContext Pipe;
  JunctionOutputContext Junction;

 private:
  SolverContext& ctx_;
};

}  // namespace korvi
