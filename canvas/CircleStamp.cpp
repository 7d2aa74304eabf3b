#include "canvas/CircleStamp.h"

#include <cstring>

#include "canvas/AlphaRows.h"

CircleBrush CircleBrush::FromSize(int size) {
    // Wider arithmetic, then the wrap of a 32-bit int, so a wild scene value
    // cannot overflow.
    const int64_t s = size;
    return {size, static_cast<int>(2 * s), static_cast<int>(s * s), static_cast<int>(4 * s * s)};
}

void StampCircleAlpha(PaintSurface& surface, const CircleBrush& brush, int x, int y, uint8_t paintAlpha) {
    const bool fromClear = surface.TargetsClearAlpha(paintAlpha);
    ForEachCircleRun(brush, x, y, surface.width, surface.height, [&](CircleRun run) {
        const size_t start = surface.ByteIndex(run.x0, run.y);
        const auto count = static_cast<size_t>(run.x1 - run.x0);
        if (!fromClear) FillAlphaRow(surface.pixels + start, count, paintAlpha);
        else if (surface.clearPixels) CopyAlphaRow(surface.pixels + start, surface.clearPixels + start, count);
        else FillAlphaRow(surface.pixels + start, count, surface.clearColor.a);
    });
}

void EraseCircle(PaintSurface& surface, const CircleBrush& brush, int x, int y) {
    ForEachCircleRun(brush, x, y, surface.width, surface.height, [&](CircleRun run) {
        const size_t start = surface.ByteIndex(run.x0, run.y);
        const size_t bytes = static_cast<size_t>(run.x1 - run.x0) * 4;
        if (surface.clearPixels) {
            std::memcpy(surface.pixels + start, surface.clearPixels + start, bytes);
            return;
        }
        FillPixelRow(surface.pixels + start, bytes / 4, surface.clearColor);
    });
}
