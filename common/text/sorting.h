#pragma once
//! \file sorting.h
//! \brief In-place stable sorts of the first n elements of an array, each
//! for one key type, most carrying a companion array whose elements move
//! with the keys (an object index, a list item's data number, a name).
//!
//! All members are the same bubble sort with an early stop: a pass runs
//! from the end towards the front, exchanging only on a strict comparison,
//! so equal keys keep their order.  Texts compare by character code (no case
//! folding, no trimming).  Arrays are given as spans whose first n elements
//! are sorted (the callers' elements 1..n); elements beyond n are never
//! touched.  A companion span must hold at least n elements too.

#include <cstdint>
#include <span>
#include <string>
#include <algorithm>
#include <type_traits>
#include <utility>

namespace korvi {

namespace sorting_detail {

struct NoCompanion {};

template <typename K, typename C, typename Before>
void BubbleSort(std::span<K> keys, C companion, int n, Before before) {
  if (n < 2) return;
  auto count = static_cast<std::size_t>(n);
  for (std::size_t i = 0; i < count; ++i) {
    bool exchanged = false;
    for (std::size_t j = count - 1; j > i; --j) {
      if (before(keys[j], keys[j - 1])) {
        std::swap(keys[j], keys[j - 1]);
        if constexpr (!std::is_same_v<C, NoCompanion>) std::swap(companion[j], companion[j - 1]);
        exchanged = true;
      }
    }
    if (!exchanged) return;
  }
}

// Comparison by unsigned character code, a shorter prefix first.
inline bool TextBefore(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

}  // namespace sorting_detail

inline void SortStrings(std::span<std::string> keys, int n) {
  sorting_detail::BubbleSort(keys, sorting_detail::NoCompanion{}, n, sorting_detail::TextBefore);
}
inline void SortStringsWithIndex(std::span<std::string> keys, std::span<int16_t> companion, int n) {
  sorting_detail::BubbleSort(keys, companion, n, sorting_detail::TextBefore);
}
inline void SortTextWithIndex(std::span<std::string> keys, std::span<int16_t> companion, int n) {
  SortStringsWithIndex(keys, companion, n);
}
inline void SortTextDescendingWithIndex(std::span<std::string> keys, std::span<int16_t> companion,
                                        int n) {
  sorting_detail::BubbleSort(keys, companion, n, [](const std::string& a, const std::string& b) {
    return sorting_detail::TextBefore(b, a);
  });
}
inline void SortStringsWithLongIndex(std::span<std::string> keys, std::span<int32_t> companion,
                                     int n) {
  sorting_detail::BubbleSort(keys, companion, n, sorting_detail::TextBefore);
}
inline void SortIntegers(std::span<int16_t> keys, int n) {
  sorting_detail::BubbleSort(keys, sorting_detail::NoCompanion{}, n,
                             [](int16_t a, int16_t b) { return a < b; });
}
inline void SortIntegersWithIndex(std::span<int16_t> keys, std::span<int16_t> companion, int n) {
  sorting_detail::BubbleSort(keys, companion, n, [](int16_t a, int16_t b) { return a < b; });
}
inline void SortIntegersWithLongIndex(std::span<int16_t> keys, std::span<int32_t> companion, int n) {
  sorting_detail::BubbleSort(keys, companion, n, [](int16_t a, int16_t b) { return a < b; });
}
inline void SortLongsWithStrings(std::span<int32_t> keys, std::span<std::string> companion, int n) {
  sorting_detail::BubbleSort(keys, companion, n, [](int32_t a, int32_t b) { return a < b; });
}
inline void SortSinglesWithIndex(std::span<float> keys, std::span<int16_t> companion, int n) {
  sorting_detail::BubbleSort(keys, companion, n, [](float a, float b) { return a < b; });
}
inline void SortSinglesDescendingWithIndex(std::span<float> keys, std::span<int16_t> companion,
                                           int n) {
  sorting_detail::BubbleSort(keys, companion, n, [](float a, float b) { return a > b; });
}
inline void SortSinglesWithLongIndex(std::span<float> keys, std::span<int32_t> companion, int n) {
  sorting_detail::BubbleSort(keys, companion, n, [](float a, float b) { return a < b; });
}

}  // namespace korvi
