// Building the big tables of the Output window on generated models: the Pipe
// Output Table of four scenarios side by side (values read from their
// results files), the Pipe Transient Results table (ten stored steps), and
// the Valve Summary with its extended-time table, each filled into the
// neutral grid; with the GUI built, the Pipe Output Table once more with its
// Qt view attached offscreen and painted once.
//
// The results files are stand-ins that compute each value from its
// position, parameter and step, so the time is the table's own.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "model/junctions/jct_catalogue.h"
#include "output/junctions/junction_output_env.h"
#include "output/junctions/junction_summary_tables.h"
#include "output/junctions/junction_tables_a.h"
#include "output/pipes/pipe_tables.h"
#include "output/window/output_form.h"
#include "platform/grid.h"
#include "units/unit_lists.h"

#ifdef KORVI_BENCH_QT
#include <QApplication>

#include "platform/qt/qt_grid.h"
#endif

namespace {

using namespace korvi;

//! A results file whose objects sit at the positions of their numbers.
class ComputedResults : public ResultsFileReader {
 public:
  explicit ComputedResults(int16_t scenario) : scenario_(scenario) {}
  bool FileIsOpen() const override { return true; }
  int16_t ScenarioIndexForFile() const override { return scenario_; }
  int32_t GetObjIndexFromTag(int32_t, int16_t number) const override { return number; }
  float GetSingleValue(int32_t, int32_t index, int16_t param, int32_t step, int16_t) const override {
    if (param == 60 || param == 61) return 0.0f;  // stored states: solved, no special condition
    return 0.37f * static_cast<float>(index % 97) + 1.3f * static_cast<float>(param) +
           0.01f * static_cast<float>(step + scenario_);
  }

 private:
  int16_t scenario_;
};

//! Gives each parameter of a catalogue its family's English default unit.
void DefaultUnits(OutputParamArray& params, const UnitState& units) {
  for (size_t p = 1; p <= params.Count(); ++p)
    if (params[p].UnitType >= 0) params[p].Units = GetFamilyDefaultUnit(units, params[p].UnitType, 1);
}

//! Up to \p count numeric parameters of a catalogue that a table shows.
std::vector<int16_t> NumericColumns(const OutputParamArray& params, size_t count, bool pipeTable) {
  std::vector<int16_t> ids;
  for (size_t p = 1; p <= params.Count() && ids.size() < count; ++p) {
    const auto id = static_cast<int16_t>(p);
    if (params[p].TextOnlyOutput || (pipeTable && PipeParamOutsideOutputTable(id))) continue;
    if (params[p].UnitType >= 0 && params[p].Units.empty()) continue;
    ids.push_back(id);
  }
  return ids;
}

//! A model of \p pipes pipes shown in \p scenarios scenarios.
struct PipeModel : testing::OutputEnv {
  OutputForm form;
  PipeTableInputs in;
  std::vector<std::unique_ptr<ComputedResults>> files;

  PipeModel(int pipes, int shownScenarios, bool transient) {
    for (int n = 1; n <= pipes; ++n) {
      CPipe& p = AddSolvedPipe(static_cast<int16_t>(n), 100.0f, 0.5f);
      SetEnds(p, 1.0 + n % 7, {80, 70}, {520, 519}, {0.1, 0.1}, 1.4, 0.068559, {120, 119});
      in.PipeNumbers.emplace_back(n, n);
    }
    for (int s = 1; s <= shownScenarios; ++s) {
      files.push_back(std::make_unique<ComputedResults>(static_cast<int16_t>(s)));
      scenarios.OutputScenarioNumbers.Add(static_cast<int16_t>(s));
      scenarios.OutputScenarioReaderIndex.Add(static_cast<int16_t>(s));
      scenarios.OutputResultReaders.Add(files.back().get());
    }
    scenarios.OutputScenarioMode = shownScenarios > 1 ? 1 : 0;
    for (int n = 1; n <= pipes; ++n)
      for (int s = 1; s <= shownScenarios; ++s)
        maps.Pipes.AddGridItem(static_cast<int16_t>(n), static_cast<int16_t>(n), static_cast<int16_t>(n),
                               static_cast<int16_t>(s), static_cast<int16_t>(s), std::to_string(n), 0);
    in.Form = &form;
    in.Context = &ctx;
    in.WrapHeaders = true;
    for (int s = 1; s <= shownScenarios; ++s) in.ScenarioColors.Add(Rgb(255, 255 - 20 * s, 255));
    DefaultUnits(catalogues.PipeOutputParams, units);
    DefaultUnits(catalogues.PipeTransientOutputParams, units);
    in.PipeDataOrder = NumericColumns(catalogues.PipeOutputParams, 40, true);
    in.TransientDataOrder = NumericColumns(catalogues.PipeTransientOutputParams, 40, false);
    // Only the table measured is built.
    in.Steps.BuildTransient = [] {};
    in.Steps.BuildHeatTransfer = [](bool) {};
    in.Steps.BuildOptimized = [] {};
    in.Steps.BuildComposition = [](bool, int32_t) {};
    if (transient) {
      scenarios.AnalysisType = 0;
      scenarios.TransientOutput = files.front().get();
      form.Environment().AnalysisType = 0;
      form.Environment().TransientControl.TotalSteps = 9;
      form.Environment().TransientControl.Frequency = 1;
      form.Environment().TransientControl.TimeStepInternal = 0.5f;
    } else {
      form.Environment().AnalysisType = 1;
    }
  }
};

//! Pipe Output Table: state.range(0) pipes in four scenarios, 40 columns.
void BM_PipeOutputTable(benchmark::State& state) {
  PipeModel model(static_cast<int>(state.range(0)), 4, false);
  for (auto _ : state) {
    BuildPipeOutputTable(model.in, true, -1);
    benchmark::DoNotOptimize(model.form.GRD_PipeOutput.Rows());
  }
  state.counters["rows"] = model.form.GRD_PipeOutput.Rows() - 1;
  state.counters["cols"] = model.form.GRD_PipeOutput.Cols();
}
BENCHMARK(BM_PipeOutputTable)->Arg(250)->Arg(2500)->Unit(benchmark::kMillisecond);

//! Pipe Transient Results: state.range(0) pipes at ten stored steps, 40 columns.
void BM_PipeTransientTable(benchmark::State& state) {
  PipeModel model(static_cast<int>(state.range(0)), 1, true);
  for (auto _ : state) {
    BuildPipeTransientTable(model.in);
    benchmark::DoNotOptimize(model.form.GRD_TransientPipeOutput.Rows());
  }
  state.counters["rows"] = model.form.GRD_TransientPipeOutput.Rows() - 1;
  state.counters["cols"] = model.form.GRD_TransientPipeOutput.Cols();
}
BENCHMARK(BM_PipeTransientTable)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

//! A model of \p valves valves shown in \p shownScenarios scenarios after an
//! extended-time run of ten stored steps.
struct ValveModel : testing::JunctionOutputEnv {
  OutputForm form;
  JunctionSummaryInputs in;
  std::vector<std::unique_ptr<ComputedResults>> files;

  ValveModel(int valves, int shownScenarios) {
    for (int n = 1; n <= valves; ++n) {
      AddJct(JctTypeNum::Valve, static_cast<int16_t>(n));
      in.JctIndexByNumber.Add(static_cast<int16_t>(n));
    }
    for (int s = 1; s <= shownScenarios; ++s) {
      files.push_back(std::make_unique<ComputedResults>(static_cast<int16_t>(s)));
      scenarios.OutputScenarioNumbers.Add(static_cast<int16_t>(s));
      scenarios.OutputScenarioReaderIndex.Add(static_cast<int16_t>(s));
      scenarios.OutputResultReaders.Add(files.back().get());
      in.ScenarioColors.Add(Rgb(255, 255 - 20 * s, 255));
    }
    for (int n = 1; n <= valves; ++n)
      for (int s = 1; s <= shownScenarios; ++s)
        maps.Valves.AddGridItem(static_cast<int16_t>(n), static_cast<int16_t>(n), static_cast<int16_t>(n),
                                static_cast<int16_t>(s), static_cast<int16_t>(s), std::to_string(n), n);
    scenarios.CurrentScenario = 1;
    scenarios.OutputScenarioMode = shownScenarios > 1 ? 1 : 0;
    scenarios.AnalysisType = 0;
    scenarios.TransientOutput = files.front().get();
    form.Environment().AnalysisType = 0;
    form.Environment().TransientControl.TotalSteps = 9;
    form.Environment().TransientControl.Frequency = 1;
    in.Form = &form;
    in.Context = &jctx;
    DefaultUnits(catalogues.ValveSummaryParams, units);
    DefaultUnits(catalogues.ValveTransientSummaryParams, units);
    std::vector<int16_t> all;
    for (int16_t p = 1; p <= static_cast<int16_t>(catalogues.ValveSummaryParams.Count()); ++p) all.push_back(p);
    in.Of(JunctionSummaryKind::Valve).SummaryOrder = all;
    in.Of(JunctionSummaryKind::Valve).TransientOrder = all;
  }
};

//! Valve Summary of state.range(0) valves in four scenarios at a stored
//! step, every valve parameter; the extended-time table is left out.
void BM_ValveSummaryTable(benchmark::State& state) {
  ValveModel model(static_cast<int>(state.range(0)), 4);
  model.in.Of(JunctionSummaryKind::Valve).TransientOrder.clear();
  model.form.Environment().AnalysisType = 1;  // the summary alone
  for (auto _ : state) {
    while (model.form.TBS_OutputGeneral.Tabs() > 0) model.form.TBS_OutputGeneral.RemoveTab(0);
    BuildValveSummaryTable(model.in, 0);
    benchmark::DoNotOptimize(model.form.GRD_Summary(3)->Rows());
  }
  state.counters["rows"] = model.form.GRD_Summary(3)->Rows() - 1;
}
BENCHMARK(BM_ValveSummaryTable)->Arg(250)->Arg(2500)->Unit(benchmark::kMillisecond);

//! Valve Transient table of state.range(0) valves at ten stored steps.
void BM_ValveTransientTable(benchmark::State& state) {
  ValveModel model(static_cast<int>(state.range(0)), 1);
  for (auto _ : state) {
    while (model.form.TBS_OutputGeneral.Tabs() > 0) model.form.TBS_OutputGeneral.RemoveTab(0);
    BuildJunctionTypeTransientTable(model.in, JunctionSummaryKind::Valve);
    benchmark::DoNotOptimize(model.form.GRD_Summary(4)->Rows());
  }
  state.counters["rows"] = model.form.GRD_Summary(4)->Rows() - 1;
}
BENCHMARK(BM_ValveTransientTable)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

//! The junction tab strip of state.range(0) valves in four scenarios at a
//! stored step: the All Junctions table with 40 numeric columns and the
//! Valve table cut from its rows.
void BM_AllJunctionsTable(benchmark::State& state) {
  const int valves = static_cast<int>(state.range(0));
  ValveModel model(valves, 4);
  for (int n = 1; n <= valves; ++n)
    for (int s = 1; s <= 4; ++s)
      model.maps.Junctions.AddGridItem(static_cast<int16_t>(n), static_cast<int16_t>(n), static_cast<int16_t>(n),
                                       static_cast<int16_t>(s), static_cast<int16_t>(s), std::to_string(n), n);
  DefaultUnits(model.catalogues.JctOutputParams, model.units);
  JunctionTableInputs in;
  in.Form = &model.form;
  in.Context = &model.jctx;
  in.JctDataOrder = NumericColumns(model.catalogues.JctOutputParams, 40, false);
  in.ScenarioColors = model.in.ScenarioColors;
  in.JctIndexByNumber = model.in.JctIndexByNumber;
  for (auto _ : state) {
    BuildJunctionOutputTable(in, 0);
    benchmark::DoNotOptimize(model.form.GRD_JunctionOutput(0)->Rows());
  }
  state.counters["rows"] = model.form.GRD_JunctionOutput(0)->Rows() - 1;
  state.counters["cols"] = model.form.GRD_JunctionOutput(0)->Cols();
}
BENCHMARK(BM_AllJunctionsTable)->Arg(250)->Arg(2500)->Unit(benchmark::kMillisecond);

#ifdef KORVI_BENCH_QT
QApplication& App() {
  static int argc = 1;
  static char name[] = "bench_output_tables";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

//! The Pipe Output Table with its Qt view attached, brought up to date and
//! painted once.
void BM_PipeOutputTableQt(benchmark::State& state) {
  App();
  PipeModel model(static_cast<int>(state.range(0)), 4, false);
  for (auto _ : state) {
    korvi::qt::QtGrid view(model.form.GRD_PipeOutput);
    view.resize(1200, 800);
    view.show();
    BuildPipeOutputTable(model.in, true, -1);
    view.SyncNow();
    QImage img = view.grab().toImage();
    benchmark::DoNotOptimize(img.width());
  }
}
BENCHMARK(BM_PipeOutputTableQt)->Arg(250)->Arg(2500)->Unit(benchmark::kMillisecond);

//! The Pipe Transient Results table with its Qt view.
void BM_PipeTransientTableQt(benchmark::State& state) {
  App();
  PipeModel model(static_cast<int>(state.range(0)), 1, true);
  for (auto _ : state) {
    korvi::qt::QtGrid view(model.form.GRD_TransientPipeOutput);
    view.resize(1200, 800);
    view.show();
    BuildPipeTransientTable(model.in);
    view.SyncNow();
    QImage img = view.grab().toImage();
    benchmark::DoNotOptimize(img.width());
  }
}
BENCHMARK(BM_PipeTransientTableQt)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
