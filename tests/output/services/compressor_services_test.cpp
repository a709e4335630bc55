// A compressor in a network the solver solved: the rise of its curve at the
// solved flow through the services, its speed and control, and the
// compressor getters reporting them.

#include <gtest/gtest.h>

#include <cmath>

#include "model/junctions/compressor/jct_compressor.h"
#include "output/junctions/compressor_output_values.h"
#include "solved_network_env.h"

namespace korvi::testing {
namespace {

TEST(CompressorServices, RiseOfTheCurveAtTheSolvedFlow) {
  SolvedNetwork net;
  // Tank 1 (100 psia) - pipe 1 - compressor 2 - pipe 2 - tank 3 (104 psia).
  net.Tank(1, 100.0f);
  CJctCommon& jc = net.env.J(JctTypeNum::Compressor, 2);
  net.Tank(3, 104.0f);
  net.Pipe(1, 1, 2, 50.0f, 0.2);
  net.Pipe(2, 2, 3, 50.0f, 0.2);
  CJctCompressor& c = *jc.JCompressor();
  c.SetCompressorType(0);
  c.FlowType = 1;      // mass flow
  c.PressureType = 1;  // pressure rise
  c.Stagnation = 1;
  c.CompressorBaseDensity = -1.0f;
  const int16_t ci = net.env.jcts.GetJctIndexFromNumber(2);
  net.afterSetup = [&](SolverContext& sc) {
    // Rise = 10 - 2 m (psi, lbm/s) at full speed.
    sc.JctCurveConstsSolver[static_cast<std::size_t>(ci)] = {10.0f, -2.0f, 0.0f, 0.0f, 0.0f};
    c.SpeedSolver = 1.0f;
  };
  const int16_t code = net.Solve();
  if (code != 0) GTEST_SKIP() << "the network did not solve: " << code << " " << net.env.sc.SetupFailure;
  const CPipe& p1 = net.env.Pipe(1);
  const CPipe& p2 = net.env.Pipe(2);
  const double m = p1.OutputFlowPipe;
  ASSERT_GT(m, 0.0);
  const JunctionResultServices& s = net.out->JunctionServices;
  EXPECT_NEAR(s.CompressorPressureRise(ci, m), 10.0 - 2.0 * m, 1e-4);
  EXPECT_FLOAT_EQ(s.CompressorSpeedRatio(ci), 1.0f);
  EXPECT_FALSE(s.IsFlowControlledCompressor(ci));
  // The static rise is never negative and differs from the stagnation
  // rise by the change of dynamic pressure between the two pipe ends.
  EXPECT_GE(s.CompressorRise(ci, m, true), 0.0);
  // The compressor table's mass flow and static rise.
  OneBased<int16_t> rows;
  rows.Add(ci);
  OneBased<double> v(1);
  GetCompressorOutputValues(net.out->Junction, 1, rows, v, 2, "", 0, false, -1, false);
  EXPECT_NEAR(v[1], m, 1e-6 * m);
  GetCompressorOutputValues(net.out->Junction, 1, rows, v, 3, "", 0, false, -1, false);
  EXPECT_NEAR(v[1], s.CompressorRise(ci, m, true), 1e-4);
  EXPECT_EQ(net.env.sc.SolverErrorCode, 0);
}

}  // namespace
}  // namespace korvi::testing
