// The store's review card as the player sees it: a sheet at the bottom of
// the screen with five stars, "Submit" and "Not now". Clicks become presses
// on the simulator.
#pragma once
#include <utility>
#include <vector>

#include "platform/sdk/overlay/SdkOverlay.h"
#include "platform/sdk/review/ReviewSimulator.h"

namespace engine {

class World;

class ReviewCardOverlay : public SdkOverlay {
public:
    ReviewCardOverlay(World& world, ReviewSimulator& sdk) : world_(world), sdk_(sdk) {}

    static std::vector<std::pair<ReviewButton, Rect>> Buttons(float width, float height);
    static Rect Card(float width, float height);

    void Draw(OverlayPainter& p) override;
    void Click(Vector2 at) override;

private:
    World& world_;
    ReviewSimulator& sdk_;
};

}  // namespace engine
