// The SDL audio device: pulls the world's Mixer from SDL's audio thread.
// Close() (or the destructor) must run before the World goes.
#pragma once
#include <cstdint>
#include <string>

namespace engine {

class Mixer;

class SdlAudio {
public:
    SdlAudio() = default;
    ~SdlAudio() { Close(); }
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // False (the game runs silent, with a warning) when no device opens.
    bool Open(Mixer& mixer);
    void Close();
    bool isOpen() const { return device_ != 0; }

private:
    static void Callback(void* self, uint8_t* stream, int bytes);
    Mixer* mixer_ = nullptr;
    uint32_t device_ = 0;
    bool sdlStarted_ = false;
};

}  // namespace engine
