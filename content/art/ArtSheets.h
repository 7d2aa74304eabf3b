// The standard contact sheets of the game's art, for looking the art over:
// all cases, every layer of one case, tools, effects and machines, item
// thumbnails, stickers and charms, interface pieces, the final show and the
// backgrounds.
#pragma once
#include <string>
#include <vector>

#include "content/art/common/CommonArt.h"

namespace content {

// Writes the sheets as PNG files into dir (which must exist) and returns
// their paths; a sheet that cannot be written is logged and left out.
std::vector<std::string> WriteArtContactSheets(const std::string& dir, const CommonArt& common,
                                               const std::vector<CaseArt>& cases);

}  // namespace content
