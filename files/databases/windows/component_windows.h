#pragma once
//! \brief The component windows as Qt-free forms: Add to Database ("Add
//! Component to Database": store a model junction's data as a named custom
//! component), Edit Component ("Component Database": browse, rename, delete
//! and edit the components of a writable database) and Database
//! Verification (what to do about junctions whose component changed or
//! vanished while a scenario loads).  Also the list of writable engineering
//! databases the first two offer.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/databases/apply_custom_component.h"
#include "files/databases/database_libraries.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"

namespace korvi {

class CJctCommon;
class CRawDataManager;
class JunctionCollection;

//! The writable engineering databases for a section: description and table
//! position, in table order: engineering databases of source type 2 or 4
//! whose section is connected (section 0: any), and the local user database
//! whatever its section when \p includeLocalUser.
std::vector<std::pair<std::string, int32_t>> WritableEngineeringDatabases(const DatabaseTable& table, int16_t section,
                                                                          bool includeLocalUser);

//! What the component windows need of the model and the other windows.
struct ComponentWindowServices {
  JunctionCollection* Junctions = nullptr;
  CRawDataManager* RawData = nullptr;
  ApplyComponentServices Apply;
  //! The name dialog: caption, header, initial text; nullopt when cancelled.
  std::function<std::optional<std::string>(const std::string& caption, const std::string& header,
                                           const std::string& text)>
      AskName;
  //! Opens the junction type's window on \p scratch to edit component
  //! \p position (the window loads the component, and on OK leaves its data
  //! in \p scratch with CustomName "None" when they were changed); false
  //! when the user cancelled.
  std::function<bool(CJctCommon& scratch, int32_t position)> EditComponentData;
  //! Asks before results are cleared; true when the user cancelled.
  std::function<bool()> ConfirmClearResults;
  //! Clears the current scenario's results (and its archive) without asking.
  std::function<void()> ClearResults;
  //! The model differs from its file now.
  std::function<void()> MarkModelChanged;
  //! Help topic \p id of the help file.
  std::function<void(int32_t id)> ShowHelpTopic;
};

// ================================================================ Add to Database

class AddToDatabaseForm : public Form {
 public:
  AddToDatabaseForm(DatabaseLibraries& libs, ComponentWindowServices services, int16_t referenceJctIndex);

  ComboBox CMB_DataBase{"CMB_DataBase"};
  TextBox TXT_Name{"TXT_Name"};
  Label LBL_JctType{"LBL_JctType"};
  Label LBL_JctNumber{"LBL_JctNumber"};
  Label LBL_JctName{"LBL_JctName"};
  ListBox LST_ExistingComponents{"LST_ExistingComponents"};
  Button BTN_OK{"BTN_OK"};
  Button BTN_Cancel{"BTN_Cancel"};

  //! True once a component was written and the junction linked to it.
  bool Added = false;

 protected:
  void OnLoad() override;

 private:
  void Ok();
  CJctCommon* Reference() const;
  DatabaseLibraries& libs_;
  ComponentWindowServices services_;
  int16_t jctIndex_;
  bool loading_ = false;
};

// ================================================================ Edit Component

class EditComponentForm : public Form {
 public:
  EditComponentForm(DatabaseLibraries& libs, ComponentWindowServices services);

  ComboBox CMB_DataBase{"CMB_DataBase"};
  TreeView TVW_JunctionTypes{"TVW_JunctionTypes"};
  Button BTN_EditData{"BTN_EditData"};
  Button BTN_ChangeName{"BTN_ChangeName"};
  Button BTN_DeleteSelected{"BTN_DeleteSelected"};
  Button BTN_Close{"BTN_Close"};

  void BuildTree();
  void ChangeName();
  void DeleteSelected();
  void EditData();

 protected:
  void OnLoad() override;

 private:
  int16_t ChosenDatabase() const;
  //! The selected component's position; 0 for none or a type node.
  int32_t SelectedComponent() const;
  int Ask(const std::string& text, int style);
  DatabaseLibraries& libs_;
  ComponentWindowServices services_;
  bool loading_ = false;
};

// ================================================================ Database Verification

//! The actions of a row, by code.
namespace VerificationAction {
inline constexpr int16_t Disconnect = 0;
inline constexpr int16_t KeepName = 1;
inline constexpr int16_t UpdateJunction = 2;
inline constexpr int16_t AddToDatabase = 3;
std::string Text(int16_t code);
//! The code of a text (exact); 0 for any other text.
int16_t Code(const std::string& text);
}  // namespace VerificationAction

class DatabaseVerificationForm : public Form {
 public:
  DatabaseVerificationForm(DatabaseLibraries& libs, ComponentWindowServices services);

  Label LBL_Header{"LBL_Header"};
  Grid GRD_Objects{"GRD_Objects"};
  Frame FRM_SetAllChanged{"FRM_SetAllChanged"};
  Label LBL_SetAllChanged{"LBL_SetAllChanged"};
  ComboBox CMB_SetAllChanged{"CMB_SetAllChanged"};
  Button BTN_SetAllChanged{"BTN_SetAllChanged"};
  Frame FRM_SetAllNoFound{"FRM_SetAllNoFound"};
  Label LBL_SetAllNotFound{"LBL_SetAllNotFound"};
  ComboBox CMB_SetAllNotFound{"CMB_SetAllNotFound"};
  Button BTN_SetAllNotFound{"BTN_SetAllNotFound"};
  Button BTN_OK{"BTN_OK"};
  Button BTN_Cancel{"BTN_Cancel"};
  Button BTN_Help{"BTN_Help"};

  //! True after "&Cancel Load".
  bool Cancelled = false;
  std::optional<bool> CancelledFlag() const override { return Cancelled; }

  void SetAll(int16_t mark);
  void PerformAction();

 protected:
  void OnLoad() override;

 private:
  DatabaseLibraries& libs_;
  ComponentWindowServices services_;
};

}  // namespace korvi
