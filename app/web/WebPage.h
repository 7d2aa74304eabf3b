// The calls the game makes into its page (web/page.js): show a frame,
// open a link, vibrate, keep or drop a file in the browser's storage, write a
// log line to the console, report a line.
// Each forwards to a function of the page object the script hands to the
// module; a page without one simply does nothing.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace app::web {

struct WebPage {
    // Straight RGBA bytes, top row first.
    static void Present(const uint8_t* rgba, int width, int height);
    // In a new tab; false when the browser refused (a pop-up blocker).
    static bool OpenUrl(const std::string& url);
    static void Vibrate(int milliseconds);
    // Stores the bytes under the name in IndexedDB (one transaction: the old
    // contents or the new, never a mix).
    static void Persist(const std::string& name, std::string_view bytes);
    // A finger on the canvas (canvas pixels, origin top-left; phase 0 down,
    // 1 move, 2 up, 3 cancel): the page dispatches it as a touch pointer
    // event, which its listeners hand back to the game like a real one.
    static void Touch(int fingerId, int phase, float x, float y);
    // Drops the stored file of that name.
    static void Forget(const std::string& name);
    // One log line, to the console at its level (information, warning, error).
    static void Console(int level, const std::string& line);
    // A line for the page's status (the autoplay summary, frame times).
    static void Report(const std::string& line);
};

}  // namespace app::web
