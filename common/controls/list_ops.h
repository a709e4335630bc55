#pragma once
//! \file
//! \brief Operations over list boxes and combo boxes: find an item by text
//! or item data, read, save, compare and set the selection, build the count
//! text shown beside a list, fill a list from lines of text or a combo with
//! numbers, sort a list by text, and mirror the workspace selection of pipes
//! or junctions into a list.  They keep no state.  Text matching is
//! case-sensitive throughout.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/lists.h"

namespace korvi {

//! What SetListSelections needs of the model's pipes and junctions: the
//! selected state of an object by its index (0 is the scratch object) and
//! the index of an object number (0 when no object has the number).
class ObjectSelection {
 public:
  virtual ~ObjectSelection() = default;
  virtual bool PipeSelected(int32_t index) const = 0;
  virtual int32_t PipeIndexFromNumber(int32_t number) const = 0;
  virtual bool JunctionSelected(int32_t index) const = 0;
  virtual int32_t JunctionIndexFromNumber(int32_t number) const = 0;
};

// ---- finding items (-1 when none matches)

//! The trimmed \p text: exact pass, then (\p allowContains) the first item
//! containing it, then (\p allowSchedule and text "STD", "XXS" or "XS") the
//! first item that begins with the text or is the beginning of it.
int FindListIndexByText(const ListBox& list, std::string_view text, bool allowContains, bool allowSchedule);
int FindComboIndexByText(const ComboBox& combo, std::string_view text, bool allowContains, bool allowSchedule);
int FindListIndexByItemData(const ListBox& list, int32_t value);
int FindComboIndexByItemData(const ComboBox& combo, int32_t value);
int GetFirstSelectedListIndex(const ListBox& list);
//! An item's text equals \p text exactly (no trimming).
bool IsTextInList(const ListBox& list, std::string_view text);
//! Find by text (both flags off) in a list or combo box; false for other controls.
bool ControlListContains(const Control& control, std::string_view text);

// ---- choosing the current item

//! Makes the found item current and returns true; otherwise puts back the
//! previous current item (also after the reset) and returns false.
bool SelectComboItem(ComboBox& combo, std::string_view text, bool allowContains, bool resetFirst, bool allowSchedule);
bool SelectListItem(ListBox& list, std::string_view text, bool allowContains, bool resetFirst, bool allowSchedule);
//! Item data of the current item; 0 when there is none.
int32_t GetSelectedComboItemData(const ComboBox& combo);
int32_t GetSelectedListItemData(const ListBox& list);

// ---- reading and saving the selection

//! Multi-selection: the selected items; single-selection: 1 with a current item.
int32_t CountSelectedListItems(const ListBox& list);
bool AreAllListItemsSelected(const ListBox& list);
bool IsAnyListItemSelected(const ListBox& list);
//! With \p text: the state of the first item with that exact text; with an
//! empty text: of the first item with \p itemData; false when none matches.
bool IsListItemSelected(const ListBox& list, int32_t itemData, std::string_view text);
//! Saves the selection: the count and one flag per item.
void GetListSelections(const ListBox& list, int32_t& count, std::vector<bool>& selected);
//! True when the selection differs from a saved one (same items).
bool ListSelectionsChanged(const ListBox& list, int32_t savedCount, const std::vector<bool>& saved);
//! The item data of every item; with \p signedForm unselected items are
//! negated.  A single-selection list sets \p signedForm to false.
void GetListItemData(const ListBox& list, std::vector<int32_t>& data, bool& signedForm);
//! "<prefix> <s> of <n>" and " (<total - n> not shown)" when n < total.
std::string GetListSelectionCountText(const ListBox& list, int16_t totalCount, std::string_view prefix);

// ---- changing the selection and the items

//! Mode -1 all, 0 none, 1 invert, 2 the pipes' selected states, 3 the
//! junctions'; item data are object indices when \p itemDataAreIndices,
//! else object numbers.  The list is hidden while it changes.
void SetListSelections(int mode, ListBox& list, bool itemDataAreIndices, const ObjectSelection* objects);
//! Only on a list with MultiSelect above 0 or check boxes.
void SelectAllListItems(ListBox& list, bool selected);
void SetListItemSelected(ListBox& list, std::string_view text, int32_t itemData, bool selected);
//! Selects (never deselects) the items whose item data appear among the
//! first \p count entries of \p data (entries above 0, or all with
//! \p selectAllEntries); multi-selection lists only.
void SelectListItemsByData(ListBox& list, const std::vector<int32_t>& data, int32_t count, bool selectAllEntries);
void RemoveUnselectedListItems(ListBox& list);
//! Sorts by text (character codes, stable), each item keeping its data;
//! the selection and current item are lost.
void SortListItems(ListBox& list);
//! Appends the CR LF separated lines of \p text; blank lines only with
//! \p keepBlankLines.
void AddTextLinesToList(ListBox& list, std::string_view text, bool keepBlankLines);
//! Clears and fills with "<prefix> <k>" for k = first, first+step, ... last;
//! item 0 becomes current when there is one.
void FillComboWithNumbers(ComboBox& combo, int16_t first, int16_t last, int16_t step, std::string_view prefix);

}  // namespace korvi
