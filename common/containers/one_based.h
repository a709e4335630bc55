#pragma once
//! \class korvi::OneBased
//! \brief A growable array whose user-visible indices run 1..Count(), with an
//! element 0 kept as the scratch element where the program uses one.
//!
//! Model collections (pipes, junctions, fluids, library items) number their
//! items from 1, as the model files and the windows show them: element 0 is a
//! scratch object, elements 1 to Count() are the real ones.  Use this instead of ad hoc "i - 1".

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace korvi {

template <typename T>
class OneBased {
 public:
  OneBased() : items_(1) {}
  explicit OneBased(std::size_t count) : items_(count + 1) {}

  //! Number of real elements (element 0 not counted).
  std::size_t Count() const { return items_.size() - 1; }
  bool Empty() const { return Count() == 0; }

  //! True when 1 <= i <= Count().
  bool Valid(long long i) const { return i >= 1 && static_cast<std::size_t>(i) <= Count(); }

  //! Element i, 0 being the scratch element.  Out of range throws.
  T& operator[](std::size_t i) { return items_.at(i); }
  const T& operator[](std::size_t i) const { return items_.at(i); }

  T& Scratch() { return items_[0]; }
  const T& Scratch() const { return items_[0]; }

  //! Appends an element; returns its index (the new count).
  std::size_t Add(T value) {
    items_.push_back(std::move(value));
    return Count();
  }

  //! Grows or shrinks to \p count real elements, keeping the contents.
  void Resize(std::size_t count) { items_.resize(count + 1); }

  //! Removes element i by moving the last element into its slot, as the
  //! program's collections do on deletion.  Returns the old index of the
  //! element that moved into i (0 when i was the last one).
  std::size_t RemoveByMovingLast(std::size_t i) {
    if (!Valid(static_cast<long long>(i))) throw std::out_of_range("OneBased::RemoveByMovingLast");
    std::size_t last = Count();
    if (i != last) items_[i] = std::move(items_[last]);
    items_.pop_back();
    return i != last ? last : 0;
  }

  //! Removes element i and shifts the following ones down by one.
  void RemoveShifting(std::size_t i) {
    if (!Valid(static_cast<long long>(i))) throw std::out_of_range("OneBased::RemoveShifting");
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
  }

  //! Removes all real elements; the scratch element stays.
  void Clear() { items_.resize(1); }

  // Iteration over the real elements 1..Count().
  auto begin() { return items_.begin() + 1; }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin() + 1; }
  auto end() const { return items_.end(); }

  //! Converts a user-visible index to a 0-based position and back, for code
  //! that must talk to 0-based controls (lists, grids).
  static constexpr std::size_t ToZeroBased(std::size_t oneBased) { return oneBased - 1; }
  static constexpr std::size_t ToOneBased(std::size_t zeroBased) { return zeroBased + 1; }

 private:
  std::vector<T> items_;
};

}  // namespace korvi
