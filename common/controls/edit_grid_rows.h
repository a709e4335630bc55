#pragma once
//! \file edit_grid_rows.h
//! \brief Rows of the edit grids of the global edit windows (a group header
//! row, then one row per parameter with a check box, an action cell, the
//! name and the value), the table-edit action names of junction and pipe
//! tables, the drop-down lists of actions by table kind, and joining names
//! into a drop-down list.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/grid.h"

namespace korvi {

//! Back colour of an edit grid's header rows.
inline constexpr Color kEditGridHeaderColor = 0xE0E0E0;
//! Fore colour of a parameter's value (blue).
inline constexpr Color kEditGridValueColor = 0xFF0000;

//! Appends a header row: \p text bold and left-centred in column 0, an
//! outline node, \p kind as the cell data of column 2, the whole row light
//! grey, \p rowData as its row data.
void AddEditGridHeaderRow(Grid& grid, std::string_view text, int16_t kind, int16_t rowData);

//! Appends a parameter row at outline level 2: an unchecked, centred check
//! box in column 1, \p kind as the cell data of column 2 (with \p actionText
//! as its text when not empty), \p name in column 3 and \p value in column 4
//! (blue, or the window-text colour on a blue background).
void AddEditGridRow(Grid& grid, std::string_view name, std::string_view value, int16_t kind, int16_t rowData,
                    std::string_view actionText);

//! Action names of junction tables: 0 "Replace With" ... 5 the separator line; "" for others.
std::string GetJctEditActionText(int16_t action);
//! Action names of pipe tables: 0 "Replace With" ... 13 the separator line; "" for others.
std::string GetPipeEditActionText(int16_t action);
//! The action number of a name: the largest number whose name equals
//! \p text exactly, 0 when none does (the name tables above; the empty
//! names 6 to 8 of pipe tables make an empty text give 8).  The same
//! lookups as the name-table forms of common/text/display_text.h.
int16_t GetJctEditActionFromText(std::string_view text);
int16_t GetPipeEditActionFromText(std::string_view text);

//! The drop-down list of the actions for a junction table kind; \p flag 0
//! the full list, 1 the replacing action alone, other values "".  Every
//! item is followed by "|".
std::string GetJctEditActionComboList(int16_t kind, int16_t flag);
//! The same for pipe table kinds.
std::string GetPipeEditActionComboList(int16_t kind, int16_t flag);

//! Elements \p first..\p last of \p items with "|" between neighbours; ""
//! when first > last.  Indices outside the array are skipped.
std::string JoinArrayWithBars(std::span<const std::string> items, int16_t first, int16_t last);

}  // namespace korvi
