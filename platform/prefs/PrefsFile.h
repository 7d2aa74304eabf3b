// The text form of the preference file. A person can read it; every key and
// text value round-trips whatever bytes it holds:
//
//   phonecase-prefs 1
//   int CoinsEarned 500
//   str LastRewardTime 2026-01-02T10:00:00.0000000+01:00
//   end 2 1c291ca3
//
// Keys and text values are escaped: backslash as "\\", and space, control
// bytes and bytes that are not valid UTF-8 as "\xNN"; valid UTF-8 stays as it
// is. The end line holds the number of entries and the CRC-32 of everything
// before it, so a file cut short or changed on disk is recognised.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PrefValue = std::variant<int32_t, std::string>;
using PrefMap = std::map<std::string, PrefValue>;

struct PrefsFile {
    static constexpr std::string_view kMagic = "phonecase-prefs";
    static constexpr int kVersion = 1;

    struct Decoded {
        bool ok = false;
        PrefMap values;
        std::string error;  // what is wrong and on which line, when !ok
    };

    static std::string Encode(const PrefMap& values);
    static Decoded Decode(std::string_view text);

    static std::string Escape(std::string_view raw);
    // False for a bad escape or a byte that should have been escaped.
    static bool Unescape(std::string_view escaped, std::string& out);

    static uint32_t Crc32(std::string_view bytes);
};

}  // namespace engine
