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

  // ---- tab 0: connections
  TreeView TVW_AvailableDB{"TVW_AvailableDB", 0};
  Label LBL_FileName{"LBL_FileName", 0};
  TreeView TVW_ConnectedDB{"TVW_ConnectedDB"};
  ListBox LST_ConnectedDB{"LST_ConnectedDB"};
  Button BTN_AddConnection{"BTN_AddConnection"};
  Button BTN_DisconnectDB{"BTN_DisconnectDB"};
  Button BTN_Content{"BTN_Content", 0};
  Button BTN_AddEngineeringDB{"BTN_AddEngineeringDB"};
  Button BTN_AddCostDB{"BTN_AddCostDB"};
  Button BTN_AddEnergyCostDB{"BTN_AddEnergyCostDB"};
  Button BTN_RemoveAvailableDB{"BTN_RemoveAvailableDB"};
  Button BTN_SetDefaults{"BTN_SetDefaults"};
  Button BTN_UserDefaults{"BTN_UserDefaults"};
  // ---- tab 1: cost database info
  ListBox LST_CostDatabases{"LST_CostDatabases"};
  Grid GRD_GlobalMultipliers{"GRD_GlobalMultipliers"};
  Button BTN_UserCostUnity{"BTN_UserCostUnity"};
  CheckBox CHK_ScaleTableFlags1{"CHK_ScaleTableFlags", 1};
  CheckBox CHK_ScaleTableFlags2{"CHK_ScaleTableFlags", 2};
  // ---- tab 3: editing databases (declared after the available lists it reads)
  // ---- outside the tabs
  Button BTN_SameAsParent{"BTN_SameAsParent"};
  Button BTN_Close{"BTN_Close"};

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
  void Renumber();
  int Box(const std::string& text, int style);

  AppContext& app_;
  DatabaseTable& table_;
  DatabaseManagerServices services_;
  int32_t editRow_ = 0, editCol_ = 0;
  bool closing_ = false;
};

}  // namespace korvi
