#pragma once
//! \brief A read position in one comma-separated record line of the pipe
//! library, taking fields left to right with the program's field tokenizer
//! (statuses: 0 a field, -1 an empty field, 1 past the end of the line).
//!
//! Number fields are converted as file text ("." as the decimal point
//! whatever the region); an empty or non-numeric field reads as 0.

#include <cstdint>
#include <string>
#include <string_view>

namespace korvi {

class RecordCursor {
 public:
  //! Starts at field 1 of \p line (the cursor keeps its own copy).
  explicit RecordCursor(std::string_view line);

  //! The next field, trimmed of blanks.
  std::string Text();
  //! The next field as a 16-bit integer.
  int16_t Integer();
  //! The next field as a single-precision number.
  float Single();
  //! Reads and drops fields until the position stands at field \p field
  //! (1-based), counted from the start of the line.
  void MoveToField(int field);

  //! Status of the last read (FieldStatus): 0, -1 empty, 1 past the end, 2 error.
  int Status() const { return status_; }
  //! True when the last read found a field (possibly empty).
  bool LastReadOk() const { return status_ <= 0; }
  //! 1-based character position of the next field.
  int32_t Position() const { return position_; }
  //! True when the position lies at or beyond the end of the line.
  bool AtEnd() const { return position_ > static_cast<int32_t>(line_.size()); }
  const std::string& Line() const { return line_; }

  //! Moves the position to character \p position (1-based); for readers of
  //! embedded records that take over the line at the current position.
  void SetPosition(int32_t position) { position_ = position; }

 private:
  std::string Raw(bool trim);

  std::string line_;
  int32_t position_ = 1;
  int status_ = 0;
};

//! Field \p n (1-based) of a record line, trimmed; empty when absent.
std::string RecordField(std::string_view line, int n);

}  // namespace korvi
