#include "model/fittings/handbook_losses.h"

#include <array>
#include <cmath>

#include "common/support/sentinels.h"
#include "common/text/numeric_utils.h"
#include "model/fittings/add_loss.h"
#include "model/fittings/add_loss_mgr.h"

namespace korvi {

namespace {

constexpr double kPi = 3.1415927;

// Fully turbulent friction factor by diameter in inches.
constexpr std::array<float, 16> kFtD = {0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 2.0f, 2.5f, 3.0f,
                                        4.0f, 5.0f,  6.0f, 8.0f,  10.0f, 12.0f, 16.0f, 18.0f};
constexpr std::array<float, 16> kFt = {0.027f, 0.025f, 0.023f, 0.022f, 0.021f, 0.019f, 0.018f, 0.018f,
                                       0.017f, 0.016f, 0.015f, 0.014f, 0.014f, 0.013f, 0.013f, 0.012f};
// K/fT of a 90-degree smooth bend by r/D.
constexpr std::array<float, 12> kBendRD = {1, 1.5f, 2, 3, 4, 6, 8, 10, 12, 14, 16, 20};
constexpr std::array<float, 12> kBendKfT = {20, 14, 12, 12, 14, 17, 24, 30, 34, 38, 42, 50};
// K/fT of a mitre bend by angle.
constexpr std::array<float, 7> kMitreAngle = {0, 15, 30, 45, 60, 75, 90};
constexpr std::array<float, 7> kMitreKfT = {2, 4, 8, 15, 25, 40, 60};

float FtAtFeet(double D) { return GetCraneFrictionFactor(static_cast<float>(12.0 * D)); }

double HalfAngleRadians(double angle) { return (angle * 2.0 * kPi / 360.0) / 2.0; }

// A result that is not a finite number (a failed formula) counts as 0.
float Finite(double k) { return std::isfinite(k) ? static_cast<float>(k) : 0.0f; }
double FiniteD(double k) { return std::isfinite(k) ? k : 0.0; }

// The ratios count as equal when 0.99 r2 < r1 < 1.01 r2 in single precision.
bool RatiosEqual(double r1, double r2) {
  const float lo = static_cast<float>(0.99 * r2);
  const float hi = static_cast<float>(1.01 * r2);
  const float r = static_cast<float>(r1);
  return lo < r && r < hi;
}

}  // namespace

float GetCraneFrictionFactor(float d) {
  if (d <= kFtD.front()) return kFt.front();
  if (d > kFtD.back()) return kFt.back();
  for (std::size_t i = 1; i < kFtD.size(); ++i) {
    if (d <= kFtD[i]) return InterpolateSingle(d, kFtD[i - 1], kFtD[i], kFt[i - 1], kFt[i]);
  }
  return kFt.back();
}

float CalcSmoothBend90K(double D, double rD) {
  const float r = static_cast<float>(rD);
  std::size_t hi = 1;  // segment (hi-1, hi]
  if (r <= kBendRD[1]) {
    hi = 1;
  } else if (r > kBendRD[10]) {
    hi = 11;
  } else {
    while (hi < kBendRD.size() - 1 && r > kBendRD[hi]) ++hi;
  }
  const float kft = InterpolateSingle(r, kBendRD[hi - 1], kBendRD[hi], kBendKfT[hi - 1], kBendKfT[hi]);
  return Finite(static_cast<double>(kft) * FtAtFeet(D));
}

float CalcSmoothBendK(double D, double rD, double angle) {
  const double k90 = CalcSmoothBend90K(D, rD);
  const double fT = FtAtFeet(D);
  const double n = angle / 90.0;
  return Finite(k90 + (n - 1.0) * (0.25 * kPi * fT * rD + 0.5 * k90));
}

float CalcStandardElbow90K(double D) { return Finite(30.0 * FtAtFeet(D)); }
float CalcStandardElbow45K(double D) { return Finite(16.0 * FtAtFeet(D)); }
float CalcMitreBend90K(double D) { return Finite(60.0 * FtAtFeet(D)); }

float CalcMitreBendK(double D, double angle) {
  float kft = 2.0f;
  if (angle != 0.0) {
    const float a = static_cast<float>(angle);
    std::size_t hi = 1;
    if (a <= kMitreAngle[1]) {
      hi = 1;
    } else if (a > kMitreAngle[5]) {
      hi = 6;
    } else {
      while (hi < kMitreAngle.size() - 1 && a > kMitreAngle[hi]) ++hi;
    }
    kft = InterpolateSingle(a, kMitreAngle[hi - 1], kMitreAngle[hi], kMitreKfT[hi - 1], kMitreKfT[hi]);
  }
  return Finite(static_cast<double>(kft) * FtAtFeet(D));
}

double CalcBendLossFactor(int16_t bendType, double D, double angle, double rD, double AR) {
  double k = 0.0;
  if (angle == 90.0) {
    switch (bendType) {
      case BendType::SmoothBend: k = CalcSmoothBend90K(D, rD); break;
      case BendType::StandardElbow: k = CalcStandardElbow90K(D); break;
      case BendType::MitreBend: k = CalcMitreBend90K(D); break;
      default: k = 0.0;
    }
  } else {
    switch (bendType) {
      case BendType::SmoothBend: k = CalcSmoothBendK(D, rD, angle); break;
      case BendType::StandardElbow: k = CalcStandardElbow45K(D); break;
      case BendType::MitreBend: k = CalcMitreBendK(D, angle); break;
      default: k = 0.0;
    }
  }
  return FiniteD(AR * AR * k);
}

float CalcAbruptContractionK(double b) {
  if (b == 0.0) return 0.0f;
  return Finite(0.5 * std::pow(1.0 - b, 0.75) / (b * b));
}

float CalcConicalContractionK(double b, double angle) {
  if (b == 0.0) return 0.0f;
  const double s = std::sin(HalfAngleRadians(angle));
  if (angle > 45.0) return Finite(0.5 * (1.0 - b) * std::sqrt(s) / (b * b));
  return Finite(0.8 * s * (1.0 - b) / (b * b));
}

float CalcAbruptExpansionK(double b) { return Finite((1.0 - b) * (1.0 - b)); }

float CalcConicalExpansionK(double b, double angle) {
  if (angle > 45.0) return Finite((1.0 - b) * (1.0 - b));
  return Finite(2.6 * std::sin(HalfAngleRadians(angle)) * (1.0 - b) * (1.0 - b));
}

float CalcSharpOrificeK(double r1, double r2, double AR) {
  const double other = RatiosEqual(r1, r2) ? r1 : r2;
  const double t = 0.707 * std::pow(1.0 - r1, 0.375) + 1.0 - other;
  return Finite(AR * AR * (t * t) / (r1 * r1));
}

float CalcRoundEdgedOrificeK(double r1, double r2, double rD, double AR) {
  const double tau = static_cast<float>(0.47 * std::pow(10.0, -7.7 * rD) + 0.03);
  double k = 0.0;
  if (RatiosEqual(r1, r2)) {
    const double t = std::pow(1.0 - r1, 0.75) * std::sqrt(tau) + (1.0 - r1);
    k = t * t / (r1 * r1);
  } else {
    k = ((1.0 - r2) * (1.0 - r2) + tau * std::pow(1.0 - r1, 0.75) +
         2.0 * (1.0 - r2) * std::sqrt(tau * std::pow(1.0 - r1, 0.375))) /
        (r1 * r1);
  }
  return Finite(AR * AR * k);
}

float CalcCircularWireScreenK(double f) { return Finite((1.0 / f - 1.0) * (1.0 / f - 1.0) + 1.3 * (1.0 - f)); }
float CalcSilkThreadScreenK(double f) { return Finite((1.0 / f - 1.0) * (1.0 / f - 1.0) + 2.1 * (1.0 - f)); }

double CalcScreenLossFactor(int16_t screenType, double r1, double r2, double rD, double AR) {
  if (r1 == 0.0 || r2 == 0.0) return 0.0;
  double k = 0.0;
  switch (screenType) {
    case ScreenType::PerforatedSharp: k = CalcSharpOrificeK(r1, r2, 1.0); break;
    case ScreenType::PerforatedRound: k = CalcRoundEdgedOrificeK(r1, r2, rD, 1.0); break;
    case ScreenType::CircularWire: k = CalcCircularWireScreenK(r1); break;
    case ScreenType::SilkThread: k = CalcSilkThreadScreenK(r1); break;
    default: k = 0.0;
  }
  return FiniteD(AR * AR * k);
}

double CalcHandbookValveK(const CAddLossMgr& library, int32_t lossIndex, double D, double AR) {
  // An index below 1 stands for "no item" (K -1), which counts as no K.
  const CAddLoss* item = lossIndex < 1 ? nullptr : library.AddLossItem(lossIndex);
  if (item == nullptr) return 0.0;
  const double k = item->CalcLossForItem(-1, static_cast<float>(D), UndefinedValue(UndefinedKind::NotApplicable));
  if (k < 0.0) return 0.0;
  return FiniteD(AR * AR * k);
}

double CalcHandbookValveK(const CAddLossMgr& library, int32_t lossIndex, int32_t lossID, double D, double AR) {
  return CalcHandbookValveK(library, library.ResolveIndex(lossIndex, lossID), D, AR);
}

}  // namespace korvi
