#pragma once
// Headless services and a fake run driver for the run window, the Analysis
// Run command and batch runs.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/support/app_context.h"
#include "platform/headless/headless_services.h"
#include "platform/headless/scripted_messages.h"
#include "platform/headless/scripted_runner.h"
#include "platform/timer.h"
#include "solver/run/windows/analysis_run.h"
#include "solver/run/windows/iterate_form.h"

namespace korvi::testing {

//! Everything a run window needs, headless.
struct RunWindowRig {
  ScriptedMessages messages;
  ScriptedRunner runner;
  HeadlessScreen screen;
  RecordingHelp help;
  ScriptedDialogs dialogs;
  FakeClock clock;
  Services ui;
  AppContext app;
  SolutionControlSettings settings;
  SolverRunState run;
  int16_t errorCode = 0;
  RunOutputPreferences prefs;
  AnalysisRunEnv env;

  //! The fake driver: yields this many times, then ends converged.
  int Yields = 5;
  //! Plays the user at each event run (argument: number of the run, from 1).
  std::function<void(int)> OnEvents;
  int EventRuns = 0;
  //! Per model: make the run fail with this code (0: converged).
  std::function<int16_t()> FailCode;
  std::vector<std::pair<bool, bool>> clears;
  int builds = 0;
  int outputs = 0;
  int batchOutputs = 0;
  std::vector<std::string> exports;

  RunWindowRig() {
    ui.messages = &messages;
    ui.runner = &runner;
    ui.screen = &screen;
    ui.help = &help;
    ui.dialogs = &dialogs;
    ui.clock = &clock;
    app.Messages = &messages;
    LoadSolutionControlDefaults(settings);
    env.App = &app;
    env.Ui = &ui;
    env.SolutionControl = &settings;
    env.Run = &run;
    env.SolverErrorCode = &errorCode;
    env.OutputPrefs = &prefs;
    env.ModelFileName = "steam.krv";
    env.Hooks.ClearResults = [this](bool a, bool b) { clears.emplace_back(a, b); };
    env.Hooks.BuildOutput = [this] { ++builds; };
    env.Hooks.SendOutputAfterRun = [this] { ++outputs; };
    env.Hooks.SendBatchOutputAfterRun = [this] { ++batchOutputs; };
    env.Hooks.ExportOutputText = [this](const std::string& p) {
      exports.push_back(p);
      return true;
    };
    env.Hooks.ProcessEvents = [this] {
      if (++EventRuns > 10000) throw std::logic_error("the run window never left its pause");
      clock.Advance(60);
      if (OnEvents) OnEvents(EventRuns);
    };
    env.Hooks.RunSolver = [this](RunProgressSink& w, int16_t) { FakeRun(w); };
  }

  void FakeRun(RunProgressSink& w) {
    run.OutputAvailable = false;
    w.AddLine("Determining connectivity...");
    for (int i = 0; i < Yields; ++i) {
      w.Yield();
      if (w.Cancelled()) {
        errorCode = -3;
        w.SetCaption("Cancelled");
        return;
      }
    }
    errorCode = FailCode ? FailCode() : 0;
    using B = RunProgressSink::Button;
    w.SetButtonEnabled(B::Pause, false);
    w.SetButtonEnabled(B::Help, true);
    if (errorCode == 0) {
      run.OutputAvailable = true;
      w.SetCaption("Converged");
      w.SetButtonEnabled(B::ViewOutput, true);
      w.SetButtonEnabled(B::ViewVisualResults, true);
      w.AddLine("Solution converged in 12 iterations.");
    } else {
      w.SetCaption("Error");
      w.AddLine("The run failed.");
    }
    if (run.BatchMode)
      w.StartContinueTimer(1);
    else if (prefs.OutputToFile == 1 || prefs.OutputToPrinter == 1)
      w.StartContinueTimer(5);
  }
};

}  // namespace korvi::testing
