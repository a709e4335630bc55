#include "ui/shell/general_preference_form.h"

#include <filesystem>

#include "files/settings/general_prefs_section.h"
#include "ui/shell/shell_dialogs.h"
#include "ui/shell/version_info.h"

namespace korvi::shell {

namespace {
void PlaceIn(Form& f, Control& c, Control* container, Twips l, Twips t, Twips w, Twips h, int page = -1) {
  f.AddControl(c);
  if (container) c.SetContainer(container, page);
  c.Move(l, t, w, h);
}
}  // namespace

GeneralPreferenceForm::GeneralPreferenceForm(Services& services, AppContext& app, GeneralPrefsRecord& prefs,
                                             CAutoSave& timer, SettingsFile& settings)
    : Form("GeneralPreferenceForm"),
      Prefs(app, prefs, timer, settings),
      services_(services),
      app_(app),
      prefs_(prefs),
      timer_(timer),
      settings_(settings) {
  SetCaption("General Preferences");
  SetHelpContextId(519);
  SetRunner(services.runner);
  LayOut();
  Prefs.BrowseForFolder = [this](const std::string& title) -> std::string {
    if (!services_.dialogs) return "*/*";
    const auto folder = services_.dialogs->BrowseFolder(title, "");
    return folder ? *folder : std::string("*/*");
  };
  // The program never changes its current folder: the chosen default
  // folder must exist, and the file dialogs start there.
  Prefs.SetCurrentFolder = [](const std::string& folder) {
    std::error_code ec;
    return std::filesystem::is_directory(folder, ec);
  };
  BTN_OK.onClick = [this] { Ok(); };
  BTN_Cancel.onClick = [this] {
    Prefs.Cancel();
    closing_ = true;
    Unload();
  };
  BTN_SetDefault.onClick = [this] {
    if (Prefs.SetAsDefault()) BTN_OK.SetFocus();
  };
  BTN_UserDefault.onClick = [this] {
    Read_INI_GeneralPreferences(settings_, prefs_, timer_, 0);
    Prefs.ShowRecord();
  };
  Prefs.BTN_AppDefaults.onClick = [this] { Prefs.AppDefaults(); };
  BTN_Help.onClick = [this] {
    if (services_.help) services_.help->ShowTopic(519);
  };
  BTN_ShowTips.onClick = [this] {
    if (showTips) showTips();
    Prefs.CHK_TipAtStartUp.SetValue(prefs_.TipAtStartUp != 0 ? 1 : 0);
  };
  Prefs.TXT_MaxDataPoints.onLostFocus = [this] { Prefs.LeaveMaxDataPoints(); };
  for (int list = 1; list <= 3; ++list) {
    Button& add = list == 1 ? BTN_AddFolder1 : list == 2 ? BTN_AddFolder2 : BTN_AddFolder3;
    add.onClick = [this, list] { Prefs.AddFolder(list); };
    DeleteButton(list).onClick = [this, list] {
      Prefs.DeleteFolder(list);
      DeleteButton(list).SetEnabled(FolderList(list).ListIndex() >= 0);
    };
    FolderList(list).onClick = [this, list] { DeleteButton(list).SetEnabled(FolderList(list).ListIndex() >= 0); };
  }
}

Button& GeneralPreferenceForm::DeleteButton(int list) {
  return list == 1 ? BTN_DeleteFolder1 : list == 2 ? BTN_DeleteFolder2 : BTN_DeleteFolder3;
}

ListBox& GeneralPreferenceForm::FolderList(int list) {
  return list == 1 ? Prefs.LST_DefaultFolders : list == 2 ? Prefs.LST_Databases : Prefs.LST_BackupLocations;
}

void GeneralPreferenceForm::LayOut() {
  GeneralPreferenceWindow& p = Prefs;
  Move(0, 0, 9840, 6960);
  PlaceIn(*this, TAB_Preferences, nullptr, 120, 120, 9480, 5520);
  for (const char* caption : {"  Us&er Environment  ", "  Default &Model File Location  ",
                              "  Database Sea&rch Locations  ", "  Bac&kup User Files  "})
    TAB_Preferences.AddTab(caption);
  Frame* folders[4] = {&FRM_TabFolder0, &FRM_TabFolder1, &FRM_TabFolder2, &FRM_TabFolder3};
  for (int t = 0; t < 4; ++t) PlaceIn(*this, *folders[t], &TAB_Preferences, 60, 60, 9300, 5040, t);

  // Tab 0, left column.
  Frame* f0 = &FRM_TabFolder0;
  p.CHK_ShowStatusBar.SetCaption("Show Status Bar");
  PlaceIn(*this, p.CHK_ShowStatusBar, f0, 120, 120, 3240, 255);
  PlaceIn(*this, FRM_StatusBar, f0, 120, 420, 3960, 780);
  p.CHK_ObjectInfo.SetCaption("Show Pipe And &Junction Information");
  PlaceIn(*this, p.CHK_ObjectInfo, &FRM_StatusBar, 120, 180, 3120, 255);
  p.CHK_ChecklistInfo.SetCaption("Show &Checklist Information");
  PlaceIn(*this, p.CHK_ChecklistInfo, &FRM_StatusBar, 120, 450, 3120, 255);
  p.CHK_FlashButton.SetCaption("&Flash Curve Fit Button");
  PlaceIn(*this, p.CHK_FlashButton, f0, 120, 1320, 3240, 255);
  PlaceIn(*this, FRM_Flash, f0, 120, 1620, 3960, 600);
  LBL_NumFlashes.SetCaption("Number of Fl&ashes:");
  PlaceIn(*this, LBL_NumFlashes, &FRM_Flash, 120, 240, 1800, 255);
  PlaceIn(*this, p.TXT_NumFlashes, &FRM_Flash, 2640, 180, 900, 315);
  FRM_DataPoints.SetCaption("Number of Data Points");
  PlaceIn(*this, FRM_DataPoints, f0, 120, 2340, 3960, 720);
  LBL_MaxDataPoints.SetCaption("Ma&ximum Number in Tables:");
  PlaceIn(*this, LBL_MaxDataPoints, &FRM_DataPoints, 120, 330, 2400, 255);
  PlaceIn(*this, p.TXT_MaxDataPoints, &FRM_DataPoints, 2640, 300, 900, 315);
  FRM_Tip.SetCaption("Tip of the Day");
  PlaceIn(*this, FRM_Tip, f0, 120, 3180, 3960, 900);
  p.CHK_TipAtStartUp.SetCaption("Sho&w Tip of the Day at Startup");
  PlaceIn(*this, p.CHK_TipAtStartUp, &FRM_Tip, 120, 270, 3120, 255);
  BTN_ShowTips.SetCaption("Show &Tips Now...");
  PlaceIn(*this, BTN_ShowTips, &FRM_Tip, 120, 540, 1800, 315);
  // Hidden at opening; its options still carry the setting.
  FRM_Extrapolate.SetCaption("Insufficient Transient Data Behavior");
  PlaceIn(*this, FRM_Extrapolate, f0, 4320, 3180, 4860, 900);
  AddControl(p.OPT_Extrapolate);
  p.OPT_Extrapolate.SetContainer(&FRM_Extrapolate);
  p.OPT_Extrapolate.SetButtonGeometry(0, 120, 270, 3300, 255);
  p.OPT_Extrapolate.SetButtonGeometry(1, 120, 540, 3300, 255);

  // Tab 0, right column.
  FRM_Confirm.SetCaption("Confirmations");
  PlaceIn(*this, FRM_Confirm, f0, 4320, 120, 4860, 600);
  p.CHK_ConfirmClear.SetCaption("Confirm &Before Clearin&g Results");
  PlaceIn(*this, p.CHK_ConfirmClear, &FRM_Confirm, 120, 270, 3300, 255);
  FRM_AutoSave.SetCaption("Auto Save and Backups");
  PlaceIn(*this, FRM_AutoSave, f0, 4320, 840, 4860, 1500);
  p.CHK_AutoSave.SetCaption("Automatically Sa&ve Model");
  PlaceIn(*this, p.CHK_AutoSave, &FRM_AutoSave, 120, 270, 3300, 255);
  LBL_SaveEvery.SetCaption("Save Model Ever&y");
  PlaceIn(*this, LBL_SaveEvery, &FRM_AutoSave, 360, 630, 1320, 255);
  PlaceIn(*this, p.CMB_AutoSaveMinutes, &FRM_AutoSave, 1740, 600, 720, 315);
  LBL_Minutes.SetCaption("Minutes");
  PlaceIn(*this, LBL_Minutes, &FRM_AutoSave, 2520, 630, 900, 255);
  LBL_NumberOfBackups.SetCaption("&Number of Backup Files Created:");
  PlaceIn(*this, LBL_NumberOfBackups, &FRM_AutoSave, 120, 1050, 2520, 255);
  PlaceIn(*this, p.CMB_NumberOfBackups, &FRM_AutoSave, 2640, 1020, 720, 315);

  // Tab 0, across the bottom.
  FRM_Scenarios.SetCaption("Opening Models With Scenarios");
  PlaceIn(*this, FRM_Scenarios, f0, 120, 4200, 9060, 780);
  p.CHK_SaveLastScenario.SetCaption("&Load Most Recent Scenario When Opening Model");
  PlaceIn(*this, p.CHK_SaveLastScenario, &FRM_Scenarios, 120, 270, 6780, 255);
  p.CHK_PromptForScenario.SetCaption("Prompt Before Loading Most Re&cent Scenario");
  PlaceIn(*this, p.CHK_PromptForScenario, &FRM_Scenarios, 360, 510, 6540, 255);

  // Tabs 1 to 3: a folder list with Add and Delete.
  for (int list = 1; list <= 3; ++list) {
    Frame* f = folders[list];
    PlaceIn(*this, FolderList(list), f, 120, 120, 7560, list == 3 ? 4080 : 4680);
    Button& add = list == 1 ? BTN_AddFolder1 : list == 2 ? BTN_AddFolder2 : BTN_AddFolder3;
    add.SetCaption("&Add...");
    PlaceIn(*this, add, f, 7860, 120, 1320, 375);
    DeleteButton(list).SetCaption("De&lete");
    PlaceIn(*this, DeleteButton(list), f, 7860, 570, 1320, 375);
  }
  LBL_Backup.SetWordWrap(true);
  PlaceIn(*this, LBL_Backup, folders[3], 120, 4320, 9060, 480);

  // The buttons.
  struct {
    Button* button;
    const char* caption;
  } buttons[] = {{&BTN_OK, "&OK"},
                 {&BTN_Cancel, "Cancel"},
                 {&p.BTN_AppDefaults, ""},
                 {&BTN_SetDefault, "&Set as Default"},
                 {&BTN_UserDefault, "&User Default"},
                 {&BTN_Help, "&Help"}};
  for (int i = 0; i < 6; ++i) {
    if (*buttons[i].caption) buttons[i].button->SetCaption(buttons[i].caption);
    PlaceIn(*this, *buttons[i].button, nullptr, 120 + 1560 * i, 5760, 1440, 375);
  }
  BTN_OK.SetDefault(true);
  BTN_Cancel.SetCancel(true);
}

void GeneralPreferenceForm::OnLoad() {
  Prefs.Load();
  Prefs.BTN_AppDefaults.SetCaption(std::string(ProductName) + " &Default");
  TAB_Preferences.SetTab(0);
  FRM_Extrapolate.SetVisible(false);
  for (int list = 1; list <= 3; ++list) DeleteButton(list).SetEnabled(FolderList(list).ListIndex() >= 0);
  LBL_Backup.SetCaption("Backup locations for " + SettingsFileName + " and " + LocalUserFileName + " files.");
}

void GeneralPreferenceForm::Ok() {
  if (!Prefs.Ok()) {
    TAB_Preferences.SetTab(1);
    Prefs.LST_DefaultFolders.SetFocus();
    return;
  }
  if (applyStatusBar) applyStatusBar();
  closing_ = true;
  Unload();
}

void GeneralPreferenceForm::OnQueryUnload(bool& /*cancel*/, int /*mode*/) {
  // The close box is Cancel.
  if (!closing_) Prefs.Cancel();
}

}  // namespace korvi::shell
