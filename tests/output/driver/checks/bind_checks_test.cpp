// The checks bound into the General section builder's list write through
// the General page of an Output window: a converged run's doubtful values
// are all listed, in the counts the run's closing line gives.

#include <gtest/gtest.h>

#include "model/junctions/jct_catalogue.h"
#include "output/driver/checks/bind_checks.h"
#include "output/driver/checks/check_test_env.h"
#include "output/driver/general_page.h"
#include "output/window/output_form.h"
#include "platform/types.h"

namespace korvi::testing {
namespace {

struct BoundChecks : ::testing::Test, CheckTestEnv {
  OutputForm form;
  GeneralPage page{form, nullptr};
  OutputCheckContext check;
  OutputChecks checks;
  std::vector<ClampedPipeEnd> forcedSteam;

  BoundChecks() {
    check.Page = &page;
    check.Junctions = &jctx;
    check.AnalysisType = 1;
    CheckBinding binding;
    binding.Solver = &solver;
    binding.Junctions = &jq;
    binding.Properties = &props;
    binding.ForcedSteamStates = &forcedSteam;
    BindOutputChecks(checks, binding);
    AddJct(JctTypeNum::Tank, 1);
    AddJct(JctTypeNum::Valve, 2);
    AddJct(JctTypeNum::Tank, 3);
    Link(10, 1, 2, 5.0);
    Link(11, 2, 3, 5.0);
  }
  std::vector<std::string> Warnings() const {
    std::vector<std::string> out;
    for (int i = 0; i < form.LST_GeneralWarnings.ListCount(); ++i) out.push_back(form.LST_GeneralWarnings.List(i));
    return out;
  }
};

TEST_F(BoundChecks, EveryDoubtfulValueOfAConvergedRunIsListed) {
  AddLeg({1}, 1, 2, 0);
  AddLeg({2}, 2, 3, 2);
  pipes.Pipe(2)->ChokeStatus = 2;
  solver.Steady.LocalFailures.Report(-1, "Pipe march", 201, 1.0, 1e-4);
  solver.ClampedPipeEnds.push_back({2, 2});
  forcedSteam.push_back({1, 1});

  checks.AddSonicChokingWarnings(check);
  checks.ReportLocalIterationWarnings(check);
  checks.AddClampedStateWarnings(check);

  const DoubtfulResultCounts counts = CountDoubtfulResults(solver, nullptr, &forcedSteam);
  const std::vector<std::string> lines = Warnings();
  auto count = [&lines](const char* fragment) {
    int n = 0;
    for (const std::string& l : lines) n += l.find(fragment) != std::string::npos ? 1 : 0;
    return n;
  };
  EXPECT_EQ(count("local iteration limit"), counts.LocalIterationFailures);
  EXPECT_EQ(count("held at a limit of the fluid property range"), counts.ClampedStates);
  EXPECT_EQ(count("taken as saturated vapor"), counts.ForcedSteamStates);
  EXPECT_EQ(form.LST_SonicChoking.ListCount(), counts.ChokedLegs);
  EXPECT_EQ(counts.LocalIterationFailures + counts.ClampedStates + counts.ForcedSteamStates + counts.ChokedLegs, 4);
  ASSERT_GE(form.TBS_OutputGeneral.Tabs(), 1);
  EXPECT_EQ(form.TBS_OutputGeneral.TabKey(form.TBS_OutputGeneral.Tabs() - 1), "Sonic Choking");
  EXPECT_EQ(form.WarningLevel(), 3);
}

TEST_F(BoundChecks, DesignAlertColoursTheCellOfThePipeTable) {
  form.GRD_PipeOutput.SetRows(4);
  form.GRD_PipeOutput.SetCols(6);
  pipes.Pipe(1)->AddDesignLimit(4, 2, 4.0f, "lbm/sec");  // 5 lbm/s flows
  pipes.Pipe(1)->OutputGridRow = 1;
  catalogues.PipeOutputParams[4].GridColumn = 2;
  checks.CheckPipeDesignAlerts(check);
  ASSERT_EQ(form.LST_GeneralWarnings.ListCount(), 2);
  EXPECT_EQ(form.LST_GeneralWarnings.List(1), "Mass Flow Rate is above the maximum design alert of 4 lbm/sec at Pipe 10");
  EXPECT_EQ(form.GRD_PipeOutput.CellBackColor(1, 2), Rgb(255, 255, 0));
  EXPECT_EQ(form.GRD_PipeOutput.ColData(0), 1);
  EXPECT_EQ(form.WarningLevel(), 3);
}

TEST_F(BoundChecks, ExtendedTimeRunsTakeTheContextsAnalysisType) {
  check.AnalysisType = 0;
  jcts.Junction(2)->SetName("");
  CheckEnv e = MakeCheckEnv(check, sink, CheckBinding{});
  EXPECT_FALSE(e.Steady());
  check.AnalysisType = 1;
  EXPECT_TRUE(MakeCheckEnv(check, sink, CheckBinding{}).Steady());
}

}  // namespace
}  // namespace korvi::testing
