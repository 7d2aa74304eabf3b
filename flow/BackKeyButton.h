// The back key (Esc in the window) presses the button it sits on, while
// that button is shown and can be pressed; otherwise the key does nothing.
#pragma once
#include "platform/core/Component.h"

class BackKeyButton : public engine::Component {
public:
    void Update() override;
};
