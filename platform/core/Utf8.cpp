/*
 * Checks UTF-8 by lead byte and the range allowed for each following byte, and repairs text by
 * copying valid sequences whole and replacing other bytes singly.
 */
#include "platform/core/Utf8.h"

namespace engine {
namespace {

bool InRange(unsigned char c, unsigned lo, unsigned hi) { return c >= lo && c <= hi; }

}  // namespace

size_t Utf8SequenceAt(std::string_view s, size_t i) {
    // Past the end reads as 0, which is no continuation byte, so a cut-off sequence yields 0.
    auto at = [&](size_t k) -> unsigned char { return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0; };
    unsigned char b0 = at(0);
    auto cont = [&](size_t k) { return InRange(at(k), 0x80, 0xBF); };
    if (InRange(b0, 0xC2, 0xDF)) return cont(1) ? 2 : 0;
    // The narrowed second byte bars overlong forms here and after F0, surrogates after ED, and
    // values above U+10FFFF after F4.
    if (b0 == 0xE0) return InRange(at(1), 0xA0, 0xBF) && cont(2) ? 3 : 0;
    if (InRange(b0, 0xE1, 0xEC) || InRange(b0, 0xEE, 0xEF)) return cont(1) && cont(2) ? 3 : 0;
    if (b0 == 0xED) return InRange(at(1), 0x80, 0x9F) && cont(2) ? 3 : 0;
    if (b0 == 0xF0) return InRange(at(1), 0x90, 0xBF) && cont(2) && cont(3) ? 4 : 0;
    if (InRange(b0, 0xF1, 0xF3)) return cont(1) && cont(2) && cont(3) ? 4 : 0;
    if (b0 == 0xF4) return InRange(at(1), 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
    return 0;
}

std::string ValidUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            out += s[i++];
        } else if (size_t n = Utf8SequenceAt(s, i)) {
            out.append(s.substr(i, n));
            i += n;
        } else {
            // E2 82 before "A" gives two replacements, then "A".
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return out;
}

}  // namespace engine
