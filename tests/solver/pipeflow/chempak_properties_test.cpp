// Chempak fluids in the pipe flow: the mixture of the object whose
// properties are asked, rebuilt only when its concentrations change.

#include <gtest/gtest.h>

#include "fluids/chempak/chempak_engine.h"
#include "fluids/chempak/chempak_test_support.h"
#include "pipe_flow_test_env.h"
#include "solver/network/network_test_env.h"
#include "solver/pipeflow/chempak_link.h"

namespace korvi::testing {
namespace {

constexpr int16_t kNitrogen = 2;
constexpr int16_t kMethane = 21;

FluidPropertySettings ChempakSettings() {
  FluidPropertySettings s;
  s.FluidPropertyMethod = 2;
  return s;
}

struct ChempakRig {
  ChempakRig() : fluid(ChempakSettings(), FluidPropertyLimits{}, error, 50) {
    OneBased<int16_t> numbers;
    numbers.Add(kNitrogen);
    numbers.Add(kMethane);
    ok = engine.SetupChempak(chempak::testing::CommittedDataFolder(), numbers, 2, 2);
    env.J(JctTypeNum::Tank, 1);
    env.J(JctTypeNum::Tank, 2);
    for (int16_t p : {1, 2}) env.P(p, 1, 2).InitializeConcentrations(2);
    env.Pipe(1).SetOutputConc(1, 1.0);
    env.Pipe(1).SetOutputConc(2, 0.0);
    env.Pipe(2).SetOutputConc(1, 0.5);
    env.Pipe(2).SetOutputConc(2, 0.5);
    last.Resize(2);
    link = std::make_unique<SolverChempakLink>(2, 2, &env.pipes, &env.jcts, last,
                                               [this](int16_t, int32_t) { ++standardDensityCalls; });
    fluid.SetChempak(&engine, link.get(), 2, true);
  }
  NetEnv env;
  chempak::ChempakEngine engine;
  bool ok = false;
  OneBased<double> last;
  std::unique_ptr<SolverChempakLink> link;
  int standardDensityCalls = 0;
  int16_t error = 0;
  FluidPropertyEvaluator fluid;
};

TEST(ChempakProperties, EachObjectEvaluatesItsOwnMixture) {
  ChempakRig rig;
  ASSERT_TRUE(rig.ok) << rig.engine.LastError();
  FluidStateProperties n2, mix;
  rig.fluid.SelectObject(1, 2);
  ASSERT_TRUE(rig.fluid.EvaluateFluidProperties(1.9858532979618 / 28.0134, 530.0, 100.0, n2, true, false));
  rig.fluid.SelectObject(2, 2);
  ASSERT_TRUE(rig.fluid.EvaluateFluidProperties(1.9858532979618 / 22.0, 530.0, 100.0, mix, true, false));
  EXPECT_GT(n2.Density, mix.Density);  // half methane by mass is lighter
  EXPECT_GT(mix.Cp, n2.Cp);
  EXPECT_NEAR(n2.Z, 1.0, 0.01);
  EXPECT_GT(n2.Gamma, 1.3);
  EXPECT_LT(n2.Gamma, 1.45);
  EXPECT_GT(n2.Viscosity, 0.0);
  EXPECT_EQ(rig.error, 0);
  // Back to pipe 1: its mixture again.
  FluidStateProperties again;
  rig.fluid.SelectObject(1, 2);
  rig.fluid.EvaluateFluidProperties(1.9858532979618 / 28.0134, 530.0, 100.0, again, true, false);
  EXPECT_DOUBLE_EQ(again.Density, n2.Density);
}

TEST(ChempakProperties, MixtureIsRebuiltOnlyWhenConcentrationsChange) {
  ChempakRig rig;
  EXPECT_TRUE(rig.link->HaveConcentrationsChanged(1, 2));   // against the zeros of set-up
  EXPECT_FALSE(rig.link->HaveConcentrationsChanged(1, 2));  // remembered
  rig.env.Pipe(1).SetOutputConc(1, 1.0 + 5e-6);             // below 1e-5 relative
  EXPECT_FALSE(rig.link->HaveConcentrationsChanged(1, 2));
  EXPECT_TRUE(rig.link->HaveConcentrationsChanged(2, 2));
  rig.link->AlwaysRebuildMixture = true;
  EXPECT_TRUE(rig.link->HaveConcentrationsChanged(2, 2));
}


TEST(ChempakProperties, TemperatureFromEnthalpyAtPressureRoundTrips) {
  ChempakRig rig;
  ASSERT_TRUE(rig.ok) << rig.engine.LastError();
  std::vector<ClampedPipeEnd> clamped;
  PipeFlowSolver solver(rig.fluid, FrictionSettings{}, PipeFlowSettings{}, clamped);
  for (int16_t pipe : {1, 2}) {
    rig.fluid.SelectObject(pipe, 2);
    for (double t : {400.0, 530.0, 800.0}) {
      const double h = solver.CalcEnthalpy(t, 100.0);
      EXPECT_NEAR(solver.CalcTemperatureFromEnthalpy(h, 100.0), t, 1e-3 * t) << pipe << " " << t;
      // An input code of 1 is a plain property call at (P, T).
      EXPECT_DOUBLE_EQ(solver.GetChempakPropertyAtPressure(3, 1, 100.0, t), h);
      EXPECT_DOUBLE_EQ(solver.GetChempakPropertyAtPressure(1, 1, 100.0, t), t);
    }
  }
  EXPECT_EQ(rig.error, 0);
  // A pressure of 0 is taken as 14.7 psia.
  rig.fluid.SelectObject(1, 2);
  const double h = solver.CalcEnthalpy(530.0, 14.7);
  EXPECT_NEAR(solver.ChempakTemperatureFromProperty(3, h, 0.0), 530.0, 0.5);
}

}  // namespace
}  // namespace korvi::testing
