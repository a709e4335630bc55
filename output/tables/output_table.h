#pragma once
//! \file
//! The table helper every table of the Output window is built with.
//!
//! A table is put together in memory first: a TableText holds one text per
//! data row, the cells of columns 1..n each followed by a tab.  Its columns
//! are filled one at a time, each from one getter call that gives the values
//! of all rows; a numeric column is formatted by FormatOutputNumber over the
//! largest and smallest non-zero magnitude of its defined values, and a
//! value at or below the undefined bound shows its marker text ("N/A", "No
//! Solution", ...), never a number.  The rows then enter the grid whole, the
//! label first, while the grid holds its change notices back.
//!
//! The layout routines give the parameter headers their form ("Wrap
//! Headers= "), the widths measured after all rows are in, the label column,
//! and the outline of multi-scenario and over-time tables with the scenario
//! colours.  A table step that fails leaves no half-built table: its grid is
//! emptied and hidden, its tab removed, and the failure is handed back.
//!
//! Everything here works on the neutral Grid and TabControl and runs without
//! a display.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/containers/one_based.h"
#include "common/support/output_prefs.h"
#include "output/catalogue/output_catalogue.h"
#include "platform/grid.h"
#include "platform/types.h"

namespace korvi {

class CLanguage;
class CMSOutput;
class OutputForm;
class TabControl;
struct TransientControlRecord;
struct UnitState;

//! Sizes of the Output window's tables, in twips.
namespace tablesize {
inline constexpr GridTwips DataRow = 225;
inline constexpr GridTwips HeaderPlain = 425;
inline constexpr GridTwips HeaderWrapped = 625;
//! Extra width of a label column that shows the outline tree.
inline constexpr GridTwips OutlineBar = 300;
//! The same for the composition tables.
inline constexpr GridTwips NarrowOutlineBar = 150;
}  // namespace tablesize

//! The output-language text of \p text in language group \p group; the
//! English text without a language.
std::string TableLangText(const CLanguage* language, int32_t group, std::string_view text);

// ------------------------------------------------------------------ numbers

//! How the cells of one numeric column are written.
struct ColumnNumberStyle {
  //! "Digits= " and the other number display settings.
  OutputPrefsRecord Format;
  //! Marker texts in the output language (English when null).
  const CLanguage* Language = nullptr;
  //! Scientific with Digits - 1 decimals ("0.000E+00" for 4 digits)
  //! instead of the column format.
  bool Scientific = false;
};

//! The shared format of one numeric column.  Its magnitudes are taken over
//! the defined values only (markers are left out).
class ColumnNumberFormat {
 public:
  //! The column of values[1..count].
  ColumnNumberFormat(const OneBased<double>& values, int32_t count, const ColumnNumberStyle& style);
  //! The column of values[0..size-1].
  ColumnNumberFormat(const std::vector<double>& values, const ColumnNumberStyle& style);
  //! A lone number formatted by its own magnitude (both range values).
  static std::string LoneValue(double value, const ColumnNumberStyle& style);

  //! The cell text of \p value: the marker text at or below the undefined
  //! bound (-0.15e30), else the number in the column's format.
  std::string Text(double value) const;
  double Largest() const { return largest_; }
  double Smallest() const { return smallest_; }

 private:
  ColumnNumberStyle style_;
  std::string scientific_;
  double largest_ = 0.0;
  double smallest_ = 0.0;
};

//! True when \p value is an undefined-value marker (at or below -0.15e30).
bool IsUndefinedCell(double value);

// ------------------------------------------------------------------ row texts

//! The data rows of one table in memory: per row 1..Rows() the texts of
//! its cells from column 1 on, each followed by a tab.
class TableText {
 public:
  explicit TableText(int32_t rows = 0);
  int32_t Rows() const { return static_cast<int32_t>(rows_.size()); }
  //! Columns appended so far.
  int32_t Columns() const { return columns_; }

  //! Appends one cell to row \p row (1..Rows()); a row outside is ignored.
  //! Call EndColumn after the cells of a column.
  void AppendCell(int32_t row, std::string_view text);
  void EndColumn() { ++columns_; }
  //! Appends a whole column: texts[r] to row r for r = 1..Rows() (a missing
  //! element gives an empty cell).
  void AppendTextColumn(const OneBased<std::string>& texts);
  void AppendTextColumn(const std::vector<std::string>& cellsFromRow1);
  //! Appends a numeric column of values[1..Rows()], formatted together.
  void AppendNumberColumn(const OneBased<double>& values, const ColumnNumberStyle& style);

  //! The text of row \p row (cells and their tabs); empty outside.
  const std::string& RowText(int32_t row) const;

 private:
  std::vector<std::string> rows_;
  int32_t columns_ = 0;
};

//! Where the parameter columns of one table read their values: one call per
//! column fills every row.
struct ParameterColumnSource {
  //! Fills values[1..rows] of numeric parameter \p paramId in the unit of
  //! \p param (its Units).
  std::function<void(OneBased<double>& values, int16_t paramId, const COutputParam& param)> Numbers;
  //! Fills texts[1..rows] of text-only parameter \p paramId.
  std::function<void(OneBased<std::string>& texts, int16_t paramId)> Texts;
  //! Parameters shown in scientific notation (see ColumnNumberStyle).
  std::function<bool(int16_t paramId)> Scientific;
};

//! Appends the columns of \p columns (ids of \p params) to \p text: a
//! text-only parameter through source.Texts, any other through
//! source.Numbers and ColumnNumberFormat.  An id the catalogue does not hold
//! gives an empty column.
void AppendParameterColumns(TableText& text, const OutputParamArray& params, const std::vector<int16_t>& columns,
                            const ParameterColumnSource& source, const ColumnNumberStyle& style);

//! The column list of a table: the ids of \p order that \p params holds, in
//! order, less those \p excluded names.  Each listed parameter's GridColumn
//! is set to its column (1..n), each excluded one's to 0.
std::vector<int16_t> TableColumnList(OutputParamArray& params, const std::vector<int16_t>& order,
                                     const std::function<bool(int16_t paramId)>& excluded = {});

// ------------------------------------------------------------------ grid filling

//! Holds the grid's change notices back while it lives (repainting off);
//! puts the earlier state back, which sends one notice for all.
class HeldGridNotices {
 public:
  explicit HeldGridNotices(Grid& grid);
  ~HeldGridNotices();
  HeldGridNotices(const HeldGridNotices&) = delete;
  HeldGridNotices& operator=(const HeldGridNotices&) = delete;

 private:
  Grid& grid_;
  bool was_;
};

//! What one appended row receives besides its texts.
struct TableRowOptions {
  //! Label of row r (column 0); empty: no label.
  std::function<std::string(int32_t row)> Label;
  //! Row data of row r; empty: none set.
  std::function<int32_t(int32_t row)> RowData;
  //! Height of every appended row.
  GridTwips Height = tablesize::DataRow;
  //! The text rows to append, in this order; empty: all rows 1..Rows().
  std::vector<int32_t> Only;
  //! Back colour of the data cells (columns 1..last) of row r; false
  //! leaves them as they are.
  std::function<bool(int32_t row, Color& color)> DataBackColor;
};

//! Appends rows 1..text.Rows() (or options.Only) to the end of \p grid,
//! each whole in one operation (label, tab, row text), with the grid's
//! notices held back.  Returns the grid row of the first appended row
//! (rows follow in order).
int32_t AppendTableRows(Grid& grid, const TableText& text, const TableRowOptions& options);

// ------------------------------------------------------------------ headers and layout

//! The corner cell of a table: \p name for a negative \p timeStep; else
//! the text "Time" (group 2) and ":", the time text of the step and
//! \p name, on three lines.
std::string TableCornerText(const OutputForm& form, const CLanguage* language, int32_t timeStep,
                            std::string_view name);

//! Headers and widths of columns 1..n, column c showing parameter
//! columns[c - 1] of \p params: with \p wrapHeaders the header takes three
//! lines (HeaderText3Lines) when its title is wider than the cells, else
//! the title, an empty line and the units (HeaderText2LineFeeds); without,
//! HeaderText on its lines.  Widths are measured over header and cells.
void SetParameterColumnHeaders(Grid& grid, const OutputForm& form, const OutputParamArray& params,
                               const std::vector<int16_t>& columns, bool wrapHeaders);
//! As SetParameterColumnHeaders with wrapped headers, but the header form
//! is chosen by measuring the whole HeaderText (title and units).
void SetParameterColumnHeadersByFullText(Grid& grid, const OutputForm& form, const OutputParamArray& params,
                                         const std::vector<int16_t>& columns, bool wrapHeaders);
//! Alignments of columns 1..n (headers centred at the top, text columns
//! left and numbers right at the bottom) and, as column data, the position
//! of each column's unit in its family (-1 for a column without units).
void SetParameterColumnFormats(Grid& grid, const OutputParamArray& params, const std::vector<int16_t>& columns,
                               const UnitState* unitPrefs);
//! Copies the headers (row 0) and widths of columns 1..n from \p from.
void CopyColumnHeaders(Grid& to, const Grid& from, int32_t lastCol);

//! The label column (column 0) of a table.
struct LabelColumnLayout {
  //! The corner text.
  std::string Header;
  //! Multi-scenario or over-time outline: labels left-aligned and the
  //! column widened by OutlineWidth; else labels centred.
  bool Outline = false;
  GridTwips OutlineWidth = tablesize::OutlineBar;
  //! Header row 625 twips high, else 425.
  bool WrapHeaders = false;
  //! Alignment of the labels; negative: by Outline.
  int LabelAlignment = -1;
};

//! Lays out column 0: column data 0, the corner text centred both ways,
//! the header row's height, the labels' alignment and the width measured
//! over the corner and the labels (plus the outline room).
void LayoutLabelColumn(Grid& grid, const OutputForm& form, const LabelColumnLayout& layout);

// ------------------------------------------------------------------ outline

//! Draws a black line \p pixels wide along the top edge of the cells of row
//! \p row in columns 0..lastCol, the other edges unchanged.
void DrawRowTopLine(Grid& grid, int32_t row, int32_t lastCol, int pixels = 1);

//! Back colour of the cells (row, 1..lastCol) of each data row: the colour
//! of the row's output scenario (colors at map.MSOutScenIndex(row)); a row
//! whose scenario has no colour keeps its colour.
void ApplyScenarioColors(Grid& grid, const CMSOutput& map, const OneBased<Color>& colors, int32_t lastCol,
                         int32_t firstRow = 1);

//! Groups consecutive data rows of one object (equal row data) into an
//! outline: an object's first row (row data differing from the row above,
//! the first compared with 0) is a level-0 node with a 1-pixel black line
//! along its top; the others are level-1 rows.
void ApplyObjectOutline(Grid& grid, int32_t lastCol);

//! Multi-scenario tables: ApplyScenarioColors, then ApplyObjectOutline.
void ApplyScenarioGroups(Grid& grid, const CMSOutput& map, const OneBased<Color>& colors, int32_t lastCol);

//! The stored steps of an extended-time run as table rows: steps 0, F, 2F
//! ... up to TotalSteps (F the save interval, below 1 counted as 1); each
//! object a block of PerObject rows.
struct StoredStepRows {
  int64_t Interval = 1;
  int64_t LastStep = 0;
  int64_t PerObject = 1;
  //! 0-based row of step \p step of the object at 0-based position \p object.
  int64_t RowOf(int64_t object, int64_t step) const { return object * PerObject + step / Interval; }
};
StoredStepRows OverTimeRows(const TransientControlRecord& control);

//! Over-time tables: the first row of each block of \p perObject rows is a
//! level-0 node, the others level-1 rows; every block but the first gets a
//! 1-pixel black line along its top (columns 0..lastCol).  Blocks start at
//! grid row 1.
void ApplyOverTimeOutline(Grid& grid, int64_t perObject, int64_t objects, int32_t lastCol);

// ------------------------------------------------------------------ failures

//! What one build reports: the failures of the table steps that were
//! undone ("<table key>: <what failed>").
struct TableBuildReport {
  std::vector<std::string> Failures;
};

//! Empties a grid to its fixed rows and columns and hides it.
void EmptyAndHideGrid(Grid& grid);
//! Removes the tab of \p key (if any), empties and hides \p grid.
void DropTable(TabControl& strip, std::string_view key, Grid& grid);

//! Runs one table step.  When it throws, the failure is recorded in
//! \p report as "<what>: <message>" and \p undo runs (an undo that throws
//! is recorded too); the build goes on.
void RunTableStep(TableBuildReport& report, std::string_view what, const std::function<void()>& step,
                  const std::function<void()>& undo);
//! RunTableStep whose undo is DropTable(strip, key, grid).
void RunTableStep(TableBuildReport& report, TabControl& strip, std::string_view key, Grid& grid,
                  const std::function<void()>& step);

//! Appends a tab (caption, key, tag) and has \p fill fill its grid; the tab
//! is removed and the grid hidden again when the grid then holds no data
//! cell (not both more than one row and more than one column).  A failing
//! fill drops the table.
void TabbedTable(TableBuildReport& report, TabControl& strip, Grid& grid, std::string_view key,
                 const std::string& caption, std::string_view tag, const std::function<void(Grid&)>& fill);

}  // namespace korvi
