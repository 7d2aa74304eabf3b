// The text of content/data/AdIds.txt, compiled into the game by CMake
// (phonecase_embed_file), so every build carries the "Ad ids" asset.
#pragma once
#include <string_view>

namespace embedded {
extern const std::string_view AdIdsText;
}  // namespace embedded
