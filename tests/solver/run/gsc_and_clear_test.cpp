// Goal seek and control values reaching the solver, and the clearing and
// restoring of results.

#include <gtest/gtest.h>

#include "model/junctions/boundary/jct_flow_known.h"
#include "model/junctions/boundary/jct_pressure_known.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "model/junctions/valves/jct_three_way_valve.h"
#include "model/pipes/pipe.h"
#include "solver/network/setup_model.h"
#include "solver/network/solver_reset.h"
#include "solver/run/clear_results.h"
#include "solver/run/gsc_variables.h"
#include "solver/run/run_driver.h"
#include "solver/run/run_status.h"
#include "tests/solver/run/run_test_env.h"

namespace korvi::testing {
namespace {

namespace T = JctTypeNum;

class GscVariablesTest : public ::testing::Test {
 protected:
  RunEnv r;
  int rebuilds = 0;
  int setPressures = 0;
  int discharges = 0;

  void SetUp() override {
    r.env.sc.Run.Services.ApplyControlSetPressures = [this](SolverContext&) { ++setPressures; };
    r.env.sc.Run.Services.ResetChokeStatus = [this](SolverContext&) { ++rebuilds; };
    r.env.sc.Run.Services.UpdateDischargeJunctionResistances = [this](SolverContext&) { ++discharges; };
  }
  //! Assigned flow 1 into assigned pressure 2, set up for the solver.
  CJctFlowKnown& FlowIntoPressure() {
    CJctFlowKnown& f = *r.env.J(T::FlowKnown, 1).JFlowKnown();
    f.Fluidname = "Air";
    CJctPressureKnown& p = *r.env.J(T::PressureKnown, 2).JPresKnown();
    p.Pressure = 100.0f;
    p.PressureUnits = "psia";
    p.Temperature = 60.0f;
    p.TemperatureUnits = "deg. F";
    p.Fluidname = "Air";
    r.env.P(1, 1, 2);
    ClearSolverArrays(r.env.sc);
    ResetJunctionAndPipeStatus(r.env.sc, true);
    SetupAllInitialSolverData(r.env.sc, 1, true);
    SetupModel(r.env.sc, false, false, true);
    EXPECT_EQ(r.env.sc.SolverErrorCode, 0) << r.env.sc.SetupFailure;
    return f;
  }
  void Apply(CJctCommon& j, double flow) {
    j.JFlowKnown()->FlowSolver = flow;
    j.GSCDesignVariableDirty = true;
    ApplyGscVariables(r.env.sc, 0, false, false);
  }
};

TEST_F(GscVariablesTest, ZeroFlowClosesTheJunctionAndRebuildsLegsLaterValueReopens) {
  FlowIntoPressure();
  CJctCommon& j = r.env.Jct(1);
  Apply(j, 3.0);
  EXPECT_FLOAT_EQ(j.FlowJct, 3.0f);
  EXPECT_EQ(j.SpecialConditionSolver, 0);
  const int rebuildsBefore = rebuilds;
  const int fullBefore = setPressures;
  Apply(j, 0.0);
  EXPECT_EQ(j.SpecialConditionSolver, 1);
  EXPECT_GT(setPressures, fullBefore);  // the full re-derivation ran
  EXPECT_GT(rebuilds, rebuildsBefore);
  EXPECT_FALSE(j.GSCDesignVariableDirty);
  Apply(j, 2.5);
  EXPECT_EQ(j.SpecialConditionSolver, 0);
  EXPECT_FLOAT_EQ(j.FlowJct, 2.5f);
}

TEST_F(GscVariablesTest, NearlyEqualFlowChangesNothingAndUnmarkedJunctionsKeepTheirValues) {
  FlowIntoPressure();
  CJctCommon& j = r.env.Jct(1);
  Apply(j, 3.0);
  const int before = rebuilds;
  Apply(j, 3.0 * 1.000001);
  EXPECT_FLOAT_EQ(j.FlowJct, 3.0f);
  EXPECT_EQ(rebuilds, before);
  // An unmarked junction keeps its values.
  j.JFlowKnown()->FlowSolver = 9.0;
  ApplyGscVariables(r.env.sc, 0, false, false);
  EXPECT_FLOAT_EQ(j.FlowJct, 3.0f);
}

TEST_F(GscVariablesTest, ThreeWayValveAndRestoreOfOneJunctionLeaveLegsAlone) {
  FlowIntoPressure();
  CJctCommon& tw = r.env.J(T::ThreeWayValve, 3);
  tw.JThreeWayValve()->Cv1Solver = 0.0f;
  tw.JThreeWayValve()->Cv2Solver = 5.0f;
  tw.GSCDesignVariableDirty = true;
  const int before = rebuilds;
  ApplyGscVariables(r.env.sc, 3, false, true);
  EXPECT_EQ(tw.SpecialConditionSolver, 3);
  EXPECT_EQ(rebuilds, before);
}

TEST_F(GscVariablesTest, StaticSetPressureOfAPrvAddsTheOutletDynamicPressure) {
  FlowIntoPressure();
  CJctCommon& cv = r.env.J(T::ControlValve, 3);
  r.env.P(2, 2, 3);
  r.env.P(3, 3, 0);
  CJctControlValve& v = *cv.JControlValve();
  v.ValveType = 0;
  v.PressureControlSolver = 80.0f;
  int16_t askedPipe = 0;
  r.env.sc.Run.Services.CalcPipeEndDynamicPressure = [&](SolverContext&, int16_t, int16_t pipe, double) {
    askedPipe = pipe;
    return 1.5;
  };
  for (int16_t stagnation : {1, 0}) {
    v.Stagnation = stagnation;
    cv.GSCDesignVariableDirty = true;
    const int before = setPressures;
    ApplyGscVariables(r.env.sc, 0, false, false);
    EXPECT_FLOAT_EQ(v.PrSet, stagnation == 1 ? 81.5f : 80.0f);
    EXPECT_DOUBLE_EQ(cv.OutputPressureStag, v.PrSet);
    EXPECT_GT(setPressures, before);  // a PRV's set pressure always counts as changed
  }
  EXPECT_EQ(askedPipe, cv.GetConnectedPipeIndex(2, false));
}

TEST_F(GscVariablesTest, ResetRestoresTheUsersSpecialCondition) {
  FlowIntoPressure();
  CJctCommon& j = r.env.Jct(1);
  Apply(j, 0.0);
  ASSERT_EQ(j.SpecialConditionSolver, 1);
  j.SpecialConditionForTimeStep = 0;
  r.env.sc.AnalysisType = 0;
  j.JFlowKnown()->FlowSolver = 0.0;
  j.GSCDesignVariableDirty = true;
  ApplyGscVariables(r.env.sc, 0, true, false);
  EXPECT_EQ(j.SpecialConditionSolver, 0);
}

class ClearResultsTest : public ::testing::Test {
 protected:
  RunEnv r;
  int archivesCleared = 0;
  int windowsReset = 0;
  int confirmations = 0;
  bool answerOk = true;
  bool tick = false;

  void SetUp() override {
    r.env.messages.SetDefaultAnswer(msg::ResultOk);
    RunServices& s = r.env.sc.Run.Services;
    s.ClearCurrentArchive = [this](bool) { ++archivesCleared; };
    s.ResetResultWindows = [this] { ++windowsReset; };
    s.ConfirmClear = [this](const std::string& message, const std::string& remember, bool& ticked) {
      ++confirmations;
      EXPECT_EQ(message, kConfirmClearMessage);
      EXPECT_EQ(remember, kConfirmClearRemember);
      ticked = tick;
      return answerOk;
    };
    r.AssignedPressures();
    int16_t flag = 0;
    std::string text;
    RunSolver(r.env.sc, RunMode::Start, flag, text);
    ASSERT_EQ(r.env.sc.SolverErrorCode, 0);
    ASSERT_TRUE(r.env.sc.Run.OutputAvailable);
  }
};

TEST_F(ClearResultsTest, ScriptedCancelChangesNothing) {
  answerOk = false;
  tick = true;
  const int16_t legs = r.env.sc.LegCount();
  ClearResultsOptions o;
  o.ClearArchives = o.AskFirst = o.Redraw = true;
  EXPECT_TRUE(ClearResults(r.env.sc, o));
  EXPECT_EQ(confirmations, 1);
  EXPECT_TRUE(r.env.sc.Run.OutputAvailable);
  EXPECT_TRUE(r.env.sc.Run.ConfirmClear);  // the ticked box counts only with OK
  EXPECT_EQ(r.env.sc.LegCount(), legs);
  EXPECT_EQ(archivesCleared, 0);
  EXPECT_EQ(windowsReset, 0);
  EXPECT_TRUE(std::filesystem::exists(r.scenarios.FullPath(1)));
}

TEST_F(ClearResultsTest, OkWithTheBoxTickedClearsAndStopsAsking) {
  tick = true;
  ClearResultsOptions o;
  o.ClearArchives = o.AskFirst = true;
  EXPECT_FALSE(ClearResults(r.env.sc, o));
  EXPECT_FALSE(r.env.sc.Run.OutputAvailable);
  EXPECT_FALSE(r.env.sc.Run.ConfirmClear);
  EXPECT_EQ(archivesCleared, 1);
  EXPECT_EQ(windowsReset, 1);
  EXPECT_EQ(r.env.sc.LegCount(), 0);
  // No results now: the next clear asks nothing.
  EXPECT_FALSE(ClearResults(r.env.sc, o));
  EXPECT_EQ(confirmations, 1);
}

TEST_F(ClearResultsTest, RestoreAndLegTransferReproduceTheLiveResults) {
  // The archive keeps the leg flows; the transfer rebuilds the pipes from them.
  const double livePipeFlow = r.env.Pipe(1).OutputFlowPipe;
  for (CLegObject& leg : r.env.sc.Legs) leg.FlowLeg = livePipeFlow;  // the solution's leg flows
  std::vector<double> archived;
  for (const CLegObject& leg : r.env.sc.Legs) archived.push_back(leg.FlowLeg);
  RunServices& s = r.env.sc.Run.Services;
  s.CurrentHasArchive = [] { return true; };
  s.UnarchiveOutput = [&](bool) {
    std::size_t i = 0;
    for (CLegObject& leg : r.env.sc.Legs) leg.FlowLeg = archived.at(i++);
    return true;
  };
  s.TransferLegResultsToPipes = [](SolverContext& ctx) {
    for (int16_t l = 1; l <= ctx.LegCount(); ++l) {
      for (int16_t k = 1; k <= ctx.Legs[l].NumPipes(); ++k) ctx.Pipes->Pipe(ctx.Legs[l].PipeIndex(k))->OutputFlowPipe = ctx.Legs[l].FlowLeg;
    }
  };
  int built = 0;
  s.BuildOutput = [&] { ++built; };
  // A scenario switch: the live pipe results are gone, the legs stay built.
  r.env.Pipe(1).OutputFlowPipe = 0.0;
  r.env.sc.Run.OutputAvailable = false;
  RestoreScenarioResults(r.env.sc);
  EXPECT_EQ(r.env.sc.SolverErrorCode, 0);
  EXPECT_TRUE(r.env.sc.Run.OutputAvailable);
  EXPECT_TRUE(r.env.sc.Run.ResultsRestoredFromArchive);
  EXPECT_NEAR(r.env.Pipe(1).OutputFlowPipe, livePipeFlow, 1e-6);
  EXPECT_EQ(built, 1);
}

TEST_F(ClearResultsTest, UnreadableArchiveLeavesNoResults) {
  RunServices& s = r.env.sc.Run.Services;
  s.CurrentHasArchive = [] { return true; };
  s.UnarchiveOutput = [](bool) { return false; };
  r.env.sc.Run.OutputAvailable = false;
  RestoreScenarioResults(r.env.sc);
  EXPECT_EQ(r.env.sc.SolverErrorCode, RunError::Unarchiving);
  EXPECT_FALSE(r.env.sc.Run.OutputAvailable);
}

}  // namespace
}  // namespace korvi::testing
