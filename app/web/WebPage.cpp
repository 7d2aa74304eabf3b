/*
 * Carries the game's calls from C++ into JavaScript: each WebPage method passes plain numbers and
 * addresses to an EM_JS function, whose body runs in the page. Strings cross as the address of
 * zero-terminated UTF-8 and are decoded there before the call returns. No state is kept here.
 */
#include "app/web/WebPage.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, phonecase_page_present, (const uint8_t* rgba, int width, int height), {
    if (Module.page && Module.page.present) Module.page.present(rgba, width, height);
});
// The result is forced to 1 or 0; a page without openUrl gives 0, so the caller sees the same
// false as for a refusal.
EM_JS(int, phonecase_page_open_url, (const char* url), {
    return Module.page && Module.page.openUrl ? (Module.page.openUrl(UTF8ToString(url)) ? 1 : 0) : 0;
});
EM_JS(void, phonecase_page_vibrate, (int ms), {
    if (Module.page && Module.page.vibrate) Module.page.vibrate(ms);
});
// slice copies the bytes out of the module's memory, so the page may store them after the caller's
// buffer is gone; a subarray would still point into that buffer.
EM_JS(void, phonecase_page_persist, (const char* name, const uint8_t* bytes, int size), {
    if (Module.page && Module.page.persist) Module.page.persist(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size));
});
EM_JS(void, phonecase_page_touch, (int finger, int phase, float x, float y), {
    if (Module.page && Module.page.touch) Module.page.touch(finger, phase, x, y);
});
EM_JS(void, phonecase_page_forget, (const char* name), {
    if (Module.page && Module.page.forget) Module.page.forget(UTF8ToString(name));
});
// Goes straight to the browser's console, so it works without a page object. Levels other than 1
// and 2 count as information.
EM_JS(void, phonecase_page_console, (int level, const char* line), {
    const text = UTF8ToString(line);
    if (level === 2) console.error(text);
    else if (level === 1) console.warn(text);
    else console.info(text);
});
EM_JS(void, phonecase_page_report, (const char* line), {
    if (Module.page && Module.page.report) Module.page.report(UTF8ToString(line));
});
// clang-format on

namespace app::web {

void WebPage::Present(const uint8_t* rgba, int width, int height) { phonecase_page_present(rgba, width, height); }

bool WebPage::OpenUrl(const std::string& url) { return phonecase_page_open_url(url.c_str()) != 0; }

void WebPage::Vibrate(int milliseconds) { phonecase_page_vibrate(milliseconds); }

void WebPage::Persist(const std::string& name, std::string_view bytes) {
    // The size goes along because a string_view need not end in a zero and the contents may hold
    // zero bytes.
    phonecase_page_persist(name.c_str(), reinterpret_cast<const uint8_t*>(bytes.data()),
                           static_cast<int>(bytes.size()));
}

void WebPage::Touch(int fingerId, int phase, float x, float y) { phonecase_page_touch(fingerId, phase, x, y); }

void WebPage::Forget(const std::string& name) { phonecase_page_forget(name.c_str()); }

void WebPage::Console(int level, const std::string& line) { phonecase_page_console(level, line.c_str()); }

void WebPage::Report(const std::string& line) { phonecase_page_report(line.c_str()); }

}  // namespace app::web
