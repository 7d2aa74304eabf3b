// Small clips and a direct pull of the mixer, shared by the audio tests.
#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/core/World.h"

namespace audio_test {

// A mono clip that holds one level: mixed output reads back as that level.
inline engine::AssetRef<engine::AudioClip> Level(const std::string& name, float level, size_t frames) {
    return engine::AudioClip::FromFloat(name, 1, std::vector<float>(frames, level));
}

inline engine::AudioSource& MakeSource(engine::World& world, const std::string& name) {
    return world.Create(name).AddComponent<engine::AudioSource>();
}

// Hands this frame's commands over and mixes frames at once, as a device would.
inline std::vector<float> Pull(engine::World& world, int frames) {
    auto& mixer = world.Service<engine::Mixer>();
    mixer.Flush();
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    mixer.Mix(out.data(), frames);
    return out;
}

// Left channel of the last frame pulled.
inline float Last(const std::vector<float>& out) { return out[out.size() - 2]; }

}  // namespace audio_test
