// Clips the element's descendants to its rect (screen-aligned bounds): they
// are drawn, and hit by pointers, only inside it. A scroll view's viewport
// carries one.
#pragma once
#include "platform/core/Component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
