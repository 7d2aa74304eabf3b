// Images derived from texture regions that the compositor reuses across
// frames: tinted copies (colour tints multiply each channel, which one pixman
// composite cannot do while blending) and thresholded alpha for sprite masks.
// Entries are keyed on the texture's version, so an Apply makes them stale;
// the least recently used go first once the budget is spent. Internal.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/PixmanImage.h"

namespace engine {

class ImageCache {
public:
    // Premultiplied a8r8g8b8 copy of the region with r, g, b multiplied in.
    // `image` is a texture's whole image and `version` its version.
    pix::Image Tinted(pixman_image_t* image, uint64_t version, const pix::Region& region, Color32 rgb);
    // a8 image of the region: 255 where alpha > cutoff, else 0.
    pix::Image Thresholded(pixman_image_t* image, uint64_t version, const pix::Region& region, uint8_t cutoff);

    size_t bytes() const { return bytes_; }
    static constexpr size_t kBudgetBytes = 48u << 20;

private:
    struct Key {
        uint64_t version;
        int x, y, width, height;
        uint32_t extra;  // tint or cutoff, with the kind in the top byte
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        pix::Image image;
        size_t bytes;
        uint64_t lastUse;
    };
    pix::Image Find(const Key& key);
    pix::Image Keep(const Key& key, pix::Image image, size_t bytes);

    std::vector<Entry> entries_;
    size_t bytes_ = 0;
    uint64_t clock_ = 0;
};

}  // namespace engine
