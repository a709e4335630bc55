// The Database menu's library windows over the libraries the program loads
// at start-up (the shipped internal database), and the dialogs the shell
// lends the scenario store, driven with scripted services.

#include <gtest/gtest.h>

#include "files/databases/windows/component_windows.h"
#include "model/fittings/add_loss_mgr.h"
#include "model/fittings/windows/add_loss_edit_form.h"
#include "model/pipe_library/pipe_material.h"
#include "model/pipe_library/windows/insulation_form.h"
#include "model/pipe_library/windows/mat_name_form.h"
#include "model/pipe_library/windows/material_edit_form.h"
#include "program/program_libraries.h"
#include "program/program_scenarios.h"
#include "ui/shell/shell_dialogs.h"
#include "ui/shell/shell_test_env.h"
#include "ui/shell/shell_windows.h"

namespace korvi::shell {
namespace {

using testing::ScriptedShell;

class LibraryCommands : public ::testing::Test {
 protected:
  LibraryCommands() { started = env.shell->Start(); }
  bool Shown(const std::string& form) const {
    return std::find(env.runner.shown.begin(), env.runner.shown.end(), "*" + form) != env.runner.shown.end() ||
           std::find(env.runner.shown.begin(), env.runner.shown.end(), form) != env.runner.shown.end();
  }
  ScriptedShell env;
  bool started = false;
};

TEST_F(LibraryCommands, StartUpLoadsTheInternalDatabaseQuietly) {
  ASSERT_TRUE(started);
  ProgramLibraries& libs = env.shell->Host().Libraries();
  EXPECT_TRUE(libs.Loaded());
  EXPECT_GT(libs.PipeMaterials().PipeMaterialCount(), 0);
  EXPECT_TRUE(env.messages.Boxes().empty());
}

TEST_F(LibraryCommands, MaterialWindowShowsTheLibraryAndOpensTheEntryDialog) {
  ASSERT_TRUE(started);
  int materials = 0;
  bool hooked = false;
  env.runner.QueueScript("MaterialEditForm", [&](Form& form) {
    auto& f = static_cast<MaterialEditForm&>(form);
    materials = static_cast<int>(f.TVW_Materials.Roots().size());
    hooked = static_cast<bool>(f.openEntryWindow);
    f.BTN_New.UserClick();  // the entry dialog, cancelled below
    f.UserClose();
  });
  env.runner.QueueScript("MatNameForm", [](Form& form) { static_cast<MatNameForm&>(form).BTN_Cancel.Click(); });
  env.shell->Dispatcher().Dispatch(1505);
  EXPECT_GT(materials, 0);
  EXPECT_TRUE(hooked);
  EXPECT_TRUE(Shown("MatNameForm"));
  EXPECT_TRUE(env.messages.Boxes().empty());
}

TEST_F(LibraryCommands, AMaterialNameWithACommaIsRefused) {
  ASSERT_TRUE(started);
  const CPipeMaterial* first = env.shell->Host().Libraries().PipeMaterials().PipeMaterial(1);
  ASSERT_NE(first, nullptr);
  const std::string name = first->Name;
  env.runner.QueueScript("MaterialEditForm", [&](Form& form) {
    auto& f = static_cast<MaterialEditForm&>(form);
    f.SelectMaterialTreeNode(name, "", "");
    f.NodeClick();
    f.BTN_Edit.UserClick();
    f.UserClose();
  });
  env.runner.QueueScript("NameForm", [](Form& form) {
    auto& f = static_cast<NameForm&>(form);
    f.TXT_Name.SetText("Steel, welded");
    f.BTN_OK.Click();  // refused: the window stays
    f.BTN_Cancel.Click();
  });
  env.messages.Expect("cannot contain any of the following characters: ,");
  env.shell->Dispatcher().Dispatch(1505);
  EXPECT_EQ(env.shell->Host().Libraries().PipeMaterials().PipeMaterial(1)->Name, name);
}

TEST_F(LibraryCommands, InsulationAndFittingsWindowsOpenOverTheLibraries) {
  ASSERT_TRUE(started);
  int insulations = -1, fittings = -1;
  env.runner.QueueScript("InsulationEditListForm", [&](Form& form) {
    auto& f = static_cast<InsulationEditListForm&>(form);
    insulations = f.LST_Insulation.ListCount();
    f.BTN_Close.Click();
  });
  env.runner.QueueScript("AddLossEditForm", [&](Form& form) {
    auto& f = static_cast<AddLossEditForm&>(form);
    fittings = f.TVW_AddLosses.Count();
    f.BTN_Close.Click();
  });
  env.shell->Dispatcher().Dispatch(1506);
  env.shell->Dispatcher().Dispatch(1515);
  EXPECT_GE(insulations, 0);
  EXPECT_GT(fittings, 0);
  EXPECT_TRUE(Shown("InsulationEditListForm"));
  EXPECT_TRUE(Shown("AddLossEditForm"));
  // Reinitialize Databases reads them again without a word.
  env.shell->Dispatcher().Dispatch(1511);
  EXPECT_GT(env.shell->Host().Model().Fittings().count(), 0);
  EXPECT_TRUE(env.messages.Boxes().empty());
}

TEST_F(LibraryCommands, ScenarioStoreAsksThroughTheShellsDialogs) {
  ASSERT_TRUE(started);
  auto check = [&](ProgramScenarios& hooks) {
    env.runner.QueueScript("InfoForm", [](Form& form) {
      auto& f = static_cast<InfoForm&>(form);
      EXPECT_EQ(f.LBL_Header.Caption(), "Changed components:");
      EXPECT_EQ(f.LST_Info.ListCount(), 2);
      f.BTN_Yes.Click();
    });
    EXPECT_EQ(hooks.ShowYesNoCancelList("Components", "Changed components:", "Update them?", {"J1", "J2"}), 6);
    env.runner.QueueScript("InfoForm", [](Form& form) { form.UserClose(); });
    EXPECT_EQ(hooks.ShowYesNoCancelList("Components", "Changed components:", "Update them?", {"J1"}), 0);
    env.runner.QueueScript("GeneralOptionsForm", [](Form& form) {
      auto& f = static_cast<GeneralOptionsForm&>(form);
      EXPECT_EQ(f.OPT_GeneralOptions.ButtonCaption(1), "Keep");
      f.OPT_GeneralOptions.UserClick(1);
      f.BTN_OK.Click();
    });
    EXPECT_EQ(hooks.ChooseGeneralOption("Fluid", "The fluid differs.", {"Replace", "Keep"}), 1);
    env.runner.QueueScript("GeneralOptionsForm",
                           [](Form& form) { static_cast<GeneralOptionsForm&>(form).BTN_Cancel.Click(); });
    EXPECT_EQ(hooks.ChooseGeneralOption("Fluid", "The fluid differs.", {"Replace", "Keep"}), -1);
    env.runner.QueueScript("DatabaseVerificationForm", [](Form& form) {
      static_cast<DatabaseVerificationForm&>(form).BTN_Cancel.UserClick();
    });
    ASSERT_TRUE(hooks.showDatabaseVerification);
    EXPECT_TRUE(hooks.showDatabaseVerification());
    hooks.StatusText("Reading Scenario Data");
    EXPECT_EQ(env.shell->Window().Status().PanelText(9), "Reading Scenario Data");
  };
  check(env.shell->Host().Model().ScenarioHooks());
  // A model made later (File > New) gets them too.
  env.shell->Dispatcher().Dispatch(1001);
  check(env.shell->Host().Model().ScenarioHooks());
}

TEST_F(LibraryCommands, ScenarioManagerNamesThroughTheNameDialog) {
  ASSERT_TRUE(started);
  NameRequest r;
  r.Caption = "New Scenario";
  r.Prompt = "Name:";
  r.Initial = "Child";
  r.CharsNotAllowed = "/";
  env.runner.QueueScript("NameForm", [](Form& form) {
    auto& f = static_cast<NameForm&>(form);
    EXPECT_EQ(f.TXT_Name.Text(), "Child");
    f.TXT_Name.SetText("Summer");
    f.BTN_OK.Click();
  });
  EXPECT_EQ(env.shell->AskName(r), std::optional<std::string>("Summer"));
  env.runner.QueueScript("NameForm", [](Form& form) { static_cast<NameForm&>(form).BTN_Cancel.Click(); });
  EXPECT_EQ(env.shell->AskName(r), std::nullopt);
}

}  // namespace
}  // namespace korvi::shell
