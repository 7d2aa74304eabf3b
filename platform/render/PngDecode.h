// Reading a PNG file's bytes into a texture, through cairo. A damaged,
// truncated or oversized file gives no texture and a readable reason: the
// bytes may come from disk, where anything can happen to them. Only the
// chunks a picture needs reach the decoder (no text, no colour profile), and
// each must fit in the bytes given.
#pragma once
#include <string>
#include <string_view>

#include "platform/core/Asset.h"
#include "platform/render/Texture.h"

namespace engine {

// Pictures larger than this on either side are refused (a damaged header
// must not ask for gigabytes).
inline constexpr int kMaxPngSide = 2048;

// Null, with the reason in `error`, when the bytes are no readable PNG.
AssetRef<Texture> DecodePng(std::string_view bytes, const std::string& name, std::string& error);

}  // namespace engine
