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

double CompressorPressureRise(JunctionSolverEnv&, int16_t, double, bool, float, bool, bool, float) { return 0.0; }
float GetCompressorSuctionPressure(JunctionSolverEnv&, int16_t, bool) { return 0.0f; }
float GetCompressorDischargePressure(JunctionSolverEnv&, int16_t, bool) { return 0.0f; }
double CalcCompressorPressureRiseFromHead(JunctionSolverEnv&, int16_t, double) { return 0.0; }
void CalcCompressorOutletState(JunctionSolverEnv&, int16_t, int16_t, double, JctOutletState&, bool,
                               double& idealPower) {
  idealPower = 0.0;
}
void CalcCompressorOutletStateAtPressure(JunctionSolverEnv&, int16_t, int16_t, double, double, JctOutletState&, bool,
                                         double& idealPower) {
  idealPower = 0.0;
}
double IterateVolumetricCompressorLegFlow(JunctionSolverEnv&, int16_t) { return 0.0; }
float GetCompressorSpeedRatio(JunctionSolverEnv&, int16_t) { return 1.0f; }
float CalcControllingCompressorSpeed(JunctionSolverEnv&, int16_t) { return 1.0f; }
double GetCompressorStagnationPressureDrop(JunctionSolverEnv&, int16_t) { return 0.0; }
double CalcCompressorIdealPower(JunctionSolverEnv&, int16_t, bool, double&) { return 0.0; }
void UpdateCompressorPowerAndEfficiency(JunctionSolverEnv&, int16_t) {}
void UpdateStandardFlowJunctionFlows(JunctionSolverEnv&) {}
double IsentropicOutletTemperature(double t01, double, double) { return t01; }
double CompressorOutletTemperature(int16_t, double t01, double, double, double, double) { return t01; }

void CalcHeatExchangerOutletState(JunctionSolverEnv&, int16_t, int16_t, double, JctOutletState&) {}
float CalcHeatExchangerEffectiveness(int16_t, float, float c, float cSecond, float& cMax, float& cMin) {
  cMax = c > cSecond ? c : cSecond;
  cMin = c < cSecond ? c : cSecond;
  return 0.0f;
}

void UpdateDischargeJunctionResistances(JunctionSolverEnv&) {}
DischargeResistance SprayDischargeResistance(double, double, double, double, double, double, double, double) {
  return {};
}

void SetupJunctionLosses(JunctionSolverEnv&, int16_t, bool, bool) {}
void RefreshJunctionAndPipeLosses(JunctionSolverEnv&) {}
void InstallJunctionSolverHooks(SolverContext&) {}

bool ShouldControlValveResumeControl(JunctionSolverEnv&, int16_t, float, ControlSetPointAt) { return false; }

}  // namespace korvi
