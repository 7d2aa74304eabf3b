/*
 * Keeps the tween states in one list and steps them once per tween phase. Killing a tween merely
 * marks it dead; Run drops dead entries after its loop, so indices stay valid while callbacks kill
 * or add tweens.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>

#include "platform/core/World.h"

namespace engine {

std::shared_ptr<TweenState> TweenSystem::Add(Component& target, float duration) {
    auto state = std::make_shared<TweenState>();
    state->target = Ref<Component>(target);
    state->duration = duration;
    tweens_.push_back(state);
    return state;
}

int TweenSystem::Kill(const Object& target, bool complete) {
    int killed = 0;
    // By index: a completion callback may add tweens.
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        // Copied, since a callback that adds a tween may reallocate the list.
        std::shared_ptr<TweenState> s = tweens_[i];
        if (!s->alive() || !s->TargetIs(target)) continue;
        s->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenSystem::activeCount() const {
    // Dead entries stay in the list until Run removes them, so its size could count too many.
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return s->alive(); }));
}

void TweenSystem::Run(Phase phase, World& world) {
    if (phase != Phase::Tweens) return;
    const double scaled = world.time().deltaTime, unscaled = world.time().unscaledDeltaTime;
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<TweenState> s = tweens_[i];  // kept alive through its callback
        s->Advance(s->unscaled ? unscaled : scaled);
    }
    std::erase_if(tweens_, [](const auto& s) { return !s->alive(); });
}

void TweenSystem::OnComponentDestroyed(Component& c) {
    // Without complete, so no end value is written to a component that is going away and no
    // callback runs.
    for (auto& s : tweens_)
        if (s->alive() && s->target.get() == &c) s->Kill(false);
}

}  // namespace engine
