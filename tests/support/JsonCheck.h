// A strict reader of one JSON text (RFC 8259, strings in valid UTF-8), for
// checking what the game writes for other programs. Reports where and why a
// text is not JSON.
#pragma once
#include <string>
#include <string_view>

namespace testing_support {

// True when `text` is exactly one JSON value (surrounding white space
// allowed); otherwise false with the reason in `why`.
bool IsJson(std::string_view text, std::string* why = nullptr);

}  // namespace testing_support
