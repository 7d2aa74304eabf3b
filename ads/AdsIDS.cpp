#include "ads/AdsIDS.h"

#include "ads/AdsIDSText.h"
#include "platform/core/World.h"
#include "platform/device/Resources.h"
#include "platform/device/TextAsset.h"

std::weak_ptr<AdsIDS> AdsIDS::instance;

namespace {
// The text last found faulty: its faults are logged once, not at each load.
std::weak_ptr<engine::TextAsset> faultyText;
}  // namespace

std::shared_ptr<AdsIDS> AdsIDS::Load(engine::World& world) {
    auto& resources = world.Service<engine::Resources>();
    std::shared_ptr<engine::Asset> found = resources.Load(databaseName);
    if (!found) return nullptr;
    // The game ships the asset as text (content/data/AdIds.txt); an asset
    // already built is taken as it is.
    auto asset = std::dynamic_pointer_cast<AdsIDS>(found);
    if (!asset) {
        auto text = resources.Load<engine::TextAsset>(databaseName);
        if (!text || text == faultyText.lock()) return nullptr;
        asset = ParseAdsIDS(text->text);
        if (!asset) faultyText = text;
    }
    if (asset) asset->OnEnable();
    return asset;
}

void AdsIDS::OnEnable() { instance = weak_from_this(); }

std::shared_ptr<AdsIDS> AdsIDS::Instance(engine::World& world) {
    if (auto held = instance.lock()) return held;
    return Load(world);
}
