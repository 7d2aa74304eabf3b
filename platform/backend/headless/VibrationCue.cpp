/*
 * Adds an overlay pass that checks for a recent vibration at each draw and frames the screen with
 * four strips while there is one. The pass keeps a pointer to the world.
 */
#include "platform/backend/headless/VibrationCue.h"

#include "platform/core/World.h"
#include "platform/device/Handheld.h"
#include "platform/render/RenderSystem.h"

namespace engine {

void InstallVibrationCue(World& world) {
    World* w = &world;
    world.Service<RenderSystem>().AddOverlayPass(kVibrationCuePassOrder, [w](DrawContext& ctx) {
        if (!w->Service<Handheld>().recentVibration()) return;
        const Screen& s = w->screen();
        // A sixtieth of the width, so 1920 gives 32 pixels, but never under 6.
        float edge = static_cast<float>(std::max(6, s.width / 60));
        Color glow{1.0f, 0.55f, 0.65f, 0.7f};
        float W = static_cast<float>(s.width), H = static_cast<float>(s.height);
        ctx.FillRect({0, 0, W, edge}, glow);
        ctx.FillRect({0, H - edge, W, edge}, glow);
        // The side strips leave out the corners, where the translucent colour would otherwise be
        // laid on twice.
        ctx.FillRect({0, edge, edge, H - 2 * edge}, glow);
        ctx.FillRect({W - edge, edge, edge, H - 2 * edge}, glow);
    });
}

}  // namespace engine
