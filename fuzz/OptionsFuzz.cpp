// The command line parser under arbitrary arguments (the input split at NUL
// bytes). A command line is either refused with a message, or every value it
// gives is one the game can run with.
#include <string>
#include <vector>

#include "app/Options.h"
#include "fuzz/FuzzTarget.h"
#include "platform/device/DateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    if (size == 0) args.clear();

    app::ParseResult r = app::ParseOptions(args);
    if (!r.error.empty()) return 0;
    const app::Options& o = r.options;
    fuzz::Check(o.windowWidth >= 16 && o.windowHeight >= 16 && o.windowWidth <= 8192 && o.windowHeight <= 8192,
                "window size in range");
    fuzz::Check(o.screenWidth >= 16 && o.screenHeight >= 16 && o.screenWidth <= 8192 && o.screenHeight <= 8192,
                "screen size in range");
    fuzz::Check(o.dpi >= 50 && o.dpi <= 2000, "density in range");
    fuzz::Check(o.frames >= -1, "frame count");
    if (o.safeArea) {
        const int w = o.headless ? o.screenWidth : o.windowWidth, h = o.headless ? o.screenHeight : o.windowHeight;
        fuzz::Check(o.safeArea->x >= 0 && o.safeArea->y >= 0 && o.safeArea->width >= 1 && o.safeArea->height >= 1 &&
                        o.safeArea->x + o.safeArea->width <= w && o.safeArea->y + o.safeArea->height <= h,
                    "safe area inside the screen");
    }
    fuzz::Check(o.clock.empty() || engine::DateTime::Parse(o.clock).has_value(), "clock is a real date");
    fuzz::Check(!o.automation || o.headless, "automation only headless");
    return 0;
}
