// The device's vibration. The front end supplies the vibrator (SDL's haptics
// where there are any); without one a vibration is logged. Either way it is
// counted, and recentVibration() stays true for a moment of real time so the
// screen can show a brief cue where the device cannot shake.
#pragma once
#include <functional>

#include "platform/core/System.h"

namespace engine {

class World;

class Handheld : public System {
public:
    static constexpr double kCueSeconds = 0.4;

    explicit Handheld(World& world);

    void Vibrate();
    void SetVibrator(std::function<void()> vibrator) { vibrator_ = std::move(vibrator); }

    int vibrationCount() const { return count_; }
    bool recentVibration() const;

private:
    World& world_;
    std::function<void()> vibrator_;
    int count_ = 0;
    double lastAt_ = 0;  // real seconds since start-up
};

}  // namespace engine
