/*
 * Builds clips from interleaved samples and reads single samples back as floats. Both factories go
 * through Make, which checks the channel count, trims to whole frames and fills one of the two
 * sample vectors; format_ tells the readers which.
 */
#include "platform/audio/AudioClip.h"

#include <memory>
#include <type_traits>

#include "platform/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string clipName, int channels, Format format) : channels_(channels), format_(format) {
    name = std::move(clipName);
}

template <class S>
AssetRef<AudioClip> AudioClip::Make(std::string name, int channels, std::vector<S> samples, Format format) {
    if (channels != 1 && channels != 2) {
        Log::Error("Audio clip '" + name + "' has " + std::to_string(channels) +
                   " channels; only mono and stereo are supported, the clip is left empty");
        return std::make_shared<AudioClip>(std::move(name), 1, format);
    }
    if (samples.size() % channels != 0) {
        Log::Warning("Audio clip '" + name + "' ends in a partial frame; the last sample is dropped");
        // Five stereo samples become 5 - 5 % 2 = 4, so frames_ is 2 and both channels of every
        // counted frame exist.
        samples.resize(samples.size() - samples.size() % channels);
    }
    auto clip = std::make_shared<AudioClip>(std::move(name), channels, format);
    clip->frames_ = samples.size() / channels;
    // Must be decided at compile time: the other branch would assign a vector of the wrong type.
    if constexpr (std::is_same_v<S, float>) clip->floats_ = std::move(samples);
    else
        clip->shorts_ = std::move(samples);
    return clip;
}

AssetRef<AudioClip> AudioClip::FromFloat(std::string name, int channels, std::vector<float> samples) {
    return Make(std::move(name), channels, std::move(samples), Format::Float);
}

AssetRef<AudioClip> AudioClip::FromInt16(std::string name, int channels, std::vector<int16_t> samples) {
    return Make(std::move(name), channels, std::move(samples), Format::Int16);
}

float AudioClip::Sample(size_t frame, int channel) const {
    if (frame >= frames_ || channel < 0 || channel > 1) return 0;
    // Stereo frame 3, channel 1 is index 3 * 2 + 1 = 7; mono frame 3 is index 3 for either
    // channel.
    size_t i = frame * channels_ + (channels_ == 2 ? channel : 0);
    return format_ == Format::Float ? floats_[i] : Int16ToFloat(shorts_[i]);
}

}  // namespace engine
