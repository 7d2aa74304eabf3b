// Wall time of each frame, from input sampling to the end of the frame
// (update, routines, tweens, compose), kept for a median and a 99th
// percentile. Made after the game's own systems, so it brackets their work.
#pragma once
#include <chrono>
#include <vector>

#include "platform/core/System.h"

namespace app::web {

class FrameTimes : public engine::System {
public:
    explicit FrameTimes(engine::World&) {}

    void Run(engine::Phase phase, engine::World& world) override;

    // Milliseconds; 0 when no frame was timed. p in [0, 1].
    double Percentile(double p) const;
    size_t count() const { return millis_.size(); }
    void Clear() { millis_.clear(); }

private:
    std::chrono::steady_clock::time_point start_{};
    bool started_ = false;
    std::vector<double> millis_;
};

}  // namespace app::web
