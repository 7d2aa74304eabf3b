// AdsManager: the banner family (standard, adaptive and big banners on the
// primary network, the secondary network's banner).
#include "ads/AdsIDS.h"
#include "ads/AdsManager.h"
#include "banner/BannerBgManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/ads/PrimaryAdNetwork.h"
#include "platform/sdk/ads/SecondaryAdNetwork.h"

using engine::AdPosition;
using engine::AdSize;
using engine::Log::Info;

// The unit follows the size alone: AdSize::Banner() asks with admobBannerID and every other size
// with admobBigBannerID. Nothing is requested once isAdsRemove is set or while adsEnabled is
// false.
void AdsManager::RequestBanner(AdSize size, AdPosition position) {
    if (isAdsRemove || !adsEnabled) return;
    std::string unit = size == AdSize::Banner() ? admobBannerID : admobBigBannerID;
    Info("ADmob Banenr Id  =" + unit, this);
    Info("ADmob Banenr Size  =" + size.text(), this);
    Info(std::string("ADmob Banenr Position  =") + engine::ToString(position), this);
    // Into the big banner's slot: the only caller, the big-banner trigger,
    // sets the big backdrop for it and destroys that slot when disabled.
    bigbannerview = engine::PrimaryAds(world()).CreateBannerView(unit, size, position);
    // The handlers go on before LoadAd, so the outcome of this very load finds them in place.
    AttachStandardBannerHandlers(*bigbannerview);
    bigbannerview->LoadAd();
}

// The standard and the adaptive banner share the bannerView slot, so whichever was there is
// destroyed before the new view takes its place. Dropping the old pointer without Destroy would
// leave nothing here to take that banner down with.
void AdsManager::TopBannerAdmob() {
    if (!adsEnabled) return;
    if (bannerView) bannerView->Destroy();
    bannerView = engine::PrimaryAds(world()).CreateBannerView(admobBannerID, AdSize::Banner(), smallBanneradPosition);
    // Only the backdrop depends on Reachable(); the banner itself is requested either way.
    if (Reachable() && bannerBGScript) bannerBGScript->SetDefaultBannerSize();
    AttachStandardBannerHandlers(*bannerView);
    bannerView->LoadAd();
}

void AdsManager::TopAdeptiveBanner() {
    if (!adsEnabled) return;
    if (bannerView) bannerView->Destroy();
    RequestAdeptiveBanner();
}

void AdsManager::RequestAdeptiveBanner() {
    bool testAds = adsIds && adsIds->TestAds;
    if (bannerView) bannerView->Destroy();
    const engine::Screen& s = world().screen();
    // Converts pixels to density-independent units, of which there are 160 to the inch: a screen
    // 1080 pixels wide at 480 dpi gives 1080 * 160 / 480 = 360. The cast drops any fraction, so
    // the width asked for does not exceed the screen.
    int widthDp = static_cast<int>(static_cast<float>(s.width) * 160.0f / s.dpi);
    AdSize size = AdSize::AnchoredAdaptive(widthDp);
    // The unit is read from the asset at each request, and TestAds swaps in the sample unit.
    std::string unit = adsIds ? (testAds ? adsIds->samples.bannerUnit : adsIds->_admobBannerID()) : std::string();
    bannerView = engine::PrimaryAds(world()).CreateBannerView(unit, size, adeptiveBanneradPosition);
    AttachAdaptiveBannerHandlers(*bannerView);
    bannerView->LoadAd();
    // This comes after the view is created because the backdrop takes its size from the view
    // itself, unlike the fixed default size of the standard banner.
    if (Reachable() && bannerBGScript) bannerBGScript->SetAdaptivBannerSize(*bannerView);
}

void AdsManager::Show_Big_Banner() {
    // Without the asset there is no unit to ask for.
    if (!adsEnabled) return;
    if (Reachable() && bannerBGScript) bannerBGScript->SetDefaultNativeSize();
    bigbannerview = engine::PrimaryAds(world()).CreateBannerView(admobBigBannerID, AdSize::MediumRectangle(),
                                                                 AdPosition::BottomLeft);
    bigbannerview->LoadAd();
}

// Takes down the view only and leaves the backdrop as it is; DestorySmallBanner clears both.
void AdsManager::DestoryBanner() {
    if (bannerView) bannerView->Destroy();
}

void AdsManager::DestorySmallBanner() {
    if (bannerView) bannerView->Destroy();
    if (bannerBGScript) {
        // Both small backdrops go, because bannerView may hold either an adaptive or a standard
        // banner and nothing here tells which.
        bannerBGScript->DestroyAdaptiveBannerBG();
        bannerBGScript->DestroyBannerBG();
    }
}

void AdsManager::DestorybIGBanner() {
    if (bigbannerview) bigbannerview->Destroy();
    if (bannerBGScript) bannerBGScript->DestroyNativeG();
}

void AdsManager::TopBannerOrvex() {
    auto& secondary = engine::SecondaryAds(world());
    // The position is set first because ShowBanner takes only the placement.
    secondary.SetBannerPosition(engine::SecondaryBannerPosition::TopCenter);
    AdsIDS::Instance(world());
    secondary.ShowBanner("Banner_Android");
}

void AdsManager::DestroyBannerOrvex() {
    auto& secondary = engine::SecondaryAds(world());
    if (secondary.bannerLoaded()) secondary.HideBanner();
}

// These handlers only log. WhileAlive turns them into no-ops once the manager is gone, since the
// network may still hold the view's callbacks by then.
void AdsManager::AttachStandardBannerHandlers(engine::BannerView& view) {
    view.OnBannerAdLoaded = WhileAlive([](AdsManager& m) { Info("AdmobBanner() HandleAdLoaded event received", &m); });
    view.OnBannerAdLoadFailed = WhileAlive([](AdsManager& m, const engine::AdError&) {
        Info("AdmobBanner() HandleFailedToReceiveAd event received with message: ", &m);
    });
    view.OnAdFullScreenContentOpened = WhileAlive(
        [](AdsManager& m) { Info("AdmobBanner() HandleAdOpened event received", &m); });
    view.OnAdFullScreenContentClosed = WhileAlive(
        [](AdsManager& m) { Info("AdmobBanner() HandleAdClosed event received", &m); });
}

void AdsManager::AttachAdaptiveBannerHandlers(engine::BannerView& view) {
    view.OnBannerAdLoaded = WhileAlive([](AdsManager& m) {
        Info("AdaptiveBanner() HandleAdLoaded event received", &m);
        // The size is read from whatever the slot holds when the event arrives, not from the view
        // the handler was attached to, hence the check.
        if (!m.bannerView) return;
        Info("Ad Height: " + std::to_string(static_cast<int>(m.bannerView->GetHeightInPixels())) +
                 ", width: " + std::to_string(static_cast<int>(m.bannerView->GetWidthInPixels())),
             &m);
    });
    view.OnBannerAdLoadFailed = WhileAlive([](AdsManager& m, const engine::AdError&) {
        Info("AdaptiveBanner() HandleFailedToReceiveAd event received with message: ", &m);
    });
    view.OnAdFullScreenContentOpened = WhileAlive(
        [](AdsManager& m) { Info("AdaptiveBanner() HandleAdOpening event received", &m); });
    view.OnAdFullScreenContentClosed = WhileAlive(
        [](AdsManager& m) { Info("AdaptiveBanner() HandleAdClosed event received", &m); });
}

void AdsManager::HandleOnAdLeavingApplicationBanner() {
    Info("AdmobBanner() HandleAdLeavingApplication event received", this);
}
