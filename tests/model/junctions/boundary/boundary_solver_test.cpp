// Per-pipe values of the tank and the assigned pressure, the tank's depths
// and hydrostatic pressures, and the solver hand-over of the boundary
// types.

#include <gtest/gtest.h>

#include <array>

#include "model/junctions/boundary/boundary_test_env.h"

namespace korvi::testing {
namespace {

class TankPipes : public ::testing::Test {
 protected:
  BoundaryEnv env;
};

TEST_F(TankPipes, HydrostaticPressureOfTenFeetOfWater) {
  env.jctx.Run.GravityAcceleration = 32.17404f;
  CJctTank& t = *env.Make(JctTypeNum::Tank, 1, {2}).JTank();
  t.TankDensity = 62.4f;
  t.DepthUnits = "feet";
  t.SetPipeDepthElev(1, 10.0f);
  // 62.4 lbm/ft3 x 10 ft / 144 in2/ft2 = 4.333333 psi.
  EXPECT_NEAR(t.HydroPressAtPipe(1), 4.333333f, 5e-7f);
  EXPECT_EQ(t.HydroPressAtPipe(0), 0.0f);
  EXPECT_EQ(t.HydroPressAtPipe(2), 0.0f);
  // Before the first run the gravity is 0.
  env.jctx.Run.GravityAcceleration = 0.0f;
  EXPECT_EQ(t.HydroPressAtPipe(1), 0.0f);
}

TEST_F(TankPipes, NegativeConnectionElevationKeepsItsHead) {
  env.jctx.Run.GravityAcceleration = 32.17404f;
  CJctCommon& j = env.Make(JctTypeNum::Tank, 1, {2, 3});
  j.SetElevationUnits("feet");
  j.SetElevation(0.0f);
  CJctTank& t = *j.JTank();
  t.TankDensity = 62.4f;
  t.DepthUnits = "feet";
  t.UsePipeElevation = 1;
  t.SetPipeDepthElev(1, -10.0f);  // 10 ft below the surface level
  t.SetPipeDepthElev(2, 5.0f);    // above it: no liquid over the connection
  EXPECT_FLOAT_EQ(t.PipeDepth(1), 10.0f);
  EXPECT_NEAR(t.HydroPressAtPipe(1), 4.333333f, 5e-7f);
  EXPECT_EQ(t.HydroPressAtPipe(2), 0.0f);
  // With depths, a negative depth lies above the surface.
  t.UsePipeElevation = 0;
  EXPECT_EQ(t.HydroPressAtPipe(1), 0.0f);
}

TEST_F(TankPipes, DepthsInMetersAndAsElevations) {
  CJctCommon& j = env.Make(JctTypeNum::Tank, 1, {2});
  j.SetElevationUnits("feet");
  j.SetElevation(100.0f);
  CJctTank& t = *j.JTank();
  t.SetPipeDepthElev(1, 2.0f);
  EXPECT_EQ(t.PipeDepth(1), 0.0f);  // no depth units
  t.DepthUnits = "meters";
  EXPECT_NEAR(t.PipeDepth(1), 6.56168f, 1e-5f);
  t.UsePipeElevation = 1;
  EXPECT_NEAR(t.PipeDepth(1), 93.43832f, 1e-4f);
}

TEST_F(TankPipes, AccessorsStayInsideTheConnectedPipes) {
  CJctTank& t = *env.Make(JctTypeNum::Tank, 1, {2, 3}).JTank();
  for (int16_t i : {0, 3, 26}) {
    t.SetK_In(i, 9.0f);
    EXPECT_EQ(t.K_In(i), 0.0f);
  }
  EXPECT_TRUE(t.AllPipesSameDepth());
  t.SetPipeDepthElev(2, 1.0f);
  EXPECT_FALSE(t.AllPipesSameDepth());
}

TEST_F(TankPipes, ShiftPipeValuesMovesClearsAndImports) {
  CJctTank& t = *env.Make(JctTypeNum::Tank, 1, {2, 3, 4, 5, 6}).JTank();
  const auto load = [&] {
    for (int16_t i = 1; i <= 5; ++i) t.SetK_In(i, static_cast<float>(i));
  };
  const auto order = [&] {
    std::array<float, 5> a{};
    for (int16_t i = 1; i <= 5; ++i) a[static_cast<size_t>(i - 1)] = t.K_In(i);
    return a;
  };
  load();
  t.ShiftPipeValues(2, 4);
  EXPECT_EQ(order(), (std::array<float, 5>{1, 3, 4, 2, 5}));
  load();
  t.ShiftPipeValues(4, 2);
  EXPECT_EQ(order(), (std::array<float, 5>{1, 4, 2, 3, 5}));
  load();
  t.ShiftPipeValues(0, 3);
  EXPECT_EQ(order(), (std::array<float, 5>{1, 2, 0, 4, 5}));
  load();
  t.ShiftPipeValues(0, 0);
  EXPECT_EQ(order(), (std::array<float, 5>{1, 2, 3, 4, 5}));
  // From a tank with one pipe: its position 2 reads 0.
  CJctCommon& other = env.Make(JctTypeNum::Tank, 2, {7});
  other.JTank()->SetK_In(1, 8.0f);
  t.ShiftPipeValues(2, 5, other.JctIndex());
  EXPECT_EQ(t.K_In(5), 0.0f);
  t.ShiftPipeValues(1, 5, other.JctIndex());
  EXPECT_EQ(t.K_In(5), 8.0f);
}

TEST_F(TankPipes, AssignedPressureMovesItsThreeValuesTogether) {
  CJctPressureKnown& p = *env.Make(JctTypeNum::PressureKnown, 1, {2, 3, 4}).JPresKnown();
  for (int16_t i = 1; i <= 3; ++i) {
    p.SetK_In(i, i);
    p.SetElevationDelta(i, 10.0f * i);
  }
  p.ShiftPipeValues(1, 3);
  EXPECT_EQ(p.K_In(1), 2.0f);
  EXPECT_EQ(p.K_In(3), 1.0f);
  EXPECT_EQ(p.ElevationDelta(3), 10.0f);
  p.ShiftPipeValues(0, 2);
  EXPECT_EQ(p.K_In(2), 0.0f);
  EXPECT_EQ(p.ElevationDelta(2), 0.0f);
}

class BoundarySolver : public ::testing::Test {
 protected:
  BoundaryEnv env;
};

TEST_F(BoundarySolver, GaugePressuresBecomeAbsoluteAtTheStandardAtmosphere) {
  CJctTank& t = *env.Make(JctTypeNum::Tank, 1, {2}).JTank();
  t.SurfacePressure = 0.0f;
  t.SurfacePressureUnits = "psig";
  t.Temperature = 60.0f;
  t.TemperatureUnits = "deg. F";
  int32_t steady = 1;
  t.SetupInitialSolverData(steady);
  EXPECT_NEAR(t.SurfacePressureSolver, 14.69598f, 1e-4f);
  EXPECT_EQ(t.SurfacePressureSteady, t.SurfacePressureSolver);
  EXPECT_EQ(t.SurfacePressureSolverPreviousTime, t.SurfacePressureSolver);
  EXPECT_NEAR(t.TemperatureSolver, 519.67f, 1e-3f);
  EXPECT_EQ(t.PressureMaxSolver, -1.0f);

  CJctPressureKnown& p = *env.Make(JctTypeNum::PressureKnown, 2, {3}).JPresKnown();
  p.Pressure = 10.0f;
  p.PressureUnits = "psig";
  int32_t transient = 0;
  p.SetupInitialSolverData(transient);
  EXPECT_NEAR(p.PressureSolver, 24.69598f, 1e-4f);
  EXPECT_EQ(p.LastPressure, p.PressureSteady);
}

TEST_F(BoundarySolver, TankLimitsOfAnExtendedTimeRun) {
  CJctTank& t = *env.Make(JctTypeNum::Tank, 1, {2}).JTank();
  t.SurfacePressureUnits = "psia";
  t.PressureMax = 0.0f;
  t.PressureMaxUnits = "psia";
  t.PressureMin = 0.0f;
  t.PressureMinUnits = "psia";
  t.AddTransientData(0, 0.0f, 1.0f);
  t.AddTransientData(0, 1.0f, 2.0f);
  int32_t transient = 0;
  t.SetupInitialSolverData(transient);
  EXPECT_EQ(t.PressureMaxSolver, -1.0f);
  EXPECT_EQ(t.PressureMinSolver, 0.0f);
  EXPECT_TRUE(t.TransientExists());
  // Steady set-up: no limits, the transient flag as it was.
  int32_t steady = 1;
  t.SetTransientExists(false);
  t.SetupInitialSolverData(steady);
  EXPECT_EQ(t.PressureMinSolver, -1.0f);
  EXPECT_FALSE(t.TransientExists());
}

TEST_F(BoundarySolver, ClosedAssignedFlowImposesNoFlow) {
  CJctCommon& j = env.Make(JctTypeNum::FlowKnown, 1, {-2});
  CJctFlowKnown& f = *j.JFlowKnown();
  f.SetFlow(10.0f);
  f.FlowUnits = "lbm/sec";
  int32_t steady = 1;
  f.SetupInitialSolverData(steady);
  EXPECT_EQ(f.SteadyFlow, 10.0f);
  j.SetSpecialCondition(1);
  f.SetupInitialSolverData(steady);
  EXPECT_EQ(f.SteadyFlow, 0.0f);
  EXPECT_EQ(f.FlowSolver, 0.0);
}

TEST_F(BoundarySolver, OutflowIsNegativeOnlyForExtendedTimeValues) {
  CJctFlowKnown& f = *env.Make(JctTypeNum::FlowKnown, 1, {2}).JFlowKnown();
  f.FlowUnits = "lbm/sec";
  f.SetPosition(1);
  f.FlowSolver = 4.0;
  f.SetTransientExists(true);
  std::string units;
  float solverValue = 0.0f;
  int32_t type = 1;
  int16_t param = 0;
  EXPECT_EQ(f.GetSolverValueInUserUnits(type, param, units, solverValue), -4.0f);
  EXPECT_EQ(solverValue, -4.0f);
  EXPECT_EQ(units, "lbm/sec");
  type = 2;
  EXPECT_EQ(f.GetSolverValueInUserUnits(type, param, units, solverValue), 4.0f);
  // Parameter 1 is nothing for an assigned flow.
  param = 1;
  solverValue = 7.0f;
  EXPECT_EQ(f.GetSolverValueInUserUnits(type, param, units, solverValue), 0.0f);
  EXPECT_EQ(solverValue, 7.0f);
  EXPECT_EQ(units, "");
}

TEST_F(BoundarySolver, TransferToUserAndResetRestoresTheValue) {
  CJctPressureKnown& p = *env.Make(JctTypeNum::PressureKnown, 1, {2}).JPresKnown();
  p.Pressure = 50.0f;
  p.PressureUnits = "psia";
  p.PressureSolver = 42.0f;
  int32_t type = 2;
  int16_t param = 0;
  bool reset = false;
  p.TransferSolverValuesToUser(type, param, reset);
  EXPECT_EQ(p.Pressure, 42.0f);
  reset = true;
  p.TransferSolverValuesToUser(type, param, reset);
  EXPECT_EQ(p.Pressure, 50.0f);
  // Extended-time results go back into tanks only.
  type = 1;
  reset = false;
  p.SetTransientExists(true);
  p.TransferSolverValuesToUser(type, param, reset);
  EXPECT_EQ(p.Pressure, 50.0f);

  CJctTank& t = *env.Make(JctTypeNum::Tank, 2, {3}).JTank();
  t.SurfacePressure = 10.0f;
  t.SurfacePressureUnits = "psia";
  t.SurfacePressureSolver = 12.0f;
  t.TransferSolverValuesToUser(type, param, reset);
  EXPECT_EQ(t.SurfacePressure, 12.0f);
  reset = true;
  t.TransferSolverValuesToUser(type, param, reset);
  EXPECT_EQ(t.SurfacePressure, 10.0f);
}

TEST_F(BoundarySolver, DeadEndGivesTheSolverNothing) {
  CJctDeadEnd& d = *env.Make(JctTypeNum::DeadEnd, 1, {2}).JDeadEnd();
  std::string units = "x";
  float value = 3.0f;
  int32_t type = 2;
  int16_t param = 0;
  EXPECT_EQ(d.GetSolverValueInUserUnits(type, param, units, value), 0.0f);
  EXPECT_EQ(units, "");
}

}  // namespace
}  // namespace korvi::testing
