#pragma once
//! \brief The list box and the combo box: items with text, 32-bit item data
//! and (list box) a selected state, and the current item `ListIndex`.
//! These are also the program's in-memory "list" for code that fills a
//! selection list without a window.
//!
//! Event rules: setting `ListIndex` from code fires onClick on every set, the
//! same value included (windows rely on the cascade); -1 clears; an index out
//! of range is error 380 and fires nothing.  A user pick goes through the
//! same setter.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls/control.h"

namespace korvi {

//! What the list box and the combo box share.
class ListControl : public Control {
 public:
  //! Appends \p text (at < 0) or inserts it at \p at (0..ListCount, else
  //! error 5); NewIndex() tells where.  A current item at or after the
  //! insertion point moves down with its item.
  void AddItem(std::string text, int at = -1);
  //! Removes item \p i (error 381 when out of range).  Removing the current
  //! item leaves no current item (no event).
  void RemoveItem(int i);
  //! Removes every item; no current item, no event.
  void Clear();

  int ListCount() const { return static_cast<int>(items_.size()); }
  const std::string& List(int i) const { return At(i).text; }
  void SetList(int i, std::string text);
  int32_t ItemData(int i) const { return At(i).data; }
  void SetItemData(int i, int32_t v) { At(i).data = v; }
  int NewIndex() const { return newIndex_; }

  int ListIndex() const { return listIndex_; }
  //! See the class note: fires onClick on every valid set.
  void SetListIndex(int i);

  int TopIndex() const { return topIndex_; }
  void SetTopIndex(int i);

  //! The current item's text; for an editable combo box the edit text.
  virtual std::string Text() const;

  //! A pick by the user (click on an item, arrow keys): same as SetListIndex.
  void UserSelect(int i);
  //! A double click on item \p i by the user: selects it, then onDblClick.
  void UserDoubleClick(int i);

  std::function<void()> onClick;
  std::function<void()> onDblClick;

  void ClearContents() override { Clear(); }

 protected:
  ListControl(ControlKind kind, std::string name, int index) : Control(kind, std::move(name), index) {}
  struct Item {
    std::string text;
    int32_t data = 0;
    bool selected = false;
  };
  const Item& At(int i) const;
  Item& At(int i);
  //! Hook after the current item changed (before onClick).
  virtual void CurrentChanged() {}
  std::vector<Item> items_;
  int listIndex_ = -1;
  int newIndex_ = -1;
  int topIndex_ = 0;
};

//! A list box.  `MultiSelect` 0 single, 1 simple, 2 extended; `Style` 0
//! standard, 1 a check box per item (then `Selected` is the check).
class ListBox : public ListControl {
 public:
  explicit ListBox(std::string name, int index = -1) : ListControl(ControlKind::ListBox, std::move(name), index) {}

  int MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(int v);
  int Style() const { return style_; }
  void SetStyle(int v);
  //! Multi-selection when MultiSelect is not 0 or Style is not 0.
  bool IsMultiSelection() const { return multiSelect_ != 0 || style_ != 0; }

  //! In a single-selection list, an item is selected when it is current.
  bool Selected(int i) const;
  //! Single-selection: true makes item i current (onClick), false on the
  //! current item clears the current item (onClick).  Multi-selection: sets
  //! the state; onItemCheck(i) (check-box style) or onClick (plain multi
  //! list) fires when the state changes.
  void SetSelected(int i, bool v);
  //! The number of selected items by the states (multi-selection) or 0/1.
  int SelCount() const;

  //! Tab stops in dialog units (empty: the default stops).
  const std::vector<int>& TabStops() const { return tabStops_; }
  void SetTabStops(std::vector<int> v);
  //! Width in pixels the list can scroll horizontally.
  int HorizontalExtent() const { return horizontalExtent_; }
  void SetHorizontalExtent(int px) { SetProp(horizontalExtent_, px); }

  //! The user ticks or unticks the check box of item \p i (check-box style),
  //! or toggles it in a multi-selection list.
  void UserToggle(int i);
  //! One user action (a click, shift-click or drag) leaves the items of a
  //! plain multi-selection list selected as \p selected says (missing
  //! entries: not selected): onClick fires once when anything changed.
  void UserSetSelection(const std::vector<bool>& selected);

  std::function<void(int item)> onItemCheck;

 protected:
  void CurrentChanged() override;

 private:
  int multiSelect_ = 0;
  int style_ = 0;
  std::vector<int> tabStops_;
  int horizontalExtent_ = 0;
};

//! A combo box.  `Style` 0 drop-down with an editable text, 1 simple,
//! 2 drop-down list (no free text).
class ComboBox : public ListControl {
 public:
  explicit ComboBox(std::string name, int index = -1) : ListControl(ControlKind::ComboBox, std::move(name), index) {}

  int Style() const { return style_; }
  void SetStyle(int v);

  std::string Text() const override;
  //! Editable styles: sets the edit text (onChange when it differs); the
  //! current item stays.  Style 2: makes the item with exactly this text
  //! current (onClick), error 383 when there is none.
  void SetText(std::string text);
  //! The user edits the text of an editable combo box.
  void UserEditText(std::string text);

  std::function<void()> onChange;
  void ClearContents() override;

 protected:
  void CurrentChanged() override;

 private:
  int style_ = 0;
  std::string editText_;
};

}  // namespace korvi
