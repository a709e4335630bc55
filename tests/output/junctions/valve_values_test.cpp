// The valve table getter: closed valves and closed three-way paths, the two
// rows of a three-way valve, an inline exit relief valve, the correction
// factors by valve type and the inlet static pressure markers.

#include <gtest/gtest.h>

#include "model/junctions/jct_catalogue.h"
#include "model/junctions/valves/jct_valve.h"
#include "output/junctions/junction_output_env.h"
#include "output/junctions/valve_output_values.h"

namespace korvi::testing {
namespace {

struct Valves : ::testing::Test, JunctionOutputEnv {
  OneBased<int16_t> rows{3};
  CPipe* p[5] = {};
  Valves() {
    for (int16_t n = 1; n <= 4; ++n) p[n] = &AddSolvedPipe(n, 100.0f, 0.5f);
    SetEnds(*p[1], 5.0, {120, 110}, {530, 529}, {0.0, 0.0}, 1.4, 0.068559, {127, 126});
    SetEnds(*p[2], 3.0, {100, 80}, {529, 528}, {0.0, 0.0}, 1.4, 0.068559, {125, 124});
    SetEnds(*p[3], -2.0, {104, 90}, {529, 528}, {0.0, 0.0}, 1.4, 0.068559, {125, 124});
    SetEnds(*p[4], 1.0, {70, 60}, {529, 528}, {0.0, 0.0}, 1.4, 0.068559, {125, 124});
    // Junction 1: a valve from pipe 1 into pipe 2 (also feeds nothing else).
    CJctCommon& v = AddJct(JctTypeNum::Valve, 1);
    v.OutputPressureStag = 105.0;
    Connect(v, 1, *p[1], 1, true);
    Connect(v, 1, *p[2], 2, false);
    v.JValve()->FP = 0.95f;
    v.JValve()->FR = 0.9f;
    v.JValve()->ReV = 2.5e5f;
    // Junction 2: a three-way valve, pipe 4 in, pipes 2 (path 1) and 3 (path 2).
    CJctCommon& t = AddJct(JctTypeNum::ThreeWayValve, 2);
    t.OutputPressureStag = 75.0;
    Connect(t, 2, *p[4], 4, true);
    Connect(t, 2, *p[2], 2, true);
    Connect(t, 2, *p[3], 3, false);
    rows[1] = 1;
    rows[2] = 2;
    rows[3] = -2;
  }
  OneBased<double> Get(int16_t id, const std::string& unit = "", bool convert = false) {
    OneBased<double> v(3);
    for (size_t i = 1; i <= 3; ++i) v[i] = 12345.0;
    GetValveOutputValues(jctx, 3, rows, v, id, unit, 0, convert, -1, false);
    return v;
  }
};

TEST_F(Valves, FlowsAndDropsOfEachRow) {
  OneBased<double> flow = Get(3);
  EXPECT_DOUBLE_EQ(flow[1], 5.0);
  EXPECT_DOUBLE_EQ(flow[2], 3.0);   // path 1: connection 2
  EXPECT_DOUBLE_EQ(flow[3], -2.0);  // path 2: connection 3
  OneBased<double> drop = Get(4);
  EXPECT_NEAR(drop[1], 10.0, 1e-5);
  EXPECT_NEAR(drop[2], 80.0 - 75.0, 1e-5);          // pipe 2 ends at the valve
  EXPECT_NEAR(drop[3], -(75.0 - 104.0), 1e-5);      // reverse flow changes the sign
  OneBased<double> st = Get(17);
  EXPECT_NEAR(st[3], p[4]->OutputPressureStatic(2) - p[3]->OutputPressureStatic(1), 1e-4);
}

TEST_F(Valves, ClosedValveAndClosedPaths) {
  jcts.Junction(1)->SpecialConditionSolver = 1;
  jcts.Junction(2)->SpecialConditionSolver = 3;
  OneBased<double> flow = Get(3), drop = Get(4), fp = Get(18);
  EXPECT_DOUBLE_EQ(flow[1], 0.0);
  EXPECT_EQ(drop[1], NAValue());
  EXPECT_EQ(fp[1], NAValue());
  EXPECT_DOUBLE_EQ(flow[2], 0.0);
  EXPECT_EQ(drop[2], NAValue());
  EXPECT_DOUBLE_EQ(flow[3], -2.0);
  EXPECT_NE(Get(6)[1], NAValue());  // the inlet static pressure is still shown
  jcts.Junction(2)->SpecialConditionSolver = 4;
  flow = Get(3);
  EXPECT_DOUBLE_EQ(flow[2], 3.0);
  EXPECT_DOUBLE_EQ(flow[3], 0.0);
}

TEST_F(Valves, CorrectionFactorsByType) {
  OneBased<double> fp = Get(18), fr = Get(19), re = Get(20);
  EXPECT_DOUBLE_EQ(fp[1], static_cast<double>(0.95f));
  EXPECT_DOUBLE_EQ(fr[1], static_cast<double>(0.9f));
  EXPECT_DOUBLE_EQ(re[1], 2.5e5);
  for (size_t r : {2u, 3u}) {  // a three-way valve has none of them
    EXPECT_EQ(fp[r], NAValue());
    EXPECT_EQ(fr[r], NAValue());
    EXPECT_EQ(re[r], NAValue());
  }
}

TEST_F(Valves, InletStaticMarkersAndUnhandledIds) {
  jcts.Junction(1)->SolutionStatus = 8;
  EXPECT_EQ(Get(6)[1], NAValue());
  jcts.Junction(1)->ModelStatus = 8;
  EXPECT_EQ(Get(6)[1], NoSolutionValue());
  for (int16_t id : {1, 2, 5, 11, 12, 15, 99}) EXPECT_EQ(Get(id)[2], NAValue()) << id;
}

}  // namespace
}  // namespace korvi::testing
