#include "output/services/solver_pipe_result_services.h"

#include "solver/junctions/run_junction_models.h"
#include "solver/pipeflow/pipe_flow_run.h"
#include "solver/solver_context.h"
#include "units/reference_densities.h"

namespace korvi {

SolverPipeResultServices::SolverPipeResultServices(SolverContext& ctx, PipeFlowRun& flow, RunJunctionModels& junctions,
                                                   ReferenceDensities* densities)
    : ctx_(ctx), flow_(flow), jm_(junctions), densities_(densities) {}

int32_t SolverPipeResultServices::PipeSegmentCount(int16_t) const { return 0; }
float SolverPipeResultServices::StationValue(int32_t, int16_t, int) const { return 0.0f; }
double SolverPipeResultServices::PipeVelocity(int16_t, int16_t) const { return 0.0; }
double SolverPipeResultServices::PipeDensity(int16_t, int16_t, double) const { return 0.0; }
double SolverPipeResultServices::StaticPressureFromStagnation(int16_t, double p0, double, double, double, double,
                                                              double) const {
  return p0;
}
double SolverPipeResultServices::StaticTemperatureFromStagnation(int16_t, double t0, double, double, double,
                                                                 double) const {
  return t0;
}
double SolverPipeResultServices::ClampTemperatureToFluidRange(double t) const { return t; }
double SolverPipeResultServices::PipeStagnationEnthalpy(int16_t, int16_t) const { return 0.0; }
double SolverPipeResultServices::Viscosity(int16_t, double, double) const { return 0.0; }
double SolverPipeResultServices::Conductivity(int16_t, double, double) const { return 0.0; }
double SolverPipeResultServices::SpecificHeat(int16_t, double, double) const { return 0.0; }
float SolverPipeResultServices::SonicVelocity(int16_t, double, double, double, double, double) const { return 0.0f; }
double SolverPipeResultServices::ReynoldsNumber(int16_t, double, double, double) const { return 0.0; }
double SolverPipeResultServices::FrictionFactor(int16_t, float) const { return 0.0; }
float SolverPipeResultServices::InternalConvectionCoef(int16_t, double, double, double) const { return -1.0f; }
float SolverPipeResultServices::SaturationTemperature(int16_t, int16_t, int16_t) const { return 0.0f; }
void SolverPipeResultServices::LoadPipeMixture(int16_t) {}
void SolverPipeResultServices::SaveMixtureState() {}
void SolverPipeResultServices::RestoreMixtureState() {}
double SolverPipeResultServices::JunctionLossByType(int16_t, int16_t, double) const { return 0.0; }
bool SolverPipeResultServices::IsExitJunction(int16_t) const { return false; }
float SolverPipeResultServices::JunctionBackPressure(int16_t) const { return 0.0f; }
int16_t SolverPipeResultServices::ReliefValveType(int16_t) const { return -1; }
int16_t SolverPipeResultServices::LegType(int16_t) const { return 0; }
float SolverPipeResultServices::SolverJunctionDPAtPipeInlet(int16_t) const { return 0.0f; }
float SolverPipeResultServices::SolverJunctionDPAtPipeOutlet(int16_t) const { return 0.0f; }

}  // namespace korvi
