/*
 * Wraps a cairo image surface and its context. Path calls collect outlines, Fill, Stroke and Clip
 * use them up, and CopyTo turns the finished picture into texture bytes. Path, transform, clip,
 * font and source all live in the one context, so the result depends on the order of calls, and a
 * transform affects only what is added after it.
 */
#include "platform/render/Painter.h"

#include <cairo.h>

#include "platform/core/Log.h"
#include "platform/render/PixelFormat.h"

namespace engine {

namespace {
int AtLeastOne(int v) {
    if (v >= 1) return v;
    Log::Error("Painter size " + std::to_string(v) + " is invalid, using 1");
    return 1;
}
}  // namespace

// Members initialise in the order they are declared, so the sizes must stay declared ahead of
// surface_, and surface_ ahead of cr_.
Painter::Painter(int width, int height)
    : width_(AtLeastOne(width)),
      height_(AtLeastOne(height)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)),
      cr_(cairo_create(surface_)) {}

Painter::~Painter() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

Painter& Painter::Rectangle(Rect r) {
    cairo_rectangle(cr_, r.x, r.y, r.width, r.height);
    return *this;
}

Painter& Painter::RoundedRect(Rect r, float radius) {
    // The radius is held to half the shorter side so corners cannot overlap: a 100 x 40 rectangle
    // asked for radius 30 gets 20.
    float rad = std::clamp(radius, 0.0f, std::min(r.width, r.height) / 2);
    if (rad <= 0) return Rectangle(r);
    double x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    // Starting a sub-path stops cairo from joining the previous point to the first arc. Between
    // the arcs that joining is wanted: it draws the straight sides.
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x1 - rad, y0 + rad, rad, -kPi / 2, 0);
    cairo_arc(cr_, x1 - rad, y1 - rad, rad, 0, kPi / 2);
    cairo_arc(cr_, x0 + rad, y1 - rad, rad, kPi / 2, kPi);
    cairo_arc(cr_, x0 + rad, y0 + rad, rad, kPi, 3 * kPi / 2);
    cairo_close_path(cr_);
    return *this;
}

Painter& Painter::Circle(Vector2 c, float radius) {
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, c.x, c.y, std::max(0.0f, radius), 0, 2 * kPi);
    cairo_close_path(cr_);
    return *this;
}

Painter& Painter::Ellipse(Rect b) {
    // Scaling by zero would put the cairo context into an error state, which is permanent and
    // stops later drawing.
    if (b.width <= 0 || b.height <= 0) return *this;
    cairo_save(cr_);
    cairo_translate(cr_, b.x + b.width / 2, b.y + b.height / 2);
    cairo_scale(cr_, b.width / 2, b.height / 2);
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr_);
    // cairo stores path points already transformed, and restoring does not touch the path. The
    // ellipse therefore keeps its shape, while a later stroke gets an even width instead of a
    // stretched one.
    cairo_restore(cr_);
    return *this;
}

Painter& Painter::Polygon(const std::vector<Vector2>& pts) {
    if (pts.empty()) return *this;
    cairo_move_to(cr_, pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr_, pts[i].x, pts[i].y);
    cairo_close_path(cr_);
    return *this;
}

Painter& Painter::MoveTo(Vector2 p) {
    cairo_move_to(cr_, p.x, p.y);
    return *this;
}
Painter& Painter::LineTo(Vector2 p) {
    cairo_line_to(cr_, p.x, p.y);
    return *this;
}
Painter& Painter::CurveTo(Vector2 a, Vector2 b, Vector2 e) {
    cairo_curve_to(cr_, a.x, a.y, b.x, b.y, e.x, e.y);
    return *this;
}
Painter& Painter::ClosePath() {
    cairo_close_path(cr_);
    return *this;
}

void Painter::SetSource(const Paint& paint) {
    if (paint.kind == Paint::Kind::Solid) {
        Color c = pixel::Clamped(paint.color);
        cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
        return;
    }
    cairo_pattern_t* p = paint.kind == Paint::Kind::Linear
                             ? cairo_pattern_create_linear(paint.from.x, paint.from.y, paint.to.x, paint.to.y)
                             : cairo_pattern_create_radial(paint.from.x, paint.from.y, paint.fromRadius, paint.to.x,
                                                           paint.to.y, paint.toRadius);
    for (const GradientStop& s : paint.stops) {
        Color c = pixel::Clamped(s.color);
        cairo_pattern_add_color_stop_rgba(p, Mathf::Clamp01(s.offset), c.r, c.g, c.b, c.a);
    }
    // The gradient's coordinates are fixed to the transform in force at this call, so translating
    // or scaling before Fill moves the gradient along with the shapes.
    cairo_set_source(cr_, p);
    // The context holds its own reference, so this only gives up ours.
    cairo_pattern_destroy(p);
}

void Painter::Fill(const Paint& paint) {
    SetSource(paint);
    cairo_fill(cr_);
}

void Painter::Stroke(const Paint& paint, float lineWidth) {
    SetSource(paint);
    cairo_set_line_width(cr_, lineWidth);
    cairo_stroke(cr_);
}

void Painter::FillAndStroke(const Paint& fill, const Paint& stroke, float lineWidth) {
    SetSource(fill);
    // The plain fill would drop the path that the stroke still needs. The stroke goes on top, and
    // the inner half of its width covers the edge of the fill.
    cairo_fill_preserve(cr_);
    Stroke(stroke, lineWidth);
}

void Painter::Clear(Color color) {
    cairo_save(cr_);
    // The source operator replaces pixels instead of blending; with the default one, clearing to a
    // transparent colour would change nothing. The restore below brings back the caller's operator
    // and source.
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    SetSource(Paint::Solid(color));
    cairo_paint(cr_);
    cairo_restore(cr_);
}

void Painter::SetFont(const TextStyle& s) {
    cairo_select_font_face(cr_, s.family.c_str(), s.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           s.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, std::max(1.0f, s.size));
}

Vector2 Painter::MeasureText(const std::string& text, const TextStyle& style) {
    SetFont(style);
    cairo_text_extents_t te;
    cairo_font_extents_t fe;
    cairo_text_extents(cr_, text.c_str(), &te);
    cairo_font_extents(cr_, &fe);
    // The height comes from the font, not the string, so different texts in one style measure
    // equally high.
    return {float(te.x_advance), float(fe.ascent + fe.descent)};
}

void Painter::Text(const std::string& text, Vector2 pos, const TextStyle& style, const Paint& paint) {
    float advance = MeasureText(text, style).x;  // also selects the font
    float x = pos.x;
    // With an advance of 80 and pos.x = 100, centred text starts at 60 and right-aligned text at
    // 20.
    if (style.align == TextAlign::Center) x -= advance / 2;
    else if (style.align == TextAlign::Right)
        x -= advance;
    cairo_move_to(cr_, x, pos.y);
    SetSource(paint);
    cairo_show_text(cr_, text.c_str());
    // Showing text leaves a current point at its end, which a following LineTo would connect to.
    // This also discards any path begun before the call.
    cairo_new_path(cr_);
}

void Painter::Save() { cairo_save(cr_); }
void Painter::Restore() { cairo_restore(cr_); }
void Painter::Translate(Vector2 by) { cairo_translate(cr_, by.x, by.y); }
// As y grows downward, positive angles turn clockwise on the screen.
void Painter::Rotate(float degrees) { cairo_rotate(cr_, degrees * kDeg2Rad); }
void Painter::Scale(Vector2 by) { cairo_scale(cr_, by.x, by.y); }
void Painter::Clip() { cairo_clip(cr_); }

bool Painter::CopyTo(Texture& texture) {
    if (texture.width() != width_ || texture.height() != height_) {
        Log::Error("Painter: " + std::to_string(width_) + " x " + std::to_string(height_) +
                   " picture does not fit texture '" + texture.name + "' (" + std::to_string(texture.width()) + " x " +
                   std::to_string(texture.height()) + ")");
        return false;
    }
    // cairo requires a flush before its pixels are read directly, as drawing may still be pending.
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    auto& bytes = texture.pixels();
    for (int y = 0; y < height_; ++y) {
        // Rows are found through the stride, which may exceed width * 4.
        auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        uint8_t* out = &bytes[size_t(height_ - 1 - y) * width_ * 4];  // bottom row first
        for (int x = 0; x < width_; ++x, out += 4) {
            // cairo's pixels are premultiplied, while the texture holds straight colour.
            Color32 c = pixel::Unpremultiply(row[x]);
            out[0] = c.r;
            out[1] = c.g;
            out[2] = c.b;
            out[3] = c.a;
        }
    }
    // Cached images are keyed on the texture's version, so without Apply the old picture could
    // stay in use.
    texture.Apply();
    return true;
}

AssetRef<Texture> Painter::ToTexture(std::string name, FilterMode filter) {
    auto t = Texture::Create(width_, height_, std::move(name));
    t->filterMode = filter;
    CopyTo(*t);
    return t;
}

}  // namespace engine
