/*
 * Opens an SDL output device whose callback fills each buffer from the Mixer.
 */
#include "platform/backend/sdl/SdlAudio.h"

#include <SDL.h>

#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"

namespace engine {

bool SdlAudio::Open(Mixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no audio device, playing silent: ") + SDL_GetError());
        return false;
    }
    sdlStarted_ = true;
    mixer_ = &mixer;
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = Mixer::kChannels;
    want.samples = 1024;
    want.callback = &SdlAudio::Callback;
    want.userdata = this;
    // The final 0 allows no format changes, so SDL converts if needed and the callback gets
    // exactly what was asked for.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        Log::Warning(std::string("no audio device, playing silent: ") + SDL_GetError());
        return false;
    }
    // The device opens paused, so the mixer is attached before the first callback.
    mixer.AttachDevice();
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudio::Close() {
    if (device_) {
        SDL_CloseAudioDevice(device_);  // waits for the callback to return
        device_ = 0;
        if (mixer_) mixer_->DetachDevice();
    }
    // Tracked apart from device_, because the subsystem may have started although no device
    // opened.
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sdlStarted_ = false;
    mixer_ = nullptr;
}

void SdlAudio::Callback(void* self, uint8_t* stream, int bytes) {
    auto* audio = static_cast<SdlAudio*>(self);
    // A frame is one float per channel: with two channels, 8192 bytes are 1024 frames.
    int frames = bytes / static_cast<int>(sizeof(float) * Mixer::kChannels);
    audio->mixer_->Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine
