/*
 * Checks a text by recursive descent, moving one byte position forward and building no values.
 * IsJson runs Document on a new Reader; Value picks a method by the first byte, and Object and
 * Array call Value again for what they hold. A method that meets an error records it through Fail
 * and returns false, which its callers pass straight up.
 */
#include "tests/support/JsonCheck.h"

#include "platform/core/Utf8.h"

namespace testing_support {
namespace {

class Reader {
public:
    explicit Reader(std::string_view t) : t_(t) {}

    bool Document() {
        Space();
        if (!Value(0)) return false;
        Space();
        // One value must use up the whole text: "1 2" fails here at byte 2.
        return pos_ == t_.size() || Fail("text after the value");
    }
    std::string why;

private:
    // Bounds the recursion, and so the stack. The outermost value has depth 0, so 257 nested
    // arrays pass and 258 do not.
    static constexpr int kMaxDepth = 256;

    bool Fail(const std::string& what) {
        // Only the first reason is kept, with the position where it arose.
        if (why.empty()) why = what + " at byte " + std::to_string(pos_);
        return false;
    }
    bool More() const { return pos_ < t_.size(); }
    // The end of the text reads as a NUL, which matches no expected character, so callers need no
    // end check of their own.
    char Peek() const { return More() ? t_[pos_] : '\0'; }
    void Space() {
        while (More() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++pos_;
    }
    bool Word(std::string_view w) {
        // substr shortens itself at the end of the text, so a cut-off "tru" simply compares
        // unequal.
        if (t_.substr(pos_, w.size()) != w) return Fail("bad literal");
        pos_ += w.size();
        return true;
    }
    bool Value(int depth) {
        if (depth > kMaxDepth) return Fail("nested too deep");
        switch (Peek()) {
            case '{': return Object(depth);
            case '[': return Array(depth);
            case '"': return String();
            case 't': return Word("true");
            case 'f': return Word("false");
            case 'n': return Word("null");
            default: return Number();
        }
    }
    bool Object(int depth) {
        ++pos_;
        Space();
        // The empty object is accepted only here. After a comma the loop insists on a key, so
        // {"a":1,} is refused.
        if (Peek() == '}') return ++pos_, true;
        for (;;) {
            Space();
            if (Peek() != '"') return Fail("expected a key");
            if (!String()) return false;
            Space();
            if (Peek() != ':') return Fail("expected ':'");
            ++pos_;
            Space();
            if (!Value(depth + 1)) return false;
            Space();
            if (Peek() == ',') {
                ++pos_;
                continue;
            }
            if (Peek() == '}') return ++pos_, true;
            return Fail("expected ',' or '}'");
        }
    }
    bool Array(int depth) {
        ++pos_;
        Space();
        if (Peek() == ']') return ++pos_, true;
        for (;;) {
            Space();
            // After a comma a value must follow: "[1,]" fails at byte 3 with "expected a value".
            if (!Value(depth + 1)) return false;
            Space();
            if (Peek() == ',') {
                ++pos_;
                continue;
            }
            if (Peek() == ']') return ++pos_, true;
            return Fail("expected ',' or ']'");
        }
    }
    static bool Hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
    bool String() {
        ++pos_;
        while (More()) {
            // Where char is signed, bytes from 0x80 up would be negative and be taken for control
            // bytes without this cast.
            unsigned char c = static_cast<unsigned char>(t_[pos_]);
            if (c == '"') return ++pos_, true;
            if (c < 0x20) return Fail("raw control byte in a string");
            if (c == '\\') {
                // A backslash as the last byte gives a NUL here and ends as a bad escape.
                char e = pos_ + 1 < t_.size() ? t_[pos_ + 1] : '\0';
                if (e == 'u') {
                    for (size_t k = 2; k < 6; ++k)
                        if (pos_ + k >= t_.size() || !Hex(t_[pos_ + k])) return Fail("bad \\u escape");
                    pos_ += 6;
                } else if (std::string_view("\"\\/bfnrt").find(e) != std::string_view::npos && e != '\0') {
                    pos_ += 2;
                } else {
                    return Fail("bad escape");
                }
            } else if (c < 0x80) {
                ++pos_;
            } else if (size_t n = engine::Utf8SequenceAt(t_, pos_)) {
                // Skips the whole sequence, so its later bytes are not judged on their own.
                pos_ += n;
            } else {
                return Fail("invalid UTF-8");
            }
        }
        return Fail("unfinished string");
    }
    bool Digits() {
        size_t from = pos_;
        while (More() && Peek() >= '0' && Peek() <= '9') ++pos_;
        return pos_ > from;
    }
    bool Number() {
        if (Peek() == '-') ++pos_;
        // A leading zero stands alone: in "01" the number ends after the 0, and Document then
        // refuses the 1.
        if (Peek() == '0') ++pos_;
        else if (!Digits())
            return Fail("expected a value");
        if (Peek() == '.') {
            ++pos_;
            if (!Digits()) return Fail("bad fraction");
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++pos_;
            if (Peek() == '+' || Peek() == '-') ++pos_;
            if (!Digits()) return Fail("bad exponent");
        }
        return true;
    }

    std::string_view t_;
    size_t pos_ = 0;
};

}  // namespace

// The reason is written only on failure; on success the caller's string is left as it was.
bool IsJson(std::string_view text, std::string* why) {
    Reader r(text);
    bool ok = r.Document();
    if (!ok && why) *why = r.why;
    return ok;
}

}  // namespace testing_support
