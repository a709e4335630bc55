#include "solver/run/windows/batch_run.h"

#include <cctype>
#include <fstream>

#include "common/files/atomic_write.h"
#include "common/support/app_context.h"
#include "common/support/messages.h"
#include "platform/form.h"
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

std::string DateTimeText(const RunOutputServices& out) { return out.DateTime ? out.DateTime() : std::string(); }

//! The folder part of a model path, up to and including its last separator.
std::string FolderOf(const std::string& path) {
  const auto p = path.find_last_of("\\/");
  return p == std::string::npos ? std::string() : path.substr(0, p + 1);
}

}  // namespace

// ---------------------------------------------------------------- list file

BatchListRead ReadBatchListFile(const std::filesystem::path& path) {
  BatchListRead result;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    result.Complete = false;
    result.Error = "The batch list file " + path.string() + " could not be opened.";
    return result;
  }
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    result.Entries.push_back(line);
  }
  if (in.bad() || !in.eof()) {
    result.Complete = false;
    result.Error = "The batch list file " + path.string() + " could not be read to its end.";
  }
  return result;
}

bool WriteBatchListFile(const std::filesystem::path& path, const std::vector<std::string>& entries) {
  std::string text;
  for (const std::string& e : entries) text += e + "\r\n";
  return WriteFileAtomically(path, text);
}

bool IsBatchExportEntry(const std::string& entry) { return Upper(Trim(entry)) == "EXPORT"; }

// ---------------------------------------------------------------- batch services

int BatchMessageService::Box(std::string_view text, int style, std::string_view, int) {
  batch_.Log(text);
  const int buttons = style & 7;
  const bool second = (style & msg::DefaultButton2) != 0;
  const bool third = (style & msg::DefaultButton3) != 0;
  switch (buttons) {
    case msg::OkCancel: return second ? msg::ResultCancel : msg::ResultOk;
    case msg::AbortRetryIgnore: return third ? msg::ResultIgnore : second ? msg::ResultRetry : msg::ResultAbort;
    case msg::YesNoCancel: return third ? msg::ResultCancel : second ? msg::ResultNo : msg::ResultYes;
    case msg::YesNo: return second ? msg::ResultNo : msg::ResultYes;
    case msg::RetryCancel: return second ? msg::ResultCancel : msg::ResultRetry;
    default: return msg::ResultOk;
  }
}

std::filesystem::path PinnedFolderSystem::UserAppDataFolder() const {
  return inner_ ? inner_->UserAppDataFolder() : folder_;
}
std::filesystem::path PinnedFolderSystem::LocalAppDataFolder() const {
  return inner_ ? inner_->LocalAppDataFolder() : folder_;
}
std::filesystem::path PinnedFolderSystem::CommonAppDataFolder() const {
  return inner_ ? inner_->CommonAppDataFolder() : folder_;
}
std::optional<std::string> PinnedFolderSystem::ReadInstallationValue(uint32_t rootKey, std::string_view subkey,
                                                                     std::string_view name) const {
  return inner_ ? inner_->ReadInstallationValue(rootKey, subkey, name) : std::nullopt;
}
std::string PinnedFolderSystem::UserName() const { return inner_ ? inner_->UserName() : std::string(); }
std::string PinnedFolderSystem::ComputerName() const { return inner_ ? inner_->ComputerName() : std::string(); }

void BatchFormRunner::RunModal(Form& form, Form* owner) {
  if (auto* run = dynamic_cast<IterateForm*>(&form)) {
    if (inner_) {
      inner_->RunModal(form, owner);
      return;
    }
    // Unattended: the first activation runs the model; the window then
    // closes as its timer would, through View Output or Cancel.
    form.UserActivate();
    if (form.Visible()) {
      if (run->BTN_ViewOutput.Enabled())
        run->ViewOutputClick();
      else
        run->CancelRun(false);
    }
    return;
  }
  batch_.AddBatchStatusLine("  - The window \"" + form.Caption() + "\" was not shown during the batch run.");
  form.UserClose();
  if (form.Loaded() && form.Visible()) form.Hide();
}

void BatchFormRunner::ShowModeless(Form& form, Form* owner) {
  if (inner_) inner_->ShowModeless(form, owner);
}

int32_t BatchFormRunner::ShowPopup(CommandBar&, const std::string&, Twips, Twips) { return 0; }

void BatchReferencePressureWindow::ShowModal() {
  batch_.AddBatchStatusLine("  - Reference Pressure Needed");
  for (int32_t r = 1; r < grid_.Rows(); ++r) {
    std::string line = "      ";
    for (int32_t c = 0; c < grid_.Cols(); ++c) line += (c ? " " : "") + grid_.TextMatrix(r, c);
    batch_.AddBatchStatusLine(line);
  }
  batch_.Log("Reference Pressure Needed: the model has no junction with a known pressure.");
}

// ---------------------------------------------------------------- the batch

BatchRun::BatchRun(AnalysisRunEnv& env, BatchHooks hooks, RunOutputServices output)
    : env_(env), hooks_(std::move(hooks)), output_(std::move(output)) {}

std::filesystem::path BatchRun::LogPath() const { return BatchLogPath(options_.LogFolder); }

void BatchRun::Log(std::string_view text) {
  const std::string model = env_.App ? env_.App->ModelFilePath : std::string();
  AppendBatchLogLine(LogPath(), model, text);
}

const std::vector<std::string>& BatchRun::Run(const BatchRunOptions& options) {
  options_ = options;
  if (options_.LogFolder.empty()) {
    std::error_code ec;
    options_.LogFolder = std::filesystem::current_path(ec);
  }
  StatusLines.clear();
  BatchErrors = false;
  env_.BatchTextExport = false;

  // Nothing of the batch waits on a dialog; messages go to one log.
  AppContext scratchApp;
  AppContext& app = env_.App ? *env_.App : scratchApp;
  BatchMessageService messages(*this);
  PinnedFolderSystem system(app.System, options_.LogFolder);
  Services scratchUi;
  Services& ui = env_.Ui ? *env_.Ui : scratchUi;
  BatchFormRunner runner(*this, ui.runner);
  MessageService* savedAppMessages = app.Messages;
  SystemServices* savedSystem = app.System;
  MessageService* savedUiMessages = ui.messages;
  FormRunner* savedRunner = ui.runner;
  app.Messages = &messages;
  app.System = &system;
  ui.messages = &messages;
  ui.runner = &runner;
  AppContext* savedAppPtr = env_.App;
  Services* savedUiPtr = env_.Ui;
  env_.App = &app;
  env_.Ui = &ui;

  auto setBatchMode = [&](bool on) {
    if (env_.Run) env_.Run->BatchMode = on;
    app.BatchRunning = on;
  };
  setBatchMode(true);
  if (hooks_.RememberPrinterFont) hooks_.RememberPrinterFont();
  if (hooks_.ClearBatchFlags) hooks_.ClearBatchFlags();

  auto previousOutputStep = env_.Hooks.SendBatchOutputAfterRun;
  env_.Hooks.SendBatchOutputAfterRun = [this] { SendBatchOutputAfterRun(); };

  for (const std::string& entry : options_.Items) {
    bool entryError = false;
    AddBatchStatusLine(entry);
    const std::string name = options_.RunType == 1 ? Trim(entry) : env_.ModelFileName;
    if (IsBatchExportEntry(name)) {
      env_.BatchTextExport = true;
      continue;
    }
    setBatchMode(true);
    bool loaded = true;
    if (options_.RunType == 1) {
      env_.ModelFileName = std::filesystem::path(name).filename().string();
      app.ModelFilePath = name;
      loaded = hooks_.OpenModel ? hooks_.OpenModel(name) : false;
    } else {
      loaded = hooks_.LoadScenario ? hooks_.LoadScenario(entry) : false;
    }
    if (env_.BatchTextExport && hooks_.SwitchOffModelOutput) hooks_.SwitchOffModelOutput();
    if (env_.BatchTextExport && env_.OutputPrefs) {
      env_.OutputPrefs->OutputToPrinter = 0;
      env_.OutputPrefs->OutputToFile = 0;
    }
    if (hooks_.ApplyPrinterFont) hooks_.ApplyPrinterFont();
    const bool ready = loaded && (!hooks_.ModelReady || hooks_.ModelReady());
    if (ready && Upper(Trim(env_.ModelFileName)) != "UNTITLED") {
      if (env_.SolverErrorCode) *env_.SolverErrorCode = 0;
      if (hooks_.RunModel)
        hooks_.RunModel();
      else
        StartAnalysisRun(env_);
      if (env_.SolverErrorCode && *env_.SolverErrorCode != 0) entryError = BatchErrors = true;
    } else {
      AddBatchStatusLine(Upper(Trim(env_.ModelFileName)) == "UNTITLED" && loaded ? batch_status::Untitled
                                                                              : batch_status::NotDefined);
      entryError = BatchErrors = true;
    }
    if (env_.Run && env_.Run->CancelledAtRunStart) {
      AddBatchStatusLine(batch_status::Cancelled);
      BatchErrors = true;
      break;
    }
    if (!entryError) {
      AddBatchStatusLine(batch_status::Success);
      if (options_.RunType == 0 && hooks_.UpdateScenarioSettings) hooks_.UpdateScenarioSettings();
    }
    AddBatchStatusLine(" ");
  }
  if (options_.RunType == 1 && hooks_.SetupNewModel) hooks_.SetupNewModel();
  AddBatchStatusLine(batch_status::LogLine + LogPath().string());
  AddBatchStatusLine(" ");
  AddBatchStatusLine(BatchErrors ? batch_status::Errors : batch_status::AllFine);

  env_.Hooks.SendBatchOutputAfterRun = previousOutputStep;
  setBatchMode(false);
  app.Messages = savedAppMessages;
  app.System = savedSystem;
  ui.messages = savedUiMessages;
  ui.runner = savedRunner;
  env_.App = savedAppPtr;
  env_.Ui = savedUiPtr;
  if (env_.Ui && env_.Ui->screen) env_.Ui->screen->SetMousePointer(pointer::Default);
  return StatusLines;
}

void BatchRun::SendBatchOutputAfterRun() {
  const std::string folder = FolderOf(env_.App ? env_.App->ModelFilePath : std::string());
  std::string outputFileName;
  std::string pdfFileName;
  bool printed = false, filed = false, pdf = false;
  std::vector<std::string> missing;

  if (options_.ToPrinter) {
    if (output_.PrintOutputWindow)
      printed = output_.PrintOutputWindow();
    else
      missing.push_back("printer");
  }
  auto writeReport = [&](const std::string& ext, const std::function<bool(const std::string&)>& write,
                         std::string& fileName) -> bool {
    if (!write) return false;
    fileName.clear();
    bool ok = false;
    const std::string own = output_.ScenarioOutputFileName ? output_.ScenarioOutputFileName() : std::string();
    if (!own.empty()) {
      fileName = folder + own + "." + ext;
      ok = write(fileName);
    }
    if (own.empty() || !ok) {
      const std::string name = output_.BuildOutputFileName ? output_.BuildOutputFileName(ext) : "output." + ext;
      if (output_.SetScenarioOutputFileName)
        output_.SetScenarioOutputFileName(std::filesystem::path(name).stem().string());
      fileName = folder + name;
      ok = write(fileName);
    }
    return ok;
  };
  if (options_.ToFile) {
    if (output_.WriteTextReport)
      filed = writeReport("dat", output_.WriteTextReport, outputFileName);
    else
      missing.push_back("text file");
  }
  if (options_.ToPdf) {
    if (output_.ExportPdf)
      pdf = writeReport("pdf", output_.ExportPdf, pdfFileName);
    else
      missing.push_back("PDF file");
  }
  if (env_.Ui && env_.Ui->screen) env_.Ui->screen->SetMousePointer(pointer::Default);

  const std::string when = DateTimeText(output_);
  if (printed && filed)
    AddBatchStatusLine("  - Output sent to printer and to file " + outputFileName + ", " + when);
  else if (printed)
    AddBatchStatusLine("  - Output sent to printer," + when);
  else if (filed)
    AddBatchStatusLine("  - Output sent to file " + outputFileName + ", " + when);
  if (pdf) AddBatchStatusLine("  - Output sent to file " + pdfFileName + ", " + when);
  if (options_.ToFile && output_.WriteTextReport && !filed)
    AddBatchStatusLine("  - Output could not be written to file " + outputFileName);
  if (options_.ToPdf && output_.ExportPdf && !pdf)
    AddBatchStatusLine("  - Output could not be written to file " + pdfFileName);
  for (const std::string& m : missing)
    AddBatchStatusLine("  - Output was not produced: output to " + m + " is not available");
}

void SendOutputAfterRun(AnalysisRunEnv& env, RunOutputServices& output, std::string& outputFileName) {
  if (env.OutputPrefs == nullptr) return;
  const bool toPrinter = env.OutputPrefs->OutputToPrinter == 1;
  const bool toFile = env.OutputPrefs->OutputToFile == 1;
  if (!toPrinter && !toFile) return;
  bool printed = false, filed = false;
  if (toPrinter && output.PrintOutputWindow) printed = output.PrintOutputWindow();
  if (toFile && output.WriteTextReport) {
    if (outputFileName.empty())
      outputFileName = output.BuildOutputFileName ? output.BuildOutputFileName("dat") : std::string("output.dat");
    filed = output.WriteTextReport(outputFileName);
  }
  if (env.Ui && env.Ui->screen) env.Ui->screen->SetMousePointer(pointer::Default);
  if (env.App == nullptr) return;
  std::string text;
  if (printed && filed)
    text = "Output sent to printer and to file " + outputFileName + " .";
  else if (printed)
    text = "Output sent to printer.";
  else if (filed)
    text = "Output sent to file " + outputFileName + " .";
  if (toPrinter && !printed) text += std::string(text.empty() ? "" : "\r\n") + "The output could not be printed.";
  if (toFile && !filed)
    text += std::string(text.empty() ? "" : "\r\n") + "The output could not be written to a file.";
  ShowMessage(*env.App, text, msg::Information);
}

}  // namespace korvi
