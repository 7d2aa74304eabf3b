#include "platform/render/DrawContext.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>

#include "platform/render/Bounds.h"
#include "platform/render/DisplayList.h"
#include "platform/render/Framebuffer.h"
#include "platform/render/ImageCache.h"
#include "platform/render/PixelFormat.h"
#include "platform/render/PixmanImage.h"
#include "platform/render/TurnedDraw.h"

namespace engine {

// ---------------------------------------------------------------- coverage

CoverageMask::CoverageMask(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      image_(pixman_image_create_bits(PIXMAN_a8, width_, height_, nullptr, 0)) {}

// Gives up only the mask's own reference; commands that still hold the image keep its pixels
// alive.
CoverageMask::~CoverageMask() { pixman_image_unref(image_); }

uint8_t CoverageMask::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    auto* bits = reinterpret_cast<const uint8_t*>(pixman_image_get_data(image_));
    // Rows are stored from the top while y counts from the bottom: in a mask 100 high, y 0 reads
    // row 99.
    return bits[size_t(height_ - 1 - y) * pixman_image_get_stride(image_) + x];
}

void CoverageMask::Clear() {
    auto* bits = reinterpret_cast<uint8_t*>(pixman_image_get_data(image_));
    std::fill(bits, bits + size_t(pixman_image_get_stride(image_)) * height_, uint8_t(0));
    // Back to the starting value, so the same additions after a Clear give the same signature and
    // an unchanged frame compares equal.
    signature_ = 0;
}

// ---------------------------------------------------------------- helpers

namespace {

// Mirrored shapes still count as aligned, but quarter turns do not, as their b and c are not zero.
bool AxisAligned(const Affine2& m) { return std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f; }

std::vector<Vector2> Corners(const Affine2& m) {
    auto c = UnitSquareCorners(m);
    return {c.begin(), c.end()};
}

// Whole pixels nearest to an axis-aligned shape's edges.
pix::Box RoundedBox(const Affine2& m) {
    Vector2 p = m.Apply({0, 0}), q = m.Apply({1, 1});
    // Min and max are needed because the flip to frame coordinates, or a mirrored shape, swaps the
    // corners. Edges at 10.4 and 20.6 become 10 and 21; a very thin shape can round to nothing.
    return {Mathf::RoundToInt(std::min(p.x, q.x)), Mathf::RoundToInt(std::min(p.y, q.y)),
            Mathf::RoundToInt(std::max(p.x, q.x)), Mathf::RoundToInt(std::max(p.y, q.y))};
}

// Pixels a shape may touch: axis-aligned shapes snap to whole pixels, turned
// ones are cut out by their outline.
pix::Box ShapeBox(const Affine2& unitToFrame) {
    return AxisAligned(unitToFrame) ? RoundedBox(unitToFrame) : pix::UnitSquareBounds(unitToFrame);
}

// Flips y: in a frame 100 high, screen y 30 becomes 70.
Affine2 FrameFromScreen(int height) { return {1, 0, 0, -1, 0, float(height)}; }

// The texture's image, kept alive by the sample, and how it is placed.
std::optional<TextureSample> Sample(Texture& texture, const Rect& sourceRect, const Affine2& unitToFrame,
                                    FilterMode filter, pixman_repeat_t repeat) {
    pix::Region region = pix::TexelRegion(texture, sourceRect);
    // With no texels to read there is no sample, and callers drop the whole command.
    if (region.width <= 0 || region.height <= 0) return std::nullopt;
    texture.MarkRecorded();
    return TextureSample{
        pix::Image(pixman_image_ref(texture.image())), texture.version(), region, filter, repeat, unitToFrame};
}

void HashSample(Hasher& h, const TextureSample& s) {
    // The version stands in for the pixels, which are not read here. New contents therefore show
    // up as a change only through a new version.
    h.Add(s.version).Add(s.region).Add(s.filter).Add(s.repeat).Add(s.unitToFrame);
}

// A view of the sampled region, placed and filtered for drawing.
pix::Image Placed(pix::Image view, const TextureSample& s) {
    // Maps region texels to the unit square and on to the frame. If the placement cannot be set,
    // the null result makes the caller skip the draw.
    if (!view || !pix::SetSourceToDest(view.get(), s.unitToFrame * pix::RegionToUnit(s.region))) return nullptr;
    pix::SetSampling(view.get(), s.filter, s.repeat);
    return view;
}

pix::Image GradientSource(const LinearGradient& g) {
    if (g.stops.empty()) return nullptr;
    Vector2 a = g.from, b = g.to;
    // Coinciding end points give no direction. The nudge of 0.001 is about 65 steps in pixman's
    // 16.16 fixed point, so it survives the conversion below.
    if (Vector2::Distance(a, b) < 1e-4f) b.x += 1e-3f;
    pixman_point_fixed_t p1{pixman_double_to_fixed(a.x), pixman_double_to_fixed(a.y)};
    pixman_point_fixed_t p2{pixman_double_to_fixed(b.x), pixman_double_to_fixed(b.y)};
    std::vector<pixman_gradient_stop_t> stops;
    for (const GradientStop& s : g.stops) {
        // Gradient stops are straight colours; pixman premultiplies as it walks.
        Color c = pixel::Clamped(s.color);
        auto ch = [](float v) { return static_cast<uint16_t>(std::lround(v * 65535.0f)); };
        stops.push_back({pixman_double_to_fixed(Mathf::Clamp01(s.offset)), {ch(c.r), ch(c.g), ch(c.b), ch(c.a)}});
    }
    pix::Image img(pixman_image_create_linear_gradient(&p1, &p2, stops.data(), int(stops.size())));
    // The end colours continue beyond the two points instead of turning transparent.
    if (img) pixman_image_set_repeat(img.get(), PIXMAN_REPEAT_PAD);
    return img;
}

// Where a linear gradient whose first and last stops are clear may show: the
// strip between the last clear stop at its start and the first at its end,
// as a quad reaching past `box`. Nothing when an end is not clear.
std::optional<std::array<Vector2, 4>> GradientStrip(const LinearGradient& g, const pix::Box& box) {
    if (g.stops.size() < 2) return std::nullopt;
    std::vector<GradientStop> stops = g.stops;
    std::stable_sort(stops.begin(), stops.end(),
                     [](const GradientStop& a, const GradientStop& b) { return a.offset < b.offset; });
    auto clear = [](const GradientStop& s) { return pixel::Clamped(s.color).a <= 0; };
    if (!clear(stops.front()) || !clear(stops.back())) return std::nullopt;
    size_t lo = 0, hi = stops.size() - 1;
    while (lo + 1 < stops.size() && clear(stops[lo + 1])) ++lo;
    while (hi > lo && clear(stops[hi - 1])) --hi;
    if (lo >= hi) return std::nullopt;
    const Vector2 along = g.to - g.from;
    const float length = along.Magnitude();
    if (length < 1e-3f) return std::nullopt;
    // Far enough across the axis to pass every corner of the box, wherever
    // the box lies from the axis's start (a small redrawn area can lie far
    // across the band from it).
    float reach = length;
    for (Vector2 corner : {Vector2{float(box.x0), float(box.y0)}, Vector2{float(box.x1), float(box.y0)},
                           Vector2{float(box.x0), float(box.y1)}, Vector2{float(box.x1), float(box.y1)}})
        reach = std::max(reach, Vector2::Distance(corner, g.from) + length);
    const Vector2 across = Vector2{-along.y, along.x} * (reach / length);
    const Vector2 a = g.from + along * Mathf::Clamp01(stops[lo].offset);
    const Vector2 b = g.from + along * Mathf::Clamp01(stops[hi].offset);
    return std::array<Vector2, 4>{a - across, b - across, b + across, a + across};
}

void InMask(pixman_image_t* mask, pixman_image_t* limit, int srcX, int srcY, const pix::Box& box) {
    // IN multiplies the mask by the limit's alpha: 0.5 limited by 0.5 leaves 0.25. The mask starts
    // at the box's corner, so only the limit needs an offset.
    pixman_image_composite32(PIXMAN_OP_IN, limit, nullptr, mask, srcX, srcY, 0, 0, 0, 0, box.width(), box.height());
}

// A turned picture with a clear ring drawn OVER by the compositor's own
// bilinear walk (TurnedDraw.h), which gives pixman's pixels several times
// sooner. `view` is the sampled region (tinted or not). False when the draw
// is not one it does: then pixman draws it.
bool DrawTurnedOwn(const TextureSample& s, pixman_image_t* view, float alpha, pixman_image_t* dest,
                   const pix::Box& box) {
    if (s.filter != FilterMode::Bilinear || s.repeat != PIXMAN_REPEAT_PAD) return false;
    if (pixman_image_get_format(view) != PIXMAN_a8r8g8b8 || pixman_image_get_format(dest) != PIXMAN_a8r8g8b8)
        return false;
    pixman_transform_t frameToSource;
    if (!pix::DestToSource(s.unitToFrame * pix::RegionToUnit(s.region), frameToSource)) return false;
    const pix::TurnedSource source{pixman_image_get_data(view), pixman_image_get_stride(view) / 4,
                                   pixman_image_get_width(view), pixman_image_get_height(view)};
    const pix::TurnedTarget target{pixman_image_get_data(dest), pixman_image_get_stride(dest) / 4,
                                   pixman_image_get_width(dest), pixman_image_get_height(dest)};
    // The alpha byte a solid mask of this alpha holds.
    const uint8_t alpha8 = uint8_t(pixel::ToPixman({1, 1, 1, alpha}).alpha >> 8);
    pix::DrawTurnedOver(source, frameToSource, alpha8, target, box);
    return true;
}

// A fill of the polygon's bounding pixels, cut to the polygon.
ImageDraw PolygonFill(const std::vector<Vector2>& points) {
    Rect b = BoundsOf(points);
    // Rounded outwards so that no edge pixel is lost: 2.3 to 5.6 fills 2 to 6, and the clip
    // polygon cuts the exact edge.
    float x0 = std::floor(b.x), y0 = std::floor(b.y);
    ImageDraw d;
    d.transform = RectTransformToScreen({x0, y0, std::ceil(b.x + b.width) - x0, std::ceil(b.y + b.height) - y0});
    d.clipPolygon = points;
    return d;
}

}  // namespace

// ---------------------------------------------------------------- recording

DrawContext::DrawContext(Framebuffer& target) : target_(&target), cache_(std::make_unique<ImageCache>()) {}
DrawContext::DrawContext(int w, int h)
    : target_(nullptr), width_(std::max(1, w)), height_(std::max(1, h)), cache_(std::make_unique<ImageCache>()) {}
DrawContext::~DrawContext() = default;

void DrawContext::Resize(int w, int h) {
    width_ = std::max(1, w);
    height_ = std::max(1, h);
}

int DrawContext::width() const { return target_ ? target_->width() : width_; }
int DrawContext::height() const { return target_ ? target_->height() : height_; }

void DrawContext::DropCopies() { cache_->Clear(); }

void DrawContext::BeginRecording() {
    recording_ = std::make_unique<DisplayList>();
    recording_->width = width();
    recording_->height = height();
    screenScaledDraws_ = 0;
    Texture::BeginRecording();
}

std::unique_ptr<DisplayList> DrawContext::EndRecording() {
    Texture::EndRecording();
    // The move leaves recording_ empty, so later calls draw at once again.
    return std::move(recording_);
}

void DrawContext::Submit(DrawCommand&& c) {
    // An empty box touches no pixel, so such commands are neither stored nor run.
    if (c.bounds.empty()) return;
    if (recording_) recording_->commands.push_back(std::move(c));
    else
        Execute(c, {0, 0, width(), height()});
}

void DrawContext::Replay(const DisplayList& list, const std::vector<pix::Box>& areas) {
    ReplayRange(list, 0, list.commands.size(), areas);
}

void DrawContext::ReplayRange(const DisplayList& list, size_t from, size_t to, const std::vector<pix::Box>& areas,
                              pixman_image* into, int intoX, int intoY) {
    into_ = into;
    intoX_ = into ? intoX : 0;
    intoY_ = into ? intoY : 0;
    to = std::min(to, list.commands.size());
    for (const pix::Box& area : areas)
        for (size_t i = from; i < to; ++i) Execute(list.commands[i], area);
    into_ = nullptr;
    intoX_ = intoY_ = 0;
}

void DrawContext::DrawImage(const ImageDraw& d) {
    DrawCommand c;
    c.tint = pixel::Clamped(d.color);
    c.alpha = c.tint.a * Mathf::Clamp01(d.opacity);
    if (c.alpha <= 0 && d.blend == BlendMode::Over) return;
    c.blend = d.blend;

    const Affine2 frameFromScreen = FrameFromScreen(height());
    c.unitToFrame = frameFromScreen * d.transform;
    const bool stepped = turnedCopies && d.turnInSteps && d.texture && !AxisAligned(c.unitToFrame) && !d.maskTexture &&
                         d.blend == BlendMode::Over && !d.filter && d.texture->filterMode == FilterMode::Bilinear &&
                         d.texture->wrapMode == TextureWrapMode::Clamp &&
                         SampleTurnedInSteps(c, *d.texture, d.sourceRect);
    pix::Box box = ShapeBox(c.unitToFrame).Intersect({0, 0, width(), height()});
    if (d.clip) box = box.Intersect(RoundedBox(frameFromScreen * RectTransformToScreen(*d.clip)));
    const bool turned = !AxisAligned(c.unitToFrame);
    if (!d.clipPolygon.empty()) {
        std::vector<Vector2> frameClip;
        frameClip.reserve(d.clipPolygon.size());
        for (Vector2 p : d.clipPolygon) frameClip.push_back(frameFromScreen.Apply(p));
        c.polygons.push_back(std::move(frameClip));
    }

    if (stepped) {
        // the source is the turned copy
    } else if (d.texture) {
        c.source = Sample(*d.texture, d.sourceRect, c.unitToFrame, d.filter.value_or(d.texture->filterMode),
                          d.texture->wrapMode == TextureWrapMode::Repeat ? PIXMAN_REPEAT_NORMAL : PIXMAN_REPEAT_PAD);
        if (!c.source) return;
    } else if (d.picture) {
        const pix::Region whole{0, 0, pixman_image_get_width(d.picture), pixman_image_get_height(d.picture), true};
        c.source = TextureSample{pix::Image(pixman_image_ref(d.picture)), d.pictureVersion,  whole,
                                 d.filter.value_or(FilterMode::Bilinear), PIXMAN_REPEAT_PAD, c.unitToFrame};
        if (d.pictureParts) {
            // Only drawn unscaled where it was composed can it leave some of
            // its pixels to the draws it stands for.
            const Affine2 m = c.unitToFrame * pix::RegionToUnit(whole);
            const pix::Box& at = d.pictureParts->picture;
            auto near = [](float v, float to) { return std::fabs(v - to) < 1e-3f; };
            if (near(m.a, 1) && near(m.d, 1) && near(m.b, 0) && near(m.c, 0) && near(m.tx, float(at.x0)) &&
                near(m.ty, float(at.y0)) &&
                whole.width == at.width() && whole.height == at.height())
                c.parts = d.pictureParts;
        }
    } else if (d.gradient) {
        if (d.gradient->stops.empty()) return;
        c.gradient = LinearGradient{frameFromScreen.Apply(d.gradient->from), frameFromScreen.Apply(d.gradient->to),
                                    d.gradient->stops};
    }
    // A turned shape is cut by its outline, unless the picture's outer ring
    // is clear: clamped sampling then gives nothing outside it, and the draw
    // needs neither the outline's coverage nor a mask to hold it.
    if (turned) {
        if (c.source && pix::ClearBorder(c.source->image.get(), c.source->region))
            c.outline = UnitSquareCorners(c.unitToFrame);
        else
            c.polygons.insert(c.polygons.begin(), Corners(c.unitToFrame));
    }
    if (d.maskTexture) {
        // A mask samples clamped inside its own shape and gives nothing outside it.
        const Affine2 maskUnitToFrame = frameFromScreen * d.maskTransform;
        c.mask = Sample(*d.maskTexture, d.maskSourceRect, maskUnitToFrame, d.maskTexture->filterMode,
                        PIXMAN_REPEAT_PAD);
        if (!c.mask) return;  // nothing of the mask shows, so nothing of the image
        if (AxisAligned(maskUnitToFrame)) box = box.Intersect(RoundedBox(maskUnitToFrame));
        else
            c.polygons.push_back(Corners(maskUnitToFrame));
    }
    if (d.coverage) c.coverage.reset(pixman_image_ref(d.coverage->image()));
    c.bounds = box;

    Hasher h;
    h.Add(c.kind).Add(c.bounds).Add(c.tint).Add(c.alpha).Add(c.unitToFrame).Add(c.blend);
    if (c.source) HashSample(h, *c.source);
    if (c.gradient) {
        h.Add(c.gradient->from).Add(c.gradient->to);
        for (auto& s : c.gradient->stops) h.Add(s.offset).Add(s.color);
    }
    for (auto& poly : c.polygons)
        for (Vector2 p : poly) h.Add(p);
    if (c.mask) HashSample(h, *c.mask);
    if (d.coverage) h.Add(d.coverage->signature());
    if (c.parts) h.Add(c.parts.get());
    c.hash = h.value();
    Submit(std::move(c));
}

void DrawContext::FillRect(Rect screenRect, Color color, std::optional<Rect> clip) {
    ImageDraw d;
    d.transform = RectTransformToScreen(screenRect);
    d.color = color;
    d.clip = clip;
    DrawImage(d);
}

void DrawContext::FillPolygon(const std::vector<Vector2>& points, Color color) {
    // Fewer than three points enclose no area.
    if (points.size() < 3) return;
    ImageDraw d = PolygonFill(points);
    d.color = color;
    DrawImage(d);
}

void DrawContext::FillPolygon(const std::vector<Vector2>& points, const LinearGradient& gradient) {
    if (points.size() < 3) return;
    ImageDraw d = PolygonFill(points);
    // The pointer is needed only during the call below, where the command takes its own gradient.
    d.gradient = &gradient;
    DrawImage(d);
}

bool DrawContext::SampleTurnedInSteps(DrawCommand& c, Texture& texture, const Rect& sourceRect) {
    const pix::Region region = pix::TexelRegion(texture, sourceRect);
    if (region.width <= 0 || region.height <= 0) return false;
    pixman_image_t* image = texture.image();
    if (!pix::ClearBorder(image, region)) return false;
    // Region pixels to frame pixels must be a turn and one scale, unmirrored.
    const Affine2 a = c.unitToFrame * pix::RegionToUnit(region);
    const float det = a.Determinant();
    if (!(det > 0)) return false;
    const float k = std::sqrt(det);
    if (std::fabs(a.a - a.d) > 1e-3f * k || std::fabs(a.b + a.c) > 1e-3f * k) return false;
    constexpr float kStep = 2 * kPi / ImageCache::kTurnSteps;
    int step = int(std::lround(std::atan2(a.b, a.a) / kStep)) % ImageCache::kTurnSteps;
    if (step < 0) step += ImageCache::kTurnSteps;
    const Color32 rgb{ToByte(c.tint.r), ToByte(c.tint.g), ToByte(c.tint.b), 255};
    ImageCache::TurnedPicture turned = cache_->Turned(image, texture.version(), region, rgb, step);
    if (!turned.image) return false;
    const pix::Region whole{0, 0, pixman_image_get_width(turned.image.get()),
                            pixman_image_get_height(turned.image.get()), true};
    // The copy's centre where the region's centre is shown, at the same scale.
    const Vector2 centre = a.Apply({region.width / 2.0f, region.height / 2.0f});
    const Affine2 copyToFrame{k, 0, 0, k, centre.x - k * whole.width / 2.0f, centre.y - k * whole.height / 2.0f};
    c.unitToFrame = copyToFrame * pix::RegionToUnit(whole).Inverse();
    c.source = TextureSample{std::move(turned.image), turned.version,    whole,
                             FilterMode::Bilinear,    PIXMAN_REPEAT_PAD, c.unitToFrame};
    c.tint.r = c.tint.g = c.tint.b = 1;  // baked into the copy
    return true;
}

std::unique_ptr<CoverageMask> DrawContext::MakeMask() const {
    // Frame sized, so mask and frame pixels match one to one and ExecuteDraw can use the same
    // offsets for both.
    return std::make_unique<CoverageMask>(width(), height());
}

void DrawContext::AddToMask(CoverageMask& mask, Texture& texture, Rect sourceRect, const Affine2& transform,
                            float alphaCutoff) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::MaskTexture;
    c.unitToFrame = FrameFromScreen(mask.height()) * transform;
    c.source = Sample(texture, sourceRect, c.unitToFrame, texture.filterMode, PIXMAN_REPEAT_PAD);
    // Leaves before the signature changes, since nothing is added to the mask.
    if (!c.source) return;
    c.bounds = ShapeBox(c.unitToFrame).Intersect({0, 0, mask.width(), mask.height()});
    // Clamped sampling inside the shape; a turned shape is cut by its outline.
    if (!AxisAligned(c.unitToFrame)) c.polygons.push_back(Corners(c.unitToFrame));
    // A negative cutoff switches the threshold off and the texture's own alpha is added.
    c.threshold = alphaCutoff >= 0;
    c.cutoff = c.threshold ? ToByte(alphaCutoff) : 0;
    c.target.reset(pixman_image_ref(mask.image()));
    Hasher h;
    // Starting from the old signature chains the additions: the result depends on all of them and
    // on their order.
    h.Add(mask.signature_).Add(c.kind).Add(c.bounds).Add(c.threshold).Add(c.cutoff);
    HashSample(h, *c.source);
    mask.signature_ = c.hash = h.value();
    Submit(std::move(c));
}

void DrawContext::AddRectToMask(CoverageMask& mask, Rect r) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::MaskRect;
    c.bounds = RoundedBox(FrameFromScreen(mask.height()) * RectTransformToScreen(r))
                   .Intersect({0, 0, mask.width(), mask.height()});
    c.target.reset(pixman_image_ref(mask.image()));
    mask.signature_ = c.hash = Hasher().Add(mask.signature_).Add(c.kind).Add(c.bounds).value();
    Submit(std::move(c));
}

// ---------------------------------------------------------------- drawing

// A picture resampled at screen scale and the frame box it covers.
struct DrawContext::ScaledCopy {
    pix::Image image;
    pix::Box origin;
};

void DrawContext::Execute(const DrawCommand& c, const pix::Box& area) {
    // Every kind of command is cut to the area being redrawn, which keeps pixels outside it
    // untouched.
    pix::Box box = c.bounds.Intersect(area);
    if (box.empty()) return;
    switch (c.kind) {
        case DrawCommand::Kind::Draw: ExecuteDraw(c, box); return;
        case DrawCommand::Kind::MaskRect: {
            pixman_color_t full{0, 0, 0, 0xFFFF};
            pixman_rectangle16_t rect{int16_t(box.x0), int16_t(box.y0), uint16_t(box.width()), uint16_t(box.height())};
            // SRC overwrites, so the rectangle becomes fully covered whatever was there.
            pixman_image_fill_rectangles(PIXMAN_OP_SRC, c.target.get(), &full, 1, &rect);
            return;
        }
        case DrawCommand::Kind::MaskTexture: {
            const TextureSample& s = *c.source;
            pix::Image src = Placed(c.threshold ? cache_->Thresholded(s.image.get(), s.version, s.region, c.cutoff)
                                                : pix::View(s.image.get(), s.region),
                                    s);
            if (!src) return;
            // AddToMask stores at most one outline. Without it the null shape lets the whole box
            // through.
            pix::Image shape = c.polygons.empty() ? nullptr : pix::PolygonCoverage(c.polygons[0], box);
            // OVER only ever adds coverage: 0.5 on top of 0.5 gives 0.75, and full coverage stays
            // full.
            pixman_image_composite32(PIXMAN_OP_OVER, src.get(), shape.get(), c.target.get(), box.x0, box.y0, 0, 0,
                                     box.x0, box.y0, box.width(), box.height());
            return;
        }
    }
}

void DrawContext::ExecuteDraw(const DrawCommand& c, const pix::Box& box) {
    if (c.parts) return ExecuteParts(c, box);
    // A gradient that is clear at both ends (a shine's band) draws nothing
    // outside its band: only the band's span of each band of rows is drawn,
    // limits and all.
    if (auto strip = c.gradient ? GradientStrip(*c.gradient, box) : std::nullopt) {
        for (const pix::Box& part : pix::OutlineBands(*strip, box)) ExecuteDrawIn(c, part);
        return;
    }
    ExecuteDrawIn(c, box);
}

void DrawContext::ExecuteDrawIn(const DrawCommand& c, const pix::Box& box) {
    // The source: the texture region (tinted when the colour is not white),
    // a gradient, or the flat colour, whose alpha then rides in the source.
    pix::Image src;
    int srcX = box.x0, srcY = box.y0;
    bool alphaInSource = false;
    bool fromCopy = false;
    if (c.source) {
        const TextureSample& s = *c.source;
        Color32 rgb{ToByte(c.tint.r), ToByte(c.tint.g), ToByte(c.tint.b), 255};
        src = Placed(rgb == Color32{255, 255, 255, 255} ? pix::View(s.image.get(), s.region)
                                                        : cache_->Tinted(s.image.get(), s.version, s.region, rgb),
                     s);
        if (src && screenScaleCopies) {
            if (auto copy = ScreenScaledCopy(c, src.get(), rgb)) {
                src = std::move(copy->image);
                srcX = box.x0 - copy->origin.x0;
                srcY = box.y0 - copy->origin.y0;
                fromCopy = true;
                ++screenScaledDraws_;
            }
        }
    } else if (c.gradient) {
        src = GradientSource(*c.gradient);
    } else {
        src = pix::Solid({c.tint.r, c.tint.g, c.tint.b, c.alpha});
        alphaInSource = true;
    }
    if (!src) return;

    const bool partialAlpha = c.alpha < 1 && !alphaInSource;
    const bool copy = c.blend == BlendMode::Copy;
    const bool temp = !c.polygons.empty() || c.mask || (c.coverage && partialAlpha) ||
                      (copy && (c.coverage || partialAlpha));
    pix::Image mask;
    int maskX = 0, maskY = 0;
    if (!temp) {
        if (c.coverage) {
            mask.reset(pixman_image_ref(c.coverage.get()));
            maskX = box.x0;
            maskY = box.y0;
        } else if (partialAlpha) {
            mask = pix::Solid({1, 1, 1, c.alpha});
        }
    } else {
        // Every limit multiplied into one 8-bit mask over the box.
        mask.reset(pixman_image_create_bits(PIXMAN_a8, box.width(), box.height(), nullptr, 0));
        if (c.coverage) {
            pixman_image_composite32(PIXMAN_OP_SRC, c.coverage.get(), nullptr, mask.get(), box.x0, box.y0, 0, 0, 0, 0,
                                     box.width(), box.height());
        } else {
            pixman_color_t full{0, 0, 0, 0xFFFF};
            pixman_rectangle16_t all{0, 0, uint16_t(box.width()), uint16_t(box.height())};
            pixman_image_fill_rectangles(PIXMAN_OP_SRC, mask.get(), &full, 1, &all);
        }
        for (auto& poly : c.polygons) {
            pix::Image cover = pix::PolygonCoverage(poly, box);
            InMask(mask.get(), cover.get(), 0, 0, box);
        }
        if (c.mask) {
            pix::Image limit = Placed(pix::View(c.mask->image.get(), c.mask->region), *c.mask);
            if (!limit) return;
            InMask(mask.get(), limit.get(), box.x0, box.y0, box);
        }
        if (partialAlpha) {
            pix::Image a = pix::Solid({1, 1, 1, c.alpha});
            InMask(mask.get(), a.get(), 0, 0, box);
        }
    }

    pixman_image_t* dest = into_ ? into_ : target_ ? target_->image() : nullptr;
    if (!dest) return;
    // One part of the box; the source and the mask keep their place.
    auto composite = [&](const pix::Box& part) {
        const int dx = part.x0 - box.x0, dy = part.y0 - box.y0;
        if (copy && mask) {
            // dest = src * m + dest * (1 - m): clear the covered share, then add.
            pixman_image_composite32(PIXMAN_OP_OUT_REVERSE, mask.get(), nullptr, dest, maskX + dx, maskY + dy, 0, 0,
                                     part.x0 - intoX_, part.y0 - intoY_, part.width(), part.height());
            pixman_image_composite32(PIXMAN_OP_ADD, src.get(), mask.get(), dest, srcX + dx, srcY + dy, maskX + dx,
                                     maskY + dy, part.x0 - intoX_, part.y0 - intoY_, part.width(), part.height());
            return;
        }
        pixman_image_composite32(copy ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, src.get(), mask.get(), dest, srcX + dx,
                                 srcY + dy, maskX + dx, maskY + dy, part.x0 - intoX_, part.y0 - intoY_, part.width(),
                                 part.height());
    };
    if (!c.outline) return composite(box);
    // The walk draws at frame pixels: into a picture placed elsewhere in the
    // frame (a render group's), pixman draws it, the same pixels.
    if (ownTurnedDraws && !copy && !temp && !c.coverage && c.source && !fromCopy && intoX_ == 0 && intoY_ == 0 &&
        DrawTurnedOwn(*c.source, src.get(), c.alpha, dest, box))
        return;
    // A turned picture with a clear ring gives nothing outside its outline:
    // only the outline's span of each band of rows is drawn (a square turned
    // by 45 degrees fills half its box).
    for (const pix::Box& band : pix::OutlineBands(*c.outline, box)) composite(band);
}

void DrawContext::ExecuteParts(const DrawCommand& c, const pix::Box& box) {
    const PictureParts& parts = *c.parts;
    for (const pix::Box& b : parts.pictured)
        if (const pix::Box part = b.Intersect(box); !part.empty()) ExecuteDrawIn(c, part);
    std::vector<pix::Box> areas;
    for (const pix::Box& b : parts.replayed)
        if (const pix::Box part = b.Intersect(box); !part.empty()) areas.push_back(part);
    if (areas.empty()) return;
    // Their masks are built again from nothing where they are drawn.
    const pixman_color_t none{0, 0, 0, 0};
    for (const DrawCommand& m : parts.members->commands) {
        if (m.kind == DrawCommand::Kind::Draw || !m.target) continue;
        for (const pix::Box& a : areas) {
            pixman_rectangle16_t r{int16_t(a.x0), int16_t(a.y0), uint16_t(a.width()), uint16_t(a.height())};
            pixman_image_fill_rectangles(PIXMAN_OP_SRC, m.target.get(), &none, 1, &r);
        }
    }
    // Drawn as the picture was composed: no screen-scale copies are kept
    // for these few pixels.
    const bool copies = screenScaleCopies;
    screenScaleCopies = false;
    for (const pix::Box& a : areas)
        for (const DrawCommand& m : parts.members->commands) Execute(m, a);
    screenScaleCopies = copies;
}

std::optional<DrawContext::ScaledCopy> DrawContext::ScreenScaledCopy(const DrawCommand& c, pixman_image_t* placed,
                                                                     Color32 tint) {
    const TextureSample& s = *c.source;
    if (s.repeat != PIXMAN_REPEAT_PAD) return std::nullopt;
    // The same test as the draw's box: a picture turned by a hair (too
    // little to show per texel) still has a turned outline and box, which a
    // copy over its rounded box would not fill.
    if (!AxisAligned(s.unitToFrame)) return std::nullopt;
    const Affine2 sourceToFrame = s.unitToFrame * pix::RegionToUnit(s.region);
    // Already a plain copy of whole pixels: nothing to gain.
    auto whole = [](float v) { return v == std::floor(v); };
    if (sourceToFrame.a == 1 && sourceToFrame.d == 1 && whole(sourceToFrame.tx) && whole(sourceToFrame.ty))
        return std::nullopt;
    // The picture's own pixels on screen, whatever part of it this box needs.
    const pix::Box origin = RoundedBox(s.unitToFrame).Intersect({0, 0, width(), height()});
    if (origin.empty()) return std::nullopt;
    Affine2 sourceToBox = sourceToFrame;
    sourceToBox.tx -= float(origin.x0);
    sourceToBox.ty -= float(origin.y0);
    pix::Image image = cache_->ScreenScaled(placed, s.version, s.region, tint, s.filter, sourceToBox, origin);
    if (!image) return std::nullopt;
    return ScaledCopy{std::move(image), origin};
}

}  // namespace engine
