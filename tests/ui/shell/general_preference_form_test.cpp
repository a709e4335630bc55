// Options > General Preferences through the running program: OK carries the
// choices into the program's record and the status bar, Cancel and the
// close box put the record back, a default model folder that does not exist
// keeps the window open on its tab.

#include <gtest/gtest.h>

#include "files/preferences/general_prefs.h"
#include "ui/shell/general_preference_form.h"
#include "ui/shell/shell_test_env.h"

namespace korvi::shell {
namespace {

using testing::ScriptedShell;

TEST(GeneralPreferences, OkAppliesCancelAndCloseBoxRestore) {
  ScriptedShell env;
  ASSERT_TRUE(env.shell->Start());
  GeneralPrefsRecord& g = env.shell->Settings().General;
  ASSERT_NE(g.ShowStatusBar, 0);
  const int16_t confirm = g.ConfirmClear;

  // Cancel: nothing changes.
  env.runner.QueueScript("GeneralPreferenceForm", [](Form& form) {
    auto& f = static_cast<GeneralPreferenceForm&>(form);
    EXPECT_EQ(f.TAB_Preferences.Tabs(), 4);
    EXPECT_EQ(f.TAB_Preferences.Tab(), 0);
    EXPECT_FALSE(f.FRM_Extrapolate.Visible());
    EXPECT_EQ(f.Prefs.BTN_AppDefaults.Caption(), "Korvi &Default");
    f.Prefs.CHK_ConfirmClear.SetValue(f.Prefs.CHK_ConfirmClear.Value() ? 0 : 1);
    f.BTN_Cancel.UserClick();
  });
  env.shell->Dispatcher().Dispatch(1704);
  EXPECT_EQ(g.ConfirmClear, confirm);

  // The close box is Cancel too.
  env.runner.QueueScript("GeneralPreferenceForm", [](Form& form) {
    auto& f = static_cast<GeneralPreferenceForm&>(form);
    f.Prefs.CHK_ConfirmClear.SetValue(f.Prefs.CHK_ConfirmClear.Value() ? 0 : 1);
    f.UserClose();
  });
  env.shell->Dispatcher().Dispatch(1704);
  EXPECT_EQ(g.ConfirmClear, confirm);

  // OK: the status bar follows.
  env.runner.QueueScript("GeneralPreferenceForm", [](Form& form) {
    auto& f = static_cast<GeneralPreferenceForm&>(form);
    f.Prefs.CHK_ShowStatusBar.SetValue(0);
    EXPECT_FALSE(f.Prefs.CHK_ObjectInfo.Enabled());
    f.BTN_OK.UserClick();
  });
  env.shell->Dispatcher().Dispatch(1704);
  EXPECT_EQ(g.ShowStatusBar, 0);
  EXPECT_FALSE(env.shell->State().ShowStatusBar);
  EXPECT_TRUE(env.messages.Boxes().empty());
}

TEST(GeneralPreferences, AMissingDefaultFolderKeepsTheWindowOpen) {
  ScriptedShell env;
  ASSERT_TRUE(env.shell->Start());
  GeneralPrefsRecord& g = env.shell->Settings().General;
  g.DefaultFolders = {(env.folder.Path() / "gone").string()};
  g.DefaultFolder = g.DefaultFolders.front();
  env.messages.Expect("The default model file location folder does not exist.");
  int tabAfterOk = -1;
  env.runner.QueueScript("GeneralPreferenceForm", [&](Form& form) {
    auto& f = static_cast<GeneralPreferenceForm&>(form);
    ASSERT_EQ(f.Prefs.LST_DefaultFolders.ListIndex(), 0);
    f.BTN_OK.UserClick();
    tabAfterOk = f.TAB_Preferences.Tab();
    EXPECT_TRUE(f.BTN_DeleteFolder1.Enabled());
    f.BTN_DeleteFolder1.UserClick();
    EXPECT_EQ(f.Prefs.LST_DefaultFolders.ListCount(), 0);
    f.BTN_OK.UserClick();
  });
  env.shell->Dispatcher().Dispatch(1704);
  EXPECT_EQ(tabAfterOk, 1);
  EXPECT_TRUE(g.DefaultFolders.empty());
  EXPECT_EQ(g.DefaultFolder, "None");
}

}  // namespace
}  // namespace korvi::shell
