// The run window driven headless through the Analysis Run command: a run
// that converges, Pause and Cancel, the cancel question, the automatic View
// Output and what stops it, the untitled model, and the timer limits.

#include <gtest/gtest.h>

#include "solver/run/windows/analysis_run.h"
#include "solver/run/windows/iterate_form.h"
#include "run_window_fixture.h"
#include "solver/run/windows/solution_control_form.h"

namespace korvi {
namespace {

using testing::RunWindowRig;

IterateForm& AsRun(Form& f) { return dynamic_cast<IterateForm&>(f); }

TEST(IterateForm, ConvergedRunShowsItsCaptionLinesAndGoesToTheOutput) {
  RunWindowRig rig;
  std::string caption, lastLine, buttons;
  rig.runner.SetScript("IterateForm", [&](Form& f) {
    IterateForm& w = AsRun(f);
    EXPECT_EQ(w.Caption(), "Iterating...");
    f.UserActivate();
    caption = w.Caption();
    lastLine = w.LST_Message.List(w.LST_Message.ListCount() - 1);
    EXPECT_EQ(w.LST_Message.TopIndex(), w.LST_Message.ListCount() - 1);
    EXPECT_TRUE(w.BTN_ViewOutput.Enabled());
    EXPECT_FALSE(w.BTN_Pause.Enabled());
    // A second activation (a message box closing) starts nothing.
    f.UserActivate();
    w.BTN_ViewOutput.Click();
  });
  EXPECT_EQ(StartAnalysisRun(rig.env), AnalysisRunOutcome::Results);
  EXPECT_EQ(caption, "Converged");
  EXPECT_EQ(lastLine, "Solution converged in 12 iterations.");
  EXPECT_EQ(rig.builds, 1);
  EXPECT_EQ(rig.env.ResultsWindowRequested, 1);
  EXPECT_EQ(rig.outputs, 1);
  // Only the clean start cleared results.
  ASSERT_EQ(rig.clears.size(), 1u);
  EXPECT_EQ(rig.clears[0], std::make_pair(true, true));
  EXPECT_FALSE(rig.run.CancelledAtRunStart);
}

TEST(IterateForm, PauseThenCancelEndsWithMinusThreeAndClearedResults) {
  RunWindowRig rig;
  IterateForm* window = nullptr;
  std::vector<std::string> pausedCaption;
  rig.OnEvents = [&](int n) {
    if (n == 2) {
      window->BTN_Pause.Click();
      pausedCaption.push_back(window->Caption());
      EXPECT_EQ(window->BTN_Pause.Caption(), "C&ontinue");
      EXPECT_TRUE(window->Paused());
    }
    if (n == 5) window->BTN_Cancel.Click();
  };
  rig.messages.Expect("Are you sure you want to cancel?", msg::ResultYes);
  rig.runner.SetScript("IterateForm", [&](Form& f) {
    window = &AsRun(f);
    f.UserActivate();
  });
  EXPECT_EQ(StartAnalysisRun(rig.env), AnalysisRunOutcome::Cancelled);
  EXPECT_EQ(pausedCaption, std::vector<std::string>{"Paused"});
  EXPECT_EQ(rig.errorCode, -3);
  EXPECT_TRUE(rig.run.CancelledAtRunStart);
  EXPECT_FALSE(rig.run.OutputAvailable);
  ASSERT_EQ(rig.clears.size(), 2u);
  EXPECT_EQ(rig.clears[1], std::make_pair(false, true));
  EXPECT_EQ(rig.outputs, 0);
  EXPECT_TRUE(rig.messages.AllShown());
}

TEST(IterateForm, AnsweringNoToTheCancelQuestionLetsTheRunGoOn) {
  RunWindowRig rig;
  IterateForm* window = nullptr;
  rig.OnEvents = [&](int n) {
    if (n == 2) window->BTN_Cancel.Click();
  };
  rig.messages.Expect("Are you sure you want to cancel?", msg::ResultNo);
  rig.runner.SetScript("IterateForm", [&](Form& f) {
    window = &AsRun(f);
    f.UserActivate();
    EXPECT_EQ(f.Caption(), "Converged");
    window->BTN_ViewOutput.Click();
  });
  EXPECT_EQ(StartAnalysisRun(rig.env), AnalysisRunOutcome::Results);
  EXPECT_EQ(rig.errorCode, 0);
}

TEST(IterateForm, CancelAfterAnErrorAsksNothing) {
  RunWindowRig rig;
  rig.FailCode = [] { return int16_t{-5}; };
  rig.runner.SetScript("IterateForm", [&](Form& f) {
    f.UserActivate();
    EXPECT_FALSE(AsRun(f).BTN_ViewOutput.Enabled());
    AsRun(f).BTN_Cancel.Click();
  });
  EXPECT_EQ(StartAnalysisRun(rig.env), AnalysisRunOutcome::Cancelled);
  EXPECT_TRUE(rig.messages.Boxes().empty());
}

TEST(IterateForm, OutputToFileViewsTheOutputAfterFiveSecondsUnlessHelpWasPressed) {
  for (const bool pressHelp : {false, true}) {
    SCOPED_TRACE(pressHelp ? "Help first" : "no key");
    RunWindowRig rig;
    rig.prefs.OutputToFile = 1;
    bool shownAfter4999 = false, shownAfter5000 = false;
    rig.runner.SetScript("IterateForm", [&](Form& f) {
      f.UserActivate();
      if (pressHelp) AsRun(f).BTN_Help.Click();
      rig.clock.Advance(4999);
      shownAfter4999 = f.Visible();
      rig.clock.Advance(1);
      shownAfter5000 = f.Visible();
      if (f.Visible()) AsRun(f).BTN_ViewOutput.Click();
    });
    EXPECT_EQ(StartAnalysisRun(rig.env), AnalysisRunOutcome::Results);
    EXPECT_TRUE(shownAfter4999);
    EXPECT_EQ(shownAfter5000, pressHelp);
    EXPECT_EQ(rig.outputs, 1);
    if (pressHelp) {
      EXPECT_EQ(rig.help.topics, std::vector<int>{527});
    }
  }
}

TEST(IterateForm, AnUntitledModelAsksForAFileNameFirst) {
  for (const bool saved : {false, true}) {
    RunWindowRig rig;
    rig.env.ModelFileName = " untitled ";
    int asked = 0;
    rig.env.Hooks.SaveModelFileAs = [&] {
      ++asked;
      return saved;
    };
    rig.runner.SetScript("IterateForm", [&](Form& f) {
      f.UserActivate();
      AsRun(f).BTN_ViewOutput.Click();
    });
    EXPECT_EQ(StartAnalysisRun(rig.env), saved ? AnalysisRunOutcome::Results : AnalysisRunOutcome::NotStarted);
    EXPECT_EQ(asked, 1);
    // A cancelled Save As clears nothing.
    EXPECT_EQ(rig.clears.empty(), !saved);
  }
}

TEST(IterateForm, AnOutputThatFailsToBuildNeverLeavesTheWindowUp) {
  RunWindowRig rig;
  rig.env.Hooks.BuildOutput = [] { throw std::runtime_error("no table"); };
  rig.messages.Expect("The output could not be built: no table");
  bool visibleAfter = true;
  rig.runner.SetScript("IterateForm", [&](Form& f) {
    f.UserActivate();
    AsRun(f).BTN_ViewVisualResults.Click();
    visibleAfter = f.Visible();
  });
  StartAnalysisRun(rig.env);
  EXPECT_FALSE(visibleAfter);
  EXPECT_EQ(rig.env.ResultsWindowRequested, 5);
  EXPECT_TRUE(rig.messages.AllShown());
}

TEST(IterateForm, StartTimerActsOnlyBetweenZeroAndSixtySeconds) {
  RunWindowRig rig;
  IterateForm w(rig.env);
  w.Load();
  for (float s : {0.0f, -1.0f, 60.5f}) {
    w.StartTimer(s);
    EXPECT_FALSE(w.TIM_Auto->Enabled()) << s;
  }
  w.StartTimer(60.0f);
  EXPECT_TRUE(w.TIM_Auto->Enabled());
  EXPECT_EQ(w.TIM_Auto->Interval(), 60000);
}

TEST(IterateForm, ChempakProblemsStopTheCommandWithTheirMessage) {
  EXPECT_EQ(ChempakProblemText("Korvi", "3.1", "2.0"),
            "Korvi cannot work with the version of Chempak currently installed.\r\n\r\nRequired version: 3.1\r\n"
            "Installed version: 2.0\r\n\r\nPlease install an updated version of Chempak.");
  EXPECT_NE(ChempakProblemText("Korvi", "2.0", "3.1").find("updated version of Korvi."), std::string::npos);
  EXPECT_EQ(ChempakProblemText("Korvi", "3.1", "0").rfind("Cannot find the Chempak data files.", 0), 0u);
  RunWindowRig rig;
  rig.env.Hooks.HasChempakFluids = [] { return true; };
  rig.env.Hooks.CheckChempakData = [](std::string& v) {
    v = "";
    return false;
  };
  rig.messages.Expect("Cannot find the Chempak data files.");
  EXPECT_EQ(StartAnalysisRun(rig.env), AnalysisRunOutcome::NotStarted);
  EXPECT_TRUE(rig.clears.empty());
}

TEST(IterateForm, BatchTextExportNameIsTheBaseNameWithTxt) {
  EXPECT_EQ(BatchTextExportPath("/runs", "steam.krv"), "/runs/steam.TXT");
  EXPECT_EQ(BatchTextExportPath("/runs", "plant.model"), "/runs/plant.TXT");
  EXPECT_EQ(BatchTextExportPath("", "ab"), "ab.TXT");
}

}  // namespace
}  // namespace korvi

namespace korvi {
namespace {

TEST(IterateFormBatch, TheTimerClosesAFailedBatchRunThroughCancelAfterOneSecond) {
  testing::RunWindowRig rig;
  rig.run.BatchMode = true;
  rig.FailCode = [] { return int16_t{-56}; };
  bool shownAt999 = false, shownAt1000 = true;
  rig.runner.SetScript("IterateForm", [&](Form& f) {
    f.UserActivate();
    rig.clock.Advance(999);
    shownAt999 = f.Visible();
    rig.clock.Advance(1);
    shownAt1000 = f.Visible();
  });
  EXPECT_EQ(StartAnalysisRun(rig.env), AnalysisRunOutcome::NoResults);
  EXPECT_TRUE(shownAt999);
  EXPECT_FALSE(shownAt1000);
  // Closed by the window itself: not a cancel by the user, and no question.
  EXPECT_FALSE(rig.run.CancelledAtRunStart);
  EXPECT_TRUE(rig.messages.Boxes().empty());
  EXPECT_TRUE(rig.run.BatchMode);
}

TEST(IterateFormBatch, ASuccessfulBatchRunGoesToTheOutputAndExportsText) {
  testing::RunWindowRig rig;
  rig.run.BatchMode = true;
  rig.env.BatchTextExport = true;
  rig.env.CurrentFolder = "/runs";
  rig.runner.SetScript("IterateForm", [&](Form& f) {
    f.UserActivate();
    rig.clock.Advance(1000);
    EXPECT_FALSE(f.Visible());
  });
  EXPECT_EQ(StartAnalysisRun(rig.env), AnalysisRunOutcome::Results);
  EXPECT_EQ(rig.exports, std::vector<std::string>{"/runs/steam.TXT"});
  EXPECT_EQ(rig.batchOutputs, 1);
  EXPECT_EQ(rig.outputs, 0);
}

TEST(IterateFormPause, SolutionControlDuringAPauseShowsTheMarchingMethodAndRefreshesTheSummary) {
  testing::RunWindowRig rig;
  SolutionControlWindowEnv scEnv;
  scEnv.App = &rig.app;
  scEnv.Ui = &rig.ui;
  scEnv.SolutionControl = &rig.settings;
  rig.env.SolutionWindow = &scEnv;
  // The solver runs its lumped start of the length march.
  rig.settings.Method = 6;
  rig.settings.UseLumpedMethodToInitialize = true;
  rig.env.SavedPipeMethod = 3;
  int setups = 0;
  rig.env.Hooks.SetupSolutionControl = [&] {
    ++setups;
    SolutionSummaryInputs in;
    in.MaximumIterations = rig.settings.MaximumIterations;
    return in;
  };
  int shownMethod = 0;
  rig.runner.SetScript("SolutionControlForm", [&](Form& form) {
    auto& f = dynamic_cast<SolutionControlForm&>(form);
    shownMethod = f.OPT_SolutionMethod.Selected();
    f.TXT_MaxIterations.SetText("4321");
    f.OkClick();
  });
  IterateForm w(rig.env);
  w.SetRunner(&rig.runner);
  w.Load();
  w.BTN_Pause.Click();
  ASSERT_TRUE(w.BTN_SolutionControl.Enabled());
  w.BTN_SolutionControl.Click();
  EXPECT_EQ(shownMethod, 3);
  EXPECT_EQ(rig.settings.Method, 6);
  EXPECT_EQ(rig.settings.MaximumIterations, 4321);
  EXPECT_EQ(setups, 1);
  EXPECT_EQ(w.LBL_MaxIter.Caption(), "4321");
  EXPECT_EQ(w.BTN_Pause.Caption(), "C&ontinue");
  EXPECT_TRUE(w.Paused());
  // Continue with a rejected setting resumes the run through mode 0.
  std::vector<int16_t> modes;
  rig.env.Hooks.RunSolver = [&](RunProgressSink&, int16_t mode) { modes.push_back(mode); };
  rig.errorCode = -57;
  w.BTN_Pause.Click();
  EXPECT_EQ(modes, std::vector<int16_t>{0});
  EXPECT_EQ(rig.errorCode, 0);
  EXPECT_EQ(w.Caption(), "Iterating...");
}

}  // namespace
}  // namespace korvi
