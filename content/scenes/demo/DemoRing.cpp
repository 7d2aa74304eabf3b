/*
 * Derives the image's fill from the world's clock: at 5 seconds fmod(1.25, 1) gives 0.25, a
 * quarter turn.
 */
#include "content/scenes/demo/DemoRing.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/ui/Image.h"

namespace content {

void DemoRing::Update() {
    if (auto* image = GetComponent<engine::Image>())
        image->fillAmount = static_cast<float>(std::fmod(world().time().time / 4.0, 1.0));
}

}  // namespace content
