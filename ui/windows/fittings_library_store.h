#pragma once
//! \brief The insulation window's and the fittings library editor's database side over the connected
//! databases: new items go into the local user database, a changed item's
//! line is replaced in one safe rewrite of its section, a deleted item
//! leaves its file and the library.

#include "files/databases/database_context.h"
#include "model/fittings/windows/add_loss_edit_form.h"
#include "model/pipe_library/windows/insulation_form.h"
#include "model/pipe_library/windows/material_edit_form.h"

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

//! The insulation window's database side over the connected databases.
class DatabaseInsulationStore : public InsulationStore {
 public:
  explicit DatabaseInsulationStore(DatabaseContext& ctx) : ctx_(ctx) {}
  int16_t Load(const std::string& name, CInsulation& target) override;
  bool Add(CInsulation& insulation) override;
  bool Change(int16_t db, CInsulation& insulation, const std::string& oldName) override;
  bool Rename(int16_t db, const std::string& oldName, const std::string& newName) override;
  bool Remove(int16_t db, const std::string& name) override;

 private:
  DatabaseContext& ctx_;
};

//! The material window's database side: the local user database's material
//! section written from the table, or the table read again.
class DatabaseMaterialStore : public MaterialDatabaseStore {
 public:
  explicit DatabaseMaterialStore(DatabaseContext& ctx) : ctx_(ctx) {}
  bool WriteLocalUserMaterials() override;
  void ReadMaterialList() override;
  void AddMaterialLine(const std::string& line) override;

 private:
  DatabaseContext& ctx_;
};

}  // namespace korvi::ui
