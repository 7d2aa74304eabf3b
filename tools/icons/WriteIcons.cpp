// phonecase-icons DIR: the game's icons as PNG files for the web page (the
// home-screen icons of its manifest, the one for browsers that read no
// manifest, the tab's favicon), drawn by the game's own art.
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "content/art/common/AppIcon.h"

namespace {

// One output file: its name inside DIR, its side in pixels, and the flag handed to DrawAppIcon.
struct Icon {
    const char* file;
    int size;
    bool maskable;
};

constexpr Icon kIcons[] = {
    {"icon-192.png", 192, false},         {"icon-512.png", 512, false},  {"icon-maskable-512.png", 512, true},
    {"apple-touch-icon.png", 180, false}, {"favicon-32.png", 32, false},
};

// Draws one icon and puts it in place by renaming a finished temporary, so a failed write leaves
// an earlier icon as it was.
bool Write(const std::filesystem::path& dir, const Icon& icon) {
    // Cairo returns an error object rather than null on failure, so one check of the PNG write's
    // status is enough.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, icon.size, icon.size);
    cairo_t* cr = cairo_create(surface);
    content::art::DrawAppIcon(cr, icon.size, icon.maskable);
    cairo_destroy(cr);
    const std::string path = (dir / icon.file).string();
    const std::string temp = path + ".tmp";
    cairo_status_t status = cairo_surface_write_to_png(surface, temp.c_str());
    cairo_surface_destroy(surface);
    std::error_code ec;
    // After a failed write the rename is skipped and `ec` stays clear, which is how the message
    // below picks its cause.
    if (status == CAIRO_STATUS_SUCCESS) std::filesystem::rename(temp, path, ec);
    if (status != CAIRO_STATUS_SUCCESS || ec) {
        std::fprintf(stderr, "phonecase-icons: cannot write %s: %s\n", path.c_str(),
                     status != CAIRO_STATUS_SUCCESS ? cairo_status_to_string(status) : ec.message().c_str());
        // This reuses `ec`, so it has to follow the message.
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: phonecase-icons DIR\n", stderr);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    // A directory that already exists is no error.
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "phonecase-icons: cannot create %s: %s\n", argv[1], ec.message().c_str());
        return 1;
    }
    // The first failure ends the run; icons already written stay.
    for (const Icon& icon : kIcons)
        if (!Write(dir, icon)) return 1;
    return 0;
}
