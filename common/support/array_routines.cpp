#include "common/support/array_routines.h"

#include <cmath>
#include <utility>

#include "common/text/numeric_utils.h"

namespace korvi {

namespace {
template <typename T>
void CopyArray(const MultiArray<T>& source, MultiArray<T>& destination, int a, int b, int c) {
  for (int i = 1; i <= a; ++i) {
    if (b == 0) {
      destination(i) = source(i);
      continue;
    }
    for (int j = 1; j <= b; ++j) {
      if (c == 0) {
        destination(i, j) = source(i, j);
        continue;
      }
      for (int k = 1; k <= c; ++k) destination(i, j, k) = source(i, j, k);
    }
  }
}
}  // namespace

void CopyDoubleArray(const MultiArray<double>& source, MultiArray<double>& destination, int a, int b, int c) {
  CopyArray(source, destination, a, b, c);
}

void CopyLongArray(const MultiArray<int32_t>& source, MultiArray<int32_t>& destination, int a, int b, int c) {
  CopyArray(source, destination, a, b, c);
}

void ReverseIntegerArray(std::span<int16_t> values, int n) {
  for (int i = 1; i <= n / 2; ++i)
    std::swap(values[static_cast<std::size_t>(i - 1)], values[static_cast<std::size_t>(n - i)]);
}

bool AreAllIntegersEqual(int16_t value, std::span<const int16_t> values, int count) {
  for (int i = 0; i < count; ++i)
    if (values[static_cast<std::size_t>(i)] != value) return false;
  return true;
}

bool AreRowValuesEqual(const MultiArray<double>& table, int columns, int rows) {
  if (columns <= 1) return true;
  for (int r = 1; r <= rows; ++r)
    for (int c = 2; c <= columns; ++c)
      if (!AreValuesClose(table(r, 1), table(r, c), 0.99999)) return false;
  return true;
}

int16_t GetMultiplierLength(std::string_view text) {
  if (text.size() <= 2) return -1;
  for (std::size_t i = 0; i < 4 && i < text.size(); ++i)
    if (text[i] == 'x') return static_cast<int16_t>(i);
  return -1;
}

bool IsPointNearSegment(float px, float py, float x1, float y1, float x2, float y2, float width) {
  const float length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
  if (length == 0.0f) return false;
  if (x1 != x2) {
    const float m = (y2 - y1) / (x1 - x2);
    const float e = std::fabs(x1 - x2) / length;
    const float across = py + m * px;
    const float base = y1 + m * x1;
    const float half = width / (2.0f * e);
    if (!(base - half < across && across < base + half)) return false;
    const float along = px - m * py;
    const float a = x1 - m * y1;
    const float b = x2 - m * y2;
    return (a < along && along < b) || (b < along && along < a);
  }
  const bool between = (y1 <= py && py <= y2) || (y2 <= py && py <= y1);
  return std::fabs(px - x1) < width / 2.0f && between;
}

int16_t GetGroupObjectType(int16_t group, bool checkMembers, const WorkspaceGroupsView& groups,
                           const ModelObjectView& model) {
  if (!groups.HasGroup(group)) return group_kind::Empty;
  if (groups.NumSubGroups(group) > 0) return group_kind::HasSubGroups;
  const int16_t pipes = groups.NumPipes(group);
  const int16_t jcts = groups.NumJcts(group);
  if (pipes == 0 && jcts == 0) return group_kind::Empty;
  if (checkMembers) {
    for (int m = 1; m <= pipes; ++m)
      if (model.GetPipeIndexFromNumber(groups.PipeTag(group, m)) == 0) return group_kind::MissingMembers;
    for (int m = 1; m <= jcts; ++m)
      if (model.GetJctIndexFromNumber(groups.JctTag(group, m)) == 0) return group_kind::MissingMembers;
  }
  if (pipes > 0 && jcts > 0) return group_kind::PipesAndJunctions;
  if (pipes > 0) return group_kind::PipesOnly;
  if (model.JunctionCount() == 0) return group_kind::MixedJunctions;
  const int16_t first = model.GetJctIndexFromNumber(groups.JctTag(group, 1));
  if (first == 0) return group_kind::MixedJunctions;
  const int16_t type = model.JctType(first);
  for (int m = 2; m <= jcts; ++m) {
    const int16_t index = model.GetJctIndexFromNumber(groups.JctTag(group, m));
    if (index == 0 || model.JctType(index) != type) return group_kind::MixedJunctions;
  }
  return type;
}

}  // namespace korvi
