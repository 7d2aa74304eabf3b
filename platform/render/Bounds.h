// Bounding rectangles of point sets and of the unit square under a map,
// shared by the renderers and the compositor.
#pragma once
#include <array>
#include <span>

#include "platform/core/Math.h"

namespace engine {

// The smallest rectangle holding every point; empty (at the origin) for none.
inline Rect BoundsOf(std::span<const Vector2> points) {
    if (points.empty()) return {};
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (Vector2 p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Corners of the unit square under m, in order around it.
inline std::array<Vector2, 4> UnitSquareCorners(const Affine2& m) {
    return {m.Apply({0, 0}), m.Apply({1, 0}), m.Apply({1, 1}), m.Apply({0, 1})};
}

inline Rect UnitSquareBoundsOf(const Affine2& m) { return BoundsOf(UnitSquareCorners(m)); }

}  // namespace engine
