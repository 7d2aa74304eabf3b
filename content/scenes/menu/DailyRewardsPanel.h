// The daily-reward calendar as a scene places it: an object of its own that
// survives scene changes (a later copy removes itself), carrying the window
// first and then the calendar, so the window's cards exist before the
// calendar's start notice. Seven days of rising coin amounts on drawn cards.
// The scene must hold a CoinsHandler for the claim to pay.
#pragma once

class DailyRewardsInterface;
namespace engine {
class World;
}

namespace content {
struct CommonArt;

DailyRewardsInterface& PlaceDailyRewards(engine::World& world, const CommonArt& art);

}  // namespace content
