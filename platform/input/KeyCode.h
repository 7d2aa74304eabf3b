// The keys the game and the front ends use. Escape doubles as the phone's back
// key; F1..F4 switch the test modes in the window front end.
#pragma once
#include <string>

namespace engine {

enum class KeyCode {
    None,
    Escape,
    Return,
    Space,
    Backspace,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    F1,
    F2,
    F3,
    F4,
    Count  // not a key: the number of entries above
};

const char* ToString(KeyCode key);
// "Escape", "F1", ...; KeyCode::None for an unknown name.
KeyCode KeyCodeFromName(const std::string& name);

}  // namespace engine
