/*
 * Builds log text from "{0}"-style templates and from numbers. Anything in braces that is not a
 * usable index is copied out as it stands, so a malformed template still logs.
 */
#include "ads/AdLog.h"

#include <cmath>
#include <cstdio>

namespace adlog {

std::string Format(const std::string& format, const std::vector<std::string>& args) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            size_t close = format.find('}', i);
            if (close != std::string::npos && close > i + 1) {
                std::string digits = format.substr(i + 1, close - i - 1);
                // Three digits at most, which keeps std::stoul well within range.
                bool numeric = digits.find_first_not_of("0123456789") == std::string::npos && digits.size() < 4;
                if (numeric) {
                    size_t index = std::stoul(digits);
                    if (index < args.size()) {
                        out += args[index];
                        // Resumes after the brace: the loop's ++i steps past '}'.
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += format[i];
    }
    return out;
}

std::string Number(double v) {
    // Below 1e15 the cast is exact, so 10.0 gives "10"; 2.5 falls through to "%g".
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace adlog
