#pragma once
//! \file
//! \brief Batch runs: a list of scenarios of the current model, or of model
//! files, solved one after the other through the ordinary run command
//! without questions to the user, with the batch list file ("*.lst"), the
//! batch log "BATCH.LOG", the status lines and the output steps after a run
//! (batch and interactive).
//!
//! While a batch runs nothing waits on a dialog: messages go to "BATCH.LOG"
//! in the folder that was the working folder when the batch started, and
//! windows a run would show modally (other than the run window) add their
//! text to the status lines instead.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/grid.h"
#include "platform/message_service.h"
#include "platform/services.h"
#include "platform/system_services.h"
#include "solver/network/windows/reference_pressure_form.h"
#include "solver/run/windows/analysis_run.h"

namespace korvi {

// ---------------------------------------------------------------- list file

//! Result of reading a batch list file.
struct BatchListRead {
  std::vector<std::string> Entries;
  //! False when the file could not be opened or read to its end; the
  //! entries read before the failure are kept.
  bool Complete = true;
  std::string Error;
};

//! Reads every line to its end as one entry, unchanged (no trimming, empty
//! lines kept); CR LF and LF line ends.  Never hangs on a failing read.
BatchListRead ReadBatchListFile(const std::filesystem::path& path);
//! Writes the entries in order, each ended by CR LF (written to a temporary
//! and renamed into place).  False when it could not be written.
bool WriteBatchListFile(const std::filesystem::path& path, const std::vector<std::string>& entries);
//! "EXPORT" in any letter case, blanks around it ignored.
bool IsBatchExportEntry(const std::string& entry);

// ---------------------------------------------------------------- status lines

namespace batch_status {
inline constexpr const char* Error = "  - Error: See information below";
inline constexpr const char* Success = "  - Run Completed Successfully";
inline constexpr const char* Untitled =
    "  - Model must be saved before running in Batch Mode - unable to run model.";
inline constexpr const char* NotDefined = "  - Model could not be run because it is not defined.";
inline constexpr const char* Cancelled = "  - Cancelled";
//! Followed by the path of "BATCH.LOG", before the summary line.
inline constexpr const char* LogLine = "Messages of the batch are logged in ";
inline constexpr const char* AllFine = "All batch runs completed without errors!";
inline constexpr const char* Errors = "Errors encountered during batch runs...";
}  // namespace batch_status

// ---------------------------------------------------------------- output steps

//! The output services of subsystems that print and write reports.  A
//! missing callable means that output is not available yet: the status
//! line or message says so.
struct RunOutputServices {
  //! Prints the Output window.
  std::function<bool()> PrintOutputWindow;
  //! Writes the Output window as a text report; false on failure.
  std::function<bool(const std::string& path)> WriteTextReport;
  //! Exports the Output window as PDF; false on failure.
  std::function<bool(const std::string& path)> ExportPdf;
  //! A file name (no folder) with \p extension that no other scenario uses.
  std::function<std::string(const std::string& extension)> BuildOutputFileName;
  //! The active scenario's output file name (no extension) and its setter.
  std::function<std::string()> ScenarioOutputFileName;
  std::function<void(const std::string&)> SetScenarioOutputFileName;
  //! "date time" in the system's short date and long time formats.
  std::function<std::string()> DateTime;
};

// ---------------------------------------------------------------- the batch

//! What a batch needs besides the run command's env.
struct BatchHooks {
  //! Opens a model file (discarding the current model); false on failure.
  std::function<bool(const std::string& path)> OpenModel;
  //! Loads a scenario by path and marks it as included in the batch.
  std::function<bool(const std::string& scenarioPath)> LoadScenario;
  //! The main window reports the model ready to run.
  std::function<bool()> ModelReady;
  //! Runs the loaded model (default: StartAnalysisRun on the env).
  std::function<AnalysisRunOutcome()> RunModel;
  //! Clears every scenario's batch flag.
  std::function<void()> ClearBatchFlags;
  //! The active scenario stores its current settings (after a success).
  std::function<void()> UpdateScenarioSettings;
  //! Output To Printer and Output To File of the loaded model set to 0.
  std::function<void()> SwitchOffModelOutput;
  //! After a model-file batch: release the model and set up a new one.
  std::function<void()> SetupNewModel;
  //! Remembers and re-applies the printer font (missing printer: nothing).
  std::function<void()> RememberPrinterFont;
  std::function<void()> ApplyPrinterFont;
};

struct BatchRunOptions {
  //! 0 scenarios in the current model, 1 models in different files.
  int16_t RunType = 1;
  bool ToPrinter = false;
  bool ToFile = false;
  bool ToPdf = false;
  std::vector<std::string> Items;
  //! Folder of "BATCH.LOG": the working folder when the batch starts.
  std::filesystem::path LogFolder;
};

class BatchRun;

//! The message boxes of a batch: every box becomes a line of "BATCH.LOG"
//! and the box answers as if its default button was pressed.
class BatchMessageService : public MessageService {
 public:
  BatchMessageService(BatchRun& batch) : batch_(batch) {}
  int Box(std::string_view text, int style, std::string_view title, int helpContext) override;
  void Beep() override {}

 private:
  BatchRun& batch_;
};

//! The working folder pinned to the batch's log folder, so that every
//! "BATCH.LOG" line of the batch goes to one place.
class PinnedFolderSystem : public SystemServices {
 public:
  PinnedFolderSystem(SystemServices* inner, std::filesystem::path folder) : inner_(inner), folder_(std::move(folder)) {}
  std::filesystem::path UserAppDataFolder() const override;
  std::filesystem::path LocalAppDataFolder() const override;
  std::filesystem::path CommonAppDataFolder() const override;
  std::optional<std::string> ReadInstallationValue(uint32_t rootKey, std::string_view subkey,
                                                   std::string_view name) const override;
  std::string UserName() const override;
  std::string ComputerName() const override;
  std::filesystem::path WorkingFolder() const override { return folder_; }

 private:
  SystemServices* inner_;
  std::filesystem::path folder_;
};

//! The form runner of a batch: the run window goes to \p inner (the screen)
//! or, without one, runs unattended; any other modal window is not shown:
//! its caption goes to the status lines and it is closed.
class BatchFormRunner : public FormRunner {
 public:
  BatchFormRunner(BatchRun& batch, FormRunner* inner) : batch_(batch), inner_(inner) {}
  void RunModal(Form& form, Form* owner) override;
  void ShowModeless(Form& form, Form* owner) override;
  int32_t ShowPopup(CommandBar& bar, const std::string& band, Twips x, Twips y) override;

 private:
  BatchRun& batch_;
  FormRunner* inner_;
};

//! The "Reference Pressure Needed" window of a batch: its junction list
//! becomes status lines instead of a window.
class BatchReferencePressureWindow : public ReferencePressureWindow {
 public:
  explicit BatchReferencePressureWindow(BatchRun& batch) : batch_(batch) {}
  Grid& PressuresGrid() override { return grid_; }
  float TextWidth(const std::string& text) const override { return 100.0f * static_cast<float>(text.size()); }
  float TextHeight(const std::string&) const override { return 240.0f; }
  void SetIsSystemCurve(bool) override {}
  void SetIsAfterSpecialJctChange(bool) override {}
  void ShowModal() override;

 private:
  BatchRun& batch_;
  Grid grid_{"GRD_PressuresNotDefined"};
};

class BatchRun {
 public:
  BatchRun(AnalysisRunEnv& env, BatchHooks hooks, RunOutputServices output = {});

  //! Runs the list; returns the status lines (also kept in StatusLines).
  const std::vector<std::string>& Run(const BatchRunOptions& options);
  void AddBatchStatusLine(const std::string& line) { StatusLines.push_back(line); }
  //! The output step after one successful batch run.
  void SendBatchOutputAfterRun();

  std::vector<std::string> StatusLines;
  bool BatchErrors = false;
  //! Where "BATCH.LOG" goes in this batch.
  std::filesystem::path LogPath() const;
  //! Appends one line to "BATCH.LOG".
  void Log(std::string_view text);
  AnalysisRunEnv& Env() { return env_; }
  BatchReferencePressureWindow& ReferencePressureWindow() { return refWindow_; }

 private:
  AnalysisRunEnv& env_;
  BatchHooks hooks_;
  RunOutputServices output_;
  BatchRunOptions options_;
  BatchReferencePressureWindow refWindow_{*this};
};

//! The output step of an interactive run (Output To Printer / To File).
void SendOutputAfterRun(AnalysisRunEnv& env, RunOutputServices& output, std::string& outputFileName);

}  // namespace korvi
