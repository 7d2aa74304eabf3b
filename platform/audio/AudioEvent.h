// What the game asked of its audio sources, as the recorder keeps it: which
// call, which clip, on which object, in which frame.
#pragma once
#include <cstdint>
#include <string>

namespace engine {

enum class AudioEventKind { Play, Stop, PlayOneShot, Volume, Mute };

struct AudioEvent {
    AudioEventKind kind = AudioEventKind::Play;
    std::string clip;    // the clip's name; empty when there was none
    std::string object;  // the source's object name
    uint64_t frame = 0;  // world frame count at the call
    // Play: the source volume; PlayOneShot: the volume scale;
    // Volume: the new volume; Mute: 1 muted, 0 not. Stop: 0.
    float value = 0;
};

const char* ToString(AudioEventKind kind);
// "frame 12 PlayOneShot buttonClick on SoundManager (1)"
std::string Describe(const AudioEvent& event);

}  // namespace engine
