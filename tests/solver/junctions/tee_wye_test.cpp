// Tee and wye losses: the flow patterns and the loss factor of each pipe by
// the four tee types, against hand values from the handbook tables.
#include <gtest/gtest.h>

#include <cmath>

#include "junction_test_env.h"
#include "model/junctions/fittings/jct_tee_wye.h"
#include "solver/junctions/tee_wye_loss.h"

namespace korvi::testing {
namespace {

namespace T = JctTypeNum;

TEST(TeeFlowPattern, SignsSelectTheSixPatterns) {
  EXPECT_EQ(TeeFlowPattern(1, -1, -1), 1);
  EXPECT_EQ(TeeFlowPattern(1, 0, -1), 1);
  EXPECT_EQ(TeeFlowPattern(0, -1, 1), 2);
  EXPECT_EQ(TeeFlowPattern(-1, 1, -1), 3);
  EXPECT_EQ(TeeFlowPattern(-1, 0, 1), 4);
  EXPECT_EQ(TeeFlowPattern(-1, -1, 1), 5);
  EXPECT_EQ(TeeFlowPattern(1, 1, -1), 6);
  EXPECT_EQ(TeeFlowPattern(1, 1, 1), 0);
  EXPECT_EQ(TeeFlowPattern(0, 0, 1), 0);
}

//! Tank 1 - a - tee 2 - b - tank 3, and c from the tee to tank 4; equal
//! pipes, so every area ratio is 1 and velocities follow the flows.
struct TeeNet : JunctionNet {
  TeeNet(int16_t tyType, int16_t lossType) {
    J(T::Tank, 1), J(T::TeeWye, 2), J(T::Tank, 3), J(T::Tank, 4);
    P(1, 1, 2), P(2, 2, 3), P(3, 2, 4);
    Prepare(0.5);
    CJctTeeWye& t = *Jct(2).JTeeWye();
    t.TYType = tyType;
    t.Angle = 90;
    t.SetLossType(lossType);
  }
  //! Flows into the junction through a, b and c (negative: out of it).
  void Flows(double fa, double fb, double fc) {
    State(1, 100.0, 540.0, fa, 0.01 * std::fabs(fa));
    State(2, 100.0, 540.0, -fb, 0.01 * std::fabs(fb));
    State(3, 100.0, 540.0, -fc, 0.01 * std::fabs(fc));
  }
  std::array<float, 3> K() {
    const int16_t j = JIdx(2);
    return {CalcTeeWyeLossFactor(env, j, PIdx(1), 0), CalcTeeWyeLossFactor(env, j, PIdx(2), 0),
            CalcTeeWyeLossFactor(env, j, PIdx(3), 0)};
  }
};

struct TeeCase {
  const char* name;
  int16_t type, lossType;
  std::array<double, 3> flows;     // into the junction through a, b, c
  std::array<double, 3> expected;  // K of a, b, c
};

TEST(TeeWyeLoss, FlowPatternsByTeeType) {
  // x = 0.25 of the common flow 2 lbm/s in the branch; alpha 90 degrees.
  const std::vector<TeeCase> cases = {
      {"sharp, 1: a into b and c", 0, 1, {2.0, -1.5, -0.5}, {0.0, -0.0625 * 16.0 / 9.0, 0.903125 * 16.0}},
      {"sharp, 3: b into a and c", 0, 1, {-1.5, 2.0, -0.5}, {-0.0625 * 16.0 / 9.0, 0.0, 0.903125 * 16.0}},
      {"sharp, 2 detailed: a and c into b", 0, 1, {1.5, -2.0, 0.5}, {0.325 * 16.0 / 9.0, 0.0, -0.0421875 * 16.0}},
      {"sharp, 4 detailed: b and c into a", 0, 1, {-2.0, 1.5, 0.5}, {0.0, 0.325 * 16.0 / 9.0, -0.0421875 * 16.0}},
      {"sharp, 2 post-loss", 0, 0, {1.5, -2.0, 0.5}, {0.0, 0.25 * -0.675 + 0.75 * 0.325 * 16.0 / 9.0, 0.0}},
      {"sharp, 5: c into a and b", 0, 1, {-0.5, -1.5, 2.0}, {0.75 * 16.0, 1.15 * 16.0 / 9.0, 0.0}},
      {"sharp, 6 post-loss: a and b into c", 0, 0, {0.5, 1.5, -2.0}, {0.0, 0.0, 1.2}},
      {"sharp, all entering: no pattern", 0, 1, {1.0, 1.0, 1.0}, {0.0, 0.0, 0.0}},
      {"simple model has no loss", 0, 2, {2.0, -1.5, -0.5}, {0.0, 0.0, 0.0}},
      {"rounded, 1: branch from the 90 degree table", 1, 1, {2.0, -1.5, -0.5}, {0.0, -0.0625 * 16.0 / 9.0, 0.79 * 16.0}},
      {"rounded, 6 post-loss", 1, 0, {0.5, 1.5, -2.0}, {0.0, 0.0, 0.85}},
      {"area change, 1", 2, 1, {2.0, -1.5, -0.5}, {0.0, 0.57 * 16.0 / 9.0, 1.0 * 16.0}},
      {"wye, 5: c into a and b", 3, 1, {-0.5, -1.5, 2.0},
       {(0.0625 * 0.64 + 1.0 - 0.5 * std::cos(0.78539816)) * 16.0,
        (0.5625 * 0.64 + 1.0 - 1.5 * std::cos(0.78539816)) * 16.0 / 9.0, 0.0}},
      {"wye, 6 post-loss", 3, 0, {0.5, 1.5, -2.0}, {0.0, 0.0, -0.36484375 * 0.25 + 1.43515625 * 0.75}},
      {"wye, flow between a and b", 3, 1, {2.0, -2.0, 0.0}, {0.0, 0.0, 0.0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TeeNet net(c.type, c.lossType);
    net.Flows(c.flows[0], c.flows[1], c.flows[2]);
    const auto k = net.K();
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(k[i], c.expected[i], 2e-3 * std::max(1.0, std::fabs(c.expected[i]))) << "pipe " << "abc"[i];
  }
}

TEST(TeeWyeLoss, NegativeFactorOfAPartlyIdleTeeBecomesZero) {
  TeeNet net(0, 1);
  // Pattern 1 with b idle: the run's negative factor would apply to an idle
  // pipe; the branch keeps its factor.
  net.Flows(2.0, 0.0, -2.0);
  const auto k = net.K();
  EXPECT_EQ(k[1], 0.0f);
  EXPECT_GE(k[2], 0.0f);
}

}  // namespace
}  // namespace korvi::testing
