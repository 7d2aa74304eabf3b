// Runs every tween of a World in Phase::Tweens, on scaled game time unless a
// tween asks for unscaled time. A tween made during the tween phase (by a
// completion callback) starts moving on the next frame; one made earlier in
// the frame moves in this frame's phase. Tweens die with their target.
#pragma once
#include <memory>
#include <vector>

#include "platform/core/System.h"
#include "platform/tween/TweenState.h"

namespace engine {

class TweenSystem : public System {
public:
    explicit TweenSystem(World&) {}

    std::shared_ptr<TweenState> Add(Component& target, float duration);
    // Kills the tweens of a component, or of every component of an object.
    int Kill(const Object& target, bool complete);
    int activeCount() const;

    void Run(Phase phase, World& world) override;
    void OnComponentDestroyed(Component& c) override;

private:
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace engine
