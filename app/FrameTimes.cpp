/*
 * Measures frames from the Input phase to the EndFrame phase on the steady clock and reports
 * percentiles of the recorded times. An EndFrame without an Input before it is not recorded.
 * Percentile sorts a copy, so the samples keep their order.
 */
#include "app/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {

void FrameTimes::Run(engine::Phase phase, engine::World&) {
    auto now = std::chrono::steady_clock::now();
    if (phase == engine::Phase::Input) {
        start_ = now;
        started_ = true;
    } else if (phase == engine::Phase::EndFrame && started_) {
        Record(std::chrono::duration<double, std::milli>(now - start_).count());
        started_ = false;
    }
}

double FrameTimes::Percentile(double p) const {
    if (millis_.empty()) return 0;
    std::vector<double> sorted = millis_;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank: the smallest time that at least p of the frames stay within.
    size_t rank = static_cast<size_t>(std::ceil(std::clamp(p, 0.0, 1.0) * static_cast<double>(sorted.size())));
    // With 10 frames, p = 0.99 gives ceil(9.9) = 10, the slowest; p = 0 gives rank 0, raised to 1,
    // the fastest.
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

std::string FrameTimes::Summary() const {
    char line[160];
    std::snprintf(line, sizeof line, "frame times over %zu frames: median %.2f ms, 99th percentile %.2f ms", count(),
                  Percentile(0.5), Percentile(0.99));
    return line;
}

}  // namespace app
