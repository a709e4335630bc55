#pragma once
//! \file
//! \brief One-dimensional gas dynamics: stagnation and static states (ideal
//! form), the corrected flow parameter and its inverse, and the critical area.

namespace korvi::pipeflow {

//! 1 + (gamma - 1)/2 M^2.
inline double StagnationRatio(double mach, double gamma) { return 1.0 + 0.5 * (gamma - 1.0) * mach * mach; }

//! Static pressure and temperature from the stagnation state (ideal form).
void StagnationToStatic(double p0, double t0, double mach, double gamma, double& p, double& t);
//! Stagnation pressure and temperature from the static state (ideal form).
void StaticToStagnation(double p, double t, double mach, double gamma, double& p0, double& t0);

//! Corrected flow parameter m sqrt(T0) / (A P0) of a gas at Mach number M.
double FlowParameterFromMach(double mach, double gamma, double z, double r);
//! |m| sqrt|T0| / (A P0); 0 when the area or pressure is not positive.
double CalcFlowParameter(double p0, double t0, double massFlow, double area);
//! The subsonic Mach number of a flow parameter; returns false (Mach 1) when
//! the parameter exceeds the sonic one.
//! A \p start between 0 and 1 (a nearby solution) speeds the iteration.
bool SolveMachFromFlowParameter(double flowParameter, double z, double gamma, double r, double& mach,
                                double start = -1.0);

//! Flow area (ft2) at which \p massFlow with stagnation state (P0, T0) would
//! reach Mach 1 (ideal form, compressibility \p zStar at the sonic state).
double CalcCriticalFlowArea(double massFlow, double t0, double p0, double zStar, double gamma, double r);

//! Acceleration (g's) at radius \p r (ft) of a system turning at \p rpm.
double CentrifugalAccelerationRatio(double rpm, double r);

//! Mach-number coefficients of the differential pipe flow equation at the
//! mean Mach number of a step; finite for every Mach number (1 is moved off).
double MachCoefStagnationTemperature(double m1, double m2, double gamma);
double MachCoefFriction(double m1, double m2, double gamma);
double MachCoefGamma(double m1, double m2, double gamma);
double MachCoefBodyForce(double m1, double m2, double gamma);

//! Adiabatic (Fanno) and isothermal friction parameters fL*/D and their
//! slopes d/d(M^2); 0 when M or gamma is 0.
double FannoFrictionParameter(double mach, double gamma);
double FannoFrictionParameterSlope(double mach, double gamma);
double IsothermalFrictionParameter(double mach, double gamma);
double IsothermalFrictionParameterSlope(double mach, double gamma);

}  // namespace korvi::pipeflow
