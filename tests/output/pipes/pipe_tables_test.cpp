// The Pipe Output Table and the pipe tab strip, built into the neutral
// grids of the Output window.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "output/pipes/pipe_output_env.h"
#include "output/pipes/pipe_tables.h"
#include "output/window/output_form.h"

namespace korvi::testing {
namespace {

constexpr int16_t kMassFlow = 4;
constexpr int16_t kReynoldsAverage = 89;
constexpr int16_t kPipeName = 114;

std::vector<std::string> TabKeys(const TabControl& strip) {
  std::vector<std::string> keys;
  for (int i = 0; i < strip.Tabs(); ++i) keys.push_back(strip.TabKey(i));
  return keys;
}

struct PipeTable : ::testing::Test, OutputEnv {
  OutputForm form;
  PipeTableInputs in;

  PipeTable() {
    for (int16_t n = 1; n <= 3; ++n) {
      CPipe& p = AddSolvedPipe(n, 100.0f, 0.5f);
      SetEnds(p, 1.0 * n, {80, 70}, {520, 519}, {0.1, 0.1}, 1.4, 0.068559, {120, 119});
      services.velocity[n] = {10, 12};
      maps.Pipes.AddGridItem(n, n, n, 1, 1, std::to_string(n), 0);
    }
    in.Form = &form;
    in.Context = &ctx;
    in.PipeDataOrder = {kMassFlow, kPipeName};
    in.PipeNumbers = {{1, 1}, {2, 2}, {3, 3}};
    form.Environment().AnalysisType = 1;
  }
  COutputParam& Param(int16_t p) { return catalogues.PipeOutputParams[static_cast<size_t>(p)]; }
};

TEST_F(PipeTable, SteadyTableHasOneRowPerPipeAndTheTabsInOrder) {
  in.Steps.NumConstraintSets = [] { return int16_t{0}; };
  in.Steps.BuildDatabaseSources = [](Grid& g) {
    g.SetRows(3);
    g.SetCols(3);
  };
  const PipeTableBuild b = BuildPipeOutputTable(in, true, -1);
  EXPECT_TRUE(b.Failures.empty());
  Grid& g = form.GRD_PipeOutput;
  ASSERT_EQ(g.Rows(), 4);
  ASSERT_EQ(g.Cols(), 3);
  EXPECT_EQ(g.Tag(), OutputForm::GridTagPipe());
  EXPECT_EQ(g.TextMatrix(0, 0), "Pipe");
  EXPECT_EQ(g.TextMatrix(0, 1), Param(kMassFlow).HeaderText());
  EXPECT_EQ(g.RowHeight(0), 425);
  for (int32_t r = 1; r <= 3; ++r) {
    EXPECT_EQ(g.TextMatrix(r, 0), std::to_string(r));
    EXPECT_EQ(g.RowData(r), r);
    EXPECT_EQ(g.RowHeight(r), 225);
    EXPECT_EQ(g.CellAlignment(r, 0), gridalign::CenterBottom);
    EXPECT_FALSE(g.TextMatrix(r, 1).empty());
  }
  EXPECT_EQ(g.ColAlignment(1), gridalign::RightBottom);
  EXPECT_EQ(g.ColAlignment(2), gridalign::LeftBottom);
  EXPECT_EQ(g.FixedAlignment(0), gridalign::CenterCenter);
  EXPECT_EQ(g.FixedAlignment(1), gridalign::CenterTop);
  EXPECT_EQ(Param(kMassFlow).GridColumn, 1);
  EXPECT_EQ(Param(kPipeName).GridColumn, 2);
  const std::vector<std::string> keys{"Pipe Output Table", "Internal Pipe Results Table (Currently Displayed Only)",
                                      "Database Sources"};
  EXPECT_EQ(TabKeys(form.TBS_OutputPipes), keys);
  EXPECT_EQ(form.TBS_OutputPipes.TabTag(0), "0");
  EXPECT_EQ(form.TBS_OutputPipes.TabTag(1), "-1");
  EXPECT_EQ(form.TBS_OutputPipes.TabTag(2), "-5");
  EXPECT_EQ(form.TBS_OutputPipes.TabCaption(0), "Pipes");
}

TEST_F(PipeTable, ConcentrationsAndUnlistedNumbersGetNoColumn) {
  in.PipeDataOrder = {56, 57};
  Param(56).GridColumn = 7;
  BuildPipeOutputTable(in, true, -1);
  EXPECT_EQ(Param(56).GridColumn, 0);
  EXPECT_EQ(Param(57).GridColumn, 0);
  EXPECT_TRUE(TabKeys(form.TBS_OutputPipes) == std::vector<std::string>{} ||
              TabKeys(form.TBS_OutputPipes).front() != "Pipe Output Table");
}

TEST_F(PipeTable, EmptyRowMapEndsTheBuildBeforeTheOtherTables) {
  maps.Pipes.ClearAll();
  bool composition = false;
  in.Steps.BuildComposition = [&](bool, int32_t) { composition = true; };
  BuildPipeOutputTable(in, true, -1);
  EXPECT_FALSE(composition);
  EXPECT_EQ(form.TBS_OutputPipes.Tabs(), 0);

  // An empty column list still runs the other steps.
  in.PipeDataOrder.clear();
  BuildPipeOutputTable(in, true, -1);
  EXPECT_TRUE(composition);
}

TEST_F(PipeTable, ReynoldsAverageIsScientificAndMarkersShowTheirText) {
  OutputPrefsRecord fmt;
  fmt.Digits = 4;
  CPipe& p = *pipes.Pipe(1);
  (void)p;
  const auto cells = PipeOutputColumnTexts(ctx, kReynoldsAverage, 3, -1, false, fmt);
  for (const std::string& c : cells) {
    ASSERT_FALSE(c.empty());
    const bool scientific = c.find("E+") != std::string::npos || c.find("E-") != std::string::npos;
    EXPECT_TRUE(scientific || c == "N/A" || c == "No Solution") << c;
    EXPECT_EQ(c.find("-9.000E+29"), std::string::npos);
  }
}

TEST_F(PipeTable, MultiScenarioRowsAreGroupedAndColouredByScenario) {
  FakeReader reader;
  reader.scenario = 1;
  maps.Pipes.ClearAll();
  for (int16_t pipe = 1; pipe <= 3; ++pipe)
    for (int16_t s = 1; s <= 2; ++s) {
      maps.Pipes.AddGridItem(pipe, pipe, pipe, s, s, std::to_string(pipe) + " - S" + std::to_string(s), 0);
      reader.anyParam[pipe] = 2.5f * pipe;
    }
  scenarios.OutputScenarioMode = 1;
  for (int16_t s = 1; s <= 2; ++s) {
    scenarios.OutputScenarioNumbers.Add(s);
    scenarios.OutputScenarioReaderIndex.Add(1);
  }
  scenarios.OutputResultReaders.Add(&reader);
  in.ScenarioColors.Add(Rgb(255, 0, 0));
  in.ScenarioColors.Add(Rgb(0, 0, 255));
  in.PipeDataOrder = {kMassFlow};
  BuildPipeOutputTable(in, true, -1);
  Grid& g = form.GRD_PipeOutput;
  ASSERT_EQ(g.Rows(), 7);
  for (int32_t r = 1; r <= 6; ++r) {
    const bool first = r % 2 == 1;
    EXPECT_EQ(g.RowOutlineLevel(r), first ? 0 : 1) << r;
    EXPECT_EQ(g.IsNode(r), first) << r;
    EXPECT_EQ(g.CellBorderOf(r, 0).top, first ? 1 : 0) << r;
    EXPECT_EQ(g.CellBackColor(r, 1), first ? Rgb(255, 0, 0) : Rgb(0, 0, 255)) << r;
    EXPECT_EQ(g.CellAlignment(r, 0), gridalign::LeftBottom);
  }
  EXPECT_EQ(g.TextMatrix(3, 0), "2 - S1");
}

TEST_F(PipeTable, TimeStepHeaderHasThreeLines) {
  const std::string h = PipeLabelHeader(form, nullptr, 0);
  EXPECT_EQ(h.rfind("Time:\r\n", 0), 0u) << h;
  EXPECT_EQ(h.substr(h.size() - 6), "\r\nPipe");
  EXPECT_EQ(PipeLabelHeader(form, nullptr, -1), "Pipe");
}

TEST_F(PipeTable, WrappedHeadersUseATallHeaderRow) {
  in.WrapHeaders = true;
  BuildPipeOutputTable(in, true, -1);
  Grid& g = form.GRD_PipeOutput;
  EXPECT_EQ(g.RowHeight(0), 625);
  const std::string h = g.TextMatrix(0, 1);
  EXPECT_TRUE(h == Param(kMassFlow).HeaderText3Lines() || h == Param(kMassFlow).HeaderText2LineFeeds()) << h;
  EXPECT_GT(g.ColWidth(1), 0);
}

TEST_F(PipeTable, AFailingStepLeavesNoTabAndTheOthersStillRun) {
  form.Environment().AnalysisType = 0;
  bool optimized = false;
  in.Steps.BuildTransient = [&] {
    const int t = form.TBS_OutputPipes.AddTab("Transient", "Pipe Transient Results");
    form.TBS_OutputPipes.SetTabTag(t, "-7");
    form.GRD_TransientPipeOutput.SetRows(5);
    throw std::runtime_error("no stored steps");
  };
  in.Steps.BuildOptimized = [&] { optimized = true; };
  const PipeTableBuild b = BuildPipeOutputTable(in, true, 0);
  ASSERT_EQ(b.Failures.size(), 1u);
  EXPECT_NE(b.Failures[0].find("no stored steps"), std::string::npos);
  EXPECT_TRUE(optimized);
  for (const std::string& k : TabKeys(form.TBS_OutputPipes)) EXPECT_NE(k, "Pipe Transient Results");
  EXPECT_LE(form.GRD_TransientPipeOutput.Rows(), 1);
  EXPECT_FALSE(form.GRD_TransientPipeOutput.Visible());
}

TEST_F(PipeTable, SteadyStateRemovesTheTransientTabAndEmptyConstraintsGoAgain) {
  form.TBS_OutputPipes.AddTab("Transient", "Pipe Transient Results");
  in.Steps.NumConstraintSets = [] { return int16_t{2}; };
  in.Steps.BuildConstraints = [](Grid& g) {
    g.SetRows(1);
    g.SetCols(4);
  };
  BuildPipeOutputTable(in, false, -1);
  for (const std::string& k : TabKeys(form.TBS_OutputPipes)) {
    EXPECT_NE(k, "Pipe Transient Results");
    EXPECT_NE(k, "Pipe Constraints");
  }
  EXPECT_FALSE(form.GRD_PipeConstraints.Visible());
}

}  // namespace
}  // namespace korvi::testing
