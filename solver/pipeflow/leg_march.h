#pragma once
//! \file
//! \brief The leg march: the gas state along a chain of pipes for a leg flow,
//! from the stagnation state of the upstream end junction, pipe by pipe, with
//! the losses of the pass-through junctions, to the stagnation pressure that
//! reaches the downstream end; and the choked-leg inlet pressure iteration.
//!
//! Junction losses, compressors and heat exchangers belong to the junction
//! flow models; the march reaches them through `LegJunctionModel`, whose
//! defaults are a lossless junction that never chokes.

#include <cstdint>
#include <span>

#include "common/containers/one_based.h"
#include "solver/pipeflow/pipe_flow.h"

namespace korvi {

//! A pipe of a leg in leg order: the pipe and its direction (+1 when its
//! end 1 faces the leg's first junction, -1 when its end 2 does).
struct LegPipe {
  SolverPipe* Pipe = nullptr;
  int16_t Direction = 1;
};

//! The junction flow models as the leg march uses them.
class LegJunctionModel {
 public:
  virtual ~LegJunctionModel() = default;
  //! The pressure loss (psi; negative for a gain) at the junction after leg
  //! position \p position (0: the upstream end junction) for the flow leaving
  //! or reaching \p pipe in state \p state.
  virtual float JunctionLoss(int16_t /*position*/, const SolverPipe& /*pipe*/, double /*massFlow*/,
                             const PipeEndState& /*state*/) {
    return 0.0f;
  }
  //! True when the junction after position \p position chokes the flow.
  virtual bool IsJunctionFlowChoked(int16_t /*position*/, const SolverPipe& /*pipe*/, double /*massFlow*/,
                                    const PipeEndState& /*state*/) {
    return false;
  }

  // The operations by junction and pipe index, as the march of the run's
  // legs (LegPressureSolver) calls them.

  //! The pipe and pipe end whose dynamic pressure the loss of junction
  //! \p jct for \p pipe refers to; by default the pipe itself at its end
  //! at the junction (\p refEnd arrives holding that end).
  virtual void GetJunctionLossReferencePipe(int16_t pipe, int16_t /*jct*/, int16_t& refPipe, int16_t& /*refEnd*/) {
    refPipe = pipe;
  }
  //! The dynamic pressure (psi) at the end of \p pipe at junction \p jct for
  //! \p massFlow; 0 for a zero flow.
  virtual double CalcPipeEndDynamicPressure(int16_t /*jct*/, int16_t /*pipe*/, double /*massFlow*/) { return 0.0; }
  //! The loss factor of junction \p jct for the flow \p signedFlow through
  //! \p pipe (positive in the pipe's drawn direction) times the junction's
  //! design factor; negative only for branches, tees and wyes.
  virtual double JunctionLossByType(int16_t /*jct*/, int16_t /*pipe*/, double /*signedFlow*/) { return 0.0; }
  //! The inlet state of \p pipe after a flow-controlled or suction-pressure
  //! controlling compressor \p jct; the stagnation pressure of \p state is
  //! left as it is (the rise is part of the leg's added pressure).
  virtual void CalcCompressorOutletStateAtInletPressure(int16_t /*jct*/, int16_t /*pipe*/, double /*massFlow*/,
                                                        PipeEndState& /*state*/) {}
  //! The inlet state of \p pipe after any other compressor \p jct: its rise
  //! added, or its discharge control pressure.
  virtual void CalcCompressorOutletState(int16_t /*jct*/, int16_t /*pipe*/, double /*massFlow*/,
                                         PipeEndState& /*state*/) {}
  //! The inlet state of \p pipe after heat exchanger \p jct.
  virtual void CalcHeatExchangerOutletState(int16_t /*jct*/, int16_t /*pipe*/, double /*massFlow*/,
                                            PipeEndState& /*state*/) {}
  //! A heat exchanger thermally linked to another takes that one's flow and
  //! inlet state on its second side.
  virtual void UpdateLinkedHeatExchangerSecondSide(int16_t /*jct*/) {}
  //! True when junction \p jct chokes the flow arriving through \p pipe at
  //! the pipe-end stagnation state \p state.
  virtual bool IsJunctionFlowChokedAt(int16_t /*jct*/, int16_t /*pipe*/, double /*massFlow*/,
                                      const PipeEndState& /*state*/) {
    return false;
  }
  //! The pressure rise (psi) of compressor or fan \p jct at \p massFlow.
  virtual double CompressorPressureRise(int16_t /*jct*/, double /*massFlow*/) { return 0.0; }
};

//! The solved ends of a pipe in the pipe's own orientation (1 and 2).
struct PipeEnds {
  PipeEndState End[3];
};

struct LegMarchResult {
  //! Stagnation pressure reaching the downstream end junction; the choke
  //! pressure when choked; -1 when no pressure reached the end.
  double PressureOut = 0.0;
  bool Choked = false;
  //! Leg position (1..n) of the pipe where the march stopped; 0 when it ran
  //! to the end.
  int16_t StopPosition = 0;
  //! Sum of the negative junction losses (tee and wye gains) of the march.
  double AddedPressure = 0.0;
};

//! March \p pipes (leg order) for \p legFlow (positive from the first
//! junction to the last) from the upstream junction's stagnation state
//! \p upstream (P0, T0, H0; Z and gamma as guesses).  \p ends receives the
//! solved ends of each position.  \p machLimit is the caller's limit (0.99).
LegMarchResult MarchLeg(PipeFlowSolver& solver, std::span<const LegPipe> pipes, double legFlow,
                        const PipeEndState& upstream, float machLimit, LegJunctionModel& junctions,
                        OneBased<PipeEnds>& ends);

//! The inlet state of a pipe fed from a stagnation state (P0, T0 given): Mach
//! number, static state, Z and gamma at that state for the flow.  Returns
//! false when no subsonic state carries the flow.
bool InletStateFromStagnation(FluidPropertyEvaluator& fluid, const SolverPipe& pipe, double massFlow,
                              PipeEndState& state);

//! The upstream stagnation pressure at which the march of \p pipes carries
//! \p legFlow to \p downstreamPressure; \p choked when the leg chokes at that
//! flow (the pressure is then the lowest upstream pressure that passes it).
double IterateLegInletPressure(PipeFlowSolver& solver, std::span<const LegPipe> pipes, double legFlow,
                               const PipeEndState& upstream, double downstreamPressure, LegJunctionModel& junctions,
                               OneBased<PipeEnds>& ends, bool& choked);

}  // namespace korvi
