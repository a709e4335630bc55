// Cv-rated valves: the ISA gas sizing equations against python3-fluids, the
// Reynolds number factor, the choked outlet pressure, the choking test of a
// valve junction and the loss factor of a valve in a network.
#include <gtest/gtest.h>

#include <cmath>

#include "junction_test_env.h"
#include "model/junctions/valves/jct_valve.h"
#include "solver/junctions/junction_loss.h"
#include "solver/junctions/valve_models.h"
#include "solver/network/solver_setup_error.h"

namespace korvi::testing {
namespace {

namespace T = JctTypeNum;

IsaInlet InletOf(double t1, double mw, double gamma, double p1) {
  IsaInlet in;
  in.P1 = p1;
  in.T1 = t1;
  in.Gamma = gamma;
  in.MolWeight = mw;
  in.Rho1 = p1 / (5.40395279239963 * (1.9858532979618 / mw) * t1);
  return in;
}

TEST(IsaValveSizing, ReproducesTheReferenceSizingWithinHalfAPercent) {
  const auto rows = ReadJunctionFixture("valve_sizing.csv");
  ASSERT_EQ(rows.size(), 7u);
  for (const auto& r : rows) {
    SCOPED_TRACE(r[4]);
    const IsaInlet in = InletOf(r[0], r[1], r[2], r[3]);
    IsaValve v;
    v.Cv = 1.0;
    v.Xt = 0.7;
    const double cv = IsaValveRequiredCv(v, in, r[5], r[4], 0.0);
    EXPECT_NEAR(cv, r[6], 0.005 * r[6]);
    // The valve of that Cv passes the flow at the reference outlet pressure,
    // or at the choked pressure when the ratio is beyond it.
    v.Cv = r[6];
    bool choked = false;
    const double p2 = IsaValveOutletPressure(v, in, r[5], 0.0, choked);
    const double pChoke = (1.0 - r[2] / 1.4 * 0.7) * r[3];
    if (r[4] < pChoke) {
      EXPECT_TRUE(choked);
      EXPECT_DOUBLE_EQ(p2, pChoke);
    } else {
      EXPECT_FALSE(choked);
      // 0.5 % in Cv is about 1 % in the pressure drop.
      EXPECT_NEAR(p2, r[4], 0.015 * (r[3] - r[4]));
    }
  }
}

TEST(IsaValveSizing, FlowBeyondChokingGivesTheChokedOutletPressure) {
  const IsaInlet in = InletOf(540.0, 28.96, 1.4, 100.0);
  IsaValve v;
  v.Cv = 100.0;
  v.Xt = 0.7;
  bool choked = false;
  const double critical = IsaValveMassFlow(v, in, 0.0, 0.0);
  EXPECT_DOUBLE_EQ(IsaValveOutletPressure(v, in, 10.0 * critical, 0.0, choked), (1.0 - 0.7) * 100.0);
  EXPECT_TRUE(choked);
  // Just below the critical flow the outlet pressure is still above it.
  EXPECT_GT(IsaValveOutletPressure(v, in, 0.999 * critical, 0.0, choked), 30.0);
  EXPECT_FALSE(choked);
}

TEST(IsaValveSizing, ValveWithoutXtTakesTheCriticalPressureRatio) {
  // 1 - 0.5283 for gamma 1.4 (Fk = 1).
  EXPECT_NEAR(IsaCriticalXt(1.4), 0.47172, 1e-5);
  const IsaInlet in = InletOf(540.0, 28.96, 1.4, 100.0);
  IsaValve v;
  v.Cv = 50.0;
  bool choked = false;
  EXPECT_NEAR(IsaValveOutletPressure(v, in, 1e3, 0.0, choked), 100.0 * (1.0 - 0.47172), 1e-3);
  EXPECT_TRUE(std::isfinite(IsaValveMassFlow(v, in, 80.0, 0.0)));
}

TEST(IsaValveSizing, ReynoldsFactorMatchesTheReference) {
  for (const auto& r : ReadJunctionFixture("reynolds_factor.csv")) {
    SCOPED_TRACE(r[3]);
    IsaValve v;
    v.Fl = r[0];
    v.Cv = r[1];
    v.D = r[2] * 0.08333333;
    EXPECT_NEAR(IsaReynoldsFactor(r[3], v), r[4], 2e-3);
  }
}

TEST(IsaValveSizing, NonTurbulentOutletPressureInvertsTheFlow) {
  const IsaInlet in = InletOf(540.0, 28.96, 1.4, 100.0);
  IsaValve v;
  v.Cv = 10.0;
  v.D = 2.0 * 0.08333333;
  bool choked = false;
  const double p2 = IsaValveOutletPressure(v, in, 0.2, 0.8, choked);
  EXPECT_NEAR(IsaValveMassFlow(v, in, p2, 0.8), 0.2, 1e-9);
}

//! Tank - pipe 1 - valve - pipe 2 - tank, air at rest in the pipes.
struct ValveNet : JunctionNet {
  ValveNet() {
    J(T::Tank, 1), J(T::Valve, 2), J(T::Tank, 3);
    P(1, 1, 2), P(2, 2, 3);
    Prepare(0.25);
    CJctValve& v = *Jct(2).JValve();
    v.SetLossType(0);
    v.SetSolverLossValue(100.0);
    v.SetXTUser(0.7);
    v.FP = 1.0f;
    v.IDSolver = 0.25f;
  }
};

TEST(ValveJunction, ChokesJustAboveTheCriticalFlow) {
  ValveNet net;
  const int16_t j = net.JIdx(2);
  net.State(1, 100.0, 540.0, 1.0);
  const double wc = CalcValveCriticalFlow(net.env, j, net.PIdx(1), 540.0, 100.0, 1.4, 1.0, kJunctionAirR, 0.0);
  // sqrt(Fk xT P1 rho1) Cv 0.667 63.3 / 3600 at rest.
  const double rho = 100.0 / (5.40395279239963 * kJunctionAirR * 540.0);
  EXPECT_NEAR(wc, std::sqrt(0.7 * 100.0 * rho) * 100.0 * 0.667 * 63.3 / 3600.0, 1e-6 * wc);
  auto choked = [&](double m) {
    return IsJunctionFlowChoked(net.env, j, net.PIdx(1), m, 540.0, 100.0, 0.0f, 1.4, 1.0, kJunctionAirR, 0.0);
  };
  EXPECT_FALSE(choked(0.999 * wc));
  EXPECT_TRUE(choked(0.9991 * wc));
  EXPECT_TRUE(choked(-1.01 * wc));
  int16_t computed = -1;
  EXPECT_FLOAT_EQ(CalcValveRequiredCv(net.env, j, 0.0f, computed), 100.0f);
  EXPECT_EQ(computed, 0);
}

TEST(ValveJunction, LossFactorGivesTheSizingPressureDrop) {
  ValveNet net;
  const int16_t j = net.JIdx(2);
  net.State(1, 100.0, 540.0, 2.0, 0.05);
  net.State(2, 95.0, 540.0, 2.0, 0.05);
  const float k = ValveLossFactors(net.env, j, 2.0);
  ASSERT_GT(k, 0.0f);
  // K times the upstream pipe's dynamic pressure is the stagnation drop of
  // the sizing equation: the outlet static pressure of a Cv-100 valve.
  const double p1 = net.Pipe(1).OutputPressureStatic(2);
  const double rho1 = p1 / (5.40395279239963 * kJunctionAirR * net.Pipe(1).OutputTemperatureStatic(2));
  const double a = net.Pipe(1).Area(3);
  const double dp0 = k * 2.0 * 2.0 / (2.0 * rho1 * a * a) * 0.0002158399718807119;
  IsaInlet in = InletOf(net.Pipe(1).OutputTemperatureStatic(2), 28.96, 1.4, p1);
  IsaValve v;
  v.Cv = 100.0;
  v.Xt = 0.7;
  bool choked = false;
  const double p2 = IsaValveOutletPressure(v, in, 2.0, 0.0, choked);
  // The outlet static pressure as a stagnation pressure of the downstream
  // pipe's flow (fixed point in the Mach number).
  double mach = 0.0;
  for (int i = 0; i < 50; ++i) {
    const double ts = 540.0 / (1.0 + 0.2 * mach * mach);
    const double rho2 = p2 / (5.40395279239963 * kJunctionAirR * ts);
    mach = 2.0 / (a * rho2 * std::sqrt(1.4 * kJunctionAirR * ts * 25036.849038259825));
  }
  const double p20 = p2 * std::pow(1.0 + 0.2 * mach * mach, 3.5);
  EXPECT_NEAR(dp0, 100.0 - p20, 1e-3 * (100.0 - p20));
  // Zero flow gives 0 and stores nothing; a turbulent flow stores FR 0.
  EXPECT_EQ(ValveLossFactors(net.env, j, 0.0), 0.0f);
  EXPECT_EQ(net.Jct(2).JValve()->FR, 0.0f);
}

TEST(ValveJunction, SizingDataCheckNamesTheJunction) {
  ValveNet net;
  net.Jct(2).JValve()->IDSolver = 0.0f;
  net.Pipe(1).IDFeetSet(0.0, 1);
  net.Pipe(2).IDFeetSet(0.0, 1);
  const auto lines = CheckValveSizingData(net.env);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Junction 2"), std::string::npos);
  // The context's set-up stops the run with that message.
  try {
    net.sc.Hooks.SetupJunctionLosses(net.sc);
    ADD_FAILURE() << "no data error";
  } catch (const SolverSetupError& e) {
    EXPECT_NE(std::string(e.what()).find("Junction 2"), std::string::npos);
  }
}

}  // namespace
}  // namespace korvi::testing

namespace korvi::testing {
namespace {

TEST(ValveOpeningTable, CvBetweenTheRowsThatBracketTheFlow) {
  ValveNet net;
  const int16_t j = net.JIdx(2);
  net.State(1, 100.0, 540.0, 0.0, 0.0);
  net.State(2, 90.0, 540.0, 0.0, 0.0);
  CJctValve& v = *net.Jct(2).JValve();
  v.SetLossType(6);
  v.AddOpenPct(20.0f, 20.0f, 0.01f, 0.7f);
  v.AddOpenPct(50.0f, 60.0f, 0.02f, 0.7f);
  v.AddOpenPct(100.0f, 150.0f, 0.04f, 0.7f);
  // The flow a Cv passes is proportional to it (turbulent, same pressures).
  net.Pipe(1).OutputFlowPipe = 1.0;
  const double w60 = CalcValveFlowForCv(net.env, j, 60.0f, -1.0f);
  const double w150 = CalcValveFlowForCv(net.env, j, 150.0f, -1.0f);
  ASSERT_GT(w60, 0.0);
  EXPECT_NEAR(w150 / w60, 2.5, 1e-9);
  // A flow between the 60 and 150 rows: the Cv in proportion.
  net.Pipe(1).OutputFlowPipe = w60 * 1.5;
  EXPECT_NEAR(CalcValveTableCvForFlow(net.env, j), 90.0f, 1e-3f);
  // Beyond the last row: extrapolated from the last two.
  net.Pipe(1).OutputFlowPipe = w150 * 1.2;
  EXPECT_NEAR(CalcValveTableCvForFlow(net.env, j), 180.0f, 1e-3f);
}

}  // namespace
}  // namespace korvi::testing
