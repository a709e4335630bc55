// States that no equation gives explicitly: secant iterations on one state
// variable, the saturation search along the saturation line, the region-3
// search at a given temperature and the region-3 starting density.
#include <cmath>

#include "common/text/numeric_utils.h"
#include "fluids/steam/steam_engine.h"
#include "fluids/steam/steam_equations.h"

namespace korvi::steam {

namespace {

constexpr double kRelTol = 1e-6;
constexpr double kSecondPoint = 1.005;
constexpr double kFlatStep = 1.01;
constexpr int kDensitySteps = 1000;
constexpr int kOtherSteps = 100;

constexpr double kTLow = 273.15;
constexpr double kTSplit = 508.15;
constexpr double kTCrit = 647.096;
constexpr double kPCrit = 22.064;
constexpr double kRhoCrit = 322.0;
constexpr double kT623 = 623.15;
constexpr double kHSplit = 2500.9;
constexpr double kStartLiquidRho = 516.26;
constexpr double kStartVapourRho = 152.11;
constexpr double kSearchTol = 1e-4;
constexpr double kSearchTolAboveCritical = 1e-6;
constexpr int kFalsiSteps = 5;
constexpr int kSearchSteps = 1000;
constexpr double kPMax = 100.0;
//! How far outside 273.15 K .. 647.096 K a converged saturation search may end:
//! the searches meet their targets to 1e-4 (relative), which at the ends of
//! the line amounts to a few thousandths of a kelvin.
constexpr double kLineAllowanceK = 0.05;

// One secant iteration: \p eval gives the property at a value of the variable.
// Returns false when the step limit is reached or the target is 0.
template <typename Eval>
bool Secant(double target, double& x, int limit, Eval eval) {
  if (target == 0.0) return false;
  for (int n = 0;;) {
    const double f = eval(x);
    if (std::fabs((f - target) / target) < kRelTol) return true;
    ++n;
    const double x2 = x * kSecondPoint;
    const double f2 = eval(x2);
    const double slope = (f - f2) / (x - x2);
    if (slope != 0.0) {
      x = x + (target - f) / slope;
    } else {
      x = x * kFlatStep;
    }
    if (n >= limit) return false;
  }
}

//! Refines a root of \p eval(x) = \p target found by the secant iteration
//! to the precision of the arithmetic: a bracket is sought outwards from
//! \p x in growing steps, then narrowed by the Illinois rule until it is
//! 1e-13 (relative) wide or a value meets the target exactly.  Near the
//! critical point the pressure of region 3 hardly changes with density, so
//! the pressure residual of the secant iteration leaves the density far from
//! its root; this step does not depend on that residual.  Without a bracket
//! (no sign change within reach) \p x stays as it is.
template <typename Eval>
void RefineRoot(double target, double& x, Eval eval) {
  const double f0 = eval(x) - target;
  if (f0 == 0.0 || !std::isfinite(f0)) return;
  double step = 1e-9 * std::fabs(x);
  if (step == 0.0) return;
  double a = x;
  double fa = f0;
  double b = x;
  double fb = f0;
  bool bracketed = false;
  // The nearest sign change: steps growing on both sides alike; the point
  // of the step before, on the side of x, closes the bracket.
  double h = step;
  double lastX[2] = {x, x};
  double lastF[2] = {f0, f0};
  for (int i = 0; i < 60 && !bracketed && h <= 0.05 * std::fabs(x); ++i, h *= 2.0) {
    for (int d = 0; d < 2 && !bracketed; ++d) {
      const double xt = d == 0 ? x + h : x - h;
      const double ft = eval(xt) - target;
      if (!std::isfinite(ft)) continue;
      if ((ft < 0.0) != (f0 < 0.0) || ft == 0.0) {
        a = lastX[d];
        fa = lastF[d];
        b = xt;
        fb = ft;
        bracketed = true;
      } else {
        lastX[d] = xt;
        lastF[d] = ft;
      }
    }
  }
  if (!bracketed) return;
  if (fb == 0.0) {
    x = b;
    return;
  }
  int side = 0;
  for (int i = 0; i < 200 && std::fabs(b - a) > 1e-13 * std::fabs(x); ++i) {
    double c = (a * fb - b * fa) / (fb - fa);
    if (!(c > std::min(a, b) && c < std::max(a, b))) c = 0.5 * (a + b);
    const double fc = eval(c) - target;
    if (fc == 0.0 || !std::isfinite(fc)) {
      if (fc == 0.0) a = b = c;
      break;
    }
    if ((fc < 0.0) == (fa < 0.0)) {
      a = c;
      fa = fc;
      if (side == -1) fb *= 0.5;
      side = -1;
    } else {
      b = c;
      fb = fc;
      if (side == 1) fa *= 0.5;
      side = 1;
    }
  }
  x = std::fabs(fa) < std::fabs(fb) ? a : b;
}

}  // namespace

bool SteamEngine::IterateDensity(int16_t code, double target, int16_t side, int16_t region,
                                 double P, double T, double& rho) {
  auto eval = [&](double r) { return SteamPropertyByCode(code, side, region, P, T, r, 0.0); };
  const bool ok = Secant(target, rho, kDensitySteps, eval);
  if (!ok) SetError(err::DensityIteration);
  // Region 3 near the critical point: converge the density itself.
  if (ok && region == 3 && code == prop::Pressure) RefineRoot(target, rho, eval);
  return ok;
}

bool SteamEngine::IterateTemperature(int16_t code, double target, int16_t side, int16_t region,
                                     double P, double& T, double rho) {
  const bool ok = Secant(target, T, kOtherSteps, [&](double t) {
    return SteamPropertyByCode(code, side, region, P, t, rho, 0.0);
  });
  if (!ok) SetError(err::TemperatureIteration);
  return ok;
}

bool SteamEngine::IteratePressure(int16_t code, double target, int16_t side, int16_t region,
                                  double& P, double T, double rho) {
  const bool ok = Secant(target, P, kOtherSteps, [&](double p) {
    return SteamPropertyByCode(code, side, region, p, T, rho, 0.0);
  });
  if (!ok) SetError(err::PressureIteration);
  return ok;
}

void SteamEngine::SolveSaturationState(int16_t code, double value, int16_t side, int16_t region,
                                       double& P, double& T, double& rho, double x) {
  errorFlag_ = false;
  const bool twoPasses = code == prop::Enthalpy && side == side::Vapour && value > kHSplit;

  struct End {
    double T = 0.0;
    double P = 0.0;
    double rho = 0.0;
    double f = 0.0;
  };
  auto lowEnd = [&](double t) {
    End e;
    e.T = t;
    e.P = SteamSatPressure(t);
    e.rho = SteamPropertyByCode(prop::Density, side, region, e.P, t, 0.0, 0.0);
    e.f = SteamPropertyByCode(code, side, region, e.P, t, e.rho, x);
    return e;
  };
  auto highEnd = [&]() {
    End e;
    e.T = kTCrit;
    e.P = kPCrit;
    e.rho = kRhoCrit;
    e.f = SteamPropertyByCode(code, side, region, kPCrit, kTCrit, kRhoCrit, x);
    return e;
  };

  bool haveResult = false;
  End result;
  const int passes = twoPasses ? 2 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    End lo;
    End hi;
    if (twoPasses) {
      lo = lowEnd(pass == 0 ? kTLow : kTSplit);
      hi = pass == 0 ? lowEnd(kTSplit) : highEnd();
    } else if (code == prop::Enthalpy && side == side::Vapour) {
      lo = lowEnd(kTSplit);
      hi = highEnd();
    } else {
      lo = lowEnd(kTLow);
      hi = highEnd();
    }
    const double sign = hi.f < lo.f ? -1.0 : 1.0;
    End trial;
    double residual = 0.0;
    int n = 0;
    do {
      ++n;
      if (n <= kFalsiSteps) {
        trial.T = lo.T + (hi.T - lo.T) / (hi.f - lo.f) * (value - lo.f);
      } else {
        trial.T = (lo.T + hi.T) * 0.5;
      }
      trial.P = SteamSatPressure(trial.T);
      if (trial.T >= kT623) {
        trial.rho = side == side::Liquid ? kStartLiquidRho : kStartVapourRho;
        IterateDensity(prop::Pressure, trial.P, side, 3, trial.P, trial.T, trial.rho);
        if (errorCode_ > 0) return;
      } else {
        trial.rho = SteamPropertyByCode(prop::Density, side, region, trial.P, trial.T, trial.rho, 0.0);
      }
      trial.f = SteamPropertyByCode(code, side, region, trial.P, trial.T, trial.rho, x);
      residual = value == 0.0 ? value - trial.f : (value - trial.f) / value;
      if (sign * value >= sign * trial.f) {
        lo = trial;
      } else {
        hi = trial;
      }
    } while (!(std::fabs(residual) < kSearchTol) && n <= kSearchSteps);
    // A value that no saturated state of the bracket takes sends the regula
    // falsi steps beyond the ends of the saturation line, where the
    // saturation-pressure equation is extrapolated; a state found there is no
    // saturated state.
    const bool onLine = trial.T >= kTLow - kLineAllowanceK && trial.T <= kTCrit + kLineAllowanceK;
    // Of two saturated-vapour states of one enthalpy, keep the colder one.
    if (std::fabs(residual) < kSearchTol && onLine && !haveResult) {
      result = trial;
      haveResult = true;
    }
  }
  if (!haveResult) {
    SetError(err::SaturationSearch);
    return;
  }
  T = code == prop::Temperature ? value : result.T;
  P = code == prop::Pressure ? value : result.P;
  rho = code == prop::Density ? value : result.rho;
}

void SteamEngine::SolveRegion3FromTemperature(int16_t code, double target, double& P, double T,
                                              double& rho) {
  const double tol = T < kTCrit ? kSearchTol : kSearchTolAboveCritical;
  double pLo;
  double pHi;
  double fLo;
  double fHi;

  // The property at the region 2/3 boundary (from region 2) and at 100 MPa
  // (region 3, density by iteration from the starting guess).
  auto valueAtB23 = [&](double p) {
    return SteamPropertyByCode(code, side::State, 2, p, T, 0.0, 0.0);
  };
  auto valueAt100 = [&]() {
    double r = Region3StartDensity(kPMax, T);
    IterateDensity(prop::Pressure, kPMax, side::State, 3, kPMax, T, r);
    return SteamPropertyByCode(code, side::State, 3, kPMax, T, r, 0.0);
  };

  if (T > kTCrit) {
    pLo = SteamB23Pressure(T);
    fLo = valueAtB23(pLo);
    pHi = kPMax;
    fHi = valueAt100();
  } else {
    double pL = 0.0, tL = 0.0, rL = 0.0;
    double pV = 0.0, tV = 0.0, rV = 0.0;
    SolveSaturationState(prop::Temperature, T, side::Liquid, 4, pL, tL, rL, 0.0);
    SolveSaturationState(prop::Temperature, T, side::Vapour, 4, pV, tV, rV, 0.0);
    const double fL = SteamPropertyByCode(code, side::Liquid, 4, pL, T, rL, 0.0);
    const double fV = SteamPropertyByCode(code, side::Vapour, 4, pV, T, rV, 0.0);
    if (target < fL) {
      pLo = SteamSatPressure(T);
      fLo = fL;
      pHi = kPMax;
      fHi = valueAt100();
    } else {
      pLo = SteamB23Pressure(T);
      fLo = valueAtB23(pLo);
      pHi = SteamSatPressure(T);
      fHi = fV;
    }
  }
  if (errorCode_ > 0) return;

  const double sign = fHi < fLo ? -1.0 : 1.0;
  double pn = 0.0;
  double rn = 0.0;
  double residual = 0.0;
  int n = 0;
  do {
    ++n;
    if (n <= kFalsiSteps) {
      pn = pLo + (pHi - pLo) / (fHi - fLo) * (target - fLo);
    } else {
      pn = (pLo + pHi) * 0.5;
    }
    rn = Region3StartDensity(pn, T);
    IterateDensity(prop::Pressure, pn, side::State, 3, pn, T, rn);
    if (errorCode_ > 0) return;
    const double fn = SteamPropertyByCode(code, side::State, 3, pn, T, rn, 0.0);
    residual = target == 0.0 ? target - fn : (target - fn) / target;
    if (sign * target >= sign * fn) {
      pLo = pn;
      fLo = fn;
    } else {
      pHi = pn;
      fHi = fn;
    }
  } while (!(std::fabs(residual) < tol) && n <= kSearchSteps);
  if (n > kSearchSteps) {
    SetError(err::Region3Search);
    return;
  }
  P = pn;
  rho = rn;
}

double SteamEngine::Region3StartDensity(double P, double T) {
  // The straight line between boundary states can put the start on the far
  // side of a loop of the region-3 equation, where the secant iteration
  // settles on a density with no physical meaning; the backward equation
  // starts it next to the solution.
  const double v = Region3VolumePT(P, T);
  if (v > 0.0 && std::isfinite(v)) return 1.0 / v;
  return Region3DensityGuess(P, T);
}

double SteamEngine::Region3DensityGuess(double P, double T) {
  auto density = [&](int16_t region, double p, double t) {
    return SteamPropertyByCode(prop::Density, side::State, region, p, t, 0.0, 0.0);
  };
  double T1;
  double T2;
  double d1;
  double d2;
  if (P > kPCrit) {
    T1 = kT623;
    d1 = density(1, P, T1);
    T2 = SteamB23Temperature(P);
    d2 = density(2, P, T2);
  } else {
    double Ts = SteamSatTemperature(P);
    double ps = P;
    double rs = 0.0;
    if (T > Ts) {
      SolveSaturationState(prop::Pressure, P, side::Vapour, 4, ps, Ts, rs, 0.0);
      T1 = Ts;
      d1 = rs;
      T2 = SteamB23Temperature(P);
      d2 = density(2, P, T2);
    } else {
      SolveSaturationState(prop::Pressure, P, side::Liquid, 4, ps, Ts, rs, 0.0);
      T1 = kT623;
      d1 = density(1, P, T1);
      T2 = Ts;
      d2 = rs;
    }
  }
  if (static_cast<float>(T1) == static_cast<float>(T2)) return static_cast<float>(d1);
  return InterpolateSingle(static_cast<float>(T), static_cast<float>(T1), static_cast<float>(T2),
                           static_cast<float>(d1), static_cast<float>(d2));
}

}  // namespace korvi::steam
