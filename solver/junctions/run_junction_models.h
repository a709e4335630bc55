#pragma once
//! \file
//! \brief `RunJunctionModels`: the junction flow models of one run in one
//! object: the environment, the leg march's view (`LegJunctionLosses`), the
//! steady solution's view (`SteadyJunctionModels`) and the valve types'
//! hooks.  A run makes it before its pipe flow objects, hands `March` to
//! them, then attaches them so the models use the run's property evaluator,
//! enthalpy relations and local-iteration failure list:
//!
//!   RunJunctionModels jm(ctx);
//!   PipeFlowRun flow(ctx, &jm.March);
//!   jm.AttachPipeFlow(flow);
//!   jm.Install();  // the steady solution reaches the models through ctx

#include "solver/junctions/junction_env.h"
#include "solver/junctions/junction_loss.h"
#include "solver/junctions/steady_junction_models.h"

namespace korvi {

class PipeFlowRun;

struct RunJunctionModels {
  explicit RunJunctionModels(SolverContext& ctx) : Env(ctx), March(Env), Steady(Env), Valves(Env) {}
  RunJunctionModels(const RunJunctionModels&) = delete;
  RunJunctionModels& operator=(const RunJunctionModels&) = delete;

  //! The run's property evaluator, pipe flow solver and failure list.
  void AttachPipeFlow(PipeFlowRun& run);
  //! The steady solution's junction models of the context are these.
  void Install();

  JunctionSolverEnv Env;
  LegJunctionLosses March;
  SteadyJunctionModels Steady;
  JunctionValveHooks Valves;
};

}  // namespace korvi
