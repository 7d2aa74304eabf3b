/*
 * Turns recorded audio events into single lines of text, leaving out an empty clip name and the
 * value of a stop.
 */
#include "platform/audio/AudioEvent.h"

#include <cstdio>

namespace engine {

const char* ToString(AudioEventKind kind) {
    switch (kind) {
        case AudioEventKind::Play: return "Play";
        case AudioEventKind::Stop: return "Stop";
        case AudioEventKind::PlayOneShot: return "PlayOneShot";
        case AudioEventKind::Volume: return "Volume";
        case AudioEventKind::Mute: return "Mute";
    }
    // Reached only by a value outside the enum.
    return "?";
}

std::string Describe(const AudioEvent& e) {
    char value[32];
    // %g drops trailing zeros: 1.0 prints as 1.
    std::snprintf(value, sizeof value, "%g", e.value);
    std::string line = "frame " + std::to_string(e.frame) + " " + ToString(e.kind);
    if (!e.clip.empty()) line += " " + e.clip;
    line += " on " + e.object;
    if (e.kind != AudioEventKind::Stop) line += std::string(" (") + value + ")";
    return line;
}

}  // namespace engine
