// The number-to-position map gives what a scan from the first object gives,
// whatever happened to the objects since the last look-up.

#include "common/containers/number_index.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvi {
namespace {

struct Objects {
  std::vector<int> numbers;  // position i holds numbers[i - 1]
  NumberIndex index;
  int Scan(int n) const {
    if (n < 1) return 0;
    for (std::size_t i = 0; i < numbers.size(); ++i)
      if (numbers[i] == n) return static_cast<int>(i + 1);
    return 0;
  }
  int Find(int n) const {
    return index.Find(n, static_cast<int>(numbers.size()), [this](int i) { return numbers[static_cast<std::size_t>(i - 1)]; });
  }
  void ExpectAsScan() const {
    for (int n = -1; n <= 12; ++n) EXPECT_EQ(Find(n), Scan(n)) << "number " << n;
  }
};

TEST(NumberIndex, FollowsRenumberingAddingRemovingAndReordering) {
  Objects o{{3, 7, 1, 10}, {}};
  o.ExpectAsScan();
  o.numbers[1] = 8;  // renumbered
  o.ExpectAsScan();
  o.numbers.push_back(12);  // added, above the highest number mapped
  o.ExpectAsScan();
  o.numbers.erase(o.numbers.begin());  // removed: every later position moves
  o.ExpectAsScan();
  std::swap(o.numbers[0], o.numbers[2]);  // reordered
  o.ExpectAsScan();
  o.numbers.clear();
  o.ExpectAsScan();
}

TEST(NumberIndex, DuplicateNumbersGiveTheFirstObjectAndZeroIsNeverFound) {
  Objects o{{0, 5, 2, 5, 0}, {}};
  EXPECT_EQ(o.Find(5), 2);
  EXPECT_EQ(o.Find(0), 0);
  o.numbers[1] = 4;  // the first 5 renumbered: the second one is found
  EXPECT_EQ(o.Find(5), 4);
}

}  // namespace
}  // namespace korvi
