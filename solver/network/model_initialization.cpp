#include "solver/network/model_initialization.h"

#include <cmath>

#include "solver/pipeflow/gas_dynamics.h"

namespace korvi {

bool MeanKnownPressure(std::span<const double> known, float& mean) {
  if (known.empty()) return false;
  float sum = 0.0f;
  for (double p : known) sum += static_cast<float>(p);
  mean = sum / static_cast<float>(known.size());
  return true;
}

void GuessJunctionPressures(float meanPressure, OneBased<JunctionPressureGuessInput>& junctions) {
  double sign = 1.0;
  for (std::size_t j = 1; j <= junctions.Count(); ++j) {
    JunctionPressureGuessInput& jct = junctions[j];
    if (!jct.TakesGuess) continue;
    if (jct.HasInitialPressure) {
      jct.Pressure = jct.InitialPressurePsia;
      continue;
    }
    sign = -sign;
    double g = (sign * 0.001 * static_cast<double>(j) + 1.0) * meanPressure;
    if (std::fabs(g) < 0.01) g = 0.1 * static_cast<double>(j);
    jct.Pressure = std::fabs(g);
  }
}

void GuessJunctionTemperatures(double meanTemperature, int32_t knownCount,
                               OneBased<JunctionTemperatureGuessInput>& junctions) {
  if (knownCount <= 0) return;
  for (std::size_t j = 1; j <= junctions.Count(); ++j) {
    JunctionTemperatureGuessInput& jct = junctions[j];
    if (jct.IsBoundaryTemperature) continue;
    jct.Temperature = jct.HasInitialTemperature ? jct.InitialTemperatureR : meanTemperature;
  }
}

double InitialPipeFlow(double p0, double t0, float area, double gamma, double z, double r, int16_t direction) {
  const double fp = pipeflow::FlowParameterFromMach(0.1, gamma, z, r);
  const double root = std::sqrt(std::fabs(t0));
  if (!(root > 0.0)) return 0.0;
  const double s = direction < 0 ? -1.0 : 1.0;
  return s * p0 * area * fp / root;
}

double InitialLegFlow(std::span<const EnteredPipeFlow> entered, double firstPipeFlow) {
  double f = 0.0;
  for (const EnteredPipeFlow& e : entered) {
    if (e.Entered && std::fabs(f) < std::fabs(e.FlowLbmPerSec)) f = e.FlowLbmPerSec;
  }
  return f != 0.0 ? f : firstPipeFlow;
}

double StartingMachNumber(double massFlow, double p0, double t0, float area, double gamma, double z, double r) {
  if (massFlow == 0.0) return 0.0;
  double mach = 0.0;
  pipeflow::SolveMachFromFlowParameter(pipeflow::CalcFlowParameter(p0, t0, std::fabs(massFlow), area), z, gamma, r,
                                       mach);
  if (mach == 1.0 || mach == 0.0) mach = 0.1;
  return mach;
}

}  // namespace korvi
