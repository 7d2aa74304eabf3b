// Read helpers for the screen the front end reports (world.screen()): size,
// density, orientation and the safe area that cut-outs and bars leave free.
#pragma once
#include "platform/core/Math.h"
#include "platform/core/Screen.h"
#include "platform/core/World.h"

namespace engine::ScreenInfo {

inline int Width(const World& w) { return w.screen().width; }
inline int Height(const World& w) { return w.screen().height; }
inline float Dpi(const World& w) { return w.screen().dpi; }
inline Rect SafeArea(const World& w) { return w.screen().safeArea; }
inline ScreenOrientation Orientation(const World& w) { return w.screen().orientation; }
inline bool IsPortrait(const World& w) { return w.screen().width < w.screen().height; }

}  // namespace engine::ScreenInfo
