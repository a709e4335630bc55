// The leg object: positions of pipes and junctions, missing ends, reversal.

#include <gtest/gtest.h>

#include "solver/network/leg_object.h"
#include "solver/solver_context.h"

namespace korvi::testing {
namespace {

TEST(LegObject, NewLegIsEmptyWithMissingStart) {
  CLegObject leg;
  EXPECT_TRUE(leg.StartingJctMissing);
  EXPECT_TRUE(leg.BackFlowAllowedInLeg);
  EXPECT_FLOAT_EQ(leg.SmallFlow, 1.0e-6f);
  EXPECT_EQ(leg.FirstJctIndex(), 0);
  EXPECT_EQ(leg.LastJctIndex(), 0);
}

TEST(LegObject, OneJunctionIsFirstAndLast) {
  CLegObject leg;
  leg.AddJct(7, 3, 0);
  EXPECT_FALSE(leg.StartingJctMissing);
  EXPECT_EQ(leg.FirstJctIndex(), 3);
  EXPECT_EQ(leg.LastJctIndex(), 3);
}

}  // namespace
}  // namespace korvi::testing
