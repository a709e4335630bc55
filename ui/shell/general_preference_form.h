#pragma once
//! \brief The General Preferences window ("General Preferences", Options
//! menu): the four tabs over the general preference window's logic (the
//! record shown, the control rules, OK, Cancel, the defaults buttons and
//! the folder lists), laid out as a form.

#include <functional>
#include <string>

#include "files/preferences/windows/general_preference_window.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/services.h"

namespace korvi {
class SettingsFile;
}

namespace korvi::shell {

class GeneralPreferenceForm : public Form {
 public:
  GeneralPreferenceForm(Services& services, AppContext& app, GeneralPrefsRecord& prefs, CAutoSave& timer,
                        SettingsFile& settings);

  //! The window's logic and its controls.
  GeneralPreferenceWindow Prefs;

  TabControl TAB_Preferences{"TAB_Preferences"};
  Frame FRM_TabFolder0{"FRM_TabFolder", 0}, FRM_TabFolder1{"FRM_TabFolder", 1};
  Frame FRM_TabFolder2{"FRM_TabFolder", 2}, FRM_TabFolder3{"FRM_TabFolder", 3};
  // Tab 0
  Frame FRM_StatusBar{"FRM_StatusBar"};
  Frame FRM_Flash{"FRM_Flash"};
  Label LBL_NumFlashes{"LBL_NumFlashes"};
  Frame FRM_DataPoints{"FRM_DataPoints"};
  Label LBL_MaxDataPoints{"LBL_MaxDataPoints"};
  Frame FRM_Tip{"FRM_Tip"};
  Button BTN_ShowTips{"BTN_ShowTips"};
  Frame FRM_Extrapolate{"FRM_Extrapolate"};
  Frame FRM_Confirm{"FRM_Confirm"};
  Frame FRM_AutoSave{"FRM_AutoSave"};
  Label LBL_SaveEvery{"LBL_SaveEvery"};
  Label LBL_Minutes{"LBL_Minutes"};
  Label LBL_NumberOfBackups{"LBL_NumberOfBackups"};
  Frame FRM_Scenarios{"FRM_Scenarios"};
  // Tabs 1 to 3: the folder lists' buttons (index = list 1, 2, 3)
  Button BTN_AddFolder1{"BTN_AddFolder", 1}, BTN_AddFolder2{"BTN_AddFolder", 2}, BTN_AddFolder3{"BTN_AddFolder", 3};
  Button BTN_DeleteFolder1{"BTN_DeleteFolder", 1}, BTN_DeleteFolder2{"BTN_DeleteFolder", 2};
  Button BTN_DeleteFolder3{"BTN_DeleteFolder", 3};
  Label LBL_Backup{"LBL_Backup"};
  // Outside the tabs
  Button BTN_OK{"BTN_OK"};
  Button BTN_Cancel{"BTN_Cancel"};
  Button BTN_SetDefault{"BTN_SetDefault"};
  Button BTN_UserDefault{"BTN_UserDefault"};
  Button BTN_Help{"BTN_Help"};

  //! The tip-of-the-day window (Show Tips Now); it may change the setting.
  std::function<void()> showTips;
  //! After OK: the main window's status bar follows the record.
  std::function<void()> applyStatusBar;
  //! The file names named on tab 3 ("Korvi4.ini", "Krv_User4.DAT").
  std::string SettingsFileName = "Korvi4.ini";
  std::string LocalUserFileName = "Krv_User4.DAT";

 protected:
  void OnLoad() override;
  void OnQueryUnload(bool& cancel, int mode) override;

 private:
  void LayOut();
  void Ok();
  Button& DeleteButton(int list);
  ListBox& FolderList(int list);
  Services& services_;
  AppContext& app_;
  GeneralPrefsRecord& prefs_;
  CAutoSave& timer_;
  SettingsFile& settings_;
  bool closing_ = false;
};

}  // namespace korvi::shell
