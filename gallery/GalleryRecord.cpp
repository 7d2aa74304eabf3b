/*
 * Converts a gallery record to and from its key=value text. The writer puts out case, date and
 * coins; the parser takes them in any order, checks each value with the helpers here and gives a
 * record only when all three were good. The first bad line ends the parse.
 */
#include "gallery/GalleryRecord.h"

#include <charconv>

namespace {

constexpr int kMaxCaseIndex = 999;
constexpr int kMaxCoins = 1000000;
constexpr size_t kMaxDate = 40;

// The whole text must be the number, so "12x", " 12" and an empty value all fail. `out` is written
// only on success.
bool ReadInt(std::string_view text, int low, int high, int& out) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || value < low || value > high) return false;
    out = value;
    return true;
}

// Checks length and characters, not the calendar. A line break cannot pass, so an accepted date
// stays on one line when written back.
bool PlainDate(std::string_view date) {
    if (date.empty() || date.size() > kMaxDate) return false;
    for (char ch : date)
        if (!((ch >= '0' && ch <= '9') || ch == '-' || ch == ':' || ch == 'T' || ch == '.' || ch == '+' || ch == 'Z'))
            return false;
    return true;
}

}  // namespace

std::string FormatGalleryRecord(const GalleryRecord& r) {
    return "case=" + std::to_string(r.caseIndex) + "\ndate=" + r.date + "\ncoins=" + std::to_string(r.coins) + "\n";
}

std::optional<GalleryRecord> ParseGalleryRecord(std::string_view text, std::string& error) {
    GalleryRecord r;
    bool hasCase = false, hasDate = false, hasCoins = false;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a line break is taken whole, and the empty rest ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            error = "line " + std::to_string(lineNumber) + " is not key=value";
            return std::nullopt;
        }
        const std::string_view key = line.substr(0, eq), value = line.substr(eq + 1);
        bool good = true;
        // Each flag takes the result of its own check. A repeated key overwrites the earlier
        // value, and an unknown key leaves `good` true.
        if (key == "case") good = hasCase = ReadInt(value, 0, kMaxCaseIndex, r.caseIndex);
        else if (key == "coins")
            good = hasCoins = ReadInt(value, 0, kMaxCoins, r.coins);
        else if (key == "date") {
            good = hasDate = PlainDate(value);
            if (good) r.date = value;
        }
        if (!good) {
            error = "line " + std::to_string(lineNumber) + ": '" + std::string(key.substr(0, 20)) +
                    "' has no usable value";
            return std::nullopt;
        }
    }
    // Names the first one absent, in the order case, date, coins.
    if (!hasCase || !hasDate || !hasCoins) {
        error = std::string("no '") + (!hasCase ? "case" : !hasDate ? "date" : "coins") + "' value";
        return std::nullopt;
    }
    return r;
}
