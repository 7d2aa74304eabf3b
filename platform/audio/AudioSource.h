// A component that plays clips: its own clip (Play/Stop, optionally looping)
// and any number of overlapping one-shots. Volume and mute apply to both, live.
// Deactivating or destroying the object stops everything it plays.
#pragma once
#include <cstdint>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioEvent.h"
#include "platform/core/Component.h"

namespace engine {

class Mixer;

struct AudioSourceProps {
    AssetRef<AudioClip> clip = nullptr;
    bool loop = false;
    float volume = 1;  // 0..1; other values are clamped
    bool mute = false;
    // Play the clip whenever the source becomes enabled (off unless asked).
    bool playOnAwake = false;
};

class AudioSource : public Component, public AudioSourceProps {
public:
    using Props = AudioSourceProps;
    AudioSource() = default;
    // A copy takes the settings, not what the original is playing.
    AudioSource(const AudioSource& other) : Component(other), AudioSourceProps(other) {}

    // Plays clip from its start, replacing this source's own clip voice.
    void Play();
    // Stops the clip and every one-shot of this source.
    void Stop();
    // Plays clip once at volume * volumeScale, over whatever already plays.
    void PlayOneShot(const AssetRef<AudioClip>& oneShot, float volumeScale = 1.0f);
    // The clip or any one-shot is still sounding.
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Reflect(FieldVisitor& v) override;
    void RegisterMessages(MessageTable& t) override;

    // For the mixer: pushes changed volume, mute and loop (every frame's end).
    void SyncToMixer();

private:
    Mixer& mixer() const;
    void Register();
    bool CanPlay(const char* what) const;
    void Report(AudioEventKind kind, const AssetRef<AudioClip>& about, float value) const;
    void Release();
    float gain() const;

    uint32_t id_ = 0;         // the mixer's name for this source
    uint64_t clipVoice_ = 0;  // the voice of Play(), 0 when none
    bool registered_ = false;
    float sentVolume_ = 1;
    bool sentMute_ = false;
    bool sentLoop_ = false;
    float sentGain_ = 1;
};

}  // namespace engine
