#include "output/driver/output_driver.h"

#include "common/files/language.h"
#include "model/junctions/jct_collection.h"
#include "model/pipes/pipe_collection.h"
#include "output/driver/balance.h"
#include "output/driver/general_page.h"
#include "output/driver/goal_seek.h"
#include "output/pipes/pipe_result_services.h"
#include "output/pipes/pipe_tables.h"
#include "output/junctions/junction_output_context.h"
#include "output/window/output_form.h"

namespace korvi {

namespace {

constexpr int32_t kWhite = 0xFFFFFF;
//! The main command-bar tool that selects graph data (View menu).
constexpr int32_t kToolSelectGraphData = 1204;
//! Primary window number of the Output window.
constexpr int16_t kOutputWindow = 3;

template <class F>
void Call(const F& f) {
  if (f) f();
}

void ClearShown(OutputDriverState& state) {
  state.Scenarios.OutputScenarioNumbers.Clear();
  state.Scenarios.OutputScenarioReaderIndex.Clear();
  state.Scenarios.OutputResultReaders.Clear();
  state.OutputScenarioColors.Clear();
}

//! Keeps the row frame's reader pointers in step with the owned readers.
void SyncReaderPointers(OutputDriverState& state) {
  auto& ptrs = state.Scenarios.OutputResultReaders;
  ptrs.Resize(state.Readers.Count());
  for (std::size_t i = 1; i <= state.Readers.Count(); ++i) ptrs[i] = state.Readers[i].get();
}

void AddShown(OutputDriverState& state, int16_t scenario, int32_t color, int16_t slot) {
  state.Scenarios.OutputScenarioNumbers.Add(scenario);
  state.Scenarios.OutputScenarioReaderIndex.Add(slot);
  state.OutputScenarioColors.Add(color);
}

//! The shown scenarios of a build (current scenario only, or the selected
//! scenarios with their statuses).
void SetUpShownScenarios(OutputDriverState& state, OutputDriverInputs& in, int32_t& timeStep) {
  const bool steady = in.AnalysisType == 1;
  OutputScenarioList* mgr = in.ScenarioMgr;
  const int16_t current = mgr != nullptr ? mgr->CurrentNumber() : state.Scenarios.CurrentScenario;
  state.Scenarios.CurrentScenario = current;
  state.Scenarios.AnalysisType = in.AnalysisType;
  state.Scenarios.OutputScenarioMode = in.OutputScenarioMode;
  state.Scenarios.TransientOutput = in.ActiveResultsFile;
  auto newReader = [&]() -> std::shared_ptr<OutputResultsFile> {
    return in.NewResultsFile ? in.NewResultsFile() : nullptr;
  };

  if (in.OutputScenarioMode != 1) {
    CloseOutputReaders(state);
    state.Readers.Clear();
    state.Readers.Add(newReader());
    AddShown(state, current, kWhite, 1);
    if (state.Readers[1] != nullptr) state.Readers[1]->OpenFile(steady, current, false);
    if (steady)
      timeStep = -1;
    else if (timeStep == -1)
      timeStep = in.Form->CurrentStep;
    SyncReaderPointers(state);
    return;
  }

  Call(in.Steps.CloseActiveResultsFile);
  CloseOutputReaders(state);
  state.Readers.Clear();
  state.Readers.Resize(static_cast<std::size_t>(mgr != nullptr ? mgr->NumScenarios() : 0) + 1);
  if (steady)
    timeStep = -1;
  else if (timeStep == -1)
    timeStep = in.Form->CurrentStep;

  // Tries scenario s for list position p; returns its status.
  auto tryScenario = [&](int16_t s, int16_t p) -> int32_t {
    const std::size_t slot = state.Scenarios.OutputScenarioNumbers.Count() + 1;
    if (slot > state.Readers.Count()) state.Readers.Resize(slot);
    auto reader = newReader();
    state.Readers[slot] = reader;
    int32_t status = 1;
    if (reader != nullptr) {
      reader->OpenFile(steady, s, false);
      if (reader->FileIsOpen())
        status = steady ? 0
                        : reader->CheckMultiScenFile(in.Transient.StepCount, in.Transient.SaveInterval,
                                                     in.Transient.StartTime, in.Transient.TimeStep);
    }
    if (status == 0) {
      const int32_t color = (mgr != nullptr && p > 0) ? mgr->MSOutputScenarioColor(p) : kWhite;
      AddShown(state, s, color, static_cast<int16_t>(slot));
    } else {
      if (reader != nullptr) reader->CloseFile(false);
      state.Readers[slot].reset();
    }
    return status;
  };

  if (mgr == nullptr) {
    SyncReaderPointers(state);
    return;
  }
  const int32_t dispCurrent = mgr->MSOutputDispCurrent();
  const int16_t listCount = mgr->NumMSOutputScenarios();
  if (dispCurrent == 0 || dispCurrent == 2) {
    const int16_t p = mgr->GetMSOutputScenarioOrderNumber(current);
    const int32_t status = tryScenario(current, p);
    for (int16_t q = 1; q <= listCount; ++q) {
      if (mgr->MSOutputScenarioIndex(q) == current) {
        mgr->SetMSOutputScenarioError(q, status);
        break;
      }
    }
  }
  for (int16_t p = 1; p <= listCount; ++p) {
    const int16_t s = mgr->MSOutputScenarioIndex(p);
    const auto& shown = state.Scenarios.OutputScenarioNumbers;
    if (s == current && dispCurrent == 0) continue;
    if (s == current && dispCurrent == 2 && shown.Count() > 0) {
      if (shown[1] == current) {
        const std::size_t slot = shown.Count() + 1;
        if (slot > state.Readers.Count()) state.Readers.Resize(slot);
        state.Readers[slot] = state.Readers[static_cast<std::size_t>(state.Scenarios.OutputScenarioReaderIndex[1])];
        AddShown(state, s, mgr->MSOutputScenarioColor(p), static_cast<int16_t>(slot));
      }
      continue;
    }
    mgr->SetMSOutputScenarioError(p, tryScenario(s, p));
  }
  SyncReaderPointers(state);
}

void DefaultIndexLists(OutputDriverInputs& in, OutputDriverState& state) {
  RowMapInputs rows;
  rows.Pipes = in.Pipes;
  rows.Junctions = in.Junctions;
  if (in.Pipes == nullptr || in.Junctions == nullptr) return;
  BuildNumberSortedIndexLists(rows);
  state.PipeIndexByNumber = rows.PipeIndexByNumber;
  state.JunctionIndexByNumber = rows.JunctionIndexByNumber;
}

void BuildMaps(OutputDriverState& state, OutputDriverInputs& in) {
  RowMapInputs rows;
  rows.Scenarios = &state.Scenarios;
  rows.Pipes = in.Pipes;
  rows.Junctions = in.Junctions;
  rows.PipeIndexByNumber = state.PipeIndexByNumber;
  rows.JunctionIndexByNumber = state.JunctionIndexByNumber;
  rows.ValveFlags = in.General.Options.DetailedValves;
  for (int32_t type : {OutputGridType::Pipes, OutputGridType::Junctions, OutputGridType::Compressors,
                       OutputGridType::Valves, OutputGridType::HeatExchangers, OutputGridType::Tanks,
                       OutputGridType::OptimizedPipes}) {
    CMSOutput* map = state.Maps.ByGridType(type);
    map->ClearAll();
    map->GridType = type;
    if (in.Steps.BuildOutputRowMap)
      in.Steps.BuildOutputRowMap(*map);
    else if (in.Pipes != nullptr && in.Junctions != nullptr)
      BuildOutputRowMap(*map, rows);
  }
}

int32_t TypeCount(const GeneralSectionInputs& g, int16_t type) {
  return g.JunctionTypeCount ? g.JunctionTypeCount(type) : 0;
}

//! The warning state after a build: "No Warnings" and the General tab, or
//! the explanation lines, the Warnings tab and the General section brought
//! into view.
void PresentWarningLevel(GeneralPage& page, OutputDriverInputs& in) {
  OutputForm& form = *in.Form;
  const int16_t level = form.WarningLevel();
  const Color text = level >= warninglevel::Warning ? Rgb(255, 0, 0) : colors::WindowText;
  form.LST_GeneralOutput.SetForeColor(text);
  form.LST_GeneralWarnings.SetForeColor(text);
  if (level <= 0) {
    form.LST_GeneralWarnings.AddItem(page.Text(textgroup::Words, "No Warnings"));
    if (form.TBS_OutputGeneral.Tabs() > 1 && form.TBS_OutputGeneral.Tab() == 1) form.TBS_OutputGeneral.SetTab(0);
    return;
  }
  form.LST_GeneralWarnings.AddItem(" ", 0);
  form.LST_GeneralWarnings.AddItem(
      page.Text(textgroup::Words,
                "For an explanation of Warnings, click an item in this list and press F1 or search for 'Warnings' in "
                "the Help system."),
      0);
  if (form.TBS_OutputGeneral.Tabs() > 1) form.TBS_OutputGeneral.SetTab(1);
  // Entries 1 to 3 of the section chooser hide the General section, where
  // the warnings are: bring it back with entry 0 (all sections).
  if (in.Steps.SectionChooserIndex && in.Steps.SetSectionChooserIndex) {
    const int index = in.Steps.SectionChooserIndex();
    if (index >= 1 && index <= 3) in.Steps.SetSectionChooserIndex(0);
  }
}

}  // namespace

void CloseOutputReaders(OutputDriverState& state) {
  auto& slots = state.Scenarios.OutputScenarioReaderIndex;
  for (std::size_t i = 1; i <= slots.Count(); ++i) {
    const int16_t slot = slots[i];
    if (!state.Readers.Valid(slot)) continue;
    auto& reader = state.Readers[static_cast<std::size_t>(slot)];
    if (reader != nullptr) {
      try {
        reader->CloseFile(false);
      } catch (...) {
      }
    }
    reader.reset();
  }
  ClearShown(state);
  SyncReaderPointers(state);
  for (int32_t type : {OutputGridType::Pipes, OutputGridType::Junctions, OutputGridType::Compressors,
                       OutputGridType::Valves, OutputGridType::HeatExchangers, OutputGridType::Tanks,
                       OutputGridType::OptimizedPipes})
    state.Maps.ByGridType(type)->ClearAll();
}

void BuildOutput(OutputDriverState& state, OutputDriverInputs& in, bool restoring, bool archiveResults,
                 bool fullBuild, int32_t& timeStep) {
  if (in.Form == nullptr) return;
  OutputForm& form = *in.Form;
  GeneralPage page(form, in.Language);
  page.SetErrorTrappingOn(in.ErrorTrappingOn);
  // Lines of steps that fail before the General section is built are kept
  // and put back after it empties the lists.
  std::vector<std::string> earlyErrors;
  auto early = [&](const char* name, const std::function<void()>& step) {
    const int before = form.LST_GeneralWarnings.ListCount();
    if (!RunOutputStep(page, name, step))
      for (int i = before; i < form.LST_GeneralWarnings.ListCount(); ++i)
        earlyErrors.push_back(form.LST_GeneralWarnings.List(i));
  };

  // 1, 2: the shown scenarios and their readers.
  early(outputstep::Scenarios, [&] { SetUpShownScenarios(state, in, timeStep); });
  if (in.OutputValues != nullptr && in.OutputValues->Pipe != nullptr) {
    in.OutputValues->Pipe->Rows.Scenarios = &state.Scenarios;
    in.OutputValues->Pipe->Rows.Maps = &state.Maps;
  }
  // 3.
  form.ClearWarningLevel();
  // 4: values for the tables and the index lists.
  early(outputstep::TableValues, [&] {
    Call(in.Steps.CalcPipeEndJunctionLosses);
    Call(in.Steps.CalcPipeEndTemperatureChanges);
    Call(in.Steps.CalcUpstreamJunctionEnthalpyChanges);
    Call(in.Steps.ClearVisualReport);
    Call(in.Steps.RemoveInvalidJctDeltas);
    if (in.Steps.BuildNumberSortedIndexLists)
      in.Steps.BuildNumberSortedIndexLists(state.PipeIndexByNumber, state.JunctionIndexByNumber);
    else
      DefaultIndexLists(in, state);
  });
  // 5: the row maps.
  early(outputstep::RowMaps, [&] { BuildMaps(state, in); });

  // 6: the General section and the Warnings list.
  OutputCheckContext ctx;
  ctx.Page = &page;
  ctx.Junctions = in.OutputValues;
  ctx.Units = in.Units;
  ctx.PipeIndexByNumber = &state.PipeIndexByNumber;
  ctx.JunctionIndexByNumber = &state.JunctionIndexByNumber;
  ctx.AnalysisType = in.AnalysisType;
  ctx.Transient = in.Transient;
  ctx.Preferred = in.Preferred;
  ctx.NumberFormat = in.NumberFormat;
  ctx.SolverErrorCode = in.General.Header.SolverErrorCode;
  ctx.FullBuild = fullBuild;
  ctx.TimeStep = timeStep;
  in.General.OutputScenarioMode = in.OutputScenarioMode;
  if (in.General.Scenarios == nullptr) in.General.Scenarios = &state.Scenarios;
  if (in.General.ScenarioMgr == nullptr) in.General.ScenarioMgr = in.ScenarioMgr;
  {
    // The checks load pipe and junction mixtures into the property engine:
    // the engine's mixture and reference densities are put back after them.
    MixtureGuard mixture(ctx.Pipes() != nullptr ? ctx.Pipes()->Services : nullptr);
    RunOutputStep(page, outputstep::General, [&] { BuildGeneralAndWarnings(ctx, in.General); });
  }
  for (const std::string& line : earlyErrors) page.AddWarningText(line, warninglevel::Critical);

  // 7: summaries.
  const GeneralSectionInputs& g = in.General;
  auto withStep = [&](const std::function<void(bool, int32_t)>& f) {
    return [&f, fullBuild, &timeStep] {
      if (f) f(fullBuild, timeStep);
    };
  };
  if (TypeCount(g, 17) > 0)
    RunOutputStep(page, "compressor and fan summary", withStep(in.Steps.BuildCompressorSummary));
  if (TypeCount(g, 8) + TypeCount(g, 21) + TypeCount(g, 10) + TypeCount(g, 9) + TypeCount(g, 27) > 0)
    RunOutputStep(page, "valve summary", withStep(in.Steps.BuildValveSummary));
  if (TypeCount(g, 15) > 0 && g.Options.DetailedHeatExchanger)
    RunOutputStep(page, "heat exchanger summary", withStep(in.Steps.BuildHeatExchangerSummary));
  if (TypeCount(g, 2) > 0 && g.Options.DetailedTank)
    RunOutputStep(page, "tank summary", withStep(in.Steps.BuildTankSummary));
  if (g.Options.ShowSolutionBalanceSummary)
    RunOutputStep(page, "Solution Balance Summary", [&] {
      if (in.Steps.BuildSolutionBalanceSummary)
        in.Steps.BuildSolutionBalanceSummary(fullBuild, timeStep);
      else if (in.OutputValues != nullptr)
        BuildSolutionBalanceSummary(ctx, in.General.Balance != nullptr ? *in.General.Balance : BalanceInputs{}, timeStep);
    });

  // 8: archiving of fresh results.
  if (!restoring && archiveResults && fullBuild) {
    RunOutputStep(page, outputstep::Archive, [&] {
      if (in.Steps.ArchiveOutput)
        in.Steps.ArchiveOutput();
      else if (in.ScenarioMgr != nullptr)
        in.ScenarioMgr->ArchiveOutput();
    });
  }

  // 9: tables.
  RunOutputStep(page, outputstep::PipeTables, [&] {
    if (in.Steps.BuildPipeOutputTable) {
      in.Steps.BuildPipeOutputTable(fullBuild, timeStep);
    } else if (in.PipeTables != nullptr) {
      // Pipe tables that failed were skipped by their builder: each gets
      // its ERROR line here.
      const PipeTableBuild built = BuildPipeOutputTable(*in.PipeTables, fullBuild, timeStep);
      for (const std::string& failure : built.Failures) page.AddStepError(outputstep::PipeTables, failure);
    }
  });
  if (g.Checks.CheckPipeDesignAlerts)
    RunOutputStep(page, outputstep::DesignAlerts, [&] { g.Checks.CheckPipeDesignAlerts(ctx); });
  RunOutputStep(page, outputstep::JunctionTables, withStep(in.Steps.BuildJunctionOutputTable));
  GscTableInputs gsc{&ctx, in.General.Goals, in.General.GscAccess, in.GscStoredValue};
  RunOutputStep(page, "GSC Variables table", [&] {
    if (in.Steps.BuildGSCVariablesTable)
      in.Steps.BuildGSCVariablesTable(fullBuild, timeStep);
    else
      BuildGSCVariablesTable(gsc, timeStep);
  });
  RunOutputStep(page, "GSC Goals table", [&] {
    if (in.Steps.BuildGSCGoalsTable)
      in.Steps.BuildGSCGoalsTable(fullBuild, timeStep);
    else
      BuildGSCGoalsTable(gsc, timeStep);
  });

  // 10: the main window.
  RunOutputStep(page, outputstep::Window, [&] {
    if (!restoring && in.Steps.ChangeMenus) in.Steps.ChangeMenus(kOutputWindow);
    if (in.Steps.SetToolEnabled) in.Steps.SetToolEnabled(kToolSelectGraphData, true);
    if (!restoring && in.Steps.OutputWindowMinimized && in.Steps.OutputWindowMinimized())
      Call(in.Steps.RestoreOutputWindow);
  });

  // 11: the warning state.
  PresentWarningLevel(page, in);

  // 12: the readers closed, the output available, the Visual Report.
  try {
    Call(in.Steps.RefreshOutputWindow);
  } catch (...) {
  }
  try {
    Call(in.Steps.CloseActiveResultsFile);
  } catch (...) {
  }
  auto& slots = state.Scenarios.OutputScenarioReaderIndex;
  for (std::size_t i = 1; i <= slots.Count(); ++i) {
    const int16_t slot = slots[i];
    if (state.Readers.Valid(slot) && state.Readers[static_cast<std::size_t>(slot)] != nullptr) {
      try {
        state.Readers[static_cast<std::size_t>(slot)]->CloseFile(false);
      } catch (...) {
      }
    }
  }
  state.OutputAvailable = true;
  form.ShowLabelDirections(false);
  const bool visualOk = RunOutputStep(page, "Visual Report", [&] {
    if (in.Steps.VisualReportShowsResults && in.Steps.VisualReportShowsResults()) {
      if (in.Steps.SetVisualReportDataSet) in.Steps.SetVisualReportDataSet(1);
      const bool minimized = in.Steps.VisualReportMinimized && in.Steps.VisualReportMinimized();
      const bool autoRefresh = in.Steps.VisualReportAutoRefresh && in.Steps.VisualReportAutoRefresh();
      if (!minimized && autoRefresh) Call(in.Steps.EnsureVisualReportContent);
    }
  });
  if (!visualOk && form.LST_GeneralWarnings.ListCount() == 2) {
    // The build had no warning before: "No Warnings" gives way to the
    // presentation of the error line.
    form.LST_GeneralWarnings.RemoveItem(0);
    PresentWarningLevel(page, in);
  }
}

}  // namespace korvi
