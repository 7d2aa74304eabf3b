// Vibration through SDL's haptic devices (a game pad or a phone's motor).
// Without one the game keeps the logged vibration and the on-screen cue.
#pragma once

struct _SDL_Haptic;

namespace engine {

class SdlHaptics {
public:
    SdlHaptics() = default;
    ~SdlHaptics();
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    // False when the machine has no haptic device.
    bool Open();
    void Vibrate();

private:
    _SDL_Haptic* haptic_ = nullptr;
    bool sdlStarted_ = false;
};

}  // namespace engine
