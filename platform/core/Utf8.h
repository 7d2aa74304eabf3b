// UTF-8 as RFC 3629 has it: no overlong forms, no surrogates, nothing above
// U+10FFFF. For text that leaves the game (preference files, automation
// answers) and must stay readable by strict readers.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Length of the valid multi-byte sequence at s[i] (2 to 4), or 0 when the
// bytes there are not one (ASCII included: the caller handles those).
size_t Utf8SequenceAt(std::string_view s, size_t i);

// The text with every byte that is not part of valid UTF-8 replaced by
// U+FFFD; valid text comes back unchanged.
std::string ValidUtf8(std::string_view s);

}  // namespace engine
