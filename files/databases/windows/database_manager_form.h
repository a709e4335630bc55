#pragma once
//! \brief The Database Manager window ("Database Manager") as a Qt-free form
//! over the neutral controls: the available and connected databases, the
//! sections each connection supplies, connecting, disconnecting, adding and
//! removing available databases, the cost multipliers of a connected cost
//! database, the default connections and what Close applies.
//!
//! Connecting and disconnecting change the connected table at once; section
//! choices (the connections' working flags), the available lists and the
//! multipliers shown wait for Close.  The services of other subsystems (the
//! file dialog, the settings file, the reload, the results, the preference
//! readers, the scenario) come in through DatabaseManagerServices.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "common/support/app_context.h"
#include "files/databases/database_directory.h"
#include "files/databases/database_settings.h"
#include "files/databases/database_table.h"
#include "files/databases/windows/database_edit_tab.h"
#include "platform/command_bar.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"

namespace korvi {

//! What the window needs of the rest of the program; every member may be
//! missing (its step is then skipped).
struct DatabaseManagerServices {
  //! The file-open dialog of a category; "None" when cancelled.
  std::function<std::string(int16_t category)> BrowseForDatabaseFile;
  //! The Database Selection window over every available engineering
  //! database (the internal one included); "None" or empty when cancelled.
  std::function<std::string()> SelectEngineeringDatabase;
  //! The settings file's default connections.
  DatabaseConnectionSettings* Settings = nullptr;
  //! Reloads every library from the connected databases.
  std::function<void()> ReloadDatabases;
  //! Clears the current scenario's results without asking.
  std::function<void()> ClearResults;
  //! Marks the model as changed since it was saved.
  std::function<void()> MarkModelChanged;
  //! Reads preference section \p section (4 to 10) of database file \p file
  //! into the program's preferences.
  std::function<void(int16_t section, const std::string& file)> ApplyPreferenceSection;
  //! The current scenario takes its parent's connections (and reloads).
  std::function<void()> SameAsParent;
  //! The Show Database window on a file.
  std::function<void(const std::string& file, const std::string& description)> ShowDatabaseContent;
  //! The dialogs of the edit tab.
  DatabaseEditServices Edit;
  //! Help topic \p id of the help file.
  std::function<void(int32_t id)> ShowHelpTopic;
  bool IsBaseScenario = true;
  bool ResultsExist = false;
  bool ConfirmClear = true;
};

//! Icons of the two trees.
namespace DBImage {
inline constexpr PictureId EngineeringInternal = 1, EngineeringExternal = 2, EngineeringLocal = 3;
inline constexpr PictureId CostInternal = 4, CostExternal = 5, CostLocal = 6, Vozir = 7;
inline constexpr PictureId EnergyInternal = 8, EnergyExternal = 9, EnergyLocal = 10;
}  // namespace DBImage

class DatabaseManagerForm : public Form {
 public:
  DatabaseManagerForm(AppContext& app, DatabaseTable& table, DatabaseManagerServices services);

  //! The four tabs; each tab's controls lie in its frame FRM_TabFolder(i).
  TabControl TAB_Databases{"TAB_Databases"};
  Frame FRM_TabFolder0{"FRM_TabFolder", 0}, FRM_TabFolder1{"FRM_TabFolder", 1};
  Frame FRM_TabFolder2{"FRM_TabFolder", 2}, FRM_TabFolder3{"FRM_TabFolder", 3};
  // ---- tab 0: connections
  Label LBL_AvailableDB{"LBL_AvailableDB", 0};
  TreeView TVW_AvailableDB{"TVW_AvailableDB", 0};
  Label LBL_FileNameTitle{"LBL_FileNameTitle", 0};
  Label LBL_FileName{"LBL_FileName", 0};
  Label LBL_ConnectedDB{"LBL_ConnectedDB"};
  TreeView TVW_ConnectedDB{"TVW_ConnectedDB"};
  Label LBL_DBSelections{"LBL_DBSelections"};
  ListBox LST_ConnectedDB{"LST_ConnectedDB"};
  //! Index 0 acts on the available tree, 1 on the connected tree.
  Button BTN_ExpandTree0{"BTN_ExpandTree", 0}, BTN_ExpandTree1{"BTN_ExpandTree", 1};
  Button BTN_ExpandNode0{"BTN_ExpandNode", 0}, BTN_ExpandNode1{"BTN_ExpandNode", 1};
  Button BTN_CollapseTree0{"BTN_CollapseTree", 0}, BTN_CollapseTree1{"BTN_CollapseTree", 1};
  Button BTN_AddConnection{"BTN_AddConnection"};
  Button BTN_DisconnectDB{"BTN_DisconnectDB"};
  Button BTN_Content{"BTN_Content", 0};
  Button BTN_AddRemove{"BTN_AddRemove"};
  Image PIC_ButtonAddRemove{"PIC_ButtonAddRemove"};
  //! Hidden; reached through the ABR_AddDB menu.
  Button BTN_AddEngineeringDB{"BTN_AddEngineeringDB"};
  Button BTN_AddCostDB{"BTN_AddCostDB"};
  Button BTN_AddEnergyCostDB{"BTN_AddEnergyCostDB"};
  Button BTN_RemoveAvailableDB{"BTN_RemoveAvailableDB"};
  Button BTN_SetDefaults{"BTN_SetDefaults"};
  Button BTN_UserDefaults{"BTN_UserDefaults"};
  Label LBL_DBInternalColor{"LBL_DBInternalColor"};
  Label LBL_DBExternalColor{"LBL_DBExternalColor"};
  Label LBL_DBLocalUserColor{"LBL_DBLocalUserColor"};
  // ---- tab 1: cost database info
  Label LBL_CostDatabases{"LBL_CostDatabases"};
  ListBox LST_CostDatabases{"LST_CostDatabases"};
  Label LBL_Global{"LBL_Global"};
  Grid GRD_GlobalMultipliers{"GRD_GlobalMultipliers"};
  Button BTN_UserCostUnity{"BTN_UserCostUnity"};
  Label LBL_ScaleTableFlags{"LBL_ScaleTableFlags"};
  CheckBox CHK_ScaleTableFlags1{"CHK_ScaleTableFlags", 1};
  CheckBox CHK_ScaleTableFlags2{"CHK_ScaleTableFlags", 2};
  Label LBL_Comment{"LBL_Comment"};
  // ---- tab 3: editing databases (the controls are EditTab's, declared
  // after the available lists it reads); its two frames
  Frame FRM_SourceDB{"FRM_SourceDB"};
  Frame FRM_EditDB{"FRM_EditDB"};
  // ---- outside the tabs
  Button BTN_SameAsParent{"BTN_SameAsParent"};
  Image PIC_ButtonImage{"PIC_ButtonImage"};
  Button BTN_Help{"BTN_Help"};
  Button BTN_Close{"BTN_Close"};
  //! The "Edit Available List" menu: 1 add engineering, 2 add cost, 3 add
  //! energy cost database, 4 remove the selected database.
  CommandBar ABR_AddDB;
  //! The "Same As Parent" menu: 1 "Database Sections".
  CommandBar ABR_Local;

  // ---- working state
  OneBased<AvailableDB> AvailableEngineeringDBs;
  OneBased<AvailableCostDB> AvailableCostDBs;
  OneBased<AvailableDB> AvailableEnergyCostDBs;
  bool AvailableListsChanged = false;
  bool ChangesMade = false;
  std::array<bool, DBSection::Count + 1> SectionsToApply{};
  bool FillingLists = false;
  int16_t ShownCostDB = 0;
  //! Tab 3, "  &Edit Database  ".
  DatabaseEditTab EditTab;

  // ---- operations
  void LoadAvailableLists();
  void FillAvailableTrees();
  void FillConnectedTree();
  //! 1 an available database selected, 2 a connected one, else nothing.
  void EnableConnectionButtons(int16_t mode);
  void EnableCostMultiplierControls(bool enabled);
  //! +i for an engineering entry of that description, -j for a cost entry, 0 none.
  int16_t GetAvailableIndex(const std::string& description) const;
  //! The connection of a connected-tree node (its Tag); nullptr when none.
  CDatabaseObject* NodeConnection(const TreeNode& node);
  void ShowCostDBMultipliers(int16_t index);
  void StoreMultipliers(int16_t index);
  void StoreScaleTableFlags(int16_t index);

  // ---- handlers
  void AddEngineeringDB() { AddAvailable(DBCategoryCode::Engineering); }
  void AddEnergyCostDB() { AddAvailable(DBCategoryCode::EnergyCost); }
  //! Add Cost Database: the file's "[GENERAL]" type, its parent engineering
  //! database found (or added, or chosen) first.
  void AddCostDB();
  void AddConnection();
  void DisconnectDB();
  void RemoveAvailableDB();
  void ReviewContent();
  void SetAsDefault();
  void UserDefault();
  void TakeParentConnections();
  //! Drops down the ABR_AddDB menu under "Edit Available List".
  void EditAvailableListClick();
  //! Drops down the ABR_Local menu under "Same As Parent".
  void SameAsParentClick();
  //! Tree \p index (0 available, 1 connected): expand every branch, the
  //! selected branch, or collapse every branch.
  void ExpandTree(int index);
  void ExpandNode(int index);
  void CollapseTree(int index);
  void Close();
  //! Reads the marked preference sections from their supplying connections.
  void TransferDB();

 protected:
  void OnLoad() override;
  void OnQueryUnload(bool& cancel, int mode) override;

 private:
  void AddAvailable(int16_t category);
  void OnAvailableNodeClick(TreeNode& node);
  void OnConnectedNodeClick(TreeNode& node);
  void OnSectionCheck(int item);
  void OnCostDatabaseClick();
  void OnTabClick(int previousTab);
  void LayOut();
  void LayOutEditTab();
  void BuildPopupMenus();
  TreeView& TreeOf(int index) { return index == 0 ? TVW_AvailableDB : TVW_ConnectedDB; }
  void EnableExpandButtons(int index, const TreeNode& node);
  void Renumber();
  int Box(const std::string& text, int style);

  AppContext& app_;
  DatabaseTable& table_;
  DatabaseManagerServices services_;
  int32_t editRow_ = 0, editCol_ = 0;
  bool closing_ = false;
};

}  // namespace korvi
