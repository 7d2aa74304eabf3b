// Asking for a rewarded advert the way every screen of the game does: no
// internet is answered at once ("No Internet Panel" in the log); when the ad
// manager says no advert can be shown now, nothing is shown and the screen
// shows its no-reward panel instead of waiting for a reward that cannot come,
// but the manager starts loading one, so a later press can show it;
// otherwise the reward identifier is written and the advert asked for.
#pragma once

namespace engine {
class Object;
class World;
}  // namespace engine

namespace rewarded {

enum class Answer { Asked, NoInternet, NoAdvert };

Answer Ask(engine::World& world, int rewardId, const engine::Object* asker);

}  // namespace rewarded
