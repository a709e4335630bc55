#include "output/services/solver_junction_result_services.h"

#include "output/services/solver_pipe_result_services.h"

namespace korvi {

SolverJunctionResultServices::SolverJunctionResultServices(SolverPipeResultServices& pipes)
    : pipes_(pipes), ctx_(pipes.Context()) {}

double SolverJunctionResultServices::CompressorPressureRise(int16_t, double) const { return 0.0; }
double SolverJunctionResultServices::CompressorRise(int16_t, double, bool) const { return 0.0; }
float SolverJunctionResultServices::CompressorSpeedRatio(int16_t) const { return 1.0f; }
double SolverJunctionResultServices::GasDensity(int16_t, double, double, double) const { return 0.0; }
bool SolverJunctionResultServices::IsFlowControlledCompressor(int16_t) const { return false; }
bool SolverJunctionResultServices::IsControllingPressureReducingValve(int16_t) const { return false; }
bool SolverJunctionResultServices::IsControllingPressureSustainingValve(int16_t) const { return false; }
bool SolverJunctionResultServices::IsControllingFlowControlValve(int16_t) const { return false; }
int16_t SolverJunctionResultServices::NumOpenLegsAtJct(int16_t) const { return 0; }
int16_t SolverJunctionResultServices::ChokedLegPipeAtJunction(int16_t) const { return 0; }
float SolverJunctionResultServices::NetLegOutflow(int16_t) const { return 0.0f; }
FlowToleranceState SolverJunctionResultServices::FlowTolerances() const { return {}; }
bool SolverJunctionResultServices::IsJunctionOpen(int16_t) const { return true; }
bool SolverJunctionResultServices::IsJunctionOpenToFlow(int16_t) const { return true; }
bool SolverJunctionResultServices::IsOpenBoundaryJunction(int16_t) const { return false; }
void SolverJunctionResultServices::LoadObjectMixture(int16_t, int16_t) {}
double SolverJunctionResultServices::JunctionEndLossFactor(int16_t, int16_t, double, double& alone) const {
  alone = 0.0;
  return 0.0;
}
double SolverJunctionResultServices::ControlValveLossFactor(int16_t) const { return 0.0; }
float SolverJunctionResultServices::RequiredValveCv(int16_t, bool& estimated) const {
  estimated = false;
  return 0.0f;
}
float SolverJunctionResultServices::ValveOperatingCv(int16_t) const { return 0.0f; }
double SolverJunctionResultServices::ThreeWayPathLossFactor(int16_t, int16_t, float) const { return -1.0; }
double SolverJunctionResultServices::MachFromFlowParameter(double, double, double, double, bool& ok) const {
  ok = false;
  return 0.0;
}
double SolverJunctionResultServices::FlowParameterFromMach(double, double, double, double) const { return 0.0; }

}  // namespace korvi
