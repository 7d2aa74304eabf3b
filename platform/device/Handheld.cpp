/*
 * Counts and time-stamps each vibration before passing it to the vibrator or the log.
 */
#include "platform/device/Handheld.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

Handheld::Handheld(World& world) : world_(world) {}

void Handheld::Vibrate() {
    ++count_;
    lastAt_ = world_.time().realtimeSinceStartup;
    if (vibrator_) vibrator_();
    else
        Log::Info("Handheld.Vibrate");
}

bool Handheld::recentVibration() const {
    // lastAt_ starts at 0, so without the count test start-up itself would look like a vibration.
    return count_ > 0 && world_.time().realtimeSinceStartup - lastAt_ < kCueSeconds;
}

}  // namespace engine
