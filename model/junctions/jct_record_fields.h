#pragma once
//! \file
//! \brief Field writer and field reader of the junction record line, shared by
//! the junction's common part and by every junction type's type part.
//!
//! Writing: every field is preceded by a comma (JctFieldWriter with a leading
//! comma, the form of a type part) or separated by one (the common part).
//! Integers are plain decimal, reals the file number text ("." whatever the
//! region, 7 significant digits for single and 15 for double precision),
//! truth values "-1" / "0", texts trimmed; free descriptions go through the
//! record field encoding (commas turned into the field marker).
//!
//! Reading: JctFieldReader walks one line from a caller-owned 1-based
//! position with the shared field reader.  After each read, Status() (and the
//! caller's status variable, when one is bound) holds the reader status:
//! 0 a field was read, -1 the field was empty, 1 past the end of the line,
//! 2 the field did not convert.  An empty numeric field, a numeric field past
//! the end and a field that does not convert leave the target unchanged (the
//! position still moves past a bad field, so one bad value never shifts the
//! later fields); an empty text field makes the text empty and a text field
//! past the end leaves it unchanged.

#include <cstdint>
#include <string>
#include <string_view>

namespace korvi {

class JctFieldWriter {
 public:
  //! \p leadingComma: every field, the first included, is preceded by a
  //! comma (a type part); otherwise fields are only separated.
  explicit JctFieldWriter(bool leadingComma = true) : first_(!leadingComma) {}

  void Raw(std::string_view text);
  void Int(long long value);
  void Single(float value);
  void Double(double value);
  //! "-1" for true, "0" for false.
  void Bool(bool value);
  //! Trimmed text, commas left as they are.
  void Text(std::string_view value);
  //! Text written exactly as held.
  void TextAsHeld(std::string_view value);
  //! Trimmed free text with every comma replaced by the field marker.
  void Encoded(std::string_view value);

  const std::string& Line() const { return line_; }
  std::string Take() { return std::move(line_); }

 private:
  std::string line_;
  bool first_;
};

class JctFieldReader {
 public:
  //! Reads \p line from \p position (1-based, kept by the caller: the reader
  //! moves it).  \p sepType is the delimiter kind of the shared field reader
  //! (0 a comma).  When \p status is given it receives every read's status.
  JctFieldReader(std::string_view line, int32_t& position, int32_t sepType = 0, int16_t* status = nullptr);

  int16_t Text(std::string& value);
  //! Text as held (not trimmed).
  int16_t TextAsHeld(std::string& value);
  //! Trimmed text with the field marker turned back into commas.
  int16_t Encoded(std::string& value);
  int16_t Int(int16_t& value);
  int16_t Long(int32_t& value);
  int16_t Single(float& value);
  int16_t Double(double& value);
  //! A -1/0 field (any non-zero number is true).
  int16_t Bool(bool& value);
  //! A -1/0 field kept as a 16-bit integer.
  int16_t BoolInt(int16_t& value);
  //! Reads and drops one field.
  int16_t Skip();
  //! Exactly \p count characters from the position (fewer at the end of the
  //! line), then the delimiter that follows them when there is one.
  int16_t Chars(int32_t count, std::string& value);

  int16_t Status() const { return status_; }
  int32_t Position() const { return pos_; }
  bool AtEnd() const { return pos_ < 1 || static_cast<size_t>(pos_) > line_.size(); }
  std::string_view Line() const { return line_; }

 private:
  int16_t Raw(std::string& field);
  int16_t Set(int16_t status);

  std::string_view line_;
  int32_t& pos_;
  int32_t sepType_;
  int16_t* statusOut_;
  int16_t status_ = 0;
};

}  // namespace korvi
