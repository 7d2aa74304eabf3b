// A sound manager for test scenes: both sources and every clip, each clip named
// after its field, and the recorder that keeps what was played.
#pragma once
#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"

namespace decorate_test {

// Every sample has the same level. The frame count is cut to a whole number: 0.25 s at a rate of
// 44100 would give 11025 frames.
inline engine::AssetRef<engine::AudioClip> TestClip(const std::string& name, float seconds = 0.25f) {
    auto frames = static_cast<size_t>(seconds * engine::AudioClip::kFrequency);
    return engine::AudioClip::FromFloat(name, 1, std::vector<float>(frames, 0.1f));
}

// Borrowed pointers into the World given to MakeSoundManager, so use them only while it lives. A
// default-made value holds nulls, which the methods do not check.
struct TestSounds {
    SoundManager* manager = nullptr;
    engine::AudioRecorder* recorder = nullptr;

    // One-shots and loop starts are told apart by event kind, not by source. The clip is named by
    // its field, such as buttonClick.
    int OneShots(const std::string& clip) const { return recorder->Count(engine::AudioEventKind::PlayOneShot, clip); }
    int LoopStarts(const std::string& clip) const { return recorder->Count(engine::AudioEventKind::Play, clip); }
    // The clip now looping, or "" when the loop source is idle.
    std::string Looping() const {
        auto& loop = *manager->loopSource;
        // A source may still hold a clip when it is not playing, so the clip alone does not prove
        // a loop.
        return loop.isPlaying() && loop.clip ? loop.clip->name : std::string();
    }
};

inline TestSounds MakeSoundManager(engine::World& world, const std::string& name = "SoundManager") {
    TestSounds sounds;
    sounds.recorder = &world.Service<engine::AudioRecorder>();
    auto& object = world.Create(name);
    auto& effect = world.Create("EffectSource", &object.transform()).AddComponent<engine::AudioSource>();
    auto& loop = world.Create("LoopSource", &object.transform()).Add<engine::AudioSource>({.loop = true});
    // No step is taken here, so the sources and clips are in place before the caller steps the
    // world.
    auto& m = object.AddComponent<SoundManager>();
    m.effectSource = effect;
    m.loopSource = loop;
    // Pairs a name with its field's address, so one loop can fill the fields. A clip field added
    // to SoundManager needs a row here, or tests cannot find it by name.
    for (auto [field, clip] : std::initializer_list<std::pair<const char*, SoundManager::Clip*>>{
             {"buttonClick", &m.buttonClick},
             {"mainScrollerClick", &m.mainScrollerClick},
             {"scrolerItemClick", &m.scrolerItemClick},
             {"selectionClick", &m.selectionClick},
             {"machineSingleSound", &m.machineSingleSound},
             {"machineloopSound", &m.machineloopSound},
             {"bottleSpraySound", &m.bottleSpraySound},
             {"waterSpraySound", &m.waterSpraySound},
             {"hairDryerSound", &m.hairDryerSound},
             {"wipeSound", &m.wipeSound},
             {"rewardCollectSound", &m.rewardCollectSound},
             {"rewardFailSound", &m.rewardFailSound},
             {"finalSound", &m.finalSound}})
        *clip = TestClip(field);
    sounds.manager = &m;
    return sounds;
}

}  // namespace decorate_test
