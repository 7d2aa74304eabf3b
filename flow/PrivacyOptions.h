// "Privacy options" in the settings: the consent form again, as the form
// itself promises, with the answer kept so far; a changed answer is stored
// by the consent SDK. A form that cannot be shown is logged as an error and
// the game carries on.
#pragma once

namespace engine {
class World;
}

namespace privacy {

void ShowOptions(engine::World& world);

}  // namespace privacy
