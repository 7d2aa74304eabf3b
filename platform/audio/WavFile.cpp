/*
 * Writes samples as a 16-bit PCM WAV file: a 44-byte header followed by the interleaved data,
 * built whole in memory before anything reaches the disk. The clip overload first turns its
 * samples into floats, so both clip formats take the same path. Failures are logged and returned
 * as false.
 */
#include "platform/audio/WavFile.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"

namespace engine {

namespace {
void Put16(std::vector<char>& out, uint16_t v) {
    // Low byte first, as WAV requires, whatever the byte order of the machine.
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}
void Put32(std::vector<char>& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v & 0xffff));
    Put16(out, static_cast<uint16_t>(v >> 16));
}
void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

int16_t ToInt16(float s) {
    if (!(s > -1.0f)) return -32767;  // NaN too
    if (s >= 1.0f) return 32767;
    // The scale is the same on both sides of zero, so -32768 is never produced; 0.5 becomes
    // 16383.5 and rounds to 16384.
    return static_cast<int16_t>(std::lround(s * 32767.0f));
}
}  // namespace

bool WriteWav(const std::string& path, const float* interleaved, size_t frames, int channels, int sampleRate) {
    if (channels < 1 || channels > 2 || sampleRate <= 0) {
        Log::Error("WAV file " + path + " not written: " + std::to_string(channels) + " channels at " +
                   std::to_string(sampleRate) + " Hz is not supported");
        return false;
    }
    const uint64_t dataBytes = static_cast<uint64_t>(frames) * channels * 2;
    // The RIFF size written below is dataBytes + 36 and has to fit in 32 bits.
    if (dataBytes > 0xffffffffull - 36) {
        Log::Error("WAV file " + path + " not written: too long for the format");
        return false;
    }
    std::vector<char> bytes;
    bytes.reserve(44 + dataBytes);
    PutTag(bytes, "RIFF");
    // Counts what follows this field before the samples: 4 for WAVE, 24 for the format chunk, 8
    // for the data chunk's header.
    Put32(bytes, static_cast<uint32_t>(36 + dataBytes));
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    Put32(bytes, 16);
    Put16(bytes, 1);  // integer PCM
    Put16(bytes, static_cast<uint16_t>(channels));
    Put32(bytes, static_cast<uint32_t>(sampleRate));
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    Put32(bytes, static_cast<uint32_t>(sampleRate * channels * 2));
    Put16(bytes, static_cast<uint16_t>(channels * 2));
    Put16(bytes, 16);
    PutTag(bytes, "data");
    Put32(bytes, static_cast<uint32_t>(dataBytes));
    for (size_t i = 0; i < frames * channels; ++i) Put16(bytes, static_cast<uint16_t>(ToInt16(interleaved[i])));

    // Put in place whole, so a crash never leaves half a recording.
    std::string error;
    if (!AtomicFile::Replace(path, std::string_view(bytes.data(), bytes.size()), error)) {
        Log::Error("WAV file " + path + " could not be written: " + error);
        return false;
    }
    return true;
}

bool WriteWav(const std::string& path, const AudioClip& clip) {
    std::vector<float> samples;
    samples.reserve(clip.samples() * clip.channels());
    for (size_t f = 0; f < clip.samples(); ++f)
        for (int c = 0; c < clip.channels(); ++c) samples.push_back(clip.Sample(f, c));
    return WriteWav(path, samples.data(), clip.samples(), clip.channels(), clip.frequency());
}

}  // namespace engine
