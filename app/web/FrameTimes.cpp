/*
 * Times frames by taking the clock in the Input phase and again in EndFrame, and ranks the
 * collected durations on request. An EndFrame without a preceding Input records nothing.
 */
#include "app/web/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace app::web {

void FrameTimes::Run(engine::Phase phase, engine::World&) {
    auto now = std::chrono::steady_clock::now();
    if (phase == engine::Phase::Input) {
        start_ = now;
        started_ = true;
    } else if (phase == engine::Phase::EndFrame && started_) {
        millis_.push_back(std::chrono::duration<double, std::milli>(now - start_).count());
        started_ = false;
    }
}

double FrameTimes::Percentile(double p) const {
    if (millis_.empty()) return 0;
    std::vector<double> sorted = millis_;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank: the smallest time that at least p of the frames stay within.
    size_t rank = static_cast<size_t>(std::ceil(std::clamp(p, 0.0, 1.0) * static_cast<double>(sorted.size())));
    // With 10 frames, p 0.99 gives rank 10, the slowest, and p 0.5 gives rank 5. Rank 0, from p 0,
    // is raised to 1 so the index can't wrap below zero.
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace app::web
