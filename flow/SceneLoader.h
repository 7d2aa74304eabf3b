// The start-up scene: shows the privacy notice until it has been accepted
// once ("adscount"), wakes the ad manager's object one second after the
// scene starts, and opens sceneName `time` seconds after the notice is
// accepted (at once when it was accepted on an earlier launch).
#pragma once
#include <string>

#include "platform/core/Component.h"

class SceneLoader : public engine::Component {
public:
    // At least one second, so the scene is not left before the ad manager's
    // object wakes (content sets it).
    float time = 1;
    std::string sceneName;
    engine::Ref<engine::GameObject> privacyPanel;
    engine::Ref<engine::GameObject> adsManager;

    void Start() override;
    void PrivacyOkBtnPressed();

    void Reflect(engine::FieldVisitor& v) override;
    void RegisterMessages(engine::MessageTable& t) override;

private:
    engine::Routine AdsInitialize();
    engine::Routine SceneLoad();
};
