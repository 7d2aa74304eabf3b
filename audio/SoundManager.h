// The game's sound effects: one source for overlapping one-shots, one for the
// single repeating tool sound. Every component reaches it through
// SoundManager::instance; the first copy to wake lives for the whole run.
#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

class SoundManager : public engine::Component {
public:
    static engine::Ref<SoundManager> instance;

    engine::Ref<engine::AudioSource> effectSource;
    engine::Ref<engine::AudioSource> loopSource;

    using Clip = engine::AssetRef<engine::AudioClip>;
    Clip buttonClick;
    Clip mainScrollerClick;
    Clip scrolerItemClick;
    Clip selectionClick;
    Clip machineSingleSound;
    Clip machineloopSound;
    Clip bottleSpraySound;
    Clip waterSpraySound;
    Clip hairDryerSound;
    Clip wipeSound;
    Clip rewardCollectSound;
    Clip rewardFailSound;
    Clip finalSound;

    void Awake() override;

    // Once on the effect source, over whatever plays there.
    void PlayEffect(const Clip& x);
    // Once on the effect source, only when nothing plays there now.
    void PlayComplete(const Clip& x);
    // Replaces whatever loops and starts x from its beginning.
    void PlayLoop(const Clip& x);
    // Stops the loop and empties it; harmless when idle.
    void StopLoop();

    void Reflect(engine::FieldVisitor& v) override;

private:
    engine::AudioSource* Source(const engine::Ref<engine::AudioSource>& source, const char* field);
};
