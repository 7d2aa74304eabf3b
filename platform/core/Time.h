// Frame time as game code reads it. Game time is scaled by timeScale; the
// unscaled and real-time clocks are not.
#pragma once
#include <cstdint>

namespace engine {

struct Time {
    double time = 0;  // scaled seconds since start
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    float deltaTime = 0;  // scaled, capped by maximumDeltaTime
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
    uint64_t frameCount = 0;
};

// Game-time deadlines compare with a small tolerance so that a wait of N
// seconds at a fixed step ends on the frame a person would expect.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace engine
