// Reads a double the way std::from_chars does (no leading space or '+', no
// hex, the whole range must be used by the caller's check). Standard
// libraries without the floating-point from_chars (libc++ before 17, used by
// emscripten) get an equivalent on strtod; the game never changes the C
// locale, so the decimal point is always '.'.
#pragma once
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {

inline std::from_chars_result ParseDouble(const char* first, const char* last, double& value) {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value);
#else
    std::string text(first, last);
    bool plain = !text.empty() && text[0] != '+' && text.find_first_of("xX \t\n\r\f\v") == std::string::npos;
    if (!plain) return {first, std::errc::invalid_argument};
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = v;
    return {stop, std::errc()};
#endif
}

// The whole text as a finite number: for outside input, where "nan" and
// "inf", which ParseDouble reads, would pass every range check.
inline bool ParseFinite(const std::string& text, double& value) {
    double v = 0;
    auto [end, ec] = ParseDouble(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return false;
    value = v;
    return true;
}

}  // namespace engine
