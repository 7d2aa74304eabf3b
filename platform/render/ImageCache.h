// Images derived from texture regions that the compositor reuses across
// frames: tinted copies (colour tints multiply each channel, which one pixman
// composite cannot do while blending), thresholded alpha for sprite masks,
// and pictures resampled once at the scale they are shown on the screen.
// Entries are keyed on the texture's version, so an Apply makes them stale;
// the least recently used go first once the budget is spent. Internal.
#pragma once
#include <array>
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

    // A placed (scaled) source resampled onto frame pixels: pixel (i, j) of
    // the result is what drawing `placed` gives at frame pixel (box.x0 + i,
    // box.y0 + j), so drawing the result unscaled gives the same frame. It is
    // made on the second request for the same picture and placement, so a
    // picture that moves, turns or scales every frame keeps being drawn
    // directly; null means "draw it directly". `tint` is the tint baked into
    // the source (white for none), `sourceToBox` the source's placement
    // relative to the box's corner.
    pix::Image ScreenScaled(pixman_image_t* placed, uint64_t version, const pix::Region& region, Color32 tint,
                            FilterMode filter, const Affine2& sourceToBox, const pix::Box& box);

    // The region (tinted by rgb, white for none) turned by `step` steps of
    // kTurnStepDegrees about its centre, at its own scale, into a picture
    // with a clear pixel all round; `version` is the picture's own.
    struct TurnedPicture {
        pix::Image image;
        uint64_t version = 0;
    };
    static constexpr int kTurnSteps = 180;
    TurnedPicture Turned(pixman_image_t* image, uint64_t version, const pix::Region& region, Color32 rgb, int step);

    size_t bytes() const { return bytes_; }
    // Lets go of every entry (the pictures they were made from are gone).
    void Clear();
    static constexpr size_t kBudgetBytes = 40u << 20;

private:
    struct Key {
        uint64_t version;
        int x, y, width, height;
        uint32_t extra;  // tint or cutoff, with the kind in the top byte
        // Screen-scaled pictures only: placement and size.
        std::array<float, 6> placement{};
        int boxWidth = 0, boxHeight = 0;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        pix::Image image;
        size_t bytes;
        uint64_t lastUse;
        uint64_t ownVersion = 0;  // turned pictures
    };
    pix::Image Find(const Key& key);
    pix::Image Keep(const Key& key, pix::Image image, size_t bytes);

    std::vector<Entry> entries_;
    std::vector<Key> askedOnce_;  // screen-scaled pictures asked for once, newest last
    size_t bytes_ = 0;
    uint64_t clock_ = 0;
};

}  // namespace engine
