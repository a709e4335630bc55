// The junction tab strip of the Output window on a small solved model: the
// All Junctions and type tables, the Junction Loss Table, the Composition
// table, multi-scenario outlines and builders that fail.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "model/junctions/fittings/jct_tee_wye.h"
#include "model/junctions/jct_catalogue.h"
#include "output/junctions/junction_output_env.h"
#include "output/junctions/junction_tables_a.h"
#include "output/window/output_form.h"
#include "output/window/window_export.h"

namespace korvi::testing {
namespace {

constexpr int16_t kLoss = 6;
constexpr int16_t kLossFactor = 38;
constexpr int16_t kName = 40;
constexpr int16_t kMassFraction = 31;

std::vector<std::string> TabKeys(const TabControl& strip) {
  std::vector<std::string> keys;
  for (int i = 0; i < strip.Tabs(); ++i) keys.push_back(strip.TabKey(i));
  return keys;
}

bool HasTab(const TabControl& strip, const std::string& key) {
  for (const std::string& k : TabKeys(strip))
    if (k == key) return true;
  return false;
}

//! Junction services whose loss factor can be made to fail.
struct BreakableJunctionServices : FakeJunctionServices {
  bool broken = false;
  double JunctionEndLossFactor(int16_t jct, int16_t pipe, double flow, double& alone) const override {
    if (broken) throw std::runtime_error("loss factor failed");
    return FakeJunctionServices::JunctionEndLossFactor(jct, pipe, flow, alone);
  }
};

//! Pipe services whose junction loss K can be made to fail.
struct BreakableServices : FakeServices {
  int failAfter = -1;
  mutable int calls = 0;
  double JunctionLossByType(int16_t jct, int16_t pipe, double flow) const override {
    if (failAfter >= 0 && calls++ >= failAfter) throw std::runtime_error("K failed");
    return FakeServices::JunctionLossByType(jct, pipe, flow);
  }
};

// Pipes (index: number) 1: P4, 2: P7, 3: P9, 4: P2, 5: P11.
// Junctions (index: type and number) 1: tee 12 (P4 in, P7 and P9 out),
// 2: tank 5 (P4 out), 3: valve 8 (P7 in, P2 out), 4: assigned pressure 20
// (P2 in, P11 out).
struct JunctionTables : ::testing::Test, JunctionOutputEnv {
  OutputForm form;
  JunctionTableInputs in;
  BreakableJunctionServices breakable;
  BreakableServices pipeServices;
  CJctCommon* tee = nullptr;
  CJctCommon* tank = nullptr;
  CJctCommon* valve = nullptr;
  CJctCommon* pressure = nullptr;

  JunctionTables() {
    const int16_t numbers[] = {4, 7, 9, 2, 11};
    for (int16_t i = 1; i <= 5; ++i) {
      CPipe& p = AddSolvedPipe(numbers[i - 1], 100.0f, 0.5f);
      SetEnds(p, 2.0, {100.0 - i, 95.0 - i}, {530, 529}, {0.1, 0.1}, 1.4, 0.068559, {120, 119});
    }
    tee = &AddJct(JctTypeNum::TeeWye, 12);
    tank = &AddJct(JctTypeNum::Tank, 5);
    valve = &AddJct(JctTypeNum::Valve, 8);
    pressure = &AddJct(JctTypeNum::PressureKnown, 20);
    Link(*tee, 1, 1, true);
    Link(*tee, 1, 2, false);
    Link(*tee, 1, 3, false);
    Link(*tank, 2, 1, false);
    Link(*valve, 3, 2, true);
    Link(*valve, 3, 4, false);
    Link(*pressure, 4, 4, true);
    Link(*pressure, 4, 5, false);
    tee->SetName("Tee A");
    tank->SetName("");
    tee->JTeeWye()->SetLossType(1);
    valve->SetName("Valve B");
    SetOutletLoss(1, 2.0f);
    SetInletLoss(2, 1.0f);
    SetInletLoss(3, 0.5f);
    SetOutletLoss(4, 0.25f);
    services.jctLoss[{1, 1}] = 0.75;

    // Rows in junction number order: 5, 8, 12, 20.
    for (int16_t j : {2, 3, 1, 4})
      maps.Junctions.AddGridItem(j, j, jcts.Junction(j)->Number(), 1, 1, std::to_string(jcts.Junction(j)->Number()),
                                 0);
    for (int16_t j : {2, 3, 1, 4}) in.JctIndexByNumber.Add(j);
    in.Form = &form;
    in.Context = &jctx;
    in.JctDataOrder = {kName, kLoss};
    catalogues.JctOutputParams[kLoss].Units = "psid";
    form.Environment().AnalysisType = 1;
  }

  void Link(CJctCommon& j, int16_t jctIndex, int16_t pipeIndex, bool enters) {
    CPipe& p = *pipes.Pipe(pipeIndex);
    j.AddPipe(static_cast<int16_t>(enters ? p.Number() : -p.Number()), false, true);
    j.SetPipeIndex(j.NumberOfPipes(), pipeIndex);
    (enters ? p.DownstreamJctIndex : p.UpstreamJctIndex) = jctIndex;
  }

  Grid& All() { return *form.GRD_JunctionOutput(0); }
  Grid& TypeGrid(int16_t type) { return *form.GRD_JunctionOutput(type); }

  //! Two scenarios shown, each junction once in each; scenario 2 reads its
  //! own results file.
  void ShowTwoScenarios(FakeReader& base, FakeReader& child) {
    maps.Junctions.ClearAll();
    const char* names[] = {"Base Scenario", "Child 2"};
    for (int16_t j : {2, 3, 1, 4})
      for (int16_t s = 1; s <= 2; ++s)
        maps.Junctions.AddGridItem(j, j, jcts.Junction(j)->Number(), s, s,
                                   std::string(names[s - 1]) + " - " + std::to_string(jcts.Junction(j)->Number()), 0);
    scenarios.OutputScenarioMode = 1;
    base.scenario = 1;
    child.scenario = 2;
    for (int16_t pos = 1; pos <= 4; ++pos) {
      base.anyParam[pos] = 1.5f * pos;
      child.anyParam[pos] = 2.5f * pos;
    }
    for (int16_t s = 1; s <= 2; ++s) {
      scenarios.OutputScenarioNumbers.Add(s);
      scenarios.OutputScenarioReaderIndex.Add(s);
    }
    scenarios.OutputResultReaders.Add(&base);
    scenarios.OutputResultReaders.Add(&child);
    in.ScenarioColors.Add(Rgb(255, 0, 0));
    in.ScenarioColors.Add(Rgb(0, 0, 255));
  }
};

TEST_F(JunctionTables, SteadyTablesTabsAndCells) {
  valve->SolutionStatus = 8;
  const TableBuildReport b = BuildJunctionOutputTable(in, -1);
  EXPECT_TRUE(b.Failures.empty()) << b.Failures.front();

  // Fixed tabs, then the type tabs in the order of their English names;
  // the database-source tab went again for want of a table.
  EXPECT_EQ(TabKeys(form.TBS_OutputJunctions),
            (std::vector<std::string>{"All Junction Table", "Junction Loss Table", "Assigned Pressure Table",
                                      "Tank Table", "Tee or Wye Table", "Valve Table"}));
  EXPECT_EQ(form.TBS_OutputJunctions.TabTag(0), "0");
  EXPECT_EQ(form.TBS_OutputJunctions.TabTag(1), "-1");
  EXPECT_EQ(form.TBS_OutputJunctions.TabTag(4), std::to_string(JctTypeNum::TeeWye));
  // Every tab key is a print-format name of the junction section.
  for (const std::string& key : TabKeys(form.TBS_OutputJunctions)) {
    bool found = false;
    for (const PrintFormatItem& item : form.PrintFormats(printsection::Junction)) found = found || item.Name == key;
    EXPECT_TRUE(found) << key;
  }

  Grid& g = All();
  ASSERT_EQ(g.Rows(), 5);
  ASSERT_EQ(g.Cols(), 3);
  EXPECT_EQ(g.Tag(), "Junction Output");
  EXPECT_EQ(g.TextMatrix(0, 0), "Jct");
  EXPECT_EQ(g.TextMatrix(0, 2), catalogues.JctOutputParams[kLoss].HeaderText());
  EXPECT_EQ(g.TextMatrix(1, 0), "5");
  EXPECT_EQ(g.TextMatrix(3, 0), "12");
  EXPECT_EQ(g.TextMatrix(3, 1), "Tee A");
  EXPECT_EQ(g.RowData(3), 1);
  EXPECT_EQ(g.RowHeight(3), 225);
  EXPECT_EQ(g.RowHeight(0), 425);
  // Markers as their texts, never as numbers.
  EXPECT_EQ(g.TextMatrix(2, 2), "No Solution");
  EXPECT_EQ(g.TextMatrix(3, 2), "See Losses");
  EXPECT_EQ(g.ColAlignment(1), gridalign::LeftBottom);
  EXPECT_EQ(g.ColAlignment(2), gridalign::RightBottom);
  EXPECT_EQ(g.CellAlignment(1, 0), gridalign::CenterBottom);
  EXPECT_EQ(catalogues.JctOutputParams[kName].GridColumn, 1);
  EXPECT_EQ(catalogues.JctOutputParams[kLoss].GridColumn, 2);
  EXPECT_FALSE(g.Visible());

  // A type table: its own rows, the All Junctions headers and widths, the
  // type name in its corner.
  Grid& t = TypeGrid(JctTypeNum::TeeWye);
  ASSERT_EQ(t.Rows(), 2);
  EXPECT_EQ(t.TextMatrix(1, 0), "12");
  EXPECT_EQ(t.TextMatrix(1, 1), "Tee A");
  EXPECT_EQ(t.RowData(1), 1);
  EXPECT_EQ(t.TextMatrix(0, 2), g.TextMatrix(0, 2));
  EXPECT_EQ(t.ColWidth(2), g.ColWidth(2));
  EXPECT_EQ(t.Tag(), "Tee or Wye Output");
  EXPECT_NE(t.TextMatrix(0, 0).find("\r\n"), std::string::npos);
  EXPECT_EQ(TypeGrid(JctTypeNum::Tank).TextMatrix(0, 0), "Tank");
  EXPECT_EQ(TypeGrid(JctTypeNum::Valve).Rows(), 2);
}

TEST_F(JunctionTables, ColumnTextsOfOneParameter) {
  valve->SolutionStatus = 8;
  const auto losses = JunctionOutputColumnTexts(in, kLoss, 4, -1);
  ASSERT_EQ(losses.size(), 4u);
  EXPECT_EQ(losses[1], "No Solution");
  EXPECT_EQ(losses[2], "See Losses");
  EXPECT_EQ(JunctionOutputColumnTexts(in, kName, 4, -1)[2], "Tee A");
}

TEST_F(JunctionTables, ClosedJunctionLabelAndTimeCorner) {
  valve->SpecialConditionSolver = 1;
  BuildJunctionOutputTable(in, -1);
  EXPECT_EQ(All().TextMatrix(2, 0), "X8");
  EXPECT_EQ(TypeGrid(JctTypeNum::Valve).TextMatrix(1, 0), "X8");

  // Extended-time output at a stored step: the time above "Jct".
  FakeReader file;
  file.scenario = 1;
  scenarios.AnalysisType = 0;
  scenarios.TransientOutput = &file;
  form.Environment().AnalysisType = 0;
  BuildJunctionOutputTable(in, 2);
  const std::string corner = All().TextMatrix(0, 0);
  EXPECT_EQ(corner.rfind("Time:\r\n", 0), 0u) << corner;
  EXPECT_EQ(corner.substr(corner.size() - 5), "\r\nJct");
  const std::string typeCorner = TypeGrid(JctTypeNum::TeeWye).TextMatrix(0, 0);
  EXPECT_EQ(typeCorner.substr(typeCorner.size() - 12), "\r\nTee or Wye");
}

TEST_F(JunctionTables, NoRowsOrNoColumns) {
  maps.Junctions.ClearAll();
  bool transient = false;
  in.Steps.BuildTransientData = [&](JunctionTableInputs&) { transient = true; };
  in.JctTransientDataOrder = {1};
  form.Environment().AnalysisType = 0;
  BuildJunctionOutputTable(in, -1);
  EXPECT_EQ(form.TBS_OutputJunctions.Tabs(), 0);
  EXPECT_FALSE(transient);  // no later table is built

  // Only the concentrations chosen: no All Junctions table and no loss
  // table, but the transient step still runs.
  for (int16_t j : {2, 3, 1, 4}) maps.Junctions.AddGridItem(j, j, j, 1, 1, std::to_string(j), 0);
  in.JctDataOrder = {kMassFraction};
  BuildJunctionOutputTable(in, -1);
  EXPECT_TRUE(transient);
  EXPECT_FALSE(HasTab(form.TBS_OutputJunctions, "All Junction Table"));
  EXPECT_EQ(catalogues.JctOutputParams[kMassFraction].GridColumn, 0);
}

TEST_F(JunctionTables, MultiScenarioOutline) {
  FakeReader base, child;
  ShowTwoScenarios(base, child);
  // The valve is closed in the child scenario only.
  child.values[{ResultsObjectType::Junction, 3, 61, 0}] = 1.0f;
  base.values[{ResultsObjectType::Junction, 3, 61, 0}] = 0.0f;
  BuildJunctionOutputTable(in, -1);
  Grid& g = All();
  ASSERT_EQ(g.Rows(), 9);
  for (int32_t r = 1; r <= 8; ++r) {
    const bool first = r % 2 == 1;
    EXPECT_EQ(g.RowOutlineLevel(r), first ? 0 : 1) << r;
    EXPECT_EQ(g.IsNode(r), first) << r;
    EXPECT_EQ(g.CellBorderOf(r, 0).top, first ? 1 : 0) << r;
    EXPECT_EQ(g.CellBorderOf(r, 2).top, first ? 1 : 0) << r;
    EXPECT_EQ(g.CellBackColor(r, 1), first ? Rgb(255, 0, 0) : Rgb(0, 0, 255)) << r;
    EXPECT_EQ(g.CellAlignment(r, 0), gridalign::LeftBottom);
  }
  EXPECT_EQ(g.TextMatrix(3, 0), "   Base Scenario - 8");
  EXPECT_EQ(g.TextMatrix(4, 0), "   XChild 2 - 8");
  // Another scenario's row has no live junction: its name is "N/A".
  EXPECT_EQ(g.TextMatrix(5, 1), "Tee A");
  EXPECT_EQ(g.TextMatrix(6, 1), "N/A");
  // The type table shows the same grouping and colours.
  Grid& v = TypeGrid(JctTypeNum::Valve);
  ASSERT_EQ(v.Rows(), 3);
  EXPECT_TRUE(v.IsNode(1));
  EXPECT_EQ(v.RowOutlineLevel(2), 1);
  EXPECT_EQ(v.CellBackColor(2, 2), Rgb(0, 0, 255));
  // The label column is wider by the outline room.
  EXPECT_EQ(g.ColWidth(0), static_cast<GridTwips>(form.GetGridColumnWidth(g, 0, false)) + 300);
}

TEST_F(JunctionTables, LossTableRowsPerConnection) {
  in.JctDataOrder = {kName, kLoss, kLossFactor};
  BuildJunctionOutputTable(in, -1);
  Grid& g = form.GRD_JunctionLoss;
  // The tank (one pipe) and the valve (two pipes) have no rows; the tee
  // and the two-pipe assigned pressure have one per connection.
  ASSERT_EQ(g.Rows(), 6);
  ASSERT_EQ(g.Cols(), 5);
  const std::vector<std::vector<std::string>> cells = {
      {"12", "P4", "In"}, {"", "P7", "Out"}, {"", "P9", "Out"}, {"20", "P2", "In"}, {"", "P11", "Out"}};
  for (int32_t r = 1; r <= 5; ++r)
    for (int32_t c = 0; c < 3; ++c) EXPECT_EQ(g.TextMatrix(r, c), cells[static_cast<size_t>(r - 1)][static_cast<size_t>(c)]);
  EXPECT_EQ(std::stod(g.TextMatrix(1, 3)), 2.0);   // P4's outlet loss
  EXPECT_EQ(std::stod(g.TextMatrix(3, 3)), 0.5);   // P9's inlet loss
  EXPECT_EQ(std::stod(g.TextMatrix(1, 4)), 0.75);  // K from the junction loss model
  EXPECT_EQ(g.CellBackColor(1, 0), colors::ButtonFace);
  EXPECT_EQ(g.CellBackColor(2, 0), colors::WindowBackground);
  EXPECT_EQ(g.CellBorderOf(1, 2).top, 0);  // the table's first row has no line
  EXPECT_EQ(g.CellBorderOf(4, 2).top, 2);
  EXPECT_EQ(g.TextMatrix(0, 1), "Pipe\r\n#");
  EXPECT_EQ(g.TextMatrix(0, 2), "Pipe\r\nDir.");
  EXPECT_EQ(g.TextMatrix(0, 4), catalogues.JctOutputParams[kLossFactor].HeaderText());
  EXPECT_EQ(g.ColAlignment(1), gridalign::CenterBottom);
  EXPECT_EQ(g.ColAlignment(4), gridalign::RightBottom);
  EXPECT_EQ(g.FixedAlignment(3), gridalign::CenterTop);
  EXPECT_TRUE(HasTab(form.TBS_OutputJunctions, "Junction Loss Table"));

  // Only K: four columns, K in column 3.
  in.JctDataOrder = {kName, kLossFactor};
  BuildJunctionOutputTable(in, -1);
  ASSERT_EQ(g.Cols(), 4);
  EXPECT_EQ(std::stod(g.TextMatrix(1, 3)), 0.75);

  // Neither: no tab, the grid hidden.
  in.JctDataOrder = {kName};
  BuildJunctionOutputTable(in, -1);
  EXPECT_FALSE(HasTab(form.TBS_OutputJunctions, "Junction Loss Table"));
  EXPECT_FALSE(g.Visible());
}

TEST_F(JunctionTables, LossTableZeroLossTees) {
  // All the tee's losses zero: listed only with a loss model that is not
  // "Simple (no loss)".
  SetOutletLoss(1, 0.0f);
  SetInletLoss(2, 0.0f);
  SetInletLoss(3, 0.0f);
  tee->JTeeWye()->SetLossType(1);
  BuildJunctionLossTable(in);
  EXPECT_EQ(form.GRD_JunctionLoss.TextMatrix(1, 0), "12");
  EXPECT_EQ(std::stod(form.GRD_JunctionLoss.TextMatrix(1, 3)), 0.0);
  tee->JTeeWye()->SetLossType(2);
  BuildJunctionLossTable(in);
  EXPECT_EQ(form.GRD_JunctionLoss.TextMatrix(1, 0), "20");
  // A junction hidden from output has no rows.
  pressure->ShowInOutput = 0;
  BuildJunctionLossTable(in);
  EXPECT_EQ(form.GRD_JunctionLoss.Rows(), 1);
  EXPECT_FALSE(form.GRD_JunctionLoss.Visible());
}

TEST_F(JunctionTables, CompositionTable) {
  in.JctDataOrder = {kName, kMassFraction};
  BuildJunctionOutputTable(in, -1);
  EXPECT_FALSE(HasTab(form.TBS_OutputJunctions, "Composition"));  // one species

  ctx.MixtureSpeciesCount = 2;
  ctx.ConcentrationsTracked = true;
  ctx.Rows.FluidPropertyMethod = 2;
  for (int16_t id : {101, 102}) ctx.Rows.MixtureSpeciesIds.Add(id);
  for (const char* name : {"methane", "ethane"}) ctx.MixtureSpeciesNames.Add(name);
  for (int16_t j = 1; j <= 4; ++j) {
    jcts.Junction(j)->InitializeConcentrations(2);
    jcts.Junction(j)->SetOutputConc(1, 0.75);
    jcts.Junction(j)->SetOutputConc(2, 0.25);
  }
  catalogues.JctOutputParams[kMassFraction].Units = "Percent";
  BuildJunctionOutputTable(in, -1);
  ASSERT_TRUE(HasTab(form.TBS_OutputJunctions, "Composition"));
  Grid& g = form.GRD_JctComposition;
  ASSERT_EQ(g.Cols(), 4);  // label, name, two species
  ASSERT_EQ(g.Rows(), 5);
  EXPECT_EQ(g.Tag(), "Junction Composition");
  EXPECT_EQ(g.TextMatrix(0, 0), "Jct");
  EXPECT_EQ(g.TextMatrix(0, 3), catalogues.JctOutputParams[kMassFraction].HeaderNoUnits() + "\r\nEthane\r\n(Percent)");
  EXPECT_NEAR(std::stod(g.TextMatrix(3, 2)), 75.0, 1e-9);
  EXPECT_NEAR(std::stod(g.TextMatrix(3, 3)), 25.0, 1e-9);
  // The tank has no name: a name column ahead of the numbers keeps a blank.
  EXPECT_EQ(g.TextMatrix(1, 1), " ");
  EXPECT_EQ(g.TextMatrix(3, 1), "Tee A");
  EXPECT_EQ(g.RowHeight(0), 625);
  EXPECT_EQ(g.ColAlignment(1), gridalign::LeftBottom);
  EXPECT_EQ(g.ColAlignment(2), gridalign::RightBottom);
  EXPECT_EQ(g.RowData(3), 1);
  EXPECT_EQ(catalogues.JctOutputParams[kMassFraction].GridColumn, 0);
}

TEST_F(JunctionTables, FailingBuildersLeaveNoHalfBuiltTable) {
  // The loss table fails on its second connection, after a row is in.
  pipeServices.pipes = &pipes;
  pipeServices.densities = &densities;
  pipeServices.jctLoss = services.jctLoss;
  pipeServices.failAfter = 1;
  ctx.Services = &pipeServices;
  // The transient table fails after adding its tab and rows.
  form.Environment().AnalysisType = 0;
  in.JctTransientDataOrder = {3};
  in.Steps.BuildTransientData = [&](JunctionTableInputs&) {
    form.TBS_OutputJunctions.SetTabTag(form.TBS_OutputJunctions.AddTab("Transient", "Junction Transient Data"), "-7");
    form.GRD_JunctionTransient.SetRows(4);
    form.GRD_JunctionTransient.SetVisible(true);
    throw std::runtime_error("no stored steps");
  };
  bool sources = false;
  in.Steps.BuildDatabaseSources = [&](Grid& g) {
    sources = true;
    g.SetCols(3);
    g.SetRows(2);
  };
  in.JctDataOrder = {kName, kLossFactor};
  FakeReader file;
  file.scenario = 1;
  scenarios.AnalysisType = 0;
  scenarios.TransientOutput = &file;
  const TableBuildReport b = BuildJunctionOutputTable(in, 0);
  ASSERT_EQ(b.Failures.size(), 2u);
  EXPECT_EQ(b.Failures[0], "Junction Loss Table: K failed");
  EXPECT_EQ(b.Failures[1], "Junction Transient Data: no stored steps");
  for (Grid* g : {&form.GRD_JunctionLoss, &form.GRD_JunctionTransient}) {
    EXPECT_EQ(g->Rows(), g->FixedRows());
    EXPECT_FALSE(g->Visible());
  }
  EXPECT_FALSE(HasTab(form.TBS_OutputJunctions, "Junction Loss Table"));
  EXPECT_FALSE(HasTab(form.TBS_OutputJunctions, "Junction Transient Data"));
  // The other tables are still built.
  EXPECT_TRUE(sources);
  EXPECT_TRUE(HasTab(form.TBS_OutputJunctions, "Database Sources"));
  EXPECT_TRUE(HasTab(form.TBS_OutputJunctions, "All Junction Table"));
  EXPECT_EQ(All().Rows(), 5);

  // The All Junctions table fails: it and the type tables go.
  ctx.Services = &services;
  scenarios.AnalysisType = 1;
  form.Environment().AnalysisType = 1;
  breakable.pipes = &pipes;
  breakable.broken = true;
  jctx.Services = &breakable;
  in.Steps.BuildTransientData = nullptr;
  const TableBuildReport c = BuildJunctionOutputTable(in, -1);
  ASSERT_EQ(c.Failures.size(), 1u);
  EXPECT_EQ(c.Failures[0], "All Junction Table: loss factor failed");
  EXPECT_FALSE(HasTab(form.TBS_OutputJunctions, "All Junction Table"));
  EXPECT_FALSE(HasTab(form.TBS_OutputJunctions, "Valve Table"));
  EXPECT_EQ(All().Rows(), All().FixedRows());
  EXPECT_EQ(All().Tag(), "");
  EXPECT_EQ(TypeGrid(JctTypeNum::Valve).Rows(), TypeGrid(JctTypeNum::Valve).FixedRows());
  EXPECT_TRUE(HasTab(form.TBS_OutputJunctions, "Junction Loss Table"));
}

//! The Output window as the export walks it: its print formats and the
//! controls GetOutputControl hands out.
class FormExport : public ExportableWindow {
 public:
  explicit FormExport(const OutputForm& form) : form_(form) {}
  std::vector<PrintFormatEntry> PrintFormats(PrintKind kind) const override {
    std::vector<PrintFormatEntry> out;
    for (const PrintFormatItem& item : form_.PrintFormats(static_cast<int16_t>(kind)))
      out.push_back({item.Name, item.Use, static_cast<int16_t>(item.ControlType)});
    return out;
  }
  PrintSectionControls SectionControls(PrintKind kind, int index) const override {
    const OutputSectionControl c = form_.GetOutputControl(static_cast<int16_t>(kind), static_cast<int16_t>(index));
    return {c.List, c.Grid, c.Strip, c.Special};
  }
  const TabControl* JunctionTabs() const override { return &form_.TBS_OutputJunctions; }

 private:
  const OutputForm& form_;
};

TEST_F(JunctionTables, ExportFindsEveryTableByItsPrintFormatName) {
  in.JctDataOrder = {kName, kLoss, kLossFactor};
  BuildJunctionOutputTable(in, -1);
  const auto count = static_cast<int16_t>(form.PrintFormats(printsection::Junction).size());
  for (int16_t i = 0; i < count; ++i) form.SetPrintFormatUse(printsection::Junction, i, true);
  FormExport window(form);
  WindowExportRequest request;
  request.Output = &window;
  const std::string text = BuildWindowExportText(request);
  for (const std::string& key : TabKeys(form.TBS_OutputJunctions)) {
    const size_t at = text.find(key + "\r\n");
    ASSERT_NE(at, std::string::npos) << key;
  }
  // Each section holds its table: the tee's name under the All Junctions
  // and the tee tables, its connections under the loss table.
  const size_t all = text.find("All Junction Table\r\n");
  const size_t loss = text.find("Junction Loss Table\r\n");
  const size_t teeTable = text.find("Tee or Wye Table\r\n");
  EXPECT_NE(text.find("\"Tee A\"", all), std::string::npos);
  EXPECT_NE(text.find("\"P9\"", loss), std::string::npos);
  EXPECT_NE(text.find("\"Tee A\"", teeTable), std::string::npos);
}

}  // namespace
}  // namespace korvi::testing
