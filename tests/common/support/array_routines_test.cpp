#include "common/support/array_routines.h"

#include <gtest/gtest.h>

#include <map>

namespace korvi {
namespace {

TEST(ArrayRoutines, CopiesByDimension) {
  MultiArray<int32_t> src1(3), dst1(3);
  for (int i = 1; i <= 3; ++i) src1(i) = i * 10;
  CopyLongArray(src1, dst1, 3, 0, 0);
  EXPECT_EQ(dst1(3), 30);
  MultiArray<int32_t> src2(3, 3), dst2(3, 3);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) src2(i, j) = i * 10 + j;
  CopyLongArray(src2, dst2, 2, 2, 0);
  EXPECT_EQ(dst2(2, 2), 22);
  EXPECT_EQ(dst2(3, 3), 0);
  EXPECT_EQ(dst2(1, 3), 0);
  MultiArray<double> s3(2, 2, 2), d3(2, 2, 2);
  s3(2, 1, 2) = 1.5;
  CopyDoubleArray(s3, d3, 2, 2, 2);
  EXPECT_EQ(d3(2, 1, 2), 1.5);
  MultiArray<double> none(1);
  CopyDoubleArray(s3, none, 0, 5, 5);  // a count of 0 copies nothing
}

TEST(ArrayRoutines, ReverseUniformAndRows) {
  std::vector<int16_t> v{1, 2, 3, 4, 5};
  ReverseIntegerArray(v, 5);
  EXPECT_EQ(v, (std::vector<int16_t>{5, 4, 3, 2, 1}));
  v = {1, 2, 3, 4, 5};
  ReverseIntegerArray(v, 4);
  EXPECT_EQ(v, (std::vector<int16_t>{4, 3, 2, 1, 5}));
  EXPECT_TRUE(AreAllIntegersEqual(2, std::vector<int16_t>{2, 2, 3}, 2));
  EXPECT_FALSE(AreAllIntegersEqual(2, std::vector<int16_t>{2, 2, 3}, 3));
  EXPECT_TRUE(AreAllIntegersEqual(9, std::vector<int16_t>{}, 0));

  MultiArray<double> t(3, 2);
  t(1, 1) = 10;
  t(1, 2) = 10.00005;
  EXPECT_TRUE(AreRowValuesEqual(t, 1, 3));
  EXPECT_TRUE(AreRowValuesEqual(t, 2, 3));  // rows 2 and 3 are (0, 0)
  t(2, 1) = t(2, 2) = t(3, 1) = t(3, 2) = 4;
  EXPECT_TRUE(AreRowValuesEqual(t, 2, 3));
  t(2, 2) = 4.1;
  EXPECT_FALSE(AreRowValuesEqual(t, 2, 3));
  t(2, 1) = 1;
  t(2, 2) = -1;
  EXPECT_FALSE(AreRowValuesEqual(t, 2, 2));
}

TEST(ArrayRoutines, MarksAndSegments) {
  struct Mark { const char* text; int16_t expected; };
  for (const Mark& m : {Mark{"x\tA", 0}, Mark{" x\tA", 1}, Mark{"ab", -1}, Mark{"abcdx", -1}, Mark{"X\tA", -1}}) {
    EXPECT_EQ(GetMultiplierLength(m.text), m.expected) << m.text;
  }
  struct Near { float px, py, x1, y1, x2, y2; bool near; };
  for (const Near& c : {Near{5, 0.9f, 0, 0, 10, 0, true}, Near{5, 1.1f, 0, 0, 10, 0, false},
                        Near{10, 0, 0, 0, 10, 0, false}, Near{-1, 0, 0, 0, 10, 0, false},
                        Near{0.5f, 10, 0, 0, 0, 10, true}, Near{5, 5, 3, 3, 3, 3, false},
                        Near{5, 5.5f, 0, 0, 10, 10, true}, Near{5, 7, 0, 0, 10, 10, false}}) {
    EXPECT_EQ(IsPointNearSegment(c.px, c.py, c.x1, c.y1, c.x2, c.y2, 2), c.near) << c.px << "," << c.py;
  }
}

class Groups : public WorkspaceGroupsView {
 public:
  struct G {
    int16_t sub = 0;
    std::vector<int16_t> pipes, jcts;
  };
  std::vector<G> groups;
  bool HasGroup(int16_t g) const override { return g >= 1 && g <= static_cast<int16_t>(groups.size()); }
  int16_t NumSubGroups(int16_t g) const override { return At(g).sub; }
  int16_t NumPipes(int16_t g) const override { return static_cast<int16_t>(At(g).pipes.size()); }
  int16_t NumJcts(int16_t g) const override { return static_cast<int16_t>(At(g).jcts.size()); }
  int16_t PipeTag(int16_t g, int16_t m) const override { return At(g).pipes.at(static_cast<std::size_t>(m - 1)); }
  int16_t JctTag(int16_t g, int16_t m) const override { return At(g).jcts.at(static_cast<std::size_t>(m - 1)); }

 private:
  const G& At(int16_t g) const { return groups.at(static_cast<std::size_t>(g - 1)); }
};

// Pipes 1..5 exist; junctions by number with their types.
class Model : public ModelObjectView {
 public:
  std::map<int16_t, int16_t> jctTypes;  // number -> type; index = number
  int16_t GetPipeIndexFromNumber(int16_t n) const override { return n >= 1 && n <= 5 ? n : int16_t{0}; }
  int16_t GetJctIndexFromNumber(int16_t n) const override { return jctTypes.count(n) ? n : int16_t{0}; }
  int16_t JunctionCount() const override { return static_cast<int16_t>(jctTypes.size()); }
  int16_t JctType(int16_t index) const override { return jctTypes.at(index); }
};

TEST(ArrayRoutines, GroupClassification) {
  Groups g;
  g.groups = {
      {0, {}, {10, 11, 12}},   // 1: three valves
      {0, {}, {10, 11, 20}},   // 2: two valves and a tank
      {0, {9}, {}},            // 3: a pipe missing from the model
      {2, {1}, {}},            // 4: subgroups
      {0, {}, {}},             // 5: empty
      {0, {1, 2}, {10}},       // 6: both
      {0, {3}, {}},            // 7: pipes only
      {0, {}, {99, 10}},       // 8: first junction missing
  };
  Model m;
  m.jctTypes = {{10, 8}, {11, 8}, {12, 8}, {20, 2}};
  struct Case { int16_t group; bool check; int16_t expected; };
  for (const Case& c : {Case{1, false, 8}, Case{2, false, -1}, Case{3, true, -3}, Case{3, false, 0},
                        Case{4, true, -5}, Case{5, false, -4}, Case{6, false, -2}, Case{7, true, 0},
                        Case{8, false, -1}, Case{8, true, -3}}) {
    EXPECT_EQ(GetGroupObjectType(c.group, c.check, g, m), c.expected) << "group " << c.group;
  }
  Model empty;
  EXPECT_EQ(GetGroupObjectType(1, false, g, empty), -1);
}

}  // namespace
}  // namespace korvi
