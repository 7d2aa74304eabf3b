// Wall time of each frame, from input sampling to the end of the frame
// (update, routines, tweens, compose), kept for a median and a 99th
// percentile. Made after the game's own systems, so it brackets their work.
// The headless front end (--frame-times) and the page report the same figures.
#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "platform/core/System.h"

namespace app {

class FrameTimes : public engine::System {
public:
    explicit FrameTimes(engine::World&) {}
    ~FrameTimes() override;

    void Run(engine::Phase phase, engine::World& world) override;

    void Record(double milliseconds) { millis_.push_back(milliseconds); }
    // Milliseconds; 0 when no frame was timed. p in [0, 1].
    double Percentile(double p) const;
    size_t count() const { return millis_.size(); }
    // "frame times over N frames: median X ms, 99th percentile Y ms"
    std::string Summary() const;
    void Clear() {
        millis_.clear();
        context_.clear();
    }

    // Remembers, for each frame, the scene and the last log line written
    // before it ended, so the slowest frames can say where they were.
    void KeepContext();
    // The n slowest frames, slowest first, one line each:
    // "frame F: X ms in SCENE after \"LAST LOG LINE\"".
    std::vector<std::string> Slowest(size_t n) const;

private:
    struct Context {
        long frame;
        std::string scene;
        size_t lines;  // log lines written before the frame ended
    };
    std::chrono::steady_clock::time_point start_{};
    bool started_ = false;
    std::vector<double> millis_;
    std::vector<Context> context_;  // parallel to millis_ once kept
    std::vector<std::string> log_;
    int sink_ = -1;
};

}  // namespace app
