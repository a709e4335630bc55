#pragma once
//! \class korvi::CDynArray
//! \brief A small growable list of values (numbers or texts) in positions
//! 1..NumElements(), each element able to carry a second value.
//!
//! It can insert at a position, append, or insert into ascending order
//! without duplicates, and writes itself as one comma-separated text.
//! Callers keep one list per thing they track (the junction numbers that use
//! an icon, the parameter columns of a table with a second value each).
//! Elements compare by the usual variant rules (numbers by value, texts by
//! character codes).

#include <cstdint>
#include <string>
#include <vector>

#include "common/text/variant.h"

namespace korvi {

class CDynArray {
 public:
  //! Positions accepted by AddElement besides an explicit one.
  static constexpr int16_t kAppend = -1;
  static constexpr int16_t kSortedInsert = -2;

  //! Field kinds of BuildDataString.
  static constexpr int16_t kEncodedText = 1;
  static constexpr int16_t kPlainText = 2;
  static constexpr int16_t kFileNumber = 3;

  //! Text of the elements joined by ",": kind 1 trimmed with commas encoded,
  //! kind 2 plain, kind 3 with "." as decimal symbol; other kinds give empty
  //! fields.  With \p includeCount the count and "," come first.
  std::string BuildDataString(int16_t elementKind, bool includeCount) const;

  //! Adds \p value at \p position (-1 append, -2 sorted insert without
  //! duplicates, else that position clamped to 1..count+1; 0 adds nothing).
  //! Returns the position where it stands, 0 when nothing was added.  The
  //! second value at that position is left empty.
  int16_t AddElement(const Variant& value, int16_t position);

  void ClearAllElements();
  void CopyArrayFrom(const CDynArray& other);

  //! The value at \p position; empty outside 1..count.
  Variant Element(int16_t position) const;
  //! Ignored outside 1..count.
  void SetElement(int16_t position, const Variant& value);
  Variant SecondElement(int16_t position) const;
  void SetSecondElement(int16_t position, const Variant& value);

  //! The first position whose element equals \p value; 0 when none.
  int16_t GetElementIndex(const Variant& value) const;
  int16_t NumElements() const { return static_cast<int16_t>(values_.size()); }
  //! Ignored outside 1..count.
  void RemoveElement(int16_t position);

 private:
  bool InRange(int16_t position) const { return position >= 1 && position <= NumElements(); }
  std::vector<Variant> values_;  // position p at index p - 1
  std::vector<Variant> second_;
};

}  // namespace korvi
