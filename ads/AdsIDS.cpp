#include "ads/AdsIDS.h"

#include "platform/core/World.h"
#include "platform/device/Resources.h"

std::weak_ptr<AdsIDS> AdsIDS::instance;

std::shared_ptr<AdsIDS> AdsIDS::Load(engine::World& world) {
    auto asset = world.Service<engine::Resources>().Load<AdsIDS>(databaseName);
    if (asset) asset->OnEnable();
    return asset;
}

void AdsIDS::OnEnable() {
    instance = weak_from_this();
}

std::shared_ptr<AdsIDS> AdsIDS::Instance(engine::World& world) {
    if (auto held = instance.lock()) return held;
    return Load(world);
}
