#include "common/containers/dyn_array.h"

#include <stdexcept>

#include "common/text/field_encoding.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"

namespace korvi {

namespace {
// Equality by the variant rules; a number and a non-numeric text are unequal.
bool VariantsEqual(const Variant& a, const Variant& b) {
  try {
    return CompareVariants(a, b) == 0;
  } catch (const std::invalid_argument&) {
    return false;
  }
}
}  // namespace

std::string CDynArray::BuildDataString(int16_t elementKind, bool includeCount) const {
  std::string out;
  for (std::size_t i = 0; i < values_.size(); ++i) {
    if (i > 0) out += ',';
    switch (elementKind) {
      case kEncodedText:
        out += EncodeFieldCommas(TrimSpaces(values_[i].ToText()));
        break;
      case kPlainText:
        out += values_[i].ToText();
        break;
      case kFileNumber:
        out += StandardizeDecimalPoint(values_[i].ToText());
        break;
      default:
        break;
    }
  }
  if (includeCount) out = IntegerToText(NumElements()) + "," + out;
  return out;
}

int16_t CDynArray::AddElement(const Variant& value, int16_t position) {
  int count = NumElements();
  int p = position;
  if (position == kSortedInsert) {
    p = 1;
    for (int i = count; i >= 1; --i) {
      int cmp = CompareVariants(values_[static_cast<std::size_t>(i - 1)], value);
      if (cmp == 0) {
        p = 0;
        break;
      }
      if (cmp < 0) {
        p = i + 1;
        break;
      }
    }
  } else if (position == kAppend) {
    p = count + 1;
  }
  if (p > count + 1) {
    p = count + 1;
  } else if (p < 0) {
    p = 1;
  }
  if (p == 0) return 0;
  values_.insert(values_.begin() + (p - 1), value);
  second_.emplace(second_.begin() + (p - 1));
  return static_cast<int16_t>(p);
}

void CDynArray::ClearAllElements() {
  values_.clear();
  second_.clear();
}

void CDynArray::CopyArrayFrom(const CDynArray& other) {
  if (&other == this) return;
  ClearAllElements();
  for (int i = 1; i <= other.NumElements(); ++i) {
    int16_t p = AddElement(other.Element(i), kAppend);
    SetSecondElement(p, other.SecondElement(i));
  }
}

Variant CDynArray::Element(int16_t position) const {
  return InRange(position) ? values_[static_cast<std::size_t>(position - 1)] : Variant();
}

void CDynArray::SetElement(int16_t position, const Variant& value) {
  if (InRange(position)) values_[static_cast<std::size_t>(position - 1)] = value;
}

Variant CDynArray::SecondElement(int16_t position) const {
  return InRange(position) ? second_[static_cast<std::size_t>(position - 1)] : Variant();
}

void CDynArray::SetSecondElement(int16_t position, const Variant& value) {
  if (InRange(position)) second_[static_cast<std::size_t>(position - 1)] = value;
}

int16_t CDynArray::GetElementIndex(const Variant& value) const {
  for (std::size_t i = 0; i < values_.size(); ++i)
    if (VariantsEqual(values_[i], value)) return static_cast<int16_t>(i + 1);
  return 0;
}

void CDynArray::RemoveElement(int16_t position) {
  if (!InRange(position)) return;
  values_.erase(values_.begin() + (position - 1));
  second_.erase(second_.begin() + (position - 1));
}

}  // namespace korvi
