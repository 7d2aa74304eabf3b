#include "platform/tween/TweenState.h"

#include <cmath>

#include "platform/core/Time.h"

namespace engine {

void TweenState::Begin() {
    started_ = true;
    if (begin) begin();
}

void TweenState::Advance(double deltaTime) {
    if (!alive_) return;
    if (!target) {
        alive_ = false;
        return;
    }
    elapsed_ += deltaTime;
    if (!started_) {
        if (elapsed_ + kTimeEpsilon < delay) return;
        Begin();
    }
    const double active = std::max(0.0, elapsed_ - delay);
    if (loops > 0 && active + kTimeEpsilon >= static_cast<double>(duration) * loops) return Finish();
    if (duration <= 0) {  // an endless loop of zero length sits at its end
        apply(EaseValue(ease, 1));
        return;
    }
    const double passes = active / duration;
    const double pass = std::floor(passes);
    const float local = static_cast<float>(passes - pass);
    const bool forward = loopType == LoopType::Restart || static_cast<long long>(pass) % 2 == 0;
    apply(EaseValue(ease, forward ? local : 1 - local));
}

void TweenState::Finish() {
    if (!alive_) return;
    alive_ = false;  // first: a callback that kills this tween again does nothing
    if (!target) return;
    if (!started_) Begin();
    const bool backAtStart = loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0;
    apply(EaseValue(ease, backAtStart ? 0.0f : 1.0f));
    // A copy: the callback may replace this tween's callback while it runs.
    if (auto done = onComplete) done();
}

void TweenState::Kill(bool complete) {
    if (complete) Finish();
    else
        alive_ = false;
}

bool TweenState::TargetIs(const Object& o) const {
    Component* c = target.get();
    return c && (c == &o || &c->gameObject() == &o);
}

}  // namespace engine
