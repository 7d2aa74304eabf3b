// The title: "Phone Case" in chunky outlined letters over an "ATELIER"
// ribbon, with a little case and sparkles.
#include <cairo.h>

#include "content/art/cases/CaseLooks.h"
#include "content/art/common/CommonArtJobs.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/UiKit.h"

namespace content::art {

using engine::Vector2;

namespace {

// Paints the title picture from back to front in a single job: the tilted case, the lettering, the
// ribbon with its word, then the twinkles and heart. The order of the calls is the layering.
constexpr int kW = 900, kH = 560;

void Logo(cairo_t* cr) {
    // A small decorated case leaning behind the title.
    cairo_save(cr);
    // The case is scaled to 0.3, turned about its own origin by 0.3 radians (about 17 degrees),
    // then moved here. The restore returns to plain pixel coordinates.
    cairo_translate(cr, 716, 6);
    cairo_rotate(cr, 0.3);
    cairo_scale(cr, 0.3, 0.3);
    const CaseShape& shape = CaseShapeAt(0);
    SoftShadow(cr, [&](cairo_t* g) { CaseOutlinePath(g, shape); }, 16, {8, 12}, {0.3f, 0.1f, 0.3f, 0.4f});
    DrawDecoratedCase(cr, shape, 4);
    cairo_restore(cr);

    TextLook title{.size = 132,
                   .fill = Hex(0xFF8FC0),
                   .fillBottom = Hex(0xE23D8A),
                   .outline = {1, 1, 1, 1},
                   .outlineWidth = 26,
                   .shadow = Hex(0x5B2A6E),
                   .shadowDrop = 12,
                   .tracking = 2};
    // Fitted before the rim copies it, so both passes share the same letter size.
    title = FitText(cr, "Phone Case", title, kW - 60);
    // An outer plum line round the white one.
    TextLook rim = title;
    rim.fill = rim.outline = Hex(0x5B2A6E);
    rim.fillBottom = {0, 0, 0, 0};
    rim.outlineWidth = title.outlineWidth + 14;
    rim.shadow = {0, 0, 0, 0};
    // Drawn first and 10 pixels lower, so more plum shows beneath the letters than above.
    DrawText(cr, "Phone Case", {kW / 2.0f, 330 + 10}, rim);
    DrawText(cr, "Phone Case", {kW / 2.0f, 330}, title);

    Ribbon(cr, {200, 380, 500, 110}, ui::kLilac);
    DrawText(cr, "ATELIER", {kW / 2.0f, 458},
             {.size = 70, .fill = {1, 1, 1, 1}, .outline = Hex(0x5B3A9E), .outlineWidth = 10, .tracking = 12});

    // Only the first entry names its type; the other braces take it from there.
    for (auto [x, y, r] :
         {std::tuple{70.0f, 150.0f, 30.0f}, {840, 300, 24}, {120, 470, 20}, {800, 500, 28}, {420, 110, 18}}) {
        cairo_new_path(cr);
        TwinklePath(cr, {x, y}, r, 0.14f);
        SetColor(cr, Hex(0xFFE06B));
        // Keeps the path for the white outline.
        cairo_fill_preserve(cr);
        SetColor(cr, {1, 1, 1, 1});
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    GlossyHeart(cr, {150, 150}, 70, Hex(0xFF4F86));
}

}  // namespace

void QueueLogo(SpriteRef& out, ArtJobs& jobs) { Queue(jobs, out, kW, kH, {"ui-logo"}, Logo); }

}  // namespace content::art
