#include "model/fittings/tee/tee_correlations.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "common/text/numeric_utils.h"

namespace korvi {

namespace {

constexpr std::array<std::array<float, 11>, 4> kFlowRatioTables = {{
    {0.6f, 0.65f, 0.7f, 0.8f, 0.95f, 1.1f, 1.15f, 1.15f, 1.15f, 1.15f, 1.2f},
    {0.6f, 1.0f, 0.77f, 0.77f, 0.81f, 0.84f, 0.86f, 0.88f, 0.93f, 1.3f, 0.9f},
    {0.8f, 0.7f, 0.65f, 0.61f, 0.62f, 0.65f, 0.725f, 0.81f, 0.92f, 1.04f, 1.2f},
    {0.525f, 0.45f, 0.375f, 0.36f, 0.375f, 0.4f, 0.46f, 0.54f, 0.63f, 0.73f, 0.85f},
}};

constexpr std::array<float, 14> kRunX = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f,
                                         0.8f, 1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f};
constexpr std::array<float, 5> kRunR = {0.4f, 0.5f, 0.6f, 0.7f, 0.8f};
constexpr std::array<std::array<float, 5>, 14> kRunK = {{
    {1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
    {0.81f, 0.81f, 0.81f, 0.81f, 0.81f},
    {0.64f, 0.64f, 0.64f, 0.64f, 0.64f},
    {0.5f, 0.52f, 0.52f, 0.5f, 0.5f},
    {0.36f, 0.4f, 0.38f, 0.37f, 0.36f},
    {0.25f, 0.3f, 0.28f, 0.27f, 0.25f},
    {0.16f, 0.23f, 0.2f, 0.18f, 0.16f},
    {0.04f, 0.17f, 0.1f, 0.07f, 0.04f},
    {0.0f, 0.2f, 0.1f, 0.05f, 0.0f},
    {0.07f, 0.36f, 0.21f, 0.14f, 0.07f},
    {0.39f, 0.79f, 0.59f, 0.39f, 0.14f},
    {0.9f, 1.4f, 1.16f, 0.64f, 0.21f},
    {1.78f, 2.44f, 1.73f, 0.89f, 0.28f},
    {3.2f, 4.0f, 2.3f, 1.14f, 0.35f},
}};

constexpr std::array<float, 4> kCorrR = {0.1f, 0.2f, 0.33f, 0.5f};
constexpr std::array<float, 5> kCorrAngle = {15.0f, 30.0f, 45.0f, 60.0f, 90.0f};
constexpr std::array<std::array<float, 5>, 4> kRunCorrection = {{
    {0.0f, 0.0f, 0.05f, 0.0f, 0.0f},
    {0.0f, 0.0f, 0.14f, 0.0f, 0.1f},
    {0.14f, 0.14f, 0.14f, 0.1f, 0.2f},
    {0.4f, 0.4f, 0.3f, 0.25f, 0.25f},
}};

}  // namespace

int16_t TeeFlowPatternCode(int16_t sa, int16_t sb, int16_t sc) {
  if (sa == 1 && sb <= 0 && sc <= 0) return 1;
  if (sa >= 0 && sb == -1 && sc == 1) return 2;
  if (sa <= 0 && sb == 1 && sc <= 0) return 3;
  if (sa == -1 && sb >= 0 && sc == 1) return 4;
  if (sa == -1 && sb == -1 && sc == 1) return 5;
  if (sa == 1 && sb == 1 && sc == -1) return 6;
  return 0;
}

float GetTeeFlowRatioFactor(int16_t table, double& ratio) {
  static constexpr std::array<float, 11> kZeros{};
  const auto& values = table >= 1 && table <= 4 ? kFlowRatioTables[static_cast<std::size_t>(table - 1)] : kZeros;
  // A ratio that is not a number (0/0 flows) has no table position.
  if (std::isnan(ratio)) throw std::domain_error("Invalid flow ratio");
  if (ratio < 0.0)
    ratio = 0.0;
  else if (ratio > 1.0)
    ratio = 1.0;
  const auto i = static_cast<int>(std::floor(ratio * 10.0));
  const auto x = static_cast<float>(ratio * 10.0);
  if (x >= 10.0f) return values[10];
  return InterpolateSingle(x, static_cast<float>(i), static_cast<float>(i + 1), values[static_cast<std::size_t>(i)],
                           values[static_cast<std::size_t>(i + 1)]);
}

float GetTeeCombiningBranchFactor(float w, float r) {
  if (r <= 0.35f) return 1.0f;
  if (w <= 0.4f) return 0.9f * (1.0f - w);
  return 0.55f;
}

float GetTeeDividingBranchFactor(float w, float r) {
  if (r <= 0.35f) return w <= 0.4f ? 1.1f - 0.7f * w : 0.85f;
  return w <= 0.6f ? 1.0f - 0.6f * w : 0.6f;
}

float GetTeeDividingRunFactor(float w, float r) {
  if (r <= 0.4f) return 0.4f;
  if (w <= 0.5f) return 2.0f * (2.0f * w - 1.0f);
  return 0.3f * (2.0f * w - 1.0f);
}

float GetTeeAngleFactor(float angle) {
  if (angle < 30.0f) return InterpolateSingle(angle, 15.0f, 30.0f, 0.04f, 0.16f);
  if (angle < 45.0f) return InterpolateSingle(angle, 30.0f, 45.0f, 0.16f, 0.36f);
  if (angle < 60.0f) return InterpolateSingle(angle, 45.0f, 60.0f, 0.36f, 0.64f);
  return InterpolateSingle(angle, 60.0f, 90.0f, 0.64f, 1.0f);
}

float GetAreaChangeTeeRunK(float w, float r, float angle) {
  const float x = w / r;
  // A zero area ratio (or an overflow) is a floating-point fault for the caller.
  if (!std::isfinite(x)) throw std::domain_error("Division by zero");
  std::size_t i = 13;  // 0-based upper row of the segment
  for (std::size_t n = 1; n <= 12; ++n) {
    if (x < kRunX[n]) {
      i = n;
      break;
    }
  }
  const float x1 = kRunX[i - 1];
  const float x2 = kRunX[i];
  const float k1 = InterpolateSingle(x, x1, x2, kRunK[i - 1][0], kRunK[i][0]);
  float kr = k1;
  if (r <= 0.4f) {
    kr = k1;
  } else if (r >= 0.8f) {
    kr = InterpolateSingle(x, x1, x2, kRunK[i - 1][4], kRunK[i][4]);
  } else {
    std::size_t c = 0;  // lower column of the cell
    if (r <= 0.5f)
      c = 0;
    else if (r <= 0.6f)
      c = 1;
    else if (r <= 0.7f)
      c = 2;
    else
      c = 3;
    kr = InterpolateBilinear(x, r, x1, x2, kRunR[c], kRunR[c + 1], kRunK[i - 1][c], kRunK[i - 1][c + 1], kRunK[i][c],
                             kRunK[i][c + 1]);
  }
  if (angle <= 60.0f) return k1;
  if (angle == 90.0f) return kr;
  return InterpolateSingle(angle, 60.0f, 90.0f, k1, kr);
}

float GetAreaChangeTeeRunCorrection(float r, float angle) {
  std::size_t ri = 2;
  if (r < 0.2f)
    ri = 0;
  else if (r < 0.33f)
    ri = 1;
  std::size_t ai = 3;
  if (angle < 30.0f)
    ai = 0;
  else if (angle < 45.0f)
    ai = 1;
  else if (angle < 60.0f)
    ai = 2;
  if (ri == 0 && ai == 0) return 0.0f;
  return InterpolateBilinear(r, angle, kCorrR[ri], kCorrR[ri + 1], kCorrAngle[ai], kCorrAngle[ai + 1],
                             kRunCorrection[ri][ai], kRunCorrection[ri][ai + 1], kRunCorrection[ri + 1][ai],
                             kRunCorrection[ri + 1][ai + 1]);
}

float GetAreaChangeTeeBranchCorrection(float r, float angle) {
  if (r < 0.2f) return 0.0f;
  if (r < 0.33f) {
    if (angle < 60.0f) return 0.0f;
    return InterpolateBilinear(r, angle, 0.2f, 0.33f, 60.0f, 90.0f, 0.0f, 0.1f, 0.0f, 0.2f);
  }
  if (angle < 45.0f) return 0.0f;
  if (angle < 60.0f) return InterpolateBilinear(r, angle, 0.33f, 0.5f, 45.0f, 60.0f, 0.0f, 0.0f, 0.0f, 0.1f);
  return InterpolateBilinear(r, angle, 0.33f, 0.5f, 60.0f, 90.0f, 0.0f, 0.2f, 0.1f, 0.25f);
}

}  // namespace korvi
