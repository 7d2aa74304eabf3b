/*
 * Plays clips through two sources: effectSource for one-shots, loopSource for a single held clip.
 * Each playback call gets its source from Source, which logs and returns null for an unset field,
 * and the call then does nothing. Awake must win the claim on instance before the object is made
 * persistent.
 */
#include "audio/SoundManager.h"

#include <string>

engine::Ref<SoundManager> SoundManager::instance;

void SoundManager::Awake() {
    if (!engine::ClaimFirst(instance, *this)) return;
    gameObject().DontDestroyOnLoad();
}

void SoundManager::PlayEffect(const Clip& x) {
    if (auto* source = Source(effectSource, "effectSource")) source->PlayOneShot(x);
}

void SoundManager::PlayComplete(const Clip& x) {
    auto* source = Source(effectSource, "effectSource");
    // The test is on the shared source, not on this clip: while it reports playing, x is dropped,
    // not queued.
    if (source && !source->isPlaying()) source->PlayOneShot(x);
}

void SoundManager::PlayLoop(const Clip& x) {
    auto* source = Source(loopSource, "loopSource");
    if (!source) return;
    // Play takes no clip, so the field must be set first. Repetition is not set here.
    source->clip = x;
    source->Play();
}

void SoundManager::StopLoop() {
    auto* source = Source(loopSource, "loopSource");
    if (!source) return;
    // Stopping first means the clip is not removed from under a playing source.
    source->Stop();
    source->clip = nullptr;
}

// A scene without its sources stays silent instead of failing.
engine::AudioSource* SoundManager::Source(const engine::Ref<engine::AudioSource>& source, const char* field) {
    if (auto* s = source.get()) return s;
    engine::Log::Error(std::string("SoundManager has no ") + field, this);
    return nullptr;
}

void SoundManager::Reflect(engine::FieldVisitor& v) {
    v.Field("effectSource", effectSource);
    v.Field("loopSource", loopSource);
    v.Field("buttonClick", buttonClick);
    v.Field("mainScrollerClick", mainScrollerClick);
    v.Field("scrolerItemClick", scrolerItemClick);
    v.Field("selectionClick", selectionClick);
    v.Field("machineSingleSound", machineSingleSound);
    v.Field("machineloopSound", machineloopSound);
    v.Field("bottleSpraySound", bottleSpraySound);
    v.Field("waterSpraySound", waterSpraySound);
    v.Field("hairDryerSound", hairDryerSound);
    v.Field("wipeSound", wipeSound);
    v.Field("rewardCollectSound", rewardCollectSound);
    v.Field("rewardFailSound", rewardFailSound);
    v.Field("finalSound", finalSound);
}
