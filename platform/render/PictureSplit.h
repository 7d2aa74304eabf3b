// Where a picture composed from several draws onto clear can stand for them
// over the frame, and where it cannot. Drawing it leaves the pixels the draws
// would leave where it is clear, where it is opaque, and where at most one of
// them drew; where it is translucent and two or more drew, it rounds
// otherwise than they do one after another. Internal to the compositor.
#pragma once
#include <vector>

#include "platform/render/PixmanImage.h"

namespace engine {

// Splits `picture` (premultiplied a8r8g8b8, its top-left at frame pixel (x,
// y)) into `replayed`, boxes that hold every pixel where the draws must be
// drawn themselves, and `pictured`, boxes that hold every other pixel that
// is not clear; the two do not overlap. `drawn` are the frame pixels each
// draw may touch. Boxes are bands of a few rows, cut to runs of columns, and
// boxes of the same columns in successive bands are one.
void SplitPicture(pixman_image_t* picture, int x, int y, const std::vector<pix::Box>& drawn,
                  std::vector<pix::Box>& replayed, std::vector<pix::Box>& pictured);

}  // namespace engine
