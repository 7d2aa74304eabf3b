/*
 * Opens the first haptic device for simple rumble and falls back to a log line when it cannot
 * play.
 */
#include "platform/backend/sdl/SdlHaptics.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace engine {

SdlHaptics::~SdlHaptics() {
    if (haptic_) SDL_HapticClose(haptic_);
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

bool SdlHaptics::Open() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return false;
    sdlStarted_ = true;
    // The subsystem stays started on this path; sdlStarted_ makes the destructor shut it down.
    if (SDL_NumHaptics() < 1) return false;
    haptic_ = SDL_HapticOpen(0);
    if (!haptic_ || SDL_HapticRumbleInit(haptic_) != 0) {
        if (haptic_) SDL_HapticClose(haptic_);
        // Cleared so that neither Vibrate nor the destructor uses the closed device.
        haptic_ = nullptr;
        return false;
    }
    return true;
}

void SdlHaptics::Vibrate() {
    // Half a second, like a phone's default buzz.
    if (haptic_ && SDL_HapticRumblePlay(haptic_, 0.75f, 500) == 0) return;
    Log::Info("Handheld.Vibrate");
}

}  // namespace engine
