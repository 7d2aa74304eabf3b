// A sound as PCM frames at 44100 Hz: mono or stereo, float or 16-bit samples.
// Clips are immutable once made, which is what lets the audio thread read
// them while the game holds them too.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Asset.h"

namespace engine {

class AudioClip : public Asset {
public:
    static constexpr int kFrequency = 44100;
    enum class Format { Float, Int16 };

    // Samples are interleaved (L R L R ... for stereo). A channel count other
    // than 1 or 2 is logged and gives an empty clip; a trailing partial frame
    // is logged and dropped.
    static AssetRef<AudioClip> FromFloat(std::string name, int channels, std::vector<float> samples);
    static AssetRef<AudioClip> FromInt16(std::string name, int channels, std::vector<int16_t> samples);

    int channels() const { return channels_; }
    int frequency() const { return kFrequency; }
    Format format() const { return format_; }
    // Length in frames and in seconds.
    size_t samples() const { return frames_; }
    float length() const { return static_cast<float>(frames_) / kFrequency; }
    bool empty() const { return frames_ == 0; }

    // Raw interleaved data of the clip's own format (null for the other one).
    const float* floatData() const { return format_ == Format::Float ? floats_.data() : nullptr; }
    const int16_t* int16Data() const { return format_ == Format::Int16 ? shorts_.data() : nullptr; }

    // One sample as float in [-1, 1]; a mono clip answers for both channels.
    // Out of range frames or channels read as 0.
    float Sample(size_t frame, int channel) const;

    AudioClip(std::string name, int channels, Format format);  // use the factories

private:
    int channels_ = 1;
    Format format_ = Format::Float;
    size_t frames_ = 0;
    std::vector<float> floats_;
    std::vector<int16_t> shorts_;

    template <class S>
    static AssetRef<AudioClip> Make(std::string name, int channels, std::vector<S> samples, Format format);
};

inline float Int16ToFloat(int16_t s) { return static_cast<float>(s) * (1.0f / 32768.0f); }

}  // namespace engine
