/*
 * Paints a square icon from back to front: a vertical gradient, a tilted decorated case with its
 * shadow and outline, then three twinkles. The case is drawn in its own texture coordinates under
 * a nested transform, which is undone before the twinkles are placed in icon pixels. Placement is
 * worked out as fractions of the side, so one routine serves different icon sizes.
 */
#include <cairo.h>

#include <tuple>

#include "content/art/ArtCounts.h"
#include "content/art/cases/CaseLooks.h"
#include "content/art/cases/CaseShapes.h"
#include "content/art/common/AppIcon.h"
#include "content/art/kit/CairoKit.h"
#include "content/art/kit/Palette.h"

namespace content::art {

void DrawAppIcon(cairo_t* cr, int size, bool maskable) {
    const double s = size;
    cairo_save(cr);
    cairo_pattern_t* ground = cairo_pattern_create_linear(0, 0, 0, s);
    cairo_pattern_add_color_stop_rgb(ground, 0, 1.0, 0.84, 0.91);
    cairo_pattern_add_color_stop_rgb(ground, 1, 0.79, 0.70, 1.0);
    cairo_set_source(cr, ground);
    cairo_paint(cr);
    cairo_pattern_destroy(ground);

    // The case: taller than wide, so its height sets the scale. A maskable
    // icon keeps it inside the circle of 80% of the side.
    const CaseShape& shape = CaseShapeAt(0);
    const double height = s * (maskable ? 0.62 : 0.8);
    const double scale = height / kCaseTextureHeight;
    cairo_save(cr);
    // These apply from the last to the first: the case is centred on the origin, scaled, tilted by
    // about 9 degrees and moved to the icon's middle.
    cairo_translate(cr, s / 2, s / 2);
    cairo_rotate(cr, -0.16);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -kCaseTextureWidth / 2.0, -kCaseTextureHeight / 2.0);
    SoftShadow(cr, [&](cairo_t* g) { CaseOutlinePath(g, shape); }, 18, {10, 16}, {0.3f, 0.1f, 0.3f, 0.45f});
    DrawDecoratedCase(cr, shape, 4);
    StrokeCaseOutline(cr, shape, ui::kInk, 10);
    cairo_restore(cr);

    // Sparkles beside the case, inside the safe circle when maskable.
    const double reach = maskable ? 0.72 : 1.0;
    for (auto [x, y, r] : {std::tuple{0.78, 0.22, 0.075}, {0.2, 0.76, 0.06}, {0.8, 0.74, 0.045}}) {
        // Pulls the point towards the centre: when maskable, 0.78 becomes 0.5 + 0.28 * 0.72, about
        // 0.70.
        double cx = 0.5 + (x - 0.5) * reach, cy = 0.5 + (y - 0.5) * reach;
        cairo_new_path(cr);
        TwinklePath(cr, {float(cx * s), float(cy * s)}, float(r * s * reach), 0.16f);
        SetColor(cr, Hex(0xFFE06B));
        cairo_fill_preserve(cr);
        SetColor(cr, {1, 1, 1, 1});
        cairo_set_line_width(cr, s / 120);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

}  // namespace content::art
