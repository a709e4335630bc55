#include "solver/pipeflow/fluid_properties.h"

#include <algorithm>
#include <cmath>

#include "fluids/chempak/chempak_engine.h"
#include "solver/pipeflow/steam_property_source.h"

namespace korvi {

using namespace pipeflow;

namespace {
constexpr int16_t kSteamDensity = 4, kSteamConductivity = 12, kSteamViscosity = 13, kSteamCp = 14,
                  kSteamSonic = 16, kSteamGamma = 17;
constexpr double kInSqPerFtSq = 0.08333333 * 0.08333333;

double SteamZ(double p, double rho, double t, double r) {
  const double denom = kInSqPerFtSq * rho * t * r / kBtuPerFtLbf;
  return denom > 0.0 && std::isfinite(denom) ? p / denom : 1.0;
}
}  // namespace

double FluidPropertyEvaluator::ClampTemperatureToFluidRange(double t) const {
  if (lim_.Off) return t;
  double v = t;
  if (t > lim_.TempUpper) v = lim_.TempUpper;
  if (t < lim_.TempLower) v = lim_.TempLower;
  return v;
}

double FluidPropertyEvaluator::ClampPressureToFluidRange(double p) const {
  if (lim_.Off) return p;
  double v = p;
  if (p > lim_.PresUpper) v = lim_.PresUpper;
  if (p < lim_.PresLower) v = lim_.PresLower;
  return v;
}

bool FluidPropertyEvaluator::OnClamp(double t, double p) const {
  if (lim_.Off) return false;
  return t >= lim_.TempUpper || t <= lim_.TempLower || p >= lim_.PresUpper || p <= lim_.PresLower;
}

float FluidPropertyEvaluator::ConvertRankineToCurveUnit(float t, int16_t unit) {
  switch (unit) {
    case 1: return t / 1.8f - 273.15f;
    case 2: return t - 459.67f;
    case 3: return t / 1.8f;
    case 4: return t;
    default: return 0.0f;
  }
}

float FluidPropertyEvaluator::CurveValue(const FluidCurve& curve, int16_t fitType, double t) const {
  if (fitType != -3) return 0.0f;
  const double tc = ConvertRankineToCurveUnit(static_cast<float>(t), s_.CurveTempUnit);
  double sum = 0.0, power = 1.0;
  const int n = curve.HighestIndex < 0 ? -1 : (curve.HighestIndex > 4 ? 4 : curve.HighestIndex);
  for (int i = 0; i <= n; ++i) {
    sum += curve.Coef[i] * power;
    power *= tc;
  }
  return static_cast<float>(sum);
}

bool FluidPropertyEvaluator::SteamPT(double p, double t, std::span<const int16_t> codes, std::span<double> out) {
  int16_t status = SteamStatus::NotSolved;
  if (steam_ != nullptr) steam_->PropertiesPT(p, t, codes, out, status);
  if (status != SteamStatus::Ok) {
    // Every status but success is a failure at a (P, T) state, "state not
    // solved" included: its outputs are not values.
    err_ = PipeFlowError::Steam;
    return false;
  }
  return true;
}

double FluidPropertyEvaluator::GetSteamPropertyPT(int16_t outputCode, double p, double t) {
  const int16_t codes[1] = {outputCode};
  double out[1] = {0.0};
  int16_t status = SteamStatus::NotSolved;
  if (steam_ != nullptr) steam_->PropertiesPT(p, t, codes, out, status);
  if (status == SteamStatus::Ok) return out[0];
  if (status != SteamStatus::SaturationOutOfRange) err_ = PipeFlowError::Steam;
  return 0.0;
}

double FluidPropertyEvaluator::GetSteamSaturationTemperature(double p) {
  int16_t status = SteamStatus::NotSolved;
  const double t = steam_ != nullptr ? steam_->SaturationTemperature(p, status) : 0.0;
  if (status == SteamStatus::Ok) return t;
  // Status 3: the pressure is outside the saturation line; 0 means "undefined".
  if (status != SteamStatus::SaturationOutOfRange) err_ = PipeFlowError::Steam;
  return 0.0;
}

void FluidPropertyEvaluator::SelectObject(int16_t objectIndex, int32_t objectKind) {
  if (s_.FluidPropertyMethod != 2 || chempak_ == nullptr || link_ == nullptr) return;
  chempak_->SetChempakMixtureFromObject(*link_, speciesCount_, objectIndex, objectKind, balance_ ? -1 : 0);
}

double FluidPropertyEvaluator::ChempakProperty(int16_t code, double t, double p, int16_t& status) {
  status = 0;
  if (chempak_ == nullptr) {
    status = 5;
    return 0.0;
  }
  const double v = chempak_->GetChempakProperty(code, p, t, 0, status);
  return std::isfinite(v) ? v : 0.0;
}

double FluidPropertyEvaluator::ChempakPropertyMode(int16_t code, double t, double p, bool saturated, int16_t& status) {
  status = 0;
  if (chempak_ == nullptr) {
    status = 5;
    return 0.0;
  }
  const double v = chempak_->GetChempakProperty(code, p, t, saturated ? -1 : 0, status);
  return std::isfinite(v) ? v : 0.0;
}

float FluidPropertyEvaluator::CalcSpecificHeat(double t, double p) {
  t = ClampTemperatureToFluidRange(t);
  switch (s_.FluidPropertyMethod) {
    case 1: return CurveValue(s_.CpCurve, s_.SpecificHeatCurveFitType, t);
    case 2: {
      int16_t st = 0;
      return static_cast<float>(ChempakProperty(5, t, ClampPressureToFluidRange(p), st));
    }
    case 4: return static_cast<float>(GetSteamPropertyPT(kSteamCp, ClampPressureToFluidRange(p), t));
    default: return 0.0f;
  }
}

float FluidPropertyEvaluator::CalcViscosity(double t, double p) {
  if (p == 0.0) p = 15.0;
  t = ClampTemperatureToFluidRange(t);
  switch (s_.FluidPropertyMethod) {
    case 1: return CurveValue(s_.ViscosityCurve, s_.ViscosityCurveFitType, t);
    case 2: {
      int16_t st = 0;
      return static_cast<float>(ChempakProperty(6, t, ClampPressureToFluidRange(p), st));
    }
    case 4: return static_cast<float>(GetSteamPropertyPT(kSteamViscosity, ClampPressureToFluidRange(p), t));
    default: return 0.0f;
  }
}

float FluidPropertyEvaluator::CalcThermalConductivity(double t, double p) {
  if (p == 0.0) p = 15.0;
  t = ClampTemperatureToFluidRange(t);
  switch (s_.FluidPropertyMethod) {
    case 1: return CurveValue(s_.ConductivityCurve, s_.ConductivityCurveFitType, t);
    case 2: {
      int16_t st = 0;
      return static_cast<float>(ChempakProperty(7, t, ClampPressureToFluidRange(p), st));
    }
    case 4: return static_cast<float>(GetSteamPropertyPT(kSteamConductivity, ClampPressureToFluidRange(p), t));
    default: return 0.0f;
  }
}

double FluidPropertyEvaluator::CalcRedlichKwongZ(double guess, double& p, double& t, bool noClamp) {
  if (!noClamp) {
    p = ClampPressureToFluidRange(p);
    t = ClampTemperatureToFluidRange(t);
  }
  if (s_.CriticalPressure <= 0.0f || s_.CriticalTemperature <= 0.0f || t <= 0.0) return 1.0;
  const double pr = p / s_.CriticalPressure;
  const double tr = t / s_.CriticalTemperature;
  const double a = 4.934 / std::pow(tr, 1.5);
  double zOld = guess > 0.0 ? guess : 1.0;
  double zNew = zOld;
  int32_t n = 0;
  for (;;) {
    ++n;
    const double h = 0.08664 * pr / (tr * zOld);
    zNew = 1.0 / (1.0 - h) - a * h / (1.0 + h);
    const double change = zNew != 0.0 ? std::fabs((zNew - zOld) / zNew) : 1.0;
    if (!std::isfinite(zNew)) {
      // The substitution left the equation's range (h >= 1): no root here.
      err_ = PipeFlowError::RedlichKwong;
      return zOld;
    }
    if (change < 1e-6) break;
    if (n > maxLocal_) break;
    zOld = zNew;
  }
  if (n > maxLocal_) err_ = PipeFlowError::RedlichKwong;
  return zNew;
}

double PressureTableValue(const FluidPressureTable& tab, float tc, double p) {
  auto column = [&](int k) {
    double v = 0.0, power = 1.0;
    const int n = std::clamp<int>(tab.HighestIndex[static_cast<std::size_t>(k)], 0, 4);
    for (int i = 0; i <= n; ++i) {
      v += tab.Coef[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)] * power;
      power *= tc;
    }
    return v;
  };
  const int n = std::clamp<int>(tab.NumPressures, 0, 10);
  if (n <= 1) return column(0);
  const float pf = static_cast<float>(p);
  int u = 0;
  while (u < n && !(pf < tab.Pressure[static_cast<std::size_t>(u)])) ++u;
  if (u >= n) u = n - 1;
  const int lo = u == 0 ? 0 : u - 1;
  const int hi = u == 0 ? 1 : u;
  const double p0 = tab.Pressure[static_cast<std::size_t>(lo)], p1 = tab.Pressure[static_cast<std::size_t>(hi)];
  const double v0 = column(lo), v1 = column(hi);
  return p1 != p0 ? v0 + (v1 - v0) * (p - p0) / (p1 - p0) : v0;
}

double FluidPropertyEvaluator::CalcDensityFromTable(double t, double p) const {
  t = ClampTemperatureToFluidRange(t);
  return PressureTableValue(s_.DensityTable, ConvertRankineToCurveUnit(static_cast<float>(t), s_.CurveTempUnit), p);
}

double FluidPropertyEvaluator::CalcCompressibilityByEquationOfState(double p, double t, double guess, bool noClamp) {
  double z = 1.0;
  if (!noClamp) {
    p = ClampPressureToFluidRange(p);
    t = ClampTemperatureToFluidRange(t);
  }
  switch (s_.FluidPropertyMethod) {
    case 1:
      switch (s_.StateModel) {
        case 2: z = s_.ZUser; break;
        case 5: z = CalcRedlichKwongZ(guess, p, t, noClamp); break;
        case 7: {
          // Table: Z is the ideal density over the tabulated one.
          const double rhoTable = CalcDensityFromTable(t, p);
          const double d = s_.GasConstant * t * kDensityFactor;
          z = rhoTable > 0.0 && d > 0.0 ? (p / d) / rhoTable : 1.0;
          break;
        }
        case 6: {
          if (s_.CriticalPressure > 0.0f && s_.CriticalTemperature > 0.0f && t > 0.0) {
            const float pr = static_cast<float>(p / s_.CriticalPressure);
            const float tr = static_cast<float>(t / s_.CriticalTemperature);
            const double b0 = 0.083 - 0.422 / std::pow(tr, 1.6);
            const double b1 = 0.139 - 0.172 / std::pow(tr, 4.2);
            z = 1.0 + b0 * pr / tr + s_.AcentricFactor * b1 * pr / tr;
          }
          break;
        }
        default: z = 1.0; break;
      }
      if (!(z > 0.0)) z = 1.0;
      break;
    case 2: {
      int16_t st = 0;
      z = ChempakProperty(8, t, p, st);
      if (st > 0 || !(z > 0.0)) z = 1.0;
      break;
    }
    case 4: {
      const double rho = GetSteamPropertyPT(kSteamDensity, p, t);
      z = SteamZ(p, rho, t, s_.GasConstant);
      break;
    }
    default: z = 1.0; break;
  }
  if (!(z > 0.0)) z = 0.01;
  return z;
}

double FluidPropertyEvaluator::CalcCompressibility(double p, double t, double& guess) {
  if (guess == 0.0) guess = 1.0;
  p = ClampPressureToFluidRange(p);
  t = ClampTemperatureToFluidRange(t);
  double z = 0.0;
  if (s_.FluidPropertyMethod == 1 || s_.FluidPropertyMethod == 4) {
    z = CalcCompressibilityByEquationOfState(p, t, guess, false);
  } else if (s_.FluidPropertyMethod == 2) {
    int16_t st = 0;
    z = ChempakProperty(8, t, p, st);
    if (st > 0 || !(z > 0.0)) z = 1.0;
  }
  if (!(z > 0.0)) z = 0.01;
  return z;
}

double FluidPropertyEvaluator::CalcGasDensity(double p, double t, double& r, double& z) {
  if (r < 0.0) r = s_.GasConstant;
  p = ClampPressureToFluidRange(p);
  t = ClampTemperatureToFluidRange(t);
  const double denom0 = t * r * kDensityFactor;
  if (z > 0.0) return denom0 > 0.0 ? p / (z * denom0) : 0.0;
  switch (s_.FluidPropertyMethod) {
    case 1: {
      double guess = 1.0;
      z = CalcCompressibility(p, t, guess);
      return denom0 > 0.0 ? p / (z * denom0) : 0.0;
    }
    case 2: {
      int16_t st = 0;
      return ChempakProperty(2, t, p, st);
    }
    case 4: return GetSteamPropertyPT(kSteamDensity, p, t);
    default: return 0.0;
  }
}

double FluidPropertyEvaluator::CalcIsothermalExponent(double p, double t, double r) {
  if (s_.SpecificHeatRatioAccuracy == 2) return 1.0;
  const float dp = static_cast<float>(0.01 * p);
  if (r < 0.0) r = s_.GasConstant;
  double z = -1.0;
  const double rho = CalcGasDensity(p, t, r, z);
  if (err_ == PipeFlowError::Steam) return 0.0;
  z = -1.0;
  const double rhoPlus = CalcGasDensity(p + dp, t, r, z);
  z = -1.0;
  const double rhoMinus = CalcGasDensity(p - dp, t, r, z);
  if (!(rho > 0.0) || !(rhoPlus > 0.0) || !(rhoMinus > 0.0) || p == 0.0) return 1.0;
  const double v = 1.0 / rho, vPlus = 1.0 / rhoPlus, vMinus = 1.0 / rhoMinus;
  if (vPlus == vMinus) return 1.0;
  const double factor = -(v / p) * ((p + dp) - (p - dp)) / (vPlus - vMinus);
  return std::isfinite(factor) ? factor : 1.0;
}

double FluidPropertyEvaluator::CalcSpecificHeatRatio(double r, double t, double p, float cp, bool idealRatio) {
  if (s_.GammaUser > 1.0f && s_.GammaSource == 1) return s_.GammaUser;
  double gamma = 0.0;
  switch (s_.FluidPropertyMethod) {
    case 1: gamma = (cp - r) != 0.0 ? cp / (cp - r) : 0.0; break;
    case 2: {
      int16_t st = 0;
      gamma = ChempakProperty(11, t, p, st);
      break;
    }
    case 4: gamma = GetSteamPropertyPT(kSteamGamma, p, t); break;
    default: gamma = 0.0; break;
  }
  if (!idealRatio) gamma *= CalcIsothermalExponent(p, t, -1.0);
  return LimitGamma(gamma);
}

double FluidPropertyEvaluator::SonicVelocity(double t, double z, double gamma, double r) {
  return std::sqrt(std::fabs(z * gamma * r * t * kSonicFactor));
}

float FluidPropertyEvaluator::GetSonicVelocity(double t, double p, double z, double gamma, double r) {
  if (s_.FluidPropertyMethod == 4) return static_cast<float>(GetSteamPropertyPT(kSteamSonic, ClampPressureToFluidRange(p), t));
  // The isentropic form of high accuracy needs the Chempak engine; the
  // program's own library always takes the ideal-gas form.
  return static_cast<float>(SonicVelocity(t, z, gamma, r));
}

bool FluidPropertyEvaluator::EvaluateFluidProperties(double r, double t, double p, FluidStateProperties& out,
                                                     bool transport, bool idealRatio) {
  t = ClampTemperatureToFluidRange(t);
  p = ClampPressureToFluidRange(p);
  switch (s_.FluidPropertyMethod) {
    case 1: {
      out.Cp = CalcSpecificHeat(t, p);
      double guess = out.Z;
      out.Z = CalcCompressibility(p, t, guess);
      out.Gamma = CalcSpecificHeatRatio(r, t, p, out.Cp, idealRatio);
      out.Sonic = GetSonicVelocity(t, p, out.Z, out.Gamma, r);
      if (transport) {
        out.Viscosity = CalcViscosity(t, p);
        out.Conductivity = CalcThermalConductivity(t, p);
        double z = out.Z;
        out.Density = CalcGasDensity(p, t, r, z);
      }
      return true;
    }
    case 2: {
      int16_t st = 0;
      out.Cp = static_cast<float>(ChempakProperty(5, t, p, st));
      out.Z = ChempakProperty(8, t, p, st);
      if (st > 0 || !(out.Z > 0.0)) out.Z = 1.0;
      if (s_.GammaUser > 1.0f && s_.GammaSource == 1) {
        out.Gamma = s_.GammaUser;
      } else {
        out.Gamma = LimitGamma(ChempakProperty(11, t, p, st) * CalcIsothermalExponent(p, t, r));
      }
      out.Sonic = GetSonicVelocity(t, p, out.Z, out.Gamma, r);
      if (transport) {
        out.Viscosity = ChempakProperty(6, t, p, st);
        out.Conductivity = ChempakProperty(7, t, p, st);
        out.Density = ChempakProperty(2, t, p, st);
      }
      return true;
    }
    case 4: {
      static constexpr int16_t kCodes[6] = {kSteamDensity, kSteamCp, kSteamGamma, kSteamSonic, kSteamViscosity,
                                            kSteamConductivity};
      double values[6] = {};
      const std::size_t n = transport ? 6 : 4;
      if (!SteamPT(p, t, std::span<const int16_t>(kCodes, n), std::span<double>(values, n))) return false;
      if (!(values[0] > 0.0)) {
        err_ = PipeFlowError::Steam;  // a density that is not positive is no state
        return false;
      }
      out.Cp = static_cast<float>(values[1]);
      out.Sonic = values[3];
      out.Z = SteamZ(p, values[0], t, r);
      if (s_.GammaUser > 1.0f && s_.GammaSource == 1) {
        out.Gamma = s_.GammaUser;
      } else {
        const double factor = CalcIsothermalExponent(p, t, r);
        if (err_ == PipeFlowError::Steam) return false;
        out.Gamma = LimitGamma(factor * values[2]);
      }
      if (transport) {
        out.Viscosity = values[4];
        out.Conductivity = values[5];
        out.Density = values[0];
      }
      return true;
    }
    default: return false;
  }
}

}  // namespace korvi
