#include "platform/audio/AudioRecorder.h"

#include <algorithm>

#include "platform/audio/Mixer.h"
#include "platform/audio/WavFile.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

AudioRecorder::AudioRecorder(World& world) {
    // Neither side touches the other when it is destroyed, so the order in
    // which the world lets its systems go does not matter.
    Mixer& mixer = world.Service<Mixer>();
    mixer.SetEventListener([this](const AudioEvent& e) {
        events_.push_back(e);
        if (echoToLog) Log::Info("Audio: " + Describe(e));
    });
    mixer.SetOutputSink([this](const float* frames, int count) {
        if (capturing_)
            captured_.insert(captured_.end(), frames, frames + static_cast<size_t>(count) * Mixer::kChannels);
    });
}

int AudioRecorder::Count(AudioEventKind kind, const std::string& clip) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const AudioEvent& e) {
        return e.kind == kind && (clip.empty() || e.clip == clip);
    }));
}

bool AudioRecorder::WriteWav(const std::string& path) const {
    return engine::WriteWav(path, captured_.data(), capturedFrames(), Mixer::kChannels);
}

}  // namespace engine
