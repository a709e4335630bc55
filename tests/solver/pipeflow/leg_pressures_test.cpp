// Leg end pressures on a drawn network: the march of a run's leg agrees with
// the march of its pipe chain, the single march sets the downstream pressure
// and the resistance, the choked-leg iteration finds the upstream pressure
// that reaches the downstream one or reports the choke, the choke marks of a
// leg's pipes, and a leg flow from its end pressures.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "fluids/fluid.h"
#include "model/junctions/boundary/jct_pressure_known.h"
#include "model/junctions/boundary/jct_tank.h"
#include "pipe_flow_test_env.h"
#include "solver/network/network_test_env.h"
#include "solver/network/setup_model.h"
#include "solver/network/solver_fluids.h"
#include "solver/network/solver_input.h"
#include "solver/network/solver_reset.h"
#include "common/support/sentinels.h"
#include "solver/pipeflow/gas_dynamics.h"
#include "solver/pipeflow/steam_property_source.h"
#include "solver/pipeflow/leg_pressures.h"

namespace korvi::testing {
namespace {

namespace T = JctTypeNum;
using namespace pipeflow;

std::unique_ptr<CFluid> Air() {
  auto f = std::make_unique<CFluid>();
  f->FluidType = fluid_type::Library;
  f->Fluidname = "Air";
  f->MolecularWeight = 28.97f;
  f->TemperatureUnits = "deg. R";
  f->SpecificHeatUnits = "Btu/lbm-R";
  f->SetSpecificHeatConstant(0, 0.24f);
  f->ThermalConductivityUnits = "Btu/hr-ft-R";
  f->SetThermalConductivityConstant(0, 0.015f);
  return f;
}

constexpr double kR = 1.9858532979618 / 28.97;

//! Tank 1 - pipe 1 - branch 3 - pipe 2 [- branch 4 - pipe 3] - tank 2, pipes
//! of 0.1 ft and friction factor 0.02, air of constant Cp, one leg.
class LegPressuresTest : public ::testing::Test {
 protected:
  NetEnv env;
  SolverFluidSource fluids;
  std::unique_ptr<CFluid> air = Air();
  int16_t error = 0;
  std::vector<ClampedPipeEnd> clamped;
  FluidPropertySettings gas = IdealGas(0.24 / (0.24 - kR), kR);
  std::unique_ptr<FluidPropertyEvaluator> fluid;
  std::unique_ptr<PipeFlowSolver> flow;
  OneBased<SolverPipe> spipes;
  LegJunctionModel lossless;
  std::unique_ptr<LegPressureSolver> legs;

  void Build(int pipeCount, int16_t method = 5, bool staticInlet = false) {
    fluids.fluids = {air.get()};
    env.sc.Fluids = &fluids;
    if (staticInlet) {
      CJctPressureKnown& pk = *env.J(T::PressureKnown, 1).JPresKnown();
      pk.Stagnation = 1;
      pk.Pressure = 100.0f;
      pk.PressureUnits = "psia";
      pk.Temperature = 60.0f;
      pk.TemperatureUnits = "deg. F";
      pk.Fluidname = "Air";
    }
    for (int16_t n : {1, 2}) {
      if (staticInlet && n == 1) continue;
      CJctTank& t = *env.J(T::Tank, n).JTank();
      t.SurfacePressure = 100.0f;
      t.SurfacePressureUnits = "psia";
      t.Temperature = 60.0f;
      t.TemperatureUnits = "deg. F";
      t.Fluidname = "Air";
    }
    env.J(T::Branch, 3);
    if (pipeCount == 3) env.J(T::Branch, 4);
    env.P(1, 1, 3);
    env.P(2, 3, pipeCount == 3 ? 4 : 2);
    if (pipeCount == 3) env.P(3, 4, 2);
    for (int16_t i = 1; i <= env.pipes.PipeCount(); ++i) {
      env.pipes.Pipe(i)->IDFeetSet(0.1, 0);
      env.pipes.Pipe(i)->IDFeetSet(0.1, 1);
    }
    env.sc.SolutionControl.Method = method;
    ClearSolverArrays(env.sc);
    ResetJunctionAndPipeStatus(env.sc, true);
    UpdateGravityConstant(env.sc);
    SetupAllInitialSolverData(env.sc, 1, true);
    SetupModel(env.sc, true, false, true);
    ASSERT_EQ(env.sc.SolverErrorCode, 0) << env.sc.SetupFailure;
    ASSERT_EQ(env.sc.LegCount(), 1);
    // The mid junctions start at the tank state.
    for (int16_t j = 1; j <= env.jcts.JunctionCount(); ++j) {
      CJctCommon& jc = *env.jcts.Junction(j);
      if (jc.JctType == T::PressureKnown) continue;
      jc.OutputPressureStag = 100.0;
      jc.OutputTemperatureStag = 519.67;
      jc.OutputEnthalpyStag = 0.24 * 519.67;
    }
    fluid = std::make_unique<FluidPropertyEvaluator>(gas, FluidPropertyLimits{}, env.sc.SolverErrorCode, 50);
    PipeFlowSettings settings;
    settings.Method = method;
    settings.Gravity = 0.0f;
    flow = std::make_unique<PipeFlowSolver>(*fluid, FrictionSettings{}, settings, clamped);
    flow->DimensionSections(env.pipes.PipeCount(), 400);
    BuildSolverPipes(env.sc, spipes);
    for (int16_t i = 1; i <= static_cast<int16_t>(spipes.Count()); ++i) {
      spipes[i].FrictionModel = 4;
      spipes[i].ExplicitFriction = 0.02f;
      spipes[i].NumCompSectionsMin = 50;
    }
    legs = std::make_unique<LegPressureSolver>(env.sc, *flow, spipes, lossless);
  }
  CLegObject& Leg() { return env.sc.Legs[1]; }
  //! The downstream stagnation pressure of the pipe chain marched on its own.
  double ChainMarch(double flowLbm) {
    std::vector<LegPipe> chain;
    for (int16_t k = 1; k <= Leg().NumPipes(); ++k) {
      chain.push_back({&spipes[Leg().PipeIndex(k)], static_cast<int16_t>(Leg().PipeIndexSigned(k) < 0 ? -1 : 1)});
    }
    PipeEndState up;
    up.P0 = 100.0;
    up.T0 = 519.67;
    up.H0 = 0.24 * 519.67;
    OneBased<PipeEnds> ends;
    return MarchLeg(*flow, chain, flowLbm, up, 0.99f, lossless, ends).PressureOut;
  }
};

TEST_F(LegPressuresTest, SingleMarchSetsDownstreamPressureAndResistance) {
  Build(2);
  Leg().LegType = LegTypeNum::DepInDir;
  Leg().FlowLeg = 1.0;
  const int16_t down = Leg().LastJctIndex();
  legs->CalcLegEndPressures(1, 0, down);
  ASSERT_EQ(env.sc.SolverErrorCode, 0);
  const double pd = env.jcts.Junction(down)->OutputPressureStag;
  EXPECT_LT(pd, 100.0);
  EXPECT_GT(pd, 50.0);
  EXPECT_NEAR(pd, ChainMarch(1.0), 1e-4 * pd);
  EXPECT_EQ(Leg().ChokeStatus, LegChoke::NotChoked);
  EXPECT_NEAR(Leg().RLeg, (Leg().dPAddLeg() + 100.0 - pd) / 1.0, 1e-9);
  // Both ends of every pipe are written, the pipes in flow order.
  const CPipe& p1 = *env.pipes.Pipe(Leg().PipeIndex(1));
  const CPipe& p2 = *env.pipes.Pipe(Leg().PipeIndex(2));
  EXPECT_GT(p1.OutputMachNumber(2), p1.OutputMachNumber(1));
  EXPECT_NEAR(p1.OutputPressureStag(2), p2.OutputPressureStag(1), 1e-9);
  EXPECT_NEAR(p2.OutputPressureStag(2), pd, 1e-9);
  EXPECT_GT(p1.OutputRhoStatic(1), 0.0);
  // The mid junction takes the arriving state.
  EXPECT_NEAR(env.Jct(3).OutputPressureStag, p1.OutputPressureStag(2), 1e-9);
}

TEST_F(LegPressuresTest, ReversedFlowMarchesFromTheLastJunction) {
  Build(2);
  Leg().LegType = LegTypeNum::DepInDir;
  Leg().FlowLeg = -1.0;
  const int16_t down = Leg().FirstJctIndex();
  legs->CalcLegEndPressures(1, 0, down);
  ASSERT_EQ(env.sc.SolverErrorCode, 0);
  const double pd = env.jcts.Junction(down)->OutputPressureStag;
  EXPECT_NEAR(pd, ChainMarch(-1.0), 1e-4 * pd);
  const CPipe& first = *env.pipes.Pipe(Leg().PipeIndex(1));
  // The leg's first pipe is the last one reached: its flow outlet is end 1.
  EXPECT_NEAR(first.OutputPressureStag(1), pd, 1e-9);
}

TEST_F(LegPressuresTest, IteratedMarchReachesTheDownstreamPressure) {
  Build(3);
  Leg().LegType = LegTypeNum::DepInDir;
  Leg().FlowLeg = 0.8;
  const int16_t u = Leg().FirstJctIndex();
  const int16_t d = Leg().LastJctIndex();
  env.jcts.Junction(d)->OutputPressureStag = 60.0;
  legs->CalcLegEndPressures(1, 0, u);
  ASSERT_EQ(env.sc.SolverErrorCode, 0);
  EXPECT_EQ(Leg().ChokeStatus, LegChoke::NotChoked);
  const double pu = env.jcts.Junction(u)->OutputPressureStag;
  EXPECT_GT(pu, 60.0);
  EXPECT_NEAR(Leg().RLeg, (Leg().dPAddLeg() + pu - 60.0) / 0.64, 1e-9);
  // Marching at that upstream pressure arrives at the target.
  double p = 0.0;
  bool choked = true;
  int16_t start = 0;
  legs->MarchLeg(1, 0.8, p, choked, start, 0.99f);
  EXPECT_FALSE(choked);
  EXPECT_NEAR(p, 60.0, 60.0 * 2e-5);
  EXPECT_EQ(start, 0);
}

TEST_F(LegPressuresTest, LegThatCannotCarryItsFlowIsChokedInItsLastPipe) {
  Build(2);
  Leg().LegType = LegTypeNum::DepInDir;
  // Far above what 0.1 ft pipes carry from 100 psia to 14.7 psia.
  Leg().FlowLeg = 3.0;
  const int16_t u = Leg().FirstJctIndex();
  const int16_t d = Leg().LastJctIndex();
  env.jcts.Junction(d)->OutputPressureStag = 14.7;
  legs->CalcLegEndPressures(1, 1, 0);
  ASSERT_EQ(env.sc.SolverErrorCode, 0);
  EXPECT_EQ(Leg().ChokeStatus, LegChoke::Choked);
  EXPECT_EQ(env.pipes.Pipe(Leg().PipeIndex(2))->ChokeStatus, 2);
  EXPECT_EQ(env.pipes.Pipe(Leg().PipeIndex(1))->ChokeStatus, 0);
  // The upstream pressure is the lowest at which the leg passes the flow:
  // slightly less chokes earlier without reaching the downstream pressure.
  EXPECT_GT(env.jcts.Junction(u)->OutputPressureStag, 100.0);
  EXPECT_NEAR(env.jcts.Junction(d)->OutputPressureStag, 14.7, 1e-12);
}

TEST_F(LegPressuresTest, SingleMarchOfAChokingLegIsChokeExceed) {
  Build(2);
  Leg().LegType = LegTypeNum::DepInDir;
  Leg().FlowLeg = 3.0;
  const int16_t d = Leg().LastJctIndex();
  legs->CalcLegEndPressures(1, 2, 0);
  ASSERT_EQ(env.sc.SolverErrorCode, 0);
  EXPECT_EQ(Leg().ChokeStatus, LegChoke::ChokeExceed);
  EXPECT_DOUBLE_EQ(env.jcts.Junction(d)->OutputPressureStag, 0.0001);
}

TEST_F(LegPressuresTest, LegWithoutFlowPassesThePressureLessHydrostatics) {
  Build(2);
  Leg().LegType = LegTypeNum::DepInDir;
  Leg().FlowLeg = 0.0;
  Leg().LegDP_Hydro = 2.0;
  const int16_t f = Leg().FirstJctIndex();
  const int16_t l = Leg().LastJctIndex();
  env.jcts.Junction(f)->OutputPressureStag = 50.0;
  env.jcts.Junction(l)->OutputPressureStag = 40.0;
  legs->CalcLegEndPressures(1, 2, 0);
  EXPECT_DOUBLE_EQ(env.jcts.Junction(l)->OutputPressureStag, 48.0);
  legs->CalcLegEndPressures(1, 0, l);
  EXPECT_DOUBLE_EQ(env.jcts.Junction(f)->OutputPressureStag, 46.0);
  // A variable leg is the network's business.
  Leg().LegType = LegTypeNum::Var;
  Leg().FlowLeg = 1.0;
  legs->CalcLegEndPressures(1, 0, l);
  EXPECT_DOUBLE_EQ(env.jcts.Junction(f)->OutputPressureStag, 46.0);
}

TEST_F(LegPressuresTest, ChokeMarksFollowTheFlowDirection) {
  Build(3);
  const int16_t a = Leg().PipeIndex(1), b = Leg().PipeIndex(2), c = Leg().PipeIndex(3);
  auto marks = [&] {
    return std::vector<int32_t>{env.pipes.Pipe(a)->ChokeStatus, env.pipes.Pipe(b)->ChokeStatus,
                                env.pipes.Pipe(c)->ChokeStatus};
  };
  Leg().FlowLeg = 1.0;
  env.pipes.Pipe(a)->ChokeStatus = 7;
  legs->ResetLegChokeStatus(1, b, 0);
  EXPECT_EQ(marks(), (std::vector<int32_t>{7, 2, 0}));
  legs->ResetLegChokeStatus(1, 0, 0);
  EXPECT_EQ(marks(), (std::vector<int32_t>{0, 0, 0}));
  // Reversed: pipe b marked, pipe a (after it in flow order) cleared, c kept.
  env.pipes.Pipe(a)->ChokeStatus = 5;
  env.pipes.Pipe(c)->ChokeStatus = 5;
  Leg().FlowLeg = -1.0;
  legs->ResetLegChokeStatus(1, b, 0);
  EXPECT_EQ(marks(), (std::vector<int32_t>{0, 2, 5}));
}

TEST_F(LegPressuresTest, LegFlowFromPressures) {
  Build(2);
  const int16_t f = Leg().FirstJctIndex();
  const int16_t l = Leg().LastJctIndex();
  env.jcts.Junction(f)->OutputPressureStag = 100.0;
  env.jcts.Junction(l)->OutputPressureStag = 64.0;
  Leg().LegType = LegTypeNum::Var;
  Leg().RLeg = 4.0;
  Leg().FlowLeg = 1.0;
  double q = 0.0;
  legs->CalcLegFlowFromPressures(1, q);
  EXPECT_NEAR(q, 3.0, 1e-12);
  // Choked: the upstream pressure over the choke coefficient, whatever
  // the downstream pressure.
  Leg().ChokeStatus = 2;
  Leg().RLegChoke = 50.0;
  env.jcts.Junction(l)->OutputPressureStag = 1.0;
  legs->CalcLegFlowFromPressures(1, q);
  EXPECT_NEAR(q, 2.0, 1e-12);
  // A leg choked against its drawn direction: the last junction is its
  // upstream end, and the flow keeps its direction.
  Leg().FlowLeg = -1.0;
  env.jcts.Junction(l)->OutputPressureStag = 150.0;
  legs->CalcLegFlowFromPressures(1, q);
  EXPECT_NEAR(q, -3.0, 1e-12);
  env.jcts.Junction(l)->OutputPressureStag = 1.0;
  Leg().FlowLeg = 1.0;
  // Pressures against the flow without back flow give the small flow.
  Leg().ChokeStatus = 0;
  env.jcts.Junction(l)->OutputPressureStag = 136.0;
  legs->CalcLegFlowFromPressures(1, q);
  EXPECT_NEAR(q, -3.0, 1e-12);
  Leg().BackFlowAllowedInLeg = false;
  legs->CalcLegFlowFromPressures(1, q);
  EXPECT_FLOAT_EQ(static_cast<float>(q), 1.0e-6f);
  Leg().LegType = LegTypeNum::Closed;
  legs->CalcLegFlowFromPressures(1, q);
  EXPECT_EQ(q, 0.0);
  Leg().LegType = LegTypeNum::SetExt;
  legs->CalcLegFlowFromPressures(1, q);
  EXPECT_EQ(q, 1.0);
}

TEST_F(LegPressuresTest, InletStateIterations) {
  Build(2);
  const int16_t pi = Leg().PipeIndex(1);
  const double g = gas.CpCurve.Coef[0] / (gas.CpCurve.Coef[0] - kR);
  const SolverPipe& sp = spipes[pi];
  const double m = sp.Area * 100.0 * pipeflow::FlowParameterFromMach(0.3, g, 1.0, kR) / std::sqrt(530.0);
  // From the stagnation pressure and temperature: the Mach number of the
  // flow, the static state of it, H0 of the stagnation temperature.
  PipeEndState s;
  s.P0 = 100.0;
  s.T0 = 530.0;
  legs->IteratePipeInletMachFromStagnation(pi, m, s);
  ASSERT_EQ(env.sc.SolverErrorCode, 0);
  EXPECT_NEAR(s.Mach, 0.3, 1e-6);
  EXPECT_NEAR(s.Ts, 530.0 / (1.0 + 0.5 * (g - 1.0) * 0.09), 1e-4);
  EXPECT_NEAR(s.H0, gas.CpCurve.Coef[0] * 530.0, 1e-4);
  // From P0 and H0: the same state; started from it, every value comes back
  // exactly as it went in.
  PipeEndState t;
  t.P0 = 100.0;
  t.H0 = s.H0;
  legs->IteratePipeInletMachNumber(pi, m, t);
  EXPECT_NEAR(t.Mach, 0.3, 1e-5);
  EXPECT_NEAR(t.T0, 530.0, 1e-3);
  const PipeEndState again = t;
  legs->IteratePipeInletMachNumber(pi, m, t);
  EXPECT_EQ(t.Mach, again.Mach);
  EXPECT_EQ(t.Ps, again.Ps);
  EXPECT_EQ(t.Z, again.Z);
  // Isothermal inlet: the static temperature given, P0 from the static
  // pressure and the Mach number of the flow.
  PipeEndState u;
  u.P0 = 100.0;
  u.Ts = 500.0;
  legs->IteratePipeInletStaticPressure(pi, m, u);
  EXPECT_NEAR(u.P0, u.Ps * std::pow(1.0 + 0.5 * (g - 1.0) * u.Mach * u.Mach, g / (g - 1.0)), 1e-6 * u.P0);
  double mach = 0.0;
  SolveMachFromFlowParameter(CalcFlowParameter(u.P0, u.T0, m, sp.Area), 1.0, g, kR, mach);
  EXPECT_NEAR(u.Mach, mach, 1e-6);
  // An isothermal pipe at its ambient temperature.
  spipes[pi].AmbientTemperatureR = 520.0f;
  PipeEndState w;
  w.P0 = 100.0;
  w.Gamma = g;
  float cpIso = 0.0f;
  legs->IterateIsothermalPipeInletState(pi, m, w, cpIso);
  EXPECT_DOUBLE_EQ(w.Ts, 520.0);
  EXPECT_NEAR(w.T0, 520.0 * (1.0 + 0.5 * (g - 1.0) * w.Mach * w.Mach), 1e-5);
  EXPECT_FLOAT_EQ(cpIso, gas.CpCurve.Coef[0]);
  double machIso = 0.0;
  SolveMachFromFlowParameter(CalcFlowParameter(w.P0, w.T0, m, sp.Area), 1.0, g, kR, machIso);
  EXPECT_NEAR(w.Mach, machIso, 1e-6);
  // A supersonic static state: Mach 0.999, but the enthalpy of the whole
  // velocity.
  PipeEndState v;
  v.Ps = 2.0;
  v.Ts = 300.0;
  legs->StagnationStateFromStaticFlow(pi, m, v);
  EXPECT_DOUBLE_EQ(v.Mach, 0.999);
  const double vel = m / (sp.Area * 2.0 / (kDensityFactor * kR * 300.0));
  EXPECT_NEAR(v.H0, gas.CpCurve.Coef[0] * 300.0 + vel * vel * 0.5 / kSonicFactor, 1e-3);
}

TEST_F(LegPressuresTest, StaticAssignedPressureTakesItsPipeEndsStagnationState) {
  Build(2);
  const int16_t d = Leg().LastJctIndex();
  CJctCommon& jd = *env.jcts.Junction(d);
  jd.OutputPressureStatic = 90.0;
  jd.OutputTemperatureStatic = 500.0;
  Leg().FlowLeg = 1.0;
  const int16_t pipe = jd.PipeIndex(1);
  const int16_t end = GetPipeEndAtJunction(env.sc, pipe, d);
  CPipe& p = *env.pipes.Pipe(pipe);
  p.SetOutputEnthalpyStag(end, 0.24 * 520.0);
  p.SetOutputGamma(end, 1.4);
  p.SetOutputZ(end, 1.0);
  p.SetOutputMachNumber(end, 0.2);
  EXPECT_EQ(legs->UpdateStaticPressureJunctionState(d, 1), 0);
  EXPECT_GT(jd.OutputPressureStag, 90.0);
  EXPECT_GT(jd.OutputTemperatureStag, 500.0);
  EXPECT_GT(jd.OutputEnthalpyStag, 0.24 * 500.0);
}

TEST_F(LegPressuresTest, StaticAssignedPressureAtTheLegStartIsRecomputedOnEveryMarch) {
  Build(2, 5, true);
  const int16_t f = Leg().FirstJctIndex();
  CJctCommon& up = *env.jcts.Junction(f);
  ASSERT_EQ(up.JctType, T::PressureKnown);
  EXPECT_FALSE(IsStagnationPressureJunction(env.sc, f));
  ASSERT_NEAR(up.OutputPressureStatic, 100.0, 1e-4);
  double p = 0.0;
  bool choked = true;
  int16_t start = 0;
  legs->MarchLeg(1, 1.0, p, choked, start, 0.99f);
  ASSERT_EQ(env.sc.SolverErrorCode, 0);
  EXPECT_FALSE(choked);
  const CPipe& first = *env.pipes.Pipe(Leg().PipeIndex(1));
  const double m = first.OutputMachNumber(1);
  const double g = first.OutputGamma(1);
  // The junction holds the stagnation state of its static pressure at the
  // pipe inlet's Mach number; a larger flow raises it.
  EXPECT_NEAR(up.OutputPressureStag, 100.0 * std::pow(1.0 + 0.5 * (g - 1.0) * m * m, g / (g - 1.0)), 1e-3);
  EXPECT_NEAR(first.OutputPressureStatic(1), 100.0, 1e-6);
  const double p0 = up.OutputPressureStag;
  legs->MarchLeg(1, 1.5, p, choked, start, 0.99f);
  EXPECT_GT(up.OutputPressureStag, p0);
}

//! Steam whose saturation line gives 700 deg R (status 0) or fails.
class SaturationSteam final : public SteamPropertySource {
 public:
  int16_t status = 0;
  void PropertiesPT(double, double, std::span<const int16_t> codes, std::span<double> out, int16_t& st) override {
    st = status;
    for (std::size_t i = 0; i < codes.size(); ++i) out[i] = 0.0;
  }
  double SaturationTemperature(double, int16_t& st) override {
    st = status;
    return status == 0 ? 700.0 : 0.0;
  }
};

TEST_F(LegPressuresTest, SaturationTemperatureAtAStation) {
  Build(2);
  const int16_t pi = Leg().PipeIndex(1);
  double pp = 0.0;
  // The program's own gas has no saturation line.
  EXPECT_EQ(legs->CalcSaturationTemperature(pi, 0, 1, pp), UndefinedValue(UndefinedKind::NotApplicable));
  FluidPropertySettings steamSettings = gas;
  steamSettings.FluidPropertyMethod = 4;
  FluidPropertyEvaluator steamFluid(steamSettings, FluidPropertyLimits{}, env.sc.SolverErrorCode, 50);
  SaturationSteam steam;
  steamFluid.SetSteamSource(&steam);
  PipeFlowSolver steamFlow(steamFluid, FrictionSettings{}, PipeFlowSettings{}, clamped);
  LegPressureSolver steamLegs(env.sc, steamFlow, spipes, lossless);
  env.pipes.Pipe(pi)->SetOutputPressureStatic(1, 100.0);
  EXPECT_DOUBLE_EQ(steamLegs.CalcSaturationTemperature(pi, 0, 1, pp), 700.0);
  // Out of the saturation range: no solution, no error.
  steam.status = SteamStatus::SaturationOutOfRange;
  EXPECT_EQ(steamLegs.CalcSaturationTemperature(pi, 0, 1, pp), UndefinedValue(UndefinedKind::NoSolution));
  EXPECT_EQ(env.sc.SolverErrorCode, 0);
  // A closed leg has none.
  steam.status = 0;
  Leg().LegType = LegTypeNum::Closed;
  EXPECT_EQ(steamLegs.CalcSaturationTemperature(pi, 0, 1, pp), UndefinedValue(UndefinedKind::NotApplicable));
}

TEST_F(LegPressuresTest, JunctionIdentitiesOfPipeEnds) {
  Build(2);
  const int16_t p1 = env.PIdx(1);
  EXPECT_EQ(GetPipeEndAtJunction(env.sc, p1, env.JIdx(1)), 1);
  EXPECT_EQ(GetPipeEndAtJunction(env.sc, p1, env.JIdx(3)), 2);
  EXPECT_EQ(GetPipeEndAtJunction(env.sc, p1, env.JIdx(2)), 0);
  EXPECT_TRUE(IsStagnationPressureJunction(env.sc, env.JIdx(1)));
  EXPECT_TRUE(IsStagnationPressureJunction(env.sc, env.JIdx(3)));
}

}  // namespace
}  // namespace korvi::testing

namespace korvi::testing {
namespace {

TEST_F(LegPressuresTest, StaticAndStagnationStatesAndThePipeEndDensity) {
  Build(2);
  const double g = 1.4;
  double p = 0.0, t = 0.0, p0 = 0.0, t0 = 0.0;
  legs->StagnationToStaticState(1, 100.0, 530.0, 0.5, g, p, t);
  EXPECT_NEAR(t, 530.0 / 1.05, 1e-9);
  EXPECT_NEAR(p, 100.0 * std::pow(1.05, -3.5), 1e-9);
  legs->StaticToStagnationState(1, p, t, 0.5, g, p0, t0);
  EXPECT_NEAR(p0, 100.0, 1e-9);
  EXPECT_NEAR(t0, 530.0, 1e-9);
  EXPECT_NEAR(legs->StaticPressureFromStagnation(-1, 100.0, 1.0, g, 0.0, 0.0), 100.0 * std::pow(1.2, -3.5), 1e-9);
  EXPECT_NEAR(legs->StaticTemperatureFromStagnation(1, 530.0, 50.0, 1.0, g), 530.0 / 1.2, 1e-9);
  // The ideal gas: the improved form gives the ideal result.
  env.sc.UseImprovedStagStaticMethod = 1;
  env.sc.SystemData.SpecificHeatRatioAccuracy = 1;
  const double gGas = gas.CpCurve.Coef[0] / (gas.CpCurve.Coef[0] - kR);
  double pi = 0.0, ti = 0.0;
  legs->StagnationToStaticState(1, 100.0, 530.0, 0.5, gGas, pi, ti);
  EXPECT_NEAR(ti, 530.0 / (1.0 + 0.5 * (gGas - 1.0) * 0.25), 1e-3);
  env.sc.UseImprovedStagStaticMethod = 0;
  // Pipe end density and velocity from the stored results; the critical
  // area of the flow at Mach 1 of its stagnation state.
  CPipe& pipe = env.Pipe(1);
  for (int16_t e = 1; e <= 2; ++e) {
    pipe.SetOutputPressureStag(e, 100.0);
    pipe.SetOutputTemperatureStag(e, 530.0);
    pipe.SetOutputMachNumber(e, 0.2);
    pipe.SetOutputGamma(e, gGas);
    pipe.SetOutputZ(e, 1.0);
  }
  pipe.OutputFlowPipe = 0.0;
  EXPECT_NEAR(legs->CalcPipeDensityFromState(env.PIdx(1), 1), 100.0 / (kDensityFactor * kR * 530.0), 1e-6);
  EXPECT_EQ(legs->GetPipeVelocity(env.PIdx(1), 1), 0.0);
  pipe.OutputFlowPipe = -2.0;
  const double v = legs->GetPipeVelocity(env.PIdx(1), 1);
  EXPECT_LT(v, 0.0);
  const double ts = 530.0 / (1.0 + 0.5 * (gGas - 1.0) * 0.04);
  EXPECT_NEAR(v, -0.2 * std::sqrt(gGas * kR * ts * kSonicFactor), 1e-2);
  EXPECT_NEAR(legs->GetPipeDensity(env.PIdx(1), 1, 2.0), 2.0 / (pipe.Area(3) * std::fabs(v)), 1e-6);
  const double area = legs->CalcCriticalFlowArea(env.PIdx(1), 2.0, 530.0, 100.0, 1.0, gGas, kR);
  EXPECT_NEAR(2.0 * std::sqrt(530.0) / (area * 100.0), FlowParameterFromMach(1.0, gGas, 1.0, kR), 1e-9);
}

}  // namespace
}  // namespace korvi::testing
