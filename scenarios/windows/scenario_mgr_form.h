#pragma once
//! \file scenario_mgr_form.h
//! \brief The Scenario Manager window ("Scenario Manager"): the tree of
//! scenarios, the notes of the selected one, and the commands that create,
//! rename, delete, clone, promote, reorder, save and load scenarios.  Every
//! change goes through the scenario tree; the tree view is refilled after
//! each one.  The window is a neutral form: the Qt host shows it, tests
//! drive its controls headless.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/command_bar.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/services.h"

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

//! The window's services.  Where a hook is not set, the platform services
//! (when given) stand in: the save dialog, clipboard, calculator, help, the
//! message box and the form runner of the popup menu.
struct ScenarioWindowServices {
  Services* Platform = nullptr;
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
  //! Copies a scenario's output file to another path (a plain file copy
  //! when not set).
  std::function<bool(const std::string& from, const std::string& to)> CopyFile;
  //! Puts text on the clipboard.
  std::function<void(const std::string&)> SetClipboard;
  //! The calculator (Ctrl+K) and the help file at a context id.
  std::function<void()> OpenCalculator;
  std::function<void(int32_t)> ShowHelpTopic;
  //! The workspace forgets its saved last view (before a scenario is loaded).
  std::function<void()> ClearLastView;
  //! The Visual Report window is emptied (a child scenario was created).
  std::function<void()> ClearVisualReport;
};

//! Help context of the window.
inline constexpr int32_t kScenarioManagerHelpContext = 543;

//! Ids of the local menu's tools.
namespace scenario_menu {
inline constexpr int Rename = 1, Delete = 2, CloneWithoutChildren = 3, CloneWithChildren = 4, Promote = 5,
                     SaveWithoutChildren = 6, SaveWithChildren = 7, CreateChild = 8;
//! The local menu's popup band.
inline constexpr const char* Band = "Scenario";
}  // namespace scenario_menu

class ScenarioMgrForm : public Form {
 public:
  ScenarioMgrForm(CScenarioManager& tree, ScenarioWindowServices services);
  ~ScenarioMgrForm() override;

  //! 0 normal usage, 1 start-up usage (Close disabled; closing loads).
  int16_t FormUsage = 0;

  Label LBL_CurrentScenarioHeader{"LBL_CurrentScenarioHeader"};
  Label LBL_CurrentScenario{"LBL_CurrentScenario"};
  Label LBL_AllScenarios{"LBL_AllScenarios"};
  TreeView TVW_Scenarios{"TVW_Scenarios"};
  Label LBL_Reorder{"LBL_Reorder"};
  Button BTN_MoveUp{"BTN_MoveScenario", 0};
  Button BTN_MoveDown{"BTN_MoveScenario", 1};
  Button BTN_ExpandTree{"BTN_ExpandTree"};
  Button BTN_CollapseTree{"BTN_CollapseTree"};
  Button BTN_ExpandNode{"BTN_ExpandNode"};
  Label LBL_Notes{"LBL_Notes"};
  TextBox TXT_Notes{"TXT_Notes"};
  Button BTN_ClearNotes{"BTN_ClearNotes"};
  Button BTN_NewScenario{"BTN_NewScenario"};
  Button BTN_SwitchToScenario{"BTN_SwitchToScenario"};
  Button BTN_Other{"BTN_Other"};
  Image PIC_ButtonImage{"PIC_ButtonImage"};
  Button BTN_Help{"BTN_Help"};
  Button BTN_Close{"BTN_Close"};
  //! The local menu: one popup band "Scenario" with the eight tools.
  CommandBar ABR_Local;

  //! Enabled states of the local menu's tools, by id 1..8.
  bool MenuEnabled(int toolId) const { return ABR_Local.HasTool(toolId) && ABR_Local.ToolEnabled(toolId); }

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
  void LocalMenuClick(int toolId);
  //! "&Other Actions" (and its triangle): the menu without "Create Child...",
  //! at the button's lower left corner.
  void OtherActionsClick();
  //! Right mouse button released over the tree: the menu with "Create Child...".
  void TreeRightClick(Twips x, Twips y);
  //! Ctrl+C (\p withModelName false) or Ctrl+Shift+C on the tree.
  void CopyPath(bool withModelName);
  //! A key pressed in the tree (Ctrl+C, Ctrl+Shift+C).
  void TreeKeyDown(int keyCode, int shift);
  void Help();

  const std::string& SelectedPath() const { return selectedPath_; }
  const std::string& CurrentPath() const { return currentPath_; }

 protected:
  void OnLoad() override;
  //! Ctrl+K opens the calculator and F1 the help anywhere; Ctrl+C and
  //! Ctrl+Shift+C copy paths while the tree has the focus.
  void OnKeyDown(int& key, int shift) override;
  //! The close box: Close in normal usage, Load As Current at start-up.
  void OnQueryUnload(bool& cancel, int mode) override;
  void OnUnload(bool& cancel) override;

 private:
  int16_t SelectedIndex() const;
  int Ask(const std::string& text, int style, const std::string& title = {});
  void ModelChanged();
  void DeleteScenarioAndChildren(TreeNode& node);
  void PopUpLocalMenu(Twips x, Twips y);
  void EndWindow();

  CScenarioManager& tree_;
  ScenarioWindowServices services_;
  std::string selectedPath_;
  std::string currentPath_;
  bool reloadOnClose_ = false;
  bool ending_ = false;
};

}  // namespace korvi
