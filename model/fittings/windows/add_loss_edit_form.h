#pragma once
//! \class korvi::AddLossEditForm
//! \brief The "Fittings & Losses Edit" window: the fittings and losses
//! library as a tree by category, type and sub-type, one item at a time in
//! the item panel, and the commands that create, change and delete items.
//! Every change goes at once into the library and into the item's database
//! file through an AddLossItemStore (the database layer implements it: new
//! items in the local user database, a changed item's line replaced in one
//! rewrite of its section, so that a failed write never loses an item).
//!
//! Deleting an item that pipes of the open model use asks first; the pipes
//! keep naming the item by its ID, so their fittings lists find their items
//! again after the library's indexes moved.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/services.h"

namespace korvi {

class CAddLossMgr;
class FittingPipeView;

//! What the item panel holds, as entered.
struct AddLossEditEntry {
  int32_t Category = 1;
  std::string Type;
  std::string SubType;
  int32_t Geometry = 0;
  std::string GeometryValueText;
  int32_t LossModel = 1;
  std::string LossValueText;
  std::string Reference;
};

//! The database side of the editor (implemented over the connected
//! databases).  Each call reports its own failures to the user.
class AddLossItemStore {
 public:
  virtual ~AddLossItemStore() = default;
  //! A new user item in the local user database; its library index, 0 when
  //! refused or not written (the library then does not keep it).
  virtual int32_t Create(const AddLossEditEntry& entry) = 0;
  //! Changes the item in place and rewrites its line; false leaves the item
  //! and its file as they were.
  virtual bool Change(int32_t lossIndex, const AddLossEditEntry& entry) = 0;
  //! Removes the item from its file and from the library.
  virtual bool Delete(int32_t lossIndex) = 0;
  //! Description and file name of database entry \p db (empty when none).
  virtual std::string DatabaseDescription(int16_t db) const = 0;
  virtual std::string DatabaseFileName(int16_t db) const = 0;
};

class AddLossEditForm : public Form {
 public:
  AddLossEditForm(CAddLossMgr& library, AddLossItemStore& store, Services& services, std::string appTitle);

  //! The pipes of the open model (for the in-use question); may be null.
  void SetPipes(const FittingPipeView* pipes) { pipes_ = pipes; }

  //! Library index of the item in the panel; 0 none, -1 a new item.
  int32_t CurrentItem() const { return current_; }

  void ClearItemInfo();
  int32_t FindLossNodeIndex(int32_t listIndex) const;
  void ShowLossItem(int32_t listIndex, bool readOnlyView);
  void RefillLossTree();
  //! How many pipes of the open model use the item with \p lossID.
  int PipesUsing(int32_t lossID) const;

  Label LBL_Tree{"LBL_Tree"};
  TreeView TVW_AddLosses{"TVW_AddLosses"};
  Button BTN_ExpandTree{"BTN_ExpandTree"};
  Button BTN_CollapseTree{"BTN_CollapseTree"};
  Button BTN_ExpandNode{"BTN_ExpandNode"};
  Button BTN_New{"BTN_New"};
  Button BTN_Close{"BTN_Close"};
  Button BTN_Help{"BTN_Help"};
  Frame FRM_ItemInfo{"FRM_ItemInfo"};
  Button BTN_Edit{"BTN_Edit"};
  Button BTN_Accept{"BTN_Accept"};
  Button BTN_CancelEdit{"BTN_CancelEdit"};
  Button BTN_Delete{"BTN_Delete"};
  Label LBL_Source{"LBL_Source"};
  ComboBox CMB_Source{"CMB_Source"};
  Label LBL_Category{"LBL_Category"};
  ComboBox CMB_Category{"CMB_Category"};
  Label LBL_Type{"LBL_Type"};
  ComboBox CMB_Type{"CMB_Type"};
  Label LBL_SubType{"LBL_SubType"};
  ComboBox CMB_SubType{"CMB_SubType"};
  Label LBL_Geometry{"LBL_Geometry"};
  ComboBox CMB_Geometry{"CMB_Geometry"};
  Label LBL_GeometryValue{"LBL_GeometryValue"};
  TextBox TXT_GeometryValue{"TXT_GeometryValue"};
  Label LBL_LossModel{"LBL_LossModel"};
  ComboBox CMB_LossModel{"CMB_LossModel"};
  Label LBL_LossValue{"LBL_LossValue"};
  TextBox TXT_LossValue{"TXT_LossValue"};
  Label LBL_Reference{"LBL_Reference"};
  TextBox TXT_Reference{"TXT_Reference"};
  Label LBL_DBDescHeader{"LBL_DBDescHeader"};
  Label LBL_DBDesc{"LBL_DBDesc"};
  Label LBL_FileNameHeader{"LBL_FileNameHeader"};
  Label LBL_FileName{"LBL_FileName"};
  Label LBL_ReadOnly{"LBL_ReadOnly"};

 protected:
  void OnLoad() override;
  void OnQueryUnload(bool& cancel, int mode) override;

 private:
  void NodeClick(TreeNode& node);
  void SetButtons(bool idleOrViewing);
  void Accept();
  void Delete();
  void CategoryChosen();
  void FillTypeList(int32_t category);
  void FillSubTypeList();
  void GeometryChosen();
  AddLossEditEntry Entries() const;
  void FinishAccept(int32_t category, int32_t lossIndex);
  CAddLossMgr& library_;
  AddLossItemStore& store_;
  Services& services_;
  std::string appTitle_;
  const FittingPipeView* pipes_ = nullptr;
  int32_t current_ = 0;
  bool filling_ = false;
};

}  // namespace korvi
