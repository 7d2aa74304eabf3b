#include "content/Autoplay.h"

#include <cstdio>

#include "platform/core/World.h"

namespace content {

int RunAutoplay(engine::World& world, const AutoplayOptions&) {
    if (world.SceneIndex("GamePlayScene") < 0) {
        std::fprintf(stderr, "autoplay: this build has no GamePlayScene to play\n");
        return 1;
    }
    std::fprintf(stderr, "autoplay: the decorating bot is not part of this build\n");
    return 1;
}

}  // namespace content
