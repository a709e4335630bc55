#include "solver/run/windows/batch_manager_form.h"

#include "common/controls/control_state.h"
#include "common/support/app_context.h"
#include "platform/message_service.h"
#include "platform/services.h"

namespace korvi {

namespace {

void Place(Form& f, Control& c, Control* container, Twips l, Twips t, Twips w, Twips h) {
  f.AddControl(c);
  if (container) c.SetContainer(container);
  c.Move(l, t, w, h);
}

}  // namespace

BatchManagerForm::BatchManagerForm(BatchWindowEnv& env) : Form("BatchManagerForm"), env_(env) {
  SetCaption("Batch Run");
  SetKeyPreview(true);
  SetHelpContextId(578);
  Move(0, 0, 7560, 6240);
  Place(*this, FRM_BatchRunType, nullptr, 120, 60, 7200, 660);
  FRM_BatchRunType.SetCaption("Batch Run Type");
  Place(*this, OPT_BatchRunType, &FRM_BatchRunType, 120, 270, 6900, 300);
  OPT_BatchRunType.AddButton(0, "Sc&enarios In Current Model");
  OPT_BatchRunType.AddButton(1, "&Models in Different Files");
  OPT_BatchRunType.SetButtonGeometry(0, 120, 270, 3000, 300);
  OPT_BatchRunType.SetButtonGeometry(1, 3600, 270, 3000, 300);
  Place(*this, LBL_ItemsToRun, nullptr, 120, 840, 4200, 255);
  Place(*this, LST_Files, nullptr, 120, 1110, 5040, 2640);
  LST_Files.SetMultiSelect(2);
  struct B {
    Button* b;
    const char* caption;
    Twips top;
  } side[] = {{&BTN_Add, "&Add Model Files...", 1110},
              {&BTN_Remove, "Remove Selec&tions", 1560},
              {&BTN_ClearList, "&Clear List", 2010},
              {&BTN_LoadListFile, "&Load Existing Batch File...", 2460},
              {&BTN_SaveListFile, "Sa&ve List To File...", 2910}};
  for (B& b : side) {
    Place(*this, *b.b, nullptr, 5280, b.top, 2040, 375);
    b.b->SetCaption(b.caption);
  }
  Place(*this, LBL_ListFile, nullptr, 120, 3840, 7200, 255);
  LBL_ListFile.SetCaption("Batch List File: ");
  Place(*this, FRM_PrintOptions, nullptr, 120, 4140, 7200, 1020);
  FRM_PrintOptions.SetCaption("Output Options");
  Place(*this, CHK_Printer, &FRM_PrintOptions, 120, 270, 3300, 255);
  CHK_Printer.SetCaption("Send All Results to &Printer");
  Place(*this, CHK_File, &FRM_PrintOptions, 120, 540, 3300, 255);
  CHK_File.SetCaption("Save All Results to &File");
  Place(*this, CHK_PDFFile, &FRM_PrintOptions, 3600, 270, 3300, 255);
  CHK_PDFFile.SetCaption("Save All Results to P&DF");
  Place(*this, BTN_PrintFormat, &FRM_PrintOptions, 3600, 540, 1800, 345);
  BTN_PrintFormat.SetCaption("Print Format...");
  Place(*this, CHK_CloseWindow, nullptr, 120, 5250, 4800, 255);
  CHK_CloseWindow.SetCaption("Close &Window When Batch Run Is Finished");
  Place(*this, BTN_Start, nullptr, 3480, 5640, 1200, 375);
  BTN_Start.SetCaption("&Start Run");
  BTN_Start.SetDefault(true);
  Place(*this, BTN_Cancel, nullptr, 4800, 5640, 1200, 375);
  BTN_Cancel.SetCaption("Cancel");
  BTN_Cancel.SetCancel(true);
  Place(*this, BTN_Help, nullptr, 6120, 5640, 1200, 375);
  BTN_Help.SetCaption("&Help");

  OPT_BatchRunType.onClick = [this](int i) { RunTypeClick(i); };
  BTN_Add.onClick = [this] { AddClick(); };
  BTN_Remove.onClick = [this] { RemoveClick(); };
  BTN_ClearList.onClick = [this] { ClearListClick(); };
  BTN_LoadListFile.onClick = [this] { LoadListFileClick(); };
  BTN_SaveListFile.onClick = [this] { SaveListFileClick(); };
  BTN_Start.onClick = [this] { StartClick(); };
  BTN_Cancel.onClick = [this] { CancelClick(); };
  BTN_Help.onClick = [this] {
    if (env_.Run && env_.Run->Ui && env_.Run->Ui->help) env_.Run->Ui->help->ShowTopic(578);
  };
  BTN_PrintFormat.onClick = [this] {
    if (!env_.ShowPrintFormat) return;
    const bool was = env_.Run && env_.Run->Run && env_.Run->Run->BatchMode;
    if (env_.Run && env_.Run->Run) env_.Run->Run->BatchMode = true;
    env_.ShowPrintFormat();
    if (env_.Run && env_.Run->Run) env_.Run->Run->BatchMode = was;
  };
  LST_Files.onClick = [this] { BTN_Remove.SetEnabled(LST_Files.SelCount() > 0); };
}

std::vector<std::string> BatchManagerForm::Entries() const {
  std::vector<std::string> e;
  for (int i = 0; i < LST_Files.ListCount(); ++i) e.push_back(LST_Files.List(i));
  return e;
}

void BatchManagerForm::EnableOutputOptions(bool on) { EnableFrameControls(*this, FRM_PrintOptions, on, false, false); }

void BatchManagerForm::Message(const std::string& text, int style) {
  if (env_.Run && env_.Run->Ui && env_.Run->Ui->messages)
    env_.Run->Ui->messages->Box(text, style, env_.Run->App ? env_.Run->App->ApplicationTitle : std::string());
}

int BatchManagerForm::Ask(const std::string& text, int style) {
  if (env_.Run && env_.Run->Ui && env_.Run->Ui->messages)
    return env_.Run->Ui->messages->Box(text, style,
                                       env_.Run->App ? env_.Run->App->ApplicationTitle : std::string());
  return msg::ResultNo;
}

void BatchManagerForm::OnLoad() {
  if (env_.UpdateCurrentScenario) env_.UpdateCurrentScenario();
  const int scenarios = env_.ScenarioCount ? env_.ScenarioCount() : 1;
  if (scenarios <= 1) {
    OPT_BatchRunType.SetButtonEnabled(0, false);
    OPT_BatchRunType.ClearAll();
    OPT_BatchRunType.SetValue(1, true);
  } else {
    OPT_BatchRunType.ClearAll();
    OPT_BatchRunType.SetValue(0, true);
    if (env_.BatchScenarioPaths)
      for (const std::string& p : env_.BatchScenarioPaths()) LST_Files.AddItem(p);
  }
  const bool any = LST_Files.ListCount() > 0;
  BTN_Start.SetEnabled(any);
  BTN_ClearList.SetEnabled(any);
  BTN_Remove.SetEnabled(any);
  EnableOutputOptions(any);
  if (any) CHK_File.SetValue(0);
}

void BatchManagerForm::RunTypeClick(int index) {
  LST_Files.Clear();
  BTN_ClearList.SetEnabled(false);
  BTN_Remove.SetEnabled(false);
  BTN_SaveListFile.SetEnabled(false);
  BTN_Start.SetEnabled(false);
  EnableOutputOptions(false);
  BTN_Cancel.SetCaption("Cancel");
  if (index == 0) {
    BTN_LoadListFile.SetEnabled(false);
    LBL_ListFile.SetEnabled(false);
    LBL_ListFile.SetCaption("Batch List File: ");
    BTN_Add.SetCaption("&Add Scenarios...");
    BTN_Add.SetToolTipText("Add scenarios to batch list");
    LBL_ItemsToRun.SetCaption("Scenarios to &Run:");
    runType_ = 0;
  } else {
    BTN_LoadListFile.SetEnabled(true);
    LBL_ListFile.SetEnabled(true);
    BTN_Add.SetCaption("&Add Model Files...");
    BTN_Add.SetToolTipText("Add models files to batch list");
    LBL_ItemsToRun.SetCaption("Model Files to &Run:");
    runType_ = 1;
  }
}

void BatchManagerForm::AfterListChange() {
  const bool any = LST_Files.ListCount() > 0;
  EnableOutputOptions(any);
  BTN_Start.SetEnabled(any);
  BTN_ClearList.SetEnabled(any);
  BTN_SaveListFile.SetEnabled(any && runType_ == 1);
  if (any) CHK_File.SetValue(0);
}

void BatchManagerForm::AddClick() {
  if (runType_ == 0) {
    if (!env_.SelectScenarios) return;
    const auto chosen = env_.SelectScenarios(Entries());
    if (!chosen) return;
    LST_Files.Clear();
    for (const std::string& p : *chosen) LST_Files.AddItem(p);
  } else {
    FileDialogs* d = env_.Run && env_.Run->Ui ? env_.Run->Ui->dialogs : nullptr;
    if (d == nullptr) return;
    FileRequest r;
    r.title = "Select Batch Model File";
    r.filter = "Korvi (*.krv)|*.krv| All Files (*.*)|*.*";
    r.defaultExt = ".krv";
    r.fileName = "*.krv";
    r.filterIndex = 1;
    r.helpContext = 578;
    r.flags = 4118;
    const auto choice = d->Open(r);
    if (!choice) return;
    LST_Files.AddItem(choice->path);
  }
  AfterListChange();
}

void BatchManagerForm::RemoveClick() {
  for (int i = LST_Files.ListCount() - 1; i >= 0; --i)
    if (LST_Files.Selected(i)) LST_Files.RemoveItem(i);
  const bool any = LST_Files.ListCount() > 0;
  EnableOutputOptions(any);
  BTN_Start.SetEnabled(any);
  BTN_ClearList.SetEnabled(any);
  BTN_SaveListFile.SetEnabled(any);
  if (any) CHK_File.SetValue(0);
  BTN_Remove.SetEnabled(false);
}

void BatchManagerForm::ClearListClick() {
  LST_Files.Clear();
  for (Button* b : {&BTN_Start, &BTN_ClearList, &BTN_SaveListFile, &BTN_Remove}) b->SetEnabled(false);
  EnableOutputOptions(false);
}

void BatchManagerForm::LoadListFileClick() {
  FileDialogs* d = env_.Run && env_.Run->Ui ? env_.Run->Ui->dialogs : nullptr;
  if (d == nullptr) return;
  FileRequest r;
  r.title = "Select Batch List File";
  r.filter = "List (*.lst)|*.lst|Text (*.txt)|*.txt|Data (*.dat)|*.dat|All Files (*.*)|*.*";
  r.defaultExt = ".lst";
  r.fileName = "*.lst";
  r.helpContext = 578;
  r.flags = 4118;
  const auto choice = d->Open(r);
  if (!choice) return;
  LBL_ListFile.SetCaption("Batch List File: " + choice->path);
  ReadBatchList(choice->path);
}

void BatchManagerForm::ReadBatchList(const std::string& path) {
  if (LST_Files.ListCount() > 0) {
    const int answer = Ask("Clear existing list before loading?", msg::YesNoCancel + msg::Question);
    if (answer == msg::ResultCancel) return;
    if (answer == msg::ResultYes) LST_Files.Clear();
  }
  const BatchListRead read = ReadBatchListFile(path);
  for (const std::string& e : read.Entries) LST_Files.AddItem(e);
  if (!read.Complete) Message(read.Error, msg::Exclamation);
  AfterListChange();
}

void BatchManagerForm::SaveListFileClick() {
  FileDialogs* d = env_.Run && env_.Run->Ui ? env_.Run->Ui->dialogs : nullptr;
  if (d == nullptr) return;
  FileRequest r;
  r.title = "Save Batch List File As";
  r.filter = "List File (*.lst)|*.lst";
  r.defaultExt = "lst";
  r.fileName = "*.lst";
  r.helpContext = 574;
  r.flags = 2070;
  std::error_code ec;
  r.initDir = std::filesystem::current_path(ec).string();
  const auto choice = d->Save(r);
  if (!choice) return;
  if (!WriteBatchListFile(choice->path, Entries()))
    Message("The following error occurred while saving to file:\r\n\r\n      " + choice->path +
                " could not be written.",
            msg::Exclamation);
}

void BatchManagerForm::StartClick() {
  BTN_Cancel.SetCaption("&Close");
  AnalysisRunEnv* run = env_.Run;
  if (run == nullptr) return;
  if (runType_ == 0 && run->ModelFileName == "Untitled") {
    const int answer = Ask(
        "The model must be saved before running in Batch Mode. Do you want to save the model now?",
        msg::YesNo + msg::Exclamation);
    if (answer != msg::ResultYes) return;
    if (!run->Hooks.SaveModelFileAs || !run->Hooks.SaveModelFileAs()) return;
  }
  const std::vector<std::string> items = Entries();
  if (items.empty()) {
    Message(runType_ == 0 ? "No Scenarios have been added to the batch list. Please specify the Scenarios you wish "
                            "to run."
                          : "No Model Files have been added to the batch list. Please specify the Project Files you "
                            "wish to run.",
            msg::Information);
    return;
  }
  Hide();
  const std::string scenario = runType_ == 0 && env_.CurrentScenarioPath ? env_.CurrentScenarioPath() : "";
  BatchRunOptions options;
  options.RunType = runType_;
  options.ToPrinter = CHK_Printer.Value() == 1;
  options.ToFile = CHK_File.Value() == 1;
  options.ToPdf = CHK_PDFFile.Value() == 1;
  options.Items = items;
  options.LogFolder = env_.LogFolder;
  BatchRun batch(*run, env_.Hooks, env_.Output);
  lastStatus_ = batch.Run(options);
  if (runType_ == 0 && env_.ReloadScenario) env_.ReloadScenario(scenario);
  if (env_.ShowStatus) env_.ShowStatus(lastStatus_);
  if (CHK_CloseWindow.Value() == 1)
    Unload();
  else
    Show(true, Owner());
}

void BatchManagerForm::CancelClick() { Unload(); }

void BatchManagerForm::ShowBatchRunWindow(BatchWindowEnv& env) {
  BatchManagerForm window(env);
  if (env.Run && env.Run->Ui) window.SetRunner(env.Run->Ui->runner);
  window.Load();
  window.Show(true);
  window.Unload();
}

void BatchManagerForm::OnKeyDown(int& key, int shift) {
  if (key == 75 && (shift & 2) != 0) {
    if (env_.Run && env_.Run->Ui && env_.Run->Ui->help) env_.Run->Ui->help->StartCalculator();
    key = 0;
  }
}

}  // namespace korvi
