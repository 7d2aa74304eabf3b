// One finger on the screen as the game reads it for one frame.
#pragma once
#include "platform/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

const char* ToString(TouchPhase phase);

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{};       // screen pixels, origin bottom-left
    Vector2 deltaPosition{};  // movement since the previous frame
};

}  // namespace engine
