// Drawing pieces on top of cairo that the art files share: colours and
// gradients as sources, the shapes the game's art is made of, soft (blurred)
// shadows, outlined text and per-pixel fills for noise-based surfaces.
// Paths are appended to the current path; callers fill or stroke them.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

typedef struct _cairo cairo_t;

namespace content::art {

using Stops = std::initializer_list<std::pair<float, engine::Color>>;
using PathFn = std::function<void(cairo_t*)>;

// ---- sources
void SetColor(cairo_t* cr, engine::Color c);
void SetLinear(cairo_t* cr, engine::Vector2 from, engine::Vector2 to, Stops stops);
void SetRadial(cairo_t* cr, engine::Vector2 centre, float innerRadius, float outerRadius, Stops stops);
void SetRadial(cairo_t* cr, engine::Vector2 innerCentre, float innerRadius, engine::Vector2 outerCentre,
               float outerRadius, Stops stops);

// ---- shapes
// kappa 0.5523 draws circular corners; larger values give softer, squarer
// "squircle" corners.
void RoundedRectPath(cairo_t* cr, engine::Rect r, float radius, float kappa = 0.5523f);
void CirclePath(cairo_t* cr, engine::Vector2 c, float radius);
void EllipsePath(cairo_t* cr, engine::Rect bounds);
void PolygonPath(cairo_t* cr, const std::vector<engine::Vector2>& points);
// rotation in degrees; the first point is straight up at 0.
void StarPath(cairo_t* cr, engine::Vector2 c, float outer, float inner, int points, float rotation = 0);
// A plump heart whose width is size, centred on c.
void HeartPath(cairo_t* cr, engine::Vector2 c, float size);
// A four-pointed twinkle with curved sides.
void TwinklePath(cairo_t* cr, engine::Vector2 c, float radius, float waist = 0.18f);
// A smooth closed curve through the points (Catmull-Rom).
void BlobPath(cairo_t* cr, const std::vector<engine::Vector2>& points);

// ---- effects
// Paints a blurred copy of the path in colour, moved by offset (user units).
// blur is in user units too; the shadow follows the current transform.
void SoftShadow(cairo_t* cr, const PathFn& path, float blur, engine::Vector2 offset, engine::Color color);
// A soap bubble: a clear middle, a rainbow-tinted rim and a glint.
void SoapBubble(cairo_t* cr, engine::Vector2 c, float radius);
// A light sheen over the upper part of the path: white fading downwards.
void TopGloss(cairo_t* cr, const PathFn& path, engine::Rect bounds, float alpha = 0.45f, float share = 0.5f);

// ---- text (DejaVu Sans; baseline centred on pos.x)
struct TextLook {
    float size = 48;
    bool bold = true;
    engine::Color fill = engine::Color::white();
    engine::Color fillBottom = {0, 0, 0, 0};  // alpha 0: a flat fill
    engine::Color outline = {0, 0, 0, 0};     // alpha 0: none
    float outlineWidth = 0;
    engine::Color shadow = {0, 0, 0, 0};  // drop shadow below the outline
    float shadowDrop = 0;
    float tracking = 0;  // extra pixels between letters
};
void DrawText(cairo_t* cr, const std::string& text, engine::Vector2 pos, const TextLook& look);
float TextWidth(cairo_t* cr, const std::string& text, const TextLook& look);
// Largest size at most look.size at which the text fits in width.
TextLook FitText(cairo_t* cr, const std::string& text, TextLook look, float width);

// ---- per-pixel fills
// Fills the current clip (in device pixels) with colour(x, y), x and y in
// user units at each pixel's centre. step > 1 evaluates every step-th pixel
// and scales the result up: smoothly for fields without fine detail, or as
// blocks (glitter flakes).
using PixelFn = std::function<engine::Color(float x, float y)>;
enum class Upscale { Smooth, Blocky };
void RasterFill(cairo_t* cr, const PixelFn& colour, int step = 1, Upscale upscale = Upscale::Smooth);

}  // namespace content::art
