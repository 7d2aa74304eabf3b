// The ad manager's long-lived object and the "Ad ids" asset it reads.
//
// MakeAdsManagerObject makes "AdsManager" (the ad manager, the reward relay,
// the banner backdrop with the scene's safe-area component) with a child
// "AdMobScript" (the secondary network's script). The start-up scene makes it
// inactive and activates it one second after it starts; a run that starts
// past that scene makes it active at install.
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// Registers the "Ad ids" asset, the text of content/data/AdIds.txt built into
// the game, with the world's resources.
void InstallAdIds(engine::World& world);

engine::GameObject& MakeAdsManagerObject(engine::World& world, bool active);

}  // namespace content
