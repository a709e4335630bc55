// The output driver: shown scenarios and their readers, the order of a
// build, archiving, the presentation of the warning state, and warnings
// that survive a failing step or a failed run.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "output/driver/clamped_states.h"
#include "output/driver/driver_env.h"

namespace korvi::testing {
namespace {

TEST(OutputDriver, CurrentScenarioOnlyOpensOneReaderAndResolvesTheStep) {
  DriverEnv env;
  env.files[1] = {};
  env.in.AnalysisType = 0;
  env.form.CurrentStep = 6;
  int32_t step = -1;
  BuildOutput(env.state, env.in, false, false, true, step);
  EXPECT_EQ(step, 6);
  ASSERT_EQ(env.state.Scenarios.OutputScenarioCount(), 1);
  EXPECT_EQ(env.state.Scenarios.OutputScenarioNumbers[1], 1);
  EXPECT_EQ(env.state.Scenarios.OutputScenarioReaderIndex[1], 1);
  EXPECT_TRUE(env.state.OutputAvailable);
  // The readers are closed after the build, and kept.
  ASSERT_NE(env.state.Readers[1], nullptr);
  EXPECT_FALSE(env.state.Readers[1]->FileIsOpen());

  env.in.AnalysisType = 1;
  step = 0;
  BuildOutput(env.state, env.in, false, false, true, step);
  EXPECT_EQ(step, -1);
}

TEST(OutputDriver, SelectedScenariosGetTheirStatusesAndTheCurrentOneStandsWhereAsked) {
  DriverEnv env;
  env.in.OutputScenarioMode = 1;
  env.in.AnalysisType = 0;
  env.in.Transient = {10, 2, 0.0f, 0.5f};
  env.scenarioList.current = 1;
  env.scenarioList.listed = {2, 3, 1, 4, 5, 6, 7};
  env.files[1] = {10, 2, 0.0f, 0.5f};
  env.files[2] = {11, 2, 0.0f, 0.5f};  // steps differ: 2
  env.files[4] = {10, 3, 0.0f, 0.5f};  // interval: 3
  env.files[5] = {10, 2, 1.0f, 0.5f};  // start: 4
  env.files[6] = {10, 2, 0.0f, 0.25f};  // step length: 5
  env.files[7] = {10, 2, 0.0f, 0.5f};  // shown
  // scenario 3 has no file: 1
  struct Case {
    int32_t disp;
    std::vector<int16_t> shown;
  };
  for (const Case& c : {Case{0, {1, 7}}, Case{1, {1, 7}}, Case{2, {1, 1, 7}}}) {
    env.scenarioList.dispCurrent = c.disp;
    env.scenarioList.status.clear();
    env.Build();
    std::vector<int16_t> shown(env.state.Scenarios.OutputScenarioNumbers.begin(),
                               env.state.Scenarios.OutputScenarioNumbers.end());
    EXPECT_EQ(shown, c.shown) << c.disp;
    const std::map<int16_t, int32_t> expected{{1, 2}, {2, 1}, {3, 0}, {4, 3}, {5, 4}, {6, 5}, {7, 0}};
    EXPECT_EQ(env.scenarioList.status, expected) << c.disp;
  }
  // Shown first and again in its place: both entries share one reader.
  const auto& slots = env.state.Scenarios.OutputScenarioReaderIndex;
  EXPECT_EQ(env.state.Readers[static_cast<std::size_t>(slots[1])],
            env.state.Readers[static_cast<std::size_t>(slots[2])]);
  EXPECT_NE(slots[1], slots[2]);
  // The General section lists the shown scenarios and those not shown.
  const auto general = env.General();
  auto has = [&](const std::string& s) { return std::find(general.begin(), general.end(), s) != general.end(); };
  EXPECT_TRUE(has("  #1 -- Base/S1"));
  EXPECT_TRUE(has("  #3 -- Base/S7"));
  EXPECT_TRUE(has("   Base/S3 -- The output file could not be opened"));
  EXPECT_TRUE(has("   Base/S6 -- The calculation time step length does not match current scenario"));
}

TEST(OutputDriver, NoScenarioShownPutsTheNoteOnTopAtLevelThree) {
  DriverEnv env;
  env.in.OutputScenarioMode = 1;
  env.scenarioList.listed = {2};
  env.Build();
  const auto w = env.Warnings();
  ASSERT_GE(w.size(), 4u);
  EXPECT_EQ(w[2], "***CAUTION*** Note: No scenarios have been set in the Multi-Scenario Output display.");
  EXPECT_EQ(w[3], "");
  EXPECT_EQ(env.form.WarningLevel(), 3);
}

TEST(OutputDriver, BuildRunsInItsFixedOrderAndRestoringDoesNotArchive) {
  DriverEnv env;
  env.files[1] = {};
  std::vector<std::string> calls;
  auto rec = [&](const char* name) { return [&calls, name] { calls.push_back(name); }; };
  auto recStep = [&](const char* name) {
    return [&calls, name](bool full, int32_t) { calls.push_back(std::string(name) + (full ? "" : "?")); };
  };
  OutputDriverSteps& s = env.in.Steps;
  s.CalcPipeEndJunctionLosses = rec("losses");
  s.CalcPipeEndTemperatureChanges = rec("temperatures");
  s.CalcUpstreamJunctionEnthalpyChanges = rec("enthalpies");
  s.ClearVisualReport = rec("clear visual");
  s.RemoveInvalidJctDeltas = rec("deltas");
  s.BuildOutputRowMap = [&](CMSOutput& m) { calls.push_back("map " + std::to_string(m.GridType)); };
  s.BuildCompressorSummary = recStep("compressors");
  s.BuildValveSummary = recStep("valves");
  s.BuildHeatExchangerSummary = recStep("heat exchangers");
  s.BuildTankSummary = recStep("tanks");
  s.BuildSolutionBalanceSummary = recStep("balance");
  s.BuildPipeOutputTable = recStep("pipe table");
  s.BuildJunctionOutputTable = recStep("junction tables");
  s.BuildGSCVariablesTable = recStep("gsc variables");
  s.BuildGSCGoalsTable = recStep("gsc goals");
  s.ChangeMenus = [&](int16_t w) { calls.push_back("menus " + std::to_string(w)); };
  env.in.General.Checks.ReportLocalIterationWarnings = [&](OutputCheckContext&) { calls.push_back("general"); };
  env.in.General.Checks.CheckPipeDesignAlerts = [&](OutputCheckContext&) { calls.push_back("design alerts"); };
  env.typeCounts = {{17, 1}, {8, 1}, {15, 1}, {2, 1}};
  env.in.General.Options.DetailedHeatExchanger = true;
  env.in.General.Options.DetailedTank = true;
  env.in.General.Options.ShowSolutionBalanceSummary = true;
  env.Build();
  const std::vector<std::string> expected{
      "losses",      "temperatures", "enthalpies",      "clear visual",   "deltas",     "map 2",
      "map 1",       "map 21",       "map 23",          "map 22",         "map 26",     "map 12",
      "general",     "compressors",  "valves",          "heat exchangers", "tanks",     "balance",
      "pipe table",  "design alerts", "junction tables", "gsc variables",  "gsc goals", "menus 3"};
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(env.scenarioList.archived, 1);
  EXPECT_EQ(env.Warnings(), std::vector<std::string>{"No Warnings"});

  calls.clear();
  env.Build(/*restoring=*/true, /*archive=*/true);
  EXPECT_EQ(env.scenarioList.archived, 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "menus 3"), 0);
  env.Build(false, /*archive=*/false);
  EXPECT_EQ(env.scenarioList.archived, 1);
}

TEST(OutputDriver, AFailingCheckLeavesItsErrorLineAndEveryLaterCheckRuns) {
  DriverEnv env;
  env.files[1] = {};
  OutputChecks& c = env.in.General.Checks;
  c.AddSaturationWarnings = [](OutputCheckContext&) { throw std::runtime_error("steam state"); };
  c.AddSonicChokingWarnings = [](OutputCheckContext& ctx) {
    ctx.Page->AddWarning(warninglevel::Warning, warningword::Warning, "Sonic choking in pipe xxxx",
                         TextValues{"4", {}, {}, {}});
  };
  c.ReportLocalIterationWarnings = [](OutputCheckContext& ctx) {
    ctx.Page->AddWarning(warninglevel::Warning, warningword::Warning, "Local iteration failed in pipe xxxx",
                         TextValues{"2", {}, {}, {}});
  };
  c.AddClampedStateWarnings = [](OutputCheckContext& ctx) {
    ctx.Page->AddWarning(warninglevel::Caution, warningword::Caution, "Pipe xxxx end held on property limit",
                         TextValues{"3", {}, {}, {}});
  };
  env.in.Steps.BuildJunctionOutputTable = [](bool, int32_t) { throw std::runtime_error("grid"); };
  env.in.Steps.SectionChooserIndex = [] { return 2; };
  int chooser = -1;
  env.in.Steps.SetSectionChooserIndex = [&](int i) { chooser = i; };
  env.Build();
  const auto w = env.Warnings();
  ASSERT_EQ(w.size(), 7u);
  EXPECT_EQ(w[0].rfind("For an explanation of Warnings", 0), 0u);
  EXPECT_EQ(w[1], " ");
  EXPECT_NE(w[2].find("saturation warnings"), std::string::npos);
  EXPECT_EQ(w[2].rfind("***ERROR*** ", 0), 0u);
  EXPECT_EQ(w[3], "***WARNING*** Sonic choking in pipe 4");
  EXPECT_EQ(w[4], "***WARNING*** Local iteration failed in pipe 2");
  EXPECT_EQ(w[5], "***CAUTION*** Pipe 3 end held on property limit");
  EXPECT_NE(w[6].find("junction tables"), std::string::npos);
  EXPECT_EQ(env.form.WarningLevel(), 4);
  EXPECT_EQ(env.form.TBS_OutputGeneral.Tab(), 1);
  EXPECT_EQ(env.form.LST_GeneralWarnings.ForeColor(), Rgb(255, 0, 0));
  // The chooser stood at "Pipes Only": the General section comes back.
  EXPECT_EQ(chooser, 0);
}

TEST(OutputDriver, AConvergedRunListsEachDoubtfulStateItsClosingLineCounts) {
  DriverEnv env;
  env.files[1] = {};
  CJctCommon& a = env.AddJct(2, 1);
  CJctCommon& b = env.AddJct(4, 2);
  env.Link(7, a, b, 3.0);
  OutputChecks& c = env.in.General.Checks;
  c.ReportLocalIterationWarnings = [](OutputCheckContext& ctx) {
    ctx.Page->AddWarning(warninglevel::Warning, warningword::Warning, "Local iteration failed at Junction xxxx",
                         TextValues{"5", {}, {}, {}});
  };
  c.AddSonicChokingWarnings = [](OutputCheckContext& ctx) {
    ctx.Page->AddWarning(warninglevel::Warning, warningword::Warning, "Sonic choking in pipe xxxx",
                         TextValues{"7", {}, {}, {}});
  };
  ClampedStateInputs clamped;
  clamped.ClampedEnds = {{1, 2}};
  clamped.ForcedSteamStates = 2;
  env.in.General.Clamped = &clamped;
  env.Build();
  const auto w = env.Warnings();
  ASSERT_EQ(w.size(), 6u);
  EXPECT_EQ(w[2], "***WARNING*** Sonic choking in pipe 7");
  EXPECT_EQ(w[3], "***WARNING*** Local iteration failed at Junction 5");
  EXPECT_EQ(w[4],
            "***WARNING*** Fluid properties at the outlet of Pipe 7 were held at the limit of their range. Results "
            "there may not be valid.");
  EXPECT_NE(w[5].find("saturated vapor 2 times"), std::string::npos);
  EXPECT_EQ(env.form.WarningLevel(), 3);
}

TEST(OutputDriver, AFailureBeforeTheGeneralSectionKeepsItsLine) {
  DriverEnv env;
  env.files[1] = {};
  env.in.Steps.RemoveInvalidJctDeltas = [] { throw std::runtime_error("deltas"); };
  bool tablesBuilt = false;
  env.in.Steps.BuildPipeOutputTable = [&](bool, int32_t) { tablesBuilt = true; };
  env.Build();
  const auto w = env.Warnings();
  ASSERT_EQ(w.size(), 3u);
  EXPECT_NE(w[2].find("table values"), std::string::npos);
  EXPECT_EQ(env.form.WarningLevel(), 4);
  EXPECT_TRUE(tablesBuilt);
  EXPECT_TRUE(env.state.OutputAvailable);
}

TEST(OutputDriver, ANotConvergedRunWithTitleOffShowsItsBannerAtLevelFour) {
  DriverEnv env;
  env.files[1] = {};
  env.in.General.Header.SolverErrorCode = -1;
  env.in.General.Options.TitleAndFileName = false;
  env.Build();
  const auto w = env.Warnings();
  ASSERT_EQ(w.size(), 4u);
  EXPECT_EQ(w[2].rfind("*** ERROR*** ", 0), 0u);
  EXPECT_NE(w[3].find("do not represent a converged solution"), std::string::npos);
  EXPECT_EQ(env.form.WarningLevel(), 4);
}

TEST(OutputDriver, CautionsOnlyKeepWindowTextColourAndTheMixtureIsPutBack) {
  DriverEnv env;
  env.files[1] = {};
  env.in.General.SolutionControl.FlowBalance = false;
  env.densities.StandardDensity = 0.0765f;
  env.densities.NormalDensity = 0.0807f;
  env.in.General.Checks.AddStandardFlowUnitWarnings = [&](OutputCheckContext& ctx) {
    ctx.Pipes()->Services->LoadPipeMixture(1);  // a check that loads a mixture
  };
  env.Build();
  EXPECT_EQ(env.Warnings().back(), "***CAUTION*** Global mass balance disabled by user in Solution Control window");
  EXPECT_EQ(env.form.WarningLevel(), 2);
  EXPECT_EQ(env.form.LST_GeneralWarnings.ForeColor(), colors::WindowText);
  EXPECT_EQ(env.densities.StandardDensity, 0.0765f);
  EXPECT_EQ(env.densities.NormalDensity, 0.0807f);
}

}  // namespace
}  // namespace korvi::testing
