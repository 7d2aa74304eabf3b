/*
 * Keeps two forms of a picture in step: the editable straight bytes in pixels_ and the
 * premultiplied pixman image built from them. Edits touch the bytes alone and clear drawn_;
 * ApplyFrom is where bytes are converted into the image, after which drawn_ is set and a new
 * version taken. Methods that use the bytes call Fill first, since a pending source_ means pixels_
 * may still be empty. A global recording counter tells ApplyFrom whether the current image belongs
 * to the frame being recorded and must be replaced rather than overwritten.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include <pixman.h>

#include "platform/core/Log.h"
#include "platform/render/PixelFormat.h"

namespace engine {

namespace {
// Starts at 1 because a texture's version_ is 0 until its first apply.
std::atomic<uint64_t> gNextVersion{1};
// Odd while a frame is being recorded.
uint64_t gRecording = 0;

int AtLeastOne(int v, const char* what) {
    if (v >= 1) return v;
    Log::Error(std::string("Texture ") + what + " " + std::to_string(v) + " is invalid, using 1");
    return 1;
}
}  // namespace

// The buffer size uses the corrected members, not the arguments, which relies on width_ and
// height_ being declared before pixels_.
Texture::Texture(int width, int height)
    : width_(AtLeastOne(width, "width")),
      height_(AtLeastOne(height, "height")),
      pixels_(size_t(width_) * size_t(height_) * 4, 0) {}

// Reading o.pixels() brings in bytes the original still keeps elsewhere. Image, version and drawn_
// are not copied, so the copy builds its own image on first use.
Texture::Texture(const Texture& o)
    : Asset(o),
      filterMode(o.filterMode),
      wrapMode(o.wrapMode),
      width_(o.width_),
      height_(o.height_),
      pixels_(o.pixels()) {}

Texture::~Texture() {
    if (image_) pixman_image_unref(image_);
}

// Does not check the length of bytes: FromBytes checks it beforehand, and WithBytesElsewhere
// passes none and sets source_ right after.
Texture::Texture(int width, int height, std::vector<uint8_t> bytes)
    : width_(AtLeastOne(width, "width")), height_(AtLeastOne(height, "height")), pixels_(std::move(bytes)) {}

AssetRef<Texture> Texture::FromBytes(int width, int height, std::vector<uint8_t> bytes, std::string name) {
    if (width < 1 || height < 1 || bytes.size() != size_t(width) * size_t(height) * 4) {
        Log::Error("Texture::FromBytes: " + std::to_string(bytes.size()) + " bytes for " + std::to_string(width) +
                   " x " + std::to_string(height) + " ('" + name + "')");
        return nullptr;
    }
    AssetRef<Texture> t(new Texture(width, height, std::move(bytes)));
    t->name = std::move(name);
    return t;
}

AssetRef<Texture> Texture::WithBytesElsewhere(int width, int height, ByteSource fill, std::string name) {
    if (width < 1 || height < 1 || !fill) {
        Log::Error("Texture::WithBytesElsewhere: no picture of " + std::to_string(width) + " x " +
                   std::to_string(height) + " ('" + name + "')");
        return nullptr;
    }
    AssetRef<Texture> t(new Texture(width, height, {}));
    t->name = std::move(name);
    t->source_ = std::move(fill);
    return t;
}

AssetRef<Texture> Texture::Create(int width, int height, std::string name) {
    auto t = std::make_shared<Texture>(width, height);
    t->name = std::move(name);
    return t;
}

// Refused once an image exists.
void Texture::KeepBytesElsewhere(ByteSource fill) {
    if (image_ || !fill) {
        Log::Error("KeepBytesElsewhere: texture '" + name + "' is shown already; its bytes stay");
        return;
    }
    source_ = std::move(fill);
    // Swapping with an empty vector releases the memory; clear() would keep the capacity.
    std::vector<uint8_t>().swap(pixels_);
    drawn_ = false;
}

// Const because reads trigger it too, hence the mutable pixels_ and source_. The source is
// detached before it runs, so it runs once and a fill that reads this texture does not start
// another fill.
void Texture::FillFromSource() const {
    ByteSource fill = std::move(source_);
    source_ = nullptr;
    pixels_.assign(size_t(width_) * size_t(height_) * 4, 0);
    fill(pixels_);
    // The callback gets the vector itself and could resize it; the other methods index by width
    // and height, so the size is restored here.
    if (pixels_.size() != size_t(width_) * size_t(height_) * 4) {
        Log::Error("Texture '" + name + "': its kept bytes have the wrong size; shown clear");
        pixels_.assign(size_t(width_) * size_t(height_) * 4, 0);
    }
}

// Fill comes first because the required length is taken from pixels_.size(), which is 0 while the
// bytes are elsewhere.
bool Texture::RawLengthFits(const char* caller, const uint8_t* data, size_t length) const {
    Fill();
    if (length == pixels_.size() && (data || !length)) return true;
    const std::string given = data ? std::to_string(length) + " bytes given" : "no bytes given";
    Log::Error(std::string(caller) + ": " + given + ", texture '" + name + "' needs " + std::to_string(pixels_.size()));
    return false;
}

bool Texture::LoadRawTextureData(const uint8_t* data, size_t length) {
    if (!RawLengthFits("LoadRawTextureData", data, length)) return false;
    // A caller may pass the texture's own buffer; memcpy must not be given overlapping ranges, and
    // there is nothing to copy then.
    if (length && data != pixels_.data()) std::memcpy(pixels_.data(), data, length);
    drawn_ = false;
    return true;
}

bool Texture::LoadRawTextureDataAndApply(const uint8_t* data, size_t length) {
    if (!RawLengthFits("LoadRawTextureDataAndApply", data, length)) return false;
    ApplyFrom(data, false);
    return true;
}

bool Texture::LoadRawTextureDataAndApplyChanges(const uint8_t* data, size_t length) {
    if (!RawLengthFits("LoadRawTextureDataAndApplyChanges", data, length)) return false;
    // Skipping equal pixels is valid only while the image matches pixels_. After SetPixel, for
    // example, drawn_ is false and the whole picture is converted.
    ApplyFrom(data, drawn_);
    return true;
}

std::vector<Color32> Texture::GetPixels32() const {
    Fill();
    std::vector<Color32> out(size_t(width_) * height_);
    // Relies on Color32 being four bytes in r, g, b, a order.
    std::memcpy(out.data(), pixels_.data(), pixels_.size());
    return out;
}

void Texture::SetPixels32(const std::vector<Color32>& colors) {
    Fill();
    if (colors.size() != size_t(width_) * height_) {
        Log::Error("SetPixels32: " + std::to_string(colors.size()) + " colours given, texture '" + name + "' has " +
                   std::to_string(size_t(width_) * height_) + " pixels");
        return;
    }
    std::memcpy(pixels_.data(), colors.data(), pixels_.size());
    drawn_ = false;
}

Color32 Texture::GetPixel(int x, int y) const {
    Fill();
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // With width 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const uint8_t* p = &pixels_[(size_t(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Texture::SetPixel(int x, int y, Color32 c) {
    Fill();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        Log::Warning("SetPixel(" + std::to_string(x) + ", " + std::to_string(y) + ") is outside texture '" + name +
                     "' (" + std::to_string(width_) + " x " + std::to_string(height_) + ")");
        return;
    }
    uint8_t* p = &pixels_[(size_t(y) * width_ + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
    drawn_ = false;
}

Color Texture::GetPixelBilinear(float u, float v) const {
    // Texel centres lie at half positions, hence the 0.5. With width 4, u = 0.5 gives fx = 1.5, an
    // even mix of columns 1 and 2; u = 0 gives -0.5, where columns -1 and 0 both clamp to column
    // 0.
    float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
    int x0 = Mathf::FloorToInt(fx), y0 = Mathf::FloorToInt(fy);
    float tx = fx - x0, ty = fy - y0;
    auto at = [&](int x, int y) { return ToColor(GetPixel(x, y)); };
    auto mix = [](Color a, Color b, float t) {
        return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    };
    return mix(mix(at(x0, y0), at(x0 + 1, y0), tx), mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx), ty);
}

void Texture::Apply(bool) {
    Fill();
    ApplyFrom(pixels_.data(), false);
}

void Texture::ApplyFrom(const uint8_t* straight, bool changesOnly) {
    bool inUse = (gRecording & 1) && recordedIn_ == gRecording;
    if (image_ && inUse) {
        pixman_image_unref(image_);  // the recorded frame keeps its own reference
        image_ = nullptr;
    }
    if (!image_) {
        // Uncleared memory is enough because a new image gets every pixel written below. Given no
        // buffer, pixman allocates and owns one, so the stride is read back from it.
        image_ = pixman_image_create_bits_no_clear(PIXMAN_a8r8g8b8, width_, height_, nullptr, width_ * 4);
        changesOnly = false;  // a new image holds nothing yet
    }
    auto* base = reinterpret_cast<uint8_t*>(pixman_image_get_data(image_));
    const int stride = pixman_image_get_stride(image_);
    const size_t rowBytes = size_t(width_) * 4;
    uint8_t* copy = straight == pixels_.data() ? nullptr : pixels_.data();
    // The image is written bottom row first, so every row starts on memory
    // the hardware prefetcher has not seen coming; asking for the start of
    // the next row ahead saves a stall per row. Not when only changes are
    // written: most rows are then never touched.
    const int prefetchLines = changesOnly ? 0 : int(std::min<size_t>(8, rowBytes / 64));
    for (int y = 0; y < height_; ++y) {
        const size_t at = size_t(y) * rowBytes;
        if (y + 1 < height_) {
            // Row y goes to image row height - 1 - y, so the next one written is height - 2 - y;
            // the last pass has none.
            const uint8_t* next = base + size_t(height_ - 2 - y) * stride;
            for (int line = 0; line < prefetchLines; ++line) __builtin_prefetch(next + line * 64, 1);
        }
        pixel::PremultiplyRow({
            .rgba = straight + at,
            // Rows flip here: the bytes start at the bottom, images at the top.
            .out = reinterpret_cast<uint32_t*>(base + size_t(height_ - 1 - y) * stride),
            .count = size_t(width_),
            .copy = copy ? copy + at : nullptr,
            .changesOnly = changesOnly,
        });
    }
    drawn_ = true;
    version_ = gNextVersion.fetch_add(1);
}

// Draws from the same counter as ApplyFrom, so the number can't turn up on a texture later.
uint64_t Texture::TakeVersion() { return gNextVersion.fetch_add(1); }

void Texture::MarkRecorded() { recordedIn_ = gRecording; }
// Odd means recording. Beginning again without an end goes from 1 to 3, so each recording has its
// own odd number and marks from an earlier one no longer match.
void Texture::BeginRecording() { gRecording += (gRecording & 1) ? 2 : 1; }
void Texture::EndRecording() { gRecording += (gRecording & 1) ? 1 : 0; }

// Tests for a missing image, not for drawn_, so edits made since the last Apply stay unseen.
pixman_image* Texture::image() {
    if (!image_) Apply();
    return image_;
}

}  // namespace engine
