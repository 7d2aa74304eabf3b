/*
 * Reads the rectangle afresh from the world's screen, caching nothing.
 */
#include "banner/SafeArea.h"

#include "platform/core/World.h"

engine::Rect SafeArea::GetSafeArea() const { return world().screen().safeArea; }
