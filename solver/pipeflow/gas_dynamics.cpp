#include "solver/pipeflow/gas_dynamics.h"

#include <cmath>

#include "solver/network/solver_services.h"
#include "solver/pipeflow/pipe_flow_constants.h"

namespace korvi::pipeflow {

void StagnationToStatic(double p0, double t0, double mach, double gamma, double& p, double& t) {
  const double x = StagnationRatio(mach, gamma);
  t = t0 / x;
  p = gamma > 1.0 ? p0 * std::pow(x, -gamma / (gamma - 1.0)) : p0;
}

void StaticToStagnation(double p, double t, double mach, double gamma, double& p0, double& t0) {
  const double x = StagnationRatio(mach, gamma);
  t0 = t * x;
  p0 = gamma > 1.0 ? p * std::pow(x, gamma / (gamma - 1.0)) : p;
}

double FlowParameterFromMach(double mach, double gamma, double z, double r) {
  // The junction flow models own the relation; the march uses the same one.
  return korvi::FlowParameterFromMach(mach, gamma, z, r);
}

double CalcFlowParameter(double p0, double t0, double massFlow, double area) {
  if (!(area > 0.0) || !(p0 > 0.0)) return 0.0;
  return std::fabs(massFlow) * std::sqrt(std::fabs(t0)) / (area * p0);
}

bool SolveMachFromFlowParameter(double flowParameter, double z, double gamma, double r, double& mach,
                                double start) {
  const double sonic = FlowParameterFromMach(1.0, gamma, z, r);
  if (!(sonic > 0.0)) {
    mach = 0.0;
    return false;
  }
  if (flowParameter >= sonic) {
    mach = 1.0;
    return flowParameter == sonic;
  }
  if (!(flowParameter > 0.0)) {
    mach = 0.0;
    return true;
  }
  // The parameter rises monotonically on 0..1: Newton from the low-Mach form,
  // kept inside the bracket by bisection.
  double lo = 0.0, hi = 1.0;
  double m = start > 0.0 && start < 1.0 ? start : flowParameter / sonic * 0.5;
  for (int i = 0; i < 100; ++i) {
    const double f = FlowParameterFromMach(m, gamma, z, r) - flowParameter;
    if (f > 0.0) hi = m; else lo = m;
    const double x = StagnationRatio(m, gamma);
    const double slope = FlowParameterFromMach(m, gamma, z, r) * (1.0 - m * m) / (m * x);
    double next = slope > 0.0 ? m - f / slope : 0.5 * (lo + hi);
    if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
    if (std::fabs(next - m) < 1e-13) {
      m = next;
      break;
    }
    m = next;
  }
  mach = m;
  return true;
}

double CalcCriticalFlowArea(double massFlow, double t0, double p0, double zStar, double gamma, double r) {
  const double fp = FlowParameterFromMach(1.0, gamma, zStar, r);
  if (!(fp > 0.0) || !(p0 > 0.0)) return 0.0;
  return std::sqrt(std::fabs(t0)) * std::fabs(massFlow) / p0 / fp;
}

double CentrifugalAccelerationRatio(double rpm, double r) {
  const float w = static_cast<float>(std::fabs(rpm) * 6.2831854 / 60.0);
  return static_cast<double>(w) * w * r / 32.17404;
}

namespace {
double MeanMachTerms(double m1, double m2, double gamma, double& f, double& m2mean) {
  double m = 0.5 * (m1 + m2);
  m2mean = m * m;
  f = StagnationRatio(m, gamma);
  double d = 1.0 - m2mean;
  if (std::fabs(d) < 1e-9) d = d < 0.0 ? -1e-9 : 1e-9;  // Mach 1: keep the coefficient finite
  return d;
}
}  // namespace

double MachCoefStagnationTemperature(double m1, double m2, double gamma) {
  double f, mm;
  const double d = MeanMachTerms(m1, m2, gamma, f, mm);
  return f * (1.0 + gamma * mm) / d;
}
double MachCoefFriction(double m1, double m2, double gamma) {
  double f, mm;
  const double d = MeanMachTerms(m1, m2, gamma, f, mm);
  return f * gamma * mm / d;
}
double MachCoefGamma(double m1, double m2, double gamma) {
  double f, mm;
  const double d = MeanMachTerms(m1, m2, gamma, f, mm);
  return (gamma * mm - 1.0) * f / d;
}
double MachCoefBodyForce(double m1, double m2, double gamma) {
  double f, mm;
  const double d = MeanMachTerms(m1, m2, gamma, f, mm);
  return 2.0 * f / d;
}

double FannoFrictionParameter(double mach, double gamma) {
  if (mach == 0.0 || gamma == 0.0) return 0.0;
  const double x = mach * mach;
  return (1.0 - x) / (gamma * x) +
         (gamma + 1.0) / (2.0 * gamma) * std::log((gamma + 1.0) * x / (2.0 * (1.0 + 0.5 * (gamma - 1.0) * x)));
}

double FannoFrictionParameterSlope(double mach, double gamma) {
  if (mach == 0.0 || gamma == 0.0) return 0.0;
  const double x = mach * mach;
  const double g = 0.5 * (gamma - 1.0);
  return -1.0 / (gamma * x * x) + (gamma + 1.0) / (2.0 * gamma) / x - (gamma + 1.0) / (2.0 * gamma) * g / (g * x + 1.0);
}

double IsothermalFrictionParameter(double mach, double gamma) {
  if (mach == 0.0 || gamma == 0.0) return 0.0;
  const double x = mach * mach;
  return (1.0 - gamma * x) / (gamma * x) + std::log(gamma * x);
}

double IsothermalFrictionParameterSlope(double mach, double gamma) {
  if (mach == 0.0 || gamma == 0.0) return 0.0;
  const double x = mach * mach;
  return -1.0 / (gamma * x * x) + 1.0 / x;
}

}  // namespace korvi::pipeflow
