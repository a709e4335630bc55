// Networks solved end to end on the run's own pipe flow and junction
// models (the objects a run builds: junction models, PipeFlowRun, the
// network solution's initialization steps), checked against the Fanno
// relations written out here, the Fanno choking limit and the mass balance:
// a static-pressure boundary downstream, choked discharges fixing their
// feed by the mass balance, a compressor in a line, and pipe results
// rebuilt from restored leg flows.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "model/junctions/boundary/jct_pressure_known.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "solver/junctions/run_junction_models.h"
#include "solver/network/model_initialization.h"
#include "solver/pipeflow/pipe_flow_run.h"
#include "solver/steady/leg_flows.h"
#include "solver/steady/result_transfer.h"
#include "steady_test_env.h"

namespace korvi::testing {
namespace {

// Air as the run's fluid gives it: cp 0.24 Btu/lbm-R, molecular weight 28.97.
constexpr double kR = 1.9858532979618 / 28.97;
constexpr double kCp = 0.24;
const double kGamma = kCp / (kCp - kR);
// psia and ft/s from Btu/lbm: 778.169 ft-lbf/Btu, 32.174 lbm-ft/lbf-s^2.
constexpr double kJ = 778.169, kGc = 32.174;

// fL/D (Darcy) from Mach M to the choking point.
double FannoMax(double m) {
  const double g = kGamma, x = m * m;
  return (1.0 - x) / (g * x) + (g + 1.0) / (2.0 * g) * std::log((g + 1.0) * x / (2.0 + (g - 1.0) * x));
}
// The Mach number below 1 whose fL/D to the choke is \p fld (bisection).
double SubsonicMachOfFanno(double fld) {
  double lo = 1e-6, hi = 1.0;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (FannoMax(mid) > fld ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}
// Mass flow (lbm/s) at Mach M through area A (ft^2) from stagnation P0
// (psia) and T0 (deg R).
double FlowAtMach(double m, double p0, double t0, double area) {
  const double g = kGamma, f = 1.0 + 0.5 * (g - 1.0) * m * m;
  return area * p0 * 144.0 * m * std::sqrt(g * kGc / (kR * kJ * t0)) * std::pow(f, -(g + 1.0) / (2.0 * (g - 1.0)));
}

//! A network drawn in code and solved as a run solves it.
struct RunNet : SteadyNet {
  std::unique_ptr<RunJunctionModels> jm;
  std::unique_ptr<PipeFlowRun> flow;
  //! Runs after the set-up, with the run's objects built.
  std::function<void(RunNet&)> afterSetup;
  float friction = 0.02f;
  //! Run stops after the initialization.
  bool initOnly = false;

  RunNet() {
    air->ViscosityUnits = "lbm/s-ft";
    air->SetViscosityConstant(0, 1.2e-5f);
    SolutionControlSettings& s = env.sc.SolutionControl;
    s.Method = 2;
    s.MachSize = 0.002f;
    s.MaximumLocalIterations = 500;
    s.PresRelTol = 1e-9f;
    s.FlowRelTol = 1e-7f;
    s.RelaxationType = 0;
  }
  void Line(int16_t number, int16_t from, int16_t to, double diameterFt) {
    env.P(number, from, to);
    env.Pipe(number).IDFeetSet(diameterFt, 0);
    env.Pipe(number).IDFeetSet(diameterFt, 1);
  }
  CJctCommon& StaticPressure(int16_t n, float psia) {
    CJctCommon& j = env.J(T::PressureKnown, n);
    CJctPressureKnown& pk = *j.JPresKnown();
    pk.Stagnation = 1;  // the entered pressure is static
    pk.Pressure = psia;
    pk.PressureUnits = "psia";
    pk.Temperature = 60.0f;
    pk.TemperatureUnits = "deg. F";
    pk.Fluidname = "Air";
    return j;
  }
  //! fL/D and flow area of a pipe as the run marches it.
  double Fld(int16_t pipe) {
    const SolverPipe& p = flow->Pipes()[static_cast<std::size_t>(env.PIdx(pipe))];
    return static_cast<double>(friction) * p.LengthFeet / p.IDFeet;
  }
  double Area(int16_t pipe) { return flow->Pipes()[static_cast<std::size_t>(env.PIdx(pipe))].Area; }

  //! Set-up, the run's objects, the initialization with the network
  //! solution's steps, and the steady solution.
  int16_t Run() {
    SolverContext& sc = env.sc;
    ClearSolverArrays(sc);
    ResetJunctionAndPipeStatus(sc, true);
    UpdateGravityConstant(sc);
    SetupAllInitialSolverData(sc, 1, true);
    SetupModel(sc, true, false, true);
    if (sc.SolverErrorCode != 0) return sc.SolverErrorCode;
    jm = std::make_unique<RunJunctionModels>(sc);
    flow = std::make_unique<PipeFlowRun>(sc, &jm->March);
    jm->AttachPipeFlow(*flow);
    jm->Install();
    sc.Steady.March = flow.get();
    for (std::size_t i = 1; i <= flow->Pipes().Count(); ++i) {
      flow->Pipes()[i].FrictionModel = 4;
      flow->Pipes()[i].ExplicitFriction = friction;
    }
    if (afterSetup) afterSetup(*this);
    InitializeModel(flow->Legs(), NetworkSolutionSteps(), false);
    if (sc.SolverErrorCode != 0 || initOnly) return sc.SolverErrorCode;
    DetermineSumLegs(sc);
    AssignLegFlowGroups(sc);
    UpdateDependentLegFlows(sc);
    InitializeRelaxation(sc, false);
    SetPipeFlowsFromLegs(sc, 0);
    SteadyRunMode mode;
    bool notShown = false;
    int16_t status = 0;
    SolveSteadyState(sc, mode, notShown, "", 0, status);
    return sc.SolverErrorCode;
  }
};

TEST(RunPipeFlow, StaticPressureBoundaryTakesTheStagnationPressureOfThePipeFlow) {
  // Tank at 100 psia discharging through fL/D 0.8 into a static 80 psia.
  RunNet net;
  net.Tank(1, 100.0f);
  net.StaticPressure(2, 80.0f);
  net.Line(1, 1, 2, 0.25);
  ASSERT_EQ(net.Run(), 0);
  const CPipe& p = net.env.Pipe(1);
  const double m1 = p.OutputMachNumber(1), m2 = p.OutputMachNumber(2);
  ASSERT_GT(m1, 0.05);
  ASSERT_LT(m2, 0.9);
  // The pipe ends at the boundary's static pressure, its stagnation
  // pressure above it by the isentropic factor of its exit Mach number.
  EXPECT_NEAR(p.OutputPressureStatic(2), 80.0, 1e-3 * 80.0);
  const double f2 = 1.0 + 0.5 * (kGamma - 1.0) * m2 * m2;
  EXPECT_NEAR(p.OutputPressureStag(2), 80.0 * std::pow(f2, kGamma / (kGamma - 1.0)), 2e-3 * 80.0);
  // Fanno: the friction between the Mach numbers, and the flow they carry.
  EXPECT_NEAR(FannoMax(m1) - FannoMax(m2), net.Fld(1), 2e-3 * net.Fld(1));
  EXPECT_NEAR(p.OutputFlowPipe, FlowAtMach(m1, 100.0, 519.67, net.Area(1)), 2e-3 * p.OutputFlowPipe);
}

//! Tank 1 (100 psia) feeds branch 2 through a wide pipe; two narrow pipes
//! (\p length ft long) discharge from it to tanks at \p downstream psia
//! and choke.
void ChokedDischarges(RunNet& net, float length = 10.0f, float downstream = 10.0f) {
  net.Tank(1, 100.0f);
  net.Branch(2);
  net.Tank(3, downstream);
  net.Tank(4, downstream);
  net.Line(1, 1, 2, 0.3);
  net.Line(2, 2, 3, 0.1);
  net.Line(3, 2, 4, 0.08);
  if (length > 10.0f) {
    net.env.Pipe(2).AddLengthSegment(length - 10.0f, 0.0f);
    net.env.Pipe(3).AddLengthSegment(length - 10.0f, 0.0f);
  }
}

TEST(RunPipeFlow, ChokedDischargesMeetTheFannoLimitAndCloseTheBalance) {
  RunNet net;
  ChokedDischarges(net);
  ASSERT_EQ(net.Run(), 0);
  EXPECT_EQ(net.env.Pipe(2).ChokeStatus, 2);
  EXPECT_EQ(net.env.Pipe(3).ChokeStatus, 2);
  const CPipe& feed = net.env.Pipe(1);
  const double t0 = 519.67;
  for (int16_t pipe : {int16_t{2}, int16_t{3}}) {
    SCOPED_TRACE(pipe);
    const CPipe& p = net.env.Pipe(pipe);
    // Each discharge passes the most a pipe of its fL/D can take from the
    // branch's stagnation pressure.
    const double mach = SubsonicMachOfFanno(net.Fld(pipe));
    EXPECT_NEAR(p.OutputMachNumber(1), mach, 2e-3 * mach);
    EXPECT_NEAR(p.OutputMachNumber(2), 1.0, 1.5e-2);
    // Adiabatic: the stagnation temperature of the supply all the way.
    EXPECT_NEAR(p.OutputTemperatureStag(2), t0, 1e-3 * t0);
    EXPECT_NEAR(p.OutputFlowPipe, FlowAtMach(mach, p.OutputPressureStag(1), t0, net.Area(pipe)),
                2e-3 * p.OutputFlowPipe);
  }
  // The feed carries both and follows Fanno from the tank.
  EXPECT_NEAR(FannoMax(feed.OutputMachNumber(1)) - FannoMax(feed.OutputMachNumber(2)), net.Fld(1),
              2e-3 * net.Fld(1));
  EXPECT_LT(net.WorstImbalance(), 1e-6);
}

TEST(RunPipeFlow, TheInitializationSettlesLegsFixedByChokedLegs) {
  // The run's initialization re-evaluates the legs that the mass balance
  // at a junction of choked legs fixes: the feed takes the discharges' sum.
  EXPECT_TRUE(NetworkSolutionSteps().UpdateChokedLegFlows);
  // Discharges so long that the first guesses (Mach 0.1) choke them.
  RunNet net;
  ChokedDischarges(net, 1000.0f, 1.0f);
  net.initOnly = true;
  ASSERT_EQ(net.Run(), 0);
  const SolverContext& sc = net.env.sc;
  const CLegObject& feed = sc.Legs[static_cast<std::size_t>(net.env.Pipe(1).PipeInWhichLeg)];
  const CLegObject& a = sc.Legs[static_cast<std::size_t>(net.env.Pipe(2).PipeInWhichLeg)];
  const CLegObject& b = sc.Legs[static_cast<std::size_t>(net.env.Pipe(3).PipeInWhichLeg)];
  EXPECT_EQ(a.ChokeStatus, 2);
  EXPECT_EQ(b.ChokeStatus, 2);
  EXPECT_EQ(feed.ChokeStatus, 1);
  const double sum = std::abs(a.FlowLeg) + std::abs(b.FlowLeg);
  EXPECT_NEAR(std::abs(feed.FlowLeg), sum, 1e-5 * sum);
  // The solution from there meets the Fanno limit of the long discharges.
  RunNet solved;
  ChokedDischarges(solved, 1000.0f, 1.0f);
  ASSERT_EQ(solved.Run(), 0);
  for (int16_t pipe : {int16_t{2}, int16_t{3}}) {
    const double mach = SubsonicMachOfFanno(solved.Fld(pipe));
    EXPECT_NEAR(solved.env.Pipe(pipe).OutputMachNumber(1), mach, 3e-3 * mach) << pipe;
  }
  EXPECT_LT(solved.WorstImbalance(), 1e-6);
}

TEST(RunPipeFlow, ChokedBalanceClosesToTheRunsFlowTolerance) {
  for (float tol : {1e-7f, 1e-9f}) {
    SCOPED_TRACE(tol);
    RunNet net;
    ChokedDischarges(net);
    net.env.sc.SolutionControl.FlowRelTol = tol;
    ASSERT_EQ(net.Run(), 0);
    EXPECT_LT(net.WorstImbalance(), 10.0 * tol);
  }
  SolverContext ctx;
  ctx.Tol.FlowRelTolSolver = 1e30f;  // no relative tolerance in use
  EXPECT_DOUBLE_EQ(ChokedFlowTolerance(ctx), 1e-6);
  ctx.Tol.FlowRelTolSolver = 1e-4f;
  EXPECT_DOUBLE_EQ(ChokedFlowTolerance(ctx), 1e-6);
  ctx.Tol.FlowRelTolSolver = 1e-9f;
  EXPECT_NEAR(ChokedFlowTolerance(ctx), 1e-10, 1e-16);
}

//! Tank 1 - pipe 1 - compressor 2 (fixed 20 psi stagnation rise) - pipe 2
//! - tank 3; pipe 2 of diameter \p d2 and length \p length2.
void CompressorLine(RunNet& net, float downstream, double d2, float length2) {
  net.Tank(1, 100.0f);
  net.env.J(T::Compressor, 2);
  net.Tank(3, downstream);
  net.Line(1, 1, 2, 0.5);
  net.Line(2, 2, 3, d2);
  if (length2 > 10.0f) net.env.Pipe(2).AddLengthSegment(length2 - 10.0f, 0.0f);
  CJctCompressor& c = *net.env.Jct(2).JCompressor();
  c.SetCompressorType(4);
  c.Stagnation = 1;  // a stagnation pressure rise
  net.afterSetup = [](RunNet& n) { n.env.Jct(2).JCompressor()->PressureRiseSolver = 20.0; };
}

TEST(RunPipeFlow, CompressorRaisesItsLegByItsRise) {
  // A stagnation-basis rise raises the static pressure plus the dynamic
  // pressure G^2 / (2 rho) of the pipe ends at the compressor (G the mass
  // flux); at these Mach numbers that is the isentropic stagnation rise to
  // within 0.5 %.  The first line flows to a tank above the supply; in the
  // second the discharge pipe chokes.
  struct Case {
    float downstream;
    double d2;
    float length2;
    bool choked;
  };
  for (const Case& k : {Case{115.0f, 0.5, 10.0f, false}, Case{10.0f, 0.1, 100.0f, true}, Case{25.0f, 0.1, 100.0f, true}}) {
    SCOPED_TRACE(k.downstream);
    RunNet net;
    CompressorLine(net, k.downstream, k.d2, k.length2);
    ASSERT_EQ(net.Run(), 0);
    const CPipe& a = net.env.Pipe(1);
    const CPipe& b = net.env.Pipe(2);
    ASSERT_GT(a.OutputFlowPipe, 0.0);
    EXPECT_NEAR(b.OutputFlowPipe, a.OutputFlowPipe, 1e-9 * a.OutputFlowPipe);
    auto total = [&net](const CPipe& p, int16_t end, int16_t number) {
      const double g = p.OutputFlowPipe / net.Area(number);
      return p.OutputPressureStatic(end) + g * g / (2.0 * p.OutputRhoStatic(end) * kGc * 144.0);
    };
    EXPECT_NEAR(total(b, 1, 2) - total(a, 2, 1), 20.0, 1e-3 * 20.0);
    EXPECT_NEAR(b.OutputPressureStag(1) - a.OutputPressureStag(2), 20.0, 5e-3 * 20.0);
    // Both pipes follow Fanno at the one flow.
    for (int16_t pipe : {int16_t{1}, int16_t{2}}) {
      const CPipe& p = net.env.Pipe(pipe);
      const double m1 = p.OutputMachNumber(1), m2 = p.OutputMachNumber(2);
      EXPECT_NEAR(FannoMax(m1) - FannoMax(m2), net.Fld(pipe), 3e-3 * net.Fld(pipe)) << pipe;
      EXPECT_NEAR(p.OutputFlowPipe, FlowAtMach(m1, p.OutputPressureStag(1), p.OutputTemperatureStag(1), net.Area(pipe)),
                  2e-3 * p.OutputFlowPipe)
          << pipe;
    }
    if (k.choked) {
      // The discharge pipe passes its Fanno limit from the compressor outlet.
      EXPECT_EQ(b.ChokeStatus, 2);
      const double mach = SubsonicMachOfFanno(net.Fld(2));
      EXPECT_NEAR(b.OutputMachNumber(1), mach, 2e-3 * mach);
    } else {
      EXPECT_NEAR(b.OutputPressureStag(2), k.downstream, 1e-3 * k.downstream);
    }
  }
}

TEST(RunPipeFlow, RestoredLegFlowsAreMarchedWithTheModelsLosses) {
  // The solution with a loss factor of 3 in the pipe, then the same model
  // solved without it: its leg flow restored with the loss back in the
  // model must march to the downstream tank again.
  auto line = [](RunNet& net, float k) {
    net.Tank(1, 100.0f);
    net.Tank(2, 90.0f);
    net.Line(1, 1, 2, 0.25);
    net.env.Pipe(1).Losses = k;
  };
  RunNet withLoss;
  line(withLoss, 3.0f);
  ASSERT_EQ(withLoss.Run(), 0);
  const double restored = withLoss.env.sc.Legs[1].FlowLeg;
  RunNet net;
  line(net, 0.0f);
  ASSERT_EQ(net.Run(), 0);
  ASSERT_GT(net.env.sc.Legs[1].FlowLeg, restored * 1.01);
  net.env.Pipe(1).Losses = 3.0f;
  net.env.sc.Legs[1].FlowLeg = restored;
  TransferLegResultsToPipes(net.env.sc);
  ASSERT_EQ(net.env.sc.SolverErrorCode, 0);
  const CPipe& p = net.env.Pipe(1);
  EXPECT_DOUBLE_EQ(p.OutputFlowPipe, restored);
  EXPECT_NEAR(p.OutputPressureStag(2), 90.0, 1e-3 * 90.0);
  EXPECT_NEAR(p.OutputPressureStag(2), withLoss.env.Pipe(1).OutputPressureStag(2), 1e-4 * 90.0);
}

}  // namespace
}  // namespace korvi::testing
