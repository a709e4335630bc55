#include "common/controls/list_ops.h"

#include <span>

#include "common/text/sorting.h"

namespace korvi {

namespace {

std::string_view TrimBlanks(std::string_view s) {
  size_t b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(' ');
  return s.substr(b, e - b + 1);
}

int FindByText(const ListControl& l, std::string_view text, bool allowContains, bool allowSchedule) {
  const std::string_view sought = TrimBlanks(text);
  const int n = l.ListCount();
  for (int i = 0; i < n; ++i) {
    if (l.List(i) == sought) return i;
  }
  if (allowContains) {
    for (int i = 0; i < n; ++i) {
      if (l.List(i).find(sought) != std::string::npos) return i;
    }
  }
  if (allowSchedule && (sought == "STD" || sought == "XXS" || sought == "XS")) {
    for (int i = 0; i < n; ++i) {
      const std::string& item = l.List(i);
      if (item.starts_with(sought) || sought.starts_with(item)) return i;
    }
  }
  return -1;
}

int FindByData(const ListControl& l, int32_t value) {
  for (int i = 0; i < l.ListCount(); ++i) {
    if (l.ItemData(i) == value) return i;
  }
  return -1;
}

bool SelectItem(ListControl& l, int found, bool resetFirst) {
  const int previous = l.ListIndex();
  if (resetFirst) l.SetListIndex(-1);
  l.SetListIndex(found);
  if (l.ListIndex() >= 0) return true;
  l.SetListIndex(previous);
  return false;
}

int32_t CurrentData(const ListControl& l) { return l.ListIndex() >= 0 ? l.ItemData(l.ListIndex()) : 0; }

}  // namespace

int FindListIndexByText(const ListBox& list, std::string_view text, bool allowContains, bool allowSchedule) {
  return FindByText(list, text, allowContains, allowSchedule);
}

int FindComboIndexByText(const ComboBox& combo, std::string_view text, bool allowContains, bool allowSchedule) {
  return FindByText(combo, text, allowContains, allowSchedule);
}

int FindListIndexByItemData(const ListBox& list, int32_t value) { return FindByData(list, value); }
int FindComboIndexByItemData(const ComboBox& combo, int32_t value) { return FindByData(combo, value); }

int GetFirstSelectedListIndex(const ListBox& list) {
  for (int i = 0; i < list.ListCount(); ++i) {
    if (list.Selected(i)) return i;
  }
  return -1;
}

bool IsTextInList(const ListBox& list, std::string_view text) {
  for (int i = 0; i < list.ListCount(); ++i) {
    if (list.List(i) == text) return true;
  }
  return false;
}

bool ControlListContains(const Control& control, std::string_view text) {
  if (control.Kind() == ControlKind::ListBox) return FindByText(static_cast<const ListBox&>(control), text, false, false) >= 0;
  if (control.Kind() == ControlKind::ComboBox) return FindByText(static_cast<const ComboBox&>(control), text, false, false) >= 0;
  return false;
}

bool SelectComboItem(ComboBox& combo, std::string_view text, bool allowContains, bool resetFirst, bool allowSchedule) {
  return SelectItem(combo, FindByText(combo, text, allowContains, allowSchedule), resetFirst);
}

bool SelectListItem(ListBox& list, std::string_view text, bool allowContains, bool resetFirst, bool allowSchedule) {
  return SelectItem(list, FindByText(list, text, allowContains, allowSchedule), resetFirst);
}

int32_t GetSelectedComboItemData(const ComboBox& combo) { return CurrentData(combo); }
int32_t GetSelectedListItemData(const ListBox& list) { return CurrentData(list); }

int32_t CountSelectedListItems(const ListBox& list) {
  if (!list.IsMultiSelection()) return list.ListIndex() >= 0 ? 1 : 0;
  int32_t n = 0;
  for (int i = 0; i < list.ListCount(); ++i) n += list.Selected(i) ? 1 : 0;
  return n;
}

bool AreAllListItemsSelected(const ListBox& list) {
  for (int i = 0; i < list.ListCount(); ++i) {
    if (!list.Selected(i)) return false;
  }
  return true;
}

bool IsAnyListItemSelected(const ListBox& list) { return GetFirstSelectedListIndex(list) >= 0; }

bool IsListItemSelected(const ListBox& list, int32_t itemData, std::string_view text) {
  for (int i = 0; i < list.ListCount(); ++i) {
    if (text.empty() ? list.ItemData(i) == itemData : list.List(i) == text) return list.Selected(i);
  }
  return false;
}

void GetListSelections(const ListBox& list, int32_t& count, std::vector<bool>& selected) {
  if (list.ListCount() == 0) {
    count = 0;
    selected.clear();
    return;
  }
  count = CountSelectedListItems(list);
  selected.assign(static_cast<size_t>(list.ListCount()), false);
  if (count > 0) {
    for (int i = 0; i < list.ListCount(); ++i) selected[static_cast<size_t>(i)] = list.Selected(i);
  }
}

bool ListSelectionsChanged(const ListBox& list, int32_t savedCount, const std::vector<bool>& saved) {
  if (savedCount != CountSelectedListItems(list)) return true;
  if (savedCount == 0) return false;
  for (int i = 0; i < list.ListCount(); ++i) {
    bool was = static_cast<size_t>(i) < saved.size() && saved[static_cast<size_t>(i)];
    if (list.Selected(i) != was) return true;
  }
  return false;
}

void GetListItemData(const ListBox& list, std::vector<int32_t>& data, bool& signedForm) {
  data.clear();
  if (list.ListCount() == 0) return;
  if (!list.IsMultiSelection()) signedForm = false;
  data.resize(static_cast<size_t>(list.ListCount()));
  for (int i = 0; i < list.ListCount(); ++i) {
    int32_t d = list.ItemData(i);
    data[static_cast<size_t>(i)] = (signedForm && !list.Selected(i)) ? -d : d;
  }
}

std::string GetListSelectionCountText(const ListBox& list, int16_t totalCount, std::string_view prefix) {
  const int32_t s = CountSelectedListItems(list);
  const int n = list.ListCount();
  std::string text;
  if (!prefix.empty()) text = std::string(prefix) + " ";
  text += std::to_string(s) + " of " + std::to_string(n);
  if (n < totalCount) text += " (" + std::to_string(totalCount - n) + " not shown)";
  return text;
}

void SetListSelections(int mode, ListBox& list, bool itemDataAreIndices, const ObjectSelection* objects) {
  list.SetVisible(false);
  for (int i = 0; i < list.ListCount(); ++i) {
    switch (mode) {
      case -1: list.SetSelected(i, true); break;
      case 0: list.SetSelected(i, false); break;
      case 1: list.SetSelected(i, !list.Selected(i)); break;
      case 2:
        if (objects) {
          int32_t d = list.ItemData(i);
          list.SetSelected(i, objects->PipeSelected(itemDataAreIndices ? d : objects->PipeIndexFromNumber(d)));
        }
        break;
      case 3:
        if (objects) {
          int32_t d = list.ItemData(i);
          list.SetSelected(i, objects->JunctionSelected(itemDataAreIndices ? d : objects->JunctionIndexFromNumber(d)));
        }
        break;
      default: break;
    }
  }
  if (list.Style() == 1) list.SetListIndex(-1);
  list.SetVisible(true);
}

void SelectAllListItems(ListBox& list, bool selected) {
  if (!(list.MultiSelect() > 0 || list.Style() == 1)) return;
  for (int i = 0; i < list.ListCount(); ++i) list.SetSelected(i, selected);
}

void SetListItemSelected(ListBox& list, std::string_view text, int32_t itemData, bool selected) {
  int i = text.empty() ? FindByData(list, itemData) : FindByText(list, text, false, false);
  if (i >= 0) list.SetSelected(i, selected);
}

void SelectListItemsByData(ListBox& list, const std::vector<int32_t>& data, int32_t count, bool selectAllEntries) {
  if (!list.IsMultiSelection() || count <= 0) return;
  for (int32_t k = 0; k < count && static_cast<size_t>(k) < data.size(); ++k) {
    int32_t v = data[static_cast<size_t>(k)];
    if (v <= 0 && !selectAllEntries) continue;
    int i = FindByData(list, v);
    if (i >= 0) list.SetSelected(i, true);
  }
}

void RemoveUnselectedListItems(ListBox& list) {
  for (int i = list.ListCount() - 1; i >= 0; --i) {
    if (!list.Selected(i)) list.RemoveItem(i);
  }
}

void SortListItems(ListBox& list) {
  const int n = list.ListCount();
  if (n < 2) return;
  std::vector<std::string> texts;
  std::vector<int32_t> data;
  for (int i = 0; i < n; ++i) {
    texts.push_back(list.List(i));
    data.push_back(list.ItemData(i));
  }
  SortStringsWithLongIndex(std::span<std::string>(texts), std::span<int32_t>(data), n);
  list.Clear();
  for (int i = 0; i < n; ++i) {
    list.AddItem(texts[static_cast<size_t>(i)]);
    list.SetItemData(list.NewIndex(), data[static_cast<size_t>(i)]);
  }
}

void AddTextLinesToList(ListBox& list, std::string_view text, bool keepBlankLines) {
  size_t start = 0;
  for (;;) {
    size_t at = text.find("\r\n", start);
    std::string_view line = text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
    if (keepBlankLines || !TrimBlanks(line).empty()) list.AddItem(std::string(line));
    if (at == std::string_view::npos) break;
    start = at + 2;
  }
}

void FillComboWithNumbers(ComboBox& combo, int16_t first, int16_t last, int16_t step, std::string_view prefix) {
  combo.Clear();
  if (step == 0) return;
  for (int k = first; step > 0 ? k <= last : k >= last; k += step) {
    combo.AddItem(prefix.empty() ? std::to_string(k) : std::string(prefix) + " " + std::to_string(k));
  }
  if (combo.ListCount() > 0) combo.SetListIndex(0);
}

}  // namespace korvi
