#include "files/preferences/windows/general_preference_window.h"

#include <algorithm>
#include <cstdlib>

#include "common/support/app_context.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "files/model_file.h"
#include "files/settings/general_prefs_section.h"
#include "files/settings/settings_file.h"
#include "platform/message_service.h"

namespace korvi {

namespace {

void SetFromList(ListBox& list, const std::vector<std::string>& items) {
  list.Clear();
  for (const std::string& s : items) list.AddItem(s);
}

std::vector<std::string> ListItems(const ListBox& list) {
  std::vector<std::string> v;
  for (int i = 0; i < list.ListCount(); ++i) v.push_back(list.List(i));
  return v;
}

void SelectText(ComboBox& box, const std::string& text) {
  for (int i = 0; i < box.ListCount(); ++i)
    if (box.List(i) == text) {
      box.SetListIndex(i);
      return;
    }
}

bool IsNumber(const std::string& text) {
  const auto b = text.find_first_not_of(' ');
  if (b == std::string::npos) return false;
  size_t i = b;
  if (text[i] == '-' || text[i] == '+') ++i;
  bool digit = false;
  for (; i < text.size() && text[i] != ' '; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    digit = true;
  }
  return digit;
}

}  // namespace

GeneralPreferenceWindow::GeneralPreferenceWindow(AppContext& app, GeneralPrefsRecord& prefs, CAutoSave& timer,
                                                 SettingsFile& settings)
    : app_(app), prefs_(prefs), timer_(timer), settings_(settings) {
  OPT_Extrapolate.AddButton(0, "Use Last Data &Point");
  OPT_Extrapolate.AddButton(1, "&Extrapolate Using Last Two Data Points");
  CMB_AutoSaveMinutes.SetStyle(2);
  CMB_NumberOfBackups.SetStyle(2);
  CHK_AutoSave.onClick = [this] {
    const bool on = CHK_AutoSave.Value() != 0;
    CMB_AutoSaveMinutes.SetEnabled(on);
    if (on) SelectText(CMB_AutoSaveMinutes, "10");
  };
  CHK_ShowStatusBar.onClick = [this] {
    const bool on = CHK_ShowStatusBar.Value() != 0;
    CHK_ObjectInfo.SetEnabled(on);
    CHK_ChecklistInfo.SetEnabled(on);
    if (!on) {
      CHK_ObjectInfo.SetValue(0);
      CHK_ChecklistInfo.SetValue(0);
    }
  };
  CHK_FlashButton.onClick = [this] {
    const bool on = CHK_FlashButton.Value() != 0;
    TXT_NumFlashes.SetEnabled(on);
    if (on && TXT_NumFlashes.Text().empty()) TXT_NumFlashes.SetText("20");
    if (!on) TXT_NumFlashes.SetText("");
  };
  CHK_SaveLastScenario.onClick = [this] { CHK_PromptForScenario.SetEnabled(CHK_SaveLastScenario.Value() != 0); };
  CHK_TipAtStartUp.onClick = [this] { prefs_.TipAtStartUp = CHK_TipAtStartUp.Value() ? -1 : 0; };
}

void GeneralPreferenceWindow::Load() {
  kept_ = prefs_;
  BTN_AppDefaults.SetCaption("Korvi &Default");
  CMB_AutoSaveMinutes.Clear();
  for (int m = 1; m <= 9; ++m) CMB_AutoSaveMinutes.AddItem(std::to_string(m));
  for (int m = 10; m <= 60; m += 5) CMB_AutoSaveMinutes.AddItem(std::to_string(m));
  CMB_NumberOfBackups.Clear();
  for (int n = 0; n <= 10; ++n) CMB_NumberOfBackups.AddItem(std::to_string(n));
  ShowRecord();
  for (ListBox* l : {&LST_DefaultFolders, &LST_Databases, &LST_BackupLocations}) l->SetHorizontalExtent(1000);
}

void GeneralPreferenceWindow::ShowRecord() {
  CHK_AutoSave.SetValue(prefs_.AutoSave ? 1 : 0);
  CHK_AutoSave.onClick();
  SelectText(CMB_AutoSaveMinutes, std::to_string(prefs_.AutoSaveTime));
  SelectText(CMB_NumberOfBackups, std::to_string(prefs_.NumberOfBackups));
  SetFromList(LST_DefaultFolders, prefs_.DefaultFolders);
  if (prefs_.DefaultFolders.empty() && IsSpecified(prefs_.DefaultFolder)) {
    LST_DefaultFolders.AddItem(prefs_.DefaultFolder);
  } else {
    LST_DefaultFolders.SetListIndex(-1);
    for (int i = 0; i < LST_DefaultFolders.ListCount(); ++i)
      if (LST_DefaultFolders.List(i) == prefs_.DefaultFolder) LST_DefaultFolders.SetListIndex(i);
  }
  CHK_SaveLastScenario.SetValue(prefs_.SaveLastScenario ? 1 : 0);
  CHK_SaveLastScenario.onClick();
  CHK_PromptForScenario.SetValue(prefs_.PromptForScenario ? 1 : 0);
  SetFromList(LST_Databases, prefs_.Database);
  SetFromList(LST_BackupLocations, prefs_.BackupLocation);
  CHK_TipAtStartUp.SetValue(prefs_.TipAtStartUp ? 1 : 0);
  TXT_MaxDataPoints.SetText(prefs_.MaxDataPointsInTables < 50 ? "100" : std::to_string(prefs_.MaxDataPointsInTables));
  CHK_ConfirmClear.SetValue(prefs_.ConfirmClear ? 1 : 0);
  OPT_Extrapolate.SetValue(prefs_.Extrapolate ? 1 : 0, true);

  CHK_ShowStatusBar.SetValue(prefs_.ShowStatusBar ? 1 : 0);
  CHK_ShowStatusBar.onClick();
  CHK_ObjectInfo.SetValue(prefs_.ShowStatusBarObjectInfo ? 1 : 0);
  CHK_ChecklistInfo.SetValue(prefs_.ShowStatusBarChecklistInfo ? 1 : 0);
  if (prefs_.NumFlashes != 0) {
    CHK_FlashButton.SetValue(1);
    TXT_NumFlashes.SetText(std::to_string(prefs_.NumFlashes));
  } else {
    CHK_FlashButton.SetValue(0);
  }
  CHK_FlashButton.onClick();
}

void GeneralPreferenceWindow::StoreControls() {
  prefs_.AutoSave = CHK_AutoSave.Value() ? -1 : 0;
  const std::string minutes = CMB_AutoSaveMinutes.Text();
  prefs_.AutoSaveTime = IsNumber(minutes) ? std::max<int16_t>(1, TextToInteger(minutes)) : int16_t{10};
  ApplyAutoSave(prefs_, timer_);
  const std::string backups = CMB_NumberOfBackups.Text();
  prefs_.NumberOfBackups = IsNumber(backups) && TextToInteger(backups) >= 0 ? TextToInteger(backups) : int16_t{1};
  prefs_.DefaultFolders = ListItems(LST_DefaultFolders);
  const int sel = LST_DefaultFolders.ListIndex();
  prefs_.DefaultFolder = sel >= 0                               ? LST_DefaultFolders.List(sel)
                         : LST_DefaultFolders.ListCount() == 1 ? LST_DefaultFolders.List(0)
                                                               : std::string("None");
  prefs_.SaveLastScenario = CHK_SaveLastScenario.Value() ? -1 : 0;
  prefs_.PromptForScenario = CHK_PromptForScenario.Value() ? -1 : 0;
  prefs_.Database = ListItems(LST_Databases);
  prefs_.BackupLocation = ListItems(LST_BackupLocations);
  prefs_.TipAtStartUp = CHK_TipAtStartUp.Value() ? -1 : 0;
  prefs_.MaxDataPointsInTables = TextToInteger(TXT_MaxDataPoints.Text());
  prefs_.ConfirmClear = CHK_ConfirmClear.Value() ? -1 : 0;
  if (OPT_Extrapolate.Value(0)) prefs_.Extrapolate = 0;
  if (OPT_Extrapolate.Value(1)) prefs_.Extrapolate = -1;
  prefs_.ShowStatusBar = CHK_ShowStatusBar.Value() ? -1 : 0;
  prefs_.ShowStatusBarObjectInfo = CHK_ObjectInfo.Value() ? -1 : 0;
  prefs_.ShowStatusBarChecklistInfo = CHK_ChecklistInfo.Value() ? -1 : 0;
  prefs_.NumFlashes = CHK_FlashButton.Value() ? TextToInteger(TXT_NumFlashes.Text()) : int16_t{0};
}

bool GeneralPreferenceWindow::Ok() {
  const int sel = LST_DefaultFolders.ListIndex();
  if (sel >= 0 && SetCurrentFolder && !SetCurrentFolder(LST_DefaultFolders.List(sel))) {
    ShowModelMessage(app_, "The default model file location folder does not exist.", msg::Exclamation);
    return false;
  }
  const int16_t tipAtOpening = kept_.TipAtStartUp;
  StoreControls();
  if (prefs_.TipAtStartUp != tipAtOpening) {
    // This one choice reaches the settings file at once.
    GeneralPrefsRecord onFile = prefs_;
    CAutoSave scratch;
    Read_INI_GeneralPreferences(settings_, onFile, scratch, 2);
    onFile.TipAtStartUp = prefs_.TipAtStartUp;
    Write_INI_GeneralPreferences(settings_, onFile);
  }
  return true;
}

void GeneralPreferenceWindow::Cancel() { prefs_ = kept_; }

void GeneralPreferenceWindow::AppDefaults() {
  prefs_ = GeneralPrefDefaults();
  timer_.StopAutoSave();
  ShowRecord();
}

bool GeneralPreferenceWindow::SetAsDefault() {
  const int answer = ShowModelMessage(app_,
                                      "Setting current settings as the default will erase all previous user default "
                                      "settings. Are you sure you want to change the General Preference user defaults?",
                                      msg::YesNo | msg::Question);
  if (answer != msg::ResultYes) return false;
  StoreControls();
  return Write_INI_GeneralPreferences(settings_, prefs_);
}

void GeneralPreferenceWindow::LeaveMaxDataPoints() {
  const std::string text = TXT_MaxDataPoints.Text();
  if (text.find_first_not_of(' ') == std::string::npos) return;
  std::string message;
  int value = 0;
  if (!IsNumber(text)) {
    message = "Improper entry for Maximum Table Data Points.";
  } else {
    value = TextToInteger(text);
    if (value < 50)
      message = "A Maximum Table Data Points less than 50 is not allowed. Please enter a new Maximum Table Data Points.";
    else if (value > 5000)
      message =
          "A Maximum Table Data Points greater than 5000 is not allowed. Please enter a new Maximum Table Data Points.";
  }
  if (message.empty()) return;
  if (app_.Messages) app_.Messages->Beep();
  ShowModelMessage(app_, message, msg::Exclamation);
  TXT_MaxDataPoints.SetText(std::abs(value) >= 50 ? "5000" : "50");
}

ListBox& GeneralPreferenceWindow::FolderList(int list) {
  return list == 1 ? LST_DefaultFolders : list == 2 ? LST_Databases : LST_BackupLocations;
}

void GeneralPreferenceWindow::AddFolder(int list) {
  static const char* const kTitles[] = {"", "Default Model File Location", "Default Database Search Location",
                                        "File Backup Location"};
  if (!BrowseForFolder || list < 1 || list > 3) return;
  std::string folder = BrowseForFolder(kTitles[list]);
  if (folder.rfind("*/*", 0) == 0) return;
  const auto b = folder.find_first_not_of(' ');
  folder = b == std::string::npos ? std::string() : folder.substr(b, folder.find_last_not_of(' ') - b + 1);
  ListBox& l = FolderList(list);
  for (int i = 0; i < l.ListCount(); ++i)
    if (l.List(i) == folder) return;
  const int sel = l.ListIndex();
  l.AddItem(folder);
  if (list == 1) l.SetListIndex(sel >= 0 ? sel : 0);
}

void GeneralPreferenceWindow::DeleteFolder(int list) {
  ListBox& l = FolderList(list);
  if (l.ListIndex() >= 0) l.RemoveItem(l.ListIndex());
}

}  // namespace korvi
