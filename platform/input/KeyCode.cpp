/*
 * Converts key codes to names and back through one table.
 */
#include "platform/input/KeyCode.h"

#include <array>

namespace engine {

namespace {
// Entry i names the enumerator of value i, so a key inserted in the enum needs its name at the
// same place.
constexpr std::array<const char*, static_cast<size_t>(KeyCode::Count)> kNames = {
    "None",       "Escape",  "Return",    "Space", "Backspace", "Tab", "LeftArrow",
    "RightArrow", "UpArrow", "DownArrow", "F1",    "F2",        "F3",  "F4",
};
}  // namespace

const char* ToString(KeyCode key) {
    auto i = static_cast<size_t>(key);
    return i < kNames.size() ? kNames[i] : "None";
}

KeyCode KeyCodeFromName(const std::string& name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i]) return static_cast<KeyCode>(i);
    return KeyCode::None;
}

}  // namespace engine
