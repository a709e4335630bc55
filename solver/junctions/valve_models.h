#pragma once
//! \file
//! \brief Cv-rated valves (valves, check valves, relief valves, control
//! valves) by the ISA gas sizing equations: the loss factor of a valve at a
//! flow, the valve Reynolds number, choking and the critical flow, the Cv a
//! valve needs, the flow a Cv passes and the Cv of an opening table.

#include <cstdint>
#include <string>
#include <vector>

#include "solver/junctions/junction_env.h"

namespace korvi {

//! The ISA sizing data of one valve in solver units.
struct IsaValve {
  double Cv = 0.0;    //!< flow coefficient (US gpm at 1 psi)
  double Xt = 0.0;    //!< pressure differential ratio factor (0: none)
  double Fp = 1.0;    //!< piping geometry factor
  double Xtp = 0.0;   //!< xT corrected for reducers (0: Xt)
  double Fd = 1.0;    //!< valve style modifier
  double Fl = 0.0;    //!< liquid pressure recovery factor
  double D = 0.0;     //!< valve inner diameter, ft (0: none)
};

//! The inlet state of a valve for the sizing equations.
struct IsaInlet {
  double P1 = 0.0;      //!< static inlet pressure, psia
  double T1 = 0.0;      //!< static inlet temperature, deg R
  double Rho1 = 0.0;    //!< inlet density, lbm/ft3
  double Gamma = 1.4;
  double Z = 1.0;
  double MolWeight = 0.0;  //!< lbm/lbmol
};

//! Fk = gamma / 1.4.
inline double IsaSpecificHeatFactor(double gamma) { return gamma / 1.4; }
//! The xT a valve without one takes: the critical pressure ratio's
//! 1 - (2/(gamma + 1))^(gamma/(gamma - 1)), divided by Fk.
double IsaCriticalXt(double gamma);
//! Mass flow (lbm/s) of a gas valve at outlet pressure \p p2: \p fr not
//! above 0 the turbulent equation (choked beyond x = Fk xT), else the
//! non-turbulent equation with that Reynolds number factor.  \p v.Xt is the
//! xT in use (0: the critical-pressure-ratio xT).
double IsaValveMassFlow(const IsaValve& v, const IsaInlet& in, double p2, double fr);
//! The outlet pressure (psia) at which the valve passes \p massFlow; the
//! choked outlet pressure (1 - Fk xT) P1 when the flow is at or beyond the
//! critical flow (\p choked set).
double IsaValveOutletPressure(const IsaValve& v, const IsaInlet& in, double massFlow, double fr, bool& choked);
//! The Cv that passes \p massFlow between P1 and \p p2.
double IsaValveRequiredCv(const IsaValve& v, const IsaInlet& in, double massFlow, double p2, double fr);
//! The valve Reynolds number factor FR of a valve Reynolds number (1 above
//! 10,000 and for a turbulent valve).
double IsaReynoldsFactor(double reV, const IsaValve& v);

//! Loss factor of a Cv-rated valve at \p massFlow referred to its adjacent
//! pipe's dynamic pressure; writes FR and ReV of the valve.
float ValveLossFactors(JunctionSolverEnv& env, int16_t jct, double massFlow);
//! The valve Reynolds number; 0 without a viscosity.
float CalcValveReynoldsNumber(JunctionSolverEnv& env, int16_t jct, double massFlow);

//! True (-1) when the valve chokes the flow \p massFlow at its inlet state.
bool IsJunctionFlowChoked(JunctionSolverEnv& env, int16_t jct, int16_t pipe, double massFlow, double t0, double p0,
                          float cdA, double gamma, double z, double r, double mach);
//! The critical flow (lbm/s) of a Cv-rated valve at an inlet state; -1
//! when the junction is not Cv-sized or the density fails.
double CalcValveCriticalFlow(JunctionSolverEnv& env, int16_t jct, int16_t pipe, double t0, double p0, double gamma,
                             double z, double r, double mach);
//! The Cv the valve needs for its present flow and pressures (\p xt used
//! when positive); \p computed false when the given Cv is returned.
float CalcValveRequiredCv(JunctionSolverEnv& env, int16_t jct, float xt, int16_t& computed);
//! The flow (lbm/s) a Cv passes between the valve's present pressures; 0
//! when a pressure is 0 or the density fails.
double CalcValveFlowForCv(JunctionSolverEnv& env, int16_t jct, float cv, float xt);
//! The Cv of the valve's opening table at the valve's present opening.
float CalcValveTableCvForFlow(JunctionSolverEnv& env, int16_t jct);

//! Data errors of the sizing data of the Cv-rated valves of the model
//! (zero FL or inner diameter), one line per junction, before a run.
std::vector<std::string> CheckValveSizingData(JunctionSolverEnv& env);

}  // namespace korvi
