// The junction inlet and outlet state and the pressure drops formed from the
// pipe end states: tanks, valves, a two-pipe junction whose lower-numbered
// pipe leaves it, status without a solution, and the per-type markers.

#include <gtest/gtest.h>

#include "model/junctions/jct_catalogue.h"
#include "output/junctions/junction_state.h"
#include "output/junctions/junction_output_env.h"

namespace korvi::testing {
namespace {

double SeeLossesValue() { return UndefinedValue(UndefinedKind::SeeLosses); }

struct JunctionState : ::testing::Test, JunctionOutputEnv {
  CPipe* p1 = nullptr;
  CPipe* p2 = nullptr;
  CPipe* p3 = nullptr;
  JunctionState() {
    p1 = &AddSolvedPipe(1, 100.0f, 0.5f);
    p2 = &AddSolvedPipe(2, 100.0f, 0.5f);
    p3 = &AddSolvedPipe(3, 100.0f, 0.5f);
    SetEnds(*p1, 3.0, {120, 110}, {530, 529}, {0.1, 0.2}, 1.4, 0.068559, {127, 126});
    SetEnds(*p2, 3.0, {100, 80}, {529, 528}, {0.3, 0.5}, 1.4, 0.068559, {125, 124});
    SetEnds(*p3, 3.0, {90, 85}, {520, 519}, {0.1, 0.1}, 1.4, 0.068559, {120, 119});
  }
  double Ps(const CPipe& p, int16_t end) const {
    return services.StaticPressureFromStagnation(0, p.OutputPressureStag(end), p.OutputMachNumber(end), 1.4, 0, 0, 0);
  }
};

TEST_F(JunctionState, TankWithOnePipeLeavingIt) {
  CJctCommon& tank = AddJct(JctTypeNum::Tank, 1);
  tank.OutputPressureStag = 125.0;
  Connect(tank, 1, *p1, 1, false);
  SetInletLoss(1, 5.0f);
  EXPECT_FLOAT_EQ(GetJunctionStagnationPressureDrop(jctx, 1), 5.0f);
  EXPECT_DOUBLE_EQ(GetJunctionPressure(jctx, 1, JunctionPressureKind::StagnationInlet), 125.0);
  EXPECT_DOUBLE_EQ(GetJunctionPressure(jctx, 1, JunctionPressureKind::StagnationOutlet), 120.0);
  // The dynamic pressure of a tank is 0: static equals stagnation.
  EXPECT_DOUBLE_EQ(GetJunctionPressure(jctx, 1, JunctionPressureKind::StaticOutlet), 120.0);
  EXPECT_NEAR(GetJunctionStaticPressureLoss(jctx, 1), 125.0 - Ps(*p1, 1), 1e-3);
}

TEST_F(JunctionState, TankWithSeveralPipes) {
  CJctCommon& tank = AddJct(JctTypeNum::Tank, 1);
  tank.OutputPressureStag = 100.0;
  Connect(tank, 1, *p1, 1, false);
  Connect(tank, 1, *p2, 2, false);
  Connect(tank, 1, *p3, 3, true);
  EXPECT_FLOAT_EQ(GetJunctionStagnationPressureDrop(jctx, 1), 0.0f);
  EXPECT_FLOAT_EQ(GetJunctionStaticPressureLoss(jctx, 1), 0.0f);
  EXPECT_DOUBLE_EQ(GetJunctionPressure(jctx, 1, JunctionPressureKind::StagnationInlet), 100.0);
  EXPECT_DOUBLE_EQ(GetJunctionPressure(jctx, 1, JunctionPressureKind::StaticInlet), NAValue());
  EXPECT_DOUBLE_EQ(GetJunctionPressure(jctx, 1, JunctionPressureKind::StaticOutlet), NAValue());
  SetOutletLoss(3, 2.0f);
  EXPECT_DOUBLE_EQ(GetJunctionStagnationPressureDrop(jctx, 1), static_cast<float>(SeeLossesValue()));
  EXPECT_DOUBLE_EQ(GetJunctionStaticPressureLoss(jctx, 1), static_cast<float>(NAValue()));
}

TEST_F(JunctionState, InlineValveEitherSlotOrder) {
  // Pipe 1 enters and pipe 2 leaves: the ordinary orientation.
  CJctCommon& v = AddJct(JctTypeNum::Valve, 1);
  v.OutputPressureStag = 105.0;
  Connect(v, 1, *p1, 1, true);
  Connect(v, 1, *p2, 2, false);
  EXPECT_FLOAT_EQ(GetJunctionStagnationPressureDrop(jctx, 1), 110.0f - 100.0f);
  EXPECT_DOUBLE_EQ(GetJunctionPressure(jctx, 1, JunctionPressureKind::StagnationInlet), 110.0);
  EXPECT_DOUBLE_EQ(GetJunctionPressure(jctx, 1, JunctionPressureKind::StagnationOutlet), 100.0);
  EXPECT_NEAR(GetJunctionStaticPressureLoss(jctx, 1), Ps(*p1, 2) - Ps(*p2, 1), 1e-3);
  EXPECT_DOUBLE_EQ(GetJunctionTemperature(jctx, 1, "inlet", false), 529.0);
  EXPECT_DOUBLE_EQ(GetJunctionEnthalpy(jctx, 1, "Outlet", false), 125.0);
}

TEST_F(JunctionState, LowerNumberedPipeLeavingReadsBothPipesAtTheJunction) {
  // Pipe 1 leaves the valve (its end 1 is there), pipe 2 enters it (end 2).
  CJctCommon& v = AddJct(JctTypeNum::Valve, 1);
  v.OutputPressureStag = 105.0;
  Connect(v, 1, *p1, 1, false);
  Connect(v, 1, *p2, 2, true);
  // Inlet: the entering pipe 2 at its end 2; outlet: pipe 1 at its end 1.
  EXPECT_DOUBLE_EQ(GetJunctionPressure(jctx, 1, JunctionPressureKind::StagnationInlet), 80.0);
  EXPECT_DOUBLE_EQ(GetJunctionPressure(jctx, 1, JunctionPressureKind::StagnationOutlet), 120.0);
  EXPECT_FLOAT_EQ(GetJunctionStagnationPressureDrop(jctx, 1), 80.0f - 120.0f);
  EXPECT_NEAR(GetJunctionStaticPressureLoss(jctx, 1), Ps(*p2, 2) - Ps(*p1, 1), 1e-3);
  EXPECT_DOUBLE_EQ(GetJunctionTemperature(jctx, 1, "Inlet", false), 528.0);
  EXPECT_DOUBLE_EQ(GetJunctionTemperature(jctx, 1, "Outlet", false), 530.0);
  EXPECT_DOUBLE_EQ(GetJunctionEnthalpy(jctx, 1, "Inlet", false), 124.0);
  // The static inlet subtracts the entering pipe's own dynamic pressure.
  EXPECT_NEAR(GetJunctionPressure(jctx, 1, JunctionPressureKind::StaticInlet), Ps(*p2, 2), 1e-9);
}

TEST_F(JunctionState, SideWithoutSolution) {
  CJctCommon& v = AddJct(JctTypeNum::Valve, 1);
  Connect(v, 1, *p1, 1, true);
  Connect(v, 1, *p2, 2, false);
  v.SolutionStatus = 9;  // no solution on the outlet side
  EXPECT_DOUBLE_EQ(GetJunctionPressure(jctx, 1, JunctionPressureKind::StagnationInlet), 110.0);
  EXPECT_DOUBLE_EQ(GetJunctionPressure(jctx, 1, JunctionPressureKind::StaticOutlet), NoSolutionValue());
  EXPECT_DOUBLE_EQ(GetJunctionPressure(jctx, 1, JunctionPressureKind::StagnationOutlet), NoSolutionValue());
  EXPECT_DOUBLE_EQ(GetJunctionTemperature(jctx, 1, "Inlet", true), 529.0 / (1.0 + 0.2 * 0.04));
  EXPECT_DOUBLE_EQ(GetJunctionTemperature(jctx, 1, "Outlet", true), NoSolutionValue());
  EXPECT_DOUBLE_EQ(GetJunctionEnthalpy(jctx, 1, "Outlet", false), NoSolutionValue());
  v.SolutionStatus = 8;
  EXPECT_FLOAT_EQ(GetJunctionStagnationPressureDrop(jctx, 1), static_cast<float>(NoSolutionValue()));
}

TEST_F(JunctionState, PipeWithoutFlowHasNoDynamicPressure) {
  CJctCommon& v = AddJct(JctTypeNum::Valve, 1);
  Connect(v, 1, *p1, 1, true);
  Connect(v, 1, *p2, 2, false);
  p1->OutputFlowPipe = 0.0;
  EXPECT_DOUBLE_EQ(GetJunctionPressure(jctx, 1, JunctionPressureKind::StaticInlet), 110.0);
}

TEST_F(JunctionState, FourPipeBranchWithoutFlow) {
  CJctCommon& b = AddJct(JctTypeNum::Branch, 1);
  b.OutputPressureStag = 95.0;
  CPipe& p4 = AddSolvedPipe(4, 100.0f, 0.5f);
  SetEnds(p4, 0.0, {95, 95}, {520, 520}, {0, 0}, 1.4, 0.068559, {120, 120});
  for (CPipe* p : {p1, p2, p3}) p->OutputFlowPipe = 0.0;
  Connect(b, 1, *p1, 1, true);
  Connect(b, 1, *p2, 2, false);
  Connect(b, 1, *p3, 3, false);
  Connect(b, 1, p4, 4, true);
  EXPECT_DOUBLE_EQ(GetJunctionPressure(jctx, 1, JunctionPressureKind::StaticInlet), 95.0);
  EXPECT_DOUBLE_EQ(GetJunctionPressure(jctx, 1, JunctionPressureKind::StaticOutlet), 95.0);
  EXPECT_DOUBLE_EQ(GetJunctionStagnationEnthalpyChange(jctx, 1), NAValue());
}

TEST_F(JunctionState, TeeAndThreeWayValveMarkers) {
  CJctCommon& tee = AddJct(JctTypeNum::TeeWye, 1);
  Connect(tee, 1, *p1, 1, true);
  Connect(tee, 1, *p2, 2, false);
  Connect(tee, 1, *p3, 3, false);
  SetInletLoss(2, 1.0f);
  // The default loss model (2) has no single drop.
  EXPECT_FLOAT_EQ(GetJunctionStagnationPressureDrop(jctx, 1), 0.0f);
  EXPECT_FLOAT_EQ(GetJunctionLossFactor(jctx, 1), static_cast<float>(SeeLossesValue()));
  float flow = -1e30f;
  EXPECT_FLOAT_EQ(GetJunctionSonicFlowArea(jctx, 1, flow), static_cast<float>(NAValue()));
  EXPECT_FLOAT_EQ(flow, 3.0f);  // the reference pipe's flow is written back

  CJctCommon& tw = AddJct(JctTypeNum::ThreeWayValve, 2);
  (void)tw;
  EXPECT_FLOAT_EQ(GetJunctionStagnationPressureDrop(jctx, 2), 0.0f);
  EXPECT_FLOAT_EQ(GetJunctionLossFactor(jctx, 2), static_cast<float>(SeeLossesValue()));
}

TEST_F(JunctionState, ClosedCompressorAndInletRise) {
  CJctCommon& c = AddJct(JctTypeNum::Compressor, 1);
  c.OutputPressureStag = 100.0;
  Connect(c, 1, *p1, 1, true);
  Connect(c, 1, *p2, 2, false);
  jservices.rise[1] = 30.0;
  EXPECT_DOUBLE_EQ(GetJunctionPressure(jctx, 1, JunctionPressureKind::StagnationInlet), 100.0);
  EXPECT_DOUBLE_EQ(GetJunctionPressure(jctx, 1, JunctionPressureKind::StagnationOutlet), 130.0);
  c.SpecialConditionSolver = 1;
  SetInletLoss(2, 4.0f);
  EXPECT_DOUBLE_EQ(GetJunctionPressure(jctx, 1, JunctionPressureKind::StagnationOutlet), 96.0);
  EXPECT_FLOAT_EQ(GetJunctionStagnationPressureDrop(jctx, 1), static_cast<float>(NAValue()));
}

TEST_F(JunctionState, StagnationEnthalpyChangeOfCompressorAndValve) {
  CJctCommon& c = AddJct(JctTypeNum::Compressor, 1);
  CJctCommon& v = AddJct(JctTypeNum::Valve, 2);
  c.OutputEnthalpyStag = 140.0;
  v.OutputEnthalpyStag = 124.0;
  Connect(c, 1, *p1, 1, true);
  Connect(c, 1, *p2, 2, false);
  Connect(v, 2, *p2, 2, true);
  Connect(v, 2, *p3, 3, false);
  CalcUpstreamJunctionEnthalpyChanges(jctx);
  EXPECT_NEAR(GetJunctionStagnationEnthalpyChange(jctx, 1), 140.0 - 125.0, 1e-5);
  EXPECT_DOUBLE_EQ(GetJunctionStagnationEnthalpyChange(jctx, 2), 0.0);
}

TEST_F(JunctionState, InlineExitReliefValve) {
  CJctCommon& r = AddJct(JctTypeNum::ReliefValve, 1);
  r.OutputPressureStag = 100.0;
  Connect(r, 1, *p1, 1, true);
  struct Relief : FakeServices {
    int16_t ReliefValveType(int16_t) const override { return 3; }
  };
  Relief relief;
  relief.pipes = &pipes;
  relief.densities = &densities;
  ctx.Services = &relief;
  EXPECT_DOUBLE_EQ(GetJunctionPressure(jctx, 1, JunctionPressureKind::StaticInlet), NAValue());
  EXPECT_NEAR(GetJunctionPressure(jctx, 1, JunctionPressureKind::StaticOutlet), 14.7, 1e-6);
  EXPECT_FLOAT_EQ(GetJunctionStagnationPressureDrop(jctx, 1), 100.0f - 14.7f);
}

}  // namespace
}  // namespace korvi::testing
