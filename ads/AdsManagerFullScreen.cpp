// AdsManager: interstitials, the static interstitial, rewarded adverts with
// their fall-back to the secondary network, and app-open adverts.
#include <algorithm>

#include "ads/AdLog.h"
#include "ads/AdMobScript.h"
#include "ads/AdsIDS.h"
#include "ads/AdsManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/ads/PrimaryAdNetwork.h"
#include "platform/sdk/ads/SecondaryAdNetwork.h"

using engine::AdError;
using engine::AdFormat;
using engine::FullScreenAd;
using engine::Log::Info;

namespace {
// WaitForAd, WaitforRewardAds and waitForFeature wait this long; ShowInterstialStaticAds and
// ShowAdmobRewardAds show at once. An advert can be replaced or dropped during the wait, so what
// was checked before it is checked again after it.
constexpr double kShowDelay = 0.1;  // real seconds before each show
}

// -------------------------------------------------------------- interstitial

void AdsManager::RequestInterstitial() {
    if (!adsEnabled) return;
    // The held advert is destroyed before the new load starts, so interstitial stays empty until
    // the callback stores a new one. After a failed load it remains empty, and ShowInterstialAds
    // turns to the secondary network.
    if (interstitial) {
        interstitial->Destroy();
        interstitial.reset();
    }
    Info("Admob RequestInterstitial() Loading the interstitial ad.", this);
    engine::PrimaryAds(world()).Load(
        AdFormat::Interstitial, admobIntertestialID,
        WhileAlive([](AdsManager& m, std::shared_ptr<FullScreenAd> advert, std::optional<AdError> error) {
            // A missing advert counts as a failure even without an error, which is why the message
            // reads the error only when there is one.
            if (!advert || error) {
                engine::Log::Error("Admob RequestInterstitial() interstitial ad failed to load an ad with error : " +
                                       (error ? error->text() : std::string()),
                                   &m);
                return;
            }
            Info("Admob RequestInterstitial() Interstitial ad loaded with response : " + advert->GetResponseInfo(), &m);
            m.interstitial = advert;
            m.AttachInterstitialHandlers(*advert);
        }));
}

void AdsManager::AttachInterstitialHandlers(FullScreenAd& advert) {
    advert.OnAdClicked = WhileAlive([](AdsManager& m) { Info("AdmobInterstial() HandleAdLoaded event received", &m); });
    advert.OnAdFullScreenContentFailed = WhileAlive([](AdsManager& m, const AdError&) {
        Info("AdmobInterstial() HandleFailedToReceiveAd event received with message: ", &m);
    });
    advert.OnAdFullScreenContentOpened = WhileAlive([](AdsManager& m) {
        Info("AdmobInterstial() HandleAdOpened event received", &m);
        // With the flag down, the next ShowAppOpen call only raises it again and shows nothing, so
        // an app-open advert does not follow straight after this interstitial.
        m.resmueAppOpen = false;
    });
    advert.OnAdFullScreenContentClosed = WhileAlive([](AdsManager& m) {
        // With the single-request switch on, closing starts no new load, and the closing log line
        // is skipped too. Without a settings asset the reload goes ahead.
        if (m.adsIds && m.adsIds->AdmobSingelInterstialRequest) return;
        m.RequestInterstitial();
        Info("AdmobInterstial() HandleAdClosed event received", &m);
    });
}

void AdsManager::HandleOnAdLeavingApplication() {
    Info("AdmobInterstial() HandleAdLeavingApplication event received", this);
}

void AdsManager::MainAdmob() {
    if (!adsEnabled) return;
    Info("Admob MainAdmob() Show Interstitial", this);
    // Repeats the test of ShowInterstialAds because this runs after the delay, when the advert may
    // have changed. If it fails here, nothing is shown: the network was chosen before the wait and
    // is not chosen again.
    if (interstitial && interstitial->CanShowAd()) {
        Info("Admob MainAdmob() Interstitial is Available and Showing", this);
        interstitial->Show();
    }
}

void AdsManager::ShowInterstialAds() {
    if (isAdsRemove || !adsEnabled) return;
    // The primary network goes first; the secondary one is used only when no primary interstitial
    // can be shown and it has been initialised. If neither holds, the call does nothing and the
    // caller is not told.
    if (interstitial && interstitial->CanShowAd()) StartCoroutine(WaitForAd(0));
    else if (engine::SecondaryAds(world()).isInitialized())
        StartCoroutine(WaitForAd(1));
}

void AdsManager::ShowIntertitialOrvex() {
    if (adsEnabled && engine::SecondaryAds(world()).isInitialized()) StartCoroutine(WaitForAd(1));
}

// A choice of 0 shows the primary interstitial, any other value the secondary one.
engine::Routine AdsManager::WaitForAd(int choice) {
    co_await engine::RealSeconds(kShowDelay);
    if (choice == 0) {
        MainAdmob();
        co_return;
    }
    // The primary path lowers this flag in its opened handler; the secondary show has no such
    // handler here, so it is lowered before the call. The show goes through AdMobScript, which
    // listens for its own calls, and without an instance nothing is shown.
    resmueAppOpen = false;
    if (AdMobScript::Instance) AdMobScript::Instance->ShowIntertitialOrvex();
}

// ------------------------------------------------------- static interstitial

void AdsManager::ShowInterstialStaticAds() {
    if (adsEnabled && staticinterstitial && staticinterstitial->CanShowAd()) StaticMainAdmob();
}

void AdsManager::StaticMainAdmob() {
    if (!adsEnabled) return;
    Info("Admob MainAdmob() Show Static Interstitial", this);
    if (staticinterstitial && staticinterstitial->CanShowAd()) {
        Info("Admob MainAdmob() Static Interstitial is Available and Showing", this);
        staticinterstitial->Show();
    }
}

// Unlike RequestInterstitial, this leaves the held advert in place while loading. It is replaced
// only when a new one arrives, so a failed load keeps the old one.
void AdsManager::RequestStaticInterstitial() {
    if (!adsEnabled) return;
    Info("Admob RequestStaticInterstitial() Loading the interstitial ad.", this);
    engine::PrimaryAds(world()).Load(
        AdFormat::Interstitial, admobStaticIntertestialID,
        WhileAlive([](AdsManager& m, std::shared_ptr<FullScreenAd> advert, std::optional<AdError> error) {
            if (!advert || error) {
                engine::Log::Error(
                    "Admob RequestStaticInterstitial() interstitial ad failed to load an ad with error : " +
                        (error ? error->text() : std::string()),
                    &m);
                return;
            }
            Info(
                "Admob RequestStaticInterstitial() Interstitial ad loaded with response : " + advert->GetResponseInfo(),
                &m);
            m.staticinterstitial = advert;
            // On the advert that arrived: handlers attached at request time
            // would sit on the previous one, and its close would not reload.
            m.AttachStaticInterstitialHandlers(*advert);
        }));
}

void AdsManager::AttachStaticInterstitialHandlers(FullScreenAd& advert) {
    advert.OnAdClicked = WhileAlive(
        [](AdsManager& m) { Info("AdmobStaticInterstial() HandleAdLoaded event received", &m); });
    advert.OnAdFullScreenContentFailed = WhileAlive([](AdsManager& m, const AdError&) {
        Info("AdmobStaticInterstial() HandleFailedToReceiveAd event received with message: ", &m);
    });
    advert.OnAdFullScreenContentOpened = WhileAlive([](AdsManager& m) {
        Info("AdmobStaticInterstial() HandleAdOpened event received", &m);
        m.resmueAppOpen = false;
    });
    advert.OnAdFullScreenContentClosed = WhileAlive([](AdsManager& m) {
        if (m.adsIds && m.adsIds->AdmobSingelInterstialRequest) return;
        m.RequestStaticInterstitial();
        Info("AdmobStaticInterstial() HandleAdClosed event received", &m);
    });
}

void AdsManager::HandleOnAdLeavingApplicationStatic() {
    Info("AdmobStaticInterstial() HandleAdLeavingApplication event received", this);
}

// ------------------------------------------------------------------ rewarded

void AdsManager::RequestRewardedVideo() {
    if (!adsEnabled) return;
    Info("Admob RequestRewardedVideo() Loading the Reward ad.", this);
    // Counts loads under way, whoever asked for them. Each callback takes one off, before it looks
    // at the result, so a failed load does not block LoadRewardedAds for good. With two under way,
    // the first answer leaves 1 and LoadRewardedAds still waits for the second.
    ++rewardedLoadsInFlight_;
    engine::PrimaryAds(world()).Load(
        AdFormat::Rewarded, admobRewadedAdId,
        WhileAlive([](AdsManager& m, std::shared_ptr<FullScreenAd> advert, std::optional<AdError> error) {
            m.rewardedLoadsInFlight_ = std::max(0, m.rewardedLoadsInFlight_ - 1);
            if (!advert || error) {
                engine::Log::Error("Admob RequestRewardedVideo() Rewarded ad failed to load an ad with error : " +
                                       (error ? error->text() : std::string()),
                                   &m);
                return;
            }
            Info("Admob RequestRewardedVideo() Rewarded ad loaded with response : " + advert->GetResponseInfo(), &m);
            m.AdmobRewardVideo = advert;
            m.AttachRewardedHandlers(*advert);
            // A fresh advert is ready again; otherwise one failed showing
            // would stop rewarded adverts for the rest of the run.
            m.Isloadrewarded = true;
        }));
}

void AdsManager::AttachRewardedHandlers(FullScreenAd& advert) {
    advert.OnAdClicked = WhileAlive([](AdsManager& m) {
        Info("AdmobRewardAd() HandleRewardedAdLoaded event received", &m);
        m.Isloadrewarded = true;
    });
    advert.OnAdFullScreenContentOpened = WhileAlive(
        [](AdsManager& m) { Info("AdmobRewardAd() HandleRewardedAdOpening event received", &m); });
    advert.OnAdFullScreenContentFailed = WhileAlive([](AdsManager& m, const AdError&) {
        // While this is false, RewardedAdAvailable reports false for both networks and
        // ShowRewardedAds stops after requesting a load. The next successful load raises it again.
        m.Isloadrewarded = false;
        Info("AdmobRewardAd() HandleRewardedAdFailedToShow event received with message: ", &m);
    });
    advert.OnAdImpressionRecorded = WhileAlive([](AdsManager& m) {
        Info("AdmobRewardAd() HandleUserEarnedReward event received", &m);
        m.resmueAppOpen = false;
        // The grant for a primary rewarded advert is made here, while the callbacks handed to Show
        // only write to the log. Granting there as well would pay out twice.
        m.GrantReward();
    });
    advert.OnAdFullScreenContentClosed = WhileAlive(
        [](AdsManager& m) { Info("AdmobRewardAd() HandleRewardedAdClosed event received", &m); });
}

void AdsManager::HandleRewardedAdFailedToLoad(const std::string&) {
    Isloadrewarded = false;
    Info("AdmobRewardAd() HandleRewardedAdFailedToLoad event received with message: ", this);
}

void AdsManager::ShowRewardedAds() {
    if (!adsEnabled) return;
    double now = world().time().unscaledTime;
    // Measured in unscaled time from the last sequence that really started. After a start at 10.0,
    // a call at 10.3 is ignored and one at 10.5 passes, since the difference must be below 0.5.
    // The initial -1e9 lets the first call through.
    if (now - lastRewardedSequenceAt_ < kRewardedDoubleTapSeconds) {
        Info("ShowRewardedAds() ignored: a rewarded advert was asked for a moment ago", this);
        return;
    }
    Info("reward Admob Ad clicked", this);
    Info("Is Reward Ad Loaded : " + adlog::Bool(Isloadrewarded), this);
    if (!Reachable()) return;
    // Each accepted call starts a load, even while an advert is held, so a fresh one can be ready
    // for the next request. If it arrives within the show delay, it replaces the held advert and
    // is the one shown.
    RequestRewardedVideo();
    if (!Isloadrewarded) return;
    // Set only once a show sequence is certain. A call that stopped earlier, because the network
    // was unreachable or the flag was down, does not make the next one look like a double tap.
    lastRewardedSequenceAt_ = now;
    StartCoroutine(WaitforRewardAds());
}

engine::Routine AdsManager::WaitforRewardAds() {
    co_await engine::RealSeconds(kShowDelay);
    Info("ShowRewardedAds() Show Reward Ad Call", this);
    // Decides between the networks only after the delay, so a load that finished meanwhile counts.
    // If no primary advert can be shown, the secondary network is asked.
    if (AdmobRewardVideo && AdmobRewardVideo->CanShowAd()) {
        AdmobRewardVideo->Show(WhileAlive([](AdsManager& m, const engine::AdReward& reward) {
            Info("Admob ShowRewardedAds() Reward ad Showed to User", &m);
            // The reward type itself serves as the format: a type of "{0} coins" with an amount of
            // 10 logs "10 coins", and a type without a placeholder is logged unchanged.
            Info(adlog::Format(reward.type, {adlog::Number(reward.amount)}), &m);
        }));
        co_return;
    }
    Info("Orvex ShowRewardedAds() Show Reward Ad Call", this);
    resmueAppOpen = false;
    ShowOrvexRewardedVideo();
}

void AdsManager::ShowOrvexRewardedVideo() {
    // The manager passes itself as listener, so the results of this show come back to its own
    // OnShow callbacks, unlike the interstitial shown through AdMobScript.
    if (adsEnabled) engine::SecondaryAds(world()).Show(RewardedPlacementId, this);
}

void AdsManager::ShowAdmobRewardAds() {
    if (!adsEnabled) return;
    Info("Admob ShowAdmobRewardAds() Show Reward Ad Call", this);
    if (!AdmobRewardVideo || !AdmobRewardVideo->CanShowAd()) return;
    AdmobRewardVideo->Show(WhileAlive([](AdsManager& m, const engine::AdReward& reward) {
        Info(adlog::Format(reward.type, {adlog::Number(reward.amount)}), &m);
        Info("Admob ShowAdmobRewardAds() Reward ad Showed to User", &m);
    }));
}

void AdsManager::LoadRewardedAds() {
    // Screens may call this repeatedly: while any rewarded load is under way, no further one is
    // started.
    if (!adsEnabled || !Reachable() || rewardedLoadsInFlight_ > 0) return;
    RequestRewardedVideo();
}

bool AdsManager::RewardedAdAvailable() const {
    // These are the same conditions under which ShowRewardedAds starts a show, apart from its
    // double-tap check, so a screen does not offer an advert that would be refused.
    if (!adsEnabled || !Reachable() || !Isloadrewarded) return false;
    if (AdmobRewardVideo && AdmobRewardVideo->CanShowAd()) return true;
    return engine::SecondaryAds(world()).IsReady(RewardedPlacementId);
}

// ------------------------------------------------------------------ app open

void AdsManager::ShowAppOpen() {
    if (isAdsRemove) return;
    Info("App Open Show Call", this);
    Info("App Open Resume App Open : " + adlog::Bool(resmueAppOpen), this);
    // The first call after the flag was lowered only arms it; the one after that starts the show.
    // The flag then stays up until another advert lowers it.
    if (!resmueAppOpen) {
        resmueAppOpen = true;
        return;
    }
    StartCoroutine(waitForFeature());
}

engine::Routine AdsManager::waitForFeature() {
    // With no advert held, this call only starts a load and shows nothing; a later ShowAppOpen
    // call can show what arrived.
    if (!ad) {
        LoadAd();
        co_return;
    }
    co_await engine::RealSeconds(kShowDelay);
    Info("App Open Ad Available to show : " + adlog::Bool(ad != nullptr), this);
    ShowAdIfAvailable();
}

void AdsManager::LoadAd() {
    Info("App open ad loading ...", this);
    engine::PrimaryAds(world()).Load(
        AdFormat::AppOpen, appOpenId,
        WhileAlive([](AdsManager& m, std::shared_ptr<FullScreenAd> advert, std::optional<AdError> error) {
            if (!advert || error) {
                Info(adlog::Format("Failed to load the ad. (reason: {0})", {error ? error->message : std::string()}),
                     &m);
                return;
            }
            // Only stored here; its handlers are attached in ShowAdIfAvailable, just before it is
            // shown.
            m.ad = advert;
            Info("App open ad loaded", &m);
        }));
}

void AdsManager::ShowAdIfAvailable() {
    // Tested after the delay of waitForFeature, since the advert may have gone or opened by then.
    // isShowingAd goes up when an advert opens and down when it closes, which keeps a second show
    // from starting on top of it.
    if (!ad || isShowingAd) return;
    ad->OnAdFullScreenContentClosed = WhileAlive([](AdsManager& m) {
        Info("App Open Closed ad", &m);
        // A shown advert is dropped and a new load started, so ad is empty until the replacement
        // arrives and a ShowAppOpen call in between does not reuse the old one.
        m.ad.reset();
        m.isShowingAd = false;
        m.LoadAd();
    });
    ad->OnAdFullScreenContentFailed = WhileAlive([](AdsManager& m, const AdError&) {
        Info("App Open Failed to present the ad ", &m);
        m.ad.reset();
        m.LoadAd();
    });
    ad->OnAdFullScreenContentOpened = WhileAlive([](AdsManager& m) {
        Info("App Open Displayed ad", &m);
        m.isShowingAd = true;
    });
    ad->OnAdImpressionRecorded = WhileAlive([](AdsManager& m) { Info("App Open Recorded ad impression", &m); });
    ad->OnAdPaid = WhileAlive([](AdsManager& m) { Info("App Open Received paid event ", &m); });
    // Comes last so that the handlers are in place before the first event of the show.
    ad->Show();
}
