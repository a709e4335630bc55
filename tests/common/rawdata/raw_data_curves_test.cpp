#include <gtest/gtest.h>

#include <vector>

#include "common/rawdata/raw_data_set.h"
#include "common/support/sentinels.h"
#include "common/rawdata/raw_data_test_views.h"

namespace korvi {
namespace {

const float kEmpty = CRawDataSet::EmptyMark();
const float kNA = UndefinedValueSingle(UndefinedKind::NotApplicable);

CRawDataSet MakeSet(const std::vector<std::pair<float, float>>& points) {
  CRawDataSet s;
  for (auto [x, y] : points) s.AddXYData(x, y, 1, CRawDataSet::kAppendPoint);
  return s;
}

// Units without conversions: the solver copy equals the stored values.
CRawDataSet MakeSolverSet(const std::vector<std::pair<float, float>>& points) {
  CRawDataSet s = MakeSet(points);
  testing::FakeUnits units;
  s.SetupArraysInSolverUnits(units);
  return s;
}

TEST(RawDataInterpolation, ForwardLookupTable) {
  using P = std::vector<std::pair<float, float>>;
  struct Case {
    const char* what;
    P points;
    float x;
    bool extrapolate;
    bool force;
    float expected;
    float actualX;
  };
  const P line{{1, 10}, {2, 20}, {3, 30}};
  const std::vector<Case> cases = {
      {"inside", line, 1.5f, true, false, 15, 1.5f},
      {"last point", line, 3, true, false, 30, 3},
      {"below, extrapolated", line, 0.5f, true, false, 5, 0.5f},
      {"below, clamped", line, 0.5f, false, false, 10, 0.5f},
      {"above, extrapolated", line, 3.5f, true, false, 35, 3.5f},
      {"above, clamped", line, 3.5f, false, false, 30, 3.5f},
      {"step lookup", line, 1.5f, true, true, 20, 2},
      {"step lookup above", line, 3.5f, true, true, 30, 3},
      {"empty point bridged", {{1, 10}, {2, kEmpty}, {3, 30}}, 1.5f, true, false, 15, 1.5f},
      {"empty point hit", {{1, 10}, {2, kEmpty}, {3, 30}}, 2, true, false, 20, 2},
      {"repeated X averaged", {{1, 10}, {2, 20}, {2, 40}, {3, 50}}, 2, true, false, 30, 2},
      {"repeated X at N-1", {{1, 10}, {2, 20}, {2, 40}}, 2, true, false, 20, 2},
      {"one valid of two", {{1, kEmpty}, {2, 7}}, 9, true, false, 7, 2},
      {"all empty", {{1, kEmpty}, {2, kEmpty}}, 1, true, false, kNA, kNA},
      // The two last valid points share their X: beyond them the curve is the
      // mean of their values, never a division by zero.
      {"duplicate X beyond the end", {{1, 10}, {2, 20}, {2, 40}}, 5, true, false, 30, 5},
      {"duplicate X below the start", {{2, 20}, {2, 40}, {3, 50}}, 1, true, false, 30, 1},
  };
  for (const Case& c : cases) {
    CRawDataSet s = MakeSet(c.points);
    s.ActualXValueUsed = -7;
    EXPECT_FLOAT_EQ(s.GetInterpolatedValue(c.x, 1, c.extrapolate, c.force), c.expected) << c.what;
    EXPECT_FLOAT_EQ(s.ActualXValueUsed, c.actualX) << c.what;

    // The solver form gives the same answers on an unconverted copy.
    if (!c.force) {
      CRawDataSet v = MakeSolverSet(c.points);
      EXPECT_FLOAT_EQ(v.GetInterpolatedValueSolverUnits(c.x, 1, c.extrapolate), c.expected) << c.what;
    }
  }
}

TEST(RawDataInterpolation, DegenerateSets) {
  CRawDataSet single = MakeSet({{5, 7}});
  single.ActualXValueUsed = -3;
  EXPECT_EQ(single.GetInterpolatedValue(100, 1, true), 7.0f);
  EXPECT_EQ(single.ActualXValueUsed, -3.0f);
  CRawDataSet none;
  EXPECT_EQ(none.GetInterpolatedValue(1, 1, true), kNA);
  CRawDataSet two = MakeSet({{1, 1}, {2, 2}});
  two.ActualXValueUsed = -3;
  EXPECT_EQ(two.GetInterpolatedValue(1, 2, true), kNA);  // group G + 1
  EXPECT_EQ(two.ActualXValueUsed, -3.0f);
}

TEST(RawDataInterpolation, InverseLookupTable) {
  using P = std::vector<std::pair<float, float>>;
  struct Case {
    const char* what;
    P points;
    float y;
    bool extrapolate;
    float expected;
  };
  const P rising{{0, 0}, {10, 100}};
  const P falling{{0, 100}, {10, 0}};
  const std::vector<Case> cases = {
      {"rising inside", rising, 50, true, 5},
      {"rising at the end", rising, 100, true, 10},
      {"rising above, extrapolated", rising, 150, true, 15},
      {"rising above, clamped", rising, 150, false, 10},
      {"rising below, extrapolated", rising, -50, true, -5},
      {"rising below, clamped", rising, -50, false, 0},
      {"close to the first value", {{0, 100}, {10, 200}}, 100.0005f, true, 0},
      {"zero at the first value", rising, 0, true, 0},
      {"falling inside", falling, 25, true, 7.5f},
      {"falling above, extrapolated", falling, 150, true, -5},
      {"falling above, clamped", falling, 150, false, 0},
      {"falling below, extrapolated", falling, -10, true, 11},
      {"falling below, clamped", falling, -10, false, 10},
      {"first crossing wins", {{0, 0}, {5, 100}, {10, 50}}, 75, true, 3.75f},
      {"flat stretch averaged", {{0, 10}, {4, 20}, {6, 20}, {10, 30}}, 20, true, 5},
      {"single point", {{3, 8}}, 99, true, 3},
      // Two bracketing points with the same Y: the middle of their X values.
      {"equal Y beyond the end", {{0, 0}, {4, 20}, {6, 20}}, 30, true, 5},
  };
  for (const Case& c : cases) {
    CRawDataSet s = MakeSolverSet(c.points);
    EXPECT_FLOAT_EQ(s.GetInterpolatedXValueFromY(c.y, 1, c.extrapolate), c.expected) << c.what;
  }
  CRawDataSet empty;
  EXPECT_EQ(empty.GetInterpolatedXValueFromY(1, 1, true), kNA);
}

TEST(RawDataInterpolation, InverseThroughFlowCoefficients) {
  // Loss coefficients against time: open (K 0) at 0 s, K 4 at 10 s, closed at 20 s.
  CRawDataSet s = MakeSolverSet({{0, 0}, {10, 4}, {20, -1}});
  s.SetupArraysInCvUnits(1);
  EXPECT_EQ(s.YCv(1, 1), 1e10f);
  EXPECT_FLOAT_EQ(s.YCv(2, 1), 0.5f);
  EXPECT_EQ(s.YCv(3, 1), 0.0f);
  // Without the valve branch the same lookup is linear in K.
  EXPECT_FLOAT_EQ(s.GetInterpolatedXValueFromY(2, 1, true, 0, false), 5);
  // K 16 lies between K 4 (Cv 0.5) and closed (Cv 0): Cv 0.25, halfway in time.
  CRawDataSet t = MakeSolverSet({{10, 4}, {20, -1}});
  t.SetupArraysInCvUnits(1);
  EXPECT_FLOAT_EQ(t.GetInterpolatedXValueFromY(16, 1, true, 0, true), 15);
  // Closed target: flow coefficient 0, reached at the closed end.
  EXPECT_FLOAT_EQ(t.GetInterpolatedXValueFromY(-1, 1, true, 0, true), 20);
}

TEST(RawDataIntegration, IntegralTable) {
  using P = std::vector<std::pair<float, float>>;
  struct Case {
    const char* what;
    P points;
    float a, b;
    float expected;
  };
  const P ramp{{0, 0}, {10, 10}, {20, 10}};
  const std::vector<Case> cases = {
      {"inner limits", ramp, 5, 15, 87.5f},
      {"whole curve", ramp, 0, 20, 150},
      {"past the end, flat last segment", ramp, 15, 30, 150},
      {"beyond every point", ramp, 25, 30, 50},
      {"empty point bridged", {{0, 0}, {10, kEmpty}, {20, 20}}, 0, 20, 200},
      {"single point", {{5, 7}}, 0, 10, 70},
      {"no valid point", {{0, kEmpty}, {1, kEmpty}}, 3, 5, 0},
  };
  for (const Case& c : cases) {
    CRawDataSet s = MakeSet(c.points);
    EXPECT_FLOAT_EQ(s.GetIntegratedValue(c.a, c.b, 1), c.expected) << c.what;
  }
  CRawDataSet none;
  EXPECT_EQ(none.GetIntegratedValue(0, 1, 1), kNA);
  EXPECT_EQ(MakeSet({{0, 1}}).GetIntegratedValue(0, 1, 2), kNA);
}

TEST(RawDataIntegration, Extrema) {
  CRawDataSet s = MakeSet({{1, 3}, {2, 8}, {3, 8}});
  EXPECT_EQ(s.GetIndependentAtMaxValue(1), 3.0f);
  EXPECT_EQ(s.GetMaxYValue(1).ToDouble(), 8.0);
  EXPECT_EQ(s.GetMinYValue(1).ToDouble(), 3.0);
  EXPECT_EQ(s.GetMaxXValue().ToDouble(), 3.0);
  EXPECT_EQ(s.GetMinXValue().ToDouble(), 1.0);
  EXPECT_EQ(MakeSet({{5, 7}}).GetIndependentAtMaxValue(1), 5.0f);
  CRawDataSet e = MakeSet({{1, 3}, {2, kEmpty}, {3, 4}});
  EXPECT_EQ(e.NumValidYDataPoints(1), 2);
  EXPECT_EQ(static_cast<float>(e.GetMinYValue(1).ToDouble()), kEmpty);
  CRawDataSet allEmpty = MakeSet({{1, kEmpty}, {2, kEmpty}});
  EXPECT_EQ(allEmpty.GetIndependentAtMaxValue(1), 2.0f);
  CRawDataSet none;
  EXPECT_TRUE(none.GetMaxXValue().IsEmpty());
  EXPECT_TRUE(none.GetMinYValue(1).IsEmpty());
  EXPECT_EQ(none.GetIndependentAtMaxValue(1), kNA);
}

}  // namespace
}  // namespace korvi
