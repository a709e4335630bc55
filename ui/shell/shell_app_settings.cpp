// The open model's run settings as the main window shows and edits them:
// the analysis type, the transient times and the solution control of the
// current scenario, kept in the model's records so that a run reads what
// the user chose.

#include "program/program_model.h"
#include "program/program_run.h"
#include "scenarios/store/scenario_program.h"
#include "solver/run/windows/solution_control_form.h"
#include "ui/shell/shell_app.h"
#include "ui/shell/version_info.h"

namespace korvi::shell {

void ShellApp::ShowModelSettings() {
  const ScenarioLiveRecords& r = host_->Model().Records();
  transient_.StartTime = r.TransientControl.StartTimeInternal;
  transient_.StopTime = r.TransientControl.StopTimeInternal;
  transient_.TimeStep = r.TransientControl.TimeStepInternal;
  window_.State().SetAnalysisType(r.AnalysisType);
}

void ShellApp::SetModelAnalysisType(int32_t type) {
  ScenarioLiveRecords& r = host_->Model().Records();
  if (r.AnalysisType != type) host_->Model().Parts().ModelSaved = false;
  r.AnalysisType = static_cast<int16_t>(type);
  window_.State().SetAnalysisType(type);
}

void ShellApp::OpenTransientControl() {
  ShowModelSettings();
  TransientControlForm form(*bundle_, ApplicationTitle, transient_);
  form.SetRunner(bundle_->runner);
  form.Show(true);
  const bool changed = !form.Cancelled;
  form.Unload();
  if (!changed) return;
  // The window takes times in seconds.
  TransientControlRecord& t = host_->Model().Records().TransientControl;
  t.StartTime = t.StartTimeInternal = transient_.StartTime;
  t.StopTime = t.StopTimeInternal = transient_.StopTime;
  t.TimeStep = t.TimeStepInternal = transient_.TimeStep;
  t.TimeUnits = "seconds";
  t.TimeStepUnits = "seconds";
  host_->Model().Parts().ModelSaved = false;
  window_.State().SetAnalysisType(window_.State().AnalysisType());
}

void ShellApp::OpenSolutionControl() {
  ScenarioLiveRecords& r = host_->Model().Records();
  SolutionControlSettings settings = SolutionControlFromRecord(r.SolutionControl);
  SolutionControlWindowEnv env;
  env.App = &app_;
  env.Ui = bundle_;
  env.SolutionControl = &settings;
  env.ProductName = ApplicationTitle;
  env.SetChecklistItem = [this](bool complete) {
    window_.State().SetCheckListStatus(checklist::SolutionControl, complete);
  };
  env.MarkModelChanged = [this] { host_->Model().Parts().ModelSaved = false; };
  if (!SolutionControlForm::ShowFromMenu(env)) return;
  SolutionControlToRecord(settings, r.SolutionControl);
  host_->Model().Parts().ModelSaved = false;
}

}  // namespace korvi::shell
