// A texture: straight (not premultiplied) RGBA8 bytes that game code reads and
// writes directly, and the premultiplied pixman image the compositor draws.
// Bytes change freely; the picture on screen changes only at Apply(), so a
// caller decides when an edit becomes visible.
//
// Layout: pixel (x, y) sits at bytes (x + y * width) * 4 .. +3 (r, g, b, a);
// row 0 is the bottom row (texture coordinate v = 0).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Math.h"

union pixman_image;

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Clamp, Repeat };

class Texture : public Asset {
public:
    // Fully transparent; a size below 1 is logged and made 1.
    Texture(int width, int height);
    ~Texture() override;
    Texture(const Texture& other);  // copies the bytes; the copy applies on its own
    Texture& operator=(const Texture&) = delete;

    static AssetRef<Texture> Create(int width, int height, std::string name = {});
    // A texture made from its straight bytes (width * height * 4 of them,
    // bottom row first), taken over without a copy; null for a wrong length.
    static AssetRef<Texture> FromBytes(int width, int height, std::vector<uint8_t> bytes, std::string name = {});

    // Bytes kept elsewhere (a picture in a file): the texture holds none
    // until something first needs them, then `fill` writes width * height * 4
    // straight bytes into the buffer it is given. Only for a texture that was
    // never applied; a later write of its own replaces the source.
    using ByteSource = std::function<void(std::vector<uint8_t>& bytes)>;
    void KeepBytesElsewhere(ByteSource fill);
    // A texture whose bytes are elsewhere from the start (no bytes made).
    static AssetRef<Texture> WithBytesElsewhere(int width, int height, ByteSource fill, std::string name = {});
    bool bytesElsewhere() const { return bool(source_); }

    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;

    // The straight RGBA bytes, width * height * 4. Asking for them writable
    // counts as an edit, so the next LoadRawTextureDataAndApplyChanges
    // converts the whole picture.
    std::vector<uint8_t>& pixels() {
        Fill();
        drawn_ = false;
        return pixels_;
    }
    const std::vector<uint8_t>& pixels() const {
        Fill();
        return pixels_;
    }

    // Whole-picture loads; a wrong length is logged and changes nothing.
    bool LoadRawTextureData(const uint8_t* data, size_t length);
    bool LoadRawTextureData(const std::vector<uint8_t>& data) { return LoadRawTextureData(data.data(), data.size()); }
    std::vector<Color32> GetPixels32() const;
    void SetPixels32(const std::vector<Color32>& colors);

    // Reads clamp to the edge (clamped wrapping); a write outside is logged.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    // Filtered read at texture coordinates (0..1, v = 0 at the bottom).
    Color GetPixelBilinear(float u, float v) const;

    // Makes the current bytes the picture that is drawn. The flag is accepted
    // for familiarity; there are no mip levels.
    void Apply(bool updateMipmaps = false);
    // LoadRawTextureData followed by Apply, in one sweep over the bytes.
    bool LoadRawTextureDataAndApply(const uint8_t* data, size_t length);
    bool LoadRawTextureDataAndApply(const std::vector<uint8_t>& data) {
        return LoadRawTextureDataAndApply(data.data(), data.size());
    }
    // The same for a picture kept elsewhere and uploaded often (the paint
    // canvas): pixels equal to the texture's bytes are taken as drawn
    // already, so only what changed since the last upload is converted and
    // written. The result is LoadRawTextureDataAndApply's, provided the bytes
    // were not written through a pixels() reference taken before the last
    // Apply.
    bool LoadRawTextureDataAndApplyChanges(const uint8_t* data, size_t length);
    bool LoadRawTextureDataAndApplyChanges(const std::vector<uint8_t>& data) {
        return LoadRawTextureDataAndApplyChanges(data.data(), data.size());
    }
    // Changes on every Apply; unique across all textures, so caches may key on it.
    uint64_t version() const { return version_; }
    // A version no texture has, for pictures the engine composes itself.
    static uint64_t TakeVersion();

    // The premultiplied image (a8r8g8b8, top row first). A texture never
    // applied is applied here on first use. For the compositor and its helpers.
    pixman_image* image();

    // The compositor records a frame before it draws it. While a recorded
    // frame still refers to this texture's image, Apply writes a new image
    // instead of overwriting the one the frame will draw.
    void MarkRecorded();
    static void BeginRecording();
    static void EndRecording();

private:
    // Takes `bytes` (width * height * 4 of them, or none when a source follows at once).
    Texture(int width, int height, std::vector<uint8_t> bytes);
    bool RawLengthFits(const char* caller, const uint8_t* data, size_t length) const;
    // Premultiplies `straight` into the drawn image, copying it into pixels_
    // on the way unless it is pixels_. With `changesOnly`, pixels equal to
    // pixels_ are skipped (the image must show pixels_ as they are).
    void ApplyFrom(const uint8_t* straight, bool changesOnly);

    // Brings the bytes kept elsewhere in, once.
    void Fill() const {
        if (source_) FillFromSource();
    }
    void FillFromSource() const;

    int width_;
    int height_;
    mutable std::vector<uint8_t> pixels_;
    mutable ByteSource source_;
    pixman_image* image_ = nullptr;  // owns its pixels, so a recorded frame may outlive the texture
    uint64_t version_ = 0;
    uint64_t recordedIn_ = 0;
    bool drawn_ = false;  // the image shows the bytes as they are, as far as the texture knows
};

}  // namespace engine
