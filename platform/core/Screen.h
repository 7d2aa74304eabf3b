// The screen as the front end reports it: size in pixels, density, safe area.
// Render and UI size themselves from it; device services expose it to the game.
#pragma once
#include "platform/core/Math.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

struct Screen {
    int width = 1080;
    int height = 1920;
    float dpi = 440;
    Rect safeArea{0, 0, 1080, 1920};  // pixels, origin bottom-left
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

// The safe area to lay out in: the reported one, or the whole screen when a
// front end reports one that is empty or does not lie on the screen.
inline Rect UsableSafeArea(const Screen& s) {
    const Rect& a = s.safeArea;
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    const bool inside = a.width > 0 && a.height > 0 && a.x >= 0 && a.y >= 0 && a.x + a.width <= w + 0.5f &&
                        a.y + a.height <= h + 0.5f;
    return inside ? a : Rect{0, 0, w, h};
}

}  // namespace engine
