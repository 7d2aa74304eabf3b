/*
 * Hands the position to the shared ad manager before asking for the banner, because the request
 * itself carries no position. With no manager alive, both start and teardown do nothing, and the
 * request is not retried.
 */
#include "content/scenes/shared/SceneBanner.h"

#include "ads/AdsManager.h"

void SceneBanner::Start() {
    AdsManager* manager = AdsManager::Instance.get();
    if (!manager) return;
    if (kind == Kind::Adaptive) {
        manager->adeptiveBanneradPosition = position;
        manager->TopAdeptiveBanner();
    } else {
        manager->smallBanneradPosition = position;
        manager->TopBannerAdmob();
    }
}

void SceneBanner::OnDestroy() {
    if (AdsManager* manager = AdsManager::Instance.get()) manager->DestorySmallBanner();
}

void SceneBanner::Reflect(engine::FieldVisitor& v) {
    v.Field("kind", kind);
    v.Field("position", position);
}
