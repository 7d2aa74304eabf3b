// Writes PCM as a 16-bit WAV file, for recordings of the mixed output and for
// listening to a clip outside the game.
#pragma once
#include <cstddef>
#include <string>

#include "platform/audio/AudioClip.h"

namespace engine {

// interleaved holds frames * channels samples in [-1, 1] (beyond is clamped).
// Returns false, with an error line, when the file cannot be written.
bool WriteWav(const std::string& path, const float* interleaved, size_t frames, int channels,
              int sampleRate = AudioClip::kFrequency);
bool WriteWav(const std::string& path, const AudioClip& clip);

}  // namespace engine
