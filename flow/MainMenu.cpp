/*
 * Connects the menu's buttons to links and polls the back key each frame. Both buttons end in the
 * application service's OpenURL: the rate button with an address built from storeAddress and the
 * application identifier, the more-games button with a link taken whole from the scene's content.
 */
#include "flow/MainMenu.h"

#include "audio/SoundCalls.h"
#include "flow/UrlQuery.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/sdk/overlay/SdkOverlays.h"
#include "platform/ui/Button.h"

void MainMenu::Start() {
    if (auto* b = rateUSBtn.get()) b->onClick.AddListener([this] { RateUSBtn(); });
    if (auto* b = moreGamesBtn.get()) b->onClick.AddListener([this] { MoreGamesBtn(); });
}

void MainMenu::Update() {
    if (!world().Service<engine::Input>().GetKey(engine::KeyCode::Escape)) return;
    // The back key belongs to an advert or a form shown over the menu.
    if (world().Service<engine::SdkOverlays>().anyOpen()) return;
    sound::Effect(&SoundManager::buttonClick);
    world().Service<engine::Application>().Quit();
}

std::string MainMenu::StorePageUrl(const std::string& storeAddress, const std::string& applicationId) {
    // Only the identifier is escaped; storeAddress is joined as it stands, so it must not end in a
    // slash. An identifier "a&b" gives "id=a%26b", while letters, digits and dots pass unchanged.
    return storeAddress + "/store/apps/details?id=" + url::EscapeQueryValue(applicationId);
}

void MainMenu::RateUSBtn() {
    sound::Effect(&SoundManager::buttonClick);
    auto& application = world().Service<engine::Application>();
    application.OpenURL(StorePageUrl(storeAddress, application.identifier));
}

void MainMenu::MoreGamesBtn() {
    sound::Effect(&SoundManager::buttonClick);
    world().Service<engine::Application>().OpenURL(moreAndroidGameURL);
}

void MainMenu::Reflect(engine::FieldVisitor& v) {
    v.Field("rateUSBtn", rateUSBtn);
    v.Field("privacyBtn", privacyBtn);
    v.Field("privacyOkBtn", privacyOkBtn);
    v.Field("moreGamesBtn", moreGamesBtn);
    v.Field("privacyPanel", privacyPanel);
    v.Field("moreAndroidGameURL", moreAndroidGameURL);
    v.Field("moreIOSGameURL", moreIOSGameURL);
    v.Field("storeAddress", storeAddress);
}

void MainMenu::RegisterMessages(engine::MessageTable& t) {
    // Lets the scene reach the same handler by name, besides the listener added in Start.
    t.On("MoreGamesBtn", [this] { MoreGamesBtn(); });
}
