#pragma once
//! \file workbook.h
//! \brief Read-only access to the worksheets of a spreadsheet workbook
//! (.xlsx, the Office Open XML format), and a small writer of plain
//! workbooks.
//!
//! The reader opens the zip package, finds a worksheet by its name through
//! the workbook part and its relationships, and reads the sheet's cells with
//! their stored values: numbers (stored with "." whatever the region the
//! file was written in, so they are read region-independently), shared and
//! inline strings, formula results, booleans and error values.  Texts come
//! back as Windows-1252 bytes, the program's text encoding; characters that
//! code page has no place for become "?".  Nothing is ever written to a
//! workbook that is read.
//!
//! Failures name what is wrong: a missing file, a file that is no workbook,
//! a damaged part (WorkbookError); a missing sheet is an ordinary answer
//! (HasSheet false, ReadSheet nullopt).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace korvi {

//! A workbook that cannot be opened or read; the message names the file and
//! the reason.
class WorkbookError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

//! The stored value of one cell.
struct WorkbookCell {
  enum class Kind { Empty, Number, Text, Boolean, Error };
  Kind kind = Kind::Empty;
  //! Number: the value; Boolean: 1 for TRUE, 0 for FALSE.
  double number = 0.0;
  //! Text: the text; Error: the error's text ("#N/A", "#VALUE!", ...).
  std::string text;

  bool operator==(const WorkbookCell&) const = default;

  static WorkbookCell Number(double v) { return {Kind::Number, v, {}}; }
  static WorkbookCell Text(std::string t) { return {Kind::Text, 0.0, std::move(t)}; }
  static WorkbookCell Boolean(bool b) { return {Kind::Boolean, b ? 1.0 : 0.0, {}}; }
};

//! The cells of one worksheet, by 1-based row and column.
class Worksheet {
 public:
  Worksheet() = default;
  explicit Worksheet(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  //! The cell at \p row, \p col (1-based; column 1 is "A"); an empty cell
  //! where the sheet stores none.
  const WorkbookCell& Cell(int32_t row, int32_t col) const;
  void SetCell(int32_t row, int32_t col, WorkbookCell cell);
  //! The largest row number that holds a cell; 0 for an empty sheet.
  int32_t LastRow() const;
  const std::map<std::pair<int32_t, int32_t>, WorkbookCell>& Cells() const { return cells_; }

 private:
  std::string name_;
  std::map<std::pair<int32_t, int32_t>, WorkbookCell> cells_;
};

//! A workbook file opened for reading.
class Workbook {
 public:
  //! Opens \p path read-only and reads its list of sheets.  Throws
  //! WorkbookError when the file does not exist, cannot be read, is not a
  //! zip package or has no workbook part.
  static Workbook Open(const std::string& path);

  Workbook(Workbook&&) noexcept;
  Workbook& operator=(Workbook&&) noexcept;
  ~Workbook();

  const std::string& Path() const { return path_; }
  //! The sheet names in the workbook's order.
  std::vector<std::string> SheetNames() const;
  //! Whether a sheet of that name exists; names compare as the spreadsheet
  //! program compares them, without regard to letter case.
  bool HasSheet(const std::string& name) const;
  //! The cells of the sheet named \p name, nullopt when there is none.
  //! Throws WorkbookError when the sheet's part is missing or damaged.
  std::optional<Worksheet> ReadSheet(const std::string& name) const;

 private:
  struct Impl;
  explicit Workbook(std::unique_ptr<Impl> impl, std::string path);
  std::unique_ptr<Impl> impl_;
  std::string path_;
};

//! Writes \p sheets as a plain workbook at \p path (numbers, texts as
//! inline strings, booleans; no styles).  Texts are Windows-1252 bytes.
//! Throws WorkbookError when the file cannot be written.
void WriteWorkbook(const std::string& path, const std::vector<Worksheet>& sheets);

//! The column letters of a 1-based column number (1 "A", 27 "AA"); "" for
//! numbers below 1.
std::string WorkbookColumnName(int32_t col);
//! Parses a cell reference such as "B12" into 1-based row and column;
//! false when it is no reference.
bool ParseWorkbookCellRef(const std::string& ref, int32_t& row, int32_t& col);

}  // namespace korvi
