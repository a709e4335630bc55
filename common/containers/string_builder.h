#pragma once
//! \class korvi::clsString
//! \brief Builds a long text from many pieces, and keeps an optional list of
//! entries (a text with a 32-bit integer and a single attached).
//!
//! The text is held in a std::string whose capacity grows in large steps
//! (at least 1,000 characters and at least the piece, starting at 10,000),
//! so appending does not copy the text built so far except on growth.  The
//! list grows 1,000 entries at a time.  Positions of the list run from 1.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvi {

class clsString {
 public:
  clsString() { Clear(); }

  //! Appends \p text.
  void Add(std::string_view text);
  //! Appends a list entry.
  void AddArray(std::string_view text, int32_t longData, float singleData);
  //! The text built so far.
  const std::string& Data() const { return text_; }
  //! The entry's text; empty outside 1..NumArrayItems.
  std::string DataArray(int32_t position) const;
  //! The entry's integer; 0 outside 1..NumArrayItems.
  int32_t DataArrayLongData(int32_t position) const;
  //! The entry's number; 0 outside 1..NumArrayItems.
  float DataArraySingleData(int32_t position) const;
  //! Empty text and empty list.
  void Clear();

  //! Number of list entries.
  int32_t NumArrayItems() const { return numArrayItems_; }
  //! Positions the list has room for (grows by 1,000).
  int32_t ListCapacity() const { return static_cast<int32_t>(texts_.size()); }
  //! Characters the text buffer has room for.
  std::size_t BufferCapacity() const { return bufferSize_; }

 private:
  bool InList(int32_t p) const { return p >= 1 && p <= numArrayItems_; }
  std::string text_;
  std::size_t bufferSize_ = 0;
  int32_t numArrayItems_ = 0;
  std::vector<std::string> texts_;
  std::vector<int32_t> longs_;
  std::vector<float> singles_;
};

}  // namespace korvi
