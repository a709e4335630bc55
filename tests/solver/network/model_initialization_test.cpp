// Starting values of a run: pressure and temperature guesses, first flows.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "solver/network/model_initialization.h"
#include "solver/pipeflow/gas_dynamics.h"

namespace korvi::testing {
namespace {

constexpr double kAirR = 1.9858532979618 / 28.9647;

TEST(ModelInitialization, PressureGuessesAlternateAroundTheMeanAndEnteredValuesWin) {
  const std::vector<double> known{100.0, 50.0, 60.0};
  float pm = 0.0f;
  ASSERT_TRUE(MeanKnownPressure(known, pm));
  EXPECT_FLOAT_EQ(pm, 70.0f);
  OneBased<JunctionPressureGuessInput> j;
  j.Resize(5);
  j[1].Pressure = 100.0;  // known: keeps its pressure
  j[2].TakesGuess = true;
  j[3].TakesGuess = true;
  j[3].HasInitialPressure = true;
  j[3].InitialPressurePsia = 42.0;
  j[4].TakesGuess = true;
  j[5].TakesGuess = true;
  GuessJunctionPressures(pm, j);
  EXPECT_EQ(j[1].Pressure, 100.0);
  EXPECT_NEAR(j[2].Pressure, 70.0 * (1.0 - 0.002), 1e-9);
  EXPECT_EQ(j[3].Pressure, 42.0);  // the entered value, and the sign does not turn
  EXPECT_NEAR(j[4].Pressure, 70.0 * (1.0 + 0.004), 1e-9);
  EXPECT_NEAR(j[5].Pressure, 70.0 * (1.0 - 0.005), 1e-9);
}

TEST(ModelInitialization, NoKnownPressureFailsAndZeroMeanGivesIndexGuesses) {
  float pm = 1.0f;
  EXPECT_FALSE(MeanKnownPressure({}, pm));
  OneBased<JunctionPressureGuessInput> j;
  j.Resize(3);
  j[2].TakesGuess = true;
  j[3].TakesGuess = true;
  GuessJunctionPressures(0.0f, j);
  EXPECT_NEAR(j[2].Pressure, 0.2, 1e-12);
  EXPECT_NEAR(j[3].Pressure, 0.3, 1e-12);
}

TEST(ModelInitialization, TemperatureGuessesKeepBoundariesAndEnteredValues) {
  OneBased<JunctionTemperatureGuessInput> j;
  j.Resize(3);
  j[1].IsBoundaryTemperature = true;
  j[1].Temperature = 600.0;
  j[2].Temperature = 0.0;
  j[3].HasInitialTemperature = true;
  j[3].InitialTemperatureR = 700.0;
  GuessJunctionTemperatures(550.0, 0, j);  // no known temperature: nothing changes
  EXPECT_EQ(j[2].Temperature, 0.0);
  EXPECT_EQ(j[3].Temperature, 0.0);
  GuessJunctionTemperatures(550.0, 2, j);
  EXPECT_EQ(j[1].Temperature, 600.0);
  EXPECT_EQ(j[2].Temperature, 550.0);
  EXPECT_EQ(j[3].Temperature, 700.0);
}

TEST(ModelInitialization, FirstFlowsAreAtMachPointOneAndEnteredFlowsWin) {
  const float area = 0.2f;
  const double m = InitialPipeFlow(100.0, 530.0, area, 1.4, 1.0, kAirR, 1);
  double mach = 0.0;
  ASSERT_TRUE(pipeflow::SolveMachFromFlowParameter(pipeflow::CalcFlowParameter(100.0, 530.0, m, area), 1.0, 1.4,
                                                   kAirR, mach));
  EXPECT_NEAR(mach, 0.1, 1e-9);
  EXPECT_DOUBLE_EQ(InitialPipeFlow(100.0, 530.0, area, 1.4, 1.0, kAirR, -1), -m);
  // No entered flow: the first pipe's flow.
  EXPECT_EQ(InitialLegFlow(std::vector<EnteredPipeFlow>{{false, 0.0}, {false, 0.0}}, m), m);
  // Several: the largest magnitude, signed, the first of equal ones.
  const std::vector<EnteredPipeFlow> entered{{true, 3.0}, {true, -5.0}, {true, 5.0}, {false, 9.0}};
  EXPECT_EQ(InitialLegFlow(entered, m), -5.0);
  // Starting Mach numbers: 0.1 in place of exactly 0 or 1.
  EXPECT_EQ(StartingMachNumber(0.0, 100.0, 530.0, area, 1.4, 1.0, kAirR), 0.0);
  EXPECT_EQ(StartingMachNumber(1e9, 100.0, 530.0, area, 1.4, 1.0, kAirR), 0.1);
  EXPECT_NEAR(StartingMachNumber(m, 100.0, 530.0, area, 1.4, 1.0, kAirR), 0.1, 1e-9);
}

}  // namespace
}  // namespace korvi::testing
