#include "common/files/record_cursor.h"

#include "common/files/field_reader.h"
#include "common/text/not_specified.h"

namespace korvi {

RecordCursor::RecordCursor(std::string_view line) : line_(line) {}

std::string RecordCursor::Raw(bool trim) {
  std::string field;
  int16_t status = 0;
  GetNextField(line_, position_, SepType::Comma, field, status, trim);
  status_ = status;
  return status == FieldStatus::Read || status == FieldStatus::Empty ? field : std::string();
}

std::string RecordCursor::Text() { return Raw(true); }

int16_t RecordCursor::Integer() {
  int16_t value = 0;
  int16_t status = 0;
  GetNextIntegerField(line_, position_, SepType::Comma, value, status);
  status_ = status;
  return value;
}

float RecordCursor::Single() {
  float value = 0.0f;
  int16_t status = 0;
  GetNextSingleField(line_, position_, SepType::Comma, value, status);
  status_ = status;
  return value;
}

void RecordCursor::MoveToField(int field) {
  int16_t status = 0;
  position_ = 1;
  SkipFields(line_, SepType::Comma, field, status, position_);
  status_ = status;
}

std::string RecordField(std::string_view line, int n) {
  RecordCursor cursor(line);
  cursor.MoveToField(n);
  std::string f = cursor.Text();
  return cursor.Status() == 1 ? std::string() : f;
}

}  // namespace korvi
