// Advances every enabled Animator on an active object in Phase::Animators, in
// creation order. Animators make it exist when they wake.
#pragma once
#include "platform/core/System.h"

namespace engine {

class World;

class AnimatorSystem : public System {
public:
    explicit AnimatorSystem(World&) {}
    void Run(Phase phase, World& world) override;
};

}  // namespace engine
