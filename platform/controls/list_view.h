#pragma once
//! \brief A list view in report style: column headers and items with sub
//! items, keys and tags.  Columns and items are numbered from 1; sub item n
//! shows in column n + 1.  With Sorted on, items are kept ordered by the
//! SortKey column (0 = the item text) in SortOrder (0 ascending, 1
//! descending), comparing texts without regard to letter case.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/control.h"

namespace korvi {

class ListView;

class ListViewItem {
 public:
  const std::string& Key() const { return key_; }
  const std::string& Text() const { return text_; }
  void SetText(std::string t);
  //! Sub item \p n (1-based); empty when never set.
  std::string SubItem(int n) const;
  void SetSubItem(int n, std::string t);
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  //! 1-based position in the list's current order.
  int Index() const;
  bool Selected() const;
  void SetSelected(bool v);

 private:
  friend class ListView;
  ListView* view_ = nullptr;
  std::string key_, text_, tag_;
  std::vector<std::string> sub_;
};

class ListView : public Control {
 public:
  explicit ListView(std::string name, int index = -1) : Control(ControlKind::ListView, std::move(name), index) {}

  // ---- columns (1-based)
  int AddColumn(std::string text, Twips width = 1440, int alignment = 0);
  void ClearColumns();
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  std::string ColumnText(int c) const { return Col(c).text; }
  void SetColumnText(int c, std::string t);
  Twips ColumnWidth(int c) const { return Col(c).width; }
  void SetColumnWidth(int c, Twips w);
  int ColumnAlignment(int c) const { return Col(c).alignment; }

  // ---- items (1-based)
  //! Adds an item (at < 1: at the end); DuplicateKey when the key is used.
  ListViewItem& AddItem(const std::string& key, std::string text, int at = -1);
  void RemoveItem(int index);
  void ClearItems();
  int ItemCount() const { return static_cast<int>(items_.size()); }
  ListViewItem& Item(int index) const;
  ListViewItem* Find(const std::string& key) const;

  int SortKey() const { return sortKey_; }
  void SetSortKey(int k);
  int SortOrder() const { return sortOrder_; }
  void SetSortOrder(int o);
  bool Sorted() const { return sorted_; }
  void SetSorted(bool v);

  ListViewItem* SelectedItem() const { return selected_; }
  void SetSelectedItem(ListViewItem* item);

  //! The user clicks column header \p c: fires onColumnClick(c).
  void UserColumnClick(int c);
  //! The user clicks an item: selects it and fires onItemClick.
  void UserItemClick(ListViewItem& item);

  std::function<void(int column)> onColumnClick;
  std::function<void(ListViewItem&)> onItemClick;

  void ClearContents() override { ClearItems(); }

 private:
  friend class ListViewItem;
  struct Column {
    std::string text;
    Twips width;
    int alignment;
  };
  const Column& Col(int c) const;
  void Resort();
  std::vector<Column> columns_;
  std::vector<std::unique_ptr<ListViewItem>> items_;
  std::map<std::string, ListViewItem*> byKey_;
  ListViewItem* selected_ = nullptr;
  int sortKey_ = 0;
  int sortOrder_ = 0;
  bool sorted_ = false;
};

}  // namespace korvi
