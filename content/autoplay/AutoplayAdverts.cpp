/*
 * Taps the close button of a full-screen advert over two calls: one presses, the next lets go and
 * counts the advert closed.
 */
#include "content/autoplay/AutoplayAdverts.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/sdk/ads/AdScreen.h"
#include "platform/sdk/ads/AdSimulator.h"

namespace content::autoplay {

void AutoplayAdverts::Push(bool down, engine::Vector2 at) {
    if (press_) press_(down, at);
    else
        world_.Service<engine::Input>().PushMouseButton(0, down, at);
}

void AutoplayAdverts::AfterFrame() {
    auto* sim = world_.FindService<engine::AdSimulator>();
    engine::AdScreen* advert = sim ? sim->showing() : nullptr;
    const engine::Screen& screen = world_.screen();
    engine::Rect close = engine::AdScreen::CloseBox(screen.width, screen.height);
    // The box is measured from the top, the pointer from the bottom: on a screen 1000 high, a box
    // at y 20 and 60 high is pressed at 950.
    engine::Vector2 at{close.x + close.width / 2, static_cast<float>(screen.height) - (close.y + close.height / 2)};
    // Letting go comes before any look at the advert, so the press ends even if the advert has
    // gone.
    if (pressed_) {
        Push(false, at);
        pressed_ = false;
        ++closed_;
        engine::Log::Info("autoplay: closed the advert");
        return;
    }
    if (!advert || !advert->closable() || (advert->rewarded() && !advert->earned())) return;
    Push(true, at);
    pressed_ = true;
}

}  // namespace content::autoplay
