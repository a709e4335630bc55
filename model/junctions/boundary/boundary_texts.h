#pragma once
//! \file
//! \brief Texts and small grid helpers shared by the four boundary junction
//! types (tank, assigned flow, assigned pressure, dead end): the optimization
//! level names, the event name tables, value-with-units texts, the Model Data
//! header and cell writers and the junction edit grid helpers.
//!
//! Numbers shown to the user use the general number text of a single value
//! (SingleToText: up to seven significant digits, the regional decimal
//! symbol).  A unit name that is not specified (IsSpecified false) makes a
//! value "not given": empty Model Data cells, "Unspecified" elsewhere.

#include <cstdint>
#include <string>
#include <string_view>

namespace korvi {

class Grid;
class ListControl;
class CRawDataSet;
class CJctType;
class CJctCommon;

namespace boundary {

//! Alignment codes of the grid: 2 left and bottom, 3 centred and top, 5
//! centred and bottom, 8 right and bottom.
inline constexpr int kAlignLeft = 2;
inline constexpr int kAlignHeader = 3;
inline constexpr int kAlignCentre = 5;
inline constexpr int kAlignRight = 8;

//! The header line break of the Model Data tables.
inline constexpr std::string_view kCrLf = "\r\n";

//! 5 "Optimized", 3 "Cost in Objective", 2 "Cost Report Only", any other
//! level "None".
std::string OptimizationLevelText(int16_t level);

//! The general number text of a single value (regional decimal symbol).
std::string NumberText(float value);
//! "value units" (units as stored) or "Unspecified" when the units are not
//! specified.
std::string ValueWithUnitsText(float value, const std::string& units);
//! "Yes" / "No".
inline std::string YesNo(bool value) { return value ? "Yes" : "No"; }
//! True when the data set exists and the values of its first Y column vary.
bool DataSetVaries(const CRawDataSet* data);

// ------------------------------------------------------------ Model Data table

//! Writes one header column: the column index grows by one, the cell of
//! row 0 gets \p header, the column \p alignment and header alignment 3.
void WriteMDHeaderColumn(Grid& grid, int16_t& gridCol, std::string_view header, int alignment);
//! Appends one tab and \p cell to a Model Data row text.
void AppendMDCell(std::string& clipString, std::string_view cell);
//! Two cells: the value and the trimmed unit name, or two empty cells when
//! the units are not specified.
void AppendMDValueWithUnits(std::string& clipString, float value, const std::string& units);
//! Adds one choice item after \p insertLineNum (which moves to it) with the
//! parameter id as its item data.
void AddMDSelectionItem(ListControl& list, int16_t& insertLineNum, const std::string& label, int16_t id);

//! Ticks every item of the choice list (a list box) whose parameter id is
//! in the type's chosen-parameter list, common items included.
void MarkChosenMDItems(ListControl& list, const CJctType& type);

// ------------------------------------------------------------ junction edit grid

//! The pre-pass of a boundary junction's rows: "Inlet Elevation" becomes
//! "Elevation" and the "Outlet Elevation" row goes.
void RenameElevationRows(Grid& grid);
//! A parameter row of a boundary type (action 0, no action text).
void AddGridRow(Grid& grid, std::string_view name, std::string_view value, int16_t id);
//! A group row.
void AddGridGroup(Grid& grid, std::string_view heading);
//! Adds the line "Junction J<n> - <row name> was not copied: <reason>." to
//! the owner's error list (nothing without an owner).
void ReportUncopiedRow(CJctCommon* owner, const std::string& rowName, const std::string& reason);
//! True when the row's apply box (column 1) is ticked.
bool GridRowTicked(const Grid& grid, int32_t row);

}  // namespace boundary
}  // namespace korvi
