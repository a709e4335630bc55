#include "fluids/steam/steam_equations.h"

#include <cmath>

#include "fluids/steam/if97_tables.h"

namespace korvi::steam {

namespace t = tables;

double SteamSatPressure(double T) {
  const auto& n = t::kSaturation;
  const double theta = T + n[8] / (T - n[9]);
  const double A = theta * theta + n[0] * theta + n[1];
  const double B = n[2] * theta * theta + n[3] * theta + n[4];
  const double C = n[5] * theta * theta + n[6] * theta + n[7];
  const double disc = B * B - 4.0 * A * C;
  const double Z = disc > 0.0 ? -B + std::sqrt(disc) : -B;
  const double q = 2.0 * C / Z;
  return q * q * q * q;
}

double SteamSatTemperature(double p) {
  const auto& n = t::kSaturation;
  const double beta = std::pow(p, 0.25);
  const double E = beta * beta + n[2] * beta + n[5];
  const double F = n[0] * beta * beta + n[3] * beta + n[6];
  const double G = n[1] * beta * beta + n[4] * beta + n[7];
  const double D = 2.0 * G / (-F - std::sqrt(F * F - 4.0 * E * G));
  const double S = n[9] + D;
  const double W = S * S - 4.0 * (n[8] + n[9] * D);
  return W > 0.0 ? (S - std::sqrt(W)) / 2.0 : S / 2.0;
}

double SteamB23Pressure(double T) {
  const auto& n = t::kB23;
  return n[0] + n[1] * T + n[2] * T * T;
}

double SteamB23Temperature(double p) {
  const auto& n = t::kB23;
  const double q = (p - n[4]) / n[2];
  if (!(q >= 0.0)) return 0.0;
  return n[3] + std::sqrt(q);
}

double B2bcPressure(double h) {
  const auto& n = t::kB2bc;
  return n[0] + n[1] * h + n[2] * h * h;
}

double B2bcEnthalpy(double p) {
  const auto& n = t::kB2bc;
  return n[3] + std::sqrt((p - n[4]) / n[2]);
}

double B2abEnthalpy(double s) {
  const auto& n = t::kB2ab;
  return n[0] + n[1] * s + n[2] * s * s + n[3] * s * s * s;
}

double B3abEnthalpy(double p) {
  const auto& n = t::kB3ab;
  return n[0] + n[1] * p + n[2] * p * p + n[3] * p * p * p;
}

double SatPressureFromEnthalpyOrEntropy(double value, int16_t code) {
  if (code == 3) {
    const double eta = value / 2600.0;
    return 22.0 * SumTwoGroups(t::kRegion3PsatH, eta - 1.02, eta - 0.608);
  }
  if (code == 6) {
    const double sigma = value / 5.2;
    return 22.0 * SumTwoGroups(t::kRegion3PsatS, sigma - 1.03, sigma - 0.699);
  }
  return 0.0;
}

double B13EnthalpyFromEntropy(double s) {
  const double sigma = s / 3.8;
  return 1700.0 * SumTwoGroups(t::kB13H, sigma - 0.884, sigma - 0.864);
}

double B23TemperatureFromEnthalpyEntropy(double h, double s) {
  const double eta = h / 3000.0;
  const double sigma = s / 5.3;
  return 900.0 * SumTwoGroups(t::kB23THS, eta - 0.727, sigma - 0.864);
}

double SatTemperatureFromEnthalpyEntropy(double h, double s) {
  return 550.0 * SumTwoGroups(t::kSatTemperatureHS, h / 2800.0 - 0.119, s / 9.2 - 1.07);
}

double SteamViscosity(double T, double rho) {
  const double Tr = T / 647.226;
  const double Dr = rho / 317.763;
  double denom = 0.0;
  for (int i = 0; i < 4; ++i) denom += t::kViscosityH[i] / IntPow(Tr, i);
  const double mu0 = std::sqrt(Tr) / denom;
  const double a = 1.0 / Tr - 1.0;
  const double b = Dr - 1.0;
  double sum = 0.0;
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 7; ++j) {
      const double H = t::kViscosityHij[i][j];
      if (H != 0.0) sum += H * IntPow(a, i) * IntPow(b, j);
    }
  }
  const double mu1 = std::exp(Dr * sum);
  return 55.071e-6 * mu0 * mu1;
}

double SteamThermalConductivity(double T, double rho) {
  const auto& c = t::kConductivity;
  const double a0 = c[0], a1 = c[1], a2 = c[2], a3 = c[3];
  const double b0 = c[4], b1 = c[5], b2 = c[6], B1 = c[7], B2 = c[8];
  const double d1 = c[9], d2 = c[10], d3 = c[11], d4 = c[12];
  const double C1 = c[13], C2 = c[14], C3 = c[15], C4 = c[16], C5 = c[17], C6 = c[18];
  const double Tr = T / 647.26;
  const double Dr = rho / 317.7;
  const double lambda0 = std::sqrt(Tr) * (a0 + a1 * Tr + a2 * Tr * Tr + a3 * Tr * Tr * Tr);
  const double lambda1 = b0 + b1 * Dr + b2 * std::exp(B1 * (Dr + B2) * (Dr + B2));
  const double dT = std::fabs(Tr - 1.0) + C4;
  const double Q = 2.0 + C5 / std::pow(dT, 0.6);
  const double S = Tr >= 1.0 ? 1.0 / dT : C6 / std::pow(dT, 0.6);
  const double lambda2 =
      (d1 / IntPow(Tr, 10) + d2) * std::pow(Dr, 1.8) * std::exp(C1 * (1.0 - std::pow(Dr, 2.8))) +
      d3 * S * std::pow(Dr, Q) * std::exp((Q / (1.0 + Q)) * (1.0 - std::pow(Dr, 1.0 + Q))) +
      d4 * std::exp(C2 * std::pow(Tr, 1.5) + C3 / IntPow(Dr, 5));
  return lambda0 + lambda1 + lambda2;
}

}  // namespace korvi::steam
