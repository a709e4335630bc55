#pragma once
//! \file grid_ops.h
//! \brief Free operations over the data grids of the windows: check boxes in
//! a column, cell contents, removing columns, the drop-down picture of list
//! cells and the row heights it needs, fitting a grid to its contents and
//! the column/row under a mouse position.  They keep no state; each takes
//! the grid and works on it at once.  The data tables they serve have one
//! fixed row and one fixed column (row 0, column 0).

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/grid.h"

namespace korvi {

//! The drop-down picture that list cells show at their right-centre (the
//! workspace window's IMG_ComboUp): its picture id and height in twips.
//! Picture id of the drop-down picture (a picture file of that id replaces
//! the arrow the grid view draws when there is none).
inline constexpr PictureId kComboUpPictureId = 9001;

struct ComboPictureInfo {
  PictureId picture = kComboUpPictureId;
  float height = 195;  // twips (13 pixels at 96 dpi)
};
//! The picture the program uses unless a window supplies its own.
inline constexpr ComboPictureInfo kComboUpPicture{};

// ---------------------------------------------------------------- check boxes

//! Rows 1..Rows-1 whose cell in \p col is checked.
int16_t CountCheckedGridRows(const Grid& grid, int32_t col);

//! The count of checked cells of \p col and one flag per row 0..Rows-1 (row 0
//! reported in the flags when \p skipFirstRow is false, never counted).  A
//! grid without rows, or with only row 0 and \p skipFirstRow, gives 0 and an
//! empty array.
void GetGridColumnChecks(const Grid& grid, int32_t col, int32_t& count, std::vector<bool>& checks,
                         bool skipFirstRow);

//! True when the check boxes of \p col differ from a count and flags saved
//! by GetGridColumnChecks.  A saved array shorter than the grid (rows added
//! since) counts as a difference for the rows it lacks.
bool GridColumnChecksChanged(const Grid& grid, int32_t col, int32_t savedCount,
                             const std::vector<bool>& savedChecks, bool skipFirstRow);

//! Cells of rows 1..Rows-1 in \p col become unchecked (a box is added where none was).
void UncheckGridColumn(Grid& grid, int32_t col);

//! Rows 1..Rows-1 whose cell in \p col is unchecked take \p hide as their hidden flag.
void HideUncheckedGridRows(Grid& grid, int32_t col, bool hide);

//! Changes every check box of the grid: mode -1 checks (and expands the
//! collapsed rows), 0 unchecks, 1 toggles checked/unchecked; other modes
//! change nothing.  The grid is visible afterwards.
void SetAllGridCheckBoxes(int16_t mode, Grid& grid);

//! Changes the check boxes of \p col from row 1 (\p skipFirstRow) or 0:
//! mode -1 checks, 0 unchecks, 1 turns unchecked into checked and checked or
//! greyed into unchecked.  The current cell is left as it was.
void SetGridColumnCheckBoxes(int16_t mode, Grid& grid, int32_t col, bool skipFirstRow);

// ---------------------------------------------------------------- cell contents

//! True when some row 1..Rows-1 has a non-empty text in \p requiredCol (when
//! it is not -1) and, in \p valueCol, a non-empty number above the test bound
//! of the undefined-value markers.
bool HasDefinedGridValue(const Grid& grid, int32_t valueCol, int32_t requiredCol);

//! With \p requireAll: every cell of \p row from \p firstCol to \p lastCol
//! holds text; without: at least one does.  An empty range gives false.
bool IsGridRowFilled(const Grid& grid, int32_t row, int32_t firstCol, int32_t lastCol, bool requireAll);

//! The last row from \p startRow to Rows-1 whose row data equals \p value; -1 when none.
int32_t FindGridRowByData(const Grid& grid, int16_t value, int32_t startRow);

//! Cells of rows 1.. and columns 1.. whose text equals \p oldText exactly get \p newText.
void ReplaceGridText(Grid& grid, std::string_view oldText, std::string_view newText);

//! Cells of rows 1.. and columns 1.. whose whole text does not read as a
//! regional number are emptied.
void ClearNonNumericGridCells(Grid& grid);

// ---------------------------------------------------------------- columns

//! Removes every column whose column data equals \p value, keeping the
//! order of the others.
void RemoveGridColumnsByKey(Grid& grid, int32_t value);

//! Removes the current column (nothing when there is none).
void RemoveCurrentGridColumn(Grid& grid);

// ---------------------------------------------------------------- drop-down pictures

//! Cells with cell data 1 show the drop-down picture at their right-centre,
//! cells with cell data 0 or none lose their picture, others stay; a
//! negative \p col or \p row addresses all columns or rows.  Then
//! FitGridRowHeights for \p row.
void SetGridComboPictures(Grid& grid, int32_t col, int32_t row, const ComboPictureInfo& pic = kComboUpPicture);

//! Every cell (fixed ones included) with cell data other than 0 shows the
//! drop-down picture, the others lose theirs; then all rows are fitted.
void RefreshJctGridComboPictures(Grid& grid, const ComboPictureInfo& pic = kComboUpPicture);
void RefreshPipeGridComboPictures(Grid& grid, const ComboPictureInfo& pic = kComboUpPicture);

//! Raises the addressed rows (all for a negative \p row) that are lower than
//! the picture plus two pixels to that height; taller rows keep theirs.
void FitGridRowHeights(Grid& grid, int32_t row, const ComboPictureInfo& pic = kComboUpPicture);

// ---------------------------------------------------------------- size and hit tests

//! Sets the grid's outer width (and with \p fitHeight its height) to the
//! sum of its shown columns (rows), with the scroll-bar allowances, capped
//! at the maxima (twips).
void FitGridSize(Grid& grid, bool fitHeight, double maxWidth, double maxHeight, bool roomForVerticalBar,
                 bool roomForHorizontalBar);

//! The column under \p x twips from the grid's left edge: 0 over the fixed
//! column or past the last column.
int16_t GetGridColumnAtX(const Grid& grid, float x);
//! The row under \p y twips from the grid's top edge: 0 over the fixed row
//! or below the last row.
int16_t GetGridRowAtY(const Grid& grid, float y);

}  // namespace korvi
