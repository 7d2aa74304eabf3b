// The big-banner trigger: asks the ad manager for a banner of its style
// whenever it is enabled, and takes the big banner away when disabled.
#pragma once
#include "platform/core/Component.h"
#include "platform/sdk/ads/AdTypes.h"

class AdmobBigBannerAd : public engine::Component {
public:
    enum class adsize { banner = 0, smartbanner = 1, bigbanner = 2 };

    static engine::Ref<AdmobBigBannerAd> instance;

    engine::AdPosition adPosition = engine::AdPosition::Bottom;
    adsize bannerstyle = adsize::bigbanner;
    engine::AdSize size;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void BigBanner();

    void Reflect(engine::FieldVisitor& v) override;
    void RegisterMessages(engine::MessageTable& t) override;

private:
    void setBannerSize();
    // The request of OnEnable and BigBanner; withBackdrop also sizes the big backdrop.
    void Request(bool withBackdrop);
};
