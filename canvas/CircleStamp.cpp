/*
 * Turns a circular brush into runs of covered pixels and writes them to a surface, either alpha
 * alone or all four bytes. A table of row offsets is built once for a brush and picture width; a
 * stamp then shifts it to its centre. Alpha stamps lying wholly inside the picture use the ready
 * byte offsets, while clipped stamps and all erasing go through ForEachCircleRun. Both kinds of
 * write return the change in the number of pixels with alpha 0, so a caller can keep a running
 * count.
 */
#include "canvas/CircleStamp.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "canvas/AlphaRows.h"
#include "canvas/Coverage.h"

// Size 3 gives {3, 6, 9, 36}: 36 cells in rows of 6, with squared radius 9.
CircleBrush CircleBrush::FromSize(int size) {
    // Wider arithmetic, then the wrap of a 32-bit int, so a wild scene value
    // cannot overflow.
    const int64_t s = size;
    return {size, static_cast<int>(2 * s), static_cast<int>(s * s), static_cast<int>(4 * s * s)};
}

CircleSpans CircleSpans::For(const CircleBrush& brush, int width) {
    // Every size SetBrushSize allows (1..999) has at most 1998 rows.
    constexpr int64_t kLargestTable = 4096;
    CircleSpans table;
    table.brush = brush;
    table.width = width;
    const int64_t cells = brush.brushSizeX4;
    const int64_t perRow = std::abs(static_cast<int64_t>(brush.brushSizeX1));
    const int64_t b = brush.brushSize;
    // Set before the early return, so an empty brush counts as a finished table with no spans, not
    // as one too large to table.
    table.tabled = true;
    if (cells <= 0 || perRow == 0) return table;  // covers nothing
    // Rounds up so that a partly filled last row counts: 36 cells in rows of 6 give 35 / 6 + 1 =
    // 6.
    const int64_t rows = (cells - 1) / perRow + 1;
    // These limits also hold margin to 16384, so the casts to int below cannot lose anything.
    if (rows > kLargestTable || std::abs(b) > kLargestTable || perRow > 2 * kLargestTable) {
        table.tabled = false;
        return table;
    }
    // The general walk on a canvas that holds the whole square, centred so
    // that no cell is clipped.
    const int64_t margin = rows + perRow + std::abs(b);
    ForEachCircleRun(brush, static_cast<int>(margin), static_cast<int>(margin), static_cast<int>(2 * margin + 1),
                     static_cast<int>(2 * margin + 1), [&](CircleRun run) {
                         // Subtracting the centre leaves pure offsets; x1 is exclusive but dxTo
                         // inclusive, hence the extra 1.
                         table.spans.push_back({static_cast<int>(run.y - margin), static_cast<int>(run.x0 - margin),
                                                static_cast<int>(run.x1 - 1 - margin)});
                     });
    if (table.spans.empty()) return table;
    table.minDx = table.maxDx = table.spans.front().dxFrom;
    for (const Span& span : table.spans) {
        table.minDx = std::min(table.minDx, span.dxFrom);
        table.maxDx = std::max(table.maxDx, span.dxTo);
        // Rows above the centre get negative offsets: width 100, dy -2 and dxFrom -1 give (-200 -
        // 1) * 4 = -804. Only this list is sorted below; spans must stay in dy order because
        // Inside reads its first and last entries as the vertical reach.
        table.interior.push_back({(static_cast<ptrdiff_t>(span.dy) * width + span.dxFrom) * 4,
                                  static_cast<size_t>(span.dxTo - span.dxFrom + 1)});
    }
    // Runs of one length next to each other, so the writer can take them in
    // pairs (a disc's rows dy and -dy).
    std::stable_sort(table.interior.begin(), table.interior.end(),
                     [](const AlphaRun& l, const AlphaRun& r) { return l.count < r.count; });
    return table;
}

// Tests columns against the table's own width, so the caller must check that it equals the
// picture's. The sums are 64-bit so that extreme centres cannot overflow.
bool CircleSpans::Inside(int cx, int cy, int height) const {
    if (!tabled || spans.empty()) return false;
    return int64_t(cx) + minDx >= 0 && int64_t(cx) + maxDx < width && int64_t(cy) + spans.front().dy >= 0 &&
           int64_t(cy) + spans.back().dy < height;
}

int64_t StampCircleAlpha(PaintSurface& surface, const CircleSpans& spans, int x, int y, uint8_t paintAlpha) {
    const bool fromClear = surface.TargetsClearAlpha(paintAlpha);
    const uint8_t* from = fromClear ? surface.clearPixels : nullptr;
    const uint8_t alpha = fromClear && !surface.clearPixels ? surface.clearColor.a : paintAlpha;
    if (spans.width == surface.width && spans.Inside(x, y, surface.height)) {
        // Wholly inside: the table's runs, from the centre pixel.
        const size_t centre = surface.ByteIndex(x, y);
        // Both base pointers move to the centre because each run's offset applies to pixels and
        // from alike.
        return WriteAlphaRuns(surface.pixels + centre, from ? from + centre : nullptr, alpha, spans.interior.data(),
                              spans.interior.size());
    }
    // Rows are written in batches, so the vector loop starts once per batch.
    constexpr size_t kBatch = 64;
    AlphaRun runs[kBatch];
    size_t queued = 0;
    int64_t delta = 0;
    ForEachCircleRun(spans, x, y, surface.width, surface.height, [&](CircleRun run) {
        // Offsets here count from the start of the picture, unlike the interior runs.
        runs[queued++] = {static_cast<ptrdiff_t>(surface.ByteIndex(run.x0, run.y)),
                          static_cast<size_t>(run.x1 - run.x0)};
        if (queued == kBatch) {
            delta += WriteAlphaRuns(surface.pixels, from, alpha, runs, queued);
            queued = 0;
        }
    });
    // Writes the last, partly filled batch.
    if (queued) delta += WriteAlphaRuns(surface.pixels, from, alpha, runs, queued);
    return delta;
}

int64_t EraseCircle(PaintSurface& surface, const CircleSpans& spans, int x, int y) {
    int64_t delta = 0;
    ForEachCircleRun(spans, x, y, surface.width, surface.height, [&](CircleRun run) {
        uint8_t* to = surface.pixels + surface.ByteIndex(run.x0, run.y);
        const auto count = static_cast<size_t>(run.x1 - run.x0);
        // The old clear pixels must be counted before they are overwritten. A run with 2 clear
        // pixels that receives 4 adds -2 + 4 = 2.
        delta -= static_cast<int64_t>(CountClearPixels(to, count));
        if (surface.clearPixels) {
            const uint8_t* from = surface.clearPixels + surface.ByteIndex(run.x0, run.y);
            std::memcpy(to, from, count * 4);
            delta += static_cast<int64_t>(CountClearPixels(from, count));
            // Leaves only the lambda; the walk goes on with the next run.
            return;
        }
        FillPixelRow(to, count, surface.clearColor);
        if (surface.clearColor.a == 0) delta += static_cast<int64_t>(count);
    });
    return delta;
}

// Builds the table for the surface's own width, so the interior path stays available.
int64_t StampCircleAlpha(PaintSurface& surface, const CircleBrush& brush, int x, int y, uint8_t paintAlpha) {
    return StampCircleAlpha(surface, CircleSpans::For(brush, surface.width), x, y, paintAlpha);
}

int64_t EraseCircle(PaintSurface& surface, const CircleBrush& brush, int x, int y) {
    return EraseCircle(surface, CircleSpans::For(brush, surface.width), x, y);
}
