/*
 * Builds pictures from texture regions with pixman and keeps them in one list, so that a repeated
 * request gets a new reference instead of another composite. Each request forms a key from
 * version, region and variant and looks it up; on a miss the new picture goes through Keep, which
 * drops the least recently used entries to make room. ScreenScaled differs in that it first only
 * notes the key and builds on a later request. All kinds share one byte budget and one use clock.
 */
#include "platform/render/ImageCache.h"

#include "platform/render/PixelFormat.h"

#include <cmath>

#include <algorithm>

namespace engine {

namespace {
// The kind sits above the 24 bits that hold a tint or cutoff. Without it a tint of (0, 0, 128) and
// a cutoff of 128 on the same region would share a key.
constexpr uint32_t kTint = 1u << 24;
constexpr uint32_t kThreshold = 2u << 24;
constexpr uint32_t kScaled = 3u << 24;
constexpr uint32_t kTurned = 4u << 24;
constexpr size_t kAskedOnceKept = 256;
}  // namespace

// A hit takes the newest clock value, which spares the entry in Keep. The caller gets its own
// reference, so its image outlives a later eviction.
pix::Image ImageCache::Find(const Key& key) {
    for (auto& e : entries_) {
        if (!(e.key == key)) continue;
        e.lastUse = ++clock_;
        return pix::Image(pixman_image_ref(e.image.get()));
    }
    return nullptr;
}

void ImageCache::Clear() {
    entries_.clear();
    askedOnce_.clear();
    bytes_ = 0;
}

// Room is made before the entry is added, so it cannot evict itself. An image larger than the
// whole budget empties the list and is still stored.
pix::Image ImageCache::Keep(const Key& key, pix::Image image, size_t bytes) {
    while (!entries_.empty() && bytes_ + bytes > kBudgetBytes) {
        auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                       [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
        bytes_ -= oldest->bytes;
        entries_.erase(oldest);
    }
    pix::Image out(pixman_image_ref(image.get()));
    entries_.push_back({key, std::move(image), bytes, ++clock_});
    bytes_ += bytes;
    return out;
}

pix::Image ImageCache::Tinted(pixman_image_t* base, uint64_t version, const pix::Region& region, Color32 rgb) {
    Key key{version,      region.x,      region.yTop,
            region.width, region.height, kTint | (uint32_t(rgb.r) << 16) | (uint32_t(rgb.g) << 8) | rgb.b};
    if (auto hit = Find(key)) return hit;
    pix::Image view = pix::View(base, region);
    pix::ClearTransform(view.get());
    pixman_image_set_filter(view.get(), PIXMAN_FILTER_NEAREST, nullptr, 0);
    pix::Image out(pixman_image_create_bits(PIXMAN_a8r8g8b8, region.width, region.height, nullptr, 0));
    // Component alpha multiplies each channel; alpha 1 keeps the source's alpha.
    pix::Image mask = pix::Solid({rgb.r / 255.0f, rgb.g / 255.0f, rgb.b / 255.0f, 1});
    pixman_image_set_component_alpha(mask.get(), true);
    pixman_image_composite32(PIXMAN_OP_SRC, view.get(), mask.get(), out.get(), 0, 0, 0, 0, 0, 0, region.width,
                             region.height);
    return Keep(key, std::move(out), size_t(region.width) * region.height * 4);
}

pix::Image ImageCache::Thresholded(pixman_image_t* base, uint64_t version, const pix::Region& region, uint8_t cutoff) {
    Key key{version, region.x, region.yTop, region.width, region.height, kThreshold | cutoff};
    if (auto hit = Find(key)) return hit;
    pix::Image out(pixman_image_create_bits(PIXMAN_a8, region.width, region.height, nullptr, 0));
    auto* bits = reinterpret_cast<uint8_t*>(pixman_image_get_data(out.get()));
    int stride = pixman_image_get_stride(out.get());
    // From the applied picture, so a mask follows what is shown, not pending edits.
    auto* src = reinterpret_cast<const uint8_t*>(pixman_image_get_data(base));
    int srcStride = pixman_image_get_stride(base);
    for (int j = 0; j < region.height; ++j) {
        auto* row = reinterpret_cast<const uint32_t*>(src + size_t(region.yTop + j) * srcStride) + region.x;
        // The comparison is strict: with a cutoff of 128, alpha 128 gives 0 and alpha 129 gives
        // 255.
        for (int i = 0; i < region.width; ++i) bits[size_t(j) * stride + i] = (row[i] >> 24) > cutoff ? 255 : 0;
    }
    return Keep(key, std::move(out), size_t(stride) * region.height);
}

pix::Image ImageCache::ScreenScaled(pixman_image_t* placed, uint64_t version, const pix::Region& region, Color32 tint,
                                    FilterMode filter, const Affine2& sourceToBox, const pix::Box& box) {
    Key key{version,
            region.x,
            region.yTop,
            region.width,
            region.height,
            kScaled | (filter == FilterMode::Point ? 0x80000000u : 0u) | (uint32_t(tint.r) << 16) |
                (uint32_t(tint.g) << 8) | tint.b};
    // Compared exactly, so the slightest change of scale or sub-pixel offset makes a new key.
    key.placement = {sourceToBox.a, sourceToBox.b, sourceToBox.c, sourceToBox.d, sourceToBox.tx, sourceToBox.ty};
    key.boxWidth = box.width();
    key.boxHeight = box.height();
    if (auto hit = Find(key)) return hit;
    auto seen = std::find(askedOnce_.begin(), askedOnce_.end(), key);
    if (seen == askedOnce_.end()) {
        // At 256 waiting keys the oldest is forgotten, and its picture must be asked for twice
        // again.
        if (askedOnce_.size() == kAskedOnceKept) askedOnce_.erase(askedOnce_.begin());
        askedOnce_.push_back(key);
        return nullptr;
    }
    askedOnce_.erase(seen);
    const size_t bytes = size_t(box.width()) * box.height() * 4;
    // Half the budget is 20 MiB, or 5242880 pixels: a 2560 by 2048 box still fits, anything larger
    // is refused. Its key is already gone from askedOnce_, so the next request counts as a first
    // one.
    if (bytes > kBudgetBytes / 2) return nullptr;
    pix::Image out(pixman_image_create_bits(PIXMAN_a8r8g8b8, box.width(), box.height(), nullptr, 0));
    if (!out) return nullptr;
    // Reading starts at the box's corner because the transform on the source maps to frame pixels,
    // not to the box.
    pixman_image_composite32(PIXMAN_OP_SRC, placed, nullptr, out.get(), box.x0, box.y0, 0, 0, 0, 0, box.width(),
                             box.height());
    return Keep(key, std::move(out), bytes);
}

ImageCache::TurnedPicture ImageCache::Turned(pixman_image_t* base, uint64_t version, const pix::Region& region,
                                             Color32 rgb, int step) {
    Key key{version,      region.x,      region.yTop,
            region.width, region.height, kTurned | (uint32_t(rgb.r) << 16) | (uint32_t(rgb.g) << 8) | rgb.b};
    key.boxWidth = step;
    // Find's scan is repeated here because the entry's own version must be returned with the
    // image.
    for (auto& e : entries_) {
        if (!(e.key == key)) continue;
        e.lastUse = ++clock_;
        return {pix::Image(pixman_image_ref(e.image.get())), e.ownVersion};
    }
    const bool white = rgb == Color32{255, 255, 255, 255};
    pix::Image source = white ? pix::View(base, region) : Tinted(base, version, region, rgb);
    if (!source) return {};
    const float angle = float(step) * (2 * kPi / kTurnSteps);
    const float cs = std::cos(angle), sn = std::sin(angle);
    const float w = float(region.width), h = float(region.height);
    // The turned rectangle's extent plus two pixels, one for each side. At step 0 a 100 by 40
    // region gives 102 by 42, and the turn shifts it by (1, 1).
    const int width = int(std::ceil(std::fabs(w * cs) + std::fabs(h * sn))) + 2;
    const int height = int(std::ceil(std::fabs(w * sn) + std::fabs(h * cs))) + 2;
    // Source pixels to the picture's: about the centres, turned by the step.
    const Affine2 turn{
        cs, sn, -sn, cs, width / 2.0f - (cs * w / 2 - sn * h / 2), height / 2.0f - (sn * w / 2 + cs * h / 2)};
    pix::Image out(pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, nullptr, 0));
    if (!out || !pix::SetSourceToDest(source.get(), turn)) return {};
    pix::SetSampling(source.get(), FilterMode::Bilinear, PIXMAN_REPEAT_PAD);
    pixman_image_composite32(PIXMAN_OP_SRC, source.get(), nullptr, out.get(), 0, 0, 0, 0, 0, 0, width, height);
    // A tinted source is the same image the cache holds, so a transform left on it would reach its
    // next user.
    pix::ClearTransform(source.get());
    const uint64_t own = Texture::TakeVersion();
    pix::Image kept = Keep(key, std::move(out), size_t(width) * height * 4);
    // Keep appends last, so back() is the new entry; nothing may be added in between.
    entries_.back().ownVersion = own;
    return {std::move(kept), own};
}

}  // namespace engine
