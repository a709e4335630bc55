// The category views: combo lists, the outline grid and the tree of a
// category's items, on the program's control layer.

#include <string>

#include "common/text/not_specified.h"
#include "model/fittings/add_loss.h"
#include "model/fittings/add_loss_category.h"
#include "model/fittings/add_loss_codes.h"
#include "model/fittings/add_loss_mgr.h"
#include "platform/controls/lists.h"
#include "platform/controls/tree_view.h"
#include "platform/grid.h"
#include "platform/services.h"

namespace korvi {

namespace {

void AddComboEntry(ComboBox& combo, const std::string& text, int32_t data) {
  combo.AddItem(text);
  combo.SetItemData(combo.NewIndex(), data);
}

const Color kTypeRowColour = Rgb(255, 255, 0);
const Color kItemCellColour = Rgb(224, 224, 224);

}  // namespace

void CAddLossCategory::FillLossCombo(ComboBox& localCombo, bool showSourceLetter) {
  localCombo.Clear();
  if (NumTypes() == 0) SetTypeInfo();
  for (int32_t index : GroupedIndexes()) {
    const CAddLoss* item = parent_ ? parent_->AddLossItem(index) : nullptr;
    if (item != nullptr) AddComboEntry(localCombo, item->GetDisplayName(2, showSourceLetter), index);
  }
}

void CAddLossCategory::FillLossTypeCombo(ComboBox& localCombo, bool addAllText) const {
  localCombo.Clear();
  if (addAllText) AddComboEntry(localCombo, "All Types", 0);
  for (int32_t t = 1; t <= NumTypes(); ++t) AddComboEntry(localCombo, TypeName(t), t);
  if (localCombo.ListCount() == 0) AddComboEntry(localCombo, "User Type", 0);
  if (localCombo.ListCount() > 0) localCombo.SetListIndex(0);
}

void CAddLossCategory::FillLossSubTypeCombo(ComboBox& localCombo, int32_t localType, bool addNoneText) const {
  localCombo.Clear();
  if (addNoneText) AddComboEntry(localCombo, "None", 0);
  for (int32_t s = 1; s <= NumSubTypes(localType); ++s) {
    const std::string name = SubTypeName(localType, s);
    if (IsSpecified(name)) AddComboEntry(localCombo, name, s);
  }
  if (localCombo.ListCount() > 0) localCombo.SetListIndex(0);
}

void CAddLossCategory::FillGeometryComboForCategory(ComboBox& localCombo, bool showAll) const {
  localCombo.Clear();
  std::vector<int32_t> codes;
  if (showAll) {
    codes = {0, 1, 2, 3, 4, 5, 6};
  } else {
    codes = {0};
    switch (CategoryType) {
      case fittings::LossCategory::ElbowBend:
      case fittings::LossCategory::CheckValve: codes.push_back(1); break;
      case fittings::LossCategory::Valve: codes.insert(codes.end(), {1, 2, 4}); break;
      case fittings::LossCategory::Orifice:
      case fittings::LossCategory::Other: codes.push_back(3); break;
      case fittings::LossCategory::EntranceExit: codes.push_back(5); break;
      default: break;
    }
  }
  for (int32_t code : codes) AddComboEntry(localCombo, fittings::GeometryText(code), code);
  localCombo.SetListIndex(0);
}

void CAddLossCategory::FillLossGrid(Grid& localGrid, const TextMeasure* measure) {
  if (NumTypes() == 0) SetTypeInfo();
  const bool flange = CategoryType == fittings::LossCategory::Flange;
  const int32_t cols = flange ? 2 : 3;
  localGrid.SetRedraw(false);
  localGrid.SetRows(1);
  localGrid.SetCols(cols);
  localGrid.SetTextMatrix(0, 0, "Type");
  localGrid.SetTextMatrix(0, 1, "Quantity");
  if (!flange) localGrid.SetTextMatrix(0, 2, "Total K");
  const std::string noSource = fittings::SourceLetter(-999);

  for (int32_t t = 1; t <= NumTypes(); ++t) {
    localGrid.AddItem(TypeName(t));
    int32_t row = localGrid.Rows() - 1;
    localGrid.SetRowDataText(row, "t" + std::to_string(t));
    for (int32_t c = 0; c < cols; ++c) localGrid.SetCellBackColor(row, c, kTypeRowColour);
    localGrid.SetCellFontBold(row, 0, true);
    localGrid.SetIsNode(row, true);
    localGrid.SetRowOutlineLevel(row, 1);
    localGrid.SetCellDataText(row, 0, noSource);
    for (int32_t s = 1; s <= NumSubTypes(t); ++s) {
      const std::string sub = SubTypeName(t, s);
      if (IsSpecified(sub)) {
        localGrid.AddItem(sub);
        row = localGrid.Rows() - 1;
        localGrid.SetRowDataText(row, "t" + std::to_string(t) + "s" + std::to_string(s));
        for (int32_t c = 0; c < cols; ++c) localGrid.SetCellBackColor(row, c, colors::ButtonFace);
        localGrid.SetIsNode(row, true);
        localGrid.SetRowOutlineLevel(row, 2);
        localGrid.SetCellDataText(row, 0, noSource);
      }
      for (int32_t index : SubTypeListIndexes(SubTypeListNumber(t, s))) {
        const CAddLoss* item = parent_ ? parent_->AddLossItem(index) : nullptr;
        if (item == nullptr) continue;
        localGrid.AddItem(item->GetDisplayName(3, true));
        row = localGrid.Rows() - 1;
        localGrid.SetRowDataText(row, "i" + std::to_string(index));
        localGrid.SetRowOutlineLevel(row, 3);
        localGrid.SetCellDataText(row, 0, fittings::SourceLetter(item->Source));
        localGrid.SetCellBackColor(row, 0, kItemCellColour);
        if (cols > 2) localGrid.SetCellBackColor(row, 2, kItemCellColour);
      }
    }
  }
  if (measure != nullptr) localGrid.AutoSize(0, cols - 1, *measure);
  localGrid.SetRedraw(true);
}

void CAddLossCategory::FillLossTree(TreeView& localTree) {
  if (count() == 0) return;
  if (NumTypes() == 0) SetTypeInfo();
  const std::string catKey = "C" + std::to_string(CategoryType);
  localTree.Add("", tvw::Last, catKey, CategoryName).SetTag("0");
  for (int32_t t = 1; t <= NumTypes(); ++t) {
    const std::string typeKey = catKey + "T" + std::to_string(t);
    localTree.Add(catKey, tvw::Child, typeKey, TypeName(t)).SetTag("0");
    for (int32_t s = 1; s <= NumSubTypes(t); ++s) {
      std::string parentKey = typeKey;
      const std::string sub = SubTypeName(t, s);
      if (IsSpecified(sub)) {
        parentKey = typeKey + "S" + std::to_string(s);
        localTree.Add(typeKey, tvw::Child, parentKey, sub).SetTag("0");
      }
      for (int32_t index : SubTypeListIndexes(SubTypeListNumber(t, s))) {
        const CAddLoss* item = parent_ ? parent_->AddLossItem(index) : nullptr;
        if (item == nullptr) continue;
        localTree.Add(parentKey, tvw::Child, parentKey + "I" + std::to_string(index), item->GetDisplayName(3, true))
            .SetTag(std::to_string(index));
      }
    }
  }
}

}  // namespace korvi
