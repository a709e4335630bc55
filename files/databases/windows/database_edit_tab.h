#pragma once
//! \brief The edit tab of the Database Manager ("  &Edit Database  "):
//! choosing a source and a database to change, copying or moving items or
//! whole sections between them, deleting items, sections and database
//! files, and creating new databases.  Plain form state over the neutral
//! controls; the dialogs it opens come in through DatabaseEditServices.
//!
//! Every operation acts on the files at once (through a temporary file
//! renamed into place) and never changes the connected databases or the
//! available lists; each sets ChangesMade.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/support/app_context.h"
#include "files/databases/database_directory.h"
#include "files/databases/database_object.h"
#include "files/databases/section_edits.h"
#include "platform/controls.h"

namespace korvi {

//! A file dialog's answer: the chosen file, nothing (cancelled), or the
//! dialog's error text.
struct FileDialogAnswer {
  std::string File;
  std::string Error;
  bool Cancelled = false;
};

struct DatabaseEditServices {
  //! The Database Selection window over \p list from source type
  //! \p lowestSource on; the file chosen, empty when cancelled.
  std::function<std::string(const OneBased<AvailableDB>& list, int32_t lowestSource)> SelectDatabase;
  //! "Select External Database" (open) and "Create New Database" (save).
  std::function<FileDialogAnswer()> OpenExternalFile;
  std::function<FileDialogAnswer()> CreateFile;
  //! The "Database Description" name dialog; nullopt when cancelled.
  std::function<std::optional<std::string>()> AskDescription;
  //! The "Delete Items" window over the names; true on OK.
  std::function<bool(const std::vector<std::string>& names)> ConfirmDeleteItems;
  //! The model file's full path ("Untitled" while it has no name), whether
  //! it has unsaved changes, and the save command (true when saved).
  std::function<std::string()> ModelFilePath;
  std::function<bool()> ModelChanged;
  std::function<bool()> SaveModel;
  //! Writes a database file; through a temporary file renamed into place
  //! when not set.
  DatabaseFileWriter WriteFile;
};

//! Source kinds of the option group.
namespace EditSourceKind {
inline constexpr int AvailableExternal = 0, CurrentModel = 1, LocalUser = 2, OtherExternal = 3;
}

class DatabaseEditTab {
 public:
  //! \p available: the Database Manager's available engineering databases
  //! (entry 2 the local user database); they must outlive the tab.
  DatabaseEditTab(AppContext& app, const OneBased<AvailableDB>& available, DatabaseEditServices services);

  OptionGroup OPT_SourceDBType{"OPT_SourceDBType"};
  Button BTN_SelectSourceDB{"BTN_SelectSourceDB"};
  Label LBL_SourceDBFileName{"LBL_SourceDBFileName"};
  Label LBL_SourceDBTitle{"LBL_SourceDBTitle"};
  ComboBox CMB_SourceSection{"CMB_SourceSection"};
  ListBox LST_SourceDBItems{"LST_SourceDBItems"};
  Button BTN_SelSource0{"BTN_SelSource", 0}, BTN_SelSource1{"BTN_SelSource", 1}, BTN_SelSource2{"BTN_SelSource", 2};
  Button BTN_SelectTargetDB{"BTN_SelectTargetDB"};
  Button BTN_AddNewDB{"BTN_AddNewDB"};
  Button BTN_DeleteDB{"BTN_DeleteDB"};
  Label LBL_TargetDBFileName{"LBL_TargetDBFileName"};
  Label LBL_TargetDBTitle{"LBL_TargetDBTitle"};
  ComboBox CMB_TargetSection{"CMB_TargetSection"};
  Button BTN_DeleteSection{"BTN_DeleteSection"};
  ListBox LST_TargetDBItems{"LST_TargetDBItems"};
  Button BTN_SelTarget0{"BTN_SelTarget", 0}, BTN_SelTarget1{"BTN_SelTarget", 1}, BTN_SelTarget2{"BTN_SelTarget", 2};
  Button BTN_DeleteTargetItem{"BTN_DeleteTargetItem"};
  Button BTN_TransferCopy{"BTN_TransferItems", 0};
  Button BTN_TransferMove{"BTN_TransferItems", 1};

  // ---- working state
  //! -2 the current model, -1 an "Other External" file, 0 none, n entry n
  //! of the available list.
  int16_t SourceKind = 0;
  std::optional<CDatabaseObject> SourceDatabase;
  std::optional<CDatabaseObject> TargetDatabase;
  std::vector<EditItem> SourceItems;
  std::vector<EditItem> TargetItems;
  bool FillingLists = false;
  bool ChangesMade = false;

  //! The window opened: the first option chosen quietly, both sides empty.
  void Load();

  // ---- handlers
  void SourceKindClick(int index);
  void SelectSourceDB();
  void SelectTargetDB();
  void AddNewDB();
  void SourceSectionClick() { ListSection(false); }
  void TargetSectionClick() { ListSection(true); }
  void Transfer(int index);
  void DeleteTargetItems();
  void DeleteSection();
  void DeleteDB();
  void SelectItems(ListBox& list, int mode);

  void UpdateTransferButtons();
  void ClearSourceSide();
  void ClearTargetSide();
  int16_t FindAvailableEngineeringDB(const std::string& file) const;

 private:
  void SetSourceDatabase();
  void SetTargetDatabase(bool skipCheck);
  void FillSections(ComboBox& combo, const CDatabaseObject& db, bool componentTypes);
  void SelectSectionEntry(ComboBox& combo, int32_t itemData);
  void ListSection(bool target);
  //! False when the file was not changed.
  bool RewriteDatabaseSection(SectionEditMode mode, const std::string& file, int32_t section);
  CDatabaseObject MakeObject(const std::string& description, int16_t sourceType, const std::string& file) const;
  int Box(const std::string& text, int style);

  AppContext& app_;
  const OneBased<AvailableDB>& available_;
  DatabaseEditServices services_;
};

}  // namespace korvi
