// The pseudo-component of a gas mixture: fraction basis, Lee-Kesler mixing
// rules, Kay's rule, the mixture's 11-point tables and the user-component
// slot that holds it.

#include <algorithm>
#include <cmath>

#include "fluids/chempak/chempak_engine.h"

namespace korvi::chempak {

namespace {

float Pow3333(float v) { return static_cast<float>(std::pow(static_cast<double>(v), 0.3333)); }

//! Four-point interpolation in a component's CP2 table read on
//! TMin_i .. Tc_i.
float ComponentDensityAt(const LoadedComponent& c, float t) {
  const float step = (c.Tc - c.TMin) / 10.0f;
  if (step == 0.0f) return 0.0f;
  const float u = (t - c.TMin) / step + 1.0f;
  const int m = TableBase(u, 2, 9);
  const float x = u - static_cast<float>(m);
  const float x2 = x * x, x3 = x2 * x;
  const float w1 = (-2.0f * x + 3.0f * x2 - x3) / 6.0f;
  const float w2 = (6.0f - 3.0f * x - 6.0f * x2 + 3.0f * x3) / 6.0f;
  const float w3 = (6.0f * x + 3.0f * x2 - 3.0f * x3) / 6.0f;
  const float w4 = (x3 - x) / 6.0f;
  return w1 * c.CP2[m - 1] + w2 * c.CP2[m] + w3 * c.CP2[m + 1] + w4 * c.CP2[m + 2];
}

}  // namespace

bool ChempakEngine::BuildTemporaryMixture() {
  const int n = count_;
  if (n <= 0) return false;
  for (int i = 1; i <= n; ++i) {
    const LoadedComponent& c = components_[static_cast<std::size_t>(i)];
    if (c.Number < 1 || c.Number > 1500 || (c.Number >= 601 && c.Number <= 799)) return false;
    if (!(c.Fraction >= 0.0f)) return false;  // negative or not a number
  }
  float sum = 0.0f;
  for (int i = 1; i <= n; ++i) sum += components_[static_cast<std::size_t>(i)].Fraction;
  // Fractions that add up to nothing (or overflow) make no mixture.
  if (!(sum > 0.0f) || !std::isfinite(sum)) return false;
  for (int i = 1; i <= n; ++i) components_[static_cast<std::size_t>(i)].Fraction /= sum;
  if (fractionMatrix_.size() < static_cast<std::size_t>(n) + 1) ResizeWork();
  for (int i = 1; i <= n; ++i) fractionMatrix_[static_cast<std::size_t>(i)][1] = components_[static_cast<std::size_t>(i)].Fraction;
  CalcMixturePseudoComponent();
  return true;
}

void ChempakEngine::ConvertFractionBasis() {
  const int n = count_;
  float s1 = 0.0f;
  for (int i = 1; i <= n; ++i) s1 += fractionMatrix_[static_cast<std::size_t>(i)][1];
  if (s1 == 0.0f) return;
  for (int i = 1; i <= n; ++i) fractionMatrix_[static_cast<std::size_t>(i)][1] /= s1;
  for (int i = 1; i <= n; ++i) {
    const float mw = components_[static_cast<std::size_t>(i)].MW;
    if (mw != 0.0f) fractionMatrix_[static_cast<std::size_t>(i)][2] = fractionMatrix_[static_cast<std::size_t>(i)][1] / mw;
  }
  float s2 = 0.0f;
  for (int i = 1; i <= n; ++i) s2 += fractionMatrix_[static_cast<std::size_t>(i)][2];
  if (s2 == 0.0f) return;
  for (int i = 1; i <= n; ++i) fractionMatrix_[static_cast<std::size_t>(i)][2] /= s2;
}

void ChempakEngine::CalcMixturePseudoComponent() {
  const int n = count_;
  ChempakComponent& c = current_;
  // The pseudo-component's tables, built here and stored in the slot.
  Table11 cp2 = c.CP2, cp3 = c.CP3, cp4 = c.CP4, cp5 = c.CP5, cp7 = c.CP7, cp8a = c.CP8A, cp8b = c.CP8B,
          cp8c = c.CP8C, cp30 = c.CP30, cp31 = c.CP31;
  auto x = [&](int i) { return fractionMatrix_[static_cast<std::size_t>(i)][2]; };
  auto comp = [&](int i) -> const LoadedComponent& { return components_[static_cast<std::size_t>(i)]; };

  if (n == 1) {
    fractionMatrix_[1][1] = 1.0f;
    fractionMatrix_[1][2] = 1.0f;
  } else {
    ConvertFractionBasis();
    const float ru = 8314.39f;

    // Pseudo-critical constants (Lee-Kesler mixing rules)
    int pure = 0;
    for (int i = 1; i <= n; ++i) {
      if (comp(i).Fraction == 1.0f) {
        pure = i;
        break;
      }
    }
    if (pure > 0) {
      const LoadedComponent& p = comp(pure);
      c.Zc = p.Zc;
      c.Vc = p.Vc;
      c.Pc = p.Pc;
      c.Tc = p.Tc;
      c.Omega = p.Omega;
      c.MW = p.MW;
    } else {
      std::vector<float> v(static_cast<std::size_t>(n) + 1, 0.0f);
      for (int i = 1; i <= n; ++i) {
        const float zc = 0.2905f - 0.085f * comp(i).Omega;
        if (comp(i).Pc != 0.0f) v[static_cast<std::size_t>(i)] = zc * ru * comp(i).Tc / comp(i).Pc;
      }
      float sv = 0.0f, st = 0.0f;
      for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
          const float w = static_cast<float>(
              std::pow(static_cast<double>(Pow3333(v[static_cast<std::size_t>(i)]) + Pow3333(v[static_cast<std::size_t>(j)])), 3.0));
          sv += x(i) * x(j) * w;
          st += x(i) * x(j) * w * static_cast<float>(std::sqrt(static_cast<double>(comp(i).Tc) * comp(j).Tc));
        }
      }
      const float vm = sv / 8.0f;
      if (sv != 0.0f) c.Tc = st / sv;
      float omega = 0.0f, mw = 0.0f;
      for (int i = 1; i <= n; ++i) {
        omega += x(i) * comp(i).Omega;
        mw += x(i) * comp(i).MW;
      }
      c.Omega = omega;
      c.MW = mw;
      c.Zc = 0.2905f - 0.085f * c.Omega;
      if (vm != 0.0f) c.Pc = ru * c.Zc * c.Tc / vm;
      if (c.MW != 0.0f) c.Vc = vm / c.MW;
    }

    // Temperature range
    c.TMax = c.Tc;
    float tmin = 0.0f;
    for (int i = 1; i <= n; ++i) tmin += x(i) * comp(i).TMin;
    const float limit = 0.68f * c.Tc;
    c.TMin = tmin > limit ? limit : tmin;
    if (c.Tc != 0.0f) reducedLowT_ = c.TMin / c.Tc;
    highestTMin_ = 0.0f;
    lowestTc_ = 1000000.0f;
    for (int i = 1; i <= n; ++i) {
      if (x(i) > 0.0f) {
        highestTMin_ = std::max(highestTMin_, comp(i).TMin);
        lowestTc_ = std::min(lowestTc_, comp(i).Tc);
      }
    }

    // Viscosity transport parameters (Kay's rule)
    {
      float tcv = 0.0f, zcv = 0.0f, vv = 0.0f;
      for (int i = 1; i <= n; ++i) {
        tcv += x(i) * comp(i).Tc;
        zcv += x(i) * comp(i).Zc;
        vv += x(i) * comp(i).Vc * comp(i).MW;
      }
      c.Transport.ViscosityTc = tcv;
      c.Transport.ViscosityZc = zcv;
      if (vv != 0.0f) c.Transport.ViscosityPc = ru * zcv * tcv / vv;
      if (c.MW != 0.0f) c.Transport.ViscosityVc = vv / c.MW;
    }

    // Pair coefficients of Wilke from the viscosities at fixed point k.
    std::vector<float> phi(static_cast<std::size_t>((n + 1) * (n + 1)), 0.0f);
    auto Phi = [&](int i, int j) -> float& { return phi[static_cast<std::size_t>(i * (n + 1) + j)]; };
    auto pairCoefficients = [&](int k) {
      for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
          const double mui = comp(i).CP30[k], muj = comp(j).CP30[k];
          const double mwi = comp(i).MW, mwj = comp(j).MW;
          if (muj == 0.0 || mwi == 0.0 || mwj == 0.0) continue;
          const double a = 1.0 + std::sqrt(mui / muj) * std::pow(mwj / mwi, 0.25);
          Phi(i, j) = static_cast<float>(a * a / std::sqrt(8.0 * (1.0 + mwi / mwj)));
        }
      }
    };
    auto wilke = [&](auto member, Table11& out) {
      for (int k = 1; k <= 11; ++k) {
        pairCoefficients(k);
        float total = 0.0f;
        for (int i = 1; i <= n; ++i) {
          if (x(i) <= 0.0f) continue;
          float den = 0.0f;
          for (int j = 1; j <= n; ++j) den += x(j) * Phi(i, j);
          if (den != 0.0f) total += x(i) * (comp(i).*member)[k] / den;
        }
        out[k] = total;
      }
    };
    wilke(&LoadedComponent::CP30, cp30);

    // Conductivity transport parameters (Lee-Kesler rules with tabulated volumes)
    {
      float sv = 0.0f, st = 0.0f;
      for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
          const float w = static_cast<float>(std::pow(
              static_cast<double>(Pow3333(comp(i).Vc * comp(i).MW) + Pow3333(comp(j).Vc * comp(j).MW)), 3.0));
          sv += x(i) * x(j) * w;
          st += x(i) * x(j) * w * static_cast<float>(std::sqrt(static_cast<double>(comp(i).Tc) * comp(j).Tc));
        }
      }
      const float vk = sv / 8.0f;
      if (sv != 0.0f) c.Transport.ConductivityTc = st / sv;
      c.Transport.ConductivityZc = 0.2905f - 0.085f * c.Omega;
      if (vk != 0.0f) c.Transport.ConductivityPc = ru * c.Transport.ConductivityZc * c.Transport.ConductivityTc / vk;
      if (c.MW != 0.0f) c.Transport.ConductivityVc = vk / c.MW;
    }
    wilke(&LoadedComponent::CP31, cp31);

    for (int k = 1; k <= 11; ++k) {
      float p7 = 0.0f, a = 0.0f, b = 0.0f, cc = 0.0f, t3 = 0.0f, t4 = 0.0f, t5 = 0.0f;
      for (int i = 1; i <= n; ++i) {
        p7 += x(i) * comp(i).CP7[k];
        if (c.MW == 0.0f) continue;
        const float massWeight = x(i) * comp(i).MW / c.MW;
        a += comp(i).CP8A[k] * massWeight;
        b += comp(i).CP8B[k] * massWeight;
        cc += comp(i).CP8C[k] * massWeight;
        // Tables no calculation reads: mass averages at the same point.
        t3 += comp(i).CP3[k] * massWeight;
        t4 += comp(i).CP4[k] * massWeight;
        t5 += comp(i).CP5[k] * massWeight;
      }
      cp7[k] = p7;
      if (c.MW != 0.0f) {
        cp8a[k] = a;
        cp8b[k] = b;
        cp8c[k] = cc;
        cp3[k] = t3;
        cp4[k] = t4;
        cp5[k] = t5;
      }
    }

    // Saturated liquid density
    for (int k = 1; k <= 11; ++k) {
      const float t = c.TMin + static_cast<float>(k - 1) * (c.Tc - c.TMin) / 10.0f;
      const bool atMixtureTemperature = highestTMin_ < t && t < lowestTc_;
      float sum = 0.0f;
      bool failed = false;
      for (int i = 1; i <= n; ++i) {
        if (x(i) <= 0.0f) continue;
        float rho;
        if (atMixtureTemperature) {
          rho = ComponentDensityAt(comp(i), t);
        } else {
          const float t0 = reducedLowT_ * comp(i).Tc;
          const float s = (comp(i).Tc - t0) / 10.0f;
          rho = ComponentDensityAt(comp(i), t0 + static_cast<float>(k - 1) * s);
        }
        if (rho == 0.0f) {
          failed = true;
          break;
        }
        sum += x(i) * comp(i).MW / rho;
      }
      if (!failed && sum != 0.0f) cp2[k] = c.MW / sum;
    }
    c.Number = comp(n).Number;
  }

  // Polar flag and viscosity polarity class
  float polar = 0.0f;
  for (int i = 1; i <= n; ++i) polar += static_cast<float>(comp(i).PolarFlag) * x(i);
  if (polar > 0.1f) {
    c.PolarFlag = 1;
    c.ViscosityPolarityClass = 2;
  } else {
    c.PolarFlag = 0;
    c.ViscosityPolarityClass = 1;
  }
  if (n == 1) {
    // The single component's own tables.
    cp2 = c.CP2;
    cp3 = c.CP3;
    cp4 = c.CP4;
    cp5 = c.CP5;
    cp7 = c.CP7;
    cp8a = c.CP8A;
    cp8b = c.CP8B;
    cp8c = c.CP8C;
    cp30 = c.CP30;
    cp31 = c.CP31;
  }

  // Store the pseudo-component in the user-component slot.
  c.Cp1Value4 = 999.0f;
  c.Cp1Value10 = 999.0f;
  c.Availability = 1;
  UserComponentSlot& s = slot_;
  s.Name = std::string(40, ' ');
  s.Composition.assign(static_cast<std::size_t>(n), UserComponentSlot::Member{});
  for (int i = 1; i <= n; ++i) {
    UserComponentSlot::Member& m = s.Composition[OneBased<int>::ToZeroBased(static_cast<std::size_t>(i))];
    m.NumberCode = static_cast<float>(n == 1 ? c.Number : comp(i).Number) + 0.01f;
    m.MassFraction = fractionMatrix_[static_cast<std::size_t>(i)][1];
    m.MoleFraction = fractionMatrix_[static_cast<std::size_t>(i)][2];
  }
  s.Ints = {0, 16, c.ViscosityPolarityClass, c.PolarFlag, c.Cp0Value4, 1};
  s.Constants[1] = c.MW;
  s.Constants[2] = c.TMin;
  s.Constants[3] = c.TMax;
  s.Constants[4] = 999.0f;
  s.Constants[5] = c.Cp1Value5;
  s.Constants[6] = c.Tc;
  s.Constants[7] = c.Pc;
  s.Constants[8] = c.Vc;
  s.Constants[9] = c.Omega;
  s.Constants[10] = 999.0f;
  s.Constants[12] = c.PolarFactor;
  s.Transport[1] = c.Tc;
  s.Transport[2] = c.Pc;
  s.Transport[3] = c.Vc;
  s.Transport[4] = c.Zc;
  s.Transport[5] = c.Transport.ViscosityTc;
  s.Transport[6] = c.Transport.ViscosityPc;
  s.Transport[7] = c.Transport.ViscosityVc;
  s.Transport[8] = c.Transport.ViscosityZc;
  s.Transport[9] = c.Transport.ConductivityTc;
  s.Transport[10] = c.Transport.ConductivityPc;
  s.Transport[11] = c.Transport.ConductivityVc;
  s.Transport[12] = c.Transport.ConductivityZc;
  s.Tables[1] = cp4;
  s.Tables[2] = cp3;
  s.Tables[3] = cp5;
  s.Tables[4] = cp7;
  s.Tables[5] = cp8a;
  s.Tables[6] = cp8b;
  s.Tables[7] = cp8c;
  s.Tables[8] = cp2;
  s.Tables[9] = mixCP6_;
  s.Tables[10] = cp30;
  s.Tables[11] = cp31;
}

}  // namespace korvi::chempak
