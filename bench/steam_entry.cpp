// The steam entry on the solver's hot path: pressure and temperature of
// superheated steam (region 2), vapour required, the four or six outputs the
// solver asks for.
//
// SteamReferencePass is the yardstick: one straight pass over the region-2
// terms (ideal-gas and residual part) forming density, cp, cp/cv and the
// speed of sound from psia and deg. R, with nothing else around it.  The
// solver's call must cost at most three times that; run the benchmark and
// read the ratio it prints ("ratio" counter of SteamEntrySolverCall).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "fluids/steam/if97_tables.h"
#include "fluids/steam/steam_codes.h"
#include "fluids/steam/steam_engine.h"

namespace {

using namespace korvi::steam;

// ------------------------------------------------------------ reference

struct Outputs {
  double rho, cp, ratio, w;
};

//! Region 2 at (psia, deg. R): one pass over the 9 ideal-gas and 43 residual
//! terms with powers by successive products; outputs in lbm/ft3, Btu/lbm-R,
//! ratio and ft/s.
Outputs ReferencePass(double psia, double degR) {
  constexpr double R = 0.461526;
  const double p = static_cast<double>(static_cast<float>(psia)) / 145.0377;
  const double T = static_cast<double>(static_cast<float>(degR)) / 1.8;
  const double pi = p;
  const double tau = 540.0 / T;
  // Ideal-gas part: J from -5 to 3, so tau^(J-2) from tau^-7 to tau^1.
  double tw[9];  // tw[k] = tau^(k-7)
  tw[7] = 1.0;
  tw[8] = tau;
  const double inv = 1.0 / tau;
  for (int k = 6; k >= 0; --k) tw[k] = tw[k + 1] * inv;
  double g0tt = 0.0;
  for (const auto& t : tables::kRegion2Ideal) g0tt += t.n * t.J * (t.J - 1) * tw[t.J - 2 + 7];
  // Residual part: I 1..24, J 0..58.
  double pw[26];
  pw[0] = 1.0;
  for (int i = 1; i < 26; ++i) pw[i] = pw[i - 1] * pi;
  const double y = tau - 0.5;
  double yw[60];
  yw[0] = 1.0;
  for (int j = 1; j < 60; ++j) yw[j] = yw[j - 1] * y;
  double gp = 0, gpp = 0, gtt = 0, gpt = 0;
  for (const auto& t : tables::kRegion2Residual) {
    const int I = t.I, J = t.J;
    const double n = t.n;
    gp += n * I * pw[I - 1] * yw[J];
    if (I >= 2) gpp += n * I * (I - 1) * pw[I - 2] * yw[J];
    if (J >= 1) gpt += n * I * J * pw[I - 1] * yw[J - 1];
    if (J >= 2) gtt += n * J * (J - 1) * pw[I] * yw[J - 2];
  }
  const double tt = tau * tau * (g0tt + gtt);
  const double C = 1.0 + pi * gp - tau * pi * gpt;
  const double D = 1.0 - pi * pi * gpp;
  const double v = R * T / p / 1000.0 * pi * (1.0 / pi + gp);
  const double cp = -tt;
  const double cv = -tt - C * C / D;
  const double w2 = (1.0 + 2.0 * pi * gp + pi * pi * gp * gp) / (D + C * C / tt) * R * T * 1000.0;
  return {0.06242796548856326 / v, cp * R * 0.94781712 / 2.204623 / 1.8, cp / cv, std::sqrt(w2) * 3.28084};
}

double g_referenceNs = 0.0;

void SteamReferencePass(benchmark::State& state) {
  double p = 150.0;
  const double t = 900.0;
  const auto start = std::chrono::steady_clock::now();
  std::int64_t n = 0;
  for (auto _ : state) {
    p = p < 160.0 ? p + 0.01 : 150.0;
    Outputs o = ReferencePass(p, t);
    benchmark::DoNotOptimize(o);
    ++n;
  }
  const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  if (n > 0) g_referenceNs = ns / static_cast<double>(n);
}
BENCHMARK(SteamReferencePass);

// ------------------------------------------------------------ entry

//! The solver's call: internal units, vapour required, four outputs.
void SteamEntrySolverCall(benchmark::State& state) {
  SteamEngine engine;
  const std::array<int16_t, 4> codes = {prop::Density, prop::Cp, prop::CpOverCv, prop::SoundSpeed};
  std::array<double, 4> out{};
  double p = 150.0;  // psia
  const double t = 900.0;  // deg. R
  int16_t status = 0;
  const auto start = std::chrono::steady_clock::now();
  std::int64_t n = 0;
  for (auto _ : state) {
    // Vary the state slightly so that the kernel caches do not serve every call.
    p = p < 160.0 ? p + 0.01 : 150.0;
    engine.CalcSteamPropertiesPT(p, t, 4, codes, out, 2, status);
    benchmark::DoNotOptimize(out);
    benchmark::DoNotOptimize(status);
    ++n;
  }
  const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  if (n > 0 && g_referenceNs > 0.0) {
    const double ratio = ns / static_cast<double>(n) / g_referenceNs;
    state.counters["ratio"] = ratio;
    std::printf("solver call / reference pass = %.2f (limit 3)\n", ratio);
  }
}
BENCHMARK(SteamEntrySolverCall);

//! The same state through the named-unit entry.
void SteamEntryRegion2(benchmark::State& state) {
  SteamEngine engine;
  const std::array<int16_t, 6> codes = {prop::Density, prop::Cp, prop::CpOverCv, prop::SoundSpeed,
                                        prop::Viscosity, prop::Conductivity};
  std::array<double, 6> out{};
  const auto count = static_cast<int16_t>(state.range(0));
  double p = 150.0;  // psia
  double t = 900.0;  // deg. R
  int16_t status = 0;
  for (auto _ : state) {
    p = p < 160.0 ? p + 0.01 : 150.0;
    engine.CalcSteamProperties(prop::Pressure, p, "psia", prop::Temperature, t, "deg. R", count, codes, out, 2,
                               status);
    benchmark::DoNotOptimize(out);
    benchmark::DoNotOptimize(status);
  }
}
BENCHMARK(SteamEntryRegion2)->Arg(4)->Arg(6);

void SteamEntryRegion2SameState(benchmark::State& state) {
  SteamEngine engine;
  const std::array<int16_t, 4> codes = {prop::Density, prop::Cp, prop::CpOverCv, prop::SoundSpeed};
  std::array<double, 4> out{};
  int16_t status = 0;
  for (auto _ : state) {
    engine.CalcSteamProperties(prop::Pressure, 150.0, "psia", prop::Temperature, 900.0, "deg. R", 4, codes, out, 2,
                               status);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(SteamEntryRegion2SameState);

}  // namespace
