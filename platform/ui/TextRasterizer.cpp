/*
 * Turns a UTF-8 string into a bitmap in two passes. The text is first broken into lines and
 * measured on a tiny scratch surface, then drawn on a surface whose size comes from those
 * measurements. Both passes must use the same face and size, or the measured advances would not
 * match the drawn glyphs. LineBreaker borrows the measuring context, so the font has to be set
 * before it is used and the context destroyed only after its last measurement. UploadText then
 * copies the finished raster into a texture, turning the row order over.
 */
#include "platform/ui/TextRasterizer.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/Texture.h"

namespace engine {

namespace {

constexpr const char* kFontFamily = "DejaVu Sans";

struct FontFace {
    cairo_font_face_t* face = nullptr;
    std::string family;
};

// Resolved once per weight for the whole run; fontconfig falls back to the
// closest face when DejaVu is missing, which is worth a warning.
FontFace MatchFace(bool bold) {
    FontFace out;
    if (!FcInit()) {
        Log::Error("Text: fontconfig could not start; text uses cairo's default face");
        out.face = cairo_toy_font_face_create(kFontFamily, CAIRO_FONT_SLANT_NORMAL,
                                              bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        out.family = kFontFamily;
        return out;
    }
    FcPattern* want = FcPatternCreate();
    FcPatternAddString(want, FC_FAMILY, reinterpret_cast<const FcChar8*>(kFontFamily));
    FcPatternAddInteger(want, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(want, FC_SLANT, FC_SLANT_ROMAN);
    // Both substitutions have to run before FcFontMatch: they add the configured aliases and fill
    // in the properties the pattern leaves unset, and the matcher relies on them.
    FcConfigSubstitute(nullptr, want, FcMatchPattern);
    FcDefaultSubstitute(want);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, want, &result);
    FcPatternDestroy(want);
    if (!match) {
        Log::Error("Text: fontconfig found no font for " + std::string(kFontFamily));
        out.face = cairo_toy_font_face_create(kFontFamily, CAIRO_FONT_SLANT_NORMAL,
                                              bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        out.family = kFontFamily;
        return out;
    }
    // The string belongs to the match pattern, so it is copied into out.family before the pattern
    // is destroyed below.
    FcChar8* family = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch && family)
        out.family = reinterpret_cast<const char*>(family);
    if (out.family != kFontFamily)
        Log::Warning("Text: " + std::string(kFontFamily) + " is not installed; using " + out.family);
    out.face = cairo_ft_font_face_create_for_pattern(match);
    FcPatternDestroy(match);  // the face keeps its own reference
    return out;
}

// The first call resolves both weights, whichever one is asked for, so a warning about either
// appears then. The entries are static, so the returned reference stays valid for later callers.
const FontFace& Face(bool bold) {
    static FontFace regular = MatchFace(false);
    static FontFace heavy = MatchFace(true);
    return bold ? heavy : regular;
}

}  // namespace

_cairo_font_face* TextFontFace(bool bold) { return Face(bold).face; }

namespace {

// Byte length of the UTF-8 sequence starting with c (1 for stray bytes).
size_t Utf8Length(unsigned char c) {
    // Tested from the highest lead byte down: 0xE2 fails the first test and passes the second,
    // giving 3. Continuation bytes (0x80 to 0xBF) fall through to 1, so a caller stepping by the
    // result moves forward even on malformed text.
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}

class LineBreaker {
public:
    LineBreaker(cairo_t* cr, float width, bool wrap) : cr_(cr), width_(width), wrap_(wrap) {}

    // Yields at least one line: empty text gives one empty line, and "a\n" gives "a" and an empty
    // line, so blank lines still take up height in the layout.
    std::vector<std::string> Break(const std::string& text) {
        std::vector<std::string> lines;
        size_t start = 0;
        while (true) {
            size_t nl = text.find('\n', start);
            std::string paragraph = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            if (wrap_) BreakParagraph(paragraph, lines);
            else
                lines.push_back(paragraph);
            if (nl == std::string::npos) break;
            start = nl + 1;
        }
        return lines;
    }

    // Uses the pen advance, not the inked width, so spaces at the end of a line count towards its
    // width and its alignment.
    float Advance(const std::string& s) const {
        if (s.empty()) return 0;
        cairo_text_extents_t e;
        cairo_text_extents(cr_, s.c_str(), &e);
        return static_cast<float>(e.x_advance);
    }

private:
    // The hundredth of a pixel of slack keeps a line that measures the same as the box from being
    // broken by float rounding.
    bool Fits(const std::string& s) const { return Advance(s) <= width_ + 0.01f; }

    // Greedy filling: words join the current line while it fits. With 10 px per character and a 30
    // px box, "ab cdefg" emits "ab", then "cde", and keeps "fg" as the open line.
    void BreakParagraph(const std::string& p, std::vector<std::string>& lines) {
        std::string line;
        size_t i = 0;
        // The bound is inclusive because i equals p.size() after a trailing space, and also for an
        // empty paragraph; that last pass takes an empty word and leaves through the break.
        while (i <= p.size()) {
            size_t space = p.find(' ', i);
            std::string word = p.substr(i, space == std::string::npos ? std::string::npos : space - i);
            std::string candidate = line.empty() ? word : line + " " + word;
            if (Fits(candidate)) {
                line = candidate;
            } else {
                if (!line.empty()) lines.push_back(line);
                // The remainder stays open instead of being emitted, so the next word can still
                // join it.
                line = BreakLongWord(word, lines);
            }
            if (space == std::string::npos) break;
            i = space + 1;
        }
        lines.push_back(line);
    }

    // Emits full lines of a word wider than the box; returns what is left.
    std::string BreakLongWord(const std::string& word, std::vector<std::string>& lines) {
        std::string line;
        for (size_t i = 0; i < word.size();) {
            // Clamped so that a sequence cut short at the end of the word counts only the bytes
            // that are there.
            size_t len = std::min(Utf8Length(static_cast<unsigned char>(word[i])), word.size() - i);
            std::string ch = word.substr(i, len);
            // A line takes at least one character even if that character is wider than the box. A
            // box of width 0 therefore gives one visible character per line and no empty lines in
            // between.
            if (!line.empty() && !Fits(line + ch)) {
                lines.push_back(line);
                line.clear();
            }
            line += ch;
            i += len;
        }
        return line;
    }

    cairo_t* cr_;
    float width_;
    bool wrap_;
};

}  // namespace

std::string UIFontFamily(bool bold) { return Face(bold).family; }

TextBitmap RasterizeText(const std::string& utf8, const TextLayoutStyle& style, float boxWidth, float boxHeight) {
    TextBitmap out;
    const float fontSize = std::max(style.fontSize, 1.0f);
    boxWidth = std::max(boxWidth, 0.0f);
    boxHeight = std::max(boxHeight, 0.0f);

    // Measure on a scratch surface, then draw on one of the final size.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* measure = cairo_create(scratch);
    cairo_set_font_face(measure, Face(style.bold).face);
    cairo_set_font_size(measure, fontSize);
    cairo_font_extents_t fe;
    cairo_font_extents(measure, &fe);
    LineBreaker breaker(measure, boxWidth, style.wrap);
    std::vector<std::string> lines = breaker.Break(utf8);
    std::vector<float> advances;
    float widest = 0;
    for (const std::string& l : lines) {
        // Advances are stored now because the breaker cannot measure once its context is destroyed
        // below; the drawing pass aligns each line with them.
        advances.push_back(breaker.Advance(l));
        widest = std::max(widest, advances.back());
    }
    cairo_destroy(measure);
    cairo_surface_destroy(scratch);

    const float lineHeight = static_cast<float>(fe.height) * style.lineSpacing;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // The fractions share out the free space. With f.y at 0.5, a 30 px block in a 20 px box starts
    // at (20 - 30) * 0.5 = -5.
    Vector2 f = AnchorFractions(style.alignment);
    // Block position inside the box (may be negative when it overflows).
    float blockTop = (boxHeight - blockHeight) * f.y;

    // The raster covers the box, or with overflow the text as well.
    float left = 0, top = 0, right = boxWidth, bottom = boxHeight;
    // Takes the union of box and text. With a 100 px box, a widest line of 140 and f.x at 0.5,
    // left becomes -20 and right 120, so the raster is 140 wide.
    if (!style.clipToBox) {
        left = std::min(left, (boxWidth - widest) * f.x);
        right = std::max(right, (boxWidth - widest) * f.x + widest);
        top = std::min(top, blockTop);
        bottom = std::max(bottom, blockTop + blockHeight);
    }
    // The corner is rounded down first and the size is rounded up from that corner, so fractional
    // edges stay covered: left -5.5 and right 105.5 give offset -6 and width 112. The minimum of 1
    // gives an empty box a valid surface.
    out.offset = {std::floor(left), std::floor(top)};
    out.width = std::max(1, static_cast<int>(std::ceil(right - out.offset.x)));
    out.height = std::max(1, static_cast<int>(std::ceil(bottom - out.offset.y)));

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, out.width, out.height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_font_face(cr, Face(style.bold).face);
    cairo_set_font_size(cr, fontSize);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Each line is aligned by its own advance; subtracting the offset moves box coordinates
        // into raster coordinates.
        float x = (boxWidth - advances[i]) * f.x - out.offset.x;
        float baseline = blockTop + lineHeight * static_cast<float>(i) + static_cast<float>(fe.ascent) - out.offset.y;
        cairo_move_to(cr, x, baseline);
        cairo_show_text(cr, lines[i].c_str());
    }
    cairo_destroy(cr);
    // Cairo requires a flush before the pixels are read directly, so that pending drawing has
    // reached memory.
    cairo_surface_flush(surface);

    // Premultiplied white is (a, a, a, a); straight white is (255, 255, 255, a).
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Cairo chooses the row stride, so rows are located by it and not by width * 4.
    int stride = cairo_image_surface_get_stride(surface);
    out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
    for (int y = 0; y < out.height; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < out.width; ++x) {
            // ARGB32 pixels are native-endian 32-bit words with alpha in the top byte, so shifting
            // the whole word works on either byte order.
            uint8_t a = static_cast<uint8_t>(row[x] >> 24);
            if (!a) continue;
            uint8_t* px = &out.rgba[(static_cast<size_t>(y) * out.width + x) * 4];
            px[0] = px[1] = px[2] = 255;
            px[3] = a;
        }
    }
    cairo_surface_destroy(surface);
    return out;
}

AssetRef<Texture> UploadText(const TextBitmap& bitmap, AssetRef<Texture> into) {
    // A null texture or one of another size is replaced, so callers must keep the returned
    // reference and not the one they passed in.
    if (!into || into->width() != bitmap.width || into->height() != bitmap.height)
        into = Texture::Create(bitmap.width, bitmap.height, "text");
    // Texture rows start at the bottom; the raster's at the top.
    std::vector<uint8_t>& px = into->pixels();
    const size_t rowBytes = static_cast<size_t>(bitmap.width) * 4;
    // Row y lands in row height - 1 - y: of three rows, 0 goes to 2 and 2 to 0.
    for (int y = 0; y < bitmap.height; ++y)
        std::copy_n(&bitmap.rgba[static_cast<size_t>(y) * rowBytes], rowBytes,
                    &px[static_cast<size_t>(bitmap.height - 1 - y) * rowBytes]);
    into->Apply();
    return into;
}

}  // namespace engine
