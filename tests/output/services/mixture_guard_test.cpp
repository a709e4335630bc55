// A Chempak mixture loaded for output is put back: the engine evaluates the
// mixture the solver had selected, the run's memory of the last mixture and
// the reference densities are as before, and the error code is untouched.

#include <gtest/gtest.h>

#include <memory>

#include "fluids/chempak/chempak_engine.h"
#include "fluids/chempak/chempak_test_support.h"
#include "output/services/solver_pipe_result_services.h"
#include "solver/junctions/run_junction_models.h"
#include "solver/network/solver_fluids.h"
#include "solver/pipeflow/chempak_link.h"
#include "solver/pipeflow/pipe_flow_run.h"
#include "tests/solver/network/network_test_env.h"
#include "units/reference_densities.h"

namespace korvi::testing {
namespace {

constexpr int16_t kNitrogen = 2;
constexpr int16_t kMethane = 21;

//! Reports method 2 and writes a density per pipe as its standard density.
class ChempakFluids : public SolverFluidSource {
 public:
  ReferenceDensities* densities = nullptr;
  void SetStandardDensities(SolverContext&, int16_t index, int16_t) const override {
    densities->StandardDensity = 0.05f + 0.01f * static_cast<float>(index);
    densities->NormalDensity = 0.06f + 0.01f * static_cast<float>(index);
  }
};

TEST(MixtureGuard, AMixtureLoadedForOutputIsPutBack) {
  NetEnv env;
  ChempakFluids fluids;
  fluids.propertyMethod = 2;
  fluids.densities = &env.densities;
  env.sc.Fluids = &fluids;
  env.J(JctTypeNum::Tank, 1);
  env.J(JctTypeNum::Tank, 2);
  for (int16_t p : {1, 2}) env.P(p, 1, 2).InitializeConcentrations(2);
  env.Pipe(1).SetOutputConc(1, 1.0);
  env.Pipe(1).SetOutputConc(2, 0.0);
  env.Pipe(2).SetOutputConc(1, 0.5);
  env.Pipe(2).SetOutputConc(2, 0.5);
  env.sc.SpeciesCount = 2;
  env.sc.LastSpeciesConc.Resize(2);
  env.sc.SolutionControl.ConcentrationBalance = true;

  chempak::ChempakEngine engine;
  OneBased<int16_t> numbers;
  numbers.Add(kNitrogen);
  numbers.Add(kMethane);
  ASSERT_TRUE(engine.SetupChempak(chempak::testing::CommittedDataFolder(), numbers, 2, 2)) << engine.LastError();
  RunJunctionModels jm(env.sc);
  PipeFlowRun flow(env.sc, &jm.March);
  SolverChempakLink link(2, 2, &env.pipes, &env.jcts, env.sc.LastSpeciesConc);
  flow.Fluid().SetChempak(&engine, &link, 2, true);
  SolverPipeResultServices services(env.sc, flow, jm, &env.densities);
  services.SetChempakEngine(&engine);

  // The solver is working on pipe 1 (nitrogen).
  const double r = 1.9858532979618 / 28.0134;
  flow.Fluid().SelectObject(1, 2);
  FluidStateProperties before;
  ASSERT_TRUE(flow.Fluid().EvaluateFluidProperties(r, 530.0, 100.0, before, true, false));
  const auto conc = env.sc.LastSpeciesConc;
  env.densities.StandardDensity = 0.3f;
  env.densities.NormalDensity = 0.4f;
  env.sc.SolverErrorCode = 0;
  {
    MixtureGuard guard(&services);
    services.LoadPipeMixture(2);
    EXPECT_FLOAT_EQ(env.densities.StandardDensity, 0.07f);  // pipe 2's
    FluidStateProperties mix;
    ASSERT_TRUE(flow.Fluid().EvaluateFluidProperties(r, 530.0, 100.0, mix, true, false));
    EXPECT_NE(mix.Density, before.Density);  // the mixture of pipe 2 is in force
  }
  EXPECT_EQ(env.densities.StandardDensity, 0.3f);
  EXPECT_EQ(env.densities.NormalDensity, 0.4f);
  ASSERT_EQ(env.sc.LastSpeciesConc.Count(), conc.Count());
  for (std::size_t i = 1; i <= conc.Count(); ++i) EXPECT_EQ(env.sc.LastSpeciesConc[i], conc[i]);
  // Without selecting again, the engine evaluates the solver's mixture.
  FluidStateProperties after;
  ASSERT_TRUE(flow.Fluid().EvaluateFluidProperties(r, 530.0, 100.0, after, true, false));
  EXPECT_DOUBLE_EQ(after.Density, before.Density);
  EXPECT_DOUBLE_EQ(after.Cp, before.Cp);
  EXPECT_EQ(env.sc.SolverErrorCode, 0);
}

}  // namespace
}  // namespace korvi::testing
