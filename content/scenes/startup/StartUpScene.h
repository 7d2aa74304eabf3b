// The start-up scene: the title, the privacy notice on the first launch, and
// the ad manager's object, woken after a second.
#pragma once

namespace engine {
class World;
}

namespace content {

void BuildStartUpScene(engine::World& world);

// Seconds between accepting the notice and the menu. At least one: the
// scene must not be left before the ad manager's object wakes.
inline constexpr float kStartUpSeconds = 1.0f;

}  // namespace content
