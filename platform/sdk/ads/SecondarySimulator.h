// The secondary network's simulator behind SecondaryAdNetwork (see
// AdSimulator.h). Placements whose name holds "Rewarded" are rewarded
// adverts, "Banner" the banner, anything else an interstitial.
#pragma once
#include <memory>
#include <set>

#include "platform/sdk/ads/SecondaryAdNetwork.h"

namespace engine {

// Holds the secondary network's state between calls, while the AdSimulator it refers to decides
// the answers, keeps the records and runs the queued work. Show only queues; the private Open does
// the checks and puts the advert on screen.
class AdSimulator;
enum class AdFormat;

class SecondarySimulator : public SecondaryAdNetwork {
public:
    explicit SecondarySimulator(AdSimulator& sim);
    ~SecondarySimulator() override;

    bool isSupported() const override { return true; }
    bool isInitialized() const override { return initialized_; }
    void Initialize(const std::string& gameId, bool testMode, SecondaryInitializationListener* listener) override;
    void Load(const std::string& placementId, SecondaryLoadListener* listener) override;
    void Show(const std::string& placementId, SecondaryShowListener* listener) override;
    bool IsReady(const std::string& placementId) const override;

    void SetBannerPosition(SecondaryBannerPosition position) override;
    void ShowBanner(const std::string& placementId) override;
    void HideBanner() override;
    bool bannerLoaded() const override;

    static AdFormat FormatOf(const std::string& placementId);

private:
    class Banner;
    void Open(const std::string& placementId, SecondaryShowListener* listener, std::weak_ptr<void> alive);

    // Not owned; it must outlive this object.
    AdSimulator& sim_;
    // Initialize has been called, whatever its outcome; enough for Load.
    bool initStarted_ = false;
    // Initialize has succeeded and its answer was delivered; needed to show.
    bool initialized_ = false;
    // Placements loaded and not yet shown.
    std::set<std::string> loaded_;
    // Null until the first SetBannerPosition or ShowBanner, then kept and reused.
    std::shared_ptr<Banner> banner_;
};

}  // namespace engine
