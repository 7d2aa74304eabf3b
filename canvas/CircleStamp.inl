// Row-run form of the circular brush's flat cell loop (see CircleStamp.h).
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace circle_detail {

inline int64_t FloorSqrt(int64_t v) {
    auto s = static_cast<int64_t>(std::sqrt(static_cast<double>(v)));
    while (s > 0 && s * s > v) --s;
    while ((s + 1) * (s + 1) <= v) ++s;
    return s;
}

}  // namespace circle_detail

template <class Fn>
void ForEachCircleRun(const CircleBrush& brush, int cx, int cy, int width, int height, Fn&& fn) {
    // Cell k lies in row k / X1 (truncated, so a negative X1 counts rows
    // downwards) at column k - row * X1, i.e. |X1| columns per row and a
    // shorter last row when X4 is not a multiple.
    const int64_t cells = brush.brushSizeX4;
    const int64_t perRow = std::abs(static_cast<int64_t>(brush.brushSizeX1));
    if (cells <= 0 || perRow == 0 || width <= 0 || height <= 0) return;
    const int64_t rows = (cells - 1) / perRow + 1;
    const int64_t lastRowCells = cells - (rows - 1) * perRow;
    const int64_t b = brush.brushSize;
    const int64_t r2 = brush.brushSizeXbrushSize;
    const int64_t sign = brush.brushSizeX1 > 0 ? 1 : -1;

    // Row q sits at canvas y = cy + sign * q - b; keep only rows on the canvas.
    int64_t qFrom, qTo;
    if (sign > 0) {
        qFrom = b - cy;
        qTo = b - cy + height - 1;
    } else {
        qFrom = cy - b - height + 1;
        qTo = cy - b;
    }
    qFrom = std::max<int64_t>(qFrom, 0);
    qTo = std::min<int64_t>(qTo, rows - 1);

    // Half-width of the disc in this row, floor(sqrt(r2 - dy^2)); dy grows by
    // one per row, so the previous row's value needs only a step or two.
    int64_t reach = -1;
    for (int64_t step = 0; step <= qTo - qFrom; ++step) {
        // Smaller y first, whatever the direction of the rows.
        const int64_t q = sign > 0 ? qFrom + step : qTo - step;
        const int64_t dy = sign * q - b;
        const int64_t rest = r2 - dy * dy;
        if (rest < 0) continue;
        if (reach < 0) {
            reach = circle_detail::FloorSqrt(rest);
        } else {
            while (reach * reach > rest) --reach;
            while ((reach + 1) * (reach + 1) <= rest) ++reach;
        }
        const int64_t columns = q == rows - 1 ? lastRowCells : perRow;
        // Column c is at dx = c - b, canvas x = cx + dx.
        const int64_t cFrom = std::max({int64_t{0}, b - reach, b - cx});
        const int64_t cTo = std::min({columns - 1, b + reach, width - 1 + b - cx});
        if (cFrom > cTo) continue;
        fn(CircleRun{static_cast<int>(cy + dy), static_cast<int>(cx + cFrom - b),
                     static_cast<int>(cx + cTo - b + 1)});
    }
}

template <class Fn>
void ForEachCircleRun(const CircleSpans& table, int cx, int cy, int width, int height, Fn&& fn) {
    if (!table.tabled) return ForEachCircleRun(table.brush, cx, cy, width, height, fn);
    if (table.spans.empty() || width <= 0 || height <= 0) return;
    // Rows of the table that land on the canvas.
    const int64_t top = int64_t(cy) + table.spans.front().dy, bottom = int64_t(cy) + table.spans.back().dy;
    if (bottom < 0 || top >= height) return;
    for (const CircleSpans::Span& s : table.spans) {
        const int64_t y = int64_t(cy) + s.dy;
        if (y < 0) continue;
        if (y >= height) break;
        const int64_t x0 = std::max<int64_t>(int64_t(cx) + s.dxFrom, 0);
        const int64_t x1 = std::min<int64_t>(int64_t(cx) + s.dxTo, width - 1) + 1;
        if (x0 < x1) fn(CircleRun{static_cast<int>(y), static_cast<int>(x0), static_cast<int>(x1)});
    }
}
