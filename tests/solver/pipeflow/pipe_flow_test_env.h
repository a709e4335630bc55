#pragma once
// Shared set-up of the pipe flow tests: an ideal gas of constant Cp (the
// program's own library), a straight pipe of explicit friction factor, and
// the reference tables written by tools/gen_pipeflow_fixtures.py.

#include <cmath>
#include <memory>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "solver/pipeflow/fluid_properties.h"
#include "solver/pipeflow/gas_dynamics.h"
#include "solver/pipeflow/pipe_flow.h"

namespace korvi::testing {

inline constexpr double kAirR = 1.9858532979618 / 28.9647;

//! Rows of a fixture CSV (header skipped).
inline std::vector<std::vector<double>> ReadFixture(const std::string& name) {
  std::ifstream in(std::string(KORVI_SOURCE_DIR) + "/tests/solver/pipeflow/fixtures/" + name);
  std::vector<std::vector<double>> rows;
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    std::vector<double> row;
    std::stringstream ss(line);
    std::string cell;
    while (std::getline(ss, cell, ',')) row.push_back(std::stod(cell));
    rows.push_back(row);
  }
  return rows;
}

//! An ideal gas of constant Cp for the ratio of specific heats \p gamma.
inline FluidPropertySettings IdealGas(double gamma, double r = kAirR) {
  FluidPropertySettings s;
  s.FluidPropertyMethod = 1;
  s.StateModel = 3;
  s.GasConstant = r;
  s.CurveTempUnit = 4;
  s.CpCurve.HighestIndex = 0;
  s.CpCurve.Coef[0] = static_cast<float>(r * gamma / (gamma - 1.0));
  s.ViscosityCurve.HighestIndex = 0;
  s.ViscosityCurve.Coef[0] = 1.2e-5f;
  s.ConductivityCurve.HighestIndex = 0;
  s.ConductivityCurve.Coef[0] = 0.015f;
  s.SpecificHeatRatioAccuracy = 2;
  return s;
}

//! A pipe of diameter \p d and friction parameter \p fld with explicit f.
inline SolverPipe ExplicitPipe(double fld, double d = 0.5, float f = 0.02f) {
  SolverPipe p;
  p.Index = 1;
  p.IDFeet = d;
  p.Area = static_cast<float>(M_PI / 4.0 * d * d);
  p.FrictionModel = 4;
  p.ExplicitFriction = f;
  p.LengthFeet = static_cast<float>(fld * d / f);
  p.Rg = kAirR;
  return p;
}

//! The state at a pipe inlet of stagnation state (P0, T0) and Mach number M.
inline PipeEndState InletFromStagnation(double p0, double t0, double mach, double gamma) {
  PipeEndState s;
  s.P0 = p0;
  s.T0 = t0;
  s.Mach = mach;
  s.Gamma = gamma;
  s.Z = 1.0;
  pipeflow::StagnationToStatic(p0, t0, mach, gamma, s.Ps, s.Ts);
  s.H0 = kAirR * gamma / (gamma - 1.0) * t0;
  return s;
}

//! The mass flow of pipe \p p at Mach number \p mach from (P0, T0).
inline double MassFlow(const SolverPipe& p, double p0, double t0, double mach, double gamma) {
  return p.Area * p0 * pipeflow::FlowParameterFromMach(mach, gamma, 1.0, kAirR) / std::sqrt(t0);
}

//! A run's evaluator and solver for one ideal gas.
struct PipeFlowRig {
  explicit PipeFlowRig(double gamma, int16_t method = 5)
      : fluid(IdealGas(gamma), FluidPropertyLimits{}, error, 50) {
    settings.Method = method;
    solver = std::make_unique<PipeFlowSolver>(fluid, FrictionSettings{}, settings, clamped);
    solver->DimensionSections(2, 400);
  }
  //! A solver for changed settings.
  void Remake() {
    solver = std::make_unique<PipeFlowSolver>(fluid, FrictionSettings{}, settings, clamped);
    solver->DimensionSections(2, 400);
  }
  int16_t error = 0;
  std::vector<ClampedPipeEnd> clamped;
  FluidPropertyEvaluator fluid;
  PipeFlowSettings settings;
  std::unique_ptr<PipeFlowSolver> solver;
};

}  // namespace korvi::testing
