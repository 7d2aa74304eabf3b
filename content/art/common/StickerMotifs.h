// The sticker pictures without their die-cut border, drawn in a 240 x 240
// box; the charms hang some of them from a chain.
#pragma once

typedef struct _cairo cairo_t;

namespace content::art {

constexpr int kStickerMotifSize = 240;
// index 0 .. kStickerCount - 1 (clamped).
void DrawStickerMotif(cairo_t* cr, int index);

}  // namespace content::art
