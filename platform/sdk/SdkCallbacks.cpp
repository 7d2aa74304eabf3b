#include "platform/sdk/SdkCallbacks.h"

#include <algorithm>

#include "platform/core/World.h"

namespace engine {

void SdkCallbacks::Post(std::function<void()> callback, double latencySeconds) {
    std::lock_guard lock(mutex_);
    inbox_.push_back({std::move(callback), std::max(0.0, latencySeconds)});
}

size_t SdkCallbacks::pending() const {
    std::lock_guard lock(mutex_);
    return inbox_.size() + queue_.size();
}

void SdkCallbacks::Run(Phase phase, World& world) {
    if (phase != Phase::Input) return;
    const Time& t = world.time();
    {
        std::lock_guard lock(mutex_);
        for (Entry& e : inbox_) {
            // Everything in the inbox was posted after the last frame's input
            // step, so it may run from this frame on; the latency counts from
            // here.
            e.due = t.realtimeSinceStartup + e.latency;
            queue_.push_back(std::move(e));
        }
        inbox_.clear();
    }
    // Callbacks may post again; those wait for a later frame.
    std::vector<Entry> due;
    auto ready = [&](const Entry& e) { return e.due <= t.realtimeSinceStartup + kTimeEpsilon; };
    for (auto it = queue_.begin(); it != queue_.end();) {
        if (ready(*it)) {
            due.push_back(std::move(*it));
            it = queue_.erase(it);
        } else {
            ++it;
        }
    }
    for (Entry& e : due) e.callback();
}

}  // namespace engine
