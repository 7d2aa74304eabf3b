// The consent form as the player sees it: a sheet over the game with the
// consent, do-not-consent and manage buttons, and on the manage page one
// switch per purpose. Clicks become presses on the simulator.
#pragma once
#include <utility>
#include <vector>

#include "platform/sdk/consent/ConsentSimulator.h"
#include "platform/sdk/overlay/SdkOverlay.h"

namespace engine {

class World;

class ConsentFormOverlay : public SdkOverlay {
public:
    ConsentFormOverlay(World& world, ConsentSimulator& sdk) : world_(world), sdk_(sdk) {}

    // Where each button of a page is, on a screen of this size.
    static std::vector<std::pair<ConsentButton, Rect>> Buttons(ConsentPage page, float width, float height);
    static Rect Card(float width, float height);

    void Draw(OverlayPainter& p) override;
    void Click(Vector2 at) override;

private:
    World& world_;
    ConsentSimulator& sdk_;
};

}  // namespace engine
