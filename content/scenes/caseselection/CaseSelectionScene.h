// The case selection screen: every case of the catalogue, one at a time,
// with Previous and Next; a pressed case goes to the gameplay scene through
// the loading screen. Back returns to the menu directly.
#pragma once

namespace engine {
class World;
}

namespace content {

void BuildCaseSelectionScene(engine::World& world);

}  // namespace content
