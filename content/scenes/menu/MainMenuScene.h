// The main menu: the title, Play (to the case selection screen), rate,
// more games and the privacy notice; the review prompt asks once per run.
#pragma once

namespace engine {
class World;
}

namespace content {

void BuildMainMenuScene(engine::World& world);

}  // namespace content
