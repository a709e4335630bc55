// The run's set-up: the whole sequence on a small network of air, the stop
// at the first failing step, failures raised inside a step reported once
// with code -5, and the junction data the set-up puts into solver units.

#include <gtest/gtest.h>

#include <cmath>

#include "fluids/fluid.h"
#include "model/pipes/ht_resistance.h"
#include "model/junctions/boundary/jct_flow_known.h"
#include "model/junctions/boundary/jct_tank.h"
#include "model/junctions/components/jct_heat_exch.h"
#include "model/junctions/compressor/compressor_configuration.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "network_test_env.h"
#include "solver/network/setup_model.h"
#include "solver/network/solver_fluids.h"
#include "solver/network/solver_input.h"
#include "solver/network/solver_reset.h"

namespace korvi::testing {
namespace {

namespace T = JctTypeNum;

//! Air of the fluid library: molecular weight, a constant specific heat and
//! a conductivity fit.
std::unique_ptr<CFluid> Air() {
  auto f = std::make_unique<CFluid>();
  f->FluidType = fluid_type::Library;
  f->Fluidname = "Air";
  f->MolecularWeight = 28.97f;
  f->TemperatureUnits = "deg. R";
  f->SpecificHeatUnits = "Btu/lbm-R";
  f->SetSpecificHeatConstant(0, 0.24f);
  f->ThermalConductivityUnits = "Btu/hr-ft-R";
  f->SetThermalConductivityConstant(0, 0.015f);
  return f;
}

class SetupModelTest : public ::testing::Test {
 protected:
  NetEnv env;
  SolverFluidSource fluids;
  std::unique_ptr<CFluid> air = Air();

  void SetUp() override {
    fluids.fluids = {air.get()};
    env.sc.Fluids = &fluids;
  }
  void TankPipeTank() {
    for (int16_t n : {1, 2}) {
      CJctTank& t = *env.J(T::Tank, n).JTank();
      t.SurfacePressure = 100.0f;
      t.SurfacePressureUnits = "psia";
      t.Temperature = 60.0f;
      t.TemperatureUnits = "deg. F";
      t.Fluidname = "Air";
    }
    env.P(1, 1, 2);
  }
  void Run() {
    ClearSolverArrays(env.sc);
    ResetJunctionAndPipeStatus(env.sc, true);
    UpdateGravityConstant(env.sc);
    SetupAllInitialSolverData(env.sc, 1, true);
    SetupModel(env.sc, true, true, true);
  }
};

TEST_F(SetupModelTest, WholeSequenceOnAirNetwork) {
  TankPipeTank();
  Run();
  ASSERT_EQ(env.sc.SolverErrorCode, 0) << env.sc.SetupFailure;
  ASSERT_EQ(env.sc.LegCount(), 1);
  EXPECT_EQ(env.sc.Legs[1].LegType, LegTypeNum::Var);
  EXPECT_EQ(env.progress.Lines(), (std::vector<std::string>{"Setting up input...", "Determining connectivity...",
                                                            "Determining status..."}));
  EXPECT_EQ(env.progress.Summaries(), 1);
  EXPECT_EQ(env.sc.SpeciesCount, 1);
  EXPECT_NEAR(env.sc.SpeciesGasConstant[1], 1.9858532979618 / 28.97, 1e-6);
  EXPECT_NEAR(env.Pipe(1).OutputRg(1), 1.9858532979618 / 28.97, 1e-6);
  EXPECT_NEAR(env.sc.SpeciesCpCurve[1].Coef[0], 0.24f, 1e-6);
  EXPECT_NEAR(env.Jct(1).OutputPressureStag, 100.0, 1e-4);
  EXPECT_NEAR(env.Jct(1).OutputTemperatureStag, 519.67, 1e-3);
  EXPECT_EQ(env.sc.MaxSectionsPerPipe, 200);
  EXPECT_EQ(env.sc.PipeLossK.Count(), 1u);
  EXPECT_EQ(env.Pipe(1).NumCompSections, 2);
  EXPECT_FALSE(env.sc.SolutionControl.ConcentrationBalance);
}

TEST_F(SetupModelTest, StopsAtFirstFailingStep) {
  TankPipeTank();
  env.J(T::ControlValve, 3);  // would make special states matter
  env.sc.SolutionControl.FlowTolType = 0;
  env.sc.SolutionControl.FlowAbsTol = 0.0f;
  env.sc.SolutionControl.FlowAbsTolUnits = "lbm/sec";
  Run();
  EXPECT_EQ(env.sc.SolverErrorCode, -57);
  EXPECT_FALSE(env.sc.HasSpecialStateJunctions);  // junction data never ran
  EXPECT_EQ(env.progress.Summaries(), 0);
  EXPECT_EQ(env.progress.Lines().back(), "Determining connectivity...");
}

TEST_F(SetupModelTest, MissingFluidIsReportedOnceAsGeneralError) {
  TankPipeTank();
  fluids.fluids.clear();
  env.messages.Expect("The following error occurred during model setup:\r\n\r\n      Subscript out of range");
  Run();
  EXPECT_EQ(env.sc.SolverErrorCode, -5);
  EXPECT_EQ(env.messages.Boxes().size(), 1u);
  EXPECT_EQ(env.sc.LegCount(), 0);
}

TEST_F(SetupModelTest, FluidWithoutMolecularWeightIsNotDividedBy) {
  TankPipeTank();
  air->MolecularWeight = 0.0f;
  env.messages.Expect("Division by zero");
  Run();
  EXPECT_EQ(env.sc.SolverErrorCode, -5);
  EXPECT_EQ(env.sc.SetupFailure, "Division by zero");
}

TEST_F(SetupModelTest, InternalConvectionNeedsConductivity) {
  TankPipeTank();
  air->SetThermalConductivityConstant(0, 0.0f);
  CPipe& p = env.Pipe(1);
  p.SetHeatTransferModel(2);
  auto layer = std::make_unique<CHTResistance>();
  layer->Applied = true;
  p.SetHTResistance(1, std::move(layer));
  env.messages.Expect("Internal pipe convection was selected for pipe 1, but no thermal conductivity has been "
                      "entered for the fluid Air. Cannot run model.");
  Run();
  EXPECT_EQ(env.sc.SolverErrorCode, -55);
}

TEST_F(SetupModelTest, JunctionDataInSolverUnits) {
  TankPipeTank();
  CJctCommon& out = env.J(T::FlowKnown, 4);
  CJctFlowKnown& af = *out.JFlowKnown();
  af.SetPosition(1);
  af.FlowUnits = "lbm/sec";
  af.Fluidname = "Air";
  af.SetFlow(10.0f);
  CJctCommon& prv = env.J(T::ControlValve, 5);
  prv.JControlValve()->ControlUnits = "None";
  prv.JControlValve()->PrSet = 50.0f;
  CJctCommon& fcv = env.J(T::ControlValve, 6);
  fcv.JControlValve()->ValveType = 2;
  fcv.JControlValve()->ControlUnits = "lbm/sec";
  fcv.JControlValve()->ControlValue = 3.0f;
  fcv.SetSpecialCondition(2);  // failed open
  env.P(2, 2, 5), env.P(3, 5, 6), env.P(4, 6, 4);
  Run();
  ASSERT_EQ(env.sc.SolverErrorCode, 0) << env.sc.SetupFailure;
  EXPECT_FLOAT_EQ(out.FlowJct, -10.0f);
  EXPECT_FLOAT_EQ(prv.JControlValve()->PrSet, 0.0f);
  EXPECT_DOUBLE_EQ(prv.OutputPressureStag, 0.0);
  EXPECT_FLOAT_EQ(fcv.FlowJct, 0.0f);
  EXPECT_TRUE(env.sc.HasSpecialStateJunctions);
}

TEST_F(SetupModelTest, CompressorAndHeatRateCurvesInSolverUnits) {
  TankPipeTank();
  CJctCommon& cj = env.J(T::Compressor, 3);
  CJctCompressor& c = *cj.JCompressor();
  c.SetCompressorType(0);
  c.PressureType = 1;
  c.PressureUnits = "psid";
  c.FlowType = 1;
  c.FlowUnits = "lbm/min";
  c.AddPumpConfig();
  c.CurrentConfig = 1;
  for (int16_t n = 0; n <= 4; ++n) c.CompConfig(1)->SetCurveFitConstant(n, static_cast<float>(n + 1));
  CJctCommon& hj = env.J(T::HeatExch, 4);
  CJctHeatExch& h = *hj.JHeatExch();
  h.HexType = 12;
  h.HeatRateCurveFitType = 1;
  h.HeatRateCurveUnits = "Btu/min";
  h.HeatRateFlowType = 1;
  h.HeatRateFlowUnits = "lbm/min";
  h.NumHeatRateCurveFitConsts = 3;
  for (int16_t n = 0; n < 3; ++n) h.SetHeatRateCurveFitConstant(n, 60.0f);
  env.P(2, 2, 3), env.P(3, 3, 4), env.P(4, 4, 1);
  Run();
  ASSERT_EQ(env.sc.SolverErrorCode, 0) << env.sc.SetupFailure;
  // Flow in lbm/s: constant n is scaled by (1/60)^-n = 60^n.
  const auto& k = env.sc.JctCurveConstsSolver[static_cast<std::size_t>(env.JIdx(3))];
  for (int n = 0; n <= 4; ++n) EXPECT_NEAR(k[n], (n + 1) * std::pow(60.0, n), 1e-5 * (n + 1) * std::pow(60.0, n));
  // Btu/min to Btu/s, and the flow scaling.
  EXPECT_NEAR(h.HeatRateCurveFitConstantSolver(0), 1.0, 1e-6);
  EXPECT_NEAR(h.HeatRateCurveFitConstantSolver(1), 60.0, 1e-4);
  EXPECT_NEAR(h.HeatRateCurveFitConstantSolver(2), 3600.0, 1e-2);
}

TEST_F(SetupModelTest, AutomaticFlowRelaxationWithAWorkingCompressor) {
  TankPipeTank();
  env.sc.SolutionControl.RelaxationType = 0;
  Run();
  EXPECT_FLOAT_EQ(env.sc.Tol.FlowRelaxationSolver, 0.5f);
  CJctCommon& cj = env.J(T::Compressor, 3);
  env.P(2, 2, 3), env.P(3, 3, 1);
  Run();
  EXPECT_FLOAT_EQ(env.sc.Tol.FlowRelaxationSolver, 0.1f);
  EXPECT_FLOAT_EQ(env.sc.Tol.PresRelaxationSolver, 0.5f);
  // A compressor that fixes its flow does not slow the flows down.
  env.queries.fixedFlow[3] = true;
  Run();
  EXPECT_FLOAT_EQ(env.sc.Tol.FlowRelaxationSolver, 0.5f);
  (void)cj;
}

}  // namespace
}  // namespace korvi::testing

namespace korvi::testing {
namespace {

TEST(SolverReset, StatusAndValveStatesBackToTheStartOfARun) {
  NetEnv env;
  CJctCommon& cv = env.J(JctTypeNum::ControlValve, 1);
  CJctCommon& rv = env.J(JctTypeNum::ReliefValve, 2);
  CJctCommon& de = env.J(JctTypeNum::DeadEnd, 3);
  CJctCommon& br = env.J(JctTypeNum::Branch, 4);
  env.P(1, 1, 2), env.P(2, 2, 3), env.P(3, 3, 4);
  cv.ModelStatus = 5;  // failed
  cv.PutJctState(2);
  rv.ModelStatus = 7;  // cracked open
  rv.PutJctState(0);
  de.JctClosedBy = "J3";
  br.JctClosedBy = "J3";
  env.Pipe(2).PipeClosedBy = "J3";
  env.Pipe(2).ModelStatus = 3;
  ResetJunctionAndPipeStatus(env.sc, true);
  EXPECT_EQ(cv.ModelStatus, 0);
  EXPECT_EQ(cv.GetJctState(), 0);
  EXPECT_EQ(rv.ModelStatus, 0);
  EXPECT_EQ(rv.GetJctState(), 1);
  EXPECT_EQ(de.JctClosedBy, "J3");  // a dead end keeps its list
  EXPECT_EQ(br.JctClosedBy, "");
  EXPECT_EQ(env.Pipe(2).PipeClosedBy, "");
  EXPECT_EQ(env.Pipe(2).ModelStatus, 0);
  env.sc.Legs.Resize(3);
  ClearSolverArrays(env.sc);
  EXPECT_EQ(GetNumberOfLegs(env.sc), 0);
}

}  // namespace
}  // namespace korvi::testing
