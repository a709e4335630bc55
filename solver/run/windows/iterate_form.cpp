#include "solver/run/windows/iterate_form.h"

#include <stdexcept>

#include "common/support/app_context.h"
#include "platform/message_service.h"
#include "platform/services.h"
#include "solver/run/windows/analysis_run.h"
#include "solver/run/windows/solution_control_form.h"
#include "solver/run/windows/solution_control_summary.h"

namespace korvi {

namespace {

constexpr Color kCyan = Rgb(0, 255, 255);
constexpr Color kWindow = colors::WindowBackground;
constexpr const char* kPause = "&Pause";
constexpr const char* kContinue = "C&ontinue";
//! Least time between two event runs of the GUI while the run yields.
constexpr int64_t kPumpIntervalMs = 50;

void Place(Form& f, Control& c, Control* container, Twips l, Twips t, Twips w, Twips h) {
  f.AddControl(c);
  if (container) c.SetContainer(container);
  c.Move(l, t, w, h);
}

}  // namespace

// The driver's view: every call goes to the window.
class IterateForm::SinkAdapter : public RunProgressSink {
 public:
  explicit SinkAdapter(IterateForm& f) : f_(f) {}
  bool Visible() const override { return f_.Loaded() && f_.Visible(); }
  void AddLine(std::string_view line) override { f_.AddProgressMessage(line); }
  void DimConcentrationBoxes() override {
    for (TextBox* b : {&f_.TXT_Concentration_Iter, &f_.TXT_Concentration_Out_Abs, &f_.TXT_Concentration_Out_Rel})
      b->SetBackColor(kWindow);
  }
  void Unload() override { f_.Unload(); }
  void ShowSolutionControlSummary() override {
    AnalysisRunEnv& env = f_.env_;
    if (env.SolutionControl == nullptr) return;
    f_.ApplySummary(BuildSolutionControlSummary(*env.SolutionControl, env.SummaryInputs));
  }
  void SetCaption(std::string_view caption) override { f_.SetCaption(std::string(caption)); }
  void SetButtonEnabled(Button button, bool enabled) override {
    switch (button) {
      case Button::ViewOutput: f_.BTN_ViewOutput.SetEnabled(enabled); break;
      case Button::ViewVisualResults: f_.BTN_ViewVisualResults.SetEnabled(enabled); break;
      case Button::Pause: f_.BTN_Pause.SetEnabled(enabled); break;
      case Button::History: f_.BTN_History.SetEnabled(enabled); break;
      case Button::Help: f_.BTN_Help.SetEnabled(enabled); break;
      case Button::SolutionControl: f_.BTN_SolutionControl.SetEnabled(enabled); break;
    }
  }
  void SetElapsedSeconds(double seconds) override { f_.TXT_Time.SetText(SingleToTextShort(seconds)); }
  void SetTransientPercent(double percent) override {
    f_.TransientPercent = percent;
    f_.LBL_PercentComplete.SetCaption(std::to_string(static_cast<int>(percent + 0.5)) + "%");
  }
  void SetOptimizerValues(long calls, std::string_view cost, std::string_view best) override {
    f_.TXT_Opt_Iter.SetText(std::to_string(calls));
    f_.TXT_Cost.SetText(std::string(cost));
    f_.TXT_BestCost.SetText(std::string(best));
  }
  void Yield() override { f_.YieldToUser(); }
  bool Cancelled() const override { return f_.Cancelled(); }
  void SetCancelled(bool c) override { f_.SetCancelled(c); }
  void StartContinueTimer(double seconds) override { f_.StartTimer(static_cast<float>(seconds)); }

 private:
  static std::string SingleToTextShort(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", s);
    return buf;
  }
  IterateForm& f_;
};

IterateForm::IterateForm(AnalysisRunEnv& env)
    : Form("IterateForm"), env_(env), sink_(std::make_unique<SinkAdapter>(*this)) {
  SetCaption("Iterating...");
  SetKeyPreview(true);
  Move(0, 0, 10800, 8400);

  Place(*this, FRM_SolverControls, nullptr, 120, 60, 10440, 4260);
  Place(*this, LBL_TimeHeader, &FRM_SolverControls, 60, 60, 1000, 285);
  LBL_TimeHeader.SetCaption("Run Time:");
  Place(*this, TXT_Time, &FRM_SolverControls, 1080, 30, 1200, 285);
  TXT_Time.SetText("0");
  Place(*this, LBL_Iter, &FRM_SolverControls, 4500, 0, 1500, 420);
  Place(*this, LBL_TolAbs, &FRM_SolverControls, 6420, 0, 1900, 420);
  Place(*this, LBL_TolRel, &FRM_SolverControls, 8400, 0, 1900, 420);
  LBL_Iter.SetCaption("Total Iterations");
  LBL_TolAbs.SetCaption("Absolute Tolerance Max Out of Tol.");
  LBL_TolRel.SetCaption("Relative Tolerance Max Out of Tol.");
  for (Label* l : {&LBL_Iter, &LBL_TolAbs, &LBL_TolRel}) l->SetWordWrap(true);

  struct Row {
    Frame* frame;
    Label* label;
    const char* caption;
    TextBox* boxes[3];
  } rows[] = {{&FRM_PressureIter, &LBL_Pressure, "Pressure", {&TXT_Pressure_Iter, &TXT_Pressure_Out_Abs, &TXT_Pressure_Out_Rel}},
              {&FRM_FlowIter, &LBL_Flow, "Flow", {&TXT_Flow_Iter, &TXT_Flow_Out_Abs, &TXT_Flow_Out_Rel}},
              {&FRM_TemperatureIter, &LBL_Temperature, "Temperature",
               {&TXT_Temperature_Iter, &TXT_Temperature_Out_Abs, &TXT_Temperature_Out_Rel}},
              {&FRM_ConcIter, &LBL_Concentration, "Concentration",
               {&TXT_Concentration_Iter, &TXT_Concentration_Out_Abs, &TXT_Concentration_Out_Rel}}};
  Twips top = 480;
  for (Row& r : rows) {
    Place(*this, *r.frame, &FRM_SolverControls, 0, top, 10440, 600);
    Place(*this, *r.label, r.frame, 60, 60, 4380, 480);
    r.label->SetCaption(r.caption);
    Twips left = 4500;
    for (TextBox* b : r.boxes) {
      Place(*this, *b, r.frame, left, 120, 1800, 315);
      left += 1950;
    }
    top += 630;
  }
  // The summary labels under the tolerance rows.
  struct Pair {
    Label* header;
    const char* caption;
    Label* value;
  } pairs[] = {{&LBL_Solutionheader, "Solution Method:", &LBL_Solution},
               {&LBL_RelaxationHeader, "Relaxation:", &LBL_Relaxation},
               {&LBL_MaxIterHeader, "Maximum Iterations:", &LBL_MaxIter},
               {&LBL_TransientInfoHeader, "Transient Parameters:", &LBL_TransientInfo},
               {&LBL_OptMethodHeader, "Optimization Method:", &LBL_OptMethod},
               {&LBL_OptObjHeader, "Optimization Objective:", &LBL_OptObj}};
  top = 3060;
  for (Pair& p : pairs) {
    Place(*this, *p.header, &FRM_SolverControls, 60, top, 1980, 195);
    Place(*this, *p.value, &FRM_SolverControls, 2100, top, 8280, 195);
    p.header->SetCaption(p.caption);
    top += 195;
  }

  Place(*this, FRM_OptIter, nullptr, 120, 4380, 10440, 720);
  Place(*this, LBL_Optimization, &FRM_OptIter, 60, 60, 3300, 240);
  Place(*this, TXT_Opt_Iter, &FRM_OptIter, 60, 330, 1500, 315);
  Place(*this, LBL_CostHeader, &FRM_OptIter, 3600, 60, 2400, 240);
  Place(*this, TXT_Cost, &FRM_OptIter, 3600, 330, 2400, 315);
  Place(*this, LBL_BestCostHeader, &FRM_OptIter, 6240, 60, 2400, 240);
  Place(*this, TXT_BestCost, &FRM_OptIter, 6240, 330, 2400, 315);
  LBL_Optimization.SetCaption("Optimizer Calls To Solver:");
  LBL_CostHeader.SetCaption("Current Cost");
  LBL_BestCostHeader.SetCaption("Best Feasible Cost");

  Place(*this, FRM_Transient, nullptr, 120, 4380, 10440, 720);
  FRM_Transient.SetCaption("Transient");
  Place(*this, LBL_PercentComplete, &FRM_Transient, 60, 300, 1200, 240);
  LBL_PercentComplete.SetCaption("0%");

  Place(*this, LST_Message, nullptr, 120, 5160, 10440, 1560);

  Place(*this, FRM_Buttons, nullptr, 120, 6780, 10440, 1140);
  struct B {
    Button* b;
    const char* caption;
  } buttons[] = {{&BTN_Pause, kPause},
                 {&BTN_Cancel, "&Cancel"},
                 {&BTN_SolutionControl, "&Solution Control..."},
                 {&BTN_TransientControl, "&Transient Control..."},
                 {&BTN_ViewOutput, "&View Output..."},
                 {&BTN_ViewVisualResults, "View Visual &Report..."},
                 {&BTN_History, "H&istory..."},
                 {&BTN_Help, "&Help"},
                 {&BTN_AcceptOptimum, "&Accept Optimum..."},
                 {&BTN_ViewOptCtrl, "Vie&w Optimization Parameters..."}};
  int i = 0;
  for (B& b : buttons) {
    b.b->SetCaption(b.caption);
    Place(*this, *b.b, &FRM_Buttons, 60 + (i % 4) * 2595, 30 + (i / 4) * 375, 2535, 345);
    ++i;
  }

  BTN_Pause.onClick = [this] { PauseClick(); };
  BTN_Cancel.onClick = [this] { CancelClick(); };
  BTN_SolutionControl.onClick = [this] { SolutionControlClick(); };
  BTN_AcceptOptimum.onClick = [this] { AcceptOptimumClick(); };
  BTN_ViewOutput.onClick = [this] { ViewOutputClick(); };
  BTN_ViewVisualResults.onClick = [this] { ViewVisualResultsClick(); };
  BTN_History.onClick = [this] { HistoryClick(); };
  BTN_Help.onClick = [this] { HelpClick(); };
  BTN_ViewOptCtrl.onClick = [this] { ViewOptCtrlClick(); };
  // Messages are not selectable.
  LST_Message.onClick = [this] {
    if (LST_Message.ListIndex() >= 0) LST_Message.SetListIndex(-1);
  };

  if (env_.Ui && env_.Ui->clock) {
    TIM_Auto = std::make_unique<Timer>(*env_.Ui->clock, 5000, false);
    TIM_Auto->onTimer = [this] { TimerTick(); };
  }
}

IterateForm::~IterateForm() = default;

RunProgressSink& IterateForm::Sink() { return *sink_; }

std::string IterateForm::RunCaption() const {
  return env_.OptimizationLevel < 4 ? "Iterating..." : "Optimizing...";
}

void IterateForm::OnLoad() {
  cancelled_ = paused_ = minimized_ = runStarted_ = false;
  for (TextBox* b : {&TXT_Time, &TXT_Pressure_Iter, &TXT_Pressure_Out_Abs, &TXT_Pressure_Out_Rel, &TXT_Flow_Iter,
                     &TXT_Flow_Out_Abs, &TXT_Flow_Out_Rel, &TXT_Temperature_Iter, &TXT_Temperature_Out_Abs,
                     &TXT_Temperature_Out_Rel, &TXT_Concentration_Iter, &TXT_Concentration_Out_Abs,
                     &TXT_Concentration_Out_Rel, &TXT_Opt_Iter, &TXT_Cost, &TXT_BestCost})
    b->SetReadOnly(true);
  LST_Message.SetHorizontalExtent(1200);
  FRM_Transient.SetVisible(false);
  SetCaption(RunCaption());
  if (env_.GoalSeekOn) {
    LBL_BestCostHeader.SetCaption("Best (Lowest)");
    LBL_CostHeader.SetCaption("Current");
  } else {
    LBL_BestCostHeader.SetCaption("Best Feasible Cost");
    LBL_CostHeader.SetCaption("Current Cost");
  }
  BTN_ViewOptCtrl.SetVisible(true);
  BTN_AcceptOptimum.SetVisible(true);
  env_.StopGeneticAfterGeneration = false;
  LBL_TransientInfoHeader.SetVisible(false);
  LBL_TransientInfo.SetVisible(false);
  BTN_TransientControl.SetVisible(false);
  // During solving only Pause and Cancel act.
  for (Button* b : {&BTN_SolutionControl, &BTN_ViewOutput, &BTN_ViewVisualResults, &BTN_History, &BTN_Help,
                    &BTN_AcceptOptimum, &BTN_ViewOptCtrl})
    b->SetEnabled(false);
}

void IterateForm::ColourToleranceBoxes() {
  const SolutionControlSettings* s = env_.SolutionControl;
  if (s == nullptr) return;
  auto colour = [](int16_t type, TextBox& abs, TextBox& rel) {
    switch (type) {
      case 0:
        abs.SetBackColor(kCyan);
        rel.SetText("");
        rel.SetBackColor(kWindow);
        break;
      case 1:
        rel.SetBackColor(kCyan);
        abs.SetText("");
        abs.SetBackColor(kWindow);
        break;
      case 2:
      case 3:
        abs.SetBackColor(kCyan);
        rel.SetBackColor(kCyan);
        break;
      default: break;
    }
  };
  colour(s->PresTolType, TXT_Pressure_Out_Abs, TXT_Pressure_Out_Rel);
  colour(s->FlowTolType, TXT_Flow_Out_Abs, TXT_Flow_Out_Rel);
  colour(s->EnthTolType, TXT_Temperature_Out_Abs, TXT_Temperature_Out_Rel);
  TXT_Temperature_Iter.SetBackColor(kCyan);
  if (s->ConcentrationBalance) {
    colour(s->ConsTolType, TXT_Concentration_Out_Abs, TXT_Concentration_Out_Rel);
  } else {
    for (TextBox* b : {&TXT_Concentration_Iter, &TXT_Concentration_Out_Abs, &TXT_Concentration_Out_Rel}) {
      b->SetBackColor(kWindow);
      b->SetText("");
    }
  }
  if (env_.OptimizationLevel < 4 && !env_.GoalSeekOn)
    for (TextBox* b : {&TXT_Opt_Iter, &TXT_Cost, &TXT_BestCost}) b->SetBackColor(kWindow);
}

void IterateForm::OnActivate() {
  ColourToleranceBoxes();
  if (!runStarted_) {
    UseTimer = false;
    runStarted_ = true;
    if (env_.Hooks.RunSolver) env_.Hooks.RunSolver(Sink(), 1);
  } else {
    minimized_ = false;
  }
}

void IterateForm::AddProgressMessage(std::string_view text) {
  LST_Message.AddItem(std::string(text));
  LST_Message.SetTopIndex(LST_Message.ListCount() - 1);
  YieldToUser();
}

void IterateForm::YieldToUser() {
  auto pump = [this](bool force) {
    if (!env_.Hooks.ProcessEvents) return;
    const int64_t now = (env_.Ui && env_.Ui->clock) ? env_.Ui->clock->NowMs() : lastPumpMs_ + kPumpIntervalMs;
    if (!force && now - lastPumpMs_ < kPumpIntervalMs) return;
    lastPumpMs_ = now;
    env_.Hooks.ProcessEvents();
  };
  pump(false);
  // A paused run waits here until Continue or Cancel.  Without an event
  // loop nothing could end the pause: the run then goes on at once.
  while (paused_ && !cancelled_ && Loaded() && env_.Hooks.ProcessEvents) {
    if (env_.Hooks.WaitForEvents)
      env_.Hooks.WaitForEvents();
    else
      pump(true);
  }
}

void IterateForm::StartTimer(float delaySeconds) {
  if (!(delaySeconds > 0.0f && delaySeconds <= 60.0f) || !TIM_Auto) return;
  TIM_Auto->SetInterval(static_cast<int>(delaySeconds * 1000.0f));
  TIM_Auto->SetEnabled(true);
  UseTimer = true;
}

void IterateForm::SetPointer(int kind) {
  if (env_.Ui && env_.Ui->screen) env_.Ui->screen->SetMousePointer(kind);
}

void IterateForm::DisablePauseButtons() {
  for (Button* b : {&BTN_ViewOutput, &BTN_ViewVisualResults, &BTN_History, &BTN_SolutionControl, &BTN_ViewOptCtrl,
                    &BTN_AcceptOptimum, &BTN_Help})
    b->SetEnabled(false);
  BTN_Pause.SetCaption(kPause);
  SetCaption(RunCaption());
}

void IterateForm::PauseClick() {
  if (BTN_Pause.Caption() == kPause) {
    BTN_Pause.SetCaption(kContinue);
    BTN_SolutionControl.SetEnabled(true);
    BTN_ViewOptCtrl.SetEnabled(true);
    BTN_AcceptOptimum.SetEnabled(env_.Hooks.GeneticOptimumAvailable && env_.Hooks.GeneticOptimumAvailable());
    BTN_History.SetEnabled(env_.SolutionControl && env_.SolutionControl->KeepIterationHistory == 1);
    BTN_Help.SetEnabled(true);
    SetCaption("Paused");
    cancelled_ = false;
    paused_ = true;
    return;
  }
  const int16_t code = env_.SolverErrorCode ? *env_.SolverErrorCode : 0;
  cancelled_ = false;
  paused_ = false;
  DisablePauseButtons();
  if (code != 0) {
    // A setting changed during the pause was rejected: resume through mode 0.
    *env_.SolverErrorCode = 0;
    if (env_.Hooks.RunSolver) env_.Hooks.RunSolver(Sink(), 0);
  }
}

void IterateForm::CancelClick() { CancelRun(true); }

void IterateForm::CancelRun(bool ask) {
  const int16_t code = env_.SolverErrorCode ? *env_.SolverErrorCode : 0;
  if (ask && code == 0 && env_.Ui && env_.Ui->messages) {
    const std::string title = env_.App ? env_.App->ApplicationTitle : std::string();
    const int answer = env_.Ui->messages->Box("Are you sure you want to cancel?",
                                              msg::YesNo + msg::Question + msg::DefaultButton2, title);
    if (answer != msg::ResultYes) return;
  }
  if (ask) {
    // The user ends the batch too.
    if (env_.Run) env_.Run->BatchMode = false;
    if (env_.App) env_.App->BatchRunning = false;
  } else if (!cancelled_) {
    autoClosed_ = true;
  }
  UseTimer = false;
  if (TIM_Auto) TIM_Auto->SetEnabled(false);
  paused_ = false;
  cancelled_ = true;
  Hide();
}

void IterateForm::SolutionControlClick() {
  SetPointer(pointer::Hourglass);
  paused_ = true;
  cancelled_ = false;
  SolutionControlSettings* s = env_.SolutionControl;
  if (s == nullptr || env_.SolutionWindow == nullptr) {
    SetPointer(pointer::Default);
    return;
  }
  const bool lumpedStart = s->Method == 6 && s->UseLumpedMethodToInitialize;
  if (lumpedStart && env_.SavedPipeMethod > 0) s->Method = env_.SavedPipeMethod;
  SolutionControlForm window(*env_.SolutionWindow);
  window.SetRunner(Runner());
  window.Load();
  SetPointer(pointer::Default);
  window.ShowFromSolutionProgress(this);
  const bool cancelled = window.Cancelled();
  window.Unload();
  if (lumpedStart) s->Method = 6;
  if (cancelled) return;
  if (env_.Hooks.SetupSolutionControl) env_.SummaryInputs = env_.Hooks.SetupSolutionControl();
  ApplySummary(BuildSolutionControlSummary(*s, env_.SummaryInputs));
  BTN_Pause.SetCaption(kContinue);
  BTN_Pause.SetEnabled(true);
  paused_ = true;
}

void IterateForm::AcceptOptimumClick() {
  if (!env_.Ui || !env_.Ui->messages) return;
  const std::string title = env_.App ? env_.App->ApplicationTitle : std::string();
  const int answer = env_.Ui->messages->Box("Stop the Genetic Algorithm optimization after the current generation?",
                                            msg::YesNo + msg::Question, title);
  env_.StopGeneticAfterGeneration = answer == msg::ResultYes;
}

// The window is hidden before the output is built, so a failure while
// building it can never leave the window up; the failure is reported.
void IterateForm::LeaveForResults(int16_t requested) {
  env_.ResultsWindowRequested = requested;
  SetPointer(pointer::Hourglass);
  cancelled_ = false;
  paused_ = false;
  Hide();
  if (env_.Run) env_.Run->ResultsRestoredFromArchive = false;
  try {
    if (env_.Hooks.BuildOutput) env_.Hooks.BuildOutput();
    if (requested == 5 && env_.Hooks.ShowVisualReport) env_.Hooks.ShowVisualReport();
  } catch (const std::exception& e) {
    SetPointer(pointer::Default);
    if (!env_.RunErrorTrapping) throw;
    if (env_.Ui && env_.Ui->messages)
      env_.Ui->messages->Box(std::string("The output could not be built: ") + e.what(), msg::Exclamation,
                             env_.App ? env_.App->ApplicationTitle : std::string());
  }
  UseTimer = false;
  if (TIM_Auto) TIM_Auto->SetEnabled(false);
  SetPointer(pointer::Default);
}

void IterateForm::ViewOutputClick() { LeaveForResults(1); }
void IterateForm::ViewVisualResultsClick() { LeaveForResults(5); }

void IterateForm::HistoryClick() {
  if (TIM_Auto) TIM_Auto->SetEnabled(false);
  UseTimer = false;
  SetPointer(pointer::Hourglass);
  if (env_.Hooks.ShowHistory) env_.Hooks.ShowHistory();
  SetPointer(pointer::Default);
}

void IterateForm::HelpClick() {
  if (TIM_Auto) TIM_Auto->SetEnabled(false);
  UseTimer = false;
  if (env_.Ui && env_.Ui->help) env_.Ui->help->ShowTopic(527);
}

void IterateForm::ViewOptCtrlClick() {
  if (!env_.GoalSeekOn && env_.Hooks.ShowOptimizationParameters) env_.Hooks.ShowOptimizationParameters();
}

void IterateForm::TimerTick() {
  if (!UseTimer) return;
  const bool toPaperOrFile =
      env_.OutputPrefs && (env_.OutputPrefs->OutputToPrinter == 1 || env_.OutputPrefs->OutputToFile == 1);
  const bool batch = env_.Run && env_.Run->BatchMode;
  if (toPaperOrFile && BTN_ViewOutput.Enabled()) {
    BTN_ViewOutput.Click();
  } else if (batch) {
    if (BTN_ViewOutput.Enabled()) {
      BTN_ViewOutput.Click();
    } else {
      // A batch never waits on the question.
      CancelRun(false);
    }
  }
}

void IterateForm::OnKeyDown(int& key, int shift) {
  if (key == 75 && (shift & 2) != 0) {  // Ctrl+K
    if (env_.Hooks.OpenCalculator) env_.Hooks.OpenCalculator();
    key = 0;
  } else if (key == 112) {  // F1
    HelpClick();
    key = 0;
  }
}

void IterateForm::OnUnload(bool& /*cancel*/) {
  if (TIM_Auto) TIM_Auto->SetEnabled(false);
  UseTimer = false;
}

void IterateForm::ApplySummary(const SolutionSummaryTexts& t) {
  if (t.Flow) LBL_Flow.SetCaption(*t.Flow);
  if (t.Pressure) LBL_Pressure.SetCaption(*t.Pressure);
  if (t.Temperature) LBL_Temperature.SetCaption(*t.Temperature);
  if (t.Concentration) LBL_Concentration.SetCaption(*t.Concentration);
  LBL_Optimization.SetCaption(t.OptimizationHeading);
  if (t.OptIterText) TXT_Opt_Iter.SetText(*t.OptIterText);
  if (t.ClearCosts) {
    TXT_Cost.SetText("");
    TXT_BestCost.SetText("");
  }
  if (t.TouchOptimizationLabels) {
    for (Label* l : {&LBL_OptMethodHeader, &LBL_OptObjHeader, &LBL_OptMethod, &LBL_OptObj})
      l->SetVisible(t.ShowOptimizationLabels);
    if (t.ShowOptimizationLabels) {
      LBL_OptMethod.SetCaption(t.OptMethod);
      LBL_OptObj.SetCaption(t.OptObj);
    }
  }
  LBL_MaxIter.SetCaption(t.MaxIter);
  LBL_Relaxation.SetCaption(t.Relaxation);
  if (t.Solution) LBL_Solution.SetCaption(*t.Solution);
}

}  // namespace korvi
