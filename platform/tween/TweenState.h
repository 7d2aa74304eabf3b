// One running tween, owned by the TweenSystem and watched by Tween handles.
// Progress is worked out from the total time since the tween started, so long
// loops do not drift.
#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/tween/Ease.h"

namespace engine {

enum class LoopType {
    Restart,  // every pass runs from the start value to the end value
    Yoyo,     // passes run forwards and backwards in turn
};

class TweenState {
public:
    Ref<Component> target;  // the tween dies with it
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // passes; -1 without end
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    std::function<void()> onComplete;
    std::function<void()> begin;       // takes the start value when the delay is over
    std::function<void(float)> apply;  // sets the value for an eased progress

    bool alive() const { return alive_; }
    bool started() const { return started_; }

    void Advance(double deltaTime);
    // Stops the tween; with complete, the value jumps to where the last pass
    // ends and the completion callback runs.
    void Kill(bool complete);
    // The target itself, or the object it sits on.
    bool TargetIs(const Object& o) const;

private:
    void Begin();
    void Finish();

    double elapsed_ = 0;
    bool started_ = false;
    bool alive_ = true;
};

}  // namespace engine
