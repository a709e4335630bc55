// Field writer and reader of the junction record line.

#include "model/junctions/jct_record_fields.h"

#include <algorithm>

#include "common/files/field_reader.h"
#include "common/text/field_encoding.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"

namespace korvi {

// ------------------------------------------------------------------ writer

void JctFieldWriter::Raw(std::string_view text) {
  if (!first_) line_ += ',';
  first_ = false;
  line_ += text;
}

void JctFieldWriter::Int(long long value) { Raw(IntegerToText(value)); }
void JctFieldWriter::Single(float value) { Raw(SingleToFileText(value)); }
void JctFieldWriter::Double(double value) { Raw(DoubleToFileText(value)); }
void JctFieldWriter::Bool(bool value) { Raw(value ? "-1" : "0"); }
void JctFieldWriter::Text(std::string_view value) { Raw(TrimSpaces(value)); }
void JctFieldWriter::TextAsHeld(std::string_view value) { Raw(value); }
void JctFieldWriter::Encoded(std::string_view value) { Raw(EncodeFieldCommas(TrimSpaces(value))); }

// ------------------------------------------------------------------ reader

JctFieldReader::JctFieldReader(std::string_view line, int32_t& position, int32_t sepType, int16_t* status)
    : line_(line), pos_(position), sepType_(sepType), statusOut_(status) {
  if (pos_ < 1) pos_ = 1;
}

int16_t JctFieldReader::Set(int16_t status) {
  status_ = status;
  if (statusOut_ != nullptr) *statusOut_ = status;
  return status;
}

int16_t JctFieldReader::Raw(std::string& field) {
  int16_t status = 0;
  GetNextField(line_, pos_, sepType_, field, status, false);
  return status;
}

int16_t JctFieldReader::Text(std::string& value) {
  std::string f;
  const int16_t st = Raw(f);
  if (st == FieldStatus::Read || st == FieldStatus::Empty) value = TrimSpaces(f);
  return Set(st);
}

int16_t JctFieldReader::TextAsHeld(std::string& value) {
  std::string f;
  const int16_t st = Raw(f);
  if (st == FieldStatus::Read || st == FieldStatus::Empty) value = f;
  return Set(st);
}

int16_t JctFieldReader::Encoded(std::string& value) {
  std::string f;
  const int16_t st = Raw(f);
  if (st == FieldStatus::Read || st == FieldStatus::Empty) value = DecodeFieldCommas(TrimSpaces(f));
  return Set(st);
}

namespace {

template <typename T, typename Fn>
int16_t Convert(const std::string& field, T& value, Fn fn) {
  int32_t p = 1;
  int16_t status = 0;
  T v = value;
  fn(field, p, v, status);
  if (status == FieldStatus::Read) value = v;
  return status;
}

}  // namespace

int16_t JctFieldReader::Int(int16_t& value) {
  std::string f;
  int16_t st = Raw(f);
  if (st == FieldStatus::Read) {
    st = Convert(f, value, [](std::string_view t, int32_t& p, int16_t& x, int16_t& s) {
      GetNextIntegerField(t, p, SepType::Comma, x, s);
    });
  }
  return Set(st);
}

int16_t JctFieldReader::Long(int32_t& value) {
  std::string f;
  int16_t st = Raw(f);
  if (st == FieldStatus::Read) {
    st = Convert(f, value, [](std::string_view t, int32_t& p, int32_t& x, int16_t& s) {
      GetNextLongField(t, p, SepType::Comma, x, s);
    });
  }
  return Set(st);
}

int16_t JctFieldReader::Single(float& value) {
  std::string f;
  int16_t st = Raw(f);
  if (st == FieldStatus::Read) {
    st = Convert(f, value, [](std::string_view t, int32_t& p, float& x, int16_t& s) {
      GetNextSingleField(t, p, SepType::Comma, x, s);
    });
  }
  return Set(st);
}

int16_t JctFieldReader::Double(double& value) {
  std::string f;
  int16_t st = Raw(f);
  if (st == FieldStatus::Read) {
    st = Convert(f, value, [](std::string_view t, int32_t& p, double& x, int16_t& s) {
      GetNextDoubleField(t, p, SepType::Comma, x, s);
    });
  }
  return Set(st);
}

int16_t JctFieldReader::Bool(bool& value) {
  int16_t v = value ? -1 : 0;
  const int16_t st = Int(v);
  if (st == FieldStatus::Read) value = v != 0;
  return st;
}

int16_t JctFieldReader::BoolInt(int16_t& value) {
  bool b = value != 0;
  const int16_t st = Bool(b);
  if (st == FieldStatus::Read) value = b ? -1 : 0;
  return st;
}

int16_t JctFieldReader::Skip() {
  std::string f;
  return Set(Raw(f));
}

int16_t JctFieldReader::Chars(int32_t count, std::string& value) {
  if (pos_ < 1 || static_cast<size_t>(pos_) > line_.size()) {
    if (count <= 0) {
      value.clear();
      return Set(FieldStatus::Empty);
    }
    return Set(FieldStatus::OutOfText);
  }
  if (count < 0) count = 0;
  const size_t start = static_cast<size_t>(pos_ - 1);
  const size_t n = std::min(static_cast<size_t>(count), line_.size() - start);
  value = std::string(line_.substr(start, n));
  pos_ += static_cast<int32_t>(n);
  // The delimiter that closes the field.
  if (static_cast<size_t>(pos_) <= line_.size() && line_[static_cast<size_t>(pos_ - 1)] == ',') ++pos_;
  return Set(n > 0 ? FieldStatus::Read : FieldStatus::Empty);
}

}  // namespace korvi
