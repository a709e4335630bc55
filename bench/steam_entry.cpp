// The steam entry on the solver's hot path: pressure and temperature of
// superheated steam (region 2), vapour required, the four or six outputs the
// solver asks for.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "fluids/steam/steam_codes.h"
#include "fluids/steam/steam_engine.h"

namespace {

using namespace korvi::steam;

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
    // Vary the state slightly so that the kernel caches do not serve every call.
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
