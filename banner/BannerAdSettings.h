// What the banner backdrop reads from the ad manager, which lives in a folder
// above this one: the ad manager implements this and publishes itself here
// when it wakes.
#pragma once
#include "platform/core/Component.h"
#include "platform/sdk/ads/AdTypes.h"

// The three banner kinds that have a backdrop; NATIVE is the big banner.
enum class BannerAdTypes { BANNER = 0, ADAPTIVE = 1, NATIVE = 2 };

class BannerAdSettings {
public:
    virtual ~BannerAdSettings() = default;
    virtual bool BannerHasSmartbanner() const = 0;
    virtual bool BannerShowBackground() const = 0;
    virtual engine::AdPosition BannerPosition(BannerAdTypes type) const = 0;

    // The live ad manager's settings, or null when none is awake.
    static BannerAdSettings* Current();
    // `owner` is the component that implements this interface.
    static void Publish(engine::Component& owner);
};
