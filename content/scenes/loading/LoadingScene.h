// "Loading": the bar in its frame, the plain overlay and the one that warns
// of an advert, and a heart that travels across and wobbles meanwhile.
#pragma once

namespace engine {
class World;
}

namespace content {

void BuildLoadingScene(engine::World& world);

}  // namespace content
