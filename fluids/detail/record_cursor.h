#pragma once
//! \brief A running position in a comma record, read field by field with the
//! common field reader: text fields are trimmed (an empty field gives empty
//! text), numeric fields that are empty or past the end keep their target.
//! Used by the fluid record readers only.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/files/field_reader.h"
#include "common/text/not_specified.h"

namespace korvi::fluids_detail {

class RecordCursor {
 public:
  explicit RecordCursor(std::string_view line, int32_t position = 1) : line_(line), pos_(position) {}

  void Text(std::string& target) {
    int16_t status = 0;
    GetNextField(line_, pos_, SepType::Comma, target, status, true);
  }
  void Int(int16_t& target) {
    int16_t status = 0;
    GetNextIntegerField(line_, pos_, SepType::Comma, target, status);
  }
  void Single(float& target) {
    int16_t status = 0;
    GetNextSingleField(line_, pos_, SepType::Comma, target, status);
  }
  //! Reads one field and drops it.
  void Skip() {
    std::string dummy;
    Text(dummy);
  }
  //! True when a next field exists, empty or not (false past the end of the
  //! line).
  bool NextExists() const {
    int32_t p = pos_;
    std::string field;
    int16_t status = 0;
    GetNextField(line_, p, SepType::Comma, field, status, true);
    return status == FieldStatus::Read || status == FieldStatus::Empty;
  }
  //! True when the next field exists and is not empty (blanks count as empty).
  bool NextPresent() const {
    int32_t p = pos_;
    std::string field;
    int16_t status = 0;
    GetNextField(line_, p, SepType::Comma, field, status, true);
    return status == FieldStatus::Read && !field.empty();
  }

  int32_t& Position() { return pos_; }
  std::string_view Line() const { return line_; }

 private:
  std::string_view line_;
  int32_t pos_;
};

}  // namespace korvi::fluids_detail
