/*
 * Builds a path from the environment, then the user database, then a relative name; it does not
 * create or check the directory.
 */
#include "platform/prefs/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/core/Log.h"

namespace engine {
namespace {

// An empty HOME counts as unset, and the password entry of the real user id is asked next. An
// empty result tells Default that neither gave a home.
std::filesystem::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    return {};
}

}  // namespace

std::filesystem::path DataDirectory::Default() {
    // The XDG base directory rules say a relative XDG_DATA_HOME is to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "phonecase";
    std::filesystem::path home = HomeDirectory();
    if (!home.empty()) return home / ".local" / "share" / "phonecase";
    Log::Warning("No home directory is known; preferences are kept in ./phonecase-data");
    return "phonecase-data";
}

}  // namespace engine
