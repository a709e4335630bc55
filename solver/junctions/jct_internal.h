#pragma once
//! \file
//! \brief Helpers shared by the junction flow models (not for other
//! folders): stored pipe-end states, the loss-model data of any loss-model
//! junction type, and the gas relations in the models' units.

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "solver/junctions/junction_env.h"

namespace korvi {

class CJctType;
class CRawDataSet;

namespace jctmodels {

//! A stored pipe end (results of the present iteration).
struct StoredEnd {
  double P0 = 0.0, T0 = 0.0, Ps = 0.0, Ts = 0.0, Mach = 0.0, Gamma = 1.4, Rg = 0.0, Z = 1.0, H0 = 0.0;
  double RhoStatic = 0.0, Sonic = 0.0;
};
StoredEnd ReadEnd(const CPipe& pipe, int16_t end);

//! The loss-model data of a loss-model junction type (valve, check and
//! relief valve, orifice, venturi, screen, general component, heat
//! exchanger, spray, control valve); Has false for other types.
struct LossModelData {
  bool Has = false;
  int16_t LossType = -1;
  int16_t FlowType = 0;
  int16_t CurveFitType = 1;
  int16_t PressureType = 0;
  std::string FlowUnits = "None";
  std::string PressureUnits = "None";
  std::array<float, 5> Constants{};
  float Multiplier = 1.0f;
};
LossModelData LossModelOf(const CJctCommon& jct);

//! Static pressure and temperature of a stagnation state at Mach M (ideal
//! form); the stagnation values at M = 0.
void StaticState(double p0, double t0, double mach, double gamma, double& ps, double& ts);
//! P / (5.40395279239963 Z R T); Z and R from the evaluator when not above 0.
double GasDensity(JunctionSolverEnv& env, double p, double t, double r, double z);
//! Sonic velocity (ft/s) at a static state.
double SonicVelocity(JunctionSolverEnv& env, double ts, double ps, double z, double gamma, double r);
//! Dynamic viscosity lbm/(ft s); false when no viscosity is available.
bool Viscosity(JunctionSolverEnv& env, double ts, double ps, double& mu);
//! The raw data set named \p name (null when none).
CRawDataSet* RawDataSetNamed(JunctionSolverEnv& env, const std::string& name);

//! The signed flow of a pipe (stored).
double PipeFlow(const CPipe& pipe);
//! A finite value or \p fallback.
inline double Finite(double v, double fallback = 0.0) { return std::isfinite(v) ? v : fallback; }
inline double Sgn(double v) { return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0); }

}  // namespace jctmodels
}  // namespace korvi
