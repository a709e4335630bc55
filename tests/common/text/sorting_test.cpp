#include "common/text/sorting.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvi {
namespace {

TEST(Sorting, TextsByCharacterCodeWithCompanions) {
  std::vector<std::string> keys{"b", "B", "a", "A"};
  std::vector<int16_t> idx{1, 2, 3, 4};
  SortStringsWithIndex(keys, idx, 4);
  EXPECT_EQ(keys, (std::vector<std::string>{"A", "B", "a", "b"}));
  EXPECT_EQ(idx, (std::vector<int16_t>{4, 2, 3, 1}));

  keys = {"b", "B", "a", "A"};
  idx = {1, 2, 3, 4};
  SortTextDescendingWithIndex(keys, idx, 4);
  EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "B", "A"}));
  EXPECT_EQ(idx, (std::vector<int16_t>{1, 3, 2, 4}));

  // A prefix comes first; characters above 127 sort after ASCII.
  std::vector<std::string> more{"ab", "a", "\xe9", "Z"};
  std::vector<int32_t> lidx{1, 2, 3, 4};
  SortStringsWithLongIndex(more, lidx, 4);
  EXPECT_EQ(more, (std::vector<std::string>{"Z", "a", "ab", "\xe9"}));
  EXPECT_EQ(lidx, (std::vector<int32_t>{4, 2, 1, 3}));
}

TEST(Sorting, StableOnEqualKeysBothDirections) {
  std::vector<float> keys{2, 1, 2};
  std::vector<int16_t> idx{1, 2, 3};
  SortSinglesWithIndex(keys, idx, 3);
  EXPECT_EQ(keys, (std::vector<float>{1, 2, 2}));
  EXPECT_EQ(idx, (std::vector<int16_t>{2, 1, 3}));
  keys = {2, 1, 2};
  idx = {1, 2, 3};
  SortSinglesDescendingWithIndex(keys, idx, 3);
  EXPECT_EQ(keys, (std::vector<float>{2, 2, 1}));
  EXPECT_EQ(idx, (std::vector<int16_t>{1, 3, 2}));
}

TEST(Sorting, OnlyTheFirstNElementsMove) {
  std::vector<int16_t> keys{5, 3, 1, -7};
  std::vector<int32_t> comp{10, 20, 30, 40};
  SortIntegersWithLongIndex(keys, comp, 3);
  EXPECT_EQ(keys, (std::vector<int16_t>{1, 3, 5, -7}));
  EXPECT_EQ(comp, (std::vector<int32_t>{30, 20, 10, 40}));
  std::vector<int16_t> one{9, 1};
  SortIntegers(one, 1);
  EXPECT_EQ(one, (std::vector<int16_t>{9, 1}));
  SortIntegers(one, 0);
  EXPECT_EQ(one, (std::vector<int16_t>{9, 1}));
  std::vector<int32_t> longs{3, 1, 2};
  std::vector<std::string> names{"c", "a", "b"};
  SortLongsWithStrings(longs, names, 3);
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
}  // namespace korvi
