// The section march: section lengths, body force and hydrostatic change, and
// the list of local-iteration failures.

#include <gtest/gtest.h>

#include <cmath>

#include "model/pipes/ht_resistance.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_wall_ht.h"
#include "pipe_flow_test_env.h"
#include "solver/network/network_test_env.h"
#include "solver/pipeflow/local_iterations.h"

namespace korvi::testing {
namespace {

using namespace pipeflow;

TEST(SectionMarch, FixedSectionLengthShortensTheLastSection) {
  PipeFlowRig rig(1.4, 3);
  rig.settings.SectionLengthFt = 30.0f;
  rig.solver = std::make_unique<PipeFlowSolver>(rig.fluid, FrictionSettings{}, rig.settings, rig.clamped);
  rig.solver->DimensionSections(1, 20);
  SolverPipe pipe = ExplicitPipe(1.0);
  pipe.LengthFeet = 100.0f;
  const PipeEndState in = InletFromStagnation(100.0, 530.0, 0.2, 1.4);
  PipeEndState out;
  rig.solver->MarchPipeSections(pipe, 5.0, in, out, 1.0, true);
  ASSERT_EQ(pipe.NumCompSections, 4);
  const auto& rec = rig.solver->Sections(1);
  EXPECT_FLOAT_EQ(rec[1].Position, 30.0f);
  EXPECT_FLOAT_EQ(rec[3].Position, 90.0f);
  EXPECT_FLOAT_EQ(rec[4].Position, 100.0f);
  // No section count: one section of the whole length.
  PipeFlowRig one(1.4, 3);
  pipe.NumCompSectionsMin = 0;
  one.solver->MarchPipeSections(pipe, 5.0, in, out, 1.0, true);
  EXPECT_EQ(pipe.NumCompSections, 1);
}

TEST(SectionMarch, MachStepsAndTheirLengthLimits) {
  const PipeEndState in = InletFromStagnation(100.0, 530.0, 0.2, 1.4);
  const double m = [&] {
    SolverPipe p = ExplicitPipe(1.0);
    return in.Ps / (kDensityFactor * kAirR * in.Ts) * p.Area * 0.2 *
           FluidPropertyEvaluator::SonicVelocity(in.Ts, 1.0, 1.4, kAirR);
  }();
  // Method 2: every section but the last raises the Mach number by the step.
  {
    PipeFlowRig rig(1.4, 2);
    rig.settings.MachSize = 0.02f;
    rig.Remake();
    SolverPipe pipe = ExplicitPipe(8.0);
    PipeEndState out;
    EXPECT_FALSE(rig.solver->MarchPipeSections(pipe, m, in, out, 0.99, true));
    ASSERT_EQ(rig.error, 0);
    const auto& rec = rig.solver->Sections(1);
    const int32_t n = pipe.NumCompSections;
    ASSERT_GE(n, 3);
    for (int32_t k = 1; k < n; ++k) EXPECT_NEAR(rec[k].State.Mach - rec[k - 1].State.Mach, 0.02, 1e-6) << k;
    EXPECT_LE(rec[n].State.Mach - rec[n - 1].State.Mach, 0.02 + 1e-6);
    EXPECT_FLOAT_EQ(rec[n].Position, pipe.LengthFeet);
  }
  // Method 4: no section longer than the pipe's share of its sections.
  {
    PipeFlowRig rig(1.4, 4);
    rig.settings.MachSize = 0.05f;
    rig.Remake();
    SolverPipe pipe = ExplicitPipe(8.0);
    pipe.NumCompSectionsMin = 10;
    PipeEndState out;
    rig.solver->MarchPipeSections(pipe, m, in, out, 0.99, true);
    ASSERT_EQ(rig.error, 0);
    const auto& rec = rig.solver->Sections(1);
    ASSERT_GE(pipe.NumCompSections, 10);
    for (int32_t k = 1; k <= pipe.NumCompSections; ++k)
      EXPECT_LE(rec[k].Position - rec[k - 1].Position, pipe.LengthFeet / 10.0f * (1.0f + 1e-5f)) << k;
    EXPECT_FLOAT_EQ(rec[pipe.NumCompSections].Position, pipe.LengthFeet);
  }
  // A frictionless pipe takes the length steps of its section count.
  {
    PipeFlowRig rig(1.4, 2);
    SolverPipe pipe = ExplicitPipe(1.0);
    pipe.ExplicitFriction = 0.0f;
    pipe.NumCompSectionsMin = 7;
    PipeEndState out;
    rig.solver->MarchPipeSections(pipe, m, in, out, 0.99, true);
    EXPECT_EQ(pipe.NumCompSections, 7);
    EXPECT_NEAR(out.P0, in.P0, 1e-9 * in.P0);
  }
  // A pipe longer than the flow can pass chokes at the limit.
  {
    PipeFlowRig rig(1.4, 2);
    SolverPipe pipe = ExplicitPipe(20.0);
    PipeEndState out;
    EXPECT_TRUE(rig.solver->MarchPipeSections(pipe, m, in, out, 0.99, true));
    EXPECT_NEAR(out.Mach, 0.99, 1e-9);
  }
}

TEST(SectionMarch, AmbientHeatTransferApproachesTheAmbientExponentially) {
  NetEnv env;
  CPipe& model = env.AddPipe(1);
  model.SetHeatTransferModel(2);
  model.HTResistance(1)->Applied = true;
  model.HTResistance(1)->ConvectionCoeff = 10.0f;
  model.SetU_Units("Btu/hr-ft2-R");
  model.SetAmbientTemperatureUnits("deg. R");
  model.SetAmbientTemperature(700.0f);
  ASSERT_FLOAT_EQ(model.InternalConvectionCoefUser(), 10.0f);
  for (int16_t method : {5, 4}) {
    PipeFlowRig rig(1.4, method);
    SolverPipe pipe = ExplicitPipe(2.0);
    pipe.HeatTransferModel = 2;
    pipe.Model = &model;
    pipe.AmbientTemperatureR = model.AmbientTemperatureDegR();
    pipe.Perimeter = static_cast<float>(M_PI * pipe.IDFeet);
    pipe.NumCompSectionsMin = 20;
    const PipeEndState in = InletFromStagnation(100.0, 530.0, 0.1, 1.4);
    const double m = MassFlow(pipe, 100.0, 530.0, 0.1, 1.4);
    PipeEndState out;
    rig.solver->MarchPipeSections(pipe, m, in, out, 0.99, true);
    ASSERT_EQ(rig.error, 0) << method;
    const double cp = kAirR * 1.4 / 0.4;
    const double t0 = 700.0 + (530.0 - 700.0) * std::exp(-10.0 * pipe.Perimeter * pipe.LengthFeet / (m * 3600.0 * cp));
    EXPECT_NEAR(out.T0, t0, 1e-6 * t0) << method;
    EXPECT_GT(out.T0, in.T0);
    // The wall profile: the fluid at node 0, the ambient at node 6, the
    // film's outer face between them; the records hold the conductance.
    const CPipeWallHT& wall = *model.PipeWallHT();
    const int32_t last = pipe.NumCompSections;
    EXPECT_NEAR(wall.TempProfile(0, last), out.Ts, 1e-6 * out.Ts);
    EXPECT_DOUBLE_EQ(wall.TempProfile(6, last), 700.0);
    EXPECT_NEAR(wall.TempProfile(1, last), 700.0, 1e-3);  // no other layer: the film carries it all
    EXPECT_DOUBLE_EQ(wall.TempProfile(2, last), -1.0);
    EXPECT_FLOAT_EQ(rig.solver->Sections(1)[static_cast<std::size_t>(last)].U, 10.0f);
    // Back flow: the wall profile turns with the stations.
    const double first = wall.TempProfile(0, 0), lastT = wall.TempProfile(0, last);
    pipe.FlowPipe = -m;
    rig.solver->ReverseSectionData(pipe);
    EXPECT_DOUBLE_EQ(wall.TempProfile(0, 0), lastT);
    EXPECT_DOUBLE_EQ(wall.TempProfile(0, last), first);
    EXPECT_DOUBLE_EQ(wall.TempProfile(6, 0), 700.0);
  }
}

TEST(SectionMarch, RisingPipeLosesItsStaticHead) {
  PipeFlowRig rig(1.4, 5);
  SolverPipe pipe = ExplicitPipe(1.0);
  pipe.ExplicitFriction = 0.0f;  // no friction: only the body force
  pipe.LengthFeet = 1000.0f;
  pipe.SinePipe = 1.0f;
  pipe.NumCompSectionsMin = 20;
  const PipeEndState in = InletFromStagnation(100.0, 530.0, 0.001, 1.4);
  const double m = pipe.Area * 100.0 * FlowParameterFromMach(0.001, 1.4, 1.0, kAirR) / std::sqrt(530.0);
  PipeEndState out;
  rig.solver->MarchPipeSections(pipe, m, in, out, 1.0, false);
  ASSERT_EQ(rig.error, 0);
  // An isothermal column at rest: P falls as exp(-g z / (R T)).
  const double head = 100.0 * (1.0 - std::exp(-1000.0 * kBtuPerFtLbf / (kAirR * 530.0)));
  EXPECT_NEAR((in.P0 - out.P0) / head, 1.0, 2e-3);
  EXPECT_NEAR(rig.solver->LastHydrostaticChange() / head, 1.0, 2e-3);
  // Horizontal, or without gravity: no change.
  pipe.SinePipe = 0.0f;
  rig.solver->MarchPipeSections(pipe, m, in, out, 1.0, false);
  EXPECT_EQ(rig.solver->LastHydrostaticChange(), 0.0);
  EXPECT_NEAR(out.P0, in.P0, 1e-9 * in.P0);
}

TEST(SectionMarch, RotatingSystemRaisesThePressureOutward) {
  PipeFlowRig rig(1.4, 5);
  rig.settings.AccelerationSource = 1;
  rig.settings.Rpm = 600.0f;
  rig.settings.Gravity = 0.0f;
  rig.Remake();
  SolverPipe pipe = ExplicitPipe(1.0);
  pipe.ExplicitFriction = 0.0f;
  pipe.LengthFeet = 10.0f;
  pipe.SinePipe = 1.0f;  // radial, from the axis outward
  pipe.ElevationEnd1 = 0.0f;
  pipe.ElevationEnd2 = 10.0f;
  pipe.NumCompSectionsMin = 40;
  const PipeEndState in = InletFromStagnation(100.0, 530.0, 0.001, 1.4);
  const double m = pipe.Area * 100.0 * FlowParameterFromMach(0.001, 1.4, 1.0, kAirR) / std::sqrt(530.0);
  PipeEndState out;
  rig.solver->MarchPipeSections(pipe, m, in, out, 1.0, false);
  ASSERT_EQ(rig.error, 0);
  // A gas at rest in a rotating tube: P rises as exp(w^2 r^2 / (2 gc R T J)).
  const double w = 600.0 * 2.0 * M_PI / 60.0;
  const double ratio = std::exp(w * w * 100.0 / 2.0 / 32.17404 * kBtuPerFtLbf / (kAirR * 530.0));
  EXPECT_NEAR(out.P0 / in.P0 / ratio, 1.0, 2e-3);
  EXPECT_LT(rig.solver->LastHydrostaticChange(), 0.0);  // a gain, not a loss
}

TEST(LocalIterationFailures, MessagesAndUpdates) {
  LocalIterationFailures list;
  list.Report(-3, "Stagnation Pressure", 304, 2.5e-3, 5e-5);
  list.Report(7, "Mach Number", 202, 1e-4, 1e-6);
  ASSERT_EQ(list.Count(), 2u);
  EXPECT_EQ(list.Entries()[0].Message,
            "Pipe 3 Stagnation Pressure calculation failed to continue towards convergence. Error value = 2.5000E-03, "
            "Tolerance = 5.0000E-05 (Code #304)");
  EXPECT_EQ(list.Entries()[1].Message,
            "Junction 7 Mach Number calculation exceeded maximum local iteration limit. Error value = 1.0000E-04, "
            "Tolerance = 1.0000E-06 (Code #202)");
  list.Report(-3, "Stagnation Pressure", 304, 1e-3, 5e-5);  // smaller error: kept as it was
  EXPECT_FLOAT_EQ(list.Entries()[0].Error, 2.5e-3f);
  list.Report(-3, "Stagnation Pressure", 304, 9e-3, 5e-5);  // larger: updated in place
  EXPECT_EQ(list.Count(), 2u);
  EXPECT_FLOAT_EQ(list.Entries()[0].Error, 9e-3f);
  list.Report(-4, "Leg March", 321, 0, 0, false);
  EXPECT_EQ(list.Entries()[2].Message, "Pipe 4 Leg March calculation failed to continue towards convergence. (Code #321)");
}

TEST(LocalIterationFailures, MonitorStopsAfterTwentyOnePassesWithoutImprovement) {
  LocalIterationFailures list;
  int16_t counter = -1;
  double best = 0.0;
  list.Monitor(-1, "Mach Number", 302, 1e-5, 1e-6, counter, best);
  int passes = 0;
  while (counter != -2 && passes < 100) {
    list.Monitor(-1, "Mach Number", 302, 2e-5, 1e-6, counter, best);
    ++passes;
  }
  EXPECT_EQ(passes, 21);
  ASSERT_EQ(list.Count(), 1u);
  EXPECT_EQ(list.Entries()[0].Code, 302);
}

}  // namespace
}  // namespace korvi::testing

namespace korvi::testing {
namespace {

// Rayleigh flow: a frictionless pipe heated at a constant flux.
double RayleighT0Ratio(double m, double g) {
  const double x = m * m;
  return 2.0 * (g + 1.0) * x * (1.0 + 0.5 * (g - 1.0) * x) / ((1.0 + g * x) * (1.0 + g * x));
}

TEST(SectionMarch, ConstantHeatFluxFollowsRayleighFlow) {
  const double g = 1.4;
  PipeFlowRig rig(g, 5);
  SolverPipe pipe = ExplicitPipe(1.0);
  pipe.ExplicitFriction = 0.0f;
  pipe.LengthFeet = 100.0f;
  pipe.HeatTransferModel = 3;
  pipe.Perimeter = static_cast<float>(M_PI * pipe.IDFeet);
  pipe.NumCompSectionsMin = 200;
  const double m1 = 0.2;
  const PipeEndState in = InletFromStagnation(100.0, 530.0, m1, g);
  const double m = pipe.Area * 100.0 * FlowParameterFromMach(m1, g, 1.0, kAirR) / std::sqrt(530.0);
  const double cp = kAirR * g / (g - 1.0);
  pipe.HeatFlux = 0.3 * 530.0 * m * cp / (pipe.LengthFeet * pipe.Perimeter);  // T0 rises by 30 %
  PipeEndState out;
  ASSERT_FALSE(rig.solver->MarchPipeSections(pipe, m, in, out, 1.0, false));
  ASSERT_EQ(rig.error, 0);
  EXPECT_NEAR(out.T0 / (1.3 * 530.0), 1.0, 1e-5);
  // Outlet Mach number of the Rayleigh line for that heat.
  const double target = RayleighT0Ratio(m1, g) * 1.3;
  double lo = m1, hi = 1.0;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (RayleighT0Ratio(mid, g) < target ? lo : hi) = mid;
  }
  const double m2 = 0.5 * (lo + hi);
  EXPECT_NEAR(out.Mach / m2, 1.0, 1e-3);
  EXPECT_NEAR((out.Ps / in.Ps) / ((1.0 + g * m1 * m1) / (1.0 + g * m2 * m2)), 1.0, 1e-3);
}

}  // namespace
}  // namespace korvi::testing
