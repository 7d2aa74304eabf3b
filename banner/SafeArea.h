// The scene's safe-area component: reports the screen's safe area in pixels
// (origin bottom-left), as the platform gives it.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class SafeArea : public engine::Component {
public:
    engine::Rect GetSafeArea() const;
};
