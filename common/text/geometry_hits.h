#pragma once
//! \file geometry_hits.h
//! \brief Hit tests in workspace coordinates: a point in an axis-parallel
//! rectangle, and a pipe's drawn polyline touching such a rectangle (box
//! selection, and the search for the pipe a dropped junction lands on).

#include <cstdint>

#include "common/support/model_views.h"

namespace korvi {

//! x1 <= x <= x2 and y1 <= y <= y2 (strict inequalities when \p inclusive
//! is false).  Expects x1 <= x2 and y1 <= y2.
bool IsPointInRectangle(float x, float y, float x1, float x2, float y1, float y2, bool inclusive);

//! True when a segment of pipe \p pipeIndex touches the rectangle.  Orders
//! x1, x2 and y1, y2 ascending in the caller's variables first.  \p segment
//! receives the first touching segment (1 when none); \p position -1 when
//! its first vertex is inside, 1 when only its second is, 0 when neither
//! (unchanged when nothing touches).  With \p excludeEnds a touch of the
//! first segment with the pipe's first vertex inside, or of the last
//! segment with its last vertex inside, does not count.
bool PipeIntersectsRectangle(float& x1, float& x2, float& y1, float& y2, int16_t pipeIndex, bool excludeEnds,
                             int16_t& segment, int16_t& position, const PipeShapeView& pipes);

}  // namespace korvi
