// Tank - pipe - tank solved by the steady solution on the pipe flow's own
// lumped methods: the solved pipe meets the Fanno relation (lumped
// adiabatic) and the isothermal flow relation (lumped isothermal), written
// out here independently, within 0.1 %.

#include <gtest/gtest.h>

#include <cmath>

#include "solver/pipeflow/fluid_properties.h"
#include "solver/pipeflow/pipe_flow.h"
#include "pipe_flow_leg_march.h"
#include "steady_test_env.h"

namespace korvi::testing {
namespace {

constexpr double kGamma = 1.4;
constexpr double kR = 1.9858532979618 / 28.97;

FluidPropertySettings PerfectAir() {
  FluidPropertySettings s;
  s.FluidPropertyMethod = 1;
  s.StateModel = 3;
  s.GasConstant = kR;
  s.CurveTempUnit = 4;
  s.CpCurve.Coef[0] = static_cast<float>(kR * kGamma / (kGamma - 1.0));
  s.ViscosityCurve.Coef[0] = 1.2e-5f;
  s.ConductivityCurve.Coef[0] = 0.015f;
  s.SpecificHeatRatioAccuracy = 2;
  return s;
}

// fL/D from Mach M to the choking point, Darcy friction.
double FannoMax(double m) {
  const double g = kGamma, x = m * m;
  return (1.0 - x) / (g * x) + (g + 1.0) / (2.0 * g) * std::log((g + 1.0) * x / (2.0 + (g - 1.0) * x));
}
double IsothermalMax(double m) {
  const double x = kGamma * m * m;
  return (1.0 - x) / x + std::log(x);
}

struct LumpedRun {
  SteadyNet net;
  FluidPropertyLimits limits;
  std::unique_ptr<FluidPropertyEvaluator> fluid;
  std::unique_ptr<PipeFlowSolver> solver;
  std::unique_ptr<PipeFlowLegMarch> march;
  double fld = 0.0;

  explicit LumpedRun(int16_t method, float downstreamPsia) {
    net.Tank(1, 100.0f);
    net.Tank(2, downstreamPsia);
    net.Pipe(1, 1, 2);
    SolutionControlSettings& s = net.env.sc.SolutionControl;
    s.Method = method;
    s.IsothermalTemp = 60.0f;
    s.IsothermalTempUnits = "deg. F";
    // The lumped pipe solution iterates its Mach numbers to a fixed 1e-5, so
    // the leg flow settles only to that order between passes.
    s.FlowRelTol = 1e-5f;
    s.RelaxationType = 0;
    fluid = std::make_unique<FluidPropertyEvaluator>(PerfectAir(), limits, net.env.sc.SolverErrorCode, 500);
    PipeFlowSettings ps;
    ps.Method = method;
    ps.Gravity = 0.0f;
    solver = std::make_unique<PipeFlowSolver>(*fluid, FrictionSettings{}, ps, net.env.sc.ClampedPipeEnds);
    march = std::make_unique<PipeFlowLegMarch>(*solver);
    net.env.sc.Steady.March = march.get();
    net.beforeSolve = [this](SolverContext& sc) {
      march->Prepare(sc);
      SolverPipe& p = march->Pipe(1);
      p.FrictionModel = 4;
      p.ExplicitFriction = 0.02f;
      p.Rg = kR;
      fld = p.ExplicitFriction * p.LengthFeet / p.IDFeet;
      for (int16_t j = 1; j <= 2; ++j)
        sc.Junctions->Junction(j)->OutputEnthalpyStag = solver->CalcEnthalpy(519.67, sc.Junctions->Junction(j)->OutputPressureStag);
    };
  }
};

TEST(TankPipeTank, LumpedAdiabaticMeetsTheFannoRelation) {
  for (float down : {99.0f, 97.0f, 95.0f}) {
    LumpedRun run(6, down);
    ASSERT_EQ(run.net.Solve(), 0) << down;
    const CPipe& p = run.net.env.Pipe(1);
    const double m1 = p.OutputMachNumber(1), m2 = p.OutputMachNumber(2);
    ASSERT_GT(m1, 0.0);
    ASSERT_GT(m2, m1);
    EXPECT_NEAR(FannoMax(m1) - FannoMax(m2), run.fld, 1e-3 * run.fld) << down;
    EXPECT_NEAR(p.OutputPressureStag(2), down, 1e-3 * down);
    EXPECT_GT(p.OutputFlowPipe, 0.0);
  }
}

TEST(TankPipeTank, LumpedIsothermalMeetsTheIsothermalRelation) {
  for (float down : {99.0f, 97.0f, 95.0f}) {
    LumpedRun run(7, down);
    ASSERT_EQ(run.net.Solve(), 0) << down;
    const CPipe& p = run.net.env.Pipe(1);
    const double m1 = p.OutputMachNumber(1), m2 = p.OutputMachNumber(2);
    ASSERT_GT(m1, 0.0);
    EXPECT_NEAR(IsothermalMax(m1) - IsothermalMax(m2), run.fld, 1e-3 * run.fld) << down;
    // Static pressure falls as the Mach number rises: p1 M1 = p2 M2.
    EXPECT_NEAR(p.OutputPressureStatic(1) * m1, p.OutputPressureStatic(2) * m2, 1e-3 * p.OutputPressureStatic(1) * m1);
  }
}

TEST(TankPipeTank, ChokedPipeIsShownOnLegAndPipe) {
  // fL/D 0.2 from 100 psia chokes against any tank below about 91.6 psia.
  LumpedRun run(6, 50.0f);
  ASSERT_EQ(run.net.Solve(), 0);
  const CPipe& p = run.net.env.Pipe(1);
  EXPECT_GE(run.net.env.sc.Legs[1].ChokeStatus, 2);
  EXPECT_EQ(p.ChokeStatus, 2);
  EXPECT_NEAR(p.OutputMachNumber(2), 1.0, 1e-3);
  EXPECT_NEAR(FannoMax(p.OutputMachNumber(1)), run.fld, 1e-3 * run.fld);
}

}  // namespace
}  // namespace korvi::testing
