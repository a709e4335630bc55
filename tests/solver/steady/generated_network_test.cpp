// The benchmark's generated networks of about 100 pipes solve, and close
// the mass balance at every junction.

#include <gtest/gtest.h>

#include "network_generator.h"

namespace korvi::testing {
namespace {

TEST(GeneratedNetwork, TreeOfAHundredPipesSolves) {
  SteadyNet net;
  GenerateTree(net, 100);
  ASSERT_EQ(net.Solve(), 0);
  EXPECT_LT(net.WorstImbalance(), 1e-8);
}

TEST(GeneratedNetwork, GridOfAHundredPipesSolves) {
  SteadyNet net;
  GenerateGrid(net, 100);
  ASSERT_EQ(net.Solve(), 0);
  EXPECT_LT(net.WorstImbalance(), 1e-8);
  EXPECT_GT(net.env.sc.PressureEquationCount, 30);
}

}  // namespace
}  // namespace korvi::testing
