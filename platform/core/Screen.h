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

}  // namespace engine
