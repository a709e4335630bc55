// Piping geometry correction and the inverse look-up of opening tables.

#include <gtest/gtest.h>

#include <cmath>

#include "common/rawdata/raw_data_set.h"
#include "common/support/sentinels.h"
#include "model/junctions/valves/valve_sizing.h"

namespace korvi::testing {
namespace {

TEST(ValveSizing, PipingGeometryOfAValveSmallerThanItsPipes) {
  // A 2-inch valve (Cv 100, Xt 0.7) between 4-inch pipes.
  const double d = 2.0 * 0.08333333;
  const double pipe = 4.0 * 0.08333333;
  const PipingGeometry g = ComputePipingGeometry(d, pipe, pipe, 100.0, 0.7);
  EXPECT_NEAR(g.SumK, 0.84375, 1e-5);
  EXPECT_NEAR(g.FP, 1.0 / std::sqrt(625.0 * 0.84375 / 890.0 + 1.0), 1e-5);
  EXPECT_NEAR(g.FP, 0.7924, 1e-4);
  EXPECT_NEAR(g.Xtp, 0.7271, 1e-4);
}

TEST(ValveSizing, LineSizeValveNeedsNoCorrection) {
  const PipingGeometry g = ComputePipingGeometry(0.5, 0.5, 0.5, 120.0, 0.7);
  EXPECT_FLOAT_EQ(g.SumK, 0.0f);
  EXPECT_FLOAT_EQ(g.FP, 1.0f);
  EXPECT_FLOAT_EQ(g.Xtp, 0.7f);
}

CRawDataSet Table(std::initializer_list<std::pair<float, float>> rows) {
  CRawDataSet t;
  t.ResetNumYGroups(1);
  for (const auto& [x, y] : rows) t.AddXYData(x, y, 1, CRawDataSet::kSortedInsert);
  return t;
}

struct LookupCase {
  float cv;
  float expected;
};

class RisingCvLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(RisingCvLookup, OpeningFromCv) {
  const CRawDataSet t = Table({{0.0f, 0.0f}, {50.0f, 40.0f}, {100.0f, 100.0f}});
  EXPECT_NEAR(InverseCvLookup(&t, GetParam().cv, 1, 0, false, true), GetParam().expected, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(ControlValveTable, RisingCvLookup,
                         ::testing::Values(LookupCase{70.0f, 75.0f}, LookupCase{40.0f, 50.0f},
                                           LookupCase{100.0005f, 100.0f}, LookupCase{120.0f, 116.6667f},
                                           LookupCase{-20.0f, -25.0f}, LookupCase{0.0f, 0.0f}));

TEST(ValveSizing, FallingCvColumnAndMissingAnswers) {
  const CRawDataSet falling = Table({{0.0f, 30.0f}, {50.0f, 10.0f}, {100.0f, 0.0f}});
  EXPECT_NEAR(InverseCvLookup(&falling, 20.0f, 1, 0, true, false), 25.0f, 1e-4);
  const float na = UndefinedValueSingle(3);
  const CRawDataSet one = Table({{50.0f, 10.0f}});
  EXPECT_EQ(InverseCvLookup(&one, 10.0f, 1, 0, true, false), na);
  EXPECT_EQ(InverseCvLookup(&falling, UndefinedValueSingle(1), 1, 0, true, false), na);
  EXPECT_EQ(InverseCvLookup(nullptr, 10.0f, 1, 0, true, false), na);
}

}  // namespace
}  // namespace korvi::testing
