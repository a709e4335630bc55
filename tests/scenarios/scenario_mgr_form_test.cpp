// The Scenario Manager window driven headless: create a child, rename it
// (the name dialog refuses "a/b", the in-place edit too), clone it, delete a
// scenario with its child, and close.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>

#include "scenario_test_env.h"
#include "platform/headless/headless_services.h"
#include "platform/headless/scripted_runner.h"
#include "scenarios/windows/scenario_mgr_form.h"

namespace korvi::testing {
namespace {

const std::string kBase = "Base Scenario";

struct Window : ::testing::Test {
  ScenarioEnv env;
  CScenarioManager& tree = *env.tree;
  std::deque<std::string> typed;  // what the user types, OK after each
  std::vector<std::string> refusals;
  std::vector<NameRequest> requests;
  int modelChanges = 0;
  std::unique_ptr<ScenarioMgrForm> w;
  ScriptedRunner runner;

  void SetUp() override {
    env.AddPipe(1, 0, 0, 1000, 0);
    env.AddJct(2, 10);
    ScenarioWindowServices s;
    s.Messages = &env.messages;
    s.AskName = [this](const NameRequest& r) -> std::optional<std::string> {
      requests.push_back(r);
      while (!typed.empty()) {
        const std::string text = typed.front();
        typed.pop_front();
        const std::string refusal = NameDialogRefusal(r, text);
        if (refusal.empty()) return text;
        refusals.push_back(refusal);  // the dialog stays open
      }
      return std::nullopt;  // Cancel
    };
    s.ClearModelSaved = [this] { ++modelChanges; };
    w = std::make_unique<ScenarioMgrForm>(tree, s);
    w->SetRunner(&runner);
    w->Load();
  }
  std::vector<std::string> NodeKeys() {
    std::vector<std::string> keys;
    for (TreeNode* n : w->TVW_Scenarios.DisplayOrder()) keys.push_back(n->Key());
    return keys;
  }
};

TEST_F(Window, CreateRenameCloneDeleteClose) {
  EXPECT_EQ(w->LBL_CurrentScenario.Caption(), kBase);
  EXPECT_EQ(tree.Scenario(1)->NumScenarioPipes(), 1);  // the live model was stored at opening
  EXPECT_FALSE(w->MenuEnabled(scenario_menu::Delete));
  EXPECT_FALSE(w->BTN_ExpandTree.Enabled());

  typed = {"Case A"};
  w->CreateChild();
  EXPECT_EQ(requests.back().Caption, "New Child Scenario");
  EXPECT_EQ(w->SelectedPath(), kBase + "/Case A");
  EXPECT_TRUE(w->MenuEnabled(scenario_menu::Delete));
  EXPECT_TRUE(w->MenuEnabled(scenario_menu::CloneWithChildren));
  EXPECT_FALSE(w->MenuEnabled(scenario_menu::Promote));

  typed = {"a/b", "Case B"};
  w->LocalMenuClick(scenario_menu::Rename);
  ASSERT_EQ(refusals.size(), 1u);
  EXPECT_EQ(refusals[0], "The name cannot contain any of the following characters: /");
  EXPECT_EQ(requests.back().Initial, "Case A");
  EXPECT_EQ(w->SelectedPath(), kBase + "/Case B");
  // The in-place edit refuses the separator too, and the node keeps its text.
  env.messages.Expect("cannot contain");
  TreeNode* caseB = w->TVW_Scenarios.SelectedItem();
  ASSERT_NE(caseB, nullptr);
  w->TVW_Scenarios.UserEditLabel(*caseB, "x/y");
  EXPECT_EQ(tree.GetScenarioIndex(kBase + "/Case B"), 2);
  EXPECT_EQ(w->TVW_Scenarios.SelectedItem()->Text(), "Case B");
  // An accepted edit renames the scenario; the tree is filled again.
  w->TVW_Scenarios.UserEditLabel(*w->TVW_Scenarios.SelectedItem(), "Case C");
  EXPECT_EQ(tree.GetScenarioIndex(kBase + "/Case C"), 2);
  TreeNode& caseC = *w->TVW_Scenarios.Find(kBase + "/Case C");
  w->TVW_Scenarios.UserClick(caseC);  // a label is edited on the selected node
  w->TVW_Scenarios.UserEditLabel(caseC, "Case B");
  EXPECT_EQ(tree.GetScenarioIndex(kBase + "/Case B"), 2);

  typed = {"Inner"};
  w->NodeClick(*w->TVW_Scenarios.Find(kBase + "/Case B"));
  w->CreateChild();
  w->NodeClick(*w->TVW_Scenarios.Find(kBase + "/Case B"));
  w->LocalMenuClick(scenario_menu::CloneWithChildren);
  EXPECT_EQ(w->SelectedPath(), kBase + "/Case B(2)");
  EXPECT_NE(tree.GetScenarioIndex(kBase + "/Case B(2)/Inner"), 0);
  EXPECT_EQ(NodeKeys().size(), 5u);

  w->NodeClick(*w->TVW_Scenarios.Find(kBase + "/Case B"));
  env.messages.Expect("Do you want to delete Case B?", msg::ResultYes);
  w->LocalMenuClick(scenario_menu::Delete);
  EXPECT_EQ(tree.GetScenarioIndex(kBase + "/Case B"), 0);
  EXPECT_EQ(tree.GetScenarioIndex(kBase + "/Case B/Inner"), 0);
  EXPECT_EQ(NodeKeys(), (std::vector<std::string>{kBase, kBase + "/Case B(2)", kBase + "/Case B(2)/Inner"}));

  w->NodeClick(*w->TVW_Scenarios.Find(kBase));
  env.messages.Expect("Can't delete the Base Scenario");
  w->DeleteSelectedScenario();
  EXPECT_TRUE(env.messages.AllShown());
  EXPECT_GE(modelChanges, 5);

  w->NodeClick(*w->TVW_Scenarios.Find(kBase + "/Case B(2)/Inner"));
  w->BTN_Close.Click();  // a deletion happened: the selected scenario is loaded
  EXPECT_FALSE(w->Loaded());
  EXPECT_EQ(tree.CurrentPathName(), kBase + "/Case B(2)/Inner");
  EXPECT_EQ(env.live.PipeCount(), 1);
}

TEST_F(Window, CreateChildCancelledOrTakenChangesNothing) {
  typed = {};
  w->CreateChild();
  EXPECT_EQ(tree.NumScenarios(), 1);
  typed = {"Case A"};
  w->CreateChild();
  w->NodeClick(*w->TVW_Scenarios.Find(kBase));
  typed = {"Case A"};
  env.messages.Expect("is already in use");
  w->CreateChild();
  EXPECT_EQ(tree.NumScenarios(), 2);
  EXPECT_TRUE(env.messages.AllShown());
}

TEST_F(Window, MoveAmongSiblingsAndBaseRenameRefusesNumbers) {
  for (const char* n : {"One", "Two"}) {
    w->NodeClick(*w->TVW_Scenarios.Find(kBase));
    typed = {n};
    w->CreateChild();
  }
  w->NodeClick(*w->TVW_Scenarios.Find(kBase + "/One"));
  EXPECT_FALSE(w->BTN_MoveUp.Enabled());
  EXPECT_TRUE(w->BTN_MoveDown.Enabled());
  w->MoveScenario(1);
  EXPECT_EQ(NodeKeys(), (std::vector<std::string>{kBase, kBase + "/Two", kBase + "/One"}));
  EXPECT_EQ(w->SelectedPath(), kBase + "/One");

  w->NodeClick(*w->TVW_Scenarios.Find(kBase));
  typed = {"123", "Plant"};
  w->RenameSelectedScenario();
  ASSERT_EQ(refusals.size(), 1u);
  EXPECT_EQ(refusals[0], "The name cannot be only numeric.");
  EXPECT_EQ(tree.Scenario(1)->FullPath, "Plant");
  EXPECT_EQ(tree.CurrentPathName(), "Plant");
  EXPECT_EQ(w->LBL_CurrentScenario.Caption(), "Plant");
  EXPECT_NE(tree.GetScenarioIndex("Plant/One"), 0);
}

TEST_F(Window, StartUpUsageEndsByLoadingTheSelection) {
  typed = {"Start"};
  w->CreateChild();
  tree.InitialScenarioNum = 2;
  w->BTN_Close.Click();
  ScenarioMgrForm startUp(tree, ScenarioWindowServices{});
  startUp.FormUsage = 1;
  startUp.Load();
  EXPECT_FALSE(startUp.BTN_Close.Enabled());
  EXPECT_EQ(startUp.SelectedPath(), kBase + "/Start");
  EXPECT_TRUE(startUp.UserClose());  // the close box loads the selection
  EXPECT_FALSE(startUp.Loaded());
  EXPECT_EQ(tree.CurrentPathName(), kBase + "/Start");
  EXPECT_EQ(env.live.PipeCount(), 1);
}

TEST_F(Window, ChildTakesACopyOfTheParentsCostFileOrNone) {
  env.app.ModelFilePath = (env.folder.Path() / "Plant.krv").string();
  tree.Scenario(1)->SetVOzirOutputFileName("Plant_1.kbc");
  std::ofstream(env.folder.Path() / "Plant_1.kbc") << "costs";
  tree.NextVOzirFileID = 2;
  typed = {"With File"};
  w->CreateChild();
  const CScenario& child = *tree.Scenario(tree.GetScenarioIndex(kBase + "/With File"));
  EXPECT_EQ(child.VOzirOutputFileName(), "Plant_2.kbc");
  std::ifstream copied(env.folder.Path() / "Plant_2.kbc");
  std::string text;
  copied >> text;
  EXPECT_EQ(text, "costs");

  std::filesystem::remove(env.folder.Path() / "Plant_1.kbc");
  w->NodeClick(*w->TVW_Scenarios.Find(kBase));
  typed = {"Without File"};
  w->CreateChild();
  EXPECT_EQ(tree.Scenario(tree.GetScenarioIndex(kBase + "/Without File"))->VOzirOutputFileName(), "None");
}

TEST_F(Window, NotesAreStoredOnLeavingTheBoxAndCleared) {
  w->TXT_Notes.SetFocus();
  w->TXT_Notes.SetText("line one\r\nline two");
  w->TVW_Scenarios.SetFocus();  // the notes box loses the focus
  EXPECT_EQ(tree.Scenario(1)->Notes, "line one" + std::string(1, '\x15') + "line two");
  const int changes = modelChanges;
  w->BTN_ClearNotes.Click();
  EXPECT_EQ(tree.Scenario(1)->Notes, "");
  EXPECT_EQ(modelChanges, changes + 1);
}

TEST_F(Window, SaveBranchRefusesNumericNamesAndKeepsTheScenariosOwnSections) {
  typed = {"2024"};
  w->CreateChild();
  std::vector<std::pair<std::string, int16_t>> saved;
  ScenarioWindowServices s;
  s.Messages = &env.messages;
  s.AskSavePath = [] { return std::optional<std::string>("/tmp/branch.krv"); };
  s.SaveBranch = [&](const std::string& path, int16_t index, bool) { saved.emplace_back(path, index); };
  ScenarioMgrForm form(tree, s);
  form.Load();
  form.NodeClick(*form.TVW_Scenarios.Find(kBase + "/2024"));
  EXPECT_TRUE(form.MenuEnabled(scenario_menu::SaveWithChildren));
  env.messages.Expect("cannot be only numeric");
  form.LocalMenuClick(scenario_menu::SaveWithChildren);
  EXPECT_TRUE(saved.empty());
  EXPECT_TRUE(env.messages.AllShown());

  ASSERT_FALSE(tree.RenameScenario(2, "Year", false, false));
  const ScenarioGeneralData before = tree.Scenario(2)->General;
  form.FillScenarioTree();
  form.NodeClick(*form.TVW_Scenarios.Find(kBase + "/Year"));
  form.LocalMenuClick(scenario_menu::SaveWithoutChildren);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].second, 2);
  EXPECT_EQ(tree.Scenario(2)->General.Sections, before.Sections);
  // The base scenario cannot be saved as a branch.
  form.NodeClick(*form.TVW_Scenarios.Find(kBase));
  EXPECT_FALSE(form.MenuEnabled(scenario_menu::SaveWithoutChildren));
}

TEST(WindowKeys, CopyPathsCalculatorHelpAndLocalMenu) {
  ScenarioEnv env;
  std::string clip;
  int calculator = 0, help = 0;
  ScenarioWindowServices s;
  s.SetClipboard = [&](const std::string& t) { clip = t; };
  s.OpenCalculator = [&] { ++calculator; };
  s.ShowHelpTopic = [&](int32_t id) { help = id; };
  s.AskName = [](const NameRequest&) -> std::optional<std::string> { return "Child"; };
  ScenarioMgrForm w(*env.tree, s);
  ScriptedRunner runner;
  w.SetRunner(&runner);
  w.Load();
  w.TVW_Scenarios.SetFocus();
  EXPECT_EQ(w.UserKeyDown(keys::KeyA + 2, shiftmask::Ctrl), keys::KeyA + 2);
  EXPECT_EQ(clip, kBase);
  w.UserKeyDown(keys::KeyA + 2, shiftmask::Ctrl | shiftmask::Shift);
  EXPECT_EQ(clip, "Untitled :: " + kBase);
  EXPECT_EQ(w.UserKeyDown(keys::KeyA + 10, shiftmask::Ctrl), 0);
  EXPECT_EQ(w.UserKeyDown(keys::F1, shiftmask::Shift), 0);
  EXPECT_EQ(calculator, 1);
  EXPECT_EQ(help, kScenarioManagerHelpContext);

  // "Other Actions" pops the menu without "Create Child..."; a right click
  // on the tree with it.  A disabled choice does nothing.
  runner.QueuePopupAnswer(scenario_menu::Delete);
  w.BTN_Other.Click();
  EXPECT_FALSE(w.ABR_Local.ToolVisible(scenario_menu::CreateChild));
  EXPECT_EQ(runner.popupBands, (std::vector<std::string>{"Scenario"}));
  EXPECT_EQ(env.tree->NumScenarios(), 1);
  runner.QueuePopupAnswer(scenario_menu::CreateChild);
  w.TVW_Scenarios.UserMouseUp(mousebutton::Left, 0, 100, 100);  // no menu
  EXPECT_EQ(runner.popupBands.size(), 1u);
  w.TVW_Scenarios.UserMouseUp(mousebutton::Right, 0, 100, 100);
  EXPECT_TRUE(w.ABR_Local.ToolVisible(scenario_menu::CreateChild));
  EXPECT_EQ(env.tree->NumScenarios(), 2);
  EXPECT_EQ(w.SelectedPath(), kBase + "/Child");
}

TEST(WindowPlatform, PlatformServicesStandInForMissingHooks) {
  ScenarioEnv env;
  MemoryClipboard clipboard;
  ScriptedDialogs dialogs;
  RecordingHelp help;
  ScriptedRunner runner;
  Services platform;
  platform.messages = &env.messages;
  platform.clipboard = &clipboard;
  platform.dialogs = &dialogs;
  platform.help = &help;
  platform.runner = &runner;
  env.AddChild(kBase, "Case");
  std::vector<int16_t> saved;
  ScenarioWindowServices s;
  s.Platform = &platform;
  s.SaveBranch = [&](const std::string&, int16_t index, bool) { saved.push_back(index); };
  ScenarioMgrForm w(*env.tree, s);
  w.Load();
  w.NodeClick(*w.TVW_Scenarios.Find(kBase + "/Case"));
  dialogs.QueueFile(std::nullopt);  // Cancel: nothing saved, nothing said
  w.LocalMenuClick(scenario_menu::SaveWithChildren);
  dialogs.QueueFile(FileChoice{"/tmp/case.krv", 1});
  w.LocalMenuClick(scenario_menu::SaveWithChildren);
  EXPECT_EQ(saved, (std::vector<int16_t>{2}));
  ASSERT_EQ(dialogs.fileRequests.size(), 2u);
  const FileRequest& r = dialogs.fileRequests[0];
  EXPECT_EQ(r.title, "Save Scenarios As");
  EXPECT_EQ(r.filter, "QEB Korvi (*.krv)|*.krv");
  EXPECT_EQ(r.defaultExt, "krv");
  EXPECT_EQ(r.flags, 2070);
  EXPECT_EQ(r.helpContext, kScenarioManagerHelpContext);

  w.TVW_Scenarios.SetFocus();
  w.UserKeyDown(keys::KeyA + 2, shiftmask::Ctrl);
  EXPECT_EQ(clipboard.Text(), kBase + "/Case");
  w.BTN_Help.Click();
  EXPECT_EQ(help.topics, (std::vector<int>{kScenarioManagerHelpContext}));
  runner.QueuePopupAnswer(0);
  w.BTN_Other.Click();
  EXPECT_EQ(runner.popupBands.size(), 1u);
}

TEST(WindowBaseOnly, EverythingButCreateAndRenameIsDisabled) {
  ScenarioEnv env;
  ScenarioMgrForm w(*env.tree, ScenarioWindowServices{});
  w.Load();
  EXPECT_EQ(w.Caption(), "Scenario Manager");
  EXPECT_EQ(w.TVW_Scenarios.Count(), 1);
  for (Button* b : {&w.BTN_MoveUp, &w.BTN_MoveDown, &w.BTN_ExpandTree, &w.BTN_CollapseTree, &w.BTN_ExpandNode})
    EXPECT_FALSE(b->Enabled()) << b->ViewName();
  for (int id = 2; id <= 7; ++id) EXPECT_FALSE(w.MenuEnabled(id)) << id;
  EXPECT_TRUE(w.MenuEnabled(scenario_menu::Rename));
  EXPECT_TRUE(w.MenuEnabled(scenario_menu::CreateChild));
}

}  // namespace
}  // namespace korvi::testing
