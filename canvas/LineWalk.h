// The joining line: an integer walk from start to end that moves along one
// axis per step (dx + dy + 1 points) and places a stamp on every
// (cadence + 1)-th point, the first on the point with index `cadence`.
// Stamping only every few points keeps fast strokes cheap.
#pragma once
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

template <class Stamp>
void WalkLine(int startX, int startY, int endX, int endY, int cadence, Stamp&& stamp) {
    // Wide integers: the difference of two ints may not fit in one.
    const int64_t dx = std::llabs(static_cast<int64_t>(endX) - startX);
    const int64_t dy = std::llabs(static_cast<int64_t>(endY) - startY);
    const int sx = startX < endX ? 1 : -1;
    const int sy = startY < endY ? 1 : -1;
    int64_t err = dx - dy;
    int counter = 0;
    int x = startX, y = startY;
    for (;;) {
        if (++counter > cadence) {
            stamp(x, y);
            counter = 0;
        }
        if (x == endX && y == endY) return;
        const int64_t e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            x += sx;
        } else {
            err += dx;
            y += sy;
        }
    }
}

// Truncation toward zero of a stroke coordinate; NaN and values beyond the
// int range (never a real pointer position) are held to it.
inline int TruncateToInt(float v) {
    if (!(v == v)) return 0;
    if (v >= 2147483520.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}
