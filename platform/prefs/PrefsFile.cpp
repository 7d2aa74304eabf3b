/*
 * Turns a preference map into checked text and back. Encode writes a header, one line per entry
 * and an end line; Escape leaves no space or line break inside a key or value, which is what lets
 * Decode cut the text at newlines and each line at spaces. Decode checks as it goes and gives up
 * at the first fault through Fail, so a caller gets either the full map or an error with no
 * entries. Changes to Escape and Unescape, or to Encode and Decode, must be made in step.
 */
#include "platform/prefs/PrefsFile.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <vector>

#include "platform/core/Utf8.h"

namespace engine {
namespace {

// Printable ASCII that stands for itself (space and backslash are escaped).
bool PlainAscii(unsigned char c) { return c > 0x20 && c < 0x7F && c != '\\'; }

// Takes both cases although Escape writes capitals; -1 marks a character that is no hex digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Empty fields are kept, since an empty text value is written as nothing: "str a " gives "str",
// "a" and "". There is at least one field even for an empty line, so Decode may read f[0]
// unchecked.
std::vector<std::string_view> SplitOnSpaces(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t from = 0;
    for (size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == ' ') {
            fields.push_back(line.substr(from, i - from));
            from = i + 1;
        }
    }
    return fields;
}

// The whole text must be the number: "12x" stops early and is refused, and so is 2147483648 for an
// int32_t, being out of range. An unsigned Int takes no minus sign, so an entry count of "-1"
// fails.
template <class Int>
bool ParseInteger(std::string_view text, Int& out) {
    if (text.empty() || text.front() == '+') return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Zero-padded, since Decode insists on eight digits: 0x1c2 becomes "000001c2".
std::string Hex8(uint32_t v) {
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08x", v);
    return buf;
}

PrefsFile::Decoded Fail(int line, const std::string& what) {
    PrefsFile::Decoded d;
    d.error = what + " on line " + std::to_string(line);
    return d;
}

}  // namespace

std::string PrefsFile::Escape(std::string_view raw) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size();) {
        unsigned char c = static_cast<unsigned char>(raw[i]);
        if (c == '\\') {
            out += "\\\\";
            ++i;
        } else if (PlainAscii(c)) {
            out += static_cast<char>(c);
            ++i;
        } else if (size_t n = c >= 0x80 ? Utf8SequenceAt(raw, i) : 0) {
            // A valid multi-byte sequence is copied whole, so accented text stays readable in the
            // file.
            out.append(raw.substr(i, n));
            i += n;
        } else {
            // Space, control bytes, 0x7F and bytes of broken UTF-8 end up here one at a time: a
            // space becomes \x20, and a lone 0xE9 becomes \xE9.
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
            ++i;
        }
    }
    return out;
}

// On failure out may hold the part decoded so far, so it is of use only after true.
bool PrefsFile::Unescape(std::string_view escaped, std::string& out) {
    out.clear();
    for (size_t i = 0; i < escaped.size();) {
        unsigned char c = static_cast<unsigned char>(escaped[i]);
        if (c == '\\') {
            if (i + 1 < escaped.size() && escaped[i + 1] == '\\') {
                out += '\\';
                i += 2;
                continue;
            }
            // The bound makes sure both digits exist, so "\x2" at the end is refused. For "\x20"
            // the digits give 2 * 16 + 0 = 32, a space.
            if (i + 3 < escaped.size() && escaped[i + 1] == 'x') {
                int hi = HexDigit(escaped[i + 2]), lo = HexDigit(escaped[i + 3]);
                if (hi < 0 || lo < 0) return false;
                out += static_cast<char>(hi * 16 + lo);
                i += 4;
                continue;
            }
            return false;
        }
        if (PlainAscii(c)) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        size_t n = c >= 0x80 ? Utf8SequenceAt(escaped, i) : 0;
        if (n == 0) return false;  // a raw control byte or broken UTF-8: not ours
        out.append(escaped.substr(i, n));
        i += n;
    }
    return true;
}

// The common reflected CRC-32, one table step per byte. "123456789" gives cbf43926, a handy check
// after a change here.
uint32_t PrefsFile::Crc32(std::string_view bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            // One step per bit: the bit shifted out decides whether the polynomial is mixed in.
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (char ch : bytes) crc = table[(crc ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string PrefsFile::Encode(const PrefMap& values) {
    std::string body = std::string(kMagic) + " " + std::to_string(kVersion) + "\n";
    // The map is sorted by key, so equal maps encode to the same bytes.
    for (const auto& [key, value] : values) {
        if (const int32_t* i = std::get_if<int32_t>(&value))
            body += "int " + Escape(key) + " " + std::to_string(*i) + "\n";
        else
            body += "str " + Escape(key) + " " + Escape(std::get<std::string>(value)) + "\n";
    }
    // The checksum covers the body with the header and the last newline, but not the end line
    // itself.
    return body + "end " + std::to_string(values.size()) + " " + Hex8(Crc32(body)) + "\n";
}

PrefsFile::Decoded PrefsFile::Decode(std::string_view text) {
    if (text.empty()) return Fail(1, "empty file");
    // Also guarantees that the search for a newline in the loop below finds one.
    if (text.back() != '\n') return Fail(1, "last line is unfinished (file cut short?)");

    PrefsFile::Decoded result;
    size_t pos = 0;
    int lineNo = 0;
    bool ended = false;
    while (pos < text.size()) {
        size_t eol = text.find('\n', pos);
        std::string_view line = text.substr(pos, eol - pos);
        size_t lineStart = pos;
        pos = eol + 1;
        ++lineNo;
        if (ended) return Fail(lineNo, "text after the end line");

        std::vector<std::string_view> f = SplitOnSpaces(line);
        if (lineNo == 1) {
            int version = 0;
            if (f.size() != 2 || f[0] != kMagic) return Fail(1, "missing header");
            // Another version is an error like any other, so PreferenceStore sets such a file
            // aside instead of reading it.
            if (!ParseInteger(f[1], version) || version != kVersion)
                return Fail(1, "unsupported version '" + Escape(f[1]) + "'");
            continue;
        }
        if (f[0] == "end") {
            size_t count = 0;
            uint32_t crc = 0;
            // The length is fixed at eight because the from_chars call below reads exactly that
            // many characters.
            if (f.size() != 3 || !ParseInteger(f[1], count) || f[2].size() != 8) return Fail(lineNo, "bad end line");
            auto [end, ec] = std::from_chars(f[2].data(), f[2].data() + 8, crc, 16);
            if (ec != std::errc() || end != f[2].data() + 8) return Fail(lineNo, "bad end line");
            // Repeated keys are refused further down, so the map's size equals the number of entry
            // lines read.
            if (count != result.values.size()) return Fail(lineNo, "entry count does not match");
            // Everything before this line, the same bytes that Encode summed.
            if (crc != Crc32(text.substr(0, lineStart))) return Fail(lineNo, "checksum does not match");
            ended = true;
            continue;
        }
        if (f.size() != 3) return Fail(lineNo, "expected a kind, a key and a value");
        std::string key;
        if (!Unescape(f[1], key)) return Fail(lineNo, "bad key");
        // Compared after unescaping, because Unescape takes more spellings than Escape writes: "a"
        // and "\x61" are the same key.
        if (result.values.count(key)) return Fail(lineNo, "key given twice");
        if (f[0] == "int") {
            int32_t v = 0;
            if (!ParseInteger(f[2], v)) return Fail(lineNo, "bad integer");
            result.values.emplace(std::move(key), v);
        } else if (f[0] == "str") {
            std::string v;
            if (!Unescape(f[2], v)) return Fail(lineNo, "bad text value");
            result.values.emplace(std::move(key), std::move(v));
        } else {
            return Fail(lineNo, "unknown line kind '" + Escape(f[0]) + "'");
        }
    }
    // Catches a file cut exactly at a line break, which passes the newline test at the top.
    if (!ended) return Fail(lineNo, "missing end line (file cut short?)");
    result.ok = true;
    return result;
}

}  // namespace engine
