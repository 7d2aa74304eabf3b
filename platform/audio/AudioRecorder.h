// The headless audio device: keeps every Play, Stop, PlayOneShot, volume and
// mute change the game makes (for tests and the automation interface), and
// can keep the mixed output to write it as a WAV file (--audio-out).
// Get it with world.Service<AudioRecorder>(); it hooks itself to the mixer.
#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioEvent.h"
#include "platform/core/System.h"

namespace engine {

class World;

class AudioRecorder : public System {
public:
    explicit AudioRecorder(World& world);

    const std::vector<AudioEvent>& events() const { return events_; }
    // Events of a kind, for one clip name or (empty) any clip.
    int Count(AudioEventKind kind, const std::string& clip = {}) const;
    void ClearEvents() { events_.clear(); }
    // Also write each event to the engine's log as an information line.
    bool echoToLog = false;

    // Output capture works while the mixer clocks itself (no device attached).
    void StartCapture() { capturing_ = true; }
    void StopCapture() { capturing_ = false; }
    bool capturing() const { return capturing_; }
    // Interleaved stereo frames mixed since StartCapture.
    const std::vector<float>& captured() const { return captured_; }
    size_t capturedFrames() const { return captured_.size() / 2; }
    bool WriteWav(const std::string& path) const;

private:
    std::vector<AudioEvent> events_;
    std::vector<float> captured_;
    bool capturing_ = false;
};

}  // namespace engine
