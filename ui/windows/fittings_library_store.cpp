#include "ui/windows/fittings_library_store.h"

#include "files/databases/database_object.h"
#include "files/databases/fittings_library_edits.h"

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

}  // namespace korvi::ui
