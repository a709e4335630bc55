// Backward equations: the subregion choice, p(h,s), T(p,h), T(p,s) and the
// region-3 volume v(p,h), v(p,s), sharing one set of terms in force.
#include <cmath>

#include "fluids/steam/steam_engine.h"
#include "fluids/steam/steam_equations.h"

namespace korvi::steam {

namespace t = tables;

namespace {

constexpr double kPCrit = 22.064;
constexpr double kSCrit = 4.41202148223476;
constexpr double kS2bc = 5.85;
constexpr double kP2a = 4.0;

}  // namespace

const void* SteamEngine::BackwardTermsIdentity() const {
  return backwardUsesReal_ ? static_cast<const void*>(backwardReal_.data())
                           : static_cast<const void*>(backward_.data());
}

int16_t SteamEngine::BackwardSubregion(int16_t region, int16_t code1, double value1, int16_t code2,
                                       double value2) {
  if (region == 2) {
    if (code1 == prop::Pressure && code2 == prop::Enthalpy) {
      const double p = value1;
      if (p <= kP2a) return subregion::R2a;
      return p > B2bcPressure(value2) ? subregion::R2c : subregion::R2b;
    }
    if (code1 == prop::Pressure && code2 == prop::Entropy) {
      if (value1 <= kP2a) return subregion::R2a;
      return value2 >= kS2bc ? subregion::R2b : subregion::R2c;
    }
    if (code1 == prop::Enthalpy && code2 == prop::Entropy) {
      const double h = value1;
      const double s = value2;
      if (s < kS2bc) return subregion::R2c;
      return h > B2abEnthalpy(s) ? subregion::R2b : subregion::R2a;
    }
    return subregion::None;
  }
  if (region == 3) {
    if (code1 == prop::Pressure && code2 == prop::Enthalpy) {
      const double p = value1;
      const double h = value2;
      if (p > kPCrit) return h >= B3abEnthalpy(p) ? subregion::R3b : subregion::R3a;
      double ps = 0.0;
      double Ts = 0.0;
      double rs = 0.0;
      SolveSaturationState(code1, value1, side::Liquid, 4, ps, Ts, rs, 0.0);
      const double hL = SteamPropertyByCode(code2, side::Liquid, 4, ps, Ts, rs, 0.0);
      return h >= hL ? subregion::R3b : subregion::R3a;
    }
    if (code1 == prop::Pressure && code2 == prop::Entropy)
      return value2 > kSCrit ? subregion::R3b : subregion::R3a;
    if (code1 == prop::Enthalpy) return value2 > kSCrit ? subregion::R3b : subregion::R3a;
    return subregion::None;
  }
  return subregion::None;
}

void SteamEngine::LoadBackwardPressureCoefficients(int16_t region, int16_t subregionCode) {
  std::span<const t::PowerTerm> terms;
  if (region == 1) {
    terms = t::kRegion1PHS;
  } else if (region == 2 && subregionCode == subregion::R2a) {
    terms = t::kRegion2aPHS;
  } else if (region == 2 && subregionCode == subregion::R2b) {
    terms = t::kRegion2bPHS;
  } else if (region == 2 && subregionCode == subregion::R2c) {
    terms = t::kRegion2cPHS;
  } else if (region == 3 && subregionCode == subregion::R3a) {
    terms = t::kRegion3aPHS;
  } else if (region == 3 && subregionCode == subregion::R3b) {
    terms = t::kRegion3bPHS;
  } else {
    return;
  }
  backward_ = terms;
  backwardUsesReal_ = false;
  backwardCount_ = static_cast<int16_t>(terms.size());
}

namespace {

double SumTerms(std::span<const t::PowerTerm> terms, double x, double y) {
  double sum = 0.0;
  for (const auto& term : terms) sum += term.n * IntPow(x, term.I) * IntPow(y, term.J);
  return sum;
}

}  // namespace

double SteamEngine::BackwardPressureHS(double h, double s, int16_t region) {
  int16_t code = subregion::None;
  if (region == 1) {
    LoadBackwardPressureCoefficients(1, 0);
    return 100.0 * SumTerms(backward_, h / 3400.0 + 0.05, s / 7.6 + 0.05);
  }
  if (region != 2 && region != 3) return 0.0;
  code = BackwardSubregion(region, prop::Enthalpy, h, prop::Entropy, s);
  LoadBackwardPressureCoefficients(region, code);
  if (region == 2) {
    switch (code) {
      case subregion::R2a:
        return 4.0 * IntPow(SumTerms(backward_, h / 4200.0 - 0.5, s / 12.0 - 1.2), 4);
      case subregion::R2b:
        return 100.0 * IntPow(SumTerms(backward_, h / 4100.0 - 0.6, s / 7.9 - 1.01), 4);
      case subregion::R2c:
        return 100.0 * IntPow(SumTerms(backward_, h / 3500.0 - 0.7, s / 5.9 - 1.1), 4);
      default:
        return 0.0;
    }
  }
  switch (code) {
    case subregion::R3a:
      return 99.0 * SumTerms(backward_, h / 2300.0 - 1.01, s / 4.4 - 0.75);
    case subregion::R3b: {
      // A term whose enthalpy factor is exactly 0 under a negative power has no value; it is left out.
      const double x = h / 2800.0 - 0.681;
      const double y = s / 5.3 - 0.792;
      double sum = 0.0;
      for (const auto& term : backward_) {
        if (x == 0.0 && term.I < 0) continue;
        sum += term.n * IntPow(x, term.I) * IntPow(y, term.J);
      }
      return 16.6 / sum;
    }
    default:
      return 0.0;
  }
}

void SteamEngine::LoadBackwardTemperatureCoefficients(int16_t region, int16_t code,
                                                      int16_t subregionCode) {
  std::span<const t::PowerTerm> terms;
  if (code != prop::Enthalpy && code != prop::Entropy) return;
  const bool ph = code == prop::Enthalpy;
  if (region == 1) {
    terms = ph ? std::span<const t::PowerTerm>(t::kRegion1TPH) : std::span<const t::PowerTerm>(t::kRegion1TPS);
  } else if (region == 2) {
    switch (subregionCode) {
      case subregion::R2a:
        if (!ph) {
          backwardReal_ = t::kRegion2aTPS;
          backwardUsesReal_ = true;
          backwardCount_ = static_cast<int16_t>(backwardReal_.size());
          return;
        }
        terms = t::kRegion2aTPH;
        break;
      case subregion::R2b:
        terms = ph ? std::span<const t::PowerTerm>(t::kRegion2bTPH) : std::span<const t::PowerTerm>(t::kRegion2bTPS);
        break;
      case subregion::R2c:
        terms = ph ? std::span<const t::PowerTerm>(t::kRegion2cTPH) : std::span<const t::PowerTerm>(t::kRegion2cTPS);
        break;
      default:
        return;
    }
  } else if (region == 3) {
    switch (subregionCode) {
      case subregion::R3a:
        terms = ph ? std::span<const t::PowerTerm>(t::kRegion3aTPH) : std::span<const t::PowerTerm>(t::kRegion3aTPS);
        break;
      case subregion::R3b:
        terms = ph ? std::span<const t::PowerTerm>(t::kRegion3bTPH) : std::span<const t::PowerTerm>(t::kRegion3bTPS);
        break;
      default:
        return;
    }
  } else {
    return;
  }
  backward_ = terms;
  backwardUsesReal_ = false;
  backwardCount_ = static_cast<int16_t>(terms.size());
}

double SteamEngine::BackwardTemperature(double p, int16_t code, double value, int16_t region) {
  if (code != prop::Enthalpy && code != prop::Entropy) return 0.0;
  const bool ph = code == prop::Enthalpy;
  int16_t sub = subregion::None;
  if (region == 2 || region == 3) {
    sub = BackwardSubregion(region, prop::Pressure, p, code, value);
  } else if (region != 1) {
    return 0.0;
  }
  LoadBackwardTemperatureCoefficients(region, code, sub);
  if (region == 1) {
    return ph ? SumTerms(backward_, p, value / 2500.0 + 1.0) : SumTerms(backward_, p, value + 2.0);
  }
  if (region == 2) {
    switch (sub) {
      case subregion::R2a:
        if (ph) return SumTerms(backward_, p, value / 2000.0 - 2.1);
        {
          double sum = 0.0;
          const double y = value / 2.0 - 2.0;
          for (const auto& term : backwardReal_) sum += term.n * std::pow(p, term.I) * IntPow(y, term.J);
          return sum;
        }
      case subregion::R2b:
        return ph ? SumTerms(backward_, p - 2.0, value / 2000.0 - 2.6)
                  : SumTerms(backward_, p, 10.0 - value / 0.7853);
      case subregion::R2c:
        return ph ? SumTerms(backward_, p + 25.0, value / 2000.0 - 1.8)
                  : SumTerms(backward_, p, 2.0 - value / 2.9251);
      default:
        return 0.0;
    }
  }
  switch (sub) {
    case subregion::R3a:
      return 760.0 * (ph ? SumTerms(backward_, p / 100.0 + 0.240, value / 2300.0 - 0.615)
                         : SumTerms(backward_, p / 100.0 + 0.240, value / 4.4 - 0.703));
    case subregion::R3b:
      return 860.0 * (ph ? SumTerms(backward_, p / 100.0 + 0.298, value / 2800.0 - 0.720)
                         : SumTerms(backward_, p / 100.0 + 0.760, value / 5.3 - 0.818));
    default:
      return 0.0;
  }
}

void SteamEngine::LoadRegion3VolumeCoefficients(int16_t region, int16_t code, int16_t subregionCode) {
  if (region != 3) return;
  std::span<const t::PowerTerm> terms;
  if (code == prop::Enthalpy && subregionCode == subregion::R3a) {
    terms = t::kRegion3aVPH;
  } else if (code == prop::Enthalpy && subregionCode == subregion::R3b) {
    terms = t::kRegion3bVPH;
  } else if (code == prop::Entropy && subregionCode == subregion::R3a) {
    terms = t::kRegion3aVPS;
  } else if (code == prop::Entropy && subregionCode == subregion::R3b) {
    terms = t::kRegion3bVPS;
  } else {
    return;
  }
  backward_ = terms;
  backwardUsesReal_ = false;
  backwardCount_ = static_cast<int16_t>(terms.size());
}

double SteamEngine::Region3VolumeBackward(double p, int16_t code, double value, int16_t region) {
  // No equation gives a volume for other codes, regions or subregions: 0 is returned.
  if (code != prop::Enthalpy && code != prop::Entropy) return 0.0;
  if (region != 3) return 0.0;
  const int16_t sub = BackwardSubregion(region, prop::Pressure, p, code, value);
  LoadRegion3VolumeCoefficients(region, code, sub);
  const bool ph = code == prop::Enthalpy;
  double v;
  if (sub == subregion::R3a) {
    v = ph ? 0.0028 * SumTerms(backward_, p / 100.0 + 0.128, value / 2100.0 - 0.727)
           : 0.0028 * SumTerms(backward_, p / 100.0 + 0.187, value / 4.4 - 0.755);
  } else if (sub == subregion::R3b) {
    v = ph ? 0.0088 * SumTerms(backward_, p / 100.0 + 0.0661, value / 2800.0 - 0.720)
           : 0.0088 * SumTerms(backward_, p / 100.0 + 0.298, value / 5.3 - 0.816);
  } else {
    return 0.0;
  }
  return 1.0 / v;
}

}  // namespace korvi::steam
