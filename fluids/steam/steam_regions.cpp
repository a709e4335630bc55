// The IF97 region of a state given by pressure or temperature and a second
// property, or by enthalpy and entropy, with the range checks of the
// formulation; and the saturation lines of the enthalpy-entropy plane.
#include <algorithm>
#include <cmath>

#include "fluids/steam/steam_engine.h"
#include "fluids/steam/steam_equations.h"

namespace korvi::steam {

namespace t = tables;

namespace {

constexpr double kPMin = 0.0006112;
constexpr double kPMax = 100.0;
constexpr double kP5Max = 10.0;
constexpr double kP623 = 16.529;
constexpr double kPCrit = 22.064;
constexpr double kTMin = 273.15;
constexpr double kT623 = 623.15;
constexpr double kTCrit = 647.096;
constexpr double kT863 = 863.15;
constexpr double kT1073 = 1073.15;
constexpr double kTMax = 2273.15;
constexpr double kLowTFactor = 1.001;
//! Half-width of the two-phase band of a (p,T) state, relative to the
//! saturation pressure: states on the saturation line are two-phase, and the
//! band stays below about 0.001 K in saturation temperature along the line.
constexpr double kSatBandRelative = 1e-5;

bool BelowLimit(double v, double limit) { return InputBelowLimit(v, limit); }
bool AboveLimit(double v, double limit) { return InputAboveLimit(v, limit); }

// Enthalpy-entropy plane.
constexpr double kSLiquidMin = -0.0001545495919;
constexpr double kS13End = 3.77828134;
constexpr double kSCrit = 4.41202148223476;
constexpr double kS2ab2c = 5.85;
constexpr double kSVapourMax = 9.155759395;
constexpr double kS13Start = 3.397782955;
constexpr double kSB23Min = 5.048096828;
constexpr double kSB23Max = 5.260578707;
constexpr double kHB23Min = 2563.592004;
constexpr double kHB23Max = 2812.942061;

}  // namespace

int16_t SteamEngine::RegionFromPressurePair(double P, int16_t code2, double X) {
  auto f = [&](int16_t c, int16_t side, int16_t region, double p, double T) {
    return SteamPropertyByCode(c, side, region, p, T, 1.0, 1.0);
  };
  auto fail = [&](int16_t code) -> int16_t {
    SetError(code);
    return 0;
  };
  if (BelowLimit(P, kPMin) || AboveLimit(P, kPMax)) return fail(err::PressureRange);

  // Saturated liquid and vapour at P: values of property c on each side.
  double satL = 0.0;
  double satV = 0.0;
  auto saturated = [&](int16_t c) -> bool {
    double pL = 0.0, tL = 0.0, rL = 0.0;
    SolveSaturationState(prop::Pressure, P, side::Liquid, 4, pL, tL, rL, 1.0);
    if (errorCode_ > 0) return false;
    double pV = 0.0, tV = 0.0, rV = 0.0;
    SolveSaturationState(prop::Pressure, P, side::Vapour, 4, pV, tV, rV, 1.0);
    if (errorCode_ > 0) return false;
    if (c == prop::SpecificVolume) {
      satL = 1.0 / rL;
      satV = 1.0 / rV;
    } else {
      satL = SteamPropertyByCode(c, side::Liquid, 4, pL, tL, rL, 1.0);
      satV = SteamPropertyByCode(c, side::Vapour, 4, pV, tV, rV, 1.0);
    }
    return true;
  };

  if (code2 == prop::Temperature) {
    const double T = X;
    // A temperature that does not compare (not a number) is out of range too.
    if (BelowLimit(T * kLowTFactor, kTMin) || AboveLimit(T, kTMax)) return fail(err::TemperatureRange);
    // Above 10 MPa region 2 ends at 1073.15 K (inclusive) and region 5 is absent.
    if (AboveLimit(P, kP5Max) && AboveLimit(T, kT1073)) return fail(err::PressureRange);
    if (!AboveLimit(P, kP5Max) && T >= kT1073) return 5;
    if (T <= kT623) {
      if (P < kPCrit && T < kTCrit) {
        const double ps = SteamSatPressure(T);
        if (std::fabs(P - ps) <= kSatBandRelative * ps) return 4;
        if (P < ps) return 2;
      }
      return 1;
    }
    if (P < kPCrit && T < kTCrit) {
      const double ps = SteamSatPressure(T);
      if (std::fabs(P - ps) <= kSatBandRelative * ps) return 4;
    }
    if (T > kT863) return 2;
    return P > SteamB23Pressure(T) ? 3 : 2;
  }

  if (code2 == prop::Enthalpy) {
    const double h = X;
    if (!AboveLimit(P, kP5Max)) {
      const double h5a = f(prop::Enthalpy, 0, 5, P, kT1073);
      const double h5b = f(prop::Enthalpy, 0, 5, P, kTMax);
      if (h > h5b) return fail(err::EnthalpyRange);
      if (h > h5a) return 5;
    }
    if (h < f(prop::Enthalpy, 0, 1, P, kTMin) || h > f(prop::Enthalpy, 0, 2, P, kT1073))
      return fail(err::EnthalpyRange);
    if (P < kPCrit) {
      if (!saturated(prop::Enthalpy)) return 0;
      if (satL <= h && h <= satV) return 4;
    }
    if (P <= kP623) {
      if (h < satL) return 1;
      if (h > satV) return 2;
    }
    if (P > kP623) {
      if (h <= f(prop::Enthalpy, 0, 1, P, kT623)) return 1;
      return h >= f(prop::Enthalpy, 0, 2, P, SteamB23Temperature(P)) ? 2 : 3;
    }
    return 0;
  }

  if (code2 == prop::SpecificVolume || code2 == prop::Density) {
    const int16_t code = code2 == prop::SpecificVolume ? err::VolumeRange : err::DensityRange;
    const double v = code2 == prop::SpecificVolume ? X : 1.0 / X;
    if (!AboveLimit(P, kP5Max)) {
      const double v5a = f(prop::SpecificVolume, 0, 5, P, kT1073);
      const double v5b = f(prop::SpecificVolume, 0, 5, P, kTMax);
      if (v > v5b) return fail(code);
      if (v > v5a) return 5;
    }
    const double v273 = f(prop::SpecificVolume, 0, 1, P, kTMin);
    if (v < v273 && v >= MinimumLiquidVolume(P)) {
      // Water is densest near 277 K: cold liquid a few kelvin above 273.15 K
      // is denser than at 273.15 K itself, and no other region comes near.
      return 1;
    }
    if (!(v >= v273) || v > f(prop::SpecificVolume, 0, 2, P, kT1073)) return fail(code);
    if (P < kPCrit) {
      const double Ts = SteamSatTemperature(P);
      if (Ts > kT623) {
        if (!saturated(prop::SpecificVolume)) return 0;
      } else {
        satL = f(prop::SpecificVolume, 0, 4, P, Ts);
        satV = f(prop::SpecificVolume, 1, 4, P, Ts);
      }
      if (satL <= v && v <= satV) return 4;
    }
    if (P <= kP623) {
      if (v < satL) return 1;
      if (v > satV) return 2;
    }
    if (P > kP623) {
      if (v <= f(prop::SpecificVolume, 0, 1, P, kT623)) return 1;
      return v >= f(prop::SpecificVolume, 0, 2, P, SteamB23Temperature(P)) ? 2 : 3;
    }
    return 0;
  }

  if (code2 == prop::Entropy) {
    const double s = X;
    if (!AboveLimit(P, kP5Max)) {
      const double s5a = f(prop::Entropy, 0, 5, P, kT1073);
      const double s5b = f(prop::Entropy, 0, 5, P, kTMax);
      if (s > s5b) return fail(err::EntropyRange);
      if (s >= s5a) return 5;
    }
    if (P < kPCrit) {
      if (s < f(prop::Entropy, 0, 1, P, kTMin) || s > f(prop::Entropy, 0, 2, P, kT1073))
        return fail(err::EntropyRange);
      if (!saturated(prop::Entropy)) return 0;
      if (satL <= s && s <= satV) return 4;
    }
    if (P <= kP623) {
      if (s < satL) return 1;
      if (s > satV) return 2;
    }
    if (P > kP623) {
      if (s <= f(prop::Entropy, 0, 1, P, kT623)) return 1;
      return s >= f(prop::Entropy, 0, 2, P, SteamB23Temperature(P)) ? 2 : 3;
    }
    return 0;
  }
  return 0;
}

double SteamEngine::MinimumLiquidEnthalpy(double T) {
  // h(p) along a region-1 isotherm has one minimum (where the thermal
  // expansion times T is 1): golden-section search between psat(T) and 100 MPa.
  auto h = [&](double p) { return SteamPropertyByCode(prop::Enthalpy, 0, 1, p, T, 1.0, 0.0); };
  const double g = 0.5 * (std::sqrt(5.0) - 1.0);
  double a = SteamSatPressure(T);
  double b = kPMax;
  double c = b - g * (b - a);
  double d = a + g * (b - a);
  double hc = h(c);
  double hd = h(d);
  for (int i = 0; i < 60 && b - a > 1e-6; ++i) {
    if (hc < hd) {
      b = d;
      d = c;
      hd = hc;
      c = b - g * (b - a);
      hc = h(c);
    } else {
      a = c;
      c = d;
      hc = hd;
      d = a + g * (b - a);
      hd = h(d);
    }
  }
  return std::min({hc, hd, h(SteamSatPressure(T)), h(kPMax)});
}

double SteamEngine::MinimumLiquidVolume(double p) {
  // v(T) along a region-1 isobar has one minimum at the density maximum
  // (about 277 K at low pressure, below 273.15 K at high pressure):
  // golden-section search between 273.15 K and 300 K, or the saturation
  // temperature where that is lower (above it the isobar holds no liquid).
  auto v = [&](double T) { return SteamPropertyByCode(prop::SpecificVolume, 0, 1, p, T, 1.0, 0.0); };
  const double g = 0.5 * (std::sqrt(5.0) - 1.0);
  double a = kTMin;
  double b = std::min(300.0, SteamSatTemperature(p));
  if (!(b > a)) return v(kTMin);
  double c = b - g * (b - a);
  double d = a + g * (b - a);
  double vc = v(c);
  double vd = v(d);
  for (int i = 0; i < 60 && b - a > 1e-6; ++i) {
    if (vc < vd) {
      b = d;
      d = c;
      vd = vc;
      c = b - g * (b - a);
      vc = v(c);
    } else {
      a = c;
      c = d;
      vc = vd;
      d = a + g * (b - a);
      vd = v(d);
    }
  }
  return std::min({vc, vd, v(kTMin)});
}

int16_t SteamEngine::RegionFromTemperaturePair(double T, int16_t code2, double X) {
  auto fail = [&](int16_t code) -> int16_t {
    SetError(code);
    return 0;
  };
  if (BelowLimit(T, kTMin) || AboveLimit(T, kTMax)) return fail(err::TemperatureRange);
  int16_t c;
  int16_t ecode;
  double x = X;
  switch (code2) {
    case prop::Enthalpy:
      c = prop::Enthalpy;
      ecode = err::EnthalpyRange;
      break;
    case prop::Density:
      c = prop::SpecificVolume;
      ecode = err::DensityRange;
      x = 1.0 / X;
      break;
    case prop::SpecificVolume:
      c = prop::SpecificVolume;
      ecode = err::VolumeRange;
      break;
    case prop::Entropy:
      c = prop::Entropy;
      ecode = err::EntropyRange;
      break;
    default:
      return 0;
  }
  auto f = [&](int16_t cc, int16_t side, int16_t region, double p, double t) {
    return SteamPropertyByCode(cc, side, region, p, t, 1.0, 1.0);
  };

  if (T >= kT1073) {
    const double fa = f(c, 0, 5, kP5Max, T);
    const double fb = f(c, 0, 5, kPMin, T);
    if (!(x >= fa) || x > fb) return fail(ecode);
    return 5;
  }

  // The state at 100 MPa and the value at the lowest pressure.
  double f100;
  if (T >= kT863) {
    f100 = SteamPropertyByCode(c, 0, 2, kPMax, T, 1.0, 1.0);
  } else if (T >= kT623) {
    double rho = Region3StartDensity(kPMax, T);
    IterateDensity(prop::Pressure, kPMax, side::Liquid, 3, kPMax, T, rho);
    if (errorCode_ > 0) return 0;
    f100 = SteamPropertyByCode(c, 0, 3, kPMax, T, rho, 1.0);
  } else {
    f100 = SteamPropertyByCode(c, 0, 1, kPMax, T, 1.0, 1.0);
  }
  const double flow = f(c, 0, 2, kPMin, T);

  double lower = f100;
  bool twoPhaseTest = true;
  if (c == prop::Enthalpy && T < kT623) {
    const double hd = f(prop::Enthalpy, 0, 4, SteamSatPressure(T), T);
    if (hd < f100 && x <= f100) {
      lower = hd;
      twoPhaseTest = false;
    }
  }
  if (c == prop::Enthalpy && T < kT623 && x < lower && x >= MinimumLiquidEnthalpy(T)) {
    // Between about 500 K and 623.15 K the enthalpy of compressed water falls
    // with pressure and rises again: its least value lies inside the range,
    // below both the saturated and the 100 MPa value.
    return 1;
  }
  if (!(x >= lower) || x > flow) return fail(ecode);

  double fL = 0.0;
  double fV = 0.0;
  if (T < kTCrit) {
    if (c == prop::SpecificVolume && !(T > kT623)) {
      const double ps = SteamSatPressure(T);
      fL = f(prop::SpecificVolume, 0, 4, ps, T);
      fV = f(prop::SpecificVolume, 1, 4, ps, T);
    } else {
      double pL = 0.0, tL = 0.0, rL = 0.0;
      SolveSaturationState(prop::Temperature, T, side::Liquid, 4, pL, tL, rL, 1.0);
      if (errorCode_ > 0) return 0;
      double pV = 0.0, tV = 0.0, rV = 0.0;
      SolveSaturationState(prop::Temperature, T, side::Vapour, 4, pV, tV, rV, 1.0);
      if (errorCode_ > 0) return 0;
      if (c == prop::SpecificVolume) {
        fL = 1.0 / rL;
        fV = 1.0 / rV;
      } else {
        fL = SteamPropertyByCode(c, side::Liquid, 4, pL, tL, rL, 1.0);
        fV = SteamPropertyByCode(c, side::Vapour, 4, pV, tV, rV, 1.0);
      }
    }
    if (twoPhaseTest && fL <= x && x <= fV) return 4;
  }
  const bool lowSide = c == prop::SpecificVolume ? T < kT623 : T <= kT623;
  if (lowSide) {
    if (twoPhaseTest) {
      if (x < fL) return 1;
      if (x > fV) return 2;
    } else {
      if (x > fV) return 2;
      if (x > fL) return 1;
    }
  } else {
    if (T > kT863) return 2;
    return x >= f(c, 0, 2, SteamB23Pressure(T), T) ? 2 : 3;
  }
  return fail(err::NoRegionReached);
}

// ------------------------------------------------- enthalpy-entropy plane

double SteamEngine::SatLiquidEnthalpyFromEntropy(double s) {
  const double sigma = s / 3.8;
  if (s >= kSLiquidMin && s <= kS13End)
    return 1700.0 * SumTwoGroups(t::kSatLiquidH1, sigma - 1.09, sigma + 0.366e-4);
  if (s > kS13End && s <= kSCrit)
    return 1700.0 * SumTwoGroups(t::kSatLiquidH3a, sigma - 1.09, sigma + 0.366e-4);
  SetError(err::SatBoundaryEntropyRange);
  return 0.0;
}

double SteamEngine::SatVapourEnthalpyFromEntropy(double s) {
  if (s >= kS2ab2c && s <= kSVapourMax)
    return 2800.0 * std::exp(SumTwoGroups(t::kSatVapourH2ab, 5.21 / s - 0.513, s / 9.2 - 0.524));
  if (s >= kSCrit && s < kS2ab2c) {
    const double sigma = s / 5.9;
    const double sum = SumTwoGroups(t::kSatVapourH2c3b, sigma - 1.02, sigma - 0.726);
    return 2800.0 * IntPow(sum, 4);
  }
  SetError(err::SatBoundaryEntropyRange);
  return 0.0;
}

int16_t SteamEngine::RegionFromEnthalpyEntropy(double h, double s) {
  auto limit = [&](int16_t code, int16_t region, double T) {
    return SteamPropertyByCode(code, 0, region, kPMin, T, 1.0, 0.0);
  };
  const double hMin = limit(prop::Enthalpy, 1, kTMin);
  const double hMax = limit(prop::Enthalpy, 2, kT1073);
  const double sMin = limit(prop::Entropy, 1, kTMin);
  const double sMax = limit(prop::Entropy, 2, kT1073);
  auto fail = [&](int16_t code, int16_t result) -> int16_t {
    SetError(code);
    return result;
  };
  if (h < hMin || h > hMax) return fail(err::EnthalpyRange, 0);
  if (s < sMin || s > sMax) return fail(err::EntropyRange, 0);

  double hSat = 0.0;
  if (s >= kSLiquidMin && s <= kSCrit) {
    hSat = SatLiquidEnthalpyFromEntropy(s);
  } else if (s >= kSCrit && s <= kSVapourMax) {
    hSat = SatVapourEnthalpyFromEntropy(s);
  }
  if (h < hSat) return fail(err::TwoPhaseHS, 4);

  // The enthalpy of the 100 MPa isobar at s, in region r.
  auto below100 = [&](int16_t r) -> bool {
    // Region 2 reaches 100 MPa only up to 1073.15 K: at higher entropies the
    // isobar has left the region and every state of the range lies below it
    // (the backward temperature would be asked far outside its range).
    if (r == 2 && s > SteamPropertyByCode(prop::Entropy, 0, 2, kPMax, kT1073, 0.0, 0.0)) return true;
    const double T100 = BackwardTemperature(kPMax, prop::Entropy, s, r);
    double rho = 0.0;
    if (r == 3) rho = Region3VolumeBackward(kPMax, prop::Entropy, s, 3);
    const double h100 = SteamPropertyByCode(prop::Enthalpy, 0, r, kPMax, T100, rho, 0.0);
    return r == 1 ? h < h100 : h <= h100;
  };
  auto test100 = [&](int16_t r) -> int16_t {
    if (below100(r)) return r;
    return fail(err::Above100MPa, 0);
  };

  if (s < kS13Start) return test100(1);
  if (s <= kS13End) {
    if (h < B13EnthalpyFromEntropy(s)) return 1;
    return test100(3);
  }
  if (s <= kSB23Min) return test100(3);
  if (s <= kSB23Max) {
    if (h <= kHB23Min) return 3;
    if (h >= kHB23Max) return test100(2);
    const double T = B23TemperatureFromEnthalpyEntropy(h, s);
    const double p = BackwardPressureHS(h, s, 2);
    return p > SteamB23Pressure(T) ? 3 : 2;
  }
  return test100(2);
}

}  // namespace korvi::steam
