// A turned (and scaled) picture drawn OVER the frame with bilinear sampling,
// for small pictures with a clear outer ring (particles, confetti, stickers).
// It gives exactly the pixels of pixman's bilinear transform with clamped
// edges (the same fixed-point map, 7-bit weights and rounding) for a few
// times less: each row is walked only where the picture can show, and runs
// whose four neighbours are all clear are skipped. Internal to the
// compositor.
#pragma once
#include <cstdint>

#include <pixman.h>

#include "platform/render/PixmanImage.h"

namespace engine::pix {

// Premultiplied a8r8g8b8 pixels, top row first, whose outer ring is clear.
struct TurnedSource {
    const uint32_t* bits = nullptr;
    int stride = 0;  // in pixels
    int width = 0, height = 0;
};

// Premultiplied a8r8g8b8 pixels drawn into, top row first.
struct TurnedTarget {
    uint32_t* bits = nullptr;
    int stride = 0;  // in pixels
    int width = 0, height = 0;
};

// The same pixels on every path; a vector path only runs where the processor
// has it (an unavailable one falls back to the scalar path).
enum class TurnedPath { Scalar, Avx2 };
bool TurnedPathAvailable(TurnedPath path);

// Draws `source` OVER the target's pixels in `box` (clipped to the target),
// each source pixel times `alpha` (as a solid mask of that alpha would).
// `frameToSource` is pixman's map from target pixels to source pixels, as
// pixman_image_set_transform takes it; it must be affine.
void DrawTurnedOver(TurnedPath path, const TurnedSource& source, const pixman_transform_t& frameToSource, uint8_t alpha,
                    const TurnedTarget& target, const Box& box);
// The same on the fastest path.
void DrawTurnedOver(const TurnedSource& source, const pixman_transform_t& frameToSource, uint8_t alpha,
                    const TurnedTarget& target, const Box& box);

}  // namespace engine::pix
