// The leg march: pipes in flow order, junction losses, chokes, and the
// upstream pressure iteration of a leg.

#include <gtest/gtest.h>

#include "pipe_flow_test_env.h"
#include "solver/pipeflow/leg_march.h"

namespace korvi::testing {
namespace {

using namespace pipeflow;

class ConstantLoss final : public LegJunctionModel {
 public:
  float loss = 0.0f;
  int calls = 0;
  float JunctionLoss(int16_t position, const SolverPipe&, double, const PipeEndState&) override {
    ++calls;
    return position == 0 ? 0.0f : loss;  // no loss at the upstream end junction
  }
};

struct LegRig : PipeFlowRig {
  explicit LegRig(int16_t method) : PipeFlowRig(1.4, method) { solver->DimensionSections(3, 400); }
};

PipeEndState Upstream(double p0) {
  PipeEndState s;
  s.P0 = p0;
  s.T0 = 530.0;
  s.Z = 1.0;
  s.Gamma = 1.4;
  s.H0 = kAirR * 3.5 * 530.0;
  return s;
}

TEST(LegMarch, TwoPipesInSeriesMatchOnePipeOfTheirLength) {
  for (int16_t method : {6, 5}) {
    LegRig rig(method);
    SolverPipe a = ExplicitPipe(1.5), b = ExplicitPipe(1.5), whole = ExplicitPipe(3.0);
    a.Index = 1;
    b.Index = 2;
    whole.Index = 3;
    a.NumCompSectionsMin = b.NumCompSectionsMin = 100;
    whole.NumCompSectionsMin = 200;
    const std::vector<LegPipe> two{{&a, 1}, {&b, 1}};
    const std::vector<LegPipe> one{{&whole, 1}};
    ConstantLoss none;
    OneBased<PipeEnds> ends;
    const LegMarchResult r2 = MarchLeg(*rig.solver, two, 20.0, Upstream(100.0), 0.99f, none, ends);
    const LegMarchResult r1 = MarchLeg(*rig.solver, one, 20.0, Upstream(100.0), 0.99f, none, ends);
    ASSERT_EQ(rig.error, 0);
    EXPECT_FALSE(r2.Choked);
    EXPECT_NEAR(r2.PressureOut / r1.PressureOut, 1.0, 1e-3) << method;
    EXPECT_LT(r2.PressureOut, 100.0);
  }
}

TEST(LegMarch, NegativeFlowMarchesFromTheLastJunctionIntoEnd2) {
  LegRig rig(6);
  SolverPipe a = ExplicitPipe(1.0), b = ExplicitPipe(2.0);
  a.Index = 1;
  b.Index = 2;
  const std::vector<LegPipe> leg{{&a, 1}, {&b, -1}};  // pipe b drawn against the leg
  ConstantLoss none;
  OneBased<PipeEnds> ends;
  const LegMarchResult r = MarchLeg(*rig.solver, leg, -15.0, Upstream(100.0), 0.99f, none, ends);
  ASSERT_EQ(rig.error, 0);
  // Flow from the last junction: pipe b enters at its end 1 (drawn against
  // the leg, flowing with its drawing), pipe a at its end 2.
  EXPECT_DOUBLE_EQ(ends[2].End[1].P0, 100.0);
  EXPECT_GT(ends[2].End[1].P0, ends[2].End[2].P0);
  EXPECT_DOUBLE_EQ(ends[1].End[2].P0, ends[2].End[2].P0);
  EXPECT_DOUBLE_EQ(r.PressureOut, ends[1].End[1].P0);
}

TEST(LegMarch, JunctionLossesLowerTheArrivingPressureAndGainsAreRecorded) {
  LegRig rig(6);
  SolverPipe a = ExplicitPipe(1.0), b = ExplicitPipe(1.0);
  a.Index = 1;
  b.Index = 2;
  const std::vector<LegPipe> leg{{&a, 1}, {&b, 1}};
  ConstantLoss none, loss, gain;
  loss.loss = 2.0f;
  gain.loss = -1.0f;
  OneBased<PipeEnds> ends;
  const double p0 = MarchLeg(*rig.solver, leg, 10.0, Upstream(100.0), 0.99f, none, ends).PressureOut;
  const LegMarchResult withLoss = MarchLeg(*rig.solver, leg, 10.0, Upstream(100.0), 0.99f, loss, ends);
  EXPECT_LT(withLoss.PressureOut, p0 - 2.0);  // interior and end junction
  const LegMarchResult withGain = MarchLeg(*rig.solver, leg, 10.0, Upstream(100.0), 0.99f, gain, ends);
  EXPECT_GT(withGain.PressureOut, p0);
  // The interior gain counts signed, the end junction's by its magnitude.
  EXPECT_FLOAT_EQ(static_cast<float>(withGain.AddedPressure), 0.0f);
}

TEST(LegMarch, ChokeInsideAPipeFillsTheLaterPipes) {
  LegRig rig(6);
  SolverPipe a = ExplicitPipe(3.0), b = ExplicitPipe(1.0);
  a.Index = 1;
  b.Index = 2;
  const std::vector<LegPipe> leg{{&a, 1}, {&b, 1}};
  ConstantLoss none;
  OneBased<PipeEnds> ends;
  // Far above the choked flow of the first pipe at 100 psia.
  const LegMarchResult r = MarchLeg(*rig.solver, leg, 60.0, Upstream(100.0), 0.99f, none, ends);
  EXPECT_TRUE(r.Choked);
  EXPECT_EQ(r.StopPosition, 1);
  EXPECT_GE(ends[1].End[2].Mach, 0.99);
  EXPECT_FLOAT_EQ(static_cast<float>(ends[2].End[1].Mach), 0.99f);
  EXPECT_EQ(ends[2].End[2].P0, r.PressureOut);
  EXPECT_EQ(ends[2].End[1].Ps, ends[1].End[2].Ps);
}

TEST(LegMarch, InletPressureIterationHitsTheDownstreamPressureOrReportsTheChoke) {
  LegRig rig(6);
  SolverPipe a = ExplicitPipe(3.0);
  a.Index = 1;
  const std::vector<LegPipe> leg{{&a, 1}};
  ConstantLoss none;
  OneBased<PipeEnds> ends;
  bool choked = true;
  const double pu = IterateLegInletPressure(*rig.solver, leg, 10.0, Upstream(50.0), 60.0, none, ends, choked);
  EXPECT_FALSE(choked);
  const LegMarchResult r = MarchLeg(*rig.solver, leg, 10.0, Upstream(pu), 0.99f, none, ends);
  EXPECT_NEAR(r.PressureOut / 60.0, 1.0, 1e-6);
  // A downstream pressure far below what the flow can reach: the leg chokes,
  // and the upstream pressure is the lowest that passes the flow.
  const double pc = IterateLegInletPressure(*rig.solver, leg, 10.0, Upstream(50.0), 1.0, none, ends, choked);
  EXPECT_TRUE(choked);
  PipeEndState in = Upstream(pc);
  double mach = 0.0;
  ASSERT_TRUE(SolveMachFromFlowParameter(CalcFlowParameter(pc * 1.0001, 530.0, 10.0, a.Area), 1.0, 1.4, kAirR, mach));
  EXPECT_NEAR(FannoFrictionParameter(mach, 1.4) / 3.0, 1.0, 2e-3);
  (void)in;
}

}  // namespace
}  // namespace korvi::testing

#include "model/pipes/pipe.h"

namespace korvi::testing {
namespace {

TEST(LegMarch, SolvedEndsAreWrittenIntoThePipeResults) {
  LegRig rig(6);
  SolverPipe a = ExplicitPipe(1.0);
  const std::vector<LegPipe> leg{{&a, 1}};
  LegJunctionModel lossless;
  OneBased<PipeEnds> ends;
  MarchLeg(*rig.solver, leg, 10.0, Upstream(100.0), 0.99f, lossless, ends);
  CPipe pipe;
  for (int16_t e : {1, 2}) WritePipeEndResults(pipe, e, ends[1].End[e], kAirR, rig.fluid);
  EXPECT_EQ(pipe.OutputPressureStag(1), 100.0);
  EXPECT_DOUBLE_EQ(pipe.OutputMachNumber(2), ends[1].End[2].Mach);
  EXPECT_NEAR(pipe.OutputRhoStatic(2), ends[1].End[2].Ps / (kDensityFactor * kAirR * ends[1].End[2].Ts), 1e-12);
  EXPECT_NEAR(pipe.OutputASonic(1), std::sqrt(1.4 * kAirR * ends[1].End[1].Ts * kSonicFactor), 0.05);
}

}  // namespace
}  // namespace korvi::testing
