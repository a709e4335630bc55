#pragma once
//! \file
//! Copy of the Output window's selection to the clipboard as plain text:
//! selected list items, or the selected block of a grid (header row and
//! column 0 joining a selection that covers every data row or column).

#include <string>

#include "platform/controls/lists.h"
#include "platform/grid.h"
#include "platform/services.h"

namespace korvi {

//! The text of the selected items of \p list, each followed by CR.
std::string SelectedListText(const ListBox& list);
//! The text of the selected block of \p grid: cells separated by TAB, rows
//! ended by CR; header cells on one line, trimmed.
std::string SelectedGridText(const Grid& grid);

//! Puts the selection of the active control (a list box or a grid; pass
//! null for the other) on \p clipboard.  Nothing selected, or no list or
//! grid active, leaves the clipboard as it was.  Returns whether it copied.
bool CopyOutputToClipboard(const ListBox* activeList, const Grid* activeGrid, Clipboard& clipboard);

}  // namespace korvi
