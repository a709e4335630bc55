// The Pipe Output Table and the pipe tab strip, built into the neutral
// grids of the Output window.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "output/pipes/pipe_output_env.h"
#include "output/pipes/pipe_tables.h"
#include "model/pipes/pipe_wall_ht.h"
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
    Param(kMassFlow).Units = "lbm/sec";
    catalogues.PipeTransientOutputParams[kMassFlow].Units = "lbm/sec";
    catalogues.OptimizedPipeParams[4].Units = "feet";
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
  EXPECT_TRUE(b.Failures.empty()) << (b.Failures.empty() ? "" : b.Failures.front());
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
  // Multi-scenario rows read from a results file: a value, then each marker.
  FakeReader reader;
  reader.scenario = 1;
  maps.Pipes.ClearAll();
  reader.anyParam[1] = 123456.7f;
  reader.anyParam[2] = static_cast<float>(NAValue());
  reader.anyParam[3] = static_cast<float>(NoSolutionValue());
  for (int16_t pos = 1; pos <= 3; ++pos) maps.Pipes.AddGridItem(pos, pos, pos, 1, 1, std::to_string(pos), 0);
  scenarios.OutputScenarioMode = 1;
  scenarios.OutputScenarioNumbers.Add(1);
  scenarios.OutputScenarioReaderIndex.Add(1);
  scenarios.OutputResultReaders.Add(&reader);
  OutputPrefsRecord fmt;
  fmt.Digits = 4;
  const std::vector<std::string> expected{"1.235E+05", "N/A", "No Solution"};
  EXPECT_EQ(PipeOutputColumnTexts(ctx, kReynoldsAverage, 3, -1, true, fmt), expected);
  // Other numeric columns show markers the same way.
  const auto flow = PipeOutputColumnTexts(ctx, kMassFlow, 3, -1, true, fmt);
  EXPECT_EQ(flow[1], "N/A");
  EXPECT_EQ(flow[2], "No Solution");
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
  ASSERT_EQ(b.Failures.size(), 1u) << b.Failures.back();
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

struct TransientTable : PipeTable {
  FakeReader file;
  TransientTable() {
    scenarios.AnalysisType = 0;
    scenarios.TransientOutput = &file;
    file.scenario = 1;
    form.Environment().AnalysisType = 0;
    form.Environment().TransientControl.TotalSteps = 10;
    form.Environment().TransientControl.Frequency = 4;
    for (int32_t step = 0; step <= 10; ++step)
      for (int32_t pos = 1; pos <= 3; ++pos) file.values[{0, pos, kMassFlow, step}] = 10.0f * pos + step;
    in.TransientDataOrder = {kMassFlow, kPipeName};
    in.PipeNumbers = {{1, 1}, {2, 2}, {3, 3}};
  }
};

TEST_F(TransientTable, StoredStepsOfEachShownPipeAreGroupedUnderItsFirstRow) {
  pipes.Pipe(2)->ShowInOutput = 0;
  pipes.Pipe(3)->SpecialConditionSolver = 1;
  BuildPipeTransientTable(in);
  Grid& g = form.GRD_TransientPipeOutput;
  ASSERT_EQ(g.Rows(), 7);  // two shown pipes x steps 0, 4, 8
  ASSERT_EQ(g.Cols(), 3);
  EXPECT_EQ(g.Tag(), OutputForm::GridTagPipeTransient());
  EXPECT_EQ(g.TextMatrix(0, 0), "Pipe\r\n(Time)");
  const std::vector<int32_t> data{1, 1, 1, 3, 3, 3};
  for (int32_t r = 1; r <= 6; ++r) {
    EXPECT_EQ(g.RowData(r), data[static_cast<size_t>(r - 1)]) << r;
    EXPECT_EQ(g.RowOutlineLevel(r), r == 1 || r == 4 ? 0 : 1) << r;
    EXPECT_EQ(g.IsNode(r), r == 1 || r == 4) << r;
    EXPECT_EQ(g.CellBorderOf(r, 0).top, r == 4 ? 1 : 0) << r;
    EXPECT_EQ(g.RowHeight(r), 225);
  }
  EXPECT_EQ(g.TextMatrix(1, 0).rfind("1 (", 0), 0u) << g.TextMatrix(1, 0);
  EXPECT_EQ(g.TextMatrix(4, 0).rfind("X3 (", 0), 0u) << g.TextMatrix(4, 0);
  EXPECT_NE(g.TextMatrix(1, 1), g.TextMatrix(2, 1));
  EXPECT_EQ(g.ColAlignment(2), gridalign::LeftBottom);
  EXPECT_EQ(catalogues.PipeTransientOutputParams[kMassFlow].GridColumn, 1);
  ASSERT_EQ(form.TBS_OutputPipes.Tabs(), 1);
  EXPECT_EQ(form.TBS_OutputPipes.TabKey(0), "Pipe Transient Results");
  EXPECT_EQ(form.TBS_OutputPipes.TabTag(0), "-7");
}

TEST_F(TransientTable, OneStoredStepMakesPlainRowsAndAZeroIntervalCountsAsOne) {
  form.Environment().TransientControl.TotalSteps = 0;
  form.Environment().TransientControl.Frequency = 0;
  BuildPipeTransientTable(in);
  Grid& g = form.GRD_TransientPipeOutput;
  ASSERT_EQ(g.Rows(), 4);
  for (int32_t r = 1; r <= 3; ++r) {
    EXPECT_EQ(g.RowOutlineLevel(r), 1);
    EXPECT_FALSE(g.IsNode(r));
    EXPECT_EQ(g.CellBorderOf(r, 1).top, r == 1 ? 0 : 1);
  }
}

TEST_F(TransientTable, NothingIsBuiltForSteadyStateOrWhenNoPipeIsShown) {
  form.Environment().AnalysisType = 1;
  form.GRD_TransientPipeOutput.SetRows(5);
  BuildPipeTransientTable(in);
  EXPECT_EQ(form.GRD_TransientPipeOutput.Rows(), 5);

  form.Environment().AnalysisType = 0;
  for (int16_t i = 1; i <= 3; ++i) pipes.Pipe(i)->ShowInOutput = 0;
  BuildPipeTransientTable(in);
  EXPECT_EQ(form.GRD_TransientPipeOutput.Rows(), 1);
  EXPECT_FALSE(form.GRD_TransientPipeOutput.Enabled());
  EXPECT_EQ(form.TBS_OutputPipes.Tabs(), 0);
}

struct HeatTransferTable : PipeTable {
  HeatTransferTable() {
    CPipe& p = *pipes.Pipe(1);
    p.SetHeatTransferModel(2);
    for (int16_t k = 2; k <= 6; ++k) p.SetHTResistanceOrder(k, static_cast<int16_t>(k - 1));
    CPipeWallHT& wall = *p.PipeWallHT();
    wall.CreateSections(2, false);
    for (int32_t axial = 0; axial <= 2; ++axial)
      for (int16_t node = 0; node <= 6; ++node) wall.SetTempProfile(node, axial, 600.0 - 10.0 * node - axial);
    wall.SetTempProfile(3, 0, -1.0);  // insulation #2 not applied
    wall.SetTempProfile(3, 2, -1.0);
    in.HeatTransferDataOrder = {1, 2, 8, 4, 16, 6, 14};
    for (int16_t p2 = 2; p2 <= 20; ++p2) catalogues.PipeHeatTransferParams[static_cast<size_t>(p2)].Units = "deg. R";
  }
  double Value(int16_t param, int16_t pipe) {
    OneBased<double> v(3);
    GetPipeWallTemperatureValues(ctx, v, param, "deg. R", 0);
    return v[static_cast<size_t>(pipe)];
  }
};

TEST_F(HeatTransferTable, TemperaturesComeFromTheProfileNodeOfEachSurface) {
  struct Case { int16_t param; double expected; };
  const Case cases[] = {{2, 600.0}, {8, 598.0}, {3, 600.0}, {4, 590.0}, {10, 588.0}, {15, 590.0}, {5, 580.0},
                        {7, 560.0}, {14, 550.0}};
  for (const Case& c : cases) EXPECT_NEAR(Value(c.param, 1), c.expected, 1e-3) << c.param;
  // Insulation #2 missing: both of its surfaces are N/A, though node 2 holds a value.
  EXPECT_EQ(Value(16, 1), NAValue());
  EXPECT_EQ(Value(6, 1), NAValue());
  // A pipe with another heat transfer model has no wall temperatures.
  EXPECT_EQ(Value(2, 2), NAValue());
  EXPECT_EQ(Value(99, 1), NAValue());
  pipes.Pipe(1)->SolutionStatus = 9;
  EXPECT_NEAR(Value(2, 1), 600.0, 1e-3);
  EXPECT_EQ(Value(8, 1), NoSolutionValue());
  pipes.Pipe(1)->SolutionStatus = 10;
  EXPECT_EQ(Value(2, 1), NoSolutionValue());
  EXPECT_NEAR(Value(8, 1), 598.0, 1e-3);
}

TEST_F(HeatTransferTable, TableRowsTabAndMarkers) {
  pipes.Pipe(3)->ShowInOutput = 0;
  pipes.Pipe(2)->SpecialConditionSolver = 1;
  pipes.Pipe(2)->SolutionStatus = 8;
  BuildPipeHeatTransferTable(in, true);
  Grid& g = form.GRD_PipeHeatTransfer;
  ASSERT_EQ(g.Rows(), 3);
  ASSERT_EQ(g.Cols(), 8);
  EXPECT_EQ(g.Tag(), OutputForm::GridTagPipeHeatTransfer());
  EXPECT_EQ(g.TextMatrix(1, 0), "1");
  EXPECT_EQ(g.TextMatrix(2, 0), "X2");
  EXPECT_EQ(g.TextMatrix(1, 1), pipes.Pipe(1)->Name());
  EXPECT_EQ(g.TextMatrix(1, 5), "N/A");
  EXPECT_EQ(g.TextMatrix(2, 2), "No Solution");
  EXPECT_FALSE(g.TextMatrix(1, 2).empty());
  EXPECT_EQ(g.ColAlignment(1), gridalign::LeftBottom);
  EXPECT_EQ(g.ColAlignment(2), gridalign::RightBottom);
  EXPECT_EQ(catalogues.PipeHeatTransferParams[14].GridColumn, 7);
  ASSERT_EQ(form.TBS_OutputPipes.Tabs(), 1);
  EXPECT_EQ(form.TBS_OutputPipes.TabKey(0), "Pipe Heat Transfer Table");
  EXPECT_EQ(form.TBS_OutputPipes.TabTag(0), "-6");

  // An empty list leaves the grid as it was.
  in.HeatTransferDataOrder.clear();
  BuildPipeHeatTransferTable(in, true);
  EXPECT_EQ(g.Rows(), 3);
}

TEST_F(PipeTable, OptimizedTableOnlyAfterAnOptimization) {
  maps.OptimizedPipes.AddGridItem(1, 1, 1, 1, 1, "1", 0);
  maps.OptimizedPipes.AddGridItem(3, 3, 3, 1, 1, "3", 0);
  in.OptimizedDataOrder = {8, 1, 4};
  optimization.type = 0;
  BuildPipeOptimizedTable(in);
  EXPECT_EQ(form.TBS_OutputPipes.Tabs(), 0);
  ctx.GscRunActive = 1;
  optimization.type = 5;
  BuildPipeOptimizedTable(in);
  EXPECT_EQ(form.TBS_OutputPipes.Tabs(), 0);

  ctx.GscRunActive = 0;
  optimization.type = 2;
  BuildPipeOptimizedTable(in);
  Grid& g = form.GRD_PipeOptOutput;
  ASSERT_EQ(g.Rows(), 3);
  ASSERT_EQ(g.Cols(), 4);
  EXPECT_EQ(g.Tag(), OutputForm::GridTagPipeOptimization());
  EXPECT_EQ(g.TextMatrix(0, 0), "Pipe");
  EXPECT_EQ(g.TextMatrix(2, 0), "3");
  EXPECT_EQ(g.RowData(2), 3);
  EXPECT_EQ(g.TextMatrix(1, 2), "N/A");  // no material in a cost-only run
  EXPECT_EQ(g.ColAlignment(1), gridalign::LeftBottom);
  EXPECT_EQ(g.ColAlignment(3), gridalign::RightBottom);
  EXPECT_EQ(catalogues.OptimizedPipeParams[4].GridColumn, 3);
  ASSERT_EQ(form.TBS_OutputPipes.Tabs(), 1);
  EXPECT_EQ(form.TBS_OutputPipes.TabKey(0), "Pipe Optimized Output Table");
  EXPECT_EQ(form.TBS_OutputPipes.TabTag(0), "-4");
}

TEST_F(PipeTable, CompositionBreaksTheMassFlowDownBySpecies) {
  // A single fluid: no table and no tab.
  BuildPipeCompositionTable(in, true, -1);
  EXPECT_EQ(form.TBS_OutputPipes.Tabs(), 0);

  ctx.MixtureSpeciesCount = 3;
  ctx.ConcentrationsTracked = true;
  ctx.Rows.FluidPropertyMethod = 2;
  for (int16_t id : {101, 102, 103}) ctx.Rows.MixtureSpeciesIds.Add(id);
  for (const char* name : {"methane", "ethane", "propane"}) ctx.MixtureSpeciesNames.Add(name);
  for (int16_t i = 1; i <= 3; ++i) {
    pipes.Pipe(i)->InitializeConcentrations(3);
    pipes.Pipe(i)->SetOutputConc(1, 0.5);
    pipes.Pipe(i)->SetOutputConc(2, 0.25);
    pipes.Pipe(i)->SetOutputConc(3, 0.25);
  }
  in.PipeDataOrder = {kMassFlow, 56};
  Param(56).Units = "Percent";
  BuildPipeCompositionTable(in, true, -1);
  Grid& g = form.GRD_PipeComposition;
  ASSERT_EQ(g.Cols(), 8);  // label, total, three species, three fractions
  ASSERT_EQ(g.Rows(), 4);
  EXPECT_NE(g.TextMatrix(0, 1).find("Total"), std::string::npos);
  EXPECT_NE(g.TextMatrix(0, 2).find("Methane"), std::string::npos);
  EXPECT_EQ(g.RowHeight(0), 625);
  EXPECT_EQ(g.ColData(5), 56);
  EXPECT_NEAR(std::stod(g.TextMatrix(2, 5)), 50.0, 1e-3);  // the fraction in percent
  for (int32_t c = 1; c <= 7; ++c) ASSERT_NE(g.TextMatrix(2, c).find_first_of("0123456789"), std::string::npos) << c << " " << g.TextMatrix(2, c);
  const double total = std::stod(g.TextMatrix(2, 1));
  EXPECT_NEAR(std::stod(g.TextMatrix(2, 2)), total * 0.5, total * 1e-3);
  EXPECT_NEAR(std::stod(g.TextMatrix(2, 3)), total * 0.25, total * 1e-3);
  ASSERT_EQ(form.TBS_OutputPipes.Tabs(), 1);
  EXPECT_EQ(form.TBS_OutputPipes.TabKey(0), "Composition");
  EXPECT_EQ(form.TBS_OutputPipes.TabTag(0), "-2");
}

}  // namespace
}  // namespace korvi::testing
