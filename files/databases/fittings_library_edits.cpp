#include "files/databases/fittings_library_edits.h"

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
  const int32_t id = library.GetNewID(static_cast<int16_t>(entry.Category));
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
  RebuildCategory(library, entry.Category);
  return index;
}

bool ChangeAddLossItem(DatabaseContext& ctx, CAddLossMgr& library, int32_t lossIndex, const AddLossItemEntry& entry) {
  CAddLoss* item = library.AddLossItem(lossIndex);
  if (item == nullptr) return false;
  float value = item->LossValue;
  if (ModelHasValue(entry.LossModel) && !ReadLossValue(ctx, entry, value)) return false;
  FillCommon(*item, entry);
  item->LossModelType = entry.LossModel;
  if (ModelHasValue(entry.LossModel)) item->LossValue = value;
  library.NotifyItemChanged();
  DeleteAddLossFromDatabase(ctx, item->DBSourceNum, item->ID);
  bool error = false;
  AddAddLossToDatabase(ctx, library, item->DBSourceNum, lossIndex, error);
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
