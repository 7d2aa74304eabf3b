// The circular brush: the cells of a flat index over the brush's bounding
// square (2r x 2r, reaching one pixel further towards smaller x and y) whose
// distance from the centre is at most the radius. The stamp replaces alpha
// only; the eraser copies the clearing image back.
#pragma once
#include <cstdint>
#include <vector>

#include "canvas/AlphaRows.h"
#include "canvas/PaintSurface.h"

// The brush values as the canvas holds them. The cell index runs over
// brushSizeX4 cells in rows of brushSizeX1; offsets subtract brushSize, the
// radius test compares with brushSizeXbrushSize. They are normally derived
// from one size, but brushSize can be changed on its own after set-up.
struct CircleBrush {
    int brushSize = 0;
    int brushSizeX1 = 0;
    int brushSizeXbrushSize = 0;
    int brushSizeX4 = 0;

    static CircleBrush FromSize(int size);
    bool operator==(const CircleBrush&) const = default;
};

// One clipped run of covered pixels: row y, columns x0 .. x1 - 1.
struct CircleRun {
    int y, x0, x1;
};

// The brush's covered columns row by row, as offsets from the centre, made
// once per brush so that a stamp only clips and writes; for a stamp that
// lies wholly inside a picture of the given width the runs are ready too,
// as byte offsets from the centre pixel, shortest first so that runs of one
// length lie side by side (the writer takes those in pairs). A brush whose
// square has too many rows for a table (a wild scene value) keeps none, and
// its stamps take the general walk below.
struct CircleSpans {
    struct Span {
        int dy, dxFrom, dxTo;  // dxTo included
    };
    CircleBrush brush;
    int width = 0;            // row length the interior runs are made for
    std::vector<Span> spans;  // smaller dy first
    std::vector<AlphaRun> interior;
    int minDx = 0, maxDx = 0;  // the columns the spans reach
    bool tabled = false;

    static CircleSpans For(const CircleBrush& brush, int width);
    bool Matches(const CircleBrush& b, int w) const { return brush == b && width == w; }
    // The stamp at (cx, cy) needs no clipping on a width x height picture.
    bool Inside(int cx, int cy, int height) const;
};

// Calls fn(CircleRun) for every covered row inside width x height, top row
// first. Same pixels as walking every cell of the square, without the walk.
template <class Fn>
void ForEachCircleRun(const CircleBrush& brush, int cx, int cy, int width, int height, Fn&& fn);
// The same from the table.
template <class Fn>
void ForEachCircleRun(const CircleSpans& spans, int cx, int cy, int width, int height, Fn&& fn);

// Alpha of every covered pixel becomes the target alpha (PaintSurface).
// Both return how many more pixels of the picture have alpha 0 than before.
int64_t StampCircleAlpha(PaintSurface& surface, const CircleSpans& spans, int x, int y, uint8_t paintAlpha);
// Every covered pixel gets the clearing image's four bytes.
int64_t EraseCircle(PaintSurface& surface, const CircleSpans& spans, int x, int y);

// The same for a brush without a table of its own (tables are made per call).
int64_t StampCircleAlpha(PaintSurface& surface, const CircleBrush& brush, int x, int y, uint8_t paintAlpha);
int64_t EraseCircle(PaintSurface& surface, const CircleBrush& brush, int x, int y);

#include "canvas/CircleStamp.inl"
