#pragma once
//! \file
//! \brief The loss factor a junction imposes on the end of one of its pipes,
//! by junction type, flow direction and the junction's loss model; the
//! adjacent pipe whose dynamic pressure the factor multiplies; the pipe-end
//! loss factors of boundary junctions; the loss factor a control valve
//! stands for; and `LegJunctionLosses`, the junction models as the leg
//! march reaches them.

#include <cstdint>
#include <vector>

#include "solver/junctions/junction_env.h"
#include "solver/pipeflow/leg_march.h"

namespace korvi {

class CLegObject;

//! Loss factor K of \p jct for the end of \p pipe carrying the signed
//! \p massFlow (positive from the pipe's inlet end to its outlet end),
//! times the junction's design factor.  \p rawK receives K without it.
//! Only branches and tees return a negative K (a gain); zero flow gives 0.
//! A failure inside a loss model gives 1e-10 while the run traps errors.
double JunctionLossByType(JunctionSolverEnv& env, int16_t jct, int16_t pipe, double massFlow, double reserved,
                          int32_t legSelector, float& rawK);

//! The pipe whose end state the loss factor of \p jct at \p pipe refers
//! to, and that pipe's end (1 or 2) at the junction: the pipe itself at
//! boundary, tee, three-way valve and one-leg junctions, else the
//! junction's other pipe.
void GetAdjacentPipeAtJunction(JunctionSolverEnv& env, int16_t pipe, int16_t jct, int16_t& adjacentPipe,
                               int16_t& adjacentEnd);

//! Fill the pipe-end loss factors (K in / K out of each connection) of a
//! branch, tank, assigned pressure or spray junction.
void SetupBoundaryPipeEndK(JunctionSolverEnv& env, int16_t jct);

//! The loss factor that a control valve's present pressure drop stands
//! for (referred to its inlet pipe); 0 for other junctions and at zero flow.
float CalcControlValveLossFactor(JunctionSolverEnv& env, int16_t jct);

//! The junction flow models as the leg march reaches them: by junction and
//! pipe index (the march of the run's legs), and, when made for one leg, by
//! march position.  Positions: 0 the leg's upstream end junction, 1..n-1
//! the junction after that march position in the march direction, n+1 the
//! downstream end junction.  Junction losses are K times the dynamic
//! pressure of the adjacent pipe end; compressor and heat exchanger steps
//! carry the march's state across the junction.
class LegJunctionLosses final : public LegJunctionModel {
 public:
  //! The index-based operations only (the positions give no junction).
  explicit LegJunctionLosses(JunctionSolverEnv& env) : env_(env) {}
  LegJunctionLosses(JunctionSolverEnv& env, const CLegObject& leg, double legFlow);

  float JunctionLoss(int16_t position, const SolverPipe& pipe, double massFlow, const PipeEndState& state) override;
  bool IsJunctionFlowChoked(int16_t position, const SolverPipe& pipe, double massFlow,
                            const PipeEndState& state) override;
  void GetJunctionLossReferencePipe(int16_t pipe, int16_t jct, int16_t& refPipe, int16_t& refEnd) override;
  double CalcPipeEndDynamicPressure(int16_t jct, int16_t pipe, double massFlow) override;
  double JunctionLossByType(int16_t jct, int16_t pipe, double signedFlow) override;
  void CalcCompressorOutletStateAtInletPressure(int16_t jct, int16_t pipe, double massFlow,
                                                PipeEndState& state) override;
  void CalcCompressorOutletState(int16_t jct, int16_t pipe, double massFlow, PipeEndState& state) override;
  void CalcHeatExchangerOutletState(int16_t jct, int16_t pipe, double massFlow, PipeEndState& state) override;
  bool IsJunctionFlowChokedAt(int16_t jct, int16_t pipe, double massFlow, const PipeEndState& state) override;
  double CompressorPressureRise(int16_t jct, double massFlow) override;

  //! The junction at a march position (0 when none).
  int16_t JunctionAt(int16_t position) const;

 private:
  //! The pipe flow of \p pipe (signed in its own direction) for the leg flow.
  double PipeFlow(int16_t pipe, double massFlow) const;

  JunctionSolverEnv& env_;
  const CLegObject* leg_ = nullptr;
  double legFlow_ = 0.0;
};

}  // namespace korvi
