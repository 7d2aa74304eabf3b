// Lets the player drag an object with a collider around the screen.
#pragma once
#include "platform/core/Component.h"

namespace content {

class DemoDrag : public engine::Component {
public:
    void OnMouseDown() override;
    void OnMouseDrag() override;

private:
    engine::Vector3 PointerWorld() const;
    engine::Vector3 grabOffset_;
};

}  // namespace content
