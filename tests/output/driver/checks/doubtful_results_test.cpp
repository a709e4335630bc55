// The doubtful values of a converged run in the Warnings list: local
// iteration failures against the allowed violation factor, pipe ends held
// on a property limit, choked legs; the counts the run's closing line gives
// equal what the lists name.

#include <gtest/gtest.h>

#include "common/support/sentinels.h"
#include "model/junctions/jct_catalogue.h"
#include "output/driver/checks/check_test_env.h"
#include "output/driver/checks/local_iteration_checks.h"
#include "output/driver/checks/sonic_choking_checks.h"
#include "model/junctions/restrictions/jct_restriction.h"
#include "output/junctions/junction_state.h"

namespace korvi::testing {
namespace {

struct LocalIterations : ::testing::Test, CheckTestEnv {};

TEST_F(LocalIterations, ViolationFactorDecidesWhichFailuresCount) {
  struct Case {
    float factor;
    double error;
    double tolerance;
    bool counts;
  };
  const Case cases[] = {
      {2.0f, 1.5e-4, 1e-4, false},  {2.0f, 2.5e-4, 1e-4, true},   // within / beyond twice the tolerance
      {0.5f, 1.5e-4, 1e-4, true},                                  // a factor below 1 counts as 1
      {1.0f, -1.5e-4, 1e-4, true},  {1.0f, -0.5e-4, 1e-4, false},  // the magnitude of a negative error
      {1.0f, 1e-9, UndefinedValue(UndefinedKind::NotApplicable), true},  // no tolerance: always
  };
  for (const Case& c : cases) {
    sink = RecordingSink();
    solver.SolutionControl.LocalIterationTolerance = c.factor;
    solver.Steady.LocalFailures.Clear();
    solver.Steady.LocalFailures.Report(-1, "Pipe march", 201, c.error, c.tolerance);
    ReportLocalIterationWarnings(env);
    ASSERT_EQ(sink.warnings.size(), c.counts ? 1u : 0u) << c.factor << " " << c.error;
    EXPECT_EQ(sink.level, c.counts ? 3 : 0);
    if (c.counts) {
      EXPECT_EQ(sink.warnings[0], "***WARNING*** " + solver.Steady.LocalFailures.Entries()[0].Message);
    }
    EXPECT_EQ(CountDoubtfulResults(solver).LocalIterationFailures, c.counts ? 1 : 0);
  }
}

TEST_F(LocalIterations, EveryStepOfAnExtendedRunIsListedWithItsTime) {
  solver.AnalysisType = 0;
  std::vector<TimedLocalIterationFailure> kept;
  // Step 3 fails on a compressor speed, step 5 (the last) on a pipe march;
  // the solver's own list holds only the last step's.
  solver.Steady.LocalFailures.Report(2, "Compressor Speed", 210, 1.0, 1e-5);
  KeepLocalIterationFailuresOfStep(solver, 3, kept);
  solver.Steady.LocalFailures.Clear();
  solver.Steady.LocalFailures.Report(-1, "Pipe march", 201, 1.0, 1e-4);
  KeepLocalIterationFailuresOfStep(solver, 5, kept);
  ReportLocalIterationWarnings(env, &kept);
  ASSERT_EQ(sink.warnings.size(), 2u);
  EXPECT_EQ(sink.warnings[0], "***WARNING*** " + kept[0].Failure.Message + " (30 seconds)");
  EXPECT_NE(sink.warnings[0].find("Compressor Speed"), std::string::npos);
  EXPECT_EQ(sink.warnings[1], "***WARNING*** " + kept[1].Failure.Message + " (50 seconds)");
  EXPECT_EQ(CountDoubtfulResults(solver, &kept).LocalIterationFailures, 2);
}

struct DoubtfulRun : ::testing::Test, CheckTestEnv {
  DoubtfulRun() {
    AddJct(JctTypeNum::Tank, 1);
    AddJct(JctTypeNum::Valve, 2);
    AddJct(JctTypeNum::Tank, 3);
    AddJct(JctTypeNum::Tank, 4);
    Link(10, 1, 2, 5.0);
    Link(11, 2, 3, 5.0);
    Link(12, 2, 4, 1.0);
  }
};

// A converged run with a local-iteration failure, a choked leg and a
// clamped pipe end: each is listed, and the counts of the closing line are
// the numbers of lines.
TEST_F(DoubtfulRun, EveryCountedValueIsListed) {
  AddLeg({1}, 1, 2, 0);
  AddLeg({2}, 2, 3, 2);
  AddLeg({3}, 2, 4, 0);
  pipes.Pipe(2)->ChokeStatus = 2;
  solver.Steady.LocalFailures.Report(-3, "Pipe march", 201, 1.0, 1e-4);
  solver.ClampedPipeEnds.push_back({1, 2});
  solver.ClampedPipeEnds.push_back({3, 1});
  jcts.Junction(3)->SetName("");  // an empty name keeps its parentheses

  ReportLocalIterationWarnings(env);
  AddClampedPipeEndWarnings(env);
  AddSonicChokingWarnings(env);
  const DoubtfulResultCounts counts = CountDoubtfulResults(solver);
  EXPECT_EQ(counts.LocalIterationFailures, 1);
  EXPECT_EQ(counts.ClampedStates, 2);
  EXPECT_EQ(counts.ChokedLegs, 1);
  EXPECT_EQ(CountWith("calculation exceeded"), 1u);
  ASSERT_EQ(CountWith("held at a limit of the fluid property range"), 2u);
  EXPECT_EQ(sink.warnings[1],
            "***WARNING*** State at Outlet of pipe 10 is held at a limit of the fluid property range. Results at this "
            "end are uncertain.");
  EXPECT_EQ(sink.warnings[2].find("Inlet of pipe 12"), 23u);
  ASSERT_EQ(sink.sonic.size(), 1u);
  EXPECT_EQ(sink.sonic[0], "Sonic Choking Exists at Junction 3 ()");
  ASSERT_EQ(sink.tabs.size(), 1u);
  EXPECT_EQ(sink.tabs[0].first, "Sonic Choking");
  EXPECT_EQ(sink.level, 3);
}

TEST_F(DoubtfulRun, TwoChokedLegsIntoOneJunctionAreBothNamed) {
  CPipe& extra = Link(13, 1, 3, 2.0);
  (void)extra;
  AddLeg({2}, 2, 3, 2);
  AddLeg({4}, 1, 3, 2);
  pipes.Pipe(2)->ChokeStatus = 2;
  pipes.Pipe(4)->ChokeStatus = 2;
  jcts.Junction(3)->SetName("Flare");
  AddSonicChokingWarnings(env);
  EXPECT_EQ(CountDoubtfulResults(solver).ChokedLegs, 2);
  ASSERT_EQ(sink.sonic.size(), 2u);
  EXPECT_EQ(sink.sonic[0], "Sonic Choking Exists at Pipe 11 where it connects to Junction 3 (Flare)");
  EXPECT_EQ(sink.sonic[1], "Sonic Choking Exists at Pipe 13 where it connects to Junction 3 (Flare)");
}

TEST_F(DoubtfulRun, NoChokingWritesNothing) {
  AddLeg({1}, 1, 2, 0);
  sink.sonic.push_back("old");
  AddSonicChokingWarnings(env);
  EXPECT_TRUE(sink.sonic.empty());
  EXPECT_TRUE(sink.tabs.empty());
  EXPECT_TRUE(sink.warnings.empty());
  EXPECT_EQ(CountDoubtfulResults(solver).ChokedLegs, 0);
}

TEST_F(DoubtfulRun, ExceededSonicFlowIsCriticalByTheLastJunctionsType) {
  CJctCommon& flow = AddJct(JctTypeNum::FlowKnown, 5);
  Link(14, 2, 5, 1.0);
  (void)flow;
  AddLeg({2}, 2, 3, 4);  // ends at a tank: the path form
  AddLeg({4}, 2, 5, 4);  // ends at an assigned flow
  pipes.Pipe(2)->ChokeStatus = 2;
  jservices.openBoundary.insert(3);
  jq.staticPressure.insert(3);
  AddSonicChokingWarnings(env);
  ASSERT_EQ(sink.warnings.size(), 4u);
  EXPECT_EQ(sink.warnings[0], " ");
  EXPECT_EQ(sink.warnings[1],
            "***CRITICAL WARNING*** Flow demand through the path starting at pipe 11 and ending at pipe 11 is above "
            "sonic flow and cannot be supplied. Please review results and change your model.");
  EXPECT_EQ(sink.warnings[2],
            "***CAUTION*** Junction 3 is downstream of a shock, static properties cannot be calculated at junction.");
  EXPECT_EQ(sink.warnings[3],
            "***CRITICAL WARNING*** Specified flow out of junction 5 is above sonic flow and cannot be supplied. "
            "Please review results and change your model.");
  EXPECT_EQ(sink.level, 4);
}

}  // namespace
}  // namespace korvi::testing

namespace korvi::testing {
namespace {

// An orifice whose physical flow area is below the sonic area of its flow:
// choking was not modelled for it (no restricted area given).
struct OrificeArea : ::testing::Test, CheckTestEnv {
  CJctRestriction* orifice = nullptr;
  OrificeArea() {
    AddJct(JctTypeNum::Tank, 1);
    CJctCommon& o = AddJct(JctTypeNum::Orifice, 8);
    AddJct(JctTypeNum::Tank, 3);
    Link(1, 1, 2, 5.0);
    Link(2, 2, 3, 5.0);
    orifice = dynamic_cast<CJctRestriction*>(o.SpecificJunctionType());
    orifice->SetFlowAreaUnits("feet2");
  }
  float SonicArea() {
    float flow = -1e30f;
    return GetJunctionSonicFlowArea(jctx, 2, flow);
  }
};

TEST_F(OrificeArea, PhysicalAreaBelowTheSonicAreaWarns) {
  const float sonic = SonicArea();
  ASSERT_GT(sonic, 0.0f);
  orifice->SetFlowAreaSolverField(sonic * 0.5f);
  AddSonicChokingWarnings(env);
  ASSERT_EQ(sink.warnings.size(), 1u);
  EXPECT_EQ(sink.warnings[0],
            "***WARNING*** Physical flow area is less than the sonic area at junction 8. Sonic choking probably "
            "exists but was ignored in this solution because no CdA was specified.");
  EXPECT_EQ(sink.level, 3);
  EXPECT_TRUE(sink.sonic.empty());

  sink = RecordingSink();
  orifice->SetFlowAreaSolverField(sonic);  // equal: no warning
  AddSonicChokingWarnings(env);
  EXPECT_TRUE(sink.warnings.empty());
}

}  // namespace
}  // namespace korvi::testing
