// The main menu: the rate button opens the game's page in the store, the
// more-games button the studio's link, and the back key quits.
#pragma once
#include <string>

#include "platform/core/Component.h"

namespace engine {
class Button;
}

class MainMenu : public engine::Component {
public:
    engine::Ref<engine::Button> rateUSBtn;
    engine::Ref<engine::Button> privacyBtn, privacyOkBtn;  // the scene wires these
    engine::Ref<engine::Button> moreGamesBtn;
    engine::Ref<engine::GameObject> privacyPanel;  // the scene opens and closes it
    std::string moreAndroidGameURL;
    std::string moreIOSGameURL;  // kept for the other store; not opened here
    // The store's address (scheme and host) that the app-details path is
    // added to; content data, like the application identifier.
    std::string storeAddress;

    void Start() override;
    void Update() override;
    void MoreGamesBtn();

    // The store's app-details page of an application identifier.
    static std::string StorePageUrl(const std::string& storeAddress, const std::string& applicationId);

    void Reflect(engine::FieldVisitor& v) override;
    void RegisterMessages(engine::MessageTable& t) override;

private:
    void RateUSBtn();
};
