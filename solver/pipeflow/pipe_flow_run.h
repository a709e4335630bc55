#pragma once
//! \class korvi::PipeFlowRun
//! \brief The pipe flow objects of one run, built from its SolverContext
//! after the set-up: the property evaluator of the run's fluid (species 1 of
//! the species tables, the system's equation of state and the property
//! range), the pipe flow solver with the solution control's march settings,
//! the solver values of the pipes and the leg routines over the run's legs.
//! A run (or a test) owns one; the junction flow models are handed in, the
//! defaults being lossless junctions that never choke.

#include <memory>
#include <vector>

#include "common/containers/one_based.h"
#include "solver/pipeflow/clamped_pipe_end.h"
#include "solver/pipeflow/fluid_properties.h"
#include "solver/pipeflow/friction.h"
#include "solver/pipeflow/leg_march.h"
#include "solver/pipeflow/leg_pressures.h"
#include "solver/pipeflow/pipe_flow.h"
#include "solver/pipeflow/solver_pipe.h"
#include "solver/steady/leg_physics.h"

namespace korvi {

struct SolverContext;

//! The fluid of a run from the context's species 1 and system data.
FluidPropertySettings FluidPropertySettingsFromContext(const SolverContext& ctx);
//! The property range of the solution control (solver units).
FluidPropertyLimits FluidPropertyLimitsFromContext(const SolverContext& ctx);
FrictionSettings FrictionSettingsFromContext(const SolverContext& ctx);
//! Method, Mach step, section length, local-iteration limit, gravity (a
//! rotating system's acceleration is left to the hydrostatic routine),
//! monitor and correlation switches.
PipeFlowSettings PipeFlowSettingsFromContext(const SolverContext& ctx);

struct InitializationSteps;

//! The network solution's steps as the model initialization calls them
//! (dependent leg flows, enthalpy mixing, choking check, cancel and
//! elapsed-time display, compressor and discharge updates).
InitializationSteps NetworkSolutionSteps();

class PipeFlowRun : public LegMarchService {
 public:
  //! \p junctions may be null (lossless junctions).
  explicit PipeFlowRun(SolverContext& ctx, LegJunctionModel* junctions = nullptr);
  PipeFlowRun(const PipeFlowRun&) = delete;
  PipeFlowRun& operator=(const PipeFlowRun&) = delete;

  FluidPropertyEvaluator& Fluid() { return *fluid_; }
  PipeFlowSolver& Flow() { return *flow_; }
  OneBased<SolverPipe>& Pipes() { return pipes_; }
  LegPressureSolver& Legs() { return *legs_; }
  //! The solver values of the pipes again (after the model changed).
  void RefreshPipes();

  // ------------------------------------------------------------ the network solution's view
  LegMarchOutcome MarchLeg(SolverContext& ctx, int16_t leg, double flow, float machLimit, bool store) override;
  void CalcLegEndPressures(SolverContext& ctx, int16_t leg, int16_t mode, int16_t targetJct) override;
  //! The leg routines' flow for the end pressures: a static-pressure
  //! boundary downstream first takes the stagnation pressure of the pipe's
  //! present flow, a controlling compressor or pressure-reducing valve
  //! upstream drives from the pressure at its pipe.
  double CalcLegFlowFromPressures(SolverContext& ctx, int16_t leg) override;
  //! The choked-leg iteration after \p chokedPipe; the next choked pipe.
  int16_t ResolveInternalLegChoke(SolverContext& ctx, double flow, int16_t leg, int16_t chokedPipe) override;
  //! A one-pipe leg between the stagnation pressures of its end junctions
  //! by the lumped method in use, signed in the leg's direction.
  double CalcLumpedLegFlow(SolverContext& ctx, int16_t leg, int16_t upJct, int16_t downJct, bool& choked) override;
  void ResetLegChokeStatus(SolverContext& ctx, int16_t leg, int16_t chokedPipe, int16_t secondPipe) override;
  bool SetPipeEndAtRest(SolverContext& ctx, int16_t pipe, int16_t end, double p0, double t0, double h0) override;
  double PipeHydrostaticChange(SolverContext& ctx, int16_t pipe) override;
  double CalcEnthalpy(SolverContext& ctx, double t, double p, int16_t object) override;
  double CalcTemperatureFromEnthalpy(SolverContext& ctx, double h, double p, int16_t object) override;
  double ClampTemperatureToFluidRange(SolverContext& ctx, double t) override;
  void FillLumpedPipeSectionResults(SolverContext& ctx) override;
  void ReverseSectionDataOfBackflowPipes(SolverContext& ctx) override;
  //! The materials' and insulations' conductivity data rebuilt, the
  //! junction and pipe losses refreshed by the junction models in use, and
  //! the pipes' loss factors taken into their solver values.
  void RefreshLossesAndThermalProperties(SolverContext& ctx) override;

 private:
  SolverContext& ctx_;
  LegJunctionModel lossless_;
  std::unique_ptr<FluidPropertyEvaluator> fluid_;
  std::unique_ptr<PipeFlowSolver> flow_;
  OneBased<SolverPipe> pipes_;
  std::unique_ptr<LegPressureSolver> legs_;
};

}  // namespace korvi
