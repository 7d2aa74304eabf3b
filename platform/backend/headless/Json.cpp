/*
 * Builds JSON as plain strings that callers join together. Quote is the one place where text is
 * escaped, so names and messages must pass through it, while Ok inserts its value unchanged.
 */
#include "platform/backend/headless/Json.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Utf8.h"

namespace engine::json {

std::string Quote(const std::string& s) {
    // Readers reject invalid UTF-8; an echoed argument or a stored text may
    // hold any bytes.
    std::string out = "\"";
    // Unsigned, so that the bytes of multi-byte characters stay above 0x20 and are copied as they
    // are.
    for (unsigned char c : ValidUtf8(s)) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

std::string Number(double v) {
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(v)) return "null";
    char buf[32];
    // Whole numbers keep all their digits: 1234567 stays as it is, where %.6g would give
    // 1.23457e+06.
    if (v == std::floor(v) && std::fabs(v) < 1e15) std::snprintf(buf, sizeof buf, "%.0f", v);
    else
        std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

std::string Bool(bool b) { return b ? "true" : "false"; }
std::string Vec(Vector2 v) { return "[" + Number(v.x) + "," + Number(v.y) + "]"; }
std::string Vec(Vector3 v) { return "[" + Number(v.x) + "," + Number(v.y) + "," + Number(v.z) + "]"; }
std::string Rgba(Color c) {
    return "[" + Number(c.r) + "," + Number(c.g) + "," + Number(c.b) + "," + Number(c.a) + "]";
}

std::string Ok(const std::string& value) {
    // An empty string means no value; empty text has to come in as Quote("").
    return value.empty() ? "{\"ok\":true}" : "{\"ok\":true,\"value\":" + value + "}";
}

std::string Fail(const std::string& error) { return "{\"ok\":false,\"error\":" + Quote(error) + "}"; }

}  // namespace engine::json
