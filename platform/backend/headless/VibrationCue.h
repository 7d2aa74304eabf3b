// A brief on-screen cue for a vibration, for screens that cannot shake (the
// desktop window, headless screenshots): the screen's edge glows while
// Handheld::recentVibration() holds. Drawn over everything else.
#pragma once

namespace engine {

class World;

constexpr int kVibrationCuePassOrder = 900;
void InstallVibrationCue(World& world);

}  // namespace engine
