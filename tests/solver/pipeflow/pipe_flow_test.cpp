// Compressible flow through one pipe: lumped and marched solutions against the
// analytic adiabatic (Fanno) and isothermal flows, choking, section records.

#include <gtest/gtest.h>

#include "pipe_flow_test_env.h"

namespace korvi::testing {
namespace {

using namespace pipeflow;


TEST(LumpedAndMarchedPipe, AdiabaticPipeFollowsFannoRelations) {
  for (const auto& row : ReadFixture("fanno.csv")) {
    const double g = row[0], m1 = row[1], fld = row[2];
    for (int16_t method : {6, 3, 5, 2, 4}) {
      PipeFlowRig rig(g, method);
      // Mach steps fine enough for the reference's accuracy.
      rig.settings.MachSize = 0.002f;
      rig.Remake();
      SolverPipe pipe = ExplicitPipe(fld);
      pipe.NumCompSectionsMin = 200;
      const PipeEndState in = InletFromStagnation(100.0, 530.0, m1, g);
      const double m = MassFlow(pipe, 100.0, 530.0, m1, g);
      PipeEndState out;
      const bool choked = method == 6 ? rig.solver->LumpedAdiabaticPipe(pipe, m, in, out, true)
                                      : rig.solver->MarchPipeSections(pipe, m, in, out, 1.0, true);
      ASSERT_EQ(rig.error, 0) << method;
      EXPECT_FALSE(choked);
      EXPECT_NEAR(out.Mach / row[3], 1.0, 1e-3) << "method " << method << " M1 " << m1;
      EXPECT_NEAR(out.Ps / in.Ps / row[4], 1.0, 1e-3) << "method " << method << " M1 " << m1;
      EXPECT_NEAR(out.Ts / in.Ts / row[5], 1.0, 1e-3) << "method " << method << " M1 " << m1;
      EXPECT_NEAR(out.T0, in.T0, 1e-5 * in.T0) << method;
    }
  }
}

TEST(LumpedAndMarchedPipe, IsothermalPipeCarriesAnalyticFlow) {
  for (const auto& row : ReadFixture("isothermal.csv")) {
    const double p1 = row[0], p2 = row[1], t = row[2], d = row[4], l = row[5], fd = row[6], m = row[7];
    const double g = 1.4;
    for (int16_t method : {7, 3, 5, 2, 4}) {
      PipeFlowRig rig(g, method);
      rig.settings.MachSize = 0.0005f;
      rig.Remake();
      SolverPipe pipe = ExplicitPipe(fd * l / d, d, static_cast<float>(fd));
      pipe.HeatTransferModel = 1;
      pipe.NumCompSectionsMin = 200;
      PipeEndState in;
      in.Ts = t;
      in.Ps = p1;
      in.Gamma = g;
      const double rho = p1 / (kDensityFactor * kAirR * t);
      in.Mach = m / (rho * pipe.Area * FluidPropertyEvaluator::SonicVelocity(t, 1.0, g, kAirR));
      StaticToStagnation(in.Ps, in.Ts, in.Mach, g, in.P0, in.T0);
      PipeEndState out;
      const bool choked = method == 7 ? rig.solver->LumpedIsothermalPipe(pipe, m, in, out, true)
                                      : rig.solver->MarchPipeSections(pipe, m, in, out, 1.0, true);
      ASSERT_EQ(rig.error, 0) << method;
      EXPECT_FALSE(choked);
      EXPECT_NEAR(out.Ps / p2, 1.0, 1e-3) << "method " << method << " P1 " << p1;
      EXPECT_DOUBLE_EQ(out.Ts, t);
    }
  }
}

// Analytic choked flow of a pipe from (P0u, T0): inlet Mach number whose
// friction parameter is the pipe's.
double ChokedFlow(const SolverPipe& p, double fld, double g, bool adiabatic) {
  double lo = 1e-4, hi = adiabatic ? 1.0 : 1.0 / std::sqrt(g);
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    const double f = adiabatic ? FannoFrictionParameter(mid, g)
                               : IsothermalFrictionParameter(mid, g);
    (f > fld ? lo : hi) = mid;
  }
  return MassFlow(p, 100.0, 530.0, 0.5 * (lo + hi), g);
}

TEST(LumpedSinglePipeLeg, FallingBackPressureReachesChokedFlowAndStays) {
  const double g = 1.4, fld = 3.0;
  for (int16_t method : {6, 7}) {
    PipeFlowRig rig(g, method);
    SolverPipe pipe = ExplicitPipe(fld);
    const double expected = ChokedFlow(pipe, fld, g, method == 6);
    double previous = 0.0;
    bool sawUnchoked = false;
    for (double p0d : {99.0, 90.0, 70.0, 40.0, 20.0, 10.0, 5.0, 1.0, 0.0}) {
      PipeEndState inlet, outlet;
      inlet.Gamma = g;
      inlet.Z = 1.0;
      bool choked = false;
      const double m = rig.solver->LumpedSinglePipeLegFlow(pipe, 100.0, 530.0, p0d, inlet, outlet, choked);
      ASSERT_EQ(rig.error, 0);
      EXPECT_TRUE(std::isfinite(m));
      if (!choked) {
        sawUnchoked = true;
        EXPECT_LT(m, expected * 1.001) << p0d;
        continue;
      }
      EXPECT_NEAR(m / expected, 1.0, 1e-3) << "method " << method << " P0d " << p0d;
      EXPECT_NEAR(outlet.Mach, method == 6 ? 1.0 : 1.0 / std::sqrt(g), 1e-9);
      if (previous > 0.0) {
        EXPECT_NEAR(m / previous, 1.0, 1e-6) << p0d;
      }
      previous = m;
    }
    EXPECT_TRUE(sawUnchoked);
    EXPECT_GT(previous, 0.0);
  }
}

TEST(MarchedPipe, ReportsChokedJustAboveChokedFlowOnly) {
  const double g = 1.4, fld = 3.0;
  PipeFlowRig rig(g, 5);
  SolverPipe pipe = ExplicitPipe(fld);
  pipe.NumCompSectionsMin = 200;
  const double choked = ChokedFlow(pipe, fld, g, true);
  for (double factor : {1.001, 0.95}) {
    const double m = choked * factor;
    double mach = 0.0;
    ASSERT_TRUE(SolveMachFromFlowParameter(CalcFlowParameter(100.0, 530.0, m, pipe.Area), 1.0, g, kAirR, mach));
    const PipeEndState in = InletFromStagnation(100.0, 530.0, mach, g);
    PipeEndState out;
    EXPECT_EQ(rig.solver->MarchPipeSections(pipe, m, in, out, 1.0, false), factor > 1.0) << factor;
    EXPECT_EQ(rig.error, 0);
  }
}

TEST(LumpedPipe, EdgeCases) {
  PipeFlowRig rig(1.4, 6);
  SolverPipe pipe = ExplicitPipe(2.0);
  // Inlet Mach 0: outlet = inlet.
  PipeEndState in = InletFromStagnation(100.0, 530.0, 0.0, 1.4);
  PipeEndState out;
  EXPECT_FALSE(rig.solver->LumpedAdiabaticPipe(pipe, 0.0, in, out, false));
  EXPECT_EQ(out.P0, in.P0);
  EXPECT_EQ(out.Ps, in.Ps);
  // fLD above fL*/D of the inlet Mach number: choked at 1 and 1/sqrt(gamma).
  in = InletFromStagnation(100.0, 530.0, 0.6, 1.4);
  const double m = MassFlow(pipe, 100.0, 530.0, 0.6, 1.4);
  EXPECT_TRUE(rig.solver->LumpedAdiabaticPipe(pipe, m, in, out, false));
  EXPECT_EQ(out.Mach, 1.0);
  EXPECT_TRUE(rig.solver->LumpedIsothermalPipe(pipe, m, in, out, false));
  EXPECT_DOUBLE_EQ(out.Mach, 1.0 / std::sqrt(1.4));
  // The friction parameters are 0 at M = 0; fL*/D is 0 at M = 1.
  EXPECT_EQ(FannoFrictionParameter(0.0, 1.4), 0.0);
  EXPECT_EQ(IsothermalFrictionParameter(0.0, 1.4), 0.0);
  EXPECT_NEAR(FannoFrictionParameter(1.0, 1.4), 0.0, 1e-15);
  EXPECT_NEAR(IsothermalFrictionParameter(1.0 / std::sqrt(1.4), 1.4), 0.0, 1e-15);
  // Mach coefficients stay finite at Mach 1; friction coefficient 0 at Mach 0.
  EXPECT_TRUE(std::isfinite(MachCoefFriction(1.0, 1.0, 1.4)));
  EXPECT_TRUE(std::isfinite(MachCoefStagnationTemperature(1.0, 1.0, 1.4)));
  EXPECT_EQ(MachCoefFriction(0.0, 0.0, 1.4), 0.0);
}

TEST(LumpedPipe, OutletRecordAtSectionCountInUseAndInnerRecordsFollowFanno) {
  PipeFlowRig rig(1.4, 6);
  rig.settings.LumpedSections = 6;
  rig.solver = std::make_unique<PipeFlowSolver>(rig.fluid, FrictionSettings{}, rig.settings, rig.clamped);
  rig.solver->DimensionSections(1, 20);
  SolverPipe pipe = ExplicitPipe(4.0);
  const PipeEndState in = InletFromStagnation(100.0, 530.0, 0.3, 1.4);
  const double m = MassFlow(pipe, 100.0, 530.0, 0.3, 1.4);
  pipe.FlowPipe = m;
  PipeEndState out;
  rig.solver->LumpedAdiabaticPipe(pipe, m, in, out, true);
  EXPECT_EQ(pipe.NumCompSections, 6);
  const auto& rec = rig.solver->Sections(1);
  EXPECT_DOUBLE_EQ(rec[6].State.Mach, out.Mach);
  EXPECT_FLOAT_EQ(rec[6].Position, pipe.LengthFeet);
  EXPECT_EQ(rec[10].State.Mach, 0.0);  // nothing written past the count in use
  rig.solver->FillLumpedPipeSectionResults(pipe);
  ASSERT_EQ(rig.error, 0);
  for (int k = 1; k < 6; ++k) {
    EXPECT_GT(rec[k].State.Mach, rec[k - 1].State.Mach) << k;
    EXPECT_LT(rec[k].State.Ps, rec[k - 1].State.Ps) << k;
  }
  EXPECT_LT(rec[5].State.Mach, rec[6].State.Mach);
}

TEST(MarchedPipe, BackFlowRecordsReadInPipeOrientation) {
  PipeFlowRig rig(1.4, 5);
  SolverPipe pipe = ExplicitPipe(1.0);
  pipe.NumCompSectionsMin = 4;
  const PipeEndState in = InletFromStagnation(100.0, 530.0, 0.2, 1.4);
  const double m = MassFlow(pipe, 100.0, 530.0, 0.2, 1.4);
  PipeEndState out;
  rig.solver->MarchPipeSections(pipe, -m, in, out, 1.0, true);
  pipe.FlowPipe = -m;
  rig.solver->ReverseSectionData(pipe);
  const auto& rec = rig.solver->Sections(1);
  EXPECT_FLOAT_EQ(rec[0].Position, 0.0f);
  EXPECT_FLOAT_EQ(rec[4].Position, pipe.LengthFeet);
  EXPECT_DOUBLE_EQ(rec[4].State.P0, in.P0);  // the inlet of the flow is the pipe's end 2
  EXPECT_DOUBLE_EQ(rec[0].State.P0, out.P0);
  // A forward pipe is left as it is.
  pipe.FlowPipe = m;
  rig.solver->ReverseSectionData(pipe);
  EXPECT_DOUBLE_EQ(rec[4].State.P0, in.P0);
}

TEST(MarchedPipe, ZeroFlowAndUnsupportedHeatTransferAreSafe) {
  PipeFlowRig rig(1.4, 5);
  SolverPipe pipe = ExplicitPipe(1.0);
  const PipeEndState in = InletFromStagnation(100.0, 530.0, 0.0, 1.4);
  PipeEndState out;
  EXPECT_FALSE(rig.solver->MarchPipeSections(pipe, 0.0, in, out, 1.0, true));
  EXPECT_EQ(pipe.NumCompSections, 1);
  EXPECT_EQ(out.P0, in.P0);
  pipe.HeatTransferModel = 2;  // without the pipe's layers
  EXPECT_FALSE(rig.solver->MarchPipeSections(pipe, 1.0, InletFromStagnation(100.0, 530.0, 0.1, 1.4), out, 1.0, false));
  EXPECT_EQ(rig.error, PipeFlowError::HeatFlux);  // never a silent adiabatic result
}

TEST(MarchedPipe, OutletOnPropertyLimitIsRecorded) {
  PipeFlowRig rig(1.4, 6);
  rig.fluid.Limits().PresLower = 60.0;  // the outlet static pressure sits below it
  SolverPipe pipe = ExplicitPipe(4.0);
  const PipeEndState in = InletFromStagnation(100.0, 530.0, 0.3, 1.4);
  PipeEndState out;
  rig.solver->LumpedAdiabaticPipe(pipe, MassFlow(pipe, 100.0, 530.0, 0.3, 1.4), in, out, false);
  ASSERT_EQ(rig.clamped.size(), 1u);
  EXPECT_EQ(rig.clamped[0].Pipe, 1);
  EXPECT_EQ(rig.clamped[0].End, 2);
}

}  // namespace
}  // namespace korvi::testing

namespace korvi::testing {
namespace {

TEST(GasDynamics, EdgeCases) {
  using namespace pipeflow;
  // Mach 0: static state equals stagnation state.
  double p = 0, t = 0, p0 = 0, t0 = 0;
  StagnationToStatic(100.0, 530.0, 0.0, 1.4, p, t);
  EXPECT_EQ(p, 100.0);
  EXPECT_EQ(t, 530.0);
  StaticToStagnation(p, t, 0.5, 1.4, p0, t0);
  StagnationToStatic(p0, t0, 0.5, 1.4, p, t);
  EXPECT_NEAR(p, 100.0, 1e-12);
  EXPECT_NEAR(t, 530.0, 1e-12);
  // The critical area of the flow that is sonic in a given area is that area.
  const double area = 0.2;
  const double m = area * 100.0 * FlowParameterFromMach(1.0, 1.4, 1.0, kAirR) / std::sqrt(530.0);
  EXPECT_NEAR(CalcCriticalFlowArea(m, 530.0, 100.0, 1.0, 1.4, kAirR), area, 1e-12);
  EXPECT_EQ(CalcCriticalFlowArea(m, 530.0, 0.0, 1.0, 1.4, kAirR), 0.0);
  // 60 rpm at r = g/(4 pi^2) is 1 g.
  EXPECT_NEAR(CentrifugalAccelerationRatio(60.0, 32.17404 / (4.0 * M_PI * M_PI)), 1.0, 1e-6);
  // The flow parameter inversion: 0 for no flow, 1 (not subsonic) above the sonic value.
  double mach = -1.0;
  EXPECT_TRUE(SolveMachFromFlowParameter(0.0, 1.0, 1.4, kAirR, mach));
  EXPECT_EQ(mach, 0.0);
  EXPECT_FALSE(SolveMachFromFlowParameter(1e3, 1.0, 1.4, kAirR, mach));
  EXPECT_EQ(mach, 1.0);
  for (double target : {0.01, 0.3, 0.9, 0.999}) {
    ASSERT_TRUE(SolveMachFromFlowParameter(FlowParameterFromMach(target, 1.3, 0.95, kAirR), 0.95, 1.3, kAirR, mach));
    EXPECT_NEAR(mach, target, 1e-9);
  }
}

}  // namespace
}  // namespace korvi::testing
