// Drawing into the frame for the compositor's passes: the world renderers and
// the overlay passes that upper layers register (the UI canvas, the immediate
// GUI pass). Coordinates are screen pixels with the origin at the bottom-left,
// as the camera reports them.
//
//   engine::ImageDraw d;
//   d.texture = sprite->texture.get();
//   d.sourceRect = sprite->rect;
//   d.transform = engine::RectTransformToScreen({x, y, w, h});
//   d.color = image.color;
//   ctx.DrawImage(d);
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

union pixman_image;

namespace engine {

class Framebuffer;
class ImageCache;
class DisplayList;
struct DrawCommand;
struct PictureParts;
namespace pix {
struct Box;
}

enum class BlendMode {
    Over,  // alpha blending
    Copy,  // replaces the pixels under the image, alpha included
};

// 8-bit coverage in screen space: where something may show. Made by a
// DrawContext; the world pass builds one from the sprite masks.
class CoverageMask {
public:
    CoverageMask(int width, int height);
    ~CoverageMask();
    CoverageMask(const CoverageMask&) = delete;
    CoverageMask& operator=(const CoverageMask&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Coverage 0..255 at a screen pixel (origin bottom-left); 0 outside.
    uint8_t At(int x, int y) const;
    void Clear();
    pixman_image* image() const { return image_; }  // frame rows, top first
    // Sums up what was added, so that a recorded frame can tell a changed mask.
    uint64_t signature() const { return signature_; }

private:
    friend class DrawContext;
    int width_, height_;
    pixman_image* image_;
    uint64_t signature_ = 0;
};

// A linear gradient in screen pixels; colours are straight (not premultiplied).
struct GradientStop {
    float offset = 0;  // 0..1 along from -> to
    Color color = Color::white();
};
struct LinearGradient {
    Vector2 from = {}, to = {};
    std::vector<GradientStop> stops;
};

// One image (or a flat or gradient fill) drawn with an affine placement.
struct ImageDraw {
    Texture* texture = nullptr;  // null: `picture`, or a fill with `gradient`, or else with color
    // A premultiplied a8r8g8b8 picture the engine composed itself (a render
    // group's), drawn whole; `pictureVersion` changes whenever its pixels do.
    pixman_image* picture = nullptr;
    uint64_t pictureVersion = 0;
    // With `picture` drawn unscaled where it was composed: the draws it
    // stands for, drawn instead of it where it would round otherwise than
    // they do (where it is translucent over two or more of them).
    std::shared_ptr<const PictureParts> pictureParts;
    const LinearGradient* gradient = nullptr;  // fills only; multiplied by color's alpha
    Rect sourceRect{};                         // texels, origin bottom-left; empty: whole texture
    // Maps the unit square of the source rect (0..1 in x and y, y up) to screen
    // pixels. RectTransformToScreen gives the axis-aligned case.
    Affine2 transform;
    Color color = Color::white();  // tint; channels above 1 show as 1
    float opacity = 1;
    std::optional<FilterMode> filter;  // default: the texture's own
    // A picture that turns all the time (a particle) may have its angle
    // rounded to steps of 2 degrees (DrawContext::turnedCopies): it is then
    // drawn, unturned, from a copy turned once per step, which pixman's
    // scaling paths draw several times faster than a turned picture. Only
    // pictures with a clear outer ring.
    bool turnInSteps = false;
    // Copy replaces the pixels inside the image's shape; limits below apply
    // as a blend between the image and what was there.
    BlendMode blend = BlendMode::Over;

    // Limits, all optional and combinable:
    std::optional<Rect> clip;          // screen rectangle
    std::vector<Vector2> clipPolygon;  // screen polygon (fill amounts); empty: none
    Texture* maskTexture = nullptr;    // its alpha limits the draw...
    Rect maskSourceRect{};             // ...this part of it (empty: whole)...
    Affine2 maskTransform;             // ...placed like `transform` places the image
    const CoverageMask* coverage = nullptr;
};

// Screen placement of an axis-aligned rectangle for ImageDraw::transform.
inline Affine2 RectTransformToScreen(Rect r) { return {r.width, 0, 0, r.height, r.x, r.y}; }

class DrawContext {
public:
    explicit DrawContext(Framebuffer& target);
    // Without a frame of its own: recorded frames are replayed into an image
    // given to ReplayRange. Resize sets the frame size it draws for.
    DrawContext(int width, int height);
    void Resize(int width, int height);
    ~DrawContext();
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;

    int width() const;
    int height() const;

    void DrawImage(const ImageDraw& draw);
    void FillRect(Rect screenRect, Color color, std::optional<Rect> clip = std::nullopt);
    void FillPolygon(const std::vector<Vector2>& screenPoints, Color color);
    void FillPolygon(const std::vector<Vector2>& screenPoints, const LinearGradient& gradient);

    // Coverage masks for the UI's masking elements: start empty, add shapes.
    std::unique_ptr<CoverageMask> MakeMask() const;
    // Adds the alpha of a texture region (placed as in ImageDraw) to a mask;
    // texels with alpha at or below alphaCutoff add nothing, others add fully.
    // A negative cutoff adds the alpha as it is.
    void AddToMask(CoverageMask& mask, Texture& texture, Rect sourceRect, const Affine2& transform,
                   float alphaCutoff = -1);
    void AddRectToMask(CoverageMask& mask, Rect screenRect);

    // Pictures shown scaled (or placed between pixels) and unchanged from one
    // draw to the next are drawn from a copy resampled once at the scale and
    // place they are shown at (same filter), which is several times cheaper
    // than drawing them scaled. Off: always drawn scaled.
    bool screenScaleCopies = true;
    // Lets go of the tinted, thresholded and screen-scale copies kept so far.
    void DropCopies();
    // On: draws that allow it (ImageDraw::turnInSteps) turn in steps of 2
    // degrees, from copies turned once. Off (the default): every picture is
    // drawn at its exact angle.
    bool turnedCopies = false;
    // On (the default): turned pictures with a clear outer ring are drawn by
    // the compositor's own bilinear walk, the very pixels pixman's transform
    // gives, several times sooner. Off: by pixman.
    bool ownTurnedDraws = true;
    // Draws made from screen-scale copies since the last BeginRecording.
    int screenScaledDraws() const { return screenScaledDraws_; }

    // For the compositor: between these, drawing calls are recorded instead
    // of drawn; Replay draws a recorded frame within some frame areas
    // (pixel boxes, rows from the top).
    void BeginRecording();
    std::unique_ptr<DisplayList> EndRecording();
    void Replay(const DisplayList& list, const std::vector<pix::Box>& areas);
    // Commands [from, to) of a recorded frame within `areas`, drawn into
    // `into` (an a8r8g8b8 image whose top-left corner is frame pixel (intoX,
    // intoY), holding the areas) or, when null, the frame.
    void ReplayRange(const DisplayList& list, size_t from, size_t to, const std::vector<pix::Box>& areas,
                     pixman_image* into = nullptr, int intoX = 0, int intoY = 0);

private:
    void Submit(DrawCommand&& command);
    void Execute(const DrawCommand& command, const pix::Box& area);
    void ExecuteDraw(const DrawCommand& command, const pix::Box& box);
    void ExecuteDrawIn(const DrawCommand& command, const pix::Box& box);
    void ExecuteParts(const DrawCommand& command, const pix::Box& box);
    // The texture drawn from a copy turned in steps (ImageDraw::turnInSteps):
    // sets the command's source and placement; false when it does not apply.
    bool SampleTurnedInSteps(DrawCommand& command, Texture& texture, const Rect& sourceRect);
    struct ScaledCopy;
    std::optional<ScaledCopy> ScreenScaledCopy(const DrawCommand& command, pixman_image* placed, Color32 tint);

    Framebuffer* target_;
    int width_ = 0, height_ = 0;  // without a frame of its own
    std::unique_ptr<ImageCache> cache_;
    std::unique_ptr<DisplayList> recording_;
    int screenScaledDraws_ = 0;
    pixman_image* into_ = nullptr;  // where draws go during ReplayRange; null: the frame
    int intoX_ = 0, intoY_ = 0;     // the frame pixel at into_'s top-left corner
};

}  // namespace engine
