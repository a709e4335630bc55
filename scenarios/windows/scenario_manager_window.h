#pragma once
//! \file scenario_manager_window.h
//! \brief The Scenario Manager window ("Scenario Manager") without its
//! toolkit: the tree of scenarios, the notes of the selected one, and the
//! commands that create, rename, delete, clone, promote, reorder, save and
//! load scenarios.  Every change goes through the scenario tree; the tree
//! view is refilled after each one.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/controls.h"

namespace korvi {

class CScenarioManager;
class MessageService;

//! What the shared name dialog is asked.
struct NameRequest {
  std::string Caption;
  std::string Prompt;
  std::string CharsNotAllowed;
  bool DontAllowOnlyNumeric = false;
  std::string Initial;
};

//! The refusal the name dialog's OK gives for \p text (empty when
//! accepted): a refused character, a blank name, a number-only name.
std::string NameDialogRefusal(const NameRequest& request, const std::string& text);

//! The window's services.
struct ScenarioWindowServices {
  MessageService* Messages = nullptr;
  std::string ApplicationTitle = "QEB Korvi";
  //! The name dialog: the accepted name, or nothing when cancelled.
  std::function<std::optional<std::string>(const NameRequest&)> AskName;
  //! The save dialog ("Save Scenarios As"): the chosen path, or nothing.
  std::function<std::optional<std::string>()> AskSavePath;
  //! Writes the model with the scenario (and its descendants) as base.
  std::function<void(const std::string& path, int16_t scenarioIndex, bool withChildren)> SaveBranch;
  //! The model has unsaved changes.
  std::function<void()> ClearModelSaved;
  //! Copies a scenario's cost file to another path.
  std::function<bool(const std::string& from, const std::string& to)> CopyFile;
  //! Puts text on the clipboard.
  std::function<void(const std::string&)> SetClipboard;
  //! The calculator (Ctrl+K) and the help file at a context id.
  std::function<void()> OpenCalculator;
  std::function<void(int32_t)> ShowHelpTopic;
};

//! Help context of the window.
inline constexpr int32_t kScenarioManagerHelpContext = 543;

//! Ids of the local menu's tools.
namespace scenario_menu {
inline constexpr int Rename = 1, Delete = 2, CloneWithoutChildren = 3, CloneWithChildren = 4, Promote = 5,
                     SaveWithoutChildren = 6, SaveWithChildren = 7, CreateChild = 8;
}

class ScenarioManagerWindow {
 public:
  ScenarioManagerWindow(CScenarioManager& tree, ScenarioWindowServices services);

  //! 0 normal usage, 1 start-up usage (Close disabled; closing loads).
  int16_t FormUsage = 0;

  Label LBL_CurrentScenario{"LBL_CurrentScenario"};
  TreeView TVW_Scenarios{"TVW_Scenarios"};
  TextBox TXT_Notes{"TXT_Notes"};
  Button BTN_MoveUp{"BTN_MoveScenario", 0};
  Button BTN_MoveDown{"BTN_MoveScenario", 1};
  Button BTN_ExpandTree{"BTN_ExpandTree"};
  Button BTN_CollapseTree{"BTN_CollapseTree"};
  Button BTN_ExpandNode{"BTN_ExpandNode"};
  Button BTN_Close{"BTN_Close"};

  //! Enabled states of the local menu's tools, by id 1..8.
  bool MenuEnabled(int toolId) const;

  void Load();
  void FillScenarioTree();
  void NodeClick(TreeNode& node);
  void CreateChild();
  void RenameSelectedScenario();
  //! In-place edit of the selected node; true cancels the edit.
  bool AfterLabelEdit(const std::string& newText);
  void DeleteSelectedScenario();
  void CloneSelectedScenario(bool withChildren);
  void PromoteSelectedScenario();
  void SaveScenarioBranchToFile(bool withChildren);
  void MoveScenario(int direction);
  void ExpandTree();
  void CollapseTree();
  void ExpandNode();
  void SaveScenarioNotes();
  void ClearNotes();
  void LoadAsCurrentScenario();
  void Close();
  //! The close box: Close in normal usage, Load As Current at start-up.
  void QueryUnload();
  void LocalMenuClick(int toolId);
  //! Ctrl+C (\p withModelName false) or Ctrl+Shift+C on the tree.
  void CopyPath(bool withModelName);
  //! A key pressed anywhere in the window (Ctrl+K, F1); true when handled.
  bool FormKeyDown(int keyCode, int shift);
  //! A key pressed in the tree (Ctrl+C, Ctrl+Shift+C).
  void TreeKeyDown(int keyCode, int shift);
  void Help();
  //! "&Other Actions" pops the menu without "Create Child..."; a right
  //! click on the tree pops it with that item.
  void OtherActionsClick() { createChildVisible_ = false; }
  void TreeRightClick() { createChildVisible_ = true; }
  bool CreateChildVisible() const { return createChildVisible_; }

  bool Unloaded() const { return unloaded_; }
  const std::string& SelectedPath() const { return selectedPath_; }
  const std::string& CurrentPath() const { return currentPath_; }

 private:
  int16_t SelectedIndex() const;
  int Ask(const std::string& text, int style, const std::string& title = {});
  void ModelChanged();
  void DeleteScenarioAndChildren(TreeNode& node);

  CScenarioManager& tree_;
  ScenarioWindowServices services_;
  std::string selectedPath_;
  std::string currentPath_;
  bool reloadOnClose_ = false;
  bool unloaded_ = false;
  bool createChildVisible_ = true;
  bool menu_[9] = {false, true, false, false, false, false, false, false, true};
};

}  // namespace korvi
