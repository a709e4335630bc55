#pragma once
//! \file
//! \brief Presentation helpers shared by the junction type classes: number
//! and unit texts of edit grid values and pop-up lines, the optimization
//! level names, the common elevation rows, Model Data header columns, cells
//! and selection items, and the loss-curve labels.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/containers/one_based.h"

namespace korvi {

class CJctType;
class JctBaseArea;
class Grid;
class ListControl;

//! A number in its general text form (at most 7 significant digits, the
//! regional decimal symbol).
std::string JctNumText(float value);
//! The number, one space and the units.
std::string JctNumUnits(float value, std::string_view units);
//! Numbers joined by "," (by ":" under a regional decimal ",").
std::string JctJoinNumbers(const std::vector<float>& values);
//! 5 "Optimized", 3 "Cost in Objective", 2 "Cost Report Only", else "None".
std::string JctOptimizationLevelName(int16_t level);
//! Appends "Optimization Level= ..." and, for levels 5, 3 and 2, the line
//! "Cost Database= " + \p costDBDesc.
void AddJctOptimizationLines(OneBased<std::string>& lines, int16_t level, const std::string& costDBDesc);
//! The junction's common rows show one elevation: "Inlet Elevation" rows
//! become "Elevation", "Outlet Elevation" rows are removed.
void AdjustJctElevationRows(Grid& grid);
//! The edit grid's base area row (its label from the base-area kind) and
//! CdA row, with the type's row ids.
void AddJctAreaGridRows(Grid& grid, const JctBaseArea& area, int16_t baseAreaRow, int16_t cdaRow);
//! The pop-up's base area and CdA lines (unset ones only when \p full);
//! \p trimCdAUnits trims the spaces of the CdA units.
void AddJctAreaPopUpLines(OneBased<std::string>& lines, const JctBaseArea& area, bool full, bool trimCdAUnits);
//! The parameter row of a type's list kind (3): resets the current action of
//! kind 3 to "Replace With" and adds the row with that action.
void AddJctListGridRow(const CJctType& type, Grid& grid, std::string_view name, std::string_view value,
                       int16_t code);
//! The current action number of kind-3 rows (GetJctEditActionFromText).
int16_t JctListGridAction(const CJctType& type);
//! True when the grid row's tick box (column 1) is ticked.
bool JctGridRowTicked(const Grid& grid, int32_t row);

//! Model Data column alignments.
enum class MDAlign { Left, Centre, Right };
//! Two header lines as one text.
std::string MDTwoLines(std::string_view first, std::string_view second);
//! Writes one header column: the column index moves on by one, the grid's
//! current column becomes it, the text goes into the current cell and the
//! column takes the alignment.
void MDHeaderColumn(Grid& grid, int16_t& column, std::string_view text, MDAlign align);
//! Appends a tab and the cell text to a Model Data row.
void MDCell(std::string& row, std::string_view text);
//! The two Model Data cells of the base area (value and units, or the
//! pipe-based text and an empty cell) and of the CdA (empty when unset).
void MDBaseAreaCells(std::string& row, const JctBaseArea& area);
void MDCdACells(std::string& row, const JctBaseArea& area);
//! Inserts a selection item after \p position (which moves on by one).
void MDSelectionItem(ListControl& list, int16_t& position, std::string_view text, int16_t id);
//! Marks every item whose id is in the column list \p chosen as selected.
void MDMarkSelection(ListControl& list, const std::vector<int16_t>& chosen);

}  // namespace korvi
