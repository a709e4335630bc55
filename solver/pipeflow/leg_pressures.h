#pragma once
//! \file
//! \brief The leg-level operations of the network solution on the run's legs
//! (SolverContext::Legs): the leg march from the upstream end junction's
//! stagnation state through every pipe and pass-through junction to the
//! downstream end; the end pressures and resistance of a leg for its flow,
//! with the choked-leg iteration of the upstream pressure; the choke marks
//! of a leg's pipes; a new leg flow from the end pressures; and the pressure
//! rise of the compressors inside a leg.
//!
//! `LegPressureSolver` works in place on the model's pipes and junctions:
//! the march writes both end states of every pipe it solves (CPipe Output*
//! values) and the stagnation state of the junctions it passes; the leg's
//! RLeg, ChokeStatus, LegDP_Hydro and AddedTYPressureInLeg are written on the
//! leg.  Failures go to SolverContext::SolverErrorCode.

#include <cstdint>
#include <functional>

#include "common/containers/one_based.h"
#include "solver/pipeflow/leg_march.h"
#include "solver/pipeflow/pipe_flow.h"
#include "solver/pipeflow/solver_pipe.h"

namespace korvi {

struct SolverContext;

//! Leg choke states written by the leg routines.
namespace LegChoke {
inline constexpr int32_t NotChoked = 0;
inline constexpr int32_t Choked = 2;
//! The single march of a leg choked or delivered no positive pressure.
inline constexpr int32_t ChokeExceed = 4;
}  // namespace LegChoke

class LegPressureSolver {
 public:
  //! \p pipes holds the solver values of pipes 1..PipeCount (its flows and
  //! gas constants are refreshed from the model pipes by the march);
  //! \p junctions the junction flow models (losses, compressors, heat
  //! exchangers, junction chokes).
  LegPressureSolver(SolverContext& ctx, PipeFlowSolver& flow, OneBased<SolverPipe>& pipes,
                    LegJunctionModel& junctions)
      : ctx_(ctx), flow_(flow), pipes_(pipes), jm_(junctions) {}

  //! Lets the run window work during the choked-leg iteration; returns true
  //! (and the caller sets the cancel code) when the run was cancelled.
  //! Unset: never cancelled.
  std::function<bool()> CheckForCancelOrPause;

  //! March leg \p legIndex (0: the scratch leg) for \p legFlow (lbm/s,
  //! positive from FirstJctIndex to LastJctIndex).  \p pressureOut receives
  //! the stagnation pressure reaching the downstream end junction, the choke
  //! pressure, or -1; \p choked is true when the march stopped at a choke,
  //! at a junction pressure below the minimum or at a non-positive
  //! pressure.  \p startPipe: 0 march the whole leg; p > 0 start after pipe
  //! p; -p march only pipe p from the inlet state stored on it.  On return
  //! it names the pipe where the march stopped (unchanged when it ran to the
  //! end).  \p machLimit is the Mach number at which a pipe counts as
  //! choked (0.99).
  void MarchLeg(int16_t legIndex, double legFlow, double& pressureOut, bool& choked, int16_t& startPipe,
                float machLimit);

  //! The end pressures and resistance RLeg of a leg for its FlowLeg.  Mode
  //! 0 with an end junction of the leg: iterated march when \p jctIndex is
  //! the upstream end, single march when it is the downstream end; mode 1
  //! always the iterated march; mode 2 (junction 0) the single march from
  //! the first junction.  Legs of type Var and Closed are left alone.
  void CalcLegEndPressures(int16_t legIndex, int16_t mode, int16_t jctIndex);

  //! The choked-leg iteration: the upstream stagnation pressure at which
  //! the march arrives at the downstream junction's pressure.
  //! \p restartPipe in: 0, or the pipe after which the rest of the leg is to
  //! be solved; out: 0 when the leg is solved to its end, else the choked
  //! pipe after which the caller solves again.
  void IterateLegInletPressure(double legFlow, int16_t legIndex, int16_t& restartPipe);

  //! Choke marks (CPipe::ChokeStatus) of the leg's pipes in flow order:
  //! from \p fromPipe to \p toPipe 0 (the ends 2 when given), after it 0;
  //! pipes before \p fromPipe untouched.  0 or less means the first / last
  //! position.
  void ResetLegChokeStatus(int16_t legIndex, int16_t fromPipe, int16_t toPipe);

  //! The stagnation pressure of a pressure-sustaining valve or
  //! suction-controlling compressor whose set pressure is static.
  void SetControlledInletStagnationPressure(int16_t jctIndex, int16_t pipeIndex, int16_t pipeEnd);

  //! A new leg flow from the present end pressures, RLeg, dPAddLeg and
  //! RLegChoke (choked legs: the upstream pressure over RLegChoke, signed
  //! by the leg's flow); a negative flow of a leg without back flow becomes
  //! SmallFlow.
  void CalcLegFlowFromPressures(int16_t legIndex, double& newFlow);

  //! Sum of the pressure rises (psi) of the leg's uncontrolled compressors
  //! at \p flow (a zero flow counts as positive).
  double SumLegCompressorPressureRise(int16_t legIndex, double flow);

  // ------------------------------------------------------------ pipe end states
  //! The stagnation temperature of a pipe end from its static temperature
  //! \p t, pressure \p p and Mach number (improved form when the settings
  //! ask for it; \p t0Estimate below 0 takes the ideal value); clamped.
  double StagnationTemperatureFromStatic(int16_t pipeIndex, double t, double p, double mach, double gamma,
                                         double t0Estimate);
  //! The stagnation pressure of a pipe end from its static pressure, Mach
  //! number and temperatures; clamped.
  double StagnationPressureFromStatic(int16_t pipeIndex, double p, double mach, double gamma, double t0, double ts);
  //! The stagnation pressure, temperature and enthalpy of an Assigned
  //! Pressure whose pressure is static, from its pipe end's state for the
  //! leg's flow; unchanged when the end is at its choke limit.  Returns the
  //! solver error code.
  int16_t UpdateStaticPressureJunctionState(int16_t jctIndex, int16_t legIndex);

  //! The change of pressure (psi) from the pipe's end 1 to its end 2 by its
  //! rise: minus the mean density of its two ends times the rise times the
  //! acceleration (gravity, or rotation at the pipe's middle radius); 0 for
  //! a horizontal pipe.
  double CalcPipeHydrostaticPressureChange(int16_t pipeIndex);

  //! The saturation temperature (deg R) at station \p station (1 the
  //! inlet, else the outlet) of a pipe: steam at the static pressure there;
  //! with Chempak the highest of its species (\p species 0: all) at their
  //! partial pressures, \p partialPressure the last one evaluated.  "N/A"
  //! (undefined kind 3) on a closed leg and for other property methods, "No
  //! Solution" (kind 4) when steam gives none.
  double CalcSaturationTemperature(int16_t pipeIndex, int16_t species, int16_t station, double& partialPressure);

  // ------------------------------------------------------------ pipe inlet states
  //! Inlet Mach number and static state for (P0, T0) given; H0 computed.
  void IteratePipeInletMachFromStagnation(int16_t pipeIndex, double massFlow, PipeEndState& s);
  //! The same for (P0, H0) given; T0 computed.
  void IteratePipeInletMachNumber(int16_t pipeIndex, double massFlow, PipeEndState& s);
  //! Static pressure and Mach number for P0 and the static temperature Ts
  //! given (isothermal inlets); T0 and H0 computed.
  void IteratePipeInletStaticPressure(int16_t pipeIndex, double massFlow, PipeEndState& s);
  //! The inlet state of an isothermal pipe at its ambient temperature for
  //! P0 and a flow: Ts and T0 start at the ambient temperature; \p cp the
  //! specific heat of the state found.
  void IterateIsothermalPipeInletState(int16_t pipeIndex, double massFlow, PipeEndState& s, float& cp);
  //! The stagnation state of a static state (Ps, Ts) and a flow (a Mach
  //! number above 1 taken as 0.999, the enthalpy of the full velocity).
  void StagnationStateFromStaticFlow(int16_t pipeIndex, double massFlow, PipeEndState& s);
  //! The pipe end's Mach number, stagnation and static state for its static
  //! pressure Ps, stagnation enthalpy H0 and a flow.
  void IterateJunctionPipeMachNumber(int16_t pipeIndex, double massFlow, PipeEndState& s);
  //! The static pressure of a stagnation pressure (inverse of
  //! StagnationPressureFromStatic).
  double StagnationToStaticPressure(int16_t pipeIndex, double p0, double mach, double gamma, double t0, double ts) {
    return StaticPressureFromStagnation(pipeIndex, p0, mach, gamma, t0, ts);
  }

  // ------------------------------------------------------------ stagnation and static states
  // The ideal relations with X = 1 + (g - 1)/2 M^2, or, when the settings
  // ask for the improved form and the pipe index is positive, X' with the
  // ratio of specific heats of the fluid at the evaluation state; results
  // clamped to the property range.  A pipe index of -1 is the ideal form.

  //! Static pressure and temperature of a stagnation state; \p tEstimate
  //! (negative for none) the static temperature estimate.
  void StagnationToStaticState(int16_t pipeIndex, double p0, double t0, double mach, double gamma, double& p,
                               double& t, double tEstimate = -1.0);
  //! Stagnation pressure and temperature of a static state.
  void StaticToStagnationState(int16_t pipeIndex, double p, double t, double mach, double gamma, double& p0,
                               double& t0, double t0Estimate = -1.0);
  //! The static pressure of \p p0; the temperatures (0 for none) set the
  //! evaluation state of the improved form.
  double StaticPressureFromStagnation(int16_t pipeIndex, double p0, double mach, double gamma, double t1, double t2);
  double StaticTemperatureFromStagnation(int16_t pipeIndex, double t0, double p, double mach, double gamma,
                                         double tEstimate = -1.0);
  //! Density (lbm/ft3) at end 1 or 2 of a pipe from its results, or the
  //! mean of both for 0.
  double CalcPipeDensityFromState(int16_t pipeIndex, int16_t end);
  //! Velocity (ft/s, signed like the flow) at an end, or the mean for an
  //! end below 1.
  double GetPipeVelocity(int16_t pipeIndex, int16_t end);
  //! Density from a flow (below -1.2158e19: the pipe's own) and the end's
  //! velocity, else from the state.
  double GetPipeDensity(int16_t pipeIndex, int16_t end, double flow);
  //! The flow area (ft2) at which \p massFlow from (P0, T0) reaches Mach 1,
  //! with Z at the sonic state from the equation of state.
  double CalcCriticalFlowArea(int16_t pipeIndex, double massFlow, double t0, double p0, double zEstimate, double gamma,
                              double r);

  SolverContext& Context() { return ctx_; }
  PipeFlowSolver& Flow() { return flow_; }
  OneBased<SolverPipe>& Pipes() { return pipes_; }
  LegJunctionModel& Junctions() { return jm_; }

 private:
  SolverPipe& SPipe(int16_t pipeIndex);
  //! Fluid at (T, P): Z and gamma into \p s, the sonic velocity out; false
  //! when the evaluation failed.
  bool Evaluate(const SolverPipe& sp, double t, double p, PipeEndState& s, double& sonic);
  double MachOfFlow(const SolverPipe& sp, double m, double p0, double t0, const PipeEndState& s);
  //! The monitor step of a local iteration; true when it stops it.
  bool MonitorStep(int16_t pipeIndex, const char* what, int16_t code, double err, int16_t& counter, double& best);
  //! The end of an iteration: the limit report when the iterated value
  //! moved, else the entry state put back where the new one agrees.
  void FinishIteration(int16_t pipeIndex, const PipeEndState& entry, PipeEndState& s, double value, double entryValue,
                       int32_t passes, double err, const char* what, int16_t code, char iterated);
  double EnthalpyOf(const PipeEndState& s, double r);
  bool UseImprovedForm(int16_t pipeIndex) const;
  //! X' of the improved form at (T, P), or X when the fluid gives no ratio.
  double ImprovedRatio(int16_t pipeIndex, double t, double p, double mach, double gamma);
  //! The loss (psi) of junction \p jct for \p pipe at the flow; K times the
  //! dynamic pressure of the reference pipe end.
  float JunctionLossDP(int16_t jct, int16_t pipe, double legFlow, int16_t pipeSign);
  void WriteEnd(int16_t pipeIndex, int16_t end, const PipeEndState& s, double r);
  PipeEndState ReadEnd(int16_t pipeIndex, int16_t end) const;

  SolverContext& ctx_;
  PipeFlowSolver& flow_;
  OneBased<SolverPipe>& pipes_;
  LegJunctionModel& jm_;
};

//! True when junction \p jctIndex holds a stagnation pressure: every type
//! but an Assigned Flow and an Assigned Pressure whose pressure is static.
bool IsStagnationPressureJunction(const SolverContext& ctx, int16_t jctIndex);
//! 1 when the junction is the pipe's upstream junction, else 2 when it is
//! its downstream junction, else 0.
int16_t GetPipeEndAtJunction(const SolverContext& ctx, int16_t pipeIndex, int16_t jctIndex);

//! The solver values of pipes 1..PipeCount from the model pipes (their
//! fittings loss from SolverContext::PipeLossK, gas constant from the pipe's
//! end 1, stored flow); \p pipes is dimensioned to the pipe count.
void BuildSolverPipes(const SolverContext& ctx, OneBased<SolverPipe>& pipes);

}  // namespace korvi
