// Lets an element under a canvas laid out in the safe area run out to the
// screen's edges: backgrounds, bars and dimmers that must leave no strip
// uncovered beside a notch or a system bar. The chosen sides move out by the
// distance between the canvas's edge and the screen's; the element's own
// anchors and offsets stay as the scene set them (the canvas adds only the
// change since its last layout).
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Screen.h"

namespace engine {

struct ReachScreenEdgesProps {
    bool left = true;
    bool right = true;
    bool bottom = true;
    bool top = true;
};

class ReachScreenEdges : public Component, public ReachScreenEdgesProps {
public:
    using Props = ReachScreenEdgesProps;

    // Called by the root canvas after it placed itself on `area` of `screen`.
    void Apply(const Screen& screen, const Rect& area);

    void Reflect(FieldVisitor& v) override;

private:
    // Extensions (left, bottom, right, top) in the parent's units, as applied.
    float applied_[4] = {0, 0, 0, 0};
};

}  // namespace engine
