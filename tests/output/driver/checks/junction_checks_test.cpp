// Valve state, compressor and optimization constraint checks on small
// solved models.

#include <gtest/gtest.h>

#include "model/junctions/compressor/compressor_configuration.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/valves/jct_check_valve.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "model/junctions/valves/jct_relief_valve.h"
#include "output/driver/checks/check_test_env.h"
#include "output/driver/checks/compressor_checks.h"
#include "output/driver/checks/constraint_checks.h"
#include "output/driver/checks/valve_checks.h"

namespace korvi::testing {
namespace {

struct ValveChecks : ::testing::Test, CheckTestEnv {
  ValveChecks() {
    AddJct(JctTypeNum::Tank, 1);
    AddJct(JctTypeNum::CheckValve, 2);
    AddJct(JctTypeNum::ControlValve, 3);
    AddJct(JctTypeNum::Tank, 4);
    Link(1, 1, 2, 2.0);
    Link(2, 2, 3, 2.0);
    Link(3, 3, 4, 2.0);
  }
  CJctControlValve& Cv() { return *jcts.Junction(3)->JControlValve(); }
};

TEST_F(ValveChecks, StateMessagesComeFirstThenAClosedCheckValve) {
  solver.Steady.SpecialStateMessages = {"Relief valve 9 opened", "***WARNING*** Relief valve 9 cycles"};
  jcts.Junction(2)->JCheckValve()->SetValveState(1);
  AddValveStateWarnings(env);
  ASSERT_EQ(sink.warnings.size(), 3u);
  EXPECT_EQ(sink.warnings[0], "Relief valve 9 opened");
  EXPECT_EQ(sink.warnings[1], "***WARNING*** Relief valve 9 cycles");
  EXPECT_EQ(sink.warnings[2], "***CAUTION*** Check Valve closed at Junction 2");
  EXPECT_EQ(sink.level, 3);

  // Closed by the user: no line; a message without stars raises level 1 only.
  sink = RecordingSink();
  solver.Steady.SpecialStateMessages = {"Relief valve 9 opened"};
  jcts.Junction(2)->SetSpecialCondition(1);
  AddValveStateWarnings(env);
  ASSERT_EQ(sink.warnings.size(), 1u);
  EXPECT_EQ(sink.level, 1);
}

TEST_F(ValveChecks, FailedValveInSteadyAndExtendedRuns) {
  Cv().ValveType = 1;
  Cv().SetValveFailed(true);
  Cv().ValveAddedPressure = true;  // a failed valve gets no added-pressure lines
  AddValveStateWarnings(env);
  ASSERT_EQ(sink.warnings.size(), 1u);
  EXPECT_EQ(sink.warnings[0], "***WARNING*** PSV could not control pressure at Junction 3");
  EXPECT_EQ(sink.level, 3);

  sink = RecordingSink();
  solver.AnalysisType = 0;
  solver.Run.TransientStartTime = 0.0f;
  solver.Run.TransientTimeStep = 10.0f;
  Cv().SetValveFailureTime(42.0f);  // nearest step 4
  Cv().UseDefaultFailureAction = false;
  Cv().FailureActionInlet = 1;
  Cv().FailureActionInletSolver = 2;
  AddValveStateWarnings(env);
  ASSERT_EQ(sink.warnings.size(), 2u);
  EXPECT_EQ(sink.warnings[0],
            "***CAUTION*** Default control valve actions at Junction 3 used when setpoint not achievable because "
            "analysis is transient");
  EXPECT_EQ(sink.warnings[1],
            "***WARNING*** PSV could not control pressure at Junction 3. First time when control was lost was 40 "
            "seconds");
}

TEST_F(ValveChecks, AddedPressureLinesByKindAndState) {
  jcts.Junction(3)->SetName("Letdown");
  Cv().ValveAddedPressure = true;
  struct Case {
    int16_t type, state;
    const char* line;
  };
  const Case cases[] = {
      {1, 2, "***CRITICAL WARNING*** PSV could not control pressure at Junction 3 - Reverse flow through valve. See "
             "Valve Summary for more information."},
      {0, 5, "***CRITICAL WARNING*** PRV could not control pressure at Junction 3 (Letdown) - Reverse flow through "
             "valve. See Valve Summary for more information."},
      {3, 1, nullptr},  // a pressure drop control valve: no line, level 3
      {1, 7, nullptr},
  };
  for (const Case& c : cases) {
    sink = RecordingSink();
    Cv().ValveType = c.type;
    Cv().SolverFailureState = c.state;
    pipes.Pipe(2)->OutputFlowPipe = -1.0;  // no flow: no pressure figures
    AddValveStateWarnings(env);
    ASSERT_EQ(sink.warnings.size(), c.line != nullptr ? 1u : 0u) << c.type << " " << c.state;
    if (c.line != nullptr) {
      EXPECT_EQ(sink.warnings[0], c.line);
    }
    EXPECT_EQ(sink.level, 3);
  }
}

struct CompressorChecks : ::testing::Test, CheckTestEnv {
  CJctCompressor* c = nullptr;
  CompressorChecks() {
    AddJct(JctTypeNum::Tank, 1);
    CJctCommon& j = AddJct(JctTypeNum::Compressor, 4);
    AddJct(JctTypeNum::Tank, 5);
    Link(1, 1, 2, 9.5);
    Link(2, 2, 3, 9.5);
    AddLeg({1, 2}, 1, 3, 0);
    c = j.JCompressor();
    c->AddPumpConfig();
    c->CurrentConfig = 1;
    CCompressorConfiguration& config = *c->CompConfig(1);
    config.RunoutFlowType = 1;
    config.RunoutFlow = 10.0f;
    config.RunoutFlowUnits = "lbm/sec";
    jservices.speed[2] = 0.9f;
    solver.AnalysisType = 0;  // no efficiency line in an extended-time run
  }
  void LegFlow(double f) { solver.Legs[1].FlowLeg = f; }
};

TEST_F(CompressorChecks, RunoutAndReverseFlow) {
  EXPECT_FLOAT_EQ(GetCompressorRunoutMassFlow(env, 2), 9.0f);
  LegFlow(9.5);
  AddCompressorWarnings(env);
  ASSERT_EQ(sink.warnings.size(), 1u);
  EXPECT_EQ(sink.warnings[0].rfind("***WARNING*** Junction 4 Exceeded Runout Flow Rate of 9", 0), 0u);
  EXPECT_EQ(sink.warnings[0].substr(sink.warnings[0].size() - 8), " lbm/sec");
  EXPECT_EQ(sink.level, 3);

  sink = RecordingSink();
  LegFlow(9.0);  // equal to the runout: no line
  AddCompressorWarnings(env);
  EXPECT_TRUE(sink.warnings.empty());

  sink = RecordingSink();
  LegFlow(-0.1);
  c->CompConfig(1)->RunoutFlowUnits = "None";  // no runout flow: still the reverse flow line
  AddCompressorWarnings(env);
  ASSERT_EQ(sink.warnings.size(), 1u);
  EXPECT_EQ(sink.warnings[0],
            "***CRITICAL WARNING*** Junction 4 Had Reverse Flow - Compressor/Fan Pressure Rise Could Not Be "
            "Predicted");
  EXPECT_EQ(sink.level, 4);

  sink = RecordingSink();
  c->CurrentConfig = 0;  // no curve in use: neither line
  AddCompressorWarnings(env);
  EXPECT_TRUE(sink.warnings.empty());
}

TEST_F(CompressorChecks, EfficiencyAbove100PercentInASteadyRun) {
  solver.AnalysisType = 1;
  jcts.Junction(2)->SetName("Compressor/Fan");  // the type's name: the number alone
  c->EfficiencyDecimal = 1.05f;
  AddCompressorWarnings(env);
  ASSERT_EQ(sink.warnings.size(), 1u);
  EXPECT_EQ(sink.warnings[0].rfind("***WARNING*** Junction 4 Compressore/Fan has an efficiency of 105", 0), 0u)
      << sink.warnings[0];
  EXPECT_NE(sink.warnings[0].find("%. This is over 100%. This may be due to a density"), std::string::npos);

  sink = RecordingSink();
  c->EfficiencyDecimal = 1.0f;  // exactly 100%: no line
  AddCompressorWarnings(env);
  EXPECT_TRUE(sink.warnings.empty());
}

struct ConstraintChecks : ::testing::Test, CheckTestEnv {
  ConstraintChecks() {
    AddJct(JctTypeNum::Tank, 1);
    AddJct(JctTypeNum::CheckValve, 2);
    AddJct(JctTypeNum::ReliefValve, 3);
    AddJct(JctTypeNum::Tank, 4);
    Link(1, 1, 2, -1.0);
    Link(2, 2, 3, 1.0);
    Link(3, 3, 4, 1.0);
  }
};

TEST_F(ConstraintChecks, ValvesLeftInStatesThatNeedAConstraint) {
  jcts.Junction(3)->JReliefValve()->PrCrack = 110.0f;  // equals the upstream outlet pressure
  sink.warnings.push_back("***CAUTION*** earlier");
  AddOptimizationConstraintErrors(env);
  ASSERT_EQ(sink.warnings.size(), 4u);
  EXPECT_EQ(sink.warnings[1], " ");
  EXPECT_EQ(sink.warnings[2],
            "***ERROR*** Check Valve has negative flow at Junction 2 (Check Valve). A constraint on the upstream pipe "
            "should be applied.");
  EXPECT_NE(sink.warnings[3].find("cracking pressure at Junction 3"), std::string::npos);
  EXPECT_EQ(sink.level, 3);

  sink = RecordingSink();
  pipes.Pipe(1)->OutputFlowPipe = 0.0;             // zero flow is not reverse flow
  jcts.Junction(3)->SpecialConditionSolver = 1;    // a special state is never reported
  AddOptimizationConstraintErrors(env);
  EXPECT_TRUE(sink.warnings.empty());
  EXPECT_EQ(sink.level, 0);
}

}  // namespace
}  // namespace korvi::testing

namespace korvi::testing {
namespace {

struct OpenPercent : ::testing::Test, CheckTestEnv {
  OpenPercent() {
    AddJct(JctTypeNum::Tank, 1);
    CJctCommon& cv = AddJct(JctTypeNum::ControlValve, 6);
    AddJct(JctTypeNum::Tank, 3);
    Link(1, 1, 2, 2.0);
    Link(2, 2, 3, 2.0);
    cv.JControlValve()->AddOpenPct(0.0f, 0.0f, 0.0f, 0.7f);
    cv.JControlValve()->AddOpenPct(100.0f, 50.0f, 1.0f, 0.7f);
  }
};

TEST_F(OpenPercent, ControlValveAbove100PercentOpen) {
  jservices.operatingCv[2] = 60.0f;  // beyond the table's full-open Cv
  AddControlValveOpenPercentWarnings(env);
  ASSERT_EQ(sink.warnings.size(), 1u);
  EXPECT_EQ(sink.warnings[0].rfind("***WARNING*** Control valve open percentage outside valid range of 0-100% at "
                                   "Junction 6 (Control Valve) (Open Percent= 120",
                                   0),
            0u)
      << sink.warnings[0];
  EXPECT_EQ(sink.warnings[0].substr(sink.warnings[0].size() - 2), "%)");
  EXPECT_EQ(sink.level, 3);

  // Fully open, a valve closed by another object, and an extended-time run: no line.
  sink = RecordingSink();
  jservices.operatingCv[2] = 50.0f;
  AddControlValveOpenPercentWarnings(env);
  jservices.operatingCv[2] = 60.0f;
  jcts.Junction(2)->JctClosedBy = "P4";
  AddControlValveOpenPercentWarnings(env);
  jcts.Junction(2)->JctClosedBy.clear();
  solver.AnalysisType = 0;
  AddControlValveOpenPercentWarnings(env);
  EXPECT_TRUE(sink.warnings.empty());
}

}  // namespace
}  // namespace korvi::testing
