// Where the outside SDKs hand their answers to the game: every callback runs
// on the main thread, at the start of a later frame (never inside the call
// that asked), after at least its latency of real time. A callback posted
// from another thread is queued the same way.
//
//   world.Service<engine::SdkCallbacks>().Post([cb] { cb(std::nullopt); }, 0.3);
#pragma once
#include <functional>
#include <mutex>
#include <vector>

#include "platform/core/System.h"

namespace engine {

class SdkCallbacks : public System {
public:
    explicit SdkCallbacks(World&) {}

    void Post(std::function<void()> callback, double latencySeconds = 0);
    size_t pending() const;

    void Run(Phase phase, World& world) override;

private:
    struct Entry {
        std::function<void()> callback;
        double latency;
        double due = -1;  // real time; set on the main thread
    };
    mutable std::mutex mutex_;
    std::vector<Entry> inbox_;  // posted, not yet seen by a frame
    std::vector<Entry> queue_;  // main thread only
};

}  // namespace engine
