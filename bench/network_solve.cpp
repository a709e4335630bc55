// The steady network solution on synthetic gas networks of about 10^2, 10^3
// and 10^4 pipes: trees (a tank at the root, outflows at the leaves) and
// meshed grids (tanks at two corners), prepared and solved headless with
// closed-form pipes, so that the time is the network solver's own.  Also the
// Newton system alone, dense against sparse, at the sizes around the matrix
// library's sparse threshold.
//
//   bench_network_solve --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <random>
#include <set>

#include "platform/matrix.h"
#include "solver/steady/network_generator.h"  // tests/

namespace {

using korvi::testing::SteadyNet;

void Report(benchmark::State& state, SteadyNet& net) {
  const korvi::SolverContext& sc = net.env.sc;
  state.counters["pipes"] = sc.Pipes->PipeCount();
  state.counters["equations"] = sc.PressureEquationCount;
  state.counters["newton"] = sc.Steady.PressureIterationTotal;
  state.counters["outer"] = sc.Steady.FlowIterationTotal;
  state.counters["marches"] = net.march.marches;
  state.counters["setup_s"] = net.setupSeconds;
  state.counters["solve_s"] = net.solveSeconds;
}

template <void (*Generate)(SteadyNet&, int32_t)>
void BM_Network(benchmark::State& state) {
  const auto pipes = static_cast<int32_t>(state.range(0));
  const auto threshold = static_cast<int32_t>(state.range(1));
  for (auto _ : state) {
    state.PauseTiming();
    auto net = std::make_unique<SteadyNet>();
    Generate(*net, pipes);
    net->env.sc.Steady.SparseThreshold = threshold;
    state.ResumeTiming();
    const int16_t code = net->Solve();
    state.PauseTiming();
    if (code != 0) state.SkipWithError("the network did not solve");
    Report(state, *net);
    net.reset();
    state.ResumeTiming();
  }
}

// Threshold 0: the library's choice (sparse from kSparseThreshold on);
// 30000: dense whatever the size.
BENCHMARK(BM_Network<korvi::testing::GenerateTree>)
    ->Name("Tree")
    ->Args({100, 0})
    ->Args({1000, 0})
    ->Args({9998, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Network<korvi::testing::GenerateGrid>)
    ->Name("Grid")
    ->Args({100, 0})
    ->Args({1000, 0})
    ->Args({9999, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Network<korvi::testing::GenerateGrid>)
    ->Name("GridDense")
    ->Args({100, 30000})
    ->Args({1000, 30000})
    ->Unit(benchmark::kMillisecond);

//! One Newton system of a grid-like pattern (four neighbours), assembled and
//! solved, dense or sparse.
void BM_NewtonSystem(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  const bool sparse = state.range(1) != 0;
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> u(0.1, 1.0);
  const int32_t side = std::max<int32_t>(1, static_cast<int32_t>(std::sqrt(static_cast<double>(n))));
  std::vector<std::pair<int32_t, int32_t>> pattern;
  for (int32_t i = 1; i <= n; ++i) {
    for (int32_t j : {i - 1, i + 1, i - side, i + side})
      if (j >= 1 && j <= n) pattern.emplace_back(i, j);
  }
  std::vector<double> values(pattern.size());
  for (double& v : values) v = u(gen);
  std::unique_ptr<korvi::LinearSystem> sys;
  if (sparse)
    sys = std::make_unique<korvi::SparseLinearSystem>();
  else
    sys = std::make_unique<korvi::DenseLinearSystem>();
  sys->SetPattern(n, pattern);
  std::vector<double> x;
  for (auto _ : state) {
    sys->Reset();
    for (std::size_t k = 0; k < pattern.size(); ++k) sys->AddToOffDiagonal(pattern[k].first, pattern[k].second, values[k]);
    for (int32_t i = 1; i <= n; ++i) {
      sys->AddToDiagonal(i, -5.0);
      sys->AddToRhs(i, 1.0);
    }
    sys->Solve(x);
    benchmark::DoNotOptimize(x.data());
  }
}
BENCHMARK(BM_NewtonSystem)
    ->ArgsProduct({{25, 50, 100, 150, 200, 400, 800}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
