#include "solver/pipeflow/friction.h"

#include <cmath>

#include "solver/pipeflow/solver_pipe.h"

namespace korvi {

namespace {
double Log10(double x) { return std::log(x) / 2.302585; }
}  // namespace

float ColebrookFriction(float re, double relRoughness) {
  float f = static_cast<float>(0.25 / std::pow(Log10(relRoughness + 5.74 / std::pow(re, 0.9)), 2));
  float change = 1.0f;
  for (int k = 0; std::fabs(change) >= 0.001f && k <= 20; ++k) {
    const float fOld = f;
    const float x = static_cast<float>(9.35 / (re * std::sqrt(f)) + relRoughness);
    f = static_cast<float>(1.0 / std::pow(1.14 - 2.0 * Log10(x), 2));
    change = (f - fOld) / f;
  }
  return f;
}

float CalcFrictionFactor(const SolverPipe& pipe, float re, const FrictionSettings& settings) {
  const float df = pipe.DesignFactor;
  // The entered factor and frictionless pipes do not depend on the Reynolds
  // number: a fluid without viscosity (Reynolds number 0) keeps them.
  if (pipe.FrictionModel == 4) return pipe.ExplicitFriction * df;
  if (pipe.FrictionModel == 7) return 0.0f;
  if (std::fabs(re) < 1e-13f) return 1.0f;
  switch (pipe.FrictionModel) {
    case 8:
      if (pipe.IDFeet > 0.0) return static_cast<float>(df * 0.032 / std::cbrt(pipe.IDFeet * 12.0));
      break;
    case 9: {
      // Q in scfh = |m| 3600 / standard density; SG = 0.0685486123 / R.
      const float q = pipe.StandardDensity > 0.0f
                          ? static_cast<float>(std::fabs(pipe.FlowPipe) * 3600.0 / pipe.StandardDensity)
                          : 0.0f;
      const float sg = pipe.Rg > 0.0 ? static_cast<float>(0.0685486123 / pipe.Rg) : 0.0f;
      if (q > 0.0f && sg > 0.0f && pipe.IDFeet > 0.0) {
        return static_cast<float>(0.1225 * df * std::pow(pipe.IDFeet / q / sg, 0.1461));
      }
      break;  // no stored flow yet: the Colebrook path below
    }
    default: break;
  }
  float reUsed = std::fabs(re);
  if (reUsed < settings.ReTransLam) return 64.0f / reUsed * df;
  bool transition = false;
  const float reGiven = reUsed;
  if (reUsed < settings.ReTransTurb) {
    transition = true;
    reUsed = settings.ReTransTurb;
  }
  if (pipe.FrictionModel == 2 && settings.UseAlternateSmoothFriction) {
    if (reGiven > 20000.0f) return static_cast<float>(df * 0.184 / std::pow(reUsed, 0.2));
    return static_cast<float>(df * 0.3164 / std::pow(reUsed, 0.25));
  }
  const double eps = pipe.FrictionModel == 2 ? 0.0 : pipe.Eps;
  const double relRough = pipe.IDFeet > 0.0 ? eps / pipe.IDFeet : 0.0;
  float f = ColebrookFriction(reUsed, relRough);
  if (transition) {
    const float lam = 64.0f / settings.ReTransLam;
    const float span = settings.ReTransTurb - settings.ReTransLam;
    f = span != 0.0f ? lam + (f - lam) * (reGiven - settings.ReTransLam) / span : f;
  }
  if (pipe.Geometry == 3 && reUsed > settings.ReTransLam) {
    f = static_cast<float>(f * std::pow(reUsed * pipe.CoilDRatio * pipe.CoilDRatio, 0.05));
  }
  if (!std::isfinite(f)) return 1.0f;
  return f * df;
}

float ReynoldsNumber(const SolverPipe& pipe, double massFlow, double viscosity) {
  if (!(viscosity > 0.0) || !(pipe.Area > 0.0f) || !(pipe.IDFeet > 0.0)) return 0.0f;
  return static_cast<float>(std::fabs(pipe.IDFeet * std::fabs(massFlow) / (pipe.Area * viscosity)));
}

}  // namespace korvi
