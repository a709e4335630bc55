#include "platform/controls/list_view.h"

#include <algorithm>

namespace korvi {

namespace {
int CompareNoCase(const std::string& a, const std::string& b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}
}  // namespace

void ListViewItem::SetText(std::string t) {
  text_ = std::move(t);
  if (view_) view_->Resort();
}

std::string ListViewItem::SubItem(int n) const {
  if (n < 1) throw ControlError(ctlerr::InvalidPropertyValue, "Invalid property value");
  return static_cast<size_t>(n) <= sub_.size() ? sub_[static_cast<size_t>(n - 1)] : std::string();
}

void ListViewItem::SetSubItem(int n, std::string t) {
  if (n < 1) throw ControlError(ctlerr::InvalidPropertyValue, "Invalid property value");
  if (sub_.size() < static_cast<size_t>(n)) sub_.resize(static_cast<size_t>(n));
  sub_[static_cast<size_t>(n - 1)] = std::move(t);
  if (view_) view_->Resort();
}

int ListViewItem::Index() const {
  if (!view_) return 0;
  for (size_t i = 0; i < view_->items_.size(); ++i) {
    if (view_->items_[i].get() == this) return static_cast<int>(i + 1);
  }
  return 0;
}

bool ListViewItem::Selected() const { return view_ && view_->selected_ == this; }

void ListViewItem::SetSelected(bool v) {
  if (!view_) return;
  if (v) {
    view_->SetSelectedItem(this);
  } else if (view_->selected_ == this) {
    view_->SetSelectedItem(nullptr);
  }
}

const ListView::Column& ListView::Col(int c) const {
  if (c < 1 || c > ColumnCount()) throw ControlError(35600, "Index out of bounds");
  return columns_[static_cast<size_t>(c - 1)];
}

int ListView::AddColumn(std::string text, Twips width, int alignment) {
  columns_.push_back(Column{std::move(text), width, alignment});
  NotifyView(ViewChange::Items);
  return ColumnCount();
}

void ListView::ClearColumns() {
  columns_.clear();
  NotifyView(ViewChange::Items);
}

void ListView::SetColumnText(int c, std::string t) {
  Col(c);
  columns_[static_cast<size_t>(c - 1)].text = std::move(t);
  NotifyView(ViewChange::Items);
}

void ListView::SetColumnWidth(int c, Twips w) {
  Col(c);
  columns_[static_cast<size_t>(c - 1)].width = w;
  NotifyView(ViewChange::Properties);
}

ListViewItem& ListView::AddItem(const std::string& key, std::string text, int at) {
  if (!key.empty() && byKey_.count(key)) throw DuplicateKey(key);
  if (at > ItemCount() + 1) throw ControlError(35600, "Index out of bounds");
  auto owned = std::make_unique<ListViewItem>();
  ListViewItem* item = owned.get();
  item->view_ = this;
  item->key_ = key;
  item->text_ = std::move(text);
  size_t pos = at < 1 ? items_.size() : static_cast<size_t>(at - 1);
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(pos), std::move(owned));
  if (!key.empty()) byKey_[key] = item;
  Resort();
  NotifyView(ViewChange::Items);
  return *item;
}

void ListView::RemoveItem(int index) {
  ListViewItem& it = Item(index);
  if (&it == selected_) selected_ = nullptr;
  if (!it.key_.empty()) byKey_.erase(it.key_);
  items_.erase(items_.begin() + (index - 1));
  NotifyView(ViewChange::Items);
}

void ListView::ClearItems() {
  items_.clear();
  byKey_.clear();
  selected_ = nullptr;
  NotifyView(ViewChange::Items);
}

ListViewItem& ListView::Item(int index) const {
  if (index < 1 || index > ItemCount()) throw ControlError(35600, "Index out of bounds");
  return *items_[static_cast<size_t>(index - 1)];
}

ListViewItem* ListView::Find(const std::string& key) const {
  auto it = byKey_.find(key);
  return it == byKey_.end() ? nullptr : it->second;
}

void ListView::SetSortKey(int k) {
  if (k < 0) throw ControlError(ctlerr::InvalidPropertyValue, "Invalid property value");
  sortKey_ = k;
  Resort();
}

void ListView::SetSortOrder(int o) {
  if (o != 0 && o != 1) throw ControlError(ctlerr::InvalidPropertyValue, "Invalid property value");
  sortOrder_ = o;
  Resort();
}

void ListView::SetSorted(bool v) {
  sorted_ = v;
  Resort();
}

void ListView::Resort() {
  if (sorted_) {
    int key = sortKey_;
    bool desc = sortOrder_ == 1;
    std::stable_sort(items_.begin(), items_.end(), [key, desc](const auto& a, const auto& b) {
      std::string x = key == 0 ? a->text_ : a->SubItem(key);
      std::string y = key == 0 ? b->text_ : b->SubItem(key);
      int c = CompareNoCase(x, y);
      return desc ? c > 0 : c < 0;
    });
  }
  NotifyView(ViewChange::Items);
}

void ListView::SetSelectedItem(ListViewItem* item) {
  if (selected_ == item) return;
  selected_ = item;
  NotifyView(ViewChange::Value);
}

void ListView::UserColumnClick(int c) {
  Col(c);
  if (onColumnClick) onColumnClick(c);
}

void ListView::UserItemClick(ListViewItem& item) {
  if (!Enabled()) return;
  SetSelectedItem(&item);
  if (onItemClick) onItemClick(item);
}

}  // namespace korvi
