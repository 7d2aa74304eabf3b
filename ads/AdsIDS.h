// The "Ad ids" settings asset: which identifiers the two ad networks use and
// four switches. content/ registers its text (content/data/AdIds.txt, built
// into the game) with the engine's resources; the ad manager loads and reads
// it when it wakes, and without it, or with a faulty text, adverts stay
// disabled.
#pragma once
#include <memory>
#include <string>

#include "platform/core/Asset.h"

namespace engine {
class World;
}

// One set of primary-network identifiers: the application and the five units.
struct AdmobIdentifiers {
    std::string appId;             // account part, '~', ten digits
    std::string bannerUnit;        // account part, '/', ten digits; all three banner kinds
    std::string interstitialUnit;  // both interstitial kinds
    std::string rewardedUnit;
    std::string appOpenUnit;
};

class AdsIDS : public engine::Asset, public std::enable_shared_from_this<AdsIDS> {
public:
    static constexpr const char* databaseName = "Ad ids";
    // The asset last enabled or found; empty once its world is gone.
    static std::weak_ptr<AdsIDS> instance;

    bool adsEnabled = true;  // stored with the asset; adverts run whenever it is found
    bool TestAds = true;
    bool OpenApp = true;
    bool AdmobSingelInterstialRequest = false;

    // Data the shipped text supplies: the production identifiers, the
    // network's sample identifiers used under TestAds, and the secondary
    // network's seven-digit game identifier.
    AdmobIdentifiers production;
    AdmobIdentifiers samples;
    std::string orvexGameId;

    // The loaded asset when "Ad ids" is one, or a text that reads as one (it
    // is enabled on the way, so it becomes `instance`); null when it is
    // missing, faulty or of another type. A second call returns the stored
    // asset without loading again.
    static std::shared_ptr<AdsIDS> Instance(engine::World& world);
    // Loads the resource directly, as the ad manager and the secondary
    // script do; the asset enables itself on load.
    static std::shared_ptr<AdsIDS> Load(engine::World& world);
    void OnEnable();

    // The production values, whatever TestAds says.
    std::string _admobAppID() const { return production.appId; }
    std::string _admobBannerID() const { return production.bannerUnit; }
    std::string _admobBigBannerID() const { return production.bannerUnit; }
    std::string _admobAdeptiveBannerID() const { return production.bannerUnit; }
    std::string _admobIntertestialID() const { return production.interstitialUnit; }
    std::string _admobStaticIntertestialID() const { return production.interstitialUnit; }
    std::string _admobRewadedAdID() const { return production.rewardedUnit; }
    std::string _admobAppOpenID() const { return production.appOpenUnit; }
    std::string _orvexAppID() const { return orvexGameId; }
    std::string _orvexInterstialPlaceMentID() const { return "Interstitial_Android"; }
    std::string _orvexRewardedPlacementID() const { return "Rewarded_Android"; }
    std::string _orvexplacementIdBannerID() const { return "Banner_Android"; }

private:
    std::string _adUnitId;  // not used
};
