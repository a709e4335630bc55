#include "common/text/geometry_hits.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvi {
namespace {

// Pipes given by their vertex lists; pipe 3 is not drawn.
class Polylines : public PipeShapeView {
 public:
  std::vector<std::vector<std::pair<float, float>>> pipes;
  int16_t ShowOnWorkspace(int16_t p) const override { return p == 3 ? 0 : 1; }
  int16_t NumVerticies(int16_t p) const override { return static_cast<int16_t>(At(p).size()); }
  float Xwksp(int16_t p, int16_t v) const override { return At(p).at(static_cast<std::size_t>(v - 1)).first; }
  float Ywksp(int16_t p, int16_t v) const override { return At(p).at(static_cast<std::size_t>(v - 1)).second; }

 private:
  const std::vector<std::pair<float, float>>& At(int16_t p) const { return pipes.at(static_cast<std::size_t>(p - 1)); }
};

TEST(GeometryHits, PointInRectangle) {
  EXPECT_TRUE(IsPointInRectangle(0, 5, 0, 10, 0, 10, true));
  EXPECT_FALSE(IsPointInRectangle(0, 5, 0, 10, 0, 10, false));
  EXPECT_TRUE(IsPointInRectangle(0, 0, 0, 10, 0, 10, true));
  EXPECT_FALSE(IsPointInRectangle(0, 0, 0, 10, 0, 10, false));
  EXPECT_TRUE(IsPointInRectangle(5, 5, 0, 10, 0, 10, false));
}

TEST(GeometryHits, PipeAgainstRectangle) {
  Polylines p;
  p.pipes = {
      {{-5, 5}, {15, 5}},                     // 1: straight through, no vertex inside
      {{5, 5}, {20, 20}, {30, 20}},           // 2: starts inside the box
      {{5, 5}, {6, 6}},                       // 3: not drawn
      {{-10, 20}, {-5, 20}, {5, 5}},          // 4: ends inside the box
      {{10, -5}, {10, 15}},                   // 5: vertical on the box edge
      {{11.5f, 9.5f}, {9.5f, 11.5f}},         // 6: sloped, box overlaps, passes by the corner
      {{11, 1}, {1, 11}},                     // 7: sloped, cuts through two edges
  };
  struct Case {
    int16_t pipe;
    bool excludeEnds;
    bool hit;
    int16_t segment, position;
  };
  const std::vector<Case> cases = {
      {1, false, true, 1, 0},
      {2, false, true, 1, -1},
      {2, true, false, 1, 99},  // its only touching segment is the first, whose start is inside
      {3, false, false, 1, 99},
      {4, false, true, 2, 1},
      {4, true, false, 1, 99},
      {5, false, true, 1, 0},
      {6, false, false, 1, 99},
      {7, false, true, 1, 0},
  };
  for (const Case& c : cases) {
    // The rectangle 0..10 x 0..10, given in reverse order.
    float x1 = 10, x2 = 0, y1 = 10, y2 = 0;
    int16_t segment = -1, position = 99;
    EXPECT_EQ(PipeIntersectsRectangle(x1, x2, y1, y2, c.pipe, c.excludeEnds, segment, position, p), c.hit)
        << "pipe " << c.pipe;
    EXPECT_EQ(segment, c.segment) << "pipe " << c.pipe;
    EXPECT_EQ(position, c.position) << "pipe " << c.pipe;
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(y2, 10);
  }
  // A pipe starting inside with exclude-ends set can still touch on a later segment.
  p.pipes.push_back({{5, 5}, {20, 5}, {20, 8}, {8, 8}, {8, 30}});
  float x1 = 0, x2 = 10, y1 = 0, y2 = 10;
  int16_t segment = 0, position = 0;
  EXPECT_TRUE(PipeIntersectsRectangle(x1, x2, y1, y2, 8, true, segment, position, p));
  EXPECT_EQ(segment, 3);
  EXPECT_EQ(position, 1);
}

}  // namespace
}  // namespace korvi
