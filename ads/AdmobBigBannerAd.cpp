/*
 * Turns a component's enabled state into a big banner on screen. OnEnable and the BigBanner
 * message both go through Request, which checks the unlock preference and the manager, picks the
 * size and hands the work to AdsManager; OnDisable takes the banner and its backdrop down again.
 */
#include "ads/AdmobBigBannerAd.h"

#include "ads/AdsManager.h"
#include "banner/BannerBgManager.h"
#include "flow/keys/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/sdk/ads/PrimaryAdNetwork.h"

engine::Ref<AdmobBigBannerAd> AdmobBigBannerAd::instance;

void AdmobBigBannerAd::Awake() { gameObject().DontDestroyOnLoad(); }

void AdmobBigBannerAd::Start() { engine::ClaimLast(instance, *this); }

void AdmobBigBannerAd::setBannerSize() {
    switch (bannerstyle) {
        case adsize::bigbanner: size = engine::AdSize::MediumRectangle(); break;
        case adsize::smartbanner: size = engine::AdSize::SmartBanner(); break;
        case adsize::banner: size = engine::AdSize::Banner(); break;
    }
}

void AdmobBigBannerAd::Request(bool withBackdrop) {
    // Any non-zero value counts as unlocked and ends the request before the manager is touched.
    if (world().Service<engine::Prefs>().GetInt(keys::ADSUNLOCK) != 0) return;
    AdsManager* manager = AdsManager::Instance.get();
    if (!manager) {
        engine::Log::Info("AdmobBigBannerAd: no ad manager awake yet; no banner asked for", this);
        return;
    }
    // Has to come before size is logged and passed on, since bannerstyle may have changed since
    // the last request.
    setBannerSize();
    // AdsManager::BannerPosition returns this value for NATIVE banners, so it is stored before the
    // request goes out.
    manager->bigBanneradPosition = adPosition;
    if (withBackdrop && manager->bannerBGScript) manager->bannerBGScript->SetDefaultNativeSize();
    engine::Log::Info("AdmobBigBannerAd Script " + size.text(), this);
    manager->RequestBanner(size, adPosition);
}

void AdmobBigBannerAd::OnEnable() { Request(false); }

void AdmobBigBannerAd::BigBanner() { Request(true); }

void AdmobBigBannerAd::OnDisable() {
    AdsManager* manager = AdsManager::Instance.get();
    // The manager may never have woken or may already be gone, in which case there is nothing to
    // take down.
    if (!manager) return;
    if (manager->bigbannerview) manager->bigbannerview->Destroy();
    if (manager->bannerBGScript) manager->bannerBGScript->DestroyNativeG();
}

void AdmobBigBannerAd::Reflect(engine::FieldVisitor& v) {
    v.Field("adPosition", adPosition);
    v.Field("bannerstyle", bannerstyle);
}

void AdmobBigBannerAd::RegisterMessages(engine::MessageTable& t) {
    t.On("BigBanner", [this] { BigBanner(); });
}
