// Log helpers of the advertising code: "True"/"False" as the networks' logs
// spell flags, and "{0}"-style formats.
#pragma once
#include <string>
#include <vector>

namespace adlog {

inline std::string Bool(bool b) { return b ? "True" : "False"; }

// Replaces {0}, {1}, ... by the arguments; an index without an argument stays.
std::string Format(const std::string& format, const std::vector<std::string>& args);

// A number as the logs show it: no trailing zeros ("10", "2.5").
std::string Number(double v);

}  // namespace adlog
