#include "files/databases/fittings_library_edits.h"

#include <unordered_set>

#include "common/support/messages.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "files/databases/additional_losses_section.h"
#include "model/fittings/add_loss_codes.h"
#include "model/fittings/add_loss_mgr.h"

namespace korvi {

namespace {

constexpr int16_t kLocalUserDatabase = 2;

bool ModelHasValue(int32_t model) {
  return model == fittings::LossModel::ConstantK || model == fittings::LossModel::KOverFT;
}

// Reads the loss value of the entry; false after the message when negative.
bool ReadLossValue(DatabaseContext& ctx, const AddLossItemEntry& entry, float& value) {
  value = TextToSingle(entry.LossValueText);
  if (value >= 0.0f) return true;
  if (ctx.App.Messages != nullptr) ctx.App.Messages->Beep();
  ShowMessage(ctx.App, kNegativeLossMessage, msg::Exclamation);
  return false;
}

void FillCommon(CAddLoss& item, const AddLossItemEntry& entry) {
  item.AddLossType = TrimSpaces(entry.Type);
  item.AddLossSubType = TrimSpaces(entry.SubType);
  item.AddLossGeometry = entry.Geometry;
  item.AddLossGeometryValue = entry.Geometry == 0 ? 0.0f : TextToSingle(entry.GeometryValueText);
  item.Reference = TrimSpaces(entry.Reference);
}

void RebuildCategory(CAddLossMgr& library, int32_t category) {
  if (CAddLossCategory* cat = library.AddLossCategory(static_cast<int16_t>(category))) cat->SetTypeInfo();
}

}  // namespace

int32_t CreateAddLossItem(DatabaseContext& ctx, CAddLossMgr& library, const AddLossItemEntry& entry) {
  // Not only the library's items: an ID of a database that is not connected
  // now would meet the new item when that database is connected again.
  const std::unordered_set<int32_t> elsewhere = AddLossIDsOfEveryDatabase(ctx);
  const int32_t id = library.GetNewID(static_cast<int16_t>(entry.Category),
                                      [&elsewhere](int32_t candidate) { return elsewhere.count(candidate) > 0; });
  if (id < 1) return 0;
  CAddLoss item;
  item.ID = id;
  item.Source = fittings::LossSource::UserDefined;
  item.Category = entry.Category;
  FillCommon(item, entry);
  if (entry.Category == fittings::LossCategory::Flange) {
    item.LossModelType = fittings::LossModel::ConstantK;
    item.LossValue = 0.0f;
  } else {
    item.LossModelType = entry.LossModel;
    if (ModelHasValue(entry.LossModel) && !ReadLossValue(ctx, entry, item.LossValue)) return 0;
  }
  const int32_t index = library.ParseDatabaseLineAndAdd(item.BuildData(), 1);
  if (index < 1) return 0;
  bool error = false;
  AddAddLossToDatabase(ctx, library, kLocalUserDatabase, index, error);
  if (error) {
    // The user was told; an item only in memory would vanish at the next start.
    library.DeleteAddLossItem(index);
    return 0;
  }
  RebuildCategory(library, entry.Category);
  return index;
}

bool ChangeAddLossItem(DatabaseContext& ctx, CAddLossMgr& library, int32_t lossIndex, const AddLossItemEntry& entry) {
  CAddLoss* item = library.AddLossItem(lossIndex);
  if (item == nullptr) return false;
  float value = item->LossValue;
  if (ModelHasValue(entry.LossModel) && !ReadLossValue(ctx, entry, value)) return false;
  CAddLoss changed = *item;
  FillCommon(changed, entry);
  changed.LossModelType = entry.LossModel;
  if (ModelHasValue(entry.LossModel)) changed.LossValue = value;
  // The file first: when it cannot take the new line, neither it nor the
  // library changes.
  if (!ReplaceAddLossInDatabase(ctx, item->DBSourceNum, item->ID, changed.BuildData())) return false;
  *item = changed;
  library.NotifyItemChanged();
  RebuildCategory(library, item->Category);
  return true;
}

bool DeleteAddLossItemEverywhere(DatabaseContext& ctx, CAddLossMgr& library, int32_t lossIndex) {
  const CAddLoss* item = library.AddLossItem(lossIndex);
  if (item == nullptr) return false;
  const int32_t category = item->Category;
  DeleteAddLossFromDatabase(ctx, item->DBSourceNum, item->ID);
  library.DeleteAddLossItem(lossIndex);
  RebuildCategory(library, category);
  return true;
}

}  // namespace korvi
