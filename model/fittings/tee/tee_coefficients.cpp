#include "model/fittings/tee/tee_coefficients.h"

#include <cmath>

#include "model/fittings/tee/tee_correlations.h"

namespace korvi {

namespace {
constexpr double kPi = 3.1415927;
double CosDeg(double angle) { return std::cos(angle * kPi / 180.0); }
}  // namespace

float TeeWorkingAngle(int16_t pattern, float angle) {
  float phi = angle;
  if (pattern == 1 || pattern == 4) phi = 180.0f - angle;
  if ((pattern >= 1 && pattern <= 4) && phi > 90.0f) phi = 90.0f;
  return phi;
}

float ClampTeeFlowRatio(float w) {
  if (w < 0.001f) w = 0.001f;
  if (w > 1.0f) w = 1.0f;
  return w;
}

float SharpTeeDividingBranchKPrime(float w, float r, float phi) {
  const double x = static_cast<double>(w) / r;
  return static_cast<float>(GetTeeDividingBranchFactor(w, r) * (1.0 + x * x - 2.0 * x * CosDeg(phi)));
}

float SharpTeeDividingRunKPrime(float w, float r) {
  return static_cast<float>(GetTeeDividingRunFactor(w, r) * static_cast<double>(w) * w);
}

float SharpTeeCombiningBranchKPrime(float w, float r, float phi) {
  const double x = static_cast<double>(w) / r;
  const double wd = w;
  return static_cast<float>(GetTeeCombiningBranchFactor(w, r) *
                            (1.0 + x * x - 2.0 * (1.0 - wd) * (1.0 - wd) - 2.0 * wd * wd * CosDeg(phi) / r));
}

float AreaChangeTeeDividingBranchKPrime(float w, float r, float phi) {
  const double x = static_cast<double>(w) / r;
  return static_cast<float>(x * x * (1.0 - GetTeeAngleFactor(phi)) + 1.0 - 2.0 * x * CosDeg(phi));
}

float AreaChangeTeeDividingRunKPrime(float w, float s, float phi) { return GetAreaChangeTeeRunK(w, s, phi); }

float AreaChangeTeeCombiningBranchKPrime(float w, float r, float s, float phi) {
  const double x = static_cast<double>(w) / r;
  const double wd = w;
  return static_cast<float>(1.0 + x * x - 2.0 * (1.0 - wd) * (1.0 - wd) / s - 2.0 * wd * wd * CosDeg(phi) / r +
                            GetAreaChangeTeeBranchCorrection(r, phi));
}

float AreaChangeTeeCombiningRunKPrime(float w, float r, float s, float phi) {
  const double wd = w;
  const double y = (1.0 - wd) / s;
  return static_cast<float>(1.0 + y * y - 2.0 * (1.0 - wd) * (1.0 - wd) / s - 2.0 * wd * wd * CosDeg(phi) / r +
                            GetAreaChangeTeeRunCorrection(r, phi));
}

float WyeDividingLegKPrime(float q, float r, float psi) {
  const double x = static_cast<double>(q) / r;
  return static_cast<float>(x * x * (1.0 - GetTeeAngleFactor(psi)) + 1.0 - 2.0 * x * CosDeg(psi));
}

}  // namespace korvi
