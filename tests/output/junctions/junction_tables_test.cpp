// The junction summaries, their extended-time tables, the Junction
// Transient Data table and the Junction Deltas table, built into the
// neutral grids of the Output window.

#include <gtest/gtest.h>

#include <stdexcept>

#include "output/junctions/junction_deltas_table.h"
#include "output/junctions/junction_tables_env.h"
#include "output/junctions/junction_transient_table.h"
#include "common/text/number_format.h"

namespace korvi::testing {
namespace {

struct TypeTables : ::testing::Test, JunctionTablesEnv {
  Grid& Summary(int k) { return *form.GRD_Summary(k); }
  std::string Time(int32_t step) { return "(" + form.CurrentTimeText(step, false) + ")"; }
};

TEST_F(TypeTables, SteadyValveSummaryHasOneRowPerMapRow) {
  form.TBS_OutputGeneral.AddTab("Valve Transient", "Valve Transient");
  const TableBuildReport b = BuildValveSummaryTable(in, -1);
  EXPECT_TRUE(b.Failures.empty());
  Grid& g = Summary(3);
  ASSERT_EQ(g.Rows(), 4);
  ASSERT_EQ(g.Cols(), 4);
  EXPECT_EQ(g.Tag(), "Valve Summary");
  EXPECT_EQ(g.TextMatrix(0, 0), "Jct");
  EXPECT_EQ(g.RowHeight(0), 625);
  const std::vector<std::string> labels{"1", "7", "7"}, kinds{"REGULAR", "THREE-WAY", "THREE-WAY"};
  const std::vector<int32_t> data{1, 2, 2};
  for (int32_t r = 1; r <= 3; ++r) {
    EXPECT_EQ(g.TextMatrix(r, 0), labels[static_cast<size_t>(r - 1)]);
    EXPECT_EQ(g.TextMatrix(r, 1), kinds[static_cast<size_t>(r - 1)]);
    EXPECT_EQ(g.TextMatrix(r, 3), "Open");
    EXPECT_EQ(g.RowData(r), data[static_cast<size_t>(r - 1)]);
    EXPECT_EQ(g.RowHeight(r), 225);
    EXPECT_EQ(g.CellAlignment(r, 0), gridalign::CenterBottom);
  }
  // One format per column: flows 5, 3 and -2 share their decimals.
  EXPECT_EQ(g.TextMatrix(1, 2).size(), g.TextMatrix(2, 2).size());
  EXPECT_EQ(g.ColAlignment(1), gridalign::LeftBottom);
  EXPECT_EQ(g.ColAlignment(2), gridalign::RightBottom);
  EXPECT_EQ(g.FixedAlignment(0), gridalign::CenterCenter);
  EXPECT_EQ(catalogues.ValveSummaryParams[fixparam::ValveFlow].GridColumn, 2);
  // Steady output removes the transient table's tab.
  EXPECT_EQ(TabKeys(form.TBS_OutputGeneral), std::vector<std::string>{"Valve Summary"});
  EXPECT_FALSE(Summary(4).Visible());
}

TEST_F(TypeTables, GatesColumnsAndTheCornerOfExtendedTime) {
  in.Of(JunctionSummaryKind::Tank).Show = false;
  BuildTankSummaryTable(in, -1);
  EXPECT_EQ(form.TBS_OutputGeneral.Tabs(), 0);

  in.Of(JunctionSummaryKind::Compressor).SummaryOrder.clear();
  form.TBS_OutputGeneral.AddTab("x", "Compressor/Fan Transient");
  BuildCompressorSummaryTable(in, -1);
  EXPECT_EQ(form.TBS_OutputGeneral.Tabs(), 0);  // no summary, the transient tab removed

  ExtendedTime();
  BuildHeatExchangerSummaryTable(in, 4);
  EXPECT_EQ(Summary(5).TextMatrix(0, 0), "Time:\r\n" + form.CurrentTimeText(4, false) + "\r\nJct");
  EXPECT_EQ(Summary(5).TextMatrix(1, 1), "Cooler");
  EXPECT_EQ(TabKeys(form.TBS_OutputGeneral),
            (std::vector<std::string>{"Heat Exchanger Summary", "Heat Exchanger Transient"}));
}

TEST_F(TypeTables, MultiScenarioSummaryIsAnOutlineColouredByScenario) {
  TwoScenarios();
  BuildCompressorSummaryTable(in, -1);
  Grid& g = Summary(1);
  ASSERT_EQ(g.Rows(), 3);
  EXPECT_TRUE(g.IsNode(1));
  EXPECT_FALSE(g.IsNode(2));
  EXPECT_EQ(g.RowOutlineLevel(2), 1);
  EXPECT_EQ(g.CellBorderOf(1, 0).top, 1);
  EXPECT_EQ(g.CellBackColor(2, 1), Rgb(192, 255, 192));
  EXPECT_EQ(g.CellAlignment(1, 0), gridalign::LeftBottom);
  EXPECT_EQ(g.TextMatrix(1, 2), "3 parallel");
  EXPECT_EQ(g.TextMatrix(2, 2), "N/A");  // texts need the current scenario
}

TEST_F(TypeTables, ValveTransientLinesMarksAndStoredStatus) {
  ExtendedTime();
  // Junction 7's stored special condition closes its first outlet at step 4.
  file.values[{ResultsObjectType::Junction, fix::ThreeWay, 61, 4}] = 3.0f;
  // Valve 1 has no solution at step 8 and no flow value there.
  file.values[{ResultsObjectType::Junction, fix::Valve, 60, 8}] = 1.0f;
  file.values[{ResultsObjectType::Valve, 1, fixparam::ValveFlow, 8}] = static_cast<float>(NoSolutionValue());
  jcts.Junction(fix::Valve)->SolutionStatus = 0;
  jcts.Junction(fix::ThreeWay)->SolutionStatus = 3;

  const TableBuildReport b = BuildJunctionTypeTransientTable(in, JunctionSummaryKind::Valve);
  EXPECT_TRUE(b.Failures.empty());
  Grid& g = Summary(4);
  ASSERT_EQ(g.Rows(), 10);  // three rows x steps 0, 4, 8
  EXPECT_EQ(g.TextMatrix(0, 0), "Valve\r\nJct\r\n(Time)");
  EXPECT_EQ(g.TextMatrix(1, 0), "1 " + Time(0));
  EXPECT_EQ(g.TextMatrix(5, 0), "X7 " + Time(4));
  EXPECT_EQ(g.TextMatrix(8, 0), "7 " + Time(4));
  const std::vector<int32_t> data{1, 1, 1, 2, 2, 2, -2, -2, -2};
  for (int32_t r = 1; r <= 9; ++r) {
    EXPECT_EQ(g.RowData(r), data[static_cast<size_t>(r - 1)]);
    EXPECT_EQ(g.IsNode(r), r % 3 == 1);
    EXPECT_EQ(g.CellBorderOf(r, 0).top, r == 4 || r == 7 ? 1 : 0);
  }
  EXPECT_EQ(g.TextMatrix(3, 1), "No Solution");
  EXPECT_NE(g.TextMatrix(2, 1), "No Solution");
  // The junctions keep the status the run gave them.
  EXPECT_EQ(jcts.Junction(fix::Valve)->SolutionStatus, 0);
  EXPECT_EQ(jcts.Junction(fix::ThreeWay)->SolutionStatus, 3);
  EXPECT_EQ(TabKeys(form.TBS_OutputGeneral), std::vector<std::string>{"Valve Transient"});
  EXPECT_EQ(form.TBS_OutputGeneral.TabCaption(0), "Valve Transient");

  // A blank symbol marks nothing.
  in.Symbols.Junction = " ";
  BuildJunctionTypeTransientTable(in, JunctionSummaryKind::Valve);
  EXPECT_EQ(Summary(4).TextMatrix(5, 0), "7 " + Time(4));
  EXPECT_EQ(form.TBS_OutputGeneral.Tabs(), 1);  // the tab is not added twice
}

TEST_F(TypeTables, MultiScenarioValveTransientListsTheActiveScenarioOnly) {
  ExtendedTime();
  TwoScenarios();
  BuildJunctionTypeTransientTable(in, JunctionSummaryKind::Valve);
  Grid& g = Summary(4);
  ASSERT_EQ(g.Rows(), 10);
  for (int32_t r = 1; r < g.Rows(); ++r) {
    const int32_t d = g.RowData(r);
    EXPECT_TRUE(d == fix::Valve || d == fix::ThreeWay || d == -fix::ThreeWay) << r << ": " << d;
  }
}

TEST_F(TypeTables, ListBasedTransientTablesSkipOptionsAndHiddenJunctions) {
  ExtendedTime();
  file.values[{ResultsObjectType::Junction, fix::Compressor, 61, 0}] = 2.0f;
  BuildJunctionTypeTransientTable(in, JunctionSummaryKind::Compressor);
  Grid& g = Summary(2);
  ASSERT_EQ(g.Rows(), 4);
  ASSERT_EQ(g.Cols(), 3);  // parameter 12 is left out
  EXPECT_EQ(catalogues.CompressorTransientSummaryParams[12].GridColumn, 0);
  EXPECT_EQ(g.TextMatrix(0, 0).rfind("Pump\r\n", 0), 0u);
  EXPECT_EQ(g.TextMatrix(1, 0), "X12 " + Time(0));  // special condition 2 marks a compressor
  EXPECT_EQ(g.TextMatrix(2, 0), "12 " + Time(4));
  EXPECT_EQ(g.TextMatrix(3, 2), "Blower");
  EXPECT_NE(g.TextMatrix(1, 1), g.TextMatrix(3, 1));

  BuildJunctionTypeTransientTable(in, JunctionSummaryKind::Tank);
  EXPECT_EQ(form.TBS_OutputGeneral.TabKey(1), "Tank Transient");
  EXPECT_EQ(form.TBS_OutputGeneral.TabCaption(1), "Reservoir Transient");
  EXPECT_EQ(Summary(8).TextMatrix(1, 1), "Finite Open");

  jcts.Junction(fix::HeatExch)->ShowInOutput = 0;
  BuildJunctionTypeTransientTable(in, JunctionSummaryKind::HeatExchanger);
  EXPECT_FALSE(Summary(6).Visible());
  EXPECT_EQ(form.TBS_OutputGeneral.Tabs(), 2);
}

TEST_F(TypeTables, SaveIntervalBelowOneAndFewerStepsThanTheInterval) {
  ExtendedTime();
  for (int32_t f : {0, -3, 20}) {
    form.Environment().TransientControl.Frequency = f;
    form.Environment().TransientControl.TotalSteps = f == 20 ? 10 : 2;
    BuildJunctionTypeTransientTable(in, JunctionSummaryKind::Tank);
    const int32_t lines = f == 20 ? 1 : 3;
    EXPECT_EQ(Summary(8).Rows(), lines + 1) << f;
    EXPECT_TRUE(Summary(8).IsNode(1));
  }
}

//! A results file that fails to read one parameter.
class FailingReader : public FakeReader {
 public:
  int16_t failing = 0;
  float GetSingleValue(int32_t type, int32_t index, int16_t param, int32_t step, int16_t species) const override {
    if (param == failing) throw std::runtime_error("read failed");
    return FakeReader::GetSingleValue(type, index, param, step, species);
  }
};

TEST_F(TypeTables, AFailingBuilderLeavesNoTableBehind) {
  in.RowLabel = [](int32_t, int32_t, bool, int32_t) -> std::string { throw std::runtime_error("label failed"); };
  const TableBuildReport b = BuildTankSummaryTable(in, -1);
  ASSERT_EQ(b.Failures.size(), 1u);
  EXPECT_NE(b.Failures[0].find("Tank Summary"), std::string::npos);
  EXPECT_EQ(form.TBS_OutputGeneral.Tabs(), 0);
  EXPECT_LE(Summary(7).Rows(), 1);
  EXPECT_FALSE(Summary(7).Visible());

  // A results file that fails half-way through the extended-time tables.
  ExtendedTime();
  FailingReader failing;
  failing.tags = file.tags;
  failing.failing = fixparam::ValveFlow;
  scenarios.TransientOutput = &failing;
  BuildJunctionTypeTransientTable(in, JunctionSummaryKind::Tank);  // a table that reads nothing failing
  const TableBuildReport t = BuildJunctionTypeTransientTable(in, JunctionSummaryKind::Valve);
  ASSERT_EQ(t.Failures.size(), 1u);
  EXPECT_EQ(TabKeys(form.TBS_OutputGeneral), std::vector<std::string>{"Tank Transient"});
  EXPECT_LE(Summary(4).Rows(), 1);
  EXPECT_FALSE(Summary(4).Visible());

  failing.failing = 1;  // the junction table's column
  TableBuildReport strip;
  RunTableStep(strip, form.TBS_OutputJunctions, jcttab::TransientData, form.GRD_JunctionTransient,
               [&] { BuildJunctionTransientDataTable(jin); });
  EXPECT_EQ(strip.Failures.size(), 1u);
  EXPECT_EQ(form.TBS_OutputJunctions.Tabs(), 0);
  EXPECT_LE(form.GRD_JunctionTransient.Rows(), 1);
}

TEST_F(TypeTables, JunctionTransientDataBlocksLabelsAndNoSolution) {
  ExtendedTime();
  jcts.Junction(fix::Compressor)->SpecialConditionSolver = 1;
  jcts.Junction(fix::Tank)->ShowInOutput = 0;
  jcts.Junction(fix::HeatExch)->SolutionStatus = 2;
  file.values[{ResultsObjectType::Junction, fix::HeatExch, 1, 4}] = static_cast<float>(NAValue());
  BuildJunctionTransientDataTable(jin);
  Grid& g = form.GRD_JunctionTransient;
  ASSERT_EQ(g.Rows(), 13);  // four shown junctions x three steps
  EXPECT_EQ(g.Tag(), "Junction Transient");
  EXPECT_EQ(g.TextMatrix(0, 0), "Jct\r\n(Time)");
  EXPECT_EQ(g.TextMatrix(1, 0), "1 " + Time(0));
  EXPECT_EQ(g.TextMatrix(7, 0), "X12 " + Time(0));
  EXPECT_EQ(g.TextMatrix(11, 1), "No Solution");
  EXPECT_NE(g.TextMatrix(10, 1), "No Solution");
  EXPECT_EQ(g.RowData(10), fix::HeatExch);
  EXPECT_EQ(g.CellBorderOf(4, 1).top, 1);
  EXPECT_EQ(g.ColAlignment(0), gridalign::CenterCenter);
  ASSERT_EQ(form.TBS_OutputJunctions.Tabs(), 1);
  EXPECT_EQ(form.TBS_OutputJunctions.TabKey(0), "Junction Transient Data");
  EXPECT_EQ(form.TBS_OutputJunctions.TabCaption(0), "Transient");
  EXPECT_EQ(form.TBS_OutputJunctions.TabTag(0), "-7");

  for (int16_t j = 1; j <= 5; ++j) jcts.Junction(j)->ShowInOutput = 0;
  BuildJunctionTransientDataTable(jin);
  EXPECT_EQ(g.Rows(), 1);
  EXPECT_FALSE(g.Enabled());
  EXPECT_EQ(g.Height(), 225);
}

TEST_F(TypeTables, JunctionDeltasAreGivenTheirDigits) {
  JctDeltaList deltas;
  deltas.Add({1, "psia", -1, 15});
  deltas.Add({7, "feet", 1, 2});
  deltas.Add({1, "psia", -1, 15});
  deltas[3].Units = "kPa";
  in.NumberFormat.Digits = 8;
  const TableBuildReport b = BuildJunctionDeltasTable(in, deltas);
  EXPECT_TRUE(b.Failures.empty());
  EXPECT_EQ(in.NumberFormat.Digits, 8);
  Grid& g = Summary(9);
  ASSERT_EQ(g.Rows(), 4);
  ASSERT_EQ(g.Cols(), 5);
  EXPECT_EQ(g.TextMatrix(0, 3), "Parameter\r\nValue");
  EXPECT_EQ(g.TextMatrix(1, 0), "dP");
  EXPECT_EQ(g.TextMatrix(1, 1).substr(0, 1), "1");
  EXPECT_NE(g.TextMatrix(1, 1).find("  (outlet)"), std::string::npos);
  EXPECT_EQ(g.TextMatrix(1, 2), "15 (Cooler)  (inlet)") << g.TextMatrix(1, 1);
  const float up = GetJunctionDeltaValue(jctx, deltas[1], -1), down = GetJunctionDeltaValue(jctx, deltas[1], 15);
  const float d = up - down;
  OutputPrefsRecord five = in.NumberFormat;
  five.Digits = 5;
  EXPECT_EQ(g.TextMatrix(1, 3), FormatOutputNumber(d, d, d, 5, five));
  EXPECT_EQ(g.TextMatrix(2, 3), "N/A");  // no HGL of a junction
  EXPECT_EQ(g.TextMatrix(2, 0), "dHGL");
  EXPECT_NE(g.TextMatrix(3, 3), g.TextMatrix(1, 3));  // each in its own units
  EXPECT_EQ(g.RowHeight(0), 425);
  EXPECT_EQ(g.ColAlignment(3), gridalign::RightBottom);
  EXPECT_EQ(g.ColAlignment(4), gridalign::LeftBottom);
  EXPECT_EQ(TabKeys(form.TBS_OutputGeneral), std::vector<std::string>{"Junction Deltas"});
  EXPECT_EQ(JunctionDeltaTypeText(12), "dTs");

  JctDeltaList none;
  BuildJunctionDeltasTable(in, none);
  EXPECT_EQ(form.TBS_OutputGeneral.Tabs(), 1);
}

}  // namespace
}  // namespace korvi::testing
