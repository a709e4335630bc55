// Least bodies of the junction flow models still to be written.
#include "solver/junctions/compressor_model.h"
#include "solver/junctions/control_valve_resume.h"
#include "solver/junctions/discharge_resistance.h"
#include "solver/junctions/heat_exchanger_model.h"
#include "solver/junctions/junction_fluid_state.h"
#include "solver/junctions/junction_loss.h"
#include "solver/junctions/junction_loss_setup.h"
#include "solver/junctions/loss_models.h"
#include "solver/junctions/pipe_end_states.h"
#include "solver/junctions/tee_wye_loss.h"
#include "solver/junctions/valve_models.h"
#include "solver/network/leg_object.h"

namespace korvi {

void UpdateDischargeJunctionResistances(JunctionSolverEnv&) {}
DischargeResistance SprayDischargeResistance(double, double, double, double, double, double, double, double) {
  return {};
}

void SetupJunctionLosses(JunctionSolverEnv&, int16_t, bool, bool) {}
void RefreshJunctionAndPipeLosses(JunctionSolverEnv&) {}
void InstallJunctionSolverHooks(SolverContext&) {}

bool ShouldControlValveResumeControl(JunctionSolverEnv&, int16_t, float, ControlSetPointAt) { return false; }

}  // namespace korvi
