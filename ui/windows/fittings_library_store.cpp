#include "ui/windows/fittings_library_store.h"

#include "files/databases/database_object.h"
#include "files/databases/fittings_library_edits.h"
#include "files/databases/insulation_section.h"
#include "files/databases/material_section.h"

namespace korvi::ui {

namespace {

AddLossItemEntry ToItemEntry(const AddLossEditEntry& e) {
  AddLossItemEntry out;
  out.Category = e.Category;
  out.Type = e.Type;
  out.SubType = e.SubType;
  out.Geometry = e.Geometry;
  out.GeometryValueText = e.GeometryValueText;
  out.LossModel = e.LossModel;
  out.LossValueText = e.LossValueText;
  out.Reference = e.Reference;
  return out;
}

}  // namespace

int32_t DatabaseItemStore::Create(const AddLossEditEntry& entry) {
  return CreateAddLossItem(ctx_, library_, ToItemEntry(entry));
}

bool DatabaseItemStore::Change(int32_t lossIndex, const AddLossEditEntry& entry) {
  return ChangeAddLossItem(ctx_, library_, lossIndex, ToItemEntry(entry));
}

bool DatabaseItemStore::Delete(int32_t lossIndex) { return DeleteAddLossItemEverywhere(ctx_, library_, lossIndex); }

std::string DatabaseItemStore::DatabaseDescription(int16_t db) const {
  const CDatabaseObject* d = ctx_.Table.Database(db);
  return d ? d->Description() : std::string();
}

std::string DatabaseItemStore::DatabaseFileName(int16_t db) const {
  const CDatabaseObject* d = ctx_.Table.Database(db);
  return d ? d->FileName() : std::string();
}

int16_t DatabaseInsulationStore::Load(const std::string& name, CInsulation& target) {
  int16_t status = 0;
  CopyInsulationFromLibrary(ctx_, name, target, 0, status);
  return status;
}

bool DatabaseInsulationStore::Add(CInsulation& insulation) {
  const bool ok = AddInsulationToDatabase(ctx_, insulation);
  if (ok) ReadInsulationNames(ctx_);
  return ok;
}

bool DatabaseInsulationStore::Change(int16_t db, CInsulation& insulation, const std::string& oldName) {
  return ChangeInsulationInDatabase(ctx_, db, insulation, oldName);
}

bool DatabaseInsulationStore::Rename(int16_t db, const std::string& oldName, const std::string& newName) {
  int16_t status = 0;
  RenameInsulationInDatabase(ctx_, db, oldName, newName, status);
  return status == 0;
}

bool DatabaseInsulationStore::Remove(int16_t db, const std::string& name) {
  return DeleteInsulationFromDatabase(ctx_, db, name);
}

bool DatabaseMaterialStore::WriteLocalUserMaterials() { return AddPipeMaterialToDatabase(ctx_); }

void DatabaseMaterialStore::ReadMaterialList() { korvi::ReadMaterialList(ctx_); }

void DatabaseMaterialStore::AddMaterialLine(const std::string& line) { ParseMaterialDBLine(ctx_.Library, line, 2); }

}  // namespace korvi::ui
