// The bot's way with full-screen adverts: as a person would, it waits for an
// advert's close button (for a rewarded advert, the end of its countdown, so
// the reward is earned) and taps it. Called after every frame the bot steps.
#pragma once

namespace engine {
class World;
}

namespace content::autoplay {

class AutoplayAdverts {
public:
    explicit AutoplayAdverts(engine::World& world) : world_(world) {}
    void AfterFrame();
    int closed() const { return closed_; }

private:
    engine::World& world_;
    bool pressed_ = false;
    int closed_ = 0;
};

}  // namespace content::autoplay
