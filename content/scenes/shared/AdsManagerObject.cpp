/*
 * Supplies the advert ids as a text resource and assembles the object that runs the adverts. The
 * components are added and linked while the object is off, and it is switched on last, if the
 * caller wants that. The ids should be installed first, since the assembly asks AdsIDS for its
 * test setting.
 */
#include "content/scenes/shared/AdsManagerObject.h"

#include "ads/AdMobScript.h"
#include "ads/AdsIDS.h"
#include "ads/AdsManager.h"
#include "ads/RewardManager.h"
#include "banner/BannerBgManager.h"
#include "banner/SafeArea.h"
#include "content/data/AdIdsText.h"
#include "platform/core/World.h"
#include "platform/device/Resources.h"
#include "platform/device/TextAsset.h"

using namespace engine;

namespace content {

// Registers the text built into the program under the name AdsIDS::databaseName, so a lookup by
// that name needs no file.
void InstallAdIds(World& world) {
    world.Service<Resources>().Add(AdsIDS::databaseName,
                                   std::make_shared<TextAsset>(AdsIDS::databaseName, std::string(embedded::AdIdsText)));
}

GameObject& MakeAdsManagerObject(World& world, bool active) {
    GameObject& object = world.Create("AdsManager");
    // Off before the first component is added, so that none of them starts with its links and
    // colours still unset.
    object.SetActive(false);
    auto& safeArea = object.AddComponent<SafeArea>();
    auto& backdrop = object.AddComponent<BannerBgManager>();
    backdrop.ScreenSafeArea = safeArea;
    backdrop.BannerColor = {0.99f, 0.93f, 0.96f, 1};
    backdrop.bannerBorderColor = {0.85f, 0.35f, 0.55f, 1};
    backdrop.adaptiveColor = {0.99f, 0.93f, 0.96f, 1};
    backdrop.adaptiveBorderColor = {0.85f, 0.35f, 0.55f, 1};
    backdrop.nativeColor = {0.96f, 0.94f, 0.99f, 1};
    backdrop.nativeBorderColor = {0.45f, 0.35f, 0.8f, 1};
    backdrop.adLabelColor = {0.55f, 0.15f, 0.35f, 1};

    auto& manager = object.AddComponent<AdsManager>();
    manager.bannerBGScript = backdrop;
    manager.showBannerBackground = true;
    manager.HasSmartbanner = false;
    manager.smallBanneradPosition = AdPosition::Bottom;
    manager.adeptiveBanneradPosition = AdPosition::Bottom;
    manager.bigBanneradPosition = AdPosition::BottomLeft;
    object.AddComponent<RewardManager>();

    // The secondary network's test mode follows the asset's TestAds.
    auto& script = world.Create("AdMobScript", &object.transform()).AddComponent<AdMobScript>();
    // Without the ids, testMode keeps the script's own default.
    if (auto ids = AdsIDS::Instance(world)) script.testMode = ids->TestAds;
    // When active is false the object is returned complete but off, and the caller has to switch
    // it on; until then the AdMobScript child is inactive with it.
    if (active) object.SetActive(true);
    return object;
}

}  // namespace content
