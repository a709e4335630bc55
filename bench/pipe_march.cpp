// The section march and the lumped pipe of one pipe: the solver's inner loop.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "solver/pipeflow/gas_dynamics.h"
#include "solver/pipeflow/pipe_flow.h"

namespace {

using namespace korvi;

constexpr double kR = 1.9858532979618 / 28.9647;

struct Rig {
  Rig(int16_t method) : fluid(Settings(), FluidPropertyLimits{}, error, 50) {
    PipeFlowSettings s;
    s.Method = method;
    solver = std::make_unique<PipeFlowSolver>(fluid, FrictionSettings{}, s, clamped);
    solver->DimensionSections(1, 400);
    pipe.Index = 1;
    pipe.IDFeet = 0.5;
    pipe.Area = static_cast<float>(M_PI / 16.0);
    pipe.Eps = 1.5e-4f;
    pipe.LengthFeet = 100.0f;
    pipe.Rg = kR;
    pipe.NumCompSectionsMin = 200;
    in.P0 = 100.0;
    in.T0 = 530.0;
    in.Mach = 0.3;
    in.Gamma = 1.4;
    in.Z = 1.0;
    pipeflow::StagnationToStatic(in.P0, in.T0, in.Mach, in.Gamma, in.Ps, in.Ts);
    flow = pipe.Area * in.P0 * pipeflow::FlowParameterFromMach(0.3, 1.4, 1.0, kR) / std::sqrt(in.T0);
  }
  static FluidPropertySettings Settings() {
    FluidPropertySettings s;
    s.GasConstant = kR;
    s.CpCurve.Coef[0] = static_cast<float>(kR * 3.5);
    s.ViscosityCurve.Coef[0] = 1.2e-5f;
    return s;
  }
  int16_t error = 0;
  std::vector<ClampedPipeEnd> clamped;
  FluidPropertyEvaluator fluid;
  std::unique_ptr<PipeFlowSolver> solver;
  SolverPipe pipe;
  PipeEndState in;
  double flow = 0.0;
};

void BM_SectionMarch200(benchmark::State& state) {
  Rig rig(5);
  PipeEndState out;
  for (auto _ : state) {
    benchmark::DoNotOptimize(rig.solver->MarchPipeSections(rig.pipe, rig.flow, rig.in, out, 0.99, true));
  }
}
BENCHMARK(BM_SectionMarch200);

void BM_LumpedAdiabaticPipe(benchmark::State& state) {
  Rig rig(6);
  PipeEndState out;
  for (auto _ : state) {
    benchmark::DoNotOptimize(rig.solver->LumpedAdiabaticPipe(rig.pipe, rig.flow, rig.in, out, true));
  }
}
BENCHMARK(BM_LumpedAdiabaticPipe);

}  // namespace
