// Region-3 specific volume from pressure and temperature: the subregion
// choice and the 26 subregion equations (the starting densities of the
// region-3 density iteration).
#include <cmath>
#include <cstring>

#include "fluids/steam/if97_tables.h"
#include "fluids/steam/steam_equations.h"

namespace korvi::steam {

namespace t = tables;

namespace {

template <std::size_t N>
double PowerSum(const std::array<t::BoundaryTerm, N>& terms, double x) {
  double sum = 0.0;
  for (const auto& term : terms) sum += term.n * IntPow(x, term.I);
  return sum;
}

double T3(const char* name, double p) { return Region3SubregionBoundary(name, p); }

// Pressures that split the subregion choice (MPa).
constexpr double kP3cd = 19.00881189173929;
constexpr double kPSat643 = 21.04336732;  // psat(643.15 K)
constexpr double kPU = 21.93161551;        // 3u / 3y split below the critical pressure (liquid side)
constexpr double kPX = 21.90096265;        // 3x / 3z split below the critical pressure (vapour side)
constexpr double kPCrit = 22.064;

// Subregions next to the critical point (between T3qu and T3rx).
char NearCritical(double p, double T) {
  if (p > 22.11) {
    if (T <= T3("uv", p)) return 'u';
    if (T <= T3("ef", p)) return 'v';
    if (T <= T3("wx", p)) return 'w';
    return 'x';
  }
  if (p > kPCrit) {
    if (T <= T3("uv", p)) return 'u';
    if (T <= T3("ef", p)) return 'y';
    if (T <= T3("wx", p)) return 'z';
    return 'x';
  }
  if (T <= SteamSatTemperature(p)) {
    if (p <= kPU) return 'u';
    return T <= T3("uv", p) ? 'u' : 'y';
  }
  if (p <= kPX) return 'x';
  return T <= T3("wx", p) ? 'z' : 'x';
}

}  // namespace

double Region3SubregionBoundary(const char* name, double p) {
  if (!std::strcmp(name, "ab")) return PowerSum(t::kT3ab, std::log(p));
  if (!std::strcmp(name, "cd")) return PowerSum(t::kT3cd, p);
  if (!std::strcmp(name, "ef")) return t::kT3ef[0] * (p - t::kT3ef[1]) + t::kT3ef[2];
  if (!std::strcmp(name, "gh")) return PowerSum(t::kT3gh, p);
  if (!std::strcmp(name, "ij")) return PowerSum(t::kT3ij, p);
  if (!std::strcmp(name, "jk")) return PowerSum(t::kT3jk, p);
  if (!std::strcmp(name, "mn")) return PowerSum(t::kT3mn, p);
  if (!std::strcmp(name, "op")) return PowerSum(t::kT3op, std::log(p));
  if (!std::strcmp(name, "qu")) return PowerSum(t::kT3qu, p);
  if (!std::strcmp(name, "rx")) return PowerSum(t::kT3rx, p);
  if (!std::strcmp(name, "uv")) return PowerSum(t::kT3uv, p);
  if (!std::strcmp(name, "wx")) return PowerSum(t::kT3wx, std::log(p));
  return 0.0;
}

char Region3VolumeSubregion(double p, double T) {
  if (p > 40.0) return T <= T3("ab", p) ? 'a' : 'b';
  if (p > 25.0) {
    if (T <= T3("cd", p)) return 'c';
    if (T <= T3("ab", p)) return 'd';
    if (T <= T3("ef", p)) return 'e';
    return 'f';
  }
  if (p > 23.5) {
    if (T <= T3("cd", p)) return 'c';
    if (T <= T3("gh", p)) return 'g';
    if (T <= T3("ef", p)) return 'h';
    if (T <= T3("ij", p)) return 'i';
    if (T <= T3("jk", p)) return 'j';
    return 'k';
  }
  if (p > 23.0) {
    if (T <= T3("cd", p)) return 'c';
    if (T <= T3("gh", p)) return 'l';
    if (T <= T3("ef", p)) return 'h';
    if (T <= T3("ij", p)) return 'i';
    if (T <= T3("jk", p)) return 'j';
    return 'k';
  }
  if (p > 22.5) {
    if (T <= T3("cd", p)) return 'c';
    if (T <= T3("gh", p)) return 'l';
    if (T <= T3("mn", p)) return 'm';
    if (T <= T3("ef", p)) return 'n';
    if (T <= T3("op", p)) return 'o';
    if (T <= T3("ij", p)) return 'p';
    if (T <= T3("jk", p)) return 'j';
    return 'k';
  }
  if (p > kPSat643) {
    if (T <= T3("cd", p)) return 'c';
    if (T <= T3("qu", p)) return 'q';
    if (T <= T3("rx", p)) return NearCritical(p, T);
    if (T <= T3("jk", p)) return 'r';
    return 'k';
  }
  if (p > 20.5) {
    if (T <= T3("cd", p)) return 'c';
    if (T <= SteamSatTemperature(p)) return 's';
    if (T <= T3("jk", p)) return 'r';
    return 'k';
  }
  if (p > kP3cd) {
    if (T <= T3("cd", p)) return 'c';
    if (T <= SteamSatTemperature(p)) return 's';
    return 't';
  }
  return T <= SteamSatTemperature(p) ? 'c' : 't';
}

double Region3VolumePT(double p, double T, char subregion) {
  if (subregion < 'a' || subregion > 'z') return 0.0;
  const auto& eq = t::kRegion3VolumeEquations[static_cast<std::size_t>(subregion - 'a')];
  const double pi = p / eq.pStar;
  const double theta = T / eq.TStar;
  if (subregion == 'n') {
    double sum = 0.0;
    for (const auto& term : eq.terms) sum += term.n * IntPow(pi - eq.a, term.I) * IntPow(theta - eq.b, term.J);
    return eq.vStar * std::exp(sum);
  }
  const double x = eq.c == 1.0 ? pi - eq.a : std::pow(pi - eq.a, eq.c);
  const double y = eq.d == 1.0 ? theta - eq.b : std::pow(theta - eq.b, eq.d);
  double sum = 0.0;
  for (const auto& term : eq.terms) sum += term.n * IntPow(x, term.I) * IntPow(y, term.J);
  return eq.vStar * (eq.e == 1.0 ? sum : IntPow(sum, static_cast<int>(eq.e)));
}

double Region3VolumePT(double p, double T) {
  if (!(p > 16.5291643 && p <= 100.0)) return 0.0;
  return Region3VolumePT(p, T, Region3VolumeSubregion(p, T));
}

}  // namespace korvi::steam
