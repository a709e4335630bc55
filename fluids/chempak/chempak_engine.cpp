#include "fluids/chempak/chempak_engine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/support/messages.h"

namespace korvi::chempak {

namespace {

constexpr double kPaToPsia = 0.0001450377;

//! Lagrange cubic weights of four equally spaced points at offset t from
//! the second point.
std::array<float, 4> EqualSpacedCubic(float t) {
  const float t2 = t * t, t3 = t2 * t;
  return {(-2.0f * t + 3.0f * t2 - t3) / 6.0f, (6.0f - 3.0f * t - 6.0f * t2 + 3.0f * t3) / 6.0f,
          (6.0f * t + 3.0f * t2 - 3.0f * t3) / 6.0f, (t3 - t) / 6.0f};
}

//! Stencil of x (1-based position on an 11-point table): k limited to 2..9.
void TableStencil(float x, int& k, std::array<float, 4>& w) {
  k = TableBase(x, 2, 9);
  w = EqualSpacedCubic(x - static_cast<float>(k));
}

float Apply(const Table11& table, int k, const std::array<float, 4>& w) {
  return w[0] * table[k - 1] + w[1] * table[k] + w[2] * table[k + 1] + w[3] * table[k + 2];
}

bool Finite(double v) { return std::isfinite(v); }

}  // namespace

// ---------------------------------------------------------------------------
// Interpolation helpers

void ChempakEngine::CubicWeightsOnFixedTemperatures(float t, int& k, std::array<float, 4>& w) const {
  TableStencil((t - 50.0f) / 125.0f + 1.0f, k, w);
}

float ChempakEngine::FixedTableValue(const Table11& table, float t) const {
  int k;
  std::array<float, 4> w;
  CubicWeightsOnFixedTemperatures(t, k, w);
  return Apply(table, k, w);
}

void ChempakEngine::SetTableWeights() {
  if (current_.DeltaT == 0.0f) return;
  TableStencil((T - current_.TMin) / current_.DeltaT + 1.0f, tableK_, tableW_);
}

float ChempakEngine::InterpolateLiquidDensity() const { return Apply(current_.CP2, tableK_, tableW_); }

float ChempakEngine::CalcVapourPressure() {
  SetTableWeights();
  const float value = current_.Pc * std::exp(Apply(current_.CP7, tableK_, tableW_));
  if (Finite(value)) Psat = value;
  return Psat;
}

void ChempakEngine::SaturationTemperatureFromTable() {
  const Table11& y = current_.CP7;
  if (Pr <= 0.0f) {
    Tsat = current_.TMin;
  } else {
    const float a = std::log(Pr);
    if (a <= y[1]) {
      Tsat = current_.TMin;
    } else if (a >= y[11]) {
      Tsat = current_.Tc;
    } else {
      int b = 1;
      for (int k = 1; k <= 10; ++k) {
        if (y[k] <= a && a < y[k + 1]) {
          b = k;
          break;
        }
      }
      b = std::clamp(b, 2, 9);
      const float G = y[b + 2] / 6.0f + y[b] / 2.0f - y[b - 1] / 6.0f - y[b + 1] / 2.0f;
      const float H = y[b - 1] / 2.0f - y[b] + y[b + 1] / 2.0f;
      const float L = y[b + 1] - y[b - 1] / 3.0f - y[b] / 2.0f - y[b + 2] / 6.0f;
      float u = (a - y[b]) / (y[b + 1] - y[b]);
      for (int step = 0; step < 10; ++step) {
        const float p = y[b] + L * u + H * u * u + G * u * u * u;
        const float slope = 3.0f * G * u * u + 2.0f * H * u + L;
        if (slope == 0.0f) break;
        u -= (p - a) / slope;
      }
      Tsat = current_.TMin + current_.DeltaT * (u + static_cast<float>(b) - 1.0f);
    }
  }
  if (current_.Tc != 0.0f) Tr = Tsat / current_.Tc;
}

void ChempakEngine::LocateGridPoint() {
  const auto& ta = grids_.TrAxis;
  const auto& pa = grids_.PrAxis;
  float tr = Tr, pr = Pr;
  lowPressureScale_ = 1.0f;
  // States outside the axes: temperature and pressure are taken at the
  // nearest axis end; below the lowest reduced pressure the departures are
  // continued towards the ideal gas (see EvaluateCorrespondingStates).
  if (tr < ta[1]) tr = ta[1];
  if (pr < pa[1]) {
    if (pa[1] > 0.0f && pr > 0.0f) lowPressureScale_ = pr / pa[1];
    else if (pa[1] > 0.0f) lowPressureScale_ = 0.0f;
    pr = pa[1];
  }
  int iT = 0;
  for (int i = 1; i <= kTrCount; ++i) {
    if (tr < ta[i]) {
      iT = i - 1;
      break;
    }
  }
  if (iT == 0) {
    iT = kTrCount - 1;
    tr = ta[kTrCount];
  }
  int jP = 0;
  for (int j = 1; j <= kPrCount; ++j) {
    if (pr < pa[j]) {
      jP = j - 1;
      break;
    }
  }
  if (jP == 0) {
    jP = kPrCount - 1;
    pr = pa[kPrCount];
  }

  auto lagrange = [](const float* x, float at, std::array<float, 4>& w) {
    for (int a = 0; a < 4; ++a) {
      float num = 1.0f, den = 1.0f;
      for (int b = 0; b < 4; ++b) {
        if (b == a) continue;
        num *= (at - x[b]);
        den *= (x[a] - x[b]);
      }
      w[a] = den != 0.0f ? num / den : 0.0f;
    }
  };

  if (interpolationOrder_ == 1) {
    baseT_ = std::clamp(iT - 1, 1, kTrCount - 3);
    baseP_ = std::clamp(jP - 1, 1, kPrCount - 3);
    nT_ = nP_ = 4;
    lagrange(&ta[static_cast<std::size_t>(baseT_)], tr, wT_);
    lagrange(&pa[static_cast<std::size_t>(baseP_)], pr, wP_);
  } else {
    baseT_ = iT;
    baseP_ = jP;
    nT_ = nP_ = 2;
    const float dt = ta[iT + 1] - ta[iT];
    const float dp = pa[jP + 1] - pa[jP];
    wT_ = {0, 0, 0, 0};
    wP_ = {0, 0, 0, 0};
    wT_[1] = dt != 0.0f ? (tr - ta[iT]) / dt : 0.0f;
    wT_[0] = 1.0f - wT_[1];
    wP_[1] = dp != 0.0f ? (pr - pa[jP]) / dp : 0.0f;
    wP_[0] = 1.0f - wP_[1];
  }
}

float ChempakEngine::InterpolateGrid(const Grid& grid) const {
  float value = 0.0f;
  for (int a = 0; a < nT_; ++a)
    for (int b = 0; b < nP_; ++b) value += wT_[a] * wP_[b] * grid(baseT_ + a, baseP_ + b);
  return value;
}

// ---------------------------------------------------------------------------
// State evaluation

void ChempakEngine::SetDependentRequests() {
  ChempakRequest& r = Request;
  r.LiquidEnthalpyOrEntropy = r.LiquidEnthalpy || r.LiquidEntropy;
  if (r.LiquidEnthalpy || r.LiquidEntropy || r.VapourEnthalpy || r.VapourEntropy || r.SpecificHeats)
    r.IdealGas = true;
  if (r.VapourConductivity) r.VapourDensity = true;
}

void ChempakEngine::EvaluateChempakState() {
  const ChempakComponent& c = current_;
  if (c.Number >= 601 && c.Number <= 750) {
    Status = status::InRange;
    if (T < c.TMin) Status = status::TemperatureBelowMinimum;
    if (T > c.TMax) Status = status::TemperatureAboveMaximum;
    EvaluateLiquidOnlyComponent();
    return;
  }
  if (Mode == 1) {
    Status = status::InRange;
    if (T < c.TMin) Status = status::TemperatureBelowMinimum;
    if (T > 1300.0f) Status = status::TemperatureAboveMaximum;
    if (P < c.LowerPressureLimit) Status = status::PressureBelowMinimum;
    if (P > c.UpperPressureLimit) Status = status::PressureAboveMaximum;
    if (c.Tc != 0.0f) Tr = T / c.Tc;
    if (c.Pc != 0.0f) Pr = P / c.Pc;
    EvaluatePhaseProperties();
  } else {
    Status = status::InRange;
    if (P < c.LowerPressureLimit) Status = status::PressureBelowMinimum;
    if (P > c.Pc) Status = status::PressureAboveMaximum;
    if (c.Pc != 0.0f) Pr = P / c.Pc;
    SaturationTemperatureFromTable();
    T = Tsat;
    if (c.Tc != 0.0f) Tr = T / c.Tc;
    EvaluatePhaseProperties();
  }
}

void ChempakEngine::EvaluatePhaseProperties() {
  if (Request.IdealGas) EvaluateIdealGas();
  if (current_.Tc != 0.0f) Tr = T / current_.Tc;
  if (current_.Pc != 0.0f) Pr = P / current_.Pc;
  Phase = 2;
  EvaluateCorrespondingStates();
  VapourVolume = V;
  VapourCp = CpResult;
  VapourCv = CvResult;
  VapourH = H;
  VapourS = S;
  if (Request.VapourViscosity) CalcVapourViscosity();
  if (Request.VapourConductivity) CalcVapourConductivity();
}

void ChempakEngine::EvaluateCorrespondingStates() {
  const float trSaved = Tr, prSaved = Pr;
  LocateGridPoint();
  const ChempakComponent& c = current_;
  const int fluids = c.PolarFlag > 0 ? 3 : 2;
  const float s = lowPressureScale_;
  const bool vapour = Phase == 2;
  bool density = false, enthalpy = false, entropy = false, heats = false;
  for (int k = 1; k <= fluids; ++k) {
    if (vapour) {
      if (Request.VapourDensity) {
        zk_[k] = 1.0f + (InterpolateGrid(grids_.At(GridKind::VZ, k)) - 1.0f) * s;
        density = true;
      }
      if (Request.VapourEnthalpy) {
        dhk_[k] = InterpolateGrid(grids_.At(GridKind::VDH, k)) * s;
        enthalpy = true;
      }
      if (Request.VapourEntropy) {
        dsk_[k] = InterpolateGrid(grids_.At(GridKind::VDS, k)) * s;
        entropy = true;
      }
      if (Request.SpecificHeats) {
        dcpk_[k] = InterpolateGrid(grids_.At(GridKind::VDCP, k)) * s;
        dcvk_[k] = InterpolateGrid(grids_.At(GridKind::VDCV, k)) * s;
        heats = true;
      }
    } else {
      if (Request.LiquidDensity) {
        zk_[k] = InterpolateGrid(grids_.At(GridKind::LV, k));
        density = true;
      }
      if (Request.LiquidEnthalpy) {
        dhk_[k] = InterpolateGrid(grids_.At(GridKind::LDH, k));
        enthalpy = true;
      }
      if (Request.LiquidEntropy) {
        float value = InterpolateGrid(grids_.At(GridKind::LDS, k));
        if (s > 0.0f && s < 1.0f) value += std::log(s);
        dsk_[k] = value;
        entropy = true;
      }
    }
  }
  (void)enthalpy;
  (void)entropy;
  (void)heats;
  Tr = trSaved;
  Pr = prSaved;

  const std::array<float, 4> theta{0.0f, c.Theta1, c.Theta2, c.PolarFlag > 0 ? c.Theta3 : 0.0f};
  auto sum = [&](const std::array<float, 4>& values) {
    float total = 0.0f;
    for (int k = 1; k <= fluids; ++k) total += theta[k] * values[k];
    return total;
  };
  if (density) {
    float vr = 0.0f;
    if (vapour) {
      Z = sum(zk_);
      if (Pr != 0.0f) vr = Z * Tr / Pr;
    } else {
      vr = sum(zk_);
      if (Tr != 0.0f) Z = vr * Pr / Tr;
    }
    const float volume = c.Ru * c.Tc * vr / (c.MW * c.Pc);
    if (Finite(volume)) V = volume;
  }
  double sumDh = 0.0;
  for (int k = 1; k <= fluids; ++k) sumDh += static_cast<double>(theta[k]) * dhk_[k];
  const float sumDs = sum(dsk_);
  const float sumDcv = sum(dcvk_);
  const float sumDcp = sum(dcpk_);
  const double h = static_cast<double>(c.R) * c.Tc * sumDh + H0 + c.HRef;
  if (Finite(h)) H = static_cast<float>(h);
  if (P > 0.0f && c.PRef > 0.0f) {
    const float entropyValue = c.R * sumDs + S0 + c.SRef - c.R * std::log(P / c.PRef);
    if (Finite(entropyValue)) S = entropyValue;
  }
  if (Request.SpecificHeats) {
    CvResult = c.R * sumDcv + Cv0;
    CpResult = c.R * sumDcp + Cp0;
  }
}

void ChempakEngine::EvaluateIdealGas() {
  int k;
  std::array<float, 4> w;
  CubicWeightsOnFixedTemperatures(T, k, w);
  Cp0 = Apply(current_.CP8A, k, w);
  H0 = Apply(current_.CP8B, k, w) - current_.H0Ref;
  S0 = Apply(current_.CP8C, k, w) - current_.S0Ref;
  Cv0 = Cp0 - current_.R;
  if (Cv0 != 0.0f) Gamma0 = Cp0 / Cv0;
}

void ChempakEngine::ComputeReferenceState() {
  Request = ChempakRequest{true, true, true, true, true, true, true, true, true, true, true, true, true};
  interpolationOrder_ = 1;
  ChempakComponent& c = current_;
  const float tref = c.TMin > 273.15f ? c.TMin : 273.15f;
  T = tref;
  c.H0Ref = 0.0f;
  c.S0Ref = 0.0f;
  EvaluateIdealGas();
  c.H0Ref = H0;
  c.S0Ref = S0;
  H0 = 0.0f;
  S0 = 0.0f;
  if (c.Tc >= 273.15f) {
    c.PRef = 100.0f;
    P = 100.0f;
    if (tref < c.Tc) {
      CalcVapourPressure();
      T = tref;
      P = Psat;
      c.PRef = Psat;
    }
    if (c.Tc != 0.0f) Tr = tref / c.Tc;
    if (c.Pc != 0.0f) Pr = c.PRef / c.Pc;
    Mode = 2;
    Phase = 1;
    c.HRef = 0.0f;
    c.SRef = 0.0f;
    EvaluateCorrespondingStates();
  } else {
    c.PRef = 101325.0f;
    P = 101325.0f;
    if (c.Tc != 0.0f) Tr = tref / c.Tc;
    if (c.Pc != 0.0f) Pr = c.PRef / c.Pc;
    Mode = 1;
    Phase = 2;
    c.HRef = 0.0f;
    c.SRef = 0.0f;
    EvaluateCorrespondingStates();
  }
  // The offsets make h and s of that state zero.
  const int fluids = c.PolarFlag > 0 ? 3 : 2;
  const std::array<float, 4> theta{0.0f, c.Theta1, c.Theta2, c.PolarFlag > 0 ? c.Theta3 : 0.0f};
  double sumDh = 0.0;
  float sumDs = 0.0f;
  for (int k = 1; k <= fluids; ++k) {
    sumDh += static_cast<double>(theta[k]) * dhk_[k];
    sumDs += theta[k] * dsk_[k];
  }
  c.HRef = static_cast<float>(-static_cast<double>(c.R) * c.Tc * sumDh);
  c.SRef = -c.R * sumDs;
  if (c.Tc >= 273.15f && c.Number == 38) c.SRef += 1644.0f;
}

// ---------------------------------------------------------------------------
// Transport properties

void ChempakEngine::CalcVapourViscosity() {
  const float mu0 = FixedTableValue(current_.CP30, T);
  VapourViscosity = mu0;
  if (P <= 200000.0f) return;
  const TransportParameters& tp = current_.Transport;
  const TransportCoefficients& k = grids_.Transport;
  if (tp.ViscosityTc == 0.0f || tp.ViscosityPc == 0.0f) return;
  const double tr = T / tp.ViscosityTc;
  const double prState = P / tp.ViscosityPc;
  double z1 = k.c[2] + k.c[3] * std::pow(tr, k.g1) + k.c[4] * std::exp(k.c[5] * tr) + k.c[6] * std::exp(k.c[7] * tr);
  double fp0 = 1.0;
  const double d = std::fabs(0.292 - tp.ViscosityZc);
  if (current_.ViscosityPolarityClass == 1) fp0 = 1.0 + 30.55 * std::pow(d, 1.72);
  if (current_.ViscosityPolarityClass == 2) fp0 = 1.0 + 30.55 * std::pow(d, 1.72) * (0.96 + 0.1 * (tr - 0.7));
  double fq0 = 1.0;
  if (tr < 12.0 && current_.MW != 0.0f) {
    const double q = 1.0 - 0.00385 * std::pow(12.0 - tr, 2.0 / current_.MW);
    if (current_.Number == 17) fq0 = 1.28 * q;
    if (current_.Number == 37) fq0 = 1.17 * q;
  }
  z1 *= fp0 * fq0;
  double z2;
  if (tr > 1.0) {
    const double a = (k.A1 / tr) * std::exp(k.A2 * std::pow(tr, k.gA));
    const double b = a * (k.B1 * tr - k.B2);
    const double c = (k.C1 / tr) * std::exp(k.C2 * std::pow(tr, k.gC));
    const double dd = (k.D1 / tr) * std::exp(k.D2 * std::pow(tr, k.gD));
    const double e = 1.3088;
    const double f = k.F1 * std::exp(k.F2 * std::pow(tr, k.gF));
    const double pr = prState;
    z2 = z1 * (1.0 + a * std::pow(pr, e) / (b * std::pow(pr, f) + 1.0 / (1.0 + c * std::pow(pr, dd))));
  } else {
    // The low-temperature form holds for the vapour only, up to the vapour
    // pressure; above it (a compressed liquid) its powers of Pr explode to
    // absurd viscosities, so the pressure is held at the vapour pressure
    // there (the saturated-vapour value).
    double pr = prState;
    if (current_.DeltaT != 0.0f && current_.Pc > 0.0f) {
      int kk;
      std::array<float, 4> w;
      TableStencil((T - current_.TMin) / current_.DeltaT + 1.0f, kk, w);
      const double prSat = static_cast<double>(current_.Pc) * std::exp(Apply(current_.CP7, kk, w)) / tp.ViscosityPc;
      if (Finite(prSat) && prSat > 0.0 && pr > prSat) pr = prSat;
    }
    const double alpha = 3.262 + 14.98 * std::pow(pr, 5.508);
    const double beta = 1.390 + 5.746 * pr;
    z2 = 0.600 + 0.760 * std::pow(pr, alpha) + (6.990 * std::pow(pr, beta) - 0.600) * (1.0 - tr);
    if (!Finite(z2)) z2 = 1.0;
  }
  if (z1 == 0.0) return;
  const double y = z2 / z1;
  const double fp = (1.0 + (fp0 - 1.0) / (y * y * y)) / fp0;
  const double ly = std::log(y);
  const double fq = (1.0 + (fq0 - 1.0) * (1.0 / y - 0.007 * ly * ly * ly * ly)) / fq0;
  const double mu = mu0 * y * fp * fq;
  if (Finite(mu)) VapourViscosity = static_cast<float>(mu);
}

void ChempakEngine::CalcVapourConductivity() {
  const float lambda0 = FixedTableValue(current_.CP31, T);
  VapourConductivity = lambda0;
  if (V <= 0.0f) return;
  const TransportParameters& tp = current_.Transport;
  const TransportCoefficients& k = grids_.Transport;
  if (tp.ConductivityTc == 0.0f || tp.ConductivityVc == 0.0f || current_.Zc == 0.0f) return;
  const double omega = current_.Omega;
  const double tr = T / tp.ConductivityTc;
  const double volume = 1000.0 * current_.MW * V;                      // cm3/mol
  const double vcMolar = 1000.0 * current_.MW * tp.ConductivityVc;     // cm3/mol
  const double vplus = std::clamp(volume / vcMolar, 0.5, 2.0);
  const double tplus = std::min(tr, 2.0);
  const double lnT = std::log(tplus);
  const double theta = 1.0 + (omega - 0.011) * (k.a[1] + k.a[2] * lnT + (k.a[3] + k.a[4] / tplus) * (vplus - 0.5));
  const double phi =
      (1.0 + (omega - 0.011) * (k.b[1] * (vplus + k.b[2]) + k.b[3] * (vplus + k.b[4]) * lnT)) * 0.288 / current_.Zc;
  const double f = tp.ConductivityTc * theta / 190.4;
  const double h = vcMolar * phi / 99.2;
  const double t0 = T / f;
  const double rho0 = 16.04 * h / volume;  // g/cm3
  const double l = k.d[3] - std::log(t0 / k.d[4]);
  const double lambda1 = (k.d[1] + k.d[2] * l * l) * rho0;
  const double dl = std::exp(k.j[1] + k.j[2] / t0) *
                    (std::exp(std::pow(rho0, 0.1) * (k.j[3] + k.j[4] / std::pow(t0, 1.5)) +
                              (6.1843 * rho0 - 1.0) * std::sqrt(rho0) * (k.j[5] + k.j[6] / t0 + k.j[7] / (t0 * t0))) -
                     1.0) /
                    1000.0;
  const double F = std::sqrt(f * 16.04 / current_.MW) * std::pow(h, -0.66667);
  const double lambda = lambda0 + (lambda1 + dl) * F;
  if (Finite(lambda)) VapourConductivity = static_cast<float>(lambda);
}

void ChempakEngine::EvaluateLiquidOnlyComponent() {
  SetTableWeights();
  const ChempakComponent& c = current_;
  if (Request.LiquidDensity) {
    const float density = Apply(c.CP2, tableK_, tableW_);
    if (density != 0.0f) LiquidVolume = 1.0f / density;
  }
  if (Request.LiquidEnthalpy) LiquidH = Apply(c.CP9, tableK_, tableW_);
  if (Request.LiquidEntropy) LiquidS = Apply(c.CP10, tableK_, tableW_);
  if (Request.LiquidViscosity && c.DeltaT != 0.0f) {
    const int cell = TableBase((T - c.TMin) / c.DeltaT + 1.0f, 1, 10);
    const float t1 = c.TMin + static_cast<float>(cell - 1) * c.DeltaT;
    const float t2 = t1 + c.DeltaT;
    const double b = std::log(static_cast<double>(c.CP5[cell]) / c.CP5[cell + 1]) / (1.0 / t1 - 1.0 / t2);
    const double a = std::log(static_cast<double>(c.CP5[cell])) - b / t1;
    const double mu = std::exp(b / T + a);
    if (Finite(mu)) LiquidViscosity = static_cast<float>(mu);
  }
  if (Request.LiquidConductivity) LiquidConductivity = Apply(c.CP4, tableK_, tableW_);
}

// ---------------------------------------------------------------------------
// Entry points

double ChempakEngine::GetChempakProperty(int16_t code, double& pressure, double& temperature, int16_t saturated,
                                         int16_t& rangeStatus) {
  if (temperature <= 0.0) temperature = 1.0;
  if (pressure <= 0.0) pressure = 0.001;
  if (!CanEvaluate()) {
    // No fluid to evaluate: never the data of another component or zeros
    // with an in-range status.
    Status = status::NotEvaluated;
    rangeStatus = Status;
    if (error_.empty()) Fail("The Chempak property engine has no fluid set up.");
    return 0.0;
  }
  T = static_cast<float>(temperature / 1.8);
  P = static_cast<float>(pressure / kPaToPsia);
  Mode = saturated == -1 ? 2 : 1;
  Status = status::InRange;
  rangeStatus = 0;
  Phase = 2;
  Request.VapourDensity = Request.VapourEnthalpy = Request.VapourEntropy = Request.SpecificHeats = false;
  Request.VapourViscosity = Request.VapourConductivity = Request.IdealGas = false;
  switch (code) {
    case property::Density:
    case property::Compressibility:
    case property::MolecularWeight:
      Request.VapourDensity = true;
      break;
    case property::Enthalpy:
      Request.VapourEnthalpy = true;
      break;
    case property::Entropy:
      Request.VapourEntropy = true;
      break;
    case property::Cp:
    case property::Cv:
    case property::SpecificHeatRatio:
      Request.SpecificHeats = true;
      break;
    case property::Viscosity:
      Request.VapourViscosity = true;
      break;
    case property::Conductivity:
      Request.VapourConductivity = true;
      break;
    default:
      break;
  }
  interpolationOrder_ = InterpolationType;
  fractionBasis_ = 1;
  const bool liquidOnly = current_.Number >= 601 && current_.Number <= 750;
  if (liquidOnly) {
    // Liquid-only components answer from their liquid tables.
    Request.LiquidDensity = Request.VapourDensity;
    Request.LiquidEnthalpy = Request.VapourEnthalpy;
    Request.LiquidEntropy = Request.VapourEntropy;
    Request.LiquidViscosity = Request.VapourViscosity;
    Request.LiquidConductivity = Request.VapourConductivity;
    VapourVolume = V = 0.0f;
    VapourViscosity = VapourConductivity = 0.0f;
  }
  SetDependentRequests();
  EvaluateChempakState();

  double result = 0.0;
  switch (code) {
    case 0:
      // Saturation pressure at the temperature (asked by no caller).
      result = liquidOnly ? 0.0 : static_cast<double>(CalcVapourPressure()) * kPaToPsia;
      break;
    case property::SaturationTemperature:
      // Without saturated = -1 the saturation temperature at the pressure
      // is computed all the same.
      if (Mode == 1 && !liquidOnly && current_.Pc != 0.0f) {
        Pr = P / current_.Pc;
        SaturationTemperatureFromTable();
      }
      result = static_cast<double>(Tsat) * 1.8;
      break;
    case property::Density: {
      float volume = 0.0f;
      if (VapourVolume > 0.0f) volume = VapourVolume;
      else if (V > 0.0f) volume = V;
      else if (LiquidVolume > 0.0f) volume = LiquidVolume;
      result = volume > 0.0f ? (1.0 / volume) * 0.06242796548856326 : 1.0;
      break;
    }
    case property::Enthalpy:
      result = (liquidOnly ? LiquidH : VapourH) * 0.0004299225400442615;
      break;
    case property::Entropy:
      result = (liquidOnly ? LiquidS : VapourS) * 0.00023884585558014526;
      break;
    case property::Cp:
      result = (liquidOnly ? 0.0f : VapourCp) * 0.00023884585558014526;
      break;
    case property::Viscosity:
      result = (VapourViscosity > 0.0f ? VapourViscosity : LiquidViscosity) * 0.6719690688969898;
      break;
    case property::Conductivity:
      result = (VapourConductivity > 0.0f ? VapourConductivity : LiquidConductivity) * 0.5777892978627425;
      break;
    case property::Compressibility:
      result = Z;
      break;
    case property::MolecularWeight:
      result = current_.MW;
      break;
    case property::Cv:
      result = (liquidOnly ? 0.0f : VapourCv) * 0.00023884585558014526;
      break;
    case property::SpecificHeatRatio:
      result = (!liquidOnly && VapourCv != 0.0f) ? static_cast<double>(VapourCp) / VapourCv : 0.0;
      break;
    default:
      result = 0.0;
      break;
  }
  rangeStatus = Status;
  switch (Status) {
    case status::TemperatureBelowMinimum:
      ChempakLimitLowerTemperature = current_.TMin * 1.8f;
      break;
    case status::TemperatureAboveMaximum:
      ChempakLimitUpperTemperature = liquidOnly ? current_.TMax * 1.8f : 2340.0f;
      break;
    case status::PressureBelowMinimum:
      ChempakLimitLowerPressure = static_cast<float>(current_.LowerPressureLimit * kPaToPsia);
      break;
    case status::PressureAboveMaximum:
      ChempakLimitUpperPressure =
          static_cast<float>((Mode == 1 ? 20.0 * current_.Pc : static_cast<double>(current_.Pc)) * kPaToPsia);
      break;
    default:
      break;
  }
  return result;
}

double ChempakEngine::GetChempakComponentValue(int16_t code, int16_t index) const {
  if (code != property::MolecularWeight || !components_.Valid(index)) return 0.0;
  return components_[static_cast<std::size_t>(index)].MW;
}

void ChempakEngine::ResizeWork() {
  const std::size_t n = static_cast<std::size_t>(std::max<int>(50, count_));
  fractionMatrix_.assign(n + 1, std::array<float, 3>{0.0f, 0.0f, 0.0f});
}

void ChempakEngine::Fail(const std::string& message) {
  error_ = message;
  if (context_ && message != shown_) {
    ShowMessage(*context_, message, msg::Exclamation);
    shown_ = message;
  }
}

bool ChempakEngine::SetupChempak(const std::string& folder, const OneBased<int16_t>& numbers, int16_t count,
                                 int16_t interpolationType, const OneBased<float>& fractions) {
  error_.clear();
  shown_.clear();
  setUp_ = false;
  folder_ = folder;
  ReadChempakGridData(folder);
  InterpolationType = interpolationType;
  interpolationOrder_ = interpolationType;
  fractionBasis_ = 1;
  count_ = std::max<int16_t>(count, 0);
  slot_ = UserComponentSlot{};
  components_ = OneBased<LoadedComponent>(static_cast<std::size_t>(count_));
  ResizeWork();
  for (int i = 1; i <= count_; ++i) {
    LoadedComponent& e = components_[static_cast<std::size_t>(i)];
    e.Number = numbers.Valid(i) ? numbers[static_cast<std::size_t>(i)] : 0;
    e.Fraction = 1.0f / static_cast<float>(count_);
  }
  std::string failures;
  for (int i = 1; i <= count_; ++i) {
    LoadedComponent& e = components_[static_cast<std::size_t>(i)];
    std::string why;
    if (!ReadComponentRecord(folder, e.Number, &why)) {
      // An unavailable component keeps zeros and fails the set-up: no
      // other component's data stands in for it.
      const int16_t number = e.Number;
      e = LoadedComponent{};
      e.Number = number;
      failures += (failures.empty() ? "" : "\r\n") + why;
      continue;
    }
    const ChempakComponent& c = current_;
    e.MW = c.MW;
    e.TMin = c.TMin;
    e.TMax = c.TMax;
    e.Tc = c.Tc;
    e.Pc = c.Pc;
    e.Vc = c.Vc;
    e.Omega = c.Omega;
    e.Zc = c.Zc;
    e.Cleared = 0;
    e.ViscosityPolarityClass = c.ViscosityPolarityClass;
    e.PolarFlag = c.PolarFlag;
    e.PolarFactor = c.PolarFactor;
    e.CP2 = c.CP2;
    e.CP3 = c.CP3;
    e.CP4 = c.CP4;
    e.CP5 = c.CP5;
    e.CP7 = c.CP7;
    e.CP8A = c.CP8A;
    e.CP8B = c.CP8B;
    e.CP8C = c.CP8C;
    e.CP30 = c.CP30;
    e.CP31 = c.CP31;
  }
  current_.Cp1Value4 = 999.0f;
  current_.Cp1Value5 = 999.0f;
  if (count_ == 0) failures = "The Chempak fluid has no components.";
  if (!failures.empty()) {
    current_ = ChempakComponent{};
    Fail(failures);
    return false;
  }
  setUp_ = true;
  if (count_ > 1) {
    // The fluid is a mixture: the mixture it defines is the one evaluated.
    for (int i = 1; i <= count_; ++i) {
      if (fractions.Valid(i)) components_[static_cast<std::size_t>(i)].Fraction = fractions[static_cast<std::size_t>(i)];
    }
    std::string names;
    for (int i = 1; i <= count_; ++i) {
      names += (i > 1 ? ", " : "") + std::to_string(components_[static_cast<std::size_t>(i)].Number);
    }
    if (!BuildTemporaryMixture()) {
      setUp_ = false;
      current_ = ChempakComponent{};
      Fail("The Chempak mixture of components " + names + " cannot be built: " + MixtureRefusal() + ".");
      return false;
    }
    LoadCurrentMixture();
  }
  return true;
}

std::string ChempakEngine::MixtureRefusal() const {
  for (int i = 1; i <= count_; ++i) {
    const int16_t n = components_[static_cast<std::size_t>(i)].Number;
    if (n < 1 || n > 1500 || (n >= 601 && n <= 799)) {
      return "component " + std::to_string(n) + " cannot be part of a gas mixture";
    }
  }
  float sum = 0.0f;
  for (int i = 1; i <= count_; ++i) {
    const float f = components_[static_cast<std::size_t>(i)].Fraction;
    if (!(f >= 0.0f)) return "the fraction of component " + std::to_string(components_[static_cast<std::size_t>(i)].Number) + " is negative or not a number";
    sum += f;
  }
  if (!(sum > 0.0f) || !std::isfinite(sum)) return "its fractions add up to " + std::to_string(sum);
  return "its components give no mixture";
}

void ChempakEngine::SetChempakMixtureFromObject(ChempakModelLink& link, int16_t count, int16_t objectIndex,
                                                int32_t objectKind, int16_t apply) {
  if (!setUp_) return;
  if (link.FluidPropertyMethod() != 2 || apply == 0) return;
  if (!link.HaveConcentrationsChanged(objectIndex, objectKind)) return;
  double total = 0.0;
  for (int i = 1; i <= count && components_.Valid(i); ++i) {
    const double c = link.OutputConc(objectIndex, objectKind, static_cast<int16_t>(i));
    components_[static_cast<std::size_t>(i)].Fraction = static_cast<float>(c);
    total += c;
  }
  if (total == 0.0) return;
  if (!BuildTemporaryMixture()) {
    Fail("The Chempak mixture of " + std::string(objectKind == 2 ? "pipe " : "junction ") + std::to_string(objectIndex) +
         " cannot be built: " + MixtureRefusal() + ".");
    return;
  }
  error_.clear();
  LoadCurrentMixture();
  link.SetStandardDensities(objectIndex, objectKind);
}

}  // namespace korvi::chempak
