#include "solver/run/solver_services_binding.h"

#include "solver/junctions/discharge_resistance.h"
#include "solver/junctions/junction_env.h"
#include "solver/junctions/pipe_end_states.h"
#include "solver/junctions/valve_models.h"
#include "solver/network/solver_fluids.h"
#include "solver/run/run_services.h"
#include "solver/solver_context.h"
#include "solver/steady/dependent_flows.h"
#include "solver/steady/leg_flow_iteration.h"
#include "solver/steady/result_transfer.h"
#include "solver/steady/steady_solver.h"
#include "solver/steady/valve_states.h"

namespace korvi {

void BindSolverServices(RunServices& s) {
  if (!s.SolveSteadyState) {
    s.SolveSteadyState = [](SolverContext& ctx, int16_t runType, int16_t& errorFlag, std::string& text, int32_t step,
                            int16_t& stepFlag) {
      SteadyRunMode mode;
      mode.Mode = runType;
      bool failureNotShown = false;
      SolveSteadyState(ctx, mode, failureNotShown, text, step, stepFlag);
      if (failureNotShown) errorFlag = -1;
    };
  }
  if (!s.ApplyControlSetPressures) s.ApplyControlSetPressures = [](SolverContext& ctx) { ApplyControlSetPressures(ctx); };
  if (!s.GetDependentLegFlow)
    s.GetDependentLegFlow = [](SolverContext& ctx, int16_t leg) { return static_cast<double>(GetDependentLegFlow(ctx, leg)); };
  if (!s.ResetChokeStatus) s.ResetChokeStatus = [](SolverContext& ctx) { ResetChokeStatus(ctx); };
  if (!s.TransferLegResultsToPipes) s.TransferLegResultsToPipes = [](SolverContext& ctx) { TransferLegResultsToPipes(ctx); };
  if (!s.RefreshCompressorLegRises) s.RefreshCompressorLegRises = [](SolverContext& ctx) { UpdateLegCompressorRises(ctx); };
  if (!s.CheckValveControlStates) {
    s.CheckValveControlStates = [](SolverContext& ctx, int16_t mode, int32_t step) {
      return CheckValveControlStates(ctx, mode, step);
    };
  }
  if (!s.CheckValveMustChange) s.CheckValveMustChange = [](SolverContext& ctx, int16_t j) { return CheckValveStateMismatch(ctx, j); };
  if (!s.ReliefValveMustChange) {
    s.ReliefValveMustChange = [](SolverContext& ctx, int16_t j) {
      float value = 0.0f;
      return ReliefValveStateMismatch(ctx, j, value);
    };
  }
  if (!s.ValveLossFactors) {
    // The valve model reads the valve's own solver loss value.
    s.ValveLossFactors = [](SolverContext& ctx, int16_t jct, double flow, float) {
      JunctionSolverEnv env(ctx);
      return ValveLossFactors(env, jct, flow);
    };
  }
  if (!s.CalcPipeEndDynamicPressure) {
    s.CalcPipeEndDynamicPressure = [](SolverContext& ctx, int16_t jct, int16_t pipe, double flow) {
      JunctionSolverEnv env(ctx);
      return CalcPipeEndDynamicPressure(env, jct, pipe, flow, false, true);
    };
  }
  if (!s.ClampTemperatureToFluidRange) {
    s.ClampTemperatureToFluidRange = [](SolverContext& ctx, double t) {
      return ctx.Fluids ? ctx.Fluids->ClampTemperatureToFluidRange(ctx, t) : t;
    };
  }
  if (!s.UpdateDischargeJunctionResistances) {
    s.UpdateDischargeJunctionResistances = [](SolverContext& ctx) {
      JunctionSolverEnv env(ctx);
      UpdateDischargeJunctionResistances(env);
    };
  }
}

}  // namespace korvi
