/*
 * Lays sprites out in a grid on one image surface and saves it as PNG. For each entry
 * WriteContactSheet paints a checkerboard, converts the sprite's texture pixels into a temporary
 * cairo picture, scales that to fit the cell and writes a caption below. The temporary pictures
 * live for one entry, the sheet until the file is written.
 */
#include "content/art/kit/ContactSheet.h"

#include <cairo.h>

#include <algorithm>

#include "content/art/kit/CairoKit.h"
#include "content/art/kit/Palette.h"
#include "platform/core/Log.h"

namespace content {

using namespace content::art;

namespace {

// The sprite's rect as a premultiplied cairo picture, top row first.
cairo_surface_t* SpriteSurface(const engine::Sprite& sprite) {
    // The sprite must have a texture and its rect must lie inside it, as pixels are indexed
    // directly. The caller owns the returned surface and has to destroy it.
    const engine::Texture& t = *sprite.texture;
    int x0 = int(sprite.rect.x), y0 = int(sprite.rect.y);
    int w = std::max(1, int(sprite.rect.width)), h = std::max(1, int(sprite.rect.height));
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    const auto& px = t.pixels();
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
        // With y0 at 64 and a height of 32, the picture's top row reads texture row 95 and its
        // last row reads 64.
        int ty = y0 + h - 1 - y;  // textures keep the bottom row first
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = &px[(size_t(ty) * t.width() + size_t(x0 + x)) * 4];
            uint32_t a = p[3];
            // Texture colours are not yet multiplied by alpha, but ARGB32 needs them so. Adding
            // 127 rounds to nearest: 200 at alpha 128 gives 100, and 255 gives exactly the alpha.
            auto pm = [a](uint32_t c) { return (c * a + 127) / 255; };
            row[x] = (a << 24) | (pm(p[0]) << 16) | (pm(p[1]) << 8) | pm(p[2]);
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

void Checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    // Squares that overhang the cell are cut here: a width of 200 takes 13 columns of 16, and the
    // last one shows 8 pixels.
    cairo_clip(cr);
    SetColor(cr, Hex(0xE4E4EA));
    cairo_paint(cr);
    SetColor(cr, Hex(0xF6F6F9));
    // Light squares go on every second place, and odd rows start one further along. They form one
    // path, filled once after the loops.
    for (int j = 0; j * 16 < h; ++j)
        for (int i = (j % 2); i * 16 < w; i += 2) cairo_rectangle(cr, x + i * 16, y + j * 16, 16, 16);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

bool WriteContactSheet(const std::string& path, const std::vector<SheetEntry>& entries, const SheetLayout& layout) {
    const int label = 26, pad = 10, header = layout.title.empty() ? 0 : 50;
    int columns = std::max(1, layout.columns);
    // The division rounds up, so 13 entries in 6 columns take 3 rows. An empty list still gets one
    // row, which keeps the sheet's size valid.
    int rows = std::max(1, int((entries.size() + size_t(columns) - 1) / size_t(columns)));
    // A cell's pitch holds the gap after it, and the sheet adds one more pad for the leading edge:
    // six columns of 200 make 6 * 210 + 10 = 1270 pixels.
    int cw = layout.cellWidth + pad, ch = layout.cellHeight + label + pad;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns * cw + pad,
                                                        rows * ch + pad + header);
    cairo_t* cr = cairo_create(sheet);
    SetColor(cr, Hex(0x2B2633));
    cairo_paint(cr);
    if (header) DrawText(cr, layout.title, {float(columns * cw + pad) / 2, 36}, {.size = 28, .fill = ui::kCream});
    for (size_t i = 0; i < entries.size(); ++i) {
        double x = pad + double(i % size_t(columns)) * cw, y = header + pad + double(i / size_t(columns)) * ch;
        Checkerboard(cr, x, y, layout.cellWidth, layout.cellHeight);
        const SheetEntry& e = entries[i];
        // An entry without a picture keeps its checkerboard and caption, so the gap stays visible
        // in the grid.
        if (e.sprite && e.sprite->texture) {
            cairo_surface_t* pic = SpriteSurface(*e.sprite);
            double pw = cairo_image_surface_get_width(pic), ph = cairo_image_surface_get_height(pic);
            // The limit of 1 keeps small sprites at their own size. A 400 by 100 picture in a 200
            // cell gets 0.5, becoming 200 by 50 with 75 free above and below.
            double k = std::min({layout.cellWidth / pw, layout.cellHeight / ph, 1.0});
            cairo_save(cr);
            cairo_translate(cr, x + (layout.cellWidth - pw * k) / 2, y + (layout.cellHeight - ph * k) / 2);
            cairo_scale(cr, k, k);
            cairo_set_source_surface(cr, pic, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
            cairo_surface_destroy(pic);
        }
        std::string text = e.label;
        // The caption gives the sprite's own size, not the scaled one.
        if (e.sprite && e.sprite->texture)
            text += " " + std::to_string(int(e.sprite->rect.width)) + "x" + std::to_string(int(e.sprite->rect.height));
        TextLook look = FitText(cr, text, {.size = 15, .bold = false, .fill = ui::kCream}, float(layout.cellWidth));
        DrawText(cr, text, {float(x + layout.cellWidth / 2.0), float(y + layout.cellHeight + 19)}, look);
    }
    // The context goes first so that drawing is finished before the file is written; the sheet has
    // its own reference and survives.
    cairo_destroy(cr);
    cairo_status_t status = cairo_surface_write_to_png(sheet, path.c_str());
    // The status is already saved, so releasing the sheet before the check covers both ways out.
    cairo_surface_destroy(sheet);
    if (status != CAIRO_STATUS_SUCCESS) {
        engine::Log::Error("Could not write the contact sheet " + path + ": " + cairo_status_to_string(status));
        return false;
    }
    return true;
}

}  // namespace content
