#pragma once
//! \brief The fittings library editor's database side over the connected
//! databases: new items go into the local user database, a changed item's
//! line is replaced in one safe rewrite of its section, a deleted item
//! leaves its file and the library.

#include "files/databases/database_context.h"
#include "model/fittings/windows/add_loss_edit_form.h"

namespace korvi::ui {

class DatabaseItemStore : public AddLossItemStore {
 public:
  DatabaseItemStore(DatabaseContext& ctx, CAddLossMgr& library) : ctx_(ctx), library_(library) {}
  int32_t Create(const AddLossEditEntry& entry) override;
  bool Change(int32_t lossIndex, const AddLossEditEntry& entry) override;
  bool Delete(int32_t lossIndex) override;
  std::string DatabaseDescription(int16_t db) const override;
  std::string DatabaseFileName(int16_t db) const override;

 private:
  DatabaseContext& ctx_;
  CAddLossMgr& library_;
};

}  // namespace korvi::ui
