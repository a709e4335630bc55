#include "common/text/geometry_hits.h"

#include "common/text/numeric_utils.h"

namespace korvi {

bool IsPointInRectangle(float x, float y, float x1, float x2, float y1, float y2, bool inclusive) {
  if (inclusive) return x1 <= x && x <= x2 && y1 <= y && y <= y2;
  return x1 < x && x < x2 && y1 < y && y < y2;
}

bool PipeIntersectsRectangle(float& x1, float& x2, float& y1, float& y2, int16_t pipeIndex, bool excludeEnds,
                             int16_t& segment, int16_t& position, const PipeShapeView& pipes) {
  if (x1 > x2) SwapSingles(x1, x2);
  if (y1 > y2) SwapSingles(y1, y2);
  segment = 1;
  if (pipes.ShowOnWorkspace(pipeIndex) <= 0) return false;
  const int16_t n = pipes.NumVerticies(pipeIndex);
  auto inside = [&](float x, float y) { return IsPointInRectangle(x, y, x1, x2, y1, y2, true); };
  for (int i = 1; i <= n - 1; ++i) {
    const float xa = pipes.Xwksp(pipeIndex, i), ya = pipes.Ywksp(pipeIndex, i);
    const float xb = pipes.Xwksp(pipeIndex, static_cast<int16_t>(i + 1));
    const float yb = pipes.Ywksp(pipeIndex, static_cast<int16_t>(i + 1));
    if ((xa < x1 && xb < x1) || (xa > x2 && xb > x2) || (ya < y1 && yb < y1) || (ya > y2 && yb > y2)) continue;
    bool touches = false;
    if (xa == xb) {
      touches = x1 <= xa && xa <= x2;
    } else if (ya == yb) {
      touches = y1 <= ya && ya <= y2;
    } else {
      float m = 0.0f, c = 0.0f;
      GetLineThroughPoints(xa, ya, xb, yb, m, c);
      auto inY = [&](float y) { return y1 <= y && y <= y2; };
      auto inX = [&](float x) { return x1 <= x && x <= x2; };
      touches = inside(xa, ya) || inside(xb, yb) || inY(m * x1 + c) || inY(m * x2 + c) || inX((y1 - c) / m) ||
                inX((y2 - c) / m);
    }
    if (touches && excludeEnds) {
      if (i == 1 && inside(pipes.Xwksp(pipeIndex, 1), pipes.Ywksp(pipeIndex, 1))) touches = false;
      if (i == n - 1 && inside(pipes.Xwksp(pipeIndex, n), pipes.Ywksp(pipeIndex, n))) touches = false;
    }
    if (touches) {
      segment = i;
      if (inside(xa, ya)) {
        position = -1;
      } else {
        position = inside(xb, yb) ? 1 : 0;
      }
      return true;
    }
  }
  segment = 1;
  return false;
}

}  // namespace korvi
