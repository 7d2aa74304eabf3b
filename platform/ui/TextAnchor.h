// Where content sits in a rectangle: nine anchors, rows from the top. Used by
// text alignment and by layout groups.
#pragma once
#include "platform/core/Math.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Fractions of the free space to leave before the content: x from the left,
// y from the top (0, 0.5 or 1 each).
inline Vector2 AnchorFractions(TextAnchor a) {
    int i = static_cast<int>(a);
    if (i < 0 || i > 8) i = 0;
    return {(i % 3) * 0.5f, (i / 3) * 0.5f};
}

}  // namespace engine
