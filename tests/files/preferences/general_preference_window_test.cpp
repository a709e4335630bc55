// The General Preferences window without its toolkit: the record shown and
// stored, Cancel after the defaults button, the table-size check, folders.

#include <gtest/gtest.h>

#include "common/support/app_context.h"
#include "files/preferences/windows/general_preference_window.h"
#include "files/settings/general_prefs_section.h"
#include "files/settings/settings_file.h"
#include "platform/headless/scripted_messages.h"
#include "support/temp_folder.h"

namespace korvi::testing {
namespace {

struct WindowEnv {
  TempFolder dir;
  ScriptedMessages messages;
  AppContext app;
  SettingsFile settings{app, (dir.Path() / "Korvi4.ini").string()};
  GeneralPrefsRecord prefs;
  CAutoSave timer;
  GeneralPreferenceWindow window{app, prefs, timer, settings};
  WindowEnv() { app.Messages = &messages; }
};

TEST(GeneralPreferenceWindow, ShowsAndStoresTheRecord) {
  WindowEnv env;
  env.prefs.AutoSave = -1;
  env.prefs.AutoSaveTime = 15;
  env.prefs.NumberOfBackups = 3;
  env.prefs.DefaultFolders = {"/a", "/b"};
  env.prefs.DefaultFolder = "/b";
  env.prefs.NumFlashes = 0;
  env.prefs.MaxDataPointsInTables = 20;
  env.window.Load();
  EXPECT_EQ(env.window.CMB_AutoSaveMinutes.Text(), "15");
  EXPECT_EQ(env.window.CMB_NumberOfBackups.Text(), "3");
  EXPECT_EQ(env.window.LST_DefaultFolders.ListIndex(), 1);
  EXPECT_EQ(env.window.TXT_MaxDataPoints.Text(), "100");
  EXPECT_EQ(env.window.CHK_FlashButton.Value(), 0);
  EXPECT_EQ(env.window.TXT_NumFlashes.Text(), "");
  env.window.CHK_FlashButton.UserClick();
  EXPECT_EQ(env.window.TXT_NumFlashes.Text(), "20");
  env.window.CHK_ShowStatusBar.UserClick();  // off: both boxes cleared
  EXPECT_EQ(env.window.CHK_ObjectInfo.Value(), 0);
  ASSERT_TRUE(env.window.Ok());
  EXPECT_EQ(env.prefs.NumFlashes, 20);
  EXPECT_EQ(env.prefs.ShowStatusBar, 0);
  EXPECT_EQ(env.prefs.ShowStatusBarObjectInfo, 0);
  EXPECT_EQ(env.prefs.MaxDataPointsInTables, 100);
  EXPECT_EQ(env.prefs.DefaultFolder, "/b");
  EXPECT_TRUE(env.timer.Running());
  EXPECT_EQ(env.timer.NumMinuesToAutoSave(), 15);
}

TEST(GeneralPreferenceWindow, CancelAfterDefaultsRestoresEveryField) {
  WindowEnv env;
  env.prefs.AutoSave = -1;
  env.prefs.BackupLocation = {"/backup"};
  env.prefs.NextTip = 7;
  const GeneralPrefsRecord before = env.prefs;
  env.window.Load();
  env.window.AppDefaults();
  EXPECT_EQ(env.prefs, GeneralPrefDefaults());
  EXPECT_EQ(env.window.LST_BackupLocations.ListCount(), 0);
  env.window.Cancel();
  EXPECT_EQ(env.prefs, before);
}

TEST(GeneralPreferenceWindow, TableSizeAndFolders) {
  WindowEnv env;
  env.window.Load();
  struct Case {
    const char* entry;
    const char* after;
    const char* message;
  };
  const Case cases[] = {{"20", "50", "less than 50"}, {"9000", "5000", "greater than 5000"},
                        {"abc", "50", "Improper entry"}, {"200", "200", nullptr}};
  for (const Case& c : cases) {
    env.window.TXT_MaxDataPoints.SetText(c.entry);
    if (c.message) env.messages.Expect(c.message);
    env.window.LeaveMaxDataPoints();
    EXPECT_EQ(env.window.TXT_MaxDataPoints.Text(), c.after);
    EXPECT_TRUE(env.messages.AllShown());
  }
  std::vector<std::string> answers = {"/x", "*/*Error", "/x", "  /y "};
  env.window.BrowseForFolder = [&](const std::string&) {
    std::string a = answers.front();
    answers.erase(answers.begin());
    return a;
  };
  for (int i = 0; i < 4; ++i) env.window.AddFolder(1);
  ASSERT_EQ(env.window.LST_DefaultFolders.ListCount(), 2);
  EXPECT_EQ(env.window.LST_DefaultFolders.List(1), "/y");
  env.window.SetCurrentFolder = [](const std::string& f) { return f != "/x"; };
  env.window.LST_DefaultFolders.SetListIndex(0);
  env.messages.Expect("The default model file location folder does not exist.");
  EXPECT_FALSE(env.window.Ok());
  env.window.DeleteFolder(1);
  env.window.LST_DefaultFolders.SetListIndex(-1);
  EXPECT_TRUE(env.window.Ok());
  EXPECT_EQ(env.prefs.DefaultFolder, "/y");  // exactly one left
}

TEST(GeneralPreferenceWindow, SetAsDefaultWritesTheSection) {
  WindowEnv env;
  env.window.Load();
  env.window.CHK_ConfirmClear.UserClick();
  env.messages.Expect("Are you sure you want to change the General Preference user defaults?", msg::ResultYes);
  ASSERT_TRUE(env.window.SetAsDefault());
  GeneralPrefsRecord read;
  CAutoSave t;
  Read_INI_GeneralPreferences(env.settings, read, t, 0);
  EXPECT_EQ(read.ConfirmClear, 0);
}

}  // namespace
}  // namespace korvi::testing
