#pragma once
//! \file outline_grid.h
//! \brief Operations on grids that show a tree as an outline (filtering the
//! rows of a fittings or scenario tree, expanding and collapsing branches)
//! and on grids whose rows fall into blocks (marking the cells of the Model
//! Data tables whose text differs from the row above).

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/grid.h"

namespace korvi {

//! What the fittings filter needs of the fittings and losses library: the
//! one-letter text of a source number ("N" for a number outside its list).
class FittingSourceLetters {
 public:
  virtual ~FittingSourceLetters() = default;
  virtual std::string GetSourceLetterFromNumber(int32_t sourceNumber) const = 0;
};

//! Filter modes.
namespace outlinefilter {
inline constexpr int16_t Checked = 1;      //!< cell in the column checked
inline constexpr int16_t InUse = 2;        //!< row data begins with the filter, cell number > 0
inline constexpr int16_t SourceLetter = 3; //!< cell data letter occurs in the filter text
}  // namespace outlinefilter

//! Row test results (3: undecided, the preset the group pass uses).
namespace outlinetest {
inline constexpr int16_t Miss = 0;
inline constexpr int16_t Match = 1;
inline constexpr int16_t Special = 2;
inline constexpr int16_t Undecided = 3;
}  // namespace outlinetest

//! Hides the rows that do not meet the filter and collapses the branches in
//! which nothing met it, starting the group pass at row 1.  Never shows a
//! row again.  \p letters serves mode 3 (its special rows); may be null.
void FilterOutlineGridRows(Grid& grid, int16_t mode, int16_t col, std::string_view filterText,
                           int32_t filterLength, const FittingSourceLetters* letters = nullptr);

//! The group pass over the rows of one outline level from \p startRow to the
//! end of that level's group, recursing into deeper branches; advances
//! \p startRow past the group and sets \p found when anything in it matched.
void FilterOutlineGridGroup(Grid& grid, int16_t mode, int16_t col, int32_t& startRow, std::string_view filterText,
                            int32_t filterLength, bool& found, const FittingSourceLetters* letters = nullptr);

//! The row test: \p result becomes 1 match, 0 miss or 2 special row; it is
//! left as it was for unknown modes and for mode-2 rows whose row data does
//! not begin with the filter text.
void TestOutlineGridRow(const Grid& grid, int16_t mode, int16_t col, int32_t row, std::string_view filterText,
                        int32_t filterLength, int16_t& result, const FittingSourceLetters* letters = nullptr);

//! Every later row deeper than \p row (to the end of the grid) gets
//! \p state; then \p row becomes the only selected row.
void ExpandGridOutlineBranch(int16_t state, Grid& grid, int16_t row);

//! Rows 1..Rows-1 become collapsed.
void CollapseAllGridRows(Grid& grid);
//! Rows 1..Rows-1 become expanded and lose their selected flag.
void ExpandAllGridRows(Grid& grid);

//! The "Highlight Changes In Data" preference of the Model Data window.
struct ModelDataHighlight {
  int16_t type = 1;          //!< 0 none, 1 colour, 2 border, 3 colour and border
  Color color = 0x80FF00;
};

//! Marks the cells whose text differs from the cell above within a block of
//! rows (a row with row data > 0 closes its block): all rows for \p row 0,
//! else row \p row alone (unchanged cells then take \p normalColor).
//! Leaves the grid without a current cell.
void FormatGridGroupRows(Grid& grid, int32_t row, Color normalColor, const ModelDataHighlight& highlight);

}  // namespace korvi
