// phonecase-prefs DIR: prints the preference store kept in DIR as one JSON
// line, {"ok":true,"values":{...}}, without changing anything there (a
// damaged file is reported, not set aside). Exit code 0 when the file reads
// or is missing (a fresh installation), 1 when it is damaged or unreadable,
// 2 for a wrong command line. The crash test and the soak read the game's
// state through it.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/backend/headless/Json.h"
#include "platform/core/AtomicFile.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/PrefsFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: phonecase-prefs DATA_DIR\n");
        return 2;
    }
    const std::filesystem::path file = std::filesystem::path(argv[1]) / engine::PreferenceStore::kFileName;
    auto fail = [](const std::string& why) {
        std::printf("{\"ok\":false,\"error\":%s}\n", engine::json::Quote(why).c_str());
        return 1;
    };
    std::error_code ec;
    if (std::filesystem::symlink_status(file, ec).type() == std::filesystem::file_type::not_found) {
        std::printf("{\"ok\":true,\"values\":{}}\n");
        return 0;
    }
    std::string text, error;
    if (engine::AtomicFile::Read(file, text, error, engine::PreferenceStore::kMaxFileBytes) !=
        engine::AtomicFile::ReadStatus::Ok)
        return fail(error);
    engine::PrefsFile::Decoded decoded = engine::PrefsFile::Decode(text);
    if (!decoded.ok) return fail(decoded.error);
    std::string out = "{\"ok\":true,\"values\":{";
    bool first = true;
    for (const auto& [key, value] : decoded.values) {
        out += (first ? "" : ",") + engine::json::Quote(key) + ":";
        if (const int32_t* i = std::get_if<int32_t>(&value)) out += std::to_string(*i);
        else
            out += engine::json::Quote(std::get<std::string>(value));
        first = false;
    }
    std::printf("%s}}\n", out.c_str());
    return 0;
}
