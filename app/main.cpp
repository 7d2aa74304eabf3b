// phonecase: the game in a window, or headless (see --help).
#include <cstdio>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/Options.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // The art is drawn on a few threads; with a heap each, what they free
    // after drawing stays theirs (about 30 MB at the first start). Two
    // heaps for the whole game keep it in use.
    mallopt(M_ARENA_MAX, 2);
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "phonecase: %s\n\n%s", parsed.error.c_str(), app::Usage().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(app::Usage().c_str(), stdout);
        return 0;
    }
    return parsed.options.headless ? app::RunHeadless(parsed.options) : app::RunWindow(parsed.options);
}
