#include "platform/controls/lists.h"

#include <algorithm>

namespace korvi {

namespace {
[[noreturn]] void BadIndex() { throw ControlError(381, "Invalid property array index"); }
}  // namespace

// ------------------------------------------------------------------ ListControl

const ListControl::Item& ListControl::At(int i) const {
  if (i < 0 || i >= ListCount()) BadIndex();
  return items_[static_cast<size_t>(i)];
}

ListControl::Item& ListControl::At(int i) {
  if (i < 0 || i >= ListCount()) BadIndex();
  return items_[static_cast<size_t>(i)];
}

void ListControl::AddItem(std::string text, int at) {
  if (at > ListCount()) throw ControlError(5, "Invalid procedure call or argument");
  if (at < 0) at = ListCount();
  items_.insert(items_.begin() + at, Item{std::move(text), 0, false});
  newIndex_ = at;
  if (listIndex_ >= at) ++listIndex_;
  NotifyView(ViewChange::Items);
}

void ListControl::RemoveItem(int i) {
  At(i);
  items_.erase(items_.begin() + i);
  if (listIndex_ == i) {
    listIndex_ = -1;
    CurrentChanged();
  } else if (listIndex_ > i) {
    --listIndex_;
  }
  if (newIndex_ >= ListCount()) newIndex_ = ListCount() - 1;
  if (topIndex_ >= ListCount()) topIndex_ = std::max(0, ListCount() - 1);
  NotifyView(ViewChange::Items);
}

void ListControl::Clear() {
  items_.clear();
  bool had = listIndex_ != -1;
  listIndex_ = -1;
  newIndex_ = -1;
  topIndex_ = 0;
  if (had) CurrentChanged();
  NotifyView(ViewChange::Items);
}

void ListControl::SetList(int i, std::string text) {
  At(i).text = std::move(text);
  NotifyView(ViewChange::Items);
}

void ListControl::SetListIndex(int i) {
  if (i < -1 || i >= ListCount()) throw ControlError(ctlerr::InvalidPropertyValue, "Invalid property value");
  listIndex_ = i;
  CurrentChanged();
  NotifyView(ViewChange::Value);
  if (onClick) onClick();
}

void ListControl::SetTopIndex(int i) {
  if (i < 0 || (i >= ListCount() && ListCount() > 0)) throw ControlError(ctlerr::InvalidPropertyValue, "Invalid property value");
  SetProp(topIndex_, i, ViewChange::Value);
}

std::string ListControl::Text() const { return listIndex_ >= 0 ? items_[static_cast<size_t>(listIndex_)].text : std::string(); }

void ListControl::UserSelect(int i) {
  if (!Enabled()) {
    NotifyView(ViewChange::Value);
    return;
  }
  SetListIndex(i);
}

void ListControl::UserDoubleClick(int i) {
  if (!Enabled()) return;
  if (i != listIndex_) SetListIndex(i);
  if (onDblClick) onDblClick();
}

// ------------------------------------------------------------------ ListBox

void ListBox::SetMultiSelect(int v) {
  if (v < 0 || v > 2) throw ControlError(ctlerr::InvalidPropertyValue, "Invalid property value");
  SetProp(multiSelect_, v);
}

void ListBox::SetStyle(int v) {
  if (v < 0 || v > 1) throw ControlError(ctlerr::InvalidPropertyValue, "Invalid property value");
  SetProp(style_, v);
}

bool ListBox::Selected(int i) const {
  const Item& it = At(i);
  if (!IsMultiSelection()) return i == listIndex_;
  return it.selected;
}

void ListBox::SetSelected(int i, bool v) {
  Item& it = At(i);
  if (!IsMultiSelection()) {
    if (v) {
      SetListIndex(i);
    } else if (listIndex_ == i) {
      SetListIndex(-1);
    }
    return;
  }
  if (it.selected == v) return;
  it.selected = v;
  NotifyView(ViewChange::Value);
  if (style_ == 1) {
    if (onItemCheck) onItemCheck(i);
  } else if (onClick) {
    onClick();
  }
}

int ListBox::SelCount() const {
  if (!IsMultiSelection()) return listIndex_ >= 0 ? 1 : 0;
  return static_cast<int>(std::count_if(items_.begin(), items_.end(), [](const Item& it) { return it.selected; }));
}

void ListBox::SetTabStops(std::vector<int> v) {
  tabStops_ = std::move(v);
  NotifyView(ViewChange::Properties);
}

void ListBox::UserToggle(int i) {
  if (!Enabled()) {
    NotifyView(ViewChange::Value);
    return;
  }
  if (!IsMultiSelection()) {
    SetListIndex(i);
    return;
  }
  SetSelected(i, !At(i).selected);
}

void ListBox::UserSetSelection(const std::vector<bool>& selected) {
  if (!Enabled() || !IsMultiSelection() || style_ == 1) {
    NotifyView(ViewChange::Value);
    return;
  }
  bool changed = false;
  for (size_t k = 0; k < items_.size(); ++k) {
    const bool v = k < selected.size() && selected[k];
    if (items_[k].selected != v) {
      items_[k].selected = v;
      changed = true;
    }
  }
  if (!changed) return;
  NotifyView(ViewChange::Value);
  if (onClick) onClick();
}

void ListBox::CurrentChanged() {
  if (IsMultiSelection()) return;
  for (size_t k = 0; k < items_.size(); ++k) items_[k].selected = static_cast<int>(k) == listIndex_;
}

// ------------------------------------------------------------------ ComboBox

void ComboBox::SetStyle(int v) {
  if (v < 0 || v > 2) throw ControlError(ctlerr::InvalidPropertyValue, "Invalid property value");
  SetProp(style_, v);
}

std::string ComboBox::Text() const {
  if (style_ == 2) return ListControl::Text();
  return editText_;
}

void ComboBox::SetText(std::string text) {
  if (style_ == 2) {
    for (int i = 0; i < ListCount(); ++i) {
      if (items_[static_cast<size_t>(i)].text == text) {
        SetListIndex(i);
        return;
      }
    }
    throw ControlError(383, "'Text' property is read-only");
  }
  if (text == editText_) return;
  editText_ = std::move(text);
  listIndex_ = -1;
  for (int i = 0; i < ListCount(); ++i) {
    if (items_[static_cast<size_t>(i)].text == editText_) {
      listIndex_ = i;
      break;
    }
  }
  NotifyView(ViewChange::Value);
  if (onChange) onChange();
}

void ComboBox::UserEditText(std::string text) {
  if (style_ == 2 || !Enabled()) {
    NotifyView(ViewChange::Value);
    return;
  }
  if (text == editText_) return;
  editText_ = std::move(text);
  listIndex_ = -1;
  NotifyView(ViewChange::Value);
  if (onChange) onChange();
}

void ComboBox::CurrentChanged() {
  // An editable combo shows the chosen item's text; choosing no item
  // (ListIndex -1) blanks the edit text, which is how windows empty a combo.
  if (style_ == 2) return;
  if (listIndex_ >= 0) {
    editText_ = items_[static_cast<size_t>(listIndex_)].text;
  } else {
    editText_.clear();
  }
}

void ComboBox::ClearContents() {
  ListControl::Clear();
  editText_.clear();
}

}  // namespace korvi
