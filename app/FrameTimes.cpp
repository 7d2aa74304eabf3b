/*
 * Times frames with a steady clock between the Input and EndFrame phases and turns the kept times
 * into text. Run() stores one time per frame and, once KeepContext() has hooked the log, a
 * matching record of frame number, scene and log position. Percentile() and Slowest() sort copies
 * or indices, so the stored order stays that of the frames.
 */
#include "app/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace app {

FrameTimes::~FrameTimes() {
    if (sink_ >= 0) engine::Log::RemoveSink(sink_);
}

void FrameTimes::KeepContext() {
    if (sink_ >= 0) return;
    // The sink captures this, which is why the destructor removes it.
    sink_ = engine::Log::AddSink([this](const engine::LogLine& line) { log_.push_back(line.text); });
}

std::vector<std::string> FrameTimes::Slowest(size_t n) const {
    std::vector<size_t> order(millis_.size());
    std::iota(order.begin(), order.end(), size_t{0});
    n = std::min(n, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<ptrdiff_t>(n), order.end(),
                      [&](size_t a, size_t b) { return millis_[a] > millis_[b]; });
    std::vector<std::string> lines;
    for (size_t k = 0; k < n; ++k) {
        const size_t i = order[k];
        char ms[32];
        std::snprintf(ms, sizeof ms, "%.2f ms", millis_[i]);
        // Without KeepContext() there are no records, and the frame is named by its index. Records
        // pair with times by index, so KeepContext() belongs before the first timed frame.
        if (i >= context_.size()) {
            lines.push_back("frame " + std::to_string(i) + ": " + ms);
            continue;
        }
        const Context& c = context_[i];
        // c.lines is a count: 3 means log_[2] came last, and 0 that nothing had been logged.
        std::string after = c.lines ? " after \"" + log_[c.lines - 1] + "\"" : "";
        lines.push_back("frame " + std::to_string(c.frame) + ": " + ms + " in " + c.scene + after);
    }
    return lines;
}

void FrameTimes::Run(engine::Phase phase, engine::World& world) {
    auto now = std::chrono::steady_clock::now();
    if (phase == engine::Phase::Input) {
        start_ = now;
        started_ = true;
    } else if (phase == engine::Phase::EndFrame && started_) {
        Record(std::chrono::duration<double, std::milli>(now - start_).count());
        if (sink_ >= 0)
            context_.push_back({static_cast<long>(world.time().frameCount), world.activeScene().name, log_.size()});
        started_ = false;
    }
}

double FrameTimes::Percentile(double p) const {
    if (millis_.empty()) return 0;
    std::vector<double> sorted = millis_;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank: the smallest time that at least p of the frames stay within.
    size_t rank = static_cast<size_t>(std::ceil(std::clamp(p, 0.0, 1.0) * static_cast<double>(sorted.size())));
    // With 10 times, p = 0.99 gives rank 10 and index 9; p = 0 gives rank 0, raised to 1 for the
    // smallest time.
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

std::string FrameTimes::Summary() const {
    char line[160];
    std::snprintf(line, sizeof line, "frame times over %zu frames: median %.2f ms, 99th percentile %.2f ms", count(),
                  Percentile(0.5), Percentile(0.99));
    return line;
}

}  // namespace app
