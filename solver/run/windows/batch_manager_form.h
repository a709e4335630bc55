#pragma once
//! \file
//! \brief The Batch Run window: the run type (scenarios in the current
//! model or model files), the list of entries with Add, Remove, Clear, Load
//! and Save of a batch list file, the output options and Start.  Start runs
//! the list through BatchRun and shows the status summary.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "solver/run/windows/batch_run.h"

namespace korvi {

//! What the window needs from the program.
struct BatchWindowEnv {
  AnalysisRunEnv* Run = nullptr;
  BatchHooks Hooks;
  RunOutputServices Output;
  //! Number of scenarios of the model.
  std::function<int()> ScenarioCount;
  //! Full paths of the scenarios whose batch flag is set.
  std::function<std::vector<std::string>()> BatchScenarioPaths;
  //! The scenario selection window with \p preselected ticked; nullopt when
  //! cancelled, else the chosen paths in selection order.
  std::function<std::optional<std::vector<std::string>>(const std::vector<std::string>& preselected)>
      SelectScenarios;
  //! Captures pending edits of the current scenario.
  std::function<void()> UpdateCurrentScenario;
  //! Path of the current scenario and its reload after a scenario batch.
  std::function<std::string()> CurrentScenarioPath;
  std::function<void(const std::string&)> ReloadScenario;
  //! The print format window (edits the Output window's print format).
  std::function<void()> ShowPrintFormat;
  //! Shows the status lines ("Batch Run Status"); default keeps them only.
  std::function<void(const std::vector<std::string>&)> ShowStatus;
  //! Folder of "BATCH.LOG"; empty: the working folder when Start is pressed.
  std::filesystem::path LogFolder;
};

class BatchManagerForm : public Form {
 public:
  explicit BatchManagerForm(BatchWindowEnv& env);

  OptionGroup OPT_BatchRunType{"OPT_BatchRunType"};
  Frame FRM_BatchRunType{"FRM_BatchRunType"};
  Label LBL_ItemsToRun{"LBL_ItemsToRun"};
  ListBox LST_Files{"LST_Files"};
  Button BTN_Add{"BTN_Add"}, BTN_Remove{"BTN_Remove"}, BTN_ClearList{"BTN_ClearList"},
      BTN_LoadListFile{"BTN_LoadListFile"}, BTN_SaveListFile{"BTN_SaveListFile"};
  Label LBL_ListFile{"LBL_ListFile"};
  Frame FRM_PrintOptions{"FRM_PrintOptions"};
  CheckBox CHK_Printer{"CHK_Printer"}, CHK_File{"CHK_File"}, CHK_PDFFile{"CHK_PDFFile"};
  Button BTN_PrintFormat{"BTN_PrintFormat"};
  CheckBox CHK_CloseWindow{"CHK_CloseWindow"};
  Button BTN_Start{"BTN_Start"}, BTN_Cancel{"BTN_Cancel"}, BTN_Help{"BTN_Help"};

  int16_t BatchRunType() const { return runType_; }
  std::vector<std::string> Entries() const;
  //! The status lines of the last batch.
  const std::vector<std::string>& LastStatus() const { return lastStatus_; }

  void RunTypeClick(int index);
  void AddClick();
  void RemoveClick();
  void ClearListClick();
  void LoadListFileClick();
  void SaveListFileClick();
  void StartClick();
  void CancelClick();
  //! File > Batch Run: shows the window modally over the main window and
  //! unloads it when it closes.
  static void ShowBatchRunWindow(BatchWindowEnv& env);
  //! Reads \p path into the list (asks whether to clear a non-empty list).
  void ReadBatchList(const std::string& path);

 protected:
  void OnLoad() override;
  void OnKeyDown(int& key, int shift) override;

 private:
  void EnableOutputOptions(bool on);
  void AfterListChange();
  void Message(const std::string& text, int style);
  int Ask(const std::string& text, int style);

  BatchWindowEnv& env_;
  int16_t runType_ = 1;
  std::vector<std::string> lastStatus_;
};

}  // namespace korvi
