// The Output window of a network the solver solved, built by the output
// driver through the program's assembly of its steps: the General section,
// the pipe and junction tables and the valve summary hold the getters'
// numbers, a failing step leaves its ERROR line while the rest is built, and
// the run's count of doubtful results follows the Warnings list's rules.

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/valves/jct_valve.h"
#include "output/driver/output_driver.h"
#include "output/junctions/junction_output_values.h"
#include "output/junctions/junction_summary_tables.h"
#include "output/pipes/pipe_output_values.h"
#include "output/window/output_form.h"
#include "program/output_assembly.h"
#include "scenarios/scenario_manager.h"
#include "solver/run/run_services.h"
#include "tests/output/services/solved_network_env.h"

namespace korvi::testing {
namespace {

constexpr int16_t kPipeMassFlow = 4;
constexpr int16_t kJctStaticPressureIn = 1;
constexpr int16_t kValveMassFlow = 3;
constexpr int16_t kCompressorMassFlow = 2;

struct OutputAssemblyTest : ::testing::Test {
  SolvedNetwork net;
  CScenarioManager tree;
  OutputSettingsRecord settings;
  OutputForm form;
  OutputDriverState state;
  int16_t valve = 0;

  void SetUp() override {
    settings.AnalysisTitle = "Valve line";
    settings.Order[static_cast<std::size_t>(OutputList::Pipe)] = {kPipeMassFlow};
    settings.Order[static_cast<std::size_t>(OutputList::Junction)] = {kJctStaticPressureIn};
    settings.Order[static_cast<std::size_t>(OutputList::Valve)] = {kValveMassFlow};
    settings.Order[static_cast<std::size_t>(OutputList::Compressor)] = {kCompressorMassFlow};
    net.catalogues.PipeOutputParams[kPipeMassFlow].Units = "lbm/sec";
    net.catalogues.JctOutputParams[kJctStaticPressureIn].Units = "psia";
    net.catalogues.ValveSummaryParams[kValveMassFlow].Units = "lbm/sec";
    net.catalogues.CompressorSummaryParams[kCompressorMassFlow].Units = "lbm/sec";
    form.Environment().AnalysisType = 1;
  }

  //! Tank 1 (100 psia) - pipe 1 - valve 3 (K 5) - pipe 2 - tank 2 (80 psia).
  void ValveLine() {
    net.Tank(1, 100.0f);
    net.Tank(2, 80.0f);
    CJctValve& jv = *net.env.J(JctTypeNum::Valve, 3).JValve();
    jv.SetLossType(1);
    jv.SetLossValueUser(5.0f);
    net.Pipe(1, 1, 3, 50.0f, 0.2);
    net.Pipe(2, 3, 2, 50.0f, 0.2);
    ASSERT_EQ(net.Solve(), 0) << net.env.sc.SetupFailure;
    valve = net.env.jcts.GetJctIndexFromNumber(3);
  }

  //! Tank 1 (100 psia) - pipe 1 - compressor 2 (rise 10 - 2 m) - pipe 2 -
  //! tank 3 (104 psia).
  void CompressorLine() {
    net.Tank(1, 100.0f);
    CJctCommon& jc = net.env.J(JctTypeNum::Compressor, 2);
    net.Tank(3, 104.0f);
    net.Pipe(1, 1, 2, 50.0f, 0.2);
    net.Pipe(2, 2, 3, 50.0f, 0.2);
    CJctCompressor& c = *jc.JCompressor();
    c.SetCompressorType(0);
    c.FlowType = 1;
    c.PressureType = 1;
    c.Stagnation = 1;
    c.CompressorBaseDensity = -1.0f;
    const int16_t ci = net.env.jcts.GetJctIndexFromNumber(2);
    net.afterSetup = [&c, ci](SolverContext& sc) {
      sc.JctCurveConstsSolver[static_cast<std::size_t>(ci)] = {10.0f, -2.0f, 0.0f, 0.0f, 0.0f};
      c.SpeedSolver = 1.0f;
    };
    ASSERT_EQ(net.Solve(), 0) << net.env.sc.SetupFailure;
  }

  //! True when row \p label of \p g shows \p value in some column.
  static bool RowShows(const Grid& g, const std::string& label, double value) {
    const int row = RowOf(g, label);
    if (row < 1) return false;
    for (int c = 1; c < g.Cols(); ++c)
      if (std::abs(Number(g.TextMatrix(row, c)) - value) < 1e-3 * std::abs(value)) return true;
    return false;
  }

  OutputAssembly Assembly() {
    OutputAssembly a;
    a.Solver = &net.env.sc;
    a.Contexts = net.out.get();
    a.Form = &form;
    a.State = &state;
    a.Scenarios = &tree;
    a.Settings = &settings;
    a.ModelFileName = "valve_line.fth";
    return a;
  }

  void Build(OutputDriverInputs& in) {
    int32_t step = -1;
    BuildOutput(state, in, false, true, true, step);
  }

  std::string Lines(const ListBox& list) const {
    std::string all;
    for (int i = 0; i < list.ListCount(); ++i) all += list.List(i) + "\n";
    return all;
  }
  //! The row of the grid whose label column reads \p label; -1 when none.
  static int RowOf(const Grid& g, const std::string& label) {
    for (int r = 1; r < g.Rows(); ++r)
      if (g.TextMatrix(r, 0) == label) return r;
    return -1;
  }
  //! A header with its line breaks as spaces (wrapped or not).
  static std::string Flat(const std::string& header) {
    std::string flat;
    for (std::size_t i = 0; i < header.size(); ++i) {
      if (header.compare(i, 2, "\r\n") == 0) {
        flat += ' ';
        ++i;
      } else {
        flat += header[i];
      }
    }
    return flat;
  }
  //! The column whose header is \p header; -1 when none.
  static int ColumnOf(const Grid& g, const std::string& header) {
    for (int c = 1; c < g.Cols(); ++c)
      if (Flat(g.TextMatrix(0, c)) == Flat(header)) return c;
    return -1;
  }
  static double Number(const std::string& cell) {
    std::string plain;
    for (char ch : cell)
      if (ch != ',') plain += ch;
    return std::strtod(plain.c_str(), nullptr);
  }
  bool HasTab(const TabControl& strip, const std::string& key) const {
    for (int i = 0; i < strip.Tabs(); ++i)
      if (strip.TabKey(i) == key) return true;
    return false;
  }
};

TEST_F(OutputAssemblyTest, TheWholeWindowIsBuiltFromTheSolvedRun) {
  ValveLine();
  OutputDriverInputs in;
  FillOutputDriverInputs(in, Assembly());
  Build(in);

  // The General section: its header, and no failed step.
  const std::string general = Lines(form.LST_GeneralOutput);
  EXPECT_NE(general.find("Title: Valve line"), std::string::npos) << general;
  EXPECT_NE(general.find("valve_line.fth"), std::string::npos) << general;
  EXPECT_NE(general.find("Number Of Pipes= 2"), std::string::npos) << general;
  EXPECT_NE(general.find("Pressure Tolerance= 1"), std::string::npos) << general;
  const std::string warnings = Lines(form.LST_GeneralWarnings);
  EXPECT_EQ(warnings.find("ERROR"), std::string::npos) << warnings;

  // The Pipe Output Table holds the getter's mass flow of pipe 2.
  const Grid& pipes = form.GRD_PipeOutput;
  const int pipeRow = RowOf(pipes, "2");
  ASSERT_GT(pipeRow, 0);
  ASSERT_EQ(ColumnOf(pipes, net.catalogues.PipeOutputParams[kPipeMassFlow].HeaderText()), 1);
  OneBased<double> pv(net.env.pipes.PipeCount());
  GetPipeOutputValues(net.out->Pipe, pv, kPipeMassFlow, "lbm/sec", 0, false, true, -1, false);
  const int16_t p2 = net.env.pipes.GetPipeIndexFromNumber(2);
  ASSERT_GT(pv[static_cast<std::size_t>(p2)], 0.0);
  EXPECT_NEAR(Number(pipes.TextMatrix(pipeRow, 1)), pv[static_cast<std::size_t>(p2)],
              1e-3 * pv[static_cast<std::size_t>(p2)]);

  // The All Junctions table holds the getter's inlet pressure of the valve.
  const Grid& all = *form.GRD_JunctionOutput(0);
  const int jctRow = RowOf(all, "3");
  ASSERT_GT(jctRow, 0);
  const int col = ColumnOf(all, net.catalogues.JctOutputParams[kJctStaticPressureIn].HeaderText());
  ASSERT_GT(col, 0);
  OneBased<double> jv(net.env.jcts.JunctionCount());
  GetJunctionOutputValues(net.out->Junction, jv, kJctStaticPressureIn, "psia", 0, true, -1, false);
  const double p = jv[static_cast<std::size_t>(valve)];
  EXPECT_GT(p, 80.0);
  EXPECT_LT(p, 100.0);
  EXPECT_NEAR(Number(all.TextMatrix(jctRow, col)), p, 1e-3 * p);

  // The valve summary is on the General tab strip with the valve's flow.
  const JunctionSummaryKindInfo& info = SummaryKindInfo(JunctionSummaryKind::Valve);
  EXPECT_TRUE(HasTab(form.TBS_OutputGeneral, info.SummaryKey));
  EXPECT_TRUE(RowShows(*form.GRD_Summary(info.SummaryGrid), "3", net.env.Pipe(1).OutputFlowPipe));
  // A model without compressors has no compressor summary.
  EXPECT_FALSE(HasTab(form.TBS_OutputGeneral, SummaryKindInfo(JunctionSummaryKind::Compressor).SummaryKey));
}

TEST_F(OutputAssemblyTest, ACompressorGetsItsSummaryAndNoValveSummaryIsShown) {
  CompressorLine();
  OutputDriverInputs in;
  FillOutputDriverInputs(in, Assembly());
  Build(in);
  EXPECT_EQ(Lines(form.LST_GeneralWarnings).find("ERROR"), std::string::npos) << Lines(form.LST_GeneralWarnings);
  const JunctionSummaryKindInfo& info = SummaryKindInfo(JunctionSummaryKind::Compressor);
  EXPECT_TRUE(HasTab(form.TBS_OutputGeneral, info.SummaryKey));
  const double m = net.env.Pipe(1).OutputFlowPipe;
  ASSERT_GT(m, 0.0);
  EXPECT_TRUE(RowShows(*form.GRD_Summary(info.SummaryGrid), "2", m));
  EXPECT_FALSE(HasTab(form.TBS_OutputGeneral, SummaryKindInfo(JunctionSummaryKind::Valve).SummaryKey));
  // The pipe table shows the flow the compressor drives.
  EXPECT_TRUE(RowShows(form.GRD_PipeOutput, "1", m));
}

TEST_F(OutputAssemblyTest, AFailingStepLeavesItsErrorLineAndTheRestIsBuilt) {
  ValveLine();
  OutputDriverInputs in;
  FillOutputDriverInputs(in, net.env.sc, *net.out, form, state, &tree, &settings, nullptr);
  in.Steps.BuildValveSummary = [](bool, int32_t) { throw std::runtime_error("valve data unreadable"); };
  Build(in);
  const std::string warnings = Lines(form.LST_GeneralWarnings);
  EXPECT_NE(warnings.find("ERROR"), std::string::npos) << warnings;
  EXPECT_NE(warnings.find("valve summary"), std::string::npos) << warnings;
  EXPECT_NE(warnings.find("valve data unreadable"), std::string::npos) << warnings;
  EXPECT_GT(RowOf(form.GRD_PipeOutput, "1"), 0);
  EXPECT_GT(RowOf(*form.GRD_JunctionOutput(0), "3"), 0);
  EXPECT_NE(Lines(form.LST_GeneralOutput).find("Title: Valve line"), std::string::npos);
}

TEST_F(OutputAssemblyTest, TheRunCountsDoubtfulResultsAsTheWarningsListDoes) {
  ValveLine();
  RunServices services;
  BindDoubtfulResultCounts(services);
  ASSERT_TRUE(services.CountDoubtfulResults);
  // A pipe whose local iteration failed far beyond its tolerance.
  const int16_t p1 = net.env.pipes.GetPipeIndexFromNumber(1);
  net.env.sc.Steady.LocalFailures.Report(static_cast<int16_t>(-p1), "Pipe flow", 201, 1.0, 1e-4);
  int32_t local = -1, choked = -1, forced = -1;
  services.CountDoubtfulResults(net.env.sc, local, choked, forced);
  EXPECT_EQ(local, 1);
  EXPECT_EQ(choked, 0);
  EXPECT_EQ(forced, 0);

  OutputDriverInputs in;
  FillOutputDriverInputs(in, Assembly());
  Build(in);
  // The Warnings list names the same one failure.
  const std::string warnings = Lines(form.LST_GeneralWarnings);
  EXPECT_NE(warnings.find("WARNING"), std::string::npos) << warnings;
  EXPECT_EQ(warnings.find("ERROR"), std::string::npos) << warnings;
}

}  // namespace
}  // namespace korvi::testing
