#pragma once
//! \file array_routines.h
//! \brief Free routines on arrays (copies of up to three dimensions,
//! reversing, uniformity tests), a hit test of a point against a pipe
//! segment drawn with a width, the column of a check mark in a list line,
//! and the classification of a workspace group for goal seek and control.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "common/support/model_views.h"

namespace korvi {

//! An array of one to three dimensions whose indices all run from 1, as the
//! optimization engine keeps its tables.
template <typename T>
class MultiArray {
 public:
  MultiArray() = default;
  explicit MultiArray(int n1, int n2 = 0, int n3 = 0)
      : n1_(n1), n2_(n2), n3_(n3),
        data_(static_cast<std::size_t>(n1) * static_cast<std::size_t>(n2 > 0 ? n2 : 1) *
                  static_cast<std::size_t>(n3 > 0 ? n3 : 1),
              T{}) {}
  T& operator()(int i, int j = 1, int k = 1) { return data_.at(Offset(i, j, k)); }
  const T& operator()(int i, int j = 1, int k = 1) const { return data_.at(Offset(i, j, k)); }
  int Extent(int dimension) const { return dimension == 1 ? n1_ : dimension == 2 ? n2_ : n3_; }

 private:
  std::size_t Offset(int i, int j, int k) const {
    const int e2 = n2_ > 0 ? n2_ : 1;
    const int e3 = n3_ > 0 ? n3_ : 1;
    if (i < 1 || i > n1_ || j < 1 || j > e2 || k < 1 || k > e3) throw std::out_of_range("MultiArray index");
    return (static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(e2) + static_cast<std::size_t>(j - 1)) *
               static_cast<std::size_t>(e3) +
           static_cast<std::size_t>(k - 1);
  }
  int n1_ = 0, n2_ = 0, n3_ = 0;
  std::vector<T> data_;
};

//! Copies elements 1..a (b = 0), (1..a, 1..b) (c = 0) or (1..a, 1..b, 1..c)
//! of \p source into \p destination; a = 0 copies nothing.  The destination
//! is not resized.
void CopyDoubleArray(const MultiArray<double>& source, MultiArray<double>& destination, int a, int b, int c);
void CopyLongArray(const MultiArray<int32_t>& source, MultiArray<int32_t>& destination, int a, int b, int c);

//! Reverses the first n elements.
void ReverseIntegerArray(std::span<int16_t> values, int n);
//! True when each of the first \p count elements equals \p value (true for 0).
bool AreAllIntegersEqual(int16_t value, std::span<const int16_t> values, int count);
//! True when, in every row 1..rows, every column 2..columns is close to
//! column 1 (AreValuesClose with 0.99999); true for one column.
bool AreRowValuesEqual(const MultiArray<double>& table, int columns, int rows);
//! Position minus one of the first lower-case "x" among characters 1..4;
//! -1 for a text of two characters or fewer, or without one.
int16_t GetMultiplierLength(std::string_view text);
//! True when the point lies within width/2 of the segment's line and
//! strictly between its ends along it (ends included for a vertical one).
bool IsPointNearSegment(float px, float py, float x1, float y1, float x2, float y2, float width);

//! Results of GetGroupObjectType besides a junction type number (1 or more).
namespace group_kind {
inline constexpr int16_t HasSubGroups = -5;
inline constexpr int16_t Empty = -4;
inline constexpr int16_t MissingMembers = -3;
inline constexpr int16_t PipesAndJunctions = -2;
inline constexpr int16_t MixedJunctions = -1;
inline constexpr int16_t PipesOnly = 0;
}  // namespace group_kind

//! Classifies group \p group: -5 subgroups, -4 empty, -3 (with
//! \p checkMembers) a member missing from the model, -2 pipes and
//! junctions, 0 pipes only, the junction type when all member junctions are
//! found and of one type, else -1.
int16_t GetGroupObjectType(int16_t group, bool checkMembers, const WorkspaceGroupsView& groups,
                           const ModelObjectView& model);

}  // namespace korvi
