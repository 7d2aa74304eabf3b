// Vector art into a texture with cairo: shapes, gradients and text, drawn
// once at start-up. Coordinates are pixels with (0, 0) at the top-left and y
// growing downward, as in image files; the finished texture is stored the
// engine's way up (row 0 at the bottom).
//
//   engine::Painter p(600, 1000);
//   p.RoundedRect({20, 20, 560, 960}, 60).Fill(engine::Paint::Linear({0, 0}, {0, 1000},
//       {{0, {0.9f, 0.9f, 1, 1}}, {1, {0.6f, 0.7f, 0.9f, 1}}}));
//   p.Text("AD", {30, 40}, {.size = 15, .bold = true}, engine::Paint::Solid(engine::Color::white()));
//   auto texture = p.ToTexture("case");
//
// Anything beyond these helpers goes straight to cairo through cairo().
#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DrawContext.h"
#include "platform/render/Texture.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace engine {

// What a fill or stroke paints with: a colour or a gradient (stops are
// straight colours; positions in pixels).
struct Paint {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Color color = Color::white();
    Vector2 from = {}, to = {};  // linear: the gradient line; radial: the centres
    float fromRadius = 0, toRadius = 0;
    std::vector<GradientStop> stops = {};

    static Paint Solid(Color c) {
        Paint p;
        p.color = c;
        return p;
    }
    static Paint Linear(Vector2 from, Vector2 to, std::vector<GradientStop> stops) {
        return {Kind::Linear, Color::white(), from, to, 0, 0, std::move(stops)};
    }
    static Paint Radial(Vector2 centre, float innerRadius, float outerRadius, std::vector<GradientStop> stops) {
        return {Kind::Radial, Color::white(), centre, centre, innerRadius, outerRadius, std::move(stops)};
    }
};

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    std::string family = "DejaVu Sans";
    float size = 24;  // pixels
    bool bold = false;
    bool italic = false;
    TextAlign align = TextAlign::Left;
};

class Painter {
public:
    // A transparent picture; a size below 1 is logged and made 1.
    Painter(int width, int height);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_t* cairo() { return cr_; }

    // Path building; Fill and Stroke consume the path.
    Painter& Rectangle(Rect r);
    Painter& RoundedRect(Rect r, float radius);
    Painter& Circle(Vector2 centre, float radius);
    Painter& Ellipse(Rect bounds);
    Painter& Polygon(const std::vector<Vector2>& points);
    Painter& MoveTo(Vector2 p);
    Painter& LineTo(Vector2 p);
    Painter& CurveTo(Vector2 c1, Vector2 c2, Vector2 end);
    Painter& ClosePath();

    void Fill(const Paint& paint);
    void Stroke(const Paint& paint, float lineWidth);
    void FillAndStroke(const Paint& fill, const Paint& stroke, float lineWidth);
    // Whole picture.
    void Clear(Color color = Color::clear());

    // Text with its baseline at pos.y, placed at pos.x by the style's
    // alignment. Measure gives the advance width and the ascent + descent.
    void Text(const std::string& text, Vector2 pos, const TextStyle& style, const Paint& paint);
    Vector2 MeasureText(const std::string& text, const TextStyle& style);

    // State stack and transforms for what follows.
    void Save();
    void Restore();
    void Translate(Vector2 by);
    void Rotate(float degrees);
    void Scale(Vector2 by);
    // Limits later drawing to the current path (consumed).
    void Clip();

    // Straight RGBA bytes the engine's way up, applied.
    AssetRef<Texture> ToTexture(std::string name = {}, FilterMode filter = FilterMode::Bilinear);
    // The same into an existing texture of this size (logged otherwise).
    bool CopyTo(Texture& texture);

private:
    void SetSource(const Paint& paint);
    void SetFont(const TextStyle& style);

    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace engine
