// The daily-reward calendar as a scene places it: an object of its own that
// survives scene changes (a later copy removes itself), carrying the window
// first and then the calendar, so the window's cards exist before the
// calendar's start notice. Seven days of rising coin amounts on drawn cards.
// The scene must hold a CoinsHandler for the claim to pay.
#pragma once

#include "platform/core/Math.h"

class DailyRewardsInterface;
namespace engine {
class Transform;
class World;
}  // namespace engine

namespace content {
struct CommonArt;

DailyRewardsInterface& PlaceDailyRewards(engine::World& world, const CommonArt& art);
// Opens the kept calendar's window, from any scene (nothing before the menu
// has placed one).
void ShowDailyRewards();
// The coin pill's "+" (the pill's art draws it 130 units right of its
// centre): where the coins come from, so it opens the calendar.
void PlaceCoinPlus(engine::World& world, engine::Transform& canvas, engine::Vector2 pillAt, engine::Vector2 anchor);

}  // namespace content
