// Drawing the common art in one go (spread over a few threads).
#pragma once
#include "content/art/common/CommonArt.h"

namespace content {

CommonArt DrawCommonArt();

}  // namespace content
