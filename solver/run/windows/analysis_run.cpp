#include "solver/run/windows/analysis_run.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "common/support/app_context.h"
#include "platform/message_service.h"
#include "platform/services.h"
#include "solver/run/windows/iterate_form.h"

namespace korvi {

namespace {

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

void SetPointer(AnalysisRunEnv& env, int kind) {
  if (env.Ui && env.Ui->screen) env.Ui->screen->SetMousePointer(kind);
}

}  // namespace

bool IsUntitledModelName(const std::string& name) { return Upper(Trim(name)) == "UNTITLED"; }

std::string ChempakProblemText(const std::string& appTitle, const std::string& required, const std::string& installed) {
  if (installed.empty() || installed == "0")
    return "Cannot find the Chempak data files. Please check the path listed for 'ChempakDataPath' in the "
           "'control.qeb' file and restart " +
           appTitle + ".";
  std::string text = appTitle + " cannot work with the version of Chempak currently installed.\r\n\r\n" +
                     "Required version: " + required + "\r\nInstalled version: " + installed + "\r\n\r\n";
  const float req = std::strtof(required.c_str(), nullptr);
  const float inst = std::strtof(installed.c_str(), nullptr);
  if (req >= inst)
    text += "Please install an updated version of Chempak.";
  else
    text += "Please install an updated version of " + appTitle + ".";
  return text;
}

std::string BatchTextExportPath(const std::string& folder, const std::string& modelFileName) {
  const std::filesystem::path name(Trim(modelFileName));
  std::filesystem::path p = folder.empty() ? name : std::filesystem::path(folder) / name;
  p.replace_extension(".TXT");
  return p.string();
}

AnalysisRunOutcome StartAnalysisRun(AnalysisRunEnv& env) {
  AnalysisRunHooks& h = env.Hooks;
  const std::string title = env.App ? env.App->ApplicationTitle : std::string();
  env.RunErrorTrapping = env.App ? env.App->ErrorTrappingOn : true;

  if (h.HasChempakFluids && h.HasChempakFluids() && h.CheckChempakData) {
    std::string installed;
    if (!h.CheckChempakData(installed)) {
      const std::string text = ChempakProblemText(title, h.RequiredChempakVersion, installed);
      if (env.App)
        ShowOrLog({env.App->Messages, env.App->BatchRunning, env.App->ModelFilePath, title, {}}, text,
                  msg::Exclamation, 608);
      return AnalysisRunOutcome::NotStarted;
    }
  }
  if (IsUntitledModelName(env.ModelFileName)) {
    if (!h.SaveModelFileAs || !h.SaveModelFileAs()) return AnalysisRunOutcome::NotStarted;
  }
  if (h.ClearUndo) h.ClearUndo();
  if (h.ClearResults) h.ClearResults(true, true);
  if (h.CleanUpBeforeRun) h.CleanUpBeforeRun();
  env.IterationHistoryAllocated = true;

  IterateForm window(env);
  if (env.Ui) window.SetRunner(env.Ui->runner);
  env.Window = &window;
  window.Load();
  window.SetPaused(false);
  window.SetCancelled(false);
  window.LST_Message.Clear();
  env.RunDateText = h.Now ? h.Now() : std::string();
  env.ResultsWindowRequested = 0;

  window.Show(true);
  if (window.Minimized() && h.ProcessEvents) h.ProcessEvents();
  // An armed automatic continuation may still act.
  while (window.UseTimer && window.TIM_Auto && window.TIM_Auto->Enabled() && h.ProcessEvents) h.ProcessEvents();

  // A window that closed itself after a failed run was not cancelled by
  // anyone: its results are cleared, but a batch goes on.
  const bool cancelled = window.Cancelled() && !window.AutoClosed();
  if (env.Run) env.Run->CancelledAtRunStart = cancelled;
  env.Window = nullptr;
  window.Unload();
  SetPointer(env, pointer::Hourglass);

  SolutionControlSettings* s = env.SolutionControl;
  if (s && s->UseLumpedMethodToInitialize && env.SavedPipeMethod > 0) s->Method = env.SavedPipeMethod;

  const bool output = env.Run ? env.Run->OutputAvailable : false;
  AnalysisRunOutcome outcome = AnalysisRunOutcome::Results;
  if (cancelled || window.AutoClosed() || !output) {
    if (env.Run) env.Run->OutputAvailable = false;
    if (h.ClearResults) h.ClearResults(false, true);
    outcome = cancelled ? AnalysisRunOutcome::Cancelled : AnalysisRunOutcome::NoResults;
  } else {
    if (h.ShowResultsWindow) h.ShowResultsWindow(env.ResultsWindowRequested);
    const bool batch = env.Run && env.Run->BatchMode;
    if (batch) {
      if (env.BatchTextExport && h.ExportOutputText)
        h.ExportOutputText(BatchTextExportPath(env.CurrentFolder, env.ModelFileName));
      if (h.SendBatchOutputAfterRun) h.SendBatchOutputAfterRun();
    } else if (h.SendOutputAfterRun) {
      h.SendOutputAfterRun();
    }
  }
  env.IterationHistoryAllocated = false;
  SetPointer(env, pointer::Default);
  return outcome;
}

}  // namespace korvi
