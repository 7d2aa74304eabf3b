// The circular brush: the cells of a flat index over the brush's bounding
// square (2r x 2r, reaching one pixel further towards smaller x and y) whose
// distance from the centre is at most the radius. The stamp replaces alpha
// only; the eraser copies the clearing image back.
#pragma once
#include <cstdint>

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
};

// One clipped run of covered pixels: row y, columns x0 .. x1 - 1.
struct CircleRun {
    int y, x0, x1;
};

// Calls fn(CircleRun) for every covered row inside width x height, top row
// first. Same pixels as walking every cell of the square, without the walk.
template <class Fn>
void ForEachCircleRun(const CircleBrush& brush, int cx, int cy, int width, int height, Fn&& fn);

// Alpha of every covered pixel becomes the target alpha (PaintSurface).
void StampCircleAlpha(PaintSurface& surface, const CircleBrush& brush, int x, int y, uint8_t paintAlpha);
// Every covered pixel gets the clearing image's four bytes.
void EraseCircle(PaintSurface& surface, const CircleBrush& brush, int x, int y);

#include "canvas/CircleStamp.inl"
