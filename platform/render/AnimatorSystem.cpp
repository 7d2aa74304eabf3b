/*
 * Steps the world's animators once per Animators phase, giving each the scaled or unscaled frame
 * time its update mode asks for.
 */
#include "platform/render/AnimatorSystem.h"

#include "platform/core/World.h"
#include "platform/render/Animator.h"

namespace engine {

void AnimatorSystem::Run(Phase phase, World& world) {
    if (phase != Phase::Animators) return;
    const Time& t = world.time();
    world.ForEach<Animator>([&](Animator& a) {
        a.Advance(a.updateMode == AnimatorUpdateMode::UnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
    });
}

}  // namespace engine
