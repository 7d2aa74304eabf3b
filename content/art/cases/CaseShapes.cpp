#include "content/art/cases/CaseShapes.h"

#include <cairo.h>

#include <array>

#include "content/art/kit/CairoKit.h"
#include "content/art/kit/Palette.h"
#include "platform/core/Log.h"

namespace content::art {

namespace {

// The bezel grows 7 pixels round each cut-out; the ring sits on its lower edge.
engine::Vector2 BelowLowestHole(const CaseShape& shape) {
    const CaseHole* lowest = &shape.holes.front();
    for (const CaseHole& h : shape.holes)
        if (h.rect.y + h.rect.height > lowest->rect.y + lowest->rect.height) lowest = &h;
    return {lowest->rect.x + lowest->rect.width / 2, lowest->rect.y + lowest->rect.height + 7};
}

std::vector<CaseShape> MakeShapes() {
    std::vector<CaseShape> s;
    // A square module with three lenses in a triangle.
    s.push_back({"Classic",
                 {8, 6, 336, 660},
                 52,
                 0.60f,
                 {{{28, 26, 142, 142}, 40}},
                 {{{68, 66}, 25}, {{68, 128}, 25}, {{130, 97}, 24}, {{130, 50}, 9, true}, {{130, 146}, 6, true}},
                 Hex(0xF7F4FA)});
    // A tall pill with two lenses and the flash at its foot.
    s.push_back({"Pill",
                 {16, 6, 320, 660},
                 66,
                 0.56f,
                 {{{32, 28, 70, 196}, 35}},
                 {{{67, 64}, 25}, {{67, 128}, 25}, {{67, 188}, 10, true}},
                 Hex(0xFCE4EC)});
    // A soft squircle with one big round lens and a small flash hole.
    s.push_back({"Pebble",
                 {5, 5, 342, 662},
                 98,
                 0.74f,
                 {{{114, 38, 124, 124}, 62}, {{250, 52, 26, 26}, 13}},
                 {{{176, 100}, 44}, {{263, 65}, 8, true}},
                 Hex(0xDDF5EA)});
    // Square corners and a bar across the top.
    s.push_back({"Bar",
                 {12, 8, 328, 656},
                 38,
                 0.58f,
                 {{{30, 40, 292, 90}, 45}},
                 {{{82, 85}, 29}, {{152, 85}, 29}, {{222, 85}, 10, true}, {{262, 85}, 7, true}},
                 Hex(0xEDE5FB)});
    // Three separate round holes down the side, and one for the flash.
    s.push_back({"Trio",
                 {14, 6, 324, 660},
                 58,
                 0.60f,
                 {{{34, 34, 62, 62}, 31}, {{34, 104, 62, 62}, 31}, {{34, 174, 62, 62}, 31}, {{106, 52, 26, 26}, 13}},
                 {{{65, 65}, 22}, {{65, 135}, 22}, {{65, 205}, 22}, {{119, 65}, 8, true}},
                 Hex(0xDFF0FD)});
    // A wide rounded island in the middle with four lenses.
    s.push_back({"Island",
                 {6, 6, 340, 660},
                 72,
                 0.76f,
                 {{{92, 30, 168, 168}, 50}},
                 {{{138, 76}, 25}, {{214, 76}, 25}, {{138, 152}, 25}, {{214, 152}, 25}, {{176, 114}, 8, true}},
                 Hex(0xFDEADB)});
    // Two big round lenses side by side and a flash, in soft-touch matte.
    s.push_back({"Duo",
                 {10, 6, 332, 660},
                 46,
                 0.60f,
                 {{{30, 30, 86, 86}, 43}, {{126, 30, 86, 86}, 43}, {{222, 48, 28, 28}, 14}},
                 {{{73, 73}, 30}, {{169, 73}, 30}, {{236, 62}, 9, true}},
                 Hex(0xE6DFD2),
                 CaseFinish::Matte});
    // A clear case over the phone's dark back, a square module with two lenses on the diagonal.
    s.push_back({"Clear",
                 {8, 6, 336, 660},
                 60,
                 0.62f,
                 {{{30, 30, 128, 128}, 36}},
                 {{{70, 70}, 24}, {{118, 118}, 24}, {{118, 66}, 8, true}, {{68, 120}, 6, true}},
                 Hex(0xEAF6FF),
                 CaseFinish::Clear});
    // Brushed metal, nearly square corners, three in a row on a short bar.
    s.push_back({"Chrome",
                 {12, 6, 328, 660},
                 28,
                 0.56f,
                 {{{28, 30, 214, 80}, 40}},
                 {{{68, 70}, 28}, {{134, 70}, 28}, {{194, 70}, 10, true}, {{222, 70}, 6, true}},
                 Hex(0xD3D8E2),
                 CaseFinish::Metallic});
    // A narrow phone with a centred pill of two lenses and the flash below.
    s.push_back({"Slim",
                 {34, 4, 284, 664},
                 44,
                 0.60f,
                 {{{100, 30, 152, 70}, 35}, {{166, 110, 20, 20}, 10}},
                 {{{137, 65}, 26}, {{207, 65}, 26}, {{176, 120}, 7, true}},
                 Hex(0xFFEFC2)});
    // A short, very round phone with its camera at the top right, in pearl.
    s.push_back({"Mini",
                 {20, 40, 312, 596},
                 84,
                 0.72f,
                 {{{226, 80, 66, 146}, 33}, {{190, 90, 24, 24}, 12}},
                 {{{259, 113}, 23}, {{259, 173}, 23}, {{202, 102}, 8, true}},
                 Hex(0xF4E6F6),
                 CaseFinish::Pearl});
    // A dark case with a big round ring holding three lenses round a flash.
    s.push_back({"Halo",
                 {6, 6, 340, 660},
                 64,
                 0.66f,
                 {{{26, 26, 150, 150}, 75}},
                 {{{101, 66}, 22}, {{69, 122}, 22}, {{133, 122}, 22}, {{101, 103}, 7, true}},
                 Hex(0x4B4F6B)});
    for (CaseShape& shape : s) shape.cameraRing = BelowLowestHole(shape);
    return s;
}

const std::vector<CaseShape>& Shapes() {
    // Built on first use and kept for the whole run, so references handed out by CaseShapeAt stay
    // valid.
    static const std::vector<CaseShape> shapes = MakeShapes();
    return shapes;
}

}  // namespace

const CaseShape& CaseShapeAt(int index) {
    const auto& shapes = Shapes();
    if (index < 0 || index >= int(shapes.size())) {
        engine::Log::Error("There is no case " + std::to_string(index) + "; showing case 0");
        return shapes[0];
    }
    return shapes[size_t(index)];
}

engine::Vector2 CameraRingOffset(const CaseShape& shape) {
    return {(shape.cameraRing.x - kCaseTextureWidth / 2.0f) / kCasePixelsPerUnit,
            (kCaseTextureHeight / 2.0f - shape.cameraRing.y) / kCasePixelsPerUnit};
}

void CaseOutlinePath(cairo_t* cr, const CaseShape& shape) {
    RoundedRectPath(cr, shape.body, shape.radius, shape.kappa);
}

void CaseHolesPath(cairo_t* cr, const CaseShape& shape, float grow) {
    for (const CaseHole& h : shape.holes) {
        // Rectangle and radius grow together, which keeps round holes round: {34, 34, 62, 62} with
        // radius 31, grown by 2, becomes {32, 32, 66, 66} with radius 33.
        engine::Rect r{h.rect.x - grow, h.rect.y - grow, h.rect.width + 2 * grow, h.rect.height + 2 * grow};
        RoundedRectPath(cr, r, h.radius + grow);
    }
}

namespace {
void BodyPath(cairo_t* cr, const CaseShape& shape) {
    cairo_new_path(cr);
    CaseOutlinePath(cr, shape);
    CaseHolesPath(cr, shape);
    // A point in a hole lies within two shapes, an even count, and so is outside. The rule is left
    // set for the caller's fill, clip or test.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
}
}  // namespace

void ClipToCaseBody(cairo_t* cr, const CaseShape& shape) {
    BodyPath(cr, shape);
    cairo_clip(cr);
    // Cairo reads the rule when it clips, so it can go back to the default now. Left at even-odd,
    // later shapes that overlap themselves would fill with gaps.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void FillCaseBody(cairo_t* cr, const CaseShape& shape) {
    BodyPath(cr, shape);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

namespace {
void StrokeWith(cairo_t* cr, engine::Color colour, float width) {
    SetColor(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}
}  // namespace

void StrokeCaseOutline(cairo_t* cr, const CaseShape& shape, engine::Color colour, float width) {
    cairo_new_path(cr);
    CaseOutlinePath(cr, shape);
    StrokeWith(cr, colour, width);
}

// The stroke is centred on the grown edge: with grow 2 and width 4 it runs from the hole's own
// edge to 4 pixels outside it.
void StrokeCaseHoles(cairo_t* cr, const CaseShape& shape, float grow, engine::Color colour, float width) {
    cairo_new_path(cr);
    CaseHolesPath(cr, shape, grow);
    StrokeWith(cr, colour, width);
}

bool OnCaseBody(const CaseShape& shape, engine::Vector2 pixel) {
    // Cairo needs a context to hold a path, but cairo_in_fill ignores surface size and clip, so
    // one pixel is enough. Surface and context are created and freed on each call.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    BodyPath(cr, shape);
    bool inside = cairo_in_fill(cr, pixel.x, pixel.y);
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    return inside;
}

}  // namespace content::art
