// Solution control in solver units: tolerances by criterion, the relative
// pressure tolerance tied to the flow tolerance, section counts and limits.

#include <gtest/gtest.h>

#include "model/junctions/jct_catalogue.h"
#include "network_test_env.h"
#include "solver/network/solution_control_setup.h"

namespace korvi::testing {
namespace {

class SolutionControlSetup : public ::testing::Test {
 protected:
  NetEnv env;
  SolutionControlSettings& sc = env.sc.SolutionControl;
  SolverTolerances& t = env.sc.Tol;
};

TEST_F(SolutionControlSetup, RelativeCriteriaLeaveAbsoluteTolerancesUnused) {
  env.units.PreferredUnits[UnitFamilyIndex::MassFlow] = "lbm/min";
  SetupSolutionControl(env.sc);
  EXPECT_EQ(env.sc.SolverErrorCode, 0);
  EXPECT_FLOAT_EQ(t.FlowAbsTolSolver, 1e30f);
  EXPECT_FLOAT_EQ(t.PresAbsTolSolver, 1e30f);
  EXPECT_FLOAT_EQ(t.EnthAbsTolSolver, 1e30f);
  EXPECT_FLOAT_EQ(t.FlowTolUnitFactor, 60.0f);
  EXPECT_FLOAT_EQ(t.FlowRelTolSolver, 0.0001f);
}

TEST_F(SolutionControlSetup, AbsoluteFlowToleranceOfZeroIsAnError) {
  sc.FlowTolType = 0;
  sc.FlowAbsTol = 0.0f;
  sc.FlowAbsTolUnits = "lbm/sec";
  SetupSolutionControl(env.sc);
  EXPECT_EQ(env.sc.SolverErrorCode, -57);
}

TEST_F(SolutionControlSetup, GaugePressureToleranceBecomesAbsolute) {
  sc.PresTolType = 3;
  sc.PresAbsTol = 1.0f;
  sc.PresAbsTolUnits = "psig";
  SetupSolutionControl(env.sc);
  EXPECT_EQ(sc.PresAbsTolUnits, "psia");
  EXPECT_FLOAT_EQ(t.PresAbsTolSolver, 1.0f);
  EXPECT_FLOAT_EQ(t.PresTolUnitFactor, 1.0f);
  EXPECT_EQ(env.sc.SolverErrorCode, 0);
}

TEST_F(SolutionControlSetup, RelativePressureToleranceFollowsFlowTolerance) {
  sc.Exhaustive = false;
  sc.PresRelTol = 0.001f;
  sc.FlowRelTol = 0.0001f;
  SetupSolutionControl(env.sc);  // automatic relaxation 0.5
  EXPECT_NEAR(t.PresRelTolSolver, 5e-7f, 1e-12f);

  sc.PresRelTol = 0.00001f;
  SetupSolutionControl(env.sc);
  EXPECT_FLOAT_EQ(t.PresRelTolSolver, 0.00001f);

  sc.PresRelTol = 0.001f;
  sc.RelaxationType = 1;
  sc.PresRelaxation = 1.0f;
  SetupSolutionControl(env.sc);
  EXPECT_FLOAT_EQ(t.PresRelTolSolver, 0.001f);
}

struct SectionCase {
  float segments;
  const char* units;
  int16_t method;
  float length;
  int16_t expected;
};

class Sections : public ::testing::TestWithParam<SectionCase> {};

TEST_P(Sections, PerPipe) {
  const SectionCase& c = GetParam();
  NetEnv env;
  env.J(JctTypeNum::Tank, 1), env.J(JctTypeNum::Tank, 2);
  CPipe& p = env.P(1, 1, 2);
  p.ClearAllLengthSegments();
  p.AddLengthSegment(c.length, 0.0f);
  env.sc.SolutionControl.Segments = c.segments;
  env.sc.SolutionControl.SegmentUnits = c.units;
  env.sc.SolutionControl.Method = c.method;
  env.sc.SolutionControl.NumInternalSectionsSimplied = 5;
  SetupSolutionControl(env.sc);
  EXPECT_EQ(p.NumCompSectionsMin, c.expected);
  EXPECT_EQ(p.NumCompSections, c.expected);
}

INSTANTIATE_TEST_SUITE_P(SolutionControlSetup, Sections,
                         ::testing::Values(SectionCase{3, "feet", 5, 10, 3}, SectionCase{3, "feet", 5, 11, 4},
                                           SectionCase{3, "feet", 5, 7.5f, 3}, SectionCase{3, "feet", 5, 2, 1},
                                           SectionCase{2.5f, "None", 5, 10, 2}, SectionCase{3.5f, "None", 5, 10, 4},
                                           SectionCase{2, "None", 6, 10, 5}));

TEST_F(SolutionControlSetup, LumpedIsothermalNeedsTemperatureUnit) {
  sc.Method = 7;
  sc.IsothermalTemp = 60.0f;
  sc.IsothermalTempUnits = "deg. F";
  SetupSolutionControl(env.sc);
  EXPECT_EQ(env.sc.SolverErrorCode, 0);
  EXPECT_NEAR(sc.IsothermalTempDegR, 519.67f, 1e-3f);
  sc.IsothermalTempUnits = "None";
  SetupSolutionControl(env.sc);
  EXPECT_EQ(env.sc.SolverErrorCode, -5);
}

TEST_F(SolutionControlSetup, LimitsKeepDefaultsBelowMinusTenThousand) {
  sc.TempLimitUnits = "deg. R";
  sc.TempLimitLower = -20000.0f;
  sc.TempLimitUpper = 1000.0f;
  SetupSolutionControl(env.sc);
  EXPECT_DOUBLE_EQ(t.TempLimitLowerR, 1e-5);
  EXPECT_NEAR(t.TempLimitUpperR, 1000.0, 1e-3);
  EXPECT_DOUBLE_EQ(t.PresLimitUpperPsia, 100000.0);
  EXPECT_EQ(t.MaxIterationsSolver, 1000000);
}

}  // namespace
}  // namespace korvi::testing
