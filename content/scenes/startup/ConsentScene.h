// The first scene of the build: the title over the menu backdrop while the
// consent component asks whether consent is needed.
#pragma once

namespace engine {
class World;
}

namespace content {

void BuildConsentScene(engine::World& world);

}  // namespace content
