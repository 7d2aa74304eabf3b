/*
 * Stores the publisher as a component Ref; Current casts it back, null for none.
 */
#include "banner/BannerAdSettings.h"

namespace {
engine::Ref<engine::Component> current;
}

BannerAdSettings* BannerAdSettings::Current() { return dynamic_cast<BannerAdSettings*>(current.get()); }

void BannerAdSettings::Publish(engine::Component& owner) { current = engine::Ref<engine::Component>(owner); }
