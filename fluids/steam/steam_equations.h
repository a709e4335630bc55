#pragma once
//! \file steam_equations.h
//! \brief The closed-form equations of the steam engine that keep no state:
//! the saturation line and the region 2/3 boundary of IAPWS-IF97, the boundary
//! polynomials of the backward equations, the region-3 saturation pressures
//! p3sat(h) and p3sat(s), the boundary lines of the enthalpy-entropy plane
//! that report nothing, and the IAPS 1985 industrial viscosity and thermal
//! conductivity.  Units: MPa, K, kJ/kg, kJ/(kg K), kg/m3.

#include <cmath>
#include <cstdint>

namespace korvi::steam {

//! Saturation pressure (MPa) at a temperature (K); no range test.
double SteamSatPressure(double T);
//! Saturation temperature (K) at a pressure (MPa); no range test.
double SteamSatTemperature(double p);
//! Pressure (MPa) of the region 2/3 boundary at a temperature (K).
double SteamB23Pressure(double T);
//! Temperature (K) of the region 2/3 boundary at a pressure (MPa); 0 below
//! 13.91883977887 MPa, where the boundary equation has no value.
double SteamB23Temperature(double p);

//! Pressure (MPa) of the 2b/2c boundary at an enthalpy (kJ/kg).
double B2bcPressure(double h);
//! Enthalpy (kJ/kg) of the 2b/2c boundary at a pressure (MPa).
double B2bcEnthalpy(double p);
//! Enthalpy (kJ/kg) of the 2a/2b boundary of the p(h,s) equations at an entropy.
double B2abEnthalpy(double s);
//! Enthalpy (kJ/kg) of the 3a/3b boundary of the (p,h) equations at a pressure.
double B3abEnthalpy(double p);

//! Saturation pressure (MPa) of region 3 from an enthalpy (code 3) or an
//! entropy (code 6); 0 for any other code.  No range test.
double SatPressureFromEnthalpyOrEntropy(double value, int16_t code);

//! Enthalpy (kJ/kg) of the region 1/3 boundary (623.15 K) at an entropy.
double B13EnthalpyFromEntropy(double s);
//! Temperature (K) of the region 2/3 boundary at an enthalpy and entropy.
double B23TemperatureFromEnthalpyEntropy(double h, double s);

//! Temperature (K) of the boundary \p name ("ab", "cd", "ef", "gh", "ij", "jk",
//! "mn", "op", "qu", "rx", "uv", "wx") between two region-3 subregions of the
//! v(p,T) equations, at a pressure (MPa); 0 for an unknown name.
double Region3SubregionBoundary(const char* name, double p);
//! The letter ('a'..'z') of the region-3 subregion whose v(p,T) equation
//! applies at a pressure (MPa) and temperature (K) of region 3.
char Region3VolumeSubregion(double p, double T);
//! Specific volume (m3/kg) of a region-3 state from pressure and temperature
//! by the backward equation of its subregion; 0 when the state lies outside
//! region 3 (below 16.529 MPa, above 100 MPa).
double Region3VolumePT(double p, double T);
//! The same with the subregion given.
double Region3VolumePT(double p, double T, char subregion);

//! Saturation temperature (K) of a two-phase state from its enthalpy (kJ/kg)
//! and entropy (kJ/(kg K)), for entropies from 5.85 kJ/(kg K) up; no range test.
double SatTemperatureFromEnthalpyEntropy(double h, double s);

//! Dynamic viscosity (Pa s) at a temperature (K) and density (kg/m3).
double SteamViscosity(double T, double rho);
//! Thermal conductivity (W/(m K)) at a temperature (K) and density (kg/m3).
double SteamThermalConductivity(double T, double rho);

//! Pressures and temperatures reach the steam engine as 32-bit values
//! converted from the caller's unit, so a range limit given exactly in any
//! unit arrives a few 32-bit steps to either side of it: a value lies beyond
//! a limit only when it lies beyond it by more than that (a relative
//! allowance of four 32-bit steps).  A value that is not a number lies
//! below every limit.
inline constexpr double kInputPrecision = 4.0 * 1.1920929e-7;
inline bool InputBelowLimit(double v, double limit) { return !(v >= limit - kInputPrecision * std::fabs(limit)); }
inline bool InputAboveLimit(double v, double limit) { return v > limit + kInputPrecision * std::fabs(limit); }

//! x raised to the whole power k (a negative base gives the signed result,
//! any base to the power 0 gives 1).
inline double IntPow(double x, int k) {
  if (k == 0) return 1.0;
  bool inv = k < 0;
  unsigned n = static_cast<unsigned>(inv ? -k : k);
  double r = 1.0;
  double b = x;
  while (n) {
    if (n & 1u) r *= b;
    b *= b;
    n >>= 1;
  }
  return inv ? 1.0 / r : r;
}

//! Sum of n x^I y^J over a table of (I, J, n) terms.
template <typename Terms>
double SumTwoGroups(const Terms& terms, double x, double y) {
  double sum = 0.0;
  for (const auto& term : terms) sum += term.n * IntPow(x, term.I) * IntPow(y, term.J);
  return sum;
}

}  // namespace korvi::steam
