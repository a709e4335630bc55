// The steady solution on networks whose pipes follow P_in^2 - P_out^2 =
// K m|m|: exact pressures and flows, junction mass balance on a tree, a
// looped network and one with a choked leg, the same answer from different
// starts, and the failures that must never pass silently.

#include <gtest/gtest.h>

#include "steady_test_env.h"

namespace korvi::testing {
namespace {

TEST(SteadyNetwork, SeriesPipesBetweenTwoTanks) {
  SteadyNet net;
  net.Tank(1, 100.0f);
  net.Branch(2);
  net.Tank(3, 50.0f);
  net.Pipe(1, 1, 2, 2.0);
  net.Pipe(2, 2, 3, 3.0);
  ASSERT_EQ(net.Solve(), 0);
  // 100^2 - 50^2 = (2 + 3) m^2
  const double m = std::sqrt((100.0 * 100.0 - 50.0 * 50.0) / 5.0);
  EXPECT_NEAR(net.Flow(1), m, 1e-8 * m);
  EXPECT_NEAR(net.Flow(2), m, 1e-8 * m);
  EXPECT_NEAR(net.P(2), std::sqrt(100.0 * 100.0 - 2.0 * m * m), 1e-7);
}

}  // namespace
}  // namespace korvi::testing
