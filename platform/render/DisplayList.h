// A recorded frame: every drawing call of the world pass and the overlay
// passes as a self-contained command (it holds its own references to the
// images it reads), with the frame pixels it may touch and a hash of all that
// decides its pixels. Comparing two lists gives the parts of the frame that
// changed. Internal to the compositor.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/DrawContext.h"
#include "platform/render/PixmanImage.h"

namespace engine {

struct TextureSample {
    pix::Image image;  // the texture's whole image
    uint64_t version = 0;
    pix::Region region;
    FilterMode filter = FilterMode::Bilinear;
    pixman_repeat_t repeat = PIXMAN_REPEAT_PAD;
    Affine2 unitToFrame;
};

class DisplayList;

// The draws a picture stands for (a render group's members, recorded for the
// frame) and where a frame draws them in its place. Where the picture is
// clear or opaque, or only one of them drew, drawing it leaves the pixels
// they would; where it is translucent over two or more, it rounds otherwise
// than they do composed onto the frame one by one, so there they are drawn
// instead (PictureSplit).
struct PictureParts {
    std::shared_ptr<const DisplayList> members;  // recorded for the frame
    pix::Box picture;                            // frame pixels (rows from the top) the picture covers
    std::vector<pix::Box> replayed;              // frame pixels
    std::vector<pix::Box> pictured;              // the rest of the picture
};

struct DrawCommand {
    enum class Kind { Draw, MaskTexture, MaskRect };
    Kind kind = Kind::Draw;
    pix::Box bounds;  // frame pixels it may touch
    uint64_t hash = 0;

    // Draw: the source is a texture, a gradient or the flat tint.
    std::optional<TextureSample> source;
    std::optional<LinearGradient> gradient;  // frame coordinates
    Color tint;                              // clamped
    float alpha = 1;
    Affine2 unitToFrame;
    BlendMode blend = BlendMode::Over;
    std::vector<std::vector<Vector2>> polygons;  // frame coordinates; all must cover
    // A turned picture whose outer ring is clear: its outline (frame
    // coordinates), outside which it draws nothing, instead of a polygon cut.
    std::optional<std::array<Vector2, 4>> outline;
    std::optional<TextureSample> mask;
    pix::Image coverage;
    // A picture drawn unscaled where its parts say it lies: drawn from them.
    std::shared_ptr<const PictureParts> parts;

    // MaskTexture / MaskRect: what is added to which coverage image.
    pix::Image target;
    bool threshold = false;
    uint8_t cutoff = 0;
};

class DisplayList {
public:
    std::vector<DrawCommand> commands;
    Color background = Color::black();
    int width = 0, height = 0;

    // Frame areas where this list draws differently from `previous`: apart
    // from each other, at most kChangedAreaLimit of them.
    std::vector<pix::Box> ChangedSince(const DisplayList& previous) const;
    static constexpr size_t kChangedAreaLimit = 128;
    // Keeps what ChangedSince needs and lets go of the images.
    void DropImages();
};

// Hash building for commands and masks.
class Hasher {
public:
    Hasher& Add(const void* data, size_t n);
    template <class T>
    Hasher& Add(const T& v) {
        return Add(&v, sizeof(T));
    }
    Hasher& Add(const Affine2& m);
    Hasher& Add(const Color& c);
    Hasher& Add(const Vector2& v);
    Hasher& Add(const pix::Region& r);
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 1469598103934665603ull;
};

// Boxes that cover all of `boxes` and do not overlap: overlapping ones are
// merged, and beyond `limit` boxes each further one joins the box that it
// grows least.
std::vector<pix::Box> MergeBoxes(std::vector<pix::Box> boxes, size_t limit = 16);

}  // namespace engine
