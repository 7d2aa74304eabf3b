// The long-lived managers that the scenes before the gameplay scene would
// have made: the sound manager with its two sources and every clip, and the
// background music object "BGSound". Both survive scene loads; a copy made
// again later removes itself.
#pragma once

namespace engine {
class World;
}

namespace content {

struct SoundBank;

// The clips, synthesised once per process (they are immutable, so every
// world may share them).
const SoundBank& GameSounds();

void MakeLongLivedManagers(engine::World& world);

}  // namespace content
