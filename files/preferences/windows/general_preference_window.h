#pragma once
//! \file general_preference_window.h
//! \brief The General Preferences window ("General Preferences") without
//! its toolkit: the record shown in the controls, the control rules, OK,
//! Cancel, the defaults buttons and the folder lists.

#include <functional>
#include <string>

#include "files/preferences/general_prefs.h"
#include "platform/controls.h"

namespace korvi {

struct AppContext;
class SettingsFile;

class GeneralPreferenceWindow {
 public:
  GeneralPreferenceWindow(AppContext& app, GeneralPrefsRecord& prefs, CAutoSave& timer, SettingsFile& settings);

  // Tab 0: user environment
  CheckBox CHK_AutoSave{"CHK_AutoSave"};  //!< "Automatically Sa&ve Model"
  ComboBox CMB_AutoSaveMinutes{"CMB_AutoSaveMinutes"};
  ComboBox CMB_NumberOfBackups{"CMB_NumberOfBackups"};
  CheckBox CHK_SaveLastScenario{"CHK_SaveLastScenario"};
  CheckBox CHK_PromptForScenario{"CHK_PromptForScenario"};
  CheckBox CHK_ShowStatusBar{"CHK_ShowStatusBar"};
  CheckBox CHK_ObjectInfo{"CHK_ObjectInfo"};
  CheckBox CHK_ChecklistInfo{"CHK_ChecklistInfo"};
  CheckBox CHK_FlashButton{"CHK_FlashButton"};
  TextBox TXT_NumFlashes{"TXT_NumFlashes"};
  TextBox TXT_MaxDataPoints{"TXT_MaxDataPoints"};
  CheckBox CHK_TipAtStartUp{"CHK_TipAtStartUp"};
  CheckBox CHK_ConfirmClear{"CHK_ConfirmClear"};
  OptionGroup OPT_Extrapolate{"OPT_Extrapolate"};  //!< 0 last point, 1 extrapolate
  // Tabs 1 to 3: folder lists
  ListBox LST_DefaultFolders{"LST_DefaultFolders"};
  ListBox LST_Databases{"LST_Databases"};
  ListBox LST_BackupLocations{"LST_BackupLocations"};
  Button BTN_AppDefaults{"BTN_AppDefaults"};

  //! The folder dialog: the chosen folder, or text beginning "*/*".
  std::function<std::string(const std::string& title)> BrowseForFolder;
  //! Makes a folder the current folder; false when it does not exist.
  std::function<bool(const std::string& folder)> SetCurrentFolder;

  void Load();
  //! Shows the record in the controls.
  void ShowRecord();
  //! Stores the controls into the record and applies the automatic save.
  void StoreControls();
  //! OK: false when the window stays open (the default model folder does
  //! not exist).
  bool Ok();
  void Cancel();
  void AppDefaults();
  //! "&Set as Default" after its question; false when not written.
  bool SetAsDefault();
  //! The table-size box is left: out of range or not a number gives the
  //! validator's message and 50 or 5000.
  void LeaveMaxDataPoints();
  //! "&Add..." of list 1 (model folders), 2 (databases), 3 (backups).
  void AddFolder(int list);
  void DeleteFolder(int list);

 private:
  ListBox& FolderList(int list);
  AppContext& app_;
  GeneralPrefsRecord& prefs_;
  CAutoSave& timer_;
  SettingsFile& settings_;
  GeneralPrefsRecord kept_;
};

}  // namespace korvi
