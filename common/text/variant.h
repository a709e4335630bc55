#pragma once
//! \class korvi::Variant
//! \brief A tagged value that holds nothing (empty), a number (16- or 32-bit
//! integer, single or double precision) or a text.
//!
//! Numbers compare by value, texts by character codes; an empty value reads
//! as 0 or as the empty text; a numeric text (under the regional number
//! symbols) compares and converts by its number.  Arrays of values are
//! std::vector<Variant>.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace korvi {

class Variant {
 public:
  Variant() = default;
  Variant(int16_t v) : value_(v) {}
  Variant(int32_t v) : value_(v) {}
  Variant(float v) : value_(v) {}
  Variant(double v) : value_(v) {}
  Variant(std::string v) : value_(std::move(v)) {}
  Variant(std::string_view v) : value_(std::string(v)) {}
  Variant(const char* v) : value_(std::string(v)) {}

  bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsNumber() const { return !IsEmpty() && !IsText(); }
  bool IsText() const { return std::holds_alternative<std::string>(value_); }

  //! The number held: empty gives 0, a numeric text its regional number.
  //! A text that is not numeric throws std::invalid_argument (a type
  //! mismatch).
  double ToDouble() const;

  //! The text form: empty gives "", texts come back unchanged, numbers as
  //! their shortest text with the regional decimal symbol (singles with up
  //! to 7 significant digits, doubles with up to 15).
  std::string ToText() const;

  //! True when the value is a number, empty, or a numeric text.
  bool IsNumeric() const;

  const std::variant<std::monostate, int16_t, int32_t, float, double, std::string>& Raw() const { return value_; }

 private:
  std::variant<std::monostate, int16_t, int32_t, float, double, std::string> value_;
};

//! Compares two values: numbers (and numeric texts, and empty against a
//! number) by value; two texts by character codes; empty against a text as
//! the empty text.  A number against a non-numeric text throws
//! std::invalid_argument.  Returns -1, 0 or 1.
int CompareVariants(const Variant& a, const Variant& b);

//! The value itself when its text form is not empty, else the 16-bit 0.
Variant ZeroIfEmpty(const Variant& value);

//! The value's text form (see Variant::ToText).
std::string VariantToText(const Variant& value);

}  // namespace korvi
