// Region coefficients in force, the Gibbs and Helmholtz kernels with their
// result caches, and the property evaluation by region.
#include <algorithm>
#include <cmath>

#include "common/support/sentinels.h"
#include "fluids/steam/steam_engine.h"
#include "fluids/steam/steam_equations.h"

namespace korvi::steam {

namespace t = tables;

namespace {

constexpr double kR = 0.461526;          // kJ/(kg K)
constexpr double kT623 = 623.15;         // K
constexpr double kStartLiquidRho = 516.26;
constexpr double kStartVapourRho = 152.11;

}  // namespace

namespace {

using detail::PreparedTerm;

//! The products are formed in the order the term-by-term sums form them, so
//! the sums come out the same.
template <typename Terms>
std::vector<PreparedTerm> Prepare(const Terms& terms) {
  std::vector<PreparedTerm> out;
  for (const auto& term : terms) {
    const int I = term.I;
    const int J = term.J;
    const double n = term.n;
    out.push_back({I, J, n, n * I, n * I * (I - 1), n * I * J, n * J, n * J * (J - 1)});
  }
  return out;
}

//! The least and greatest exponents of a table of terms.
template <typename Terms>
auto Ranges(const Terms& terms) {
  struct {
    int iLo, iHi, jLo, jHi;
  } r{terms[0].I, terms[0].I, terms[0].J, terms[0].J};
  for (const auto& term : terms) {
    r.iLo = std::min<int>(r.iLo, term.I);
    r.iHi = std::max<int>(r.iHi, term.I);
    r.jLo = std::min<int>(r.jLo, term.J);
    r.jHi = std::max<int>(r.jHi, term.J);
  }
  return r;
}

}  // namespace

// ------------------------------------------------------------ storage

void SteamEngine::LoadRegionCoefficients(int16_t region) {
  if (region == loadedRegion_) return;
  switch (region) {
    case 1:
      basic_ = t::kRegion1Gibbs;
      basicCount_ = static_cast<int16_t>(basic_.size());
      {
        static const auto r = Ranges(t::kRegion1Gibbs);
        basicRanges_ = {r.iLo, r.iHi, r.jLo, r.jHi};
        static const std::vector<PreparedTerm> prepared = Prepare(t::kRegion1Gibbs);
        basicPrepared_ = &prepared;
      }
      basicCoefIsSaturation_ = false;
      break;
    case 2:
      ideal_ = t::kRegion2Ideal;
      basic_ = t::kRegion2Residual;
      basicCount_ = static_cast<int16_t>(basic_.size());
      {
        static const auto r = Ranges(t::kRegion2Residual);
        basicRanges_ = {r.iLo, r.iHi, r.jLo, r.jHi};
        static const std::vector<PreparedTerm> prepared = Prepare(t::kRegion2Residual);
        basicPrepared_ = &prepared;
      }
      basicCoefIsSaturation_ = false;
      break;
    case 3:
      basic_ = t::kRegion3Helmholtz;
      basicCount_ = static_cast<int16_t>(basic_.size());
      {
        static const auto r = Ranges(t::kRegion3Helmholtz);
        basicRanges_ = {r.iLo, r.iHi, r.jLo, r.jHi};
        static const std::vector<PreparedTerm> prepared = Prepare(t::kRegion3Helmholtz);
        basicPrepared_ = &prepared;
      }
      basicCoefIsSaturation_ = false;
      break;
    case 4:
      basicCount_ = static_cast<int16_t>(t::kSaturation.size());
      basicCoefIsSaturation_ = true;
      break;
    case 5:
      ideal_ = t::kRegion5Ideal;
      basic_ = t::kRegion5Residual1997;
      basicCount_ = static_cast<int16_t>(basic_.size());
      {
        static const auto r = Ranges(t::kRegion5Residual1997);
        basicRanges_ = {r.iLo, r.iHi, r.jLo, r.jHi};
        static const std::vector<PreparedTerm> prepared = Prepare(t::kRegion5Residual1997);
        basicPrepared_ = &prepared;
      }
      basicCoefIsSaturation_ = false;
      break;
    default:
      break;
  }
  loadedRegion_ = region;
}

int16_t SteamEngine::BasicExpI(int k) const {
  return k >= 1 && static_cast<std::size_t>(k) <= basic_.size() ? basic_[k - 1].I : 0;
}

int16_t SteamEngine::BasicExpJ(int k) const {
  return k >= 1 && static_cast<std::size_t>(k) <= basic_.size() ? basic_[k - 1].J : 0;
}

double SteamEngine::BasicCoef(int k) const {
  if (basicCoefIsSaturation_) return k >= 1 && k <= 10 ? t::kSaturation[k - 1] : 0.0;
  return k >= 1 && static_cast<std::size_t>(k) <= basic_.size() ? basic_[k - 1].n : 0.0;
}

// ------------------------------------------------------------ kernels

bool SteamEngine::CacheHit(Slot slot, int16_t region, double pi, double tau, int16_t flag,
                           double& value) const {
  const GibbsSlot& s = slots_[slot];
  if (s.region == region && s.pi == pi && s.tau == tau && s.residualOnly == flag) {
    value = s.value;
    return true;
  }
  return false;
}

void SteamEngine::Store(Slot slot, int16_t region, double pi, double tau, int16_t flag, double value) {
  GibbsSlot& s = slots_[slot];
  s.region = region;
  s.pi = pi;
  s.tau = tau;
  s.residualOnly = flag;
  s.value = value;
  ++kernelEvaluations_;
}

namespace {

// d^k/dx^k of x^e as factor * x^(e-k): the falling product e (e-1) ...
inline double Falling(int e, int k) {
  double f = 1.0;
  for (int i = 0; i < k; ++i) f *= (e - i);
  return f;
}

}  // namespace

namespace {

double IdealTauSum(std::span<const t::IdealTerm> terms, double tau, int dtau) {
  double sum = 0.0;
  for (const auto& term : terms) {
    const double fj = Falling(term.J, dtau);
    if (fj == 0.0) continue;
    sum += term.n * fj * IntPow(tau, term.J - dtau);
  }
  return sum;
}

// Powers x^k for k = lo..hi, filled by successive products from x^lo.
struct PowerTable {
  static constexpr int kSize = 128;
  double v[kSize];
  int lo = 0;
  bool direct = false;  // x is 0: powers are formed one by one
  double x = 0.0;
  void Fill(double base, int low, int high) {
    x = base;
    lo = low;
    direct = base == 0.0 || high - low + 1 > kSize;
    if (direct) return;
    double p = IntPow(base, low);
    for (int k = low; k <= high; ++k) {
      v[k - low] = p;
      p *= base;
    }
  }
  double operator()(int k) const { return direct ? IntPow(x, k) : v[k - lo]; }
};

}  // namespace

const SteamEngine::GibbsSums& SteamEngine::BasicSums(int16_t region, double pi, double tau) {
  if (sumsRegion_ == region && sumsPi_ == pi && sumsTau_ == tau && sumsTerms_ == basic_.data()) return sums_;
  double x;
  double y;
  if (region == 1) {
    x = 7.1 - pi;
    y = tau - 1.222;
  } else {
    x = pi;
    y = region == 2 ? tau - 0.5 : tau;
  }
  const auto [iLo, iHi, jLo, jHi] = basicRanges_;
  PowerTable px;
  PowerTable py;
  px.Fill(x, iLo - 2, iHi);
  py.Fill(y, jLo - 2, jHi);
  GibbsSums s;
  // Every power in the tables finite and not zero (the magnitudes run
  // monotonically, so the ends tell): one pass without tests, in which the
  // terms that a derivative removes add an exact zero.
  const bool finite = !px.direct && !py.direct && std::isfinite(px(iLo - 2)) && std::isfinite(px(iHi)) &&
                      std::isfinite(py(jLo - 2)) && std::isfinite(py(jHi)) && px(iLo - 2) != 0.0 && px(iHi) != 0.0 &&
                      py(jLo - 2) != 0.0 && py(jHi) != 0.0;
  if (finite && basicPrepared_ && basicPrepared_->size() == basic_.size()) {
    const double* xv = px.v - px.lo;
    const double* yv = py.v - py.lo;
    for (const PreparedTerm& term : *basicPrepared_) {
      const double xI = xv[term.I];
      const double xI1 = xv[term.I - 1];
      const double yJ = yv[term.J];
      const double yJ1 = yv[term.J - 1];
      s.g += term.n * xI * yJ;
      s.gp += term.nI * xI1 * yJ;
      s.gpp += term.nII * xv[term.I - 2] * yJ;
      s.gpt += term.nIJ * xI1 * yJ1;
      s.gt += term.nJ * xI * yJ1;
      s.gtt += term.nJJ * xI * yv[term.J - 2];
    }
  } else {
    s = SlowSums(px, py);
  }
  if (region == 1) {
    s.gp = -s.gp;
    s.gpt = -s.gpt;
  }
  sums_ = s;
  sumsRegion_ = region;
  sumsPi_ = pi;
  sumsTau_ = tau;
  sumsTerms_ = basic_.data();
  return sums_;
}

template <typename Powers>
SteamEngine::GibbsSums SteamEngine::SlowSums(const Powers& px, const Powers& py) const {
  GibbsSums s;
  for (const auto& term : basic_) {
    const int I = term.I;
    const int J = term.J;
    const double n = term.n;
    const double xI = px(I);
    const double yJ = py(J);
    s.g += n * xI * yJ;
    if (I != 0) {
      const double xI1 = px(I - 1);
      s.gp += n * I * xI1 * yJ;
      if (I != 1) s.gpp += n * I * (I - 1) * px(I - 2) * yJ;
      if (J != 0) s.gpt += n * I * J * xI1 * py(J - 1);
    }
    if (J != 0) {
      s.gt += n * J * xI * py(J - 1);
      if (J != 1) s.gtt += n * J * (J - 1) * xI * py(J - 2);
    }
  }
  return s;
}

// Evaluates one Gibbs derivative of the region with the terms in force.
#define KORVI_GIBBS_BODY(SLOT, DPI, DTAU, FLAG, MEMBER)                                      \
  double value;                                                                              \
  if (CacheHit(SLOT, region, pi, tau, FLAG, value)) return value;                            \
  if (region == 1 || region == 2 || region == 5) {                                           \
    value = BasicSums(region, pi, tau).MEMBER;                                               \
    if (region != 1) {                                                                       \
      if ((DPI) == 0) {                                                                      \
        value += IdealTauSum(ideal_, tau, DTAU);                                             \
        if ((DTAU) == 0) value += std::log(pi);                                              \
      } else if ((DTAU) == 0 && (FLAG) == 0) {                                               \
        value += (DPI) == 1 ? 1.0 / pi : -1.0 / (pi * pi);                                   \
      }                                                                                      \
    }                                                                                        \
  } else {                                                                                   \
    value = 0.0;                                                                             \
  }                                                                                          \
  Store(SLOT, region, pi, tau, FLAG, value);                                                 \
  return value;

double SteamEngine::SteamGamma(int16_t region, double pi, double tau) {
  KORVI_GIBBS_BODY(kGamma, 0, 0, 0, g)
}
double SteamEngine::SteamGammaPi(int16_t region, double pi, double tau, int16_t residualOnly) {
  KORVI_GIBBS_BODY(kGammaPi, 1, 0, residualOnly, gp)
}
double SteamEngine::SteamGammaPiTau(int16_t region, double pi, double tau, int16_t residualOnly) {
  KORVI_GIBBS_BODY(kGammaPiTau, 1, 1, residualOnly, gpt)
}
double SteamEngine::SteamGammaTau(int16_t region, double pi, double tau) {
  KORVI_GIBBS_BODY(kGammaTau, 0, 1, 0, gt)
}
double SteamEngine::SteamGammaTauTau(int16_t region, double pi, double tau) {
  KORVI_GIBBS_BODY(kGammaTauTau, 0, 2, 0, gtt)
}
double SteamEngine::SteamGammaPiPi(int16_t region, double pi, double tau, int16_t residualOnly) {
  KORVI_GIBBS_BODY(kGammaPiPi, 2, 0, residualOnly, gpp)
}

#undef KORVI_GIBBS_BODY

namespace {

// Sum over the power terms 2..N of region 3 for derivative orders in delta and tau.
double HelmholtzSum(std::span<const t::PowerTerm> terms, double tau, double delta, int dd, int dt) {
  double sum = 0.0;
  for (std::size_t k = 1; k < terms.size(); ++k) {
    const auto& term = terms[k];
    const double fi = Falling(term.I, dd);
    const double fj = Falling(term.J, dt);
    if (fi == 0.0 || fj == 0.0) continue;
    sum += term.n * fi * fj * IntPow(delta, term.I - dd) * IntPow(tau, term.J - dt);
  }
  return sum;
}

}  // namespace

double SteamEngine::SteamPhi(int16_t region, double tau, double delta) const {
  if (region != 3) return 0.0;
  return basic_[0].n * std::log(delta) + HelmholtzSum(basic_, tau, delta, 0, 0);
}
double SteamEngine::SteamPhiDelta(int16_t region, double tau, double delta) const {
  if (region != 3) return 0.0;
  return basic_[0].n / delta + HelmholtzSum(basic_, tau, delta, 1, 0);
}
double SteamEngine::SteamPhiDeltaTau(int16_t region, double tau, double delta) const {
  if (region != 3) return 0.0;
  return HelmholtzSum(basic_, tau, delta, 1, 1);
}
double SteamEngine::SteamPhiTau(int16_t region, double tau, double delta) const {
  if (region != 3) return 0.0;
  return HelmholtzSum(basic_, tau, delta, 0, 1);
}
double SteamEngine::SteamPhiTauTau(int16_t region, double tau, double delta) const {
  if (region != 3) return 0.0;
  return HelmholtzSum(basic_, tau, delta, 0, 2);
}
double SteamEngine::SteamPhiDeltaDelta(int16_t region, double tau, double delta) const {
  if (region != 3) return 0.0;
  return -basic_[0].n / (delta * delta) + HelmholtzSum(basic_, tau, delta, 2, 0);
}

// ------------------------------------------------------------ groups

namespace {

struct Reduced {
  double pi = 0.0;
  double tau = 0.0;
  double delta = 0.0;
};

Reduced Reduce(int16_t region, double p, double T, double rho) {
  Reduced r;
  switch (region) {
    case 1:
      r.pi = p / 16.53;
      r.tau = 1386.0 / T;
      break;
    case 2:
      r.pi = p;
      r.tau = 540.0 / T;
      break;
    case 3:
      r.tau = 647.096 / T;
      r.delta = rho / 322.0;
      break;
    case 5:
      r.pi = p;
      r.tau = 1000.0 / T;
      break;
    default:
      break;
  }
  return r;
}

}  // namespace

void SteamEngine::Region3SaturatedDensities(double p, double T, double& rhoL, double& rhoV) {
  rhoL = kStartLiquidRho;
  rhoV = kStartVapourRho;
  IterateDensity(prop::Pressure, p, side::Liquid, 3, p, T, rhoL);
  IterateDensity(prop::Pressure, p, side::Vapour, 3, p, T, rhoV);
}

template <typename Group>
double SteamEngine::SaturationGroup(Group g, int16_t side, double p, double T, double rho, double x) {
  if (side == side::Liquid) return T > kT623 ? g(3, p, T, rho) : g(1, p, T, rho);
  if (side == side::Vapour) return T > kT623 ? g(3, p, T, rho) : g(2, p, T, rho);
  double gL;
  double gV;
  if (T <= kT623) {
    gL = g(1, p, T, rho);
    gV = g(2, p, T, rho);
  } else {
    // A mixture above 623.15 K: each side at its own saturated density.
    double rhoL;
    double rhoV;
    Region3SaturatedDensities(p, T, rhoL, rhoV);
    gL = g(3, p, T, rhoL);
    gV = g(3, p, T, rhoV);
  }
  return gL + (gV - gL) * x;
}

#define KORVI_GROUP(NAME, EVAL, ACCEPTS4)                                                     \
  double SteamEngine::NAME(int16_t side, int16_t region, double p, double T, double rho,     \
                           double x) {                                                       \
    auto g = [this](int16_t r, double pp, double TT, double rr) -> double { EVAL };          \
    if (region == 4) return ACCEPTS4 ? SaturationGroup(g, side, p, T, rho, x) : 0.0;         \
    return g(region, p, T, rho);                                                             \
  }

KORVI_GROUP(SteamReducedVolume, {
  if (r != 1 && r != 2 && r != 5) return 0.0;
  LoadRegionCoefficients(r);
  const Reduced q = Reduce(r, pp, TT, rr);
  return q.pi * SteamGammaPi(r, q.pi, q.tau, 0);
}, true)

KORVI_GROUP(SteamReducedEnthalpy, {
  if (r < 1 || r > 5 || r == 4) return 0.0;
  LoadRegionCoefficients(r);
  const Reduced q = Reduce(r, pp, TT, rr);
  if (r == 3) return q.tau * SteamPhiTau(r, q.tau, q.delta) + q.delta * SteamPhiDelta(r, q.tau, q.delta);
  return q.tau * SteamGammaTau(r, q.pi, q.tau);
}, true)

KORVI_GROUP(SteamReducedInternalEnergy, {
  if (r < 1 || r > 5 || r == 4) return 0.0;
  LoadRegionCoefficients(r);
  const Reduced q = Reduce(r, pp, TT, rr);
  if (r == 3) return q.tau * SteamPhiTau(r, q.tau, q.delta);
  return q.tau * SteamGammaTau(r, q.pi, q.tau) - q.pi * SteamGammaPi(r, q.pi, q.tau, 0);
}, true)

KORVI_GROUP(SteamReducedEntropy, {
  if (r < 1 || r > 5 || r == 4) return 0.0;
  LoadRegionCoefficients(r);
  const Reduced q = Reduce(r, pp, TT, rr);
  if (r == 3) return q.tau * SteamPhiTau(r, q.tau, q.delta) - SteamPhi(r, q.tau, q.delta);
  return q.tau * SteamGammaTau(r, q.pi, q.tau) - SteamGamma(r, q.pi, q.tau);
}, true)

KORVI_GROUP(SteamReducedCp, {
  if (r < 1 || r > 5 || r == 4) return 0.0;
  LoadRegionCoefficients(r);
  const Reduced q = Reduce(r, pp, TT, rr);
  if (r == 3) {
    const double d = q.delta;
    const double A = d * SteamPhiDelta(r, q.tau, d) - d * q.tau * SteamPhiDeltaTau(r, q.tau, d);
    const double B = 2.0 * d * SteamPhiDelta(r, q.tau, d) + d * d * SteamPhiDeltaDelta(r, q.tau, d);
    return -q.tau * q.tau * SteamPhiTauTau(r, q.tau, d) + A * A / B;
  }
  return -q.tau * q.tau * SteamGammaTauTau(r, q.pi, q.tau);
}, true)

KORVI_GROUP(SteamReducedCv, {
  if (r < 1 || r > 5 || r == 4) return 0.0;
  LoadRegionCoefficients(r);
  const Reduced q = Reduce(r, pp, TT, rr);
  if (r == 3) return -q.tau * q.tau * SteamPhiTauTau(r, q.tau, q.delta);
  const double gtt = SteamGammaTauTau(r, q.pi, q.tau);
  if (r == 1) {
    const double gp = SteamGammaPi(r, q.pi, q.tau, 0);
    const double gpt = SteamGammaPiTau(r, q.pi, q.tau, 0);
    const double gpp = SteamGammaPiPi(r, q.pi, q.tau, 0);
    const double c = gp - q.tau * gpt;
    return -q.tau * q.tau * gtt + c * c / gpp;
  }
  const double grp = SteamGammaPi(r, q.pi, q.tau, -1);
  const double grpt = SteamGammaPiTau(r, q.pi, q.tau, -1);
  const double grpp = SteamGammaPiPi(r, q.pi, q.tau, -1);
  const double C = 1.0 + q.pi * grp - q.tau * q.pi * grpt;
  const double D = 1.0 - q.pi * q.pi * grpp;
  return -q.tau * q.tau * gtt - C * C / D;
}, true)

KORVI_GROUP(SteamReducedSoundSpeed, {
  if (r < 1 || r > 5 || r == 4) return 0.0;
  LoadRegionCoefficients(r);
  const Reduced q = Reduce(r, pp, TT, rr);
  if (r == 3) {
    const double d = q.delta;
    const double A = d * SteamPhiDelta(r, q.tau, d) - d * q.tau * SteamPhiDeltaTau(r, q.tau, d);
    const double B = 2.0 * d * SteamPhiDelta(r, q.tau, d) + d * d * SteamPhiDeltaDelta(r, q.tau, d);
    return B - A * A / (q.tau * q.tau * SteamPhiTauTau(r, q.tau, d));
  }
  const double gtt = SteamGammaTauTau(r, q.pi, q.tau);
  if (r == 1) {
    const double gp = SteamGammaPi(r, q.pi, q.tau, 0);
    const double gpt = SteamGammaPiTau(r, q.pi, q.tau, 0);
    const double gpp = SteamGammaPiPi(r, q.pi, q.tau, 0);
    const double c = gp - q.tau * gpt;
    return SteamGammaPi(r, q.pi, q.tau, 0) * gp / (c * c / (q.tau * q.tau * gtt) - gpp);
  }
  const double grp = SteamGammaPi(r, q.pi, q.tau, -1);
  const double grpt = SteamGammaPiTau(r, q.pi, q.tau, -1);
  const double grpp = SteamGammaPiPi(r, q.pi, q.tau, -1);
  const double C = 1.0 + q.pi * grp - q.tau * q.pi * grpt;
  const double D = 1.0 - q.pi * q.pi * grpp;
  return (1.0 + 2.0 * q.pi * grp + q.pi * q.pi * grp * grp) / (D + C * C / (q.tau * q.tau * gtt));
}, true)

KORVI_GROUP(SteamReducedPressure, {
  if (r != 3) return 0.0;
  LoadRegionCoefficients(r);
  const Reduced q = Reduce(r, pp, TT, rr);
  return q.delta * SteamPhiDelta(r, q.tau, q.delta);
}, false)

#undef KORVI_GROUP

// ------------------------------------------------------------ evaluator

double SteamEngine::SteamPropertyByCode(int16_t code, int16_t side, int16_t region, double p,
                                        double T, double rho, double x) {
  const bool densityGiven = region == 3 || (region == 4 && T >= kT623);
  switch (code) {
    case prop::Pressure:
      if (region == 3) return SteamReducedPressure(side, region, p, T, rho, x) * rho * kR * T / 1000.0;
      return p;
    case prop::Temperature:
      return T;
    case prop::Enthalpy:
      return SteamReducedEnthalpy(side, region, p, T, rho, x) * kR * T;
    case prop::Density:
      if (densityGiven) return rho;
      return 1.0 / SteamPropertyByCode(prop::SpecificVolume, side, region, p, T, rho, x);
    case prop::SpecificVolume:
      if (densityGiven) return 1.0 / rho;
      return SteamReducedVolume(side, region, p, T, rho, x) * kR * T / p / 1000.0;
    case prop::Entropy:
      return SteamReducedEntropy(side, region, p, T, rho, x) * kR;
    case prop::InternalEnergy:
      return SteamReducedInternalEnergy(side, region, p, T, rho, x) * kR * T;
    case prop::Quality:
      return x;
    case prop::Conductivity:
      return SteamThermalConductivity(T, SteamPropertyByCode(prop::Density, side, region, p, T, rho, x));
    case prop::Viscosity:
      return SteamViscosity(T, SteamPropertyByCode(prop::Density, side, region, p, T, rho, x));
    case prop::Cp:
      return SteamReducedCp(side, region, p, T, rho, x) * kR;
    case prop::Cv:
      return SteamReducedCv(side, region, p, T, rho, x) * kR;
    case prop::SoundSpeed: {
      const double w2 = SteamReducedSoundSpeed(side, region, p, T, rho, x) * kR * T * 1000.0;
      if (w2 > 0.0) return std::sqrt(w2);
      return UndefinedValue(UndefinedKind::SteamInternal);
    }
    case prop::CpOverCv:
      return SteamReducedCp(side, region, p, T, rho, x) / SteamReducedCv(side, region, p, T, rho, x);
    default:
      return 0.0;
  }
}

}  // namespace korvi::steam
