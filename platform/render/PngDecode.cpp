#include "platform/render/PngDecode.h"

#include <cairo.h>

#include <cstring>

#include "platform/render/PixelFormat.h"

namespace engine {
namespace {

struct Reader {
    std::string_view bytes;
    size_t at = 0;
};

cairo_status_t ReadChunk(void* closure, unsigned char* data, unsigned int length) {
    auto& r = *static_cast<Reader*>(closure);
    if (r.bytes.size() - r.at < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, r.bytes.data() + r.at, length);
    r.at += length;
    return CAIRO_STATUS_SUCCESS;
}

uint32_t BigEndian(std::string_view b, size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// The chunks a picture needs (header, palette, transparency, data, end),
// copied whole from the file; anything else is left out. Every chunk must
// fit in the bytes there are, so a damaged length never makes the reader
// allocate more than the file holds, and no compressed text or colour
// profile is ever inflated. The width and height are checked before cairo
// allocates anything.
bool Essential(std::string_view b, std::string& out, int& width, int& height, std::string& error) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (b.size() < 8 || std::memcmp(b.data(), kSignature, 8) != 0) {
        error = "not a PNG picture";
        return false;
    }
    out.assign(b.substr(0, 8));
    bool header = false, end = false;
    for (size_t at = 8; !end;) {
        if (b.size() - at < 12) {
            error = "the picture is cut short";
            return false;
        }
        const uint32_t length = BigEndian(b, at);
        if (length > b.size() - at - 12) {
            error = "a part of the picture is longer than the file";
            return false;
        }
        const std::string_view type = b.substr(at + 4, 4);
        if (!header) {
            if (type != "IHDR" || length != 13) {
                error = "the picture has no header";
                return false;
            }
            const uint32_t w = BigEndian(b, at + 8), h = BigEndian(b, at + 12);
            if (w == 0 || h == 0 || w > uint32_t(kMaxPngSide) || h > uint32_t(kMaxPngSide)) {
                error = "the picture is larger than " + std::to_string(kMaxPngSide) + " pixels a side";
                return false;
            }
            width = static_cast<int>(w);
            height = static_cast<int>(h);
            header = true;
        }
        end = type == "IEND";
        if (type == "IHDR" || type == "PLTE" || type == "tRNS" || type == "IDAT" || end)
            out.append(b.substr(at, size_t(length) + 12));
        at += size_t(length) + 12;
    }
    return true;
}

}  // namespace

AssetRef<Texture> DecodePng(std::string_view bytes, const std::string& name, std::string& error) {
    int width = 0, height = 0;
    std::string essential;
    if (!Essential(bytes, essential, width, height, error)) return {};
    Reader reader{essential};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(&ReadChunk, &reader);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        error = cairo_status_to_string(cairo_surface_status(s));
        cairo_surface_destroy(s);
        return {};
    }
    // cairo gives ARGB32 (premultiplied) or RGB24 words, top row first.
    cairo_surface_flush(s);
    const bool opaque = cairo_image_surface_get_format(s) == CAIRO_FORMAT_RGB24;
    width = cairo_image_surface_get_width(s);
    height = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    AssetRef<Texture> texture = Texture::Create(width, height, name);
    std::vector<uint8_t>& out = texture->pixels();
    for (int row = 0; row < height; ++row) {
        const auto* words = reinterpret_cast<const uint32_t*>(data + size_t(row) * stride);
        uint8_t* dest = &out[size_t(height - 1 - row) * width * 4];  // texture row 0 is the bottom
        for (int x = 0; x < width; ++x) {
            const uint32_t word = opaque ? (words[x] | 0xff000000u) : words[x];
            const Color32 c = pixel::Unpremultiply(word);
            dest[x * 4] = c.r;
            dest[x * 4 + 1] = c.g;
            dest[x * 4 + 2] = c.b;
            dest[x * 4 + 3] = c.a;
        }
    }
    cairo_surface_destroy(s);
    return texture;
}

}  // namespace engine
