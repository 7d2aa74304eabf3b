// The primary ad network as the game calls it: initialise, load full-screen
// adverts (interstitial, rewarded, app open) with a completion callback,
// banner views. Every answer arrives on a later frame, on the main thread;
// none inside the call that asked. PrimaryAds(world) gives the world's
// network (the in-process simulator, AdSimulator.h).
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/ads/AdTypes.h"

namespace engine {

class World;

// A loaded interstitial, rewarded or app-open advert. The handlers are called
// on the main thread; set the ones wanted before Show.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    std::function<void()> OnAdClicked;
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AdError&)> OnAdFullScreenContentFailed;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdPaid;

    virtual AdFormat format() const = 0;
    // Loaded, not shown yet and not destroyed.
    virtual bool CanShowAd() const = 0;
    // Shows the advert; a rewarded one calls onEarned when the user has
    // watched it to its end. Showing what cannot be shown reports a failure.
    virtual void Show(std::function<void(const AdReward&)> onEarned = nullptr) = 0;
    virtual void Destroy() = 0;
    virtual std::string GetResponseInfo() const = 0;
};

// A banner advert at a position. Destroying one twice is harmless.
class BannerView {
public:
    virtual ~BannerView() = default;

    std::function<void()> OnBannerAdLoaded;
    std::function<void(const AdError&)> OnBannerAdLoadFailed;
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;

    virtual void LoadAd() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual bool destroyed() const = 0;
    // 0 until an advert has loaded.
    virtual float GetHeightInPixels() const = 0;
    virtual float GetWidthInPixels() const = 0;
    virtual AdSize size() const = 0;
    virtual AdPosition position() const = 0;
    virtual std::string unitId() const = 0;
};

class PrimaryAdNetwork {
public:
    using LoadDone = std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error)>;

    virtual ~PrimaryAdNetwork() = default;
    virtual void Initialize(std::function<void()> done) = 0;
    // format is Interstitial, Rewarded or AppOpen.
    virtual void Load(AdFormat format, const std::string& unitId, LoadDone done) = 0;
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size,
                                                         AdPosition position) = 0;
};

PrimaryAdNetwork& PrimaryAds(World& world);

}  // namespace engine
