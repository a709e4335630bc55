#pragma once
//! \file
//! \brief Compressors and fans in the solver: the pressure rise at a flow
//! (curve with speed, parallel and series units and density correction,
//! fixed rises, set pressures), the outlet state in a leg march by the
//! thermal model (ideal, polytropic, efficiency), the controlling speed,
//! power and efficiency, and the density-dependent control values.

#include <cstdint>

#include "solver/junctions/junction_env.h"

namespace korvi {

//! The outlet state a compressor or heat exchanger step hands back to the
//! leg march: the state at the inlet end of the downstream pipe.
struct JctOutletState {
  double P0 = 0.0;  //!< stagnation pressure, psia
  double T0 = 0.0;  //!< stagnation temperature, deg R
  double H0 = 0.0;  //!< stagnation enthalpy, Btu/lbm
  double Ps = 0.0;  //!< static pressure, psia
  double Ts = 0.0;  //!< static temperature, deg R
  double Mach = 0.0;
  double Z = 1.0;
  double Gamma = 1.4;
};

//! Pressure rise (psi) of compressor \p jct at \p massFlow (its positive
//! part).  \p ignoreControl skips the set pressure; \p speed not above 0
//! takes the solver speed; \p staticRise asks for a static rise;
//! \p allowNegative false turns a negative rise into 0; \p density not
//! above 0 takes the suction density.
double CompressorPressureRise(JunctionSolverEnv& env, int16_t jct, double massFlow, bool ignoreControl, float speed,
                              bool staticRise, bool allowNegative, float density);
//! Suction stagnation (or static) pressure at the outlet end of pipe 1;
//! stores the stagnation pressure as the junction's pressure.
float GetCompressorSuctionPressure(JunctionSolverEnv& env, int16_t jct, bool staticPressure);
//! Discharge stagnation (or static) pressure at the inlet end of pipe 2.
float GetCompressorDischargePressure(JunctionSolverEnv& env, int16_t jct, bool staticPressure);
//! The pressure rise (psi) of a head rise (ft) at the suction density.
double CalcCompressorPressureRiseFromHead(JunctionSolverEnv& env, int16_t jct, double head);

//! Outlet state of the compressor in a leg march: the rise at the flow
//! applied to the suction state \p state (in: the suction stagnation state;
//! out: the discharge state); \p store writes the ideal rise, ideal power
//! and efficiency.
void CalcCompressorOutletState(JunctionSolverEnv& env, int16_t jct, int16_t dischargePipe, double massFlow,
                               JctOutletState& state, bool store, double& idealPower);
//! The same for a discharge stagnation pressure \p p0Out given by the caller.
void CalcCompressorOutletStateAtPressure(JunctionSolverEnv& env, int16_t jct, int16_t dischargePipe,
                                         double massFlow, double p0Out, JctOutletState& state, bool store,
                                         double& idealPower);
//! New flow of a volumetric-flow compressor's first leg (also written to
//! the leg) for its fixed volumetric flow at the suction density.
double IterateVolumetricCompressorLegFlow(JunctionSolverEnv& env, int16_t jct);

//! Speed ratio of the compressor.
float GetCompressorSpeedRatio(JunctionSolverEnv& env, int16_t jct);
//! The speed ratio at which the curve gives the rise the control asks for;
//! a search that does not settle keeps its last estimate and reports
//! "Compressor Speed" to the local-iteration failures.
float CalcControllingCompressorSpeed(JunctionSolverEnv& env, int16_t jct);
//! Junction stagnation pressure minus the discharge stagnation pressure.
double GetCompressorStagnationPressureDrop(JunctionSolverEnv& env, int16_t jct);
//! Ideal (isentropic) power, Btu/s; \p readFlow takes the flow from the
//! solution and returns it in \p massFlow.
double CalcCompressorIdealPower(JunctionSolverEnv& env, int16_t jct, bool readFlow, double& massFlow);
//! Sets IdealPower, EfficiencyDecimal and PowerBtups of the compressor.
void UpdateCompressorPowerAndEfficiency(JunctionSolverEnv& env, int16_t jct);
//! Control values of compressors whose units are standard flows, from the
//! present standard densities.
void UpdateStandardFlowJunctionFlows(JunctionSolverEnv& env);

//! Ideal stagnation temperature after compression from T01 by the pressure
//! ratio \p pr: T01 pr^((gamma - 1)/gamma).
double IsentropicOutletTemperature(double t01, double pr, double gamma);
//! The stagnation temperature after compression by the thermal model:
//! \p thermalType 0 ideal, 1 polytropic with exponent \p n, 2 efficiency
//! \p efficiency (decimal) applied to the ideal temperature rise.
double CompressorOutletTemperature(int16_t thermalType, double t01, double pr, double gamma, double n,
                                   double efficiency);

}  // namespace korvi
