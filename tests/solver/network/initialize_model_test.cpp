// The run's initialization on drawn networks: pressure guesses around the
// mean of the known pressures, entered values winning, temperatures, pipe
// end states and Mach-0.1 flows, leg flows from entered pipe flows, the
// all-isothermal switch, the choking check line and the failure without a
// known pressure.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "fluids/fluid.h"
#include "model/junctions/boundary/jct_tank.h"
#include "network_test_env.h"
#include "solver/network/model_initialization.h"
#include "solver/network/setup_model.h"
#include "solver/network/solver_fluids.h"
#include "solver/network/solver_input.h"
#include "solver/network/solver_reset.h"
#include "solver/network/solver_services.h"
#include "solver/pipeflow/leg_pressures.h"
#include "solver/pipeflow/pipe_flow_run.h"

namespace korvi::testing {
namespace {

namespace T = JctTypeNum;
constexpr double kR = 1.9858532979618 / 28.97;

class InitializeModelTest : public ::testing::Test {
 protected:
  NetEnv env;
  SolverFluidSource fluids;
  std::unique_ptr<CFluid> air = [] {
    auto f = std::make_unique<CFluid>();
    f->FluidType = fluid_type::Library;
    f->Fluidname = "Air";
    f->MolecularWeight = 28.97f;
    f->TemperatureUnits = "deg. R";
    f->SpecificHeatUnits = "Btu/lbm-R";
    f->SetSpecificHeatConstant(0, 0.24f);
    f->ThermalConductivityUnits = "Btu/hr-ft-R";
    f->SetThermalConductivityConstant(0, 0.015f);
    f->ViscosityUnits = "lbm/s-ft";
    f->SetViscosityConstant(0, 1.2e-5f);
    return f;
  }();
  std::vector<ClampedPipeEnd> clamped;
  std::unique_ptr<FluidPropertyEvaluator> fluid;
  std::unique_ptr<PipeFlowSolver> flow;
  OneBased<SolverPipe> spipes;
  LegJunctionModel junctions;
  std::unique_ptr<LegPressureSolver> run;
  InitializationSteps steps;

  void Tank(int16_t n, float psia) {
    CJctTank& t = *env.J(T::Tank, n).JTank();
    t.SurfacePressure = psia;
    t.SurfacePressureUnits = "psia";
    t.Temperature = 60.0f;
    t.TemperatureUnits = "deg. F";
    t.Fluidname = "Air";
  }
  //! Tank 1 (100 psia) - pipe 1 - branch 3 - pipe 2 - branch 4 - pipe 3 - tank 2 (50 psia).
  void Network() {
    Tank(1, 100.0f);
    Tank(2, 50.0f);
    env.J(T::Branch, 3);
    env.J(T::Branch, 4);
    env.P(1, 1, 3), env.P(2, 3, 4), env.P(3, 4, 2);
    for (int16_t i = 1; i <= 3; ++i) {
      env.pipes.Pipe(i)->IDFeetSet(0.5, 0);
      env.pipes.Pipe(i)->IDFeetSet(0.5, 1);
    }
  }
  void Prepare() {
    fluids.fluids = {air.get()};
    env.sc.Fluids = &fluids;
    ClearSolverArrays(env.sc);
    ResetJunctionAndPipeStatus(env.sc, true);
    UpdateGravityConstant(env.sc);
    SetupAllInitialSolverData(env.sc, 1, true);
    SetupModel(env.sc, true, false, true);
    ASSERT_EQ(env.sc.SolverErrorCode, 0) << env.sc.SetupFailure;
    FluidPropertySettings gas;
    gas.GasConstant = kR;
    gas.CpCurve.Coef[0] = 0.24f;
    gas.ViscosityCurve.Coef[0] = 1.2e-5f;
    gas.ConductivityCurve.Coef[0] = 0.015f;
    fluid = std::make_unique<FluidPropertyEvaluator>(gas, FluidPropertyLimits{}, env.sc.SolverErrorCode, 50);
    flow = std::make_unique<PipeFlowSolver>(*fluid, FrictionSettings{}, PipeFlowSettings{}, clamped);
    BuildSolverPipes(env.sc, spipes);
    run = std::make_unique<LegPressureSolver>(env.sc, *flow, spipes, junctions);
  }
};

TEST_F(InitializeModelTest, GuessesAroundTheKnownPressuresAndFlowsAtMachPointOne) {
  Network();
  Prepare();
  InitializeModel(*run, steps, true);
  ASSERT_EQ(env.sc.SolverErrorCode, 0);
  // Mean of 100 and 50: junction index 3 gets 75 (1 - 0.003), index 4 75 (1 + 0.004).
  EXPECT_NEAR(env.Jct(3).OutputPressureStag, 75.0 * (1.0 - 0.003), 1e-4);
  EXPECT_NEAR(env.Jct(4).OutputPressureStag, 75.0 * (1.0 + 0.004), 1e-4);
  EXPECT_NEAR(env.Jct(3).OutputTemperatureStag, 519.67, 1e-3);
  EXPECT_NEAR(env.Jct(3).OutputEnthalpyStag, 0.24 * 519.67, 1e-3);
  const CPipe& p1 = env.Pipe(1);
  EXPECT_DOUBLE_EQ(p1.OutputPressureStag(1), env.Jct(1).OutputPressureStag);
  EXPECT_DOUBLE_EQ(p1.OutputPressureStag(2), env.Jct(3).OutputPressureStag);
  const double gamma = 0.24 / (0.24 - kR);
  EXPECT_NEAR(p1.OutputGamma(1), gamma, 1e-4);
  EXPECT_NEAR(p1.OutputZ(1), 1.0, 1e-9);
  const double expected =
      100.0 * p1.Area(3) * FlowParameterFromMach(0.1, p1.OutputGamma(1), 1.0, p1.OutputRg(1)) / std::sqrt(519.67);
  EXPECT_NEAR(p1.OutputFlowPipe, expected, 1e-6 * expected);
  EXPECT_NEAR(p1.OutputMachNumber(1), 0.1, 1e-6);
  EXPECT_NEAR(env.sc.Legs[1].FlowLeg, expected, 1e-6 * expected);
  EXPECT_FALSE(env.sc.Steady.AllPipesIsothermal);
  EXPECT_EQ(env.progress.Lines().back(), "Checking if sonic choking exists based on initial guesses...");
  EXPECT_NE(std::find(env.progress.Lines().begin(), env.progress.Lines().end(), "Initializing model..."),
            env.progress.Lines().end());
}

TEST_F(InitializeModelTest, EnteredValuesWinAndTheLargestEnteredFlowLeads) {
  Network();
  env.Jct(4).InitialPressure = 60.0;
  env.Jct(4).InitialPressureUnits = "psia";
  env.Jct(3).InitialTemperature = 100.0;
  env.Jct(3).InitialTemperatureUnits = "deg. F";
  env.Pipe(2).InitialFlow = 2.0;
  env.Pipe(2).InitialFlowUnits = "lbm/sec";
  env.Pipe(3).InitialFlow = -3.0;
  env.Pipe(3).InitialFlowUnits = "lbm/sec";
  Prepare();
  InitializeModel(*run, steps, false);
  ASSERT_EQ(env.sc.SolverErrorCode, 0);
  EXPECT_NEAR(env.Jct(4).OutputPressureStag, 60.0, 1e-4);
  EXPECT_NEAR(env.Jct(3).OutputPressureStag, 75.0 * (1.0 - 0.003), 1e-4);
  EXPECT_NEAR(env.Jct(3).OutputTemperatureStag, 559.67, 1e-3);
  EXPECT_NEAR(env.sc.Legs[1].FlowLeg, -3.0, 1e-6);
  EXPECT_EQ(env.progress.Lines().back(), "Checking if sonic choking exists based on initial guesses...");
}

TEST_F(InitializeModelTest, NoKnownPressureFailsWithTheMessage) {
  env.J(T::Branch, 1);
  env.J(T::Branch, 2);
  env.P(1, 1, 2);
  Prepare();
  env.sc.SolverErrorCode = 0;
  env.messages.Expect("The following error occurred during initialization:\r\n\r\n      ");
  InitializeModel(*run, steps, false);
  EXPECT_EQ(env.sc.SolverErrorCode, -5);
  EXPECT_EQ(env.messages.Boxes().size(), 1u);
}

TEST_F(InitializeModelTest, IsothermalPipesAndTheNetworkSteps) {
  Network();
  Prepare();
  for (int16_t i = 1; i <= 3; ++i) env.pipes.Pipe(i)->SetHeatTransferModel(1);
  int chokeChecks = 0;
  steps.CheckLegChoking = [&](SolverContext&, int16_t, double& f, bool& changed, float limit) {
    ++chokeChecks;
    EXPECT_FLOAT_EQ(limit, 0.8f);
    f = 1.25;
    changed = true;
  };
  bool updated = false;
  steps.UpdateChokedLegFlows = [&](SolverContext&) { updated = true; };
  InitializeModel(*run, steps, false);
  ASSERT_EQ(env.sc.SolverErrorCode, 0);
  EXPECT_TRUE(env.sc.Steady.AllPipesIsothermal);
  EXPECT_EQ(chokeChecks, env.sc.LegCount());
  EXPECT_TRUE(updated);
  EXPECT_DOUBLE_EQ(env.sc.Legs[1].FlowLeg, 1.25);
}

TEST_F(InitializeModelTest, RunBuiltFromTheContextMarchesItsLegs) {
  Network();
  Prepare();
  PipeFlowRun pf(env.sc);
  EXPECT_NEAR(pf.Fluid().Settings().GasConstant, kR, 1e-6);
  EXPECT_FLOAT_EQ(pf.Fluid().Settings().CpCurve.Coef[0], 0.24f);
  ASSERT_EQ(pf.Pipes().Count(), 3u);
  InitializeModel(pf.Legs(), steps, false);
  ASSERT_EQ(env.sc.SolverErrorCode, 0);
  double p = 0.0;
  bool choked = true;
  int16_t start = 0;
  pf.Legs().MarchLeg(1, env.sc.Legs[1].FlowLeg, p, choked, start, 0.99f);
  ASSERT_EQ(env.sc.SolverErrorCode, 0);
  EXPECT_FALSE(choked);
  EXPECT_GT(p, 90.0);
  EXPECT_LT(p, 100.0);
  // The march leaves every pipe's ends solved and the mid junctions on the way.
  EXPECT_LT(env.Pipe(3).OutputPressureStag(2), env.Pipe(1).OutputPressureStag(1));
  EXPECT_GT(env.Pipe(2).OutputMachNumber(1), 0.05);
  // A smooth pipe at this Reynolds number: a Colebrook friction factor.
  const float f = pf.Flow().Sections(1)[1].Friction;
  EXPECT_GT(f, 0.005f);
  EXPECT_LT(f, 0.02f);
  // The network solution reaches the same march through its service.
  env.sc.Steady.March = &pf;
  const LegMarchOutcome o = MarchOf(env.sc).MarchLeg(env.sc, 1, env.sc.Legs[1].FlowLeg, 0.99f, true);
  EXPECT_DOUBLE_EQ(o.PressureOut, p);
  EXPECT_FALSE(o.Choked);
  EXPECT_NEAR(MarchOf(env.sc).CalcEnthalpy(env.sc, 500.0, 100.0, 1), 0.24 * 500.0, 1e-5);
  EXPECT_NEAR(MarchOf(env.sc).CalcTemperatureFromEnthalpy(env.sc, 120.0, 100.0, -1), 500.0, 1e-3);
}

TEST_F(InitializeModelTest, WithTheNetworkSolutionsSteps) {
  Network();
  Prepare();
  PipeFlowRun pf(env.sc);
  InitializeModel(pf.Legs(), NetworkSolutionSteps(), true);
  EXPECT_EQ(env.sc.SolverErrorCode, 0);
  EXPECT_GT(std::fabs(env.sc.Legs[1].FlowLeg), 0.0);
  EXPECT_EQ(env.progress.Lines().back(), "Checking if sonic choking exists based on initial guesses...");
}

TEST_F(InitializeModelTest, LumpedFlowOfAOnePipeLeg) {
  Tank(1, 100.0f);
  Tank(2, 98.0f);  // a choked pipe would leave about 94 % of the pressure
  env.P(1, 1, 2);
  env.pipes.Pipe(1)->IDFeetSet(0.5, 0);
  env.pipes.Pipe(1)->IDFeetSet(0.5, 1);
  env.sc.SolutionControl.Method = 6;
  Prepare();
  PipeFlowRun pf(env.sc);
  InitializeModel(pf.Legs(), steps, false);
  ASSERT_EQ(env.sc.SolverErrorCode, 0);
  bool choked = true;
  const int16_t f = env.sc.Legs[1].FirstJctIndex(), l = env.sc.Legs[1].LastJctIndex();
  const double up = env.jcts.Junction(f)->OutputPressureStag, down = env.jcts.Junction(l)->OutputPressureStag;
  const double q = pf.CalcLumpedLegFlow(env.sc, 1, up > down ? f : l, up > down ? l : f, choked);
  EXPECT_FALSE(choked);
  EXPECT_GT(std::fabs(q), 1.0);
  // Marching the leg at that flow arrives at the downstream pressure.
  env.sc.Legs[1].FlowLeg = q;
  double p = 0.0;
  int16_t start = 0;
  pf.Legs().MarchLeg(1, q, p, choked, start, 0.99f);
  EXPECT_NEAR(p, std::min(up, down), 1e-3 * std::min(up, down));
}

}  // namespace
}  // namespace korvi::testing
