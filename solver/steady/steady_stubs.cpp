// Least bodies of the steady solver, replaced part by part.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include <string>
#include <vector>
#include "platform/matrix.h"
#include "solver/solver_context.h"
#include "solver/steady/dependent_flows.h"
#include "solver/steady/energy_balance.h"
#include "solver/steady/enthalpy_mixing.h"
#include "solver/steady/known_flow_march.h"
#include "solver/steady/leg_flow_iteration.h"
#include "solver/steady/leg_flows.h"
#include "solver/steady/leg_physics.h"
#include "solver/steady/leg_resistances.h"
#include "solver/steady/linear_solvers.h"
#include "solver/steady/no_flow_legs.h"
#include "solver/steady/pressure_equations.h"
#include "solver/steady/pressure_update.h"
#include "solver/steady/result_transfer.h"
#include "solver/steady/species.h"
#include "solver/steady/steady_context.h"
#include "solver/steady/steady_solver.h"
#include "solver/steady/valve_states.h"
namespace korvi {
void TransferLegResultsToPipes(SolverContext& ctx) {  }
void UpdateLegCompressorRises(SolverContext& ctx) {  }
void ClearLegCompressorRises(SolverContext& ctx, int16_t leg) {  }
void UpdateCompressorBestEfficiencyPoints(SolverContext& ctx, int16_t jct) {  }
void UpdateLinkedHeatExchangerData(SolverContext& ctx, int16_t jct) {  }
int16_t GetJunctionPipeSlot(const SolverContext& ctx, int16_t jct, int16_t pipe) { return 0; }
bool AnyFixedFlowOrControllingCompressor(const SolverContext& ctx) { return false; }
bool CheckValveControlStates(SolverContext& ctx, int32_t runMode, int32_t stepNumber) { return false; }
int16_t SelectControlValveToChange(SolverContext& ctx) { return 0; }
bool IsControlValveUnableToControl(SolverContext& ctx, int16_t jct, int16_t& direction, int32_t& code,
                                   float& amount) { return false; }
bool ReliefValveStateMismatch(SolverContext& ctx, int16_t jct, float& value) { return false; }
bool CheckValveStateMismatch(SolverContext& ctx, int16_t jct) { return false; }
std::string BuildJunctionMessage(const SolverContext& ctx, int16_t jct, float time, const std::string& text) { return {}; }
}  // namespace korvi
