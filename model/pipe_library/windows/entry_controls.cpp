#include "model/pipe_library/windows/entry_controls.h"

#include "units/unit_lists.h"

namespace korvi {

void FillUnitList(ComboBox& combo, const UnitState& units, int family) {
  const UnitListContent content = FillUnitCombo(units, family);
  combo.Clear();
  for (const UnitListItem& item : content.Items) {
    combo.AddItem(item.Text);
    combo.SetItemData(combo.NewIndex(), item.ItemData);
  }
  if (content.SelectedIndex >= 0) combo.SetListIndex(content.SelectedIndex);
}

void SelectOrAddItem(ComboBox& combo, const std::string& unit) {
  for (int i = 0; i < combo.ListCount(); ++i) {
    if (combo.List(i) == unit) {
      combo.SetListIndex(i);
      return;
    }
  }
  combo.AddItem(unit);
  combo.SetListIndex(combo.NewIndex());
}

void SetBoxEditable(TextBox& box, bool editable) {
  box.SetReadOnly(!editable);
  box.SetBackColor(editable ? colors::WindowBackground : colors::ButtonFace);
  box.SetMousePointer(editable ? pointer::Default : pointer::Arrow);
}

}  // namespace korvi
