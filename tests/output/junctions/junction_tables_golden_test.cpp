// Golden dumps of the junction tables: every table of the fixed fixture is
// built (steady state, extended time, two scenarios side by side) and its
// grid dump compared with the committed text under tests/output/golden/.
// To regenerate after an intended change, run the test with
// KORVI_GOLDEN_DIR set to the folder that receives the new dumps (for
// example tests/output/golden itself) and review the difference.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "output/junctions/junction_deltas_table.h"
#include "output/junctions/junction_tables_env.h"
#include "output/junctions/junction_transient_table.h"
#include "output/window/window_export.h"

namespace korvi::testing {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

//! Compares \p dump with golden file \p name, or writes it to the folder
//! named by KORVI_GOLDEN_DIR.
void CheckGolden(const std::string& name, const std::string& dump) {
  if (const char* dir = std::getenv("KORVI_GOLDEN_DIR"); dir != nullptr && *dir != '\0') {
    std::ofstream(std::string(dir) + "/" + name, std::ios::binary) << dump;
    return;
  }
  const std::string golden = ReadFile(std::string(KORVI_SOURCE_DIR) + "/tests/output/golden/" + name);
  ASSERT_FALSE(golden.empty()) << "missing golden file " << name;
  if (golden == dump) return;
  // Name the first line that differs.
  std::istringstream a(golden), b(dump);
  std::string la, lb;
  int line = 0;
  while (true) {
    ++line;
    const bool ga = static_cast<bool>(std::getline(a, la)), gb = static_cast<bool>(std::getline(b, lb));
    if (!ga && !gb) break;
    if (la != lb || ga != gb) {
      ADD_FAILURE() << name << " differs at line " << line << ":\n golden: " << la << "\n built:  " << lb;
      return;
    }
  }
}

struct GoldenTables : ::testing::Test, JunctionTablesEnv {
  std::string BuildAll(int32_t timeStep) {
    std::ostringstream o;
    JctDeltaList deltas;
    deltas.Add({1, "psia", -12, 15});
    deltas.Add({14, "deg. F", 1, -7});
    BuildJunctionDeltasTable(in, deltas);
    for (JunctionSummaryKind k : {JunctionSummaryKind::Compressor, JunctionSummaryKind::Valve,
                                  JunctionSummaryKind::HeatExchanger, JunctionSummaryKind::Tank})
      BuildJunctionSummaryTable(in, k, timeStep);
    if (form.Environment().AnalysisType == 0) BuildJunctionTransientDataTable(jin);
    o << DumpTabs(form.TBS_OutputGeneral) << DumpTabs(form.TBS_OutputJunctions);
    for (int k = 1; k <= 9; ++k) o << "GRD_Summary " << k << ": " << DumpGrid(*form.GRD_Summary(k));
    o << "GRD_JunctionTransient: " << DumpGrid(form.GRD_JunctionTransient);
    return o.str();
  }
};

TEST_F(GoldenTables, SteadyState) {
  jcts.Junction(fix::ThreeWay)->SpecialConditionSolver = 3;
  CheckGolden("junction_tables_steady.txt", BuildAll(-1));
}

TEST_F(GoldenTables, ExtendedTime) {
  ExtendedTime();
  jcts.Junction(fix::Compressor)->SpecialConditionSolver = 1;
  file.values[{ResultsObjectType::Junction, fix::ThreeWay, 61, 8}] = 4.0f;
  file.values[{ResultsObjectType::Junction, fix::Valve, 60, 4}] = 1.0f;
  file.values[{ResultsObjectType::Valve, 1, fixparam::ValveFlow, 4}] = static_cast<float>(NoSolutionValue());
  for (int16_t j = 1; j <= 5; ++j) {
    jcts.Junction(j)->SolutionStatus = static_cast<int16_t>(3 * j - 7);
    file.values[{ResultsObjectType::Junction, j, 60, 8}] = 9.0f;  // a stored status of the last step
  }
  CheckGolden("junction_tables_extended.txt", BuildAll(8));
  // The over-time tables leave every junction's own status as the run left it.
  for (int16_t j = 1; j <= 5; ++j) EXPECT_EQ(jcts.Junction(j)->SolutionStatus, 3 * j - 7) << j;
}

TEST_F(GoldenTables, TwoScenariosExtendedTime) {
  ExtendedTime();
  TwoScenarios();
  CheckGolden("junction_tables_two_scenarios.txt", BuildAll(0));
}

//! The Output window as the text export sees it.
class ExportedForm : public ExportableWindow {
 public:
  explicit ExportedForm(const OutputForm& f) : form_(f) {}
  std::vector<PrintFormatEntry> PrintFormats(PrintKind kind) const override {
    std::vector<PrintFormatEntry> out;
    for (const PrintFormatItem& i : form_.PrintFormats(static_cast<int16_t>(kind)))
      out.push_back({i.Name, i.Use, static_cast<int16_t>(i.ControlType)});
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

TEST_F(GoldenTables, TheExportHoldsEveryTableUnderItsPrintFormatName) {
  ExtendedTime();
  BuildAll(4);
  form.SetPrintFormatUse(printsection::Junction, 2, true);
  ExportedForm exported(form);
  WindowExportRequest request;
  request.Output = &exported;
  request.BatchMode = false;
  const std::string text = BuildWindowExportText(request);
  const std::pair<const char*, const Grid*> tables[] = {
      {"Compressor/Fan Summary", form.GRD_Summary(1)}, {"Compressor/Fan Transient", form.GRD_Summary(2)},
      {"Valve Summary", form.GRD_Summary(3)},          {"Valve Transient", form.GRD_Summary(4)},
      {"Heat Exchanger Summary", form.GRD_Summary(5)}, {"Heat Exchanger Transient", form.GRD_Summary(6)},
      {"Tank Summary", form.GRD_Summary(7)},           {"Tank Transient", form.GRD_Summary(8)},
      {"Junction Deltas", form.GRD_Summary(9)},        {"Junction Transient Data", &form.GRD_JunctionTransient}};
  for (const auto& [name, grid] : tables) {
    ASSERT_GT(grid->Rows(), 1) << name;
    const std::string section = std::string(name) + "\r\n\r\n" + GridToText(*grid, ",", "\"");
    EXPECT_NE(text.find(section), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace korvi::testing
