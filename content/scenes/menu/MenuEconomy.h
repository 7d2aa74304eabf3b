// What the main menu shows of the coins and settings: the balance at the
// top, the daily-reward calendar (it opens by itself when a reward is due;
// the calendar button shows it again), and the settings popup with its
// button.
#pragma once

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace content {
struct CommonArt;

void PlaceMenuEconomy(engine::World& world, engine::Transform& canvas, const CommonArt& art);

}  // namespace content
