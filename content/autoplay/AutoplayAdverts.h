// The bot's way with full-screen adverts: as a person would, it waits for an
// advert's close button (for a rewarded advert, the end of its countdown, so
// the reward is earned) and taps it. Called after every frame the bot steps.
#pragma once
#include <functional>

#include "platform/core/Math.h"

namespace engine {
class World;
}

namespace content::autoplay {

class AutoplayAdverts {
public:
    // The close button is pressed (down) and let go through `press`, the
    // hand's own pointer; unset, with the left mouse button.
    using Press = std::function<void(bool down, engine::Vector2 screen)>;
    explicit AutoplayAdverts(engine::World& world, Press press = {}) : world_(world), press_(std::move(press)) {}
    void AfterFrame();
    int closed() const { return closed_; }

private:
    void Push(bool down, engine::Vector2 at);

    engine::World& world_;
    Press press_;
    bool pressed_ = false;
    int closed_ = 0;
};

}  // namespace content::autoplay
